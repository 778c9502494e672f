// A signed 7-bit field read twice with thirteen values live in the data
// registers in between: at the second read every data register but the
// destination holds a value, and the move list of a bit-field names a data
// scratch.  reload: the field's value, left in its memory home, is loaded
// into its register again; moved: the value kept in a register moves to
// another.  Both stopped the compile with S320 at -O.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { signed b : 7; signed d : 9; };
struct S g = {-3, 100};
volatile int v[13] = {3, 1, 2, 1, 1, 2, 1, 1, 3, 1, 1, 2, 1};

int reload(void) {
  int a0 = v[0], a1 = v[1], a2 = v[2], a3 = v[3], a4 = v[4], a5 = v[5], a6 = v[6], a7 = v[7], a8 = v[8], a9 = v[9], a10 = v[10], a11 = v[11], a12 = v[12];
  int x, y, r;
  x = g.b;
  r = a0 * a1 * a2 * a3 * a4 * a5 * a6 * a7;
  y = v[0] ? g.b : 5;
  return x + y + r + a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + a11 + a12;
}

int moved(void) {
  int a0 = v[0], a1 = v[1], a2 = v[2], a3 = v[3], a4 = v[4], a5 = v[5], a6 = v[6], a7 = v[7], a8 = v[8], a9 = v[9], a10 = v[10], a11 = v[11], a12 = v[12];
  int x, y, r;
  x = g.d | (short)g.b;
  r = a0 * a1 * a2 * a3 * a4 * a5 * a6 * a7 * a8 * a9 * a10 * a11 * a12;
  y = v[0] ? g.b : 5;
  return x + y + r + a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + a11 + a12;
}

int main(void) {
  return (reload() != 26) + 2 * (moved() != 86);
}
