// Chains of operations on one value that become one instruction: a product
// taken from a value, an index scaled and added to an address, and a
// structure copied from one pointer's target to another's (a block copy,
// not a copy through a register or the stack).  askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/o0.src %s
// RUN: FileCheck %s --check-prefix=O0 --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}minus:
// CHECK-NEXT:  msub d2,d6,d4,d5
// CHECK-NEXT:  ret16
// O0-LABEL: {{^}}minus:
// O0:       msub d{{[0-9]+}},d{{[0-9]+}},d{{[0-9]+}},d{{[0-9]+}}
int minus(int a, int b, int c) { return c - a * b; }

// CHECK-LABEL: {{^}}pick:
// CHECK-NEXT:  addsc.a a[[P:[0-9]+]],a4,d4,#2
// CHECK-NEXT:  ld16.w d2,[a[[P]]]
// CHECK-NEXT:  ret16
// O0-LABEL: {{^}}pick:
// O0:       addsc.a a{{[0-9]+}},a{{[0-9]+}},d{{[0-9]+}},#2
int pick(int *p, int i) { return p[i]; }

// CHECK-LABEL: {{^}}pick_short:
// CHECK-NEXT:  addsc.a a[[P:[0-9]+]],a4,d4,#1
// O0-LABEL: {{^}}pick_short:
// O0:       addsc.a a{{[0-9]+}},a{{[0-9]+}},d{{[0-9]+}},#1
short pick_short(short *p, int i) { return p[i]; }

struct s4 { int a, b, c, d; };
// CHECK-LABEL: {{^}}copy:
// CHECK-NOT:   sp
// CHECK:       ld16.w d[[V:[0-9]+]],[a5+]
// CHECK-NEXT:  st16.w [a4+],d[[V]]
// CHECK-NEXT:  loop16
// CHECK-NEXT:  ret16
// O0-LABEL: {{^}}copy:
// O0:       ld16.w d[[V:[0-9]+]],[a{{[0-9]+}}+]
// O0-NEXT:  st16.w [a{{[0-9]+}}+],d[[V]]
// O0-NEXT:  loop16
void copy(struct s4 *d, struct s4 *s) { *d = *s; }
