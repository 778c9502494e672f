// A pointer stored into a member of the object it points to (n->r = n) is
// both the address and the stored value of one store: at -O, with the two
// reads made one value, the row for a circular pointer's register pair
// passed for it and the compile stopped with S307 (a ring list's insertion,
// as in a heap of linked nodes).
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct N { struct N *l, *r; int v; };
struct H { struct N *root; };

void self(struct N *n) { n->r = n; n->l = n; }

void insert(struct H *h, struct N *n) {
  if (h->root == 0) {
    h->root = n;
    n->l = n;
    n->r = n;
    return;
  }
  n->l = h->root;
  n->r = h->root->r;
  h->root->r->l = n;
  h->root->r = n;
}

int main(void) {
  struct H h = {0};
  struct N a, b, c, *p;
  int r = 0, s = 0, k;
  a.v = 1; b.v = 2; c.v = 3;
  self(&a);
  if (a.r != &a || a.l != &a) r |= 1;
  insert(&h, &a);
  insert(&h, &b);
  insert(&h, &c);
  /* a, c, b round the ring by r; b, c, a by l */
  for (p = h.root, k = 0; k < 3; k++, p = p->r) s = s * 10 + p->v;
  if (h.root != &a || a.r != &c || c.r != &b || b.r != &a) r |= 2;
  if (a.l != &b || b.l != &c || c.l != &a) r |= 4;
  if (s != 132) r |= 8;
  return r;
}
