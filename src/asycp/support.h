// Support library: memory, messages, strings, paths and the library start.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdint>

namespace asycp {

// Declares the hooks through which the library exits, allocates and reports, and the functions
// built on them. Replacing a member of gen_hooks redirects the library's own calls too, since its
// string functions allocate and its message functions print through that table. Functions
// returning char * hand over a block for gen_free, while those returning const char * give a
// pointer the caller must not free.
struct GenHooks {
    void (*exit)(int status);
    // Must return zeroed memory that std::free accepts, because gen_free calls it directly.
    void *(*allocate)(unsigned count, unsigned size);
    void *(*reallocate)(void *block, int size);
    // Receives the level unchanged, including values above 100.
    int (*message)(unsigned level, const char *format, va_list args);
};
extern GenHooks gen_hooks;

extern int gen_host_big_endian;
// Nonzero makes gen_msg_sink use the upper-case prefixes.
extern unsigned char gen_prefixed_msgs;

[[noreturn]] void gen_exit(int status);
void *gen_calloc(unsigned count, unsigned size);
void *gen_realloc(void *block, int size);
int gen_free(void *block);
int gen_msg_sink(unsigned level, const char *format, va_list args);

void gen_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
void gen_warning(const char *format, ...) __attribute__((format(printf, 1, 2)));
void gen_info(const char *format, ...) __attribute__((format(printf, 1, 2)));
void gen_syserror(const char *format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void gen_fatal(int status, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
[[noreturn]] void gen_sysfatal(int status, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// Formats a message through the message hook (used by the functions above).
int gen_message(unsigned level, const char *format, ...) __attribute__((format(printf, 2, 3)));

const char *gen_toolname();
// Copies what it needs, so module_path may be freed afterwards.
void gen_set_toolname_from(const char *module_path);
// argv0 serves where the running program's own file cannot be read.
void gen_start(int viewpath_mode, const char *argv0);

// Strings and paths.
int gen_isalnum(int c);
int gen_isslash(int c);
int gen_hasprefix(const char *s, const char *prefix);
const char *gen_strstr(const char *s, const char *part);
char *gen_strdup(const char *s);
char *gen_strndup(const char *s, int n);
char *gen_concat(const char *s1, const char *s2);
char *gen_concat3(const char *s1, const char *s2, const char *s3);
// s1 must be a heap block or null, and is invalid after the call.
char *gen_concat3_free(char *s1, const char *s2, const char *s3);
char *gen_join_char(const char *s1, int ch, const char *s2);
char *gen_concat4(const char *s1, const char *s2, const char *s3, const char *s4);
int32_t gen_hash(const char *bytes, int length);
const char *gen_getenv(const char *name, const char *def);
uint32_t gen_strtoul(const char *text, const char **end, int base);
int gen_is_abspath(const char *p);
const char *gen_basename(const char *p);
char *gen_dirname(const char *p);
char *gen_path_join(const char *dir, const char *name);
char *gen_path_resolve(const char *dir, const char *name);
// Works in place and never lengthens the text, so the buffer needs no spare room.
void gen_path_normalize(char *path);
const char *gen_getcwd();
const char *gen_host_os();
char *gen_change_ext(const char *prefix, const char *path, const char *ext);
// ext may be given with or without its leading dot.
char *gen_replace_ext(const char *path, const char *ext);

} // namespace asycp
