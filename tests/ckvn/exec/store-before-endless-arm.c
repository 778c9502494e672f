// A store to a global array element whose value a variable keeps, before an
// if-statement whose arm never ends: the value comes to the label after the
// arm only by the branch's jump, and its store must still be written.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned short g38[3];
short go_on = 1;
int sink;

void keep(unsigned short p) {
  p = (g38[1] = p + 1);
  if (!go_on)
    for (;;)
      ;
  sink = p;
}

// The same in a loop left by continue, as csmith wrote it.
unsigned short h[3];
int k;

void in_loop(unsigned short p) {
  for (k = 0; k < 5; k++) {
    p = (h[1] = p + 1);
    if (go_on)
      continue;
    for (;;)
      ;
  }
  if (p >> 4)
    sink = 1;
}

int main(void) {
  keep(4);
  if (g38[1] != 5 || sink != 5) return 1;
  in_loop(0);
  if (h[1] != 5 || k != 5) return 2;
  return 42;
}
