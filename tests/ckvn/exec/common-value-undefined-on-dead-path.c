// (unsigned char)p is computed once, in a loop body that only its own jump
// reaches, and read again at the end, after the else arm that jumps back for
// ever: the read at the end is reached from the entry along the list with no
// definition, and a constant node after the entry defines the value there.
// Its tree is the conversion, not a constant; the load stopped with internal
// error S507 at -O (csmith --no-pointers seed 2028).
// REQUIRES: kvnsim
// RUN: %exec 43 -O0
// RUN: %exec 43

void exit(int status);
int n;
int h(void)
{
    if (++n == 3)
        exit(40 + n);
    return n;
}
short g;
int f(int p)
{
    int i = 1, j;
lbl:
    if ((h(), 0)) {
        for (i = 0; i > 0; i = 0) {
            g = (unsigned char)p;
            if (p)
                goto lbl;
        }
    } else {
        int a[2] = {1, 2};
        goto lbl;
        {
            {
                short s = 0x1F01;
            }
            for (j = 0; j >= 0; j = 0) {
            }
        }
    }
    return (unsigned char)p > 0xD6;
}
int main(void) { return f(300); }
