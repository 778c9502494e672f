// A read through an address that expression propagation gives the value
// stored there (*a = p; ... *a, with a = &l), where that value is p's read
// made before (the test !p, at a label a goto comes back to): the read was
// looked for at the index of the variable the address tree names, a's, and
// the sum took the address for its operand; at -O no instruction matched
// and the compile stopped with internal error S320 (csmith --no-structs
// --no-arrays seed 3202).
// REQUIRES: kvnsim
// RUN: %exec 8 -O0
// RUN: %exec 8

int g_98, g_124;

int f(int p) {
  int l;
again:
  if (!p) {
    while (g_98) {
      if (g_124)
        goto again;
    }
    for (p = 0; 1; p--)
      ;
  } else {
    int *a = &l;
    *a = p;
    *a = *a + 5;
  }
  return l;
}

int main(void) { return f(3); }
