// A call of a variadic function passes the arguments after the named ones
// on the stack.
// XFAIL: *
// Expected to fail until stack arguments are stored into the outgoing area
// (today the call ends in an internal error).
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int printf(const char *, ...);
// CHECK-LABEL: {{^}}pr:
// CHECK:       st.w [sp]
// CHECK:       callg printf
void pr(int a) { printf("%d %d\n", a, a + 1); }
