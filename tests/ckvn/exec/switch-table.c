// A dense switch (a jump table).
// REQUIRES: kvnsim
// RUN: %exec 38 -O0
// RUN: %exec 38

int f(int k) {
    switch (k) {
    case 0: return 3; case 1: return 5; case 2: return 7; case 3: return 11;
    case 4: return 13; case 5: return 17; case 6: return 19; case 7: return 23;
    default: return 1;
    }
}
int main(void) { return f(1) + f(4) + f(6) + f(9); }
