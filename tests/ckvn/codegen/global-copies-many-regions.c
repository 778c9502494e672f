// Three hundred globals, each counted up in a loop of its own after a call:
// each global's write-back copy lives from its load after the call to its
// store after the loop, so the copies take registers in turn and the
// function needs no frame.  Counted from the function's head, where the
// copies' records stand, all 300 were live at once: more than the
// allocator keeps in registers, so the function's locals went to a frame,
// the loop index stored and loaded there in every loop.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src

// CHECK-LABEL: {{^}}work:
// CHECK-NOT:   [sp]
// CHECK:       ret

#define X10(M, p) M(p##0) M(p##1) M(p##2) M(p##3) M(p##4) M(p##5) M(p##6) M(p##7) M(p##8) M(p##9)
#define X100(M, p) X10(M, p##0) X10(M, p##1) X10(M, p##2) X10(M, p##3) X10(M, p##4) \
  X10(M, p##5) X10(M, p##6) X10(M, p##7) X10(M, p##8) X10(M, p##9)
#define X300(M) X100(M, 1) X100(M, 2) X100(M, 3)

#define DECLARE(k) int g##k;
#define COUNT(k) f(); for (i = 0; i < n; i++) g##k += i;

X300(DECLARE)
void f(void);

int work(int n)
{
  int i;
  X300(COUNT)
  return 0;
}
