// One value passed as two arguments of a call: each argument register gets it.
// REQUIRES: kvnsim
// RUN: %exec 22 -O0
// RUN: %exec 22

struct s1 { double d; };
struct s2 { double d; };
union u { struct s1 x; struct s2 y; };

double through(struct s1 *a, struct s2 *b) { a->d = 1.0; return b->d + 1.0; }
int sum3(int a, int b, int c) { return a * 100 + b * 10 + c; }
int main(void) {
  union u v;
  int k = 1;
  v.x.d = 0.0;
  if (through(&v.x, &v.y) != 2.0) return 1;
  return sum3(0, k + 1, k + 1);
}
