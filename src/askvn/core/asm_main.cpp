// The assembler's generic main: run state, sign-on, options, the pass
// sequence and the one exit path.
#include "asm.h"
#include "ins.h"
#include "asm_output.h"

#include "cont.h"
#include "enc.h"
#include "i3e.h"
#include "dir.h"
#include "fio.h"
#include "flow.h"
#include "mmi.h"
#include "msg.h"
#include "cpp.h"
#include "mpp.h"
#include "parse.h"
#include "sect.h"
#include "sym.h"
#include "expr.h"
#include "util.h"

#include "qlr.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

ASM_CONTEXT *g_asm;
void (*asm_exit_source_hook)(void);
void (*asm_exit_hook)(int code);

static volatile sig_atomic_t g_interrupted;
static int g_exiting;
// Set from the opening of the object file until it has been closed
// without error.

// The pool table of the driver: size, units of the first block, overflow.
// The sizes taken by the hundred thousands in a large source (records of
// items, expressions, texts and their vectors) grow by 500 units at a time:
// a block of ten units would be made and released again and again, and
// nearly every release would look up its block.
static const MMI_ROW asm_pool_rows[] = {
    {20, 100, 50},  {80, 100, 50},  {12, 50, 10},   {44, 20, 500},   {24, 20, 500},
    {8, 20, 10},    {8, 1000, 1000}, {20, 1000, 1000}, {16, 1000, 1000}, {4, 10, 10},
    {8, 10, 10},    {12, 10, 10},   {16, 10, 10},   {20, 10, 10},    {24, 10, 10},
    {28, 10, 10},   {32, 10, 500},  {40, 10, 500},  {64, 10, 500},   {72, 10, 500},
    {88, 10, 500},
};

static void *asm_block_alloc(int32_t n)
{
    return mmi_alloc_sized(n);
}

static void asm_block_free(void *p)
{
    mmi_free_sized(p);
}

static void asm_remove_temps_at_exit(void)
{
    fio_remove_all_temps();
}

void asm_exit(int code)
{
    if (g_exiting)
        return;
    g_exiting = 1;
    ASM_CONTEXT *ctx = g_asm;
    if (asm_exit_source_hook)
        asm_exit_source_hook();
    // A run that ends while the object file is being written leaves no
    // object module behind: its temporary goes, the target is untouched.
    if (ctx && ctx->object_stream)
        fio_discard(&ctx->object_stream);
    // The listing object goes with the run state (asm_context_free): its
    // work file is deleted and a list file not yet finished is discarded,
    // so a run that ends before the listing is written leaves none behind.
    if (ctx && ctx->msgs) {
        msg_flush_all(ctx->msgs, nullptr);
        msg_destroy(ctx->msgs);
        ctx->msgs = nullptr;
    }
    if (ctx)
        asm_context_free(ctx);
    fio_remove_all_temps();
    std::fflush(stdout);
    if (asm_exit_hook) {
        g_exiting = 0;
        asm_exit_hook(code);
    }
    std::exit(code);
}

void asm_fatal_cb(int number)
{
    MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
    if (number == 405) {
        // The write error names the output it was found on.
        std::string on;
        if (*fio_failed_name())
            on = std::string(" on \"") + fio_failed_name() + "\"";
        msg_fatal(m, nullptr, number, on.c_str());
    }
    msg_fatal(m, nullptr, number);
}

void asm_alloc_failed(int)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 401);
}

// The signal handler only notes the request; the line reader and every
// pass boundary act on it (asm_poll_interrupt).
void asm_interrupt(int)
{
    g_interrupted = 1;
    sig_ignore();
}

void asm_poll_interrupt(void)
{
    if (!g_interrupted)
        return;
    g_interrupted = 0;
    std::fflush(stdout);
    std::fputs("*** Interrupt\n", stderr);
    asm_exit(2);
}

static void asm_avl_fatal(int number)
{
    asm_fatal_cb(number);
    std::exit(2);
}

