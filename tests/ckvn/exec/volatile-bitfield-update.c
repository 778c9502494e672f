// Compound assignments and increments of volatile bit-fields, with the unit
// read once and the new field inserted into that value: each field gets its
// new value, the value of the expression is right, and the neighbouring
// fields and bytes keep theirs.  Fields in char, short and int units, signed
// and unsigned, through a pointer, and a unit held over a call between its
// read and its store.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct S {
    unsigned char lo;
    unsigned b : 3, c : 5;      /* a char unit */
    int h : 7;                  /* a short unit at bit 8 */
    unsigned w : 20;            /* an int unit */
    int s : 6;
    unsigned char hi;
};
union U { struct S f; unsigned char bytes[sizeof(struct S)]; };
volatile union U u;

int seven(int x) { return x + 7; }

int bump(volatile struct S *p, int k)
{
    int old = p->c++;
    p->h -= k;
    p->s |= 5;
    p->w += seven(k);
    return old;
}

int main(void)
{
    unsigned i;
    for (i = 0; i < sizeof u.bytes; i++) u.bytes[i] = (unsigned char)(0xA5 + i);
    u.f.b = 6;
    u.f.c = 30;
    u.f.h = -60;
    u.f.w = 0xFFFFE;
    u.f.s = -30;
    if (++u.f.b != 7 || u.f.b != 7) return 1;
    if (u.f.b++ != 7 || u.f.b != 0) return 2;
    if (u.f.b-- != 0 || u.f.b != 7) return 3;
    if ((u.f.c += 3) != 1 || u.f.c != 1) return 4;
    if ((u.f.h ^= 3) != -57 || u.f.h != -57) return 5;
    if (u.f.w++ != 0xFFFFE || u.f.w != 0xFFFFF) return 6;
    if (--u.f.s != -31 || u.f.s != -31) return 7;
    if (bump(&u.f, 5) != 1) return 8;
    if (u.f.c != 2 || u.f.h != -62 || u.f.s != -27 || u.f.w != 11) return 9;
    if (u.f.b != 7 || u.f.lo != 0xA5 || u.f.hi != (unsigned char)(0xA5 + ((const volatile unsigned char *)&u.f.hi - u.bytes)))
        return 10;
    return 0;
}
