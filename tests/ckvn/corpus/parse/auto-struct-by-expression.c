/* Parser input in which an automatic structure is initialised from another structure variable. */
struct S { int x; };
void f(void) { struct S t; struct S s = t; }
