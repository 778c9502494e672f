// A sparse switch (compares or a value search).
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
