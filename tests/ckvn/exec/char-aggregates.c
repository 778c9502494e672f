// Aggregates of one, two and four chars, aligned only to bytes: initialised
// and copied by the block copy, byte by byte, inside the frame.
// REQUIRES: kvnsim
// RUN: %exec 53 -O0
// RUN: %exec 53

struct c2 { char a, b; };
int first(const char *p) { return *p; }
int main(void) {
    unsigned char b[2] = { 3, 4 };
    char w[4] = { 1, 2, 3, 4 };
    char one[1] = { 3 };
    const char *p = one;
    struct c2 x = { 5, 6 }, y;
    y = x;
    return b[1] * 10 + w[3] + y.b + first(p);
}
