// Lists with cursors, ordered lists, stacks, hash tables and AVL trees.
#include "cont.h"
#include "rtval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <cstring>
#include <vector>

// Compares the pointers themselves as integers, without reading through them. Two comparisons
// replace a subtraction, whose result could overflow or lose bits when cut down to int.
static int cmp_int(const void *key, const void *element)
{
    intptr_t a = reinterpret_cast<intptr_t>(key), b = reinterpret_cast<intptr_t>(element);
    return a < b ? -1 : a > b ? 1 : 0;
}

// Carries an integer in the pointer, so elements need no storage and the trees can be freed with a
// null callback. P(0) would be the null pointer, which the searches also return for "not found";
// keep test values away from 0.
static void *P(intptr_t v)
{
    return reinterpret_cast<void *>(v);
}

static intptr_t V(void *p)
{
    return reinterpret_cast<intptr_t>(p);
}

// Checks order, heights and balance; answers the node count.
static int check_tree(const AVL_NODE *n, intptr_t lo, intptr_t hi)
{
    if (!n)
        return 0;
    // Both bounds are exclusive and tighten on the way down: the left subtree must stay below v,
    // the right one above it. An equal element on either side would therefore fail too.
    intptr_t v = V(n->data);
    EXPECT_GT(v, lo);
    EXPECT_LT(v, hi);
    int32_t l = avl_height(n->left), r = avl_height(n->right);
    EXPECT_EQ(n->height, 1 + std::max(l, r));
    EXPECT_LE(std::abs(l - r), 1);
    return 1 + check_tree(n->left, lo, v) + check_tree(n->right, v, hi);
}

TEST(Avl, MatchesStdSetOnRandomOperations)
{
    std::mt19937 rng(12345);
    // Values start at 1 because 0 stands for "nothing found" below. Only 400 values over 20000
    // steps make repeated inserts frequent, and about half the steps insert nothing and only
    // search.
    std::uniform_int_distribution<int> val(1, 400), op(0, 9);
    AVL_NODE *root = nullptr;
    std::set<intptr_t> ref;
    for (int step = 0; step < 20000; step++) {
        intptr_t v = val(rng);
        int o = op(rng);
        if (o < 5) {
            root = avl_insert(root, P(v), cmp_int);
            ref.insert(v);
        }
        EXPECT_EQ(V(avl_find(root, P(v), cmp_int)), ref.count(v) ? v : 0);
        auto ge = ref.lower_bound(v);
        EXPECT_EQ(V(avl_find_ge(root, P(v), cmp_int)), ge == ref.end() ? 0 : *ge);
        auto gt = ref.upper_bound(v);
        EXPECT_EQ(V(avl_find_gt(root, P(v), cmp_int)), gt == ref.end() ? 0 : *gt);
        auto le = ref.upper_bound(v);
        // The greatest element not above v is the one just before upper_bound(v); when that is
        // begin(), every element is larger and the tree must find nothing.
        EXPECT_EQ(V(avl_find_le(root, P(v), cmp_int)), le == ref.begin() ? 0 : *std::prev(le));
        // Visiting the whole tree is slow, so it is done in 40 of the 20000 steps, the first with
        // at most one node.
        if (step % 500 == 0) {
            ASSERT_EQ(check_tree(root, INTPTR_MIN, INTPTR_MAX), (int)ref.size());
            // An AVL tree of n nodes is at most about 1.44 * log2(n + 2) high; 1.45 leaves a
            // little room for rounding.
            double bound = 1.45 * std::log2((double)ref.size() + 2);
            EXPECT_LE(avl_height(root), bound);
        }
    }
    std::vector<intptr_t> walked;
    avl_walk(root, [](void *e, void *arg) {
        static_cast<std::vector<intptr_t> *>(arg)->push_back(V(e));
        return 1;
    }, &walked);
    EXPECT_EQ(walked, std::vector<intptr_t>(ref.begin(), ref.end()));
    EXPECT_EQ(avl_free(root, nullptr), nullptr);
}

