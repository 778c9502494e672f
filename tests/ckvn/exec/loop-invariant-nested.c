// A value computed before an inner loop (the address of a local array that
// the loop stores to) is read at the loop's top on every turn: the slot that
// holds it is not given to the values of the loop's own body and test.
// REQUIRES: kvnsim
// RUN: %exec 48
// RUN: %exec 48 -O0

int g, h;
int fill(void)
{
    int *l[2][3];
    int i, j, n = 0;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            l[i][j] = (i + j) & 1 ? &g : &h;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++)
            n = n * 2 + (l[i][j] == &g);
    return n;
}
int fill3(void)
{
    int *l[1][1][2];
    int i, j, k;
    for (i = 0; i < 1; i++)
        for (j = 0; j < 1; j++)
            for (k = 0; k < 2; k++)
                l[i][j][k] = &g;
    return l[0][0][1] == &g;
}
int main(void) { return fill() + fill3() + 26; }
