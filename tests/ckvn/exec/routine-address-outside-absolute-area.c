// The address of a routine taken as a value: the simulator library's printf
// lies outside the 18-bit absolute areas, so its address needs both halves
// (the object was refused at its relocation when the low form was used).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int printf(const char *, ...);
typedef int (*printer)(const char *, ...);

static int twice(int x) { return 2 * x; }
printer kept = printf;
printer later;

static printer choose(int which) { return which ? printf : (printer)0; }
static int call_with(printer p, int (*f)(int), int v) { return p("%d", f(v)); }

int main(void) {
  printer p = printf;
  int (*t)(int) = twice;
  int r = 0;
  later = printf;
  if (p("%d", t(21)) != 2) r |= 1;              /* "42" */
  if (kept != later || later != p) r |= 2;
  if (choose(1) != printf || choose(0)) r |= 4;
  if (call_with(printf, twice, 500) != 4) r |= 8; /* "1000" */
  return r;
}
