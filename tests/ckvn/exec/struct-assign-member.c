// Members of the value of a structure assignment: the assignment is made,
// and a write to the value's member changes neither side.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct s { char x, y, z[2]; };
struct t { int a, b[3]; };
struct s p, q = { 5, 6, { 7, 8 } };
struct t u, v = { 1, { 2, 3, 4 } };
int main(void) {
    int i = 1;
    (p = q).z[i] = 1;
    if (p.z[1] != 8 || q.z[1] != 8 || p.x != 5) return 1;
    if ((u = v).b[i + 1] != 4 || u.b[0] != 2) return 2;
    if ((u = v, v).a != 1) return 3;
    return 42;
}
