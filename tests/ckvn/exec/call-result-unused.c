// Calls whose results nothing reads, in a loop: each result still takes the
// return register at its call.
// REQUIRES: kvnsim
// RUN: %exec 10 -O0
// RUN: %exec 10

int calls;
int f(int v) { calls += v; return v; }
int main(void) {
    int a[4] = {1, 2, 3, 4}, i = 0, j;
    for (j = 0; j < 2; j++) {
        f(a[i++]);
        f(a[i++]);
    }
    return calls;
}
