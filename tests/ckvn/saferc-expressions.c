// Safer C rules checked while operator nodes are built: each rule alone on
// a line that breaks it and on a close one that keeps it; then every rule
// at once, where no rule hides another.
// RUN: not %ckvn -w -safer29 -o %t.src %s 2>&1 | FileCheck --check-prefix=R29 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer33 -o %t.src %s 2>&1 | FileCheck --check-prefix=R33 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer34 -o %t.src %s 2>&1 | FileCheck --check-prefix=R34 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer37 -o %t.src %s 2>&1 | FileCheck --check-prefix=R37 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer38 -o %t.src %s 2>&1 | FileCheck --check-prefix=R38 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer39 -o %t.src %s 2>&1 | FileCheck --check-prefix=R39 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer44 -o %t.src %s 2>&1 | FileCheck --check-prefix=R44 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer45 -o %t.src %s 2>&1 | FileCheck --check-prefix=R45 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer50 -o %t.src %s 2>&1 | FileCheck --check-prefix=R50 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer70 -o %t.src %s 2>&1 | FileCheck --check-prefix=R70 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer79 -o %t.src %s 2>&1 | FileCheck --check-prefix=R79 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer83 -o %t.src %s 2>&1 | FileCheck --check-prefix=R83 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer101 -o %t.src %s 2>&1 | FileCheck --check-prefix=R101 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer104 -o %t.src %s 2>&1 | FileCheck --check-prefix=R104 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer106 -o %t.src %s 2>&1 | FileCheck --check-prefix=R106 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer1-127 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R29,R33,R34,R37,R38,R39,R44,R45,R50,R70,R79,R83,R101,R104,R106 %s

typedef int I;
typedef unsigned U;
typedef float F;
struct S { I m; } s;
struct T { I n; } t;
I i, j, *p, *gp;
U u;
F f, g;
I (*fp)(void);
void vf(void);
I side(void);

I own(I n)
{
  I loc, *lp;
  i = s.n;             // R29: E209 ({{.*}}, line [[@LINE]]): Safer C rule 29 violation: the use of a tag shall agree with its declaration
  i = t.n;
  i = i && (j = 1);    // R33: E209 ({{.*}}, line [[@LINE]]): Safer C rule 33 violation: the right hand side of && or || shall not contain side effects
  i = i && j;
  i = i < j && j;      // R34: E209 ({{.*}}, line [[@LINE]]): Safer C rule 34 violation: the operands of a logical && or || shall be primary expressions
  i = (i < j) && j;
  u = ~i;              // R37: E209 ({{.*}}, line [[@LINE]]): Safer C rule 37 violation: bitwise operations shall not be performed on signed integers
  u = ~u;
  u = u << 32;         // R38: E209 ({{.*}}, line [[@LINE]]): Safer C rule 38 violation: a shift count shall be between 0 and the operand width minus 1
  u = u << 31;
  u = -u;              // R39: E209 ({{.*}}, line [[@LINE]]): Safer C rule 39 violation: the unary minus shall not be applied to an unsigned expression
  i = -i;
  i = (I)i;            // R44: E209 ({{.*}}, line [[@LINE]]): Safer C rule 44 violation: redundant explicit casts should not be used
  i = (I)u;  
  p = (I *)u;          // R45: E209 ({{.*}}, line [[@LINE]]): Safer C rule 45 violation: type casting from any type to/from pointers shall not be used
  u = (U)i;       
  i = f == g;          // R50: E209 ({{.*}}, line [[@LINE]]): Safer C rule 50 violation: F.P. variables shall not be tested for exact equality or inequality
  i = f <= g;
  i = own(n);          // R70: E209 ({{.*}}, line [[@LINE]]): Safer C rule 70 violation: functions shall not call themselves
  i = side();
  i = vf() + 1;        // R79: E209 ({{.*}}, line [[@LINE]]): Safer C rule 79 violation: the values returned by 'void' functions shall not be used
  vf();
  p = p + 1;           // R101: E209 ({{.*}}, line [[@LINE]]): Safer C rule 101 violation: pointer arithmetic should not be used
  i = p[1];
  fp = fp + 1;         // R101: E209 ({{.*}}, line [[@LINE]]): Safer C rule 101 violation: pointer arithmetic should not be used
                       // R104: E209 ({{.*}}, line [[@LINE-1]]): Safer C rule 104 violation: non-constant pointers to functions shall not be used
  i = (*fp)();
  gp = &loc;           // R106: E209 ({{.*}}, line [[@LINE]]): Safer C rule 106 violation: an automatic address may not be assigned to a longer lived object
  lp = &loc;
  return 0;
}

I void_value(void) { return vf(); }   // R79: E209 ({{.*}}, line [[@LINE]]): Safer C rule 79 violation: the values returned by 'void' functions shall not be used
                                        // R83: E209 ({{.*}}, line [[@LINE-1]]): Safer C rule 83 violation: every exit point shall have a 'return' of the declared return type
I int_value(void) { return side(); }
