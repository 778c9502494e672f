// Message reporter: every diagnostic of the compiler goes through er_report
// with a message number OR-ed with one severity bit.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>

#include "er_numbers.h"

enum {
    ER_INFO = 0x0400,
    ER_WARNING = 0x0800,
    ER_ERROR = 0x1000,
    ER_FATAL = 0x2000,
    ER_INTERNAL = 0x4000,
    ER_SEVERITY = 0x7c00
};

constexpr int ER_MAX_ERRORS = 40;

extern int er_errors;          // errors of the current source file
extern int er_warnings;        // warnings of the current source file
extern int er_warnings_on;     // 0 after a plain -w
extern int er_info_suppressed; // the warning before was not shown
extern FILE *er_stream;        // standard error or the .err file
extern int er_statement_line;  // replaces the input line when non-zero

// Reports one message; returns only for information, warnings and errors.
void er_report(int code, ...);

// When set, sees the code and the arguments of every message first; when it
// returns non-zero it has taken the message over and nothing else happens
// (unit tests of other modules record messages this way and go on).
extern int (*er_listener)(int code, va_list args);
int er_disable(int number);
int er_disable_group(const char *name);
void er_begin_file(int announce);

// Catalogue tables (writable: -w replaces texts by the disable marker).
extern const char *er_front_texts[224];
extern const char *er_back_texts[60];
extern const char *const er_disabled_text;
