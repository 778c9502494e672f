// A run-time routine's scratch register inside a loop whose values are
// read before they are first written: the scratch register's index is free
// at the node's neighbours, so its placement covers its own node alone.
// askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}f:
// CHECK: call
// CHECK: call
// CHECK: ret16
void f(void)
{
    unsigned int butterfly, block, offset;
    double *Z;
    for (block = 0; block < 512; block += 512) {
        double T1re, T2re;
        offset = butterfly + block;
        T1re += T2re;
        T2re = Z[offset] + T1re;
    }
}
