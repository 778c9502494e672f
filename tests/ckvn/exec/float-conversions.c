// Conversions between floats, doubles and integers of every width, with
// the helpers and with -FPU: the sum is what the host computes.
// REQUIRES: kvnsim
// RUN: %exec 67 -O0
// RUN: %exec 67
// RUN: %exec 67 -O0 -FPU
// RUN: %exec 67 -FPU

float fv = 200.75f, fn = -3.5f;
double dv = 70000.5, dn = -129.25;
unsigned uv = 4000000000u;
int iv = -7;
int main(void) {
    int r = 0;
    r += (signed char)fn;            /* -3 */
    r += (unsigned char)fv;          /* 200 */
    r += (short)dn;                  /* -129 */
    r += (unsigned short)(dv - 10000.0) == 60000; /* 1 */
    r += (float)uv > 3.9e9f;         /* 1 */
    r += (double)iv == -7.0;         /* 1 */
    r += (int)(float)iv;             /* -7 */
    r += (unsigned)dv == 70000u;     /* 1 */
    r += (double)fv == 200.75;       /* 1 */
    r += (float)dn == -129.25f;      /* 1 */
    return r;
}
