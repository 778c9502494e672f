// Safer C rules of the standard library's functions and of file-level
// statics, each run alone: every rule has a line that breaks it (its check
// stands on that line) and a close one that does not; no other Safer C
// message may appear.
// RUN: not %ckvn -w -safer22 -o %t.src %s 2>&1 | FileCheck --check-prefix=R22 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer118 -o %t.src %s 2>&1 | FileCheck --check-prefix=R118 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer121 -o %t.src %s 2>&1 | FileCheck --check-prefix=R121 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer122 -o %t.src %s 2>&1 | FileCheck --check-prefix=R122 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer123 -o %t.src %s 2>&1 | FileCheck --check-prefix=R123 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer124 -o %t.src %s 2>&1 | FileCheck --check-prefix=R124 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer125 -o %t.src %s 2>&1 | FileCheck --check-prefix=R125 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer126 -o %t.src %s 2>&1 | FileCheck --check-prefix=R126 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer127 -o %t.src %s 2>&1 | FileCheck --check-prefix=R127 --implicit-check-not='Safer C' %s
// All of them at once: no rule hides another.
// RUN: not %ckvn -w -safer22,118,121-127 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R22,R118,R121,R122,R123,R124,R125,R126,R127 --implicit-check-not='Safer C' %s

void *malloc(unsigned n);
void free(void *p);
char *setlocale(int c, const char *l);
int setjmp(int *b);
void longjmp(int *b, int v);
void (*signal(int s, void (*h)(int)))(int);
int printf(const char *f, ...);
int atoi(const char *s);
void exit(int c);
long time(long *t);
int print(const char *f);
int atoi_checked(const char *s);

static int once22;
static int twice22;
static int init22 = 2;
int *at22 = &init22;

void calls(void)
{
  int b[4];
  free(malloc(4));                // R118: E209 ({{.*}}, line [[@LINE]]): Safer C rule 118 violation: dynamic heap memory allocation shall not be used
  setlocale(0, "C");              // R121: E209 ({{.*}}, line [[@LINE]]): Safer C rule 121 violation: <locale.h> and the 'setlocale' function shall not be used
  if (setjmp(b)) { b[0] = 1; }    // R122: E209 ({{.*}}, line [[@LINE]]): Safer C rule 122 violation: the 'setjmp' and 'longjmp' functions shall not be used
  longjmp(b, 1);                  // R122: E209 ({{.*}}, line [[@LINE]]): Safer C rule 122 violation
  signal(2, 0);                   // R123: E209 ({{.*}}, line [[@LINE]]): Safer C rule 123 violation: the signal handling facilities of <signal.h> shall not be used
  print("x");
  printf("x");                    // R124: E209 ({{.*}}, line [[@LINE]]): Safer C rule 124 violation: the <stdio.h> library shall not be used in production code
  once22 = atoi_checked("1") + twice22 + init22;
  once22 = atoi("1");             // R125: E209 ({{.*}}, line [[@LINE]]): Safer C rule 125 violation: the functions atof/atoi/atol shall not be used
  time(0);                        // R127: E209 ({{.*}}, line [[@LINE]]): Safer C rule 127 violation: the time handling functions of library <time.h> shall not be used
  exit(0);                        // R126: E209 ({{.*}}, line [[@LINE]]): Safer C rule 126 violation: the functions abort/exit/getenv/system shall not be used
}

// A static read by one function only is reported when the file ends.
int other(void) { return twice22 + init22; }   // R22: E209 ({{.*}}, line [[@LINE]]): Safer C rule 22 violation: declarations should be at function scope where possible ("once22")
