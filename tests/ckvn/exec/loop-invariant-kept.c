// Values that live round a whole loop while the loop's body makes other
// values: a hoisted constant read at the top of every turn (the slot it
// holds is not lent to the loop's later constants), and a counter whose
// next value is a common value of the body.
// REQUIRES: kvnsim
// RUN: %exec 148 -O0
// RUN: %exec 148

struct s16 { int a, b, c, d; };
float g = 2.5f;
int main(void) {
    struct s16 t[4];
    float f = g;
    int i, n = 0;
    for (i = 0; i < 3; i++) f = f * 2.0f;
    for (i = 0; i < 2; i++) n += i;
    for (i = 0; i < 4; i++) { t[i].a = i + 1; t[i].b = i * 2; t[i].c = i * 3; t[i].d = i * 4; }
    return (int)f + n + t[3].a + t[0].b + t[1].c + t[3].d * 10;
}
