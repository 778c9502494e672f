// A structure copied onto itself through a pointer (*p = *p) whose two
// addresses the optimiser made one value: the copy loop must not walk the
// one address register as both source and destination, which moved every
// unit one place on. Word, halfword and byte units.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct W { int a, b, c; };
struct H { short a, b, c; };
struct B { char a, b, c; };

struct W w = {1, 2, 3};
struct H h = {4, 5, 6};
struct B b = {7, 8, 9};

int main(void) {
    struct W *pw = &w;
    struct H *ph = &h;
    struct B *pb = &b;
    *pw = *pw;
    *ph = *ph;
    *pb = *pb;
    if (w.a != 1 || w.b != 2 || w.c != 3) return 1;
    if (h.a != 4 || h.b != 5 || h.c != 6) return 2;
    if (b.a != 7 || b.b != 8 || b.c != 9) return 3;
    return 0;
}
