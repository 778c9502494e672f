// A sparse switch (compares or a value search).
// XFAIL: *
// Cause: at -O0 the parameters are read from [sp]-1: no frame is made and d4-d6/a4-a6 are never stored to their homes (the default -O runs right)
// REQUIRES: kvnsim
// RUN: %exec 36 -O0
// RUN: %exec 36

int f(int k) {
    switch (k) {
    case 1: return 1; case 100: return 2; case 1000: return 4; case -5: return 8;
    case 7777: return 16; case 31: return 32;
    default: return 64;
    }
}
int main(void) { return f(1) + f(1000) + f(7777) + f(3) - 49; }
