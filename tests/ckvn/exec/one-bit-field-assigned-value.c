// The value of an assignment to a one-bit field is what the field then
// holds, as for wider fields: 0 or -1 when signed, the low bit when
// unsigned, never the assigned value itself (s.f1 = 1 is -1). The status
// names the first row that went wrong.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { signed f1 : 1; signed f2 : 2; unsigned u1 : 1; unsigned u2 : 2; signed f3 : 3; };
struct S s;
int one = 1, two = 2, three = 3, five = 5, six = 6;

int main(void) {
    if ((s.f1 = one) != -1) return 1;
    if ((s.f2 = three) != -1) return 2;
    if ((s.u1 = two) != 0) return 3;
    if ((s.u2 = six) != 2) return 4;
    if ((s.f3 = five) != -3) return 5;
    if ((s.u1 = three) != 1) return 6;
    if ((s.f1 = two) != 0) return 7;
    if (s.f1 != 0 || s.f2 != -1 || s.u1 != 1 || s.u2 != 2 || s.f3 != -3) return 8;
    return 0;
}