// The @ERR hook: a failed check of an expression written into the object
// (an alignment or a range of an instruction field), at the item's position.
static void asm_err_hook(const char *text)
{
    if (!g_asm || !g_asm->msgs)
        return;
    int number = std::strcmp(text, exp_err_text(4)) == 0 ? 275 : 293;
    msg_assembling(g_asm->msgs, msg_error_text(g_asm->msgs, number));
}

void asm_startup(void)
{
    sig_install(asm_interrupt);
    mmi_set_error_handler(asm_alloc_failed);
    // The standard containers' memory runs out the same way as the pools'.
    std::set_new_handler([] { asm_alloc_failed(0); });
    mmi_init((int)(sizeof asm_pool_rows / sizeof asm_pool_rows[0]), asm_pool_rows);
    exp_set_err_hook(asm_err_hook);
    enc_pools_init();
    ws_set_hooks(asm_block_alloc, asm_block_free, msg_temp_fail_cb, asm_fatal_cb, 401, 405, 0);
    fio_set_hooks(asm_block_alloc, asm_block_free, 0, msg_temp_fail_cb, asm_fatal_cb, 405);
    fio_set_line_hooks(asm_block_alloc, asm_block_free, nullptr);
    fio_set_poll(asm_poll_interrupt);
    avl_set_fatal_hook(asm_avl_fatal);
    sect_setup();
    emit_setup();
    // The symbol records, the expression node kinds and the directive
    // actions of the grammar.
    dir_setup();
    // The macro preprocessor's and the C-style preprocessor's entries.
    mac_setup();
    cpp_setup();
    std::atexit(asm_remove_temps_at_exit);
}

static const char *const asm_default_exts[] = {"asm", "src", nullptr};

void asm_context_init(ASM_CONTEXT *ctx, const TARGET_DESC *target, const char *program_path)
{
    std::memset(ctx, 0, sizeof *ctx);
    ctx->target = *target;
    TARGET_DESC &t = ctx->target;
    if (!t.lc_prefix)
        t.lc_prefix = "__lc_";
    if (!t.default_section)
        t.default_section = " P";
    if (!t.default_section_attrs)
        t.default_section_attrs = "CINXY1";
    if (!t.src_exts)
        t.src_exts = asm_default_exts;
    if (!t.err_ext)
        t.err_ext = "ers";
    if (!t.list_ext)
        t.list_ext = "lst";
    if (!t.map_ext)
        t.map_ext = "map";
    if (!t.obj_ext)
        t.obj_ext = "obj";
    ctx->program_path = program_path;
    ctx->program_name = dstr_from_cstr(t.program_name ? t.program_name : "<unknown>");
    ctx->module_name = dstr_new(20);
    ctx->source_name = dstr_new(20);
    ctx->object_name = dstr_new(20);
    ctx->error_name = dstr_new(20);
    ctx->list_name = dstr_new(20);
    ctx->map_name = dstr_new(20);
    ctx->include_path = dstr_new(80);
    ctx->run_flags = RF_CASE;
    ctx->list_flags = LF_C | LF_L | LF_N | LF_S | LF_V | LF_Y;
    if (t.grouped_code)
        ctx->list_flags |= LF_TARGET_SPACING;
    ctx->mode_flags = MF_OBJECT;
    ctx->debug_letters = DL_H;
    ctx->defines = dlist_new();
    ctx->cfiles = dlist_new();
    ctx->active.current = -1;
    ctx->msgs = msg_create(ctx->program_name, t.message_text_hook, t.message_printer, nullptr,
                           nullptr);
    if (ctx->msgs)
        ctx->msgs->trailer = t.trailer;
    emit_context_init(ctx);
    // The debug mode pair is computed from the default letters.
    asm_debug_letters(ctx, "", 0, 0);
}

static int free_define(void *e)
{
    ASM_DEFINE *d = static_cast<ASM_DEFINE *>(e);
    dstr_free(d->name);
    dstr_free(d->value);
    mmi_free(d, sizeof(ASM_DEFINE));
    return 1;
}

static int free_dstr(void *e)
{
    dstr_free(static_cast<DSTR *>(e));
    return 1;
}

