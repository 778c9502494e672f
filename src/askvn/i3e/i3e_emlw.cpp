// The low-level emitter of the object module: numbers, names, variable
// letters, operators, record headers and expressions in postfix form.
// Every encoder takes the stream last; a null stream only counts.
#include "i3e.h"

#include <cstring>

int emlw_put_stream(const uint8_t *b, int n, FILE *f)
{
    // The assembler writes from one thread: the stream is not locked.  The
    // pieces are mostly a few bytes, for which a byte at a time is cheaper.
    if (n > 16)
        return fwrite_unlocked(b, 1, (size_t)n, f) == (size_t)n ? n : -1;
    for (int i = 0; i < n; i++)
        if (putc_unlocked(b[i], f) == EOF)
            return -1;
    return n;
}

static emlw_out_fn g_out = emlw_put_stream;
static bool g_numvars;
FILE *emlw_lr_open;

emlw_out_fn emlw_set_output(emlw_out_fn fn)
{
    emlw_out_fn old = g_out;
    g_out = fn ? fn : emlw_put_stream;
    return old;
}

// Writes bytes in one piece; 0 when the output refused them.
static int put_bytes(const uint8_t *b, int n, FILE *f)
{
    if (!f || n <= 0)
        return n;
    return g_out(b, n, f) == n ? n : 0;
}

int emlw_bytes(const uint8_t *b, int n, FILE *f)
{
    return put_bytes(b, n, f);
}

// The bytes of a 16-bit number; their count.
static int number_bytes(uint32_t v, uint8_t b[3])
{
    v &= 0xFFFF;
    if (v < 0x80) {
        b[0] = (uint8_t)v;
        return 1;
    }
    if (v < 0x100) {
        b[0] = 0x81;
        b[1] = (uint8_t)v;
        return 2;
    }
    b[0] = 0x82;
    b[1] = (uint8_t)(v >> 8);
    b[2] = (uint8_t)v;
    return 3;
}

int emlw_number(uint32_t v, FILE *f)
{
    uint8_t b[3];
    return put_bytes(b, number_bytes(v, b), f);
}

int emlw_number32(uint32_t v, FILE *f)
{
    uint8_t b[5];
    if (v < 0x80) {
        b[0] = (uint8_t)v;
        return put_bytes(b, 1, f);
    }
    int len = v < 0x100 ? 1 : v < 0x10000 ? 2 : v < 0x1000000 ? 3 : 4;
    b[0] = (uint8_t)(0x80 + len);
    for (int i = 0; i < len; i++)
        b[1 + i] = (uint8_t)(v >> (8 * (len - 1 - i)));
    return put_bytes(b, len + 1, f);
}

int emlw_letter(int letter, FILE *f)
{
    uint8_t b = (uint8_t)(0xC0 | (letter & 0x1F));
    return put_bytes(&b, 1, f);
}

int emlw_operator(int operation, FILE *f)
{
    I3E_ASSERT(operation < 0xc0 && operation >= 0x90, "i3e_emlw");
    uint8_t b = (uint8_t)operation;
    return put_bytes(&b, 1, f);
}

static const uint8_t g_record_bytes[] = {
    0xE0, 0xE1, 0xE2, 0xE4, 0xE5, 0xE6, 0xE7, 0xE8, 0xE9, 0xEA,
    0xEB, 0xEC, 0xED, 0xF0, 0xF1, 0xF2, 0xF8, 0xF9, 0xFB,
};

// The bytes of a record header (the open load-with-relocation record is
// followed as emlw_record does); their count, 0 for no such record.
static int record_bytes(int rec, int block_type, FILE *f, uint8_t b[2])
{
    if (rec < 0 || rec > REC_MAU)
        return 0;
    if (rec == REC_LR) {
        if (f)
            emlw_lr_open = f;
    } else if (f && emlw_lr_open == f) {
        emlw_lr_open = nullptr;
    }
    b[0] = g_record_bytes[rec];
    b[1] = (uint8_t)block_type;
    return rec == REC_BB ? 2 : 1;
}

int emlw_record(int rec, int block_type, FILE *f)
{
    uint8_t b[2];
    int n = record_bytes(rec, block_type, f, b);
    return n ? put_bytes(b, n, f) : 0;
}

