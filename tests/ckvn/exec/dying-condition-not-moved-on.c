// The condition l5 == 1u dies at its branch, and its slot's next value,
// the result of the multiply-subtract of k - l2 * k, was placed in d1 up
// to where it is made; the branch's record of the condition took d1 as
// its exit, and the emission moved the condition there after the branch:
// mov16.d d1,cond, which the assembler rejects (expected address
// register) at -O.  A value that dies at a node is not moved on.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g5;
unsigned g10;
unsigned char g11;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 66u, l1 = 31u, l2 = 38u, l3 = 4u, l4 = 42u, l5 = 20u, l6 = 65u, l7 = 33u, l8 = 53u, l9 = 11u, l10 = 13u, l11 = 86u;
  l5 = (l10 << (k & 31u)) | (l10 >> ((32u - k) & 31u));
  r ^= l7; g5 ^= r >> 3;
  if (l9 && (l3 || !l11)) l2 = ((l11 != r) >> ((g5 % (l10 | 1u)) & 31u));
  if (l2 && (l0 || !l11)) l8 = r;
  r ^= l5; l6 ^= r >> 3;
  if (l5 == 1u) return r;
  g11 = ((k - (l2 * k)) ^ g10);
  r ^= l0 + l1 + l2 + l3 + l4 + l5 + l6 + l7 + l8 + l9 + l10 + l11;
  return r;
}

static const unsigned expect[6][3] = {
    {392u, 5u, 90u}, {392u, 12u, 90u}, {479u, 11u, 94u}, {586u, 18u, 94u}, {627u, 25u, 90u}, {741u, 32u, 90u},
};

int main(void) {
  unsigned k;
  for (k = 0; k < 6; ++k) {
    g5 = 7u * k + 1u;
    g10 = 0x5a5au + k;
    if (work(k) != expect[k][0] || g5 != expect[k][1] || g11 != expect[k][2]) return (int)k + 1;
  }
  return 0;
}
