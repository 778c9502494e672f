// Bit-fields are read with an extract and written with an insert.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: FileCheck %s --check-prefix=CONST --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct B { unsigned a : 3; unsigned b : 5; int c : 7; } bb;
// CHECK-LABEL: {{^}}rb:
// CHECK:       extr.u d2,
int rb(void) { return bb.b; }
// CHECK-LABEL: {{^}}wb:
// CHECK:       insert
void wb(int v) { bb.c = v; }
// The member list names the field types written before it, and no record
// starts inside it.
// CHECK:       .symb TYPE, [[A:[0-9]+]], 'g', 0, 3
// CHECK-NEXT:  .symb TYPE, [[B:[0-9]+]], 'g', 0, 5
// CHECK-NEXT:  .symb TYPE, [[C:[0-9]+]], 'g', 1, 7
// CHECK-NEXT:  .symb TYPE, {{[0-9]+}}, "B", 'S', 2,\
// CHECK-NEXT:  "a", #[[A]], 0,\
// CHECK-NEXT:  "b", #[[B]], 3,\
// CHECK-NEXT:  "c", #[[C]], 8

// A constant stored into a field is written as the field's bits: insert
// takes an unsigned four-bit immediate, and the store of a char or short
// value keeps the value's own type up to the insert.
struct T { signed a : 1; unsigned b : 2; } tt;
// CONST-LABEL: {{^}}wc:
// CONST:       insert d{{[0-9]+}},d{{[0-9]+}},#1,#0,#1
void wc(void) { tt.a = -3; }
// CONST-LABEL: {{^}}wd:
// CONST:       insert d{{[0-9]+}},d{{[0-9]+}},#0,#0,#1
void wd(void) { unsigned short l = 0x1AC0; tt.a = l; }
