// Tags, member layout by the target's alignment and bit-field rules (each
// size is asserted by an array whose bound is 0, an error, when the size is
// wrong), tag and member errors, and typedef names against identifiers.
// RUN: not %ckvn -o %t.src %s 2>&1 | FileCheck %s

struct C3 { char a, b, c; };               int c3[sizeof(struct C3) == 4];
struct C1 { char a; };                     int c1[sizeof(struct C1) == 1];
struct CI { char c; int i; };              int ci[sizeof(struct CI) == 6];
struct I6 { int a[6]; };                   int i6[sizeof(struct I6) == 24];
struct CL { char c; long l; short s; };    int cl[sizeof(struct CL) == 8];
struct CD { char c; double d; };           int cd[sizeof(struct CD) == 12];
union U { char c; int i; double d; };      int u[sizeof(union U) == 8];
struct BF { unsigned char a : 3, b : 3, c : 3; };       int bf[sizeof(struct BF) == 2];
struct B20 { unsigned a : 14; unsigned b : 20; };       int b20[sizeof(struct B20) == 6];
enum Small { S0, S1 = 100 };               int es[sizeof(enum Small) == 1];
enum Wide { W0, W1 = 70000 };              int ew[sizeof(enum Wide) == 4];
enum Next { N0, N1 = 5, N2 };              int en[N2 == 6];
int offsets[&((struct CI *)0)->i == (int *)2];

struct S { int a; int a; };                // CHECK: E063 ({{.*}}, line [[@LINE]]): "a" redeclared
struct S { int b; };                       // CHECK-NEXT: E064 ({{.*}}, line [[@LINE]]): incompatible redeclaration of "S"
union S *us;                               // CHECK-NEXT: E064 ({{.*}}, line [[@LINE]]): incompatible redeclaration of "S"
enum E { A, B, A };                        // CHECK-NEXT: E063 ({{.*}}, line [[@LINE]]): "A" redeclared
struct Q { int w : 33; };                  // CHECK-NEXT: E134 ({{.*}}, line [[@LINE]]): bitfield size out of range - set to 1
struct Z { unsigned z : 0; };              // CHECK-NEXT: E206 ({{.*}}, line [[@LINE]]): 'z' named bit-field cannot have 0 width
struct R { struct R r; };                  // CHECK-NEXT: E191 ({{.*}}, line [[@LINE]]): recursive struct/union definition
int bad[sizeof(struct CI) == 5];           // CHECK-NEXT: E105 ({{.*}}, line [[@LINE]]): zero or negative array size - ignored

// A typedef name is a type where a type can stand and an identifier where
// it is declared again; a typedef of a struct keeps its tag.
typedef struct CI TCI;                     int tci[sizeof(TCI) == 6];
typedef int T;
T *tp;
int a, b;
void td(void) {
  T x;
  x = (T)a * b;
  a * b;
  { T T; T = 3; x = T; }
  x = sizeof(T) + sizeof(a);
  a = x;
}
// CHECK-NEXT: total errors: 8, warnings: 0