void asm_context_free(ASM_CONTEXT *ctx)
{
    emit_context_free(ctx);
    dstr_free(ctx->source_name);
    dstr_free(ctx->object_name);
    dstr_free(ctx->error_name);
    dstr_free(ctx->list_name);
    dstr_free(ctx->map_name);
    dstr_free(ctx->include_path);
    dstr_free(ctx->module_name);
    ctx->source_name = ctx->object_name = ctx->error_name = nullptr;
    ctx->list_name = ctx->map_name = ctx->include_path = ctx->module_name = nullptr;
    dlist_all(ctx->defines, free_define);
    dlist_free(ctx->defines);
    dlist_all(ctx->cfiles, free_dstr);
    dlist_free(ctx->cfiles);
    ctx->defines = ctx->cfiles = nullptr;
    if (ctx->msgs) {
        msg_destroy(ctx->msgs);
        ctx->msgs = nullptr;
    }
    dstr_free(ctx->program_name);
    ctx->program_name = nullptr;
    // The generated-line scanner and the pseudo section of the source pass.
    if (ctx->gen_scanner) {
        scan_free(ctx->gen_scanner);
        ctx->gen_scanner = nullptr;
    }
    if (ctx->active.pseudo) {
        sect_free_pseudo(ctx->active.pseudo);
        ctx->active.pseudo = nullptr;
    }
    sectab_reset();
}

void asm_usage_cb(FILE *out)
{
    ASM_CONTEXT *ctx = g_asm;
    if (!ctx)
        return;
    asm_option_summary(dstr_cstr(ctx->program_name), ctx->target.usage_format,
                       ctx->target.usage_summary, out);
}

static void argfile_e281(const char *fmt, const char *name)
{
    char buf[160];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(buf, sizeof buf, fmt, name);
#pragma GCC diagnostic pop
    if (g_asm)
        msg_commandline(g_asm->msgs, msg_error_text(g_asm->msgs, 281, buf));
}

void asm_argfile_error(int code, const char *name)
{
    char *abs = name ? qlr_path_from_cwd(name) : nullptr;
    const char *shown = abs ? abs : name ? name : "<unknown>";
    switch (code) {
    case QLR_ARGFILE_OPEN:
        msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 403, "options", shown);
        break;
    case QLR_ARGFILE_QUOTE:
        argfile_e281("missing quote", shown);
        break;
    case QLR_ARGFILE_MEMORY:
        msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 401);
        break;
    case QLR_ARGFILE_NOFILE:
        argfile_e281("no command file: %.80s", shown);
        break;
    case QLR_ARGFILE_READ:
        argfile_e281("read error in: %.80s", shown);
        break;
    case QLR_ARGFILE_NESTING:
        argfile_e281("command files nested too deep: %.80s", shown);
        break;
    default:
        break;
    }
    std::free(abs);
}

void asm_signon(ASM_CONTEXT *ctx, int *argc, char ***argv)
{
    g_asm = ctx;
    qlr_argfile_set_handler(asm_argfile_error, nullptr);
    qlr_usage_if_no_args();
    if (qlr_signon(argc, argv, asm_usage_cb))
        asm_exit(0);
}

void asm_predefine(ASM_CONTEXT *ctx, const char *name, const char *text, int32_t number)
{
    if (name && *name) {
        ASM_SYM *s = sym_of(mf_declare_w(name, sym_init));
        s->flags |= SYM_EXTERN | SYM_PREDEFINED;
        if (text) {
            EXPR_N *n = exp_node_alloc();
            expr_set_string(n, dstr_from_cstr(text));
            sym_set_value(s, n);
        } else {
            exp_push_int(number);
            sym_set_value(s, exp_pop());
        }
    }
    // This definition must not block -c or $CASE.
    ctx->symbol_count = 0;
}

void asm_env_include(const char *var, DSTR *paths)
{
    if (!var)
        return;
    if (const char *v = std::getenv(var))
        pathlist_append(paths, v);
}

void asm_default_include(ASM_CONTEXT *ctx)
{
    char *dir = qlr_program_dir(ctx->program_path, dstr_cstr(ctx->program_name), "../include/");
    if (dir) {
        pathlist_append(ctx->include_path, dir);
        std::free(dir);
    }
}

