// A pointer constant outside the first 16 KB of its segment is loaded into an
// address register in two steps, the high half and the low offset (a
// negative low half raises the high one).
// REQUIRES: kvnsim
// RUN: %exec 42

int *up(void) { return (int *)0x32100004; }
char *down(void) { return (char *)0x1234abcd; }
int main(void)
{
    return (up() == (int *)0x32100004) + ((unsigned)down() == 0x1234abcdu) + 40;
}
