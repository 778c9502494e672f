// A read of a volatile pointer is made each time the source says, though its
// value goes unused: the variable itself (int * volatile q), and a pointer
// reached through one (*h), in a dead assignment, alone and in a loop, where
// it is neither dropped nor moved before the loop.  q = q reads and writes q.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/o.src %s
// RUN: FileCheck %s --input-file=%t/o.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/o0.src %s
// RUN: FileCheck %s --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o.src -o %t/o.obj 2> %t/asm.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o0.src -o %t/o0.obj 2>> %t/asm.err
// RUN: count 0 < %t/asm.err

int x;
int *p = &x;
int * volatile q = &x;
int ** volatile g = &p;
int * volatile * volatile h = &q;

void alone(void)
{
    q;
}
// CHECK-LABEL: alone:
// CHECK: ld.a {{a[0-9]+}},q
// CHECK: ret

void dead(void)
{
    int *l = &x;
    l = q;
    l = *h;
}
// CHECK-LABEL: dead:
// CHECK: ld.a {{a[0-9]+}},q
// CHECK: ld.a [[H:a[0-9]+]],h
// CHECK: ld{{(16)?}}.a {{a[0-9]+}},{{\[}}[[H]]]
// CHECK: ret

void loop(void)
{
    int i;
    for (i = 0; i <= 12; i++) {
        int *l = &x;
        l = *g;
    }
}
// CHECK-LABEL: loop:
// CHECK-NOT: ,g{{$}}
// CHECK: {{^_[0-9]+}}:
// CHECK: ld.a {{a[0-9]+}},g{{$}}
// CHECK: ret

void self(void)
{
    q = q;
}
// CHECK-LABEL: self:
// CHECK: ld.a [[Q:a[0-9]+]],q
// CHECK-NEXT: st.a q,[[Q]]
// CHECK: ret
