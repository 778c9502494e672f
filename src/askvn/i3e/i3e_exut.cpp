// Expression utilities: deep copy and release of trees, and the folder,
// which computes every constant sub-tree in place on 8-byte
// two's-complement values.
#include "i3e.h"

#include <cstring>

// Copies, releases and simplifies expression trees. exp_fold sets the value callback and tables as
// file-wide state and starts fold_node, which usually folds operands first and then overwrites the
// node itself with the result, so a caller's pointer to the root stays good. Paired nodes refer to
// each other through operand b; copying, releasing and folding must treat that link as a partner
// and not as a child, or they would run in a circle. Fold results are 0 for a number, 1 for not
// constant, 2 to 0x8F for errors, and higher markers that stay inside the folder.
extern exp_usr_free_fn exp_usr_release;
extern exp_usr_copy_fn exp_usr_copy;

// ------------------------------------------------------------ copy

struct PAIR_ENTRY {
    bool in_use;
    const EXPR_N *source;
    EXPR_N *copy;
};
// Pairs of which one member has been copied and the other not yet: source is the member already
// met, copy its duplicate. Ten can be open at a time.
static PAIR_ENTRY g_pairs[10];

EXPR_N *exp_copy(const EXPR_N *src)
{
    if (!src)
        return nullptr;
    EXPR_N *n = exp_node_alloc();
    // Brings over the code, the number bytes and the extra room of user nodes; child pointers
    // still refer to the source until they are replaced below.
    std::memcpy(static_cast<void *>(n), src, us_expr_size);
    if (exp_is_paired(src)) {
        n->u.op.a = exp_copy(src->u.op.a);
        int i;
        // If partner Q was copied first as Q2, its entry is {Q, Q2}. Copying R, whose b is Q,
        // finds that entry and links the new R and Q2 in both directions.
        for (i = 0; i < 10; i++)
            if (g_pairs[i].in_use && g_pairs[i].source == src->u.op.b)
                break;
        if (i < 10) {
            g_pairs[i].in_use = false;
            n->u.op.b = g_pairs[i].copy;
            g_pairs[i].copy->u.op.b = n;
        } else {
            // A pair whose partner lies outside the copied tree keeps its
            // entry until the table is reused; the copy points at the
            // source partner meanwhile.
            for (i = 0; i < 10 && g_pairs[i].in_use; i++)
                ;
            I3E_ASSERT_T(i < 10, "i<10", "i3e_exut");
            g_pairs[i] = {true, src, n};
        }
    } else if (exp_is_operand_code(src->code) || src->code == EXPR_NOP) {
        n->u.op.a = exp_copy(src->u.op.a);
        n->u.op.b = exp_copy(src->u.op.b);
    } else if (exp_is_var(src)) {
        // The copied node is one more holder of the record and will give its reference back when
        // released.
        if (src->u.var.rec)
            src->u.var.rec->refs++;
    } else if (src->code >= EXPR_USER) {
        I3E_ASSERT_T(exp_usr_is_oprnd != NULL, "(exp_usr_is_oprnd!=NULL)", "i3e_exut");
        if (exp_usr_is_oprnd(src)) {
            n->u.op.a = exp_copy(src->u.op.a);
            n->u.op.b = exp_copy(src->u.op.b);
        } else if (exp_usr_copy) {
            exp_usr_copy(n, src);
        }
    }
    return n;
}

// Forgets pending pair entries that refer to a node about to be released,
// so that a later copy cannot link to it.
static void pairs_forget(const EXPR_N *node)
{
    for (PAIR_ENTRY &p : g_pairs)
        if (p.in_use && (p.source == node || p.copy == node))
            p.in_use = false;
}

