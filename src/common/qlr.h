// Start-up code shared by ckvn, askvn and cckvn: sign-on and banner,
// argument files ("-f"), command-line quoting, path helpers, temporary
// names and the time of day.
//
// Plain functions and module globals.  Strings returned as "new" are
// allocated with malloc and freed by the caller with free().
#ifndef KVN_COMMON_QLR_H
#define KVN_COMMON_QLR_H

#include <cstdint>
#include <cstdio>

// ---------------------------------------------------------------- sign-on

// Per-program constants of the banner.  Each program sets them in its main
// before qlr_signon / qlr_banner: the product line ("Korvane C compiler",
// "Korvane assembler", "Korvane control program"), the version (at most 7
// characters are shown) and the revision (at most 2 characters are shown).
extern const char *qlr_product_line;
extern const char *qlr_version;
extern const char *qlr_revision;

// The maker's notice at the right end of the banner; ends with a newline.
extern const char *const qlr_maker_notice;

// The value of COPYRIGHT that silences the banner.
extern const char *const qlr_maker_word;

// A usage printer writes the program's usage text to the given stream.
typedef void (*qlr_usage_fn)(FILE *out);

// Expands argument files, handles "-V" and "-?", prints the banner on
// standard error (unless COPYRIGHT is exactly "QUELSAR" and neither -V nor
// -? was given) and the usage on standard output when asked.  May replace
// *argc and *argv by an expanded vector (owned by this module).
// Returns nullptr ("go on") or an empty text ("stop").
const char *qlr_signon(int *argc, char ***argv, qlr_usage_fn usage);

// Makes qlr_signon print the usage (and stop) when there are no arguments.
void qlr_usage_if_no_args(void);

// The banner line in a static buffer: 77 characters and a newline.
const char *qlr_banner(void);

// Writes the banner to standard error.
void qlr_print_banner(void);

// ---------------------------------------------------------- argument files

// Error codes of the argument-file reader.
enum {
    QLR_ARGFILE_OPEN = 1,       // file cannot be opened
    QLR_ARGFILE_QUOTE = 2,      // missing terminating quote
    QLR_ARGFILE_MEMORY = 3,     // not enough memory
    QLR_ARGFILE_NOFILE = 4,     // -f without a file name
    QLR_ARGFILE_READ = 5,       // read or close error
    QLR_ARGFILE_NESTING = 6,    // more than 25 expansion passes
    QLR_ARGFILE_TOOLONG = 7     // argument longer than 4096 characters
};

// Handler of argument-file errors: (code, file name or null).
typedef void (*qlr_argfile_handler_fn)(int code, const char *name);

// Pre-scan: (address of an argument, address of the next one, which holds
// null at the end of the vector).  Returns 0 (examine the argument as
// usual), 1 (keep it unchanged) or 2 (keep it and the next one unchanged).
typedef int (*qlr_argfile_prescan_fn)(char **arg, char **next);

// The argument-file option prefix.
extern const char *const qlr_argfile_option;

// Longest argument an argument file may hold, and the token buffer.
enum { QLR_ARGFILE_MAXTOKEN = 4096, QLR_ARGFILE_TOKBUF = 4108 };
extern char qlr_argfile_tokbuf[QLR_ARGFILE_TOKBUF];

// Expands argument files until a pass expands nothing (at most 25 passes).
// Returns 0, or -1 when a handler returned after an error that ended the
// expansion (memory, nesting).
int qlr_argfile_expand(int *argc, char ***argv);

// Installs an error handler (null keeps the current one) and the module
// name the default handler writes (null keeps the current one).
void qlr_argfile_set_handler(qlr_argfile_handler_fn handler, const char *module);

// Installs the pre-scan (null removes it).
void qlr_argfile_set_prescan(qlr_argfile_prescan_fn prescan);

// The default handler: "<module>: <text>\n" on standard error, exit code 1.
void qlr_argfile_error(int code, const char *name);

// The text of an error code as the default handler writes it, with the
// file name filled in ("unknown error" for other codes).  New string.
char *qlr_argfile_error_text(int code, const char *name);

// Reads one argument from an open argument file into qlr_argfile_tokbuf.
// Returns 1 when a token was read, 0 at the end of the file.  Errors (codes
// 2 and 7) go to the installed handler with the given file name.
int qlr_argfile_token(FILE *fp, const char *name);

// The text quoted so that qlr_argfile_token reads it back unchanged.  An
// empty (or null) text gives ''.  New string; null when memory runs out.
char *qlr_quote_arg(const char *text);

// -------------------------------------------------------------------- paths
//
// Paths are POSIX: '/' is the only separator.  A path beginning with two
// slashes and a name ("//host/...") keeps "//host" as its prefix.

// The path joined to the directory with "./" and "../" resolved; a path
// beginning with '/' (or with a prefix) replaces the directory.  New string.
char *qlr_path_join(const char *dir, const char *path);

// New copy of the path; *rest points behind its prefix inside the copy.
char *qlr_path_split_drive(const char *path, char **rest);

// The current directory joined with the path (empty path: the current
// directory with a trailing '/').  New string; null when the current
// directory is longer than 2048 bytes or memory runs out.
char *qlr_path_from_cwd(const char *path);

// The directory of the running program (with a trailing '/'), or that
// directory joined with rel when rel is not null.  name (argv[0]) or else
// default_name is used only when the system cannot name the running
// program itself.  With neither, the directory found last is used.
// Returns a new string when rel is given; otherwise the module's cached
// directory (valid until the next call).  Null when memory runs out.
char *qlr_program_dir(const char *name, const char *default_name, const char *rel);

// The directory of a program named as on a command line: the name cut
// behind its last '/', or a search of PATH (without the current directory)
// for an executable of that name.  Empty when not found.  New string.
char *qlr_program_dir_of(const char *name);

// A new temporary file: created exclusively (mode 0600, empty, closed) and
// its name returned.  Name: dir, '/', prefix, then the run's 7-digit stamp
// and a letter counter, cut from the front to 8 characters with the prefix,
// then suffix.  Null when memory runs out or no name could be had.
char *qlr_temp_name(const char *dir, const char *prefix, const char *suffix);

// As qlr_temp_name, but the file stays open: returns its descriptor (or -1)
// and the new name in *name.
int qlr_temp_open(const char *dir, const char *prefix, const char *suffix, char **name);

// Time of day: whole seconds since 1970 and milliseconds.  Returns 0.
int qlr_time_now(int64_t *seconds, int32_t *millis);

// The temporary-name stamp of a time: (seconds * 1000 + millis) / 50 in
// 32-bit unsigned arithmetic, low 28 bits.
uint32_t qlr_temp_stamp(int64_t seconds, int32_t millis);

#endif
