// p is converted by two run-time calls, each taking it in the argument
// register that the call destroys, and it is read once more after them.
// An exchange node after the first call brings p back into that register,
// but neither the call's exit nor the exchange node's entry was given a
// home: the second call converted what the first had left there (the
// result was 2147483647 for 146).  The value now gets a home over the
// first call (a saved register here).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

int conv_twice(unsigned char p) { return (int)((double)p + (float)p) * 1000 + p; }

int main(void) { return conv_twice(73) != 146073; }
