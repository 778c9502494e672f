// g is cached in a local copy over the two loops and the if; after the
// first loop the copy is stored to g, and the copy is given g's value again
// before the second, which after propagation stores the very value its
// index holds.  That assignment moved the value's stretch to another index,
// from where the first loop's decrement makes it on: the loop's backward
// jump carried the new value there while the top of the loop read the copy
// at its own index, which never changed, and the loop never ended at -O.
// REQUIRES: kvnsim
// RUN: %exec 88 -O0
// RUN: %exec 88

static int g;
static unsigned char c[3] = {0x5C, 0x5C, 0x5C};
int q;
int *p;
static int **pp = &p;

static void f(void)
{
    for (g = 3; g >= 0; g -= 1)
        c[2]--;
    if (g)
        for (g = 3; g >= 0; g -= 1)
            ;
    *pp = &q;
}

int main(void)
{
    f();
    return g + 1 + c[2] + (p != &q);
}
