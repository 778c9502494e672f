// A variable kept in memory in two stretches (read before the inner loops,
// then counting a do-while loop) keeps its spill slot between them: the
// address spilled inside the loop used to take the same slot and the loop
// count was lost (the program never ended).
// REQUIRES: kvnsim
// RUN: %exec 1 -O0
// RUN: %exec 1

static short safe_mul_func_int16_t_s_s(short a, short b) { return (short)(a * b); }
// A zero divisor returns the dividend. func_34 depends on this: l_204 is 1 for the first remainder
// and 0 from then on.
static signed char safe_mod_func_int8_t_s_s(signed char a, signed char b) { return b == 0 ? a : (signed char)(a % b); }
// A negative value, a count of 8 or more, or a result above 127 returns a unshifted: with b = 3
// the limit is 127 >> 3 = 15, so 16 comes back as 16.
static signed char safe_lshift_func_int8_t_s_u(signed char a, unsigned b) {
  return (a < 0 || b >= 8 || a > (127 >> b)) ? a : (signed char)(a << b);
}
static unsigned short safe_mod_func_uint16_t_u_u(unsigned short a, unsigned short b) { return b == 0 ? a : (unsigned short)(a % b); }
static unsigned char safe_div_func_uint8_t_u_u(unsigned char a, unsigned char b) { return b == 0 ? a : (unsigned char)(a / b); }
int g_9;
signed char g_27;
unsigned char g_33;
unsigned g_56[10];
unsigned short g_72[7][9][2];
int g_94;
unsigned g_143[1][4];
int g_197[2];
short g_292;
unsigned short g_410;
int g_438;
int func_34(int p_35, int p_36, unsigned char p_37) {
  int l_91 = 0;
  // g_27 starts at zero and also indexes g_56, whose ten elements match the bound of 9.
  for (; (g_27 <= 9); g_27 += 1) {
    int l_92 = 0;
    int l_93 = 0x0C13F5ED;
    int l_200[8][9][2] = {11};
    {
      int l_204 = 1;
      int l_299[6][5] = {{0}};
      for (l_91 = 1; (l_91); l_91 -= 1) {
        int l_301[1][9] = {{0}};
        // g_9 is zero here, so the body never runs, but it holds the read of l_93 that precedes
        // the inner loops.
        if ((g_9)) {
          ((((((((((((((safe_mul_func_int16_t_s_s(((((l_93) <= 0)) | g_143[0][3]), p_35)))))))))) <
               g_143[0][2])))));
        }
        for (p_36 = 6; (p_36 >= 0); p_36 -= 1) {
          unsigned char l_439 = 252;
          // Each round of p_36 restarts the count at 2, so the do-while runs eight times and
          // leaves l_93 at 10.
          l_93 = 2;
          do {
            // The left operand of && is an array's address, hence true, so the assignments on the
            // right always happen: g_438 becomes 0 == 0, that is 1, while g_72[3][3][1] and p_35
            // become 0. l_204 ends as (0 == 0) == 0, which is 0.
            l_204 =
                ((((((((l_200[l_91][l_91] &&
                        (((p_35 = ((((
                               (((((l_301[0][8] !=
                                    (g_72[3][3][1] =
                                         ((((((safe_mod_func_int8_t_s_s(
                                                (safe_lshift_func_int8_t_s_u(
                                                    ((((((((g_438 = (((safe_mod_func_uint16_t_u_u(0, 0)) ==
                                                                      (safe_div_func_uint8_t_u_u(0, p_35))))),
                                                           g_197[1])) |
                                                         g_197[1]),
                                                        g_56[g_27]))) != 0x5632),
                                                    0)),
                                                l_204)))),
                                            0))))))))))))))))) >= 4294967295U) ||
                      0x25C3)),
                    l_200[p_36][l_91][l_91]) == l_299[2][4]) == g_197[1]));
            l_93 += 1;
          } while (l_93 <= 9);
        }
      }
    }
  }
  return g_94;
}
int main(void) {
  func_34(0, 0, 0);
  // The sum is 0 + 0 + 1, the exit status expected above; reaching it at all shows that the loops
  // ended.
  return (g_197[1] + g_72[3][3][1] + g_438) & 0x7f;
}
