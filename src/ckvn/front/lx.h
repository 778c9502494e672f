// Lexer: tokens for the parser and the #if evaluator, keywords, constants,
// and the preprocessed-output loop of -E.
#pragma once
#include <cstdint>

struct SYMENT;

// Token codes (the contract with the parser).
enum {
    LX_EOF = 0,
    LX_CONTINUE = 16,
    LX_EOL = 17, // only while a directive is read
    LX_SIZEOF = 19,
    LX_STACKPARM = 20,
    LX_INTERRUPT = 21,
    LX_AT = 25,
    LX_ATBIT = 29,
    LX_LPAREN = 40, LX_RPAREN = 41, LX_COMMA = 44, LX_DOT = 46, LX_SEMI = 59,
    LX_LBRACKET = 91, LX_RBRACKET = 93, LX_LBRACE = 123, LX_RBRACE = 125,
    LX_IDENT = 49,
    LX_TYPE = 52,
    LX_QUAL = 53,
    LX_STRUCT = 54,
    LX_ENUM = 55,
    LX_CLASS = 57,
    LX_INT = 66,
    LX_FLOAT = 67,
    LX_STRING = 68,
    LX_WSTRING = 69,
    LX_TILDE = 72, LX_NOT = 73,
    LX_INC = 77, LX_DEC = 78,
    LX_MUL = 79, LX_DIV = 80, LX_MOD = 81, LX_PLUS = 82, LX_MINUS = 83,
    LX_SHL = 84, LX_SHR = 85, LX_AND = 86, LX_OR = 87, LX_XOR = 88,
    LX_ANDAND = 89, LX_OROR = 90,
    LX_LT = 97, LX_LE = 98, LX_GT = 99, LX_GE = 100, LX_EQ = 101, LX_NE = 102,
    LX_ASSIGN = 103, LX_COLON = 104, LX_QUEST = 105,
    LX_ARROW = 110,
    LX_BREAK = 111, LX_CASE = 112, LX_DEFAULT = 114, LX_ELSE = 115, LX_DO = 116,
    LX_FOR = 117, LX_GOTO = 118, LX_IF = 119, LX_SWITCH = 120, LX_RETURN = 121,
    LX_WHILE = 122,
    LX_ASSIGNOP = 128,
};

// Token word bits of a keyword entry.
constexpr uint32_t LX_KW_EXTENSION = 0x1000;
constexpr uint32_t LX_KW_TYPE = 0x2000;

struct LX_KEYWORD {
    const char *name;
    uint32_t token; // token code in the low byte, plus LX_KW_* bits
    uint32_t value;
    uint32_t memory;
    LX_KEYWORD *link;
};

// Value of the token just read.
struct LX_VALUE {
    int32_t value;   // constant value, keyword value, string length, line count or operator code
    uint32_t type;   // type word of a constant
    uint32_t memory; // memory attribute of a type or qualifier keyword
    SYMENT *sym;     // symbol of an identifier (outside directives)
};
extern LX_VALUE lx_value;

constexpr int LX_IDENT_MAX = 500;
constexpr int LX_STRING_MAX = 1500;
extern char lx_ident[LX_IDENT_MAX + 1]; // identifier just read
extern int lx_significance;             // 31, or 500 with -A letter l
extern int lx_long_name;                // an identifier had more than 31 characters
extern char lx_string[LX_STRING_MAX + 8]; // string literal just read (escapes as \ooo)
extern int lx_char_bits;                // bits of a character constant (8)
extern int lx_skipping_literal;         // literal errors become warning 213

void lx_init_keywords();
int lx_token();
int lx_scan();
int lx_keyword(const char *name);
int lx_read_ident(char *buffer);
int lx_skip_line_blanks(char *keep);
int lx_read_escape();
int lx_digit_value(int c);
int lx_read_string(char *buffer);
int lx_read_char();
int lx_read_number();
void lx_preprocess();

// The parser's token source: the next token with its value.
struct PS_TOKEN;
int lx_parser_token(PS_TOKEN *tok);
const LX_KEYWORD *lx_find_keyword(const char *name); // chain lookup only

inline bool lx_is_ident_start(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool lx_is_ident_char(int c) { return lx_is_ident_start(c) || (c >= '0' && c <= '9'); }
