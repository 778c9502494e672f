// Whether one bit is clear, as a value (a single-bit not-and at -O).
// REQUIRES: kvnsim
// RUN: %exec 5 -O0
// RUN: %exec 5

volatile int x = 0x35;

int bit3_clear(int v) { return (v & 8) == 0; }

int main(void) { return bit3_clear(x) * 4 + bit3_clear(x >> 1) * 2 + bit3_clear(2); }
