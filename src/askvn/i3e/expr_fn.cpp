// The built-in @-functions: floating-point, integer and string functions,
// the functions that only the macro level can expand, and the syntax texts
// that messages quote.
#include "expr.h"
#include "rtval.h"
#include "util.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

// The node takes the result; its arguments are released first.
static void result_number(EXPR_N *node, uint64_t v)
{
    // Arguments are gone after this call, so callers read everything they need from them first. A
    // call such as result_float(node, std::fabs(expr_float_of(a))) is fine because its parameter
    // is evaluated before the release.
    expr_free_args(node);
    cnv_set_normal(node, v);
}

static void result_uint(EXPR_N *node, uint32_t v)
{
    expr_free_args(node);
    cnv_from_uint(v, node);
}

static void result_float(EXPR_N *node, double v)
{
    expr_free_args(node);
    expr_set_float(node, v);
}

// The string must not belong to an argument, since the arguments are released before it is stored.
// fn_sub and fn_cat therefore build a new DSTR, and they do not free it after this call.
static void result_string(EXPR_N *node, DSTR *s)
{
    expr_free_args(node);
    expr_set_string(node, s);
}

// Used by functions that rewrite the node into an ordinary expression and leave the arithmetic to
// the folder. Its return code becomes the result of the dispatch.
static int fold_current(EXPR_N *e)
{
    return exp_fold(e, expr_value_fn, nullptr);
}

static const char *fn_name(int code, const char *fallback)
{
    // The keyword callback is optional and may know no name for the code; both cases give the
    // fallback.
    const char *k = expr_env.keyword ? expr_env.keyword(code) : nullptr;
    return k ? k : fallback;
}

// The parser checks argument counts; a node built with fewer arguments
// than its function needs is reported like unsuitable arguments and stays.
static bool has_args(EXPR_N *node, int n)
{
    if (expr_arg_count(node) >= n)
        return true;
    expr_bad_arg_types(node);
    return false;
}

// ----------------------------------------------------- float functions

static double (*float_fn1(int code))(double)
{
    // A null result means that the code is not a one-argument float function. expr_fn_dispatch
    // uses that as its routing test and float_function calls the pointer unchecked, so a case
    // added here is routed without further changes.
    switch (code) {
    case FN_ACS: return std::acos;
    case FN_ASN: return std::asin;
    case FN_ATN: return std::atan;
    case FN_CEL: return std::ceil;
    case FN_COH: return std::cosh;
    case FN_COS: return std::cos;
    case FN_FLR: return std::floor;
    case FN_L10: return std::log10;
    case FN_LOG: return std::log;
    case FN_SIN: return std::sin;
    case FN_SNH: return std::sinh;
    case FN_SQT: return std::sqrt;
    case FN_TAN: return std::tan;
    case FN_TNH: return std::tanh;
    case FN_XPN: return std::exp;
    default: return nullptr;
    }
}

static int float_function(EXPR_N *node)
{
    // The condition covers both codes before the ?, so @AT2 and @POW need two arguments and the
    // others one. Kind 4 goes with functions that read their arguments as floating point, kind 3
    // with those that read integers.
    if (!has_args(node, node->code == FN_AT2 || node->code == FN_POW ? 2 : 1) || expr_args_check(node, 4) != 0)
        return 2;
    int code = node->code;
    double x = expr_arg(node, 0) ? expr_float_of(expr_arg(node, 0)) : 0.0;
    double y = expr_arg(node, 1) ? expr_float_of(expr_arg(node, 1)) : 0.0;
    double r;
    // The order follows the library's atan2, whose first parameter is the ordinate: @AT2(1,0)
    // gives about 1.5708, not 0.
    if (code == FN_AT2)
        r = std::atan2(x, y);
    else if (code == FN_POW)
        r = std::pow(x, y);
    else
        r = float_fn1(code)(x);
    result_float(node, r);
    return 2;
}

// -------------------------------------------------- integer functions

