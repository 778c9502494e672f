// Safer C rules of declarations meeting earlier ones, each run alone: every
// rule has a line that breaks it (its check stands on that line) and a close
// one that does not; no other Safer C message may appear.
// RUN: not %ckvn -w -safer12 -o %t.src %s 2>&1 | FileCheck --check-prefix=R12 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer13 -o %t.src %s 2>&1 | FileCheck --check-prefix=R13 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer17 -o %t.src %s 2>&1 | FileCheck --check-prefix=R17 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer21 -o %t.src %s 2>&1 | FileCheck --check-prefix=R21 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer24 -o %t.src %s 2>&1 | FileCheck --check-prefix=R24 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer26 -o %t.src %s 2>&1 | FileCheck --check-prefix=R26 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer28 -o %t.src %s 2>&1 | FileCheck --check-prefix=R28 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer72 -o %t.src %s 2>&1 | FileCheck --check-prefix=R72 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer74 -o %t.src %s 2>&1 | FileCheck --check-prefix=R74 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer102 -o %t.src %s 2>&1 | FileCheck --check-prefix=R102 --implicit-check-not='Safer C' %s
// All of them at once: no rule hides another.
// RUN: not %ckvn -w -safer12,13,17,21,24,26,28,72,74,102 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R12,R13,R17,R21,R24,R26,R28,R72,R74,R102 --implicit-check-not='Safer C' %s

typedef int T;
typedef unsigned U;
typedef void V;
T t13;
T *pt13;
int x13;                      // R13: E209 ({{.*}}, line [[@LINE]]): Safer C rule 13 violation: specific-length typedefs should be used instead of the basic types

// One name in two name spaces: a tag and an object, a label and an object.
struct tag12 { T m; };
T other12;
T tag12;                      // R12: E209 ({{.*}}, line [[@LINE]]): Safer C rule 12 violation: the same identifier shall not be used in multiple name spaces
T m;                          // R12: E209 ({{.*}}, line [[@LINE]]): Safer C rule 12 violation

typedef T word17;
T hide21;
V scopes(T word)
{
  T inner21 = word;
  T hide21 = inner21;         // R21: E209 ({{.*}}, line [[@LINE]]): Safer C rule 21 violation: identifiers shall not hide identifiers in an outer scope
  T word17 = hide21;          // R21: E209 ({{.*}}, line [[@LINE]]): Safer C rule 21 violation
                              // R17: E209 ({{.*}}, line [[@LINE-1]]): Safer C rule 17 violation: typedef names should not be reused
  if (word) { goto done12; }
  goto other12;               // R12: E209 ({{.*}}, line [[@LINE]]): Safer C rule 12 violation
done12:
other12:
  inner21 = word17;
}

static T in24;
static T in24;
extern T both24;
static T both24;              // R24: E209 ({{.*}}, line [[@LINE]]): Safer C rule 24 violation: identifiers shall not have both internal and external linkage

extern T same26;
extern T same26;
extern T diff26;
extern U diff26;             // R26: E209 ({{.*}}, line [[@LINE]]): Safer C rule 26 violation: multiple declarations for objects or functions shall be compatible

V storage28(T k)
{
  T plain28 = k;
  register T r28 = 1;         // R28: E209 ({{.*}}, line [[@LINE]]): Safer C rule 28 violation: the 'register' storage class specifier should not be used
  r28 = r28 + plain28;
}

T same72(T a);
T same72(T a) { return a; }
T diff72(T a);
T diff72(U a) { return 0; }   // R72: E209 ({{.*}}, line [[@LINE]]): Safer C rule 72 violation: the function prototype of the declaration shall match the definition

T name74(T a, T b);
T name74(T a, T b) { return a + b; }
T rename74(T a, T b);
T rename74(T a, T c) { return a + c; }   // R74: E209 ({{.*}}, line [[@LINE]]): Safer C rule 74 violation: parameter identifiers shall be identical for declaration/definition

T **two102;
T ***three102;                // R102: E209 ({{.*}}, line [[@LINE]]): Safer C rule 102 violation: no more than 2 levels of pointer indirection should be used
