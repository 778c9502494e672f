// A product added to one of its own factors, or the square of a value, is
// one multiply-add that reads the repeated value twice: the other factor
// is not lost to the copy made for the second read.
// REQUIRES: kvnsim
// RUN: %exec 59 -O0
// RUN: %exec 59

int square_plus(int a, int c) { return a * a + c; }
int plus_own(int a) { return a * a + a; }
int factor_again(int a, int b) { return a * b + a; }
int main(void) { return square_plus(3, 4) + plus_own(5) + factor_again(2, 7); }
