// A structure or union whose member points to a function taking a structure
// by value is initialized member by member.  The member list holds the
// member's parameter entries on the right of its function node, and the
// initializer took the parameter of structure type for a member of its own:
// "illegal structure definition" (E187) for every such initializer.
// Members after the pointer keep their values; the status says which failed.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct P { char c; int i; };
struct Q { double d; short s; };
typedef struct Q (*qf)(struct P, int);

static int pf(struct P p) { return p.c + p.i; }
static struct Q qg(struct P p, int k)
{
    struct Q q;
    q.d = p.i * 2.0;
    q.s = (short)(p.c + k);
    return q;
}
static int vf(int n, ...) { return n * 3; }

struct W {
    int (*fn)(struct P);
    unsigned tag;
    qf g;
    struct P p;
    int (*v)(int, ...);
    short last;
};
static struct W w[2] = {{pf, 5u, qg, {'a', -7}, vf, 9}, {0, 6u, 0, {'b', 8}, 0, -3}};
static struct { qf g; struct P p; } anon = {qg, {3, 4}};
union U { int (*fn)(struct P); long x; };
static union U u = {pf};

int main(void)
{
    struct P a;
    struct Q q;
    a.c = 2;
    a.i = 40;
    if (w[0].fn(a) != 42 || w[0].tag != 5u || w[0].p.c != 'a' || w[0].p.i != -7 || w[0].last != 9)
        return 1;
    q = w[0].g(a, 1);
    if (q.d != 80.0 || q.s != 3 || w[0].v != vf)
        return 2;
    if (w[1].fn != 0 || w[1].tag != 6u || w[1].g != 0 || w[1].p.c != 'b' || w[1].p.i != 8 || w[1].last != -3)
        return 3;
    if (anon.g(anon.p, 2).s != 5 || anon.p.i != 4)
        return 4;
    if (u.fn(a) != 42)
        return 5;
    return 0;
}
