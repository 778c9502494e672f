# Runs a command and succeeds exactly when it ends with the given status.
import subprocess
import sys

sys.exit(0 if subprocess.call(sys.argv[2:]) == int(sys.argv[1]) else 1)
