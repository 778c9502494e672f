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
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXFSZ,
                        SIGXCPU, SIGVTALRM, SIGPROF}) {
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
    const char *role = "";
    std::string id;     // file_identity of the path
};

std::vector<Output> g_outputs;

// Files read, and every output planned in the run: a new output or input
// must be none of them.
struct NamedFile {
    std::string name;
    const char *role;
    std::string id;
};
std::vector<NamedFile> g_inputs;
std::vector<NamedFile> g_planned;

// One text per file: device and inode of an existing file, else the
// resolved folder and the last component (outputs not yet in place).  A
// device or pipe has none: writing it twice replaces nothing.
std::string file_identity(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return "";
    if (stat(path.c_str(), &st) == 0)
        return "i" + std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    char *real = realpath(dir.c_str(), nullptr);
    std::string r = "p" + std::string(real ? real : dir.c_str()) + "/" + base;
    std::free(real);
    return r;
}

[[noreturn]] void refuse(const char *role, const char *name, const NamedFile &other) {
    gen_error("the %s file %s is the %s file %s", role, name, other.role, other.name.c_str());
    gen_hooks.exit(1);
    std::exit(1);
}

const NamedFile *clash(const std::string &id, const char *role, bool output) {
    if (id.empty())
        return nullptr;
    for (const NamedFile &f : g_inputs)
        if (f.id == id)
            return &f;
    for (const NamedFile &f : g_planned)
        if (f.id == id && !(output && std::strcmp(f.role, role) == 0))
            return &f;
    return nullptr;
}

void drop_temp(Output &o) {
    if (o.sig)
        o.sig->live = 0;
    if (!o.temp.empty())
        gen_remove(o.temp.c_str());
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
// The file a symbolic link names, followed through further links; a link
// whose file does not exist yet names the place where it is to be made.
std::string follow_links(std::string path) {
    for (int hops = 0; hops < 40; hops++) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return path;
        std::vector<char> buf(size_t(st.st_size > 0 ? st.st_size : 255) + 2);
        ssize_t n = readlink(path.c_str(), buf.data(), buf.size() - 1);
        if (n < 0)
            return path;
        std::string link(buf.data(), size_t(n));
        size_t slash = path.find_last_of('/');
        if (link[0] != '/' && slash != std::string::npos)
            link = path.substr(0, slash + 1) + link;
        path = link;
    }
    return path;
}

bool plan(const char *target, const char *role, std::string &path, std::string &temp,
          std::string &id) {
    path = vp_locate(target, 2);
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // A symbolic link stays: the file it names is the one replaced, or
        // made when it does not exist yet.
        char *real = realpath(path.c_str(), nullptr);
        if (real) {
            path = real;
            std::free(real);
        } else if (stat(path.c_str(), &st) != 0) {
            path = follow_links(path);
        }
    }
    id = file_identity(path);
    if (const NamedFile *other = clash(id, role, true))
        refuse(role, target, *other);
    mode_t mode = 0;
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            temp.clear();
            g_planned.push_back({target, role, id});
            return true;
        }
        if ((st.st_mode & 0222) == 0 || access(path.c_str(), W_OK) != 0) {
            errno = EACCES;
            return false;
        }
        // The replacement keeps the permissions of the file it replaces.
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    temp = path + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    fchmod(fd, mode);
    close(fd);
    g_planned.push_back({target, role, id});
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

FILE *out_open(const char *target, const char *mode, const char *role) {
    std::string path, temp, id;
    if (!plan(target, role, path, temp, id))
        return nullptr;
    std::string m;
    for (const char *p = mode; *p; p++)
        if (*p != 'c' && *p != 'n' && *p != 't')
            m += *p;
    SigTemp *sig = temp.empty() ? nullptr : sig_track(temp);
    FILE *f = std::fopen(temp.empty() ? path.c_str() : temp.c_str(), m.c_str());
    if (!f) {
        int err = errno;
        Output gone{target, path, temp, nullptr, false, false, sig, role, id};
        drop_temp(gone);
        errno = err;
        return nullptr;
    }
    supersede(path);
    g_outputs.push_back({target, path, temp, f, false, false, sig, role, id});
    return f;
}

bool out_reopen_stdout(const char *target) {
    std::string path, temp, id;
    if (!plan(target, "listing", path, temp, id))
        return false;
    std::fflush(stdout);
    SigTemp *sig = temp.empty() ? nullptr : sig_track(temp);
    if (!std::freopen(temp.empty() ? path.c_str() : temp.c_str(), "w", stdout)) {
        int err = errno;
        Output gone{target, path, temp, nullptr, false, false, sig, "listing", id};
        drop_temp(gone);
        errno = err;
        return false;
    }
    g_outputs.push_back({target, path, temp, stdout, true, false, sig, "listing", id});
    return true;
}

void out_note_input(const char *name, const char *role) {
    std::string id = file_identity(name);
    for (const NamedFile &f : g_inputs)
        if (f.id == id)
            return;
    if (const NamedFile *other = clash(id, role, false))
        refuse(other->role, other->name.c_str(), NamedFile{name, role, id});
    g_inputs.push_back({name, role, id});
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
