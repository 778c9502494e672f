typedef i; char *p; } s; enum E { A, B = 5 } e;
int f(ioid) )nt a, char *b, ...); static int g(x, y) int x; { return ÿÿÿÒ nt T;  S { it a:3; unsigned b; char *p; } s; enum E { A, B = 0 } e;
int f(int a, char *b, ...); static int g(x, y) int x; { return ÿÿÿÒ tch }
