// Pointers spilled to frame slots 512 bytes or more above sp (st.a reaches
// no further) while every address register holds a live pointer: a store
// to such a slot needs an address register for the slot's address.  The
// move took a small-data base register (a9), which other code relies on and
// which the scheduler does not track.  A register holding a pointer is now
// lent to the store, its value kept in a free data register over it; the
// sum reads every pointer again, the lent one among them.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s
// RUN: FileCheck %s --input-file=%t.src

// CHECK-LABEL: {{^}}f:
// CHECK-NOT: {{(^|[^0-9A-Za-z_])a[0189]([^0-9]|$)}}
// CHECK: mov16.d d[[K:[0-9]+]],a[[B:[0-9]+]]
// CHECK-NOT: {{(^|[^0-9A-Za-z_])a[0189]([^0-9]|$)}}
// CHECK: lea a[[B]],[sp]{{[0-9]+}}
// CHECK-NEXT: st16.a [a[[B]]],a{{[0-9]+}}
// CHECK-NEXT: mov16.a a[[B]],d[[K]]
// CHECK-NOT: {{(^|[^0-9A-Za-z_])a[0189]([^0-9]|$)}}
// CHECK-LABEL: {{^}}main:

int sink;

#define D(n) int *p##n = ((n) % 3 ? &x : &y) + k;
#define D10(n) D(n##0) D(n##1) D(n##2) D(n##3) D(n##4) D(n##5) D(n##6) D(n##7) D(n##8) D(n##9)
#define S(n) *p##n +
#define S10(n) S(n##0) S(n##1) S(n##2) S(n##3) S(n##4) S(n##5) S(n##6) S(n##7) S(n##8) S(n##9)

void f(int k) {
  int x = 3, y = -5;
  D10(1) D10(2) D10(3) D10(4) D10(5) D10(6) D10(7) D10(8) D10(9) D10(10) D10(11) D10(12) D10(13) D10(14)
  sink = S10(1) S10(2) S10(3) S10(4) S10(5) S10(6) S10(7) S10(8) S10(9) S10(10) S10(11) S10(12) S10(13) S10(14) 0;
}

int main(void) {
  f(0);
  return sink != 94 * 3 - 46 * 5;
}
