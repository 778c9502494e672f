// Local arrays and structures initialised from their constant images and
// copied whole: every byte lands inside the frame.
// REQUIRES: kvnsim
// RUN: %exec 57 -O0
// RUN: %exec 57

struct p { int x, y, z; char tag[6]; };
int main(void) {
    int v[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    struct p a = {10, 20, 30, "abcde"}, b;
    b = a;
    a.y = 0;
    return v[0] + v[7] + b.y + b.z - a.y + (b.tag[4] - 'e') - 2;
}
