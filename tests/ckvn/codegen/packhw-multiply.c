// _packhw products: one mul.h of both lanes into an extended register, the
// high register's lower halfword inserted as the upper lane; _sat saturates
// each lane product first.  A _sat unsigned product widens each lane
// without sign (mul.h would take 0x8000 as negative) and multiplies words.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

// CHECK-LABEL: {{^}}mul:
// CHECK-NEXT:  mul.h e2,d4,d5ul,#0
// CHECK-NEXT:  insert d2,d2,d3,#16,#16
// CHECK-NEXT:  ret16
_packhw mul(_packhw a, _packhw b) { return a * b; }

// CHECK-LABEL: {{^}}mul_sat:
// CHECK-NEXT:  mul.h e2,d4,d5ul,#0
// CHECK-NEXT:  sat.h d2
// CHECK-NEXT:  sat.h d3
// CHECK-NEXT:  insert d2,d2,d3,#16,#16
_sat _packhw mul_sat(_sat _packhw a, _sat _packhw b) { return a * b; }

// CHECK-LABEL: {{^}}mul_sat_unsigned:
// CHECK-NEXT:  extr.u [[BL:d[0-9]+]],d5,#0,#16
// CHECK-NEXT:  sh [[BH:d[0-9]+]],d5,#-16
// CHECK-NEXT:  extr.u d2,d4,#0,#16
// CHECK-NEXT:  mul d2,d2,[[BL]]
// CHECK-NEXT:  sat.hu d2,d2
// CHECK-NEXT:  sh d3,d4,#-16
// CHECK-NEXT:  mul d3,d3,[[BH]]
// CHECK-NEXT:  sat.hu d3,d3
// CHECK-NEXT:  insert d2,d2,d3,#16,#16
_sat unsigned _packhw mul_sat_unsigned(_sat unsigned _packhw a, _sat unsigned _packhw b) { return a * b; }

// Two products live at once take two pairs.
// CHECK-LABEL: {{^}}two:
// CHECK-NEXT:  mul.h e2,d4,d5ul,#0
// CHECK-NEXT:  insert d2,d2,d3,#16,#16
// CHECK-NEXT:  mul.h [[E:e[0-9]+]],d6,d7ul,#0
// CHECK-NEXT:  insert [[L:d[0-9]+]],[[L]],{{d[0-9]+}},#16,#16
// CHECK-NEXT:  add.h d2,d2,[[L]]
_packhw two(_packhw a, _packhw b, _packhw c, _packhw d) { return a * b + c * d; }
