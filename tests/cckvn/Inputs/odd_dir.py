# odd_dir.py CCKVN DIR: the tools live in a directory whose name holds
# characters a command interpreter would act on; cckvn still runs them, and
# each stand-in checks that cckvn itself started it.
import os, subprocess, sys

cckvn, top, standin = sys.argv[1], sys.argv[2], sys.argv[3]
bindir = os.path.join(top, 'b i%n >|$(x);y&z')
os.makedirs(bindir)
for t in ['ckvn', 'askvn', 'asycp', 'lkkvn', 'lckvn']:
    os.symlink(standin, os.path.join(bindir, t))
work = os.path.join(top, 'w %d;')
os.makedirs(work)
env = dict(os.environ, CCKVNBIN=bindir, TMPDIR=os.path.join(top, 'tmp'),
           STANDIN_PARENT='cckvn', STANDIN_LOG=os.path.join(top, 'log'))
rc = subprocess.run([cckvn, 'a.c', 'c.ycp', 'x.dsc'], cwd=work, env=env,
                    stderr=subprocess.DEVNULL).returncode
print('status %d, files %s' % (rc, sorted(os.listdir(work))))
print(open(os.path.join(top, 'log')).read(), end='')
