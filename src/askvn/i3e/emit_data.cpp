// Data-list items: their sizes while addresses are open and what the
// emission pass writes for them.
#include "emit.h"

#include "asm.h"
#include "data_list.h"
#include "expr.h"
#include "flow.h"
#include "lst.h"
#include "msg.h"
#include "sect.h"
#include "util.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// What value_form made of a value. The list writers store zero bytes for VF_BAD, so a value that
// failed still takes up its place.
enum ValueForm { VF_NUMBER, VF_RELOC, VF_BAD };

// Folds the tree in place. The callers here read the result as 0 for a number, 1 for a relocatable
// expression, 2 for a tree that folding alone did not settle, and -1 for an error.
int fold(EXPR_N *e)
{
    return exp_fold(e, expr_symbol_value, &mf_tables);
}

// Brings a value into a form that can be written: a number, a relocatable
// IEEE expression, or neither (then it holds the number 0 when lowering
// failed).
ValueForm value_form(EXPR_N *v, int size_class, MSG_OBJ *msgs, DSTR *msgbuf)
{
    // A number folds and evaluates to itself.
    if (exp_is_number(v))
        return VF_NUMBER;
    // A label placed at R + n is written as that sum.
    if (expr_fold_label(v))
        return VF_RELOC;
    int r = fold(v);
    // Evaluation is tried only for operators from XOP_LOR upwards that folding left open and for
    // trees that are constant. For other trees the result of the fold stands.
    if ((r == 2 && v->code >= XOP_LOR) || expr_is_const(v))
        r = expr_evaluate(v, size_class, 1);
    // A failed evaluation still answers VF_NUMBER, so the caller writes data of the normal size.
    // msgs is null when emit_data_bytes or folds_quietly asks, and then no text is kept.
    if (r == -1) {
        if (msgs)
            emit_prefer_error(msgbuf, msg_error_text(msgs, 241));
        return VF_NUMBER;
    }
    if (exp_is_number(v) || v->code == EXPR_NUM_EMPTY)
        return VF_NUMBER;
    if (r == 1)
        return VF_RELOC;
    if (msgs)
        emit_prefer_error(msgbuf, msg_error_text(msgs, 241));
    return VF_BAD;
}

// Null and anything that is not a number give 0, so error paths can write the result without a
// test of their own.
uint64_t number_of(const EXPR_N *v)
{
    return v && exp_is_number(v) ? cnv_to_u64(v) : 0;
}

// value != 0 as a folded tree (the caller owns it).
EXPR_N *test_nonzero(const EXPR_N *v)
{
    // The operands go on the expression stack, the operator replaces them with one tree, and the
    // pop hands that tree to the caller. Working on a copy leaves the list's own value as it was:
    // for 6 the copy becomes 6 != 0, which folds to 1.
    exp_push_copy(v);
    exp_push_int(0);
    exp_operator(EXPR_NE);
    EXPR_N *e = exp_pop();
    fold(e);
    return e;
}

// A copy of the value masked to its low byte.
EXPR_N *low_byte_of(const EXPR_N *v)
{
    // The mask stays an AND node in the tree, since the value is relocatable and its low byte is
    // not known yet.
    exp_push_copy(v);
    exp_push_int(255);
    exp_operator(EXPR_AND);
    return exp_pop();
}

// Builds a number from n bytes, most significant first: 12 34 becomes 0x1234. The sum is 64 bits
// wide, so n must not exceed 8. The caller owns the node.
EXPR_N *number_node(const uint8_t *bytes, int n)
{
    uint64_t v = 0;
    for (int i = 0; i < n; i++)
        v = v << 8 | bytes[i];
    EXPR_N *num = exp_node_alloc();
    cnv_set_bytes(num, v, n);
    if (n == 1)
        num->code = EXPR_NUM_SHORT;
    return num;
}

struct Units {
    int32_t m;          // bits per MAU
    int32_t B;          // bytes per MAU
};

// B is at least 1, so buffers sized by it are never empty and divisions by it cannot fail: m = 16
// gives B = 2, while m = 1 gives B = 1.
Units units_of(const TARGET_DESC *t, int16_t index)
{
    Units u;
    u.m = sect_mau_bits(index, t);
    u.B = std::max(1, u.m / 8);
    return u;
}

// Writes units; every data write goes through here.
struct Out {
    // Null while an item is reduced to bytes; ld and lr return before they would use it.
    SECTION *s;
    int16_t index;
    FILE *writer;
    LISTING *l;
    int32_t bits;
    // MAUs written so far, which the list writers return as the size of the item.
    int32_t written = 0;

