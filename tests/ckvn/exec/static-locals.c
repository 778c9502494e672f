// Function-local statics without an initialiser, a structure among them,
// get their storage and keep their values between calls.
// REQUIRES: kvnsim
// RUN: %exec 10 -O0
// RUN: %exec 10

struct s { char c1, c2; };
int count(void) {
    static int k;
    static struct s q;
    k++;
    q.c2 = k * 2;
    return k + q.c2;
}
int main(void) {
    static struct s s2;
    static int z;
    count();
    return count() + s2.c2 + z + 4;
}
