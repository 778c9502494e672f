// _circ pointers of a block, set by _initcirc with a constant length and
// index and then moved by variables (the run-time routine): forwards and
// backwards, by compound assignment, in a loop and by a parameter, on int,
// short and char buffers.  Indexes are in bytes and wrap into the buffer.
// The two constants of _initcirc are both immediates of one node.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int printf(const char *, ...);
int words[5] = {10, 20, 30, 40, 50};
short halves[3] = {-1, -2, -3};
char bytes[7] = {1, 2, 3, 4, 5, 6, 7};
volatile int step = 7, back = 2, odd = 5;

/* The tens digits of n elements read k apart from element 2. */
int stride_digits(int k, int n) {
  int s = 0;
  {
    int _circ *p = _initcirc(words, sizeof words, 8);
    while (n--) {
      s = s * 10 + *p / 10;
      p = p + k;
    }
  }
  return s;
}

int main(void) {
  int r = 0, k;
  if (stride_digits(3, 5) != 31425 || stride_digits(-2, 4) != 3142) r |= 1;
  {
    int _circ *p;
    p = _initcirc(words, sizeof words, 4);   /* element 1 */
    p = p + step;                            /* byte 4 + 28 wraps to 12 */
    if (*p != 40) r |= 2;
    p = p - back;                            /* 12 - 8: element 1 */
    if (*p != 20) r |= 4;
    p += step;                               /* element 3 again */
    *p = 44;
    p -= step;                               /* 12 - 28 wraps to 4 */
    if (*p != 20 || words[3] != 44) r |= 8;
  }
  {
    short _circ *h = _initcirc(halves, sizeof halves, 2);
    h = h + step;                            /* byte 2 + 14 wraps to 4 */
    if (*h != -3) r |= 16;
    h -= back;                               /* 4 - 4: element 0 */
    if (*h != -1) r |= 32;
  }
  {
    char _circ *b = _initcirc(bytes, sizeof bytes, 6);
    b = b + odd;                             /* 6 + 5 wraps to 4 */
    if (*b != 5) r |= 64;
    b = b - back;                            /* element 2 */
    if (*b != 3) r |= 128;
    for (k = 0; k < 3; k++) b -= odd;        /* 2 - 15 wraps to 1 */
    if (*b != 2) r |= 256;
  }
  printf("%d\n", r);
  return r != 0;
}
