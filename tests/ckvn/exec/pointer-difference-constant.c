// The difference of a pointer and a pointer constant (an absolute address):
// both are addresses, whichever side the constant stands on; the difference
// from a null pointer is the address itself, counted in elements.
// REQUIRES: kvnsim
// RUN: %exec 72

int below(char *b) { return b - (char *)0x10; }
int above(char *b) { return (char *)0x30 - b; }
int words(int *b) { return b - (int *)0x10; }
int from_null(int *b) { return b - (int *)0; }
int kept(char *b) { char *z = (char *)0x10; return b - z; }
int main(void)
{
    return below((char *)0x30) + above((char *)0x20) + words((int *)0x18) + kept((char *)0x12) + from_null((int *)0x40) + 4;
}
