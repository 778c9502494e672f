// A switch whose body has no case label jumps to its default, or past the
// body when there is none: the statements before a body's first label run
// only when a jump reaches them.  At -O0 such a switch wrote no jump at
// all and fell into its body, here into a switch nested in it whose
// default then ran (x was 5).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int x;

int nested(int a, int b)
{
  switch (a) {
    switch (b) {
    default: x = 5;
    }
  }
  return x;
}

int labelled(int a)
{
  int n = 0;
  switch (a) {
    x = 7;
  in:
    n++;
  }
  if (n == 0 && a > 0) goto in;
  return n * 10 + x;
}

int main(void)
{
  if (nested(1, 2) != 0) return 1;
  x = 0;
  if (labelled(0) != 0) return 2;
  if (labelled(1) != 10) return 3;
  return 0;
}