TEST(Avl, RotationsAndSearches)
{
    AVL_NODE *r = nullptr;
    // Ascending inserts lean the tree to the right, and one single rotation must bring 2 to the
    // root.
    for (intptr_t v : {1, 2, 3})
        r = avl_insert(r, P(v), cmp_int);
    EXPECT_EQ(V(r->data), 2);
    r = avl_free(r, nullptr);
    for (intptr_t v : {3, 1, 2})        // double rotation
        r = avl_insert(r, P(v), cmp_int);
    EXPECT_EQ(V(r->data), 2);
    r = avl_insert(r, P(2), cmp_int);   // equal element: unchanged
    EXPECT_EQ(check_tree(r, INTPTR_MIN, INTPTR_MAX), 3);
    r = avl_free(r, nullptr);
    for (intptr_t v : {1, 3, 5})
        r = avl_insert(r, P(v), cmp_int);
    EXPECT_EQ(V(avl_find_ge(r, P(4), cmp_int)), 5);
    EXPECT_EQ(V(avl_find_le(r, P(4), cmp_int)), 3);
    EXPECT_EQ(avl_find_gt(r, P(5), cmp_int), nullptr);
    int freed = 0;
    // A lambda passed as a plain function pointer cannot capture, so it reaches the local count
    // through this static pointer.
    static int *counter;
    counter = &freed;
    avl_free(r, [](void *) { (*counter)++; });
    EXPECT_EQ(freed, 3);
}

// The element under a cursor; null on a dead node.
static void *cursor_data(const DLIST_CURSOR *cur)
{
    return cur->node ? cur->node->data : nullptr;
}

TEST(Dlist, CursorsAndDeadNodes)
{
    DLIST *l = dlist_new();
    int a = 1, b = 2, c = 3;
    dlist_insert(l, 1, &a, nullptr);
    dlist_insert(l, 1, &b, nullptr);
    dlist_insert(l, 1, &c, nullptr);
    EXPECT_EQ(dlist_insert(l, 1, nullptr, nullptr), -1);

    DLIST_CURSOR cur{};
    EXPECT_EQ(dlist_first(l, &cur), &a);
    EXPECT_EQ(dlist_next(&cur, 1), &b);
    // Removing the element under the cursor leaves a dead node.
    EXPECT_EQ(dlist_remove(l, &b), -1);
    EXPECT_EQ(cursor_data(&cur), nullptr);
    // The -1 from the removal does not mean that b is still in the list: the count has already
    // dropped, and only the held node remains.
    EXPECT_EQ(dlist_count(l), 2);
    EXPECT_EQ(dlist_next(&cur, 0), &c);
    EXPECT_EQ(dlist_prev(&cur, 0), &a);
    EXPECT_EQ(dlist_next(&cur, 1), &c);
    // The dead node stays until the list goes, but no walk sees it.
    DLIST_CURSOR w{};
    EXPECT_EQ(dlist_last(l, &w), &c);
    EXPECT_EQ(dlist_prev(&w, 1), &a);
    // The new element goes behind a, where w stands, and w stays on a; the next step therefore
    // finds b and the one after it c.
    dlist_insert_at_cursor(&w, 1, &b);
    EXPECT_EQ(dlist_next(&w, 1), &b);
    EXPECT_EQ(dlist_next(&w, 1), &c);
    dlist_cursor_end(&w);
    dlist_cursor_end(&cur);
    EXPECT_EQ(dlist_count(l), 3);
    EXPECT_EQ(dlist_free(l), 0);

    // Freeing stops at a node that a cursor still holds.
    DLIST *m = dlist_new();
    dlist_insert(m, 1, &a, nullptr);
    DLIST_CURSOR held{};
    dlist_insert(m, 1, &b, &held);
    // The free has already dropped a when it meets the held b, so b is now first. The list stays
    // usable, and a second free finishes the work once the cursor has ended.
    EXPECT_EQ(dlist_free(m), -1);
    EXPECT_EQ(dlist_first(m, nullptr), &b);
    dlist_cursor_end(&held);
    EXPECT_EQ(dlist_free(m), 0);
}

