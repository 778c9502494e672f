// A structure copied into an element of a two-dimensional array whose
// index is an expression plus a constant (t[0][i + 1] = s, t[1][i] = s):
// the constant part of the address is the displacement of the store
// through the pointer, and the copy, walking the words from the address in
// the register, dropped it and wrote the element before (csmith
// --no-pointers seed 2081, wrong at -O0 and -O).  A load through a pointer
// keeps its displacement on the source.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct Two { int a; int b; };
struct Two t[3][5];
struct Two s = {7, 8};

void put(int i) { t[0][i + 1] = s; }
void put_row(int i) { t[1][i] = s; }
void put_from(int i, struct Two *q) { t[2][i + 3] = *q; }
struct Two get(int i) { return t[0][i + 1]; }

int main(void)
{
    struct Two q = {5, 6}, r;
    int k, bad = 0;
    put(0);
    put_row(2);
    put_from(1, &q);
    r = get(0);
    for (k = 0; k < 15; ++k) {
        int row = k / 5, col = k % 5;
        int want = (row == 0 && col == 1) || (row == 1 && col == 2) ? 7 : row == 2 && col == 4 ? 5 : 0;
        if (t[row][col].a != want || t[row][col].b != (want == 7 ? 8 : want == 5 ? 6 : 0))
            bad |= 1;
    }
    if (r.a != 7 || r.b != 8)
        bad |= 2;
    if (q.a != 5 || s.a != 7)
        bad |= 4;
    return bad;
}
