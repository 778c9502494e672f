// A function of 70,000 parameters needs more values than a node's 16-bit
// slot count holds: the compiler stops with an internal check, not a crash
// on a wrapped index.
// RUN: not %ckvn -w68 -o %t.src %s 2>&1 | FileCheck %s
// CHECK: ckvn S307 ({{.*}}, line {{[0-9]+}}): assertion failed
// CHECK-NOT: S003

#define P1(x) int x##0, int x##1, int x##2, int x##3, int x##4, int x##5, int x##6, int x##7, int x##8, int x##9,
#define P2(x) P1(x##0) P1(x##1) P1(x##2) P1(x##3) P1(x##4) P1(x##5) P1(x##6) P1(x##7) P1(x##8) P1(x##9)
#define P3(x) P2(x##0) P2(x##1) P2(x##2) P2(x##3) P2(x##4) P2(x##5) P2(x##6) P2(x##7) P2(x##8) P2(x##9)
#define P4(x) P3(x##0) P3(x##1) P3(x##2) P3(x##3) P3(x##4) P3(x##5) P3(x##6) P3(x##7) P3(x##8) P3(x##9)

int f(P4(a) P4(b) P4(c) P4(d) P4(e) P4(g) P4(h) int t)
{
    return t + a0000;
}
