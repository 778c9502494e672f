// Lists with cursors, ordered lists, stacks, hash tables and AVL trees.
#include "cont.h"

#include "mmi.h"
#include "rtval.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

// ----------------------------------------------------------------- DLIST

DLIST *dlist_new(void)
{
    mmi_pool(8, 50, 50);
    mmi_pool(16, 1000, 1000);
    DLIST *l = static_cast<DLIST *>(mmi_alloc(sizeof(DLIST)));
    if (l) {
        l->head = nullptr;
        l->tail = nullptr;
    }
    return l;
}

// Takes a node out of the chain and frees it, but not its data. The caller must have checked that
// refs is 0, because a cursor on the node would be left pointing at freed memory.
static void node_unlink(DLIST *l, DLIST_NODE *n)
{
    if (n->prev)
        n->prev->next = n->next;
    else
        l->head = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        l->tail = n->prev;
    mmi_free(n, sizeof(DLIST_NODE));
}

static DLIST_NODE *node_new(void *data)
{
    DLIST_NODE *n = static_cast<DLIST_NODE *>(mmi_alloc(sizeof(DLIST_NODE)));
    if (n) {
        n->refs = 0;
        n->prev = nullptr;
        n->next = nullptr;
        n->data = data;
    }
    return n;
}

// Puts a cursor on a node and counts it there; the count is what keeps the node from being freed.
// The cursor's former position is not released, so a cursor in use must go through
// dlist_cursor_end first.
static void cursor_set(DLIST_CURSOR *cur, DLIST *l, DLIST_NODE *n)
{
    if (!cur)
        return;
    cur->list = l;
    cur->node = n;
    if (n)
        n->refs++;
}

// Frees nodes from the head, never the elements. At a node still held by a cursor it stops with
// -1: the nodes before it are gone, and the list stays usable from that node on.
int dlist_free(DLIST *list)
{
    if (!list)
        return -1;
    while (DLIST_NODE *n = list->head) {
        if (n->refs > 0)
            return -1;
        list->head = n->next;
        if (list->head)
            list->head->prev = nullptr;
        else
            list->tail = nullptr;
        mmi_free(n, sizeof(DLIST_NODE));
    }
    mmi_free(list, sizeof(DLIST));
    return 0;
}

int dlist_insert(DLIST *list, int at_tail, void *data, DLIST_CURSOR *cur)
{
    // Null data is refused because a null data pointer marks a node whose element has been
    // removed.
    if (!list || !data)
        return -1;
    DLIST_NODE *n = node_new(data);
    if (!n)
        return -1;
    if (at_tail) {
        n->prev = list->tail;
        if (list->tail)
            list->tail->next = n;
        else
            list->head = n;
        list->tail = n;
    } else {
        n->next = list->head;
        if (list->head)
            list->head->prev = n;
        else
            list->tail = n;
        list->head = n;
    }
    cursor_set(cur, list, n);
    return 0;
}

// Links a new element directly before or after the cursor's node. The cursor stays where it is,
// and its node must still hold an element.
int dlist_insert_at_cursor(DLIST_CURSOR *cur, int after, void *data)
{
    if (!cur || !cur->list || !cur->node || !cur->node->data || !data)
        return -1;
    DLIST *l = cur->list;
    DLIST_NODE *at = cur->node;
    DLIST_NODE *n = node_new(data);
    if (!n)
        return -1;
    if (after) {
        n->prev = at;
        n->next = at->next;
        if (at->next)
            at->next->prev = n;
        else
            l->tail = n;
        at->next = n;
    } else {
        n->next = at;
        n->prev = at->prev;
        if (at->prev)
            at->prev->next = n;
        else
            l->head = n;
        at->prev = n;
    }
    return 0;
}

// Skips nodes emptied by dlist_remove that are still in the chain, in the given direction.
static DLIST_NODE *live_from(DLIST_NODE *n, bool forward)
{
    while (n && !n->data)
        n = forward ? n->next : n->prev;
    return n;
}

void *dlist_first(DLIST *list, DLIST_CURSOR *cur)
{
    if (!list)
        return nullptr;
    DLIST_NODE *n = live_from(list->head, true);
    // On a list without elements the cursor is not written at all, so the caller must have
    // initialised it before stepping or ending it.
    if (n)
        cursor_set(cur, list, n);
    return n ? n->data : nullptr;
}

