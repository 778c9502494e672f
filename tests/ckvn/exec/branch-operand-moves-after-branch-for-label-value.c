// At -O the return label takes r in d12, and the branch of `if (g3)
// return r;` had r in d3 while g3's value, loaded into d15 for the branch,
// left it in d12 (its move written before the branch): no transfer before
// the branch could bring r into d12, and the compile stopped with S307
// (gen2 seed 9499).  The move of g3's value now goes to an exchange node
// after the branch, on the path that falls through, and r moves into d12
// before the branch.  The second call takes the jump.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g0, g1, g2, g3, g4, g5, g6, g7, g9, g10, g11;
unsigned f0(unsigned a, unsigned b) { return a * 3u ^ b; }
unsigned f2(unsigned a, unsigned b) { return 2u; }
unsigned work(unsigned k)
{
  unsigned r = 0, i;
  unsigned l0 = 29u, l1 = 56u, l2 = 77u, l3 = 24u;
  if (g2) g6 = g0 > g3 ? g0 - g3 : g3 - g0;
  r ^= g6; g3 ^= r >> 3;
  if (g0) return r;
  g2 = f2(g2, 1u + g6);
  l2 = g1 | g4;
  g1 = f0(g4, l1);
  { unsigned w = g7 + 1u; do { g4 ^= w * 725u; } while (--w); }
  if (g11) return r;
  { unsigned w = 2u; do { g7 ^= w * 236u; } while (--w); }
  l0 = (unsigned short)(1u / (g2 | 1u));
  if (g11) r += g2 + (l3 == l0);
  g4 = f2(1u, 1u);
  if (g5) l0 = g4 + k + 2571u;
  r ^= l2; g0 ^= r >> 3;
  if (g7) g0 = r;
  l1 = k % ((2u && k) | 1u);
  if (g3) return r;
  if (k) {
    l0 = (unsigned char)((1u / (k | 1u)));
  } else {
    for (i = 0; i < k; i++) g5 |= r + i;
  }
  if (g4) l1 = r;
  if (l2) {
    if (g11) l2 = r;
    { unsigned w = 2u; do { g2 ^= w * 121u; } while (--w); }
  } else {
    r ^= l3; l3 ^= r >> 3;
  }
  { unsigned w = 2u; do { g3 ^= w * 665u; } while (--w); }
  if (k) {
    if (l2) g10 = r;
  }
  r ^= l2; l1 ^= r >> 3;
  g7 = (short)g7;
  r ^= g3; l3 ^= r >> 3;
  g5 = f0(r, ((r || k) ^ g9) && 1u);
  r ^= l0 + l1 + l2 + l3;
  return r;
}int main(void) { unsigned a = work(3u), b; g3 = 40u; b = work(3u); return a != 1859u || b != 18u; }
