// Operand expressions of instruction statements: a small precedence parser
// over the operand text, building the expression library's trees.  Names
// are resolved through ins_name_expr.
//
// The core's operand parser is not part of the build yet; this one knows
// numbers (with the 0x, 0b and 0d prefixes), names, parentheses, the
// unary - ~ !, the binary * / % + - << >> & ^ | and the target operators
// @hi, @lo, @his and @los.
#include "ins.h"

#include "expr.h"
#include "i3e.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

// Turns operand text into one expression tree by recursive descent: ins_xp_parse sets up an XP
// cursor, expr handles the binary operators and primary the operands, and operands go on the
// shared expression stack before the operator that takes them is applied. A false return travels
// straight up to ins_xp_parse, which then unwinds the stack. Text after a complete expression is
// left to the caller. While ins_name_expr is null, a name that is not a target operator fails to
// parse.
EXPR_N *(*ins_name_expr)(const char *name, int32_t length, int16_t section, uint32_t pos);

namespace {

// p is the read offset into text; at holds the offset of the failure and means something only once
// error is set. section and pos are just handed on to ins_name_expr.
struct XP {
    const char *text;
    int32_t p;
    const char *error;
    int32_t at;
    int16_t section;
    uint32_t pos;
    int pushed;
};

void skip(XP &x)
{
    while (x.text[x.p] == ' ' || x.text[x.p] == '\t')
        x.p++;
}

// Keeps the first message and its offset, so a later failure cannot hide the original one. The
// constant false result lets a caller record the error and return in one statement.
bool fail(XP &x, const char *msg)
{
    if (!x.error) {
        x.error = msg;
        x.at = x.p;
    }
    return false;
}

// Callers must pass an unsigned char value, because isalpha and isalnum are undefined for negative
// arguments other than EOF.
bool ident_start(int c) { return std::isalpha(c) || c == '_' || c == '.' || c == '@'; }
bool ident_char(int c) { return std::isalnum(c) || c == '_' || c == '.' || c == '@'; }

bool expr(XP &x, int min);

// Register names (d0-d15, e0-e14 with l/h halves, a0-a15, p0-p14, sp) are
// not names of operand expressions: a form whose register rows do not match
// them must not take them as a symbol.
bool register_name(const char *s, int32_t n)
{
    char c = (char)std::tolower((unsigned char)s[0]);
    if (n == 2 && c == 's' && std::tolower((unsigned char)s[1]) == 'p')
        return true;
    if (!std::strchr("daep", c) || n < 2)
        return false;
    int32_t i = 1;
    int v = 0;
    while (i < n && std::isdigit((unsigned char)s[i]))
        v = v * 10 + (s[i++] - '0');
    // A letter without digits, as in "data", or a number above 15, as in "d16", is left to be
    // resolved as an ordinary name.
    if (i == 1 || v > 15)
        return false;
    if (i == n)
        return true;
    char h = (char)std::tolower((unsigned char)s[i]);
    return c == 'e' && i + 1 == n && (h == 'l' || h == 'h');
}

// Moves x.p only on success, so an error offset points at the start of the number rather than at
// the offending digit.
bool number(XP &x)
{
    const char *s = x.text + x.p;
    int base = 10;
    int skipn = 0;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        base = 16, skipn = 2;
    else if (s[0] == '0' && (s[1] == 'b' || s[1] == 'B'))
        base = 2, skipn = 2;
    else if (s[0] == '0' && (s[1] == 'd' || s[1] == 'D'))
        base = 10, skipn = 2;
    uint64_t v = 0;
    int32_t i = skipn, digits = 0;
    for (;; i++) {
        int c = (unsigned char)s[i];
        int d = std::isdigit(c) ? c - '0' : std::isxdigit(c) ? (std::tolower(c) - 'a' + 10) : 99;
        if (d >= base)
            break;
        v = v * (uint64_t)base + (uint64_t)d;
        // Keeps the low 32 bits after each digit, so 0x123456789 becomes 0x23456789 and the 64-bit
        // product cannot overflow however long the number is.
        if (v > 0xFFFFFFFFull)
            v &= 0xFFFFFFFFull;
        digits++;
    }
    // Rejects a prefix without digits ("0x") and digits that run into a name or exceed the base
    // ("12ab", "0b12").
    if (!digits || ident_char((unsigned char)s[i]))
        return fail(x, "illegal number");
    x.p += i;
    exp_push_uint((uint32_t)v);
    x.pushed++;
    return true;
}

// The length must match exactly, which keeps "@hi" apart from "@his"; case is ignored. Zero means
// no operator, so no code in the table may be zero.
int target_op(const char *s, int32_t n)
{
    static const struct {
        const char *name;
        int code;
    } ops[] = {{"@hi", 427}, {"@lo", 428}, {"@his", 429}, {"@los", 430}};
    for (const auto &o : ops)
        if ((int32_t)std::strlen(o.name) == n && strncasecmp(s, o.name, (size_t)n) == 0)
            return o.code;
    return 0;
}

bool primary(XP &x)
{
    skip(x);
    int c = (unsigned char)x.text[x.p];
    if (c == '(') {
        x.p++;
        if (!expr(x, 0))
            return false;
        skip(x);
        if (x.text[x.p] != ')')
            return fail(x, "')' expected");
        x.p++;
        return true;
    }
    // The operand is another primary, so a sign binds tighter than any binary operator: -a*b is
    // (-a)*b. Unary plus is accepted and adds nothing to the tree.
    if (c == '-' || c == '~' || c == '!' || c == '+') {
        x.p++;
        if (!primary(x))
            return false;
        if (c == '-')
            exp_operator(EXPR_NEG);
        else if (c == '~')
            exp_operator(EXPR_NOT);
        else if (c == '!')
            exp_function(XOP_LNOT, 1);
        return true;
    }
    if (std::isdigit(c))
        return number(x);
    if (ident_start(c)) {
        int32_t n = 0;
        while (ident_char((unsigned char)x.text[x.p + n]))
            n++;
        if (int code = target_op(x.text + x.p, n)) {
            x.p += n;
            skip(x);
            if (x.text[x.p] != '(')
                return fail(x, "'(' expected");
            x.p++;
            if (!expr(x, 0))
                return false;
            skip(x);
            if (x.text[x.p] != ')')
                return fail(x, "')' expected");
            x.p++;
            exp_function((unsigned)code, 1);
            return true;
        }
        if (register_name(x.text + x.p, n))
            return fail(x, "register name");
        // x.p is advanced only after the name resolves, so a failure is reported at the first
        // character of the name.
        EXPR_N *e = ins_name_expr ? ins_name_expr(x.text + x.p, n, x.section, x.pos) : nullptr;
        if (!e)
            return fail(x, "unresolved name");
        x.p += n;
        exp_push(e);
        x.pushed++;
        return true;
    }
    if (c == 0 || c == '\n')
        return fail(x, "unexpected end of line");
    return fail(x, "syntax error");
}

struct BinOp {
    const char *text;
    int prec;
    unsigned code;
};

// A higher prec binds tighter. The first entry whose text matches wins, so an operator that is a
// prefix of another must stand after it.
const BinOp binops[] = {
    {"<<", 5, EXPR_SHL}, {">>", 5, EXPR_SHR}, {"*", 7, EXPR_MUL}, {"/", 7, EXPR_DIV}, {"%", 7, EXPR_MOD},
    {"+", 6, EXPR_ADD},  {"-", 6, EXPR_SUB},  {"&", 4, EXPR_AND}, {"^", 3, EXPR_XOR}, {"|", 2, EXPR_OR},
};

// Parses operators that bind tighter than min. In 8-3-2 the right side of the first minus runs
// with min 6, stops at the second minus, and the loop goes on with (8-3)-2, so equal levels group
// to the left.
bool expr(XP &x, int min)
{
    if (!primary(x))
        return false;
    for (;;) {
        skip(x);
        const BinOp *op = nullptr;
        for (const BinOp &b : binops) {
            size_t n = std::strlen(b.text);
            if (std::strncmp(x.text + x.p, b.text, n) == 0) {
                op = &b;
                break;
            }
        }
        // The operator is not consumed here, so the enclosing level can still take it; any other
        // character simply ends the expression.
        if (!op || op->prec <= min)
            return true;
        x.p += (int32_t)std::strlen(op->text);
        if (!expr(x, op->prec))
            return false;
        exp_operator(op->code);
    }
}

} // namespace

// Returns the number of characters consumed, including trailing blanks, or -1 for empty text and 0
// on a syntax error. error and at are written only on an error, and *out stays null unless a tree
// was built.
int32_t ins_xp_parse(const char *text, EXPR_N **out, int32_t *at, const char **error, int16_t section,
                     uint32_t pos)
{
    *out = nullptr;
    if (text[0] == 0 || text[0] == '\n')
        return -1;
    int depth = exp_stack_depth();
    XP x{text, 0, nullptr, 0, section, pos, 0};
    bool ok = expr(x, 0);
    if (!ok) {
        // A failed parse may leave finished operands behind; only those above the entry depth are
        // freed, since the ones below belong to the caller.
        while (exp_stack_depth() > depth)
            exp_free(exp_pop());
        if (error)
            *error = x.error;
        if (at)
            *at = x.at;
        return 0;
    }
    *out = exp_pop();
    return x.p;
}
