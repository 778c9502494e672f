// Frame slots more than 32 KB from sp (and, for ld.da, beyond its 10-bit
// displacement) are reached through an address formed in a15: lea with the
// low half and addih.a with the high half (-25536 + 0x10000 = 40000).  No
// displacement out of range reaches the assembler.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O0 -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}load:
// CHECK-NEXT:  mov d2,#-10002
// CHECK-NEXT:  addsc.a sp,sp,d2,#2
// CHECK:       lea a15,[sp]-25536
// CHECK-NEXT:  addih.a a15,a15,#1
// CHECK-NEXT:  st16.w [a15],d15
// CHECK-NEXT:  lea a15,[sp]-25536
// CHECK-NEXT:  addih.a a15,a15,#1
// CHECK-NEXT:  ld16.w d2,[a15]
int load(void) { int big[10000]; int v; big[0] = 1; v = big[0]; return v; }

// A six-byte structure returned from a far home: the word and the halfword
// from the one address.
// CHECK-LABEL: {{^}}six:
// CHECK:       st16.w [a15],d15
// CHECK-NEXT:  lea a15,[sp]-25536
// CHECK-NEXT:  addih.a a15,a15,#1
// CHECK-NEXT:  ld.w d2,[a15]
// CHECK-NEXT:  ld.h d3,[a15]4
struct s6 { short a; int b; };
struct s6 six(void) { char pad[40000]; struct s6 r; pad[0] = 1; r.a = 1; r.b = pad[0]; return r; }

// A four-byte structure copied from a far home through a pointer.
// CHECK-LABEL: {{^}}put:
// CHECK:       ld16.a a7,[sp]
// CHECK-NEXT:  lea a15,[sp]-25532
// CHECK-NEXT:  addih.a a15,a15,#1
// CHECK-NEXT:  ld.w d15,[a15]
// CHECK-NEXT:  st.w [a7],d15
struct s4 { short a, b; };
void put(struct s4 *p) { char pad[40000]; struct s4 a; pad[0] = 1; a.a = 1; a.b = pad[0]; *p = a; }

// A circular pointer (an address pair) 1000 bytes from sp.
// CHECK-LABEL: {{^}}circ:
// CHECK:       lea a15,[sp]1000
// CHECK-NEXT:  st.da [a15],a6/a7
// CHECK-NEXT:  lea a15,[sp]1000
// CHECK-NEXT:  ld.da a6/a7,[a15]
int buf[8];
int circ(void) { char pad[1000]; int _circ *p; pad[0] = 1; p = (int _circ *)buf; return *p + pad[0]; }
