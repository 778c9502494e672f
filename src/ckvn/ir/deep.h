// Walks over trees whose depth only the input bounds (an expression of a
// hundred thousand terms is a tree of that depth) ask at each level whether
// their thread's stack is nearly used up; when it is, the rest of the walk
// runs on a thread of its own with a fresh stack of the same size, which the
// caller waits for.  The walks stay recursive and keep their order; the
// stack they use grows with the input as a heap would.
//
//   TNODE* walk(TNODE* t) {
//     if (dp_low()) [[unlikely]] return dp_deeper([=] { return walk(t); });
//     ...
#pragma once

#include <cstdint>
#include <type_traits>

// The address below which the calling thread's stack counts as nearly used
// up (0: not known, never low).
extern thread_local uintptr_t dp_floor;

// Notes the calling thread's stack for dp_low.
void dp_note_stack();

inline bool dp_low() {
    return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < dp_floor;
}

// Runs fn(arg) on a new thread with a fresh stack and waits for it; an
// exception that leaves fn is thrown again here.
void dp_run_deeper(void (*fn)(void *), void *arg);

template <class F> auto dp_deeper(F &&f) -> decltype(f()) {
    using R = decltype(f());
    if constexpr (std::is_void_v<R>) {
        dp_run_deeper([](void *p) { (*static_cast<F *>(p))(); }, &f);
    } else {
        struct Call {
            F *f;
            R result;
        } call{&f, R{}};
        dp_run_deeper([](void *p) {
            Call *c = static_cast<Call *>(p);
            c->result = (*c->f)();
        }, &call);
        return call.result;
    }
}
