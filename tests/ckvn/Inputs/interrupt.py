# Starts ckvn reading its options from standard input, interrupts it once it
# has prompted, and checks the message and the exit code.  (The test runner
# may start us with the interrupt ignored, which ckvn would honour.)
import os, signal, subprocess, sys

env = dict(os.environ, COPYRIGHT='QUELSAR')
p = subprocess.Popen([sys.argv[1], '-f', '-'], stdin=subprocess.PIPE,
                     stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env,
                     preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))
prompt = p.stdout.readline()
assert prompt.startswith(b'Enter command line options:'), prompt
p.send_signal(signal.SIGINT)
out, err = p.communicate(timeout=20)
p.stdin.close()
assert p.returncode == 3, (p.returncode, err)
assert err == b'ckvn I000 (commandline): \n  user abort\n', err
print('ok')
