// The value of an assignment to a char or short variable whose right side
// is a store of a constant of another type through an address is the
// constant converted to the variable's type: the constant was made again in
// the variable's register as it stood (c = (l[9] = 370) gave 370, not 114).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

static signed char c;
static unsigned char uc;
static short s;
static short g;

int main(void) {
  int l[10];
  signed char lc;
  g = (unsigned short)(c = (l[9] = 0x172));
  if (g != 114) return 1;
  if ((int)(uc = (l[1] = -3)) != 253) return 2;
  if ((int)(s = (l[2] = 0x18765)) != -30875) return 3;
  if ((int)(lc = (l[3] = 0xff)) != -1) return 4;
  return l[9] == 0x172 && l[1] == -3 && l[2] == 0x18765 ? 0 : 5;
}