int asm_main(TARGET_DESC *target, int argc, char **argv)
{
    ASM_CONTEXT ctx;
    asm_startup();
    asm_context_init(&ctx, target, argc > 0 ? argv[0] : "");
    asm_signon(&ctx, &argc, &argv);
    if (ctx.target.init_hook)
        ctx.target.init_hook(&ctx);
    int r = asm_options(&ctx, argc, argv);
    asm_poll_interrupt();
    if (r != -1 && msg_error_count(ctx.msgs) == 0) {
        asm_predefine(&ctx, ctx.target.predef_symbol, dstr_cstr(ctx.program_name), -1);
        asm_env_include(ctx.target.include_var, ctx.include_path);
        asm_default_include(&ctx);
        asm_passes(&ctx);
    }
    asm_poll_interrupt();
    int result = msg_error_count(ctx.msgs) > 0 ? 1 : 0;
    msg_flush_all(ctx.msgs, nullptr);
    if (ctx.run_flags & RF_SUMMARY_CONSOLE) {
        std::fputc('\n', stdout);
        sect_print_summary(&ctx.target, stdout);
    }
    std::fflush(stdout);
    asm_context_free(&ctx);
    fio_remove_all_temps();
    g_asm = nullptr;
    return result;
}

// ------------------------------------------------------------------ passes

static void verbose(ASM_CONTEXT *ctx, const char *fmt, const char *arg = nullptr)
{
    if (!(ctx->run_flags & RF_VERBOSE))
        return;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::printf(fmt, arg);
#pragma GCC diagnostic pop
    std::fflush(stdout);
}

// "<what> file will overwrite <whom> file" and the halt, as command-line
// errors; status 1.
static void overwrite_stop(ASM_CONTEXT *ctx, const char *what, const char *whom)
{
    msg_commandline(ctx->msgs, msg_error_text(ctx->msgs, 285, what, whom));
    msg_commandline(ctx->msgs, msg_error_text(ctx->msgs, 200, "commandline errors"));
    asm_exit(1);
}

// The path with its extension replaced, in the path's own directory.
static void replace_ext(DSTR *buf, const char *path, const char *ext)
{
    const char *base = std::strrchr(path, '/');
    base = base ? base + 1 : path;
    const char *dot = std::strrchr(base, '.');
    size_t keep = dot && dot != base ? (size_t)(dot - path) : std::strlen(path);
    dstr_reset(buf);
    dstr_append_mem(buf, path, (int32_t)keep);
    dstr_putc(buf, '.');
    dstr_append(buf, ext);
}

// A stale output of an earlier run is removed when it is a regular file;
// a device or pipe of that name is never touched.
static void remove_stale(const char *path)
{
    struct stat st;
    if (lstat(path, &st) == 0 && S_ISREG(st.st_mode))
        unlink(path);
}

static void object_open_failed(const char *name)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 403, "output", name);
}

void asm_open_object(ASM_CONTEXT *ctx)
{
    ctx->object_stream = fio_open_output(dstr_cstr(ctx->object_name), object_open_failed);
}

void asm_close_object(ASM_CONTEXT *ctx)
{
    // With -e an object of a run with errors is never put into place.
    if ((ctx->run_flags & RF_REMOVE_OBJ) && msg_error_count(ctx->msgs) > 0)
        fio_discard(&ctx->object_stream);
    else
        fio_close(&ctx->object_stream, 1);
}

