// The HLL debug pass and the writer of the debug part.
#include "hll.h"

#include "asm.h"
#include "expr.h"
#include "flow.h"
#include "linemap.h"
#include "msg.h"
#include "sect.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// ------------------------------------------------------------- writer

namespace {

// The work streams of the debug part are byte buffers; the emitter reaches
// them through stand-in stream pointers.
struct Sink {
    std::vector<uint8_t> bytes;
};

Sink g_types, g_functions, g_lines, g_section;

FILE *as_stream(Sink &s)
{
    return reinterpret_cast<FILE *>(&s);
}

Sink *sink_of(FILE *f)
{
    for (Sink *s : {&g_types, &g_functions, &g_lines, &g_section})
        if (reinterpret_cast<FILE *>(s) == f)
            return s;
    return nullptr;
}

emlw_out_fn g_saved_out;

int route(int byte, FILE *f)
{
    if (Sink *s = sink_of(f)) {
        s->bytes.push_back((uint8_t)byte);
        return byte;
    }
    if (g_saved_out)
        return g_saved_out(byte, f);
    return std::fputc(byte, f);
}

struct Writer {
    bool active = false;
    FILE *object = nullptr;
    int32_t level = 0;
    int32_t local = 0;
    int64_t counted = 0;
    int64_t gap = 0;
    std::string module;
    bool has_module = false;
    bool module_written = false;
    std::string tool;
    bool has_tool = false;
    std::vector<uint32_t> modp;
    int32_t tool_type = 1;
    std::string input;
    size_t input_at = 0;
    EXPR_N *address = nullptr;
} g_w;

void header_blocks(void)
{
    FILE *t = as_stream(g_types), *fn = as_stream(g_functions);
    emlw_name(g_w.module.c_str(), t);
    emlw_record(REC_BB, 3, fn);
    emlw_number32(0, fn);
    emlw_name(g_w.module.c_str(), fn);
    for (uint32_t v : g_w.modp)
        emlw_number32(v, fn);
    g_w.module_written = true;
}

void module_block(FILE *obj)
{
    emlw_record(REC_BB, 10, obj);
    emlw_number32(0, obj);
    emlw_name(g_w.module.c_str(), obj);
    emlw_number32(0, obj);
    emlw_number32((uint32_t)g_w.tool_type, obj);
    for (int16_t i = 1; i < sectab_count(); i++) {
        const SECT_LIB *s = sectab_get(i);
        uint32_t size = 0;
        int32_t kind = 2;
        hll_section_info(i, &size, &kind);
        g_section.bytes.clear();
        FILE *b = as_stream(g_section);
        emlw_name(s && s->name && s->name[0] != ' ' ? s->name : "", b);
        emlw_number32((uint32_t)kind, b);
        emlw_number32((uint32_t)i, b);
        emlw_letter('R', b);
        emlw_number32((uint32_t)i, b);
        emlw_record(REC_BE, 0, b);
        emlw_number32(size, b);
        emlw_record(REC_BB, 11, obj);
        emlw_number32((uint32_t)(3 + g_section.bytes.size()), obj);
        emlw_bytes(g_section.bytes.data(), (int)g_section.bytes.size(), obj);
    }
    emlw_record(REC_BE, 0, obj);
}

} // namespace

void symb_set_module_name(const char *text)
{
    if (g_w.has_module || !text)
        return;
    g_w.module = text;
    g_w.has_module = true;
}

const char *symb_tool_text(void)
{
    return g_w.has_tool ? g_w.tool.c_str() : nullptr;
}

void symb_set_tool_type(int32_t n)
{
    g_w.tool_type = n;
}

void symb_set_input(const char *text, const EXPR_N *address)
{
    g_w.input = text ? text : "";
    g_w.input_at = 0;
    exp_free(g_w.address);
    g_w.address = address ? exp_copy(address) : nullptr;
}

// The records of the compiler are read by the record reader; without one
// the text is consumed without effect.
const char *symb_read(void)
{
    g_w.input.clear();
    g_w.input_at = 0;
    return nullptr;
}

