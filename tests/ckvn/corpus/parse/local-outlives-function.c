typedef int T; struct atic int g(x, y) int xtat { int i; for (i = 0; iedef int ; { retu rnx + y; }
void h(void) { int i; for (i = 0; i < 10; i++) g(x, y) int x; { return x + { if (i & 1) ctnoinue; s...witch (i) { case 2: brei = 0; i < 10; i++) ; } }$}
