// Structure copy and structure return move every word of the structure:
// a counted loop of word copies.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct S { int a, b, c, d; };
struct S g1, g2;
// CHECK-LABEL: {{^}}copy:
// CHECK:       mov16.a [[C:a[0-9]+]],#3
// CHECK:       ld16.w [[D:d[0-9]+]],[{{a[0-9]+}}+]
// CHECK-NEXT:  st16.w [{{a[0-9]+}}+],[[D]]
// CHECK-NEXT:  loop16 [[C]],
void copy(void) { g1 = g2; }
// CHECK-LABEL: {{^}}make:
// CHECK-NOT:   [sp]{{[2-9][0-9]}}
// CHECK:       ret16
struct S make(int x) { struct S s; s.a = x; s.b = 0; s.c = 1; s.d = 2; return s; }
