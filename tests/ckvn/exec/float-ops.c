// Float arithmetic and conversions.
// REQUIRES: kvnsim
// RUN: %exec 28 -O0
// RUN: %exec 28

float scale(float a, float b) { return a * b - 0.5f; }
int main(void) {
    float f = scale(3.5f, 8.0f);
    return (int)f + (f > 27.0f);
}
