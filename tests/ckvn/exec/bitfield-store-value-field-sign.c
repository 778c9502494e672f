// The value of a store into a bit-field is cut to the field's width, with
// the field's sign.  The cut took its sign from the stored operand's type:
// t.u = (s.b = u) cut s.b's value into the unsigned 11-bit field as a signed
// one (-16 for 2032).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int b : 14; int c : 27; } s;
struct T { unsigned u : 11; } t;
unsigned u = 0xFFFFFFF0u;
unsigned short us = 60000;
int i;

int main(void) {
  i = (t.u = (s.b = u));
  if (i != 2032) return 1;
  if ((unsigned)(t.u = (s.c = (us >> 5))) != 1875) return 2;
  if ((s.b = (t.u = u)) != 2032) return 3;
  return 0;
}
