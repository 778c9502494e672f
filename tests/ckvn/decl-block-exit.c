// The end of a block after many blocks that declared the same names: a
// redeclaration in a deep block is still found, and the block-level
// declarations that move to file scope are checked at the block's end in
// the table's order (bucket order: "a" before "b", whatever the source
// order), each against the file-scope declaration of its name.
// RUN: not %ckvn -w -o %t.src %s 2>&1 | FileCheck %s

int a;
int b;
double c(void);
int g(int k)
{
  int r = 0;
  { int t = k + 1; r += t; }
  { int t = k + 2; r += t; }
  { int t = k + 3; r += t; { int t = 4; r += t; { int a = 5; r += a; } } }
  {
    extern long b;
    extern long a;
    int c(void);                        // CHECK: E064 ({{.*}}, line [[@LINE]]): incompatible redeclaration of "c"
    int t = 5;
    r += t + a + b;
  }
  // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-1]]): incompatible redeclaration of "a"
  // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-2]]): incompatible redeclaration of "b"
  // CHECK-NEXT: E064 ({{.*}}, line [[@LINE-3]]): incompatible redeclaration of "c"
  { int t = 7; r += t; }
  { { extern char b; } }                // CHECK-NEXT: E064 ({{.*}}, line [[@LINE]]): incompatible redeclaration of "b"
  return r + a + b;
}

int h(int k)
{
  { int t = k; k += t; }
  { int t = k; k += t; { int t = k; k += t; } }
  { { { int t = 1; int t = 2;           // CHECK-NEXT: E033 ({{.*}}, line [[@LINE]]): "t" redefined
        k += t; } } }
  return k;
}
// CHECK-NEXT: total errors: 6, warnings: 0
