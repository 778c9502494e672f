// A value kept in its frame home round a loop of many calls and tested by
// the branch at the loop's top: the branch reads it in a register (it read
// the frame home, which askvn refuses as a branch operand).
// REQUIRES: kvnsim
// RUN: %exec 1 -O0
// RUN: %exec 1

typedef int int32_t;
typedef unsigned uint32_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef signed char int8_t;
typedef unsigned char uint8_t;
uint32_t modu(uint32_t a, uint32_t b) { return b ? a % b : a; }
int32_t add(int32_t a, int32_t b) { return a + b; }
int8_t div8(int8_t a, int8_t b) { return b ? a / b : a; }
int32_t div(int32_t a, int32_t b) { return b ? a / b : a; }
uint16_t shl16(uint16_t a, uint32_t b) { return a << (b & 7); }
uint32_t subu(uint32_t a, uint32_t b) { return a - b; }
int16_t add16(int16_t a, int16_t b) { return a + b; }
int32_t sub(int32_t a, int32_t b) { return a - b; }
int32_t g_5 = 7;
int32_t g_53;
int8_t g_92;
int8_t g_460;
uint32_t g_627[2][1];
uint32_t g_894;
int8_t g_2213;
int32_t g_2973;
int32_t g_3388(int run) {
  uint32_t l_3178;
  int16_t l_3404[4] = {1, 2, 3, 4};
  for (; 0;) {
    for (;;) {
      int32_t l_3610 = 0;
      {
        uint8_t l_3621 = 9;
        (modu((
                  l_3621, 0),
              l_3621));
        {
          int32_t l_3635 = g_5;
          for (;;) {
            uint16_t l_3642 = 1;
            int32_t l_3677 = 2;
            if (l_3635)
              return l_3635;
            {
              l_3610 = ((((((add(
                  l_3642,
                  (((div8(((l_3677 &=
                            ((g_894,
                              ((l_3178,
                                (div((g_53 |=
                                      (shl16(65529U,
                                             (((subu(0, (g_5 = ((((shl16((((add16((sub(0, l_3642)),
                                                                                  l_3610)))),
                                                                         l_3621)))) &
                                                                l_3621))))))))),
                                     g_627[1][0])))))))),
                          g_2213)),
                    l_3642) <= g_460))))))));
            }
          }
        }
      }
    }
  }
  return 1;
}
int main(void) { return g_3388(1); }
