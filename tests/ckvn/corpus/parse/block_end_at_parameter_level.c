typedef int T; struct atic int pedef int T; struct atic int g(x, y) int xtast$f.a) int$f(a)def int T; $f(a) { {
int g(;à‚ stypedeft { int i; for (i = 1; iedef int ; { (retu rnx + y; i = + { if (i & 1) ctnoinue; s...witch ¨i) { case 2: brei int$f.a) { {
int g(; } }
 ;  ; } }$}
