// Output files written through temporaries beside their targets.
#include "outputs.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "support.h"
#include "viewpath.h"

namespace asycp {

namespace {

struct Output {
    std::string target; // the name the user gave
    std::string path;   // the name used (view path applied)
    std::string temp;   // empty when written in place
    FILE *stream = nullptr;
    bool listing = false;
    bool failed = false;
};

std::vector<Output> g_outputs;

// The name to use, the temporary's name (empty: write in place), or false
// with errno when the target must not be written.
bool plan(const char *target, std::string &path, std::string &temp) {
    path = vp_locate(target, 2);
    struct stat st;
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            temp.clear();
            return true;
        }
        if ((st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) {
            errno = EACCES;
            return false;
        }
    }
    temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    return true;
}

Output *find(FILE *stream) {
    for (Output &o : g_outputs)
        if (o.stream == stream)
            return &o;
    return nullptr;
}

void report_write_failure(Output &o) {
    o.failed = true;
    gen_syserror("Error writing %s: ", o.target.c_str());
}

} // namespace

FILE *out_open(const char *target, const char *mode) {
    std::string path, temp;
    if (!plan(target, path, temp))
        return nullptr;
    std::string m;
    for (const char *p = mode; *p; p++)
        if (*p != 'c' && *p != 'n' && *p != 't')
            m += *p;
    FILE *f = std::fopen(temp.empty() ? path.c_str() : temp.c_str(), m.c_str());
    if (!f) {
        int err = errno;
        if (!temp.empty())
            unlink(temp.c_str());
        errno = err;
        return nullptr;
    }
    g_outputs.push_back({target, path, temp, f, false, false});
    return f;
}

bool out_reopen_stdout(const char *target) {
    std::string path, temp;
    if (!plan(target, path, temp))
        return false;
    std::fflush(stdout);
    if (!std::freopen(temp.empty() ? path.c_str() : temp.c_str(), "w", stdout)) {
        int err = errno;
        if (!temp.empty())
            unlink(temp.c_str());
        errno = err;
        return false;
    }
    g_outputs.push_back({target, path, temp, stdout, true, false});
    return true;
}

int out_close(FILE *stream) {
    Output *o = find(stream);
    bool bad = std::ferror(stream) != 0;
    if (std::fclose(stream) != 0)
        bad = true;
    if (!o)
        return bad ? EOF : 0;
    o->stream = nullptr;
    if (bad)
        o->failed = true; // the caller reports it
    return bad ? EOF : 0;
}

bool out_finish(bool success) {
    // Every output is complete before any goes into place: one that could
    // not be written fails the run and keeps the others out.
    bool ok = true;
    std::vector<bool> empty(g_outputs.size(), false);
    for (size_t i = 0; i < g_outputs.size(); i++) {
        Output &o = g_outputs[i];
        if (o.stream) {
            bool bad = std::fflush(o.stream) != 0 || std::ferror(o.stream);
            // Standard output stays open: the way out still flushes it.
            if (o.listing)
                empty[i] = std::ftell(o.stream) == 0;
            else if (std::fclose(o.stream) != 0)
                bad = true;
            o.stream = nullptr;
            // A failed run has reported its reason already.
            if (bad && !o.failed && (success || o.listing))
                report_write_failure(o);
            o.failed = o.failed || bad;
        }
        if (o.failed)
            ok = false;
    }
    for (size_t i = 0; i < g_outputs.size(); i++) {
        Output &o = g_outputs[i];
        if (o.temp.empty())
            continue;
        bool keep = !o.failed && !empty[i] && ((success && ok) || o.listing);
        if (keep && std::rename(o.temp.c_str(), o.path.c_str()) != 0) {
            gen_syserror("Error writing %s: ", o.target.c_str());
            ok = false;
            keep = false;
        }
        if (!keep)
            unlink(o.temp.c_str());
    }
    g_outputs.clear();
    return ok;
}

} // namespace asycp
