// (double)(p0 & 0x7fff) is divided twice: the first division's run-time call
// destroys the registers it takes it in, and an exchange node after the
// call brings it back for the second.  Inserting one more exchange node
// there for its home made the constant 1.5, which the call destroys as
// well, take a saved register that the first quotient took too, and the
// sum read the quotient for the constant (status 1).  The home is now
// placed from the exchange node that is there, and the constant is made
// again where it is read.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int sink;
void keep(int v) { sink = v; }
int f(int p0, short p2) {
  keep((int)(double)p2);
  return (int)((double)(p0 & 0x7fff) / 1.5 + (double)(p0 & 0x7fff) / ((double)p2 + 1.5));
}
int main(void) { return f(12345, 0) != 16460; }
