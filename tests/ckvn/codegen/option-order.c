// A later -O option overrides an earlier one, letter by letter, and within
// one option a later letter overrides an earlier one: -O1 -O0 compiles as
// -O0, -O0 -O1 as -O1, and -O0 -Oc as -O0 with common subexpressions.
// At -O0 the parameters go to the frame and a * b is computed twice; with
// letter c both are kept in registers and a * b is computed once; at -O1
// the product is also moved ahead of the increment.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O1 -O0 -o %t/a.src %s
// RUN: FileCheck %s --check-prefix=O0 --input-file=%t/a.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O2 -Oc -O0 -o %t/b.src %s
// RUN: FileCheck %s --check-prefix=O0 --input-file=%t/b.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -OcC -o %t/c.src %s
// RUN: FileCheck %s --check-prefix=O0 --input-file=%t/c.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O0 -O1 -o %t/d.src %s
// RUN: FileCheck %s --check-prefix=O1 --input-file=%t/d.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O0 -O -o %t/e.src %s
// RUN: FileCheck %s --check-prefix=O1 --input-file=%t/e.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -OCc -o %t/f.src %s
// RUN: FileCheck %s --check-prefix=O1 --input-file=%t/f.src
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -O0 -Oc -o %t/g.src %s
// RUN: FileCheck %s --check-prefix=CSE --input-file=%t/g.src

volatile int x;

int f(int a, int b)
{
    x++;
    return a * b + (a * b) * 3;
}
// O0-LABEL:  f:
// O0-NEXT:   sub16.a sp,#8
// O0:        st.w x,d15
// O0:        mul16
// O0:        madd
// O1-LABEL:  f:
// O1-NEXT:   mul d2,d4,d5
// O1-NEXT:   ld.w d15,x
// CSE-LABEL: f:
// CSE-NEXT:  ld.w d15,x
// CSE-NEXT:  add16 d15,#1
// CSE-NEXT:  st.w x,d15
// CSE-NEXT:  mul d2,d4,d5
// CSE-NEXT:  mul d15,d2,#3