void *dlist_last(DLIST *list, DLIST_CURSOR *cur)
{
    if (!list)
        return nullptr;
    DLIST_NODE *n = live_from(list->tail, false);
    if (n)
        cursor_set(cur, list, n);
    return n ? n->data : nullptr;
}

// Finds the next element in one direction; with move 0 it only peeks. At the end it answers null
// and leaves the cursor on its node, which stays counted until dlist_cursor_end. Stepping also
// works from an emptied node, since its links are intact.
static void *cursor_step(DLIST_CURSOR *cur, int move, bool forward)
{
    if (!cur || !cur->node)
        return nullptr;
    DLIST_NODE *n = live_from(forward ? cur->node->next : cur->node->prev, forward);
    if (!n)
        return nullptr;
    if (move) {
        cur->node->refs--;
        cur->node = n;
        n->refs++;
    }
    return n->data;
}

void *dlist_next(DLIST_CURSOR *cur, int move)
{
    return cursor_step(cur, move, true);
}

void *dlist_prev(DLIST_CURSOR *cur, int move)
{
    return cursor_step(cur, move, false);
}

// Removes the first node that holds exactly this pointer; the element itself is not freed.
int dlist_remove(DLIST *list, void *data)
{
    if (!list || !data)
        return -1;
    for (DLIST_NODE *n = list->head; n; n = n->next) {
        if (n->data != data)
            continue;
        // Emptying the node hides the element at once. If a cursor holds the node, it stays linked
        // so that the cursor can still step on, and the answer is -1 as it is when nothing was
        // found.
        n->data = nullptr;
        if (n->refs > 0)
            return -1;
        node_unlink(list, n);
        return 0;
    }
    return -1;
}

// Gives up the cursor's hold on its node. A node emptied meanwhile is not unlinked here; it stays
// in the chain, skipped by the walks, until dlist_free.
void dlist_cursor_end(DLIST_CURSOR *cur)
{
    if (!cur)
        return;
    if (cur->node)
        cur->node->refs--;
    cur->node = nullptr;
    cur->list = nullptr;
}

// Walks the whole chain on each call, because emptied nodes must not be counted.
int32_t dlist_count(const DLIST *list)
{
    int32_t c = 0;
    for (const DLIST_NODE *n = list ? list->head : nullptr; n; n = n->next)
        if (n->data)
            c++;
    return c;
}

// Calls fn on the elements in order until it answers 0, which is then the result; a full walk
// gives 1. The next link is read after the call, so fn must not remove the element it is given.
int dlist_all(DLIST *list, dlist_fn fn)
{
    if (!list || !fn)
        return 1;
    for (DLIST_NODE *n = list->head; n; n = n->next)
        if (n->data && fn(n->data) == 0)
            return 0;
    return 1;
}

// ---------------------------------------------------------- ordered list

DLIST *olist_new(void)
{
    mmi_pool(8, 100, 100);
    return dlist_new();
}

// Keeps the list in ascending key order by wrapping key and value in a pair that the list node
// holds. A new pair goes before the first one with an equal or greater key, so among equal keys
// the latest comes first.
int olist_insert(DLIST *list, void *value, intptr_t key)
{
    if (!list)
        return -1;
    OLIST_PAIR *p = static_cast<OLIST_PAIR *>(mmi_alloc(sizeof(OLIST_PAIR)));
    if (!p)
        return -1;
    p->key = key;
    p->value = value;
    for (DLIST_NODE *n = list->head; n; n = n->next) {
        OLIST_PAIR *q = static_cast<OLIST_PAIR *>(n->data);
        if (q && q->key >= key) {
            // The cursor is built by hand, so its count must be raised here to balance the
            // decrement in dlist_cursor_end.
            DLIST_CURSOR c{list, n};
            n->refs++;
            int r = dlist_insert_at_cursor(&c, 0, p);
            dlist_cursor_end(&c);
            if (r != 0)
                mmi_free(p, sizeof(OLIST_PAIR));
            return r;
        }
    }
    if (dlist_insert(list, 1, p, nullptr) != 0) {
        mmi_free(p, sizeof(OLIST_PAIR));
        return -1;
    }
    return 0;
}

int olist_remove(DLIST *list, void *value)
{
    if (!list)
        return -1;
    for (DLIST_NODE *n = list->head; n; n = n->next) {
        OLIST_PAIR *q = static_cast<OLIST_PAIR *>(n->data);
        if (q && q->value == value) {
            // The pair is detached before it is freed, and n may be gone after this call, so the
            // loop must not continue.
            dlist_remove(list, q);
            mmi_free(q, sizeof(OLIST_PAIR));
            return 0;
        }
    }
    return -1;
}

