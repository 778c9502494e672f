// A volatile parameter or local of an _inline function stays volatile where
// the body is expanded: the argument does not stand for the parameter, the
// stand-in keeps the qualifier, and each read in the body is made (sv(3)
// folded to 6, and lv() to 2, reading nothing).
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/o.src %s
// RUN: FileCheck %s --check-prefixes=CHECK,OPT --input-file=%t/o.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/o0.src %s
// RUN: FileCheck %s --input-file=%t/o0.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o.src -o %t/o.obj 2> %t/asm.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o0.src -o %t/o0.obj 2>> %t/asm.err
// RUN: count 0 < %t/asm.err

int g;

_inline int sv(volatile int x) { return x + x; }
_inline int pv(int * volatile v) { return *v + *v; }
_inline int lv(void) { volatile int x = 1; return x + x; }

int scalar_parameter(void) { return sv(3); }
// CHECK-LABEL: scalar_parameter:
// CHECK:      st{{(16)?}}.w {{\[}}sp][[X:[0-9]*]],d{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.w d{{[0-9]+}},{{\[}}sp][[X]]{{$}}
// CHECK-NEXT: ld{{(16)?}}.w d{{[0-9]+}},{{\[}}sp][[X]]{{$}}

int pointer_parameter(void) { return pv(&g); }
// CHECK-LABEL: pointer_parameter:
// CHECK:      st{{(16)?}}.a {{\[}}sp][[V:[0-9]*]],a{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.a [[A:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// CHECK-NEXT: ld16.w d{{[0-9]+}},{{\[}}[[A]]]
// CHECK-NEXT: ld{{(16)?}}.a [[B:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// CHECK-NEXT: ld16.w d{{[0-9]+}},{{\[}}[[B]]]

// At -O0 q has a frame home of its own as well.
int pointer_argument(int *q) { return pv(q); }
// CHECK-LABEL: pointer_argument:
// OPT:      st{{(16)?}}.a {{\[}}sp][[V:[0-9]*]],a4{{$}}
// OPT-NEXT: ld{{(16)?}}.a [[A:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// OPT-NEXT: ld16.w d{{[0-9]+}},{{\[}}[[A]]]
// OPT-NEXT: ld{{(16)?}}.a [[B:a[0-9]+]],{{\[}}sp][[V]]{{$}}
// OPT-NEXT: ld16.w d{{[0-9]+}},{{\[}}[[B]]]

int local(void) { return lv(); }
// CHECK-LABEL: local:
// CHECK:      st{{(16)?}}.w {{\[}}sp][[X:[0-9]*]],d{{[0-9]+$}}
// CHECK-NEXT: ld{{(16)?}}.w d{{[0-9]+}},{{\[}}sp][[X]]{{$}}
// CHECK-NEXT: ld{{(16)?}}.w d{{[0-9]+}},{{\[}}sp][[X]]{{$}}
