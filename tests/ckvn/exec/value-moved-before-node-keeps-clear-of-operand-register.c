// With every data register holding a value, g1's value enters a node of
// the first statement's rotate in d4, where the node makes its result.
// The frame homes given after the register choices sent it on in d8, the
// register the node reads its other operand from: that operand's exit was
// not chosen yet, and the scan left its register free.  The operand then
// went to its frame slot, g1's value had to move into d8 before the node,
// over the operand, and the compile stopped with S320 at -O.  Reduced from
// a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g1;
unsigned g4;
unsigned g5;
unsigned short g6;
unsigned g7;
unsigned g9;
unsigned g10;
unsigned g11;
unsigned g12;
signed char g13;
short g14;
unsigned g15;
unsigned g18;
unsigned g21;
unsigned g22;
void work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 61u, l1 = 35u, l2 = 92u, l3 = 73u, l4 = 95u, l5 = 62u, l6 = 51u, l7 = 72u, l8 = 56u, l9 = 81u, l10 = 82u, l11 = 1u;
  l4 = ((unsigned)g1 << (k & 31u)) | (g1 >> ((32u - k)));
  l10 = g4 > g22 ? g4 - g22 : g22 - g4;
  switch (g9) {
  case 0:
    g15 = (short)(((g18 < k) | ((r == g7) ^ (l4))));
  }
  if (g1) g5 = r;
  l4 = 1u | (g21);
  r ^= g5; l2 ^= r >> 3;
  if (g13) g6 = r;
  g21 = g7 > l2 ? g7 - l2 : l2 - g7;
  if (k) g21 = r;
  switch (g14) {
  case 5:
    if (l10 > k) g11 = r;
  }
  g9 = l10 + k + 28u;
  { unsigned w = 1u + 1u; do { g12 ^= w * 334u; } while (--w); }
  g13 = ((k & 31u)) | (((32u - k)));
  { unsigned w = 1u + 1u; do { g4 ^= w * 117u; } while (--w); }
  switch (g11) {
  case 7:
    switch (g13) {
    case 5:
      l4 = g6 > g22 ? g6 - g22 : g22 - g6;
    }
  }
  g13 = g10 + k + 49u;
  g22 = l2 > g18 ? l2 - g18 : g18 - l2;
  g7 = l9 + k + 53u;
  for (i = 0; i < k; i++) l11 -= 1u + i;
  { unsigned w = 1u + 1u; do { g18 ^= w * 106u; } while (--w); }
  switch (g7) {
  case 6:
    break;
  default: g6 = 1u;
  }
  g7 = l3 > l2 ? l3 - l2 : l2 - l3;
  switch (l10) {
  default: g5 = (((g22)));
  }
  g22 = (signed char)1u;
  g11 = (unsigned char)1u;
  switch (l11) {
  case 7:
    l8 = g9 > l4 ? g9 - l4 : l4 - g9;
  default: g9 = k;
  }
}

int main(void)
{
  unsigned t;
  g1 = 0x12345678u; g4 = 7; g9 = 0; g11 = 7; g13 = 5; g18 = 3; g21 = 40; g22 = 9;
  work(5); t = 0;
  t = t * 31u + g1 + g4 + g5 + g6 + g7 + g9 + g10 + g11 + g12;
  t = t * 31u + (unsigned)g13 + (unsigned)g14 + g15 + g18 + g21 + g22;
  return t != 878108482u;
}