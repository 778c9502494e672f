// Start-up and run state of the output layers.
#include "fio.h"
#include "asm_output.h"

#include "asm.h"
#include "dir.h"
#include "emit.h"
#include "expr.h"
#include "flow.h"
#include "hll.h"
#include "ins.h"
#include "xr.h"
#include "linemap.h"
#include "lst.h"
#include "sect.h"
#include "sym.h"
#include "mmi.h"
#include "msg.h"
#include "parse.h"
#include "scan.h"
#include "util.h"

#include <cstdio>
#include <cstring>

namespace {

void scan_linemap_add(LINEMAP *map, int32_t global, int32_t line, DSTR *name)
{
    linemap_add(map, global, line, name ? dstr_cstr(name) : "");
}

// The instruction engine's records and encodings as the emission pass asks
// for them.
int svc_conditions(void *rec, const char **text)
{
    INSTR_VARIANT *v = ins_variant(static_cast<INSTR_REC *>(rec), 0);
    return v && ins_eval_conditions(v, text) == 1;
}

void *svc_encoding(void *rec)
{
    return ins_variant_encoding(static_cast<INSTR_REC *>(rec), 0);
}

int32_t svc_bits(void *enc)
{
    return enc_bits(static_cast<ENC_RECORD *>(enc));
}

// The chunk keeps its relocation expression; the caller gets a copy.
void svc_chunk(void *enc, int32_t n, int32_t *bits, uint8_t bytes[8], EXPR_N **reloc)
{
    const ENC_CHUNK *c = enc_chunk_relocs(static_cast<ENC_RECORD *>(enc), n);
    *bits = c ? c->bits : 0;
    std::memset(bytes, 0, 8);
    *reloc = nullptr;
    if (!c)
        return;
    std::memcpy(bytes, c->bytes, 8);
    if (c->reloc)
        *reloc = exp_copy(c->reloc);
}

const char *svc_hex(void *enc)
{
    return enc_hex_image(static_cast<ENC_RECORD *>(enc));
}

// Operand range analysis: 0 from the analysis means surely inside.
int svc_in_range(EXPR_N *tree, int32_t low, int32_t high)
{
    return xr_in_range(tree, low, high, 1) == 0;
}

int svc_interval(EXPR_N *tree, IVL *out)
{
    *out = xr_value_interval(tree, 1);
    return !ivl_is_empty(*out) && !ivl_is_all(*out);
}

void debug_item_free(void *handle)
{
    const uint64_t *h = static_cast<const uint64_t *>(handle);
    HLL_SYMB *item = h ? reinterpret_cast<HLL_SYMB *>((uintptr_t)*h) : nullptr;
    hll_free_symb_item(item);
    if (item)
        mmi_free(item, sizeof(HLL_SYMB));
}

// The directives' view of the listing and of the debug-information layer.
LISTING *run_listing() { return g_asm ? g_asm->listing : nullptr; }

void dir_lst_mark(int mark)
{
    LISTING *l = run_listing();
    switch (mark) {
    case LST_SECT: lst_mark_sect(l); break;
    case LST_SECT_SWITCH: lst_mark_sect_switch(l); break;
    case LST_SDEF: lst_mark_sdef(l); break;
    case LST_EQU: lst_mark_equ(l); break;
    case LST_CTRL: lst_mark_ctrl(l); break;
    case LST_HLL: lst_mark_hll(l); break;
    case LST_PAGE_BREAK: lst_mark_page_break(l); break;
    default: break;
    }
}

// A .symb line is read in the debug mode in force on its line (the run
// state's pair, which $DEBUG and the -g letters change during the pass).
int dir_store_symb(void **record, const char *text)
{
    if (!g_asm || !g_asm->hll)
        return -1;
    g_asm->hll->mode = g_asm->debug_source_mode;
    g_asm->hll->local = g_asm->debug_local_mode;
    HLL_SYMB *item = static_cast<HLL_SYMB *>(mmi_calloc(sizeof(HLL_SYMB)));
    if (!item)
        return -1;
    if (hll_store_symb_text(g_asm->hll, item, text) != 0) {
        mmi_free(item, sizeof(HLL_SYMB));
        return -1;
    }
    *record = item;
    return 0;
}

// The symbol layer's records as the emission pass and the expression
// layer ask for them: value, definition position, place, alignment and the
// being-evaluated mark.
void emit_symbol_services_fill()
{
    EMIT_SERVICES &e = emit_services;
    e.value_slot = [](MUFOM *rec) -> EXPR_N ** { return rec ? &sym_of(rec)->value : nullptr; };
    e.def_pos = [](MUFOM *rec) -> uint32_t { return rec ? sym_of(rec)->def_pos : 0; };
    e.label_place = [](MUFOM *rec, int16_t *section, uint32_t *offset) -> int {
        const ASM_SYM *s = sym_of(rec);
        if (!rec || s->section <= 0)
            return 0;
        *section = s->section;
        *offset = (uint32_t)s->offset;
        return 1;
    };
    e.label_alignment = [](MUFOM *rec) -> int32_t { return sym_alignment(sym_of(rec)); };
    e.is_busy = [](MUFOM *rec) -> int { return rec && sym_is_busy(sym_of(rec)); };
    e.set_busy = [](MUFOM *rec, int on) {
        if (rec)
            sym_set_busy(sym_of(rec), on);
    };
}

void dir_services_fill()
{
    DIR_SERVICES &d = dir_services;
    d.lst_mark = dir_lst_mark;
    d.lst_set_line_section = [](int16_t index) { lst_set_line_section(run_listing(), index); };
    d.lst_set_on = [](int on) { lst_set_on(run_listing(), on); };
    d.lst_set_geometry = [](const int32_t v[5]) -> const char * {
        return lst_set_geometry(run_listing(), v[0], v[1], v[2], v[3], v[4]);
    };
    d.lst_attach_text = [](const DSTR *bytes) { lst_attach_text(run_listing(), bytes); };
    d.lst_set_title = [](const char *text) { lst_set_title(run_listing(), text); };
    d.lst_set_subtitle = [](const char *text) { lst_set_subtitle(run_listing(), text); };
    d.hll_store_symb_text = dir_store_symb;
}

// Messages of the expression layer go to the message collector at the
// assembling stage (the pushed position, when there is one).
void expr_reporter(int letter, int number, const char *text)
{
    MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
    if (letter == 'F') {
        msg_fatal(m, nullptr, number);
        return;
    }
    if (!m)
        return;
    if (letter == 'W') {
        // The warning switches of the collector: all off, or this one.
        int sw = number < 500 ? number - 100 : number - 400;
        if ((m->flags & 1) || (sw >= 0 && sw < MSG_WARN_SWITCHES && !m->warn_on[sw]))
            return;
    }
    char buf[600];
    std::snprintf(buf, sizeof buf, "%c%03d: %s", letter, number, text ? text : "");
    msg_assembling(m, txt_intern_cstr(buf));
}

} // namespace

