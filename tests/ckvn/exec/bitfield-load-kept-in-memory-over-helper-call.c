// A bit-field of a static structure read twice in one expression, its
// value live over the helper calls of a float conversion and comparison
// while every saved register holds a local: the allocator leaves it in its
// memory home (the field itself, which the helpers do not touch) and reads
// it there again.  The emission took the value as not in memory, since its
// load is an extract and not a plain load, and looked for a move that
// stores it into the field: the compile stopped with S320 at -O.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct T { unsigned u : 11; unsigned v : 5; unsigned w : 8; } t = {1, 2, 200};
struct S { int a : 4; int e : 3; } s = {1, -3};
int hits, sum;

void out(int v) { hits += v; }
void use(int a, int b, int c, int d, int e, int f, int g) { sum = a + b + c + d + e + f + g; }

void unsigned_field(signed char p0, unsigned char p1, short p2, unsigned short p3, int p4, unsigned p5) {
  signed char l0 = p0 + 1;
  unsigned char l1 = p1 ^ 0x81;
  short l2 = p2 - 3;
  unsigned short l3 = p3 + 7;
  int l4 = -p2 * 3;
  unsigned l5 = p5 * 5U;
  if (((float)p4 != (float)t.w) == (t.w || 0)) out(1);
  use(p5, l0, l1, l2, l3, l4, l5);
}

void signed_field(signed char p0, unsigned char p1, short p2, unsigned short p3, int p4, unsigned p5) {
  signed char l0 = p0 + 1;
  unsigned char l1 = p1 ^ 0x81;
  short l2 = p2 - 3;
  unsigned short l3 = p3 + 7;
  int l4 = -p2 * 3;
  unsigned l5 = p5 * 5U;
  if (((float)p4 < (float)s.e) == (s.e || 0)) out(4);
  use(p5, l0, l1, l2, l3, l4, l5);
}

int main(void) {
  unsigned_field(1, 2, 3, 4, 5, 6);
  if (hits != 1 || sum != 6 + 2 + 0x83 + 0 + 11 - 9 + 30) return 1;
  unsigned_field(1, 2, 3, 4, 200, 6);
  if (hits != 1) return 2;
  t.w = 0;
  unsigned_field(1, 2, 3, 4, 0, 6);
  if (hits != 2) return 3;
  signed_field(1, 2, 3, 4, -4, 6);
  if (hits != 6) return 4;
  signed_field(1, 2, 3, 4, -3, 6);
  if (hits != 6) return 5;
  s.e = 0;
  signed_field(1, 2, 3, 4, 1, 6);
  if (hits != 10 || sum != 6 + 2 + 0x83 + 0 + 11 - 9 + 30) return 6;
  return 0;
}
