// b = a makes a later read of b a read of a's value; a is then assigned
// in one arm while that value is still to be read, and the assignment
// keeps it at another index for its readers.  The copy was made in the
// arm alone: a reader after the join on a path that bypassed the arm read
// a register nothing had set (then_arm, else_arm, past_goto, in_and), and
// a reader in another arm found the value nowhere, and the compile stopped
// with S307 (value lost: other_arm, other_case).  The copy now follows the
// read of a.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned a, b, c;

void then_arm(unsigned p) {
  b = a;
  if (p)
    a = 5;
  c = b;
}

void else_arm(unsigned p) {
  b = a;
  if (p)
    c = 1;
  else
    a = 5;
  c = b;
}

void past_goto(unsigned p) {
  b = a;
  if (p)
    goto out;
  a = 5;
out:
  c = b;
}

void in_and(unsigned p) {
  b = a;
  if (p && (a = 5))
    c = 1;
  c += b;
}

void other_arm(unsigned p) {
  b = a;
  if (p)
    a = 5;
  else
    c = b;
}

void other_case(unsigned p) {
  b = a;
  switch (p) {
  case 0:
    a = 5;
    break;
  case 3:
    c = b + 1;
  }
}

int main(void) {
  unsigned i;
  static const struct {
    void (*f)(unsigned);
    unsigned p, a, c;
  } cases[] = {
      {then_arm, 0, 7, 7},   {then_arm, 1, 5, 7},   {else_arm, 0, 5, 7}, {else_arm, 1, 7, 7},
      {other_arm, 0, 7, 7},  {other_arm, 1, 5, 99}, {other_case, 0, 5, 99},
      {other_case, 3, 7, 8}, {other_case, 1, 7, 99}, {past_goto, 0, 5, 7}, {past_goto, 1, 7, 7},
      {in_and, 0, 7, 106},   {in_and, 1, 5, 8},
  };
  for (i = 0; i < sizeof cases / sizeof cases[0]; i++) {
    a = 7;
    c = 99;
    cases[i].f(cases[i].p);
    if (a != cases[i].a || b != 7 || c != cases[i].c) return 1 + i;
  }
  return 0;
}
