// Output files written through temporaries beside their targets.
#include "outputs.h"

#include <atomic>
#include <cerrno>
#include <csignal>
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

// Temporaries that a signal ending the run removes.  Nodes are complete
// before they are published and never freed, so the handler can walk them.
struct SigTemp {
    char *name;
    volatile sig_atomic_t live;
    SigTemp *next;
};
std::atomic<SigTemp *> g_sig_temps{nullptr};
bool g_handlers_set = false;

void on_signal(int sig) {
    for (SigTemp *n = g_sig_temps.load(); n; n = n->next)
        if (n->live)
            unlink(n->name);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

SigTemp *sig_track(const std::string &temp) {
    if (!g_handlers_set) {
        g_handlers_set = true;
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction old;
            // A signal the caller ignores stays ignored.
            if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler != SIG_IGN)
                std::signal(sig, on_signal);
        }
    }
    char *name = static_cast<char *>(std::malloc(temp.size() + 1));
    if (!name)
        return nullptr;
    std::memcpy(name, temp.c_str(), temp.size() + 1);
    SigTemp *n = new SigTemp{name, 1, g_sig_temps.load()};
    g_sig_temps.store(n);
    return n;
}

struct Output {
    std::string target; // the name the user gave
    std::string path;   // the name used (view path applied)
    std::string temp;   // empty when written in place
    FILE *stream = nullptr;
    bool listing = false;
    bool failed = false;
    SigTemp *sig = nullptr;
};

std::vector<Output> g_outputs;

void drop_temp(Output &o) {
    if (o.sig)
        o.sig->live = 0;
    if (!o.temp.empty())
        unlink(o.temp.c_str());
}

// A second output to the same place (the debug object of each source)
// supersedes the first.
void supersede(const std::string &path) {
    for (size_t i = 0; i < g_outputs.size(); i++) {
        Output &o = g_outputs[i];
        if (o.path == path && !o.stream && !o.temp.empty() && !o.failed) {
            drop_temp(o);
            g_outputs.erase(g_outputs.begin() + long(i));
            return;
        }
    }
}

// The name to use, the temporary's name (empty: write in place), or false
// with errno when the target must not be written.
bool plan(const char *target, std::string &path, std::string &temp) {
    path = vp_locate(target, 2);
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A symbolic link stays: the file it names is the one replaced.
        char *real = realpath(path.c_str(), nullptr);
        if (real) {
            path = real;
            std::free(real);
        }
    }
    if (stat(path.c_str(), &st) == 0) {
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
    gen_syserror("Error writing %s", o.target.c_str());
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
    SigTemp *sig = temp.empty() ? nullptr : sig_track(temp);
    FILE *f = std::fopen(temp.empty() ? path.c_str() : temp.c_str(), m.c_str());
    if (!f) {
        int err = errno;
        Output gone{target, path, temp, nullptr, false, false, sig};
        drop_temp(gone);
        errno = err;
        return nullptr;
    }
    supersede(path);
    g_outputs.push_back({target, path, temp, f, false, false, sig});
    return f;
}

bool out_reopen_stdout(const char *target) {
    std::string path, temp;
    if (!plan(target, path, temp))
        return false;
    std::fflush(stdout);
    SigTemp *sig = temp.empty() ? nullptr : sig_track(temp);
    if (!std::freopen(temp.empty() ? path.c_str() : temp.c_str(), "w", stdout)) {
        int err = errno;
        Output gone{target, path, temp, nullptr, false, false, sig};
        drop_temp(gone);
        errno = err;
        return false;
    }
    g_outputs.push_back({target, path, temp, stdout, true, false, sig});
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
        if (keep) {
            if (o.sig)
                o.sig->live = 0;
            if (std::rename(o.temp.c_str(), o.path.c_str()) != 0) {
                gen_syserror("Error writing %s", o.target.c_str());
                ok = false;
                keep = false;
            }
        }
        if (!keep)
            drop_temp(o);
    }
    g_outputs.clear();
    return ok;
}

} // namespace asycp
