// A local array initialised from a list is copied from its constant image
// word by word: the copy knows the array's whole size.  askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}second:
// CHECK: mov16.a a[[N:[0-9]+]],#3
// CHECK: ld16.w
// CHECK: st16.w
// CHECK: loop16 a[[N]],
int second(void)
{
    int l[4] = {1, 2};
    return l[1];
}
