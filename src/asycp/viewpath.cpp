// View path: a sparse working tree over complete lower trees.  Files read
// but missing at the top are taken from the first lower node that has them;
// files written may first be copied up.  Also the file functions that
// report their own failures (close, seek, make a directory).
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "asycp.h"
#include "viewpath.h"

namespace asycp {

namespace {

// Resolves file names against the node list in NVPATH: node 0 is the top, and the later nodes are
// searched in order. gen_viewpathing must switch this on; it loads the nodes, records the working
// directory and sets g_active, and until then names pass through unchanged. gen_open, gen_fopen
// and gen_freopen turn their mode into an action and let vp_locate choose the name, which may run
// vp_copy_up first. Slow copies a file up even for plain writing, Fast skips that copy. The state
// is held in plain globals without locking.
enum class VpMode { Off, Slow, Fast };
VpMode g_mode = VpMode::Off;
bool g_verbose = false;
// True only while g_nodes is not empty, so code behind this test may use g_nodes[0].
bool g_active = false;
// Set once NVPATH has been looked at, even if it was unset; it is not read again until vp_reset.
bool g_built = false;
std::vector<std::string> g_nodes;
// Working directory at the moment of activation. A later chdir is not followed: vp_relpath still
// resolves relative names against this one.
std::string g_cwd;

constexpr int kMaxNodes = 128;
constexpr size_t kTextBuffer = 1024;

bool env_set(const char *name) { return gen_getenv(name, nullptr) != nullptr; }

// Recognises a start such as "c:/", whose colon must not end a node. A one-character node before
// one that starts with a slash looks the same, so "a:/low" is read as a single node.
bool drive_prefix(const char *p) {
    return gen_isalnum(static_cast<unsigned char>(p[0])) && p[1] == ':' &&
           (p[2] == '/' || p[2] == '\\');
}

// Tells plain absence from errors such as EACCES. vp_access and vp_locate pass to the next lower
// node only on absence, so a file that refuses access is not silently replaced by one farther
// down.
bool missing(int err) { return err == ENOENT || err == ENOTDIR; }

// Existence test that keeps the error number.
int exists(const std::string &name) { return access(name.c_str(), F_OK); }

std::string join(const std::string &dir, const std::string &name) {
    // The joined string is owned here and must be released; a null result becomes an empty name.
    char *j = gen_path_join(dir.c_str(), name.c_str());
    std::string r = j ? j : "";
    gen_free(j);
    return r;
}

// "^/rest" and a lone "^" name places under the top node.
bool vp_caret(const std::string &path, std::string &out) {
    if (g_nodes.empty())
        return false;
    if (path == "^") {
        out = join(g_nodes[0], "");
        return true;
    }
    // With top node /w, "^/src/a.h" gives the join of /w and "src/a.h". A name such as "^x" is
    // left alone.
    if (path.size() >= 2 && path[0] == '^' && path[1] == '/') {
        out = join(g_nodes[0], path.substr(2));
        return true;
    }
    return false;
}

std::string caret_applied(const char *path) {
    std::string name = path;
    std::string c;
    if (vp_caret(name, c))
        return c;
    return name;
}

// Number of lower nodes tried for a relative path; the last candidate.
template <class Test> bool try_lower(const std::string &rel, Test test, std::string &last) {
    // Node 0 is the caller's business, so the search starts at 1. On success last holds the
    // accepted name, otherwise the final candidate; without lower nodes it is not touched.
    for (size_t i = 1; i < g_nodes.size(); i++) {
        last = join(g_nodes[i], rel);
        if (test(last))
            return true;
    }
    return false;
}

} // namespace

// Works on the text alone and never asks the file system, so symbolic links are not considered.
// "a//b/./../c" becomes "a/c", and "a/.." becomes ".".
void V_compath(std::string &path) {
    if (path.empty()) {
        path = ".";
        return;
    }
    bool absolute = path[0] == '/';
    std::vector<std::string> parts;
    size_t separators = 0;
    size_t i = absolute ? 1 : 0;
    std::string rest;
    while (i <= path.size()) {
        size_t e = path.find('/', i);
        if (e == std::string::npos)
            e = path.size();
        else if (++separators > kMaxNodes) {
            // At the 129th separator the tidying stops; the remainder is appended as it stands, so
            // no part of the path is lost.
            gen_error("[V_compath]: too many directory components for \"%s\"", path.c_str());
            rest = path.substr(i);
            break;
        }
        std::string part = path.substr(i, e - i);
        i = e + 1;
        if (part.empty() || part == ".")
            continue;
        // A ".." with nothing to cancel is kept: "../../a" stays as it is, and so does "/..".
        if (part == ".." && !parts.empty() && parts.back() != "..") {
            parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string r = absolute ? "/" : "";
    for (size_t k = 0; k < parts.size(); k++) {
        if (k)
            r += '/';
        r += parts[k];
    }
    if (!rest.empty()) {
        if (!r.empty() && r.back() != '/')
            r += '/';
        r += rest;
    }
    if (r.empty())
        r = ".";
    path = r;
}

bool vp_relpath(const char *path, std::string &rel) {
    if (g_nodes.empty())
        return false;
    std::string p = path;
    if (p.empty() || p[0] != '/') {
        // A relative name lies in the view only when it names the top node
        // itself: files of the lower nodes are reached by absolute names.
        p = join(g_cwd, p);
        V_compath(p);
        std::string r;
        if (!path_below(g_nodes[0], p, "/", r) || r != ".")
            return false;
        rel = r;
        return true;
    }
    // Absolute names are compared as given, without going through V_compath first.
    return path_below(g_nodes[0], p, "/", rel);
}

bool path_below(const std::string &dir, const std::string &name, const char *separators,
                std::string &rel) {
    // strchr also finds the terminating null, so a zero character has to be ruled out first.
    auto is_sep = [separators](char c) { return c && std::strchr(separators, c) != nullptr; };
    if (name.compare(0, dir.size(), dir) != 0)
        return false;
    size_t i = dir.size();
    if (i == name.size()) {
        rel = ".";
        return true;
    }
    // The directory must end at a component boundary: "/w" holds "/w/a" and "/w//a", both giving
    // "a", but not "/work/a".
    if (!is_sep(name[i]))
        return false;
    while (i < name.size() && is_sep(name[i]))
        i++;
    rel = i < name.size() ? name.substr(i) : ".";
    return true;
}

bool vp_is_active() { return g_active; }

void V_get_vpath() {
    if (g_built)
        return;
    g_built = true;
    g_nodes.clear();
    const char *v = gen_getenv("NVPATH", nullptr);
    if (!v)
        return;
    // The value is held in a 1024-byte buffer: longer values are cut.
    std::string text(v, std::min(std::strlen(v), kTextBuffer - 1));
    size_t i = 0;
    while (i < text.size() && int(g_nodes.size()) < kMaxNodes) {
        size_t start = i;
        if (drive_prefix(text.c_str() + i))
            i += 3;
        while (i < text.size() && text[i] != ':' && text[i] != ';')
            i++;
        std::string node = text.substr(start, i - start);
        if (i < text.size())
            i++;
        // Empty entries keep their position: "/w::/low" gives three nodes, while a separator at
        // the very end adds none.
        g_nodes.push_back(node);
        if (g_verbose)
            gen_info("Adding viewpath node %d: %s", int(g_nodes.size()), node.c_str());
    }
}

// The assembler switches the view path once per run; a reset also lets the
// node list be read again, so that a later switch sees the environment anew.
void vp_reset() {
    g_built = false;
    if (!g_active)
        return;
    g_nodes.clear();
    g_cwd.clear();
    g_active = false;
    g_built = false;
}

// The environment outranks the caller: MRV_VP_OFF forces 0 and MRV_VP_SLOW turns 2 into 1. A
// repeated call while active changes the mode but keeps the nodes and working directory until a
// call with 0 resets them.
void gen_viewpathing(int mode) {
    g_verbose = env_set("MRV_VP_DEBUG");
    if (mode != 0 && env_set("MRV_VP_OFF")) {
        if (g_verbose)
            gen_info("Disabling viewpathing mode \n\tbecause environment variable (%s) is set.",
                     "MRV_VP_OFF");
        mode = 0;
    }
    if (mode == 2 && env_set("MRV_VP_SLOW")) {
        if (g_verbose)
            gen_info("Disabling FAST viewpathing mode \n\tbecause environment variable (%s) is set.",
                     "MRV_VP_SLOW");
        mode = 1;
    }
    if (mode == 1 || mode == 2) {
        if (g_verbose)
            gen_info(mode == 1 ? "Viewpathing support is ON (SLOW)." : "Viewpathing support is ON (FAST).");
        g_mode = mode == 1 ? VpMode::Slow : VpMode::Fast;
        if (!g_active) {
            int saved = errno;
            V_get_vpath();
            // Without nodes g_active stays false, and the file functions act plainly although a
            // mode is set.
            if (!g_nodes.empty()) {
                char buf[1024];
                g_cwd = getcwd(buf, sizeof buf) ? buf : "";
                g_active = true;
            }
            errno = saved;
        }
        return;
    }
    if (mode != 0)
        gen_error("Illegal viewpath option passed to gen_viewpathing");
    if (g_verbose)
        gen_info("Viewpathing support is OFF.");
    g_mode = VpMode::Off;
    vp_reset();
}

// Follows access: 0, or -1 with errno. For writing, presence anywhere in the view is enough, since
// a copy-up can bring the file to the top. The inner call passes F_OK, which has no W_OK bit, so
// it recurses only once.
int vp_access(const char *path, int amode) {
    if (!g_active)
        return access(path, amode);
    std::string name = caret_applied(path);
    int r = access(name.c_str(), amode);
    if (r == 0 || !missing(errno))
        return r;
    // A file to be written may be copied up when the view has it.
    if (amode & W_OK)
        return vp_access(path, F_OK) == 0 ? 0 : r;
    std::string rel, last;
    if (!vp_relpath(name.c_str(), rel))
        return r;
    int result = r;
    try_lower(rel,
              [&](const std::string &c) {
                  result = access(c.c_str(), amode);
                  return result == 0 || !missing(errno);
              },
              last);
    return result;
}

int vp_mkdir_like(const char *dir) {
    struct stat st;
    // gen_stat looks through the view, so a directory found only in a lower node lends its
    // permission bits to the new one.
    mode_t perm = gen_stat(dir, &st) == 0 ? (st.st_mode & 07777) : 0777;
    return gen_mkdir(dir, int(perm));
}

// Returns 0 only after a complete copy. A file already at the top makes the exclusive open fail
// and stays as it is.
int vp_copy_up(const char *path) {
    char *dir = gen_dirname(path);
    if (dir) {
        struct stat st;
        bool fail = false;
        // Plain stat asks about the top alone, vp_access about the whole view: the directory is
        // made only if some node has it. A failed creation shows up in the open below.
        if (stat(dir, &st) != 0) {
            if (vp_access(dir, F_OK) != 0)
                fail = true;
            else
                vp_mkdir_like(dir);
        }
        gen_free(dir);
        if (fail)
            return -1;
    }
    // Opening for reading goes through vp_locate with action 0, which is what finds the lower
    // file.
    int in = gen_open(path, O_RDONLY, 0);
    if (in < 0)
        return -1;
    struct stat st;
    // The lower original may be read-only, but the copy is meant to be written, so write
    // permission is added.
    mode_t perm = fstat(in, &st) == 0 ? ((st.st_mode & 0777) | 0222) : 0666;
    // Made here (never an existing file), so that a failed copy removes only
    // what it wrote.
    int out = open(path, O_WRONLY | O_CREAT | O_EXCL, perm);
    if (out < 0) {
        close(in);
        return -1;
    }
    char buf[8192];
    for (;;) {
        ssize_t n = read(in, buf, sizeof buf);
        if (n < 0 && (errno == EINVAL || errno == EINTR))
            continue;
        if (n == 0) {
            if (g_verbose)
                gen_info("Copied file to %s", path);
            close(in);
            close(out);
            return 0;
        }
        bool bad = n < 0;
        if (!bad) {
            ssize_t w;
            do
                w = write(out, buf, size_t(n));
            while (w < 0 && (errno == EINVAL || errno == EINTR));
            // A short write counts as a failure too. The partial copy is then removed, as it would
            // otherwise hide the complete file below.
            bad = w != n;
        }
        if (bad) {
            if (g_verbose)
                gen_message(102, "Unable to copy file to %s", path);
            close(in);
            close(out);
            unlink(path);
            return -1;
        }
    }
}

std::string vp_locate(const char *path, int action) {
    if (!g_active)
        return path;
    std::string name = caret_applied(path);
    if (action == 2 || exists(name) == 0)
        return name;
    if (action == 1) {
        // The top name is returned whether or not the copy worked; a file new to the view has
        // nothing to copy.
        vp_copy_up(name.c_str());
        return name;
    }
    std::string rel;
    if (!vp_relpath(name.c_str(), rel))
        return name;
    std::string last = name;
    bool found = try_lower(rel,
                           [](const std::string &c) { return exists(c) == 0 || !missing(errno); },
                           last);
    if (found && g_verbose)
        gen_info("Located file: %s", last.c_str());
    // If nothing was found, this is the last lower candidate rather than the top name.
    return last;
}

std::string gen_add_commit(const char *mode) {
    std::string m = mode ? mode : "";
    bool writes = m.find_first_of("wa") != std::string::npos;
    // "w" becomes "wc", while "wn" and "r+" stay as they are. host_mode takes the letter out
    // again.
    if (writes && m.find_first_of("cn") == std::string::npos)
        m += 'c';
    return m;
}

namespace {

// "rb" gives 0, and "wc" gives 2, or 1 in slow mode. Appending and "+" end in the inner return of
// 1, because the old contents may be needed at the top.
int fopen_action(const std::string &mode) {
    bool write = false;
    for (char c : mode) {
        if (c == 'b' || c == 'c' || c == 'n' || c == 'r' || c == 't')
            continue;
        if (c == 'w') {
            write = true;
            continue;
        }
        return 1;
    }
    if (!write)
        return 0;
    return g_mode == VpMode::Slow ? 1 : 2;
}

// The host's stream library knows no commit or text letters: streams are
// flushed to the system when they are closed.
std::string host_mode(const std::string &mode) {
    std::string m;
    for (char c : mode)
        if (c != 'c' && c != 'n' && c != 't')
            m += c;
    return m;
}

} // namespace

int gen_open(const char *path, int flags, int perm) {
    int acc = flags & O_ACCMODE;
    int action;
    // Appending and read-write access build on existing contents, so the file is copied up first.
    if (acc == O_RDWR || (flags & O_APPEND))
        action = 1;
    else if (acc == O_WRONLY)
        action = g_mode == VpMode::Slow ? 1 : 2;
    else
        action = 0;
    std::string name = vp_locate(path, action);
    return open(name.c_str(), flags, perm);
}

FILE *gen_fopen(const char *path, const char *mode) {
    std::string m = gen_add_commit(mode);
    std::string name = vp_locate(path, fopen_action(m));
    return std::fopen(name.c_str(), host_mode(m).c_str());
}

FILE *gen_freopen(const char *path, const char *mode, FILE *stream) {
    std::string m = gen_add_commit(mode);
    std::string name = vp_locate(path, fopen_action(m));
    return std::freopen(name.c_str(), host_mode(m).c_str(), stream);
}

int gen_stat(const char *path, struct stat *st) {
    if (!g_active)
        return stat(path, st);
    std::string name = caret_applied(path);
    // Unlike vp_access, any failure here moves on to the next node; st is filled by the first stat
    // that succeeds.
    if (stat(name.c_str(), st) == 0)
        return 0;
    std::string rel, last;
    if (!vp_relpath(name.c_str(), rel))
        return -1;
    return try_lower(rel, [&](const std::string &c) { return stat(c.c_str(), st) == 0; }, last)
               ? 0
               : -1;
}

int gen_remove(const char *path) {
    if (!g_active)
        return std::remove(path);
    std::string name = caret_applied(path);
    int r = std::remove(name.c_str());
    if (r != 0) {
        struct stat st;
        int saved = errno;
        // The view has the file but the top does not, so it lives in a lower node, which is not
        // altered; that is reported as EPERM. Otherwise the errno of the failed removal is put
        // back, since these tests may overwrite it.
        if (gen_stat(path, &st) == 0 && exists(name) != 0)
            errno = EPERM;
        else
            errno = saved;
    }
    return r;
}

int gen_mkdir(const char *dir, int perm) {
    struct stat st;
    // An existing directory counts as success. The test does not search the view, so a directory
    // present only in a lower node is still created.
    if (stat(dir, &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : -1;
    return mkdir(dir, mode_t(perm));
}

int gen_fclose(const char *name, const char *context, FILE *stream) {
    int r = std::fclose(stream);
    if (r != 0) {
        char *what = context ? gen_concat4(context, " '", name, "'") : gen_strdup(name ? name : "");
        gen_syserror("Error closing %s: ", what);
        gen_free(what);
    }
    return r;
}

int gen_fseek(const char *name, FILE *stream, int32_t offset, int origin) {
    int r = std::fseek(stream, offset, origin);
    if (r != 0) {
        // There is no else between the two calls: the code relies on gen_sysfatal not returning.
        if (name)
            gen_sysfatal(1, "seek failed to %d in '%s'", offset, name);
        gen_sysfatal(1, "seek failed to %d in file", offset);
    }
    return r;
}

} // namespace asycp
