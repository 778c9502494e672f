// Safer C rules of the source reader, the macro processor and the
// directives, each run alone: every rule has a line that breaks it (its
// check stands on that line) and a close one that does not; no other Safer C
// message may appear.
// RUN: not %ckvn -w -safer7 -o %t.src %s 2>&1 | FileCheck --check-prefix=R7 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer9 -o %t.src %s 2>&1 | FileCheck --check-prefix=R9 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer87 -o %t.src %s 2>&1 | FileCheck --check-prefix=R87 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer88 -o %t.src %s 2>&1 | FileCheck --check-prefix=R88 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer89 -o %t.src %s 2>&1 | FileCheck --check-prefix=R89 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer91 -o %t.src %s 2>&1 | FileCheck --check-prefix=R91 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer92 -o %t.src %s 2>&1 | FileCheck --check-prefix=R92 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer94 -o %t.src %s 2>&1 | FileCheck --check-prefix=R94 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer96 -o %t.src %s 2>&1 | FileCheck --check-prefix=R96 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer97 -o %t.src %s 2>&1 | FileCheck --check-prefix=R97 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer98 -o %t.src %s 2>&1 | FileCheck --check-prefix=R98 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer100 -o %t.src %s 2>&1 | FileCheck --check-prefix=R100 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer114 -o %t.src %s 2>&1 | FileCheck --check-prefix=R114 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer120 -o %t.src %s 2>&1 | FileCheck --check-prefix=R120 --implicit-check-not='Safer C' %s
// All of them at once: no rule hides another.
// RUN: not %ckvn -w -safer7,9,87,88,89,91,92,94,96,97,98,100,114,120 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R7,R9,R87,R88,R89,R91,R92,R94,R96,R97,R98,R100,R114,R120 --implicit-check-not='Safer C' %s

/* Includes come first; only directives and comments before them. */
#include "Inputs/saferc-empty.h"
#include "Inputs/safer'c.h"        // R88: E209 ({{.*}}, line [[@LINE]]): Safer C rule 88 violation: non-standard characters shall not occur in #include directives
#include Inputs/saferc-empty.h     // R89: E209 ({{.*}}, line [[@LINE]]): Safer C rule 89 violation: #include shall be followed by either <filename> or "filename"
int first87;
#include "Inputs/saferc-empty.h"   // R87: E209 ({{.*}}, line [[@LINE]]): Safer C rule 87 violation: #include shall only be preceded by another directives or comments

int tri7 = 3 ^ 1;   /* what? */
int tri7b = 3 ??' 1;               // R7: E209 ({{.*}}, line [[@LINE]]): Safer C rule 7 violation: trigraphs shall not be used

/* one / * two */
/* one /* two */                   // R9: E209 ({{.*}}, line [[@LINE]]): Safer C rule 9 violation: comments shall not be nested

#define ONE 1
#undef ONE                         // R92: E209 ({{.*}}, line [[@LINE]]): Safer C rule 92 violation: '#undef' should not be used
// An #undef that removed a definition looks the name up once more.
                                   // R92: E209 ({{.*}}, line [[@LINE-2]]): Safer C rule 92 violation
#define X114 1
#define _X114 1                    // R114: E209 ({{.*}}, line [[@LINE]]): Safer C rule 114 violation: reserved and standard library names shall not be redefined
#define NULL 0                     // R114: E209 ({{.*}}, line [[@LINE]]): Safer C rule 114 violation

#define SUM(a, b) ((a) + (b))
int sum94 = SUM(1, 2);
int part94 = SUM(1);               // R94: E209 ({{.*}}, line [[@LINE]]): Safer C rule 94 violation: a function-like macro shall not be used without all arguments

#define WRAPPED(a) ((a) * 2)
#define BARE(a) (a * 2)            // R96: E209 ({{.*}}, line [[@LINE]]): Safer C rule 96 violation: macro definitions/parameters should be enclosed in parentheses
#define OPEN(a) (a) * 2            // R96: E209 ({{.*}}, line [[@LINE]]): Safer C rule 96 violation

#define CAT2(a, b) (x ## y)
#define CAT3(a, b) (x ## y ## z)   // R98: E209 ({{.*}}, line [[@LINE]]): Safer C rule 98 violation: a macro definition shall contain at most one # or ## operator

#define TWO 2
#if TWO
#endif
#if THREE                          // R97: E209 ({{.*}}, line [[@LINE]]): Safer C rule 97 violation: don't use undefined identifiers in pre-processing directives
#endif
#if defined TWO && defined(TWO)
#endif
#if defined(TWO                    // R100: E209 ({{.*}}, line [[@LINE]]): Safer C rule 100 violation: 'defined' shall only be used in one of the two standard forms
#endif

struct pair { int a; int b; };
#define offsetof(t, m) ((int)&((t *)0)->m)   // R114: E209 ({{.*}}, line [[@LINE]]): Safer C rule 114 violation
                                             // R96: E209 ({{.*}}, line [[@LINE-1]]): Safer C rule 96 violation
#define offset_of(t, m) ((int)&((t *)0)->m)  // R96: E209 ({{.*}}, line [[@LINE]]): Safer C rule 96 violation
int off120 = offset_of(struct pair, b);
int at120 = offsetof(struct pair, b);        // R120: E209 ({{.*}}, line [[@LINE]]): Safer C rule 120 violation: the macro 'offsetof()' shall not be used

int block91(void)
{
#define IN91 2                     // R91: E209 ({{.*}}, line [[@LINE]]): Safer C rule 91 violation: macros shall not be defined/undefined within a block
  return IN91;
}
