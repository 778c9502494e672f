// An operation with 0U or 1U that leaves the value of an unsigned char or
// short left operand (x | 0U, x + 0U, x ^ 0U, x * 1U) still has the type of
// the whole, unsigned int: compared with a negative int it compares
// unsigned.  x |= 0U stores x back unchanged.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned char uc = 1;
unsigned short us = 2;
int neg = -10;
unsigned short and_in_place = 7;

int main(void) {
  unsigned char l = uc;
  if (!((uc | 0U) <= neg)) return 1;
  if (!((us + 0U) <= neg)) return 2;
  if (!((uc ^ 0U) <= neg)) return 3;
  if (!((us * 1U) < neg)) return 4;
  if ((l | 0U) > neg) return 5;
  and_in_place &= ((l | 0U) <= neg);
  if (and_in_place != 1) return 6;
  uc |= 0U;
  us += 0U;
  if (uc != 1 || us != 2) return 7;
  return 42;
}
