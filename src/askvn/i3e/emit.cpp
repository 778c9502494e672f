// The emission pass: the object module's parts around the data, then every
// item of every section in source order, with the listing following along.
#include "emit.h"

#include "asm.h"
#include "expr.h"
#include "flow.h"
#include "hll.h"
#include "lst.h"
#include "msg.h"
#include "sect.h"
#include "util.h"

#include <algorithm>
#include <cstring>

// Writes the object module and feeds the listing in one pass over the items of the sections.
// emit_module drives it: emit_object_head writes what precedes the data, a merge over the sections
// hands out items one by one to emit_item, and emit_object_tail closes the module. The running
// state is the section's emit_offset, which emit_item moves past pads and items, and largest,
// which keeps the highest offset across moves back. A null writer gives the listing without an
// object. Instruction encodings, symbol values and range checks come through the emit_services
// table, which has to be filled before the pass.
EMIT_SERVICES emit_services;

// ------------------------------------------------------------- helpers

static int16_t index_of(const SECTION *s)
{
    return sect_index(s);
}

static bool executable(const SECTION *s)
{
    return s && (s->attr1 & SECT_X);
}

// Keeps one message per item, judged by its first letter. An E or F text in the buffer stays; an
// empty buffer or a warning is overwritten, so W103 gives way to a later E217 but not the other
// way round.
void emit_prefer_error(DSTR *buf, DSTR *text)
{
    if (!buf || !text)
        return;
    if (dstr_len(buf) > 0 && (dstr_cstr(buf)[0] == 'E' || dstr_cstr(buf)[0] == 'F'))
        return;
    dstr_assign(buf, dstr_cstr(text));
}

// AS P<index> = value.
static void write_pc_assign(int16_t index, EXPR_N *value, FILE *f)
{
    emlw_record(REC_AS, 0, f);
    emlw_letter('P', f);
    emlw_number32((uint32_t)index, f);
    emlw_expr(value, f);
}

// ------------------------------------------------------------- alignment

int64_t emit_section_address(SECTION *s)
{
    // The address is the offset itself for a section without a low-address expression, else base
    // plus offset; -1 means it is not known as a number.
    if (!s)
        return -1;
    int16_t index = index_of(s);
    const EXPR_N *low = static_cast<const EXPR_N *>(sect_low_expr(index, 'L'));
    if (!low)
        return (int64_t)s->emit_offset;
    // Folding rewrites the tree in place, so it works on a copy and the section keeps its
    // expression.
    EXPR_N *copy = exp_copy(low);
    int r = exp_fold(copy, expr_symbol_value, &mf_tables);
    int64_t addr = -1;
    // The base goes through uint32_t so that a high one stays positive: 0x80000000 with offset
    // 0x10 gives 0x80000010. Sign-extended it would look like the -1 failure to the callers.
    if (r == 0 && exp_is_number(copy))
        addr = (int64_t)(uint32_t)cnv_to_int(copy) + s->emit_offset;
    exp_free(copy);
    return addr;
}

// Returns the units up to the next multiple of a, or -1 if the address is unknown. It only
// computes the pad; emit_pad writes it and pad_to moves the offset.
int32_t emit_align_pad(SECTION *s, int32_t a)
{
    if (!s || a < 0)
        return -1;
    if (a == 0)
        return 0;
    // Without a fixed base the pad is counted from the section's start, which is right only if the
    // start is aligned at least as strictly. So the section's own alignment is raised.
    if (!sect_low_expr(index_of(s), 'L') && s->align < (uint32_t)a)
        s->align = (uint32_t)a;
    int64_t addr = emit_section_address(s);
    if (addr < 0)
        return -1;
    // At address 6 with a = 4 the pad is 4 - 2 = 2. At 8 the inner result is 4, and the outer
    // remainder makes it 0.
    return (int32_t)((a - addr % a) % a);
}

