// A structure read from a global and stored into two variables (k = (l =
// g)) is copied from the global's memory at each store.  With a call later
// in the function the read was marked as a value the call may change, to
// be kept in a frame slot of its own, and no block copy ever filled that
// slot: l and k took the slot's stale bytes (csmith --no-pointers seed 830
// at -O, letters c and e).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZce

struct S { int a; int b; int c; };
struct B { signed f0 : 13; signed char f1; signed f2 : 19; unsigned f3 : 23; };

static struct S g = {-3, 0xD2, 466};
static struct S k = {-78, 0xC7, -492};
static struct B gb = {-3, -46, 466, 165};
static struct B kb;
static int bumps;

static int use(int a, int b, int c) { return a + b * 3 + c * 5; }
static void bump(void) { g.a += 100; bumps++; }

// Both stores, then a call reading the copies.
static int chain_then_call(void)
{
    struct S l = {-10, -8, -55};
    k = (l = g);
    return use(k.a, k.b, l.c);
}

// The global itself given its own value through a local.
static int back_into_itself(void)
{
    struct S l = {7, 8, 9};
    g = (l = g);
    return use(l.a, g.b, l.c);
}

// Two locals and bit-fields, as in the csmith program.
static int bitfields_two_locals(void)
{
    struct B l1 = {56, 4, 175, 154};
    struct B l2 = {-10, -8, -55, 663};
    kb = (l1 = (l2 = gb));
    return use(l1.f0 + l2.f1, kb.f2, (int)kb.f3 + l2.f3);
}

// A call between the copy and the read of the copy: the copy keeps the
// value the global had before the call.
static int call_between(void)
{
    struct S l;
    k = (l = g, bump(), l);
    return use(k.a, l.a, g.a);
}

int main(void)
{
    if (chain_then_call() != -3 + 210 * 3 + 466 * 5) return 1;
    if (k.a != -3 || k.b != 210 || k.c != 466) return 2;
    if (back_into_itself() != -3 + 210 * 3 + 466 * 5) return 3;
    if (g.a != -3 || g.b != 210 || g.c != 466) return 4;
    if (bitfields_two_locals() != (-3 - 46) + 466 * 3 + (165 + 165) * 5) return 5;
    if (kb.f0 != -3 || kb.f1 != -46 || kb.f3 != 165) return 6;
    if (call_between() != -3 + -3 * 3 + 97 * 5 || bumps != 1) return 7;
    if (k.a != -3 || k.c != 466) return 8;
    return 0;
}
