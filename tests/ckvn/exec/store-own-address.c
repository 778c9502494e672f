// A pointer stored through itself (b->x = b): the stored value is the
// register that also holds the address.
// REQUIRES: kvnsim
// RUN: %exec 42

struct a { struct a *x; };
void self(struct a *b) { b->x = b; }
void foo(struct a *b) { int i; for (i = 0; i < 3; i++) { b->x = b; b++; } }
int main(void) { struct a v[3]; self(&v[0]); foo(v); return (v[2].x == &v[2]) + (v[0].x == &v[0]) + 40; }
