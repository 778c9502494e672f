// The values of a data directive in source order.  A number of at most 56
// bits is packed into its slot and its tree released; a string, a float or
// a tree with symbols stays a tree.  A line of constants costs a word a
// value, so that long data tables keep little memory until emission.
#ifndef ASKVN_DATA_LIST_H
#define ASKVN_DATA_LIST_H

#include <cstdint>

struct EXPR_N;
struct EXPR_USR;

struct DATA_LIST {
    int32_t count;
    int32_t cap;
    uint64_t *slots;        // odd: a packed number; even: its tree
};

DATA_LIST *data_list_new(int32_t cap);
// Appends a value; the list takes the tree.
void data_list_add(DATA_LIST *l, EXPR_N *value);
// Gives back the room beyond the values.
void data_list_trim(DATA_LIST *l);
int32_t data_list_count(const DATA_LIST *l);
// The tree of value i, or null for a packed number.
EXPR_N *data_list_tree(const DATA_LIST *l, int32_t i);
// Value i: its tree, or the packed number written into scratch (a node
// of the caller's that is neither kept nor released).
EXPR_N *data_list_value(const DATA_LIST *l, int32_t i, EXPR_USR *scratch);
// Releases the list and each tree through free_tree.
void data_list_free(DATA_LIST *l, void (*free_tree)(void *));

#endif
