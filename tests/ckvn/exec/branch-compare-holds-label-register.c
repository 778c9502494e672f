// The return label takes r in the register that most branches to it leave
// it in; the comparison of another branch to it reads another value in
// that register (loaded there for it, or kept there across the branch), so
// no transfer before the comparison could bring r there, and the compile
// stopped with S307 (jump leaves a value elsewhere than its label takes it)
// at -O.  The other value now moves to a free register for the comparison
// and, where it lives on, back on the path that falls through.  Reduced
// from a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g0;
unsigned g1;
unsigned g2;
unsigned g3;
unsigned g4;
unsigned g5;
unsigned g6;
unsigned g7;
unsigned g8;
unsigned short g9;
unsigned char g10;
unsigned g11;
unsigned g12;
unsigned g13;
unsigned g14;
unsigned g15;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  g0 = (g11 << (k & 31u)) | (g11 >> ((32u - k) & 31u));
  if (g8 && (g11 || !g13)) g3 = (g5 == (r < k));
  r ^= g6; g15 ^= r >> 3;
  if (g3 == 1u) return r;
  g11 = g4 / 95u + g12 % 75u;
  if ((g14 & 11u) == 0) {
    { unsigned w = (g1 & 7u) + 1u; do { g3 ^= w * 710u; } while (--w); }
  } else {
    r ^= g3; g4 ^= r >> 3;
  }
  { unsigned w = g14; while (w & 1u) { w >>= 1; g5 += w; if (w > 991u) break; } }
  if ((g13 & 13u) == 0) {
    g15 = g8 + k + 96u;
  }
    if ((g7 & 15u) == 0) {
      r += (g5 < g6) + (g6 == g12);
    }
  g7 = ((k || (r & 39u)) || r);
  r += (g5 < g15) + (g2 == g12);
  r ^= g4; g11 ^= r >> 3;
  r += (g5 < g10) + (g3 == g14);
    if (g15 == 0u) return r;
  g15 = g4 > g2 ? g4 - g2 : g2 - g4;
  r ^= g5; g13 ^= r >> 3;
  if (g0 && (g12 || !g15)) g15 = (((k ^ g2) >> ((7u != g2) & 31u)) && g12);
  r ^= g13; g1 ^= r >> 3;
  if ((g3 & 15u) == 0) {
    g1 = (((k < g12) % ((k != r) | 1u)) >= g14);
  }
  if (g1 == 0u) return r;
  r += (g11 < g6) + (g0 == g9);
  g4 = (g12 == (r ^ (g12 || k)));
  g10 = (g2 << (k & 31u)) | (g2 >> ((32u - k) & 31u));
  r ^= g8; g11 ^= r >> 3;
  r += (g10 < g8) + (g9 == g8);
  return r;
}
int main(void)
{
  unsigned t = 0, j;
  for (j = 0; j < 6; ++j) {
    g0 = 0; g1 = j * 5u; g2 = j; g3 = j == 1; g4 = 300u * j; g5 = j & 3u; g6 = 7u * j; g7 = j & 1u ? 16u : 3u;
    g8 = j > 2; g9 = (unsigned short)(j * 11u); g10 = (unsigned char)j; g11 = 0x1234u * j; g12 = j == 4 ? 0u : 9u;
    g13 = j & 2u ? 13u : 2u; g14 = j == 3 ? 3u : 4u; g15 = j == 5 ? 0u : 1u;
    t = t * 31u + work(j + 2u);
    t = t * 31u + g0 + g1 + g2 + g3 + g4 + g5 + g6 + g7 + g8 + g9 + g10 + g11 + g12 + g13 + g14 + g15;
  }
  return t == 2089459186u ? 0 : 1;
}