// Counts from 0 over the pairs in key order: with keys 10, 20 and 30, n = 1 gives the value stored
// under 20. Null means out of range, or a stored null value.
void *olist_nth(DLIST *list, int32_t n)
{
    if (!list || n < 0)
        return nullptr;
    for (DLIST_NODE *x = list->head; x; x = x->next) {
        if (!x->data)
            continue;
        if (n-- == 0)
            return static_cast<OLIST_PAIR *>(x->data)->value;
    }
    return nullptr;
}

void olist_free(DLIST *list)
{
    if (!list)
        return;
    for (DLIST_NODE *n = list->head; n; n = n->next)
        if (n->data) {
            mmi_free(n->data, sizeof(OLIST_PAIR));
            // Clearing the pointer makes the node read as emptied, in case dlist_free stops at a
            // held node and leaves part of the list behind.
            n->data = nullptr;
        }
    dlist_free(list);
}

// ----------------------------------------------------------------- stack

STACK *stack_new(void)
{
    STACK *s = static_cast<STACK *>(mmi_alloc(sizeof(STACK)));
    if (s) {
        s->count = 0;
        s->top = nullptr;
        s->spare = nullptr;
    }
    return s;
}

int stack_push(STACK *s, void *data)
{
    if (!s)
        return -1;
    // Cells released by stack_pop are reused first, so memory is allocated only when the stack
    // grows past its earlier peak.
    STACK_CELL *c = s->spare;
    if (c)
        s->spare = c->next;
    else if (!(c = static_cast<STACK_CELL *>(mmi_alloc(sizeof(STACK_CELL)))))
        return -1;
    c->next = s->top;
    c->data = data;
    s->top = c;
    s->count++;
    return 0;
}

// Moves the top cell to the spare chain instead of freeing it. Null is the answer for an empty
// stack but also for a pushed null, so stack_count is needed to tell them apart.
void *stack_pop(STACK *s)
{
    if (!s || !s->top)
        return nullptr;
    STACK_CELL *c = s->top;
    void *d = c->data;
    s->top = c->next;
    s->count--;
    c->next = s->spare;
    s->spare = c;
    return d;
}

void *stack_top(const STACK *s)
{
    return s && s->top ? s->top->data : nullptr;
}

int32_t stack_count(const STACK *s)
{
    return s ? s->count : 0;
}

void stack_free(STACK *s)
{
    if (!s)
        return;
    // Popping everything moves all cells to the spare chain, so the one loop below frees them all.
    // The data pointers are left to the caller.
    while (s->top)
        stack_pop(s);
    while (STACK_CELL *c = s->spare) {
        s->spare = c->next;
        mmi_free(c, sizeof(STACK_CELL));
    }
    mmi_free(s, sizeof(STACK));
}

// ------------------------------------------------------------ hash table

uint32_t htable_dstr_hash(const void *key)
{
    const DSTR *d = static_cast<const DSTR *>(key);
    uint32_t h = 0;
    if (!d)
        return 0;
    // Letters are folded to lower case, so names that differ only in case share a bucket and the
    // compare function decides whether they match. "ab" gives 4 * 97 + 98 = 486. The sum wraps at
    // 32 bits, which leaves only the last 16 characters with any effect.
    for (const char *p = d->data; p < d->end; p++)
        h = 4 * h + (uint32_t)(int32_t)(signed char)std::tolower((unsigned char)*p);
    return h;
}

HTABLE *htable_new(int32_t buckets, htable_hash_fn hash, htable_cmp_fn compare, htable_key_fn key)
{
    // The upper limit keeps the byte size of the bucket array within int32_t, here and again in
    // htable_free.
    if (buckets <= 0 || buckets > INT32_MAX / (int32_t)sizeof(DLIST *))
        return nullptr;
    HTABLE *t = static_cast<HTABLE *>(mmi_alloc(sizeof(HTABLE)));
    if (!t)
        return nullptr;
    // Zeroed memory means that buckets start as null; htable_insert creates a bucket's list on
    // first use.
    t->lists = static_cast<DLIST **>(mmi_calloc(buckets * (int32_t)sizeof(DLIST *)));
    if (!t->lists) {
        mmi_free(t, sizeof(HTABLE));
        return nullptr;
    }
    t->buckets = buckets;
    t->hash = hash ? hash : htable_dstr_hash;
    t->compare = compare;
    t->key = key;
    t->count = 0;
    return t;
}

