// g passes its parameters to f in the other order and reads q again after
// the call.  At the call q moves from its parameter register to a saved
// register, p goes into q's register, and a copy of q, made before in that
// saved register, into p's: three transfers round three registers.  The
// check for transfers that overwrite each other's source looked at the
// call's arguments only, not at q's move, and the moves were written in an
// order that read q's register after p was put there: g returned 3.
// REQUIRES: kvnsim
// RUN: %exec 7 -O0
// RUN: %exec 7

static int f(int c, int d)
{
  return c + d;
}
static int g(int p, int q)
{
  f(q, p);
  return q;
}
int main(void)
{
  return g(3, 7);
}
