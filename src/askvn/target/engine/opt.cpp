// Instruction-size optimisation: drops the variants that cannot be used at
// the current address estimates until the estimates settle.
#include "ins.h"
#include "xr.h"

#include "asm.h"
#include "expr.h"
#include "flow.h"
#include "i3e.h"
#include "msg.h"

#include <cstdlib>

// The PC-relative test of a @PCREL target x at offset k.
static int pcrel_fits(EXPR_N *pcrel, int32_t low, int32_t high, SECTION *s, int32_t address)
{
    const EXPR_USR *u = reinterpret_cast<const EXPR_USR *>(pcrel);
    EXPR_N *x = pcrel->u.op.a;
    int32_t k = (int32_t)u->w[1];
    VALUE_RANGE r = xr_analyse(x, 1, nullptr);
    int16_t sect = ins_section_index(s);
    if (r.kind == XR_ADDRESS && r.section == sect && sect != 0) {
        if (!r.bounded)
            return 1;
        int64_t d = (int64_t)r.ivl.lo - ((int64_t)address + k);
        return d >= low && d <= high ? 1 : -1;
    }
    if (r.kind == XR_ADDRESS && r.section > 0 && !r.bounded)
        return 1;
    IVL P;
    if (s && xr_services.section_absolute && xr_services.section_absolute(sect)) {
        EXPR_N *start = xr_services.section_start ? xr_services.section_start(sect) : nullptr;
        IVL st = start ? xr_value_interval(start, 1) : ivl_all();
        P = ivl_add(st, ivl_make(address + k, address + k));
    } else {
        IVL range = xr_services.section_range && s ? xr_services.section_range(sect) : ivl_all();
        if (ivl_is_all(range) || ivl_is_empty(range))
            P = ivl_all();
        else {
            P = ivl_make((int32_t)((int64_t)range.lo + k), range.hi);
            if (ivl_is_empty(P))
                P = ivl_all();
        }
    }
    IVL T = xr_range_interval(r);
    if (ivl_is_all(P) || ivl_is_all(T) || ivl_is_empty(T))
        return -1;
    int64_t lo = (int64_t)T.lo - P.hi, hi = (int64_t)T.hi - P.lo;
    return lo >= low && hi <= high ? 1 : -1;
}

static int field_fits(EXPR_N *e, SECTION *s, int32_t address)
{
    if (e->code == EXPR_RANGE_ERR || e->code == EXPR_RANGE_WARN) {
        const EXPR_USR *u = reinterpret_cast<const EXPR_USR *>(e);
        int32_t low = (int32_t)u->w[0], high = (int32_t)u->w[1];
        EXPR_N *inner = e->u.op.a;
        if (inner && inner->code == EXPR_PCREL)
            return pcrel_fits(inner, low, high, s, address);
        IVL v = xr_value_interval(inner, 1);
        if (ivl_is_all(v) || ivl_is_empty(v))
            return -1;
        return v.lo >= low && v.hi <= high ? 1 : -1;
    }
    return 1;
}

int ins_check_fields(INSTR_VARIANT *v, SECTION *s, int32_t address, const TARGET_DESC *, int check)
{
    const ENC_RECORD *r = v ? v->enc : nullptr;
    if (!r)
        return 0;
    int result = 0;
    // Without the check flag (the source pass, before any address is
    // known) a checked field may still fit: the variant is kept with the
    // larger ones instead of being chosen as one with nothing to check.
    for (int32_t i = 0; i < enc_reloc_count(r); i++) {
        const ENC_RELOC *f = enc_reloc_field(r, i);
        if (!f->check)
            continue;
        if (check && field_fits(f->expr, s, address) < 0)
            return -1;
        result = 1;
    }
    for (int32_t i = 0; i < enc_cond_count(r); i++) {
        const ENC_COND *c = enc_cond(r, i);
        if (!c->check || !exp_is_number(c->expr))
            continue;
        uint64_t v64 = cnv_to_u64(c->expr);
        uint64_t mask = c->check->n == 2 ? ((uint64_t)c->check->mask[0] << 32) | c->check->mask[1] : c->check->mask[0];
        uint64_t want = c->check->m == 2   ? ((uint64_t)c->check->expected[0] << 32) | c->check->expected[1]
                        : c->check->m == 1 ? c->check->expected[0]
                                           : 0;
        if ((v64 & mask) != want)
            return -1;
    }
    return result;
}