// Releases a whole tree, and null is accepted. The partner of a paired node is only unlinked,
// because it has its own place in a tree and is released from there.
void exp_free(EXPR_N *e)
{
    if (!e)
        return;
    if (exp_is_paired(e)) {
        pairs_forget(e);
        EXPR_N *value = e->u.op.a, *partner = e->u.op.b;
        if (partner && exp_is_paired(partner) && partner->u.op.b == e) {
            // The partner lives on alone; a duplicate takes over the value
            // it stands for.
            partner->u.op.b = nullptr;
            if (e->code == EXPR_DUPL && !partner->u.op.a) {
                partner->u.op.a = value;
                value = nullptr;
            }
        }
        e->code = 0;
        exp_free(value);
    } else if (exp_is_operand_code(e->code) || e->code == EXPR_NOP) {
        e->code = 0;
        exp_free(e->u.op.a);
        exp_free(e->u.op.b);
    } else if (e->code >= EXPR_USER) {
        I3E_ASSERT_T(exp_usr_is_oprnd != NULL, "(exp_usr_is_oprnd!=NULL)", "i3e_exut");
        if (exp_usr_is_oprnd(e)) {
            e->code = 0;
            exp_free(e->u.op.a);
            exp_free(e->u.op.b);
        } else if (exp_usr_release) {
            // The node itself is still returned to the pool at the end of this function, so the
            // hook must leave its storage alone.
            exp_usr_release(e);
        }
    } else if (exp_is_var(e) && e->u.var.rec) {
        mf_unref(e->u.var.rec);
    }
    exp_node_free(e);
}

// ------------------------------------------------------------ folder

enum { R_NUM = 0, R_NOTCONST = 1, R_SUM = 0xA5, R_ATTR = 0x9A };

static exp_value_fn g_value;
exp_value_pos_fn exp_value_pos;
static const MF_TABLES *g_tables;
// Result of the last folded @IF condition. It starts as not constant, so an @ELSE met before any
// @IF stays undecided.
static int g_last_if = R_NOTCONST;
static exp_err_hook_fn g_err_hook;

static const char *const g_err_texts[] = {" ", "Jump out of range", "Branch out of range", "Value out of range",
                                          "Incorrect alignment"};

const char *exp_err_text(int number)
{
    // Numbers outside the table get the blank text of entry 0.
    if (number < 0 || number > 4)
        return g_err_texts[0];
    return g_err_texts[number];
}

void exp_set_err_hook(exp_err_hook_fn hook)
{
    g_err_hook = hook;
}

static bool is_error(int r)
{
    // The markers R_SUM and R_ATTR lie above this range and so do not count as errors.
    return r >= 2 && r <= 0x8F;
}

// The left operand's error wins over the right one's; anything that is no error, markers included,
// comes out as not constant. So (R_SUM, 3) gives 3 and (R_SUM, R_NUM) gives 1.
static int first_error(int ra, int rb)
{
    if (is_error(ra))
        return ra;
    if (is_error(rb))
        return rb;
    return R_NOTCONST;
}

// The node takes the place of one of its children: the child's contents
// move into the node and the child's storage returns to the pool.
static void take_place(EXPR_N *node, EXPR_N *child);

void exp_move_into(EXPR_N *node, EXPR_N *child)
{
    take_place(node, child);
}

void exp_free_contents(EXPR_N *e)
{
    // The contents move to a temporary node that is released in place of e, because e has to keep
    // its address and is left as an empty number.
    EXPR_N *t = exp_node_alloc();
    std::memcpy(static_cast<void *>(t), e, us_expr_size);
    // exp_free hands a duplicate's value over only if the partner points back at the node being
    // released, so the partner must first point at t.
    if (exp_is_paired(t) && t->u.op.b && t->u.op.b->u.op.b == e)
        t->u.op.b->u.op.b = t;
    pairs_forget(e);
    exp_free(t);
    std::memset(static_cast<void *>(e), 0, us_expr_size);
    e->code = EXPR_NUM_EMPTY;
}

static void take_place(EXPR_N *node, EXPR_N *child)
{
    std::memcpy(static_cast<void *>(node), child, us_expr_size);
    // The partner still points at the child, whose storage is about to be reused, so its link is
    // turned to the node.
    if (exp_is_paired(node) && node->u.op.b && node->u.op.b->u.op.b == child)
        node->u.op.b->u.op.b = node;
    // Only the child's own storage is given back. Its operands now belong to the node, and
    // whatever else the node held must have been released or saved beforehand.
    pairs_forget(child);
    exp_node_free(child);
}

// The node takes the place of its operand a; anything else it holds is
// released.
static void take_a(EXPR_N *node)
{
    EXPR_N *a = node->u.op.a, *b = node->u.op.b;
    node->u.op.b = nullptr;
    exp_free(b);
    take_place(node, a);
}