    // While a data item is reduced to its bytes: where they go instead of
    // the object and the listing, and the MAUs of each write.
    uint8_t *keep = nullptr;
    int32_t room = 0;
    int32_t kept = 0;
    // 0 until the first kept write. After that each write must have this same count, because the
    // caller gets a single chunk size for the whole item.
    int32_t chunk = 0;
    // Set once and not cleared again: one write that cannot be kept makes the whole item unusable
    // as bytes.
    bool lost = false;

    void ld(uint32_t count, const uint8_t *data)
    {
        // Here count serves both as MAUs and as bytes, which holds because emit_data_bytes admits
        // only 8-bit MAUs. With room 4 and kept 3, a write of 2 exceeds the 1 byte left, so
        // nothing is copied and lost is set.
        if (keep) {
            if ((int32_t)count > room - kept || (chunk && chunk != (int32_t)count)) {
                lost = true;
            } else {
                std::memcpy(keep + kept, data, count);
                kept += (int32_t)count;
                chunk = (int32_t)count;
            }
            written += (int32_t)count;
            return;
        }
        if (writer)
            ieee_write_ld(index, count, data, writer);
        lst_add_data(l, (int32_t)count, bits, data, 0, 0);
        written += (int32_t)count;
    }
    void lr(uint32_t count, const EXPR_N *e)
    {
        // A relocatable value has no bytes that are known now, so the attempt to reduce the item
        // ends here.
        if (keep) {
            lost = true;
            return;
        }
        emit_reloc_item(s, count, e, writer);
        lst_add_reloc_data(l, (int32_t)count, bits, nullptr, 0, 0);
        written += (int32_t)count;
    }
};

const DATA_LIST *list_of(const DATA_VAL *d)
{
    return static_cast<const DATA_LIST *>(d->first);
}

// Calls f with each value of the list in order; a packed number comes in
// a node of the walk's own.
template <class F> void each_value(const DATA_VAL *d, F f)
{
    const DATA_LIST *list = list_of(d);
    // One node serves the whole walk, so f must be done with its pointer when it returns and must
    // not store it.
    EXPR_USR scratch;
    for (int32_t i = 0; i < data_list_count(list); i++)
        f(data_list_value(list, i, &scratch));
}

// One-bit MAUs: every value is written as value != 0.
void one_bit_values(Out &o, const DATA_VAL *d)
{
    // Each element, strings included, takes exactly one MAU, which is why both size functions
    // return the plain element count when m is 1.
    each_value(d, [&](EXPR_N *v) {
        EXPR_N *e = test_nonzero(v);
        if (exp_is_number(e)) {
            uint8_t b = (uint8_t)(number_of(e) & 1);
            o.ld(1, &b);
        } else {
            o.lr(1, e);
        }
        exp_free(e);
    });
}

// Byte lists pack into the MAUs of the section.
struct BytePacker {
    Out &o;
    int32_t B;
    // Bytes of the MAU being filled, most significant first. It holds fewer than B bytes between
    // calls, because put and put_reloc flush as soon as it is full.
    std::vector<uint8_t> mau;
    // The relocatable bytes of the current MAU, shifted into place and joined by OR. The packer
    // owns this tree until flush has written and freed it; null means that the MAU is all
    // constant.
    EXPR_N *pending = nullptr;

