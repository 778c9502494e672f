// A loop's invariants are worked out at its head for the statements that
// read them.  Where every round returns before the statement that reads a
// variable, that statement never runs, the variable's assignment before the
// loop is gone as a dead store, and the read at the head serves nothing:
// no "possibly uninitialized", no "undefined".  So too where the loop's one
// read that runs reads the variable's value folded to a constant.
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --implicit-check-not=W303 --implicit-check-not=W132

int g1, g2, g3;
struct S { int f; };
int use(int, int);

int every_round_returns(struct S p)
{
  int a = 7, b = 0;
  for (p.f = 4; p.f >= 0; p.f -= 1) {
    if (0) {
      for (g2 = 0; g2 <= 1; g2++) {
// CHECK: W135 ({{.*}}, line [[@LINE-1]]): statement not reached
        if (g3)
          continue;
        return g1;
      }
    } else
      return p.f;
    g1 = use(a, b);
  }
  return 0;
}

int read_that_runs_folded(struct S p)
{
  int a = 7;
  for (p.f = 4; p.f >= 0; p.f -= 1) {
    g1 = use(a, 1);
    if (0) {
      for (g2 = 0; g2 <= 1; g2++) {
// CHECK: W135 ({{.*}}, line [[@LINE-1]]): statement not reached
        if (g3)
          continue;
        return g1;
      }
    } else
      return p.f;
    g1 = use(a, g2);
  }
  return 0;
}
