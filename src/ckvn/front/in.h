// Source input and include stack: delivers the compiler's input one logical
// line at a time.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr int IN_MAX_DEPTH = 50;

struct IN_ENTRY {
    char *base;           // base name given at the push
    int32_t lines_read;   // physical lines read from this file
    FILE *stream;         // shared with the entry below for a #line entry
    char *name;           // name as opened
    char *display;        // name shown in messages and line directives
    int32_t line;         // current line number
    int from_default_dir; // same file as in the default include directory
    int shares_stream;    // made by #line with a new file name
    int line_capped;      // the line number reached its largest value
};

extern IN_ENTRY in_stack[IN_MAX_DEPTH + 1];
extern int in_depth;
extern int32_t in_total_lines; // lines read for the file being compiled
extern int in_splice;          // the last line ended with backslash-newline
extern int32_t in_splices;     // joined lines not yet accounted for by -E
extern int in_prefix_text;     // still reading the texts pushed before the source
extern int in_directive;       // directive nesting (kept by the directive reader)
extern int in_listinc;         // include-listing flag (#pragma listinc)

void in_reset();
void in_close_all();
const char *in_next_line();
char *in_read_line(FILE *stream, char **buffer, size_t *size);
char *in_grow_buffer(char *buffer, size_t size, size_t new_size);
int in_push_file(const char *name, const char *base, FILE *stream);
void in_pop_file();
void in_set_line(int32_t line, const char *name);
void in_line_hook(int32_t line, int kind);

// The current file's line number and display name (for messages).
int in_current_line();
const char *in_current_name();
// Characters other than white space on the physical line being read.
int in_line_marks();
