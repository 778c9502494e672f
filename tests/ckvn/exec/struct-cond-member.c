// Members of the structure value of a conditional, read and (as gcc
// allows) written: the write changes neither structure the value came from.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct s { char x, y, z[2]; };
struct t { int a, b[3]; };
struct s p = { 1, 2, { 3, 4 } }, q = { 5, 6, { 7, 8 } };
struct t u = { 1, { 2, 3, 4 } }, v = { 5, { 6, 7, 8 } };
int r;
int pick(int i) { return (r ? p : q).z[i]; }
void poke(int i) { (r ? p : q).z[i] = 9; }
int main(void) {
    if (pick(1) != 8) return 1;
    r = 1;
    if (pick(0) != 3 || (r ? u : v).b[2] != 4 || (r - 1 ? u : v).b[r] != 7) return 2;
    poke(1);
    r = 0;
    poke(0);
    if (p.z[0] != 3 || p.z[1] != 4 || q.z[0] != 7 || q.z[1] != 8) return 3;
    return 42;
}