// The range form of emit_align_pad for addresses not settled yet; it leaves the section's
// alignment alone. For a = 4 and addresses 6 to 10 the result is 2 to 4, and with final set, which
// keeps just the low end, 2 to 2.
IVL emit_align_pad_range(const TARGET_DESC *, SECTION *s, int32_t a, IVL addr, int final)
{
    if (a <= 1 || !s)
        return IVL{0, 0};
    if (ivl_is_empty(addr))
        return IVL{0, a};
    if (final)
        addr.hi = addr.lo;
    int32_t saved = s->emit_offset;
    // emit_section_address reads the offset from the section, so the low end is put there for the
    // call and the real offset restored afterwards. An unknown base falls back to the bare offset.
    s->emit_offset = addr.lo;
    int64_t at = emit_section_address(s);
    if (at < 0)
        at = addr.lo;
    s->emit_offset = saved;
    int32_t pad = (int32_t)((a - at % a) % a);
    if (addr.lo == addr.hi)
        return IVL{pad, pad};
    // From a range of addresses the pad's end lies between the low end
    // aligned and the high end aligned: the pad at the low end gives the
    // first (the low end of an item's range is where the item lands when
    // nothing before it grows), a whole alignment bounds the second.
    return IVL{pad, a};
}

void emit_pad(SECTION *s, int32_t n, int fill, FILE *writer, LISTING *l)
{
    if (n <= 0)
        return;
    int16_t index = index_of(s);
    // Reserved space moves the location counter in the object without data; filled space is
    // written as n records of one zero unit. Neither branch touches emit_offset, which is the
    // caller's job.
    if (!fill) {
        if (writer)
            ieee_advance_pc((uint32_t)n, index, writer);
        lst_add_reserved(l, n);
        return;
    }
    uint8_t zero[8] = {};
    int32_t bits = sect_mau_bits(index, g_asm ? &g_asm->target : nullptr);
    if (writer)
        for (int32_t i = 0; i < n; i++)
            ieee_write_ld(index, 1, zero, writer);
    lst_add_fill(l, 1, bits, zero, n);
}

// ------------------------------------------------------------- callbacks

// The size of a section: the end of its item list once the sizes are
// final (the part before the data is written before the walk), or the
// highest offset the walk reached.
static int32_t section_size(SECTION *s)
{
    int32_t size = std::max(s->largest, s->emit_offset);
    IVL end = sect_size_range(s->flow.end);
    if (!ivl_is_empty(end))
        size = std::max(size, end.lo);
    return size;
}

// Callback for the section part. It gives an S record without a value its section's size and
// stores the node in the record's slot, so the first call fixes the number and later calls return
// the same node. The caller must not free it.
EXPR_N *emit_section_base_expr(MUFOM *rec)
{
    EXPR_N **slot = emit_services.value_slot ? emit_services.value_slot(rec) : nullptr;
    if (mf_letter(rec) == 'S' && slot && !*slot) {
        SECTION *s = sect_get((int16_t)rec->index);
        EXPR_N *n = exp_node_alloc();
        cnv_from_uint(s ? (uint32_t)section_size(s) : 0u, n);
        *slot = n;
    }
    return slot ? *slot : nullptr;
}

EXPR_N *emit_public_value_expr(MUFOM *rec)
{
    MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
    if (mf_letter(rec) != 'I') {
        msg_fatal(m, nullptr, 409);
        return nullptr;
    }
    EXPR_N **slot = emit_services.value_slot ? emit_services.value_slot(rec) : nullptr;
    if (!slot)
        return nullptr;
    if (!*slot) {
        int16_t section = 0;
        uint32_t offset = 0;
        if (emit_services.label_place)
            emit_services.label_place(rec, &section, &offset);
        exp_push_uint(offset);
        exp_push_var('R', (uint32_t)section);
        exp_operator(EXPR_ADD);
        *slot = exp_pop();
    }
    bool pushed = m && emit_services.def_pos;
    // The definition position is pushed so that an evaluation error points at the label's own
    // line; the flag keeps push and pop paired.
    if (pushed)
        msg_push_pos(m, emit_services.def_pos(rec));
    if (expr_evaluate(*slot, 1, 1) == -1 && m) {
        if (rec->name && *rec->name)
            msg_assembling(m, msg_error_text(m, 236, rec->name));
        else
            msg_assembling(m, msg_error_text(m, 241));
    }
    if (pushed)
        msg_pop_pos(m);
    return *slot;
}

// ----------------------------------------------------------------- parts

