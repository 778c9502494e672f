// Form condition builders and operand fix-ups of the Korvane forms.  They
// build expression trees on the shared stack, so that values still open
// while matching are decided when they are known.
#include "kvn_rules.h"

#include "expr.h"
#include "i3e.h"
#include "kvn_target.h"
#include "msg.h"

// Each condition copies the operand slots it needs, combines them on the expression stack and
// leaves the resulting tree in slot 0 as well as returning it. Defect warnings are a side effect
// of building the tree, not of evaluating it, and do not change the condition's value.
// kvn_warn_site therefore has to be filled in before a condition is built, and kvn_fix_section
// before a call target is fixed up.
KVN_WARN_SITE kvn_warn_site;
int16_t kvn_fix_section;

// Indexes into kvn_defects, also passed to kvn_defect_name, so they must follow the order of that
// table.
enum { D_COR6 = 2, D_COR10 = 3, D_DMU1 = 16, D_LFI2 = 17, D_LFI3 = 18 };

// Without a message object the warning is dropped silently and the conditions still give the same
// result.
static void warn(int number, int defect)
{
    if (!kvn_warn_site.msgs)
        return;
    DSTR *t = msg_warning_text(kvn_warn_site.msgs, number, kvn_defect_name(defect));
    msg_report(kvn_warn_site.msgs, kvn_warn_site.pos, t);
}

// An argument counts as set when it is not a constant or a non-zero one.
static bool is_set(EXPR_N *e)
{
    if (!e)
        return false;
    // Folding works on a copy, so the caller's tree keeps its open values.
    EXPR_N *c = exp_copy(e);
    exp_fold(c, expr_value_fn, nullptr);
    bool set = expr_to_number(c) != 0 || !exp_is_number(c) || expr_is_nonzero(c);
    exp_free(c);
    return set;
}

// Takes over e, frees it and hands back the constant 1 whether or not it warned. The three checks
// are independent, so one operand can raise up to three warnings.
EXPR_N *kvn_check_dmu_lfi(EXPR_N *e)
{
    if (is_set(e)) {
        if (kvn_defects[D_DMU1].state)
            warn(179, D_DMU1);
        if (kvn_defects[D_LFI2].state)
            warn(180, D_LFI2);
        if (kvn_defects[D_LFI3].state)
            warn(181, D_LFI3);
    }
    exp_free(e);
    exp_push_int(1);
    return exp_pop();
}

EXPR_N *kvn_check_cor10(EXPR_N *e)
{
    if (is_set(e) && kvn_defects[D_COR10].state)
        warn(173, D_COR10);
    exp_free(e);
    exp_push_int(1);
    return exp_pop();
}

// The state is read now and stored as a constant, so a later change of the check does not affect
// trees already built. The result is popped again, and the caller must push it to use it.
EXPR_N *kvn_push_defect_state(int index)
{
    exp_push_int(kvn_defects[index].state);
    return exp_pop();
}

EXPR_N *kvn_push_cor6_state(void) { return kvn_push_defect_state(D_COR6); }

EXPR_N *kvn_push_fpu_flag(void)
{
    exp_push_int(kvn_fpu_flag);
    return exp_pop();
}

// A copy is needed because the check functions free their argument while the slot keeps its own
// tree.
static EXPR_N *copy_slot(EXPR_N **slots, int k)
{
    return slots[k] ? exp_copy(slots[k]) : nullptr;
}

static void push_ne0(EXPR_N *value)
{
    exp_push(value);
    exp_push_int(0);
    exp_function(XOP_NE, 2);
}

// Slot 0 and the return value are the same tree, so it must be freed only once.
static EXPR_N *finish(EXPR_N **slots)
{
    slots[0] = exp_pop();
    return slots[0];
}

static EXPR_N *shape_lfi(EXPR_N **slots)
{
    push_ne0(kvn_check_dmu_lfi(copy_slot(slots, 1)));
    return finish(slots);
}

// The constant 1 always counts as set, so here the warnings depend on the defect states alone.
static void push_lfi_const(void)
{
    exp_push_int(1);
    push_ne0(kvn_check_dmu_lfi(exp_pop()));
}

static EXPR_N *shape_lfi_const(EXPR_N **slots)
{
    push_lfi_const();
    return finish(slots);
}

static EXPR_N *shape_cor10(EXPR_N **slots)
{
    push_ne0(kvn_check_cor10(copy_slot(slots, 1)));
    return finish(slots);
}

// The COR10 check runs first, so its warning comes before those of the LFI checks. Both sides are
// 1 != 0, so the condition holds.
static EXPR_N *shape_cor10_lfi(EXPR_N **slots)
{
    push_ne0(kvn_check_cor10(copy_slot(slots, 1)));
    push_lfi_const();
    exp_function(XOP_LAND, 2);
    return finish(slots);
}

// Compares with exactly 1; any other flag value makes the condition false.
static EXPR_N *shape_fpu(EXPR_N **slots)
{
    exp_push(kvn_push_fpu_flag());
    exp_push_int(1);
    exp_function(XOP_EQ, 2);
    return finish(slots);
}

