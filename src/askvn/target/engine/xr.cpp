// Operand range and alignment analysis.
#include "xr.h"

#include "expr.h"
#include "i3e.h"
#include "msg.h"
#include "ins.h"

#include <cstring>

// Estimates which values an operand expression can take and which power of two divides it.
// xr_analyse walks the tree and yields either an absolute range or an address, kept as an offset
// interval within a section. xr_range_interval turns that into a plain interval by adding what is
// known of the section's placement, and xr_value_interval and xr_in_range build on it.
// xr_alignment is a walk of its own that needs intervals only for shift counts. Symbols and
// sections are known only through the xr_services callbacks, each tested for presence before it is
// called.
XR_SERVICES xr_services;

static VALUE_RANGE none_range() { return VALUE_RANGE{XR_NONE, 0, 0, 0, ivl_all()}; }
static VALUE_RANGE abs_unbounded() { return VALUE_RANGE{XR_ABSOLUTE, 0, 0, 0, ivl_all()}; }
static VALUE_RANGE abs_value(int32_t v) { return VALUE_RANGE{XR_ABSOLUTE, 0, 0, 1, ivl_make(v, v)}; }
static VALUE_RANGE address(int16_t cls, int16_t section, int bounded, IVL ivl)
{
    return VALUE_RANGE{XR_ADDRESS, cls, section, bounded, ivl};
}

// Interval bounds are 32-bit, so a number that needs more than four signed bytes is reported as
// absolute but unbounded instead of being cut off.
static VALUE_RANGE from_number(const EXPR_N *e)
{
    if (cnv_signed_size(e) <= 4)
        return abs_value(cnv_to_int(e));
    return abs_unbounded();
}

// Interval arithmetic that saturates instead of wrapping.
static int32_t sat(int64_t v)
{
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int32_t)v;
}

static VALUE_RANGE analyse(EXPR_N *e, int fold, DSTR *message);

static VALUE_RANGE analyse_var(EXPR_N *e, int fold, DSTR *message)
{
    XR_SYMBOL s{};
    if (!xr_services.symbol || !xr_services.symbol(e, &s))
        return none_range();
    switch (s.kind) {
    case XS_SECTION_VAR:
        return address(xr_services.section_class ? xr_services.section_class(s.section) : 0, s.section, 1,
                       ivl_make(0, 0));
    case XS_LABEL:
        return address(xr_services.section_class ? xr_services.section_class(s.section) : 0, s.section, 1, s.ivl);
    case XS_VALUE: {
        // The busy mark is set while a symbol's value is being walked, so meeting it again means
        // that the value depends on itself. Stopping here ends the recursion.
        if (s.busy && *s.busy) {
            // The value is dropped for good; the analysis that is walking
            // it frees it when it is done.
            if (s.value)
                *s.value = nullptr;
            if (message && ins_messages) {
                DSTR *t = msg_error_text(ins_messages, 253, s.name ? s.name : "<nameless>");
                if (t)
                    dstr_assign_dstr(message, t);
            }
            return abs_unbounded();
        }
        if (!s.value || !*s.value)
            return abs_unbounded();
        // The pointer is held locally because the nested analysis may clear the symbol's slot when
        // it finds a cycle; the cleared slot then tells this call to free the expression.
        EXPR_N *value = *s.value;
        if (s.busy)
            *s.busy = 1;
        VALUE_RANGE r = analyse(value, fold, message);
        if (s.busy)
            *s.busy = 0;
        if (!*s.value)
            exp_free(value);
        return r;
    }
    case XS_EXTERNAL: {
        bool bounded = !ivl_is_all(s.ivl) && !ivl_is_empty(s.ivl);
        // An external with a class is an address in section 0, meaning no known section; without
        // one it is treated as an absolute value.
        if (s.cls > 0)
            return address(s.cls, 0, bounded, bounded ? s.ivl : ivl_all());
        return VALUE_RANGE{XR_ABSOLUTE, 0, 0, bounded, bounded ? s.ivl : ivl_all()};
    }
    default:
        return abs_unbounded();
    }
}

static int significant_bits(uint32_t v)
{
    int n = 0;
    while (v) {
        n++;
        v >>= 1;
    }
    return n;
}

