// Old-style definitions whose parameters are declared in another order
// than they are listed, one of them never declared (an int): each takes
// the argument of its place in the list.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int f(x, d1, d2, d3) double d1, d2, d3; { return x + (d3 == 3.0); }
int g(b, s, x, y, i, j) char *b, *s; double y, x;
{
    return (x != 1.0) + 2 * (y != 2.0) + 4 * (i != 3) + 8 * (j != 5) + 16 * (*b != 'b');
}
int main() { return g("b", "", 1.0, 2.0, f(3, 0.0, 0.0, 5.0), f(4, 0.0, 0.0, 3.0)) + 42; }
