// An object read or written through a pointer cast from a void pointer
// may be of any type: at -O the access is of memory of any type, which
// every store ends, and a store through it ends the reads of every type.
// Each case handles an object of another type than the lvalue's (a float
// read as its int bits, an int as its halves, an int member at an offset
// through a struct pointer); each failing case sets its bit of the result.
// Before, -O lost a store before such a read (the dead-store walk and the
// write-back of globals took the read for one of its own type only), kept
// a read of another type over a store through the cast, and reused a read
// through the cast over a store of the object (also with the cast folded
// into the step of *((short *)p + 1), and for a member read at an offset).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -O2

int g, h;
float fg;
struct Q { int pad; float f; };
struct W { short lo; short hi; };

int dead_before_read(void *p) { int v; g = 0x3f800000; v = (int)*(float *)p; g = 5; return v; }
int bits_of_float(void *p) { int v; fg = 1.0f; v = *(int *)p; fg = 2.0f; return v; }
float store_bits(void *p) { fg = 1.0f; *(int *)p = 0x40000000; return fg; }
int member_read(void *p) { int v; h = 0x40000000; v = (int)((struct Q *)p)->f; h = 5; return v; }
int member_store(void *p) { h = 1; ((struct Q *)p)->f = 2.0f; return h; }
int reread(void *p) { int a, b; a = *(int *)p; fg = 2.0f; b = *(int *)p; return a != b; }
int half_member(void *p) { int a, b; a = ((struct W *)p)->hi; g = 0x00070000; b = ((struct W *)p)->hi; return a * 10 + b; }
int half_step(void *p) { int a, b; a = *((short *)p + 1); g = 0x00070007; b = *((short *)p + 1); return a * 10 + b; }
int half_after_store(void *p) {
  int a;
  g = 0x00030000;
  a = ((struct W *)p)->hi;
  *(int *)p = 0x00090000;
  return a * 10 + ((struct W *)p)->hi;
}

int main(void) {
  int r = 0;
  if (dead_before_read(&g) != 1) r |= 1;
  if (bits_of_float(&fg) != 0x3f800000) r |= 2;
  if (store_bits(&fg) != 2.0f) r |= 4;
  if (member_read((char *)&h - 4) != 2) r |= 8;
  if (member_store((char *)&h - 4) != 0x40000000) r |= 16;
  fg = 1.0f;
  if (reread(&fg) != 1) r |= 32;
  g = 0x00050000;
  if (half_member(&g) != 57) r |= 64;
  g = 0x00050005;
  if (half_step(&g) != 57) r |= 128;
  if (half_after_store(&g) != 39) r |= 256;
  return r;
}
