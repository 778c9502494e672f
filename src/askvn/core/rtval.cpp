// DSTR, PVEC and IVL.
#include "rtval.h"

#include "mmi.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

// ------------------------------------------------------------------ DSTR

DSTR *dstr_new(int32_t capacity)
{
    DSTR *d = static_cast<DSTR *>(mmi_alloc(sizeof(DSTR)));
    if (!d)
        return nullptr;
    // The minimum keeps a request of 0 or less usable: at least one byte must stay free behind the
    // text, since dstr_putc and dstr_cstr write there without checking for room.
    if (capacity < 10)
        capacity = 10;
    d->data = static_cast<char *>(mmi_alloc(capacity));
    if (!d->data)
        return nullptr;     // the header stays: the error handler has spoken
    d->end = d->data;
    d->cap = capacity;
    return d;
}

DSTR *dstr_from_cstr(const char *text)
{
    size_t n = text ? std::strlen(text) : 0;
    if (n > INT32_MAX - 8)
        return nullptr;
    // Rounds the text and its terminator up to a multiple of four: 12 characters give 16, 16 give
    // 20. The result is above n, so the append below needs no second allocation.
    int32_t cap = (int32_t)((n + 1 + 3) & ~(size_t)3);
    DSTR *d = dstr_new(cap);
    if (d && dstr_append_mem(d, text, (int32_t)n) != 0) {
        dstr_free(d);
        return nullptr;
    }
    return d;
}

void dstr_free(DSTR *d)
{
    if (!d)
        return;
    if (d->data)
        mmi_free(d->data, d->cap);
    mmi_free(d, sizeof(DSTR));
}

DSTR *dstr_dup(const DSTR *d)
{
    if (!d)
        return nullptr;
    int32_t len = dstr_len(d);
    DSTR *e = dstr_new(len);
    if (e && dstr_append_mem(e, d->data, len) != 0) {
        dstr_free(e);
        return nullptr;
    }
    return e;
}

int dstr_reset(DSTR *d)
{
    if (!d || !d->data)
        return -1;
    d->end = d->data;
    return 0;
}

int dstr_assign(DSTR *d, const char *text)
{
    if (dstr_reset(d) != 0)
        return -1;
    return dstr_append(d, text);
}

int dstr_assign_dstr(DSTR *d, const DSTR *e)
{
    // Assigning a buffer to itself must stop here, because the reset below would empty the source
    // before it is copied.
    if (d == e)
        return d ? 0 : -1;
    if (dstr_reset(d) != 0)
        return -1;
    return dstr_append_dstr(d, e);
}

int32_t dstr_len(const DSTR *d)
{
    if (!d)
        return -1;
    return (int32_t)(d->end - d->data);
}

int dstr_reserve(DSTR *d, int32_t n)
{
    if (!d || !d->data || n < 0)
        return -1;
    int32_t len = dstr_len(d);
    // The comparison is strict so that a free byte remains after n more characters. Every function
    // that lengthens the text relies on this.
    if ((int64_t)len + n < d->cap)
        return 0;
    // Doubles first, then adds the old capacity until the text fits. With cap 10, length 8 and n
    // 30 it goes 20, 30, 40, the first value above 38. The 64-bit sums let the range check see a
    // result too large for cap.
    int64_t cap = (int64_t)d->cap * 2;
    while (cap <= (int64_t)len + n)
        cap += d->cap;
    if (cap > INT32_MAX)
        return -1;
    char *nd = static_cast<char *>(mmi_alloc((int32_t)cap));
    if (!nd)
        return -1;
    // Copies only the text in use and rebuilds end from the new block. Pointers into the old data
    // are dead after a growth.
    std::memcpy(nd, d->data, (size_t)len);
    mmi_free(d->data, d->cap);
    d->data = nd;
    d->end = nd + len;
    d->cap = (int32_t)cap;
    return 0;
}

int dstr_putc(DSTR *d, int c)
{
    if (!d || !d->data)
        return -1;
    *d->end++ = (char)c;
    // The character went into the free byte, so room for the next one is made afterwards. On
    // failure the character is already stored.
    return dstr_reserve(d, 0);
}

int dstr_append_mem(DSTR *d, const void *bytes, int32_t n)
{
    if (!d || n < 0 || (n > 0 && !bytes))
        return -1;
    // Growing frees the old block, so bytes must not point into d's own buffer; dstr_append_dstr
    // handles that case itself.
    if (dstr_reserve(d, n) != 0)
        return -1;
    if (n > 0)
        std::memcpy(d->end, bytes, (size_t)n);
    d->end += n;
    return 0;
}

int dstr_append(DSTR *d, const char *text)
{
    if (!text)
        return d ? 0 : -1;
    size_t n = std::strlen(text);
    if (n > INT32_MAX)
        return -1;
    return dstr_append_mem(d, text, (int32_t)n);
}

int dstr_append_dstr(DSTR *d, const DSTR *e)
{
    if (!d)
        return -1;
    if (!e)
        return 0;
    if (d == e) {
        // The length is taken before the reserve and the source pointer is read after it, so a
        // buffer appended to itself survives being moved.
        int32_t len = dstr_len(d);
        if (dstr_reserve(d, len) != 0)
            return -1;
        std::memcpy(d->end, d->data, (size_t)len);
        d->end += len;
        return 0;
    }
    return dstr_append_mem(d, e->data, dstr_len(e));
}

char *dstr_cstr(DSTR *d)
{
    if (!d || !d->data)
        return nullptr;
    *d->end = '\0';
    return d->data;
}

