// The 0 or 1 of a float comparison made by a helper lives across the next
// helper call in a register the call keeps (not in the condition, which no
// call leaves behind).
// REQUIRES: kvnsim
// RUN: %exec 3 -O0
// RUN: %exec 3

float f = 3.0f;
double d = 5.0;
int main(void) { return (f > 2.0f) + 2 * (d > 2.0); }
