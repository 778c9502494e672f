/*
 * Declares formatted and single-character output for the test programs.
 */
#ifndef KVN_STDIO_H
#define KVN_STDIO_H
#include <stddef.h>
int printf(const char *format, ...);
int putchar(int c);
#endif
