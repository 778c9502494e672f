// _accum constants, in data and in code, agree with values converted at run
// time: the same binary point for both.
// REQUIRES: kvnsim
// RUN: %exec 15 -O0
// RUN: %exec 15

_accum three = 3.0;
_accum minus = -2.5;
volatile int i = 3;

int main(void) {
  _accum b = i;
  _accum c = 1.25;
  int r = 0;
  if (three == b) r |= 1;
  if ((int)three == 3) r |= 2;
  if ((int)(c + c + minus + minus) == -3) r |= 4;
  if ((int)(_accum)100000.0 == 100000) r |= 8;
  return r;
}