// The node becomes a plain number (its operands are released by the caller).
static void set_number_from(EXPR_N *node, const EXPR_N *num)
{
    node->code = num->code;
    std::memcpy(node->u.num, num->u.num, 8);
}

static MUFOM *var_record(const EXPR_N *v)
{
    if (v->u.var.rec)
        return v->u.var.rec;
    // Without a bound record the letter is rebuilt from the code, 0xD2 giving 0x12 | 0x40 = 0x52,
    // 'R'. This is tried only when the caller of exp_fold passed tables.
    if (g_tables)
        return mf_lookup((v->code & 0x1F) | 0x40, v->u.var.index);
    return nullptr;
}

static int fold_node(EXPR_N *e);

static int fold_var(EXPR_N *e)
{
    MUFOM *rec = var_record(e);
    if (!rec || !g_value)
        return R_NOTCONST;
    EXPR_N *val = g_value(rec);
    if (!val || (rec->flags & (int16_t)0x8000))
        return R_NOTCONST;
    // The value belongs to the record, so the folding, which rewrites nodes, is done on a copy.
    EXPR_N *copy = exp_copy(val);
    if (exp_value_pos)
        exp_value_pos(rec, 1);
    int r = fold_node(copy);
    if (exp_value_pos)
        exp_value_pos(rec, 0);
    // Variables of code 0xC9 are replaced only by a finished number. The others take over the
    // value even if it folded only in part.
    if (r != R_NUM && e->code == 0xC9) {
        exp_free(copy);
        return R_NOTCONST;
    }
    // The node stops being a variable, so its reference goes back before take_place overwrites the
    // pointer.
    if (e->u.var.rec)
        mf_unref(e->u.var.rec);
    take_place(e, copy);
    return r;
}

// --- 8-byte arithmetic

static uint64_t val(const EXPR_N *n)
{
    return cnv_to_u64(n);
}

static void release_operands(EXPR_N *e)
{
    EXPR_N *a = e->u.op.a, *b = e->u.op.b;
    e->u.op.a = e->u.op.b = nullptr;
    exp_free(a);
    exp_free(b);
}

// Callers work out v from the operands before the call, since the operands are released here
// first.
static void set_result(EXPR_N *e, uint64_t v)
{
    release_operands(e);
    cnv_set_normal(e, v);
}

// A negative count shifts the other way: 8 shifted left by -2 gives 2. Right shifts bring in
// zeros, as v is unsigned, and 64 or more yields 0 because C++ leaves such a shift undefined.
static uint64_t shift(uint64_t v, int16_t count, bool left)
{
    int c = count;
    if (c < 0) {
        c = -c;
        left = !left;
    }
    if (c >= 64)
        return 0;
    return left ? v << c : v >> c;
}

// Keeps the width of the wider operand and adds a byte on carry: one-byte 0xFF plus 1 is 0x100,
// and 0x100 >> 8 is not 0, so n becomes 2. At eight bytes the sum wraps. Lengths and values are
// read before the operands are released.
static void sum(EXPR_N *e, const EXPR_N *a, const EXPR_N *b)
{
    int la = cnv_length(a), lb = cnv_length(b);
    int n = la > lb ? la : lb;
    uint64_t s = val(a) + val(b);
    if (n < 8 && (s >> (8 * n)) != 0)
        n++;
    release_operands(e);
    cnv_set_bytes(e, s, n);
    if (n == 1 && e->u.num[7] < 0x80)
        e->code = EXPR_NUM_SHORT;
}

static void product(EXPR_N *e, const EXPR_N *a, const EXPR_N *b)
{
    uint64_t p = val(a) * val(b);
    int n;
    // A short number is below 0x80, so it can lengthen the other factor by one byte at most: 0xFF
    // * 0x7F is 0x7E81, two bytes.
    if (a->code == EXPR_NUM_SHORT || b->code == EXPR_NUM_SHORT) {
        const EXPR_N *other = a->code == EXPR_NUM_SHORT ? b : a;
        n = cnv_length(other);
        if (n < 8 && (p >> (8 * n)) != 0)
            n++;
    } else {
        // Otherwise leading zero bytes are dropped: 0x100 * 0x100 is 0x10000, which leaves n at 3.
        // Even a zero product keeps one byte.
        n = 8;
        while (n > 1 && ((p >> (8 * (n - 1))) & 0xFF) == 0)
            n--;
    }
    release_operands(e);
    cnv_set_bytes(e, p, n);
}