void symb_pass_begin(FILE *object, int32_t level, int32_t local)
{
    g_types.bytes.clear();
    g_functions.bytes.clear();
    g_lines.bytes.clear();
    g_saved_out = emlw_set_output(route);
    g_w.object = object;
    g_w.local = local;
    if (!object) {
        g_w.level = level;
        g_w.counted = 0;
    } else {
        g_w.gap = std::ftell(object);
        std::fseek(object, (long)g_w.counted, SEEK_CUR);
    }
    g_w.active = true;
    g_w.module_written = false;
    emlw_record(REC_BB, 1, as_stream(g_types));
    emlw_number32(0, as_stream(g_types));
    if (g_w.has_module)
        header_blocks();
    if (object)
        module_block(object);
}

void symb_pass_end(void)
{
    if (!g_w.active)
        return;
    if (!g_w.has_module)
        symb_set_module_name("unknown");
    if (!g_w.module_written)
        header_blocks();
    emlw_record(REC_BE, 0, as_stream(g_types));
    emlw_record(REC_BE, 0, as_stream(g_functions));
    int64_t total = (int64_t)(g_types.bytes.size() + g_functions.bytes.size() + g_lines.bytes.size());
    emlw_set_output(g_saved_out);
    if (!g_w.object) {
        g_w.counted = total;
    } else {
        FILE *f = g_w.object;
        long end = std::ftell(f);
        std::fseek(f, (long)g_w.gap, SEEK_SET);
        for (Sink *s : {&g_types, &g_functions, &g_lines})
            emlw_bytes(s->bytes.data(), (int)s->bytes.size(), f);
        int64_t d = (int64_t)std::ftell(f) - (g_w.gap + g_w.counted);
        if (d != 0) {
            char detail[64];
            std::snprintf(detail, sizeof detail, "phasing error (%ld)", (long)d);
            hll_debug_fatal(detail);
        }
        std::fseek(f, end, SEEK_SET);
    }
    g_w.active = false;
    g_w.object = nullptr;
}

void hll_debug_fatal(const char *text)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 411, text);
}

// ------------------------------------------------------------- the pass

HLL_STATE *hll_create(LINEMAP *linemap)
{
    HLL_STATE *s = new HLL_STATE{};
    s->linemap = linemap;
    return s;
}

void hll_destroy(HLL_STATE *state)
{
    delete state;
    exp_free(g_w.address);
    g_w = Writer{};
}

int hll_store_symb_text(HLL_STATE *state, HLL_SYMB *item, const char *text)
{
    if (!state || !item || (state->mode != 1 && state->mode != 3))
        return -1;
    item->text = dstr_from_cstr(text ? text : "");
    if (!item->text)
        return -1;
    item->expr = nullptr;
    state->symb_count++;
    return 0;
}

void hll_free_symb_item(HLL_SYMB *item)
{
    if (!item)
        return;
    dstr_free(item->text);
    exp_free(item->expr);
    item->text = nullptr;
    item->expr = nullptr;
}

void hll_set_source_name(const char *name)
{
    symb_set_module_name(name);
}

const char *hll_tool_string(void)
{
    return symb_tool_text();
}

