// A 32-bit field fills its word: it is stored, read and converted as the
// word (an insert or extract of 32 bits does not exist; it wrote nothing and
// read 0), by name and through a pointer, beside narrower members.
// REQUIRES: kvnsim
// RUN: %exec 127 -O0
// RUN: %exec 127

struct s { unsigned short h; unsigned a : 32; int b : 32; char c; unsigned d : 3; } g, *p = &g;
int k = 5;

int through(struct s *q) {
    q->a = 0x12345678u;
    q->b = -0x1234567;
    return q->a == 0x12345678u && q->b == -0x1234567;
}

int main(void) {
    int r = 0;
    g.a = 0x80000081u; g.b = -5; g.d = 5; g.c = 9;
    r += g.a == 0x80000081u && g.b == -5;
    r += 2 * ((unsigned char)g.a == 0x81 && (signed char)g.a == -127);
    r += 4 * ((g.b += k) == 0);
    r += 8 * ((p->a = 7) == 7 && g.a == 7);
    r += 16 * (g.d == 5 && g.c == 9 && g.h == 0);
    r += 32 * through(p);
    g.b = -1;
    r += 64 * (g.b < 0 && g.a < 0x80000000u && (short)g.b == -1);
    return r;
}
