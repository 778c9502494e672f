// A counted loop at -O runs on the loop instruction: the counter is an
// address register set to the count less one before the loop, and the body
// keeps no decrement of its own.  Without the optimiser the test stays.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/o0.src %s
// RUN: FileCheck %s --check-prefix=O0 --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}sum:
// CHECK:       mov16.a a[[C:[0-9]+]],
// CHECK:       {{^}}[[L:_[0-9]+]]:
// CHECK-NEXT:  ld16.w d15,[a4]
// CHECK-NEXT:  add16 d2,d15
// CHECK-NEXT:  loop a[[C]],[[L]]
// CHECK-NEXT:  ret16
// O0-LABEL:    {{^}}sum:
// O0-NOT:      loop
// O0:          ret16
int sum(volatile int *x) { int i, s = 0; for (i = 0; i < 10; i++) s += *x; return s; }

// A call in the body (here one of a run-time routine for the float product)
// keeps the loop's own test: the counter could not stay in its register.
// CHECK-LABEL: {{^}}scale:
// CHECK-NOT:   loop
// CHECK:       ret16
float scale(float f) { int i; for (i = 0; i < 4; i++) f = f * 1.5f; return f; }

// More pointers than leave an address register to spare: the counter could
// be moved out of its register, so the loop keeps its own test.
// CHECK-LABEL: {{^}}seven:
// CHECK-NOT:   loop
// CHECK:       ret16
void seven(int *a, int *b, int *c, int *d, int *e, int *f, int *g) {
    int i;
    for (i = 0; i < 8; i++) { a[i]++; b[i]++; c[i]++; d[i]++; e[i]++; f[i]++; g[i]++; }
}
