// l is assigned inside the second argument of a call whose first argument
// was given l's index before l's value was made; moving l's value aside to
// carry the argument to the call left the loop's assignment l |= ... at
// the old index, so each round read l's value from before the loop (263
// for 0x671531BF in g[3]).  The argument now moves to another index.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

volatile int g[4] = {0, 4, 0x671531B9, 4};
int g18 = 3;
int gi;
static unsigned add(unsigned a, unsigned b) { return a + b; }
void f(void)
{
    int l = 0x100;
    add(1, l ^= g18);
    for (gi = 1; gi <= 3; gi += 1)
        l |= g[gi], g[gi] = l;
}
int main(void)
{
    f();
    return g[1] != 263 || g[2] != 0x671531BF || g[3] != 0x671531BF;
}
