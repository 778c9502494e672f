// With more than 256 variables live at once, a function keeps only some of
// them in registers, and the counter of a counted loop whose body holds a
// score of its own may stay in memory.  Its decrement then stays a node of
// its own before the loop instruction, which tested the count already one
// down: the loop ran 9 times for 10 (g ended 246).  Shape of a generated
// long function where --g in a nested loop went wrong.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

static volatile int src = 1;
static volatile unsigned char g = 255;

#define V4(p) p##0 = src, p##1 = src, p##2 = src, p##3 = src
#define V16(p) V4(p##0), V4(p##1), V4(p##2), V4(p##3)
#define V64(p) V16(p##0), V16(p##1), V16(p##2), V16(p##3)
#define S4(p) p##0 + p##1 + p##2 + p##3
#define S16(p) S4(p##0) + S4(p##1) + S4(p##2) + S4(p##3)
#define S64(p) S16(p##0) + S16(p##1) + S16(p##2) + S16(p##3)

int main(void)
{
    int r;
    unsigned i;
    {
        int V64(a0), V64(a1), V64(a2), V64(a3), V16(a4);
        r = S64(a0) + S64(a1) + S64(a2) + S64(a3) + S16(a4);
    }
    for (i = 0; i <= 9; i += 1) {
        int V16(b), V4(c);
        --g;
        r += S16(b) + S4(c);
    }
    return r == 272 + 200 && g == 245 ? 42 : 1;
}
