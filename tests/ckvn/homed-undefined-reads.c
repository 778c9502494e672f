// Reads of locals kept in their frame homes (a function of two thousand
// locals live at once keeps sixteen in registers) that some way from the
// entry reaches with no store: "possibly uninitialized" once per variable,
// at its first such read in the order of the statements, and "undefined"
// too when the read comes straight from the entry.  Stores that cover
// every way to a read (both arms of an if, one before a loop) give nothing.
// The messages name the line the function's translation is at, as those of
// a register variable do.
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t.src %s 2>&1 | FileCheck %s --implicit-check-not=W303 --implicit-check-not=W132

#define D(a) int v##a = k + 1##a;
#define S(a) + v##a
#define T10(m, a) m(a##0) m(a##1) m(a##2) m(a##3) m(a##4) m(a##5) m(a##6) m(a##7) m(a##8) m(a##9)
#define T100(m, a) T10(m, a##0) T10(m, a##1) T10(m, a##2) T10(m, a##3) T10(m, a##4) \
                   T10(m, a##5) T10(m, a##6) T10(m, a##7) T10(m, a##8) T10(m, a##9)
#define T1000(m, a) T100(m, a##0) T100(m, a##1) T100(m, a##2) T100(m, a##3) T100(m, a##4) \
                    T100(m, a##5) T100(m, a##6) T100(m, a##7) T100(m, a##8) T100(m, a##9)

int g;
int use(int x);

int work(int k)
{
    T1000(D, 1) T1000(D, 2)
    int straight, branch, both, round, partly, before, twice, early, s;
    g = 0 T1000(S, 1) T1000(S, 2);
    g += straight;                 // CHECK: W303 ({{.*}}, line [[LINE:[0-9]+]]): variable 'straight' possibly uninitialized
                                   // CHECK-NEXT: W132 ({{.*}}, line [[LINE]]): value of variable "straight" is undefined
    early = g;
    if (k > 1) branch = k;
    if (k > 2) both = 1; else both = 2;
    before = k;
    for (s = 0; s < k; s++) {
        g += round;                // CHECK-NEXT: W303 ({{.*}}, line [[LINE]]): variable 'round' possibly uninitialized
        round = s + before;
    }
    g += branch + both;            // CHECK-NEXT: W303 ({{.*}}, line [[LINE]]): variable 'branch' possibly uninitialized
    if (k > 3 && (partly = use(k)) != 0) g += partly;
    g += partly;                   // CHECK-NEXT: W303 ({{.*}}, line [[LINE]]): variable 'partly' possibly uninitialized
    if (k > 4) twice = 1;
    g += use(twice);               // CHECK-NEXT: W303 ({{.*}}, line [[LINE]]): variable 'twice' possibly uninitialized
    g += use(twice + 1);
    return g + straight + branch + both + round + partly + before + twice + early;
}
