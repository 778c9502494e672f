// A comma expression whose value is used where its left operand cannot be
// made a statement of its own (the right operand of a logical operator, an
// arm of a conditional): the value is the right operand's.
// REQUIRES: kvnsim
// RUN: %exec 100
// RUN: %exec 100 -O0

int g = 5;
double d = 2.5;
int k(int a) { return a + 1; }
int f(int p)
{
    return (p || (k(p), k(g))) + (p && (k(p), g)) * 2 + (p ? (k(p), g) : 3) +
           (p || (g = 3, g + 1)) * g + (p || (k(p), d > 1.5));
}
int main(void)
{
    int a = f(0);
    g = 5;
    return a * 7 + f(1) + 30;
}
