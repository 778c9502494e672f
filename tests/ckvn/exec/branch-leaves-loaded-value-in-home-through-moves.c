// A label reached by switches and branches with the value in no one place
// takes it, last, in its frame home.  A branch whose value was loaded from
// that home, then moved from one register into another on the way (a
// comparison that takes it in one register and leaves it in another),
// leaves the home holding it; the walk back to the load stopped at the
// move and the compile stopped with S307 (jump leaves a value elsewhere
// than its label takes it).  Reduced from a long generated function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

unsigned short g0;
signed char g1;
unsigned char g2;
unsigned char g3;
unsigned g4;
short g5;
unsigned char g6;
signed char g7;
unsigned char g8;
unsigned char g9;
unsigned g10;
unsigned short g11;
unsigned work(unsigned k)
{
  unsigned r = 0, i, n = 0;
  unsigned l0 = 17u, l1 = 5u, l2 = 83u, l3 = 75u;
  switch (g11 & 7u) {
  case 4:
    switch (l0 & 7u) {
      case 4:
        switch (g3 & 7u) {
          for (i = 0; i < k; i++) g5 -= (r - 59007u) + i;
        case 4:
          if (g5 && (l1 || !g11)) g9 = (((k == g5) | (g10 * r)) - ((g3 | 27u) == (k ^ r)));
        default: g0 = (g6 && (k * g8));
        }
    }
  default: g1 = (g10 + ((k ^ 14u) ^ k));
  }
  switch (g3 & 7u) {
  case 1:
    r += (l0 < l1) + (l1 == g8);
    break;
  default: l1 = l2;
  }
    switch (g4 & 7u) {
      case 7:
          l2 = (unsigned char)((r < g5));
          l0 = (unsigned short)(0xf91c595du);
      default: g7 = g2;
    }
    switch (l0 & 7u) {
        case 2:
          g6 = (signed char)((k % (((k - l1) == (l0 < k)) | 1u)));
        switch (g1 & 7u) {
          case 6:
            for (i = 0; i < k; i++) g10 |= ((g10 != k) < k) + i;
            switch (g8 & 7u) {
                              switch (g9 & 7u) {
                                                        for (i = 0; i < k; i++) l3 -= (k || (0x9987e09bu == g7)) + i;
                                        if ((l1 & 11u) == 0) {
                                          { unsigned w = (g10 & 7u) + 1u; do { g1 ^= w * 840u; } while (--w); }
                                        }
                              default: g5 = ((k || (g2 % (r | 1u))) >> (g7 & 31u));
                              }
                        switch (g10 & 7u) {
                        case 0:
                            switch (l3 & 7u) {
                            case 5:
                              { unsigned w = (g3 & 7u) + 1u; do { l0 ^= w * 649u; } while (--w); }
                            }
                        }
                        if ((g7 & 2u) == 0) {
                          g8 = (short)((38u + g2));
                        }
                        switch (g7 & 7u) {
                        case 7:
                                switch (g10 & 7u) {
                                default: g8 = (r == ((l2 >= k) >> ((g11 ^ r) & 31u)));
                                }
                              if (l1 == 0u) return r;
                              if (g0 && (g1 || !g10)) l2 = g3;
                        }
            default: g4 = ((l1 * g11) << (r & 31u));
            }
          default: g9 = ((g9 >= (l0 % (k | 1u))) ^ ((g10 / (l1 | 1u)) == (r & g1)));
        }
    default: g5 = ((r && (g6 && g11)) != ((k + 0xa32b01bcu) && (0x3f10b272u - k)));
    }
  switch (g10 & 7u) {
  default: g1 = l0;
  }
  switch (l2 & 7u) {
  default: g0 = (((g6 == g11) << ((r < k) & 31u)) && (l3 >= (15u >> (0xcb67abd1u & 31u))));
  }
  switch (g9 & 7u) {
  case 3:
    switch (g6 & 7u) {
    case 4:
      g3 = (signed char)(k);
          switch (g11 & 7u) {
          case 4:
            if ((l2 & 10u) == 0) {
              l1 = k;
            }
          }
    case 2:
        switch (g9 & 7u) {
        case 0:
          switch (g5 & 7u) {
          case 7:
            switch (g7 & 7u) {
                  case 6:
                    switch (g7 & 7u) {
                    case 6:
                      switch (g9 & 7u) {
                      case 3:
                        switch (g5 & 7u) {
                        case 1:
                          if (g6 && (g9 || !l1)) g6 = (((k + 0x3680995eu) * r) && k);
                        default: g4 = ((g3 == (k >= k)) || ((r + r) | g1));
                        }
                        switch (g0 & 7u) {
                        case 3:
                          if (g1 && (g2 || !g6)) l1 = (((l1 ^ r) % ((g2 == g4) | 1u)) * ((k * g1) << ((k || l3) & 31u)));
                          break;
                        case 0:
                          if (g1 && (g1 || !g3)) g9 = (((0x2a56dfccu == 0x6647fb4eu) < 36823u) + (l1 < (g7 - l3)));
                        }
                      }
                    }
            }
            break;
          default: g7 = 16u;
          }
        }
      break;
    default: g6 = g9;
    }
  }
  switch (l0 & 7u) {
  case 7:
        r += (g0 < g9) + (g0 == l1);
  default: g3 = (((g8 << (r & 31u)) & (k || 31u)) % (((g9 != k) ^ (r * g5)) | 1u));
  }
  return r;
}
int main(void)
{
  unsigned r = work(3), t = 0;
  t = t * 31u + g0; t = t * 31u + (unsigned)g1; t = t * 31u + g2; t = t * 31u + g3;
  t = t * 31u + g4; t = t * 31u + (unsigned)g5; t = t * 31u + g6; t = t * 31u + (unsigned)g7;
  t = t * 31u + g8; t = t * 31u + g9; t = t * 31u + g10; t = t * 31u + g11;
  return r == 0u && t == 533184369u ? 0 : 1;
}
