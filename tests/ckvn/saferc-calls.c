// Safer C rules checked where calls meet their prototypes: each rule alone
// on a line that breaks it and on a close one that keeps it; then every
// rule at once, where no rule hides another.
// RUN: not %ckvn -w -safer71 -o %t.src %s 2>&1 | FileCheck --check-prefix=R71 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer78 -o %t.src %s 2>&1 | FileCheck --check-prefix=R78 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer80 -o %t.src %s 2>&1 | FileCheck --check-prefix=R80 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer1-127 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R71,R78,R80 %s

typedef int I;
I noproto();
I proto(void);
I two(I, I);
void nothing(void);

void use(void)
{
  noproto();            // R71: E209 ({{.*}}, line [[@LINE]]): Safer C rule 71 violation: function prototypes shall be visible at the definition and call
  noproto();
  two(1);               // R78: E209 ({{.*}}, line [[@LINE]]): Safer C rule 78 violation: the number of actual parameters shall match the prototype
  two(1, 2);
  two(1, 2, 3);         // R78: E209 ({{.*}}, line [[@LINE]]): Safer C rule 78 violation: the number of actual parameters shall match the prototype
  two(nothing(), 2);    // R80: E209 ({{.*}}, line [[@LINE]]): Safer C rule 80 violation: void expressions shall not be passed as function parameters
  two(proto(), 2);
}