    BytePacker(Out &out, int32_t b) : o(out), B(b) {}
    void flush()
    {
        if (mau.empty())
            return;
        // A MAU that is only partly filled gets zeros at its low end: with B = 4 the bytes 41 42
        // 43 are written as 41 42 43 00.
        mau.resize((size_t)B, 0);
        if (pending) {
            // Constant bytes that share the MAU with a relocatable one are joined into its
            // expression, as the MAU can be written only once. If they are all zero the OR would
            // change nothing and is left out.
            bool nonzero = std::any_of(mau.begin(), mau.end(), [](uint8_t c) { return c != 0; });
            if (nonzero) {
                exp_push(number_node(mau.data(), std::min(B, 8)));
                exp_push(pending);
                pending = exp_operator(EXPR_OR);
                exp_pop();
            }
            o.lr(1, pending);
            exp_free(pending);
            pending = nullptr;
        } else {
            o.ld(1, mau.data());
        }
        mau.clear();
    }
    void put(uint8_t b)
    {
        mau.push_back(b);
        if ((int32_t)mau.size() == B)
            flush();
    }
    // Takes over the tree low, which must already be masked to 8 bits; otherwise its upper bits
    // would run into the neighbouring bytes.
    void put_reloc(EXPR_N *low)
    {
        // Counts the bytes that follow this one in the MAU. With B = 4 and one byte already there,
        // left is 2 and the value is shifted by 16 bits.
        int32_t left = B - 1 - (int32_t)mau.size();
        // The zero holds the place of the relocatable byte, so later constants land in the right
        // position and the OR in flush does not disturb it.
        mau.push_back(0);
        EXPR_N *e = low;
        if (left > 0) {
            exp_push(e);
            exp_push_int(8 * left);
            e = exp_operator(EXPR_SHL);
            exp_pop();
        }
        if (pending) {
            exp_push(pending);
            exp_push(e);
            pending = exp_operator(EXPR_OR);
            exp_pop();
        } else {
            pending = e;
        }
        if ((int32_t)mau.size() == B)
            flush();
    }
    // One value in a MAU of its own, in its last byte.
    void alone(uint8_t b)
    {
        std::vector<uint8_t> unit((size_t)B, 0);
        // With B = 4 the byte 41 becomes 00 00 00 41, whereas put would fill the MAU from its high
        // end.
        unit[(size_t)B - 1] = b;
        o.ld(1, unit.data());
    }
};

int32_t byte_list(const TARGET_DESC *t, Out &o, const DATA_VAL *d, MSG_OBJ *msgs, DSTR *msgbuf)
{
    Units u = units_of(t, o.index);
    if (u.m == 1) {
        one_bit_values(o, d);
        return o.written;
    }
    // Bit 0 of second asks for a MAU of its own for each value and each character, instead of
    // packing.
    bool flag = (d->second & 1) != 0;
    bool single = data_list_count(list_of(d)) == 1;
    int sc = (t && t->mau_bits >= u.m) ? 1 : 0;
    BytePacker p(o, u.B);
    each_value(d, [&](EXPR_N *v) {
        if (v->code == EXPR_STRING) {
            DSTR *str = expr_string_of(v);
            int32_t n = dstr_len(str);
            const char *c = dstr_cstr(str);
            // A lone character counts as a value and is right-aligned, while longer text is packed
            // from the left. With B = 4, 'A' gives 00 00 00 41 and "AB" gives 41 42 00 00.
            if (flag || (single && n == 1)) {
                for (int32_t i = 0; i < n; i++)
                    p.alone((uint8_t)c[i]);
            } else {
                for (int32_t i = 0; i < n; i++)
                    p.put((uint8_t)c[i]);
            }
            return;
        }
        ValueForm f = value_form(v, sc, msgs, msgbuf);
        if (f == VF_RELOC) {
            if (flag || single) {
                // lr does not take over the tree, so it is freed here. In the other branch
                // put_reloc becomes its owner.
                EXPR_N *e = low_byte_of(v);
                o.lr(1, e);
                exp_free(e);
            } else {
                p.put_reloc(low_byte_of(v));
            }
            return;
        }
        // A bad value is written as 0 rather than dropped, so the values after it keep their
        // positions.
        uint8_t b = f == VF_NUMBER ? (uint8_t)number_of(v) : 0;
        if (flag || single)
            p.alone(b);
        else
            p.put(b);
    });
    // Writes the last, partly filled MAU. It does nothing when every value went through alone or
    // the bytes came out even.
    p.flush();
    return o.written;
}

IVL byte_list_size(const TARGET_DESC *t, int16_t index, const DATA_VAL *d)
{
    Units u = units_of(t, index);
    const DATA_LIST *list = list_of(d);
    int32_t count = data_list_count(list);
    if (u.m == 1)
        return IVL{count, count};
    int64_t bytes = 0;
    for (int32_t i = 0; i < count; i++) {
        // Elements without a tree count as one byte, like any other element that is not a string.
        const EXPR_N *v = data_list_tree(list, i);
        bytes += v && v->code == EXPR_STRING ? std::max<int32_t>(0, dstr_len(expr_string_of(v))) : 1;
    }
    bool flag = (d->second & 1) != 0;
    bool single = count == 1;
    // A lone character or a lone value takes a MAU of its own.
    int64_t n = flag || single ? bytes : (bytes + u.B - 1) / u.B;
    int32_t k = (int32_t)std::min<int64_t>(n, INT32_MAX);
    return IVL{k, k};
}

