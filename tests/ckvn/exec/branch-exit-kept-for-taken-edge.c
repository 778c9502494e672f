// p leaves the loop's conditional branch and is read by two conversions,
// one on the fall-through path and one after the exit label, each wanting
// it in another register.  The placement from the fall-through side gave
// the branch's exit its register, which flagged the move on the taken edge,
// whose placement gave the exit back: the two took turns until pass 3
// stopped with S305 (csmith --no-pointers seed 2153 at -O).  The move now
// goes on the fall-through edge and the branch keeps its exit.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g;
static int seen_a, seen_c, seen_e;
short use4(signed char a, int b, unsigned short c, int d);
int use5(int a, int b, int c, int d, int e);
static unsigned char add8(unsigned char a, unsigned char b) { return (unsigned char)((unsigned)a + b); }

void f(unsigned p)
{
    unsigned x;
    for (p = 0; 1; p = add8(p, 8))
    {
        int a[3][9][2];
        a[0][0][0] = p;
        if (p)
            break;
    }
    x = p;
    use4(x, use5(0, 0, 0, 0, 0), x, 0);
    g = x;
}

short use4(signed char a, int b, unsigned short c, int d)
{
    seen_a = a;
    seen_c = c;
    return (short)(b + d);
}

int use5(int a, int b, int c, int d, int e)
{
    seen_e = a + b + c + d + e + 1;
    return 0;
}

int main(void)
{
    f(77);
    if (g != 8 || seen_a != 8 || seen_c != 8 || seen_e != 1) return 1;
    return 0;
}