static int fn_abs(EXPR_N *node)
{
    EXPR_N *a = expr_arg(node, 0);
    if (!a)
        return 2;
    if (a->code == EXPR_FLOAT) {
        result_float(node, std::fabs(expr_float_of(a)));
        return 2;
    }
    // The integer case becomes an EXPR_ABS node and is folded like any other operator. A string is
    // converted to a number in place first.
    if (exp_is_number(a) || a->code == EXPR_STRING) {
        expr_to_number(a);
        // The copy is needed because expr_free_args releases the original argument, which would
        // leave the new operand pointing at freed memory.
        EXPR_N *arg = exp_copy(a);
        expr_free_args(node);
        node->code = EXPR_ABS;
        node->u.op.a = arg;
        return fold_current(node);
    }
    return 2;
}

// One floating-point argument moves the whole comparison to double; otherwise the node is lowered
// to an integer expression and folded. @MAX(2,3.5,1) starts with best at 2.0, takes 3.5, skips 1
// and ends as the float 3.5.
static int fn_minmax(EXPR_N *node)
{
    int n = expr_arg_count(node);
    bool any_float = false;
    for (int i = 0; i < n; i++)
        if (expr_arg(node, i)->code == EXPR_FLOAT)
            any_float = true;
    bool is_max = node->code == FN_MAX;
    if (!has_args(node, 1))
        return 2;
    if (!any_float) {
        if (expr_args_check(node, 3) != 0)
            return 2;
        if (expr_lower_node(node) != 1)
            return 2;
        return fold_current(node);
    }
    if (expr_args_check(node, 4) != 0)
        return 2;
    double best = expr_float_of(expr_arg(node, 0));
    for (int i = 1; i < n; i++) {
        double v = expr_float_of(expr_arg(node, i));
        if (is_max ? v > best : v < best)
            best = v;
    }
    result_float(node, best);
    return 2;
}

// The mask keeps 15 bits, so values run from 0 to 32767, which the C library's generator covers on
// every platform. The result is a float node, not an integer.
static int fn_rnd(EXPR_N *node)
{
    // The generator keeps the library's default seed, so that two
    // assemblies of one source give the same values.
    result_float(node, (double)(std::rand() & 0x7FFF));
    return 2;
}

// A missing argument, or one that cannot become a number, leaves s at 0, so the node still turns
// into an integer.
static int fn_sgn(EXPR_N *node)
{
    EXPR_N *a = expr_arg(node, 0);
    int64_t s = 0;
    if (a && a->code == EXPR_FLOAT) {
        double x = expr_float_of(a);
        s = x > 0 ? 1 : x < 0 ? -1 : 0;
    } else if (a && expr_to_number(a) == 0) {
        uint64_t v = cnv_to_u64(a);
        // The 64-bit value is read as two's complement, so a set top bit means negative. The -1 is
        // later passed on as all one bits.
        s = (int64_t)v < 0 ? -1 : v != 0 ? 1 : 0;
    }
    result_number(node, (uint64_t)s);
    return 0;
}

// expr_to_float converts the argument in place; if that fails, the function returns before the
// node is replaced.
static int fn_cvf(EXPR_N *node)
{
    EXPR_N *a = expr_arg(node, 0);
    if (!a || expr_to_float(a) != 0)
        return 2;
    result_float(node, expr_float_of(a));
    return 2;
}

static int fn_cvi(EXPR_N *node)
{
    EXPR_N *a = expr_arg(node, 0);
    if (!a)
        return 2;
    if (a->code == EXPR_FLOAT) {
        // Fractions are cut towards zero, so -2.7 becomes -2 and not -3.
        double x = std::trunc(expr_float_of(a));
        int64_t v;
        // Only NaN differs from itself. It needs its own branch because converting it to an
        // integer is undefined in C++.
        if (!(x == x))
            v = 0;
        else if (x >= 9223372036854775807.0)
            v = INT64_MAX;
        else if (x <= -9223372036854775808.0)
            v = INT64_MIN;
        else
            v = (int64_t)x;
        expr_free_args(node);
        cnv_set_bytes(node, (uint64_t)v, 8);
        return 0;
    }
    if (expr_to_number(a) != 0)
        return 2;
    // A copy by value keeps the code and the eight number bytes alive after the argument is
    // released. Only these two are put into the node, so the argument's own number form is
    // preserved.
    EXPR_N keep = *a;
    expr_free_args(node);
    node->code = keep.code;
    std::memcpy(node->u.num, keep.u.num, 8);
    return 0;
}

