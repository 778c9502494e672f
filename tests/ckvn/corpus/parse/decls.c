/* Parser input mixing bit-fields, an enum, a variadic prototype, an old-style definition and
   nested loop control. */
typedef int T; struct S { int a:3; unsigned b; char *p; } s; enum E { A, B = 5 } e;
int f(int a, char *b, ...); static int g(x, y) int x; { return x + y; }
void h(void) { int i; for (i = 0; i < 10; i++) { if (i & 1) continue; switch (i) { case 2: break; default: s.a = i; } } }
