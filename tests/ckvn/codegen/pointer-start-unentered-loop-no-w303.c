// Strength reduction steps a pointer through a loop's subscripts, started
// from the loop's variable in front of the loop.  Where the return before
// the loop became a jump to the equal return in the loop's body, that jump
// is the loop's only way in: no round runs and the pointer is never read,
// the start's read of the variable serves nothing, and the assignment of
// the variable before it is gone as a dead store.  No "possibly
// uninitialized", no "undefined": neither where the start stands at the
// function's level nor where it stands in the body of an outer loop.
// Where a round may run, a read the source leaves unassigned on some way
// still warns, through the pointer's start as elsewhere.
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --implicit-check-not=W303 --implicit-check-not=W132

int g, h, a[8];

int start_at_function_level(int p)
{
  int i = 6;
  {
    return p;
  }
  for (i = 0; i <= 3; i += 1)
// CHECK: W135 ({{.*}}, line [[@LINE-1]]): statement not reached
    if (a[i])
      g = h;
    else
      return p;
  return 0;
}

int start_in_outer_loop(int p)
{
  for (g = 7; g != 0; g = 0) {
    int i = 0;
    return p;
    for (i; i >= 0; i -= 1)
// CHECK: W135 ({{.*}}, line [[@LINE-1]]): statement not reached
      if (h) {
        a[i] = 0;
        return p;
      }
  }
  return 0;
}

int start_maybe_unassigned(int p)
{
  int i;
  if (p)
    i = 2;
  g = p;
  for (; i < 6; i++)
    a[i] = h;
  return 0;
}
// CHECK: W303 ({{.*}}): variable 'i' possibly uninitialized

int outer_start_maybe_unassigned(int p)
{
  for (g = 7; g != 0; g = h) {
    int i;
    if (p)
      i = 1;
    g = p;
    for (; i >= 0; i -= 1)
      if (h) {
        a[i] = 0;
        return p;
      }
  }
  return 0;
}
// CHECK: W303 ({{.*}}): variable 'i' possibly uninitialized

int first_round_unassigned(int n)
{
  int k;
  while (n--) {
    g += k;
    k = n;
  }
  return 0;
}
// CHECK: W303 ({{.*}}): variable 'k' possibly uninitialized
