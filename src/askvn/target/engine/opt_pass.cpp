// The instruction-size optimisation pass over the sections' item lists.
#include "ins.h"

#include "asm.h"
#include "flow.h"
#include "msg.h"
#include "sect.h"
#include "sym.h"

#include <vector>

enum : uint32_t { SECT_OPTIMISED = 0x10 };

static bool is_code(const SECTION *s) { return sect_has_attr(s, 'X'); }

int opt_strip_section(ASM_CONTEXT *ctx, SECTION *s)
{
    int removed = 0;
    FLOW_WALKER *w = flow_walker_new(&s->flow);
    s->walker = w;
    while (FLOW_ITEM *item = flow_walk_next(w, &ctx->target, s->index, 0, 0)) {
        if (flow_kind(item) != FK_INSTR)
            continue;
        if (ctx->msgs)
            msg_report(ctx->msgs, (uint32_t)flow_walk_pos(w), msg_error_text(ctx->msgs, 220));
        // The item becomes empty; its position delta and sub-line stay.
        if (flow_services.instr_release && item->payload)
            flow_services.instr_release(reinterpret_cast<void *>(item->payload));
        item->w &= ~0x1Fu;
        item->payload = 0;
        flow_walk_update(w, &ctx->target, s->index);
        removed = 1;
    }
    s->walker = nullptr;
    flow_walker_free(w, 1);
    return removed;
}

// Labels get their value expressions: R of the section plus the offset
// that the last walk gave them.  On the walk after the sizes are final
// (stubs) the instructions' branches out of reach go to their stubs: only
// then are the targets' sections final.
static void set_label_values(ASM_CONTEXT *ctx, SECTION *s, bool stubs)
{
    if (!flow_services.label_set_value)
        return;
    FLOW_WALKER *w = flow_walker_new(&s->flow);
    s->walker = w;
    while (FLOW_ITEM *item = flow_walk_next(w, &ctx->target, s->index, 0, 1)) {
        int kind = flow_kind(item);
        if (kind == FK_LABEL)
            flow_services.label_set_value(reinterpret_cast<void *>(item->payload), s->index, flow_walk_addr(w).lo);
        else if (stubs && kind == FK_INSTR && item->payload)
            ins_branch_stubs(reinterpret_cast<INSTR_REC *>(item->payload));
    }
    s->walker = nullptr;
    flow_walker_free(w, 0);
}

// The same from the offsets of the labels that the last walk over the
// section met, in their order: that walk changed no size, and with no data
// size left to fold a further walk would place every item where it did.
static void set_label_values_from(SECTION *s, const std::vector<int32_t> &offsets)
{
    FLOW_WALKER *w = flow_walker_new(&s->flow);
    size_t next = 0;
    while (FLOW_ITEM *item = flow_scan_next(w)) {
        int kind = flow_kind(item);
        if (kind == FK_LABEL && next < offsets.size())
            flow_services.label_set_value(reinterpret_cast<void *>(item->payload), s->index, offsets[next++]);
        else if (kind == FK_INSTR && item->payload)
            ins_branch_stubs(reinterpret_cast<INSTR_REC *>(item->payload));
    }
    flow_walker_free(w, 0);
}

// The instruction at the walker, judged at the given offset.  Returns 1
// when it changed; still becomes false when anything of the record changed.
// Without update the walk goes on with the size the item had (the far
// round, see opt_section_pass).
static int opt_instruction(ASM_CONTEXT *ctx, SECTION *s, FLOW_WALKER *w, int32_t address, int check,
                           bool update, bool *still)
{
    FLOW_ITEM *item = flow_walk_item(w);
    INSTR_REC *r = item ? reinterpret_cast<INSTR_REC *>(item->payload) : nullptr;
    if (!r)
        return 0;
    IVL before = ins_size_range(r);
    int32_t variants = ins_variant_count(r);
    int res = ins_choose_variants(r, &ctx->target, s, address, check);
    if (res != 0 || ins_variant_count(r) != variants)
        *still = false;
    bool changed = res == 1 || (res == -1 && !(ins_size_range(r) == before));
    if (!changed)
        return 0;
    if (ins_is_simple(r))
        flow_item_freeze(item, &ctx->target, s->index);
    if (update)
        flow_walk_update(w, &ctx->target, s->index);
    return 1;
}

