// A parameter assigned in one arm of a conditional and read after it: at
// the join the path through the other arm brings the parameter's value
// from the entry, which was taken for another variable's and moved aside
// to another index over its whole stretch; the join then had no value of
// the parameter on that path (W303), and the read found the register of
// the arm's assignment: second_arm(100) returned garbage at -O.  In a
// conditional inside an arm, the parameter's entry value falls into the
// join and the assigned one comes from the jump.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int k = 1, g;

int second_arm(int p) {
  int r = k ? 7 : (p = 5);
  g = r;
  return p;
}

unsigned sum(unsigned p) {
  int r = k ? 7 : (p = 5);
  return p + r;
}

int of_two(int a, int b) {
  int r = k ? 7 : (b = 5);
  g = r;
  return a + b;
}

int logical(int p) {
  int r = k || (p = 5);
  return p + r;
}

unsigned nested(unsigned p) {
  g = k ? 3 : (k ? (p = 5) : 4);
  return p;
}

int main(void) {
  if (second_arm(100) != 100) return 1;
  if (sum(3000000000u) != 3000000007u) return 2;
  if (of_two(1, 2) != 3) return 3;
  if (logical(40) != 41) return 4;
  if (nested(100) != 100) return 6;
  k = 0;
  if (second_arm(100) != 5 || sum(9) != 10 || of_two(1, 2) != 6 || logical(40) != 6) return 5;
  return 0;
}
