// Three hundred loops over an array, one after another: each loop's pointer
// (made by the loop pass) lives from the assignment before its loop to the
// loop's end, so one register serves them all in turn and the function
// needs no frame.  Counted from the function's head, where their records
// stand, all 300 were live at once: more than the allocator keeps in
// registers, so all but 16 went to the frame, stored and loaded there.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src

// CHECK-LABEL: {{^}}work:
// CHECK-NOT:   [sp]
// CHECK:       ret

int b[64];

#define L1 for (i = 0; i < (n & 7); i++) b[i] = b[i] + n;
#define L10 L1 L1 L1 L1 L1 L1 L1 L1 L1 L1
#define L100 L10 L10 L10 L10 L10 L10 L10 L10 L10 L10

int work(int n)
{
  int i;
  L100 L100 L100
  return b[0];
}
