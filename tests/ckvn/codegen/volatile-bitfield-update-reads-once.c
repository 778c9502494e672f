// A compound assignment or increment of a volatile bit-field reads the
// field's unit once and writes it once, at -O0 as at -O: the field is
// extracted from the unit loaded, and the new field is inserted into that
// same value (the unit's register is the insert's source), not into the unit
// loaded again.  Char, short and int units, signed and unsigned fields, ++,
// --, +=, -=, |=, a post-increment whose value is used, an object reached
// through a pointer, a volatile member of a structure, a unit held over a
// call between its read and its store, and a unit that goes to its frame
// slot on the way to the store (the store takes it from there, and the
// object is still read once).
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -o %t/o.src %s
// RUN: FileCheck %s --input-file=%t/o.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O0 -o %t/o0.src %s
// RUN: FileCheck %s --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o.src -o %t/o.obj 2> %t/asm.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o0.src -o %t/o0.obj 2>> %t/asm.err
// RUN: count 0 < %t/asm.err

struct B {
    unsigned b : 3, c : 5;  /* char units */
    int sc : 6;
    unsigned a : 4;
    int h : 7;              /* a short unit */
    unsigned w : 20;        /* an int unit */
};
volatile struct B vb;
struct M { int a; volatile unsigned m : 4, n : 4; } sm;
int y;
int g(void);

void char_unsigned(void) { vb.c++; }
// CHECK-LABEL: char_unsigned:
// CHECK:       ld{{(16)?}}.b{{u?}} [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.b {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void char_signed(void) { vb.sc -= 3; }
// CHECK-LABEL: char_signed:
// CHECK:       ld{{(16)?}}.b{{u?}} [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.b {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void short_signed(void) { vb.h |= 5; }
// CHECK-LABEL: short_signed:
// CHECK:       ld{{(16)?}}.h [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.h {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void int_unsigned(void) { --vb.w; }
// CHECK-LABEL: int_unsigned:
// CHECK:       ld{{(16)?}}.w [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.w {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void post_value(void) { y = vb.c++; }
// CHECK-LABEL: post_value:
// CHECK:       ld{{(16)?}}.b{{u?}} [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.b {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void post_value_int(void) { y = vb.w--; }
// CHECK-LABEL: post_value_int:
// CHECK:       ld{{(16)?}}.w [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.w {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void through(volatile struct B *p) { p->h += 2; }
// CHECK-LABEL: through:
// CHECK:       ld{{(16)?}}.h [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.h {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void member(void) { sm.n++; }
// CHECK-LABEL: member:
// CHECK:       ld{{(16)?}}.b{{u?}} [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.b {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

void over_call(void) { vb.w += g(); }
// CHECK-LABEL: over_call:
// CHECK:       ld{{(16)?}}.w [[U:d[0-9]+]],{{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       insert {{d[0-9]+}},[[U]],
// CHECK-NEXT:  st{{(16)?}}.w {{\[}}
// CHECK-NOT:   {{[[:space:]]ld}}
// CHECK:       ret

union V { unsigned char b; int f : 23; };
volatile union V vv;
union V vw;
unsigned vg;
short vs;
int vr, vx;
volatile int vk;
int sub(int a, int b);
int shr(int a, int b);
int add(int a, int b);
int mul(int a, int b);
int quo(int a, int b);

void unit_moved(unsigned p3, signed char p4, int p5, unsigned char p7)
{
    int x = 1;
    int a[3];
    int c[2];
    a[1] = 9;
    a[2] = 2;
    c[1] = 0;
    if (add(p4, p3))
        if (~sub(vv.f ^= sub(1, a[1]), a[2] = shr((vg = p7 > p5, vk, p7), vw.b)))
        {
            c[1] = mul(~(vs = shr(add(p4, 1), p5)), p3);
            a[2] = p7 & quo(x ^= p4, p3);
        }
    vr = a[2] + c[1];
    vx = x;
}
// CHECK-LABEL: unit_moved:
// CHECK:       lea [[A:a[0-9]+]],vv
// CHECK-NEXT:  ld{{(16)?}}.w {{d[0-9]+}},{{\[}}[[A]]]
// CHECK-NOT:   {{\[}}[[A]]]
// CHECK-NOT:   vv
// CHECK:       insert
// CHECK-NEXT:  st{{(16)?}}.w {{\[}}[[A]]],
// CHECK-NOT:   vv
// CHECK:       ret
