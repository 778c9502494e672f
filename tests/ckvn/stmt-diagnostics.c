// Statement diagnostics as users see them, each at the line of the
// statement: labels, jumps, switch records and unreachable code.
// RUN: not %ckvn -o %t.src %s 2>&1 | FileCheck %s

int a;
void s1(int p) {
  switch (p) { case 1: a = 2; case 1: a = 3; default: ; default: ; }
  // CHECK: E102 ({{.*}}, line [[@LINE-1]]): duplicate case or default label
  // CHECK-NEXT: E102 ({{.*}}, line [[@LINE-2]]): duplicate case or default label
  switch (p) { a = 5; case 2: break; } // CHECK-NEXT: W135 ({{.*}}, line [[@LINE]]): statement not reached
  case 3: a = 1;                       // CHECK-NEXT: E100 ({{.*}}, line [[@LINE]]): case or default label not inside switch
  default: a = 2;                      // CHECK-NEXT: E100 ({{.*}}, line [[@LINE]]): case or default label not inside switch
  break;                               // CHECK-NEXT: E070 ({{.*}}, line [[@LINE]]): 'break' outside loop or switch
  continue;                            // CHECK-NEXT: E075 ({{.*}}, line [[@LINE]]): 'continue' outside a loop
  goto out;
  goto missing;                        // CHECK-NEXT: W135 ({{.*}}, line [[@LINE]]): statement not reached
  out: ;
  out: ;                               // CHECK-NEXT: E060 ({{.*}}, line [[@LINE]]): label "out" multiple defined
}                                      // CHECK-NEXT: E115 ({{.*}}, line [[@LINE]]): label "missing" undefined
void s2(void) {
  for (;;) { }
  a = 1;                               // CHECK-NEXT: W135 ({{.*}}, line [[@LINE]]): statement not reached
}
void s3(void) {
  while (1) { }
  a = 1;                               // CHECK-NEXT: W135 ({{.*}}, line [[@LINE]]): statement not reached
}
void s4(void) {
  return;
  a = 1;                               // CHECK-NEXT: W135 ({{.*}}, line [[@LINE]]): statement not reached
}
void s5(void) { return 1; }            // CHECK-NEXT: E125 ({{.*}}, line [[@LINE]]): function cannot return anything
int s6(void) { return; }               // CHECK-NEXT: W123 ({{.*}}, line [[@LINE]]): function should return something
void s7(void) { unused: ; }            // CHECK-NEXT: W116 ({{.*}}, line [[@LINE]]): label "unused" not referenced
struct T { int x; };
int s8(struct T t) { switch (t) { case 1: ; } return 0; } // CHECK-NEXT: E038 ({{.*}}, line [[@LINE]]): non integral switch expression
int s9(int p) { switch (p) { case p: ; } return 0; }      // CHECK-NEXT: E079 ({{.*}}, line [[@LINE]]): constant expression expected
int s10(int p) {
  switch (p) {
  case 1: switch (a) { case 1: case 2: break; } // the inner switch has its own values
  case 2: a = 2;
  case 1: a = 3;                       // CHECK-NEXT: E102 ({{.*}}, line [[@LINE]]): duplicate case or default label
  case 3: switch (a) { case 3: a = 4; case 3: a = 5; } // CHECK-NEXT: E102 ({{.*}}, line [[@LINE]]): duplicate case or default label
  }
  return 0;
}
// CHECK-NEXT: total errors: 13, warnings: 7
