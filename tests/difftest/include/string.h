/*
 * Declares the copy, fill, compare and length routines for test programs.
 */
#ifndef KVN_STRING_H
#define KVN_STRING_H
#include <stddef.h>
void *memcpy(void *to, const void *from, size_t n);
void *memset(void *s, int c, size_t n);
int strcmp(const char *s1, const char *s2);
size_t strlen(const char *s);
#endif
