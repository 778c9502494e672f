struct B { unsigned a : 4, b : 4; char c; int d; } bs = {1, 2, 3, 4};
int a2[][3] = {{1, 2}, 4};
char c22[2][4] = {"ab", "cd"};
struct { char n[4]; int v; } u = {"ab", 3};
char *names[] = {"a", "b"};
union { int i; char c; } v = {7, 8};
void f(void) { int a[3] = [3] = {{1, 2}, 4};
char c22[2][4] = {"ab", "cd
