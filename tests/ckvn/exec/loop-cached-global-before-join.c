// A global counted up by a loop is kept in a local copy for the loop and
// stored after it; the copy's life ends there.  On the other path into
// the join another global, first met there, took the copy's index.  The
// copy's last value arrived at the join from the jump all the same, and
// the other global's read at the join moved it aside over its whole
// stretch, the increment inside the loop among them: the loop's backward
// jump then carried the new count at another index than the loop read it
// at, and the loop never ended.  A variable whose life is over now ends at
// the jump.
// REQUIRES: kvnsim
// RUN: %exec 86 -O0
// RUN: %exec 86
// RUN: %exec 86 -OAEFILPSTUVYZ

unsigned table[6];
unsigned other = 3;
unsigned char count;
int taken = 1;

int use(int a) { return a; }

int main(void) {
  if (taken) {
    for (count = 0; count < 6; count += 1)
      table[count] = 0x50;
  } else {
    other = 7;
  }
  use(other);
  return count + table[5];
}
