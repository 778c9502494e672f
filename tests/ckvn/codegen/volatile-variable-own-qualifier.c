// A variable is volatile by its own qualifier: a pointer by the one written
// after its '*'.  A volatile pointer (int * volatile v) lives in memory and
// is read and written there at every access the source makes, at -O as at
// -O0: the read that only names it, the assignment, both halves of a
// compound assignment, and the read before each use of what it points to.
// A pointer to volatile (volatile int *p) is not volatile itself: at -O it
// lives in a register, and only the accesses through it are each made.
// The table: local, parameter and static local; pointer to volatile,
// volatile pointer and volatile pointer to volatile.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/o.src %s
// RUN: FileCheck %s --check-prefixes=CHECK,OPT --input-file=%t/o.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/o0.src %s
// RUN: FileCheck %s --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o.src -o %t/o.obj 2> %t/asm.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o0.src -o %t/o0.obj 2>> %t/asm.err
// RUN: count 0 < %t/asm.err

int g;
volatile int vg;

int local_vp(int *q)
{
    int * volatile v = &g;
    v;
    v = q;
    v += 1;
    return *v;
}
// CHECK-LABEL: local_vp:
// CHECK:      lea {{a[0-9]+}},g{{$}}
// CHECK-NEXT: st{{(16)?}}.a {{\[}}sp][[V:[0-9]*]],a{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.a a{{[0-9]+}},{{\[}}sp][[V]]{{$}}
// CHECK:      st{{(16)?}}.a {{\[}}sp][[V]],a{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.a [[A:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// CHECK-NEXT: add16.a [[A]],#4
// CHECK-NEXT: st{{(16)?}}.a {{\[}}sp][[V]],[[A]]{{$}}
// CHECK-NEXT: ld{{(16)?}}.a [[B:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// CHECK-NEXT: ld16.w d2,{{\[}}[[B]]]

int local_pv(volatile int *q)
{
    volatile int *p = &vg;
    *p;
    *p = 1;
    *p += 2;
    p = q;
    p += 1;
    return *p;
}
// CHECK-LABEL: local_pv:
// OPT-NOT:    sp
// CHECK:      ld16.w d15,{{\[}}a{{[0-9]+}}]
// CHECK:      st16.w {{\[}}a{{[0-9]+}}],d15
// CHECK:      ld16.w d15,{{\[}}a{{[0-9]+}}]
// CHECK-NEXT: add16 d15,#2
// CHECK-NEXT: st16.w {{\[}}a{{[0-9]+}}],d15
// OPT-NOT:    sp
// CHECK:      ld{{(16)?}}.w d2,
// OPT-NOT:    sp
// CHECK:      ret

int local_vpv(volatile int *q)
{
    volatile int * volatile w = &vg;
    *w;
    *w = 1;
    *w += 2;
    w = q;
    w += 1;
    return *w;
}
// CHECK-LABEL: local_vpv:
// CHECK:      lea {{a[0-9]+}},vg{{$}}
// CHECK-NEXT: st{{(16)?}}.a {{\[}}sp][[W:[0-9]*]],a{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.a [[A:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: ld16.w d15,{{\[}}[[A]]]
// CHECK:      ld{{(16)?}}.a [[B:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK:      st16.w {{\[}}[[B]]],d15
// CHECK-NEXT: ld{{(16)?}}.a [[C:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: ld16.w d15,{{\[}}[[C]]]
// CHECK-NEXT: add16 d15,#2
// CHECK-NEXT: st16.w {{\[}}[[C]]],d15
// CHECK:      st{{(16)?}}.a {{\[}}sp][[W]],a{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.a [[D:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: add16.a [[D]],#4
// CHECK-NEXT: st{{(16)?}}.a {{\[}}sp][[W]],[[D]]{{$}}
// CHECK-NEXT: ld{{(16)?}}.a [[E:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: ld16.w d2,{{\[}}[[E]]]

int param_vp(int * volatile v, int *q)
{
    v;
    v = q;
    v += 1;
    return *v;
}
// CHECK-LABEL: param_vp:
// CHECK:      st{{(16)?}}.a {{\[}}sp][[V:[0-9]*]],a4{{$}}
// CHECK-NEXT: ld{{(16)?}}.a a{{[0-9]+}},{{\[}}sp][[V]]{{$}}
// CHECK:      st{{(16)?}}.a {{\[}}sp][[V]],a{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.a [[A:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// CHECK-NEXT: add16.a [[A]],#4
// CHECK-NEXT: st{{(16)?}}.a {{\[}}sp][[V]],[[A]]{{$}}
// CHECK-NEXT: ld{{(16)?}}.a [[B:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// CHECK-NEXT: ld16.w d2,{{\[}}[[B]]]

int param_pv(volatile int *p, volatile int *q)
{
    *p;
    *p = 1;
    *p += 2;
    p = q;
    p += 1;
    return *p;
}
// CHECK-LABEL: param_pv:
// OPT-NOT:    sp
// CHECK:      ld16.w d15,{{\[}}a{{[0-9]+}}]
// CHECK:      st16.w {{\[}}a{{[0-9]+}}],d15
// CHECK:      ld16.w d15,{{\[}}a{{[0-9]+}}]
// CHECK-NEXT: add16 d15,#2
// CHECK-NEXT: st16.w {{\[}}a{{[0-9]+}}],d15
// OPT-NOT:    sp
// CHECK:      ld{{(16)?}}.w d2,
// OPT-NOT:    sp
// CHECK:      ret

