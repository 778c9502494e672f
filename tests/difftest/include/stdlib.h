/*
 * Declares how a test program ends, with two exit codes.
 */
#ifndef KVN_STDLIB_H
#define KVN_STDLIB_H
#include <stddef.h>
void abort(void);
void exit(int status);
#define EXIT_SUCCESS 0
#define EXIT_FAILURE 1
#endif
