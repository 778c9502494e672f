// The matcher's state of one statement and its frames (internal to the
// instruction engine).
#ifndef ASKVN_INS_MATCH_H
#define ASKVN_INS_MATCH_H

#include "ins.h"

struct DSTR;

struct MATCH_FRAME {
    const SYNTAX_NODE *node;
    SYNTAX_NODE alt;            // an alternative: the alternatives node with the chosen kind and pointer
    int32_t pos;
    int32_t len;
    int32_t row;                // class rows: the matched row
    EXPR_N *operand;            // operand: its expression
    MATCH_FRAME *sub_last;      // sub-form: the last frame inside it
    const SYNTAX_NODE *cont;    // sub-form: the node after it
    MATCH_FRAME *link;          // the innermost sub-form frame this frame lies in
    MATCH_FRAME *prev;
};

struct MATCH_STATE {
    const char *text;
    int32_t err_pos;            // furthest error position (-2: none)
    // The message of the furthest error, made only when it is reported:
    // its number, a word of the tables (quoted as a token when err_quote)
    // and the text position of the token found there (-1: none).
    int err_number;
    const char *err_word;
    bool err_quote;
    int32_t err_tok;
    const char *cond_message;
    INSTR_REC *rec;
    const INSTR_FORM *form;
    int16_t section;
    uint32_t pos;
    int32_t sub_line;
    MSG_OBJ *msgs;
    int hardware_only;
    int added;
    int links;                  // 2 when the mnemonic links (a call), 1 when not, 0 until a variant asks
    int32_t mnemonic;           // its index in the table
    int32_t smallest_form;      // the size of the mnemonic's smallest forms, in bits
    SCANNER *scanner;           // its lexer reads the operand expressions
    int unresolved;             // an operand name found no symbol
    // A register name in an operand expression is a symbol's name: set only
    // when no form matched the statement with register names as registers
    // (the compiler names a global "a1" or "p1" as the C source does).
    bool register_names_as_symbols;
    // What the match read of its operands: whether an expression (or a
    // default) was taken, and the positions where the operand parser
    // refused the text before any name was looked up, with its answers.
    int operand_taken;
    // An operand of numbers and operators only was taken: its value
    // depends on the text and the number syntax alone.
    int number_operand;
    int32_t refused_count;
    struct {
        int32_t at, result, err_at;
    } refused[8];
    // A walk being kept for the statements that differ from this one in
    // its last word alone (null: none): the word's start, the length the
    // operand parser took there, and whether the walk read that word
    // otherwise.
    void *shape;
    int32_t shape_at;
    int32_t shape_len;
    bool shape_spoilt;
};

void ins_add_variant(int32_t end, MATCH_FRAME *last, MATCH_STATE *st);
// Frees the match a waiting variant keeps.
void ins_pending_free(INS_PENDING *p);

#endif
