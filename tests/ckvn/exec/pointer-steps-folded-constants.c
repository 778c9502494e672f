// A pointer stepped by a variable and by two constants: the folder joins
// the constants into one offset, which took the pointee's type (a struct,
// a double, a float) instead of int, and code generation found no row for
// a constant of that type: internal error S320 on an element address of a
// struct member array (reduced from an interpreter's upvalue access) and
// S507 on a float pointer stepped back in a loop (gcc torture
// compile/990523-1.c), at -O0 and -O.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef union GCObject GCObject;
typedef struct { GCObject *gc; } TValue;
typedef struct { GCObject *next; char n; GCObject *gclist; TValue upvalue[3]; } CClosure;
typedef union { CClosure c; } Closure;
union GCObject { Closure cl; };
TValue nil_;
TValue *upvalue(TValue **pf, int idx) {
  Closure *func = &(*pf)->gc->cl;
  return func->c.n ? &func->c.upvalue[idx - 1] : &nil_;
}

extern float decwin[];
/* Compiled only: it never returns. */
void window(short *samples, float *b0) {
  int bo1 = 0;
  float *w = decwin + 16 - bo1;
  for (;;) {
    float sum = *(--w) * *b0;
    if (sum > 0) *samples = 0x7fff;
  }
}
float decwin[32];

double *back_double(double *p, int i) { return p + i + 100 - 1; }
char *back_char(char *p, int i) { return p + i + 1000 - 1; }
short *forth_short(short *p, int i) { return p - 1 + i + 4000; }
struct S { int x, y, z; } sa[10];
struct S *back_struct(struct S *p, int i) { return (p - 5 + i) + 2; }

int main(void) {
  static GCObject o;
  static char buf[2000];
  static double dd[300];
  static short sh[5000];
  TValue t, *tp = &t;
  int r = 0;
  t.gc = &o;
  o.cl.c.n = 1;
  if (upvalue(&tp, 2) != &o.cl.c.upvalue[1]) r |= 1;
  o.cl.c.n = 0;
  if (upvalue(&tp, 2) != &nil_) r |= 2;
  if (back_double(dd, 5) != dd + 104) r |= 4;
  if (back_char(buf, 3) != buf + 1002) r |= 8;
  if (forth_short(sh, 3) != sh + 4002) r |= 16;
  if (back_struct(sa + 6, 1) != sa + 4) r |= 32;
  return r;
}
