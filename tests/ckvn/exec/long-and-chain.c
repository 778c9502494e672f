// A condition of 3,000 comparisons joined by && (each jumps out when
// false): true for a value above all of them, false for one that fails
// only the last.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

#define C1 k > n++ && k > n++ && k > n++ && k > n++ && k > n++ &&
#define C2 C1 C1 C1 C1 C1 C1 C1 C1 C1 C1
#define C3 C2 C2 C2 C2 C2 C2 C2 C2 C2 C2

int above(int k)
{
    int n = 0;
    return C3 C3 C3 C3 C3 C3 k > n;
}

int main(void)
{
    volatile int big = 3001, edge = 3000;
    return above(big) && !above(edge) ? 42 : 1;
}
