// A counted loop on the loop instruction: the loop's invariant-header
// candidates that nothing after the header reads (the pointer and the count
// as they change inside the loop) are not computed before it.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int a[100];

// CHECK-LABEL: {{^}}fill:
// CHECK:       lea [[C:a[0-9]+]],99
// CHECK-NOT:   {{lea|addi}}
// CHECK:       loop [[C]],
void fill(void) {
  int i;
  for (i = 0; i < 100; i++) a[i] = i;
}

// CHECK-LABEL: {{^}}sum:
// CHECK:       lea [[C:a[0-9]+]],99
// CHECK-NOT:   lea
// CHECK:       loop [[C]],
int sum(void) {
  int i, s = 0;
  for (i = 0; i < 100; i++) s += a[i];
  return s;
}
