// Assignments through pointers take the qualifiers of the object reached,
// and pointer declarators keep their own qualifiers and memories apart from
// what they point to.  A member is const in a const object only: reading
// one there leaves the member of every other object of the type writable.
// RUN: not %ckvn -w -o %t.src %s 2>&1 | FileCheck %s

const int **pp;
int * const *pc;
int * const volatile cv;                   /* two qualifiers after '*' */
const int ca[3];
struct S { const int x; int y; } *sp;
int *pf(int a);                            /* a function returning a pointer */
static const int *spf(void);
void f(void) {
  *pp = 0;
  **pp = 0;                                // CHECK: E141 ({{.*}}, line [[@LINE]]): '=' requires modifiable lvalue
  *pc = 0;                                 // CHECK-NEXT: E141 ({{.*}}, line [[@LINE]]): '=' requires modifiable lvalue
  **pc = 0;
  *cv = 1;
  ca[1] = 0;                               // CHECK-NEXT: E141 ({{.*}}, line [[@LINE]]): '=' requires modifiable lvalue
  sp->y = 0;
  sp->x = 1;                               // CHECK-NEXT: E141 ({{.*}}, line [[@LINE]]): '=' requires modifiable lvalue
  *pf(1) = 2;
  pp = 0;
}
struct U { unsigned short f0; } gu;
void g(void) {
  const struct U cu = {1};
  gu.f0 = cu.f0;
  gu.f0 = 2;
  cu.f0 = 3;                               // CHECK-NEXT: E141 ({{.*}}, line [[@LINE]]): '=' requires modifiable lvalue
  gu.f0 = 4;
}
// CHECK-NEXT: total errors: 5, warnings: 0
