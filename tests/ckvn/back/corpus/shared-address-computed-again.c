Aint a[4]; int g; void t(int *p) { int x; (*(p + 5))++; x = (*(p + 1 - 1))--; g = x + (++; }
