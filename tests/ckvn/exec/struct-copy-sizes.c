// Global structures of every copy shape assigned whole: a loop of words
// (12 bytes, and 40, whose counter does not fit the short move), of
// halfwords (6), of bytes (a structure of chars only), and a single word,
// halfword or byte.  The sources are cleared afterwards, so a
// copy that moved too little or too much shows in the sum.
// REQUIRES: kvnsim
// RUN: %exec 131 -O0
// RUN: %exec 131

struct w3 { int a, b, c; };
struct h3 { short a, b, c; };
struct b3 { char a, b, c; };
struct b2 { char a, b; };
struct w1 { int a; };
struct b1 { char a; };
struct w10 { int a[10]; };
struct w10 gt = { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 9 } }, ht;
struct w3 gw = { 10, 20, 36 }, hw;
struct h3 gh = { 1, 2, 3 }, hh;
char pad1;
struct b3 gb = { 4, 5, 6 }, hb;
char pad2;
struct b2 g2 = { 8, 9 }, h2;
struct w1 g1 = { 7 }, h1;
struct b1 gc = { 11 }, hc;
int main(void) {
    hw = gw; hh = gh; hb = gb; h2 = g2; h1 = g1; hc = gc; ht = gt;
    gw.c = 0; gh.c = 0; gb.c = 0; g2.b = 0; g1.a = 0; gc.a = 0;
    return hw.a + hw.b + hw.c + hh.a + hh.b + hh.c + hb.a + hb.b + hb.c + h2.a + h2.b + h1.a + hc.a + ht.a[9];
}
