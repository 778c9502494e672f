// A variable assigned in one arm of an if-statement whose other arm returns,
// read after the statement: the label there is reached only by the jumps
// out of the first arm, and the value must come to the read through them
// (the search for it went up the list into the other arm, found nothing,
// and the read was given a value with no source; -O stopped with S507).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int keep;

int copy_then_clear(int a, int c) {
  int k;
  if (a + 1) {
    k = c;
    if (c = 0)
      a--;
  } else
    return 1;
  return k;
}

// As csmith wrote it: the test is always false, the arm never runs.
int dead_arm(int c) {
  int k = 0;
  int x = 7;
  if ((x = 0) || x) {
    keep = (k = c);
    if (c &= 0)
      x--;
  } else
    return 1;
  return k;
}

int main(void) {
  if (copy_then_clear(5, 42) != 42) return 1;
  if (copy_then_clear(-1, 42) != 1) return 2;
  if (dead_arm(9) != 1 || keep != 0) return 3;
  return 42;
}
