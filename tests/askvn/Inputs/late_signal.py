# Starts askvn on a source that runs until it is stopped, sends it the
# signal named by the first argument once it is busy, and prints the
# status, the standard error and the files left in the work folder and in
# TMPDIR.
import os
import signal
import subprocess
import sys
import time

sig, askvn, src, tmp = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
os.makedirs(tmp, exist_ok=True)
p = subprocess.Popen([askvn, '-l', src], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                     env=dict(os.environ, COPYRIGHT='QUELSAR', TMPDIR=tmp),
                     preexec_fn=lambda: [signal.signal(s, signal.SIG_DFL)
                                         for s in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP)])
# Busy means its work files are made: wait for the first one (a slow
# machine or a sanitizer build starts late), then a little longer.
for _ in range(400):
    if os.listdir(tmp) or p.poll() is not None:
        break
    time.sleep(0.05)
time.sleep(0.3)
p.send_signal(getattr(signal, sig))
try:
    out, err = p.communicate(timeout=30)
except subprocess.TimeoutExpired:
    p.kill()
    out, err = p.communicate()
    print('still running after the signal')
print('status', p.returncode)
sys.stdout.write(err.decode())
print('left:', ' '.join(sorted(os.listdir('.') + os.listdir(tmp))))
