// An integer constant is one value whatever its type: the int -0x1234567
// stored into a 32-bit field and the same constant converted for the
// field's compare are built once (two instructions) and the compare reads
// the register that holds it.  askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct s { unsigned short h; unsigned a : 32; int b : 32; } g;

// CHECK-LABEL: through:
// CHECK: mov.u [[K:d[0-9]+]],#0xba99
// CHECK-NEXT: addih [[K]],[[K]],#0xfedc
// CHECK-NEXT: st.w [a4]6,[[K]]
// CHECK-NOT: #0xfedc
// CHECK: eq d{{[0-9]+}},d{{[0-9]+}},[[K]]
// CHECK: ret
int through(struct s *q) {
    q->b = -0x1234567;
    return q->b == -0x1234567;
}
