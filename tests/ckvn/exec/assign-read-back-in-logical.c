// g = (l = p) inside the left operand of || used as a value: g is assigned
// l's new value, read back from l's memory at -O0 (the value was written to
// l's memory only after that read, and g took l's old value).  The same for
// a global: b = (a = q + 5) in the right operand of && read a back from
// memory before a's write-back, at -O0 and at -O without CSE.
// REQUIRES: kvnsim
// RUN: %exec 25 -O0
// RUN: %exec 25
// RUN: %exec 25 -OC

unsigned short g;
int f(int q, int p) {
    int k = 1, l = 0x3DC2;
    int v = (k && (((g = (l = p)), 0) || l)) | q;
    return g + v;
}

unsigned short a = 8, b = 9;
int h(int p, int q) { return p && (b = (a = q + 5), 1); }

int main(void) {
    if (!h(1, 1) || b != 6 || a != 6) return 1;
    return f(0, 24);
}
