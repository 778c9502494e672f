/* Loops that index arrays and pointers with differing steps, directions and bounds, one nested,
   one left by break. */
int a[10]; char c[20]; struct S { int m; } s[4]; int *q;
void f(int n, int *p) { int i, j, k; k = 0;
  for (i = 0; i < 10; i++) a[i] = c[i + 1];
  for (i = 9; i >= 0; i -= 3) p[i] += a[i];
  for (i = n; i < 8; i += 2) { q[i] = i; if (p[i]) break; }
  for (i = 0; i <= 9; i++) { c[2 * i] = 0; s[i].m = k++; }
  for (i = 0; i != 4; i++) for (j = 0; j < 4; j++) a[i * 2 + j] = p[j - 1];
  i = 0; while (i < 5) { (*(p + i))++; i++; }
}
