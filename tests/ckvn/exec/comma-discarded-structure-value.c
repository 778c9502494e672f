// A ',' whose value is thrown away keeps what has effects: (v, (mk(), 5))
// becomes (v, mk()), a ',' of structure type (v is volatile, mk returns a
// structure).  It kept the value of the constant it dropped where its node
// carries the structure's value symbol, and the back end, sizing the
// structure through it, stopped with internal error S003 at -O0 and -O
// (csmith --no-pointers seed 2039).
// REQUIRES: kvnsim
// RUN: %exec 43 -O0
// RUN: %exec 43

struct S { int a; int b; };
volatile struct S v = {1, 2};
int made;
struct S mk(void)
{
    struct S s;
    s.a = ++made;
    s.b = 40;
    return s;
}
int f(int p)
{
    return p && ((v, (mk(), 5)), p);
}
int main(void)
{
    int r = f(3) + f(0) * 100 + f(4) * 2;
    return r + made * 20;
}
