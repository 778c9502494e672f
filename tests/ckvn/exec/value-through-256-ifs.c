// A parameter that 256 if-statements in a row compare with, one value from
// the entry to the return: its live range is extended back through every
// label of the run to the entry, and it keeps its register (or the move into
// that register) from the first if-statement to the last.
// REQUIRES: kvnsim
// RUN: %exec 42

unsigned g0 = 1, g1 = 9;

#define S2 if (g0 > k) g1 = 0; if (g1 > k) g0 = 0;
#define S8 S2 S2 S2 S2
#define S32 S8 S8 S8 S8
#define S256 S32 S32 S32 S32 S32 S32 S32 S32

unsigned work(unsigned k)
{
    S256
    return k;
}

int main(void) { return work(5u) == 5u && g0 == 0u && g1 == 9u ? 42 : 1; }
