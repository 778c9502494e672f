// Data directive values: packed numbers and trees in one array of slots.
#include "data_list.h"

#include "expr.h"

#include <cstdlib>
#include <new>
#include <cstring>

namespace {

// A slot of a number: the value above bit 8, the number code's low four
// bits (1-8 the length in bytes, 15 the short form) in bits 1-4, bit 0 set.
// False for a value of more than 56 bits or no number.
bool pack(const EXPR_N *e, uint64_t *slot)
{
    if (!exp_is_number(e))
        return false;
    uint64_t v = cnv_to_u64(e);
    if (v >> 56)
        return false;
    *slot = (v << 8) | (uint64_t)((e->code & 0x0F) << 1) | 1u;
    return true;
}

// Memory is gone: the program's handler of exhausted memory ends the run
// with its message.
[[noreturn]] void out_of_memory()
{
    if (std::new_handler h = std::get_new_handler())
        h();
    std::abort();
}

void grow(DATA_LIST *l, int32_t cap)
{
    void *p = std::realloc(l->slots, (size_t)cap * sizeof(uint64_t));
    if (!p && cap > 0)
        out_of_memory();
    l->slots = static_cast<uint64_t *>(p);
    l->cap = cap;
}

} // namespace

DATA_LIST *data_list_new(int32_t cap)
{
    DATA_LIST *l = static_cast<DATA_LIST *>(std::calloc(1, sizeof(DATA_LIST)));
    if (!l)
        out_of_memory();
    if (cap > 0)
        grow(l, cap);
    return l;
}

void data_list_add(DATA_LIST *l, EXPR_N *value)
{
    if (l->count == l->cap)
        grow(l, l->cap < 4 ? 4 : l->cap * 2);
    uint64_t slot;
    if (pack(value, &slot)) {
        l->slots[l->count++] = slot;
        exp_free(value);
    } else {
        l->slots[l->count++] = (uint64_t)reinterpret_cast<uintptr_t>(value);
    }
}

void data_list_trim(DATA_LIST *l)
{
    if (l && l->count < l->cap)
        grow(l, l->count);
}

int32_t data_list_count(const DATA_LIST *l)
{
    return l ? l->count : 0;
}

EXPR_N *data_list_tree(const DATA_LIST *l, int32_t i)
{
    uint64_t s = l->slots[i];
    return (s & 1) ? nullptr : reinterpret_cast<EXPR_N *>((uintptr_t)s);
}

EXPR_N *data_list_value(const DATA_LIST *l, int32_t i, EXPR_USR *scratch)
{
    uint64_t s = l->slots[i];
    if (!(s & 1))
        return reinterpret_cast<EXPR_N *>((uintptr_t)s);
    std::memset(static_cast<void *>(scratch), 0, sizeof *scratch);
    EXPR_N *n = &scratch->n;
    int code = (int)((s >> 1) & 0x0F);
    cnv_set_bytes(n, s >> 8, code == 0x0F ? 1 : code);
    n->code = (uint16_t)(EXPR_NUM_EMPTY | code);
    return n;
}

void data_list_free(DATA_LIST *l, void (*free_tree)(void *))
{
    if (!l)
        return;
    for (int32_t i = 0; i < l->count; i++)
        if (EXPR_N *t = data_list_tree(l, i))
            free_tree(t);
    std::free(l->slots);
    std::free(l);
}
