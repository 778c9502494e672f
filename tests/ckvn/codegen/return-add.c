// A constant comes back in d2; two int parameters arrive in d4 and d5 in
// declaration order and their sum goes to d2.  askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}three:
// CHECK-NEXT:  mov16 d2,#3
// CHECK-NEXT:  ret16
int three(void) { return 3; }

// CHECK-LABEL: {{^}}add:
// CHECK-NEXT:  add d2,d4,d5
// CHECK-NEXT:  ret16
int add(int a, int b) { return a + b; }

// The second parameter is the left operand: the order shows in the text.
// CHECK-LABEL: {{^}}sub:
// CHECK-NEXT:  sub d2,d5,d4
// CHECK-NEXT:  ret16
int sub(int a, int b) { return b - a; }
