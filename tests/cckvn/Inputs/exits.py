# exits.py N COMMAND...: runs the command and fails unless its exit status is N.
import subprocess, sys
want = int(sys.argv[1])
got = subprocess.run(sys.argv[2:]).returncode
if got != want:
    sys.stderr.write('exit status %d, expected %d\n' % (got, want))
    sys.exit(1)
