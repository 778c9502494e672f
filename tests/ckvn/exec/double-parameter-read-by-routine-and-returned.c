// A double parameter that a run-time routine reads on one arm of an if, in
// the registers it arrives in, and that the other arm returns: the value is
// taken on from its arrival registers to the result's.
// REQUIRES: kvnsim
// RUN: %exec 42
// RUN: %exec 42 -O0

double triple(int k, double x)
{
    if (k < 0)
        return x * 3.0;
    return x;
}

double halve(int k, double x)
{
    return k > 0 ? x : 0.5 * x;
}

int main(void)
{
    /* 20 + 6 + 10 + 6 */
    return (int)(triple(1, 20.0) + triple(-1, 2.0) + halve(3, 10.0) + halve(0, 12.0));
}
