// A long run of zeros in an initialiser is one reservation; what follows it
// keeps its place.
// REQUIRES: kvnsim
// RUN: %exec 19 -O0
// RUN: %exec 19
char big[10000] = {1, 2};
struct S { int a; char pad[5000]; int z; } s = {7, {0}, 9};
int main(void) { return big[0] + big[1] + big[9999] + s.a + s.z + s.pad[4999]; }
