// ckvn: the Korvane C compiler.
#include "driver.h"

#include <pthread.h>
#include <signal.h>

namespace {

// The walks over a function's statements and labels keep stacks of their
// own, but the walks over an expression tree recurse once per level, and a
// long expression is a deep tree.  The compile runs on a thread of its own
// with a 64 MB stack (an expression of about 100,000 terms; only the pages
// used are committed; a larger stack makes the address sanitizer distrust its
// own reports), and a walk that still runs low goes on to a fresh stack of
// the same size (deep.h).  Where no such thread can be made (a tight
// address-space limit) the compile runs on the main thread as before.
constexpr size_t compile_stack = size_t{64} << 20;

struct Run {
    int argc;
    char **argv;
    int status;
    sigset_t mask;  // the signal mask the program started with
};

void *compile(void *p) {
    Run *r = static_cast<Run *>(p);
    pthread_sigmask(SIG_SETMASK, &r->mask, nullptr);
    r->status = drv_main(r->argc, r->argv);
    return nullptr;
}

} // namespace

int main(int argc, char **argv) {
    Run r{argc, argv, 0, {}};
    // Signals for the compile (an interrupt, a fault) are taken on its thread,
    // where its handlers and their stack are set up: the main thread blocks
    // them all before the thread is made, and the thread takes back the mask
    // the program started with.  An interrupt taken on the main thread would
    // run its handler there while the compile goes on writing.
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &r.mask);
    pthread_attr_t attr;
    pthread_t thread;
    bool made = pthread_attr_init(&attr) == 0;
    if (made) {
        made = pthread_attr_setstacksize(&attr, compile_stack) == 0 &&
               pthread_create(&thread, &attr, compile, &r) == 0;
        pthread_attr_destroy(&attr);
    }
    if (!made) {
        pthread_sigmask(SIG_SETMASK, &r.mask, nullptr);
        return drv_main(argc, argv);
    }
    pthread_join(thread, nullptr);
    return r.status;
}
