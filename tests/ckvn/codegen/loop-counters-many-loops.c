// Three hundred loops of ten rounds, one after another: each loop's counter
// (made by the hardware-loop rewrite) lives from the assignment before its
// loop to the loop instruction, so the counters take a register in turn
// and the function needs no frame.  Counted from the function's head,
// where their records stand, all 300 were live at once: more than the
// allocator keeps in registers, so the function's locals went to a frame.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src

// CHECK-LABEL: {{^}}work:
// CHECK-NOT:   [sp]
// CHECK:       loop
// CHECK-NOT:   [sp]
// CHECK:       ret

int b[64];

#define L1 for (i = 0; i < 10; i++) b[5] = b[5] * n + 3;
#define L10 L1 L1 L1 L1 L1 L1 L1 L1 L1 L1
#define L100 L10 L10 L10 L10 L10 L10 L10 L10 L10 L10

int work(int n)
{
  int i;
  L100 L100 L100
  return b[0];
}
