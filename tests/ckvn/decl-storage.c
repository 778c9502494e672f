// Storage classes by scope level and kind: the keywords the table refuses
// are reported once, at the declaration, and the declaration goes on.
// RUN: not %ckvn -w -o %t.src %s 2>&1 | FileCheck %s

int o0; extern int o1; static int o2; typedef int o4;
auto int o3;                   // CHECK: E062 ({{.*}}, line [[@LINE]]): bad storage class for "o3"
register int o5;               // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "o5"
int f0(void); extern int f1(void); static int f2(void); typedef int f4(void);
auto int f3(void);             // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "f3"
register int f5(void);         // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "f5"

// Old-style parameters: only register (or nothing) is allowed, and a
// refused one is still taken as the parameter.
int p(a0, a1, a2, a3, a4, a5, a6)
  int a0; register int a5;
  extern int a1;               // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "a1"
  static int a2;               // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "a2"
  auto int a3;                 // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "a3"
  typedef int a4;              // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "a4"
  int a6(void);                /* a function parameter is a pointer to it */
{ return a0 + a1 + a2 + a3 + a4 + a5; }

// Prototype parameters.
int q(int b0, register int b5,
      extern int b1,           // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "b1"
      static int b2,           // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "b2"
      auto int b3);            // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "b3"

// Block scope: every class of an object; functions neither auto nor register.
void r(void) {
  int l0; extern int l1; static int l2; auto int l3; typedef int l4; register int l5;
  int g0(void); extern int g1(void); static int g2(void); typedef int g4(void);
  auto int g3(void);           // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "g3"
  register int g5(void);       // CHECK-NEXT: E062 ({{.*}}, line [[@LINE]]): bad storage class for "g5"
}
// CHECK-NEXT: total errors: 13, warnings: 0
