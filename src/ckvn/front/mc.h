// Macro processor: the character stream (a stack of pushed texts over the
// current source line), comment removal, the macro table and expansion.
#pragma once
#include <cstdint>

// Marker characters inside texts.
constexpr char MC_SEPARATOR = 1; // separates tokens, never written out
constexpr char MC_NOEXPAND = 2;  // the name before it is not expanded again

struct MC_MACRO {
    char *name;
    char *params; // text after '(' of a function-like macro, else null
    char *body;
    MC_MACRO *next;
    int kind; // 0 ordinary, 1 __LINE__, 2 __FILE__, 3 fixed built-in
    int expanding;
};

struct MC_TEXT {
    const char *cursor;
    char *owned;
    MC_MACRO *macro;
    int held;
    int argument; // an argument substituted during an expansion
    MC_TEXT *next;
};

extern int mc_ch;            // current character; 0 at the end of a text
extern int mc_no_expand;     // #pragma nomacro
extern int mc_no_comments;   // comment detection off while non-zero
extern int mc_copy_shared;   // the caller of mc_expand must copy mc_shared_text()

void mc_push_text(const char *text);
void mc_push_copy(const char *text);
void mc_push(const char *text, int owned, MC_MACRO *macro);
void mc_advance();
void mc_load();
int mc_top_kind();
int mc_at_source();          // the top of the stack is the source line
void mc_define(const char *name, const char *body, int kind);
int mc_undef(const char *name);
int mc_defined(const char *name);
MC_MACRO *mc_lookup(const char *name);
int mc_expand(const char *name);
const char *mc_shared_text(); // text the caller copies when mc_copy_shared is set
void mc_reset();
void mc_free_all();
