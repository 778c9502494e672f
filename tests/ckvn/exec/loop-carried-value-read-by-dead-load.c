// pp, loaded once before the loop, is read in each round by the load that
// l = *pp leaves when the store to l goes as dead (kept up to there: f has
// more locals than constant propagation follows).  The read was counted
// as pp's last, and the loop's jump back carried pp round to it again, but
// the read kept the distance 0 of a last use: its unread result was put in
// pp's register, and the third round loaded through 0.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

static int g;
static int *p = &g;
static int **pp = &p;

int f(void)
{
  int x0, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15;
  int x16, x17, x18, x19, x20, x21, x22, x23, x24, x25, x26, x27, x28, x29, x30, x31;
  int x32, x33, x34, x35, x36, x37, x38, x39, x40, x41, x42, x43, x44, x45, x46, x47;
  int x48, x49, x50, x51, x52, x53, x54, x55, x56, x57, x58, x59, x60, x61, x62, x63;
  int x64, x65, x66, x67, x68, x69, x70, x71, x72, x73, x74, x75, x76, x77, x78, x79;
  int x80, x81, x82, x83, x84, x85, x86, x87, x88, x89, x90, x91, x92, x93, x94, x95;
  int x96, x97, x98, x99, x100, x101, x102, x103, x104, x105, x106, x107, x108, x109, x110, x111;
  int x112, x113, x114, x115, x116, x117, x118, x119, x120, x121, x122, x123, x124, x125, x126;
  int *l, i;
  for (i = 0; i < 10; i++)
    l = *pp;
  return 42;
}

int main(void)
{
  return f();
}
