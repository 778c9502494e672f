// Safer C rules of enumerators, bit-fields and casts, each run alone: every
// rule has a line that breaks it (its check stands on that line) and a close
// one that does not; no other Safer C message may appear.
// RUN: not %ckvn -w -safer13 -o %t.src %s 2>&1 | FileCheck --check-prefix=R13 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer32 -o %t.src %s 2>&1 | FileCheck --check-prefix=R32 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer111 -o %t.src %s 2>&1 | FileCheck --check-prefix=R111 --implicit-check-not='Safer C' %s
// RUN: not %ckvn -w -safer112 -o %t.src %s 2>&1 | FileCheck --check-prefix=R112 --implicit-check-not='Safer C' %s
// All of them at once: no rule hides another.
// RUN: not %ckvn -w -safer13,32,111,112 -o %t.src %s 2>&1 | FileCheck --check-prefixes=R13,R32,R111,R112 --implicit-check-not='Safer C' %s

typedef int T;
typedef unsigned int U;

// Only the first enumerator, or all of them, may have a value.
enum first32 { A32 = 1, B32, C32 };
enum all32 { D32 = 1, E32 = 2, F32 = 4 };
enum none32 { G32, H32, I32 };
enum late32 { J32, K32 = 5,   // R32: E209 ({{.*}}, line [[@LINE]]): Safer C rule 32 violation: only the first, or all enumeration constants may be initialized
              L32, M32 = 7 };
enum some32 { N32 = 1, O32 = 2,
              P32 };          // R32: E209 ({{.*}}, line [[@LINE]]): Safer C rule 32 violation

struct bits {
  unsigned int u : 3;
  signed int s : 2;
  U tu : 4;
  int i : 3;                  // R111: E209 ({{.*}}, line [[@LINE]]): Safer C rule 111 violation: bit fields shall have type 'unsigned int' or 'signed int'
  unsigned char c : 2;        // R111: E209 ({{.*}}, line [[@LINE]]): Safer C rule 111 violation
  signed int one : 1;         // R112: E209 ({{.*}}, line [[@LINE]]): Safer C rule 112 violation: bit fields of type 'signed int' shall be at least 2 bits long
  unsigned int flag : 1;
};

T *cast13(U *p)
{
  T v = (T)*p;
  T *q = (T *)p;
  return (int *)q;            // R13: E209 ({{.*}}, line [[@LINE]]): Safer C rule 13 violation: specific-length typedefs should be used instead of the basic types
}