static VALUE_RANGE analyse_binary(unsigned code, EXPR_N *a, EXPR_N *b, int fold, DSTR *message)
{
    // Both sides are analysed before the operator is looked at, and a bounded result of a sum or
    // difference needs bounds on both.
    VALUE_RANGE L = analyse(a, fold, message);
    VALUE_RANGE R = analyse(b, fold, message);
    bool both = L.bounded && R.bounded;
    switch (code) {
    case EXPR_ADD:
    case XOP_ADD:
        if (L.kind == XR_ADDRESS && R.kind == XR_ABSOLUTE)
            return address(L.cls, L.section, both,
                           both ? ivl_make(sat((int64_t)L.ivl.lo + R.ivl.lo), sat((int64_t)L.ivl.hi + R.ivl.hi))
                                : ivl_all());
        if (R.kind == XR_ADDRESS && L.kind == XR_ABSOLUTE)
            return address(R.cls, R.section, both,
                           both ? ivl_make(sat((int64_t)R.ivl.lo + L.ivl.lo), sat((int64_t)R.ivl.hi + L.ivl.hi))
                                : ivl_all());
        if (L.kind == XR_ABSOLUTE && R.kind == XR_ABSOLUTE)
            return VALUE_RANGE{XR_ABSOLUTE, 0, 0, both,
                               both ? ivl_make(sat((int64_t)L.ivl.lo + R.ivl.lo), sat((int64_t)L.ivl.hi + R.ivl.hi))
                                    : ivl_all()};
        // Two addresses, or an address and an unknown, have no usable sum: the section is kept,
        // the left one first, but the bounds are given up.
        if (L.kind == XR_ADDRESS)
            return address(L.cls, L.section, 0, ivl_all());
        if (R.kind == XR_ADDRESS)
            return address(R.cls, R.section, 0, ivl_all());
        return none_range();
    case EXPR_SUB:
    case XOP_SUB: {
        // The extremes come from opposite ends: [10,20] minus [1,3] is [7,19].
        IVL d = both ? ivl_make(sat((int64_t)L.ivl.lo - R.ivl.hi), sat((int64_t)L.ivl.hi - R.ivl.lo)) : ivl_all();
        if (L.kind == XR_ADDRESS && R.kind == XR_ABSOLUTE)
            return address(L.cls, L.section, both, d);
        if (L.kind == XR_ABSOLUTE && R.kind == XR_ABSOLUTE)
            return VALUE_RANGE{XR_ABSOLUTE, 0, 0, both, d};
        if (L.kind == XR_ADDRESS && R.kind == XR_ADDRESS) {
            // Within one section the unknown start cancels out, leaving an absolute distance. Like
            // ends are subtracted, so offsets [100,120] and [80,90] give [20,30]; the ends are
            // swapped if they come out reversed. Section 0 is excluded because two such addresses
            // need not share a base.
            if (L.section != 0 && L.section == R.section && both) {
                int32_t x = sat((int64_t)L.ivl.lo - R.ivl.lo), y = sat((int64_t)L.ivl.hi - R.ivl.hi);
                return VALUE_RANGE{XR_ABSOLUTE, 0, 0, 1, x < y ? ivl_make(x, y) : ivl_make(y, x)};
            }
            return abs_unbounded();
        }
        return none_range();
    }
    case EXPR_AND:
    case XOP_LAND:
        if (L.kind == XR_ABSOLUTE && R.kind == XR_ABSOLUTE && both) {
            IVL i = ivl_intersect(L.ivl, R.ivl);
            if (!ivl_is_empty(i) && i.hi >= 0)
                return VALUE_RANGE{XR_ABSOLUTE, 0, 0, 1, ivl_make(0, i.hi)};
            return abs_unbounded();
        }
        if (L.kind == XR_ABSOLUTE && L.bounded)
            return L.ivl.hi >= 0 ? VALUE_RANGE{XR_ABSOLUTE, 0, 0, 1, ivl_make(0, L.ivl.hi)} : abs_unbounded();
        if (R.kind == XR_ABSOLUTE && R.bounded)
            return R.ivl.hi >= 0 ? VALUE_RANGE{XR_ABSOLUTE, 0, 0, 1, ivl_make(0, R.ivl.hi)} : abs_unbounded();
        return abs_unbounded();
    case EXPR_OR:
    case XOP_LOR:
        if (L.kind == XR_ABSOLUTE && R.kind == XR_ABSOLUTE && both) {
            IVL h = ivl_hull(L.ivl, R.ivl);
            // An OR of non-negative values sets no bit above the highest one in either operand: an
            // upper bound of 9 has four significant bits, so the result is [0,15].
            if (h.lo >= 0) {
                int n = significant_bits((uint32_t)h.hi);
                return VALUE_RANGE{XR_ABSOLUTE, 0, 0, 1, ivl_make(0, n >= 31 ? INT32_MAX : (int32_t)((1u << n) - 1))};
            }
        }
        return abs_unbounded();
    default:
        return none_range();
    }
}

