// The label lbl_562 is reached by the branch that skips the first arm,
// which leaves p_73 (passed on the stack, read in a register by the call
// in that arm) in its frame home while another value holds the register
// the label takes it in, and by the branch on p_73, which reads it in that
// register.  Neither place fitted both branches, and the compile stopped
// with S307 (jump leaves a value elsewhere than its label takes it); the
// label now takes p_73 in another data register that both can bring it to.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef signed char int8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned uint32_t;

static int16_t safe_sub_func_int16_t_s_s(int16_t a, int16_t b) {
  if ((b < 0 && a > 32767 + b) || (b > 0 && a < -32768 + b)) return a;
  return (int16_t)(a - b);
}
static uint16_t safe_lshift_func_uint16_t_u_s(uint16_t a, int b) {
  if (b < 0 || b >= 32 || a > (65535 >> b)) return a;
  return (uint16_t)((uint32_t)a << b);
}
union U0 { volatile signed f0 : 31; };
union U1 { volatile uint16_t f0; uint32_t f1; };
static int32_t g_9 = 9;
static int8_t g_82 = 0x84;
static union U1 g_92 = {0xAEFF};
static int8_t g_120 = 1;
static int8_t g_180 = 0x91;
static volatile union U0 g_197 = {-9};
static union U1  func_68(int32_t  p_69, int32_t  p_70, int32_t  p_71, uint16_t  p_72, uint32_t  p_73)
{
    const int8_t l_87[5] = {0,0,0,0,0};
    int32_t l_99 = 0xB496A2A5;
    if ((((((g_92.f1 = 0))))))
    {
        uint32_t l_118 = 1U;
        int32_t l_159 = 0;
        int8_t l_160 = 0x2B;
        uint32_t l_188 = 4294967295U;
        uint32_t l_189 = 4294967295U;
        int8_t l_198 = 0xA5;
        int32_t l_199 = 0;
        if ((((g_82 = ((((p_69)) && (g_120 = (((((((((g_9 < ((((p_69 <= (((safe_sub_func_int16_t_s_s(0, ((l_99 = 0) ^ 0))) || 0x03) ^ p_70)))) == p_71)))))) || 0))) || g_92.f0))) != g_92.f1)) | p_69) , l_99))
        {
        }
        else
        {
            int32_t l_179[8];
            g_180 ^= ((((p_71))));
        }
        l_99 = (l_159 = ((((0 > (((0 & (safe_lshift_func_uint16_t_u_s(0, p_73)))))) < l_198) == l_199) <= p_70));
    }
    else
    {
lbl_562:
        g_197.f0 |= p_70;
    }
    {
        {
            {
                {
                    {
                        if (p_73)
                            goto lbl_562;
                    }
                }
            }
        }
    }
}
int main(void) {
  func_68(1, 2, 3, 0, 0);
  if (g_82 != -124 || g_120 != 1 || g_180 != -111 || g_197.f0 != -9 || g_92.f1 != 0) return 1;
  func_68(0, 4, -1, 0, 0);
  if (g_197.f0 != -9 || g_92.f1 != 0) return 2;
  return 0;
}
