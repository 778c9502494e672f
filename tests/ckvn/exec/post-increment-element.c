// An element incremented in place: the address that the load and the store
// share is made again for the store when no register holds it any more.
// REQUIRES: kvnsim
// RUN: %exec 42

short arr[4] = {1, 2, 3, 4};

void bump(short *p, int a) { p[a]++; }
int get(short *p, int a) { return p[a]; }
int main(void)
{
    bump(arr, 2);
    bump(arr, 2);
    return get(arr, 2) + 37;
}