void emit_object_head(ASM_CONTEXT *ctx, FILE *writer)
{
    const TARGET_DESC &t = ctx->target;
    // The debug output is begun without an object too, which pairs with the unconditional
    // hll_end_output in emit_object_tail.
    if (!writer) {
        hll_begin_output(ctx->hll, nullptr);
        return;
    }
    symb_set_tool_type(t.debug_block_value > 0 ? t.debug_block_value : 1);
    if (ctx->callgraph)
        cg_emit_names(ctx->callgraph, nullptr, nullptr);
    // Zero fields in the target description fall back to 8-bit units, one unit per address and
    // order L. The order letter is packed as 0xC0 plus its low five bits: 'L' (0x4C) becomes 0xCC
    // and 'M' (0x4D) becomes 0xCD.
    ieee_init_module(t.target_name ? t.target_name : "", dstr_cstr(ctx->module_name), t.mau_bits > 0 ? t.mau_bits : 8,
                     t.maus_per_address > 0 ? t.maus_per_address : 1,
                     0xC0 + ((t.address_order ? t.address_order : 'L') & 0x1F), hll_tool_string());
    ieee_write_header(writer);
    ieee_write_adext(writer);
    ieee_write_environment(writer);
    ieee_write_sections(emit_section_base_expr, writer);
    ieee_write_externals(emit_public_value_expr, writer);
    ieee_begin_debug_part(writer);
    // Has to stay between the starts of the debug part and the data part, so that what it writes
    // lands in the debug part.
    hll_begin_output(ctx->hll, writer);
    ieee_begin_data_part(writer);
}

void emit_object_tail(ASM_CONTEXT *ctx, FILE *writer)
{
    if (writer) {
        ieee_write_trailer(nullptr, writer);
        ieee_write_module_end(writer);
        // The part offsets are patched last, when all parts have been written and their places are
        // known.
        ieee_patch_part_offsets(writer);
    }
    hll_end_output(ctx->hll);
}

int emit_section_start(SECTION *s, FILE *writer, LISTING *)
{
    int16_t index = index_of(s);
    if (!s || index <= 0)
        return 0;
    // The started flag tells the first entry into a section from a return to it after items of
    // another section.
    if (writer)
        ieee_write_section_begin(index, !(s->flags & SECT_F_STARTED), writer);
    s->flags |= SECT_F_STARTED;
    return 0;
}

void emit_reloc_item(SECTION *, uint32_t units, const EXPR_N *expr, FILE *writer)
{
    if (writer)
        ieee_write_reloc(units, expr, writer);
}

// ----------------------------------------------------------- instructions

void emit_instruction(const TARGET_DESC *t, SECTION *s, void *enc, int32_t cycles, int32_t total, FILE *writer,
                      DSTR *, LISTING *l)
{
    // Without an encoding or the services to read one, the listing still gets its line with the
    // cycle counts, but no data.
    if (!enc || !emit_services.enc_bits || !emit_services.enc_chunk_relocs) {
        lst_add_data(l, 0, 8, nullptr, cycles, total);
        return;
    }
    int16_t index = index_of(s);
    int32_t mbits = sect_mau_bits(index, t);
    int32_t bits = emit_services.enc_bits(enc);
    // Encodings come in chunks of up to 64 bits. 96 bits give chunks 0 and 1; an exact 64 also
    // gives last = 1, and the empty chunk is skipped by the cbits test.
    int32_t last = bits / 64;
    bool little = !t || t->address_order == 'L' || t->address_order == 0;
    // The hex image is made for an open listing only.
    const char *hex = l && l->open && emit_services.enc_hex_image ? emit_services.enc_hex_image(enc) : nullptr;
    lst_add_code_hex(l, bits / mbits, mbits, hex, cycles, total);
    for (int32_t k = 0; k <= last; k++) {
        // Little-endian targets write chunk 0 first, others start from the last chunk.
        int32_t chunk = little ? k : last - k;
        int32_t cbits = 0;
        uint8_t bytes[8] = {};
        EXPR_N *rel = nullptr;
        emit_services.enc_chunk_relocs(enc, chunk, &cbits, bytes, &rel);
        if (cbits <= 0) {
            exp_free(rel);
            continue;
        }
        // Rounds up to whole units, then to bytes. 12 bits with 8-bit units make 2 units and n =
        // 2. The value sits at the end of the 8-byte buffer, so the data starts at bytes + 6.
        int32_t units = (cbits + mbits - 1) / mbits;
        int32_t n = (int32_t)std::min<int64_t>(8, ((int64_t)units * mbits + 7) / 8);
        if (!rel) {
            if (writer)
                ieee_write_ld(index, (uint32_t)units, bytes + 8 - n, writer);
            continue;
        }
        uint64_t v = 0;
        for (int32_t i = 8 - n; i < 8; i++)
            v = v << 8 | bytes[i];
        EXPR_N *num = exp_node_alloc();
        cnv_set_bytes(num, v, n);
        if (n == 1)
            num->code = EXPR_NUM_SHORT;
        // Read before the push, because afterwards the relocation belongs to the combined tree and
        // folding may rewrite it.
        bool rel_number = exp_is_number(rel);
        exp_push(num);
        exp_push(rel);
        exp_operator(EXPR_OR);
        EXPR_N *comb = exp_pop();
        // A relocation that is a plain number needs no relocation record: 0x1200 OR 0x34 folds to
        // 0x1234 and is written as data. Other trees go out unfolded as an expression.
        if (rel_number && exp_fold(comb, expr_symbol_value, &mf_tables) == 0 && exp_is_number(comb)) {
            uint8_t out[8];
            cnv_to_bytes(comb, out, 8);
            if (writer)
                ieee_write_ld(index, (uint32_t)units, out + 8 - n, writer);
        } else {
            emit_reloc_item(s, (uint32_t)units, comb, writer);
        }
        // Frees the opcode number and the relocation copy with it, as both are operands of this
        // tree.
        exp_free(comb);
    }
}

