// Containers: doubly linked lists with reference-counted cursors, ordered
// lists of (key, value) pairs, stacks, chained hash tables and AVL trees.
// Elements are the caller's pointers.
#ifndef ASKVN_CONT_H
#define ASKVN_CONT_H

#include <cstdint>

struct DSTR;

struct DLIST_NODE {
    int32_t refs;
    DLIST_NODE *prev;
    DLIST_NODE *next;
    void *data;             // null: dead node, skipped by every walk
};

struct DLIST {
    DLIST_NODE *head;
    DLIST_NODE *tail;
};

struct DLIST_CURSOR {
    DLIST *list;
    DLIST_NODE *node;
};

DLIST *dlist_new(void);
int dlist_free(DLIST *list);
int dlist_insert(DLIST *list, int at_tail, void *data, DLIST_CURSOR *cur);
int dlist_insert_at_cursor(DLIST_CURSOR *cur, int after, void *data);
void *dlist_first(DLIST *list, DLIST_CURSOR *cur);
void *dlist_last(DLIST *list, DLIST_CURSOR *cur);
void *dlist_next(DLIST_CURSOR *cur, int move);
void *dlist_prev(DLIST_CURSOR *cur, int move);
int dlist_remove(DLIST *list, void *data);
void dlist_cursor_end(DLIST_CURSOR *cur);
int32_t dlist_count(const DLIST *list);
typedef int (*dlist_fn)(void *element);
int dlist_all(DLIST *list, dlist_fn fn);

// Ordered list of (key, value) pairs, ascending keys, newest first among
// equal keys.
struct OLIST_PAIR {
    intptr_t key;
    void *value;
};
DLIST *olist_new(void);
int olist_insert(DLIST *list, void *value, intptr_t key);
int olist_remove(DLIST *list, void *value);
void *olist_nth(DLIST *list, int32_t n);
void olist_free(DLIST *list);

struct STACK_CELL {
    STACK_CELL *next;
    void *data;
};
struct STACK {
    int32_t count;
    STACK_CELL *top;
    STACK_CELL *spare;      // cells of popped entries, taken again by pushes
};
STACK *stack_new(void);
int stack_push(STACK *s, void *data);
void *stack_pop(STACK *s);
void *stack_top(const STACK *s);
int32_t stack_count(const STACK *s);
void stack_free(STACK *s);

typedef uint32_t (*htable_hash_fn)(const void *key);
typedef int (*htable_cmp_fn)(const void *key, void *element);
typedef const void *(*htable_key_fn)(void *element);

struct HTABLE {
    int32_t buckets;
    htable_hash_fn hash;
    htable_cmp_fn compare;
    htable_key_fn key;
    int32_t count;
    DLIST **lists;
};

HTABLE *htable_new(int32_t buckets, htable_hash_fn hash, htable_cmp_fn compare, htable_key_fn key);
int htable_insert(HTABLE *t, void *element);
void *htable_find(HTABLE *t, const void *key);
int htable_remove(HTABLE *t, void *element);
int32_t htable_count(const HTABLE *t);
int htable_foreach(HTABLE *t, dlist_fn fn);
void htable_free(HTABLE *t);
// The default hash of a DSTR key: h = 4h + lower-cased character.
uint32_t htable_dstr_hash(const void *key);

struct AVL_NODE {
    AVL_NODE *left;
    AVL_NODE *right;
    int32_t height;
    void *data;
};

typedef int (*avl_cmp_fn)(const void *key, const void *element);
// Called when the tree code meets an allocation failure (401) or a broken
// rotation (409) after its line on standard error; it does not return.
typedef void (*avl_fatal_fn)(int number);
void avl_set_fatal_hook(avl_fatal_fn fn);

AVL_NODE *avl_insert(AVL_NODE *root, void *element, avl_cmp_fn cmp);
void *avl_find(AVL_NODE *root, const void *key, avl_cmp_fn cmp);
void *avl_find_ge(AVL_NODE *root, const void *key, avl_cmp_fn cmp);
void *avl_find_le(AVL_NODE *root, const void *key, avl_cmp_fn cmp);
void *avl_find_gt(AVL_NODE *root, const void *key, avl_cmp_fn cmp);
typedef void (*avl_free_fn)(void *element);
AVL_NODE *avl_free(AVL_NODE *root, avl_free_fn fn);
// Calls fn on every element in order until it answers 0; 1 when all answered non-zero.
int avl_walk(AVL_NODE *root, int (*fn)(void *element, void *arg), void *arg);
int32_t avl_height(const AVL_NODE *n);

#endif
