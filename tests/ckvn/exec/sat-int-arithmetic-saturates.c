// _sat qualifies an integer type: its sums and differences compile to the
// saturating instructions (adds with a constant, adds.u, subs) and stop at
// the type's limits instead of wrapping.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42
_sat int si = 2147483640;
_sat unsigned su = 4294967290u;
int k = 100;
int main(void)
{
  si = si + 3;
  if (si != 2147483643) return 1;
  si = si + k;
  if (si != 2147483647) return 2;
  si = -2147483640;
  si = si - k;
  if (si != -2147483647 - 1) return 3;
  su = su + 3u;
  if (su != 4294967293u) return 4;
  su = su + (unsigned)k;
  if (su != 4294967295u) return 5;
  return 42;
}
