# Compiles one C program with ckvn (with the options given last), assembles it
# with askvn, runs it in kvnsim and succeeds when main's result is STATUS.
#   exec.py CKVN ASKVN KVNSIM WORK SOURCE STATUS [ckvn options...]
import os
import subprocess
import sys

ckvn, askvn, kvnsim, work, source, status = sys.argv[1:7]
options = sys.argv[7:]
os.makedirs(os.path.dirname(work) or '.', exist_ok=True)
asm, obj = work + '.src', work + '.obj'
env = dict(os.environ, COPYRIGHT='QUELSAR')  # no banners: any other line is a message


def step(cmd, quiet_ok):
    r = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors='replace', env=env)
    if r.returncode or (quiet_ok and r.stdout.strip()):
        sys.stdout.write(' '.join(cmd) + ': exit %d\n%s\n' % (r.returncode, r.stdout))
        sys.exit(1)


step([ckvn, '-w', *options, source, '-o', asm], False)
step([askvn, '-o', obj, asm], True)
r = subprocess.run([kvnsim, '-n', '10000000', obj], stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, errors='replace')
if r.returncode != int(status):
    sys.stdout.write('%s %s: status %d, expected %s\n%s%s' % (os.path.basename(source), ' '.join(options),
                     r.returncode, status, r.stdout, r.stderr))
    sys.exit(1)