// Width in bits of the values of a half-word or word list.
int32_t list_width(const TARGET_DESC *t, int kind, int32_t m)
{
    // Kind 5 is measured by the target's half size and the other kind by its word size, both in
    // MAUs. Without a usable target setting they are 2 and 4, so m = 8 gives 16 and 32 bits.
    int32_t units = kind == 5 ? (t && t->half_size > 0 ? t->half_size : 2) : (t && t->word_size > 0 ? t->word_size : 4);
    return m * units;
}

// The values a string becomes in a half-word or word list.
int32_t string_values(int32_t len, bool flag, int32_t n)
{
    // An empty string still yields one value, which word_list writes as zeros. With n = 4, "ABCDE"
    // yields (5 + 3) / 4 = 2 values, or 5 when flagged.
    if (len == 0)
        return 1;
    if (len == 1 || flag)
        return len;
    return (len + n - 1) / n;
}

int32_t word_list(const TARGET_DESC *t, Out &o, const DATA_VAL *d, MSG_OBJ *msgs, DSTR *msgbuf)
{
    Units un = units_of(t, o.index);
    if (un.m == 1) {
        one_bit_values(o, d);
        return o.written;
    }
    int32_t w = list_width(t, d->kind, un.m);
    // u is the number of MAUs per value and n the bytes that hold them, both rounded up. Two MAUs
    // of 8 bits give n = 2; two MAUs of 12 bits make 24 bits and give n = 3.
    int32_t u = std::max(1, (w + un.m - 1) / un.m);
    int32_t n = std::max(1, (int32_t)(((int64_t)un.m * u + 7) / 8));
    bool flag = (d->second & 1) != 0;
    int sc = (t && t->mau_bits >= un.m) ? 1 : 0;
    // A value's bytes: on the stack unless a MAU is very wide.
    uint8_t small[16];
    std::vector<uint8_t> wide;
    if (n > (int32_t)sizeof small)
        wide.resize((size_t)n);
    // All values share this buffer, so each one must set all n bytes before it is written, or
    // bytes of the previous value would remain.
    uint8_t *buf = n > (int32_t)sizeof small ? wide.data() : small;
    each_value(d, [&](EXPR_N *v) {
        if (v->code == EXPR_STRING) {
            DSTR *str = expr_string_of(v);
            int32_t len = std::max<int32_t>(0, dstr_len(str));
            const char *c = dstr_cstr(str);
            int32_t count = string_values(len, flag, n);
            for (int32_t k = 0; k < count; k++) {
                std::fill(buf, buf + n, 0);
                // A character with a value of its own is right-aligned, and packed text is
                // left-aligned with zeros behind it. With n = 2, 'A' gives 00 41 and "ABC" gives
                // 41 42, then 43 00.
                if (len == 1 || (flag && len > 0)) {
                    buf[(size_t)n - 1] = (uint8_t)c[k];
                } else {
                    for (int32_t i = 0; i < n && k * n + i < len; i++)
                        buf[(size_t)i] = (uint8_t)c[k * n + i];
                }
                o.ld((uint32_t)u, buf);
            }
            return;
        }
        ValueForm f = value_form(v, sc, msgs, msgbuf);
        if (f == VF_RELOC) {
            o.lr((uint32_t)u, v);
            return;
        }
        uint64_t x = f == VF_NUMBER ? number_of(v) : 0;
        // Stores the low byte last. Bits that do not fit are dropped: 0x12345 with n = 2 gives 23
        // 45. When n exceeds 8, x has run out and the leading bytes become zero.
        for (int32_t i = n - 1; i >= 0; i--) {
            buf[(size_t)i] = (uint8_t)x;
            x >>= 8;
        }
        o.ld((uint32_t)u, buf);
    });
    return o.written;
}

IVL word_list_size(const TARGET_DESC *t, int16_t index, const DATA_VAL *d)
{
    Units un = units_of(t, index);
    const DATA_LIST *list = list_of(d);
    int32_t count = data_list_count(list);
    if (un.m == 1)
        return IVL{count, count};
    // The width, u and n must be worked out exactly as in word_list, and strings counted by the
    // same string_values, or the addresses laid out from these sizes would not fit the data
    // written.
    int32_t w = list_width(t, d->kind, un.m);
    int32_t u = std::max(1, (w + un.m - 1) / un.m);
    int32_t n = std::max(1, (int32_t)(((int64_t)un.m * u + 7) / 8));
    bool flag = (d->second & 1) != 0;
    int64_t total = 0;
    // Sizes are asked for at every pass over the section: the values are
    // read in place, and only a string differs from one value.
    for (int32_t i = 0; i < count; i++) {
        const EXPR_N *v = data_list_tree(list, i);
        total += v && v->code == EXPR_STRING
                     ? (int64_t)string_values(std::max<int32_t>(0, dstr_len(expr_string_of(v))), flag, n) * u
                     : u;
    }
    int32_t k = (int32_t)std::min<int64_t>(total, INT32_MAX);
    return IVL{k, k};
}

