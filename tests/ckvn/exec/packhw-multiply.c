// _packhw products lane by lane, wrapping and saturating.
// REQUIRES: kvnsim
// RUN: %exec 15 -O0
// RUN: %exec 15

union U { int i; _packhw p; _sat _packhw s; };

_packhw mul(_packhw a, _packhw b) { return a * b; }
_sat _packhw mul_sat(_sat _packhw a, _sat _packhw b) { return a * b; }
_sat _packhw mul_sat4(_sat _packhw a) { return a * (_sat _packhw)0x00040004; }

int main(void) {
  union U a, b, r;
  int ok = 0;
  a.i = 0x0003fff9;  // lanes 3 and -7
  b.i = 0x00050006;  // lanes 5 and 6
  r.p = mul(a.p, b.p);
  if (r.i == 0x000fffd6) ok |= 1;  // 15 and -42
  a.i = 0x012cff38;  // lanes 300 and -200
  b.i = 0x012c00c8;  // lanes 300 and 200
  r.p = mul(a.p, b.p);
  if (r.i == 0x5f9063c0) ok |= 2;  // 90000 and -40000, each cut to 16 bits
  r.s = mul_sat(a.s, b.s);
  if (r.i == 0x7fff8000) ok |= 4;
  a.i = 0xd0002000;  // lanes 8192 and -12288, times 4
  r.s = mul_sat4(a.s);
  if (r.i == 0x80007fff) ok |= 8;
  return ok;
}
