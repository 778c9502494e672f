// The value of a store into a bit-field passed to a variadic function
// (nothing converts it to int) goes to the stack as the word it is extended
// to in its register; as the field's width alone it named no type to store,
// and the compile stopped with S318.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int a : 20; int f : 14; unsigned u : 3; } s;
int i = 0x12345;

int sum(int n, ...) {
  int *p = &n + 1, t = 0;
  while (n--) t = t * 10 + *p++;
  return t;
}

int main(void) {
  if (sum(2, (s.f = 0x2203), (s.u = 10)) != -7677 * 10 + 2) return 1;
  if (sum(1, (s.a |= i)) != 0x12345) return 2;
  return 0;
}