int emlw_load(const uint8_t *data, int n, FILE *f)
{
    // The record, its count and short contents go out in one piece.
    uint8_t b[4 + 64];
    int h = record_bytes(REC_LD, 0, f, b);
    h += number_bytes((uint32_t)n, b + h);
    if (n >= 0 && n <= 64) {
        std::memcpy(b + h, data, (size_t)n);
        return put_bytes(b, h + n, f) ? h + n : 0;
    }
    if (!put_bytes(b, h, f))
        return 0;
    return put_bytes(data, n, f) ? h + n : 0;
}

int emlw_name(const char *name, FILE *f)
{
    if (!name) {
        uint8_t z = 0;
        return put_bytes(&z, 1, f);
    }
    size_t len = 0;
    while (name[len])
        len++;
    if (len > 0xFFFF)
        len = 0xFFFF;
    uint8_t h[3];
    int hn;
    if (len < 0x80) {
        h[0] = (uint8_t)len;
        hn = 1;
    } else if (len < 0x100) {
        h[0] = 0xDE;
        h[1] = (uint8_t)len;
        hn = 2;
    } else {
        h[0] = 0xDF;
        h[1] = (uint8_t)(len >> 8);
        h[2] = (uint8_t)len;
        hn = 3;
    }
    if (!put_bytes(h, hn, f))
        return 0;
    if (len > 0 && !put_bytes(reinterpret_cast<const uint8_t *>(name), (int)len, f))
        return 0;
    return hn + (int)len;
}

int emlw_num_node(const EXPR_N *num, FILE *f)
{
    if (num->code == EXPR_NUM_SHORT)
        return put_bytes(&num->u.num[7], 1, f);
    int n = num->code - EXPR_NUM_EMPTY;
    uint8_t code = (uint8_t)num->code;
    if (!put_bytes(&code, 1, f))
        return 0;
    if (n && !put_bytes(num->u.num + 8 - n, n, f))
        return 0;
    return 1 + n;
}

// Adds a part's count to a running total; any failure makes the total 0.
static bool add(int *total, int part)
{
    if (part == 0)
        return false;
    *total += part;
    return true;
}

static int expr_bytes(const EXPR_N *e, FILE *f)
{
    if (!e)
        return 0;
    int total = 0;
    unsigned code = e->code;
    if (exp_is_number(e) || code == EXPR_NUM_EMPTY)
        return emlw_num_node(e, f);
    if (code >= 0xC1 && code <= 0xDF) {
        if (!add(&total, emlw_letter(code, f)))
            return 0;
        if (g_numvars) {
            EXPR_N idx{};
            cnv_from_uint(e->u.var.index, &idx);
            if (e->u.var.width)
                cnv_widen(&idx, e->u.var.width > 7 ? 7 : e->u.var.width);
            return add(&total, emlw_num_node(&idx, f)) ? total : 0;
        }
        return add(&total, emlw_number32(e->u.var.index, f)) ? total : 0;
    }
    if (code == EXPR_NOP) {
        if (e->u.op.a && !add(&total, expr_bytes(e->u.op.a, f)))
            return 0;
        if (e->u.op.b && !add(&total, expr_bytes(e->u.op.b, f)))
            return 0;
        return total;
    }
    if (code == EXPR_XPART)
        return expr_bytes(e->u.op.a, f);
    if (code == EXPR_DUPL) {
        if (e->u.op.a)
            return expr_bytes(e->u.op.a, f);
        return emlw_operator(EXPR_DUPL, f);
    }
    if (code >= 0x90 && code <= 0xBF) {
        if (e->u.op.a && !add(&total, expr_bytes(e->u.op.a, f)))
            return 0;
        if (e->u.op.b && !add(&total, expr_bytes(e->u.op.b, f)))
            return 0;
        return add(&total, emlw_operator((int)code, f)) ? total : 0;
    }
    I3E_ASSERT_T(code < EXPR_USER, "0", "i3e_emlw");
    return 0;   // 0x89-0x8E and 0xC0 write nothing
}

int emlw_expr(const EXPR_N *e, FILE *f)
{
    g_numvars = false;
    return expr_bytes(e, f);
}

int emlw_expr_numvars(const EXPR_N *e, FILE *f)
{
    g_numvars = true;
    int n = expr_bytes(e, f);
    g_numvars = false;
    return n;
}