// One walk over a CODE section.  In the far round (check INS_CHECK_FAR)
// every instruction is judged in the settled layout (see opt_run): the
// walk goes on with the sizes the items had, so that the offsets of the
// labels behind an instruction (its own location too) and ahead of it, and
// its own offset, all stay those of that layout.  With
// offsets, the offsets of the section's labels in their order are kept for
// set_label_values_from.  still becomes false when the walk changed a
// record, placed a label elsewhere or moved the section's end.
static int opt_section_pass(ASM_CONTEXT *ctx, SECTION *s, int first, int check,
                            std::vector<int32_t> *offsets, bool *still)
{
    int changed = 0;
    IVL end = s->flow.end;
    if (offsets)
        offsets->clear();
    FLOW_WALKER *w = flow_walker_new(&s->flow);
    flow_walker_track(w);
    s->walker = w;
    while (FLOW_ITEM *item = flow_walk_next(w, &ctx->target, s->index, 0, first)) {
        int kind = flow_kind(item);
        if (kind == FK_INSTR) {
            changed |= opt_instruction(ctx, s, w, flow_walk_addr(w).lo, check, check != INS_CHECK_FAR, still);
        } else if (offsets && kind == FK_LABEL) {
            offsets->push_back(flow_walk_addr(w).lo);
        }
    }
    if (w->moved)
        *still = false;
    s->walker = nullptr;
    flow_walker_free(w, 1);
    if (!(s->flow.end == end))
        *still = false;
    return changed;
}

int opt_passes;     // passes over the CODE sections of the last run

static bool code_data_inert(int16_t count)
{
    for (int16_t i = 1; i <= count; i++) {
        SECTION *s = sect_get(i);
        if (s && is_code(s) && !flow_data_inert(&s->flow))
            return false;
    }
    return true;
}

void opt_run(ASM_CONTEXT *ctx)
{
    int16_t count = sectab_count();
    for (int16_t i = 1; i <= count; i++) {
        SECTION *s = sect_get(i);
        if (!s || is_code(s))
            continue;
        while (opt_strip_section(ctx, s))
            ;
        set_label_values(ctx, s, false);
        s->flags |= SECT_OPTIMISED;
    }
    // A pass judges a target ahead by its offset of the last walk (plus
    // the growth met so far, see flow_walker_track) and the instruction by
    // its offset in this one: while sizes still grow, a branch can seem out
    // of reach that is not.  So a 32-bit branch that
    // cannot reach keeps its far reserve through the passes, and once they
    // have settled a far round decides: judged against the settled layout,
    // a branch that cannot reach there cannot reach in the final one (sizes
    // only grow).  After a far round that changed something the passes
    // run again until they settle.
    // They have settled after two quiet passes, or after one that changed
    // nothing at all (no record, no label's place or alignment, no
    // section's end): that one leaves the next the inputs it had itself,
    // and the next would repeat it.  With a data size still to fold that
    // is not sure, and two quiet passes are made.
    // Every walk keeps the labels' offsets, so that the label values need
    // no walk of their own after the last one.
    opt_passes = 0;
    bool first = true, quiet_before = false;
    std::vector<std::vector<int32_t>> offsets((size_t)count + 1);
    bool kept = flow_services.label_set_value != nullptr;
    auto keep = [&](int16_t i) { return kept ? &offsets[(size_t)i] : nullptr; };
    for (;;) {
        ins_far_wanted = false;
        int changed = 0;
        bool still = true;
        for (int16_t i = 1; i <= count; i++) {
            SECTION *s = sect_get(i);
            if (s && is_code(s))
                changed |= opt_section_pass(ctx, s, first, 1, keep(i), &still);
        }
        opt_passes++;
        first = false;
        if (!changed && (quiet_before || (still && code_data_inert(count)))) {
            if (!ins_far_wanted)
                break;
            for (int16_t i = 1; i <= count; i++) {
                SECTION *s = sect_get(i);
                if (s && is_code(s))
                    changed |= opt_section_pass(ctx, s, 0, INS_CHECK_FAR, keep(i), &still);
            }
            opt_passes++;
            if (!changed)
                break;
        }
        quiet_before = !changed;
    }
    for (int16_t i = 1; i <= count; i++) {
        SECTION *s = sect_get(i);
        if (!s)
            continue;
        // Outside CODE sections nothing moved since their first walk unless
        // a data size folds from a label.
        if (!flow_data_inert(&s->flow))
            set_label_values(ctx, s, true);
        else if (is_code(s) && kept)
            set_label_values_from(s, offsets[(size_t)i]);
        else if (is_code(s))
            set_label_values(ctx, s, true);
        s->flags |= SECT_OPTIMISED;
    }
    // Sizes are final: every label's value becomes R of its section plus
    // its offset, so that references inside the module fold.
    sym_set_label_values(0);
}
