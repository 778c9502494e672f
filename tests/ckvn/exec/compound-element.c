// Compound assignments whose target is an element or a member reached
// through a computed address: the store finds the address that the read
// of the operation made.
// REQUIRES: kvnsim
// RUN: %exec 80
// RUN: %exec 80 -O0

struct s { int a, b; };
int g[5] = { 1, 2, 3, 4, 5 };
struct s gs[2] = { { 1, 2 }, { 3, 4 } };
int six(void) { return 6; }
int fold(struct s *p, int y) { p->b |= y; p[1].a *= y; return p->b + p[1].a; }
int main(void)
{
    int l[5] = { 1, 2, 3, 4, 5 };
    l[3] ^= six();
    g[2] += l[3] * 10;
    l[1] -= g[2];
    return l[3] + g[2] + l[1] + fold(gs, 9) + 38;
}
