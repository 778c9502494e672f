// A pointer set in a register before a loop whose calls keep it in its frame
// home: the jump into the loop stores it there first.
// REQUIRES: kvnsim
// RUN: %exec 98 -O0
// RUN: %exec 98

int sum;
void foo(int a, int b, int *c, int d, int *e, int *f, int *g, int *h, int *i, int *j, int **k, int *l, int **m)
{ sum += a + b + *c + d + *e + *f + *g + *h + *i + *j + **k + *l + **m; }
int test(int n)
{
  int as[2], cs[2], m[2], x = 5, y = 6, *act, *cur, *map, *pm, *pn, i, first = 1;
  act = as; cur = cs; map = m; pm = &x; pn = &y;
  as[0] = 1; as[1] = 2; cs[0] = 0; cs[1] = 1; m[0] = 3; m[1] = 4;
  for (i = 0; i < n; i++) {
    if (cur[i] == 1)
      foo(first, i, act, n, cur, m, m, m, cur, map, &pm, &x, &pn);
    foo(first, i, act, n, cur, m, m, m, cur, map, &pm, &x, &pn);
  }
  return sum;
}
int main(void) { return test(2) & 0x7f; }
