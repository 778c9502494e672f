// Bit-fields are read with an extract and written with an insert.
// XFAIL: *
// Expected to fail until the debug records of bit-field members take askvn's
// syntax (askvn E287 and E218 on the continued member list).
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct B { unsigned a : 3; unsigned b : 5; int c : 7; } bb;
// CHECK-LABEL: {{^}}rb:
// CHECK:       extr.u d2,
int rb(void) { return bb.b; }
// CHECK-LABEL: {{^}}wb:
// CHECK:       insert
void wb(int v) { bb.c = v; }
