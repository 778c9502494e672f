// Linked into every unit binary so that it also runs by itself from the
// build folder, not only through ctest: the source tree, the built programs
// and the outside fixtures default to the folders this build was configured
// with.  What the environment already names (ctest sets all three) is kept.
#include <cstdlib>

namespace {

struct TestEnvironment {
    TestEnvironment()
    {
        setenv("KVN_SOURCE_DIR", KVN_DEFAULT_SOURCE_DIR, 0);
        setenv("KVN_BIN_DIR", KVN_DEFAULT_BIN_DIR, 0);
        setenv("KVN_FIXTURES", KVN_DEFAULT_FIXTURES, 0);
#ifdef KVN_TEST_WINDOWS
        // The window tests draw off screen unless a platform is chosen.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
#endif
    }
} test_environment;

} // namespace
