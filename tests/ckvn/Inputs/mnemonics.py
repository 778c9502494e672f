"""Checks ckvn's table of mnemonics against the assembler's list.

The code generator writes an instruction by its index in gc_mnemonics
(src/ckvn/target/t_tables.inc): the instructions in alphabetical order,
then the floating-point forms, then the pseudo-instructions that never
reach the assembler.  Every instruction name must be one that askvn
knows (src/askvn/target/kvn_mnemonics.txt), and the table's length must
be the one its declarations and bounds checks use.
"""
import re
import sys

root = sys.argv[1]
text = open(root + '/src/ckvn/target/t_tables.inc').read()
m = re.search(r'gc_mnemonics\[GC_MNEMONIC_COUNT\] = \{(.*?)\};', text, re.S)
size = int(re.search(r'GC_MNEMONIC_COUNT = (\d+);', open(root + '/src/ckvn/target/t_out.h').read()).group(1))
names = re.findall(r'"([^"]*)"', m.group(1))
known = {line.strip() for line in open(root + '/src/askvn/target/kvn_mnemonics.txt')
         if line.strip() and not line.startswith(';')}
pseudo = ['LABEL', 'SYMBOL', 'SOFF', 'DLABEL', 'FILE', 'LOCAL', 'DGOTO', 'PRAGMA', 'ERROR',
          'dummy', 'illegal', 'convert']
bad = []
if len(names) != size:
    bad.append('%d names in a table of %d' % (len(names), size))
if names[0] != '???' or names[-len(pseudo):] != pseudo:
    bad.append('the table must start with ??? and end with the pseudo-instructions')
insns = names[1:-len(pseudo)]
for i, n in enumerate(insns, 1):
    if n not in known:
        bad.append('%d %s: not an assembler mnemonic' % (i, n))
if len(set(insns)) != len(insns):
    bad.append('a name stands twice')
for line in bad:
    print('mnemonics:', line)
print('mnemonics: %d instructions, %d wrong' % (len(insns), len(bad)))
sys.exit(1 if bad else 0)
