// A parameter that arrives on the stack assigned to a narrower variable, or
// to one of the other signedness: the move loads the parameter from its
// place in the frame straight into the variable's register, and the load
// took the parameter's own width and sign, where a move between registers
// converts.  short s = lu; return s; returned 3000000000 for 24064 at -O.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned g;

int to_short(int a, int b, int c, int d, unsigned lu) { short s = lu; return s; }
int to_schar(int a, int b, int c, int d, int li) { signed char q; q = li; return q + 1; }
unsigned to_uchar(int a, int b, int c, int d, int li) { unsigned char q = li; return q; }
unsigned to_ushort(int a, int b, int c, int d, short ps) { unsigned short q = ps; return q; }
unsigned widen_signed(int a, int b, int c, int d, signed char pc) { unsigned short q = pc; return q; }
int kept(int a, int b, int c, int d, unsigned lu) { short s = lu; g = s; return s == 24064; }

int main(void) {
  if (to_short(1, 2, 3, 4, 3000000000u) != 24064) return 1;
  if (to_schar(1, 2, 3, 4, 0x1ff) != 0) return 2;
  if (to_uchar(1, 2, 3, 4, -1) != 255) return 3;
  if (to_ushort(1, 2, 3, 4, -1) != 65535) return 4;
  if (widen_signed(1, 2, 3, 4, -2) != 65534) return 5;
  if (!kept(1, 2, 3, 4, 3000000000u) || g != 24064) return 6;
  return 0;
}