// Divides magnitudes and negates both results when the signs differ: -7 by 2 gives -3 and -1, -7
// by -2 gives 3 and 1. A zero divisor yields 0 for both. Unsigned magnitudes also carry the lowest
// 64-bit value divided by -1 without overflow.
static void divide(EXPR_N *e, const EXPR_N *a, const EXPR_N *b, bool remainder)
{
    uint64_t va = val(a), vb = val(b);
    bool na = (int64_t)va < 0, nb = (int64_t)vb < 0;
    uint64_t ma = na ? 0 - va : va, mb = nb ? 0 - vb : vb;
    uint64_t q = 0, r = 0;
    if (mb != 0) {
        q = ma / mb;
        r = ma % mb;
        if (na != nb) {
            q = 0 - q;
            r = 0 - r;
        }
    }
    set_result(e, remainder ? r : q);
}

// --- address differences

// Classifies a term as a section base plus an optional offset.
static bool classify(const EXPR_N *t, int depth, uint32_t *section, const EXPR_N **offset)
{
    // The depth limit ends the search when variables stand for each other in a circle.
    if (!t || depth > 64)
        return false;
    if (t->code == 0xD2) {
        *section = t->u.var.index;
        *offset = nullptr;
        return true;
    }
    if (t->code == EXPR_ADD) {
        const EXPR_N *a = t->u.op.a, *b = t->u.op.b;
        if (a && a->code == 0xD2) {
            *section = a->u.var.index;
            *offset = b;
            return true;
        }
        if (b && b->code == 0xD2) {
            *section = b->u.var.index;
            *offset = a;
            return true;
        }
        return false;
    }
    // Any other variable is followed to its value, so a symbol defined as section plus offset
    // counts as an address too.
    if (exp_is_var(t) && g_value) {
        MUFOM *rec = t->u.var.rec ? t->u.var.rec : mf_lookup((t->code & 0x1F) | 0x40, t->u.var.index);
        if (!rec)
            return false;
        return classify(g_value(rec), depth + 1, section, offset);
    }
    return false;
}

// Rewrites the difference of two addresses in the same section as the difference of their offsets:
// (R1 + 0x20) - (R1 + 8) becomes 0x20 - 8, which the caller folds again. With different sections
// the node stays unchanged.
static bool address_difference(EXPR_N *e)
{
    uint32_t sa, sb;
    const EXPR_N *oa, *ob;
    if (!classify(e->u.op.a, 0, &sa, &oa) || !classify(e->u.op.b, 0, &sb, &ob) || sa != sb)
        return false;
    // The offsets point into the operands or into a record's value, so they are copied before the
    // operands are released.
    EXPR_N *ca = exp_copy(oa), *cb = exp_copy(ob);
    release_operands(e);
    if (ca && cb) {
        e->u.op.a = ca;
        e->u.op.b = cb;
    } else if (ca) {
        take_place(e, ca);
    } else if (cb) {
        // Only the subtracted side had an offset: R1 - (R1 + 8) becomes the negation of 8.
        e->code = EXPR_NEG;
        e->u.op.a = cb;
        e->u.op.b = nullptr;
    } else {
        cnv_set_normal(e, 0);
    }
    return true;
}

// --- operators

// Paired nodes being folded: a tree whose pairs stand for each other in a
// circle is not constant instead of folding for ever.
static const EXPR_N *g_pair_stack[64];
static int g_pair_depth;

// Enters a paired node for the duration of its folding. Entry is refused when the node or its
// partner is already being folded, or when 64 are nested; the caller then reports not constant.
// Only an entry that was made is taken back at the end of the scope.
struct PAIR_GUARD {
    bool entered = false;
    explicit PAIR_GUARD(const EXPR_N *e)
    {
        for (int i = 0; i < g_pair_depth; i++)
            if (g_pair_stack[i] == e || (e->u.op.b && g_pair_stack[i] == e->u.op.b))
                return;
        if (g_pair_depth == 64)
            return;
        g_pair_stack[g_pair_depth++] = e;
        entered = true;
    }
    ~PAIR_GUARD()
    {
        if (entered)
            g_pair_depth--;
    }
};

