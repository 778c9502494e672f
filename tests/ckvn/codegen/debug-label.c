// With debug records a C label's record names the label as it is written,
// with its final number, in every function.  askvn assembles the text (it
// warns that it cannot carry the records' expressions into the object).
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -g -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: not grep " E[0-9]" %t/asm.err

int g;
// CHECK-LABEL: {{^}}first:
// CHECK:       {{^}}[[L:_[0-9]+]]:
// CHECK-NEXT:  .symb IDEN, "again", [[L]], #15, 130, 0x4
void first(void) {
again:
    if (++g < 3) goto again;
}
// CHECK-LABEL: {{^}}second:
// CHECK:       {{^}}[[M:_[0-9]+]]:
// CHECK-NEXT:  .symb IDEN, "again", [[M]], #15, 130, 0x4
void second(void) {
again:
    if (++g < 6) goto again;
}
