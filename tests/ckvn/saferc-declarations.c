// Safer C rules of declarations and function definitions, each run alone:
// every rule has a line that breaks it (its check stands on that line) and a
// close one that does not; no other Safer C message may appear.
// RUN: not %ckvn -w -safer14 -o %t.src %s 2>&1 | FileCheck --check-prefix=R14 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer30 -o %t.src %s 2>&1 | FileCheck --check-prefix=R30 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer31 -o %t.src %s 2>&1 | FileCheck --check-prefix=R31 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer68 -o %t.src %s 2>&1 | FileCheck --check-prefix=R68 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer73 -o %t.src %s 2>&1 | FileCheck --check-prefix=R73 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer75 -o %t.src %s 2>&1 | FileCheck --check-prefix=R75 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer113 -o %t.src %s 2>&1 | FileCheck --check-prefix=R113 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer115 -o %t.src %s 2>&1 | FileCheck --check-prefix=R115 --implicit-check-not='Safer C' %s
// All of them at once: no rule hides another.
// RUN: not %ckvn -w -safer14,30,31,68,73,75,113,115 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R14,R30,R31,R68,R73,R75,R113,R115 --implicit-check-not='Safer C' %s

unsigned char uc14;
signed char sc14;
typedef char text14;
char c14;                     // R14: E209 ({{.*}}, line [[@LINE]]): Safer C rule 14 violation: use 'unsigned char' or 'signed char' instead of plain 'char'
int size14 = sizeof(char *);  // R14: E209 ({{.*}}, line [[@LINE]]): Safer C rule 14 violation

int locals30(void)
{
  static int s30;
  int i30 = 0;
  int u30;                    // R30: E209 ({{.*}}, line [[@LINE]]): Safer C rule 30 violation: all automatics shall be initialized before being used
  u30 = i30;
  return u30 + s30;
}

int braced31[2][2] = { { 1, 2 }, { 3, 4 } };
int flat31[2][2] = { 1, 2, 3, 4 };   // R31: E209 ({{.*}}, line [[@LINE]]): Safer C rule 31 violation: braces shall be used in the initialization of arrays and structures

int file68(void);
void block68(void)
{
  int ext68(void);            // R68: E209 ({{.*}}, line [[@LINE]]): Safer C rule 68 violation: functions shall always be declared at file scope
  int locals30(void);         // R68: E209 ({{.*}}, line [[@LINE]]): Safer C rule 68 violation
}

void named73(int a, int b);
void unnamed73(int, int);
void mixed73(int a, int);     // R73: E209 ({{.*}}, line [[@LINE]]): Safer C rule 73 violation: identifiers shall be given for all prototype parameters or for none
void none73(void);

int typed75(void) { return 1; }
static untyped75(void) { return 1; }
implicit75(void) { return 1; }   // R75: E209 ({{.*}}, line [[@LINE]]): Safer C rule 75 violation: every function shall have an explicit return type

struct named113 { unsigned int a : 3; unsigned int b : 5; };
struct gap113 {
  unsigned int a : 3;
  unsigned int : 5;           // R113: E209 ({{.*}}, line [[@LINE]]): Safer C rule 113 violation: all struct/union members shall be named
};

int absolute(int v) { return v < 0 ? -v : v; }
int abs(int v) { return v < 0 ? -v : v; }   // R115: E209 ({{.*}}, line [[@LINE]]): Safer C rule 115 violation: standard library function names shall not be reused
