// A loop that calls a function with a parameter of its own, then reads the
// other parameters after it: every value settles in a register and the
// pending moves of the parameters are all resolved.  askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int printf(const char *, ...);
static unsigned table[256];
static unsigned context = 0xFFFFFFFFu;

static void step(unsigned char b)
{
    context = (context >> 8) ^ table[(context ^ b) & 0xFF];
}

// CHECK-LABEL: {{^}}hash:
// CHECK: callg step
// CHECK: callg printf
// CHECK: ret16
void hash(unsigned val, char *name, int flag)
{
    int i;
    for (i = 0; i < 4; i++) step((unsigned char)(val >> (8 * i)));
    if (flag) printf("%s : %X\n", name, context ^ 0xFFFFFFFFu);
}
