// v = s with s a copy of c becomes v = c where c still holds what s took;
// c is stored to afterwards.  Past a label, a read of v took the label's
// set, found before the rewrite while v = s read s, and so read v as c,
// the new c (3 read as 7, and 3 + 4 as 7 + 4).  Each function has the
// label of another statement: a loop, the join after if-else, a goto's.
// The if (k) on a zero k is what lets the propagation run a second time.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int g = 3, h = 7, n = 2;

unsigned after_loop(void)
{
    unsigned c = g;
    unsigned s = 0;
    unsigned v = 5;
    char k = 0;
    short a[4] = {0};
    short *q;
    s = c;
    c = 31;
    v = s;
    c = h;
    if (k)
        v = c + 1;
    for (q = a; q < a + 4; q++)
        ;
    return v;
}

unsigned after_join(void)
{
    unsigned c = g;
    unsigned s = 0;
    unsigned v = 5;
    int k = 0;
    s = c;
    c = 31;
    v = s;
    c = h;
    if (k)
        v = c + 1;
    if (n > 1)
        k = 4;
    else
        k = 6;
    return v + k;
}

unsigned after_goto(void)
{
    unsigned c = g;
    unsigned s = 0;
    unsigned v = 5;
    int k = 0;
    int i = 0;
    s = c;
    c = 31;
    v = s;
    c = h;
    if (k)
        v = c + 1;
again:
    i++;
    if (i < n) goto again;
    return v;
}

int main(void)
{
    int bad = 0;
    if (after_loop() != 3) bad |= 1;
    if (after_join() != 7) bad |= 2;
    if (after_goto() != 3) bad |= 4;
    return bad;
}
