// An assignment to a char or short variable of a store of a constant it
// cannot hold, whose own value goes unread: the constant was made again in
// the variable's register as it stands, and the variable read later held
// 370 for 114 (if (k) c = (l[9] = 0x172); return c;).  A bit-field
// assigned such a variable's assignment reads the variable after it.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { int b : 14; } s;
unsigned u, *pu = &u;
int l[10];
int k = 1;

int store_short(void) {
  short v = 5;
  if (k) v = (*pu = 0xD119A207u);
  return v;
}

int store_char(void) {
  signed char c = 1;
  if (k) c = (l[9] = 0x172);
  return c;
}

int into_field(void) {
  short v = 5;
  int r = k ? (s.b = (v = (*pu = 0xD119A207u))) : 3;
  return v + r;
}

int main(void) {
  if (store_short() != -24057) return 1;
  if (store_char() != 114) return 2;
  if (into_field() != -24057 - 7673) return 3;
  return u == 0xD119A207u && l[9] == 0x172 ? 0 : 4;
}
