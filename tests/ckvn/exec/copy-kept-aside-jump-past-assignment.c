// p = r is read again after the label out (g4's value, shared by common
// subexpression elimination), and r is assigned in between.  The old value
// of r is kept aside at another index before the assignment; the jump to
// out, made before it, carried the value on at r's own index, and out took
// it at the copy's index: on the path through the jump the copy was never
// made, and g18 came from a register nothing was put in (wrong at -O).
// The copy is now made after the read, ahead of the jump.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g4, g11, g18, g23;

unsigned work(unsigned k)
{
  unsigned r = 0;
  if (k & 1u) r = g11 + k;
  g4 = r;
  if (k & 2u) goto out;
  r ^= g23;
out:
  g18 = g4 > 40u ? g4 - 40u : 40u - g4;
  return r;
}

// The same through a switch whose default skips the assignment.
unsigned work2(unsigned k)
{
  unsigned r = 0;
  if (k & 1u) r = g11 + k;
  g4 = r;
  switch (k & 7u) {
  case 6:
    r ^= g23;
  }
  return r + g4 * 3u;
}

int main(void)
{
  g11 = 50;
  g23 = 7;
  if (work(9u) != 60u || g18 != 19u) return 1;
  if (work(6u) != 0u || g18 != 40u) return 2;
  if (work(4u) != 7u || g18 != 40u) return 3;
  if (work2(6u) != 7u || work2(9u) != 236u || work2(14u) != 7u) return 4;
  return 0;
}
