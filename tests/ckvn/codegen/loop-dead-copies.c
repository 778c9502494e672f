// A counted loop leaves no dead copies behind at -O: neither a copy of the
// loop count nor the index's final value (the body walks a pointer, and the
// index is not read after the loop), nor a copy of the walked pointer.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int a[100];
int b[100];

// CHECK-LABEL: {{^}}count:
// CHECK-NEXT:  mov16 d2,#0
// CHECK-NEXT:  movh.a a15,#@his(a)
// CHECK-NEXT:  lea a15,[a15]@los(a)
// CHECK-NEXT:  lea a[[C:[0-9]+]],49
// CHECK-NEXT:  {{^}}[[L:_[0-9]+]]:
// CHECK:       loop a[[C]],[[L]]
// CHECK-NEXT:  ret16
int count(void) {
  int i, s = 0;
  for (i = 0; i < 50; i++) s += a[i] * 3;
  return s;
}

// CHECK-LABEL: {{^}}copy:
// CHECK-NOT:   mov16.aa
// CHECK:       ret16
void copy(int n) {
  int i;
  for (i = 0; i < n; i++) a[i] = b[i];
}
