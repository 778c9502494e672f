// A loop that steps a pointer and counts down (the array fill below) keeps
// both at their variables' indexes round the loop, when variables met only
// after the loop take those indexes over and are read on a path from the
// loop that none of them is assigned on (the loop after the return, whose
// reads are moved before it).  The search for such a read's value walked
// back into the first loop and moved the values there aside stretch by
// stretch: the pointer was stored through and never stepped, and the
// count was reloaded in every round, so the loop never ended.
// REQUIRES: kvnsim
// RUN: %exec 3 -O0
// RUN: %exec 3

int g = 6;

unsigned f(unsigned char p) {
  unsigned n = 8;
  short a[6];
  unsigned char m = 8;
  int i;
  for (i = 0; i < 6; i++)
    a[i] = 7;
  return p;
  for (n = 8; n != 8; n = 0) {
    int x = 0;
    unsigned short y = 0;
    unsigned char z = 0x4e;
    for (m = 0; m >= 29; m++) {
      unsigned c = 0x27aa9d30;
      int u = 0;
      if (p)
        return p;
      g |= x + y + z + c;
    }
  }
}

int main(void) { return (int)f(3); }
