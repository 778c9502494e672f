// A value placed in its frame home from a node on reaches past an exchange
// node made for another value, one that dies there, and the placement
// flags a move at the exchange node where the value entered it in a
// register.  The exchange node, waiting for its own value's place, left
// the node before clearing the moves of the values that only pass it, as
// every other node clears them for the emission to make; the flagged move
// stayed pending and the rounds of pass 3 stopped with S305 at -O.
// Reduced from a generated long function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
unsigned g0;
unsigned g1;
unsigned short g4;
unsigned g5;
unsigned char g8;
unsigned g10;
struct S sg0 = {28, 61, 0, 176, 56, 56, 88, 38, 337071, 1224, 1580348243u};
struct S sg1 = {28, 55, 0, 97, 10, 73, 80, 70, 78030, 835, 2671073737u};
struct S sg2 = {7, 1, 6, 249, 41, 89, 19, 53, 58133, 593, 3711809208u};
short ga[16] = {931, -794, -960, 395, -914, -270, 934, 174, 240, -818, 276, 732, -133, 62, 901, 77};
unsigned f1(unsigned a, unsigned b) { return a * 3u ^ b; }
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a + f * 3u + (unsigned)h * 5u + (unsigned)x + v.w + (unsigned)e; s->c = v.a + c; return (short)(a ^ f); }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0, i, n = 0;
  short la[8] = {471, 691, -286, 56, -841, -838, 449, 455};
  unsigned l1 = 53;
  unsigned l2 = 14;
  unsigned short l5 = 27;
  signed char l8 = 33;
  switch (k) {
  case -4:
    switch (k) {
    case 2:
      switch (k) {
        switch (1u) {
          switch (1u) {
          }
        }
      case 6:
        if (235) l5 = r;
      }
      switch (1u) {
      }
    }
  }
  p4 = k + 1u;
  l2 = ga[1u & 15u] + k + 91u;
  switch (4u) {
    switch (1u) {
      switch (1u) {
        switch (1u) {
        }
      }
    }
  }
  r += sg2.f++ + --sg0.f;
  l8 = f1(k, 1u);
  switch (k) {
  case 2:
    switch ((l2) & 7u) {
    case 4:
      switch (k) {
      case 2:
        switch (k) {
        case 2:
          switch (0u) {
          case 0:
            ga[1u & 15u] = m10(g4, 1u, 1u, 1u, ga[1u & 15u], k, &g5, ((g1 / (la[((g10 << (l5))) & 7u] | 1u))), &sg1, sg2, sg0.h);
          }
          break;
        default: ga[1u & 15u] |= sg0.e;
        }
      }
      { unsigned w = g0; while (w) { w >>= 1; l1 += w; if (w) break; } }
    }
  }
  switch (((k ? 1u : (la[((l8)) & 7u])))) {
  case 0:
    switch ((((la[((p4)) & 7u] / 1u) ? g5 : sg1.g))) {
    case 1:
      switch ((((g8 ? sg2.e : p2)))) {
      case -2:
        switch ((((r == sg0.d)))) {
          switch (1u) {
            switch (1u) {
            }
          }
        case 5:
          if (k) la[k & 7u] = r;
        }
      }
      switch ((((unsigned short)((sg0.h ? sg2.f : r))))) {
        switch (1u) {
        }
      }
    default: g10 >>= (((ga[((l2)) & 15u])));
    }
  }
  return r ^ l1 ^ g10;
}
int main(void)
{
  unsigned t = 0, k;
  for (k = 0; k < 8; k++) {
    g10 = 0x5a5a5a5au ^ k;
    t = t * 31u + work(k, 3, -2, 9, 3, 1) + g5 + g10;
  }
  return t != 570789896u;
}
