// A variable kept in memory is given a value whose last read makes a result
// of its own (a conversion to the parameter's type) that lives across a
// call: the conversion was made in the value's register before the value
// was written back, and x took the converted value (csmith --no-arrays
// seed 1588: l_869 &= func_11(...) as a signed char argument).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int g = -4;
int sink;
int *volatile keep;

signed char f(void) { return g; }
int h(int v) { return v + 1; }
void take(signed char c, int k) { sink = c + k; }

int main(void) {
  int x = 0x2A28D94D;
  keep = &x;
  take((x &= f()), h(3));
  if (sink != 0x4C + 4) return 1;
  return x == 0x2A28D94C ? 42 : 2;
}
