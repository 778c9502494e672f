// Loops whose hoisted statements name variables before the loop assigns
// them, after an earlier loop whose own values are over.
// REQUIRES: kvnsim
// RUN: %exec 76 -O0
// RUN: %exec 76

struct pair { double re, im; };
int main(void) {
  int k, i, j, n = 0;
  struct pair t[16];
  double one;
  one = 1.0;
  for (j = 0; j < 16; ++j) {
    t[j].re = 0;
    t[j].im = 0;
  }
  for (j = 0; j < 16 / 4; j++) {
    i = j * 4;
    t[i].re = one;
    t[i].im = one;
    k = i + 3;
    t[k].re = one;
    t[k].im = one;
    t[i] = t[k];
    t[k].re = one;
  }
  for (i = 0; i < 16; ++i)
    n += (int)t[i].re * (i + 1) + (int)t[i].im;
  return n;
}
