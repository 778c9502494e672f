// A variable's value found back over many labels: the search goes round a
// loop with no definition in it once and on before the loop's top, where
// it went round 64 times; and the value is given to every path back to its
// definitions, however many labels deep (paths past 64 labels were left
// without it).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

volatile int sel;

/* Loops with no definition of v: the search for v after them goes round
   each loop once and on before its top. */
int after_loops(int k, int m)
{
  int v = sel + 5, x = sel, i, j;
  if (k == 3) v = 11;
  for (i = 0; i < m; i++) x += i;
  x += v;
  if (k == 4) v = 13;
  for (i = 0; i < m; i++) for (j = 0; j < m; j++) x += i ^ j;
  x ^= v;
  if (k == 5) v = 17;
  for (i = 0; i < m; i++) { if (x & 1) x += i; else x ^= i; }
  x -= v;
  if (k == 6) v = 19;
  while (x < m * 40) x += 3;
  return x * 7 + v;
}

/* A definition on one path, then 100 if-statements before v is read: the
   value is given to every path back over the 100 labels. */
#define IF(j) if (k == j) { x += y * z + j; y ^= x; z -= y; }
#define IF10(j) IF(j) IF(j + 1) IF(j + 2) IF(j + 3) IF(j + 4) IF(j + 5) IF(j + 6) IF(j + 7) IF(j + 8) IF(j + 9)
int after_ifs(int k)
{
  int v = sel + 5, x = sel, y = sel + 1, z = sel + 2;
  if (k == 3) v = 11;
  IF10(0) IF10(10) IF10(20) IF10(30) IF10(40) IF10(50) IF10(60) IF10(70) IF10(80) IF10(90)
  return x * 7 + v + y + z;
}

/* Loops nested 40 deep, v defined on one path before them, read in the
   innermost and after them. */
int nested(int k, int m)
{
  int v = sel + 5, r = 0, i0, i1, i2, i3, i4, i5, i6, i7, i8, i9, i10, i11, i12, i13, i14, i15, i16, i17, i18, i19, i20, i21, i22, i23, i24, i25, i26, i27, i28, i29, i30, i31, i32, i33, i34, i35, i36, i37, i38, i39;
  if (k == 2) v = 23;
  for (i0 = 0; i0 < (m & 1); i0++)
  for (i1 = 0; i1 < (m & 1); i1++)
  for (i2 = 0; i2 < (m & 1); i2++)
  for (i3 = 0; i3 < (m & 1); i3++)
  for (i4 = 0; i4 < (m & 1); i4++)
  for (i5 = 0; i5 < (m & 1); i5++)
  for (i6 = 0; i6 < (m & 1); i6++)
  for (i7 = 0; i7 < (m & 1); i7++)
  for (i8 = 0; i8 < (m & 1); i8++)
  for (i9 = 0; i9 < (m & 1); i9++)
  for (i10 = 0; i10 < (m & 1); i10++)
  for (i11 = 0; i11 < (m & 1); i11++)
  for (i12 = 0; i12 < (m & 1); i12++)
  for (i13 = 0; i13 < (m & 1); i13++)
  for (i14 = 0; i14 < (m & 1); i14++)
  for (i15 = 0; i15 < (m & 1); i15++)
  for (i16 = 0; i16 < (m & 1); i16++)
  for (i17 = 0; i17 < (m & 1); i17++)
  for (i18 = 0; i18 < (m & 1); i18++)
  for (i19 = 0; i19 < (m & 1); i19++)
  for (i20 = 0; i20 < (m & 1); i20++)
  for (i21 = 0; i21 < (m & 1); i21++)
  for (i22 = 0; i22 < (m & 1); i22++)
  for (i23 = 0; i23 < (m & 1); i23++)
  for (i24 = 0; i24 < (m & 1); i24++)
  for (i25 = 0; i25 < (m & 1); i25++)
  for (i26 = 0; i26 < (m & 1); i26++)
  for (i27 = 0; i27 < (m & 1); i27++)
  for (i28 = 0; i28 < (m & 1); i28++)
  for (i29 = 0; i29 < (m & 1); i29++)
  for (i30 = 0; i30 < (m & 1); i30++)
  for (i31 = 0; i31 < (m & 1); i31++)
  for (i32 = 0; i32 < (m & 1); i32++)
  for (i33 = 0; i33 < (m & 1); i33++)
  for (i34 = 0; i34 < (m & 1); i34++)
  for (i35 = 0; i35 < (m & 1); i35++)
  for (i36 = 0; i36 < (m & 1); i36++)
  for (i37 = 0; i37 < (m & 1); i37++)
  for (i38 = 0; i38 < (m & 1); i38++)
  for (i39 = 0; i39 < (m & 1); i39++)
    r += v + i39;
  return r * 3 + v;
}

int main(void)
{
  unsigned a = 0, b = 0, c = 0;
  int k;
  for (k = -1; k < 8; k++) a = a * 31 + after_loops(k, k + 2);
  for (k = -1; k <= 100; k++) b = b * 31 + after_ifs(k);
  for (k = 0; k < 4; k++) c = c * 31 + nested(k, k);
  return (a != 2494360334u) + 2 * (b != 3672041692u) + 4 * (c != 168908u);
}
