// A six-byte structure is read into a register pair as a word and the
// halfword after it.  Each case puts a structure last in its memory, after
// another one that leaves it off an eight-byte boundary: an eight-byte load
// of it leaves the simulator's memory (and on the target can fault).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0 -DCASE=1
// RUN: %exec 0 -DCASE=1
// RUN: %exec 0 -O0 -DCASE=2
// RUN: %exec 0 -DCASE=2
// RUN: %exec 0 -O0 -DCASE=3
// RUN: %exec 0 -DCASE=3

struct S { signed char a; unsigned short b; unsigned char c; };   /* 6 bytes */

int check(struct S s, int a, int b, int c) { return s.a == a && s.b == b && s.c == c; }

#if CASE == 1
/* Constant locals: their values come from the constants' section. */
int main(void) {
    const struct S k = {-2, 0x8001, 3};
    const struct S l = {9, 0x4991, 1};
    return check(k, -2, 0x8001, 3) && check(l, 9, 0x4991, 1) ? 0 : 1;
}
#elif CASE == 2
struct S g1 = {5, 6, 7}, g2 = {-1, 0xC350, 2};
int main(void) {
    return check(g2, -1, 0xC350, 2) && check(g1, 5, 6, 7) ? 0 : 1;
}
#elif CASE == 3
_far struct S f1 = {5, 6, 7}, f2 = {-3, 0x1234, 250};
int main(void) {
    return check(f2, -3, 0x1234, 250) && check(f1, 5, 6, 7) ? 0 : 1;
}
#endif
