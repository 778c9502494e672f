// A call through a function pointer that arrives in the register one of the
// call's own arguments is passed in (a4, with a pointer argument after it).
// The argument's binding evicted the pointer from a4 up to the entry, the
// entry lost its arrival register, and the pointer was taken from a
// register nothing had filled: "mov a4,a5; calli a15" (a jump to address 0
// at -O).  The pointer stays where it arrives and is moved off before the
// argument takes a4.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0
// RUN: %exec 0 -OY

struct pair { signed char lo; unsigned char hi; };
struct big { int a[4]; };

static int five = 5, seven = 7;

static int plus1(const int *p) { return *p + 1; }
static int diff(const int *p, const int *q) { return *p - *q; }
static struct pair mkpair(const int *p) { struct pair r; r.lo = (signed char)*p; r.hi = 200; return r; }
static struct big mkbig(const int *p) { struct big r; r.a[0] = *p; r.a[1] = 1; r.a[2] = 2; r.a[3] = *p * 2; return r; }

// The call is the last thing done (a jump) and the pointer is read last.
static int tail(int (*f)(const int *), const int *p) { return f(p); }
// Not the last thing done, and a value kept over the call.
static int kept(int (*f)(const int *), int x, const int *p) { return f(p) + x; }
// Two pointer arguments in swapped order.
static int swapped(int (*f)(const int *, const int *), const int *p, const int *q) { return f(q, p); }
// Structure results: in d2 and through the hidden pointer.
static struct pair small(struct pair (*f)(const int *), const int *p) { return f(p); }
static struct big large(struct big (*f)(const int *), const int *p) { return f(p); }

int main(void) {
    struct pair s = small(mkpair, &seven);
    struct big b = large(mkbig, &five);
    if (tail(plus1, &five) != 6) return 1;
    if (kept(plus1, 10, &seven) != 18) return 2;
    if (swapped(diff, &five, &seven) != 2) return 3;
    if (s.lo != 7 || s.hi != 200) return 4;
    if (b.a[0] != 5 || b.a[3] != 10) return 5;
    return 0;
}
