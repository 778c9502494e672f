// A chain of 10,000 member selections through pointers is a tree of that
// depth, left-deep like a long sum; the record points at itself.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

struct s {
    struct s *n;
    int v;
};

struct s ring = {&ring, 42};

#define N1 ->n->n->n->n->n->n->n->n->n->n
#define N2 N1 N1 N1 N1 N1 N1 N1 N1 N1 N1
#define N3 N2 N2 N2 N2 N2 N2 N2 N2 N2 N2
#define N4 N3 N3 N3 N3 N3 N3 N3 N3 N3 N3

int main(void)
{
    struct s *volatile p = &ring;
    return p N4->v;
}
