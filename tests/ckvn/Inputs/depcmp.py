# depcmp.py OURS THEIRS: the set of files in ckvn's -Em lines equals the set
# in a make rule written by gcc -M.
import os, sys

ours = set()
for line in open(sys.argv[1]):
    if ':' in line:
        ours.add(os.path.normpath(line.split('\t', 1)[1].strip()))
text = open(sys.argv[2]).read().replace('\\\n', ' ')
theirs = set(os.path.normpath(p) for p in text.split(':', 1)[1].split())
if ours != theirs:
    print('ckvn:', sorted(ours))
    print('gcc: ', sorted(theirs))
    sys.exit(1)
