// A comparison's value (0 or 1) that the allocator moves from one data
// register to another at a node where every other data register is busy:
// the move took the row of field values, which asks for a scratch data
// register, found none and stopped with the internal check S320 (csmith
// --no-pointers --no-structs seed 1512 at -O).  Such a value moves as the
// plain word it is.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

static unsigned short g1 = 65535U, g2 = 65535U;
static signed char g3, g4;
static unsigned g5;

static int add8(signed char a, signed char b) { return a + b; }
static int shl(int a, unsigned b) { return b < 16 ? a << b : a; }
static int shlu(unsigned short a, unsigned b) { return b < 16 ? a << b : a; }

static int f(int p1, int p2, unsigned p4, unsigned p5)
{
    int big[4][10][6] = {{{9}}};
    int zero = 0;
    int out[2];
    int n;
    for (n = 0; n < 2; n++) {
        int c = 0;
        unsigned m = 4294967295U;
        int k1 = 0xB9541065;
        unsigned short k;
        for (k = 2; k <= 7; k += 1) {
            int k2 = 0xB5F38947;
            int acc[9][1];
            acc[0][0] = 0;
            acc[0][0] ^= ((0 == ((zero > (g3 = 0)) || 252U)) >
                          (((g1 < 0x8EC1) | (((p5 || k) < big[0][4][0]) ^ k2)) || g4));
        }
        {
            int k3 = 0xB926A7F4;
            int arr[10][3][7] = {{{1}}};
            short s = 0;
            out[0] = (((p1 , ((((c = ((((((g5 = (shlu((((((((((((((add8(((!(s = ((k3 = (p4 ,
                ((((shl(0, p5)) && 0x0B45))))) > 0x60))) != k1), arr[9][2][4])))) , p4))))))) && 0))),
                p2))))) >= m) != 0) < arr[4][2][5])) > 0x5D) > 0) & g2)) == 0x8054) && 0xE5);
        }
    }
    return out[0];
}

int main(void)
{
    if (f(1, 2, 4, 5) != 0 || g5 != 0 || g3 != 0) return 1;
    return 0;
}
