// A global read in a loop's invariant header is made only where the loop's
// statements read it; here that is before a return in the body, so a way
// out of the loop passes no read, and the loop after it shares the
// header's value (-O stopped with S307, value lost).
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

static int id(int a) { return a ? a : 3; }

int g = 5;
int n = 2;
int sink;
int g5[4];

int returns_in_loop(void) {
  int i;
  for (i = 0; i < n; i++)
    if (i == 7)
      return g;
  while (id(g) != 5)
    sink++;
  return id(g);
}

// As csmith wrote it: the first round returns, the code after never runs.
int first_round_returns(void) {
  for (g5[1] = 0; g5[1] <= 0; g5[1] = 0)
    return g;
  while (id(g))
    ;
  return 0;
}

int main(void) {
  if (returns_in_loop() != 5 || sink != 0) return 1;
  if (first_round_returns() != 5) return 2;
  return 42;
}
