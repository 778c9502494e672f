// A constant shift count outside 0 to 31 shifts as the same count in a
// register does (the instruction reads its low six bits), and its immediate
// assembles without a range warning.
// REQUIRES: kvnsim
// RUN: %exec 15 -O0
// RUN: %exec 15

volatile int x = -1000;
volatile unsigned u = 0x12345678;
volatile int huge = 0xdebecced, forty = 40, minus_one = -1;
volatile _packhw p;

int main(void) {
  int r = 0;
  if ((x >> 0xdebecced) == (x >> huge)) r |= 1;
  if ((x << 40) == (x << forty) && (x >> 40) == (x >> forty)) r |= 2;
  if ((u >> -1) == (u >> minus_one) && (u << 0xdebecced) == (u << huge)) r |= 4;
  p = (_packhw)0x00400004;
  if ((int)(p >> 2) == 0x00100001) r |= 8;
  return r;
}
