// A function of 16,000 if-statements: the allocator's walk crosses every
// label of the function; the compile ends normally and askvn takes the code.
// RUN: %ckvn -w -o %t.src %s
// RUN: FileCheck %s < %t.src
// RUN: %askvn -o %t.obj %t.src
// CHECK: work:
// CHECK: ret

#define I1 if (k > n++) { r += g; g = r - n; }
#define I10 I1 I1 I1 I1 I1 I1 I1 I1 I1 I1
#define I100 I10 I10 I10 I10 I10 I10 I10 I10 I10 I10
#define I1000 I100 I100 I100 I100 I100 I100 I100 I100 I100 I100

int g;

int work(int k)
{
    int r = 0, n = 0;
    I1000 I1000 I1000 I1000 I1000 I1000 I1000 I1000
    I1000 I1000 I1000 I1000 I1000 I1000 I1000 I1000
    return r;
}
