// The assembler's node kinds inside the folder: node hooks, conversions
// between numbers, floats and strings, evaluation and lowering, and the
// handlers of the source operators and the checking nodes.
#include "expr.h"

#include "asm.h"
#include "emit.h"
#include "msg.h"
#include "rtval.h"
#include "sect.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

// Evaluates, lowers and manages the assembler's own expression nodes inside the object-module
// folder. Through the hook set by expr_register_usr the folder calls expr_usr_eval, which leads to
// expr_eval_fn and then to a handler from expr_fn_table or the target hook. Handlers rewrite the
// node in place and answer 0 for a number, 1 for a tree that is not constant and 2 when no plain
// number came out, which includes float and string results. The symbol callback and the tables are
// shared statics, saved and restored around nested evaluations.
EXPR_ENV expr_env = {nullptr, nullptr, nullptr, nullptr, 8, 4, 2, 1, "0x", ""};
// Handlers take only a node, so fold reads the callback from here. expr_eval_fn and
// expr_call_handler set it and put the old one back, because folding can re-enter them.
exp_value_fn expr_value_fn;
// Set by expr_usr_eval and expr_fold_label while they run and put back afterwards. While it is
// null, var_record finds only a record that the variable node already points at.
static const MF_TABLES *g_tables;

// Text beyond 511 characters is cut. Without a hook only fatal messages have an effect: they go to
// stderr and end the run with status 2. A hook may return even from a fatal message, so callers
// must still answer something sensible afterwards.
void expr_report(int letter, int number, const char *fmt, ...)
{
    char text[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(text, sizeof text, fmt, ap);
    va_end(ap);
    if (expr_env.report) {
        expr_env.report(letter, number, text);
        return;
    }
    if (letter == 'F') {
        std::fprintf(stderr, "F%03d: %s\n", number, text);
        std::exit(2);
    }
}

// The cast works because the library node is the first member of EXPR_USR. The words behind it
// exist only in nodes allocated with the size that expr_register_usr hands to the library.
static EXPR_USR *usr(EXPR_N *n)
{
    return reinterpret_cast<EXPR_USR *>(n);
}

static const EXPR_USR *usr_c(const EXPR_N *n)
{
    return reinterpret_cast<const EXPR_USR *>(n);
}

// ------------------------------------------------------------ payloads

double expr_float_of(const EXPR_N *node)
{
    // The double is kept as raw bytes in the number payload, so it is copied out rather than read
    // through a cast pointer. The node's code is not checked; the caller must know it is
    // EXPR_FLOAT.
    double d;
    std::memcpy(&d, node->u.num, sizeof d);
    return d;
}

// Nothing is freed here. Operands or a string the node still owns must be released first, as
// h_binary and h_unary do with expr_free_args.
void expr_set_float(EXPR_N *node, double v)
{
    node->code = EXPR_FLOAT;
    std::memcpy(node->u.num, &v, sizeof v);
}

DSTR *expr_string_of(const EXPR_N *node)
{
    DSTR *d;
    std::memcpy(&d, node->u.num, sizeof d);
    return d;
}

void expr_set_string(EXPR_N *node, DSTR *text)
{
    node->code = EXPR_STRING;
    std::memcpy(node->u.num, &text, sizeof text);
}

// Nodes of these codes have a single operand in u.op.a and keep their parameters in the extra
// words. Argument walking and freeing treat them apart and leave u.op.b alone.
static bool is_checking(unsigned code)
{
    return code == EXPR_PCREL || code == 357 || code == EXPR_RANGE_ERR || code == EXPR_RANGE_WARN;
}

// Codes from 360 up carry operand trees like the library's operators. The checking nodes 356 to
// 359 lie below that limit, and the free and copy hooks look after their one operand.
int expr_usr_is_oprnd(const EXPR_N *node)
{
    return exp_is_operand_code(node->code) || node->code >= XOP_LOR;
}

void expr_usr_free(EXPR_N *node)
{
    if (node->code == EXPR_STRING) {
        dstr_free(expr_string_of(node));
        expr_set_string(node, nullptr);
    } else if (is_checking(node->code)) {
        exp_free(node->u.op.a);
        node->u.op.a = nullptr;
    }
}

// Only owned pointers are duplicated, so that the copy and the source can be freed independently.
void expr_usr_copy(EXPR_N *copy, const EXPR_N *source)
{
    if (source->code == EXPR_STRING) {
        DSTR *s = expr_string_of(source);
        expr_set_string(copy, s ? dstr_dup(s) : nullptr);
    } else if (is_checking(source->code)) {
        copy->u.op.a = exp_copy(source->u.op.a);
    }
}

void expr_register_usr(void)
{
    exp_usr_register(expr_usr_eval, expr_usr_is_oprnd, expr_usr_free, expr_usr_copy, sizeof(EXPR_USR));
}

// ----------------------------------------------------------- arguments

static void collect_leaves(EXPR_N *t, EXPR_N **out, int *n, int max)
{
    if (!t)
        return;
    // EXPR_NOP nodes merely chain arguments. They are walked left before right, so NOP(NOP(a, b),
    // c) yields a, b, c in source order.
    if (t->code == EXPR_NOP) {
        collect_leaves(t->u.op.a, out, n, max);
        collect_leaves(t->u.op.b, out, n, max);
        return;
    }
    if (*n < max)
        out[*n] = t;
    // The count runs on past max, so a call with max 0 and a null out array just counts the
    // leaves.
    ++*n;
}

int expr_arg_count(const EXPR_N *node)
{
    if (is_checking(node->code))
        return node->u.op.a ? 1 : 0;
    int n = 0;
    collect_leaves(node->u.op.a, nullptr, &n, 0);
    collect_leaves(node->u.op.b, nullptr, &n, 0);
    return n;
}

EXPR_N *expr_arg(const EXPR_N *node, int i)
{
    if (is_checking(node->code))
        return i == 0 ? node->u.op.a : nullptr;
    // The list is collected afresh on every call, so it reflects arguments folded in place since
    // the last one. An index outside the list, or of 64 and above, answers null.
    EXPR_N *leaves[64];
    int n = 0;
    collect_leaves(node->u.op.a, leaves, &n, 64);
    collect_leaves(node->u.op.b, leaves, &n, 64);
    if (i < 0 || i >= n || i >= 64)
        return nullptr;
    return leaves[i];
}

void expr_free_args(EXPR_N *node)
{
    if (is_checking(node->code)) {
        exp_free(node->u.op.a);
        node->u.op.a = nullptr;
        return;
    }
    EXPR_N *a = node->u.op.a, *b = node->u.op.b;
    // The links are cleared before the trees go, so the node never points at freed operands. Its
    // code stays as it was, and the caller must give it a new meaning.
    node->u.op.a = node->u.op.b = nullptr;
    exp_free(a);
    exp_free(b);
}

// --------------------------------------------------------- conversions

bool expr_is_const(const EXPR_N *node)
{
    return node && (exp_is_number(node) || node->code == EXPR_FLOAT || node->code == EXPR_STRING);
}

// The leading bytes form the number, first character highest, and the text is freed. With the
// default word of 4 bytes "AB" becomes 0x4142, and "ABCDE" becomes 0x41424344 with the E dropped.
void expr_string_to_number(EXPR_N *node)
{
    DSTR *s = expr_string_of(node);
    int32_t len = s ? dstr_len(s) : 0;
    int max = expr_env.word_size * expr_env.bytes_per_mau;
    // The bytes are gathered in a 64-bit integer, so more than 8 would shift the first ones out.
    if (max > 8)
        max = 8;
    int n = len < max ? (int)len : max;
    uint64_t v = 0;
    for (int i = 0; i < n; i++)
        v = (v << 8) | (uint8_t)s->data[i];
    dstr_free(s);
    if (n == 0) {
        std::memset(node->u.num, 0, 8);
        node->code = EXPR_NUM_EMPTY;
    } else {
        cnv_set_bytes(node, v, n);
    }
}

// Truncates toward zero and keeps the low 32 bits; values without an
// integer meaning (infinities, NaN) give 0.
static uint32_t float_low32(double x)
{
    if (!std::isfinite(x))
        return 0;
    // Casting an out-of-range double to an integer is undefined, so the value is first reduced
    // modulo 2^32. fmod keeps the sign: -1.5 truncates to -1, and adding 2^32 gives 0xFFFFFFFF.
    double m = std::fmod(std::trunc(x), 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return (uint32_t)m;
}

// Converts in place and answers 0, or answers -1 and leaves the node alone when it is neither a
// number, a float nor a string.
int expr_to_number(EXPR_N *node)
{
    if (exp_is_number(node))
        return 0;
    if (node->code == EXPR_FLOAT) {
        uint32_t v = float_low32(expr_float_of(node));
        cnv_from_uint(v, node);
        return 0;
    }
    if (node->code == EXPR_STRING) {
        expr_string_to_number(node);
        return 0;
    }
    return -1;
}

static double number_to_double(const EXPR_N *n)
{
    uint64_t v = n->code == EXPR_NUM_EMPTY ? 0 : cnv_to_u64(n);
    // The 64 bits are read as signed. The negation is done on the unsigned value, so the smallest
    // 64-bit integer does not overflow; all bits set gives -1.0.
    if ((int64_t)v < 0)
        return -(double)(0 - v);
    return (double)v;
}

int expr_to_float(EXPR_N *node)
{
    if (node->code == EXPR_FLOAT)
        return 0;
    if (node->code == EXPR_STRING)
        expr_string_to_number(node);
    // An empty string has just become EXPR_NUM_EMPTY, which is named here so that it converts to
    // 0.0 instead of failing.
    if (exp_is_number(node) || node->code == EXPR_NUM_EMPTY) {
        expr_set_float(node, number_to_double(node));
        return 0;
    }
    return -1;
}

// Strings and unfolded trees answer false, so a string has to be turned into a number before its
// truth value is asked for, as fold_logical_operand does.
bool expr_is_nonzero(const EXPR_N *node)
{
    if (node->code == EXPR_FLOAT)
        return expr_float_of(node) != 0.0;
    if (exp_is_number(node))
        return cnv_to_u64(node) != 0;
    return false;
}

// Mode 4 turns every argument into a float, modes 1 to 3 into a number. The conversion is in
// place, so after a failure the arguments before the failing one are already converted.
int expr_args_check(EXPR_N *node, int mode)
{
    if (mode < 1 || mode > 4) {
        expr_report('F', 409, "Assembler internal error");
        return -1;
    }
    int n = expr_arg_count(node);
    for (int i = 0; i < n; i++) {
        EXPR_N *a = expr_arg(node, i);
        if (!expr_is_const(a))
            return -1;
        if ((mode == 4 ? expr_to_float(a) : expr_to_number(a)) != 0)
            return -1;
    }
    return 0;
}

void expr_bad_arg_types(EXPR_N *node)
{
    expr_report('E', 249, "incorrect argument types for function \"%.80s\"", dstr_cstr(expr_to_text(node, 0)));
}

// ----------------------------------------------------------- builders

static void push_check(unsigned code, EXPR_N *operand, uint32_t w0, uint32_t w1, uint32_t w2)
{
    // The operand is handed over, not popped: the new node owns it and is itself left on the
    // library's expression stack.
    EXPR_N *n = exp_node_alloc();
    n->code = (uint16_t)code;
    n->u.op.a = operand;
    EXPR_USR *u = usr(n);
    u->w[0] = w0;
    u->w[1] = w1;
    u->w[2] = w2;
    exp_push(n);
}

void expr_push_pcrel(EXPR_N *operand, int16_t section, int16_t offset, int16_t width)
{
    // Widening through int32_t keeps the sign, so a negative section or offset reads back
    // unchanged when the word is cast to int16_t.
    push_check(EXPR_PCREL, operand, (uint32_t)(int32_t)section, (uint32_t)(int32_t)offset, (uint32_t)(int32_t)width);
}

void expr_push_range_error(EXPR_N *operand, int32_t low, int32_t high, uint32_t pos)
{
    push_check(EXPR_RANGE_ERR, operand, (uint32_t)low, (uint32_t)high, pos);
}

void expr_push_range_warning(EXPR_N *operand, int32_t low, int32_t high, uint32_t pos)
{
    push_check(EXPR_RANGE_WARN, operand, (uint32_t)low, (uint32_t)high, pos);
}

// ------------------------------------------------------------- folding

static int fold(EXPR_N *e)
{
    return exp_fold(e, expr_value_fn, g_tables);
}

// The node takes the place of one of its operands; the other operands are
// released.
static void replace_by(EXPR_N *node, EXPR_N *keep)
{
    // keep must be a direct operand of the node. The other operand is released before the move,
    // because the move overwrites the links to both.
    EXPR_N *a = node->u.op.a, *b = node->u.op.b;
    if (a == keep)
        a = nullptr;
    if (b == keep)
        b = nullptr;
    exp_free(a);
    exp_free(b);
    exp_move_into(node, keep);
}

static void set_number(EXPR_N *node, uint64_t v)
{
    // The operands go first, since the number takes over the payload that links them.
    expr_free_args(node);
    cnv_set_normal(node, v);
}

// Folds the arguments in place and calls the handler only if all of them ended as values.
// Otherwise a purely symbolic node, such as sym + 1, is lowered to library operators and folded
// there.
static int eval_fn_args(EXPR_N *node)
{
    int n = expr_arg_count(node);
    int not_const = 0, gave2 = 0;
    for (int i = 0; i < n; i++) {
        EXPR_N *a = expr_arg(node, i);
        int r = fold(a);
        if (r == 1) {
            not_const++;
        } else if (r == 2) {
            gave2++;
            // An answer of 2 can also mean a float or string constant, which handlers accept. Only
            // an operator left standing makes the argument non-constant.
            if (expr_usr_is_oprnd(a))
                not_const++;
        } else if (r != 0) {
            expr_report('F', 409, "Assembler internal error");
            return 2;
        }
    }
    if (not_const == 0)
        return expr_call_handler(node, expr_value_fn);
    // A non-constant argument next to one that answered 2, for instance a float, keeps the node as
    // it is, so that nothing is lowered around a value that is not a plain number.
    if (gave2)
        return 2;
    if (expr_lower_node(node) == 1)
        return fold(node);
    return 2;
}

// The record a variable node stands for, as the folder finds it.
static MUFOM *var_record(const EXPR_N *v)
{
    if (v->u.var.rec)
        return v->u.var.rec;
    // The low five bits of a variable's code give its letter: 0xD2 & 0x1F is 0x12, and with 0x40
    // set that is 0x52, 'R'.
    return g_tables ? mf_lookup((v->code & 0x1F) | 0x40, v->u.var.index) : nullptr;
}

// A section base R<index> that folds to no number.
static bool open_base(const EXPR_N *v, exp_value_fn value)
{
    MUFOM *rec = v ? var_record(v) : nullptr;
    return !rec || !value(rec) || (rec->flags & (int16_t)0x8000);
}

// The record of a label variable x whose value is R + n (the base first,
// as folding leaves it) with R of no value: the value, or null.
static const EXPR_N *placed_value(const EXPR_N *x, MUFOM **rec, exp_value_fn value)
{
    // A public symbol's variable keeps its name unless its value is a number.
    if (!exp_is_var(x) || x->code == 0xD2 || !value)
        return nullptr;
    *rec = var_record(x);
    if (!*rec || ((*rec)->flags & (int16_t)0x8000))
        return nullptr;
    const EXPR_N *v = value(*rec);
    if (!v || v->code != EXPR_ADD)
        return nullptr;
    const EXPR_N *base = v->u.op.a;
    if (!base || base->code != 0xD2 || !exp_is_number(v->u.op.b) || !open_base(base, value))
        return nullptr;
    return v;
}

// @PCREL(l) of a label l of the emitting section whose value is R + n:
// the distance n - k, the number folding l - (R + k) after lowering gives
// (with k at most 0 the lowered form leaves k out, and the difference is n
// itself).  Every branch to a placed label takes this way; anything else
// is folded as a tree.
static bool pcrel_label_distance(EXPR_N *node, exp_value_fn value)
{
    const EXPR_USR *u = usr_c(node);
    int16_t index = (int16_t)u->w[0];
    const SECTION *s = index > 0 ? sect_get(index) : nullptr;
    // These are the conditions lower_pcrel sets, so the shortcut and the lowered form agree on
    // when a distance can be known.
    if (!s || !(s->flags & SECT_F_SIZES_FINAL) || s->emit_offset < 0)
        return false;
    EXPR_N *x = node->u.op.a;
    MUFOM *rec = nullptr;
    const EXPR_N *v = x && x->code != 0xC9 ? placed_value(x, &rec, value) : nullptr;
    // A label based on another section is left to the tree, because the difference of two open
    // bases is not a number.
    if (!v || v->u.op.a->u.var.index != (uint32_t)index)
        return false;
    MUFOM *here = mf_lookup('R', (uint32_t)index);
    if (here && value(here) && !(here->flags & (int16_t)0x8000))
        return false;
    const EXPR_N *n = v->u.op.b;
    // With a label at R + 0x20, a walk offset of 0x10 and a node offset of 4, k is 0x14 and the
    // distance 0x0C. For a label at R + 4 the unsigned subtraction wraps to the bit pattern of
    // -16.
    int64_t k = (int64_t)s->emit_offset + (int16_t)u->w[1];
    // n belongs to the label's stored value, so the subtraction works on a copy.
    EXPR_N distance = *n;
    if (k > 0)
        cnv_set_normal(&distance, cnv_to_u64(n) - (uint64_t)k);
    exp_free(x);
    node->u.op.a = nullptr;
    node->code = distance.code;
    std::memcpy(node->u.num, distance.u.num, 8);
    return true;
}

static bool sym_busy(MUFOM *sym);

// A symbol's value expression as it stands.  One of the form R + n with R
// of no value is what expr_symbol_value would fold it to.
static EXPR_N *standing_value(MUFOM *rec)
{
    // The value is handed out without folding it, so expr_fold_label can inspect a label without
    // starting a nested evaluation.
    EXPR_N **slot = emit_services.value_slot ? emit_services.value_slot(rec) : nullptr;
    return slot ? *slot : nullptr;
}

bool expr_fold_label(EXPR_N *x)
{
    const MF_TABLES *saved = g_tables;
    // Outside an evaluation g_tables may be null, and a variable known only by its index could
    // then not be looked up.
    g_tables = &mf_tables;
    // A label being folded further up is left to the folder, which reports
    // the recursion once.
    MUFOM *rec = exp_is_var(x) ? var_record(x) : nullptr;
    const EXPR_N *v = rec && !sym_busy(rec) ? placed_value(x, &rec, standing_value) : nullptr;
    g_tables = saved;
    if (!v)
        return false;
    if (x->code != 0xC9) {
        // The node's reference to its record is given back before the move overwrites the pointer.
        // The value is copied because the original stays with the symbol.
        if (x->u.var.rec)
            mf_unref(x->u.var.rec);
        exp_move_into(x, exp_copy(v));
    }
    return true;
}

// Decides who folds the arguments. Range checks, the logical operators, FN_CVS and the target's
// codes receive them as they stand; for a logical operator this lets the left side decide before
// the right one is folded. All other nodes go through eval_fn_args.
int expr_eval_fn(EXPR_N *node, exp_value_fn value)
{
    exp_value_fn saved = expr_value_fn;
    expr_value_fn = value;
    unsigned c = node->code;
    int r;
    if (c == EXPR_PCREL && pcrel_label_distance(node, value))
        r = 0;
    else if (c == EXPR_RANGE_ERR || c == EXPR_RANGE_WARN || c == XOP_LOR || c == XOP_LAND || c == FN_CVS ||
        c >= XOP_TARGET_FIRST)
        r = expr_call_handler(node, value);
    else
        r = eval_fn_args(node);
    expr_value_fn = saved;
    return r;
}

int expr_call_handler(EXPR_N *node, exp_value_fn value)
{
    exp_value_fn saved = expr_value_fn;
    expr_value_fn = value;
    int r;
    // Codes 356 to 426 index the table directly; those above belong to the target and go to its
    // hook in evaluate mode.
    if (node->code >= EXPR_PCREL && node->code <= FN_SIZ) {
        r = expr_fn_table[node->code - EXPR_PCREL](node);
    } else if (expr_env.target_op) {
        r = expr_env.target_op(4, node, nullptr);
    } else {
        expr_report('F', 409, "Assembler internal error");
        r = 2;
    }
    expr_value_fn = saved;
    return r;
}

int expr_usr_eval(EXPR_N *node, exp_value_fn value, const MF_TABLES *tables)
{
    if (node->code == 0)
        return 0;
    // Float and string constants fall in this range. They need no work, but the answer 2 tells the
    // folder that they are not plain numbers.
    if (node->code < EXPR_PCREL)
        return 2;
    const MF_TABLES *saved = g_tables;
    g_tables = tables;
    int r = expr_eval_fn(node, value);
    g_tables = saved;
    return r;
}

// ------------------------------------------------------------ lowering

static uint16_t ieee_of(unsigned code)
{
    // Covers only operators with a one-to-one counterpart, where changing the code is enough and
    // the operands stay. 0 sends the caller on to the cases that need a new tree shape or the
    // target.
    switch (code) {
    case XOP_EQ: return EXPR_EQ;
    case XOP_NE: return EXPR_NE;
    case XOP_GT: return EXPR_GT;
    case XOP_LT: return EXPR_LT;
    case XOP_BOR: return EXPR_OR;
    case XOP_BXOR: return EXPR_XOR;
    case XOP_BAND: return EXPR_AND;
    case XOP_SHL: return EXPR_SHL;
    case XOP_SHR: return EXPR_SHR;
    case XOP_ADD: return EXPR_ADD;
    case XOP_SUB: return EXPR_SUB;
    case XOP_MUL: return EXPR_MUL;
    case XOP_DIV: return EXPR_DIV;
    case XOP_MOD: return EXPR_MOD;
    case XOP_NEG: return EXPR_NEG;
    case XOP_NOT: return EXPR_NOT;
    default: return 0;
    }
}

static EXPR_N *new_node(unsigned code, EXPR_N *a, EXPR_N *b)
{
    EXPR_N *n = exp_node_alloc();
    n->code = (uint16_t)code;
    n->u.op.a = a;
    n->u.op.b = b;
    return n;
}

static EXPR_N *new_number(uint32_t v)
{
    EXPR_N *n = exp_node_alloc();
    cnv_from_uint(v, n);
    return n;
}

// Turns the argument chain into nested two-operand nodes: max(a, b, c), held as NOP(a, b) and c,
// becomes MAX(MAX(a, b), c). It stops at the first node that is not a NOP, so the arguments
// themselves are untouched.
static void recode_minmax(EXPR_N *t, uint16_t code)
{
    if (!t || t->code != EXPR_NOP)
        return;
    t->code = code;
    recode_minmax(t->u.op.a, code);
    recode_minmax(t->u.op.b, code);
}

static int lower_pcrel(EXPR_N *node);
static int lower_range(EXPR_N *node);

// Performs one lowering step in place, on the top node only. 1 means the node was rewritten or
// already was a library node, 2 that it has no lowered form at present.
int expr_lower_node(EXPR_N *e)
{
    unsigned c = e->code;
    if (c < EXPR_USER)
        return 1;
    if (uint16_t ieee = ieee_of(c)) {
        e->code = ieee;
        return 1;
    }
    switch (c) {
    case XOP_GE:
    case XOP_LE: {
        // x >= y is built as (x < y) == 0. For 5 >= 5 the inner test gives 0, and 0 == 0 gives 1.
        EXPR_N *cmp = new_node(c == XOP_GE ? EXPR_LT : EXPR_GT, e->u.op.a, e->u.op.b);
        e->code = EXPR_EQ;
        e->u.op.a = cmp;
        e->u.op.b = new_number(0);
        return 1;
    }
    case XOP_LNOT:
        e->code = EXPR_EQ;
        e->u.op.b = new_number(0);
        return 1;
    case FN_MAX:
    case FN_MIN: {
        uint16_t code = c == FN_MAX ? EXPR_MAX : EXPR_MIN;
        if (!e->u.op.b) {
            // One argument: the function is that argument.
            EXPR_N *a = e->u.op.a;
            if (!a)
                return 2;
            replace_by(e, a);
            return 1;
        }
        e->code = code;
        recode_minmax(e->u.op.a, code);
        recode_minmax(e->u.op.b, code);
        return 1;
    }
    case EXPR_PCREL: return lower_pcrel(e);
    case EXPR_RANGE_ERR:
    case EXPR_RANGE_WARN: return lower_range(e);
    default:
        if (expr_env.target_op)
            return expr_env.target_op(3, e, nullptr);
        return 2;
    }
}

// Lowers the whole tree and answers 0 for a leaf, 1 for a lowered operator and 2 on failure. After
// a failure parts of the tree may already be lowered; expr_evaluate then discards it.
int expr_lower(EXPR_N *e)
{
    if (!e)
        return 0;
    int r = 1;
    // One step can leave another assembler node on top, as when a range warning is replaced by the
    // @PCREL node it wraps, so the step is repeated.
    while (e->code >= EXPR_PCREL && r == 1)
        r = expr_lower_node(e);
    if (e->code >= EXPR_PCREL)
        return 2;
    if (e->code >= 0x90 && e->code <= 0xBF) {
        if (exp_is_paired(e))
            return expr_lower(e->u.op.a);
        int ra = expr_lower(e->u.op.a);
        if (ra == 2)
            return 2;
        return expr_lower(e->u.op.b) == 2 ? 2 : 1;
    }
    if (e->code >= EXPR_USER)
        return 2;
    return 0;
}

// The distance of X from the current location: X - (R + k), k the offset
// of the walk that is emitting the section plus the node's own offset.  It
// needs the section's final item sizes and a walk offset; until both are
// there the node stays.
static int lower_pcrel(EXPR_N *node)
{
    const EXPR_USR *u = usr_c(node);
    int16_t index = (int16_t)u->w[0];
    int16_t offset = (int16_t)u->w[1];
    const SECTION *s = index > 0 ? sect_get(index) : nullptr;
    if (!s || !(s->flags & SECT_F_SIZES_FINAL) || s->emit_offset < 0)
        return 2;
    int64_t k = (int64_t)s->emit_offset + offset;
    EXPR_N *x = node->u.op.a;
    node->u.op.a = nullptr;
    // The operand was detached first, so the stack is its only owner. The pushes build x - (R +
    // k), and the result is popped before it is moved into the node.
    exp_push(x);
    exp_push_var('R', (uint32_t)index);
    if (k > 0) {
        exp_push_uint((uint32_t)k);
        exp_operator(EXPR_ADD);
    }
    EXPR_N *d = exp_operator(EXPR_SUB);
    exp_pop();
    exp_move_into(node, d);
    return 1;
}

static int lower_range(EXPR_N *node)
{
    EXPR_N *x = node->u.op.a;
    node->u.op.a = nullptr;
    // The warning has no lowered form: the check is dropped and only its operand remains.
    if (node->code == EXPR_RANGE_WARN) {
        if (!x)
            return 2;
        exp_move_into(node, x);
        return 1;
    }
    const EXPR_USR *u = usr_c(node);
    // The limits are copied out now, because the final move overwrites the node.
    int32_t low = (int32_t)u->w[0], high = (int32_t)u->w[1];
    int msg = x && x->code == EXPR_PCREL ? 1 : 3;
    exp_push(x);
    // Two copies of x serve the tests and the third stays below as the value. For x = 300 and
    // limits -128 to 127, 300 > 127 gives 1 and 300 < -128 gives 0, so their OR is 1 and EXPR_ERR
    // receives a true condition.
    exp_operator(EXPR_DUPL);
    exp_operator(EXPR_DUPL);
    exp_push_int(high);
    exp_operator(EXPR_GT);
    exp_operator(EXPR_EXCH);
    exp_push_int(low);
    exp_operator(EXPR_LT);
    exp_operator(EXPR_OR);
    exp_push_int(msg);
    EXPR_N *err = exp_operator(EXPR_ERR);
    exp_pop();
    exp_move_into(node, err);
    return 1;
}

// ----------------------------------------------------------- evaluation

int expr_evaluate(EXPR_N *e, int, int lower)
{
    if (!lower) {
        // The second pass works on the tree as the first one rewrote it, and only its answer
        // counts.
        fold(e);
        int r = fold(e);
        if (r != 2)
            return r;
    } else {
        fold(e);
    }
    // A float or string left at the top becomes a number here, so 2.75 ends as 2.
    if (e->code == EXPR_FLOAT || e->code == EXPR_STRING) {
        expr_to_number(e);
        return 0;
    }
    if (!lower)
        return 2;
    int r;
    if (e->code >= EXPR_PCREL || exp_is_operand_code(e->code) || e->code == EXPR_NOP) {
        if (expr_lower(e) == 2) {
            // A tree that cannot be lowered is released and replaced by 0, so that the caller
            // still holds a number node next to the answer -1.
            exp_free_contents(e);
            cnv_set_normal(e, 0);
            return -1;
        }
        r = expr_evaluate(e, 0, 0);
    } else if (e->code >= EXPR_USER) {
        r = 2;
    } else {
        r = expr_evaluate(e, 0, 0);
    }
    if (r == 2) {
        exp_free_contents(e);
        cnv_set_normal(e, 0);
        return -1;
    }
    return r;
}

// ------------------------------------------------- operator handlers

static int h_binary(EXPR_N *node)
{
    EXPR_N *a = node->u.op.a, *b = node->u.op.b;
    if (!a || !b)
        return 2;
    // Strings become numbers before the float test, so "A" + 1.5 is computed as 65 + 1.5.
    if (a->code == EXPR_STRING)
        expr_string_to_number(a);
    if (b->code == EXPR_STRING)
        expr_string_to_number(b);
    unsigned c = node->code;
    if (a->code == EXPR_FLOAT || b->code == EXPR_FLOAT) {
        // The test relies on the enum keeping the bit operators and shifts adjacent. They have no
        // meaning for floats, so E249 is reported and the node becomes 0.
        if (c >= XOP_BOR && c <= XOP_SHR) {
            expr_bad_arg_types(node);
            set_number(node, 0);
            return 0;
        }
        if (expr_to_float(a) != 0 || expr_to_float(b) != 0)
            return 2;
        double x = expr_float_of(a), y = expr_float_of(b);
        switch (c) {
        case XOP_EQ: set_number(node, x == y); return 0;
        case XOP_NE: set_number(node, x != y); return 0;
        case XOP_GE: set_number(node, x >= y); return 0;
        case XOP_GT: set_number(node, x > y); return 0;
        case XOP_LE: set_number(node, x <= y); return 0;
        case XOP_LT: set_number(node, x < y); return 0;
        default: break;
        }
        double r;
        switch (c) {
        case XOP_ADD: r = x + y; break;
        case XOP_SUB: r = x - y; break;
        case XOP_MUL: r = x * y; break;
        case XOP_DIV:
            // After the report the dividend stands in as the result, which keeps infinities and
            // NaN out of later folding.
            if (y == 0.0) {
                expr_report('E', 256, "integral divide by zero");
                r = x;
            } else {
                r = x / y;
            }
            break;
        case XOP_MOD: r = y == 0.0 ? x : std::fmod(x, y); break;
        default: return 2;
        }
        expr_free_args(node);
        expr_set_float(node, r);
        // The result is a float, not a plain number, hence 2; callers recognise it by its code.
        return 2;
    }
    if (!exp_is_number(a) || !exp_is_number(b))
        return 2;
    // Caught before lowering, so the folder is not handed a zero divisor. The dividend remains as
    // the value: 7 / 0 gives 7 after the error.
    if ((c == XOP_DIV || c == XOP_MOD) && cnv_to_u64(b) == 0) {
        expr_report('E', 256, "integral divide by zero");
        replace_by(node, a);
        return 0;
    }
    if (expr_lower_node(node) != 1)
        return 2;
    return fold(node);
}

static int h_unary(EXPR_N *node)
{
    EXPR_N *a = node->u.op.a;
    if (!a)
        return 2;
    if (a->code == EXPR_STRING)
        expr_string_to_number(a);
    switch (node->code) {
    case XOP_PLUS:
        replace_by(node, a);
        return node->code >= EXPR_USER ? 2 : 0;
    case XOP_NEG:
        if (a->code == EXPR_FLOAT) {
            double x = expr_float_of(a);
            expr_free_args(node);
            // Subtracting from 0.0 gives plain 0.0 for a zero operand, where negation would give
            // -0.0.
            expr_set_float(node, 0.0 - x);
            return 2;
        }
        break;
    case XOP_NOT:
        if (a->code == EXPR_FLOAT)
            return 2;
        break;
    case XOP_LNOT:
        if (a->code == EXPR_FLOAT || exp_is_number(a)) {
            bool zero = !expr_is_nonzero(a);
            set_number(node, zero ? 1 : 0);
            return 0;
        }
        return 2;
    default: break;
    }
    if (!exp_is_number(a))
        return 2;
    if (expr_lower_node(node) != 1)
        return 2;
    return fold(node);
}

// Folds an operand of a logical operator; a float or string constant
// becomes a number.
static int fold_logical_operand(EXPR_N *t)
{
    int r = fold(t);
    // A string counts by its bytes, so the text "0" is true: its value is 0x30.
    if (t->code == EXPR_FLOAT || t->code == EXPR_STRING) {
        expr_to_number(t);
        return 0;
    }
    return r;
}

static int fold_logical(EXPR_N *node, int ra, int rb)
{
    EXPR_N *sides[2] = {node->u.op.a, node->u.op.b};
    int rs[2] = {ra, rb};
    // Both sides are checked before either is changed, so a refusal leaves the node whole.
    for (int i = 0; i < 2; i++)
        if (rs[i] == 2 && !expr_is_const(sides[i]))
            return 2;
    for (int i = 0; i < 2; i++) {
        expr_to_number(sides[i]);
        // Each side is reduced to 0 or 1 first, because the lowered operator works on bits: 2 & 1
        // is 0, while (2 != 0) & (1 != 0) is 1.
        EXPR_N *test = new_node(EXPR_NE, sides[i], new_number(0));
        if (i == 0)
            node->u.op.a = test;
        else
            node->u.op.b = test;
    }
    node->code = node->code == XOP_LOR ? EXPR_OR : EXPR_AND;
    return 1;
}

static int h_logical(EXPR_N *node)
{
    EXPR_N *a = node->u.op.a, *b = node->u.op.b;
    if (!a || !b) {
        expr_report('F', 409, "Assembler internal error");
        return 2;
    }
    if (node->code != XOP_LAND && node->code != XOP_LOR) {
        expr_report('F', 409, "Assembler internal error");
        return 2;
    }
    // The right operand is not looked at when the left one decides.
    int ra = fold_logical_operand(a);
    bool ca = ra == 0 && exp_is_number(a);
    bool ta = ca && expr_is_nonzero(a);
    // A true left side decides || and a false one decides &&: 1 || x becomes 1 and 0 && x becomes
    // 0 without x being folded.
    if (ca && ta == (node->code == XOP_LOR)) {
        set_number(node, ta ? 1 : 0);
        return 0;
    }
    int rb = fold_logical_operand(b);
    bool cb = rb == 0 && exp_is_number(b);
    bool tb = cb && expr_is_nonzero(b);
    if (node->code == XOP_LAND) {
        if (ca && !ta) {
            set_number(node, 0);
            return 0;
        }
        // The left constant did not decide, so the truth of the right one is the result: 1 && 5
        // gives 1.
        if (ca && cb) {
            set_number(node, tb);
            return 0;
        }
    } else if (node->code == XOP_LOR) {
        if (ca && ta) {
            set_number(node, 1);
            return 0;
        }
        if (ca && cb) {
            set_number(node, tb);
            return 0;
        }
    } else {
        expr_report('F', 409, "Assembler internal error");
        return 2;
    }
    return fold_logical(node, ra, rb);
}

// --------------------------------------------------- checking nodes

static int h_pcrel(EXPR_N *node)
{
    // If lowering is not possible yet, the node is unchanged and can be evaluated again once the
    // section has its final sizes and a walk offset.
    if (lower_pcrel(node) == 2)
        return 2;
    return fold(node);
}

// Fills the place of code 357, so that the entries after it keep their index.
static int h_unused(EXPR_N *)
{
    return 2;
}

static int h_range(EXPR_N *node)
{
    EXPR_N *x = node->u.op.a;
    if (!x)
        return 2;
    int r = fold(x);
    // A float or string constant answers 2 but can still be checked once it is a number.
    if (r == 2 && expr_is_const(x))
        r = expr_to_number(x) == 0 ? 0 : 2;
    const EXPR_USR *u = usr_c(node);
    int32_t low = (int32_t)u->w[0], high = (int32_t)u->w[1];
    if (r == 1) {
        // Not constant: the operand range analysis may know it fits.
        if (!emit_services.xr_in_range || !emit_services.xr_in_range(x, low, high))
            return 2;
        // The check is removed for good and the operand takes its place. When the range is not
        // known the node stays, so that it can be checked or lowered later.
        node->u.op.a = nullptr;
        exp_move_into(node, x);
        return r;
    }
    if (r != 0 || !exp_is_number(x))
        return 2;
    int32_t v = cnv_to_int(x);
    // The size test catches values whose low 32 bits alone would pass: 0x100000005 cut to 32 bits
    // is 5 and would fit limits of 0 to 10.
    if (cnv_signed_size(x) > 4 || v < low || v > high) {
        bool err = node->code == EXPR_RANGE_ERR;
        // Reported at the position of the check.
        if (g_asm && g_asm->msgs)
            msg_push_pos(g_asm->msgs, u->w[2]);
        // Limits starting below zero are shown as signed decimals, the others in hexadecimal.
        if (low < 0)
            expr_report(err ? 'E' : 'W', err ? 295 : 140, "expression must be between %ld and %ld", (long)low,
                        (long)high);
        else
            expr_report(err ? 'E' : 'W', err ? 294 : 139, "expression must be between %lX and %lX (hexadecimal)",
                        (unsigned long)(uint32_t)low, (unsigned long)(uint32_t)high);
        if (g_asm && g_asm->msgs)
            msg_pop_pos(g_asm->msgs);
    }
    // The value replaces the check even when it was out of range; the report does not alter it.
    node->u.op.a = nullptr;
    exp_move_into(node, x);
    return 0;
}

// The @-function handlers live with the functions.
int expr_fn_dispatch(EXPR_N *node);

// The order must follow the enum: 4 checking codes, 2 logical, 16 binary and 4 unary operators,
// then 45 functions, 71 in all. A code added in between needs its entry at the same place.
const expr_fn_handler expr_fn_table[71] = {
    h_pcrel, h_unused, h_range, h_range,
    h_logical, h_logical, h_binary, h_binary, h_binary, h_binary, h_binary, h_binary, h_binary, h_binary,
    h_binary, h_binary, h_binary, h_binary, h_binary, h_binary, h_binary, h_binary,
    h_unary, h_unary, h_unary, h_unary,
#define F expr_fn_dispatch
    F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F,
    F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F,
#undef F
};

// ------------------------------------------------------- symbol values

// The symbols whose value is being folded (the being-evaluated mark).
static std::vector<MUFOM *> g_busy;

static bool sym_busy(MUFOM *sym)
{
    if (emit_services.is_busy)
        return emit_services.is_busy(sym) != 0;
    return std::find(g_busy.begin(), g_busy.end(), sym) != g_busy.end();
}

static void sym_set_busy(MUFOM *sym, bool on)
{
    if (emit_services.set_busy)
        emit_services.set_busy(sym, on);
    // The list is kept up even when the hook holds the mark. Marks nest, so clearing one removes
    // the latest entry and must pair with the latest setting.
    if (on)
        g_busy.push_back(sym);
    else if (!g_busy.empty())
        g_busy.pop_back();
}

// Folds the symbol's stored value in place and returns it, or null if there is none. The tree
// still belongs to the symbol's slot, so a caller that wants to keep or change it must copy it.
EXPR_N *expr_symbol_value(MUFOM *sym)
{
    if (!sym)
        return nullptr;
    if (exp_value_pos)
        exp_value_pos(sym, 1);
    EXPR_N **slot = emit_services.value_slot ? emit_services.value_slot(sym) : nullptr;
    EXPR_N *result = nullptr;
    if (sym_busy(sym)) {
        expr_report('E', 253, "recursive definition of symbol \"%.40s\"", sym->name ? sym->name : "<nameless>");
        // The value is being folded further up: the fold that marked the
        // symbol busy frees it once it is done with it.
        if (slot)
            *slot = nullptr;
    } else if (slot && *slot) {
        EXPR_N *own = *slot;
        sym_set_busy(sym, true);
        exp_fold(own, expr_symbol_value, g_tables);
        // A cleared slot means the fold came back to this symbol. With a = b + 1 and b = a,
        // folding a asks for b and then for a again, which reports E253 and empties the slot of a;
        // the tree is released here, after its fold has finished.
        if (*slot != own) {
            exp_free(own);
            sym_set_busy(sym, false);
            if (exp_value_pos)
                exp_value_pos(sym, 0);
            return nullptr;
        }
        EXPR_N *v = *slot;
        // A value that is merely another symbol is replaced by a copy of that symbol's value, so
        // with a = b and b = 5 the slot of a holds its own 5. The busy mark is still set, so a
        // loop through the other symbol is noticed.
        if (v && exp_is_var(v) && v->u.var.rec && v->u.var.rec != sym) {
            EXPR_N *other = expr_symbol_value(v->u.var.rec);
            if (other && *slot) {
                EXPR_N *copy = exp_copy(other);
                exp_free(*slot);
                *slot = copy;
            }
        }
        sym_set_busy(sym, false);
        result = *slot;
    }
    if (exp_value_pos)
        exp_value_pos(sym, 0);
    return result;
}
