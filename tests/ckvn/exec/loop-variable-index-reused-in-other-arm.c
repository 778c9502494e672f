// A variable counted in a loop in one arm of an if, and dead after the
// arm, while the other arm declares a variable of its own (which takes the
// first one's place): both arms meet after the if.  The loop must count in
// the variable it tests (it ran for ever when the count went elsewhere),
// also when the counter is a global kept in a local copy over the loop.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int sel = 1;
short gi = 7;
int gj = 5;
int gk;

int three(void) { return 3; }

int local_counter(int k)
{
    if (sel) {
        int t = 0;
        do
            t += k;
        while (t < 25);
        gk = t;
    } else {
        int *b = &gj;
        *b = 3;
    }
    return 0;
}

int global_counter(void)
{
    if (sel) {
        for (gi = 0; gi < 25; ++gi)
            ;
    } else {
        int *b = &gj;
        *b = three();
    }
    return 0;
}

int main(void)
{
    local_counter(2);
    if (gk != 26 || gj != 5) return 1;
    global_counter();
    if (gi != 25 || gj != 5) return 2;
    sel = 0;
    local_counter(2);
    if (gj != 3) return 3;
    gj = 0;
    global_counter();
    if (gj != 3 || gi != 25) return 4;
    return 42;
}
