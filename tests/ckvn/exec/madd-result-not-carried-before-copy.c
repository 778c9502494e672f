// g12 + g12 * k becomes one multiply-add that reads g12 twice, so a copy
// of g12 is made just before it.  That copy was inserted while the add's
// result still counted as carried from the add to the new node, and it
// kept a record of the result although the multiply-add now defines it:
// the comparison before (g12 == 2, in the condition flag) ended at the
// same index, and the flag was "moved" into the result's register, a move
// askvn refuses (mov16.d d6,cond at -O).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g4, g12 = 5;

unsigned f1(unsigned a, unsigned b) { return a + b; }

unsigned work(unsigned k)
{
  unsigned r = 0;
  g4 = k | 1u;
  if (g12 == 2u) return r;
  r = f1(g12 + g12 * k, 1u);
  if (g12) return r;
  return 0;
}

int main(void)
{
  if (work(3) != 21) return 1;
  if (g4 != 3) return 2;
  g12 = 2;
  if (work(3) != 0) return 3;
  return 0;
}
