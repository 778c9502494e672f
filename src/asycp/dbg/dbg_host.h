// The services that the debug-information library and the name mangler take
// from their host program: ending the program, memory, messages and files.
// The assembler points these hooks at its support library when it starts;
// the defaults below let the library run (and be tested) on its own.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace asycp {

struct DbgHooks {
    void (*exit)(int status);
    // Zero-filled block of count * size bytes; never null for a non-zero
    // request (out of memory ends the program).  A count of 0 gives null.
    void *(*allocate)(unsigned count, unsigned size);
    void (*release)(void *block);
    // Message levels: 3 error, 4 warning, 5 info, 102/103 with the system's
    // error text.  One message is one line on the error output.
    int (*message)(unsigned level, const char *format, va_list args);
    // Opens a file for the library (modes as "wb", "wbc").
    FILE *(*open_file)(const char *path, const char *mode);
    // Seeks; on failure reports and ends the program.
    int (*seek_file)(const char *name, FILE *stream, int32_t offset, int origin);
    // Closes a file that open_file gave; 0, or EOF when it could not be
    // written completely.
    int (*close_file)(FILE *stream);
};
extern DbgHooks dbg_hooks;

// The defaults, for a host that wants to keep some of them.
void dbg_default_exit(int status);
void *dbg_default_allocate(unsigned count, unsigned size);
void dbg_default_release(void *block);
int dbg_default_message(unsigned level, const char *format, va_list args);
FILE *dbg_default_open_file(const char *path, const char *mode);
int dbg_default_seek_file(const char *name, FILE *stream, int32_t offset, int origin);
int dbg_default_close_file(FILE *stream);

// Conveniences over the hooks.
void *dbg_alloc(unsigned count, unsigned size);
void dbg_free(void *block);
char *dbg_strdup(const char *s);
char *dbg_strndup(const char *s, uint32_t n);
int dbg_message(unsigned level, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Ends the program after a failed allocation of the given size.
[[noreturn]] void dbg_out_of_memory(uint32_t bytes);

} // namespace asycp
