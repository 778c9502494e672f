// Compound assignments through a pointer: the load and the store share the
// address, which stays in its register until the store has used it.
// REQUIRES: kvnsim
// RUN: %exec 42

union word { int i; float f; };

void scale(int *p, int k) { *p *= k; }
void shrink(int *p, int a, int k) { p[a] -= k; }
int counter(void)
{
    union word w;
    w.i = 40;
    w.i++;
    w.i += 1;
    return w.i;
}
int main(void)
{
    int v[3] = {1, 2, 3};
    scale(&v[1], 5);         /* 10 */
    shrink(v, 2, 1);         /* 2 */
    return v[1] + v[2] + counter() - 12;
}
