// A value carried round a loop whose last read in list order is a stack
// argument of a call (map, the tenth argument of the second foo): the call
// takes a copy, and the value itself lives on into the next round.  The
// stack slot the copy frees is taken by the next argument's copy, which
// gave the value no place after the call and stopped the compiler with
// S320.  The locals are read without a value on purpose: that is the shape
// that brought the stack copies this order.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s 2> %t/ckvn.err
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: not grep " S[0-9]" %t/ckvn.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

struct A { double x, y; };
struct C { int n; struct A *pts; };
void bar(struct C *, int *, struct A, int *, int *, int);
void foo(int, int, int *, int, int *, struct A **, int *, int *, struct C *, int *, struct C **, int *, int **);
// CHECK-LABEL: {{^}}walk:
// CHECK:       callg bar
// CHECK:       st.a [sp]20,
// CHECK-NEXT:  callg foo
// CHECK:       st.a [sp]20,
// CHECK-NEXT:  callg foo
void walk(struct C *vp)
{
  int *act, n, *cur, asi, i, *ni, *nm, ns, *npm, *map, first;
  struct A **ips, p;
  double y;
  struct C *nv;
  for (i = 0; i < n; i++)
    if (vp[asi].n - 1 == cur[asi] && vp[asi].pts[cur[asi]].y == y) {
      bar(nv, npm, p, map, act, i);
      foo(first, i, act, n, cur, ips, ni, nm, vp, map, &nv, &ns, &npm);
      foo(first, i, act, n, cur, ips, ni, nm, vp, map, &nv, &ns, &npm);
    }
}