// Reducing the hash as an unsigned value keeps the index between 0 and buckets - 1: hash 486 with
// 100 buckets gives 86.
static DLIST **bucket_of(HTABLE *t, const void *key)
{
    return &t->lists[t->hash(key) % (uint32_t)t->buckets];
}

int htable_insert(HTABLE *t, void *element)
{
    if (!t || !element)
        return -1;
    // Without a key function the element itself serves as the key.
    DLIST **b = bucket_of(t, t->key ? t->key(element) : element);
    if (!*b && !(*b = dlist_new()))
        return -1;
    // Inserting at the head without a duplicate check means that a later element with the same key
    // is found before the earlier one.
    if (dlist_insert(*b, 0, element, nullptr) != 0)
        return -1;
    t->count++;
    return 0;
}

void *htable_find(HTABLE *t, const void *key)
{
    if (!t || !t->compare)
        return nullptr;
    DLIST *b = *bucket_of(t, key);
    if (!b)
        return nullptr;
    // The compare function gets the key first and the element second, and must answer 1 for a
    // match, not 0 as strcmp does.
    for (DLIST_NODE *n = b->head; n; n = n->next)
        if (n->data && t->compare(key, n->data) == 1)
            return n->data;
    return nullptr;
}

// Looks for the element by pointer in the bucket its key hashes to now, so the key must not change
// in a way that alters its hash while the element is in the table.
int htable_remove(HTABLE *t, void *element)
{
    if (!t || !element)
        return -1;
    DLIST *b = *bucket_of(t, t->key ? t->key(element) : element);
    if (!b || dlist_remove(b, element) != 0)
        return -1;
    t->count--;
    return 0;
}

int32_t htable_count(const HTABLE *t)
{
    return t ? t->count : 0;
}

// Visits the buckets by index, so the order follows the hash and not the insertions. An answer of
// 0 from fn ends the whole walk.
int htable_foreach(HTABLE *t, dlist_fn fn)
{
    if (!t)
        return 1;
    for (int32_t i = 0; i < t->buckets; i++)
        if (t->lists[i] && dlist_all(t->lists[i], fn) == 0)
            return 0;
    return 1;
}

// Frees the lists and the table but not the elements.
void htable_free(HTABLE *t)
{
    if (!t)
        return;
    for (int32_t i = 0; i < t->buckets; i++)
        if (t->lists[i])
            dlist_free(t->lists[i]);
    mmi_free(t->lists, t->buckets * (int32_t)sizeof(DLIST *));
    mmi_free(t, sizeof(HTABLE));
}

// ------------------------------------------------------------- AVL trees

static avl_fatal_fn g_avl_fatal;

void avl_set_fatal_hook(avl_fatal_fn fn)
{
    g_avl_fatal = fn;
}

// Never returns: if the hook is unset or comes back, the process exits with status 2.
[[noreturn]] static void avl_die(const char *text, int number)
{
    std::fputs(text, stderr);
    if (g_avl_fatal)
        g_avl_fatal(number);
    std::exit(2);
}

int32_t avl_height(const AVL_NODE *n)
{
    return n ? n->height : 0;
}

// Trusts the heights stored in the children, so they must be up to date first. A leaf gets 1, as a
// missing child counts 0.
static void fix_height(AVL_NODE *n)
{
    int32_t l = avl_height(n->left), r = avl_height(n->right);
    n->height = 1 + (l > r ? l : r);
}

static AVL_NODE *rotate_right(AVL_NODE *n)
{
    AVL_NODE *l = n->left;
    if (!l)
        avl_die("Illegal right rotation: unexpected NULL\n", 409);
    n->left = l->right;
    l->right = n;
    // The order matters: n is now a child of l, so its height must be right before that of l is
    // computed. The caller must store the returned node in place of n.
    fix_height(n);
    fix_height(l);
    return l;
}

static AVL_NODE *rotate_left(AVL_NODE *n)
{
    AVL_NODE *r = n->right;
    if (!r)
        avl_die("Illegal left rotation: unexpected NULL\n", 409);
    n->right = r->left;
    r->left = n;
    fix_height(n);
    fix_height(r);
    return r;
}

