// A switch of two cases with fall-through.
// REQUIRES: kvnsim
// RUN: %exec 9 -O0
// RUN: %exec 9

int f(int k) {
    int r = 0;
    switch (k) { case 2: r += 4; case 3: r += 1; break; default: r = 3; }
    return r;
}
int main(void) { return f(2) + f(3) + f(0); }
