// A switch's case values are cut to the type of its expression as written.
// A plain unsigned char expression takes case -1 as 255 (the kit's rule);
// v + 0 and v + 1 - 1 are ints, so case -1 stays -1 and case 256 stays 256.
// The fold turned v + 0 into v and the cut then read v's narrow type.
// REQUIRES: kvnsim
// RUN: %exec 15 -O0
// RUN: %exec 15

static int plain(unsigned char v) {
    switch (v) {
    case -1: return 1;          /* 255 here */
    }
    return 0;
}

static int sum(unsigned char v) {
    switch (v + 1) {
    case 256: return 1;
    case 0: return 0;
    }
    return 0;
}

static int plus_zero(unsigned char v) {
    switch (v + 0) {
    case -1: return 0;
    }
    return 1;
}

static int plus_one_minus_one(unsigned char v) {
    switch (v + 1 - 1) {
    case -1: return 0;
    }
    return 1;
}

int main(void)
{
    return plain(255) | sum(255) << 1 | plus_zero(255) << 2 | plus_one_minus_one(255) << 3;
}