void emit_setup(void)
{
    scan_services.linemap_add = scan_linemap_add;
    scan_services.lst_new_line = lst_new_line;
    scan_services.lst_mark_cond = lst_mark_cond;
    scan_services.lst_end_input = lst_end_input;
    sect_services.listing_section = [](int16_t index) {
        if (g_asm)
            lst_set_line_section(g_asm->listing, index);
    };
    // Lines that define a label or hold an accepted instruction keep their
    // listing line for the item that comes later.
    parse_services.lst_mark_label_def = [](uint32_t pos, int32_t sub_line) {
        if (g_asm)
            lst_mark_label_def(g_asm->listing, (int32_t)pos, sub_line);
    };
    parse_services.lst_mark_label_line = [](uint32_t pos, int32_t sub_line) {
        if (g_asm)
            lst_mark_instruction_line(g_asm->listing, (int32_t)pos, sub_line);
    };
    dir_services_fill();
    emit_symbol_services_fill();
    flow_services.data_size = emit_data_size_range;
    flow_services.data_size_form = emit_data_size_form;
    flow_services.data_size_form = emit_data_size_form;
    emit_services.ins_eval_conditions = svc_conditions;
    emit_services.ins_variant_encoding = svc_encoding;
    emit_services.enc_bits = svc_bits;
    emit_services.enc_chunk_relocs = svc_chunk;
    emit_services.enc_hex_image = svc_hex;
    emit_services.xr_in_range = svc_in_range;
    emit_services.xr_value_interval = svc_interval;
    flow_services.expr_free = [](void *tree) { exp_free(static_cast<EXPR_N *>(tree)); };
    flow_services.debug_free = debug_item_free;
    expr_register_usr();
    expr_env.report = expr_reporter;
}