// ----------------------------------------------------------------- items

static void announce(LISTING *l, int64_t pos, int with_code, int64_t group, int32_t sub, int16_t index)
{
    lst_emit_item(l, (int32_t)pos, with_code, (int32_t)group, sub, index);
}

// Moves the section's current offset.  Offsets are 32-bit: a section that
// grows beyond them is reported, and the run stops before an object with a
// wrapped size could be put into place.
static void advance(SECTION *s, int32_t n, MSG_OBJ *msgs)
{
    // The sum is taken in 64 bits, as the 32-bit one would overflow before the test: 2147483640 +
    // 16 is over the limit of 2147483647. The offset is then clamped instead of wrapping.
    if ((int64_t)s->emit_offset + n > INT32_MAX) {
        if (msgs) {
            msg_assembling(msgs, msg_error_text(msgs, 300, s->name ? s->name : "",
                                                "size beyond 32-bit offsets"));
            msg_fatal(msgs, nullptr, 414);
        }
        s->emit_offset = INT32_MAX;
        return;
    }
    s->emit_offset += n;
}

// The pad before an item or label aligned to a: filled in executable
// sections, skipped in the others; it moves the current offset.
static void pad_to(SECTION *s, int32_t a, FILE *writer, LISTING *l)
{
    if (a <= 1)
        return;
    // The -1 for an unknown address fails the test below, so no pad is written and the offset
    // stays.
    int32_t pad = emit_align_pad(s, a);
    if (pad > 0) {
        emit_pad(s, pad, executable(s), writer, l);
        advance(s, pad, g_asm ? g_asm->msgs : nullptr);
    }
}

// Stands in for an instruction that has no encoding: n zero units keep the object in step with the
// offsets, and the listing gets the size without bytes.
static void zero_units(SECTION *s, int32_t n, int32_t mbits, FILE *writer, LISTING *l, int32_t cycles,
                       int32_t total)
{
    uint8_t zero[8] = {};
    for (int32_t i = 0; i < n; i++)
        if (writer)
            ieee_write_ld(index_of(s), 1, zero, writer);
    lst_add_data(l, n, mbits, nullptr, cycles, total);
}

