// Old-style declarations of names that are not (or no longer) formal
// parameters: each is reported, the parameter keeps its entry (its
// function's declarator names it when the body starts), and the run goes
// on to the end of the file and ends with status 1.
// RUN: env COPYRIGHT=QUELSAR %python %S/Inputs/status.py 1 %ckvn -o %t.src %s 2> %t.err
// RUN: FileCheck %s < %t.err

void proto(int *p) int *p; { *p = 1; }          // CHECK: E157 ({{.*}}, line [[@LINE]]): "p" is not a formal parameter
void twice(a) int *a; int *a; { *a = 2; }       // CHECK-NEXT: E157 ({{.*}}, line [[@LINE]]): "a" is not a formal parameter
                                                // CHECK-NEXT: W091 ({{.*}}, line [[@LINE-1]]): no prototype for function "twice"
void both(int *p, int q) int *p; { *p = q; }    // CHECK-NEXT: E157 ({{.*}}, line [[@LINE]]): "p" is not a formal parameter
void other(a) int a; char *b; { b = 0; a++; }   // CHECK-NEXT: E157 ({{.*}}, line [[@LINE]]): "b" is not a formal parameter
                                                // CHECK-NEXT: W091 ({{.*}}, line [[@LINE-1]]): no prototype for function "other"
void klass(int *p) static int *p; { *p = 3; }   // CHECK-NEXT: E157 ({{.*}}, line [[@LINE]]): "p" is not a formal parameter
                                                // CHECK-NEXT: W088 ({{.*}}, line [[@LINE-1]]): "p" redeclared with different linkage
int call(int (*g)(void)) int (*g)(void); { return g(); } // CHECK-NEXT: E157 ({{.*}}, line [[@LINE]]): "g" is not a formal parameter
// CHECK-NEXT: total errors: 6, warnings: 3
