// Default host services of the debug-information library.
#include "dbg_host.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace asycp {

// Gives every host service a default built on the C library, and the wrappers through which the
// library reaches whichever hook is installed. Replacing a pointer here redirects later calls at
// once, so a host should set allocate and release together before the first allocation. Fatal
// conditions are first reported through the message hook and then end the program through the exit
// hook.
DbgHooks dbg_hooks = {dbg_default_exit,    dbg_default_allocate,  dbg_default_release,
                      dbg_default_message, dbg_default_open_file, dbg_default_seek_file,
                      dbg_default_close_file};

void dbg_default_exit(int status) { std::exit(status); }

void *dbg_default_allocate(unsigned count, unsigned size) {
    if (count == 0)
        return nullptr;
    uint64_t total = uint64_t(count) * size;
    void *p = std::calloc(count, size);
    // A null result for zero bytes is legitimate and does not count as out of memory.
    if (!p && total != 0)
        dbg_out_of_memory(uint32_t(total));
    return p;
}

void dbg_default_release(void *block) { std::free(block); }

int dbg_default_message(unsigned level, const char *format, va_list args) {
    static const char *const prefixes[7] = {nullptr,   "disaster", "fatal", "error",
                                            "warning", "info",     nullptr};
    // Saved first, because the output calls below may change errno.
    int saved_errno = errno;
    // Levels above 100 share the prefixes of the low ones: 102 prints as 2, "fatal". Level 6
    // prints the text bare.
    unsigned index = level > 100 ? level - 100 : level;
    std::fflush(stdout);
    if (index != 6)
        std::fputs("asycp: ", stderr);
    if (index < 7 && prefixes[index])
        std::fprintf(stderr, "%s: ", prefixes[index]);
    std::vfprintf(stderr, format, args);
    size_t n = std::strlen(format);
    if (level > 100 && saved_errno != 0) {
        std::fprintf(stderr, " : %s\n", std::strerror(saved_errno));
        // Cleared so that a later message does not show the same stale error.
        errno = 0;
    } else if (n == 0 || format[n - 1] != '\n') {
        std::fputc('\n', stderr);
    }
    return std::fflush(stderr);
}

FILE *dbg_default_open_file(const char *path, const char *mode) {
    // The commit letter 'c' has no meaning for this C library.
    char m[8];
    size_t k = 0;
    // "wbc" becomes "wb"; at most seven letters are kept.
    for (const char *s = mode; *s && k + 1 < sizeof m; ++s)
        if (*s != 'c')
            m[k++] = *s;
    m[k] = '\0';
    return std::fopen(path, m);
}

int dbg_default_seek_file(const char *name, FILE *stream, int32_t offset, int origin) {
    int r = std::fseek(stream, offset, origin);
    if (r != 0) {
        if (name)
            dbg_message(102, "seek failed to %d in '%s'", offset, name);
        else
            dbg_message(102, "seek failed to %d in file", offset);
        dbg_hooks.exit(1);
        // Reached only if the host's exit hook returns.
        std::exit(1);
    }
    return r;
}

int dbg_default_close_file(FILE *stream) {
    // The error flag must be read before fclose destroys the stream; it catches writes that failed
    // earlier.
    bool bad = std::ferror(stream) != 0;
    return (std::fclose(stream) != 0 || bad) ? EOF : 0;
}

void *dbg_alloc(unsigned count, unsigned size) { return dbg_hooks.allocate(count, size); }

void dbg_free(void *block) {
    if (block)
        dbg_hooks.release(block);
}

char *dbg_strdup(const char *s) {
    if (!s)
        return nullptr;
    return dbg_strndup(s, uint32_t(std::strlen(s)));
}

// Stops at n characters or at the terminator, whichever comes first, and always terminates the
// copy.
char *dbg_strndup(const char *s, uint32_t n) {
    if (!s)
        return nullptr;
    char *p = static_cast<char *>(dbg_alloc(n + 1, 1));
    uint32_t i = 0;
    for (; i < n && s[i]; ++i)
        p[i] = s[i];
    p[i] = '\0';
    return p;
}

int dbg_message(unsigned level, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = dbg_hooks.message(level, format, ap);
    va_end(ap);
    return r;
}

void dbg_out_of_memory(uint32_t bytes) {
    dbg_message(2, "Out of memory (%d bytes requested)", int32_t(bytes));
    dbg_hooks.exit(3);
    // Keeps the noreturn promise should the exit hook come back.
    std::exit(3);
}

} // namespace asycp
