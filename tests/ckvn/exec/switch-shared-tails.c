// Cases that end in the same statements before their break share one
// copy of them; the cases whose tails differ keep their own.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

int g, h;
int f(int k) {
    int r = k;
    switch (k) {
    case 1: r += 3; g = r; h = 1; break;
    case 2: r *= 5; g = r; h = 1; break;
    case 3: r -= 7; g = r; h = 2; break;
    case 4: g = r; h = 1; break;
    case 5: r = 11; g = r; h = 2; break;
    case 6: break;
    case 7: r <<= 2; g = r; h = 1; break;
    default: g = -1; h = 0;
    }
    return g * 4 + h;
}
int main(void) {
    int k, sum = 0;
    for (k = 0; k <= 8; k++) sum = sum * 3 + f(k);
    return sum == 40790 ? 42 : sum & 63;
}
