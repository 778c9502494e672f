// In `if (g22 && (g22 || !g14)) g15 = 1u;` with g22 read again later, the
// first branch to the join leaves g22 in d15, the second branch finds it
// stored to its spill slot (g14 is loaded into d15 for it), and the join
// takes g22 in that slot.  Both branches read g22, so no transfer can take
// it out of d15 before the first one, and the compile stopped with S307
// (jump leaves a value elsewhere than its label takes it) at -O.  The value
// is now stored to its slot before the first branch, which still reads it
// in d15.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned short g1;
unsigned g4;
unsigned g6;
unsigned g11;
unsigned short g12;
short g14;
unsigned g15;
short g16;
unsigned g19;
unsigned short g20;
signed char g21;
signed char g22;
unsigned g23;
signed char g24;
short g25;
unsigned short g28;
unsigned char g30;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 27u, l1 = 58u, l2 = 50u, l3 = 8u, l4 = 4u, l5 = 15u, l6 = 73u, l7 = 67u;
  l2 = (short)k;
  { unsigned w = g11; while (w) { w >>= 1; l3 += w; if (w) break; } }
  l0 = (((k < l6)));
  if (g23) l4 = l3;
  r ^= g28; g6 ^= r >> 3;
  { unsigned w = g20; while (w) { w >>= 1; g1 += w; if (w) break; } }
  g25 = ((k & 31u)) | (((32u - k)));
  g24 = g16 > l3 ? g16 - l3 : l3 - g16;
  if (g1) g21 = r;
  l6 = (unsigned char)(g30);
  if (g22 && (g22 || !g14)) g15 = 1u;
  { unsigned w = (g21) + 1u; do { l4 ^= w * 161u; } while (--w); }
  if (g22) g19 = r;
  l4 = g30 > g16 ? g30 - g16 : g16 - g30;
  if (g1) return r;
  g4 = g20 + k + 749u;
  r += (g21) + 1u;
  g12 = ((k & 31u)) | (((32u - k) & 31u));
  r ^= l0 + l1 + l2 + l3 + l4 + l5 + l6 + l7;
  return r;
}
struct io {
  signed char g22;
  short g14;
  unsigned short g1, g20;
  unsigned k, r, g15, g19, g1_out;
};
static const struct io cases[] = {
    {0, 0, 0, 0, 3, 413u, 0u, 77u, 0u},
    {5, 0, 0, 0, 7, 385u, 1u, 300u, 0u},
    {-3, 4, 0, 9, 40, 300u, 1u, 300u, 4u},
    {1, 1, 2, 0, 100, 300u, 1u, 300u, 2u},
};

int main(void) {
  int i;
  for (i = 0; i < 4; ++i) {
    const struct io* c = &cases[i];
    g22 = c->g22;
    g14 = c->g14;
    g1 = c->g1;
    g20 = c->g20;
    g15 = 0;
    g19 = 77;
    g21 = 6;
    g28 = 300;
    g30 = 9;
    g16 = -2;
    g11 = 5;
    g23 = 1;
    if (work(c->k) != c->r || g15 != c->g15 || g19 != c->g19 || g1 != c->g1_out) return i + 1;
  }
  return 0;
}
