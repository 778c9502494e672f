# status.py CODE PROGRAM ARG...: runs the program (its standard streams are
# ours) and fails unless it ends with exit status CODE.
import subprocess, sys

want = int(sys.argv[1])
got = subprocess.call(sys.argv[2:])
if got != want:
    sys.stderr.write('exit status %d, expected %d\n' % (got, want))
    sys.exit(1)
