// With -FPU floats use the unit's instructions: conversions both ways
// (ftoi, itof), the compare, add and divide; a volatile int at file scope
// takes the result.
// REQUIRES: kvnsim
// RUN: %exec 16 -O0 -FPU
// RUN: %exec 16 -FPU

volatile int vv;
float g = 3.75f;
int conv(float x) { return (int)x; }
float fromi(int i) { return i; }
int cmp(float a, float b) { return a < b; }
float add(float a, float b) { return a + b; }
float dv(float a, float b) { return a / b; }
int main(void) { vv = conv(g) + (int)fromi(4) + cmp(1.0f, 2.0f) + (int)add(1.5f, 2.5f) + (int)dv(9.0f, 2.0f); return vv; }
