// Safer C rules of statements and expressions, each run alone: every rule
// has a line that breaks it (its check stands on that line) and a close one
// that does not; no other Safer C message may appear.
// RUN: not %ckvn -w -safer40 -o %t.src %s 2>&1 | FileCheck --check-prefix=R40 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer42 -o %t.src %s 2>&1 | FileCheck --check-prefix=R42 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer54 -o %t.src %s 2>&1 | FileCheck --check-prefix=R54 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer55 -o %t.src %s 2>&1 | FileCheck --check-prefix=R55 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer56 -o %t.src %s 2>&1 | FileCheck --check-prefix=R56 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer57 -o %t.src %s 2>&1 | FileCheck --check-prefix=R57 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer58 -o %t.src %s 2>&1 | FileCheck --check-prefix=R58 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer59 -o %t.src %s 2>&1 | FileCheck --check-prefix=R59 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer60 -o %t.src %s 2>&1 | FileCheck --check-prefix=R60 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer61 -o %t.src %s 2>&1 | FileCheck --check-prefix=R61 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer82 -o %t.src %s 2>&1 | FileCheck --check-prefix=R82 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer83 -o %t.src %s 2>&1 | FileCheck --check-prefix=R83 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer84 -o %t.src %s 2>&1 | FileCheck --check-prefix=R84 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer3 -o %t.src %s 2>&1 | FileCheck --check-prefix=R3 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer35 -o %t.src %s 2>&1 | FileCheck --check-prefix=R35 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer65 -o %t.src %s 2>&1 | FileCheck --check-prefix=R65 --implicit-check-not='Safer C' %s
// All of them at once: no rule hides another.
// RUN: not %ckvn -w -safer40,42,54,55,56,57,58,59,60,61,82,83,84,3,35,65 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R40,R42,R54,R55,R56,R57,R58,R59,R60,R61,R82,R83,R84,R3,R35,R65 --implicit-check-not='Safer C' %s

int a, b, n, v[4];
float fl;
int next(void);

void sizes(void)
{
  n = sizeof v[0];
  n = sizeof a++;             // R40: E209 ({{.*}}, line [[@LINE]]): Safer C rule 40 violation: 'sizeof' should not be used on expressions with side effects
  n = sizeof (next() + 1);    // R40: E209 ({{.*}}, line [[@LINE]]): Safer C rule 40 violation
}

void commas(void)
{
  for (a = 0; a < 4, b < 4; a++) { v[a] = b; }
  a = 1, b = 2;               // R42: E209 ({{.*}}, line [[@LINE]]): Safer C rule 42 violation: the comma operator shall only be used in a 'for' condition
  for (a = 0, b = 0; a < 4; a++) { v[a] = b; }   // R42: E209 ({{.*}}, line [[@LINE]]): Safer C rule 42 violation
  for (a = 0; a < 4; a++, b++) { v[a] = b; }     // R42: E209 ({{.*}}, line [[@LINE]]): Safer C rule 42 violation
}

void nulls(void)
{
  for (a = 0; a < 4; a++) {
    ;
  }
  a = 1; ;                    // R54: E209 ({{.*}}, line [[@LINE]]): Safer C rule 54 violation: a null statement shall only occur on a line by itself
}

void jumps(void)
{
  while (a) {
    if (b) { continue; }      // R57: E209 ({{.*}}, line [[@LINE]]): Safer C rule 57 violation: the 'continue' statement shall not be used
    if (n) { break; }         // R58: E209 ({{.*}}, line [[@LINE]]): Safer C rule 58 violation: the 'break' statement shall not be used (except in a 'switch')
    switch (a) { case 1: { b = 1; break; } default: { break; } }
    if (a) { break; }         // R58: E209 ({{.*}}, line [[@LINE]]): Safer C rule 58 violation
  }
  goto out;                   // R56: E209 ({{.*}}, line [[@LINE]]): Safer C rule 56 violation: the 'goto' statement shall not be used
out:                          // R55: E209 ({{.*}}, line [[@LINE]]): Safer C rule 55 violation: labels should not be used
  a = 0;
}

