// Float and double arithmetic without a floating-point unit goes through
// the run-time helpers; a float constant is built in the argument register.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}fmuladd:
// CHECK-NEXT:  callg __f_mul
// CHECK-NEXT:  movh d5,#0x3f80
// CHECK-NEXT:  mov16 d4,d2
// CHECK-NEXT:  jg __f_add
float fmuladd(float a, float b) { return a * b + 1.0f; }

// CHECK-LABEL: {{^}}ddiv:
// CHECK-NEXT:  jg __d_div
double ddiv(double a, double b) { return a / b; }
