// Frames at -O0: the entry takes the frame off sp, the parameters that
// arrive in registers are stored to their homes and read back from there, a
// local array lies inside the frame, stack arguments go to the bottom of the
// caller's frame and the callee finds them above its own.  The return
// restores sp with the caller's context, so no exit pops the frame.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}add:
// CHECK-NEXT:  sub16.a sp,#8
// CHECK-NEXT:  st16.w [sp],d5
// CHECK-NEXT:  st.w [sp]4,d4
// CHECK-NEXT:  ld.w d2,[sp]4
// CHECK-NEXT:  ld16.w d15,[sp]
// CHECK-NEXT:  add16 d2,d15
// CHECK:       ret16
int add(int a, int b) { return a + b; }

// Twenty bytes of parameters and locals take a frame of 24: the pad lies
// above the array, which starts at 8: its element at a constant index is
// stored and read there directly.
// CHECK-LABEL: {{^}}first:
// CHECK-NEXT:  sub16.a sp,#24
// CHECK-NEXT:  st16.w [sp],d4
// CHECK-NEXT:  st.a [sp]4,a4
// CHECK:       st16.w [sp]8,d15
// CHECK-NEXT:  ld.w d2,[sp]8
// CHECK:       ld.a a15,[sp]4
// CHECK-NOT:   sp
// CHECK:       ret16
int first(int *p, int n) { int a[3]; a[0] = n; return a[0] + *p; }

// The fifth and sixth arguments at [sp]0 and [sp]4 of the caller; in the
// callee, above its frame of 16.
// CHECK-LABEL: {{^}}f6:
// CHECK-NEXT:  sub16.a sp,#16
// CHECK:       ld.w d2,[sp]16
// CHECK-NEXT:  ld16.w d15,[sp]20
// CHECK-NEXT:  sub16 d2,d15
int f6(int a, int b, int c, int d, int e, int f) { return e - f; }
// CHECK-LABEL: {{^}}c6:
// CHECK-NEXT:  sub16.a sp,#8
// CHECK:       mov16 d15,#5
// CHECK-NEXT:  st16.w [sp],d15
// CHECK-NEXT:  mov16 d15,#6
// CHECK-NEXT:  st16.w [sp]4,d15
// CHECK-NEXT:  callg f6
int c6(void) { return f6(1, 2, 3, 4, 5, 6); }

// A function without parameters, locals or calls has no frame.
// CHECK-LABEL: {{^}}leaf:
// CHECK-NEXT:  mov16 d2,#7
// CHECK-NEXT:  {{^_[0-9]+:}}
// CHECK-NEXT:  ret16
int leaf(void) { return 7; }
