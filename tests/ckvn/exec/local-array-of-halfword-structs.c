// A local array of two halfword structures (or unions), initialised: four
// bytes copied from the constant image into the frame, as any array is.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct h { unsigned short f; };
union u { unsigned short f0; unsigned short f1; };
int main(void)
{
    struct h s[2] = {{30}, {5}};
    union u v[2] = {{4}, {3}};
    return s[0].f + s[1].f + v[0].f1 + v[1].f0;
}
