// A global's new value stored by a post-decrement (l = g--) before a loop
// entered at its condition, whose top only the loop's backward jump
// reaches.  The stored value's records were carried past its store to that
// top with nothing to read them; the count met that stretch first, found no
// touch in it and took the value as counted, so the stretch that held the
// store was taken as one round the loop and got no write-back: the global
// kept its old value (csmith --no-pointers seed 365, func_16, at -OI).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OI
// RUN: %exec 0 -OACEFILPSTUVWYZce

struct S { unsigned char f; };
static struct S s;
static unsigned char g = 1;

// The loop's counter a structure member.
static int counted_by_member(void)
{
    int l, l2 = 0;
    l = g--;
    for (s.f = 1; s.f <= 2; s.f++)
        l2 += l;
    return l2;
}

// A while loop that counts a global down, the old value given on twice.
int h = 40;
int rounds = 3;

static int counted_down(void)
{
    int l, m;
    m = l = h--;
    while (rounds-- > 0)
        l += 2;
    return l + m;
}

int main(void)
{
    if (counted_by_member() != 2) return 1;
    if (g != 0 || s.f != 3) return 2;
    if (counted_down() != 86) return 3;
    if (h != 39 || rounds != -1) return 4;
    return 0;
}