// The node is replaced by its second argument and folded. The first argument, one of the letters
// in the syntax text, is released without being read.
static int fn_cvs(EXPR_N *node)
{
    EXPR_N *value = expr_arg(node, 1);
    if (!value)
        return 2;
    // Detach the second argument, release the rest and take its place.
    EXPR_N *copy = exp_copy(value);
    expr_free_args(node);
    exp_move_into(node, copy);
    return fold_current(node);
}

// A 16-bit argument value, or the default when the argument is missing.
static int32_t arg16(EXPR_N *node, int i, int32_t dflt)
{
    EXPR_N *a = expr_arg(node, i);
    return a ? cnv_to_short(a) : dflt;
}

// Clamps a bit position or count to the range 0 to bits_per_mau. With 16 bits per unit, 20 becomes
// 16 and -3 becomes 0.
static int32_t limit_bits(int32_t v)
{
    if (v > expr_env.bits_per_mau)
        return expr_env.bits_per_mau;
    return v < 0 ? 0 : v;
}

static uint32_t half_word_mask(void)
{
    int bits = expr_env.half_size * expr_env.bits_per_mau;
    // Shifting a 32-bit value by 32 or more is undefined, so wide halves take the full mask
    // directly. A half of one 16-bit unit gives 0xFFFF.
    return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1;
}

static int fn_fld(EXPR_N *node)
{
    if (!has_args(node, 3) || expr_args_check(node, 3) != 0)
        return 2;
    // Arguments 2 and 3 are width and start, in that order; a missing start means bit 0.
    int32_t start = limit_bits(arg16(node, 3, 0));
    int32_t width = limit_bits(arg16(node, 2, 0));
    uint32_t mask = ((1u << width) - 1) << start;
    uint32_t base = (uint32_t)cnv_to_int(expr_arg(node, 0)) & half_word_mask();
    uint32_t value = (uint32_t)cnv_to_int(expr_arg(node, 1)) & half_word_mask();
    // Bits of the base outside the field survive, and excess bits of the value are cut off. On a
    // 16-bit half, base 0xFF, value 5, width 4 and start 4 give mask 0xF0, then 0x0F | 0x50, which
    // is 0x5F.
    result_uint(node, (base & ~mask) | ((value << start) & mask));
    return 0;
}

static int fn_fraction(EXPR_N *node)
{
    // @FRC fills a half word and @LFR a full word, both counted in bytes. The limits that follow
    // keep n between 1 and 8, the size of buf.
    int n = node->code == FN_FRC ? expr_env.bytes_per_mau * expr_env.half_size
                                 : expr_env.word_size * expr_env.bytes_per_mau;
    if (n > 8)
        n = 8;
    if (n < 1)
        n = 1;
    if (!has_args(node, 1) || expr_args_check(node, 4) != 0)
        return 2;
    unsigned char buf[8] = {};
    // Saturation only warns; the bytes left in buf are still used as the result.
    if (frc_from_double(expr_float_of(expr_arg(node, 0)), buf, n))
        expr_report('W', 122, "fractional has been saturated because it is outside the fractional domain");
    // buf holds the most significant byte first, so the two bytes 0x40 0x00 become 0x4000.
    uint64_t v = 0;
    for (int i = 0; i < n; i++)
        v = (v << 8) | buf[i];
    expr_free_args(node);
    cnv_set_bytes(node, v, n);
    return 0;
}

static int fn_lng(EXPR_N *node)
{
    if (!has_args(node, 2) || expr_args_check(node, 3) != 0)
        return 2;
    // Both halves are cut to 16 bits whatever the target's half size is. A low part of -1 thus
    // becomes 0xFFFF and does not spill into the high half: 0x1234 and 0x5678 give 0x12345678.
    uint32_t hi = (uint32_t)cnv_to_int(expr_arg(node, 0)) & 0xFFFF;
    uint32_t lo = (uint32_t)cnv_to_int(expr_arg(node, 1)) & 0xFFFF;
    expr_free_args(node);
    cnv_set_bytes(node, (hi << 16) | lo, 4);
    return 0;
}

