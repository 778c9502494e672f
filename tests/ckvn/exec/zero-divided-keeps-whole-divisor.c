// 0.0 / x folds to the zero when x has no effect; when it has one, x is
// evaluated for that effect alone and the result is still the zero.  The
// fold divided by x's effect part instead: 0.0 / (h() + 1.0) divided by
// h()'s value (0.0 / 0.0, not a number), and a ?: in x was divided by on
// its own.  The last function has the zero from a variable that copy
// propagation knows to hold 0.0.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int calls;
int n = -1;
double g = 4.0;

double hd(double a) { ++calls; return a; }

int fdiv(void) { double r = 0.0 / (hd(0.0) + 1.0); return r == 0.0; }
int fquest(void) { double r = 0.0 / ((n > 0 ? g : 0.0) + 2.0); return r == 0.0; }
int fsum(void) { return (int)(hd(256.0) + 0.0 / (hd(0.0) + 1.0)) == 256; }

int fknown(void)
{
    double d = 0.0;
    d = hd(256.0) + d / (hd(d) * 0.5 + 1.0);
    return (int)d == 256;
}

int main(void)
{
    int bad = 0;
    if (!fdiv()) bad |= 1;
    if (!fquest()) bad |= 2;
    if (!fsum()) bad |= 4;
    if (!fknown()) bad |= 8;
    if (calls != 5) bad |= 16;
    return bad;
}
