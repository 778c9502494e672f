// A structure copied into a local and on through a pointer: the local's
// value is read again after its source has changed.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct s3 { int a, b, c; };
struct s3 gx = {1, 2, 3}, gy = {7, 8, 9}, gz;
void swap_out(struct s3 *p, struct s3 *q) { struct s3 t = *p; *p = gy; *q = t; }
void copy(struct s3 *p, struct s3 *q) { struct s3 t = *p; *q = t; }
int main(void)
{
    struct s3 w;
    swap_out(&gx, &gz);          /* gz = {1, 2, 3}, gx = gy */
    copy(&gy, &w);               /* w = {7, 8, 9} */
    return gz.a + gz.b * 2 + gz.c * 3 + gx.a + w.c * 2 + 3;   /* 14 + 7 + 18 + 3 */
}
