// An element of a local array read before a call and combined with the
// call's result after it: with every saved register taken, the value read
// waits in a spill slot, and the read itself still comes from the element.
// REQUIRES: kvnsim
// RUN: %exec 64 -O0
// RUN: %exec 64

int id(int x) { return x; }

int main(void) {
  int a[4] = {1, 2, 3, 0x7C};
  int i, b = 1, c = 2, d = 3, e = 4, f = 5, g = 6, h = 7;
  for (i = 0; i < 2; i++) {
    a[3] &= id(0x3F);
    b += c; c += d; d += e; e += f; f += g; g += h; h += i;
  }
  return a[3] + (b ^ c ^ d ^ e ^ f ^ g ^ h);
}
