// The text form of expressions, as messages quote them.
#include "expr.h"
#include "rtval.h"

#include <cstring>

static const char *binary_text(unsigned code)
{
    // Operators have an XOP_ code, and most also an EXPR_ code, with the same text. Null tells
    // expr_print that the node is not binary, so a new operator needs only a case here to be
    // printed with both operands.
    switch (code) {
    case XOP_LOR: return " || ";
    case XOP_LAND: return " && ";
    case XOP_EQ: case EXPR_EQ: return " == ";
    case XOP_NE: case EXPR_NE: return " != ";
    case XOP_GE: return " >= ";
    case XOP_GT: case EXPR_GT: return " > ";
    case XOP_LE: return " <= ";
    case XOP_LT: case EXPR_LT: return " < ";
    case XOP_BOR: case EXPR_OR: return " | ";
    case XOP_BXOR: case EXPR_XOR: return " ^ ";
    case XOP_BAND: case EXPR_AND: return " & ";
    case XOP_SHL: case EXPR_SHL: return " << ";
    case XOP_SHR: case EXPR_SHR: return " >> ";
    case XOP_ADD: case EXPR_ADD: return " + ";
    case XOP_SUB: case EXPR_SUB: return " - ";
    case XOP_MUL: case EXPR_MUL: return " * ";
    case XOP_DIV: case EXPR_DIV: return " / ";
    case XOP_MOD: case EXPR_MOD: return " % ";
    default: return nullptr;
    }
}

static const char *unary_text(unsigned code)
{
    // The leading space keeps signs apart: subtracting a negated operand prints two separate minus
    // signs, never "--".
    switch (code) {
    case XOP_PLUS: return " +";
    case XOP_NEG: case EXPR_NEG: return " -";
    case XOP_NOT: case EXPR_NOT: return " ~";
    case XOP_LNOT: return " !";
    default: return nullptr;
    }
}

// Functions printed with their argument list.
static const char *function_text(unsigned code)
{
    // Each text includes the opening bracket; expr_print adds the arguments and the closing one.
    switch (code) {
    case FN_ABS: case EXPR_ABS: return " @ABS(";
    case FN_ACS: return " @ACS(";
    case FN_ASN: return " @ASN(";
    case FN_ATN: return " @ATN(";
    case FN_CEL: return " @CEL(";
    case FN_COH: return " @COH(";
    case FN_COS: return " @COS(";
    case FN_FLR: return " @FLR(";
    case FN_L10: return " @L10(";
    case FN_LOG: return " @LOG(";
    case FN_SGN: return " @SGN(";
    case FN_SIN: return " @SIN(";
    case FN_SNH: return " @SNH(";
    case FN_SQT: return " @SQT(";
    case FN_TAN: return " @TAN(";
    case FN_TNH: return " @TNH(";
    case FN_XPN: return " @XPN(";
    case FN_CVF: return " @CVF(";
    case FN_CVI: return " @CVI(";
    case FN_LEN: return " @LEN(";
    case FN_AT2: return " @AT2(";
    case FN_MAX: case EXPR_MAX: return " @MAX(";
    case FN_MIN: case EXPR_MIN: return " @MIN(";
    case FN_POW: return " @POW(";
    case FN_FLD: return " @FLD(";
    case FN_LNG: return " @LNG(";
    case FN_RVB: return " @RVB(";
    case FN_POS: return " @POS(";
    case FN_SCP: return " @SCP(";
    case EXPR_EXT: return " @EXT(";
    case EXPR_INS: return " @INS(";
    case EXPR_ERR: return " @ERR(";
    case EXPR_END: return " @END(";
    case EXPR_SPLT: return " @SPLT(";
    case EXPR_IF: return " @IF(";
    case EXPR_ELSE: return " @ELSE(";
    case EXPR_ISDEF: return " @ISDEF(";
    case EXPR_CALL: return " @CALL(";
    default: return nullptr;
    }
}

