# Writes a C program whose one function holds more values than 16 bits can
# number (6,500 pairs of statements), and whose main returns STATUS when the
# function computes what this script computes.
#   long_function.py STATUS
import sys

status = int(sys.argv[1])
pairs = 6500
mask = 0xffffffff
a, b, c, d, e = 3, 5, 7, 1, 2
x = y = 0
lines = ['unsigned work(unsigned a, unsigned b, unsigned c, unsigned d, unsigned e)', '{',
         '  unsigned x = 0, y = 0;']
for k in range(pairs):
    lines.append('  x = a*b + c + y;')
    lines.append('  y = x*d - e + %du;' % k)
    x = (a * b + c + y) & mask
    y = (x * d - e + k) & mask
lines += ['  return x ^ y;', '}',
          'int main(void) { return work(3, 5, 7, 1, 2) == %du ? %d : 1; }' % ((x ^ y) & mask, status)]
print('\n'.join(lines))
