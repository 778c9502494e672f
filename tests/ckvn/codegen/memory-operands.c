// Loads and stores at a constant address (a member or an element at a
// constant index) reach their memory without an address computed first:
// near objects directly at symbol plus offset, far ones through one
// address register loaded with the whole address, a local array element at
// its frame offset.  The address of such an element is one constant.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct pair { int x, y; } g;
short h[3];
int big[40];

// CHECK-LABEL: {{^}}near_load:
// CHECK-NEXT:  ld.w d2,g+4
// CHECK-NEXT:  ld.h d15,h+4
int near_load(void) { return g.y + h[2]; }

// CHECK-LABEL: {{^}}near_store:
// CHECK:       st.w g+4,d{{[0-9]+}}
// CHECK:       st.h h+2,d{{[0-9]+}}
void near_store(int v) { g.y = v; h[1] = (short)v; }

// CHECK-LABEL: {{^}}far_load:
// CHECK-NEXT:  movh.a a15,#@his(big+120)
// CHECK-NEXT:  lea a15,[a15]@los(big+120)
// CHECK-NEXT:  ld16.w d2,[a15]
int far_load(void) { return big[30]; }

// CHECK-LABEL: {{^}}add_in_place:
// CHECK:       lea a15,[a15]@los(big+8)
// CHECK-NEXT:  ld16.w d15,[a15]
// CHECK-NEXT:  add16 d15,#5
// CHECK:       lea a15,[a15]@los(big+8)
// CHECK-NEXT:  st16.w [a15],d15
void add_in_place(void) { big[2] += 5; }

// CHECK-LABEL: {{^}}local:
// CHECK:       st16.w [sp]12,d{{[0-9]+}}
int local(int v) { int b[4]; b[3] = v; return b[3] * 2; }

void use(int *p);
// CHECK-LABEL: {{^}}addresses:
// CHECK-NEXT:  movh.a a4,#@his(big+12)
// CHECK-NEXT:  lea a4,[a4]@los(big+12)
// CHECK-NEXT:  callg use
// CHECK-NEXT:  lea a4,g+4
void addresses(void) { use(&big[3]); use(&g.y); }
