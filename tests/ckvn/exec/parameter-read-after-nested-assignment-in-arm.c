// A parameter assigned inside the value of another assignment in one arm
// of a conditional, and read after the join: the assignment to the outer
// target reads the parameter's new value, and that read is carried to the
// join, while the path through the other arm brings the parameter's value
// from the entry.  The join took the two for values of different variables,
// moved the entry value aside and left the read with no value on that path
// (W303): short_arm(1, 2, -1000) returned garbage at -O.  The && and ||
// forms and an assignment in the second arm bring the two the other way.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int k = 0, m = 1;
unsigned g;

int short_arm(signed char a, unsigned char b, short c) { g = k ? (a = (c = 5)) : b; return c; }
int int_arm(int a, int b, int c) { g = k ? (a = (c = b)) : b; return c + a; }
int chain(short a, int b, int c) { g = k ? (a = (b = (c = 4))) : 1; return c + b; }
int char_from_param(int a, unsigned char b, signed char c) { g = k ? (a = (c = b + 1)) : b; return c; }
int inner(int a, int b, short c) { g = k ? (m ? (a = (c = 5)) : 4) : b; return c; }
int second_arm(short a, short b, signed char c) { g = k ? b : (a = (c = 7)); return c; }
unsigned and_form(unsigned char a, int b, unsigned char c) { g = k && (a = (c = 9)); return c; }
int or_form(int a, int b, short c) { g = m || (b = (c = 3)); return c + b; }

int main(void) {
  if (short_arm(1, 2, -1000) != -1000 || int_arm(1, 2, -7) != -6 || chain(1, 2, 30000) != 30002) return 1;
  if (char_from_param(1, 2, -100) != -100 || inner(1, 2, -3000) != -3000) return 2;
  if (second_arm(1, 2, -9) != 7 || and_form(1, 2, 200) != 200 || or_form(1, 2, -300) != -298) return 3;
  k = 1;
  m = 0;
  if (short_arm(1, 2, -1000) != 5 || int_arm(1, 2, -7) != 4 || chain(1, 2, 30000) != 8) return 4;
  if (char_from_param(1, 2, -100) != 3 || inner(1, 2, -3000) != -3000) return 5;
  if (second_arm(1, 2, -9) != -9 || and_form(1, 2, 200) != 9 || or_form(1, 2, -300) != 6) return 6;
  return 0;
}
