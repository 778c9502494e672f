/* Post-updates ints through pointers whose constant offsets come to zero, discarding the first
   result. */
Aint a[4]; int g; void t(int *p) { int x; (*(p + 0))++; x = (*(p + 1 - 1))--; g = x + (*(&a[0] + 0))++; }
