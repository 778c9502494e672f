// An increment or decrement of a volatile object reads it once and writes
// it once, at -O0 as at -O, whether its value is used (an assignment, an
// argument, a condition, an index, an address) or not (a statement, a value
// cast to void or stored where a later store overwrites it), prefix or
// postfix, for char, short, int and pointer variables, locals, and objects
// reached through a pointer or as a structure member.  The old value of a
// postfix one is the value read, copied aside before the update.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -o %t/o.src %s
// RUN: FileCheck %s --input-file=%t/o.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O0 -o %t/o0.src %s
// RUN: FileCheck %s --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o.src -o %t/o.obj 2> %t/asm.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o0.src -o %t/o0.obj 2>> %t/asm.err
// RUN: count 0 < %t/asm.err

volatile int vi;
volatile short vs;
volatile char vc;
int * volatile vp;
int y;
int arr[8];
struct S { int a; int b; };
volatile struct S vst;
int g(int);

void post_value(void) { y = vi++; }
// CHECK-LABEL: post_value:
// CHECK:       ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NOT:   vi
// CHECK:       st.w vi,{{d[0-9]+$}}
// CHECK-NOT:   vi
// CHECK:       ret

void post_argument(void) { g(vi--); }
// CHECK-LABEL: post_argument:
// CHECK:       ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NOT:   vi
// CHECK:       st.w vi,{{d[0-9]+$}}
// CHECK-NOT:   vi
// CHECK:       g{{$}}

void post_condition(void) { if (vi++) y = 1; }
// CHECK-LABEL: post_condition:
// CHECK:       ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NOT:   vi
// CHECK:       st.w vi,{{d[0-9]+$}}
// CHECK-NOT:   vi
// CHECK:       ret

void post_index(void) { y = arr[vi++]; }
// CHECK-LABEL: post_index:
// CHECK:       ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NOT:   vi
// CHECK:       st.w vi,{{d[0-9]+$}}
// CHECK-NOT:   vi
// CHECK:       ret

void statements(void) { ++vi; vi += 1; vi--; (void)vi++; }
// CHECK-LABEL: statements:
// CHECK:       ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NEXT:  add16 {{d[0-9]+}},#1
// CHECK-NEXT:  st.w vi,{{d[0-9]+$}}
// CHECK-NEXT:  ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NEXT:  add16 {{d[0-9]+}},#1
// CHECK-NEXT:  st.w vi,{{d[0-9]+$}}
// CHECK-NEXT:  ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NEXT:  add16 {{d[0-9]+}},#-1
// CHECK-NEXT:  st.w vi,{{d[0-9]+$}}
// CHECK-NEXT:  ld.w {{d[0-9]+}},vi{{$}}
// CHECK-NEXT:  add16 {{d[0-9]+}},#1
// CHECK-NEXT:  st.w vi,{{d[0-9]+$}}
// CHECK-NOT:   vi
// CHECK:       ret

void narrow(void) { y = vs++; y = vc--; }
// CHECK-LABEL: narrow:
// CHECK:       ld.h {{d[0-9]+}},vs{{$}}
// CHECK-NOT:   vs
// CHECK:       st.h vs,{{d[0-9]+$}}
// CHECK-NOT:   vs
// CHECK:       ld.b {{d[0-9]+}},vc{{$}}
// CHECK-NOT:   vc
// CHECK:       st.b vc,{{d[0-9]+$}}
// CHECK-NOT:   vc
// CHECK:       ret

void pointer(void) { int *q = vp++; y = *q; y = *vp++; *vp++ += 5; }
// CHECK-LABEL: pointer:
// CHECK:       ld.a {{a[0-9]+}},vp{{$}}
// CHECK-NOT:   vp
// CHECK:       st.a vp,{{a[0-9]+$}}
// CHECK-NOT:   vp
// CHECK:       ld.a {{a[0-9]+}},vp{{$}}
// CHECK-NOT:   vp
// CHECK:       st.a vp,{{a[0-9]+$}}
// CHECK-NOT:   vp
// CHECK:       ld.a {{a[0-9]+}},vp{{$}}
// CHECK-NOT:   vp
// CHECK:       st.a vp,{{a[0-9]+$}}
// CHECK-NOT:   vp
// CHECK:       ret

int local(void)
{
    volatile int l = 0;
    y = l++;
    return l;
}
// CHECK-LABEL: local:
// CHECK:       st{{(16)?}}.w {{\[}}sp][[L:[0-9]*]],{{d[0-9]+$}}
// CHECK-NEXT:  ld{{(16)?}}.w {{d[0-9]+}},{{\[}}sp][[L]]{{$}}
// CHECK-NOT:   {{\[}}sp]
// CHECK:       st{{(16)?}}.w {{\[}}sp][[L]],{{d[0-9]+$}}
// CHECK-NOT:   {{\[}}sp]
// CHECK:       ld{{(16)?}}.w d2,{{\[}}sp][[L]]{{$}}
// CHECK-NOT:   {{\[}}sp]
// CHECK:       ret

void through(volatile int *p) { y = (*p)++; y = vst.b--; }
// CHECK-LABEL: through:
// CHECK:       ld{{(16)?}}.w {{d[0-9]+}},{{\[}}
// CHECK-NOT:   ld{{(16)?}}.w
// CHECK:       st16.w {{\[}}
// CHECK-NOT:   ld{{(16)?}}.w
// CHECK:       ld{{(16)?}}.w {{d[0-9]+}},{{\[}}
// CHECK-NOT:   ld{{(16)?}}.w
// CHECK:       st16.w {{\[}}
// CHECK-NOT:   ld{{(16)?}}.w
// CHECK:       ret
