// Fresh stacks for deep walks (see deep.h).
#include "deep.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <exception>
#include <vector>

thread_local uintptr_t dp_floor;

namespace {

// The size of the calling thread's stack, which its deeper threads take too.
thread_local size_t stack_size;

// A level of a walk runs at most this far from its last check (a few frames
// of a walk and whatever it calls that does not recurse per level).
constexpr size_t max_margin = size_t{1} << 20;

struct Deeper {
    void (*fn)(void *);
    void *arg;
    size_t size;
    bool alt_stack;
    std::exception_ptr failed;
};

void *run(void *p) {
    Deeper *d = static_cast<Deeper *>(p);
    // A fault (a stack that runs out after all) is reported as on the thread
    // that started the walk: its handler needs a stack of its own here too.
    std::vector<char> alt;
    if (d->alt_stack) {
        alt.resize(64 * 1024);
        stack_t ss{};
        ss.ss_sp = alt.data();
        ss.ss_size = alt.size();
        sigaltstack(&ss, nullptr);
    }
    dp_note_stack();
    try {
        d->fn(d->arg);
    } catch (...) {
        d->failed = std::current_exception();
    }
    if (d->alt_stack) {
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
    }
    return nullptr;
}

} // namespace

void dp_note_stack() {
    pthread_attr_t attr;
    dp_floor = 0;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return;
    void *low = nullptr;
    size_t size = 0;
    if (pthread_attr_getstack(&attr, &low, &size) == 0 && low && size) {
        stack_size = size;
        dp_floor = reinterpret_cast<uintptr_t>(low) + std::min(size / 4, max_margin);
    }
    pthread_attr_destroy(&attr);
}

void dp_run_deeper(void (*fn)(void *), void *arg) {
    stack_t alt{};
    sigaltstack(nullptr, &alt);
    Deeper d{fn, arg, stack_size, !(alt.ss_flags & SS_DISABLE), nullptr};
    pthread_attr_t attr;
    pthread_t thread;
    bool made = pthread_attr_init(&attr) == 0;
    if (made) {
        made = pthread_attr_setstacksize(&attr, std::max<size_t>(d.size, PTHREAD_STACK_MIN)) == 0 &&
               pthread_create(&thread, &attr, run, &d) == 0;
        pthread_attr_destroy(&attr);
    }
    if (!made) {
        // No thread to be had: go on here, as far as this stack reaches.
        const uintptr_t floor = dp_floor;
        dp_floor = 0;
        try {
            fn(arg);
        } catch (...) {
            dp_floor = floor;
            throw;
        }
        dp_floor = floor;
        return;
    }
    pthread_join(thread, nullptr);
    if (d.failed)
        std::rethrow_exception(d.failed);
}
