// With debug records each nested block of a function is opened and closed
// in the text where its code lies, its variables described inside it, and
// askvn turns each into a block of the object's debug part.  Without -g
// no block is described.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -g -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: not grep " E[0-9]" %t/asm.err
// RUN: %python %S/../../askvn/Inputs/vxof.py %t/out.obj | FileCheck --check-prefix=OBJ %s
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/plain.src %s
// RUN: not grep -e BGNB -e ENDB %t/plain.src

int g;

// CHECK-LABEL: GFUN, "nested"
// CHECK:       IDEN, "x"
// CHECK-NOT:   IDEN, "y"
// CHECK:       .symb BGNB, 0, 0
// CHECK-NEXT:  .symb IDEN, "y"
// CHECK-NOT:   ENDB
// CHECK:       .symb BGNB, 0, 0
// CHECK-NEXT:  .symb IDEN, "z"
// CHECK:       .symb ENDB
// CHECK:       .symb ENDB
// CHECK-NOT:   BGNB
// CHECK:       .symb EFUN
int nested(int a) {
    int x = a;
    {
        int y = x + g;
        {
            int z = y * 2;
            g = z;
        }
        x = y;
    }
    return x;
}

// CHECK-LABEL: GFUN, "flat"
// CHECK-NOT:   BGNB
// CHECK:       .symb EFUN
int flat(int a) { return a + g; }

// OBJ:      debug part
// OBJ-NEXT: debug block
// OBJ-NEXT: debug block
// OBJ-NOT:  debug block
