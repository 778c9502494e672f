int f(a) { {
int g(; } }
