// Backward gotos one to five statements back, each taken a few times: the
// values of r and n that reach a label from further down are one value
// each with the value that falls into the label.
// REQUIRES: kvnsim
// RUN: %exec 77

int g = 3;

int work(int k)
{
  int r = 0, n = 0;
L0:
  if (k == 0 && n++ < 2) goto L0;
  r += g + 0;
  if (k == 1 && n++ < 3) goto L0;
  r += g + 1;
  if (k == 2 && n++ < 4) goto L0;
  r += g + 2;
  if (k == 3 && n++ < 2) goto L0;
  r += g + 3;
L4:
  if (k == 4 && n++ < 3) goto L0;
  r += g + 0;
  if (k == 5 && n++ < 4) goto L4;
  r += g + 1;
  if (k == 6 && n++ < 2) goto L4;
  r += g + 2;
  if (k == 0 && n++ < 3) goto L4;
  r += g + 3;
  if (k == 1 && n++ < 4) goto L4;
  r += g + 0;
L9:
  if (k == 2 && n++ < 2) goto L4;
  r += g + 1;
  if (k == 3 && n++ < 3) goto L9;
  r += g + 2;
  if (k == 4 && n++ < 4) goto L9;
  r += g + 3;
  if (k == 5 && n++ < 2) goto L9;
  r += g + 0;
  if (k == 6 && n++ < 3) goto L9;
  r += g + 1;
L14:
  if (k == 0 && n++ < 4) goto L9;
  r += g + 2;
  if (k == 1 && n++ < 2) goto L14;
  r += g + 3;
  if (k == 2 && n++ < 3) goto L14;
  r += g + 0;
  if (k == 3 && n++ < 4) goto L14;
  r += g + 1;
  if (k == 4 && n++ < 2) goto L14;
  r += g + 2;
L19:
  if (k == 5 && n++ < 3) goto L14;
  r += g + 3;
  if (k == 6 && n++ < 4) goto L19;
  r += g + 0;
  if (k == 0 && n++ < 2) goto L19;
  r += g + 1;
  if (k == 1 && n++ < 3) goto L19;
  r += g + 2;
  if (k == 2 && n++ < 4) goto L19;
  r += g + 3;
L24:
  if (k == 3 && n++ < 2) goto L19;
  r += g + 0;
  if (k == 4 && n++ < 3) goto L24;
  r += g + 1;
  if (k == 5 && n++ < 4) goto L24;
  r += g + 2;
  if (k == 6 && n++ < 2) goto L24;
  r += g + 3;
  if (k == 0 && n++ < 3) goto L24;
  r += g + 0;
  if (k == 1 && n++ < 4) goto L24;
  r += g + 1;
  return r + n;
}

int main(void) { return (work(0) + work(3) + work(6) + work(9)) & 0x7f; }
