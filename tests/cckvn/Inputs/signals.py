# signals.py CCKVN DIR: runs of cckvn against the stand-ins in DIR/bin that
# need more than one process at a time.  Prints one line per case.
import os, re, signal, subprocess, sys, time

cckvn, top = sys.argv[1], sys.argv[2]
# The test runner may start us with the interrupt ignored, and cckvn keeps a
# signal that was ignored at its start ignored.
for s in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    signal.signal(s, signal.SIG_DFL)
tmp = os.path.join(top, 'tmp')


def env(**extra):
    e = dict(os.environ, CCKVNBIN=os.path.join(top, 'bin'), TMPDIR=tmp)
    e.update(extra)
    return e


def wait_for(path):
    # Bounded: the stand-in creates the file as soon as it runs and then
    # writes one line into it; wait for the whole line.
    for _ in range(3000):
        try:
            if os.path.getsize(path) > 0:
                with open(path) as f:
                    if f.read().endswith("\n"):
                        return
        except OSError:
            pass
        time.sleep(0.01)
    sys.exit('no ' + path)


def names(d):
    # The run's own temporary files, with their unique parts as '*'.
    return sorted(re.sub(r'^(cc|cmd)[0-9a-z]+(\.\w+)$', r'\1*\2', f) for f in os.listdir(d))


def workdir(name):
    d = os.path.join(top, name)
    os.makedirs(d, exist_ok=True)
    return d


# An interrupt (or SIGTERM, or SIGHUP) while a tool runs: the tool is ended,
# cckvn ends with status 3 and leaves no file of its own behind.  Without
# TMPDIR, cckvn's own files are made in the current directory and the
# capture file in TEMP.
for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    w = workdir('int%d' % sig)
    mark = os.path.join(top, 'mark%d' % sig)
    e = env(STANDIN_RULES='askvn=hang', STANDIN_MARK=mark)
    if sig == signal.SIGTERM:
        del e['TMPDIR']
        e['TEMP'] = tmp
    p = subprocess.Popen([cckvn, 'a.c', 'b.c', 'x.dsc'], cwd=w, stderr=subprocess.DEVNULL, env=e)
    wait_for(mark)
    print('%s while running: temporary %s, here %s'
          % (signal.Signals(sig).name, names(tmp), [f for f in names(w) if f != 'a.obj']))
    p.send_signal(sig)
    rc = p.wait(timeout=20)   # the tool itself would sleep for a minute
    left = sorted(os.listdir(tmp)) + sorted(f for f in os.listdir(w) if f != 'a.obj')
    try:
        os.kill(int(open(mark).read()), 0)
        tool = 'still running'
    except ProcessLookupError:
        tool = 'ended'
    print('%s: status %d, tool %s, left %s' % (signal.Signals(sig).name, rc, tool, left))

# Two runs in one temporary directory at the same time: both hold their
# temporary files at once, and both succeed with their own outputs.
go = os.path.join(top, 'go')
runs = []
for name in ('one', 'two'):
    w = workdir(name)
    with open(os.path.join(w, 'seen'), 'w'):
        pass
    mark = os.path.join(top, 'mark-' + name)
    runs.append((w, mark, subprocess.Popen(
        [cckvn, name + '.c', 'x.dsc'], cwd=w, stderr=subprocess.DEVNULL,
        env=env(STANDIN_RULES='askvn=wait', STANDIN_MARK=mark, STANDIN_GO=go))))
for w, mark, p in runs:
    wait_for(mark)
busy = len(os.listdir(tmp))
with open(go, 'w'):
    pass
for w, mark, p in runs:
    rc = p.wait(timeout=60)
    print('together %s: status %d, files %s' % (os.path.basename(w), rc, sorted(os.listdir(w))))
print('together: %d files while both ran, %d after' % (busy, len(os.listdir(tmp))))

# A reader of cckvn's output that has gone away: cckvn reports the failed
# write (status 2) and still cleans up; the tools see the pipe signal as
# usual.
w = workdir('pipe')
r, wr = os.pipe()
os.close(r)
for opts in (['-v'], []):
    p = subprocess.run([cckvn] + opts + ['a.c', 'x.dsc'], cwd=w, stdout=wr,
                       stderr=subprocess.PIPE, env=env(STANDIN_RULES='askvn=say'))
    err = p.stderr.decode().splitlines()
    print('closed output %s: status %d, %s, left %s'
          % (opts, p.returncode, err[-1], sorted(os.listdir(tmp)) + sorted(os.listdir(w))))
os.close(wr)
