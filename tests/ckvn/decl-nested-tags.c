// Members go to the innermost struct or union whose body is being read:
// after an inner body ends, the outer one takes the members again.
// RUN: not %ckvn -w -o %t.src %s 2>&1 | FileCheck %s

struct out {
  int a;
  struct in {
    int b;
    union un { char c; long d; } u;
    int a;                              /* the inner struct's own "a" */
  } x;
  int b;                                /* the outer struct's "b" */
  int a;                                // CHECK: E063 ({{.*}}, line [[@LINE]]): "a" redeclared
  char e;
};
struct in2 { int b; int b; };           // CHECK-NEXT: E063 ({{.*}}, line [[@LINE]]): "b" redeclared
// Sizes: un 4, in 12, out 4 + 12 + 4 + 1 rounded up to a halfword (the
// refused "a" takes no room).
int check_un[sizeof(union un) == 4 ? 1 : -1];
int check_in[sizeof(struct in) == 12 ? 1 : -1];
int check_out[sizeof(struct out) == 22 ? 1 : -1];
// CHECK-NEXT: total errors: 2, warnings: 0
