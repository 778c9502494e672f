// Safer C rules checked where statements join a function's flow list:
// each rule alone on a line that breaks it and on a close one that keeps
// it; then every rule at once, where no rule hides another.
// RUN: not %ckvn -w -safer46 -o %t.src %s 2>&1 | FileCheck --check-prefix=R46 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer52 -o %t.src %s 2>&1 | FileCheck --check-prefix=R52 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer53 -o %t.src %s 2>&1 | FileCheck --check-prefix=R53 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer62 -o %t.src %s 2>&1 | FileCheck --check-prefix=R62 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer63 -o %t.src %s 2>&1 | FileCheck --check-prefix=R63 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer64 -o %t.src %s 2>&1 | FileCheck --check-prefix=R64 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer85 -o %t.src %s 2>&1 | FileCheck --check-prefix=R85 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer1-127 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R46,R52,R53,R62,R63,R64,R85 %s

typedef int I;
I i;
void fn(void);

I use(void)
{
  i + 1;                                                // R53: E209 ({{.*}}, line [[@LINE]]): Safer C rule 53 violation: all non-null statements shall have a side-effect
  i = 1;
  fn;                                                   // R53: E209 ({{.*}}, line [[@LINE]]): Safer C rule 53 violation: all non-null statements shall have a side-effect
                                                        // R85: E209 ({{.*}}, line [[@LINE-1]]): Safer C rule 85 violation: function calls with no parameters should have empty parentheses
  fn();
  i = i + i++;                                          // R46: E209 ({{.*}}, line [[@LINE]]): Safer C rule 46 violation: the value of an expression shall be evaluation order independent
  i = i++;
  switch (i) { case 1: i = 2; break; }                  // R62: E209 ({{.*}}, line [[@LINE]]): Safer C rule 62 violation: all 'switch' statements should contain a final 'default' case
  switch (i) { case 1: i = 2; break; default: break; }
  switch (i < 2) { case 1: i = 2; break; default: break; }   // R63: E209 ({{.*}}, line [[@LINE]]): Safer C rule 63 violation: a 'switch' expression should not represent a Boolean case
  switch (i - 2) { case 1: i = 2; break; default: break; }
  switch (i) { default: break; }                        // R64: E209 ({{.*}}, line [[@LINE]]): Safer C rule 64 violation: every 'switch' shall have at least one 'case'
  if (i) { return 1; }
  i = 3;
  return i;
  i = 4;                                                // R52: E209 ({{.*}}, line [[@LINE]]): Safer C rule 52 violation: there shall be no unreachable code
}
