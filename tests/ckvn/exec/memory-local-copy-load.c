// A pointer kept in memory (its address is taken) is loaded while a store
// through another pointer may change it, so the loaded value is a copy with a
// spill slot of its own: the load reads the variable's frame area into that
// slot (it read the empty spill slot and the store through the copy trapped).
// REQUIRES: kvnsim
// RUN: %exec 10 -O0
// RUN: %exec 10

union U { signed char c; };
union U u = {5};
int g = 7, h, k;
signed char b = 5;
int *f(int a) { return &k; }
int t(union U v) {
  int *q = &h;
  int *r = &k;
  int *p = &g;
  signed char *s = &b;
  *p &= f((*q = 9) & v.c) == r;
  *s &= 0;
  &p;
  return v.c;
}
int main(void) {
  t(u);
  return g + h + b;
}
