// A compound assignment whose address is a post-incremented pointer: the
// store and the read share the address, and the pointer moves on once.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

void bump(int **p) { (*p++)++; }
void put(int **p, int *q) { *(*p++)++ = *q++; }
int main(void)
{
    int v[2] = {30, 0}, w = 9;
    int *ptrs[2];
    int *a = &v[0];
    ptrs[0] = a;
    ptrs[1] = 0;
    bump(ptrs);                      /* ptrs[0] = &v[1] */
    put(ptrs, &w);                   /* v[1] = 9, ptrs[0] = &v[2] */
    return v[0] + v[1] + (int)(ptrs[0] - a) + 1;
}
