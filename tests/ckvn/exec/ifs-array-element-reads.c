// Elements read before an if are read again after its join: a store to the
// element in one arm, a store through a pointer to it, and a call in the
// other arm each change what the read after the join must see.
// REQUIRES: kvnsim
// RUN: %exec 77 -O0
// RUN: %exec 77

int t[6] = {4, 8, 15, 16, 23, 42};
void touch(void) { t[1] += 100; }
int work(int k, int *p)
{
  int r = t[0] + t[1] + t[2];
  if (t[0] > k) t[0] = r; else touch();
  r += t[0] + t[1];
  if (t[2] > k) *p = r;
  r += t[2] + t[3];
  if (t[3] > r) t[4] = 1;
  return r + t[3] + t[4];
}
int main(void) { return work(5, &t[2]) & 0x7f; }
