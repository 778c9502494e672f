// A constant that a store and a comparison both use is built once: the
// store's copy has the type of the 32-bit field, the comparison's plain int,
// and the two are still one value.  askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct s { unsigned short h; unsigned a : 32; int b : 32; };

// CHECK-LABEL: {{^}}fields:
// CHECK:       mov.u [[A:d[0-9]+]],#0x5678
// CHECK-NEXT:  addih [[A]],[[A]],#0x1234
// CHECK:       mov.u [[B:d[0-9]+]],#0xba99
// CHECK-NEXT:  addih [[B]],[[B]],#0xfedc
// CHECK-NOT:   #0x1234
// CHECK-NOT:   #0xfedc
// CHECK:       eq {{d[0-9]+}},{{d[0-9]+}},[[A]]
// CHECK-NOT:   #0xfedc
// CHECK:       eq {{d[0-9]+}},{{d[0-9]+}},[[B]]
// CHECK:       ret
int fields(struct s *q) {
    q->a = 0x12345678u;
    q->b = -0x1234567;
    return q->a == 0x12345678u && q->b == -0x1234567;
}