TEST(Olist, EqualKeysNewestFirst)
{
    DLIST *l = olist_new();
    int v[5];
    olist_insert(l, &v[0], 5);
    olist_insert(l, &v[1], 7);
    olist_insert(l, &v[2], 5);
    olist_insert(l, &v[3], 5);
    olist_insert(l, &v[4], 1);
    // The keys 5, 7, 5, 5, 1 sort to 1, 5, 5, 5, 7, with the latest 5 in front: v[4], v[3], v[2],
    // v[0], v[1]. Only the addresses matter, so v is never filled.
    EXPECT_EQ(olist_nth(l, 0), &v[4]);
    EXPECT_EQ(olist_nth(l, 1), &v[3]);
    EXPECT_EQ(olist_nth(l, 2), &v[2]);
    EXPECT_EQ(olist_nth(l, 3), &v[0]);
    EXPECT_EQ(olist_nth(l, 4), &v[1]);
    EXPECT_EQ(olist_nth(l, 5), nullptr);
    EXPECT_EQ(olist_remove(l, &v[2]), 0);
    EXPECT_EQ(olist_remove(l, &v[2]), -1);
    EXPECT_EQ(olist_nth(l, 2), &v[0]);
    olist_free(l);

    STACK *s = stack_new();
    stack_push(s, &v[0]);
    // Null is a legal stack element, so a null from stack_pop alone does not prove that the stack
    // is empty.
    stack_push(s, nullptr);
    stack_push(s, &v[1]);
    EXPECT_EQ(stack_count(s), 3);
    EXPECT_EQ(stack_pop(s), &v[1]);
    EXPECT_EQ(stack_pop(s), nullptr);
    EXPECT_EQ(stack_top(s), &v[0]);
    stack_free(s);
}

static const void *key_of(void *e)
{
    return e;
}

// The lengths are compared first, so memcmp never reads past the shorter text. Case counts here,
// although it does not count in the hash.
static int same_text(const void *key, void *e)
{
    return dstr_len(static_cast<const DSTR *>(key)) == dstr_len(static_cast<DSTR *>(e)) &&
                   std::memcmp(static_cast<const DSTR *>(key)->data, static_cast<DSTR *>(e)->data,
                               (size_t)dstr_len(static_cast<DSTR *>(e))) == 0
               ? 1
               : 0;
}

TEST(Htable, BucketsAndDefaultHash)
{
    DSTR *upper = dstr_from_cstr("ABC"), *lower = dstr_from_cstr("abc");
    EXPECT_EQ(htable_dstr_hash(upper), htable_dstr_hash(lower));
    // For "abc" this is (97 * 4 + 98) * 4 + 99 = 2043. "ABC" hashes the same, so only same_text
    // can keep the two apart in the table.
    EXPECT_EQ(htable_dstr_hash(lower), (uint32_t)((('a' * 4) + 'b') * 4 + 'c'));
    HTABLE *t = htable_new(7, nullptr, same_text, key_of);
    htable_insert(t, upper);
    htable_insert(t, lower);
    EXPECT_EQ(htable_count(t), 2);
    EXPECT_EQ(htable_find(t, lower), lower);
    EXPECT_EQ(htable_find(t, upper), upper);
    EXPECT_EQ(htable_remove(t, upper), 0);
    EXPECT_EQ(htable_remove(t, upper), -1);
    EXPECT_EQ(htable_find(t, upper), nullptr);
    EXPECT_EQ(htable_count(t), 1);
    int seen = 0;
    static int *counter;
    counter = &seen;
    EXPECT_EQ(htable_foreach(t, [](void *) { (*counter)++; return 1; }), 1);
    EXPECT_EQ(seen, 1);
    htable_free(t);
    // The table does not own its elements: upper was removed from it and lower was still inside
    // when it was freed, and both are freed here.
    dstr_free(upper);
    dstr_free(lower);
}