int param_vpv(volatile int * volatile w, volatile int *q)
{
    *w;
    *w = 1;
    *w += 2;
    w = q;
    w += 1;
    return *w;
}
// CHECK-LABEL: param_vpv:
// CHECK:      st{{(16)?}}.a {{\[}}sp][[W:[0-9]*]],a4{{$}}
// CHECK-NEXT: ld{{(16)?}}.a [[A:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: ld16.w d15,{{\[}}[[A]]]
// CHECK:      ld{{(16)?}}.a [[B:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK:      st16.w {{\[}}[[B]]],d15
// CHECK-NEXT: ld{{(16)?}}.a [[C:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: ld16.w d15,{{\[}}[[C]]]
// CHECK-NEXT: add16 d15,#2
// CHECK-NEXT: st16.w {{\[}}[[C]]],d15
// CHECK:      st{{(16)?}}.a {{\[}}sp][[W]],a{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.a [[D:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: add16.a [[D]],#4
// CHECK-NEXT: st{{(16)?}}.a {{\[}}sp][[W]],[[D]]{{$}}
// CHECK-NEXT: ld{{(16)?}}.a [[E:a[0-9]+]],{{\[}}sp][[W]]{{$}}
// CHECK-NEXT: ld16.w d2,{{\[}}[[E]]]

int static_vp(int *q)
{
    static int * volatile v = &g;
    v;
    v = q;
    v += 1;
    return *v;
}
// CHECK-LABEL: static_vp:
// CHECK:      ld.a a{{[0-9]+}},[[S:_[0-9]+]]{{$}}
// CHECK:      st.a [[S]],a{{[0-9]+$}}
// CHECK-NEXT: ld.a [[A:a[0-9]+]],[[S]]{{$}}
// CHECK-NEXT: add16.a [[A]],#4
// CHECK-NEXT: st.a [[S]],[[A]]{{$}}
// CHECK-NEXT: ld.a [[B:a[0-9]+]],[[S]]{{$}}
// CHECK-NEXT: ld16.w d2,{{\[}}[[B]]]

int static_pv(volatile int *q)
{
    static volatile int *p = &vg;
    *p;
    *p = 1;
    *p += 2;
    p = q;
    p += 1;
    return *p;
}
// CHECK-LABEL: static_pv:
// CHECK:      ld16.w d15,{{\[}}a{{[0-9]+}}]
// CHECK:      st16.w {{\[}}a{{[0-9]+}}],d15
// CHECK:      ld16.w d15,{{\[}}a{{[0-9]+}}]
// CHECK-NEXT: add16 d15,#2
// CHECK-NEXT: st16.w {{\[}}a{{[0-9]+}}],d15
// CHECK:      ld{{(16)?}}.w d2,

int static_vpv(volatile int *q)
{
    static volatile int * volatile w = &vg;
    *w;
    *w = 1;
    *w += 2;
    w = q;
    w += 1;
    return *w;
}
// CHECK-LABEL: static_vpv:
// CHECK:      ld.a [[A:a[0-9]+]],[[S:_[0-9]+]]{{$}}
// CHECK-NEXT: ld16.w d15,{{\[}}[[A]]]
// CHECK:      ld.a [[B:a[0-9]+]],[[S]]{{$}}
// CHECK:      st16.w {{\[}}[[B]]],d15
// CHECK-NEXT: ld.a [[C:a[0-9]+]],[[S]]{{$}}
// CHECK-NEXT: ld16.w d15,{{\[}}[[C]]]
// CHECK-NEXT: add16 d15,#2
// CHECK-NEXT: st16.w {{\[}}[[C]]],d15
// CHECK:      st.a [[S]],a{{[0-9]+$}}
// CHECK-NEXT: ld.a [[D:a[0-9]+]],[[S]]{{$}}
// CHECK-NEXT: add16.a [[D]],#4
// CHECK-NEXT: st.a [[S]],[[D]]{{$}}
// CHECK-NEXT: ld.a [[E:a[0-9]+]],[[S]]{{$}}
// CHECK-NEXT: ld16.w d2,{{\[}}[[E]]]

// At -O: a copy of a volatile pointer holds the value read, and *b does
// not read v again (propagation put v in b's place, and v was read twice).
int h;

int copy_vp(int c)
{
    int * volatile v = &g;
    int *b;
    if (c)
        v = &h;
    b = v;
    return *b;
}
// CHECK-LABEL: copy_vp:
// OPT:      {{^_[0-9]+}}:
// OPT-NEXT: ld{{(16)?}}.a [[A:a[0-9]+]],{{\[}}sp]{{[0-9]*$}}
// OPT-NOT:  {{\[}}sp]
// OPT:      ld{{(16)?}}.w d2,{{\[}}[[A]]]
// OPT-NOT:  {{\[}}sp]
// OPT:      ret

// At -O: a subscript of a volatile pointer reads the pointer in every
// round, and no pointer taken from it before the loop stands for it.
int loop_vp(int * volatile p)
{
    int s = 0;
    int i;
    for (i = 0; i < 16; i++)
        s += p[i];
    return s;
}
// CHECK-LABEL: loop_vp:
// OPT:      {{^_[0-9]+}}:
// OPT-NEXT: ld{{(16)?}}.a {{a[0-9]+}},{{\[}}sp]{{[0-9]*$}}
// OPT:      j{{.*}},{{_[0-9]+$}}
