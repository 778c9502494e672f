// A volatile variable read only for its access is still read, at both
// options: a global, an external and a local; a plain variable's unused
// value is not.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/o.src %s
// RUN: FileCheck %s --input-file=%t/o.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/o0.src %s
// RUN: FileCheck %s --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o.src -o %t/o.obj 2> %t/asm.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o0.src -o %t/o0.obj 2>> %t/asm.err
// RUN: count 0 < %t/asm.err

volatile int status;
extern volatile int port;
int plain;

void clear(void)
{
    status;
    (void)port;
    plain;
}
// CHECK-LABEL: clear:
// CHECK: ld.w {{d[0-9]+}},status
// CHECK: ld.w {{d[0-9]+}},port
// CHECK-NOT: plain
// CHECK: ret

int local(void)
{
    volatile int v = 3;
    v;
    return 1;
}
// CHECK-LABEL: local:
// CHECK: st{{.*}}[sp]
// CHECK: ld{{.*}}[sp]
// CHECK: ret
