// Services of the driver's layer that this part of the front end calls:
// the message reporter and the pooled memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "er_numbers.h"

// Severity bits of a message code.
enum : int {
  ER_INFO = 0x0400, ER_WARNING = 0x0800, ER_ERROR = 0x1000, ER_FATAL = 0x2000, ER_INTERNAL = 0x4000,
};

void er_report(int code, ...);

enum { MM_MODULE = 0, MM_FUNCTION = 1, MM_PROPAGATION = 2, MM_HEAP = 3, MM_USES = 4 };
void* mm_alloc(int pool, size_t size, int zero);
void mm_free(int pool, size_t size, void* block);
void* mm_alloc_counted(int pool, size_t size);
void mm_free_counted(int pool, void* address);
void mm_reset_pool(int pool);
char* mm_strdup(const char* text);

// The pool that expression nodes, flow nodes and local records come from.
extern int mm_current_pool;

// Line of the statement being compiled (replaces the input line in messages).
extern int er_statement_line;
