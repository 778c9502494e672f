// An external gets an .extern line (and its debug record) only when an
// instruction or a datum names it: a call left in unreachable code and a
// parameter that hides a file-scope function of the same name do not, since
// the linker would look for a definition that nobody writes.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/o.src %s
// RUN: FileCheck %s --input-file=%t/o.src --implicit-check-not=never_linked --implicit-check-not=hidden
// RUN: env COPYRIGHT=QUELSAR %ckvn -O0 -o %t/o0.src %s
// RUN: FileCheck %s --input-file=%t/o0.src --implicit-check-not=never_linked --implicit-check-not=hidden
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o.src -o %t/o.obj 2> %t/asm.err
// RUN: env COPYRIGHT=QUELSAR %askvn %t/o0.src -o %t/o0.obj 2>> %t/asm.err
// RUN: count 0 < %t/asm.err

extern void never_linked(void);
extern void called(void);
extern int hidden(void);
extern int table[];
int *entry = &table[1];

void pick(int x)
{
    switch (x) {
    case 0:
        if (0) {
            never_linked();
    case 1:
            called();
        }
    }
}

int scale(int hidden)
{
    return hidden * 3;
}

int get(void)
{
    {
        extern int in_block_only;
        return in_block_only;
    }
}
// CHECK: {{^}}	.extern	(CODE) called
// CHECK-NEXT: {{^}}	.extern	(DATA,ABS18) in_block_only
// CHECK-NEXT: {{^}}	.extern	(DATA,ABS18) table
// CHECK-NOT: .extern
