"""Checks that the program maps in docs/ name what is in the tree.

Every relative link must lead to a file; every backticked path (a word
with a slash, or a file name with a source suffix) must exist under the
top of the tree, under the page's program folder or under src/ or tests/
(a <placeholder> or * matches any name); every backticked identifier must
occur in the sources, and a backticked prefix such as `rg_` must begin
some identifier.  Prints one line per stale name and a total.
"""
import glob
import os
import re
import sys

root = sys.argv[1]
home = {'ckvn': 'src/ckvn', 'askvn': 'src/askvn', 'asycp': 'src/asycp', 'cckvn': 'src/cckvn',
        'kelvra': 'src/kelvra', 'orvi': 'src/orvi', 'vosket2000': 'src/vosket2000',
        'kvnsim': 'tests/tools/kvnsim', 'common': 'src/common', 'desktop': 'src/desktop'}
source_suffixes = ('.cpp', '.h', '.inc', '.def', '.y', '.txt', '.py', '.cmake', '.ui', '.qrc', '.md')

words = set()
for top in ('src', 'tests', 'scripts', 'cmake', 'bench'):
    for d, _, files in os.walk(os.path.join(root, top)):
        for f in files:
            if f.endswith(source_suffixes + ('.test', '.c')) or '.' not in f:
                with open(os.path.join(d, f), errors='replace') as text:
                    words.update(re.findall(r'[A-Za-z_][A-Za-z0-9_]*', text.read()))
words.update(re.findall(r'[A-Za-z_][A-Za-z0-9_]*', open(os.path.join(root, 'CMakeLists.txt')).read()))


def path_exists(t, base):
    if '<' in t or '*' in t:
        g = re.sub(r'<[^>]*>', '*', t)
        return bool(glob.glob(os.path.join(root, g)) or glob.glob(os.path.join(root, base, g)))
    if any(os.path.exists(os.path.join(root, b, t)) for b in ('', base, 'src', 'tests')):
        return True
    return '/' not in t and bool(glob.glob(os.path.join(root, base, '**', t), recursive=True))


stale = []
for md in sorted(glob.glob(os.path.join(root, 'docs', '*.md'))):
    page = os.path.basename(md)[:-3]
    base = home.get(page, 'src')
    text = open(md).read()
    for m in re.finditer(r'\]\(([^)#]+)', text):
        if not m.group(1).startswith('http') and not os.path.exists(os.path.join(os.path.dirname(md), m.group(1))):
            stale.append('%s: link %s' % (page, m.group(1)))
    for m in re.finditer(r'`([^`\n]+)`', text):
        t = m.group(1).strip()
        if re.fullmatch(r'[A-Za-z0-9_./<>*-]+/[A-Za-z0-9_.<>*/-]*', t) or \
           (re.fullmatch(r'[A-Za-z0-9_-][A-Za-z0-9_.-]*', t) and t.endswith(source_suffixes)):
            if not path_exists(t, base):
                stale.append('%s: path %s' % (page, t))
        elif re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*(\(\))?', t):
            n = t[:-2] if t.endswith('()') else t
            if n.endswith('_'):
                if not any(w.startswith(n) for w in words):
                    stale.append('%s: prefix %s' % (page, t))
            elif n not in words:
                stale.append('%s: name %s' % (page, t))
for s in stale:
    print('stale:', s)
print('docs: %d stale' % len(stale))
sys.exit(1 if stale else 0)
