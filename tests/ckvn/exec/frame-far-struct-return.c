// Structures returned in registers from a home more than 32 KB from sp:
// a six-byte one in a register pair and a union in d2.
// REQUIRES: kvnsim
// RUN: %exec 20 -O0
// RUN: %exec 20

struct s6 { short a; int b; };
union u { short s; char c[2]; };
struct s6 six(int v) { char pad[40000]; struct s6 r; pad[7] = 1; r.a = v; r.b = v + pad[7]; return r; }
union u two(int v) { char pad[40000]; union u r; pad[7] = 2; r.s = v + pad[7]; return r; }
int main(void) {
    struct s6 x = six(4);
    union u y = two(9);
    return x.a + x.b + y.s; /* 4 + 5 + 11 */
}
