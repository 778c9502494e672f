// A conditional whose arms are an int and a double, used as a value: both
// arms meet in the conditional's own type before it is stored.
// REQUIRES: kvnsim
// RUN: %exec 42

double pick(int c, int i, double d) { double r; r = c ? i : d; return r; }
long clamp(double l) { long k; k = (l < 25 ? 25 : l); return k; }
int main(void)
{
    return (int)(pick(1, 20, 2.5) * 2) + (int)pick(0, 1, 1.5) + clamp(3.0) - clamp(30.0) + 6;
}
