// Expression nodes: the node pool, the shared postfix stack and the
// builders of operator and function nodes; registration of user nodes.
#include "i3e.h"

#include <cstdlib>
#include <cstring>
#include <vector>

// Supplies zero-filled expression nodes and builds trees from them in postfix order. The push
// functions put leaves on one file-wide stack; exp_operator and exp_function take their operands
// off its top and push the finished node in their place, so operands have to be pushed left to
// right before the call that uses them. Nodes come from slabs and return to a free list, or
// straight from the heap in the sanitizer build. Both ways cut nodes to us_expr_size, which
// registration of user nodes can raise but not lower.
size_t us_expr_size = sizeof(EXPR_N);
exp_usr_eval_fn func_usr_eval;
exp_usr_is_oprnd_fn exp_usr_is_oprnd;
exp_usr_free_fn exp_usr_release;
exp_usr_copy_fn exp_usr_copy;

void i3e_assert_fail(const char *cond, const char *module, int line)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", cond, module, line);
    std::fflush(stderr);
    std::abort();
}

// ------------------------------------------------------------ pool

enum { SLAB_NODES = 512 };

#if !ASKVN_MMI_MALLOC
static EXPR_N *g_free_nodes;
static unsigned char *g_slab;
// Starts out as "full", so the first allocation makes the first slab without a separate test for a
// null g_slab.
static int g_slab_used = SLAB_NODES;
static std::vector<void *> g_slabs;   // every slab, kept reachable
#endif

#if ASKVN_MMI_MALLOC
// Sanitizer builds: every node comes from the heap, so that a node that is
// never given back shows as a leak and a node used after release as misuse.
EXPR_N *exp_node_alloc(void)
{
    EXPR_N *n = static_cast<EXPR_N *>(std::calloc(1, us_expr_size));
    if (!n)
        mf_out_of_memory();
    return n;
}

void exp_node_free(EXPR_N *node)
{
    std::free(node);
}
#else
EXPR_N *exp_node_alloc(void)
{
    EXPR_N *n;
    if (g_free_nodes) {
        n = g_free_nodes;
        // A free node keeps the pointer to the next free one in its first bytes, so the list needs
        // no storage of its own.
        std::memcpy(&g_free_nodes, n, sizeof(void *));
    } else {
        if (g_slab_used == SLAB_NODES) {
            g_slab = static_cast<unsigned char *>(std::calloc(SLAB_NODES, us_expr_size));
            if (!g_slab)
                mf_out_of_memory();
            g_slabs.push_back(g_slab);
            g_slab_used = 0;
        }
        n = reinterpret_cast<EXPR_N *>(g_slab + (size_t)g_slab_used++ * us_expr_size);
    }
    // A recycled node still holds the list link and its old contents. Builders rely on the zeros:
    // exp_push_var, for one, leaves rec untouched when the lookup finds nothing.
    std::memset(static_cast<void *>(n), 0, us_expr_size);
    return n;
}

void exp_node_free(EXPR_N *node)
{
    if (!node)
        return;
    std::memcpy(node, &g_free_nodes, sizeof(void *));
    g_free_nodes = node;
}
#endif

exp_usr_copy_fn exp_usr_register(exp_usr_eval_fn eval, exp_usr_is_oprnd_fn is_oprnd, exp_usr_free_fn release,
                                 exp_usr_copy_fn copy, size_t node_size)
{
    func_usr_eval = eval;
    exp_usr_is_oprnd_fn func_is_oprnd = is_oprnd;
    I3E_ASSERT_T(func_usr_eval != NULL, "(func_usr_eval!=NULL)", "i3e_usr");
    I3E_ASSERT_T(func_is_oprnd != NULL, "(func_is_oprnd!=NULL)", "i3e_usr");
    exp_usr_is_oprnd = func_is_oprnd;
    exp_usr_release = release;
    exp_usr_copy_fn old = exp_usr_copy;
    exp_usr_copy = copy;
    if (node_size > us_expr_size) {
        // Nodes already handed out keep their size; new ones are cut from
        // new slabs.
        us_expr_size = node_size;
#if !ASKVN_MMI_MALLOC
        g_free_nodes = nullptr;
        // Marking the slab as full makes the next allocation request one with the larger stride;
        // the unused slots of the old slab are given up.
        g_slab_used = SLAB_NODES;
#endif
    }
    I3E_ASSERT_T(us_expr_size >= sizeof(EXPR_N), "(size_t)us_expr_size>=sizeof(EXPR_N)", "i3e_usr");
    return old;
}

