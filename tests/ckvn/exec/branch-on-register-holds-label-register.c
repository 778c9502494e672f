// The return label takes r in the register that most branches to it leave
// it in; a branch on a value loaded into another register (no comparison
// before it) has a third value in that register across it, so no transfer
// before the branch could bring r there, and the compile stopped with S307
// (jump leaves a value elsewhere than its label takes it) at -O.  The third
// value now moves to a free register before the branch and back on the
// path that falls through.  Reduced from a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g1;
unsigned g2;
unsigned g3;
unsigned g4;
unsigned g5;
unsigned g6;
unsigned g7;
unsigned g8;
unsigned g9;
unsigned g10;
unsigned g11;
unsigned g13;
unsigned g14;
unsigned g15;
unsigned g16;
unsigned g17;
unsigned g18;
unsigned g19;
unsigned g23;
unsigned g24;
unsigned g25;
unsigned g26;
unsigned g27;
unsigned g28;
unsigned g29;
unsigned g30;
unsigned g31;
unsigned g32;
unsigned g35;
unsigned g37;
unsigned g40;
unsigned g41;
unsigned g42;
unsigned g44;
unsigned g45;
unsigned g47;
unsigned g48;
unsigned g49;
unsigned g50;
unsigned g51;
unsigned g54;
unsigned g55;
unsigned g56;
unsigned g59;
unsigned g60;
unsigned g61;
unsigned g62;
unsigned g63;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 1u, l1 = 47u, l2 = 5u, l3 = 69u;
  g31 = (unsigned short)((((k | 1u))));
  l1 = (g45);
  switch (l1) {
  case 1:
    r += 1u + 1u;
    switch (g23) {
    default: g51 = (((k / 3u)));
    }
  }
  { unsigned w = g48; while (w) { w >>= 1; g15 += w; if (w) break; } }
  g48 = (short)(((k & 31u)));
  if (g63) g23 = (((l1 + k)) | (k / (k | 1u)));
  if (g14) l2 = g31;
  l1 = g49 + k + 614u;
  if (r) goto L1;
  l3 = g60 + k + 623u;
  g35 = g1 + k + 640u;
  g47 = g13 + k + 642u;
  { unsigned w = 1u + 1u; do { g1 ^= w * 901u; } while (--w); }
  r += 1u + (g50);
  r += (g11) + (g61 == g5);
  r += (g35) + (g13);
  g56 = (short)((((k % (g24 | 1u)) < (k ^ g50))));
  for (i = 0; i < k; i++) g5 -= 1u + i;
  r += (g44) + (g4);
  g59 = ((r || (g61 % (g62 | 1u))) >> ((((22u + g26) | (k || k)) & 31u)));
  if (g30) return r;
  r += (g9 < g15) + (g47 == g54);
  switch (g24) {
  case 6:
    { unsigned w = (g26) + 1u; do { g54 ^= w * 313u; } while (--w); }
  }
  g40 = (short)(((((g8) && (g47 < k)))));
  if (g40 && (g45 || !g2)) g32 = 4u;
  if (g55 && (g42 || !g7)) g25 = (((k | g26) != (r >= k)) * 0x7ea8660cu);
  g41 = (signed char)(((k || k)));
  r += (g42) + (g35 == g13);
  for (i = 0; i < k; i++) g6 ^= k + i;
  g60 = g40 + k + 685u;
  g13 = g51 + k + 686u;
  for (i = 0; i < k; i++) g3 ^= ((g60 - k) + (g29 << 1u)) + i;
  if (l2 > k) g42 = r;
  g10 = g45 / 50u + g17 % 38u;
  g7 = (unsigned short)(((g47) | g13));
  if (g18) return r;
  if (g28) l0 = r;
  r += (g8) + 1u;
  g30 = (((g16 | g32) == r) << (((g29) % (k | 1u)) & 31u));
  if (g35 > k) g37 = r;
  r += (g42 < g19) + (l1 == g27);
  if (g35) return r;
  if (l3) g37 = g60;
  g28 = (short)((r || ((g27 | r))));
  if (g8 > k) g4 = r;
L1:;
  l1 = (unsigned char)(((((k & 31u)))));
  if (g31) g23 = k;
  r ^= l0 + l1 + l2 + l3;
  return r;
}
int main(void)
{
  unsigned t = 0, j;
  for (j = 0; j < 6; ++j) {
    g30 = j == 1; g18 = j == 2; g45 = j == 5; g63 = j & 1u; g14 = j & 2u; g48 = 9u * j; g1 = 1000u * j;
    g8 = j > 3; g24 = j == 4 ? 6u : j; g26 = j; g28 = j & 1u; g55 = j > 1; g62 = j; g61 = 77u * j;
    g2 = j == 5; g42 = j; g13 = 0u - j;
    t = t * 31u + work(j + 3u);
    t = t * 31u + g1 + g2 + g3 + g4 + g5 + g6 + g7 + g8 + g9 + g10 + g11 + g13 + g14 + g15 + g16 + g17 + g18 + g19 + g23 + g24 + g25 + g26 + g27 + g28 + g29 + g30 + g31 + g32 + g35 + g37 + g40 + g41 + g42 + g44 + g45 + g47 + g48 + g49 + g50 + g51 + g54 + g55 + g56 + g59 + g60 + g61 + g62 + g63;
  }
  return t == 1747607852u ? 0 : 1;
}
