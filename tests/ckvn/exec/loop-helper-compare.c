// A loop whose test compares doubles through a run-time helper, with a call
// in its body: the helper call leaves the value it compared in another
// register than it entered in, and the backward branch still brings it back
// to where the loop's top takes it.
// REQUIRES: kvnsim
// RUN: %exec 23 -O0
// RUN: %exec 23

void abort(void);
int doublings(double val)
{
    double tmp = 1.0;
    int i = 0;
    while (tmp < val) {
        tmp *= 2.0;
        if (i++ >= 10)
            abort();
    }
    return i;
}
int main(void) { return doublings(3.0) * 10 + doublings(5.0); }
