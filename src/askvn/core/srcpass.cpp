// The source pass: the front end for one source file (preprocessor,
// scanners, parser), and the emission of items into the section lists.
#include "parse.h"

#include "cont.h"
#include "fio.h"
#include "flow.h"
#include "i3e.h"
#include "msg.h"
#include "sect.h"
#include "util.h"

#include <cstdio>
#include <cstring>

SRC_SERVICES src_services;

// The source: the name as typed, then with the target's extensions.
FILE *src_open(DSTR *name, const char *kind)
{
    if (!name)
        return nullptr;
    FILE *fp = std::fopen(dstr_cstr(name), "r");
    if (fp)
        return fp;
    static const char *const k_default_exts[] = {"asm", "src", nullptr};
    const char *const *exts = g_asm && g_asm->target.src_exts ? g_asm->target.src_exts
                                                               : k_default_exts;
    return src_open_ext(name, exts, kind);
}

namespace {

int verbose_on()
{
    return g_asm && (g_asm->run_flags & RF_VERBOSE);
}

int list_cpp_lines()
{
    return g_asm && (g_asm->list_flags & LF_X);
}

uint32_t source_pos()
{
    return cur_source_pos();
}

// -D pairs go to the preprocessor that was chosen.
int define_one(void *e)
{
    const ASM_DEFINE *d = static_cast<const ASM_DEFINE *>(e);
    if (g_asm->pp_kind == 0 && g_asm->macro_pp && src_services.mac_define)
        src_services.mac_define(g_asm->macro_pp, d->name, d->value);
    else if (g_asm->pp_kind == 1 && g_asm->cpp && src_services.cpp_define)
        src_services.cpp_define(g_asm->cpp, dstr_cstr(d->name),
                                d->value ? dstr_cstr(d->value) : nullptr);
    return 1;
}

SCANNER *make_scanner(ASM_CONTEXT *ctx, FILE *fp, const char *name, bool source)
{
    const TARGET_DESC *t = &ctx->target;
    const KW_TROW *rows = t->replace_keywords ? nullptr : kw_base_rows;
    return scan_create(fp, name, rows, t->number_prefixes, t->leading_point_numbers,
                       source ? ctx->cpp : nullptr, source ? ctx->macro_pp : nullptr, ctx->msgs,
                       source ? ctx->listing : nullptr, source ? ctx->linemap : nullptr);
}

void source_pass_exit()
{
    // A fatal message during the pass leaves the scanner's files to the
    // process end; nothing is written through them.
}

} // namespace

void asm_include_c_files(ASM_CONTEXT *ctx)
{
    if (!ctx->cfiles)
        return;
    DLIST_CURSOR c{};
    for (void *e = dlist_last(ctx->cfiles, &c); e; e = dlist_prev(&c, 1)) {
        if (src_services.dir_include_quoted)
            src_services.dir_include_quoted(static_cast<DSTR *>(e));
    }
    dlist_cursor_end(&c);
}

