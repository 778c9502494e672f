// The driver's own entries: the run, the per-file compile, the output
// files and the walk over the command line.  Only the driver and main.cpp
// (and the tests) include this; the options and the driver's services that
// every stage uses are in ir/drv.h.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "drv.h"

struct tm;

// Run and per-file state that only the driver reads.
extern DRV_LIST *drv_options;     // copies of the options after the first walk
extern const char *drv_banner;    // banner line without its newline
extern char *drv_out_name;        // name of the output file opened, or null
extern char *drv_text;            // 6001-byte text buffer shared by directives and lexer
extern size_t drv_text_size;
extern int drv_first_walk;        // reading the options for the first file
extern int drv_source_count;      // source files named on the command line

constexpr const char *DRV_REVISION = "1";
constexpr const char *DRV_SUFFIX = ".src";

// Driver.
int drv_main(int argc, char **argv);
int drv_compile_next(int argc, char **argv);
void drv_compile_file(const char *source);
// The per-file clean-up at the end of drv_compile_next: macros, inputs, the
// text buffer and the file's pool.
void drv_release_file();
// The option state a run starts from, before its first file.
void drv_run_defaults();
// Called by drv_exit just before the process ends (unit tests and fuzz
// targets install one that throws, to stay in the process).
extern void (*drv_exit_hook)(int code);
int64_t drv_time_ms();
char *drv_output_name(const char *base, const char *suffix);
FILE *drv_open_output(const char *name, const char *mode, const char *source);
int drv_close_output(FILE *stream);
const char *drv_date_text(const struct tm *t);
const char *drv_time_text(const struct tm *t);
void drv_write_options();
void drv_list_add(DRV_LIST **list, const char *text);

// Options.
void drv_scan_arg(char *slot);
void drv_safer_list(const char *text);
void drv_usage(FILE *stream);
void drv_options_reset_file(); // per-file part of the argument walk