// Reverses the lowest n bits and keeps those above them; without a second argument n is
// bits_per_mau. For 0x13 and n = 4, the low bits 0011 become 1100 and the kept part is 0x10,
// giving 0x1C.
static int fn_rvb(EXPR_N *node)
{
    if (!has_args(node, 1) || expr_args_check(node, 3) != 0)
        return 2;
    int32_t n = limit_bits(arg16(node, 1, expr_env.bits_per_mau));
    uint32_t x = (uint32_t)cnv_to_int(expr_arg(node, 0)) & half_word_mask();
    uint32_t low = 0;
    for (int32_t i = 0; i < n; i++)
        if (x & (1u << i))
            low |= 1u << (n - 1 - i);
    // The test for 32 avoids an undefined shift; with all bits reversed there is nothing to keep.
    uint32_t keep = n >= 32 ? 0 : x & ~((1u << n) - 1);
    result_uint(node, keep | low);
    return 0;
}

// --------------------------------------------------- string functions

static DSTR *string_arg(EXPR_N *node, int i)
{
    EXPR_N *a = expr_arg(node, i);
    return a && a->code == EXPR_STRING ? expr_string_of(a) : nullptr;
}

static int32_t slen(DSTR *s)
{
    // A null string counts as empty, so callers must check the length before they touch data.
    return s ? dstr_len(s) : 0;
}

static int fn_len(EXPR_N *node)
{
    EXPR_N *a = expr_arg(node, 0);
    // An unsuitable argument is reported, and the node still becomes the number 0 so that
    // evaluation can go on.
    if (!a || a->code != EXPR_STRING) {
        expr_bad_arg_types(node);
        result_number(node, 0);
        return 0;
    }
    result_number(node, (uint64_t)slen(expr_string_of(a)));
    return 0;
}

static int fn_pos(EXPR_N *node)
{
    int32_t start = 0;
    if (EXPR_N *third = expr_arg(node, 2)) {
        // An unusable start is reported, but the search still runs from position 0.
        if (expr_to_number(third) == 0) {
            start = cnv_to_short(third);
        } else {
            expr_bad_arg_types(node);
        }
    }
    DSTR *s1 = string_arg(node, 0), *s2 = string_arg(node, 1);
    EXPR_N *a1 = expr_arg(node, 0), *a2 = expr_arg(node, 1);
    // The node codes are checked again because a null from string_arg does not tell a missing or
    // non-string argument from a string node without text.
    if (!a1 || !a2 || a1->code != EXPR_STRING || a2->code != EXPR_STRING) {
        expr_bad_arg_types(node);
        result_number(node, 0);
        return 0;
    }
    int32_t l1 = slen(s1), l2 = slen(s2);
    // A start equal to the length is accepted; it can match only an empty search string. Beyond
    // that, the length is returned along with the error.
    if (start > l1) {
        expr_report('E', 251, "%s(,,%d) start argument past end of string", fn_name(FN_POS, "@POS"), (int)start);
        result_number(node, (uint64_t)l1);
        return 0;
    }
    // A negative start searches from the beginning.
    if (start < 0)
        start = 0;
    // Positions count from 0, and the length of the first string means "not found": searching
    // "abc" for "x" gives 3, searching it for "c" gives 2.
    int32_t found = l1;
    // The bound keeps the comparison inside the first string, and a longer search string never
    // enters the loop.
    for (int32_t i = start; i + l2 <= l1; i++)
        if (l2 == 0 || std::memcmp(s1->data + i, s2->data, (size_t)l2) == 0) {
            found = i;
            break;
        }
    result_number(node, (uint64_t)found);
    return 0;
}

