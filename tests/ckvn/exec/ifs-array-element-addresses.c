// Elements of a global and of a local array compared in if-statements one
// after another: an element's address made before an if is reused after
// its join, a store in one if changes what the next one reads, and the
// address of a local passed in both arms of an if is the same.
// REQUIRES: kvnsim
// RUN: %exec 54 -O0
// RUN: %exec 54

int g[8] = {3, 9, 1, 7, 5, 2, 8, 4};
void bump(int *p) { *p += 1; }
int work(int k, int i)
{
  int a[8], r = 0, x = 0, n;
  for (n = 0; n < 8; n++) a[n] = g[7 - n] + k;
  if (g[i + 1] > k) { r += g[i + 2]; g[i + 3] = r; }
  if (g[i + 2] > k) { r += a[i + 1]; a[i + 2] = r; }
  if (a[i + 3] > k) { r += g[i + 3]; bump(&x); } else bump(&x);
  if (a[i + 1] > r) { r -= a[i + 2]; bump(&x); }
  if (g[i + 3] != a[i + 2]) r += g[i + 1] * 2;
  bump(&x);
  return r * 4 + x;
}
int main(void) { return work(4, 1) & 0x7f; }
