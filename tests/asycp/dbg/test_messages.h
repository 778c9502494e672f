// Captures the library's messages for the units.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "dbg_host.h"

namespace dbgtest {

struct Message {
    unsigned level;
    std::string text;
};

inline std::vector<Message> &messages() {
    static std::vector<Message> m;
    return m;
}

inline int capture(unsigned level, const char *format, va_list args) {
    char buf[4096];
    std::vsnprintf(buf, sizeof buf, format, args);
    messages().push_back({level, buf});
    return 0;
}

// Routes messages into messages() for the life of the object.
struct CaptureMessages {
    CaptureMessages() {
        messages().clear();
        asycp::dbg_hooks.message = capture;
    }
    ~CaptureMessages() { asycp::dbg_hooks.message = asycp::dbg_default_message; }
};

} // namespace dbgtest
