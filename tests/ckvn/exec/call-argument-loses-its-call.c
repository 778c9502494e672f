// Arguments that contain calls are evaluated first.  Constant propagation
// took the call out of one argument (a &= pass(p) with a known 0 leaves
// pass(p) a statement of its own), and the back end then evaluated the
// other argument, with its call, first, while the value numbering still saw
// the first argument first: !q, computed only on one path of the && in the
// second argument, was taken for the first argument's !q, which had no place
// on the other path (internal error S507 at -O; csmith --no-pointers seed
// 666).  The arguments are ordered again after the optimiser's rewrites.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OACEFILPSTUVWYZcp

static int calls;
static int pass(int x) { calls++; return x; }
static int pair(int a, int b) { return a * 10 + b; }

int and_zero_arg(int p, int q)
{
    int a = 0;
    return pair((a &= pass(p)) != !q, pass(p - 1) && q);
}

int main(void)
{
    if (and_zero_arg(1, 0) != 10) return 1;
    if (and_zero_arg(1, 1) != 0) return 2;
    if (and_zero_arg(2, 0) != 10) return 3;
    if (and_zero_arg(2, 1) != 1) return 4;
    if (calls != 8) return 5;
    return 0;
}