// The constant value of a tree, folded in place; false when not constant.
bool constant_of(EXPR_N *e, int64_t *out)
{
    if (!e)
        return false;
    // The fold changes the item's own tree, so a later call finds the number already there.
    int r = fold(e);
    if (r == 2 && expr_is_const(e))
        r = expr_to_number(e) == 0 ? 0 : 2;
    if (r != 0 || !exp_is_number(e))
        return false;
    *out = (int64_t)cnv_to_int(e);
    // A number that needs more than four bytes is read again by the 64-bit conversion, which
    // replaces the first result.
    if (cnv_signed_size(e) > 4)
        *out = (int64_t)cnv_to_u64(e);
    return true;
}

// Floating-point and fractional lists.
int32_t float_width(const DATA_VAL *d)
{
    // Only kinds 8 and 9 have a fixed width. For the others the low 16 bits of second give the
    // width and the high 16 bits the scaling shift: 0x00080010 means 16 bits wide and a shift of
    // 8.
    switch (d->kind) {
    case 8: return 64;
    case 9: return 32;
    default: return (int32_t)(d->second & 0xFFFF);
    }
}

int32_t float_list(const TARGET_DESC *t, Out &o, const DATA_VAL *d, MSG_OBJ *msgs, DSTR *msgbuf)
{
    Units un = units_of(t, o.index);
    int32_t width = float_width(d);
    int32_t shift = (int32_t)((d->second >> 16) & 0xFFFF);
    // Limited to 0 to 8, because the value is built in an 8-byte buffer and a 64-bit integer.
    int32_t bytes = std::min(8, std::max(0, width / 8));
    int32_t units = un.m > 0 ? width / un.m : 0;
    each_value(d, [&](EXPR_N *v) {
        fold(v);
        if (v->code == EXPR_STRING)
            expr_string_to_number(v);
        bool ok = v->code == EXPR_FLOAT || exp_is_number(v) || v->code == EXPR_NUM_EMPTY;
        if (ok) {
            double x = v->code == EXPR_FLOAT ? expr_float_of(v) : (double)cnv_to_int(v);
            uint8_t b[8] = {};
            if (d->kind == 8) {
                // Copying the memory gets at the bit pattern of the double, and the loop stores it
                // most significant byte first whatever the host's byte order: 1.0 becomes 3F F0
                // followed by six zero bytes.
                uint64_t bits;
                std::memcpy(&bits, &x, 8);
                for (int i = 7; i >= 0; i--, bits >>= 8)
                    b[i] = (uint8_t)bits;
            } else if (d->kind == 9) {
                float f = (float)x;
                uint32_t bits;
                std::memcpy(&bits, &f, 4);
                for (int i = 3; i >= 0; i--, bits >>= 8)
                    b[i] = (uint8_t)bits;
            } else {
                // Divides by 2 to the power of shift before the conversion to a fraction: 64 with
                // a shift of 8 becomes 0.25. A nonzero result of the conversion raises warning 122
                // when messages are wanted.
                double scaled = std::ldexp(x, -shift);
                if (frc_from_double(scaled, b, bytes) && msgs)
                    msg_assembling(msgs, msg_warning_text(msgs, 122));
            }
            uint64_t val = 0;
            for (int i = 0; i < bytes; i++)
                val = val << 8 | b[i];
            // From here on the node holds the encoded bits as an integer and no longer the numeric
            // value, so the code below can write it like any number.
            cnv_set_bytes(v, val, bytes);
            if (bytes == 1)
                v->code = EXPR_NUM_SHORT;
        } else {
            expr_evaluate(v, 1, 1);
        }
        if (exp_is_number(v)) {
            uint8_t out[8];
            // The eight bytes have the low end last, so the item's bytes are the final ones: for a
            // 32-bit value the write starts at out + 4.
            cnv_to_bytes(v, out, 8);
            o.ld((uint32_t)units, out + 8 - bytes);
        } else {
            (void)msgbuf;
            o.lr((uint32_t)units, v);
        }
    });
    return o.written;
}

