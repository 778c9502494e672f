// A value used all through a loop gets one register for the loop, of the
// class that most of its uses ask for: the pointer that walks p is read at
// offsets 0 and 4, and only a15 gives the short load with an offset, so it
// lives in a15 and both loads are short.  The pointer that walks g, stored
// through with no offset, takes another register.  askvn takes the text.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int g[64];

// CHECK-LABEL: {{^}}sum:
// CHECK:       mov16.aa a15,a4
// CHECK:       lea [[G:a[0-9]+]],{{\[}}[[G]]]@los(g)
// CHECK:       ld16.w {{d[0-9]+}},[a15]
// CHECK:       ld16.w {{d[0-9]+}},[a15]4
// CHECK:       st16.w {{\[}}[[G]]],
// CHECK:       add16.a a15,#4
// CHECK:       ret16
int sum(int *p, int n) {
    int t = 0, i;
    for (i = 0; i < n; i++) {
        t += p[i];
        if (t > 100) t -= p[i + 1];
        g[i] = t;
    }
    return t;
}