// ------------------------------------------------------------ stack

static EXPR_N *g_stack[STACK_SIZE];
// The number of occupied entries, so the top is g_stack[sp - 1] and an empty stack is 0.
static int sp;

int exp_stack_depth(void)
{
    return sp;
}

void exp_push(EXPR_N *node)
{
    I3E_ASSERT(sp < STACK_SIZE, "i3e_exp");
    g_stack[sp++] = node;
}

EXPR_N *exp_pop(void)
{
    I3E_ASSERT(sp >= 1, "i3e_exp");
    return g_stack[--sp];
}

// A new node on the stack (the stack is checked before the node is made).
static EXPR_N *push_new(void)
{
    I3E_ASSERT(sp < STACK_SIZE, "i3e_exp");
    EXPR_N *n = exp_node_alloc();
    g_stack[sp++] = n;
    return n;
}

void exp_push_int(int32_t v)
{
    cnv_from_int(v, push_new());
}

void exp_push_uint(uint32_t v)
{
    cnv_from_uint(v, push_new());
}

void exp_push_ushort(uint16_t v)
{
    cnv_from_ushort(v, push_new());
}

void exp_push_copy(const EXPR_N *tree)
{
    I3E_ASSERT(sp < STACK_SIZE, "i3e_exp");
    g_stack[sp++] = exp_copy(tree);
}

void exp_push_mufom(MUFOM *rec)
{
    // A missing record is pushed as the number 0, so the depth still grows by one and the operator
    // that follows finds its operand.
    if (!rec) {
        exp_push_int(0);
        return;
    }
    I3E_ASSERT(sp < STACK_SIZE, "i3e_exp");
    EXPR_N *n = exp_node_alloc();
    n->code = rec->code;
    n->u.var.index = rec->index;
    n->u.var.width = 0;
    n->u.var.rec = rec;
    // The node holds a counted reference to the record; exp_free gives it back through mf_unref.
    rec->refs++;
    g_stack[sp++] = n;
}

void exp_push_var(int letter, uint32_t index)
{
    I3E_ASSERT(sp < STACK_SIZE, "i3e_exp");
    EXPR_N *n = exp_node_alloc();
    // The low five bits of the letter select the code: 'R' is 0x52, which gives 0x12 and so 0xD2.
    n->code = (uint16_t)(0xC0 + (letter & 0x1F));
    n->u.var.index = index;
    MUFOM *rec = mf_lookup(letter, index);
    // An unknown variable is still pushed, with a null rec; the folder looks it up again by letter
    // and index.
    if (rec) {
        rec->refs++;
        n->u.var.rec = rec;
    }
    g_stack[sp++] = n;
}

int exp_widen_top(int w)
{
    I3E_ASSERT(sp >= 1, "i3e_exp");
    return cnv_widen(g_stack[sp - 1], w);
}

static EXPR_N *new_op(unsigned code, EXPR_N *a, EXPR_N *b)
{
    EXPR_N *n = exp_node_alloc();
    n->code = (uint16_t)code;
    n->u.op.a = a;
    n->u.op.b = b;
    return n;
}

