// A six-byte structure (a short and an int) passed in an extended register,
// changed in the callee and returned: stored and loaded as a word and a
// halfword.
// REQUIRES: kvnsim
// RUN: %exec 42

typedef struct { short t; int s; } T;
int sum(short d, T u) { u.t = d; return u.t + u.s; }
T make(short a, int b) { T x; x.t = a; x.s = b; return x; }
int main(void)
{
    T v = make(2, 30);
    return sum(10, v) + v.t;
}
