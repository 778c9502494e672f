// A switch on long whose cases lie more than 2^31 apart (0x80000000 is
// the least long, 0x40000 far above it): the linear form's estimate took
// the distance between neighbouring cases in a signed 32-bit subtraction,
// which overflowed (the sanitizer build stopped).  The additions that step
// the value between compares wrap as the register's do.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int pick(long v) {
  switch (v) {
    case 0x80000000: return 1;
    case 0x40000: return 2;
    case 0x7fffffff: return 3;
    case -3: return 4;
    case 12: return 5;
    default: return 9;
  }
}

int main(void) {
  static const long in[] = {0x80000000, 0x40000, 0x7fffffff, -3, 12, 0, 0x3ffff, 0x80000001};
  static const int want[] = {1, 2, 3, 4, 5, 9, 9, 9};
  int i, r = 0;
  for (i = 0; i < 8; i++)
    if (pick(in[i]) != want[i]) r |= 1 << i;
  return r;
}
