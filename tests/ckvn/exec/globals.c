// Globals near and far, and a static local.
// REQUIRES: kvnsim
// RUN: %exec 78 -O0
// RUN: %exec 78

int near_i = 5;
int far_a[100] = { 1 };
int bss_a[100];
int count(void) { static int c; return ++c; }
int main(void) {
    far_a[99] = 40;
    bss_a[50] = near_i * 7;
    count();
    return far_a[0] + far_a[99] + bss_a[50] + count() + bss_a[49];
}
