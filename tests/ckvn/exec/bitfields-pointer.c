// Bit-fields of several widths and positions, char fields among them,
// written and read through a pointer, with compound assignment and
// increment; each field is its own value.  A one-bit field takes a
// constant through the pointer too.
// REQUIRES: kvnsim
// RUN: %exec 45 -O0
// RUN: %exec 45

struct f { unsigned a : 5; int b : 7; unsigned c : 10; int d : 9; unsigned char e : 3; signed char h : 4; unsigned o : 1; };
struct f g;
struct f *p = &g;
int get(void) { return p->a + p->b + p->c + p->d + p->e + p->h + p->o; }
int main(void) {
    p->a = 33;        /* 1 */
    p->b = -60;
    p->c = 1000;
    p->d = -200;
    p->e = 6;
    p->h = -7;
    p->o = 1;
    p->a += 3;        /* 4 */
    p->c++;           /* 1001 */
    return get() - 700;
}
