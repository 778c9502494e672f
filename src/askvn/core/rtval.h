// Growable text buffers (DSTR), pointer vectors (PVEC) and intervals of
// signed 32-bit values (IVL).  Memory comes from the mmi allocator.
#ifndef ASKVN_RTVAL_H
#define ASKVN_RTVAL_H

#include <cstdint>

struct DSTR {
    char *data;
    char *end;
    int32_t cap;
};

DSTR *dstr_new(int32_t capacity);
DSTR *dstr_from_cstr(const char *text);
void dstr_free(DSTR *d);
DSTR *dstr_dup(const DSTR *d);
int dstr_assign(DSTR *d, const char *text);
int dstr_assign_dstr(DSTR *d, const DSTR *e);
int dstr_reset(DSTR *d);
int dstr_reserve(DSTR *d, int32_t n);
int dstr_putc(DSTR *d, int c);
int dstr_append(DSTR *d, const char *text);
int dstr_append_mem(DSTR *d, const void *bytes, int32_t n);
int dstr_append_dstr(DSTR *d, const DSTR *e);
char *dstr_cstr(DSTR *d);
int32_t dstr_len(const DSTR *d);
int dstr_set_len(DSTR *d, int32_t n);
// printf into the end of the buffer.
int dstr_appendf(DSTR *d, const char *fmt, ...) __attribute__((format(printf, 2, 3)));

// Slots are pointer-sized on this host; 32-bit words are stored widened.
struct PVEC {
    int32_t cap;
    int32_t count;
    void **items;
};

PVEC *pvec_new(int32_t capacity);
void pvec_free(PVEC *v);
int pvec_grow(PVEC *v, int32_t n);
int pvec_set(PVEC *v, int32_t index, void *item);
int pvec_append(PVEC *v, void *item);
// The slot at index (null beyond the capacity or for a null vector).
inline void *pvec_get(const PVEC *v, int32_t index)
{
    if (!v || index < 0 || index >= v->cap)
        return nullptr;
    return v->items[index];
}
inline int32_t pvec_count(const PVEC *v) { return v ? v->count : 0; }
int pvec_clear(PVEC *v);
typedef void (*pvec_each_fn)(void *item);

struct IVL {
    int32_t lo;
    int32_t hi;
};

inline bool operator==(IVL a, IVL b) { return a.lo == b.lo && a.hi == b.hi; }

// The small interval operations are inline: the item walks call them for
// every item of every pass.
inline IVL ivl_empty(void) { return IVL{INT32_MAX, INT32_MIN}; }
inline IVL ivl_make(int32_t lo, int32_t hi) { return hi < lo ? ivl_empty() : IVL{lo, hi}; }
inline bool ivl_is_empty(IVL a) { return a.hi < a.lo; }
// The sum of two intervals; an empty one gives the other, an unbounded one
// stays unbounded; sums wrap around in 32 bits, as the target's address
// arithmetic does.
[[gnu::always_inline]] inline IVL ivl_add(IVL a, IVL b)
{
    if (ivl_is_empty(a))
        return b;
    if (ivl_is_empty(b))
        return a;
    if (a.hi == INT32_MAX)
        return a;
    if (b.hi == INT32_MAX)
        return b;
    return IVL{(int32_t)((uint32_t)a.lo + (uint32_t)b.lo), (int32_t)((uint32_t)a.hi + (uint32_t)b.hi)};
}
IVL ivl_all(void);
IVL ivl_hull(IVL a, IVL b);
IVL ivl_intersect(IVL a, IVL b);
bool ivl_is_all(IVL a);
bool ivl_contains(IVL a, IVL b);

#endif
