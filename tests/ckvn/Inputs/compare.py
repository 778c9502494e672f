# compare.py CKVN DIR: preprocesses every .c file of DIR with ckvn -Ep and
# with two independent preprocessors (gcc -E -P -undef -nostdinc, mcpp -P)
# and compares the token streams.  A file whose name starts with "gcconly_"
# holds cases where the two independent tools disagree among themselves
# (unspecified rescanning), and is compared with gcc alone.
import glob, os, subprocess, sys

here = os.path.dirname(os.path.abspath(__file__))
ckvn, folder = sys.argv[1], sys.argv[2]
env = dict(os.environ, COPYRIGHT='QUELSAR')
failed = 0

def run(cmd):
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env).stdout

def same(name, ours, theirs, tool):
    global failed
    a, b = name + '.ckvn', name + '.' + tool
    open(a, 'wb').write(ours)
    open(b, 'wb').write(theirs)
    r = subprocess.run([sys.executable, os.path.join(here, 'tokcmp.py'), a, b],
                       stdout=subprocess.PIPE, text=True)
    if r.returncode:
        print('%s differs from %s: %s' % (name, tool, r.stdout))
        failed += 1

for src in sorted(glob.glob(os.path.join(folder, '*.c'))):
    name = os.path.basename(src)
    ours = run([ckvn, '-Ep', src])
    same(name, ours, run(['gcc', '-E', '-P', '-undef', '-nostdinc', src]), 'gcc')
    if not name.startswith('gcconly_'):
        same(name, ours, run(['mcpp', '-P', src]), 'mcpp')
    print('checked', name)
sys.exit(1 if failed else 0)
