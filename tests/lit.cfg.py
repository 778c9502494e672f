# lit configuration of the kit's command-line tests.
import os
import lit.formats

config.name = 'korvane-kit'
config.test_format = lit.formats.ShTest(execute_external=False)
config.suffixes = ['.test', '.c', '.asm', '.src', '.ycp']
config.excludes = ['Inputs', 'corpus', 'CMakeLists.txt', 'fuzz']
config.test_source_root = os.path.dirname(__file__)

params = lit_config.params
bin_dir = params.get('kvn_bin')
build_dir = params.get('kvn_build')
if not bin_dir or not build_dir:
    lit_config.fatal('run lit through ctest, or pass --param kvn_bin=... --param kvn_build=...')
# Each suite has an output folder of its own: ctest runs the suites side by
# side, and lit rewrites the file of test times in its folder at the end of a
# run, so that two suites sharing one folder could leave it half written for
# the next suite to read.
config.test_exec_root = os.path.join(build_dir, 'lit-out', params.get('kvn_suite', 'by-hand'))

tool_dir = params.get('kvn_filecheck_dir', '/usr/lib/llvm-14/bin')
config.environment['PATH'] = os.pathsep.join(
    [bin_dir, tool_dir, config.environment.get('PATH', os.environ.get('PATH', ''))])

# Fixed and neutral environment: no banner suppression or option variables
# leak in from the developer's shell.
for var in ['COPYRIGHT', 'CKVNINC', 'ASKVNINC', 'CCKVNBIN', 'CCKVNOPT', 'QVN_QUELSAR']:
    config.environment.pop(var, None)
config.environment['LC_ALL'] = 'C'
config.environment['TZ'] = 'UTC'
config.environment['QT_QPA_PLATFORM'] = 'offscreen'
if 'HOME' in os.environ:
    config.environment['HOME'] = os.environ['HOME']

programs = {
    'ckvn': 'ckvn', 'askvn': 'askvn', 'asycp': 'asycp', 'cckvn': 'cckvn',
    'kelvra': 'kelvra', 'orvi': 'orvi', 'vosket2000': 'Vosket2000',
}
for key, exe in programs.items():
    config.substitutions.append(('%' + key, os.path.join(bin_dir, exe)))
config.substitutions.append(('%bin', bin_dir))
# The test-only simulator lives with the test binaries, not in bin/.
kvnsim = os.path.join(build_dir, 'test-tools', 'kvnsim')
config.substitutions.append(('%kvnsim', kvnsim))
if os.path.exists(kvnsim):
    config.available_features.add('kvnsim')
config.substitutions.append(('%python', '/usr/bin/python3'))

src_root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
fixtures = os.path.join(os.path.dirname(src_root), 'shared', 'fixtures')
config.substitutions.append(('%fixtures', fixtures))
if os.path.isdir(fixtures):
    config.available_features.add('fixtures')
for key, exe in programs.items():
    if os.path.exists(os.path.join(bin_dir, exe)):
        config.available_features.add(key)

# A sanitizer build (its shadow memory needs the whole address space, and
# it runs several times slower) leaves out the tests of limits.
cache = os.path.join(build_dir or '', 'CMakeCache.txt')
if os.path.exists(cache) and 'KVN_SANITIZE:BOOL=ON' in open(cache).read():
    config.available_features.add('sanitizer')

# Device nodes made with mknod in a test's own folder (needs the privilege).
import stat
import tempfile
with tempfile.TemporaryDirectory() as probe:
    try:
        os.mknod(os.path.join(probe, 'node'), stat.S_IFCHR | 0o666, os.makedev(1, 3))
        config.available_features.add('mknod')
    except OSError:
        pass
