// Small shared services: case-insensitive texts, interned strings, the
// include-path list, file-name helpers, source lookup, interrupt handlers
// and fixed-point fractions.
#ifndef ASKVN_UTIL_H
#define ASKVN_UTIL_H

#include <cstdint>
#include <cstdio>

struct DSTR;

// Upper case of an ASCII letter, as toupper in the C locale the program
// runs in, without a library call per character of the hot loops.
inline int txt_upper(unsigned char c)
{
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

char *txt_lower(char *text);
int txt_icmp(const char *a, const char *b);
DSTR *txt_intern(DSTR *d);
DSTR *txt_intern_cstr(const char *text);
// Creation number of an interned text (1 for the first text interned in
// the run); 0 for a text that is not interned.  It gives texts a fixed
// order that does not depend on where they live in memory.
uint32_t txt_intern_serial(const DSTR *interned);
int msg_prefer_error(DSTR *dst, const DSTR *src);
uint32_t pow2_ceil(uint32_t n);

int pathlist_append(DSTR *list, const char *directory);
const char *pathlist_nth(DSTR *list, int32_t n);
const char *path_dirname(const char *name);
int path_compare(const char *a, const char *b);
// Opens a source file, trying the extensions (null-terminated list) when
// the name itself does not open; the name found is stored back.
FILE *src_open_ext(DSTR *name, const char *const *exts, const char *kind);
FILE *src_open(DSTR *name, const char *kind);

typedef void (*sig_handler_fn)(int sig);
void sig_install(sig_handler_fn handler);
void sig_ignore(void);

int frc_from_double(double x, unsigned char *buf, int len);
int frc_negate(unsigned char *buf, int len);
int frc_round_up(unsigned char *buf, int len);
void frc_max(unsigned char *buf, int len);
void frc_min(unsigned char *buf, int len);

#endif