// Moves the location counter on by k MAUs without writing data. A count that is not constant or is
// negative reserves nothing and gives no message here.
int32_t reservation(Out &o, const DATA_VAL *d)
{
    int64_t k;
    if (!constant_of(static_cast<EXPR_N *>(d->first), &k) || k < 0)
        return 0;
    if (o.writer)
        ieee_advance_pc((uint32_t)k, o.index, o.writer);
    lst_add_reserved(o.l, (int32_t)std::min<int64_t>(k, INT32_MAX));
    return (int32_t)std::min<int64_t>(k, INT32_MAX);
}

int32_t alignment(Out &o, const DATA_VAL *d, MSG_OBJ *msgs, DSTR *msgbuf)
{
    int64_t v;
    if (!constant_of(static_cast<EXPR_N *>(d->first), &v)) {
        if (msgs)
            emit_prefer_error(msgbuf, msg_error_text(msgs, 237, "alignment"));
        return 0;
    }
    // The checks run in this order because sect_align_of should see only a constant that was not
    // refused. Each failure returns 0, so no pad is written.
    if (sect_align_refused(v, d->third != 0)) {
        if (msgs)
            emit_prefer_error(msgbuf, msg_error_text(msgs, 293));
        return 0;
    }
    uint32_t a = sect_align_of(v);
    char letter = (char)(d->second & 0xFF);
    // The warning names the alignment really used when it differs from the one requested. Kind 12
    // reports the difference only for the letter R in either case.
    if ((int64_t)a != v && msgs && (d->kind == 11 || letter == 'R' || letter == 'r'))
        emit_prefer_error(msgbuf, msg_warning_text(msgs, 121, (long)a));
    int32_t pad = emit_align_pad(o.s, (int32_t)a);
    if (pad <= 0)
        return 0;
    emit_pad(o.s, pad, d->third != 0, o.writer, o.l);
    return pad;
}

int32_t replicate(Out &o, const TARGET_DESC *t, const DATA_VAL *d, MSG_OBJ *msgs, DSTR *msgbuf)
{
    int64_t k;
    EXPR_N *count = static_cast<EXPR_N *>(d->first);
    if (!constant_of(count, &k)) {
        if (msgs)
            emit_prefer_error(msgbuf, msg_error_text(msgs, 236, "replicate"));
        return 0;
    }
    if (k < 0) {
        if (msgs)
            emit_prefer_error(msgbuf, msg_error_text(msgs, 237, "replicate"));
        return 0;
    }
    int32_t n = (int32_t)std::min<int64_t>(k, INT32_MAX);
    Units un = units_of(t, o.index);
    std::vector<uint8_t> unit((size_t)un.B, 0);
    // In this kind second carries a pointer to the value tree, not flags or a width as in the
    // lists. Null means fill with zeros.
    EXPR_N *v = reinterpret_cast<EXPR_N *>(d->second);
    if (!v) {
        // The object gets n writes of one MAU each, while the listing gets a single fill entry
        // with the repeat count.
        for (int32_t i = 0; i < n; i++)
            if (o.writer)
                ieee_write_ld(o.index, 1, unit.data(), o.writer);
        lst_add_fill(o.l, 1, un.m, unit.data(), n);
        return n;
    }
    // For one-bit MAUs this is a new tree that must be freed at the end; otherwise it is the
    // item's own tree and must be left alone.
    EXPR_N *value = un.m == 1 ? test_nonzero(v) : v;
    int r = expr_evaluate(value, 1, 1);
    // After an error the code goes on and still writes n MAUs from whatever number_of finds, 0 if
    // there is no number.
    if (r == -1 && msgs)
        msg_assembling(msgs, msg_error_text(msgs, 241));
    if (r == 1) {
        for (int32_t i = 0; i < n; i++)
            emit_reloc_item(o.s, 1, value, o.writer);
        lst_add_reloc_fill(o.l, 1, un.m, nullptr, n);
    } else {
        uint64_t x = number_of(value);
        for (int32_t i = un.B - 1; i >= 0; i--) {
            unit[(size_t)i] = (uint8_t)x;
            x >>= 8;
        }
        for (int32_t i = 0; i < n; i++)
            if (o.writer)
                ieee_write_ld(o.index, 1, unit.data(), o.writer);
        lst_add_fill(o.l, 1, un.m, unit.data(), n);
    }
    if (value != v)
        exp_free(value);
    return n;
}

