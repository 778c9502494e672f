# tokcmp.py A B: compares two preprocessed texts as C token streams, so that
# spacing, empty lines and line markers do not count.
import re, sys

TOKEN = re.compile(r'''
    "(?:\\.|[^"\\\n])*"            # string literal
  | '(?:\\.|[^'\\\n])*'            # character constant
  | \.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.])*   # preprocessing number
  | [A-Za-z_][A-Za-z_0-9]*
  | \.\.\.|<<=|>>=|->|\+\+|--|<<|>>|<=|>=|==|!=|&&|\|\||[*/%+\-&|^]=|\#\#
  | \S
''', re.X)

def tokens(path):
    out = []
    for line in open(path, encoding='latin-1'):
        if line.lstrip().startswith('#line') or re.match(r'\s*#\s*\d', line):
            continue
        out.extend(TOKEN.findall(line))
    return out

a, b = tokens(sys.argv[1]), tokens(sys.argv[2])
if a != b:
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            print('first difference at token %d: %r vs %r' % (i, x, y))
            print('  context A:', ' '.join(a[max(0, i - 8):i + 8]))
            print('  context B:', ' '.join(b[max(0, i - 8):i + 8]))
            break
    else:
        print('lengths differ: %d vs %d' % (len(a), len(b)))
    sys.exit(1)
