// A call of a variadic function passes the arguments after the named ones
// on the stack (the format as well); a call in the tail position becomes a
// jump, which leaves the arguments where the callee finds them.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int printf(const char *, ...);
// CHECK-LABEL: {{^}}pr:
// CHECK:       st16.a [sp],a{{[0-9]+}}
// CHECK:       st.w [sp]4,d4
// CHECK:       st{{(16)?}}.w [sp]8,d{{[0-9]+}}
// CHECK-NEXT:  jg printf
void pr(int a) { printf("%d %d\n", a, a + 1); }
