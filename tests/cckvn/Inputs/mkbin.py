# mkbin.py DIR STANDIN: a fresh tool directory holding the stand-in under the
# name of every program cckvn starts.
import os, shutil, sys
d, standin = sys.argv[1], sys.argv[2]
shutil.rmtree(d, ignore_errors=True)
os.makedirs(d)
for t in ['ckvn', 'askvn', 'asycp', 'cpkvn', 'prelkkvn', 'munchkvn', 'lkkvn', 'lckvn', 'prkvn']:
    os.symlink(standin, os.path.join(d, t))
