// Two thousand locals live at once, more than a function keeps in registers
// when it has that many: most of them live in their frame homes, where a
// loop reads and writes them, each assignment reading another of them.  The
// weighed sum of them all tells whether every one kept its own value.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

#define D(a) unsigned v1##a = k * 3u + 1##a, v2##a = k + 2##a;
#define A(a) v1##a = v2##a * k + n; v2##a = v1##a + k;
#define S(a) + v1##a * 3u + v2##a
#define T10(m, a) m(a##0) m(a##1) m(a##2) m(a##3) m(a##4) m(a##5) m(a##6) m(a##7) m(a##8) m(a##9)
#define T100(m, a) T10(m, a##0) T10(m, a##1) T10(m, a##2) T10(m, a##3) T10(m, a##4) \
                   T10(m, a##5) T10(m, a##6) T10(m, a##7) T10(m, a##8) T10(m, a##9)
#define T1000(m) T100(m, 0) T100(m, 1) T100(m, 2) T100(m, 3) T100(m, 4) \
                 T100(m, 5) T100(m, 6) T100(m, 7) T100(m, 8) T100(m, 9)

unsigned work(unsigned k)
{
    unsigned n;
    T1000(D)
    for (n = 0; n < 3; n++) {
        T1000(A)
    }
    return 0u T1000(S);
}

int main(void)
{
    return work(5u) == 1252883000u ? 42 : 1;
}
