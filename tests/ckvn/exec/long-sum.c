// A sum of 30,000 terms is a tree 30,000 levels deep: every walk over it
// (folding, the optimiser's, the translation to nodes) goes down the whole
// depth, and the sum comes out right at both options.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

#define T1 a + a + a + a + a + a + a + a + a + a +
#define T2 T1 T1 T1 T1 T1 T1 T1 T1 T1 T1
#define T3 T2 T2 T2 T2 T2 T2 T2 T2 T2 T2
#define T4 T3 T3 T3 T3 T3 T3 T3 T3 T3 T3

int main(void)
{
    volatile int one = 1;
    int a = one;
    int s = T4 T4 T4 0;
    return s == 30000 ? 42 : 1;
}
