// A loop that nothing enters (the while at the head of a switch's body,
// before its first case) is dropped with the code after it.  The code past
// the label the while leaves by goes too: the jumps to that label were all
// in the loop.  Left behind, with no way in, it was placed inside the for
// loop above, and its read of v7, whose first value no path needs, was
// given as the address of a frame slot written as a symbol
// (movh d15,#@his([sp]-1)), which the assembler refuses.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -w -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int h1(void);
unsigned char c;
short la3[32];

// CHECK-LABEL: f:
// CHECK-NOT: @his([sp]
// CHECK: ret16
unsigned f(unsigned p)
{
    unsigned v0 = 0;
    unsigned char v1 = 100;
    short v7 = 0;
    unsigned v8 = c;
    double d0 = 0.1;
    int i0, i1 = 0;
    unsigned short t1 = h1() == 0;
    for (i0 = 1; i0 <= 19; i0 += 3) {
        d0 = d0 * 0.5;
        do {
            i1++;
            if (v8 <= 65536)
                v1 = 0;
            else
                v1 >>= t1 & 31;
        } while (i1 < 8);
    }
    v7 ^= t1;
    switch (32767) {
        while (i0 < 19 && 0 == 2 * p)
            ;
        la3[(v0 < d0) & 31] += v7 & 100;
    case 255:
        break;
    default:
        break;
    }
    return 0xFFFFFFFFu ^ v7;
}