static VALUE_RANGE analyse(EXPR_N *e, int fold, DSTR *message)
{
    if (!e)
        return none_range();
    // Folding rewrites the caller's expression in place, so a caller that must keep its tree
    // passes fold as 0.
    if (fold) {
        exp_fold(e, expr_value_fn, nullptr);
        if (exp_is_number(e))
            return from_number(e);
    }
    if (exp_is_var(e))
        return analyse_var(e, fold, message);
    if (exp_is_number(e))
        return from_number(e);
    if (e->code == EXPR_STRING) {
        // expr_to_number converts its argument in place; without fold it works on a copy, which is
        // freed below.
        EXPR_N *c = fold ? e : exp_copy(e);
        expr_to_number(c);
        VALUE_RANGE r = exp_is_number(c) ? from_number(c) : abs_unbounded();
        if (c != e)
            exp_free(c);
        return r;
    }
    switch (e->code) {
    case EXPR_ADD:
    case EXPR_SUB:
    case EXPR_AND:
    case EXPR_OR:
        return analyse_binary(e->code, e->u.op.a, e->u.op.b, fold, message);
    case XOP_ADD:
    case XOP_SUB:
    case XOP_LAND:
    case XOP_LOR:
        // The source operators keep their operands as the library's do.
        return analyse_binary(e->code, e->u.op.a, e->u.op.b, fold, message);
    default:
        return none_range();
    }
}

VALUE_RANGE xr_analyse(EXPR_N *e, int fold, DSTR *message)
{
    return analyse(e, fold, message);
}

IVL xr_range_interval(const VALUE_RANGE &r)
{
    switch (r.kind) {
    case XR_ADDRESS:
        if (r.section > 0) {
            if (!r.bounded)
                return ivl_all();
            // An absolute section has a start expression, so the result is that start plus the
            // offset.
            if (xr_services.section_absolute && xr_services.section_absolute(r.section)) {
                EXPR_N *start = xr_services.section_start ? xr_services.section_start(r.section) : nullptr;
                IVL s = start ? xr_value_interval(start, 1) : ivl_all();
                return ivl_add(s, r.ivl);
            }
            IVL range = xr_services.section_range ? xr_services.section_range(r.section) : ivl_all();
            IVL size = xr_services.section_size ? xr_services.section_size(r.section) : ivl_all();
            // An offset within the section's largest size cannot pass the end of the section's
            // range, so only the lower bound moves: range [0x1000,0x1FFF] with offset [0x10,0x20]
            // gives [0x1010,0x1FFF]. An offset beyond the size shifts both bounds.
            if (r.ivl.hi <= size.hi) {
                if (ivl_is_all(range) || ivl_is_empty(range))
                    return range;
                return ivl_make(sat((int64_t)range.lo + r.ivl.lo), range.hi);
            }
            return ivl_add(range, r.ivl);
        }
        return r.cls > 0 && r.bounded ? r.ivl : ivl_all();
    case XR_ABSOLUTE:
        return r.bounded ? r.ivl : ivl_all();
    default:
        return ivl_all();
    }
}

IVL xr_value_interval(EXPR_N *e, int fold)
{
    return xr_range_interval(xr_analyse(e, fold, nullptr));
}

