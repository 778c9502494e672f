// The optimiser reuses the value of a global read before only while fewer
// than 32 reads of variables in memory came in between: further on it is
// loaded again rather than kept in a register all the way.
// RUN: rm -rf %t && mkdir -p %t
// RUN: env COPYRIGHT=QUELSAR %ckvn -o %t/out.src %s
// RUN: FileCheck %s --input-file=%t/out.src
// RUN: env COPYRIGHT=QUELSAR %askvn %t/out.src -o %t/out.obj 2> %t/asm.err
// RUN: count 0 < %t/asm.err

int g, h0, h1, h2, h3, h4, h5, h6, h7, h8, h9, h10, h11, h12, h13, h14, h15, h16, h17, h18, h19,
    h20, h21, h22, h23, h24, h25, h26, h27, h28, h29, h30, h31, h32, h33, h34, h35, h36, h37, h38,
    h39;

// CHECK-LABEL: {{^}}far_reuse:
// CHECK:       ld.w d{{[0-9]+}},g{{$}}
// CHECK:       ld.w d{{[0-9]+}},g{{$}}
// CHECK:       ret16
int far_reuse(void)
{
  int r = g;
  r += h0 + h1 + h2 + h3 + h4 + h5 + h6 + h7 + h8 + h9 + h10 + h11 + h12 + h13 + h14 + h15 + h16 +
       h17 + h18 + h19 + h20 + h21 + h22 + h23 + h24 + h25 + h26 + h27 + h28 + h29 + h30 + h31 +
       h32 + h33 + h34 + h35 + h36 + h37 + h38 + h39;
  return r + g;
}

// CHECK-LABEL: {{^}}near_reuse:
// CHECK:       ld.w d{{[0-9]+}},g{{$}}
// CHECK-NOT:   ,g{{$}}
// CHECK:       ret16
int near_reuse(void)
{
  int r = g;
  r += h0 + h1 + h2;
  return r + g;
}
