// A pointer read that two loops' invariant headers share: the second loop
// stores a char, which may change the pointer, so its header may not hold
// it; the first loop stores nothing that can, and its reads take the value
// from its own header.  The first loop's header kept the read in the
// register only where the first of its statements to read it ran (one arm
// of an if), and the read after the if took that register: unset on the
// other arm (a read through an address nothing had loaded).
// REQUIRES: kvnsim
// RUN: %exec 119 -O0
// RUN: %exec 119

static unsigned g0 = 7;
static signed char g1 = 1;
static unsigned char g2;
static unsigned ga0[4] = {100, 5, 6, 7};
static unsigned *gp0 = &g0;

static void f(unsigned char *c)
{
    int i;
    for (i = 0; i < 3; i++) {
        if (g1 ^ 8) {
        } else {
            ++*gp0;
        }
        ga0[0] += *gp0 ^ ga0[i];
    }
    for (i = 0; i < 2; i++) {
        *c = 1;
        *gp0 = 0;
    }
}

int main(void)
{
    g1 = 1;
    f(&g2);
    return (int)(ga0[0] - 100u + 16u + g0 + g2);
}
