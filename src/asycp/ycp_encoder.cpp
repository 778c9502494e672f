// YCP instruction encoder: one instruction statement into its 2- or 4-byte
// encoding, driven by the row's format and its operand kinds.
#include <new>

#include "asycp.h"
#include "ycp_tables.h"

namespace asycp {

namespace {

// A constant that needs no relocation: an external symbol plus a number is
// of constant type too, but its value is only the number.
bool is_const(const ExprValue &v) { return v.type == T_CONST && v.rel == R_ABS; }

// The field of a relocated operand: without addends in the relocation
// records (-rel) it carries the addend, as a data item does, and an addend
// that does not fit is refused; with addends it is 0.
int32_t reloc_field(bool recorded, const ExprValue &v, int32_t lo, int32_t hi, const char *too_big,
                    const Token *at) {
    if (!recorded || !opt.rel)
        return 0;
    int32_t a = int32_t(v.w0);
    if (a < lo || a > hi)
        diag_at_token(too_big, at);
    return a;
}

// Kinds 1 to 5: {class, limit}.
const struct {
    uint32_t cls;
    uint32_t limit;
} kModeKinds[6] = {{0, 0}, {2, 2}, {3, 2}, {4, 2}, {5, 7}, {1, 15}};

void check_class(const ExprValue &v, uint32_t cls, uint32_t limit, const Token *at,
                 const char *not_const) {
    if (!is_const(v))
        diag_at_token(not_const, at);
    if (v.w0 > limit || (v.w1 != 0 && v.w1 != cls))
        diag_at_token("invalid operand", at);
}

uint32_t access_size(const ExprValue &v, const Token *at) {
    if (!is_const(v))
        diag_at_token("size must be byte, hword, or word", at);
    uint32_t s = v.w0;
    if (s == 32)
        s = 2;
    else if (s == 16)
        s = 1;
    else if (s == 8)
        s = 0;
    if (s > 2)
        diag_at_token("size must be byte, hword, or word", at);
    return s;
}

int32_t branch_field(const ExprValue &v, int kind, const Token *at) {
    uint32_t loc = sect_st[size_t(cur_section)].location;
    if (pass == 2 && (v.w0 & 1u))
        diag_at_token("destination not 16-bit aligned", at);
    // The encoding holds no relocation: a label of another section cannot be
    // reached, so such a branch is refused instead of measured wrongly.
    if (pass == 2 && is_section_type(v.type) && v.sect != cur_section)
        diag_at_token("branch destination in another section", at);
    uint32_t dist = addr_diff(cur_section, v.type, v.sect, v.w0, loc, 1, nullptr);
    int32_t d = (int32_t(dist) >> 1) - 1;
    if (pass == 2 && !(v.flags & F_V1D))
        diag_at_token("invalid branch destination", at);
    int32_t lo = kind == 18 ? -32 : -512, hi = kind == 18 ? 31 : 511;
    if (d < lo || d > hi)
        diag_at_token("cannot branch this far", at);
    return d & (kind == 18 ? 0x3F : 0x3FF);
}

// Puts a field into the instruction word, whose bytes are numbered from
// its low end as insert_bits numbers them; a field that is not wholly
// inside the word goes through insert_bits.
void put_field(uint32_t &word, int offset, int width, int32_t value) {
    if (offset >= 0 && width > 0 && offset + width <= 32) {
        field_range_check(width, value);
        uint32_t mask = (width == 32 ? ~0u : (1u << width) - 1u) << offset;
        word = (word & ~mask) | ((uint32_t(value) << offset) & mask);
        return;
    }
    uint8_t b[4] = {uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24)};
    insert_bits(b, offset, width, value);
    word = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

} // namespace

bool ycp_bracket_ok(int format, int operand) {
    if (operand == 0)
        return format == 9 || format == 18;
    if (operand == 1)
        return format == 4 || format == 5 || format == 6 || format == 7;
    return false;
}

int ycp_iasm(Stmt *st, const Token *t, SymEntry *row, uint8_t *listing) {
    int format = int(row->val.w0);
    uint32_t opc = row->val.w1;
    if (format < 0 || format >= kNumFormats)
        panic("iasm (unknown iptype");
    if (sect_st[size_t(cur_section)].location & 1u)
        diag_at_token("instruction not 16-bit aligned", t);
    if (ycp_cpu == 0 || ycp_cpu == 3) {
        if (opc == 0x3600)
            diag_warning("XCH.F is not implemented in this hardware");
        if (opc == 0xC000 || opc == 0xC200 || opc == 0xC400 || opc == 0xC600 || opc == 0xC800)
            diag_warning("YCP2 insts are not supported in this hardware");
    }
    if (ycp_cpu == 0 || ycp_cpu == 2 || ycp_cpu == 3) {
        if (opc == 0x5600)
            diag_warning("XCH.PI is not implemented in this hardware");
        if (opc == 0x1800 || opc == 0x4600 || opc == 0x4C00)
            diag_warning("YCP2 insts are not supported in this hardware");
    }
    const FormatRow &fr = kFormats[format];
    int n = fr.count;
    // The operands: only those of the format are made, each as it is read
    // (clearing all five for every instruction took a quarter of this
    // function's time).
    union Operand {
        ExprValue v;
        Operand() {}
    } ops[5];
    const Token *optok[5] = {};
    int brackets = 0;
    for (int i = 0; i < n; i++) {
        if (t->code == TOK_END)
            diag_at_token("syntax error", t);
        optok[i] = t;
        new (&ops[i].v) ExprValue(expr_parse(t));
        if (t->code == TOK_COMMA) {
            if (t[1].code == TOK_END)
                diag_at_token("syntax error", t);
            t++;
        } else if (t->code == TOK_LBRACK) {
            if (brackets || !ycp_bracket_ok(format, i))
                diag_at_token("syntax error", t);
            brackets = 1;
            t++;
        } else if (t->code == TOK_RBRACK) {
            if (brackets != 1)
                diag_at_token("syntax error", t);
            brackets = 2;
            t++;
            if (t->code == TOK_COMMA)
                t++;
        } else if (i == n - 1) {
            break;
        } else if ((format == 6 || format == 7 || format == 16) && i + 2 == n) {
            ExprValue *size = new (&ops[n - 1].v) ExprValue{};
            size->type = T_CONST;
            size->w0 = 32;
            size->flags = F_V1D;
            optok[n - 1] = t;
            break;
        } else {
            diag_at_token("expected ','", t->code == TOK_END ? t : t + 1);
        }
    }
    if (t->code != TOK_END)
        diag_eol(t);

    uint32_t word = 0;
    put_field(word, 0, 16, int32_t(opc));
    for (int i = 0; i < n; i++) {
        const OperandDesc &d = fr.ops[i];
        const ExprValue &v = ops[i].v;
        const Token *at = optok[i];
        int32_t field = 0;
        switch (d.kind) {
        case 0:
            if (v.type != T_REG)
                diag_at_token("expected register", at);
            if (format == 17 && (v.w0 == 0 || v.w0 == 7))
                diag_at_token("illegal register in complex math instruction", at);
            field = int32_t(v.w0);
            break;
        case 1: case 2: case 3: case 4: case 5:
            check_class(v, kModeKinds[d.kind].cls, kModeKinds[d.kind].limit, at, "expected constant");
            field = int32_t(v.w0);
            break;
        case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14:
            check_class(v, uint32_t(d.kind + 1), 1, at, "expected 0 or 1");
            field = int32_t(v.w0);
            break;
        case 15:
            if (!is_const(v))
                diag_at_token("expected constant", at);
            if (v.w0 > 31)
                diag_at_token("constant must be in [0,31]", at);
            field = int32_t(v.w0);
            break;
        case 16:
            if (is_const(v)) {
                if (v.w0 > 63)
                    diag_at_token("constant must be in [0,63]", at);
                field = int32_t(v.w0);
            } else {
                bool rec = add_relocation(0, v, 2, 267);
                field = reloc_field(rec, v, 0, 63, "constant must be in [0,63]", at);
            }
            break;
        case 17:
            if (!is_const(v))
                diag_at_token("expected constant", at);
            if (int32_t(v.w0) < -16 || int32_t(v.w0) > 15)
                diag_at_token("constant must be in [-16,15]", at);
            field = int32_t(v.w0);
            break;
        case 18:
        case 19:
            field = branch_field(v, d.kind, at);
            break;
        case 20:
            if (opc == 0xE800) {
                // An absolute destination has no encoding in this form: the
                // second word is filled only through the relocation.
                if (v.rel == R_ABS && (v.type == T_CONST || v.type == T_REG))
                    diag_at_token("jc.a destination must be a code address", at);
                if (v.rel == R_ABS && pass == 2 && (v.w0 & 1u))
                    diag_at_token("destination not 16-bit aligned", at);
                bool rec = add_relocation(2, v, 2, 268);
                field = reloc_field(rec, v, -0x8000, 0xFFFF, "constant out of range", at);
            } else if (v.rel == R_ABS) {
                uint32_t x = v.w0;
                if (v.auxreloc == TOK_HI)
                    x = v.w0 >> 16;
                else if (v.auxreloc == TOK_LO)
                    x = v.w0 & 0xFFFFu;
                if (x > 0xFFFFu)
                    diag_at_token("constant out of range", at);
                field = int32_t(x);
            } else {
                bool rec = false;
                if (v.auxreloc == TOK_HI)
                    rec = add_relocation(2, v, 2, 148);
                else if (v.auxreloc == TOK_LO)
                    rec = add_relocation(2, v, 2, 149);
                else
                    diag_at_token("inappropriate relocation type", at);
                field = reloc_field(rec, v, -0x8000, 0xFFFF, "constant out of range", at);
            }
            put_field(word, 16 + d.low, d.width, field);
            continue;
        case 21:
            field = int32_t(access_size(v, at));
            break;
        case 22: {
            uint32_t s = access_size(v, at);
            put_field(word, 5, 1, int32_t(s & 1u));
            put_field(word, 9, 1, int32_t((s >> 1) & 1u));
            continue;
        }
        default:
            panic("iasm (unknown iptype");
        }
        put_field(word, d.low, d.width, field);
    }
    uint8_t work[4] = {uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24)};
    int len = (opc == 0xE800 || opc == 0x9000 || opc == 0x9200) ? 4 : 2;
    if (pass == 2)
        emit_bytes(work, len, listing, st->toks);
    return len;
}

} // namespace asycp
