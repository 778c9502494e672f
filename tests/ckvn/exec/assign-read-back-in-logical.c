// g = (l = p) inside the left operand of || used as a value: g is assigned
// l's new value, read back from l's memory at -O0 (the value was written to
// l's memory only after that read, and g took l's old value).
// REQUIRES: kvnsim
// RUN: %exec 25 -O0
// RUN: %exec 25

unsigned short g;
int f(int q, int p) {
    int k = 1, l = 0x3DC2;
    int v = (k && (((g = (l = p)), 0) || l)) | q;
    return g + v;
}
int main(void) { return f(0, 24); }
