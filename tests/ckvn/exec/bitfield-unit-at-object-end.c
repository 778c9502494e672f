// A bit-field is read and written within its object: each case puts its
// object last in near, far or small-data memory, where an access past the object's end
// leaves the simulator's memory.  A short field in the last two bytes was
// read with a word.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0 -DCASE=1
// RUN: %exec 0 -DCASE=1
// RUN: %exec 0 -O0 -DCASE=2
// RUN: %exec 0 -DCASE=2
// RUN: %exec 0 -O0 -DCASE=3
// RUN: %exec 0 -DCASE=3
// RUN: %exec 0 -O0 -DCASE=4
// RUN: %exec 0 -DCASE=4
// RUN: %exec 0 -O0 -DCASE=5
// RUN: %exec 0 -DCASE=5

struct W { unsigned a : 10; unsigned x : 12; unsigned f : 9; };   /* x: the word at 0, f: the halfword at 2 */
struct H { unsigned a : 3; int f : 9; };                          /* 2 bytes, f signed */
union U { unsigned char c; unsigned f : 15; };                    /* 2 bytes */

volatile int one = 1;

#if CASE == 1
struct W w;
int main(void) {
    struct W *p = &w;
    w.a = 1023; w.x = 2049; w.f = 300;
    p->f += 200;
    w.x++;
    return (w.f == 500 && p->f == 500 && w.a == 1023 && w.x == 2050) ? 0 : 1;
}
#elif CASE == 2
_far short before_h;                  /* h at 2: a word there passes the end */
_far struct H h;
int main(void) {
    struct H *p = &h;
    h.a = 5; h.f = -200;
    p->f -= 55;
    return (h.f == -255 && p->f < -254 && h.a == 5) ? 0 : 1;
}
#elif CASE == 3
struct W arr[3];                      /* an array this size is far */
int main(void) {
    int i = one + 1;
    arr[i].f = 511; arr[i].x = 7;
    arr[i].f--;
    return (arr[2].f == 510 && arr[i].x == 7 && arr[1].f == 0) ? 0 : 1;
}
#elif CASE == 4
short before_u;
union U u;
int main(void) {
    union U *p = &u;
    u.f = 0x7001; p->f |= 0x0100;
    return (u.f == 0x7101 && p->f == 0x7101 && u.c == 1) ? 0 : 1;
}
#elif CASE == 5
_a0 struct W s;                       /* read and written through a0 */
int main(void) {
    s.f = 257; s.x = 4095;
    s.f += s.x & 3;
    return (s.f == 260 && s.x == 4095 && s.a == 0) ? 0 : 1;
}
#endif
