// Structure copy and structure return move every word of the structure.
// XFAIL: *
// Expected to fail until locals are addressed inside their frame.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct S { int a, b, c, d; };
struct S g1, g2;
// CHECK-LABEL: {{^}}copy:
// CHECK-COUNT-4: st{{.*}}.w
void copy(void) { g1 = g2; }
// CHECK-LABEL: {{^}}make:
// CHECK-NOT:   [sp]{{[2-9][0-9]}}
// CHECK:       ret16
struct S make(int x) { struct S s; s.a = x; s.b = 0; s.c = 1; s.d = 2; return s; }
