// Safer C rules checked where operands are resolved, converted and
// compared, and where constants are folded: each rule alone on a line that
// breaks it and on a close one that keeps it; then every rule at once,
// where no rule hides another.
// RUN: not %ckvn -w -safer20 -o %t.src %s 2>&1 | FileCheck --check-prefix=R20 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer43 -o %t.src %s 2>&1 | FileCheck --check-prefix=R43 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer105 -o %t.src %s 2>&1 | FileCheck --check-prefix=R105 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer119 -o %t.src %s 2>&1 | FileCheck --check-prefix=R119 --implicit-check-not="Safer C" %s
// RUN: not %ckvn -w -safer1-127 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R20,R43,R105,R119 %s

typedef int I;
typedef unsigned U;
typedef unsigned char UC;
typedef signed char SC;
typedef double D;
typedef float F;
extern I errno;
I errnum;
I f1(I), f2(SC *), f3(I), narrow(SC);
I (*fp)(I);
SC c;
I i;
U u;
UC uc;
D d;
F fl;

I use(void)
{
  undeclared();         // R20: E209 ({{.*}}, line [[@LINE]]): Safer C rule 20 violation: all object and function identifiers shall be declared before use
  f1(1);
  i = i + u;            // R43: E209 ({{.*}}, line [[@LINE]]): Safer C rule 43 violation: don't use implicit conversions which may result in information loss
  i = i + uc;
  c = i;                // R43: E209 ({{.*}}, line [[@LINE]]): Safer C rule 43 violation: don't use implicit conversions which may result in information loss
  i = c;
  c = -5 + 2;
  fl = d;               // R43: E209 ({{.*}}, line [[@LINE]]): Safer C rule 43 violation: don't use implicit conversions which may result in information loss
  d = fl;
  narrow(i);            // R43: E209 ({{.*}}, line [[@LINE]]): Safer C rule 43 violation: don't use implicit conversions which may result in information loss
  narrow(c);
  c = 300;              // R43: E209 ({{.*}}, line [[@LINE]]): Safer C rule 43 violation: don't use implicit conversions which may result in information loss
  c = 100;
  fp = f2;              // R105: E209 ({{.*}}, line [[@LINE]]): Safer C rule 105 violation: functions assigned to the same pointer shall be of indentical type
  fp = f3;
  i = errno;            // R119: E209 ({{.*}}, line [[@LINE]]): Safer C rule 119 violation: 'errno' should not be used
  i = errnum;
  return i;
}
