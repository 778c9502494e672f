// The target operators @hi, @lo, @his and @los: the halves of a 32-bit
// address for instruction pairs that load a high and a low part.
#include "kvn_rules.h"

#include "expr.h"
#include "i3e.h"
#include "rtval.h"

// Names, lowers and folds four target operators that split a 32-bit address into halves. The
// expression layer enters through kvn_expr_target_op, which passes the node's code to
// kvn_operator_hook, and the mode selects the work. A constant argument is folded straight to a
// number; otherwise the node can be rewritten into ordinary shift, add and mask operators.
enum { OP_HI = 427, OP_LO = 428, OP_HIS = 429, OP_LOS = 430 };

static const char *op_text(int32_t code)
{
    switch (code) {
    case OP_HI: return "@hi(<address>)";
    case OP_LO: return "@lo(<address>)";
    case OP_HIS: return "@his(<address>)";
    case OP_LOS: return "@los(<address>)";
    default: return nullptr;
    }
}

// Rewrites the node in place into object-module operators over its
// argument.
static int lower(EXPR_N *node)
{
    EXPR_N *x = node->u.op.a;
    if (!x)
        return 2;
    switch (node->code) {
    case OP_HI:
        exp_push(x);
        exp_push_int(16);
        exp_operator(EXPR_SHR);
        exp_push_uint(0xFFFF);
        exp_operator(EXPR_AND);
        break;
    case OP_LO:
        exp_push(x);
        exp_push_uint(0xFFFF);
        exp_operator(EXPR_AND);
        break;
    // Adding 0x8000 before the shift makes up for a low half that is later added as a signed
    // number: 0x18000 gives 2 here and -0x8000 from OP_LOS, and 2 * 0x10000 - 0x8000 is 0x18000
    // again.
    case OP_HIS:
        exp_push(x);
        exp_push_uint(0x8000);
        exp_operator(EXPR_ADD);
        exp_push_int(16);
        exp_operator(EXPR_SHR);
        exp_push_uint(0xFFFF);
        exp_operator(EXPR_AND);
        break;
    case OP_LOS:
        exp_push(x);
        exp_push_uint(0x8000);
        exp_operator(EXPR_ADD);
        exp_push_uint(0xFFFF);
        exp_operator(EXPR_AND);
        exp_push_uint(0x8000);
        exp_operator(EXPR_SUB);
        break;
    default:
        return 2;
    }
    exp_move_into(node, exp_pop());     // the popped node's shell is given back
    return 1;
}

// Must agree with lower() in 32-bit arithmetic. The default case subtracts 0x8000 where lower()
// adds it; the two differ by 0x10000, which the mask removes.
static uint32_t fold_value(int32_t code, uint32_t v)
{
    switch (code) {
    case OP_HI: return (v >> 16) & 0xFFFF;
    case OP_LO: return v & 0xFFFF;
    case OP_HIS: return ((v + 0x8000u) >> 16) & 0xFFFF;
    default: return ((v - 0x8000u) & 0xFFFF) - 0x8000u;
    }
}

int kvn_operator_hook(int mode, int32_t code, void *arg)
{
    // The range test relies on the four codes being consecutive.
    bool ours = code >= OP_HI && code <= OP_LOS;
    switch (mode) {
    case 0:
        if (ours && arg)
            dstr_assign(static_cast<DSTR *>(arg), op_text(code));
        return 0;
    case 2:
        return ours && (intptr_t)arg != 1 ? 1 : 0;
    case 3:
        return ours ? lower(static_cast<EXPR_N *>(arg)) : 2;
    case 4: {
        EXPR_N *node = static_cast<EXPR_N *>(arg);
        EXPR_N *x = node ? node->u.op.a : nullptr;
        if (!ours || !x)
            return 2;
        int r = expr_evaluate(x, 0, 0);
        // An argument that did not evaluate outright still counts as constant when expr_to_number
        // can turn it into a number.
        bool constant = r == 0 || (r == 2 && expr_to_number(x) == 0 && exp_is_number(x));
        if (!constant || !exp_is_number(x))
            return 2;
        // fold_value works on 32 bits, so a wider constant is lowered and left to the general
        // folder.
        if (cnv_signed_size(x) > 4) {
            lower(node);
            return exp_fold(node, expr_value_fn, nullptr);
        }
        uint32_t v = (uint32_t)cnv_to_u64(x);
        // The argument is detached before it is freed, so that the node holds no dangling pointer
        // when it becomes a number.
        node->u.op.a = nullptr;
        exp_free(x);
        cnv_from_uint(fold_value(code, v), node);
        return 0;
    }
    default:
        return 0;
    }
}

// The expression layer's form of the hook.
int kvn_expr_target_op(int mode, EXPR_N *node, DSTR *buf)
{
    if (!node)
        return 2;
    if (mode == 0)
        return kvn_operator_hook(0, node->code, buf);
    return kvn_operator_hook(mode, node->code, node);
}