static int fn_scp(EXPR_N *node)
{
    EXPR_N *a1 = expr_arg(node, 0), *a2 = expr_arg(node, 1);
    if (!a1 || !a2 || a1->code != EXPR_STRING || a2->code != EXPR_STRING) {
        expr_bad_arg_types(node);
        result_number(node, 1);
        return 0;
    }
    DSTR *s1 = expr_string_of(a1), *s2 = expr_string_of(a2);
    int32_t l1 = slen(s1), l2 = slen(s2);
    // Lengths are compared first, so memcmp never reads past the shorter string. The comparison is
    // bytewise, so case matters. Two empty strings are equal without their data being touched.
    bool same = l1 == l2 && (l1 == 0 || std::memcmp(s1->data, s2->data, (size_t)l1) == 0);
    result_number(node, same ? 1 : 0);
    return 0;
}

static int fn_sub(EXPR_N *node)
{
    // Limits the function to one message, however many of its arguments are unsuitable. A bad
    // start or length is then taken as 0.
    bool reported = false;
    int32_t v[2] = {0, 0};
    for (int i = 0; i < 2; i++) {
        EXPR_N *a = expr_arg(node, i + 1);
        if (a && expr_to_number(a) == 0) {
            v[i] = cnv_to_short(a);
        } else if (!reported) {
            expr_bad_arg_types(node);
            reported = true;
        }
    }
    EXPR_N *a0 = expr_arg(node, 0);
    if (!a0 || a0->code != EXPR_STRING) {
        if (!reported)
            expr_bad_arg_types(node);
        result_number(node, 0);
        return 0;
    }
    DSTR *s = expr_string_of(a0);
    int32_t len = slen(s);
    // Negative starts and lengths count as 0, so the result stays inside
    // the string.
    int32_t start = v[0] < 0 ? 0 : v[0], count = v[1] < 0 ? 0 : v[1];
    // Both ends are cut to the string's length. For 5 characters, start 3 and length 10 give 3 to
    // 5, two characters; start 8 gives 5 to 5, an empty string.
    int32_t from = start < len ? start : len;
    int32_t to = start + count < len ? start + count : len;
    DSTR *r = dstr_new(to - from + 1);
    if (to > from)
        dstr_append_mem(r, s->data + from, to - from);
    result_string(node, r);
    return 2;
}

static int fn_cat(EXPR_N *node)
{
    DSTR *r = dstr_new(16);
    for (int i = 0; i < 2; i++) {
        EXPR_N *a = expr_arg(node, i);
        if (a && a->code == EXPR_STRING) {
            DSTR *s = expr_string_of(a);
            if (slen(s))
                dstr_append_mem(r, s->data, slen(s));
        } else if (a && expr_is_const(a) && expr_to_number(a) == 0) {
            // A constant number adds a single character made of its low 8 bits, so 65 and 0x141
            // both add "A".
            dstr_putc(r, (int)(uint8_t)cnv_to_int(a));
        } else {
            // The partly built string has no owner yet, so it must be freed before this early
            // return.
            dstr_free(r);
            expr_bad_arg_types(node);
            result_number(node, 1);
            return 0;
        }
    }
    result_string(node, r);
    return 2;
}

// ------------------------------------------- functions of the macro level

static const char *macro_level_text(int code)
{
    // Non-null marks a code that cannot be evaluated at this level; the text is what the message
    // quotes.
    switch (code) {
    case FN_LST: return "@LST()";
    case FN_ARG: return "@ARG()";
    case FN_CNT: return "@CNT()";
    case FN_MAC: return "@MAC()";
    case FN_MXP: return "@MXP()";
    case FN_DEF: return "@DEF()";
    case FN_DSP: return "<bi_dsp>";
    case FN_OWN: return "<bi_as77>";
    case FN_OFS: return "@OFS()";
    case FN_SIZ: return "@SIZ()";
    default: return nullptr;
    }
}

