// Safer C rules checked where declarators and parameter lists are typed:
// each rule alone on a line that breaks it and on a close one that keeps
// it; then every rule at once, where no rule hides another.
// RUN: not %ckvn -w -safer20 -o %t.src %s 2>&1 | FileCheck --check-prefix=R20 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer69 -o %t.src %s 2>&1 | FileCheck --check-prefix=R69 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer71 -o %t.src %s 2>&1 | FileCheck --check-prefix=R71 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer76 -o %t.src %s 2>&1 | FileCheck --check-prefix=R76 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer1-127 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R20,R69,R71,R76 %s

typedef int I;
I vararg(I n, ...);                     // R69: E209 ({{.*}}, line [[@LINE]]): Safer C rule 69 violation: functions with variable number of arguments shall not be used
I fixed(I n);

I untyped(I);
I untyped(a) { return a; }              // R20: E209 ({{.*}}, line [[@LINE]]): Safer C rule 20 violation: all object and function identifiers shall be declared before use
I declared(I);
I declared(a) I a; { return a; }

I old(a) I a; { return a; }             // R71: E209 ({{.*}}, line [[@LINE]]): Safer C rule 71 violation: function prototypes shall be visible at the definition and call
I empty() { return 0; }                 // R76: E209 ({{.*}}, line [[@LINE]]): Safer C rule 76 violation: functions with no parameters shall have a 'void' parameter list
                                        // R71: E209 ({{.*}}, line [[@LINE-1]]): Safer C rule 71 violation: function prototypes shall be visible at the definition and call
I none(void);
I none() { return 0; }
