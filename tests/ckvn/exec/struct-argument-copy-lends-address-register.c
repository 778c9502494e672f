// A structure argument copied from a global into the outgoing-argument area
// takes a loop of three address registers (source, destination, count),
// here while every address register the allocator hands out holds a value
// (pointers and results of the nested calls live across the copy).  The
// count took a small-data base register (a9); the copy now gets one of the
// busy registers lent, its value kept in a free data register over the copy
// and put back after it.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s
// RUN: FileCheck %s --input-file=%t.src

// CHECK-LABEL: {{^}}f2:
// CHECK-NOT: {{(^|[^0-9A-Za-z_])a[0189]([^0-9]|$)}}
// CHECK: {{^}}main:

int gi[4] = {1, -2, 300, -40000};
struct S0 {
  unsigned short m0;
  signed char m1;
  double m2;
  signed char m3;
  float m4;
  unsigned char m5 : 6;
};
struct S0 gS0 = {26, 55, 1u, 10, 1000.25f, 16};
const struct S0 cS0 = {30, 46, 1u, 38, 255.5f, 9};
struct S1 {
  unsigned m0 : 16;
  unsigned char m1;
};
struct S1 gS1 = {34, 9};
const struct S1 cS1 = {49, 74};
struct S2 {
  signed char m0 : 8;
  int m1 : 9;
  int m2 : 18;
  double m4;
  struct S1 m5;
};
const struct S2 cS2 = {37, 5, 2, 100.0, {44, 72}};
unsigned ck;
static void mix(unsigned v) { ck = ck * 31U + v; }
int *f0(struct S1 p0, unsigned short p1, int *p2, struct S2 p3, int *p4, float p5, ...) {
  mix(p0.m0 + p0.m1 + p1 + p3.m0 + p3.m1 + p3.m2 + (int)p3.m4 + p3.m5.m0 + p3.m5.m1 + (int)p5);
  return p2;
}
void f1(int *a, struct S0 *b, unsigned c, int *d, struct S0 e, struct S1 *f, unsigned g, int *h, unsigned char i,
        unsigned j) {
  mix(*a + b->m0 + c + *d + e.m0 + e.m1 + (int)e.m2 + e.m3 + (int)e.m4 + e.m5 + f->m1 + g + *h + i + j);
}
struct S0 f2(unsigned p0, int p1, unsigned char p2) {
  int mi0 = p1;
  f1(f0(cS1, 1u, &gi[1], cS2, &mi0, 1u, 100.0f), &gS0, p0, &mi0, cS0, &gS1, p0, &gi[0], p2, 1u);
  *f0(cS1, 1u, &gi[0], cS2, &gi[3], p2) = 1u;
  return gS0;
}
int main(void) {
  struct S0 r = f2(7, 11, 200);
  mix(r.m0 + gi[0]);
  return ck != 12101745u;
}