// Picks the handler from the node's code and lets it replace the node in place. Handlers return 0
// after storing an integer, and 2 for a float or string result as well as for a node left
// unevaluated, so 2 alone does not tell whether a value exists. The folding paths return what
// exp_fold gives.
int expr_fn_dispatch(EXPR_N *node)
{
    int code = node->code;
    if (float_fn1(code) || code == FN_AT2 || code == FN_POW)
        return float_function(node);
    if (const char *t = macro_level_text(code)) {
        expr_report('F', 413, "cannot evaluate \"%.80s\"", t);
        return 2;
    }
    switch (code) {
    case FN_ABS: return fn_abs(node);
    case FN_MAX:
    case FN_MIN: return fn_minmax(node);
    case FN_RND: return fn_rnd(node);
    case FN_SGN: return fn_sgn(node);
    case FN_CVF: return fn_cvf(node);
    case FN_CVI: return fn_cvi(node);
    case FN_CVS: return fn_cvs(node);
    case FN_FLD: return fn_fld(node);
    case FN_FRC:
    case FN_LFR: return fn_fraction(node);
    case FN_LNG: return fn_lng(node);
    case FN_RVB: return fn_rvb(node);
    case FN_LEN: return fn_len(node);
    case FN_POS: return fn_pos(node);
    case FN_SCP: return fn_scp(node);
    case FN_SUB: return fn_sub(node);
    case FN_CAT: return fn_cat(node);
    default: return 2;
    }
}

// ------------------------------------------------------ syntax texts

static const char *const g_syntax[] = {
    "(<expression>)",                          // @ABS
    "(<expression>)", "(<expression>)",        // @ACS @ASN
    "(<expr1>,<expr2>)",                       // @AT2
    "(<expression>)", "(<expression>)", "(<expression>)", "(<expression>)", "(<expression>)",
    "(<expression>)", "(<expression>)",        // @ATN .. @LOG
    "(<expr1>[,...,<exprN>])", "(<expr1>[,...,<exprN>])",
    "(<expr1>,<expr2>)",                       // @POW
    "()",                                      // @RND
    "(<expression>)", "(<expression>)", "(<expression>)", "(<expression>)", "(<expression>)",
    "(<expression>)", "(<expression>)",        // @SGN .. @XPN
    "(<expression>)", "(<expression>)",        // @CVF @CVI
    "({X|Y|L|P|E|N},<expression>)",            // @CVS
    "(<base>,<value>,<width>[,<start>])",      // @FLD
    nullptr, nullptr,                          // @FRC @LFR: the target's text
    "(<expr1>,<expr2>)",                       // @LNG
    "(<expr1>[,<expr2>])",                     // @RVB
    "(<string>)",                              // @LEN
    "(<str1>,<str2>[,<start>])",               // @POS
    "(<str1>,<str2>)",                         // @SCP
    "()", "(<symbol>|<expression>)", "()", "(<symbol>)", "()", "(<symbol>|<string>)",
    nullptr, nullptr,                          // 421, 422: the target's text
    "(<string>,<expression>,<expression>)",    // @SUB
    "(<string>,<string>)",                     // @CAT
    "(<struct>,<member>)",                     // 425
    "(<typename>)",                            // 426
};
// The table is indexed by code - FN_ABS, so its entries must follow the order of the function
// codes. This check catches a missing or extra entry, but not two that are swapped.
static_assert(sizeof g_syntax / sizeof g_syntax[0] == FN_SIZ - FN_ABS + 1, "one syntax text per function");

// Created on the first request and reused, so each call to expr_fn_syntax overwrites the text that
// the previous one returned.
static DSTR *g_syntax_buf;

const char *expr_fn_syntax(int code)
{
    if (!g_syntax_buf)
        g_syntax_buf = dstr_new(80);
    dstr_reset(g_syntax_buf);
    dstr_append(g_syntax_buf, fn_name(code, "<func>"));
    // Null covers both a code outside the table and an entry left to the target.
    const char *text = code >= FN_ABS && code <= FN_SIZ ? g_syntax[code - FN_ABS] : nullptr;
    if (!text) {
        if (expr_env.target_op) {
            // The target hook takes a node, so a zeroed one carrying only the code stands in for a
            // real call. The hook gets the buffer with the name already in it; without a hook the
            // name alone is returned.
            EXPR_N probe{};
            probe.code = (uint16_t)code;
            expr_env.target_op(0, &probe, g_syntax_buf);
        }
        return dstr_cstr(g_syntax_buf);
    }
    dstr_append(g_syntax_buf, text);
    return dstr_cstr(g_syntax_buf);
}
