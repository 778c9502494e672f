// Signed and unsigned division and remainder through the division steps on
// an e register: the quotient is its low half, the remainder its high half,
// which reaches d2 for the return (44 is what the host computes).
// REQUIRES: kvnsim
// RUN: %exec 44 -O0
// RUN: %exec 44

int q(int a, int b) { return a / b; }
int r(int a, int b) { return a % b; }
unsigned uq(unsigned a, unsigned b) { return a / b; }
unsigned ur(unsigned a, unsigned b) { return a % b; }
int main(void) { return q(-100, 7) + r(-100, 7) * 3 + (int)uq(1000u, 13u) - (int)ur(1000u, 13u); }
