// Expression values and the expression parser: precedence climbing over the
// YCP operator priorities, primaries, unary operators, temporary-label
// references, integer evaluation with defined overflow, and bit-field
// insertion.
#include <climits>
#include <algorithm>
#include <cstring>

#include "asycp.h"

namespace asycp {

// Evaluates the expression at a token cursor and supplies the integer and byte-packing arithmetic
// around it. expr_parse loads g_cur, expr_binary climbs the priorities, and expr_primary reads one
// operand, recursing into expr_binary for brackets and unary operators. Each operator is offered
// to eval_int64 first, and what that declines goes to hook_eval, with the result left in the left
// operand. All the parsing routines share g_cur as the read position, so each must leave it just
// past what it consumed. The functions after expr_parse work on plain numbers and do not touch the
// cursor.
int32_t pending_auxreloc = 0;

namespace {

// expr_parse overwrites this without saving the old value, so one parse must finish before another
// begins.
const Token *g_cur;

ExprValue expr_binary(int min);

[[noreturn]] void type_clash(const char *op) {
    std::string m = strprintf("type clash, operator='%s'", op);
    diag_abort(m.c_str());
}

ExprValue new_value() {
    ExprValue v;
    v.type = T_UNDEF;
    v.rel = R_ABS;
    return v;
}

ExprValue constant(uint32_t w) {
    ExprValue v = new_value();
    v.type = T_CONST;
    v.w0 = w;
    v.flags |= F_V1D;
    return v;
}

// Widens a T_CONST by its sign bit, so 0xFFFFFFFE becomes -2 in 64 bits and mixes correctly with a
// T_INT64 operand.
void value_words(const ExprValue &v, uint32_t &lo, uint32_t &hi) {
    if (v.type == T_CONST) {
        lo = v.w0;
        hi = (v.w0 & 0x80000000u) ? 0xFFFFFFFFu : 0;
    } else {
        lo = v.w0;
        hi = v.w1;
    }
}

// 64-bit arithmetic when a 64-bit constant takes part.
bool eval_int64(int op, ExprValue &l, const ExprValue &r, const Token *tok) {
    bool l64 = l.type == T_INT64, r64 = r.type == T_INT64;
    if (!(l64 || r64))
        return false;
    // Both sides must be absolute integers. Returning false leaves l untouched, so hook_eval still
    // sees the original operands.
    if (!((l.type == T_CONST || l64) && (r.type == T_CONST || r64)) || l.rel != R_ABS ||
        r.rel != R_ABS)
        return false;
    uint32_t alo, ahi, blo, bhi;
    value_words(l, alo, ahi);
    value_words(r, blo, bhi);
    uint64_t a = (uint64_t(ahi) << 32) | alo, b = (uint64_t(bhi) << 32) | blo;
    int64_t sa = int64_t(a), sb = int64_t(b);
    uint64_t res;
    switch (op) {
    case 1: res = a + b; break;
    case 2: res = a - b; break;
    case 3: case 6: res = a * b; break;
    case 4: case 7:
    case 8:
        // Outside pass 2 a zero divisor quietly gives 1, since a symbol may not have its final
        // value yet.
        if (b == 0) {
            if (pass == 2)
                diag_at_token("division by 0", tok);
            // INT64_MIN / -1 does not fit in int64_t and is undefined in C++, so the wrapped
            // quotient, a itself, or the remainder 0 is given directly.
            res = 1;
        } else if (sa == INT64_MIN && sb == -1) {
            res = (op == 8) ? 0 : a;
        } else {
            res = (op == 8) ? uint64_t(sa % sb) : uint64_t(sa / sb);
        }
        break;
    case 5: res = a & b; break;
    case 21: res = sa < sb; break;
    case 22: res = sa > sb; break;
    case 23: case 24: case 58:
        // b is unsigned here, so a negative count such as -1 is a huge number and is reported too.
        if (b > 63)
            diag_at_token("overflow", tok);
        res = op == 23 ? a << b : op == 58 ? a >> b : uint64_t(sa >> b);
        break;
    case 25: res = a ^ b; break;
    case 27: res = a | b; break;
    case 28: case 29: case 88: case 91: res = a == b; break;
    case 51: res = a != b; break;
    case 52: res = sa >= sb; break;
    case 53: res = sa <= sb; break;
    case 54: res = a > b; break;
    case 55: res = a >= b; break;
    case 56: res = a < b; break;
    case 57: res = a <= b; break;
    case 59: case 60: {
        // The count is taken modulo 64, so rotating left by -1 becomes left by 63, the same as
        // right by 1. Zero is split off because a shift by 64 - 0 would be undefined.
        unsigned n = unsigned(b & 63);
        bool right = op == 59;
        res = n == 0 ? a : right ? (a >> n) | (a << (64 - n)) : (a << n) | (a >> (64 - n));
        break;
    }
    default: return false;
    }
    uint32_t lo = uint32_t(res), hi = uint32_t(res >> 32);
    bool def = (l.flags & F_V1D) && (r.flags & F_V1D);
    // Results go back to T_CONST when the high word is zero or only repeats the sign:
    // 0xFFFFFFFFFFFFFFFE is stored as 0xFFFFFFFE, while 0x100000000 stays T_INT64.
    if (hi == 0 || (hi == 0xFFFFFFFFu && int32_t(lo) < 0)) {
        l.type = T_CONST;
        l.w0 = lo;
        l.w1 = 0;
    } else {
        l.type = T_INT64;
        l.w0 = lo;
        l.w1 = hi;
    }
    // The result counts as defined only if both operands were, so one operand without F_V1D clears
    // the flag.
    l.flags = def ? (l.flags | F_V1D) : (l.flags & ~F_V1D);
    return true;
}

// Temporary-label reference: 14 backward, 15 forward.
ExprValue temp_label_ref(int32_t code, uint32_t n) {
    ExprValue v = new_value();
    if (!tmp_label_find(code == TOK_LREF_F, uint16_t(n), v)) {
        // Before subpass 2 a missing label yields a T_UNDEF value and parsing goes on, because a
        // forward label may not have been reached.
        if (subpass >= 2)
            diag_at_token("no such temporary label", g_cur);
        return new_value();
    }
    return v;
}

ExprValue expr_primary() {
    // t keeps the opening token while g_cur moves on; the bracket and unary cases need its code
    // again after the operand is parsed.
    const Token *t = g_cur;
    switch (t->code) {
    case TOK_INT:
        g_cur++;
        return constant(t->v.num);
    case TOK_FLOAT: {
        g_cur++;
        ExprValue v = new_value();
        v.type = T_FLOAT;
        v.w0 = t->v.words[0];
        v.w1 = t->v.words[1];
        v.flags |= F_V1D | F_V2D;
        return v;
    }
    case TOK_SYMVAL12: {
        g_cur++;
        ExprValue v = new_value();
        v.type = T_LIT3;
        v.w0 = t->v.words[0];
        v.w1 = t->v.words[1];
        v.w2 = t->v.words[2];
        return v;
    }
    case TOK_SYMSTR: {
        if (t->v.str->len >= 25)
            diag_at_token("Illegal Binary Coded Decimal value", t);
        g_cur++;
        ExprValue v = new_value();
        v.type = T_BCD;
        v.w0 = t->v.str->len;
        // Points into the token's string record rather than copying it, so the value must not
        // outlive that record.
        v.data = t->v.str->text;
        return v;
    }
    case TOK_STRING: {
        g_cur++;
        ExprValue v = new_value();
        v.type = T_STRLIT;
        v.w0 = t->v.str->len;
        v.data = t->v.str->text;
        return v;
    }
    case TOK_SYM: {
        SymEntry *s = t->v.sym;
        g_cur++;
        if (pass == 2 && s->val.type == T_UNDEF && s->val.rel != R_EXT)
            diag_undefined(s);
        // v is a copy: the F_EXT and flags2 changes below stay with this use, whereas the s->flags
        // changes mark the symbol itself.
        ExprValue v = s->val;
        s->flags &= ~A_USED;
        s->flags |= A_REFERENCED;
        if (s->flags & A_GLOBAL)
            v.flags |= F_EXT;
        else
            v.flags &= ~F_EXT;
        if (s->flags & A_WEAK)
            v.flags2 |= 0x80;
        else
            v.flags2 &= ~0x80u;
        v.def_stmt = s->def_stmt;
        // From subpass 2 on, the value remembers which symbol it came from, unless it already
        // carries one.
        if (subpass >= 2 && (v.type == T_UNDEF || v.type == T_TEXT) && !v.vsym)
            v.vsym = s;
        return v;
    }
    case TOK_LREF_B:
    case TOK_LREF_F:
        g_cur++;
        return temp_label_ref(t->code, t->v.num);
    case TOK_LPAREN:
    case TOK_LBRACK: {
        g_cur++;
        // Priority starts over at 1 inside the brackets, whatever minimum the enclosing expression
        // had.
        ExprValue v = expr_binary(1);
        int32_t close = t->code == TOK_LPAREN ? TOK_RPAREN : TOK_RBRACK;
        if (g_cur->code != close)
            diag_at_token(close == TOK_RPAREN ? "Expected `)'" : "Expected `]'", g_cur);
        g_cur++;
        return v;
    }
    case TOK_PLUS:
    case TOK_MINUS:
    case TOK_TILDE: {
        g_cur++;
        // With a minimum of 7, only operators of priority 7 or more join the operand; weaker ones
        // are left for the caller and apply to the signed result.
        ExprValue v = expr_binary(7);
        const char *name = t->code == TOK_PLUS ? "+" : t->code == TOK_MINUS ? "-" : "~";
        if (v.type == T_UNDEF)
            return v;
        if (t->code == TOK_PLUS) {
            if (v.type != T_CONST && v.type != T_FLOAT && v.type != T_INT64)
                type_clash(name);
        } else if (v.type == T_CONST) {
            // Unsigned subtraction keeps negation defined for every input: 5 gives 0xFFFFFFFB, and
            // 0x80000000 gives itself.
            v.w0 = t->code == TOK_MINUS ? 0u - v.w0 : ~v.w0;
        } else if (t->code == TOK_TILDE && v.type == T_INT64) {
            v.w0 = ~v.w0;
            v.w1 = ~v.w1;
        } else {
            type_clash(name);
        }
        return v;
    }
    case TOK_REGOP: {
        g_cur++;
        // Parsed at minimum 1, so operators that follow become part of the register number rather
        // than acting on the register.
        ExprValue v = expr_binary(1);
        if (v.type == T_UNDEF)
            diag_abort("cannot convert undefined expr to register");
        if (v.type != T_CONST)
            type_clash("%");
        v.type = T_REG;
        return v;
    }
    case TOK_QI:
    case TOK_QR:
    case TOK_QC: {
        g_cur++;
        ExprValue operand = expr_binary(1);
        bool r = t->code == TOK_QI ? operand.type == T_POSTINC
                 : t->code == TOK_QR ? operand.type == T_REG
                                     : (operand.type == T_CONST || operand.type == T_FLOAT);
        return constant(r ? 1 : 0);
    }
    case TOK_HI:
    case TOK_LO:
    case TOK_TEXT:
    case TOK_PAGE: {
        g_cur++;
        // Takes a single primary, so the mark is set on that operand before any binary operator
        // after it is evaluated.
        ExprValue v = expr_primary();
        v.auxreloc = t->code;
        return v;
    }
    default:
        std::printf("[on type %d]\n", t->code);
        diag_at_token("syntax error", t);
    }
}

// Parses an operand, then folds in operators from the left while their priority is at least min.
// The first token that does not qualify stays at g_cur for the caller.
ExprValue expr_binary(int min) {
    ExprValue left = expr_primary();
    for (;;) {
        const Token *op = g_cur;
        int32_t code = op->code;
        // The range test keeps token codes outside the table from indexing it; they get priority
        // 0, which ends the expression.
        int p = (code >= 0 && code < 121) ? op_priority[code] : 0;
        if (p == 0 || p < min)
            break;
        g_cur++;
        // p + 1 makes equal priorities group from the left: 10 - 3 - 2 is (10 - 3) - 2 = 5.
        // Priority 1 passes 1 again and so groups from the right.
        ExprValue right = expr_binary(p == 1 ? 1 : p + 1);
        if (!eval_int64(code, left, right, op))
            hook_eval(code, &left, &right, op);
        // These openers also act as binary operators, so their closing token must follow the right
        // operand. The test relies on each closer's code being the opener's plus one.
        if (code == TOK_LPAREN || code == TOK_LBRACK || code == TOK_BITLT) {
            if (g_cur->code != code + 1)
                diag_at_token("missing ')', ']' or '>'", g_cur);
            g_cur++;
        }
    }
    return left;
}

} // namespace

// Moves cursor to the first token that is not part of the expression; the caller has to check what
// stands there. The cursor is written back only when the parse returns normally.
ExprValue expr_parse(const Token *&cursor) {
    pending_auxreloc = 0;
    g_cur = cursor;
    ExprValue v = expr_binary(1);
    cursor = g_cur;
    return v;
}

// Uses the same operator numbers as eval_int64, but on 32-bit words, and also handles 45 and 93.
// Sums and products are formed unsigned so that they wrap instead of overflowing.
uint32_t eval_int(int op, uint32_t a, uint32_t b, const Token *tok) {
    int32_t sa = int32_t(a), sb = int32_t(b);
    switch (op) {
    case 1: return a + b;
    case 2: return a - b;
    case 3: case 6: return a * b;
    case 4: case 7: case 8:
        if (b == 0) {
            if (pass == 2)
                diag_at_token("division by 0", tok);
            return 1;
        }
        // INT32_MIN / -1 would overflow, so the wrapped quotient or the remainder 0 is returned
        // without dividing.
        if (sa == INT32_MIN && sb == -1)
            return op == 8 ? 0u : a;
        return op == 8 ? uint32_t(sa % sb) : uint32_t(sa / sb);
    case 5: return a & b;
    case 21: return sa < sb;
    case 22: return sa > sb;
    case 23: case 24: case 58:
        if (b > 31)
            diag_at_token("overflow", tok);
        if (op == 23)
            return a << (b & 31);
        if (op == 58)
            return a >> (b & 31);
        // The signed operand makes this shift copy the sign bit: 0x80000000 by 4 gives 0xF8000000,
        // where operator 58 gives 0x08000000.
        return uint32_t(sa >> (b & 31));
    case 25: return a ^ b;
    case 27: return a | b;
    case 28: case 29: case 88: case 91: return a == b;
    case 45: return a & ~b;
    case 51: return a != b;
    case 52: return sa >= sb;
    case 53: return sa <= sb;
    case 54: return a > b;
    case 55: return a >= b;
    case 56: return a < b;
    case 57: return a <= b;
    case 59: case 60: {
        int32_t n = sb;
        // Reduces the count to -31..31 while keeping its sign, so -33 becomes -1. It also ensures
        // that INT32_MIN never reaches the negation below.
        if (n >= 32 || n < -31)
            n %= 32;
        bool right = op == 59;
        if (n < 0) {
            right = !right;
            n = -n;
        }
        unsigned k = unsigned(n) & 31u;
        // A zero count returns early because the other half of the rotate would shift by 32, which
        // is undefined.
        if (k == 0)
            return a;
        return right ? (a >> k) | (a << (32 - k)) : (a << k) | (a >> (32 - k));
    }
    // Packs the low five bits of a above b, which is not masked: 3 and 7 give 3 * 32 + 7 = 103.
    case 93: return (a & 31u) * 32u + b;
    default:
        if (opt.alt_msgs)
            diag_error("eval chokes");
        else
            std::printf("eval chokes\n");
        std::fflush(stdout);
        panic("eval chokes");
    }
}

// A field accepts both signed and unsigned readings: 8 bits take -128 to 255. For -129,
// 0xFFFFFF7F, the upper bits are all ones but bit 7 is clear, so it is refused.
void field_range_check(int width, int32_t value) {
    bool fits;
    if (width >= 32) {
        fits = true;
    } else if (width <= 0) {
        fits = value == 0;
    } else {
        uint32_t u = uint32_t(value);
        uint32_t above = ~((1u << width) - 1u);
        if (value >= 0)
            fits = (u & above) == 0;
        else
            fits = (u & above) == above && ((u >> (width - 1)) & 1u);
    }
    if (!fits) {
        std::string m = strprintf("range error: immediate value %d does not fit in %d bits", value, width);
        diag_abort(m.c_str());
    }
}

// Offset 0 is the low bit of bytes[0]. With offset 6, width 4 and value 0xB, the shifted field is
// 0x2C0, so zeroed bytes become 0xC0 and 0x02. The range check comes first, so a refused value
// changes nothing.
void insert_bits(uint8_t *bytes, int offset, int width, int32_t value) {
    field_range_check(width, value);
    uint64_t v = uint64_t(int64_t(value));
    // At most 7 + 32 = 39 bits are involved, so the covered bytes always fit in the 64-bit word.
    if (width > 0 && width <= 32 && offset >= 0) {
        // The bytes that the field covers, gathered into one word, changed
        // and put back.
        int first = offset / 8, last = (offset + width - 1) / 8, shift = offset % 8;
        uint64_t word = 0;
        for (int k = first; k <= last; k++)
            word |= uint64_t(bytes[k]) << (8 * (k - first));
        uint64_t mask = ((uint64_t(1) << width) - 1u) << shift;
        word = (word & ~mask) | ((v << shift) & mask);
        for (int k = first; k <= last; k++)
            bytes[k] = uint8_t(word >> (8 * (k - first)));
        return;
    }
    // A byte at a time: the bits of each byte that the field covers.
    for (int i = 0, bit = offset; i < width;) {
        int shift = bit % 8;
        int n = std::min(8 - shift, width - i);
        // Value bits are taken from the sign-extended v; the i < 64 test avoids an undefined shift
        // in very wide fields.
        uint32_t low = uint32_t(i < 64 ? (v >> i) : 0) & ((1u << n) - 1u);
        uint8_t mask = uint8_t(((1u << n) - 1u) << shift);
        bytes[bit / 8] = uint8_t((bytes[bit / 8] & ~mask) | (low << shift));
        i += n;
        bit += n;
    }
}

// Subtracts loc only for a defined value in the current section with rel set: value 0x120 at loc
// 0x100 gives 0x20. Otherwise value comes back unchanged.
uint32_t addr_diff(int cur_sect, int type, int sect, uint32_t value, uint32_t loc, int rel,
                   bool *defined) {
    (void)defined;
    if (type == T_UNDEF || sect != cur_sect)
        return value;
    return rel ? value - loc : value;
}

// Returns the address after the last byte written, so calls can be chained. Size must not exceed
// 4, since u has only 32 bits to shift.
uint8_t *put_value_bytes(uint8_t *dest, int32_t value, int size) {
    uint32_t u = uint32_t(value);
    // One byte accepts -128 to 255 and two bytes -32768 to 65535. A value outside only draws a
    // warning, and its low bytes are still stored.
    bool ok = size == 1   ? ((u | 0x7Fu) == 0xFFFFFFFFu || (u & 0xFFFFFF00u) == 0)
              : size == 2 ? ((u | 0x7FFFu) == 0xFFFFFFFFu || (u & 0xFFFF0000u) == 0)
                          : true;
    if (!ok)
        diag_warning("overflow");
    for (int i = 0; i < size; i++) {
        int shift = opt.big_endian ? 8 * (size - 1 - i) : 8 * i;
        dest[i] = uint8_t(u >> shift);
    }
    return dest + size;
}

} // namespace asycp