void hll_sanitize_ident(DSTR *name)
{
    std::string s = dstr_cstr(name);
    if (!s.empty() && s[0] >= '0' && s[0] <= '9')
        s.insert(s.begin(), '_');
    for (size_t i = 0; i < s.size(); i++) {
        unsigned char c = (unsigned char)s[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (i == 0 ? !letter : !(letter || digit))
            s[i] = '_';
    }
    dstr_assign(name, s.c_str());
}

int hll_section_info(int16_t index, uint32_t *size, int32_t *kind)
{
    const SECTION *s = sect_get(index);
    if (size)
        *size = s ? (uint32_t)std::max(s->largest, s->emit_offset < 0 ? 0 : s->emit_offset) : 0;
    if (kind)
        *kind = s && (s->attr1 & SECT_X) ? 1 : s && (s->attr1 & SECT_R) ? 3 : 2;
    return 1;
}

void hll_begin(HLL_STATE *state, int32_t mode, int32_t local)
{
    if (!state)
        return;
    if (mode == 3)
        mode = state->symb_count > 0 ? 1 : 2;
    if (local == 2)
        local = state->symb_count > 0 ? 0 : 1;
    state->mode = mode;
    state->local = local;
    state->current_section = 0;
    state->last_line = 0;
    symb_pass_begin(nullptr, 3, local);
}

void hll_end(HLL_STATE *)
{
    symb_pass_end();
}

void hll_begin_output(HLL_STATE *state, FILE *object)
{
    if (state) {
        state->current_section = 0;
        state->last_line = 0;
    }
    symb_pass_begin(object, 3, state ? state->local : 0);
}

void hll_end_output(HLL_STATE *)
{
    symb_pass_end();
}

static void feed(HLL_STATE *state, FLOW_ITEM *it, int16_t section, int64_t pos, int32_t address)
{
    MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
    const uint64_t *handle = reinterpret_cast<const uint64_t *>(it->payload);
    HLL_SYMB *item = handle ? reinterpret_cast<HLL_SYMB *>((uintptr_t)*handle) : nullptr;
    if (state->mode != 1 || !item || !item->text)
        return;
    if (m)
        msg_push_pos(m, (uint32_t)pos);
    if (!item->expr && section > 0) {
        exp_push_var('R', (uint32_t)section);
        if (address != 0) {
            exp_push_uint((uint32_t)address);
            exp_operator(EXPR_ADD);
        }
        item->expr = exp_pop();
    }
    if (item->expr)
        exp_fold(item->expr, expr_symbol_value, &mf_tables);
    symb_set_input(dstr_cstr(item->text), item->expr);
    const char *err = symb_read();
    symb_set_input(nullptr, nullptr);
    if (err && m)
        msg_report(m, (uint32_t)pos, msg_error_text(m, 287, err));
    if (m)
        msg_pop_pos(m);
}

void hll_walk_sections(ASM_CONTEXT *ctx)
{
    HLL_STATE *state = ctx ? ctx->hll : nullptr;
    if (!state)
        return;
    struct Pending {
        FLOW_ITEM *item;
        int64_t pos;
        int32_t address;
    };
    std::vector<std::vector<Pending>> pending((size_t)sectab_count() + 1);
    auto slot = [&](int16_t s) -> std::vector<Pending> & { return pending[s < 0 ? 0 : (size_t)s]; };
    SECT_MERGE *m = sect_merge_begin(-1, sectab_count(), &ctx->target);
    int16_t prev = 0;
    bool any = false;
    int16_t index;
    FLOW_WALKER *w;
    auto flush = [&](int16_t s) {
        for (Pending &p : slot(s))
            feed(state, p.item, s, p.pos, p.address);
        slot(s).clear();
    };
    while (m && sect_merge_next(m, &index, &w, &ctx->target) == 0) {
        if (any && index != prev)
            flush(prev);
        any = true;
        prev = index;
        FLOW_ITEM *it = flow_walk_item(w);
        if (!it)
            continue;
        int kind = flow_kind(it);
        int64_t pos = flow_walk_pos(w);
        IVL a = flow_walk_addr(w);
        int32_t address = ivl_is_empty(a) ? 0 : a.lo;
        bool code = index < 0 || !(kind == FK_EMPTY || kind == FK_POS || kind == FK_GROUP || kind == FK_SEP ||
                                   kind == FK_DEBUG || kind == FK_MESSAGE || kind == FK_LINK || kind == FK_END);
        if (code) {
            for (Pending &p : slot(index))
                feed(state, p.item, index, p.pos, address);
            slot(index).clear();
        } else if (kind == FK_DEBUG) {
            slot(index).push_back(Pending{it, pos, address});
        }
    }
    if (any)
        flush(prev);
    sect_merge_end(m);
}
