// The optimiser reuses the value of a global read before only while fewer
// than 32 reads of variables in memory came in between: further on it is
// loaded again rather than kept in a register all the way.  Floating
// constants count as such reads: a product over one met again 40 constants
// on is computed again.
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

// CHECK-LABEL: {{^}}far_constant:
// CHECK-COUNT-2: movh d{{[0-9]+}},#0x3fc0
float far_constant(float x)
{
  float r = x * 1.5f;
  r += x * 2.25f + x * 3.25f + x * 4.25f + x * 5.25f + x * 6.25f + x * 7.25f +
       x * 8.25f + x * 9.25f + x * 10.25f + x * 11.25f + x * 12.25f + x * 13.25f +
       x * 14.25f + x * 15.25f + x * 16.25f + x * 17.25f + x * 18.25f + x * 19.25f +
       x * 20.25f + x * 21.25f + x * 22.25f + x * 23.25f + x * 24.25f + x * 25.25f +
       x * 26.25f + x * 27.25f + x * 28.25f + x * 29.25f + x * 30.25f + x * 31.25f +
       x * 32.25f + x * 33.25f + x * 34.25f + x * 35.25f + x * 36.25f + x * 37.25f +
       x * 38.25f + x * 39.25f + x * 40.25f + x * 41.25f;
  return r + x * 1.5f;
}

// CHECK-LABEL: {{^}}near_constant:
// CHECK:       movh d{{[0-9]+}},#0x3fc0
// CHECK-NOT:   #0x3fc0
float near_constant(float x)
{
  float r = x * 1.5f;
  r += x * 2.25f + x * 3.25f;
  return r + x * 1.5f;
}