// Pops operands last first, so that the one pushed first ends up leftmost. The case chosen fixes
// the tree shape that the folder and the emitter expect for the code.
EXPR_N *exp_operator(unsigned code)
{
    EXPR_N *ex = new_op(code, nullptr, nullptr);
    I3E_ASSERT_T(exp_is_operand_code(ex->code) || ex->code == EXPR_NOP,
                 "IS_EXPR_OPERAND( ex ) || ex->t.ype == EXPR_NOP", "i3e_exp");
    switch (code) {
    case EXPR_ABS:
    case EXPR_NEG:
    case EXPR_NOT:
    case EXPR_IF:
    case EXPR_ELSE:
    case EXPR_ISDEF:
        I3E_ASSERT(sp >= 1, "i3e_exp");
        ex->u.op.a = g_stack[--sp];
        break;
    case EXPR_EXT:
    case EXPR_ERR:
    case EXPR_END:
        I3E_ASSERT(sp >= 3, "i3e_exp");
        // Three operands x, y, z become a = x and b = a list pair (y, z). The pair is an EXPR_NOP
        // node, which the emitter writes as its two parts with no operator.
        ex->u.op.b = new_op(EXPR_NOP, nullptr, nullptr);
        ex->u.op.b->u.op.b = g_stack[--sp];
        ex->u.op.b->u.op.a = g_stack[--sp];
        ex->u.op.a = g_stack[--sp];
        break;
    case EXPR_SPLT:
    case EXPR_INS:
        I3E_ASSERT(sp >= 4, "i3e_exp");
        ex->u.op.a = new_op(EXPR_NOP, nullptr, nullptr);
        ex->u.op.b = new_op(EXPR_NOP, nullptr, nullptr);
        ex->u.op.b->u.op.b = g_stack[--sp];
        ex->u.op.b->u.op.a = g_stack[--sp];
        ex->u.op.a->u.op.b = g_stack[--sp];
        ex->u.op.a->u.op.a = g_stack[--sp];
        break;
    case EXPR_DUPL: {
        I3E_ASSERT(sp >= 1, "i3e_exp");
        // The original value moves under q, which stays in the old slot, while ex goes on top
        // without a value. The two point at each other through b, so b is a partner link here and
        // not a child.
        EXPR_N *q = new_op(EXPR_DUPL, g_stack[sp - 1], ex);
        g_stack[sp - 1] = q;
        ex->u.op.a = nullptr;
        ex->u.op.b = q;
        break;
    }
    case EXPR_EXCH: {
        I3E_ASSERT(sp >= 2, "i3e_exp");
        // With x below y, q holds x and r holds y, linked as partners. The slots keep x and y in
        // their written order; the swap takes place when the folder exchanges the two values. The
        // depth is unchanged, hence the early return without a push.
        EXPR_N *q = new_op(EXPR_XPART, g_stack[sp - 2], nullptr);
        EXPR_N *r = new_op(EXPR_XPART, g_stack[sp - 1], q);
        q->u.op.b = r;
        g_stack[sp - 2] = q;
        ex->u.op.a = r;
        ex->u.op.b = nullptr;
        g_stack[sp - 1] = ex;
        return ex;
    }
    default:
        I3E_ASSERT(sp >= 2, "i3e_exp");
        ex->u.op.b = g_stack[--sp];
        ex->u.op.a = g_stack[--sp];
        break;
    }
    exp_push(ex);
    return ex;
}

// Leaves under the left child of a balanced argument tree of `count`
// leaves: with D the smallest depth where 2^D >= count, the first
// 2^D - count leaves sit one level higher, all on the left.
static int left_leaves(int count)
{
    // Also keeps d - 2 below from going negative. For count 5, d is 3, shallow is 3 and quarter is
    // 2, so 2 leaves go left and 3 right; for count 7, shallow is 1 and the result is 1 + 1 * 2 =
    // 3.
    if (count <= 2)
        return 1;
    int d = 1;
    while ((1 << d) < count)
        d++;
    int shallow = (1 << d) - count;
    int quarter = 1 << (d - 2);           // positions one level up under each child
    return shallow >= quarter ? quarter : shallow + (quarter - shallow) * 2;
}

static EXPR_N *build_args(EXPR_N **args, int count)
{
    if (count == 1)
        return args[0];
    int left = left_leaves(count);
    EXPR_N *n = new_op(EXPR_NOP, nullptr, nullptr);
    n->u.op.a = build_args(args, left);
    n->u.op.b = build_args(args + left, count - left);
    return n;
}

EXPR_N *exp_function(unsigned code, int n)
{
    I3E_ASSERT_T(sp >= n, "sp>=nbr_args", "i3e_exp");
    EXPR_N *node = new_op(code, nullptr, nullptr);
    if (n == 1) {
        node->u.op.a = g_stack[--sp];
    } else if (n >= 2) {
        // The arguments are read in place from the stack, so sp drops only after both halves are
        // built. The function node itself is the root of the argument tree; the joints below it
        // are EXPR_NOP nodes.
        EXPR_N **args = g_stack + sp - n;
        int left = left_leaves(n);
        node->u.op.a = build_args(args, left);
        node->u.op.b = build_args(args + left, n - left);
        sp -= n;
    }
    exp_push(node);
    return node;
}