int asm_parse_source(ASM_CONTEXT *ctx)
{
    scan_services.verbose = verbose_on;
    scan_services.list_cpp_lines = list_cpp_lines;
    sect_services.cur_source_pos = source_pos;

    // 1, 2: the preprocessor and the -D definitions.  Both preprocessors
    // are their own layers; until one is there, no preprocessor is made and
    // the definitions are accepted and not used.
    if (ctx->pp_kind == 0 && src_services.mac_create)
        ctx->macro_pp = src_services.mac_create(ctx->msgs);
    else if (ctx->pp_kind == 1 && src_services.cpp_create)
        ctx->cpp = src_services.cpp_create(ctx, ctx->msgs);
    dlist_all(ctx->defines, define_one);

    // 3: the pseudo section; no section is active.
    if (ctx->active.pseudo)
        sect_free_pseudo(ctx->active.pseudo);
    ctx->active.pseudo = sect_new();
    ctx->active.current = -1;

    // 4: the source.
    FILE *fp = src_open(ctx->source_name, "source");
    if (!fp)
        msg_fatal(ctx->msgs, nullptr, 403, "source", dstr_cstr(ctx->source_name));

    // 5-8: the source scanner and the generated-line scanner.
    SCANNER *src = make_scanner(ctx, fp, dstr_cstr(ctx->source_name), true);
    if (!ctx->gen_scanner)
        ctx->gen_scanner = make_scanner(ctx, nullptr, nullptr, false);
    scan_configure(src, &ctx->target);
    scan_configure(ctx->gen_scanner, &ctx->target);
    ctx->src_scanner = src;
    ctx->cur_scanner = src;
    src->flags = (ctx->pipe_flags & PF_SCANNER) ? (src->flags | PF_SCANNER)
                                                 : (src->flags & ~(uint32_t)PF_SCANNER);
    asm_exit_source_hook = source_pass_exit;

    // 9, 10: case sensitivity and the target's syntax settings.
    int sensitive = (ctx->run_flags & RF_CASE) != 0;
    asm_set_case(ctx, sensitive);
    mf_set_case_mode(!sensitive);
    scan_set_case(src, sensitive);
    scan_set_case(ctx->gen_scanner, sensitive);
    scan_configure_syntax(src, &ctx->target);
    scan_configure_syntax(ctx->gen_scanner, &ctx->target);

    // 11-13: the target's pre-parse hook, the include item of the source,
    // the -C files.
    if (ctx->target.pre_parse_hook)
        ctx->target.pre_parse_hook(ctx);
    if (src_services.emit_include_begin)
        src_services.emit_include_begin(ctx->source_name);
    asm_include_c_files(ctx);

    // 14: parse.
    if (ctx->target.parse_hook)
        ctx->target.parse_hook(ctx);
    else
        ll_parse_input();
    stmt_clear();

    // 15-18: end of the source.
    if (parse_services.emit_include_end)
        parse_services.emit_include_end(1);
    if ((ctx->mode_flags & MF_GENERATED) && !(src->flags & SF_END_SEEN) && !ctx->end_seen)
        msg_report(ctx->msgs, cur_source_pos(),
                   msg_error_text(ctx->msgs, 291, "no END directive"));
    if (ctx->macro_pp && src_services.mac_check_open_ifs)
        src_services.mac_check_open_ifs(ctx->macro_pp);
    if (src_services.lbl_module_end_check)
        src_services.lbl_module_end_check((ctx->run_flags & RF_LABELS_GLOBAL) != 0, ctx->msgs);

    // 19: the front end goes; the generated-line scanner stays.
    asm_exit_source_hook = nullptr;
    ctx->cur_scanner = nullptr;
    ctx->src_scanner = nullptr;
    scan_free(src);
    if (ctx->macro_pp && src_services.mac_destroy)
        src_services.mac_destroy(ctx->macro_pp);
    if (ctx->cpp && src_services.cpp_destroy)
        src_services.cpp_destroy(ctx->cpp);
    ctx->macro_pp = nullptr;
    ctx->cpp = nullptr;
    return 0;
}

// An installed emission hook sees every item first; a non-zero answer is
// the result.  Otherwise the item is started on the section's writer.
static int emit_begin(int16_t index, int kind, void *item, SECTION **out)
{
    src_emission_hook hook = g_asm ? src_services.emission_hook : nullptr;
    if (hook) {
        int r = hook(g_asm, index, kind, item);
        if (r)
            return r;
    }
    SECTION *s = sect_get(index);
    if (!s || !s->writer)
        return -1;
    flow_item_begin(s->writer);
    *out = s;
    return 0;
}

int sect_emit_instr(int16_t index, uint32_t pos, int32_t subline, void *instr)
{
    SECTION *s = nullptr;
    if (int r = emit_begin(index, 3, instr, &s))
        return r;
    const TARGET_DESC *t = g_asm ? &g_asm->target : nullptr;
    if (src_services.ins_choose_variants)
        src_services.ins_choose_variants(instr, t, s, s->writer->addr.lo, 0);
    FLOW_ARGS a{};
    a.ptr = instr;
    a.cycles = flow_services.instr_cycles ? flow_services.instr_cycles(instr) : 0;
    a.range = flow_services.instr_size ? flow_services.instr_size(instr) : ivl_make(0, 0);
    flow_item_put(s->writer, t, index, pos, subline, 3, &a);
    return flow_item_end(s->writer, t, index);
}

int sect_emit_data(int16_t index, uint32_t pos, int32_t subline, DATA_VAL *data)
{
    SECTION *s = nullptr;
    if (int r = emit_begin(index, 4, data, &s))
        return r;
    const TARGET_DESC *t = g_asm ? &g_asm->target : nullptr;
    FLOW_ARGS a{};
    a.ptr = data;
    if (flow_services.data_size)
        a.range = flow_services.data_size(t, index, data, s->writer->addr, 0);
    flow_item_put(s->writer, t, index, pos, subline, 4, &a);
    return flow_item_end(s->writer, t, index);
}
