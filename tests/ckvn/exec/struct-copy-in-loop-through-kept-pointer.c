// A structure copied in a loop through a pointer read once before the loop:
// the copy walks the destination's address in its register, and the
// pointer, last read in the loop's body but carried round to the next
// pass, was walked itself, so that each pass wrote one structure further
// on (csmith --no-arrays seed 706 at -O, letters a, c and i).  The copy
// walks a copy of the pointer.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct W { int a, b, c; };
struct H { short a, b, c; };

struct W wd[2], ws = {1, 2, 3};
struct H hd[2], hs = {4, 5, 6};
struct W *wp = &wd[0];
struct H *hp = &hd[0];

// A loop whose condition is tested at its end.
void words(int n)
{
    int i;
    for (i = 0; i != n; i++)
        *wp = ws;
}

// A counted loop.
void halves(void)
{
    int i;
    for (i = 0; i < 16; i++)
        *hp = hs;
}

int main(void)
{
    words(3);
    halves();
    if (wd[0].a != 1 || wd[0].c != 3 || wd[1].a != 0 || wd[1].c != 0) return 1;
    if (hd[0].a != 4 || hd[0].c != 6 || hd[1].a != 0 || hd[1].c != 0) return 2;
    return 0;
}
