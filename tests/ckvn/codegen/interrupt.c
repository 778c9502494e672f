// Interrupt functions: each has its vector entry, and one that uses a
// register of the lower context saves it at the entry and restores it at
// every exit, whatever the functions before it used.  A frame above 0x8000
// bytes is taken off sp through d2, which is of the lower context too.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int g, h;
int f(int);

// CHECK:       .sect "intvec.05"
// CHECK-NEXT:  movh.a a12,#@his(quiet)
// CHECK-LABEL: {{^}}quiet:
// CHECK-NOT:   svlcx
// CHECK-NOT:   rslcx
// CHECK:       rfe16
void _interrupt(5) quiet(void) { g = h + 1; }

// CHECK-LABEL: {{^}}calls:
// CHECK-NEXT:  svlcx
// CHECK:       callg f
// CHECK:       rslcx
// CHECK-NEXT:  rfe16
void _interrupt(6) calls(void) { g = f(h); }

// CHECK-LABEL: {{^}}big:
// CHECK-NEXT:  svlcx
// CHECK-NEXT:  mov d2,#-10000
// CHECK-NEXT:  addsc.a sp,sp,d2,#2
// CHECK:       rslcx
// CHECK-NEXT:  rfe16
void _interrupt(7) big(void) { char pad[40000]; pad[0] = 1; pad[39999] = 2; g = pad[0] + pad[39999]; }
