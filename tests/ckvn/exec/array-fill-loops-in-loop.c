// Loops that fill a local array element by element inside an enclosing
// loop, after a loop before it filled another array: the enclosing loop
// holds the address of the first array it fills, an invariant its body reads
// once, and that value must live round the enclosing loop.  Given up at its
// read, its index went to the pointer that walks the next array, and the
// pointer's step after each store was lost (every element stored into the
// first one).  Elements of int, short and char, with a constant and a
// computed stored value.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int g;

int fill_int(int n) {
  int c[4];
  int s = 0, i, j;
  for (i = 0; i < 4; i++)
    c[i] = -6;
  for (j = 0; j < n; j++) {
    int a[2], b[5];
    for (i = 0; i < 2; i++)
      a[i] = -1;
    for (i = 0; i < 5; i++)
      b[i] = 7;
    for (i = 0; i < 5; i++)
      s = s * 3 + b[i] * (i + 1);
    g += a[1];
  }
  return s + c[3];
}

int fill_short(int n) {
  short c[3];
  short a[3], b[6];
  int s = 0, i, j;
  for (i = 0; i < 3; i++)
    c[i] = 5;
  for (j = 0; j < n; j++) {
    for (i = 0; i < 3; i++)
      a[i] = 300;
    for (i = 0; i < 6; i++)
      b[i] = -2;
    for (i = 0; i < 6; i++)
      s = s * 2 + b[i] * (i + 1);
    g += a[2];
  }
  return s + c[2];
}

int fill_char(int n, int k) {
  signed char c[5];
  int s = 0, i, j;
  for (i = 0; i < 5; i++)
    c[i] = 9;
  for (j = 0; j < n; j++) {
    signed char a[4], b[7];
    for (i = 0; i < 4; i++)
      a[i] = k + 1;
    for (i = 0; i < 7; i++)
      b[i] = k * 3 - j;
    for (i = 0; i < 7; i++)
      s = s * 2 + b[i] * (i + 1);
    g += a[3];
  }
  return s + c[4];
}

int fill_computed(int n, int k) {
  int c[2];
  int s = 0, i, j;
  for (i = 0; i < 2; i++)
    c[i] = k;
  for (j = 0; j < n; j++) {
    int a[3], b[5];
    for (i = 0; i < 3; i++)
      a[i] = k - j;
    for (i = 0; i < 5; i++)
      b[i] = k * 5 + j;
    for (i = 0; i < 5; i++)
      s = s * 3 + b[i] * (i + 1);
    g += a[0];
  }
  return s + c[1];
}

int main(void) {
  int bad = 0;
  g = 0;
  if (fill_int(2) != 305726) bad |= 1;
  if (fill_short(2) != -15595) bad |= 2;
  if (fill_char(2, 5) != 477707) bad |= 4;
  if (fill_computed(3, 4) != 212312799) bad |= 8;
  if (g != 619) bad |= 16;
  return bad;
}
