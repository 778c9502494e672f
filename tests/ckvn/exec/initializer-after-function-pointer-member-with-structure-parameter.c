// A structure whose member points to a function taking a structure by
// value (unnamed in the member's prototype) is initialised member by
// member.  The member list runs through that member's parameter list, the
// parameter's name node holds the structure's tag, and the initializer took
// it for a member of an incomplete type: E187 "illegal structure definition"
// on a valid program.  The parameter entries are no members.
// REQUIRES: kvnsim
// RUN: %exec 0 -O0
// RUN: %exec 0

struct pt { int x; int y; };
struct box { struct pt lo; struct pt hi; double scale; };

static int sum(struct pt p) { return p.x + p.y; }
static struct box grow(struct box b, int by) { b.hi.x += by; b.hi.y += by; return b; }
static int area(const struct box *b) { return (b->hi.x - b->lo.x) * (b->hi.y - b->lo.y); }

struct ops {
    int tag;
    int (*sum)(struct pt);
    struct box (*grow)(struct box, int);
    int after;
    int (*area)(const struct box *);
    short last;
};

static struct ops table[2] = { { 7, sum, grow, 11, area, 13 }, { 8, 0, grow, 12, area, 14 } };
struct ops single = { 9, sum, grow, 15, area, 16 };

int main(void) {
    struct pt p = { 3, 4 };
    struct box b = { { 0, 0 }, { 2, 3 }, 1.5 };
    if (table[0].tag != 7 || table[0].after != 11 || table[0].last != 13) return 1;
    if (table[1].tag != 8 || table[1].sum || table[1].after != 12 || table[1].last != 14) return 2;
    if (single.after != 15 || single.last != 16) return 3;
    if (table[0].sum(p) != 7 || single.sum(p) != 7) return 4;
    if (table[1].area(&b) != 6) return 5;
    b = table[1].grow(b, 2);
    if (single.area(&b) != 20 || b.scale != 1.5) return 6;
    return 0;
}