void bodies(void)
{
  if (a) { b = 1; } else { b = 2; }
  if (a) b = 1;               // R59: E209 ({{.*}}, line [[@LINE]]): Safer C rule 59 violation: an 'if' or loop body shall always be enclosed in braces
  if (a) { b = 1; } else b = 2;  // R59: E209 ({{.*}}, line [[@LINE]]): Safer C rule 59 violation
  if (a) { b = 1; } else if (b) { b = 2; } else { b = 3; }
  // The chain ends where the next token shows that no 'else' follows.
  if (a) { b = 1; } else if (b) { b = 2; }
  a = 0;                      // R60: E209 ({{.*}}, line [[@LINE]]): Safer C rule 60 violation: all 'if', 'else if' constructs should contain a final 'else'
  while (a) a--;              // R59: E209 ({{.*}}, line [[@LINE]]): Safer C rule 59 violation
  do a--; while (a);          // R59: E209 ({{.*}}, line [[@LINE]]): Safer C rule 59 violation
  for (;;) a--;               // R59: E209 ({{.*}}, line [[@LINE]]): Safer C rule 59 violation
  switch (a) case 1: b = 1;   // R59: E209 ({{.*}}, line [[@LINE]]): Safer C rule 59 violation
                              // R61: E209 ({{.*}}, line [[@LINE-1]]): Safer C rule 61 violation
  while (a) { a--; }
}

void clauses(void)
{
  switch (a) {
    case 1:
    case 2:
      b = 1;
      break;
    case 3:
      b = 2;
    case 4:                   // R61: E209 ({{.*}}, line [[@LINE]]): Safer C rule 61 violation: every non-empty 'case' clause shall be terminated with a 'break'
      b = 3;
      break;
    default:
      b = 4;
  }                           // R61: E209 ({{.*}}, line [[@LINE]]): Safer C rule 61 violation
}

int exits(void)
{
  if (a) { return 1; }
  return 0;                   // R82: E209 ({{.*}}, line [[@LINE]]): Safer C rule 82 violation: a function should have a single point of exit
}

int one_exit(void)
{
  int r = 0;
  if (a) { r = 1; }
  return r;
}

int no_value(void)
{
  if (a) { b = 1; } else { b = 2; }
  return;                     // R83: E209 ({{.*}}, line [[@LINE]]): Safer C rule 83 violation: every exit point shall have a 'return' of the declared return type
}

int falls_off(void)
{
  a = 1;
}                             // R83: E209 ({{.*}}, line [[@LINE]]): Safer C rule 83 violation

// Inline assembly only in functions of its own.
void assembly_only(void)
{
#pragma asm
  nop
#pragma endasm
}

void assembly_and_code(void)
{
  a = 1;
#pragma asm
  nop
#pragma endasm
}                             // R3: E209 ({{.*}}, line [[@LINE]]): Safer C rule 3 violation: inline assembly is only allowed in dedicated C functions

void void_value(void)
{
  return 1;                   // R84: E209 ({{.*}}, line [[@LINE]]): Safer C rule 84 violation: for 'void' functions, 'return' shall not have an expression
}

void void_plain(void)
{
  return;
}

// Rules checked by the condition walks, called from these statements.
void conditions(void)
{
  if (a == b) { a = 0; } else { a = 1; }
  if (a = b) { a = 0; } else { a = 1; }         // R35: E209 ({{.*}}, line [[@LINE]]): Safer C rule 35 violation: assignment operators shall not be used in Boolean expressions
  a = b ? (a = 1) : 2;
  a = (b = a) ? 1 : 2;        // R35: E209 ({{.*}}, line [[@LINE]]): Safer C rule 35 violation
  while (fl < 10.0) { fl = fl + 1; }            // R65: E209 ({{.*}}, line [[@LINE]]): Safer C rule 65 violation: floating point variables shall not be used as loop counters
  while (a < 10) { fl = fl + 1; a++; }
}
