// The message collector: numbered messages kept in a tree ordered by
// source position, each text once per position, printed in source order.
#ifndef ASKVN_MSG_H
#define ASKVN_MSG_H

#include <cstdarg>
#include <cstdint>
#include <cstdio>

struct DSTR;
struct AVL_NODE;
struct STACK;

// Position keys: 0 the command line, 0x7FFFFFFF the assembling stage.
enum : uint32_t { MSG_KEY_CMDLINE = 0, MSG_KEY_ASSEMBLING = 0x7FFFFFFF };

enum {
    MSG_FATAL = 1,
    MSG_CMD_ERROR = 2,
    MSG_CMD_WARNING = 3,
    MSG_SRC_ERROR = 4,
    MSG_SRC_WARNING = 5,
    MSG_ASM_ERROR = 8,
    MSG_ASM_WARNING = 9
};

// Target text hook: (letter 'W', 'E' or 'F', number) -> printf format
// beginning with the three-digit number, or null.
typedef const char *(*msg_text_hook_fn)(int letter, int number);
// Target printer hook: replaces the line format.
typedef void (*msg_printer_fn)(FILE *out, const char *program, const char *file,
                               int32_t line, const char *text);
// Turns a position key into a file line and a file name; 0 when unknown.
typedef int (*msg_line_lookup_fn)(void *map, uint32_t key, int32_t *line, const char **file);

struct MSG_REC {
    int32_t kind;
    int32_t number;
    uint32_t key;
    DSTR *text;             // interned
    uint32_t order;         // creation number of the interned text
};

enum { MSG_WARN_SWITCHES = 300 };

struct MSG_OBJ {
    DSTR *err_name;
    FILE *stream;
    DSTR *program;
    msg_text_hook_fn text_hook;
    msg_printer_fn printer;
    int32_t errors;
    int32_t warnings;
    uint32_t flags;         // bit 0: all warnings suppressed
    int32_t warn_on[MSG_WARN_SWITCHES];
    int32_t abs_path;
    AVL_NODE *root;
    STACK *pos_stack;
    void *linemap;
    msg_line_lookup_fn lookup;
    const char *trailer;    // the target's trailer format, or null
    int32_t opening;        // guard of msg_stream
    // The source lines and texts reported so far (msg_insert): a line
    // that is assembled more than once says each thing once.
    void *reported;
};

MSG_OBJ *msg_create(DSTR *program, msg_text_hook_fn text_hook, msg_printer_fn printer,
                    void *linemap, msg_line_lookup_fn lookup);
void msg_destroy(MSG_OBJ *m);
void msg_enable_warning(MSG_OBJ *m, int32_t number, int on);
void msg_set_error_file(MSG_OBJ *m, DSTR *name);

DSTR *msg_error_text(MSG_OBJ *m, int number, ...);
DSTR *msg_warning_text(MSG_OBJ *m, int number, ...);
// The formatted text of any message (letter + entry), interned.
DSTR *msg_vtext(MSG_OBJ *m, int letter, int number, va_list ap);

void msg_report(MSG_OBJ *m, uint32_t key, DSTR *text);
void msg_commandline(MSG_OBJ *m, DSTR *text);
void msg_assembling(MSG_OBJ *m, DSTR *text);
void msg_push_pos(MSG_OBJ *m, uint32_t key);
void msg_pop_pos(MSG_OBJ *m);
int msg_insert(MSG_OBJ *m, MSG_REC *rec);
MSG_REC *msg_rec_new(int32_t kind, uint32_t key, DSTR *text);
void msg_rec_free(MSG_REC *rec);
int32_t msg_error_count(const MSG_OBJ *m);

FILE *msg_stream(MSG_OBJ *m);
void msg_print(MSG_OBJ *m, FILE *out, const MSG_REC *rec);
void msg_flush_upto(MSG_OBJ *m, uint32_t limit, FILE *out);
void msg_flush_all(MSG_OBJ *m, FILE *out);
void msg_clear(MSG_OBJ *m);
MSG_REC *msg_first_from(MSG_OBJ *m, uint32_t key);
MSG_REC *msg_next(MSG_OBJ *m, const MSG_REC *rec);
int msg_exists_at(MSG_OBJ *m, uint32_t key);

// Prints the fatal message (after every pending one) and ends the run
// with status 2 through asm_exit.
void msg_fatal(MSG_OBJ *m, FILE *out, int number, ...);
void msg_open_fail_cb(const char *name);
void msg_temp_fail_cb(const char *name);

// How many texts were asked for (made or suppressed) and records inserted
// in all collectors so far: a caller sees whether a step of its own wanted
// to say anything.
uint32_t msg_asked_count(void);

// The message number of a text: its three digits after the letter.
int msg_number_of(const DSTR *text);

#endif
