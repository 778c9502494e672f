// A _circ pointer walks its buffer: reads, writes, steps by constants and by
// a variable (the run-time routine), backwards, on int, short and char
// buffers (odd steps of a char pointer), the index difference of two
// pointers, the plain pointer a circular one converts to and its tests,
// and the one-element buffer a cast makes.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int printf(const char *, ...);
int words[5] = {10, 20, 30, 40, 50};
short halves[3] = {-1, -2, -3};
char bytes[7] = {1, 2, 3, 4, 5, 6, 7};
int _circ *cp;
volatile int step = 7;

int walk(int n) {
  int s = 0, k;
  for (k = 0; k < n; k++) s = s * 2 + *cp++;
  return s;
}

int main(void) {
  int r = 0, k;
  short _circ *hp = _initcirc(halves, sizeof halves, 2);
  char _circ *bp = _initcirc(bytes, sizeof bytes, 0);
  int _circ *cq;  /* indexes are in bytes */
  int *plain;
  int _circ *one;
  cp = _initcirc(words, sizeof words, 0);
  if (walk(7) != 10 * 64 + 20 * 32 + 30 * 16 + 40 * 8 + 50 * 4 + 10 * 2 + 20) r |= 1;
  cp = cp + step;                   /* index 2 + 7 = 9, wraps to 4 */
  if (*cp != 50) r |= 2;
  cp -= step;                       /* 4 - 7 wraps to 2 */
  if (*cp != 30) r |= 4;
  cp = cp - 3;                      /* wraps to 4 */
  *cp = 55;
  cp += 2;                          /* wraps to 1 */
  if (*cp != 20 || words[4] != 55) r |= 8;
  for (k = 0; k < 4; k++) *hp++ = (short)(k * 100);   /* bytes 2, 4, 0, 2 */
  if (halves[0] != 200 || halves[1] != 300 || halves[2] != 100) r |= 16;
  bp += 3;
  bp += 3;
  bp += 3;                          /* index 9 wraps to 2 */
  if (*bp != 3) r |= 32;
  bp -= 5;                          /* wraps to 4 */
  if (*bp != 5) r |= 64;
  cq = cp;
  cq += 3;                          /* index 4 */
  if (cq - cp != 3 || cp - cq != 2) r |= 128;
  plain = (int *)cq;
  if (plain != &words[4] || !cq) r |= 256;
  /* A cast makes a buffer of the one element pointed to: a step stays. */
  one = (int _circ *)&words[1];
  one++;
  if (*one != 20) r |= 512;
  printf("%d\n", r);
  return r != 0;
}