static int fold_exchange(EXPR_N *e)
{
    PAIR_GUARD guard(e);
    if (!guard.entered)
        return R_NOTCONST;
    EXPR_N *partner = e->u.op.b;
    int ra = fold_node(e->u.op.a);
    int rb = partner ? fold_node(partner->u.op.a) : R_NOTCONST;
    // A missing partner leaves rb at R_NOTCONST, so the test ends before partner is dereferenced.
    if (ra != R_NUM || rb != R_NUM || !exp_is_number(e->u.op.a) || !exp_is_number(partner->u.op.a))
        return first_error(ra, rb);
    // Both values are saved before either operand is released. With 1 here and 2 in the partner,
    // this node becomes 2 and the partner 1; both are plain numbers from then on, and the
    // partner's own fold has nothing left to do.
    EXPR_N mine = *e->u.op.a, theirs = *partner->u.op.a;
    exp_free(e->u.op.a);
    exp_free(partner->u.op.a);
    set_number_from(e, &theirs);
    set_number_from(partner, &mine);
    return fold_node(e);
}

static int fold_dupl(EXPR_N *e)
{
    PAIR_GUARD guard(e);
    if (!guard.entered)
        return R_NOTCONST;
    EXPR_N *partner = e->u.op.b;
    // Only one member of the pair holds the value; the one without it folds its partner's operand.
    EXPR_N *a = e->u.op.a ? e->u.op.a : (partner ? partner->u.op.a : nullptr);
    int ra = a ? fold_node(a) : R_NOTCONST;
    if (ra != R_NUM || !exp_is_number(a))
        return first_error(ra, R_NUM);
    if (!partner) {
        take_place(e, a);
        return R_NUM;
    }
    // The pair is dissolved: the partner keeps the value, or receives it if this node held it, and
    // this node becomes a number copied from it. The partner later folds by itself through the
    // branch above.
    partner->u.op.b = nullptr;
    if (e->u.op.a) {
        partner->u.op.a = e->u.op.a;
        e->u.op.a = nullptr;
    }
    EXPR_N v = *a;
    set_number_from(e, &v);
    return R_NUM;
}

static int fold_attr(EXPR_N *e)
{
    EXPR_N *a = e->u.op.a;
    // The operand is deliberately not folded: the attribute is read from the variable's record,
    // and folding would replace the variable by its value.
    if (!exp_is_var(a))
        return R_NOTCONST;
    MUFOM *rec = var_record(a);
    if (!rec)
        return R_ATTR;
    int rb = fold_node(e->u.op.b);
    if (rb != R_NUM || !exp_is_number(e->u.op.b))
        return rb == R_NUM ? R_NOTCONST : rb;
    uint32_t v;
    switch (cnv_to_int(e->u.op.b)) {
    case 1: v = (uint32_t)(int32_t)rec->type_index; break;
    case 2: v = (uint32_t)rec->type; break;
    case 3: v = (uint32_t)(int32_t)rec->flags; break;
    default: v = 0; break;
    }
    release_operands(e);
    cnv_from_uint(v, e);
    return R_NUM;
}

static int fold_end(EXPR_N *e)
{
    EXPR_N *cond = e->u.op.a, *pair = e->u.op.b;
    int ra = fold_node(cond);
    if (ra != R_NUM || !exp_is_number(cond))
        return first_error(ra, R_NUM);
    if (!pair || pair->code != EXPR_NOP)
        return R_NOTCONST;
    // Only the low 16 bits of the condition count, so 0x10000 selects the second branch.
    bool then = (cnv_to_int(cond) & 0xFFFF) != 0;
    EXPR_N *keep = then ? pair->u.op.a : pair->u.op.b;
    EXPR_N *drop = then ? pair->u.op.b : pair->u.op.a;
    // The rejected branch is released unfolded, so errors inside it are not reported. The pair
    // node is then freed alone, because the kept branch moves into e.
    exp_free(drop);
    exp_free(cond);
    exp_node_free(pair);
    if (!keep) {
        e->code = EXPR_NUM_EMPTY;
        return R_NOTCONST;
    }
    take_place(e, keep);
    return fold_node(e);
}

