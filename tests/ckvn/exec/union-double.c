// A double stored into a union through the union's own address is stored
// whole (st.d), so both of its words can be read back as ints.
// REQUIRES: kvnsim
// RUN: %exec 36 -O0
// RUN: %exec 36

union U { double d; unsigned u[2]; };
int main(void) {
    union U w;
    w.d = 10;
    return (w.u[1] >> 20) - 0x400 + 33 + (w.u[0] == 0);
}