EXPR_N *kvn_cond_lfi_1(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_2(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_3(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_4(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_5(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_6(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_7(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_8(EXPR_N **s) { return shape_lfi(s); }
EXPR_N *kvn_cond_lfi_const_1(EXPR_N **s) { return shape_lfi_const(s); }
EXPR_N *kvn_cond_lfi_const_2(EXPR_N **s) { return shape_lfi_const(s); }
EXPR_N *kvn_cond_lfi_const_3(EXPR_N **s) { return shape_lfi_const(s); }
EXPR_N *kvn_cond_cor10_lfi_1(EXPR_N **s) { return shape_cor10_lfi(s); }
EXPR_N *kvn_cond_cor10_lfi_2(EXPR_N **s) { return shape_cor10_lfi(s); }
EXPR_N *kvn_cond_cor10_1(EXPR_N **s) { return shape_cor10(s); }
EXPR_N *kvn_cond_cor10_2(EXPR_N **s) { return shape_cor10(s); }
EXPR_N *kvn_cond_cor10_3(EXPR_N **s) { return shape_cor10(s); }
EXPR_N *kvn_cond_cor10_4(EXPR_N **s) { return shape_cor10(s); }
EXPR_N *kvn_cond_cor10_5(EXPR_N **s) { return shape_cor10(s); }
EXPR_N *kvn_cond_cor10_6(EXPR_N **s) { return shape_cor10(s); }
EXPR_N *kvn_cond_cor10_7(EXPR_N **s) { return shape_cor10(s); }
EXPR_N *kvn_cond_fpu_1(EXPR_N **s) { return shape_fpu(s); }
EXPR_N *kvn_cond_fpu_2(EXPR_N **s) { return shape_fpu(s); }
EXPR_N *kvn_cond_fpu_3(EXPR_N **s) { return shape_fpu(s); }
EXPR_N *kvn_cond_fpu_4(EXPR_N **s) { return shape_fpu(s); }
EXPR_N *kvn_cond_fpu_5(EXPR_N **s) { return shape_fpu(s); }

// calli with A11 is refused while the KV112_COR6 check is on:
// !((slot 1 == 0) && (slot 2 == 11) && (COR6 state == 1)).
EXPR_N *kvn_cond_cor6(EXPR_N **slots)
{
    // Slots 1 and 2 go in as unfolded copies, so values still open are decided later. With 0, 11
    // and state 1 all three comparisons hold and the final LNOT gives 0; with 10 in slot 2 it
    // gives 1.
    exp_push(copy_slot(slots, 1));
    exp_push_int(0);
    exp_function(XOP_EQ, 2);
    exp_push(copy_slot(slots, 2));
    exp_push_int(11);
    exp_function(XOP_EQ, 2);
    exp_function(XOP_LAND, 2);
    exp_push(kvn_push_cor6_state());
    exp_push_int(1);
    exp_function(XOP_EQ, 2);
    exp_function(XOP_LAND, 2);
    exp_function(XOP_LNOT, 1);
    return finish(slots);
}

EXPR_N *kvn_fix_negate(EXPR_N *operand)
{
    exp_push(operand);
    exp_operator(EXPR_NEG);
    return exp_pop();
}

// The even displacement when the target lies within 16 MB of the
// instruction, else the absolute target in its compressed form with bit 0
// set.
EXPR_N *kvn_fix_call_target(EXPR_N *x)
{
    // An odd displacement gives EXPR_ERR a non-zero value with number 4; the duplicate keeps the
    // displacement on the stack for the range test.
    expr_push_pcrel(exp_copy(x), kvn_fix_section, 0, 0);
    exp_operator(EXPR_DUPL);
    exp_push_int(1);
    exp_operator(EXPR_AND);
    exp_push_int(4);
    exp_operator(EXPR_ERR);
    // Each comparison uses up one copy of the displacement, hence the duplicate and the exchange.
    // The accepted range is -0x1000000 to 0xFFFFFF.
    exp_operator(EXPR_DUPL);
    exp_push_int(-0x1000001);
    exp_operator(EXPR_GT);
    exp_operator(EXPR_EXCH);
    exp_push_int(0x1000000);
    exp_operator(EXPR_LT);
    exp_operator(EXPR_AND);
    exp_operator(EXPR_IF);
    // The range test consumed the first displacement, so it is built again as the result of this
    // branch.
    expr_push_pcrel(exp_copy(x), kvn_fix_section, 0, 0);
    exp_operator(EXPR_ELSE);
    // Bits 27 to 21 have no place in the compressed form and go to EXPR_ERR with number 3. Bits 31
    // to 28 move down by 7 to bits 24 to 21, just above the low bits kept by 0x1FFFFE. For
    // 0xA0001234 this gives 0x1400000 | 0x1234 | 1 = 0x1401235.
    exp_push(exp_copy(x));
    exp_operator(EXPR_DUPL);
    exp_push_uint(0xFE00000);
    exp_operator(EXPR_AND);
    exp_push_int(3);
    exp_operator(EXPR_ERR);
    exp_push_uint(0xF0000000u);
    exp_operator(EXPR_AND);
    exp_push_int(7);
    exp_operator(EXPR_SHR);
    exp_push(exp_copy(x));
    exp_push_uint(0x1FFFFE);
    exp_operator(EXPR_AND);
    exp_operator(EXPR_OR);
    exp_push_int(1);
    exp_operator(EXPR_OR);
    exp_operator(EXPR_END);
    // Every use above took its own copy, so the operand passed in is released here and the caller
    // must not use it again.
    exp_free(x);
    return exp_pop();
}
