// A copy of a variable taken before a loop that changes the variable keeps
// the value it had, after the loop as well as inside it.
// REQUIRES: kvnsim
// RUN: %exec 51 -O0
// RUN: %exec 51

int span(const char *p, int n) {
    const char *start = p;
    int first = n, i;
    for (i = 0; i < 3; i++) { while (*p) p++; n = n + first; }
    return (p - start) * 10 + n - first * 3;
}
int main(void) { return span("abcde", 1); }
