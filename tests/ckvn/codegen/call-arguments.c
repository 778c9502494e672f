// Calls with 0, 1 and 8 arguments of the scalar, pointer and double classes:
// d4-d7, a4-a7, e4/e6, the rest on the stack.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int f0(void); int f1(int); int f8(int, int, int, int, int, int, int, int);
int fp(int *, char *); double fd(double, double);
// CHECK-LABEL: {{^}}c0:
// CHECK-NEXT:  jg f0
int c0(void) { return f0(); }
// CHECK-LABEL: {{^}}c8:
// CHECK:       st{{(16)?}}.w [sp],
// CHECK:       st{{(16)?}}.w [sp]12,
// CHECK:       jg f8
int c8(int x) { return f8(x, 1, 2, 3, 4, 5, 6, 7); }
// CHECK-LABEL: {{^}}cp:
// CHECK-NEXT:  jg fp
int cp(int *p, char *q) { return fp(p, q); }
// CHECK-LABEL: {{^}}cd:
// CHECK:       jg fd
double cd(double a) { return fd(a, 2.0); }