void emit_context_init(ASM_CONTEXT *ctx)
{
    ctx->linemap = static_cast<LINEMAP *>(mmi_calloc(sizeof(LINEMAP)));
    linemap_init(ctx->linemap);
    if (ctx->msgs) {
        ctx->msgs->linemap = ctx->linemap;
        ctx->msgs->lookup = linemap_msg_lookup;
    }
    ctx->listing = lst_create(&ctx->target, ctx->msgs, ctx->linemap);
    ctx->hll = hll_create(ctx->linemap);
    ctx->callgraph = cg_create();
    const TARGET_DESC &t = ctx->target;
    if (t.mau_bits > 0)
        expr_env.bits_per_mau = t.mau_bits;
    if (t.word_size > 0)
        expr_env.word_size = t.word_size;
    if (t.half_size > 0)
        expr_env.half_size = t.half_size;
    if (t.mau_bytes > 0)
        expr_env.bytes_per_mau = t.mau_bytes;
}

void emit_context_free(ASM_CONTEXT *ctx)
{
    lst_destroy(ctx->listing);
    ctx->listing = nullptr;
    hll_destroy(ctx->hll);
    ctx->hll = nullptr;
    cg_destroy(ctx->callgraph);
    ctx->callgraph = nullptr;
    if (ctx->msgs) {
        ctx->msgs->linemap = nullptr;
        ctx->msgs->lookup = nullptr;
    }
    if (ctx->linemap) {
        linemap_free(ctx->linemap);
        mmi_free(ctx->linemap, sizeof(LINEMAP));
        ctx->linemap = nullptr;
    }
}

void emit_apply_list_flags(ASM_CONTEXT *ctx)
{
    LISTING *l = ctx->listing;
    if (!l)
        return;
    uint32_t f = ctx->list_flags;
    auto on = [&](uint32_t bit) { return (f & bit) ? 1 : 0; };
    lst_set_equ(l, on(LF_Q));
    lst_set_equ_values(l, on(LF_V));
    lst_set_hll(l, on(LF_S));
    lst_set_sect(l, on(LF_D));
    lst_set_sdef(l, on(LF_E));
    lst_set_cpp(l, on(LF_L));
    lst_set_empty(l, on(LF_N));
    lst_set_ctrl(l, on(LF_C));
    lst_set_cond(l, on(LF_P));
    lst_set_macro_exp(l, on(LF_X));
    lst_set_macro_def(l, on(LF_M));
    lst_set_struct_expansion(l, on(LF_U));
    lst_set_gen_expansion(l, on(LF_G));
    lst_set_gen_instruction(l, on(LF_I));
    lst_set_code_spacing(l, on(LF_TARGET_SPACING));
    lst_set_wrap(l, on(LF_W));
    lst_set_cycles(l, on(LF_Y));
}

void emit_list_open(ASM_CONTEXT *ctx)
{
    if (!ctx->listing)
        return;
    emit_apply_list_flags(ctx);
    lst_set_summary(ctx->listing, (ctx->run_flags & RF_SUMMARY_LIST) ? 1 : 0);
    ctx->listing->summary_in_list = (ctx->run_flags & RF_SUMMARY_LIST) != 0;
    lst_open(ctx->listing, dstr_cstr(ctx->list_name));
}

void emit_debug_pass(ASM_CONTEXT *ctx)
{
    hll_begin(ctx->hll, ctx->debug_source_mode, ctx->debug_local_mode);
    hll_walk_sections(ctx);
    hll_set_source_name(dstr_cstr(ctx->module_name));
    hll_end(ctx->hll);
}

void emit_output_pass(ASM_CONTEXT *ctx, FILE *object)
{
    // Every size is final once the emission starts.
    for (int16_t i = 1; i < sectab_count(); i++)
        if (SECTION *s = sect_get(i))
            s->flags |= SECT_F_SIZES_FINAL;
    emit_module(ctx, object, 0);
    // The encoder keeps the last chunk's relocation until its next call;
    // it refers to symbol records, which do not outlive the run.
    enc_chunk_relocs(nullptr, 0);
    // An interrupt during the pass stops the run before the listing takes
    // its place.
    fio_poll();
    lst_close(ctx->listing);
}
