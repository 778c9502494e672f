// A loop over an array: the pointer walks the array in an address register
// and the sum stays in d2 around the loop.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}sum:
// CHECK:       mov16.aa a[[P:[0-9]+]],a4
// CHECK:       ld16.w d{{[0-9]+}},[a[[P]]]
// CHECK:       add16.a a[[P]],#4
int sum(int *a, int n) { int i, s = 0; for (i = 0; i < n; i++) s += a[i]; return s; }
