// A comparison is chosen by the type of what it compares: unsigned ints
// take the unsigned forms, floats and doubles without a floating-point unit
// call the comparison helpers, and an int becomes a double through its
// helper. A float that lives on after a helper call leaves the registers
// the call destroys before the call.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}ult:
// CHECK-NEXT:  lt.u d2,d4,d5
int ult(unsigned a, unsigned b) { return a < b; }

// CHECK-LABEL: {{^}}ubranch:
// CHECK-NEXT:  jge.u d4,d5,
int ubranch(unsigned a, unsigned b) { if (a < b) return 3; return 4; }

// CHECK-LABEL: {{^}}flt:
// CHECK-NEXT:  jg __f_flt
int flt(float a, float b) { return a < b; }

// CHECK-LABEL: {{^}}fne:
// CHECK-NEXT:  callg __f_feq
// CHECK-NEXT:  eq d2,d2,#0
int fne(float a, float b) { return a != b; }

// CHECK-LABEL: {{^}}dge:
// CHECK-NEXT:  jg __d_fge
int dge(double a, double b) { return a >= b; }

// CHECK-LABEL: {{^}}itod:
// CHECK-NEXT:  jg __d_itod
double itod(int i) { return i; }

// CHECK-LABEL: {{^}}keep:
// CHECK-NEXT:  mov16 d[[K:1[0-5]]],d4
// CHECK-NEXT:  callg __f_ftoi
// CHECK:       mov16 d4,d[[K]]
// CHECK-NEXT:  callg __f_fgt
int keep(float a) { return (int)a + (a > 1.0f); }
