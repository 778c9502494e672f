// The reads of p in the loop that never runs (d = p) and in the else arm
// at the end are one value to the numbering, and p &= ... assigns p while
// the else arm is still to read it: the value is copied aside after a read
// that the way to the assignment passes.  The else part of the if, p &=
// ..., starts at a label that only the if's jump reaches; the node before
// it is the declaration after the dead loop's return.  The search for the
// read took that label for the top of a loop entered by a jump, went on
// into the dead loop, and made the copy after d = p there: p & 0x1234 read
// a register that nothing had set (status 1 at -O).
// REQUIRES: kvnsim
// RUN: %exec 7 -O0
// RUN: %exec 7

int g_n;
volatile int g_v;
int seen;

int zero(int a) { return 0; }
int use(int b) { return b; }

int f(int p)
{
    short l[1];
    int t = p && l;
    if ((0, l)) {
    top:
        if (zero(p))
            ;
        else {
            p &= 0x1234;
            seen = p;
        }
        for (; 0;) {
            while (g_n)
                if (g_v)
                    goto top;
            {
                int d = p;
            }
            return 0;
            {
                int x;
            }
        }
    } else
        use(p);
    return t;
}

int main(void)
{
    f(0x7777);
    return seen == (0x7777 & 0x1234) ? 7 : 1;
}
