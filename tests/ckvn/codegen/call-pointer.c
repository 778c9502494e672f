// Calls through pointers: a global pointer is loaded into an address
// register and jumped to (a tail call); a parameter pointer arrives in a4.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int (*pf)(int);

// CHECK-LABEL: {{^}}callg:
// CHECK-NEXT:  ld.a a15,pf
// CHECK-NEXT:  ji a15
int callg(int x) { return pf(x); }

// CHECK-LABEL: {{^}}callp:
// CHECK-NEXT:  calli a4
// CHECK-NEXT:  add16 d2,#1
// CHECK-NEXT:  ret16
int callp(int (*f)(int), int x) { return f(x) + 1; }
