# Writes a C program whose one function of about 1,500 statements reads and
# writes 24 globals, with if-statements, a backward goto round some 300
# statements, a forward goto over as many and small loops; main returns
# STATUS when the function leaves the globals and its result as this script
# computes them.
#   long_globals.py STATUS
import sys

status = int(sys.argv[1])
M = 0xffffffff
NG = 24
K = 5

# The statements, in order: (kind, operands); labels are statements too.
prog = []
for j in range(1500):
    a, b, c = j % NG, (j * 7 + 3) % NG, (j * 13 + 1) % NG
    if j == 200:
        prog.append(('label', 'back'))
    if j == 500:
        prog.append(('goto_back', 'back'))
    if j == 700:
        prog.append(('goto_fwd', 'fwd'))
    if j == 1000:
        prog.append(('label', 'fwd'))
    if j % 89 == 0:
        prog.append(('loop', a, b))
    elif j % 3 == 0:
        prog.append(('set', a, b, j))
    elif j % 3 == 1:
        prog.append(('if', b, a))
    else:
        prog.append(('xor', c, a))

lines = ['unsigned %s;' % ', '.join('g%d' % i for i in range(NG)),
         'unsigned work(unsigned k)', '{', '  unsigned r = 0, i, n = 0;']
for s in prog:
    kind = s[0]
    if kind == 'label':
        lines.append('%s:' % s[1])
    elif kind == 'goto_back':
        lines.append('  if (n++ < 2) goto %s;' % s[1])
    elif kind == 'goto_fwd':
        lines.append('  if (r & 1) goto %s;' % s[1])
    elif kind == 'loop':
        lines.append('  for (i = 0; i < k; i++) g%d += g%d + i;' % (s[1], s[2]))
    elif kind == 'set':
        lines.append('  g%d = g%d + k + %du;' % (s[1], s[2], s[3]))
    elif kind == 'if':
        lines.append('  if (g%d > k) g%d = r;' % (s[1], s[2]))
    else:
        lines.append('  r ^= g%d; g%d ^= r >> 3;' % (s[1], s[2]))
lines += ['  return r;', '}']

g = [0] * NG
r = n = 0
labels = {s[1]: i for i, s in enumerate(prog) if s[0] == 'label'}
pc = 0
while pc < len(prog):
    s = prog[pc]
    pc += 1
    kind = s[0]
    if kind == 'goto_back':
        n += 1
        if n - 1 < 2:
            pc = labels[s[1]]
    elif kind == 'goto_fwd':
        if r & 1:
            pc = labels[s[1]]
    elif kind == 'loop':
        for i in range(K):
            g[s[1]] = (g[s[1]] + g[s[2]] + i) & M
    elif kind == 'set':
        g[s[1]] = (g[s[2]] + K + s[3]) & M
    elif kind == 'if':
        if g[s[1]] > K:
            g[s[2]] = r
    elif kind == 'xor':
        r ^= g[s[1]]
        g[s[2]] ^= r >> 3
total = 0
for i in range(NG):
    total = (total * 31 + g[i]) & M
lines += ['int main(void)', '{', '  unsigned r = work(%du), t = 0;' % K]
lines += ['  t = t * 31u + g%d;' % i for i in range(NG)]
lines += ['  return r == %du && t == %du ? %d : 1;' % (r, total, status), '}']
print('\n'.join(lines))
