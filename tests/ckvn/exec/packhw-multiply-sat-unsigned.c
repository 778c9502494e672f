// _sat unsigned _packhw products: each lane is an unsigned halfword, a lane
// product above 0xffff becomes 0xffff; lanes on both sides of 0x8000, from
// registers, squared, and by a power of two.
// REQUIRES: kvnsim
// RUN: %exec 63 -O0
// RUN: %exec 63

typedef _sat unsigned _packhw SUP;
union U { unsigned i; SUP s; };

SUP mul(SUP a, SUP b) { return a * b; }
SUP square(SUP a) { return a * a; }
SUP times4(SUP a) { return a * (SUP)0x00040004; }

unsigned lanes(unsigned a, unsigned b) {
  union U x, y, r;
  x.i = a;
  y.i = b;
  r.s = mul(x.s, y.s);
  return r.i;
}

int main(void) {
  union U x, r;
  int ok = 0;
  if (lanes(0x80000002, 0x00017fff) == 0x8000fffe) ok |= 1;   // 0x8000 * 1, 2 * 0x7fff
  if (lanes(0x80000003, 0x00027fff) == 0xffffffff) ok |= 2;   // 0x8000 * 2, 3 * 0x7fff
  if (lanes(0xffff00ff, 0xffff0101) == 0xffffffff) ok |= 4;   // 0xffff squared, 0xff * 0x101
  if (lanes(0x7fff0003, 0x00025555) == 0xfffeffff) ok |= 8;   // 0x7fff * 2, 3 * 0x5555
  x.i = 0x00ff0100;
  r.s = square(x.s);
  if (r.i == 0xfe01ffff) ok |= 16;                            // 0xff squared, 0x100 squared
  x.i = 0x3fff4000;
  r.s = times4(x.s);
  if (r.i == 0xfffcffff) ok |= 32;                            // 0x3fff * 4, 0x4000 * 4
  return ok;
}
