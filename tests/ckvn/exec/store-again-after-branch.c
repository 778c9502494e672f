// A member or an element stored once, stored again after a branch (or in one
// arm of it), and read back: the second store's value must be what the read
// sees, and the other arm must still see the first (the first store's value
// is known in both arms of the branch, and in the loop that counts in the
// member itself).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct S { int f0; int f1; } g;
int t[4];
int h;

int member(int k)
{
    g.f0 = k;
    if (k > 1) h++;
    g.f0 = 0;
    return g.f0 + h;
}

int element(int k)
{
    t[2] = k * 3;
    if (k > 1) h += 2; else h--;
    t[2] = 5;
    return t[2] + h;
}

int counted(int k)
{
    int s = 0;
    g.f1 = k;
    if (k) h++;
    for (g.f1 = 0; g.f1 < k; g.f1++) s += g.f1;
    return s + g.f1;
}

int arms(int k, int c)
{
    int r;
    g.f0 = k;
    if (c) {
        g.f0 = 0;
        r = g.f0 + 1;
    } else {
        r = g.f0 * 2;
    }
    return r + g.f0;
}

int main(void)
{
    if (member(2) != 1 || g.f0 != 0) return 1;
    if (element(4) != 8 || t[2] != 5) return 2;   /* h = 3 */
    if (counted(4) != 10 || g.f1 != 4 || h != 4) return 3;
    if (arms(5, 0) != 15 || arms(5, 1) != 1 || g.f0 != 0) return 4;
    return 42;
}
