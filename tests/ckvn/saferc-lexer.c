// Safer C rules of the lexer, each run alone: every rule has a line that
// breaks it (its check stands on that line) and a close one that does not;
// no other Safer C message may appear.
// RUN: not %ckvn -w -Ak -safer1 -o %t.src %s 2>&1 | FileCheck --check-prefix=R1 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer5 -o %t.src %s 2>&1 | FileCheck --check-prefix=R5 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer8 -o %t.src %s 2>&1 | FileCheck --check-prefix=R8 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer11 -o %t.src %s 2>&1 | FileCheck --check-prefix=R11 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer19 -o %t.src %s 2>&1 | FileCheck --check-prefix=R19 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer90 -o %t.src %s 2>&1 | FileCheck --check-prefix=R90 --implicit-check-not='Safer C' %s
// All of them at once: no rule hides another.
// RUN: not %ckvn -w -Ak -safer1,5,8,11,19,90 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R1,R5,R8,R11,R19,R90 --implicit-check-not='Safer C' %s

int __far *far1;
_near int near1;                   // R1: E209 ({{.*}}, line [[@LINE]]): Safer C rule 1 violation: no language extensions shall be used

int dollar5 = 1; /* @ */
int at5 = 1; @                     // R5: E209 ({{.*}}, line [[@LINE]]): Safer C rule 5 violation: only use characters defined by the C standard

int narrow8 = 'a';
int wide8 = L'a';                  // R8: E209 ({{.*}}, line [[@LINE]]): Safer C rule 8 violation: multibyte characters and wide string literals shall not be used
unsigned size8 = sizeof L"ab";     // R8: E209 ({{.*}}, line [[@LINE]]): Safer C rule 8 violation
int pair8 = 'ab';                  // R8: E209 ({{.*}}, line [[@LINE]]): Safer C rule 8 violation

int a_name_of_thirty_one_characters;
int a_name_of_thirty_two_characters_;   // R11: E209 ({{.*}}, line [[@LINE]]): Safer C rule 11 violation: identifiers shall not rely on significance of more than 31 characters

int zero19 = 0;
int hex19 = 0x10;
int oct19 = 010;                   // R19: E209 ({{.*}}, line [[@LINE]]): Safer C rule 19 violation: octal constants (other than zero) shall not be used

#define TEN 10
#define NEG -1
int ten90 = TEN;
int neg90 = NEG;                   // R90: E209 ({{.*}}, line [[@LINE]]): Safer C rule 90 violation: plain macros shall only be used for constants/qualifiers/specifiers
