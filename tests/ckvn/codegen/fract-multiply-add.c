// Q-format products added to a _fract or an _accum: one madd.q that reads
// the two _sfract factors from their upper halfwords.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}to_fract:
// CHECK-NEXT:  madd.q d2,d6,d4u,d5u,#1
// CHECK-NEXT:  ret16
_fract to_fract(_sfract a, _sfract b, _fract c) { return c + (_fract)a * b; }

// CHECK-LABEL: {{^}}to_accum:
// CHECK-NEXT:  madd.q e2,e6,d4u,d5u,#1
// CHECK-NEXT:  ret16
_accum to_accum(_sfract a, _sfract b, _accum c) { return c + (_accum)(a * b); }