// EXPR_NOP nodes only link arguments together, so they are walked left to right and print nothing
// themselves. The caller's first flag is shared by the whole walk, which puts commas only between
// arguments: a NOP of 1 and a NOP of 2 and 3 prints 1,2,3. A null link adds neither text nor
// comma.
static void print_args(const EXPR_N *t, DSTR *buf, int flag, bool *first)
{
    if (!t)
        return;
    if (t->code == EXPR_NOP) {
        print_args(t->u.op.a, buf, flag, first);
        print_args(t->u.op.b, buf, flag, first);
        return;
    }
    if (!*first)
        dstr_putc(buf, ',');
    *first = false;
    expr_print(t, buf, flag);
}

static void print_number(const EXPR_N *e, DSTR *buf)
{
    // Values that fit four bytes as signed numbers are printed in decimal, larger ones in
    // hexadecimal.
    if (e->code == EXPR_NUM_EMPTY || cnv_signed_size(e) <= 4) {
        dstr_appendf(buf, "%ld", (long)cnv_to_int(e));
        return;
    }
    dstr_append(buf, expr_env.hex_prefix ? expr_env.hex_prefix : "0x");
    int n = cnv_length(e);
    // The number is stored with its most significant byte first, so its n significant bytes are
    // the last n of the eight. A length of 5 prints bytes 3 to 7 as ten digits.
    for (int i = 8 - n; i < 8; i++)
        dstr_appendf(buf, "%02x", e->u.num[i]);
    // The suffix belongs to the target's own prefix and is left out after the default 0x.
    if (expr_env.hex_prefix && expr_env.hex_suffix)
        dstr_append(buf, expr_env.hex_suffix);
}

static void print_var(const EXPR_N *e, DSTR *buf, int flag)
{
    // The low five bits of the code give the letter's place in the alphabet: 1 becomes A and 9
    // becomes I.
    char letter = (char)((e->code & 0x1F) + 0x40);
    MUFOM *r = e->u.var.rec;
    // Without a record, the index stored in the node itself is all there is to print.
    if (!r) {
        dstr_appendf(buf, "%c%ld", letter, (long)e->u.var.index);
        return;
    }
    if ((letter == 'I' || letter == 'N' || letter == 'X') && r->name)
        dstr_appendf(buf, "%s", r->name);
    else
        dstr_appendf(buf, "%c%ld", letter, (long)r->index);
    // If the record has a value, it follows in square brackets, printed by the same routine as any
    // expression.
    EXPR_N *v = expr_env.record_value ? expr_env.record_value(r) : nullptr;
    if (v) {
        dstr_append(buf, " [");
        expr_print(v, buf, flag);
        dstr_append(buf, "] ");
    }
}

static void print_string(const EXPR_N *e, DSTR *buf)
{
    DSTR *s = expr_string_of(e);
    dstr_putc(buf, '"');
    for (int32_t i = 0; s && i < dstr_len(s); i++) {
        unsigned char c = (unsigned char)s->data[i];
        // A quote inside the string is doubled, so a"b prints as "a""b". Apart from the tab, bytes
        // below 0x20 or from 0x80 up are dropped, so the text may be shorter than the string.
        if (c == '"')
            dstr_append(buf, "\"\"");
        else if (c == '\t' || (c >= 0x20 && c < 0x80))
            dstr_putc(buf, c);
    }
    dstr_putc(buf, '"');
}

