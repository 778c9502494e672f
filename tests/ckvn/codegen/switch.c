// The three forms of a switch: a chain of compares for a few cases, the
// same with distances for sparse cases, and a single test for one case.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}dense:
// CHECK:       jeq d15,#0,[[C0:_[0-9]+]]{{.*}}; case 0
// CHECK-NEXT:  jeq d15,#1,{{_[0-9]+}}{{.*}}; case 1
// CHECK-NEXT:  jeq d15,#2,{{_[0-9]+}}{{.*}}; case 2
// CHECK-NEXT:  j {{_[0-9]+}}{{.*}}; default
// CHECK:       [[C0]]:
// CHECK-NEXT:  mov d2,#10
int dense(int x) { switch (x) { case 0: return 10; case 1: return 11; case 2: return 12; default: return 0; } }

// CHECK-LABEL: {{^}}sparse:
// CHECK:       jeq d15,#1,{{_[0-9]+}}{{.*}}; case 1
// CHECK-NEXT:  addi d15,d15,#-1000
// CHECK-NEXT:  jeq d15,#0,{{_[0-9]+}}{{.*}}; case 1000
int sparse(int x) { switch (x) { case 1: return 1; case 1000: return 2; case 100000: return 3; } return 0; }

// CHECK-LABEL: {{^}}single:
// CHECK:       jne d15,#5,{{_[0-9]+}}{{.*}}; case 5
int single(int x) { switch (x) { case 5: return 1; default: return 2; } }
