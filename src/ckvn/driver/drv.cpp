// Compiler driver: start-up, the per-file compilation and the way out.
#include "driver.h"

#include "deep.h"
#include "er.h"
#include "in.h"
#include "lx.h"
#include "mc.h"
#include "mm.h"
#include "neighbours.h"
#include "opt.h"
#include "parse.h"
#include "pp.h"
#include "qlr.h"
#include "rgutil.h"
#include "t_target.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Runs the compiler from start-up to exit. drv_main prepares the run and calls drv_compile_next
// once per source until it answers -1, then leaves through drv_exit. Each round resets the
// per-file state, walks the command line again and passes one source to drv_compile_file, which
// sets the stages up, writes the output and closes it. Memory from MM_MODULE lasts for one round,
// while the option list in MM_HEAP lasts for the run. The signal handler stands apart and relies
// on a plain copy of the output name.
const char *drv_program;
const char *drv_banner = "";
FILE *drv_output;
char *drv_out_name;
char *drv_dep_base;
char *drv_text;
void (*drv_exit_hook)(int code);
size_t drv_text_size;

extern char *drv_next_source;
extern char *drv_o_option;
extern char *drv_o_name;

namespace {

int run_exit_code;
int files_compiled;
// Tells drv_exit and the signal handler that er_stream is the error file, so the totals still have
// to go to standard error.
bool err_file_open;
const char *source_name;

// What the signal handlers may touch: plain data only.
volatile sig_atomic_t in_handler;
char recorded_output[4096];   // output to remove with -e
int remove_on_signal;         // -e was given

void record_output(const char *name) {
    if (!name) {
        recorded_output[0] = 0;
        return;
    }
    std::snprintf(recorded_output, sizeof recorded_output, "%s", name);
}

// Async-signal-safe helpers.
size_t put_str(char *buf, size_t at, size_t cap, const char *s) {
    // The last byte of the buffer stays unused; text that does not fit is cut off, and a null
    // string adds nothing.
    while (s && *s && at + 1 < cap)
        buf[at++] = *s++;
    return at;
}
// Collects the digits lowest first and copies them out backwards, with zeros up to width: 3 with
// width 3 becomes 003. The width must fit in tmp.
size_t put_num(char *buf, size_t at, size_t cap, int64_t v, int width = 0) {
    char tmp[24];
    int n = 0;
    bool neg = v < 0;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude has no
    // signed form.
    uint64_t u = neg ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    do {
        tmp[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    if (neg)
        tmp[n++] = '-';
    while (n < width)
        tmp[n++] = '0';
    while (n > 0 && at + 1 < cap)
        buf[at++] = tmp[--n];
    return at;
}

void write_all(int fd, const char *buf, size_t n) {
    while (n > 0) {
        // write may take only part of the text, so the rest is offered again; an error or a zero
        // result gives up silently.
        ssize_t w = write(fd, buf, n);
        if (w <= 0)
            return;
        buf += w;
        n -= static_cast<size_t>(w);
    }
}

// Interrupt and crash: write the message line, remove the output with -e,
// the totals with -err, and end at once.  Only async-signal-safe calls.
void drv_signal(int sig) {
    // A second signal while the handler runs ends the process at once, so a crash inside the
    // handler cannot loop.
    if (in_handler)
        _exit(sig == SIGINT ? 3 : 2);
    in_handler = 1;
    char buf[1024];
    size_t n = 0;
    bool interrupt = sig == SIGINT;
    int fd = er_stream ? fileno(er_stream) : 2;
    // The interrupt line counts as information and can be suppressed; the crash line is written
    // regardless.
    if (!interrupt || !er_info_suppressed) {
        n = put_str(buf, n, sizeof buf, DRV_PROGRAM_NAME);
        n = put_str(buf, n, sizeof buf, interrupt ? " I" : " S");
        n = put_num(buf, n, sizeof buf, interrupt ? 0 : 3, 3);
        const char *file = in_stack[in_depth].display;
        int line = er_statement_line ? er_statement_line : in_stack[in_depth].line;
        if (file && line) {
            n = put_str(buf, n, sizeof buf, " (");
            n = put_str(buf, n, sizeof buf, file);
            n = put_str(buf, n, sizeof buf, ", line ");
            n = put_num(buf, n, sizeof buf, line);
            n = put_str(buf, n, sizeof buf, "): ");
        } else {
            n = put_str(buf, n, sizeof buf, " (commandline): ");
        }
        n = put_str(buf, n, sizeof buf,
                    interrupt     ? "\n  user abort\n"
                    : er_errors   ? "internal consistency check failed - cannot continue\n"
                                  : "assertion failed - please report\n");
        write_all(fd, buf, n);
    }
    int errors = er_errors + (interrupt ? 0 : 1);
    if (remove_on_signal && recorded_output[0])
        unlink(recorded_output);
    // The message above went to the error file, so the totals are written to descriptor 2 for the
    // user to see.
    if (err_file_open && (errors || er_warnings)) {
        n = put_str(buf, 0, sizeof buf, "total errors: ");
        n = put_num(buf, n, sizeof buf, errors);
        n = put_str(buf, n, sizeof buf, ", warnings: ");
        n = put_num(buf, n, sizeof buf, er_warnings);
        n = put_str(buf, n, sizeof buf, "\n");
        write_all(2, buf, n);
    }
    // _exit runs no exit handlers and flushes no stdio buffers, so output text still buffered is
    // dropped.
    _exit(interrupt ? 3 : 2);
}

// Gives the handler a stack of its own: after a stack overflow the normal stack has no room left
// to run it, and SA_ONSTACK is what selects this one.
void install_signals() {
    static char stack_area[64 * 1024];
    stack_t ss{};
    ss.ss_sp = stack_area;
    ss.ss_size = sizeof stack_area;
    sigaltstack(&ss, nullptr);
    struct sigaction sa{};
    sa.sa_handler = drv_signal;
    sa.sa_flags = SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    struct sigaction old{};
    sigaction(SIGINT, nullptr, &old);
    // A process started with SIGINT ignored, as under a shell's background job, keeps ignoring it.
    if (old.sa_handler != SIG_IGN)
        sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGSEGV, &sa, nullptr);
}

const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void write_totals(FILE *f) { std::fprintf(f, "total errors: %d, warnings: %d\n", er_errors, er_warnings); }

} // namespace

int64_t drv_time_ms() {
    int64_t s = 0;
    int32_t ms = 0;
    qlr_time_now(&s, &ms);
    return s * 1000 + ms;
}

const char *drv_base_name(const char *path) {
    const char *b = path;
    for (const char *p = path; *p; p++)
        if (*p == '/')
            b = p + 1;
    return b;
}

// Replaces what follows the last dot, or appends when there is none: a.b.c with .src gives
// a.b.src. A dot in a directory name would count too, so callers pass a base name. The result
// lives in MM_MODULE and is gone after the round.
char *drv_output_name(const char *base, const char *suffix) {
    std::string n = base;
    if (auto dot = n.rfind('.'); dot != std::string::npos)
        n.erase(dot);
    n += suffix;
    auto *c = static_cast<char *>(mm_alloc_counted(MM_MODULE, n.size() + 1));
    std::memcpy(c, n.c_str(), n.size() + 1);
    return c;
}

// The output may never be the source itself: names are compared as given
// and, when both exist, as files (device and inode), so that ./x.src,
// links and other spellings are caught as well.
FILE *drv_open_output(const char *name, const char *mode, const char *source) {
    bool same = source && std::strcmp(name, source) == 0;
    struct stat a, b;
    if (!same && source && stat(name, &a) == 0 && stat(source, &b) == 0)
        same = a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    // This has to come before fopen, because opening with mode w would already have emptied the
    // source.
    if (same)
        er_report(ER_FATAL | MSG_ATTEMPT_OVERWRITE_INPUT_FILE, name);
    FILE *f = std::fopen(name, mode);
    if (!f)
        er_report(ER_FATAL | MSG_CANNOT_CREATE, name);
    return f;
}

int drv_close_output(FILE *stream) {
    // The error flag must be read while the stream is still open; fclose can fail as well, when it
    // writes out the last buffered data.
    bool bad = std::ferror(stream) != 0;
    if (std::fclose(stream) != 0)
        bad = true;
    if (bad) {
        std::fputs("output file error\n", stderr);
        return 1;
    }
    return 0;
}

// The quotes are part of the text, since it becomes the value of a macro that must read as a
// string literal, such as "Jan  5 2024". The static buffer is overwritten by the next call.
const char *drv_date_text(const struct tm *t) {
    static char buf[32];
    std::snprintf(buf, sizeof buf, "\"%s%3d%5d\"", months[t->tm_mon % 12], t->tm_mday, t->tm_year + 1900);
    return buf;
}

const char *drv_time_text(const struct tm *t) {
    static char buf[32];
    std::snprintf(buf, sizeof buf, "\"%02d:%02d:%02d\"", t->tm_hour, t->tm_min, t->tm_sec);
    return buf;
}

// Prepends a copy of the text, so a list filled from the last argument to the first reads in
// command-line order.
void drv_list_add(DRV_LIST **list, const char *text) {
    auto *n = static_cast<DRV_LIST *>(mm_alloc(MM_HEAP, sizeof(DRV_LIST), 0));
    size_t len = std::strlen(text) + 1;
    n->text = static_cast<char *>(mm_alloc(MM_HEAP, len, 0));
    std::memcpy(n->text, text, len);
    n->next = *list;
    *list = n;
}

void drv_write_options() {
    if (!drv_options)
        return;
    std::string line = "options: ";
    for (DRV_LIST *o = drv_options; o; o = o->next) {
        line += o->text;
        // The next option joins the line only while both together stay below 78 characters: 70 and
        // 7 fit, 70 and 8 do not. Continuation lines start with nine blanks, the width of the
        // heading. A single long option is written whole.
        if (o->next && std::strlen(o->next->text) + line.size() < 78) {
            line += ' ';
            continue;
        }
        tif_comment_line(line.c_str());
        line.assign(9, ' ');
    }
}

// Ends the process with code, or 3 after an interrupt. The signal number is 0 for an ordinary
// exit.
void drv_exit(int sig, int code) {
    if (sig == SIGSEGV)
        er_report(ER_INTERNAL | MSG_BAD_POINTER);
    if (sig == SIGINT) {
        er_report(ER_INFO | MSG_TEXT, "\n  user abort");
        code = 3;
    }
    // Only an output still being written is removed: drv_compile_file clears both pointers once a
    // file is finished, and standard output has no name here.
    if (code && drv_remove_outputs && drv_out_name && drv_output) {
        std::fclose(drv_output);
        drv_output = nullptr;
        std::remove(drv_out_name);
    }
    if (err_file_open) {
        if (er_errors || er_warnings)
            write_totals(stderr);
        if (std::fclose(er_stream) != 0)
            code = 1;
        er_stream = stderr;
        err_file_open = false;
    }
    std::fflush(stdout);
    // The hook may throw, so what has to happen before leaving is done above it.
    if (drv_exit_hook)
        drv_exit_hook(code);
    std::exit(code);
}

// Compiles or preprocesses one source. The option words are settled first, because the macros,
// language switches and register tables below depend on the options.
void drv_compile_file(const char *source) {
    int64_t start = drv_time_ms();
    dp_note_stack();
    const char *base = drv_base_name(source);
    source_name = source;
    tgt_options_done();
    if (drv_e_word) {
        drv_merge_source = 0;
        drv_g_word = 0;
        drv_times = 0;
    }
    // The allowed mask is applied last, so it wins over both the option and the forced bits: word
    // 1, forced 2 and a mask without bit 2 give 1.
    drv_o_word = (drv_o_word | drv_o_on) & drv_o_allowed;
    drv_a_word = (drv_a_word | drv_a_on) & drv_a_allowed;
    mc_define("__STDC__", (drv_a_word & A_S) ? "0" : "1", 3);
    tgt_predefine_fp_macros();
    lx_significance = (drv_a_word & A_L) ? 500 : 31;
    fe_char_unsigned = drv_unsigned_char;
    fe_const_in_code = drv_const_strings;
    fe_synth_protos = drv_proto_synth;
    fe_proto_warnings = drv_old_call_check;
    fe_single_float = tgt_single_fp = tgt_float_mode == 2;
    fe_no_param_promotion = (drv_a_word & A_T) != 0;
    fe_lvalue_casts = (drv_a_word & A_V) != 0;
    tgt_ext_keywords = (drv_a_word & A_K) != 0;
    st_file_label_count = 2;
    st_opt_entry_copy = (drv_o_word & O_L) != 0;
    st_opt_entry_fold = (drv_o_word & O_F) != 0;
    rg_init_registers();
    if_reset();
    pp_reset();
    lx_init_keywords();

    FILE *src = std::fopen(source, "rb");
    if (!src)
        er_report(ER_FATAL | MSG_CANNOT_OPEN, source);
    // The stream is already set only when drv_compile_next chose standard output; then there is no
    // name to record or remove.
    if (!drv_output) {
        const char *name = drv_o_name ? drv_o_name : drv_output_name(base, DRV_SUFFIX);
        drv_output = drv_open_output(name, "w", source);
        drv_out_name = mm_strdup(name);
        // The name reaches the signal handler only after the open, so a refused output name is not
        // deleted by an interrupt.
        record_output(drv_out_name);
        remove_on_signal = drv_remove_outputs;
    }
    // The E_M bit displaces the other bits of the word, and drv_dep_base receives the base name
    // without its suffix.
    if (drv_e_word & E_M) {
        drv_e_word = E_M;
        drv_dep_base = drv_output_name(base, "");
    }
    if (drv_e_word == 0) {
        tif_comment_line(drv_banner);
        drv_write_options();
        tif_module_begin(base);
        tif_inline_asm_init();
    }
    in_push_file(source, base, src);
    er_begin_file(drv_source_count > 1 && drv_out_name);
    if (drv_err_file) {
        char *name = drv_output_name(base, ".err");
        er_stream = drv_open_output(name, "w", source);
        setvbuf(er_stream, nullptr, _IOLBF, 0); // complete lines survive an interrupt
        // From here on an early exit has to close er_stream and repeat the totals.
        err_file_open = true;
    }
    mc_push_text("\n");
    if (drv_e_word) {
        if (drv_extra_includes && drv_output && !(drv_e_word & E_M)) {
            pp_line_directive(1);
            std::fputc('\n', drv_output);
        }
        lx_preprocess();
    } else {
        ps_next_token = lx_parser_token;
        ps_parse_file();
        tif_module_finish();
        sy_clear_table();
        // The parser should have used up the source; a token left over means it stopped early.
        if (lx_token() != LX_EOF)
            er_report(ER_ERROR | MSG_UNRECOVERABLE_SYNTAX_ERROR_SKIPPING);
    }
    pp_end_of_file();
    if (err_file_open) {
        write_totals(er_stream);
        // Closed before the totals below are printed, so a failed close is counted in them.
        if (std::fclose(er_stream) != 0)
            er_errors++;
        er_stream = stderr;
        err_file_open = false;
    }
    if (er_errors || er_warnings)
        write_totals(stderr);
    else if (drv_err_file)
        std::remove(drv_output_name(base, ".err"));
    if (drv_times) {
        int64_t ms = drv_time_ms() - start;
        // The added 1 keeps a run under one millisecond from dividing by zero: 1000 lines in 499
        // ms give 60000000 / 500 = 120000 lines a minute. The cast keeps the product in 64 bits.
        int64_t rate = static_cast<int64_t>(in_total_lines) * 60000 / (ms + 1);
        std::fprintf(stderr, "\nprocessed %d lines at %lld lines/min\n", in_total_lines, static_cast<long long>(rate));
    }
    if (drv_out_name) {
        // A failed close counts as an error before the removal test, so a truncated output is
        // removed too when that option is on.
        if (drv_close_output(drv_output))
            er_errors++;
        if (er_errors && drv_remove_outputs)
            std::remove(drv_out_name);
        record_output(nullptr);
    } else if (drv_output) {
        // Standard output is only flushed, because later sources may still write to it.
        std::fflush(drv_output);
    }
    drv_output = nullptr;
    drv_out_name = nullptr;
    drv_dep_base = nullptr;
}

// Runs one round and answers the error count of its source, or -1 when the walk found no source
// left, which ends the loop in drv_main.
int drv_compile_next(int argc, char **argv) {
    drv_text_size = 6001;
    drv_text = static_cast<char *>(mm_alloc_counted(MM_MODULE, drv_text_size));
    in_reset();
    mc_reset();
    drv_output = nullptr;
    drv_out_name = nullptr;
    drv_dep_base = nullptr;
    drv_options_reset_file();
    er_errors = 0;
    er_warnings = 0;

    std::time_t now = std::time(nullptr);
    struct tm t;
    localtime_r(&now, &t);
    mc_define("__FILE__", "", 2);
    mc_define("__LINE__", "000000", 1);
    mc_define("__DATE__", drv_date_text(&t), 3);
    mc_define("__TIME__", drv_time_text(&t), 3);
    tgt_predefine_macros();

    for (int i = argc - 1; i >= 1; i--)
        drv_scan_arg(argv[i]);
    drv_scan_arg(nullptr);
    drv_first_walk = 0;

    // The macro table was reset for this round, so the -D and -U options are applied again from
    // the saved list, in list order.
    for (DRV_LIST *o = drv_options; o; o = o->next) {
        const char *text = o->text;
        if (text[0] != '-')
            continue;
        if (text[1] == 'D') {
            std::string def = text + 2;
            std::string value = "1";
            // Only the first equals sign splits: -DX=1=2 gives X the value 1=2, -DX gives 1 and
            // -DX= gives an empty value.
            if (auto eq = def.find('='); eq != std::string::npos) {
                value = def.substr(eq + 1);
                def.erase(eq);
            }
            mc_define(def.c_str(), value.c_str(), 0);
        } else if (text[1] == 'U') {
            // Repeats until mc_undef answers 0, so more than one definition of the name can be
            // removed.
            while (mc_undef(text + 2)) {
            }
        }
    }
    if (drv_to_stdout && !drv_o_name)
        drv_output = stdout;

    int result = -1;
    if (drv_next_source) {
        drv_compile_file(drv_next_source);
        // The name is emptied in place, so the next walk over the arguments does not meet this
        // source again.
        drv_next_source[0] = 0;
        result = er_errors;
    }
    // The output option is emptied in the same way and so serves one source only.
    if (drv_o_option) {
        drv_o_option[0] = 0;
        if (drv_o_name)
            drv_o_name[0] = 0;
    }
    drv_release_file();
    return result;
}

void drv_release_file() {
    mc_free_all();
    in_close_all();
    if (drv_text)
        mm_free_counted(MM_MODULE, drv_text);
    drv_text = nullptr;
    // The pool goes last, because the text buffer freed above belongs to it; output names
    // allocated from it end here as well.
    mm_reset_pool(MM_MODULE);
}

void drv_run_defaults() {
    er_warnings_on = 1;
    drv_old_call_check = 1;
    drv_a_on = drv_o_on = 0;
    // Nothing is forced on and every bit is allowed, so the option words pass through the masks
    // unchanged until an option narrows them.
    drv_a_allowed = drv_o_allowed = ~0u;
}

int drv_main(int argc, char **argv) {
    drv_program = argv[0];
    in_reset();
    install_signals();
    er_stream = stderr;
    drv_run_defaults();
    qlr_product_line = DRV_PRODUCT;
    qlr_version = DRV_VERSION;
    qlr_revision = DRV_REVISION;
    qlr_usage_if_no_args();
    if (qlr_signon(&argc, &argv, drv_usage))
        drv_exit(0, 1);
    // The string is static because drv_banner points into it for the rest of the run.
    static std::string banner = qlr_banner();
    while (!banner.empty() && banner.back() == '\n')
        banner.pop_back();
    drv_banner = banner.c_str();
    tgt_init();
    int r;
    while ((r = drv_compile_next(argc, argv)) >= 0) {
        files_compiled++;
        // A file with errors sets the exit code but does not stop the loop; the remaining sources
        // are still compiled.
        if (r > 0)
            run_exit_code = 1;
    }
    if (files_compiled == 0)
        er_report(ER_ERROR | MSG_NO_SOURCE_MODULES);
    // The saved option list lives in this pool and must not be read after this.
    mm_reset_pool(MM_HEAP);
    drv_exit(0, run_exit_code);
}
