// Builds expression trees from arbitrary bytes through the shared stack and
// runs the folder, the lowering, the text form and the emitter over them.
#include "expr.h"
#include "rtval.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Turns the input bytes into a small program for the shared expression stack: the first byte of a
// step picks an operation and later bytes supply its operands. The steps keep enough entries on
// the stack for each operator, and what remains at the end is added up into one tree. That tree
// and a copy of it are then evaluated in two modes, with text output around the first and the
// emitter after the second. The symbols and their values are made once by setup and shared by all
// inputs.
struct Input {
    const uint8_t *p;
    size_t n;
    // Gives 0 once the input is used up, so a step cut short still completes, and in the same way
    // each time.
    uint8_t byte() { return n ? (n--, *p++) : 0; }
};

MUFOM *g_x[4];
EXPR_N *g_values[4];

EXPR_N *value_of(MUFOM *r)
{
    for (int i = 0; i < 4; i++)
        if (g_x[i] == r)
            return g_values[i];
    return nullptr;
}

void ignore_message(int, int, const char *) {}

void setup()
{
    expr_register_usr();
    expr_env.report = ignore_message;
    int st;
    sectab_define("code", "XR", &st);
    for (int i = 0; i < 4; i++) {
        g_x[i] = mf_create_at('N', 32 + (uint32_t)i, nullptr, nullptr);
        // Constants and label-like values R1 + k; none refers to another symbol.
        exp_push_var('R', 1);
        // The values are -1500, R1 - 500, 500 and R1 + 1500: the even indices drop the R1 pushed
        // before and keep the bare constant.
        exp_push_int(i * 1000 - 1500);
        if (i & 1) {
            exp_operator(EXPR_ADD);
        } else {
            EXPR_N *k = exp_pop(); // the constant alone
            exp_free(exp_pop());
            exp_push(k);
        }
        g_values[i] = exp_pop();
    }
}

// Leaves exactly one new entry on the stack in each branch, which the depth checks of the main
// loop rely on.
void push_leaf(Input &in)
{
    switch (in.byte() % 5) {
    case 0: {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++)
            v = v << 8 | in.byte();
        exp_push_int((int32_t)v);
        break;
    }
    case 1: exp_push_uint(in.byte()); break;
    // Indices 32 to 35 have records from setup; 36 has none there, so the unresolved case is
    // reached too.
    case 2: exp_push_var('N', 32 + in.byte() % 5); break;
    case 3: {
        EXPR_N *f = exp_node_alloc();
        expr_set_float(f, (int8_t)in.byte() / 4.0);
        exp_push(f);
        break;
    }
    default: {
        // Six zeroed characters with at most five filled, so the terminator remains.
        char text[6] = {};
        int len = in.byte() % 6;
        for (int i = 0; i < len; i++)
            text[i] = (char)('a' + in.byte() % 26);
        EXPR_N *s = exp_node_alloc();
        expr_set_string(s, dstr_from_cstr(text));
        exp_push(s);
        break;
    }
    }
}

// The tables are split by operand count, and the main loop checks the depth for a whole table. An
// operator put in the wrong one would take entries that are not there.
const uint16_t g_binary[] = {EXPR_SHL, EXPR_SHR, EXPR_ADD, EXPR_SUB, EXPR_DIV, EXPR_MUL, EXPR_MAX, EXPR_MIN,
                             EXPR_MOD, EXPR_LT, EXPR_GT, EXPR_EQ, EXPR_NE, EXPR_AND, EXPR_OR, EXPR_XOR,
                             EXPR_NOP, EXPR_ATTR, EXPR_CALL};
const uint16_t g_unary[] = {EXPR_ABS, EXPR_NEG, EXPR_NOT, EXPR_IF, EXPR_ELSE, EXPR_ISDEF};
const uint16_t g_three[] = {EXPR_EXT, EXPR_ERR, EXPR_END};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static bool ready = (setup(), true);
    (void)ready;
    Input in{data, size};
    // Depths are counted from here, so entries already on the stack are neither used nor joined.
    int base = exp_stack_depth();
    while (in.n && exp_stack_depth() - base < 200) {
        int depth = exp_stack_depth() - base;
        uint8_t op = in.byte() % 12;
        // An empty stack forces a leaf, so the branches below that need one operand carry no check
        // of their own.
        if (op < 3 || depth == 0) {
            push_leaf(in);
        } else if (op == 3 && depth >= 2) {
            exp_operator(g_binary[in.byte() % (sizeof g_binary / sizeof g_binary[0])]);
        } else if (op == 4) {
            exp_operator(g_unary[in.byte() % (sizeof g_unary / sizeof g_unary[0])]);
        } else if (op == 5 && depth >= 2) {
            exp_function(XOP_LOR + in.byte() % (XOP_MOD - XOP_LOR + 1), 2);
        } else if (op == 6) {
            exp_function(XOP_PLUS + in.byte() % 4, 1);
        } else if (op == 7) {
            // @-functions that can be evaluated (not the macro-level ones).
            int code = FN_ABS + in.byte() % (FN_SCP - FN_ABS + 1);
            int n = 1 + in.byte() % 4;
            if (code == FN_RND)
                n = 0;
            // Functions get at most the entries present; only EXPR-free FN_RND is called with
            // none.
            if (n > depth)
                n = depth;
            exp_function((unsigned)code, n);
        } else if (op == 8 || op == 9) {
            // Pairs are built only by the range lowering, in its one
            // pattern (a range node below); random pairs are not trees.
            exp_function(XOP_ADD, depth >= 2 ? 2 : 1);
        } else if (op == 10 && depth >= 3) {
            exp_operator(g_three[in.byte() % 3]);
        } else if (op == 11) {
            // The upper bound is lo plus an unsigned byte, so the range is never reversed: lo -3
            // and byte 10 give -3 to 7.
            int8_t lo = (int8_t)in.byte();
            EXPR_N *x = exp_pop();
            if (in.byte() & 1)
                expr_push_range_error(x, lo, lo + in.byte(), 0);
            else
                expr_push_range_warning(x, lo, lo + in.byte(), 0);
        } else if (depth >= 2) {
            // The two top entries change places.
            EXPR_N *top = exp_pop(), *below = exp_pop();
            // Reached only by operation 10 with exactly two entries, since with three it takes an
            // operator from g_three.
            exp_push(top);
            exp_push(below);
        }
    }
    while (exp_stack_depth() - base > 1)
        exp_operator(EXPR_ADD);
    if (exp_stack_depth() == base)
        return 0;
    EXPR_N *tree = exp_pop();
    // Copied before any evaluation, so the second mode starts from the tree as built.
    EXPR_N *copy = exp_copy(tree);
    expr_to_text(tree, 0);
    exp_value_fn saved = expr_value_fn;
    expr_value_fn = value_of;
    expr_evaluate(tree, 0, 0);
    expr_to_text(tree, 0);
    int r = expr_evaluate(copy, 0, 1);
    if (r != 2)
        emlw_expr(copy, nullptr);
    // The callback is global, so the previous one is put back before returning.
    expr_value_fn = saved;
    exp_free(tree);
    exp_free(copy);
    return 0;
}
