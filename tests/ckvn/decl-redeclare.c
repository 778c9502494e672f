// Redeclarations at file and block scope: what is kept silently, what is a
// warning and what is an error, each at the line of the later declaration.
// RUN: not %ckvn -o %t.src %s 2>&1 | FileCheck %s
// With -AT old-style parameters are promoted before the comparison.
// RUN: not %ckvn -AT -o %t2.src %s 2>&1 | FileCheck --check-prefix=PROMOTE %s

int a = 1;
int a = 2;                              // CHECK: E033 ({{.*}}, line [[@LINE]]): "a" redefined
typedef int T; typedef int T;           // CHECK-NEXT: E033 ({{.*}}, line [[@LINE]]): "T" redefined
extern int x; static int x;             /* extern then static: accepted */
int y; static int y;                    // CHECK-NEXT: W088 ({{.*}}, line [[@LINE]]): "y" redeclared with different linkage
static int f(void); int f(void) { return 0; } // CHECK-NEXT: W088 ({{.*}}, line [[@LINE]]): "f" redeclared with different linkage
int i1; long i1;                        // CHECK-NEXT: E064 ({{.*}}, line [[@LINE]]): incompatible redeclaration of "i1"
int *p1; int p1[3];                     // CHECK-NEXT: E106 ({{.*}}, line [[@LINE]]): different constructors
                                        // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-1]]): incompatible redeclaration of "p1"
int v1[2]; int v1[3];                   // CHECK-NEXT: E107 ({{.*}}, line [[@LINE]]): different array sizes
                                        // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-1]]): incompatible redeclaration of "v1"
extern int v2[]; int v2[10];            /* the bound is added */
int g(int); int g(long);                // CHECK-NEXT: E108 ({{.*}}, line [[@LINE]]): different types
                                        // CHECK-NEXT: I111 ({{.*}}, line [[@LINE-1]]): parameter list does not match earlier prototype
                                        // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-2]]): incompatible redeclaration of "g"
int h(); int h(int, ...);               // CHECK-NEXT: E097 ({{.*}}, line [[@LINE]]): "..." incompatible with old-style prototype
                                        // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-1]]): incompatible redeclaration of "h"
// An old-style definition against a prototype: char matches char unless
// promoted, float matches double only when promoted.
int k(int a, char b);
int k(x, y) int x; char y; { return x + y; }
// PROMOTE: E108 ({{.*}}, line [[@LINE-1]]): different types
// PROMOTE-NEXT: I111 ({{.*}}, line [[@LINE-2]]): parameter list does not match earlier prototype
// PROMOTE-NEXT: E064 ({{.*}}, line [[@LINE-3]]): incompatible redeclaration of "k"
// PROMOTE-NOT: "k4"
int k4(double d);
int k4(f) float f; { return (int)f; }
// CHECK-NEXT: E108 ({{.*}}, line [[@LINE-1]]): different types
// CHECK-NEXT: I111 ({{.*}}, line [[@LINE-2]]): parameter list does not match earlier prototype
// CHECK-NEXT: E064 ({{.*}}, line [[@LINE-3]]): incompatible redeclaration of "k4"
int k3(char *p, int (*f)(void), long a[]);
int k3(p, f, a) char *p; int (*f)(void); long a[]; { return *p + f() + (int)a[0]; }
int m(); int m(int a) { return a; }     /* a prototype completes an old-style declaration */
int n1(void) { return n2(1); }          // CHECK-NEXT: W091 ({{.*}}, line [[@LINE]]): no prototype for function "n2"
int n2(int a) { return a; }             // CHECK-NEXT: W013 ({{.*}}, line [[@LINE]]): prototype after forward call or old style declaration - ignored
struct S1 { int a; }; union S1 *u1;     // CHECK-NEXT: E064 ({{.*}}, line [[@LINE]]): incompatible redeclaration of "S1"
int T2; int T2(void);                   // CHECK-NEXT: E106 ({{.*}}, line [[@LINE]]): different constructors
                                        // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-1]]): incompatible redeclaration of "T2"
void blk(void) {
  int q;
  int q;                                // CHECK-NEXT: E033 ({{.*}}, line [[@LINE]]): "q" redefined
  { int q; q = 1; }                     /* an inner block may hide */
  q = 2;
}
// CHECK-NEXT: W066 ({{.*}}, line [[@LINE-1]]): function "blk": variable "q" not used
// CHECK-NEXT: total errors: 17, warnings: 5
