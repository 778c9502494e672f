// The peephole matcher copies a segment of an operand's chain into the
// chain of the value computed from it; removing a node emptied only the
// chains at the node's own indexes, and a later match read the removed
// node from the copy (the compile stopped with S003 at -O).  csmith
// --no-longlong --no-bitfields --no-pointers --no-structs seed 5095 reduced,
// the two helpers it calls made plain functions of its own; func_54 is only
// compiled.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned int uint32_t;
static int32_t div32(int32_t a, int32_t b) { return a / b; }
static int8_t neg8(int8_t a) { return -a; }
union U0 {
    unsigned char f2;
};
static int32_t g_118 = 1;
static int32_t g_119 = 1;
static int32_t g_147 = 1;
static int32_t g_287 = 7;
static uint16_t g_322[2] = {0};
static int16_t g_385 = 0;
static int32_t g_410 = 7;
static union U0 g_479 = {0U};
static volatile uint8_t g_480[2] = {0};
static union U0 g_535 = {0x6A};
static volatile uint16_t g_684[4] = {0};
static uint16_t g_994 = 7;
static uint32_t g_1072 = 0U;
static int16_t func_54(uint32_t p_55, uint8_t p_56, int32_t p_57)
{
    uint32_t l_913 = 1;
    int32_t l_914 = 0;
    int32_t l_919[2];
    if (l_913 &= (g_535.f2))
    {
        int32_t l_974[4] = {0};
        int32_t l_975 = 0;
        l_975 = (g_479.f2 ^= (g_1072 &= (g_994 &= (neg8(g_684[g_147])))));
        if (l_913)
        {
            int32_t l_1114[1] = {0};
        }
        {
            int32_t l_1135 = 1;
            uint32_t l_1164 = 0;
            g_410 |= (g_118 = (g_479.f2 ^ (g_480[1] , (~(l_914 = ((((l_1135 = ((l_974[2] = ((+(l_919[1] = (g_322[1]--))) , l_974[3])) > 0U)) , g_684[0]) , g_684[(g_147 + 2)]) , 3))))));
            {
                int32_t l_1166 = 5;
                g_287 &= (((g_385 = (((((div32(1u, l_1135)) , l_1164) , l_919[1]) , 1) , g_119)) , p_56) , l_1166);
            }
        }
    }
}
int main(void)
{
    return 0;
}
