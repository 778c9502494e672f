// A _packb product by a power of two in every lane wraps each byte on its
// own: what a byte shifts out at its top does not reach the byte above.
// REQUIRES: kvnsim
// RUN: %exec 3 -O0
// RUN: %exec 3

union U { unsigned i; _packb p; unsigned _packb u; };

_packb times2(_packb a) { return a * (_packb)0x02020202; }
unsigned _packb times8(unsigned _packb a) { return a * (unsigned _packb)0x08080808; }

int main(void) {
  union U a, r;
  int ok = 0;
  a.i = 0x81c0ff7f;
  r.p = times2(a.p);
  if (r.i == 0x0280fefe) ok |= 1;
  a.i = 0x3f21e0ff;
  r.u = times8(a.u);
  if (r.i == 0xf80800f8) ok |= 2;
  return ok;
}
