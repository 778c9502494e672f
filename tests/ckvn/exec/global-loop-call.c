// A global counted round a loop that calls a function reading it: the
// global is stored before every call, not kept in a register until the end.
// REQUIRES: kvnsim
// RUN: %exec 10 -O0
// RUN: %exec 10

int v, seen;
void look(void) { seen += v; }
int main(void) { for (v = 0; v < 5; v++) look(); return seen; }
