# Starts askvn reading its options from standard input, interrupts it while
# it waits there, then ends the input.  Prints the status and the standard
# error of the run.
import os
import signal
import subprocess
import sys

askvn, src = sys.argv[1], sys.argv[2]
p = subprocess.Popen([askvn, '-f', '-', src], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                     env=dict(os.environ, COPYRIGHT='QUELSAR'),
                     # The test runner may leave the interrupt ignored, and an
                     # ignored interrupt stays ignored in askvn.
                     preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
prompt = p.stdout.readline()
assert prompt.startswith(b'Enter command line options'), prompt
p.send_signal(signal.SIGINT)
p.stdin.write(b'-v\n')
p.stdin.close()
p.stdin = None
out, err = p.communicate(timeout=60)
print('status', p.returncode)
sys.stdout.write(err.decode())
sys.stdout.write(out.decode())