static int fold_node(EXPR_N *e)
{
    // A missing operand counts as constant so that one-operand codes pass; codes that need both
    // operands are caught by the check further down.
    if (!e)
        return R_NUM;
    if (e->code >= EXPR_USER)
        return func_usr_eval ? func_usr_eval(e, g_value, g_tables) : R_NOTCONST;
    if (exp_is_number(e))
        return R_NUM;
    if (e->code == EXPR_NUM_EMPTY)
        return R_NOTCONST;
    if (exp_is_var(e))
        return fold_var(e);
    if (e->code < 0x90 || e->code > 0xBF)
        return R_NOTCONST;
    // These four must not reach the general folding of both operands: two use b as a partner link,
    // one needs its variable intact, and one folds only the branch it selects.
    switch (e->code) {
    case EXPR_XPART: return fold_exchange(e);
    case EXPR_DUPL: return fold_dupl(e);
    case EXPR_ATTR: return fold_attr(e);
    case EXPR_END: return fold_end(e);
    default: break;
    }
    int ra = fold_node(e->u.op.a);
    int rb = fold_node(e->u.op.b);
    if (e->code != EXPR_NOP && e->code != EXPR_ERR) {
        // A list pair or another constant that is no number cannot take
        // part in arithmetic.
        // A missing operand is no number either (one-operand codes have no b).
        bool unary = e->code == EXPR_ABS || e->code == EXPR_NEG || e->code == EXPR_NOT || e->code == EXPR_IF ||
                     e->code == EXPR_ELSE || e->code == EXPR_ISDEF || e->code == EXPR_EXCH;
        if (ra == R_NUM && !exp_is_number(e->u.op.a))
            ra = R_NOTCONST;
        if (rb == R_NUM && (e->u.op.b ? !exp_is_number(e->u.op.b) : !unary))
            rb = R_NOTCONST;
    }
    if (ra != R_NUM && rb != R_NUM) {
        if (e->code == EXPR_SUB && address_difference(e))
            return fold_node(e);
        return first_error(ra, rb);
    }
    // Moves the constant to the right, 5 + x becoming x + 5, so the addition case below has only
    // one form to handle.
    if (e->code == EXPR_ADD && rb != R_NUM) {
        EXPR_N *t = e->u.op.a;
        e->u.op.a = e->u.op.b;
        e->u.op.b = t;
        ra = rb;
        rb = R_NUM;
    }
    EXPR_N *a = e->u.op.a, *b = e->u.op.b;
    bool both = ra == R_NUM && rb == R_NUM;
    switch (e->code) {
    case EXPR_SHL:
    case EXPR_SHR:
        if (!both)
            return first_error(ra, rb);
        set_result(e, shift(val(a), cnv_to_short(b), e->code == EXPR_SHL));
        return R_NUM;
    case EXPR_EXCH:
        // The operand is the exchanged half, which by now has folded to its partner's value; the
        // node simply takes that number.
        if (ra != R_NUM || !exp_is_number(a))
            return first_error(ra, R_NUM);
        take_a(e);
        return R_NUM;
    case EXPR_NOP:
        return both ? R_NUM : first_error(ra, rb);
    case EXPR_ABS:
        if (ra != R_NUM)
            return first_error(ra, R_NUM);
        // Only a full eight-byte operand with its top bit set is negated; anything else is passed
        // on with its encoding unchanged.
        if (cnv_length(a) == 8 && (int64_t)val(a) < 0)
            set_result(e, 0 - val(a));
        else
            take_a(e);
        return R_NUM;
    case EXPR_NEG:
        if (ra != R_NUM)
            return first_error(ra, R_NUM);
        set_result(e, 0 - val(a));
        return R_NUM;
    case EXPR_NOT:
        if (ra != R_NUM)
            return first_error(ra, R_NUM);
        set_result(e, ~val(a));
        return R_NUM;
    case EXPR_ADD:
        if (both) {
            sum(e, a, b);
            return R_NUM;
        }
        // R_SUM says that a is itself of the form x + c. For (x + 3) + 4 the inner node is reused
        // for 3 + 4 and this node becomes x + inner; folding again yields x + 7.
        if (ra == R_SUM && exp_is_number(b)) {
            // (x + c1) + c2 becomes x + (c1 + c2).
            EXPR_N *inner = a;
            EXPR_N *x = inner->u.op.a;
            inner->u.op.a = inner->u.op.b;
            inner->u.op.b = b;
            e->u.op.a = x;
            e->u.op.b = inner;
            return fold_node(e);
        }
        return is_error(ra) ? ra : R_SUM;
    case EXPR_SUB:
        if (!both)
            return first_error(ra, rb);
        set_result(e, val(a) - val(b));
        return R_NUM;
    case EXPR_DIV:
    case EXPR_MOD:
        if (!both)
            return first_error(ra, rb);
        divide(e, a, b, e->code == EXPR_MOD);
        return R_NUM;
    case EXPR_MUL:
        if (!both)
            return first_error(ra, rb);
        product(e, a, b);
        return R_NUM;
    case EXPR_MAX:
    case EXPR_MIN: {
        if (!both)
            return first_error(ra, rb);
        // The comparison is signed. The chosen operand is moved rather than recomputed, so it
        // keeps its own encoding; when both are equal, b is kept.
        int64_t x = (int64_t)val(a), y = (int64_t)val(b);
        bool take_a = e->code == EXPR_MAX ? x > y : x < y;
        EXPR_N *keep = take_a ? a : b;
        EXPR_N *drop = take_a ? b : a;
        exp_free(drop);
        take_place(e, keep);
        return R_NUM;
    }
    case EXPR_LT:
    case EXPR_GT:
    case EXPR_EQ:
    case EXPR_NE: {
        if (!both)
            return first_error(ra, rb);
        int64_t x = (int64_t)val(a), y = (int64_t)val(b);
        bool t = e->code == EXPR_LT ? x < y : e->code == EXPR_GT ? x > y : e->code == EXPR_EQ ? x == y : x != y;
        set_result(e, t ? 1 : 0);
        return R_NUM;
    }
    case EXPR_AND:
    case EXPR_OR:
    case EXPR_XOR: {
        if (!both)
            return first_error(ra, rb);
        uint64_t x = val(a), y = val(b);
        set_result(e, e->code == EXPR_AND ? (x & y) : e->code == EXPR_OR ? (x | y) : (x ^ y));
        return R_NUM;
    }
    case EXPR_ERR: {
        // The check waits until condition and message number are both constant; until then the
        // node stays in the tree for a later fold.
        if (rb != R_NUM)
            return rb;
        EXPR_N *pair = b;
        if (pair && pair->code == EXPR_NOP && exp_is_number(pair->u.op.a)) {
            const EXPR_N *c = pair->u.op.a;
            bool fired = !(c->code == EXPR_NUM_SHORT && c->u.num[7] == 0);
            if (fired && g_err_hook)
                g_err_hook(exp_err_text(exp_is_number(pair->u.op.b) ? (int)(uint16_t)cnv_to_int(pair->u.op.b) : 0));
        }
        // Once judged, the check is removed and the node becomes its first operand, so folding
        // this tree again does not report it twice. The result is that of the operand, which need
        // not be constant.
        exp_free(pair);
        e->u.op.b = nullptr;
        if (a)
            take_a(e);
        else
            e->code = EXPR_NUM_EMPTY;
        return ra;
    }
    case EXPR_IF:
        // Noted before the test, so an undecided condition also reaches the @ELSE that follows.
        // exp_fold does not reset it, which lets the two stand in separately folded trees.
        g_last_if = ra;
        if (ra != R_NUM)
            return first_error(ra, R_NUM);
        take_a(e);
        return R_NUM;
    case EXPR_ELSE:
        // Decided only when the last @IF was: otherwise the node stays.
        if (g_last_if != R_NUM)
            return ra == R_NUM ? R_NOTCONST : first_error(ra, R_NUM);
        take_a(e);
        return ra == R_NUM ? R_NUM : first_error(ra, R_NUM);
    default:
        return R_NOTCONST;
    }
}

int exp_fold(EXPR_N *tree, exp_value_fn value, const MF_TABLES *tables)
{
    // The previous context is put back at the end, so a callback may itself call exp_fold without
    // disturbing the fold in progress.
    exp_value_fn saved_value = g_value;
    const MF_TABLES *saved_tables = g_tables;
    g_value = value;
    g_tables = tables;
    int r = fold_node(tree);
    g_value = saved_value;
    g_tables = saved_tables;
    // Markers from 0x90 up have a meaning only between folder functions; callers see them as not
    // constant.
    return r >= 0x90 ? R_NOTCONST : r;
}
