// Two calls pass a local's address as their fifth pointer, which goes on
// the stack, ahead of a structure by value.  Both addresses are made
// before the first call, for the calls that fill the locals, and both were
// kept in the outgoing area from there on: the second call's address took
// the one place both calls read at offset 0, so the first call was passed
// the second's local.  A value now waits in the outgoing area only where no
// other call with stack arguments lies between it and its own call.
// Reduced from a generated program of calls.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct A { signed char m[2]; };
struct B { unsigned m0, m1, m2, m3; };
static struct B g = {1, 2, 3, 4};
static unsigned seen;

static void fill(struct A *p, unsigned s) { p->m[0] = (signed char)(s & 0x7F); p->m[1] = (signed char)(s >> 8); }

static void take(struct A *p0, struct A *p1, struct A *p2, struct A *p3, struct A *p4, struct B b)
{
    seen = seen * 10u + (unsigned)(p0->m[0] + p1->m[0] + p2->m[0] + p3->m[0]) + (unsigned)p4->m[0] + b.m3;
    p4->m[1] = 9;
}

int main(void)
{
    struct A v1, v2, v3, v4, v5, v6;
    fill(&v1, 1u);
    fill(&v2, 2u);
    fill(&v3, 3u);
    fill(&v4, 4u);
    fill(&v5, 50u);
    fill(&v6, 60u);
    take(&v1, &v2, &v3, &v4, &v5, g);
    take(&v1, &v2, &v3, &v4, &v6, g);
    /* 10 + 50 + 4 = 64, then 640 + 10 + 60 + 4 = 714; v5 and v6 marked. */
    return (seen != 714u) + (v5.m[1] != 9) * 2 + (v6.m[1] != 9) * 4;
}
