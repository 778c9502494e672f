// Q-format products of two _sfract halves added to or taken from a _fract
// (madd.q/msub.q into a data register) and an _accum (into an extended
// register): the accumulator's binary point lines up with the product's.
// REQUIRES: kvnsim
// RUN: %exec 15 -O0
// RUN: %exec 15

_fract to_fract(_sfract a, _sfract b, _fract c) { return c + (_fract)a * b; }
_fract from_fract(_sfract a, _sfract b, _fract c) { return c - (_fract)a * b; }
_accum to_accum(_sfract a, _sfract b, _accum c) { return c + (_accum)(a * b); }
_accum from_accum(_sfract a, _sfract b, _accum c) { return c - (_accum)(a * b); }
_accum widen(_fract f) { return f; }
int main(void) {
    int r = 0;
    if (to_fract(0.5, -0.25, 0.25) == 0.125) r += 1;
    if (from_fract(0.5, -0.25, 0.25) == 0.375) r += 2;
    if ((_fract)to_accum(0.5, 0.75, widen(0.25)) == 0.625) r += 4;
    if ((_fract)from_accum(-0.5, 0.75, widen(-0.5)) == -0.125) r += 8;
    return r;
}
