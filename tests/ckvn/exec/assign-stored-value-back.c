// A variable assigned the value it has just stored (a = (arr[8] = a)): after
// propagation the value is the variable's own, and nothing moves.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int g = 46;
int arr[9];
int twice(int x) { return x * 2; }
int f(void)
{
    int a;
    g &= (a = 21);
    a = (arr[8] = a);
    return twice(a);
}
int main(void) { return f() + arr[8] - g - 17; }   /* 42 + 21 - 4 - 17 */
