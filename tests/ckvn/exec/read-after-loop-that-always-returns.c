// A variable read after a loop whose every round returns (the branch that
// skips the return is on a constant false): the read is code that never
// runs, its value reaches it from no definition, and the allocator defines
// it at the function's entry.  It made a constant node there with no tree
// to load, and the compile stopped with internal error S507 at -O
// (csmith --no-pointers --no-structs seed 3242).
// REQUIRES: kvnsim
// RUN: %exec 1 -O0
// RUN: %exec 1

int seen;
void use(unsigned char a, unsigned char b) { seen = a + b; }

int f(int p, unsigned q) {
  int v = 0;
  int i;
  for (i = 0; i < 5; i++) {
    int k = 7;
    unsigned n = 9;
    if ((k = 0)) {
      v = p;
      p = 0;
      if (q)
        continue;
      n--;
    } else {
      return 1;
    }
  }
  use(v, 1);
  return 0;
}

int main(void) { return f(4, 1) + seen; }
