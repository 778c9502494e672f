// A global assigned in a register and read again later is stored before a
// call or a load through a pointer can read it from memory.
// REQUIRES: kvnsim
// RUN: %exec 22 -O0
// RUN: %exec 22

int g, seen;
int *p = &g;
void look(void) { seen = g; }
int through(void) { int t = ++g; return *p + t; }
int called(void) { int t = ++g; look(); return t; }
int main(void) { g = 4; return through() + called() + seen; }
