// A value passed on the stack to a call of eleven parameters with a
// structure by value was placed in the outgoing area from an exchange node
// on, up to the call, although a branch lay between: the walk that allows
// the area went on in list order past the branch and its label to the
// call, and on the label's way the value was to enter a register again,
// which no row reads back from the outgoing area (S320 at -O).  The area is
// allowed now only on a straight way to the call.  Reduced from a
// generated long function.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S { unsigned a : 5; signed int b : 7; unsigned c : 3; signed int d : 9; unsigned e : 6; short h; signed char sc; unsigned char uc; signed int f : 20; unsigned g : 11; unsigned w; };
// No statement in this program stores to g0, g3, g4, g5 or g7, so they stay 0 over all eight calls
// of work.
unsigned g0;
int g1;
unsigned g2;
int g3;
int g4;
signed char g5;
unsigned g6;
unsigned g7;
struct S sg0 = {9, 34, 1, 224, 47, 11, 5, 78, 515479, 1960, 1563664141u};
struct S sg1 = {14, 20, 3, 157, 9, 36, 34, 85, 473962, 1457, 595432852u};
short ga[16] = {851, 284, 652, 959, -332, -499, -218, -281, -285, 383, 955, -437, 947, 35, 664, -314};
unsigned short gu[8] = {34510, 48174, 36858, 18349, 33125, 44690, 11563, 48070};
// The bit-fields cut what is stored: b keeps 7 bits of the exclusive or, g 11 bits of the sum and
// e 6 bits of a + v. The result reads the b just stored.
short hs(struct S *p, unsigned v) { p->b ^= v; p->g += v; p->h -= (short)v; p->e = p->a + v; return p->d + p->b; }
// v is a copy, so the store to s->c (cut to 3 bits) leaves v as passed, even where the caller
// gives one structure both ways.
short m10(unsigned a, short b, signed char c, unsigned char d, int e, unsigned short f, unsigned * q, short h, struct S * s, struct S v, signed char x)
{ *q += a + f * 3u + (unsigned)h * 5u + (unsigned)x + v.w + (unsigned)e + d + (unsigned)b * 7u + (unsigned)c; s->c = v.a + c; return (short)(a ^ f); }
unsigned work(unsigned k, short p0, signed char p1, unsigned char p2, unsigned short p3, int p4)
{
  unsigned r = 0, i, n = 0;
  short la[8] = {380, -526, 270, 239, 280, -15, -603, -108};
  int l0 = 13;
  unsigned l1 = 94;
  int l2 = 82;
  unsigned short l3 = 53;
  int l4 = 4;
  unsigned l5 = 40;
  signed char l6 = 43;
  int l7 = 28;
  // The body has no case label, so the value is computed and control goes on behind the body. In
  // the nested switches without labels the inner conditions are not evaluated either.
  switch ((((gu[(g1) & 7u] ? (-97) : l5) + (sg1.a ? g6 : g5))) & 7u) {
  }
  if ((268 & 1u) == 0) {
    if ((sg0.b & 4u) == 0) {
      if ((1u & 12u) == 0) {
      }
    }
    switch (((sg1.g ? (l5 % (g7 | 1u)) : sg1.b)) & 7u) {
      switch (sg1.sc & 7u) {
      }
    }
  }
  if ((sg1.f & 7u) == 0) {
  }
  switch ((((g5 ? g4 : 250) + (unsigned)(g4))) & 7u) {
    switch ((p2) % 5) {
      if ((225 & 4u) == 0) {
      }
    }
    switch ((l3) % 5) {
      switch (((p4 | ((unsigned)(ga[(((unsigned char)((-32)))) & 15u])))) & 7u) {
        switch ((((g0 & sg0.h) || (ga[((p3 ? l5 : g6)) & 15u] ? sg0.g : p3))) & 7u) {
          switch ((0x9920887cu) & 7u) {
          }
        }
      }
      if ((ga[((p2 / (l6 | 1))) & 15u] & 2u) == 0) {
      }
    }
  }
  if ((sg1.e & 5u) == 0) {
    switch (l2 & 7u) {
      switch ((sg0.c) % 5) {
        switch ((((0x5590b587u ? ga[(0x9173f6fcu) & 15u] : 70) & ((-266) ? k : la[((l3 < l1)) & 7u]))) & 7u) {
          switch ((((l7 == gu[(unsigned)((~(l6))) % 8u]) | (ga[(p4) & 15u] || sg1.d))) % 5) {
          }
        }
      }
    }
  }
  // r is 0 up to here and becomes p2. With 9 from main, r >> 3 is 1 and flips the lowest bit of
  // sg0.d, 224 to 225 in the first call.
  r ^= p2; sg0.d ^= r >> 3;
  switch (l3 & 7u) {
    switch (g2 & 7u) {
      switch ((((sg0.sc * ga[((r + g1)) & 15u]) >> ((ga[(l7) & 15u] ? (-204) : sg1.w) & 31u))) % 5) {
        switch (((~((sg1.g ^ 0xba48ce83u)))) & 7u) {
        }
      }
    }
  }
  // The remainder takes the sign of the dividend, hence a label of -4: a true comparison gives
  // -139 % 5 = -4. Main passes p0 = 3 and p2 = 9, and 9 >= 239 is false, so -140 % 5 = 0 and the
  // call below is compiled without being run.
  switch ((((p2 >= la[(p0) & 7]) - 140)) % 5) {
  case -4:
    switch ((gu[(g0) & 7u]) % 5) {
      switch (p3 & 7u) {
      }
    case 0:
      switch (((l6 > (g1 - (unsigned)(sg0.e)))) & 7u) {
      case 2:
        switch (((~((ga[(unsigned)(g4) % 16u] % (l0 | 1))))) & 7u) {
        case 2:
          switch ((((sg1.a || l0) ? (~(g7)) : (p1 & sg0.a))) & 7u) {
          case 0:
            switch ((((r | g6) + (p1 || l3))) & 7u) {
            case 0:
              l4 = m10(ga[(((short)(l1))) & 15u], ((g0 && la[(p0) & 7u]) && sg1.c), ((sg0.e | la[((p0 + r)) & 7u]) * (l1 < p0)), (l5 + (sg0.g < sg1.a)), 0x3076557eu, ((~(la[(unsigned)(((-118) || g6)) % 8u])) < p0), &g6, p4, &sg1, sg1, ((sg0.d ^ g1) ? (p2 | l3) : sg0.b));
            }
          }
        }
      }
    }
  }
  if (g4 > k) l3 = r;
  switch (p3 & 7u) {
    switch ((la[((0x85d46e60u > p3)) & 7u]) & 7u) {
      switch ((((-(l3)) >> ((la[((g6 << (p3 & 31u))) & 7u] ^ l0) & 31u))) % 5) {
      }
    }
  }
  if ((gu[(((-122) == k)) & 7u] & 11u) == 0) {
  }
  g1 &= (((ga[((13u > p4)) & 15] >= p1) >> ((sg1.e && p2) & 31u)) ? ((g4 >= gu[(g2) & 7u]) || (g5 + la[((g6 > p3)) & 7])) : ((~(k)) + (39252u < p2)));
  // With r = 9 and sg1.e = 9 the product is 81, and (515479 - 3) & 31 is 20. The low 20 bits of 81
  // << 20 are zero, so hs leaves b and g alone, sets e to 9 and returns 225 + 34 = 259 in the
  // first call.
  l7 = hs(&sg0, ((r * sg1.e) << ((sg0.f - p0) & 31u)));
  switch ((50) & 7u) {
    switch ((((sg0.sc + 30u) ^ g1)) & 7u) {
      switch ((((~(gu[((230 + l3)) & 7u])) ? (~(sg0.d)) : (l7 == g7))) & 7u) {
        switch ((((p1 >> (l6 & 31u)) * (sg0.g ? sg0.sc : l5))) & 7u) {
          switch ((((~(g7)) >= sg0.d)) & 7u) {
          }
        }
      }
    }
  }
  // sg0.sc is 5, so case 7 and the second call of m10 are passed over, and g2 keeps its value.
  switch (sg0.sc & 7u) {
    if ((r & 6u) == 0) {
      if ((p2 & 5u) == 0) {
      }
    }
  case 7:
    switch (l7 & 7u) {
    case 6:
      l5 = m10((-46), la[((g2 ? g2 : g2)) & 7u], (~((gu[(unsigned)(((short)(g6))) % 8u] ? g6 : l0))), g3, gu[(unsigned)((p4 != p2)) % 8u], g4, &g2, (sg1.w / ((-(sg0.c)) | 1u)), &sg0, sg0, ((14319u > 24u) / ((la[((14886u ^ l5)) & 7u] ? g3 : ga[(unsigned)((~(p3))) % 16u]) | 1)));
    }
    switch ((gu[((l0 && k)) & 7u]) % 5) {
      switch (((l2 >> (l3 & 31u))) & 7u) {
      }
    }
  }
  // Here ga[3] = 9 << ((9 ^ 1) & 31) = 9 << 8 = 2304.
  if (sg0.c && (p4 || !g1)) ga[(p0) & 15] = (r << ((r ^ (0x2eb44c1u & l0)) & 31u));
  switch (l4 & 7u) {
  case 2:
    switch (((((int)(sg0.c)) ^ (p2 ? g1 : 38243u))) & 7u) {
      switch (l2 & 7u) {
        if ((sg1.c & 4u) == 0) {
          switch ((sg1.w) & 7u) {
            switch (((((-248) < g1) ? sg0.e : ga[(k) & 15u])) % 5) {
            }
          }
        }
      }
    case 5:
      if (l0 && (p4 || !g6)) la[(l0) & 7] = (~((-(sg0.uc))));
    }
  }
  // An absolute difference: with g2 = 0 the index ~g2 & 7 is 7, so la[53 % 8] = la[5] becomes 36 -
  // (-108) = 144.
  la[(unsigned)(l3) % 8u] = sg1.h > la[((~(g2))) & 7u] ? sg1.h - la[((~(g2))) & 7u] : la[((~(g2))) & 7u] - sg1.h;
  switch (g6 & 7u) {
    switch ((p0) & 7u) {
    }
  }
  switch (la[((g3 % (g0 | 1u))) & 7u] & 7u) {
    switch ((g6) & 7u) {
      switch (((~(((int)((-91)))))) & 7u) {
        switch (((g4 >> (sg0.f & 31u))) & 7u) {
        }
        switch ((p3) & 7u) {
        }
      }
    }
  }
  return r ^ g6 ^ g2;
}
int main(void)
{
  unsigned t = 0, k;
  // work returns 9 each time while g6 and g2 stay 0, so t is 9 * (31^7 + ... + 31 + 1) modulo
  // 2^32, which is 2464240768.
  for (k = 0; k < 8; k++) t = t * 31u + work(k, 3, -2, 9, 3, 1) + g6 + g2;
  return t != 2464240768u;
}
