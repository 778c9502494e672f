// A recursive call: n lives across the call in a register the call keeps,
// the argument goes in d4 and the result comes back in d2.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}fact:
// CHECK:       mov16 d[[N:[0-9]+]],d4
// CHECK:       addi d4,d[[N]],#-1
// CHECK-NEXT:  callg fact
// CHECK-NEXT:  mul16 d2,d[[N]]
// CHECK:       ret16
int fact(int n) { return n <= 1 ? 1 : n * fact(n - 1); }
