// A compound assignment at a constant address: the sum is written back to
// that address, a near one here (the simulator puts the first near
// variable at its start).
// REQUIRES: kvnsim
// RUN: %exec 42

int v;
void bump(void) { *(int *)0xD0000000UL += 40; }
int main(void) { v = 2; bump(); return v; }