void symbol_value_text(const DATA_VAL *d, LISTING *l)
{
    MUFOM *sym = static_cast<MUFOM *>(d->first);
    EXPR_N **slot = sym && emit_services.value_slot ? emit_services.value_slot(sym) : nullptr;
    if (!slot || !*slot)
        return;
    // Folding works in place, so a copy keeps the symbol's own value expression unchanged.
    EXPR_N *v = exp_copy(*slot);
    int r = fold(v);
    if (r == 2 && v->code >= XOP_LOR)
        expr_evaluate(v, 1, 1);
    // Only a constant value is shown, cut to 32 bits and printed as eight hexadecimal digits: 10
    // appears as 0000000A.
    if (!lst_hides_equ_values(l) && expr_is_const(v) && expr_evaluate(v, 1, 1) == 0 && exp_is_number(v)) {
        char text[16];
        std::snprintf(text, sizeof text, "%08lX", (unsigned long)(uint32_t)cnv_to_u64(v));
        lst_append_code_text(l, text);
    }
    exp_free(v);
}

} // namespace

// Writes one item and returns the number of MAUs it took, so that the caller can advance by it. A
// null item or a kind outside 1 to 17 is fatal message 409; accepted kinds without a case of their
// own write nothing.
int32_t emit_data_list(const TARGET_DESC *t, SECTION *s, DATA_VAL *d, FILE *writer, MSG_OBJ *msgs, DSTR *msgbuf,
                       LISTING *l)
{
    if (!d || d->kind < 1 || d->kind > 17) {
        msg_fatal(msgs, nullptr, 409);
        return 0;
    }
    Out o{s, sect_index(s), writer, l, sect_mau_bits(sect_index(s), t)};
    switch (d->kind) {
    case 4: return byte_list(t, o, d, msgs, msgbuf);
    case 5:
    case 6: return word_list(t, o, d, msgs, msgbuf);
    case 7: return reservation(o, d);
    case 8:
    case 9:
    case 10: return float_list(t, o, d, msgs, msgbuf);
    case 11:
    case 12: return alignment(o, d, msgs, msgbuf);
    case 13: return replicate(o, t, d, msgs, msgbuf);
    case 14: symbol_value_text(d, l); return 0;
    default: return 0;
    }
}

namespace {

// A tree of numbers under integer operators that cannot fail (no division):
// it folds to the same number now as at emission.
bool constant_tree(const EXPR_N *e)
{
    if (!e)
        return false;
    if (exp_is_number(e))
        return true;
    switch (e->code) {
    case XOP_NEG: case XOP_NOT: case XOP_PLUS:
        return constant_tree(e->u.op.a);
    case XOP_ADD: case XOP_SUB: case XOP_MUL: case XOP_BOR: case XOP_BXOR: case XOP_BAND:
    case XOP_SHL: case XOP_SHR:
        return constant_tree(e->u.op.a) && constant_tree(e->u.op.b);
    default:
        return false;
    }
}

// The report hook set below is a lambda without captures, so it can pass on its finding only
// through a variable at this level.
bool g_folding_reported;

// True when a copy of the tree folds to a number without a message.
bool folds_quietly(const EXPR_N *v)
{
    if (!constant_tree(v))
        return false;
    // value_form rewrites the tree it is given, and this is only a trial, so it works on a copy.
    EXPR_N *c = exp_copy(v);
    auto report = expr_env.report;
    // The hook is replaced only for the length of the trial and must be put back before returning,
    // or later messages would be swallowed.
    expr_env.report = [](int, int, const char *) { g_folding_reported = true; };
    g_folding_reported = false;
    ValueForm f = value_form(c, 1, nullptr, nullptr);
    expr_env.report = report;
    // VF_NUMBER alone is not enough, because value_form also gives it for a failed evaluation and
    // for an empty number.
    bool ok = f == VF_NUMBER && exp_is_number(c) && !g_folding_reported;
    exp_free(c);
    return ok;
}

} // namespace

