// Number forms: conversions between 32- and 16-bit values and number
// nodes, widening and the sizes of values.
#include "i3e.h"

#include <cstring>

int cnv_length(const EXPR_N *num)
{
    // The short form has code 0x8F, so subtracting the base would give 15 instead of its single
    // byte.
    if (num->code == EXPR_NUM_SHORT)
        return 1;
    return num->code - EXPR_NUM_EMPTY;
}

uint64_t cnv_to_u64(const EXPR_N *num)
{
    int n = cnv_length(num);
    uint64_t v = 0;
    for (int i = 8 - n; i < 8; i++)
        v = (v << 8) | num->u.num[i];
    return v;
}

void cnv_set_bytes(EXPR_N *node, uint64_t v, int n)
{
    // Fills from the least significant end. Bytes above the n written keep their old contents, so
    // readers must go by the code.
    for (int i = 7; i >= 8 - n; i--) {
        node->u.num[i] = (uint8_t)v;
        v >>= 8;
    }
    node->code = (uint16_t)(EXPR_NUM_EMPTY + n);
}

void cnv_set_normal(EXPR_N *node, uint64_t v)
{
    cnv_set_bytes(node, v, 8);
    int n = 8;
    // Stops at one byte, so zero still becomes a short number; 0x7F is short too, while 0x80 gets
    // code 0x81.
    while (n > 1 && node->u.num[8 - n] == 0)
        n--;
    node->code = (n == 1 && node->u.num[7] < 0x80) ? (uint16_t)EXPR_NUM_SHORT : (uint16_t)(EXPR_NUM_EMPTY + n);
}

int32_t cnv_to_int(const EXPR_N *num)
{
    if (num->code == EXPR_NUM_EMPTY)
        return 0;
    // Keeps the low 32 bits: eight 0xFF bytes give -1, and so does a four-byte 0xFFFFFFFF.
    return (int32_t)(uint32_t)cnv_to_u64(num);
}

int16_t cnv_to_short(const EXPR_N *num)
{
    return (int16_t)(uint16_t)cnv_to_int(num);
}

void cnv_from_uint(uint32_t v, EXPR_N *node)
{
    if (v < 0x80) {
        node->u.num[7] = (uint8_t)v;
        node->code = EXPR_NUM_SHORT;
        return;
    }
    int n = v < 0x100 ? 1 : v < 0x10000 ? 2 : v < 0x1000000 ? 3 : 4;
    cnv_set_bytes(node, v, n);
}

// Negative values take all eight bytes, sign-extended, since a shorter form would read back as
// positive.
void cnv_from_int(int32_t v, EXPR_N *node)
{
    if (v >= 0)
        cnv_from_uint((uint32_t)v, node);
    else
        cnv_set_bytes(node, (uint64_t)(int64_t)v, 8);
}

void cnv_from_ushort(uint16_t v, EXPR_N *node)
{
    cnv_from_uint(v, node);
}

void cnv_to_bytes(const EXPR_N *num, uint8_t *buf, int count)
{
    int n = num->code == EXPR_NUM_EMPTY ? 0 : cnv_length(num);
    for (int i = 0; i < count; i++) {
        int from_end = count - 1 - i;          // 0 = least significant
        // Big-endian, cut or zero-padded at the top: 0x123456 gives 34 56 for count 2 and 00 12 34
        // 56 for count 4.
        buf[i] = from_end < n ? num->u.num[7 - from_end] : 0;
    }
}

// Returns 0 when done, 1 for a node that is neither number nor variable, 2 when the new width is
// smaller than the old.
int cnv_widen(EXPR_N *node, int w)
{
    if (exp_is_var(node)) {
        node->u.var.width = (uint16_t)w;
        return 0;
    }
    if (!(node->code >= EXPR_NUM_EMPTY && node->code <= 0x88) && node->code != EXPR_NUM_SHORT)
        return 1;
    I3E_ASSERT(w < 8 && w > 0, "i3e_cnv");
    int old = node->code == EXPR_NUM_EMPTY ? 0 : cnv_length(node);
    // Clears stale bytes that the larger width would otherwise make part of the value.
    for (int i = 8 - w; i < 8 - old; i++)
        node->u.num[i] = 0;
    node->code = (uint16_t)(EXPR_NUM_EMPTY + w);
    return w < old ? 2 : 0;
}

int cnv_signed_size(const EXPR_N *num)
{
    if (num->code == EXPR_NUM_SHORT)
        return 1;
    int n = cnv_length(num);
    if (n < 8)
        return n;
    const uint8_t *b = num->u.num;
    int i = 0;
    if (b[0] & 0x80) {
        // Drops an 0xFF only while the next byte still carries the sign: -128 needs 1 byte, -129
        // needs 2.
        while (i < 7 && b[i] == 0xFF && (b[i + 1] & 0x80))
            i++;
        return 8 - i;
    }
    while (i < 8 && b[i] == 0)
        i++;
    return 8 - i;
}

int cnv_unsigned_size(const EXPR_N *num)
{
    if (num->code == EXPR_NUM_SHORT)
        return 1;
    int n = num->code == EXPR_NUM_EMPTY ? 0 : cnv_length(num);
    int i = 8 - n;
    // A zero in a byte-counted form ends up with size 0, unlike the short form's 1.
    while (i < 8 && num->u.num[i] == 0)
        i++;
    return 8 - i;
}
