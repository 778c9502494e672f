// An extern declaration in a block names the object defined at file scope:
// the module declares it global only (not extern as well).
// REQUIRES: kvnsim
// RUN: %exec 7 -O0
// RUN: %exec 7

int c = 4;
int a[1] = {3};

int main(void) {
  extern int a[];
  {
    extern int c;
    c += 0;
  }
  return *a + c;
}
