// Twenty values computed before two loops whose bodies read every one of
// them: each value is carried round its loop, through the body where the
// loop's temporaries first took its index.  The temporaries move to other
// indexes, and each index they leave or reach is counted again; a count
// that only drops a carried value's stretch through the body and makes it
// again leaves the index as it found it, and the counts asked for after it
// are passed.
// REQUIRES: kvnsim
// RUN: %exec 42 -O0
// RUN: %exec 42

unsigned work(int k, int m, int c)
{
  int i;
  unsigned r = 0;
  int a0 = k * 0 + m;
  int a1 = k * 1 + m;
  int a2 = k * 2 + m;
  int a3 = k * 3 + m;
  int a4 = k * 4 + m;
  int a5 = k * 5 + m;
  int a6 = k * 6 + m;
  int a7 = k * 7 + m;
  int a8 = k * 8 + m;
  int a9 = k * 9 + m;
  int a10 = k * 10 + m;
  int a11 = k * 11 + m;
  int a12 = k * 12 + m;
  int a13 = k * 13 + m;
  int a14 = k * 14 + m;
  int a15 = k * 15 + m;
  int a16 = k * 16 + m;
  int a17 = k * 17 + m;
  int a18 = k * 18 + m;
  int a19 = k * 19 + m;
  for (i = 0; i < c; i++) {
    r = r * 3u + (unsigned)(a0 - a1);
    r = r * 3u + (unsigned)(a2 - a15);
    r = r * 3u + (unsigned)(a4 - a9);
    r = r * 3u + (unsigned)(a6 - a3);
    r = r * 3u + (unsigned)(a8 - a17);
    r = r * 3u + (unsigned)(a10 - a11);
    r = r * 3u + (unsigned)(a12 - a5);
    r = r * 3u + (unsigned)(a14 - a19);
    r = r * 3u + (unsigned)(a16 - a13);
    r = r * 3u + (unsigned)(a18 - a7);
  }
  for (i = 0; i < c; i++) {
    r = r * 3u + (unsigned)(a1 - a8);
    r = r * 3u + (unsigned)(a3 - a2);
    r = r * 3u + (unsigned)(a5 - a16);
    r = r * 3u + (unsigned)(a7 - a10);
    r = r * 3u + (unsigned)(a9 - a4);
    r = r * 3u + (unsigned)(a11 - a18);
    r = r * 3u + (unsigned)(a13 - a12);
    r = r * 3u + (unsigned)(a15 - a6);
    r = r * 3u + (unsigned)(a17 - a0);
    r = r * 3u + (unsigned)(a19 - a14);
  }
  return r;
}

int main(void) { return work(3, 5, 4) == 3043579776u ? 42 : 1; }
