// The value of a store into a char or short through a pointer is the stored
// value converted to the target's type.  The conversion took its sign from
// the stored operand's type: *puc = s.a with the signed field 906 gave -118
// for 138.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int a : 20; int e : 3; } s = {906, 1};
unsigned char uc, *puc = &uc;
unsigned short us, *pus = &us;
int i = -1;

int main(void) {
  if ((unsigned)(*puc = s.a) != 138) return 1;
  if ((unsigned)(*puc = (s.e, s.a)) != 138) return 2;
  if ((unsigned)(*pus = i) != 65535) return 3;
  return 0;
}