void asm_passes(ASM_CONTEXT *ctx)
{
    g_asm = ctx;
    const char *src = dstr_cstr(ctx->source_name);
    if (dstr_len(ctx->source_name) <= 0) {
        asm_usage(dstr_cstr(ctx->program_name), ctx->target.usage_format, stderr);
        asm_exit(0);
    }
    const char *obj = dstr_cstr(ctx->object_name);
    if (path_compare(obj, src) == 0)
        overwrite_stop(ctx, "output", "source");
    if (ctx->run_flags & RF_ERROR_FILE) {
        replace_ext(ctx->error_name, obj, ctx->target.err_ext);
        const char *err = dstr_cstr(ctx->error_name);
        if (path_compare(err, src) == 0)
            overwrite_stop(ctx, "error", "source");
        if (path_compare(err, obj) == 0)
            overwrite_stop(ctx, "error", "output");
        remove_stale(err);
        msg_set_error_file(ctx->msgs, ctx->error_name);
    }
    asm_derive_name(ctx->module_name, src, nullptr);
    if (ctx->list_level > 0) {
        replace_ext(ctx->list_name, obj, ctx->target.list_ext);
        const char *lst = dstr_cstr(ctx->list_name);
        // The listing would overwrite the source (x.lst) or the object just
        // as an object or error file would.
        if (path_compare(lst, src) == 0)
            overwrite_stop(ctx, "list", "source");
        if (path_compare(lst, obj) == 0)
            overwrite_stop(ctx, "list", "output");
        emit_list_open(ctx);
    }

    asm_poll_interrupt();
    verbose(ctx, "Parsing \"%s\"\n", src);
    asm_parse_source(ctx);

    // No variant waits for a check between parsing and the size
    // optimisation: every condition of a Korvane form is decided while the
    // statement is matched (the condition builders yield constants), and a
    // condition left open would be tested again by the size optimisation.
    asm_poll_interrupt();
    verbose(ctx, "Optimizing\n");
    opt_run(ctx);

    // The Korvane pipeline model has no units, so the pipeline check of -Op
    // has nothing to simulate: it only announces its stage.
    asm_poll_interrupt();
    if (ctx->pipe_flags & PF_PIPELINE)
        verbose(ctx, "Pipeline optimizing\n");
    lbl_drop_reserved(ctx->msgs);

    asm_poll_interrupt();
    verbose(ctx, "Evaluating absolute ORG addresses\n");
    sect_check_orgs(ctx->msgs);
    sect_check_pages(ctx);
    sect_expand_names();

    asm_poll_interrupt();
    bool map_mode = (ctx->list_flags & LF_MAP_INPUT) != 0;
    if ((ctx->mode_flags & MF_OBJECT) || ctx->list_level > 0 || map_mode) {
        verbose(ctx, "Parsing symbolic debug information\n");
        emit_debug_pass(ctx);
        if (dstr_len(ctx->list_name) > 0)
            verbose(ctx, "Creating listing file \"%s\"\n", dstr_cstr(ctx->list_name));
        if (ctx->target.post_pass_hook)
            ctx->target.post_pass_hook(ctx);
        asm_poll_interrupt();
        bool drop = (ctx->run_flags & RF_REMOVE_OBJ) && msg_error_count(ctx->msgs) > 0;
        if (!drop && map_mode) {
            DSTR *error = dstr_new(80);
            if (map_read(dstr_cstr(ctx->map_name), dstr_cstr(ctx->module_name), ctx->msgs,
                         error) == -1)
                msg_assembling(ctx->msgs, txt_intern(error));
            dstr_free(error);
        } else if (!drop && (ctx->mode_flags & MF_OBJECT)) {
            verbose(ctx, "Creating object file \"%s\"\n", obj);
            asm_open_object(ctx);
        }
        if (dstr_len(ctx->list_name) > 0)
            verbose(ctx, "Closing listing file\n");
        emit_output_pass(ctx, map_mode ? nullptr : ctx->object_stream);
        // An interrupt that came during the last pass stops the run before
        // the object takes its place.
        asm_poll_interrupt();
        if (!map_mode && ctx->object_stream) {
            verbose(ctx, "Closing object file\n");
            asm_close_object(ctx);
        }
    }
    if ((ctx->run_flags & RF_REMOVE_OBJ) && msg_error_count(ctx->msgs) > 0) {
        // A device or other file that is not a regular one is kept, and
        // the message does not say otherwise.
        struct stat st;
        if (lstat(obj, &st) != 0 || S_ISREG(st.st_mode))
            msg_assembling(ctx->msgs, msg_error_text(ctx->msgs, 200, "removed object file"));
        remove_stale(obj);
    }
}
