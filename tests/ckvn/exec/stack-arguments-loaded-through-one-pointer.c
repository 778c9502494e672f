// Two arguments that go on the stack, each loaded through one pointer, the
// second at a higher offset.  The breach optimiser took the second one's
// address (c + offset) into its load and retired the nodes of that chain
// whose values nothing reads; the first argument's store into the outgoing
// area, whose index the offset's constant took next, looked like one (its
// call holds no record of it), and went: the callee read what the area
// held before, at -O.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct io {
  unsigned k;
  unsigned short p3;
  int p4;
};

struct io cases[] = {{1u, 7, 9}, {2u, 8, -10}};

unsigned f(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e, int g) {
  return a + b + c + d + e * 100u + (unsigned)g;
}

/* A word, and a halfword converted, before a word. */
unsigned k_p4(struct io* c) { return f(0, 0, 0, 0, c->k, c->p4); }
unsigned p3_p4(struct io* c) { return f(0, 0, 0, 0, c->p3, c->p4); }
unsigned k_p3(struct io* c) { return f(c->k, 0, 0, 0, c->k, c->p3); }

int main(void) {
  unsigned spoil = f(0, 0, 0, 0, 55u, 66);
  if (spoil != 5566u) return 1;
  if (k_p4(&cases[0]) != 109u || k_p4(&cases[1]) != 190u) return 2;
  if (p3_p4(&cases[0]) != 709u || p3_p4(&cases[1]) != 790u) return 3;
  if (k_p3(&cases[0]) != 108u || k_p3(&cases[1]) != 210u) return 4;
  return 0;
}
