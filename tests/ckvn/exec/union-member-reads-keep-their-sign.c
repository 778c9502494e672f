// Two members of a union over the same bytes, one signed and one unsigned,
// read one after the other: each read widens by its own member's type.  The
// second read was taken for the first one's value, so u.us gave 0xFFFFED1E
// for 0xED1E where u.ss had been read just before, and a value stored
// through one member was given back as the other's.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

union H { unsigned short us; short ss; };
union C { unsigned char uc; signed char sc; };
union F { struct { int s : 5; } a; struct { unsigned u : 5; } b; };
union H gh = {0x8001};
static union C sc = {0xF0};
int v = 0x9000;

int differ(int a, unsigned b, int want_a, unsigned want_b) { return a != want_a || b != want_b; }

int main(void) {
  union H h = {0xED1E};
  union C c = {0x80};
  union F f = {{-3}};
  if (differ(h.ss, h.us, -4834, 0xED1E)) return 1;
  if (differ(h.us, h.ss, 0xED1E, (unsigned)-4834)) return 2;
  if (differ(gh.ss, gh.us, -32767, 0x8001)) return 3;
  if (differ(c.sc, c.uc, -128, 0x80)) return 4;
  if (differ(sc.sc, sc.uc, -16, 0xF0)) return 5;
  if (differ(f.a.s, f.b.u, -3, 29)) return 6;
  h.us = 0x9000;
  if (differ(h.ss, h.us, -28672, 0x9000)) return 7;
  gh.ss = v;
  if (differ(gh.ss, gh.us, -28672, 0x9000)) return 8;
  return 0;
}