int32_t emit_data_bytes(const TARGET_DESC *t, int16_t section, const DATA_VAL *d, uint8_t *out, int32_t cap,
                        int32_t *chunk)
{
    // Byte, half-word and word lists of numbers, strings and trees that
    // fold to numbers, in sections of 8-bit MAUs: their values write the
    // same bytes whatever the addresses and without a message.
    if (!d || d->kind < 4 || d->kind > 6 || sect_mau_bits(section, t) != 8)
        return -1;
    const DATA_LIST *list = list_of(d);
    for (int32_t i = 0; i < data_list_count(list); i++) {
        const EXPR_N *v = data_list_tree(list, i);
        if (v && v->code != EXPR_STRING && !folds_quietly(v))
            return -1;
    }
    // Without a section, writer or listing the writers can run only with keep set, which sends
    // each write to the caller's buffer.
    Out o{nullptr, section, nullptr, nullptr, 8};
    o.keep = out;
    o.room = cap;
    int32_t n = d->kind == 4 ? byte_list(t, o, d, nullptr, nullptr) : word_list(t, o, d, nullptr, nullptr);
    // Returns -1 when a write was lost or the counts differ, and then chunk is left unset. A
    // half-word list of 1 and 2 with two-byte values gives 00 01 00 02, n = 4 and a chunk of 2.
    if (o.lost || n != o.kept)
        return -1;
    *chunk = o.chunk;
    return n;
}

int emit_data_size_form(const DATA_VAL *d)
{
    if (!d)
        return FLOW_SIZE_FOLDS;
    switch (d->kind) {
    case 7: case 11: case 12: case 13: {
        const EXPR_N *e = static_cast<const EXPR_N *>(d->first);
        if (!e || !exp_is_number(e))
            return FLOW_SIZE_FOLDS;
        // Even with a constant operand, an alignment's pad depends on the address it starts from;
        // a constant space or repeat count does not.
        return d->kind == 11 || d->kind == 12 ? FLOW_SIZE_BY_ADDRESS : FLOW_SIZE_FIXED;
    }
    default: return FLOW_SIZE_FIXED;
    }
}

// Gives the item's size in MAUs as an interval. An empty interval means that the size cannot be
// told yet, which is why several cases return it only while final is 0.
IVL emit_data_size_range(const TARGET_DESC *t, int16_t section, DATA_VAL *d, IVL addr, int final)
{
    if (!d) {
        msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 409);
        return ivl_empty();
    }
    switch (d->kind) {
    case 4: return byte_list_size(t, section, d);
    case 5:
    case 6: return word_list_size(t, section, d);
    case 7: {
        EXPR_N *count = static_cast<EXPR_N *>(d->first);
        int64_t k;
        // A plain number is read directly; anything else is folded first, and constant_of then
        // supplies k.
        if (count && (exp_is_number(count) || constant_of(count, &k))) {
            if (exp_is_number(count))
                k = cnv_to_int(count);
            int32_t n = k < 0 ? 0 : (int32_t)std::min<int64_t>(k, INT32_MAX);
            return IVL{n, n};
        }
        if (!final)
            return ivl_empty();
        IVL r;
        if (emit_services.xr_value_interval && count && emit_services.xr_value_interval(count, &r) &&
            !ivl_is_empty(r)) {
            // The final pass needs one size, so it takes the low end of the interval, but not less
            // than 0: [4, 8] gives 4 and [-2, 6] gives 0.
            int32_t lo = std::max(0, r.lo);
            return IVL{lo, lo};
        }
        return IVL{0, 0};
    }
    case 8:
    case 9:
    case 10: {
        Units un = units_of(t, section);
        // Three 32-bit values in 16-bit MAUs take 3 * 2 = 6 MAUs.
        int32_t units = un.m > 0 ? float_width(d) / un.m : 0;
        int64_t n = (int64_t)data_list_count(list_of(d)) * units;
        int32_t k = (int32_t)std::min<int64_t>(n, INT32_MAX);
        return IVL{k, k};
    }
    case 11:
    case 12: {
        int64_t v;
        if (!constant_of(static_cast<EXPR_N *>(d->first), &v))
            return final ? IVL{0, 0} : ivl_empty();
        // A refused alignment takes no room, in step with alignment, which writes no pad for it.
        if (sect_align_refused(v, d->third != 0))
            return IVL{0, 0};
        int32_t a = (int32_t)sect_align_of(v);
        return emit_align_pad_range(t, sect_get(section), a, addr, final);
    }
    case 13: {
        int64_t k;
        // A count that is not constant or is negative gives size 0 in every pass, just as
        // replicate writes nothing for it.
        if (!constant_of(static_cast<EXPR_N *>(d->first), &k) || k < 0)
            return IVL{0, 0};
        int32_t n = (int32_t)std::min<int64_t>(k, INT32_MAX);
        return IVL{n, n};
    }
    default: return ivl_empty();
    }
}