// Writes one item to the object and the listing and returns its size in units, without any pad
// before it. At most one message is left in msgbuf for the caller to report.
int32_t emit_item(const TARGET_DESC *t, SECTION *s, FLOW_WALKER *w, FILE *writer, MSG_OBJ *msgs, DSTR *msgbuf,
                  LISTING *l)
{
    // Reset before the early return, because emit_module tests the buffer after each call.
    dstr_reset(msgbuf);
    int16_t index = index_of(s);
    int64_t pos = flow_walk_pos(w);
    int64_t group = flow_walk_group_pos(w);
    FLOW_ITEM *it = flow_walk_item(w);
    if (!it)
        return 0;
    s->cycles = flow_walk_total_cycles(w);
    int32_t cycles = flow_walk_cycles(w);
    // Paired with the pop after the switch, so a case has to leave by break and not by return.
    if (msgs)
        msg_push_pos(msgs, (uint32_t)pos);
    int32_t mbytes = sect_mau_bytes(index, t);
    int32_t mbits = sect_mau_bits(index, t);
    int32_t sub = flow_subline(it);
    int kind = flow_kind(it);
    int32_t size = 0;
    switch (kind) {
    case FK_RAW: {
        IVL r = flow_walk_size(w);
        size = ivl_is_empty(r) ? flow_raw_size(it) : r.lo;
        int32_t n = std::min(size * mbytes, 64);
        uint8_t bytes[64] = {};
        uint32_t word = (uint32_t)it->payload;
        // The low 32 bits of the payload are placed right-aligned, high byte first. With size 4,
        // one-byte units and payload 0x1234 the bytes are 00 00 12 34; bytes further left stay
        // zero.
        for (int32_t i = 0; i < n && i < 4; i++)
            bytes[n - 1 - i] = (uint8_t)(word >> (8 * i));
        announce(l, pos, 0, group, sub, index);
        if (writer)
            ieee_write_ld(index, (uint32_t)size, bytes, writer);
        lst_add_data(l, size, mbits, bytes, cycles, s->cycles);
        break;
    }
    case FK_INSTR: {
        void *rec = reinterpret_cast<void *>(it->payload);
        const char *text = nullptr;
        if (rec && emit_services.ins_eval_conditions && emit_services.ins_eval_conditions(rec, &text) != 0 && msgs)
            emit_prefer_error(msgbuf, msg_error_text(msgs, 217, text ? text : ""));
        int32_t a = 0;
        if (rec && emit_services.ins_alignment)
            a = emit_services.ins_alignment(rec);
        else if (rec && flow_services.instr_align)
            a = flow_services.instr_align(rec);
        // The pad comes before the item is announced and before its size is asked for, so the
        // instruction starts at the aligned offset.
        pad_to(s, a, writer, l);
        IVL r = rec && emit_services.ins_size ? emit_services.ins_size(rec)
                : rec && flow_services.instr_size ? flow_services.instr_size(rec)
                                                  : IVL{0, 0};
        size = ivl_is_empty(r) ? 0 : r.lo;
        void *enc = rec && emit_services.ins_variant_encoding ? emit_services.ins_variant_encoding(rec) : nullptr;
        announce(l, pos, 0, group, sub, index);
        if (!enc)
            zero_units(s, size, mbits, writer, l, cycles, s->cycles);
        else if (emit_services.enc_bits && emit_services.enc_bits(enc) != 0)
            emit_instruction(t, s, enc, cycles, s->cycles, writer, msgbuf, l);
        // The record is released only after its encoding has been written, since the encoding was
        // obtained from it.
        if (rec) {
            if (emit_services.ins_release)
                emit_services.ins_release(rec);
            else if (flow_services.instr_release)
                flow_services.instr_release(rec);
        }
        // The item must not keep pointing at the released record, so its payload and the low five
        // bits of w are cleared.
        it->w &= ~0x1Fu;
        it->payload = 0;
        break;
    }
    case FK_DATA:
        announce(l, pos, 0, group, sub, index);
        size = emit_data_list(t, s, reinterpret_cast<DATA_VAL *>(it->payload), writer, msgs, msgbuf, l);
        break;
    case FK_BYTES: {
        int32_t chunk = 1;
        const uint8_t *bytes = flow_bytes_of(it, &size, &chunk);
        announce(l, pos, 0, group, sub, index);
        // Each chunk becomes a record and a listing entry of its own: size 8 with chunk 2 makes
        // four. The entries carry no cycles.
        for (int32_t i = 0; i < size; i += chunk) {
            if (writer)
                ieee_write_ld(index, (uint32_t)chunk, bytes + i, writer);
            lst_add_data(l, chunk, mbits, bytes + i, 0, 0);
        }
        break;
    }
    case FK_RESET:
        announce(l, pos, 0, group, sub, index);
        // Saved before the offset returns to 0, because section_size takes the section's extent
        // from largest.
        s->largest = std::max(s->largest, s->emit_offset);
        s->emit_offset = 0;
        break;
    case FK_ORG: {
        int32_t off = (int32_t)(uint32_t)it->payload;
        // Moving back over emitted data gives warning 103. From offset 0x40 to 0x10, largest stays
        // 0x40 and emission goes on at 0x10.
        if (off < s->emit_offset && msgs)
            emit_prefer_error(msgbuf, msg_warning_text(msgs, 103));
        // The highest offset keeps what was reached before the move.
        s->largest = std::max({s->largest, s->emit_offset, off});
        s->emit_offset = off;
        announce(l, pos, 0, group, sub, index);
        if (writer) {
            // The new location counter is written as R(index) + off, so it still follows the
            // section wherever that is placed.
            exp_push_var('R', (uint32_t)index);
            exp_push_uint((uint32_t)off);
            exp_operator(EXPR_ADD);
            EXPR_N *e = exp_pop();
            write_pc_assign(index, e, writer);
            exp_free(e);
        }
        break;
    }
    case FK_LABEL: {
        MUFOM *rec = reinterpret_cast<MUFOM *>(it->payload);
        int32_t a = 0;
        if (rec && emit_services.label_alignment)
            a = emit_services.label_alignment(rec);
        else if (rec && flow_services.label_align)
            a = flow_services.label_align(rec);
        // Padding first makes the label's line come at the aligned address.
        pad_to(s, a, writer, l);
        if (pos > 0) {
            // Labels with letter W are listed only on a sub-line inside a group; others are listed
            // whenever they have a position.
            bool internal = rec && mf_letter(rec) == 'W';
            if (!internal || (group >= 0 && sub != 0))
                announce(l, pos, 1, group, sub, index);
        }
        break;
    }
    case FK_DEBUG:
        announce(l, pos, 0, group, sub, index);
        break;
    case FK_MESSAGE:
        // A message kept as an item enters the collector here, in its place among the emitted
        // items.
        if (msgs && it->payload)
            msg_insert(msgs, reinterpret_cast<MSG_REC *>(it->payload));
        announce(l, pos, 0, group, sub, index);
        break;
    case FK_POS:
    case FK_LINK:
    case FK_CHUNK:
        if (pos > 0)
            announce(l, pos, 1, group, sub, index);
        break;
    default:
        if (kind >= FK_TARGET_FIRST && pos > 0)
            announce(l, pos, 1, group, sub, index);
        break;
    }
    if (msgs)
        msg_pop_pos(msgs);
    // The offset moves only now, so the code above saw the offset at which the item starts. Kinds
    // without data leave size at 0 and do not move it.
    if (size > 0)
        advance(s, size, msgs);
    return size;
}

