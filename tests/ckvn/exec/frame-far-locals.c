// A frame of more than 32 KB: a 40 KB array with both ends written and
// read, and scalars of every width declared after it, so that they lie
// beyond the reach of a displacement from sp.
// REQUIRES: kvnsim
// RUN: %exec 23 -O0
// RUN: %exec 23

struct bits { unsigned x : 3, y : 5; };
int main(void) {
    int big[10000];
    char c; short h; unsigned char uc; unsigned short uh;
    int *p; double d; struct bits b;
    volatile int last = 9999;
    big[0] = 1; big[last] = 2;
    c = -3; h = -300; uc = 200; uh = 60000;
    p = &big[9999]; d = 1.5; b.x = 5; b.y = 17;
    /* 1 + 2 - 3 - 300 + 200 + 60000 + 2 + 3 + 5 + 17 = 59927 */
    return (big[0] + big[last] + c + h + uc + uh + *p + (int)(d * 2) + b.x + b.y) % 256;
}
