// A switch on a constant whose case leaves by a conditional break: the break
// label keeps the reference of the break jump once the switch becomes a jump.
// REQUIRES: kvnsim
// RUN: %exec 3 -O0
// RUN: %exec 3

int x = 1, y;

int f(void) {
  switch (1) {
    case 1:
      if (x) break;
      y = 5;
  }
  return y + 3;
}

int main(void) { return f(); }
