// Over 256 locals: those beyond the registers' share live in their frame
// homes, and the inner block's homes lie past [sp]512, out of reach of the
// displacement of st.a.  l_1193 (&g_67) is kept in a saved address register
// and stored to its spill slot after *l_1193 = (l_1167 >= 0).  The store of
// l_1191 into l_2142's far home takes a free address register for its
// address, and the one it took was the register still holding l_1193's
// copy: the emitter went on taking the copy to be there, and
// *l_1193 = p_43 stored into l_2142's home instead of g_67 (g_67 stayed 1
// at -O).  A move's scratch register now holds no value once it is used.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef signed char int8_t;
typedef unsigned char uint8_t;
typedef short int16_t;
typedef unsigned short uint16_t;
typedef int int32_t;
typedef unsigned uint32_t;
static uint16_t safe_lshift_func_uint16_t_u_s(uint16_t a, int b) {
  if (b < 0 || b >= 32 || a > (65535 >> b)) return a;
  return (uint16_t)((uint32_t)a << b);
}
static uint8_t g_25;
static int16_t g_33;
static uint16_t g_63;
static uint16_t g_67;
static int16_t *g_97;
static int8_t g_116;
static int32_t g_119 = 6;
static int32_t *g_452;
static uint32_t *g_866;
static uint32_t *g_865;
static int32_t g_922;
static int32_t *g_921;
static uint32_t g_1328;
static int16_t func_42(uint16_t p_43, int32_t p_45) {
  volatile int32_t pad[64]; /* puts the inner blocks' homes well past [sp]512 */
  uint16_t *l_1164 = &g_63;
  uint16_t **l_1163 = &l_1164;
  int8_t *l_1165 = &g_116;
  int32_t l_1167 = 0x33274B58;
  uint32_t l_1168 = 0;
  int32_t *l_1207 = g_452;
  int16_t *l_1358 = g_97;
  int32_t l_1743 = 8;
  int8_t l_2296 = 0;
  int8_t l_2297 = 0x93;
{
    int32_t **l_1187 = &g_452;
    uint32_t *l_1191 = g_866;
    uint32_t *l_1192 = g_865;
    uint16_t *l_1193 = &g_67;
    int32_t l_1424 = 0;
    int32_t l_1484;
    int32_t l_1500 = 0;
    int32_t l_1515;
    uint32_t *l_2170 = &g_1328;
    int32_t l_2404 = 0;
  lbl_2283:
    *l_1187 = 0;
    if (((**l_1163) &= ((*l_1193) = (l_1167 >= 0))), g_119) {
      int32_t *l_1198;
      uint16_t *g_1143;
      int32_t l_1269, l_1275, l_1282, l_1288, l_1291;
      int16_t l_1361;
      uint32_t l_1362, l_1363, l_1394, *g_865;
      int16_t l_1422;
      uint32_t *l_1169;
      int32_t l_1650, l_1707, l_1756, l_1781, l_1831;
      uint8_t *l_1966 = &g_25;
      int32_t l_1987;
      int16_t *g_97;
      int32_t *l_2021, l_2022, *l_2024, *l_2032, *l_2033, *l_2034, *l_2035, *l_2036, l_2037, *l_2039,
          *l_2040, *l_2041, *l_2042, l_2043, l_2044, l_2045, *l_2046, *l_2047, *l_2048, *l_2049;
      int32_t *l_2050 = &l_1743;
      int32_t l_2051;
      int32_t *l_2052 = &l_1743;
      int32_t *l_2053, *l_2054, *l_2055, *l_2056, *l_2057, l_2058, *l_2059, *l_2067, *l_2068, *l_2069,
          *l_2070, *l_2071, *l_2072, *l_2073, *l_1510, *l_2075, l_2076, *l_2077, l_2078, *l_2079, l_2080,
          *l_2081, l_2082, *l_2083, l_2084, l_2085, *l_2086, *l_2087, l_2088, *l_2089, l_2090, l_2091,
          *l_2092, *l_2093, *l_2094, l_2095, *l_2096, *l_2097, *l_2098, *l_1602, *l_2100, *l_2101,
          *l_1562, l_2104, l_2105, l_2106, l_2107, *l_2108, *l_2109, *l_2110, l_2111, *l_2112, *l_2113,
          *l_2114, *l_2115, *l_2116, l_2117, *l_1657, l_2119, *l_2120, *l_2121, *l_2122, *g_181, *l_2124,
          *l_2125, l_2126, *l_1683, *l_2128, *l_2129, l_2130, *l_2131;
      uint32_t *l_2142 = l_1191;
      uint8_t *g_1219;
      uint16_t l_2346;
      if (((*l_1193) = p_43)) {
        int8_t l_1209;
        int32_t *g_119, l_1226;
        uint16_t l_1297;
        int16_t l_1311;
        int8_t l_1393;
        uint32_t l_1425;
        int32_t *l_1438 = l_1207;
        int32_t l_1514, l_1575, l_1576, l_1586, l_1610, l_1668, l_1673, l_1778, l_1829, l_1862;
        if (p_45) {
          uint16_t l_1245;
          int32_t l_1250, l_1253, l_1417;
          uint32_t *l_1423 = l_1192;
          int32_t l_1426, l_1625, l_1662, l_1752, l_1770, l_1792;
          if (safe_lshift_func_uint16_t_u_s(*l_1193, 13)) {
            int16_t *g_33;
            int32_t l_1449, *l_1201, **l_1542, l_1543, *l_1282, *l_1578, l_1579, *g_922, *l_1582, *l_1515,
                *l_1524;
          }
        }
        {
          int16_t l_1855;
          int8_t l_1856;
          uint8_t l_1858;
          int8_t l_1859;
          uint8_t l_1863;
          int32_t l_1908;
          if (((*l_1165) = g_33)) {
            int32_t *l_1201, *l_1514, *l_1877, l_1957;
          }
        }
{
          uint32_t l_2007;
          int16_t *g_33;
          int32_t l_2009;
{
            uint8_t l_2010;
          }
        }
      }
      {
        int16_t *l_1857;
        int16_t *l_2014 = l_1358;
        int32_t l_2016, l_2018;
        int8_t l_2171;
        int32_t l_2195, l_2197, l_2198, l_2254, l_2264, l_2299;
        uint32_t l_2344, *g_866;
      lbl_2396:
        if (0 == l_2170) {
          int16_t *l_1223;
          int32_t l_2183;
          int16_t l_2186 = 0;
          int32_t *g_2189, l_2194, l_2199, l_2200, l_2202;
          int16_t l_2204;
          int32_t l_2206, l_2235, l_2263;
          {
            int32_t l_2190, l_2191, l_2193;
            int8_t l_2196;
            int32_t l_2201, l_2203, l_2205, l_2207, *l_1788, *l_2209;
            int32_t *l_2211 = &l_2199;
            int32_t *l_2212 = &l_2200;
            int32_t *l_2213 = &l_1167;
            int32_t l_2215, l_2216;
            int32_t *l_2217 = &l_2202;
            int32_t l_2218, l_2219;
            int32_t *l_2227 = &g_922;
            int32_t l_2228;
            int32_t *l_2230 = &l_2197;
            int32_t *l_1714;
            int32_t *l_2233 = &l_1515;
            int32_t *l_2242 = &l_2194;
            int32_t l_2243, *l_1743;
            int32_t *l_2245 = &l_2200;
            int32_t *l_2246;
            int32_t *l_2247 = &l_1167;
            int32_t **l_1690, l_2250;
            int32_t *l_2252 = &l_2197;
            int32_t *l_2253 = &l_1515;
            int32_t *l_2256 = &l_2199;
            int32_t *l_2266 = &l_2202;
            int32_t *l_2268 = &g_922;
            int32_t l_2269, *l_2270, *l_2272;
            int32_t *l_2273 = &l_1484;
            int32_t l_1282;
            int32_t *l_2277 = &l_2194;
          }
          for (l_2186 = 0; l_2186;) {
            uint8_t l_2298;
            if (l_1424)
              goto lbl_2283;
            *l_2050 = l_2296 | l_2297;
          }
        }
{
          uint8_t l_2374;
          if (g_921) {
            uint32_t *g_69;
            goto lbl_2283;
          }
          {
            int32_t l_2366, l_2393;
          }
        }
        {
          uint8_t l_2405;
          for (l_1500 = 0; l_1500;) {
            uint16_t l_2397;
            if (l_1424)
              goto lbl_2396;
          }
          *l_1966 = (l_2404 = 0x5C735A4B) <= 0;
        };
      }
    }
  }
  return 0;
}
int main(void) {
  func_42(0, 0x65879A27);
  return g_67 == 0 ? 0 : 1;
}
