// Support library core: the hook table, the message generator, the tool name
// and the library start.
#include "support.h"
#include "viewpath.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace asycp {

namespace {

// Reports messages, allocates memory and prepares the library at start. The message functions pass
// a level and their arguments to the message hook, by default gen_msg_sink, which writes to stderr
// with the tool name and a prefix chosen by level. Failed allocations end in gen_fatal, which
// reports and then leaves through the exit hook. gen_start sets the tool name that later messages
// carry.
const char *const kPrefixes[7] = {nullptr, "disaster", "fatal", "error", "warning", "info", nullptr};
// Indexed by level like kPrefixes, so both need the seven entries that gen_msg_sink checks for; a
// null entry prints no prefix.
const char *const kAltPrefixes[7] = {"ERROR", "ERROR: DISASTER", "ERROR: FATAL", "ERROR",
                                     "WARNING", "INFO", nullptr};

// Owned here and replaced by gen_set_toolname_from; while null or empty, messages go out without a
// name.
char *g_toolname = nullptr;

void *default_allocate(unsigned count, unsigned size) { return gen_calloc(count, size); }
void *default_reallocate(void *block, int size) { return gen_realloc(block, size); }

} // namespace

GenHooks gen_hooks = {gen_exit, default_allocate, default_reallocate, gen_msg_sink};
int gen_host_big_endian = 0;
unsigned char gen_prefixed_msgs = 0;

void gen_exit(int status) { std::exit(status); }

void *gen_calloc(unsigned count, unsigned size) {
    if (count == 0)
        return nullptr;
    // The product is formed in 64 bits: 65536 times 65536 would wrap to 0 in 32.
    uint64_t total = uint64_t(count) * size;
    void *p = total > SIZE_MAX ? nullptr : std::calloc(count, size);
    if (!p && total != 0)
        gen_fatal(3, "Out of memory (%d bytes requested)", int32_t(uint32_t(total)));
    return p;
}

void *gen_realloc(void *block, int size) {
    if (size <= 0) {
        std::free(block);
        return nullptr;
    }
    // A new block comes zeroed from the default hook, but the tail gained by growing an old one
    // does not.
    if (!block)
        return gen_hooks.allocate(1, unsigned(size));
    void *p = std::realloc(block, size_t(size));
    if (!p)
        gen_fatal(3, "Out of memory (%d bytes requested)", size);
    return p;
}

int gen_free(void *block) {
    std::free(block);
    return 0;
}

int gen_msg_sink(unsigned level, const char *format, va_list args) {
    bool want_errtext = false;
    unsigned index = level;
    // Levels above 100 ask for the system error text as well: 102 prints as level 2 followed by
    // the text for errno.
    if (level > 100) {
        want_errtext = true;
        index = level - 100;
    }
    const char *prefix = nullptr;
    if (index < 7)
        prefix = gen_prefixed_msgs ? kAltPrefixes[index] : kPrefixes[index];
    // Saved first, since the output calls below may change errno.
    int saved_errno = errno;
    std::fflush(stdout);
    if (g_toolname && *g_toolname && index != 6)
        std::fprintf(stderr, "%s: ", g_toolname);
    if (prefix)
        std::fprintf(stderr, "%s: ", prefix);
    std::vfprintf(stderr, format, args);
    size_t n = std::strlen(format);
    if (want_errtext && saved_errno != 0) {
        std::fprintf(stderr, " : %s\n", std::strerror(saved_errno));
        // Cleared so that a later message does not report the same error again.
        errno = 0;
    } else if (n == 0 || format[n - 1] != '\n') {
        // Only the format's own last character is checked, not what the arguments print.
        std::fputc('\n', stderr);
    }
    return std::fflush(stderr);
}

int gen_message(unsigned level, const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    int r = gen_hooks.message(level, format, ap);
    va_end(ap);
    return r;
}

// Needs the last named parameter to be called format, and declares ap, so it can stand once in a
// function.
#define GEN_FORWARD(level)                                                                    \
    va_list ap;                                                                               \
    va_start(ap, format);                                                                     \
    gen_hooks.message(level, format, ap);                                                     \
    va_end(ap)

void gen_error(const char *format, ...) { GEN_FORWARD(3); }
void gen_warning(const char *format, ...) { GEN_FORWARD(4); }
void gen_info(const char *format, ...) { GEN_FORWARD(5); }
void gen_syserror(const char *format, ...) { GEN_FORWARD(102); }

void gen_fatal(int status, const char *format, ...) {
    // Status 0 uses level 0, which has no prefix in the default table.
    GEN_FORWARD(status != 0 ? 2u : 0u);
    gen_hooks.exit(status);
    // Reached if the exit hook returns, because callers rely on this function not coming back.
    std::exit(status);
}

void gen_sysfatal(int status, const char *format, ...) {
    GEN_FORWARD(102);
    gen_hooks.exit(status);
    std::exit(status);
}

#undef GEN_FORWARD

const char *gen_toolname() { return g_toolname; }

void gen_set_toolname_from(const char *module_path) {
    gen_free(g_toolname);
    // The name is the base name without its extension: "/bin/tool.exe" gives "tool".
    g_toolname = gen_replace_ext(gen_basename(module_path), nullptr);
}

void gen_start(int viewpath_mode, const char *argv0) {
    char *block = static_cast<char *>(gen_hooks.allocate(261, 1));
    // readlink adds no terminator, so 260 of the 261 bytes are offered to it.
    ssize_t n = readlink("/proc/self/exe", block, 260);
    if (n > 0)
        block[n] = '\0';
    else if (argv0)
        std::snprintf(block, 261, "%s", argv0);
    gen_set_toolname_from(block);
    uint16_t probe = 0;
    unsigned char bytes[2] = {1, 0};
    // Bytes 1, 0 read as 1 on a little-endian host and as 256 on a big-endian one.
    std::memcpy(&probe, bytes, 2);
    if (probe == 1)
        gen_host_big_endian = 0;
    else if (probe == 256)
        gen_host_big_endian = 1;
    else
        gen_fatal(1, "Could not determine host endianness");
    gen_free(block);
    gen_viewpathing(viewpath_mode);
}

} // namespace asycp
