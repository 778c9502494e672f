// Counted loops: at -O each runs on the loop instruction, whose down-counter
// the loop itself decrements (the program's own decrement is dropped); the
// index keeps the value the loop leaves in it.  Without common subexpressions
// (-OC) the counter would live in memory, where its decrement is not dropped:
// those loops keep their own test.
// REQUIRES: kvnsim
// RUN: %exec 114 -O0
// RUN: %exec 114
// RUN: %exec 114 -OC

int arr[10];
/* an index read only by its loop's header */
int sum_index(volatile int *x) { int i, s = 0; for (i = 0; i < 10; i++) s += *x; return s; }
/* a falling index beside a falling pointer */
void fill_down(void) { int i; for (i = 9; i >= 0; i--) arr[i] = i; }
/* a strength-reduced pointer compared with its end */
int sum_array(void) { int i, s = 0; for (i = 0; i < 10; i++) s += arr[i]; return s; }
/* the index after the loop: four runs of 3 leave 12 */
int after(volatile int *x) { int i; for (i = 0; i < 10; i += 3) *x += 1; return i; }
/* falling by 2 from 10 while above 0: five runs, 0 left */
int down(volatile int *x) { int i; for (i = 10; i > 0; i -= 2) *x += 1; return i; }
/* an unsigned char up to 7 inclusive: seven runs, 8 left */
int upto(volatile int *x) { unsigned char i; for (i = 1; i <= 7; i++) *x += 2; return i; }
int main(void) {
    int x = 3, y = 0;
    int r;
    fill_down();
    /* 30 + 45 + 12 */
    r = sum_index(&x) + sum_array() + after(&x);
    /* 0 + 8 + 5 + 14 */
    r += down(&y);
    r += upto(&y);
    return r + y;
}