// ----------------------------------------------------------------- pass

void emit_module(ASM_CONTEXT *ctx, FILE *writer, uint32_t)
{
    const TARGET_DESC *t = &ctx->target;
    emit_object_head(ctx, writer);
    // The instruction items are still whole at this point; the loop below clears their payloads as
    // it emits them.
    hll_walk_sections(ctx);
    SECT_MERGE *m = sect_merge_begin(-1, sectab_count(), t);
    lst_begin_output(ctx->listing);
    DSTR *buf = dstr_new(80);
    int16_t prev = 0;
    bool first = true;
    int16_t index;
    FLOW_WALKER *w;
    // If the merge could not be started, the loop is skipped and the tail still closes the module.
    while (m && sect_merge_next(m, &index, &w, t) == 0) {
        SECTION *s = sect_get(index);
        if (!s)
            continue;
        // Items of different sections may interleave, so a start is written at each change: the
        // order 1, 1, 2, 1 gives three starts, the last one a return to section 1.
        if (first || index != prev)
            emit_section_start(s, writer, ctx->listing);
        first = false;
        prev = index;
        emit_item(t, s, w, writer, ctx->msgs, buf, ctx->listing);
        // The text is interned because the next emit_item resets the buffer and it is freed after
        // the loop.
        if (dstr_len(buf) > 0 && ctx->msgs)
            msg_report(ctx->msgs, (uint32_t)flow_walk_pos(w), txt_intern_cstr(dstr_cstr(buf)));
    }
    sect_merge_end(m);
    dstr_free(buf);
    emit_object_tail(ctx, writer);
}
