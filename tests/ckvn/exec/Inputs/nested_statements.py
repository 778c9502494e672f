# Writes a C program with one function per kind of statement, each nested
# DEPTH deep (braced for, while and do loops, if-else, switch, blocks
# declaring a local), whose main returns STATUS when every function computes
# what this script computes.
#   nested_statements.py DEPTH STATUS
import sys

depth, status = int(sys.argv[1]), int(sys.argv[2])
n = depth
out = ['int c[%d], w[%d];' % (n, n)]

def function(name, opens, close):
    out.append('int %s(int k)\n{\n  int r = 0;' % name)
    out.extend(opens)
    out.append('r++;')
    out.extend([close] * n)
    out.append('  return r;\n}')

function('fors', ['for (c[%d] = 0; c[%d] < 1; c[%d]++) {' % (j, j, j) for j in range(n)], '}')
function('whiles', ['while (w[%d] < 1) { w[%d]++;' % (j, j) for j in range(n)], '}')
function('dos', ['do {'] * n, '} while (k < 0);')
function('ifs', ['if (k > %d) {' % j for j in range(n)], '} else { r -= 1000; }')
function('switches', ['switch (k - %d) { default: r -= 1000; break; case %d: {' % (j, depth - j) for j in range(n)],
         '} }')
function('blocks', ['{ int v%d = k + %d; r += v%d;' % (j, j, j) for j in range(n)], '}')
k = depth
expected = {'fors': 1, 'whiles': 1, 'dos': 1, 'ifs': 1, 'switches': 1,
            'blocks': sum(k + j for j in range(n)) + 1}
out.append('int main(void)\n{')
for name, value in expected.items():
    out.append('  if (%s(%d) != %d) return 1;' % (name, k, value))
out.append('  return %d;\n}' % status)
print('\n'.join(out))
