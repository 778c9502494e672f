// The C-style preprocessor: comments, control lines, conditionals and the
// expansion of object-like and function-like macros, with the #redef,
// #eval and #for directives.
#ifndef ASKVN_CPP_H
#define ASKVN_CPP_H

#include "asm.h"
#include "i3e.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct MSG_OBJ;
struct SCANNER;

// Byte 3 brackets expansion results and rescanned arguments; byte 4 marks
// a name that must never be expanded again.
enum { CPP_SEP = 3, CPP_NOEXP = 4 };

// Plain ASCII classes of the preprocessor.
inline bool cpp_white(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool cpp_name_start(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
inline bool cpp_name_cont(int c)
{
    return cpp_name_start(c) || (c >= '0' && c <= '9');
}

struct CPP_MACRO {
    std::string name;
    bool function_like = false;
    std::string params;         // names separated by commas (function-like)
    std::string body;
    int kind = 0;               // 0 directives and -D, 1 the loop macros of #for
    int expanding = 0;
};

typedef std::unordered_map<std::string, CPP_MACRO *> CPP_TABLE;

struct CPP_INPUT {
    std::string text;
    size_t pos = 0;
    CPP_MACRO *release = nullptr;
    bool barrier = false;
};

struct CPP_STATE {
    ASM_CONTEXT *ctx = nullptr;
    CPP_TABLE macros;
    std::vector<CPP_MACRO *> graveyard;     // removed while their text was being read
    std::vector<CPP_INPUT *> stack;     // pushed nodes, top last; empty: the line itself
    std::string line;                   // the current physical line
    size_t lpos = 0;
    int cur = 0;
    bool at_end = false;
    int comment_guard = 0;
    int32_t for_counter = 0;
    SCANNER *scanner = nullptr;
    MSG_OBJ *msgs = nullptr;
    std::string call_text;
    uint8_t signal = 0;
    int32_t depth = 0;
    std::vector<int> levels;
    std::string out;                    // the line handed to the scanner
    bool pending_end = false;           // the last line had no newline
    // The include directive's file opener (quoted or angle form); none
    // includes nothing.
    void (*include)(const char *name, int angle) = nullptr;
    // Bytes that may still be pushed in front of the input (negative: no
    // limit); the fuzz harness bounds it.
    int64_t push_budget = -1;
};

// State, input and line reading.
CPP_STATE *cpp_create(ASM_CONTEXT *ctx, SCANNER *s, MSG_OBJ *msgs);
void cpp_destroy(CPP_STATE *c);
void cpp_attach(CPP_STATE *c, SCANNER *s);
// The next logical line, or none at the end of the input.
const char *cpp_get_line(CPP_STATE *c);
int cpp_next(CPP_STATE *c);
// Settles the current character after a node's position was moved.
void cpp_settle(CPP_STATE *c);
void cpp_push_copy(CPP_STATE *c, const std::string &text, CPP_MACRO *release = nullptr,
                   bool barrier = false);
int cpp_read_line(CPP_STATE *c, std::string &out, int defined, int skip, int brace);
void cpp_skip_blanks(CPP_STATE *c, std::string *out, bool cross);
int32_t cpp_read_name(CPP_STATE *c, std::string &out);
void cpp_rest_of_line(CPP_STATE *c, std::string &out, bool reset);
void cpp_msg(CPP_STATE *c, int letter, int number, ...);

// Macros.
void cpp_define(CPP_STATE *c, const std::string &name, const std::string &body, int kind);
int cpp_store(CPP_STATE *c, CPP_TABLE &table, const std::string &name, const std::string *params,
              const std::string &body, int kind);
bool cpp_texts_differ(const std::string *a, const std::string *b);
int cpp_expand(CPP_STATE *c, const std::string &name);
int cpp_collect_args(CPP_STATE *c, CPP_TABLE &args, CPP_MACRO *m);
void cpp_stringize(std::string &out, const std::string &text);
bool cpp_exists(const CPP_STATE *c, const std::string &name);
int cpp_remove(CPP_STATE *c, const std::string &name);
void cpp_free_table(CPP_TABLE &table);

// Control lines.
void cpp_control(CPP_STATE *c);
int32_t cpp_expr_value(CPP_STATE *c, const char *text, int32_t *value);
EXPR_N *cpp_expr_name(const char *name, void *arg);
void cpp_for_expand(CPP_STATE *c, PVEC *values, const std::string &var, const std::string &body);

void cpp_setup(void);

#endif