int dstr_set_len(DSTR *d, int32_t n)
{
    if (!d || !d->data || n < 0)
        return -1;
    int32_t len = dstr_len(d);
    // Shortening only moves end back; lengthening fills the new part with blanks. "abc" set to 5
    // becomes "abc" and two blanks.
    if (n <= len) {
        d->end = d->data + n;
        return 0;
    }
    if (dstr_reserve(d, n - len) != 0)
        return -1;
    std::memset(d->end, ' ', (size_t)(n - len));
    d->end = d->data + n;
    return 0;
}

int dstr_appendf(DSTR *d, const char *fmt, ...)
{
    if (!d)
        return -1;
    char small[256];
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0)
        return -1;
    // vsnprintf returns the full length even when it had to truncate, so a result that fits is
    // copied and a longer one is formatted again straight into the buffer. A length of 300
    // reserves 301.
    if ((size_t)n < sizeof small)
        return dstr_append_mem(d, small, n);
    if (dstr_reserve(d, n + 1) != 0)
        return -1;
    // The first pass used up the argument list, so it has to be started again.
    va_start(ap, fmt);
    std::vsnprintf(d->end, (size_t)n + 1, fmt, ap);
    va_end(ap);
    d->end += n;
    return 0;
}

// ------------------------------------------------------------------ PVEC

PVEC *pvec_new(int32_t capacity)
{
    PVEC *v = static_cast<PVEC *>(mmi_alloc(sizeof(PVEC)));
    if (!v)
        return nullptr;
    v->cap = 0;
    v->count = 0;
    v->items = nullptr;
    if (capacity > 0 && pvec_grow(v, capacity) != 0) {
        mmi_free(v, sizeof(PVEC));
        return nullptr;
    }
    return v;
}

void pvec_free(PVEC *v)
{
    if (!v)
        return;
    if (v->items)
        mmi_free(v->items, v->cap * (int32_t)sizeof(void *));
    mmi_free(v, sizeof(PVEC));
}

int pvec_grow(PVEC *v, int32_t n)
{
    // The limit keeps the byte size of the enlarged array within 32 bits, as the allocator takes
    // an int32_t here.
    if (!v || n <= 0 || n > INT32_MAX / (int32_t)sizeof(void *) - v->cap)
        return -1;
    int32_t cap = v->cap + n;
    void **items = static_cast<void **>(mmi_alloc(cap * (int32_t)sizeof(void *)));
    if (!items)
        return -1;
    // Copies by capacity, not count, and clears the new slots, because pvec_get reads anything
    // below cap.
    for (int32_t i = 0; i < cap; i++)
        items[i] = i < v->cap ? v->items[i] : nullptr;
    if (v->items)
        mmi_free(v->items, v->cap * (int32_t)sizeof(void *));
    v->items = items;
    v->cap = cap;
    return 0;
}

int pvec_set(PVEC *v, int32_t index, void *item)
{
    if (!v || index < 0)
        return -1;
    if (index >= v->cap) {
        // Grows in whole steps of the present capacity, at least 32. Index 100 in an empty vector
        // needs 101 slots and gets 128; index 40 with cap 32 needs 9 more and gets 32.
        int64_t step = v->cap > 32 ? v->cap : 32;
        int64_t need = (int64_t)index + 1 - v->cap;
        int64_t add = (need + step - 1) / step * step;
        if (add > INT32_MAX || pvec_grow(v, (int32_t)add) != 0)
            return -1;
    }
    v->items[index] = item;
    // Setting past the end raises count over the slots between, which then count as items holding
    // null. Setting below count leaves it alone.
    if (index + 1 > v->count)
        v->count = index + 1;
    return 0;
}

int pvec_append(PVEC *v, void *item)
{
    if (!v)
        return -1;
    return pvec_set(v, v->count, item);
}

int pvec_clear(PVEC *v)
{
    if (!v)
        return -1;
    // Slots are nulled and the array is kept for reuse. The items themselves are not freed.
    for (int32_t i = 0; i < v->count; i++)
        v->items[i] = nullptr;
    v->count = 0;
    return 0;
}

// ------------------------------------------------------------------- IVL

IVL ivl_all(void)
{
    return IVL{INT32_MIN, INT32_MAX};
}

bool ivl_is_all(IVL a)
{
    return a.lo == INT32_MIN && a.hi == INT32_MAX;
}

IVL ivl_hull(IVL a, IVL b)
{
    // Empty operands are sorted out first, as their bounds mean nothing. For the rest the gap is
    // included: [1,3] and [7,9] give [1,9].
    if (ivl_is_empty(a))
        return b;
    if (ivl_is_empty(b))
        return a;
    return IVL{a.lo < b.lo ? a.lo : b.lo, a.hi > b.hi ? a.hi : b.hi};
}

IVL ivl_intersect(IVL a, IVL b)
{
    if (ivl_is_empty(a) || ivl_is_empty(b))
        return ivl_empty();
    // Disjoint operands give crossed bounds: [1,3] and [7,9] yield {7,3}. That is empty for
    // ivl_is_empty but not equal to ivl_empty(), so test the result with the former.
    return IVL{a.lo > b.lo ? a.lo : b.lo, a.hi < b.hi ? a.hi : b.hi};
}

bool ivl_contains(IVL a, IVL b)
{
    // An empty interval lies in every interval, another empty one included.
    if (ivl_is_empty(b))
        return true;
    return !ivl_is_empty(a) && a.lo <= b.lo && b.hi <= a.hi;
}