// Restores the rule that the two subtree heights differ by at most 1 and answers the subtree's new
// root. Inserting 3, 1, 2 leaves 3 with left child 1 leaning right: 1 is rotated left so that 2
// moves up, then 3 is rotated right, giving 2 above 1 and 3.
static AVL_NODE *rebalance(AVL_NODE *n)
{
    fix_height(n);
    int32_t bal = avl_height(n->left) - avl_height(n->right);
    if (bal > 1) {
        // After an insertion the heavy child is never balanced; after a
        // deletion it may be, and then the single rotation keeps the bound.
        if (avl_height(n->left->left) < avl_height(n->left->right)) {
            n->left = rotate_left(n->left);
            fix_height(n);
        }
        return rotate_right(n);
    }
    if (bal < -1) {
        if (avl_height(n->right->right) < avl_height(n->right->left)) {
            n->right = rotate_right(n->right);
            fix_height(n);
        }
        return rotate_left(n);
    }
    return n;
}

// Recurses to the insertion point and rebalances on the way back up. The root may change, so the
// caller must keep the returned pointer.
AVL_NODE *avl_insert(AVL_NODE *root, void *element, avl_cmp_fn cmp)
{
    if (!root) {
        AVL_NODE *n = static_cast<AVL_NODE *>(std::malloc(sizeof(AVL_NODE)));
        if (!n)
            avl_die("new_avl_node(): Can't malloc\n", 401);
        n->left = n->right = nullptr;
        n->height = 1;
        n->data = element;
        return n;
    }
    int c = cmp(element, root->data);
    // An equal element is already present: the tree keeps it, and the new one is not stored, so it
    // remains the caller's to deal with.
    if (c == 0)
        return root;
    if (c < 0)
        root->left = avl_insert(root->left, element, cmp);
    else
        root->right = avl_insert(root->right, element, cmp);
    return rebalance(root);
}

void *avl_find(AVL_NODE *root, const void *key, avl_cmp_fn cmp)
{
    while (root) {
        // The key is always the first argument, so it may be of another type than the elements if
        // cmp is written for that.
        int c = cmp(key, root->data);
        if (c == 0)
            return root->data;
        root = c < 0 ? root->left : root->right;
    }
    return nullptr;
}

// The nearest element on one side of the key: ge (least not below), le
// (greatest not above) or gt (least above).
enum class Bound { GE, LE, GT };

static void *avl_bound(AVL_NODE *root, const void *key, avl_cmp_fn cmp, Bound b)
{
    void *best = nullptr;
    while (root) {
        int c = cmp(key, root->data);
        if (c == 0 && b != Bound::GT)
            return root->data;
        // Each new candidate is nearer than the last, because the descent continues between it and
        // the key. With 20 above 10 and 30, key 25 gives 30 for GE and 20 for LE; key 20 with GT
        // does not stop at 20 and gives 30.
        if (b == Bound::LE ? c > 0 : c < 0)
            best = root->data;
        root = c < 0 ? root->left : root->right;
    }
    return best;
}

void *avl_find_ge(AVL_NODE *root, const void *key, avl_cmp_fn cmp)
{
    return avl_bound(root, key, cmp, Bound::GE);
}

void *avl_find_le(AVL_NODE *root, const void *key, avl_cmp_fn cmp)
{
    return avl_bound(root, key, cmp, Bound::LE);
}

void *avl_find_gt(AVL_NODE *root, const void *key, avl_cmp_fn cmp)
{
    return avl_bound(root, key, cmp, Bound::GT);
}

AVL_NODE *avl_free(AVL_NODE *root, avl_free_fn fn)
{
    if (!root)
        return nullptr;
    // Both subtrees go before the node, whose links are needed to reach them. Elements are
    // released only through fn, and the null result lets the caller clear its root in the same
    // statement.
    avl_free(root->left, fn);
    avl_free(root->right, fn);
    if (fn)
        fn(root->data);
    std::free(root);
    return nullptr;
}

// Visits the elements in ascending order and stops as soon as fn answers 0, which becomes the
// result; an empty tree gives 1. The function must not insert into the tree, since a rotation
// would change the links being followed.
int avl_walk(AVL_NODE *root, int (*fn)(void *element, void *arg), void *arg)
{
    if (!root)
        return 1;
    if (!avl_walk(root->left, fn, arg))
        return 0;
    if (!fn(root->data, arg))
        return 0;
    return avl_walk(root->right, fn, arg);
}