// The last variant of a record fails the test of a checked operand that
// places no bits (a fixed step, a constant 0 written out): the variant
// stays, and its check is given a field of its own, so that the emission
// reports a known value outside the range and carries the check of a value
// known only later into the object.
static void keep_failed_checks(INSTR_VARIANT *v, SECTION *s, int32_t address)
{
    for (int32_t i = 0; i < enc_reloc_count(v->enc); i++) {
        const ENC_RELOC f = *enc_reloc_field(v->enc, i);
        if (!f.check || f.width != 0 || field_fits(f.expr, s, address) > 0)
            continue;
        bool carried = false;
        for (int32_t j = 0; j < enc_reloc_count(v->enc) && !carried; j++) {
            const ENC_RELOC *g = enc_reloc_field(v->enc, j);
            carried = g->expr == f.expr && g->width != 0;
        }
        if (!carried)
            v->enc = enc_add_relocs(v->enc, 1, &ENC_CHECK_ONLY, f.expr, f.value, 0);
    }
}

bool ins_far_wanted;

static bool is_synthetic(const INSTR_VARIANT *v)
{
    for (const ATTR_ROW *a = v->form ? v->form->attrs : nullptr; a && a->key != AK_END; a++)
        if (a->key == AK_SYNTHETIC)
            return true;
    return false;
}

int ins_choose_variants(INSTR_REC *r, const TARGET_DESC *t, SECTION *s, int32_t address, int check)
{
    if (!r)
        return 0;
    int result = 0;
    bool chosen = false, dropped = false;
    // A synthetic variant (a far branch: the opposite branch over a j) is a
    // reserve of the hardware variant before it.  When that one fails in a
    // pass, both stay for the far round (ins_far_wanted; see opt_run).  In
    // the far round the reserve is tested (at = 1) and takes its place
    // only when it can be used itself; one that cannot (a target outside
    // the section, whose distance is not known here) goes instead, so that
    // the hardware variant stays and its relocation carries the reach to
    // the linker, as without the reserve.
    int at = 0, failed_conditions = 0;
    while (ins_variant_count(r) > at) {
        INSTR_VARIANT *v = ins_variant(r, at);
        const char *msg = nullptr;
        int c = ins_eval_conditions(v, &msg);
        int verdict;     // -1 drop, 1 keep all, 0 choose, 2 stop (undecided)
        if (c == 1)
            verdict = -1;
        else if (c == 2)
            verdict = 2;
        else
            verdict = ins_check_fields(v, s, address, t, check);
        if (at == 1) {
            at = 0;
            int gone = verdict < 0 ? 1 : 0;
            ins_drop_variant(r, gone);
            dropped = true;
            if (gone == 0)
                continue;       // the reserve is first: tested as such
            v = ins_variant(r, 0);
            c = failed_conditions;
            verdict = -1;
        }
        if (verdict == 2 || verdict == 1)
            break;
        if (verdict == 0) {
            while (ins_variant_count(r) > 1)
                ins_drop_variant(r, 1);
            chosen = true;
            break;
        }
        if (ins_variant_count(r) > 1 && is_synthetic(r->variants[1])) {     // its form: built or not
            if (check != INS_CHECK_FAR) {
                ins_far_wanted = true;
                break;
            }
            at = 1;
            failed_conditions = c;
            continue;
        }
        if (ins_variant_count(r) < 2) {
            if (c == 0 && check)
                keep_failed_checks(v, s, address);
            result = -1;
            break;
        }
        ins_drop_variant(r, 0);
        dropped = true;
    }
    if (result == 0 && !chosen && !dropped)
        return 0;
    IVL hull = ivl_empty();
    int32_t mau = t && t->mau_bits ? t->mau_bits : 8;
    for (int32_t i = 0; i < ins_variant_count(r); i++) {
        int32_t size = ins_variant_bits(r->variants[i]) / mau;
        hull = ivl_hull(hull, ivl_make(size, size));
    }
    if (ivl_is_empty(hull)) {
        r->size = ivl_make(r->size.lo, r->size.lo);
        return -1;
    }
    if (hull == r->size)
        return result;
    r->size = hull;
    return result == 0 ? 1 : result;
}
