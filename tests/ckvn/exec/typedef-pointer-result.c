// A function whose result type is a typedef of a pointer (to data, to a
// structure, to a function) is taken, and the pointer it returns is used.
// The typedef's pointer node kept the default memory of a variable, and a
// function returning it was refused: E516 "'_near' is illegal memory for
// function".  A variable of the typedef's type keeps its memory.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

typedef int *ip;
typedef struct S { int a; short b; } *sp;
typedef int (*fn)(int);
typedef ip ipp[2];

static int x = 5;
static struct S s = {7, 8};
static int triple(int n) { return n * 3; }

static ip get(void) { return &x; }
ip other(int k);
static sp gets(void) { return &s; }
static fn getf(void) { return triple; }
static ipp table = {&x, 0};
static ip held;

ip other(int k) { return k ? &x : 0; }

int main(void)
{
    ip p = get();
    held = other(1);
    *p += 1;
    if (x != 6 || *held != 6 || other(0) != 0)
        return 1;
    if (gets()->a != 7 || gets()->b != 8)
        return 2;
    if (getf()(4) != 12 || table[0] != get())
        return 3;
    return 0;
}
