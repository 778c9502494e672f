// Globals in near memory are stored and loaded directly; a far one
// through an address register.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int near_x; int big[100]; _far int far_y;
// CHECK-LABEL: {{^}}setg:
// CHECK:       st.w near_x,d{{[0-9]+}}
// CHECK:       movh.a a[[A:[0-9]+]],#@his(far_y)
void setg(int v) { near_x = v; big[3] = v; far_y = v; }
// CHECK-LABEL: {{^}}getg:
// CHECK:       ld.w d2,near_x
int getg(void) { return near_x + big[3] + far_y; }