// Returns 0 when every possible value lies in the range, -1 when none does or there is no
// expression, and 1 when undecided. For 0 to 15, a value in [4,9] gives 0, [16,20] gives -1 and
// [10,20] gives 1.
int xr_in_range(EXPR_N *e, int32_t low, int32_t high, int fold)
{
    if (!e)
        return -1;
    IVL v = xr_value_interval(e, fold);
    IVL want = ivl_make(low, high);
    if (ivl_contains(want, v))
        return 0;
    if (ivl_is_empty(ivl_intersect(v, want)))
        return -1;
    return 1;
}

// Gives the largest power of two that divides v, capped at 0x8000: 24 gives 8. Zero is divisible
// by them all and gets the cap.
static int32_t pow2_of(uint64_t v)
{
    if (v == 0)
        return 0x8000;
    int32_t a = 1;
    while (!(v & 1) && a < 0x8000) {
        v >>= 1;
        a <<= 1;
    }
    return a;
}

// A result of 0 means that the alignment is unknown, and the rules for the operators below depend
// on that being the smallest value.
int32_t xr_alignment(const EXPR_N *e)
{
    if (!e)
        return 0;
    if (exp_is_var(e)) {
        XR_SYMBOL s{};
        if (!xr_services.symbol || !xr_services.symbol(e, &s))
            return 0;
        if (s.kind == XS_SECTION_VAR)
            return s.letter == 'R' && xr_services.section_align ? xr_services.section_align(s.section) : 0;
        // An alignment recorded for the symbol takes precedence over one derived from its value.
        if (s.align)
            return s.align;
        if (s.value && *s.value)
            return xr_alignment(*s.value);
        return 0;
    }
    if (exp_is_number(e)) {
        if (cnv_unsigned_size(e) > 4) {
            // For a wide number only the low byte is examined, so 256 is the most that can be
            // reported.
            uint64_t v = cnv_to_u64(e) & 0xFF;
            return v == 0 ? 256 : pow2_of(v);
        }
        return pow2_of(cnv_to_u64(e) & 0xFFFFFFFFu);
    }
    auto lesser = [](int32_t x, int32_t y) { return x < y ? x : y; };
    auto larger = [](int32_t x, int32_t y) { return x > y ? x : y; };
    switch (e->code) {
    case EXPR_ADD:
    case EXPR_SUB:
    case EXPR_OR:
    case XOP_LOR:
    case XOP_ADD:
    case EXPR_MIN:
        // A sum is only as aligned as its weaker operand, 16 and 4 giving 4, and an unknown
        // operand makes the result unknown.
        return lesser(xr_alignment(e->u.op.a), xr_alignment(e->u.op.b));
    case EXPR_MUL:
    case XOP_MUL:
    case EXPR_AND:
    case XOP_LAND:
        // One aligned operand is enough for a product or a mask, so an unknown operand does no
        // harm. The larger alignment is a cautious answer for a product: 8 and 4 give 8, not 32.
        return larger(xr_alignment(e->u.op.a), xr_alignment(e->u.op.b));
    case EXPR_SHL:
    case XOP_SHL: {
        IVL n = xr_value_interval(e->u.op.b, 0);
        if (ivl_is_all(n) || ivl_is_empty(n) || n.lo < 0)
            return 0;
        // The smallest count gives the guaranteed alignment: 4 shifted by [2,5] gives 16. Clamping
        // the count and widening to 64 bits keep the shift from overflowing before the cap.
        int64_t a = (int64_t)xr_alignment(e->u.op.a) << (n.lo > 31 ? 31 : n.lo);
        return a > 0x40000000 ? 0x40000000 : (int32_t)a;
    }
    case EXPR_SHR:
    case XOP_SHR: {
        IVL n = xr_value_interval(e->u.op.b, 0);
        if (ivl_is_all(n) || ivl_is_empty(n) || n.hi < 0)
            return 0;
        int32_t a = xr_alignment(e->u.op.a);
        // Here the largest count decides: 16 shifted right by [1,2] leaves 4. Counts above 30 are
        // caught before the shift, and a remainder below 2 is reported as unknown.
        int32_t r = n.hi > 30 ? 0 : a >> n.hi;
        return r >= 2 ? r : 0;
    }
    case EXPR_RANGE_ERR:
    case EXPR_RANGE_WARN:
        return xr_alignment(e->u.op.a);
    default:
        return 0;
    }
}
