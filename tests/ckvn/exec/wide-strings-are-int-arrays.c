// A wide string is an array of int: its size counts four bytes an element,
// its data are words, and it fills an int array element by element.  A
// macro parameter named L leaves L'1' whole.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42
#define m(L) (L'1' + (L))
int a[] = L"ab";
int *p = L"xyz";
int main(void)
{
  const int *q = L"cd";
  const int *r = L"a" L"bc";
  if (sizeof L"ab" != 12 || sizeof a != 12 || sizeof(L"a" L"bc") != 16) return 1;
  if (a[0] != 'a' || a[1] != 'b' || a[2] != 0) return 2;
  if (p[2] != 'z' || p[3] != 0) return 3;
  if (q[1] != 'd' || r[2] != 'c' || r[3] != 0) return 4;
  if (m(0) != 49) return 5;
  return 42;
}
