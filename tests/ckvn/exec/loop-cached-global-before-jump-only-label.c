// A global counted by a loop is kept in a local copy for the loop and
// stored after it, where the copy's life ends; a return then jumps to a
// label that only jumps reach (the return of the same value in a later
// loop), and from there on into that loop.  Another global, first met on
// the other arm, took the copy's index.  The copy's last value was carried
// through the jump into the label and on, and the other global's read in
// the later loop moved it aside over its whole stretch, the increment in
// the first loop among them: the loop's backward jump carried the count
// at another index than the loop read it at, and the loop never ended.
// A variable whose life is over now ends at every jump into a label.
// REQUIRES: kvnsim
// RUN: %exec 84 -O0
// RUN: %exec 84

int g51 = 5;
unsigned g300, g247;

int *up(void) {
  int *p = &g51;
  if ((*p ^= -1)) {
    for (g300 = -2; g300 > 48; g300++) {}
    return &g51;
  }
  for (g247 = -15; g247 <= 38; g247 = g247 + 5) {
    unsigned l = 1U;
    if (l < 252U) return &g51;
  }
  return 0;
}

// The same with a while loop counting down, a signed global in the later
// loop and a local that holds 1.
int flag = 5;
unsigned count;
int other;

int down(void) {
  if ((flag ^= -1)) {
    count = 3;
    while (count != 0) count--;
    return 1;
  }
  for (other = 40; other < 10; other += 3) {
    int one = 1;
    if (one) return 1;
  }
  return 0;
}

int main(void) {
  int *q = up();
  int r = (q == &g51) * 40 + g300 + 2 * (g51 == -6);
  return r + down() * 40 + count + 2 * (flag == -6);
}
