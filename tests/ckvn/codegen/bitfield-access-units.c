// A bit-field is read and written in its storage unit, at the unit's own
// offset: a char field in its byte, a short field in its halfword, an int
// field in the word at the even byte below it.  A short field at the end
// of its structure is never reached with a word, which would pass the end.
//   field                      unit      read             write
//   C.f  5 bits at bit 3       char      ld.bu  [0]       ld.b  insert st.b
//   W.x 12 bits at bit 10      int       ld.w   [0]       ld.w  insert st.w
//   W.f  9 bits at bit 22      short     ld.h   [2]       ld.h  insert st.h
//   H.f  9 bits at bit 3, int  short     ld.h   [0] extr  ld.h  insert st.h
// The halfword of a field loads signed whatever the field's sign: the
// extract after it gives the field its own.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct C { unsigned a : 3; unsigned f : 5; unsigned char g; };
struct W { unsigned a : 10; unsigned x : 12; unsigned f : 9; };
struct H { unsigned a : 3; int f : 9; };
struct W gw;

// CHECK-LABEL: {{^}}rc:
// CHECK-NEXT:  ld16.bu d2,[a4]
// CHECK-NEXT:  extr.u d2,d2,#3,#5
int rc(struct C *p) { return p->f; }
// CHECK-LABEL: {{^}}wc:
// CHECK:       ld.b [[D:d[0-9]+]],[a4]
// CHECK-NEXT:  insert [[D]],[[D]],d4,#3,#5
// CHECK-NEXT:  st16.b [a4],[[D]]
void wc(struct C *p, int v) { p->f = v; }

// CHECK-LABEL: {{^}}rx:
// CHECK-NEXT:  ld16.w d2,[a4]
// CHECK-NEXT:  extr.u d2,d2,#10,#12
int rx(struct W *p) { return p->x; }
// CHECK-LABEL: {{^}}wx:
// CHECK:       ld16.w [[D:d[0-9]+]],[a4]
// CHECK-NEXT:  insert [[D]],[[D]],d4,#10,#12
// CHECK-NEXT:  st16.w [a4],[[D]]
void wx(struct W *p, int v) { p->x = v; }

// CHECK-LABEL: {{^}}rf:
// CHECK-NEXT:  ld.h d2,[a4]2
// CHECK-NEXT:  extr.u d2,d2,#6,#9
int rf(struct W *p) { return p->f; }
// CHECK-LABEL: {{^}}wf:
// CHECK:       ld16.h [[D:d[0-9]+]],[a4]2
// CHECK-NEXT:  insert [[D]],[[D]],d4,#6,#9
// CHECK-NEXT:  st16.h [a4]2,[[D]]
void wf(struct W *p, int v) { p->f = v; }

// The same field of an array element and of a global.
// CHECK-LABEL: {{^}}ra:
// CHECK:       ld{{(16)?}}.h d2,[a{{[0-9]+}}]2
// CHECK-NEXT:  extr.u d2,d2,#6,#9
int ra(struct W *p, int i) { return p[i].f; }
// CHECK-LABEL: {{^}}rg:
// CHECK-NEXT:  lea [[A:a[0-9]+]],gw+2
// CHECK-NEXT:  ld16.h d2,[[[A]]]
// CHECK-NEXT:  extr.u d2,d2,#6,#9
int rg(void) { return gw.f; }

// CHECK-LABEL: {{^}}rh:
// CHECK-NEXT:  ld16.h d2,[a4]
// CHECK-NEXT:  extr d2,d2,#3,#9
int rh(struct H *p) { return p->f; }
// CHECK-LABEL: {{^}}wh:
// CHECK:       ld16.h [[D:d[0-9]+]],[a4]
// CHECK-NEXT:  insert [[D]],[[D]],d4,#3,#9
// CHECK-NEXT:  st16.h [a4],[[D]]
void wh(struct H *p, int v) { p->f = v; }

// Read, change and write back: both accesses are the halfword.
// CHECK-LABEL: {{^}}incf:
// CHECK-NOT:   ld{{(16)?}}.w
// CHECK:       ld.h {{d[0-9]+}},[a4]2
// CHECK:       st16.h
// CHECK-NEXT:  ret16
void incf(struct W *p) { p->f++; }
