/* Declares parameter p both in the list and old-style, then stores through it. */
Avoid t(int *p) int *p; { *p = 1; }
