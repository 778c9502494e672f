// A comparison used as a value is written into a data register as 0 or 1;
// pointers are compared in their address registers (a4, a5).
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}lt:
// CHECK-NEXT:  lt d2,d4,d5
// CHECK-NEXT:  ret16
int lt(int a, int b) { return a < b; }

// CHECK-LABEL: {{^}}eqp:
// CHECK-NEXT:  eq.a d2,a4,a5
// CHECK-NEXT:  ret16
int eqp(int *p, int *q) { return p == q; }
