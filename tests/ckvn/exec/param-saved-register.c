// Parameters that live across calls (in saved registers) keep their values:
// each is moved out of its argument register at entry.
// REQUIRES: kvnsim
// RUN: %exec 30 -O0
// RUN: %exec 30

int sum;
void add(int v) { sum += v; }
int walk(int v, const char *s, int flag) {
    int i;
    for (i = 0; i < 4; i++) add(v >> i);
    if (flag) sum += s[1];
    return sum;
}
int main(void) { return walk(8, "ab", 1) - 83; }