// Appends to the caller's buffer and returns it, calling itself for operands. A null expression
// prints as <NULL>, so branches can pass on operands without checking them.
DSTR *expr_print(const EXPR_N *e, DSTR *buf, int flag)
{
    if (!e) {
        dstr_append(buf, "<NULL>");
        return buf;
    }
    unsigned c = e->code;
    // Another view of the same node, used for kinds that keep plain words beside their operand.
    // Its w values are read only in the line, @PCREL and @RANGE branches.
    const EXPR_USR *u = reinterpret_cast<const EXPR_USR *>(e);
    if (exp_is_number(e) || c == EXPR_NUM_EMPTY) {
        print_number(e, buf);
    } else if (exp_is_var(e)) {
        print_var(e, buf, flag);
    } else if (c == EXPR_FLOAT) {
        dstr_appendf(buf, "%17e", expr_float_of(e));
    } else if (c == EXPR_STRING) {
        print_string(e, buf);
    } else if (c == EXPR_LINE) {
        dstr_appendf(buf, "{line:%ld}", (long)(int32_t)u->w[1]);
    } else if (const char *t = binary_text(c)) {
        // No brackets are added around nested operands: a product of the sum 1 + 2 and 3 reads 1 +
        // 2 * 3.
        expr_print(e->u.op.a, buf, flag);
        dstr_append(buf, t);
        expr_print(e->u.op.b, buf, flag);
    } else if (const char *t1 = unary_text(c)) {
        dstr_append(buf, t1);
        expr_print(e->u.op.a, buf, flag);
    } else if (c == FN_RND) {
        dstr_append(buf, " @RND()");
    } else if (c == FN_CVS) {
        dstr_append(buf, " @CVS()");
    } else if (const char *t2 = function_text(c)) {
        dstr_append(buf, t2);
        // One flag serves both operands, so a comma also separates the arguments under a from
        // those under b.
        bool first = true;
        print_args(e->u.op.a, buf, flag, &first);
        print_args(e->u.op.b, buf, flag, &first);
        dstr_putc(buf, ')');
    } else if (c == EXPR_PCREL) {
        dstr_append(buf, " @PCREL(");
        expr_print(e->u.op.a, buf, flag);
        // An unknown or unnamed section leaves the name empty, and the other fields keep their
        // places.
        const SECT_LIB *s = sectab_get((int16_t)u->w[0]);
        dstr_appendf(buf, ",%s,%d,%d)", s && s->name ? s->name : "", (int)(int16_t)u->w[1],
                     (int)(int16_t)u->w[2]);
    } else if (c == EXPR_RANGE_ERR || c == EXPR_RANGE_WARN) {
        dstr_append(buf, " @RANGE(");
        expr_print(e->u.op.a, buf, flag);
        dstr_appendf(buf, ",%ld,%ld)", (long)(int32_t)u->w[0], (long)(int32_t)u->w[1]);
    } else if (c == EXPR_DUPL) {
        // A present first operand is printed alone; otherwise the operand is reached through the
        // second node and shown inside @DUPL.
        if (e->u.op.a) {
            expr_print(e->u.op.a, buf, flag);
        } else {
            dstr_append(buf, " @DUPL(");
            expr_print(e->u.op.b ? e->u.op.b->u.op.a : nullptr, buf, flag);
            dstr_putc(buf, ')');
        }
    } else if (c == EXPR_EXCH) {
        dstr_append(buf, " @EXCH(");
        expr_print(e->u.op.a, buf, flag);
        dstr_putc(buf, ')');
    } else if (c == EXPR_XPART) {
        expr_print(e->u.op.b ? e->u.op.b->u.op.a : e->u.op.a, buf, flag);
    } else if (c == EXPR_LBRACKET) {
        dstr_putc(buf, '(');
    } else if (c == EXPR_RBRACKET) {
        dstr_putc(buf, ')');
    } else {
        // An unknown code still yields some text, so a message can quote the rest of the
        // expression.
        dstr_append(buf, "???");
    }
    return buf;
}

// Holds the latest text only. The next call to expr_to_text frees it, so a caller that needs two
// expressions at once must copy the first or use expr_print with its own buffers.
static DSTR *g_text;

DSTR *expr_to_text(const EXPR_N *e, int flag)
{
    dstr_free(g_text);
    g_text = dstr_new(80);
    return expr_print(e, g_text, flag);
}
