// A structure initialized in its frame home and copied on to another local,
// then one of its members read: the two block copies through the home stay
// two, so that the member is read from what the first copy stored there.
// REQUIRES: kvnsim
// RUN: %exec 44 -O0
// RUN: %exec 44

struct s { unsigned a : 5; int b : 7; unsigned c : 3; int d : 9; unsigned e : 6; short h; signed char sc;
           unsigned char uc; int f : 20; unsigned g : 11; unsigned w; };

int main(void)
{
    struct s u = {21, 21, 2, 217, 21, 29, 32, 6, 424413, 722, 99};
    struct s t = {8, 22, 0, 84, 14, 69, 48, 33, 492810, 1950, 31};
    u = t;
    return u.e++ + --t.w;                        /* 14 + 30 */
}
