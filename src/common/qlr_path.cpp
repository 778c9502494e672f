// Host paths: joining with "./" and "../" resolved, the current directory,
// the running program's directory, temporary names and the time of day.
//
// Paths are POSIX: '/' is the one separator, so ':' and '\' are ordinary
// characters of a name.  A path that begins with exactly two slashes and a
// name ("//host/share/x") keeps "//host" as a prefix, like a network path.
#include "qlr.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

// Length of the prefix of a path ("//host"), 0 when it has none.
size_t qlr_prefix_len(const std::string &p)
{
    if (p.size() > 2 && p[0] == '/' && p[1] == '/' && p[2] != '/') {
        size_t next = p.find('/', 2);
        return next == std::string::npos ? p.size() : next;
    }
    return 0;
}

char *qlr_dup(const std::string &s)
{
    char *r = static_cast<char *>(std::malloc(s.size() + 1));
    if (r)
        std::memcpy(r, s.c_str(), s.size() + 1);
    return r;
}

// Start of the last component of r (components end with '/'), or npos
// when r holds no component after its prefix.
size_t qlr_last_component(const std::string &r, size_t plen)
{
    if (r.size() <= plen)
        return std::string::npos;
    size_t k = r.size() - 1; // r ends with '/'
    while (k > plen && r[k - 1] != '/')
        --k;
    return k;
}

std::string qlr_join(const std::string &dir, const std::string &path)
{
    size_t ppre = qlr_prefix_len(path);
    std::string r;
    size_t plen;
    if (ppre > 0 || (!path.empty() && path[0] == '/')) {
        // An absolute path replaces the directory; only a prefix of the
        // directory survives when the path has none of its own.
        const std::string &base = ppre > 0 ? path : dir;
        plen = ppre > 0 ? ppre : qlr_prefix_len(dir);
        r = base.substr(0, plen);
    } else {
        r = dir;
        plen = qlr_prefix_len(dir);
        if ((r.size() > plen && r.back() != '/') || (plen > 0 && r.size() == plen))
            r += '/';
    }

    size_t pos = ppre;
    for (;;) {
        size_t slash = path.find('/', pos);
        if (slash == std::string::npos)
            break;
        std::string comp = path.substr(pos, slash - pos + 1);
        pos = slash + 1;
        if (comp == "./")
            continue;
        if (comp != "../") {
            r += comp;
            continue;
        }
        for (;;) {
            size_t last = qlr_last_component(r, plen);
            if (last == std::string::npos) {
                r += "../";
                break;
            }
            std::string lc = r.substr(last);
            bool root = lc == "/" && last == plen;
            if (lc == "./" || (lc == "/" && !root)) {
                // An empty or "." component goes, and "../" is looked at again.
                r.erase(last);
                continue;
            }
            if (lc == "../" || root)
                r += "../";
            else
                r.erase(last);
            break;
        }
    }
    r += path.substr(pos);
    return r;
}

} // namespace

char *qlr_path_join(const char *dir, const char *path)
{
    try {
        return qlr_dup(qlr_join(dir ? dir : "", path ? path : ""));
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

char *qlr_path_split_drive(const char *path, char **rest)
{
    if (!path)
        path = "";
    char *copy = strdup(path);
    if (!copy)
        return nullptr;
    if (rest)
        *rest = copy + qlr_prefix_len(copy);
    return copy;
}

// ------------------------------------------------------- current directory

static char *qlr_cwd_cache = nullptr;

static const char *qlr_cwd(void)
{
    if (qlr_cwd_cache)
        return qlr_cwd_cache;
    for (size_t size = 128; size <= 2048; size *= 2) {
        char *buf = static_cast<char *>(std::malloc(size));
        if (!buf)
            return nullptr;
        if (getcwd(buf, size)) {
            qlr_cwd_cache = buf;
            return buf;
        }
        std::free(buf);
        if (errno != ERANGE)
            return nullptr;
    }
    return nullptr;
}

char *qlr_path_from_cwd(const char *path)
{
    const char *cwd = qlr_cwd();
    if (!cwd)
        return nullptr;
    return qlr_path_join(cwd, path);
}

// ------------------------------------------------------ program directory

static char *qlr_program_dir_cache = nullptr;

static bool qlr_is_program(const std::string &file)
{
    struct stat st;
    return stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           access(file.c_str(), X_OK) == 0;
}

char *qlr_program_dir_of(const char *name)
{
    try {
        std::string n = name ? name : "";
        size_t slash = n.rfind('/');
        if (slash != std::string::npos)
            return qlr_dup(n.substr(0, slash + 1));
        if (n.empty())
            return qlr_dup("");
        // Search PATH; the current directory is searched only when PATH
        // names it, and an empty entry does not stand for it.
        const char *env = std::getenv("PATH");
        std::string list = env ? env : "";
        size_t pos = 0;
        while (pos <= list.size()) {
            size_t colon = list.find(':', pos);
            if (colon == std::string::npos)
                colon = list.size();
            std::string entry = list.substr(pos, colon - pos);
            pos = colon + 1;
            if (entry.empty())
                continue;
            if (entry.back() != '/')
                entry += '/';
            if (qlr_is_program(entry + n))
                return qlr_dup(entry);
        }
        return qlr_dup("");
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
}

// The directory of the running program as the system names it, or null.
static char *qlr_self_dir(void)
{
    std::string buf(256, '\0');
    for (;;) {
        ssize_t len = readlink("/proc/self/exe", buf.data(), buf.size());
        if (len < 0)
            return nullptr;
        if (static_cast<size_t>(len) < buf.size()) {
            buf.resize(static_cast<size_t>(len));
            break;
        }
        if (buf.size() >= 65536)
            return nullptr;
        buf.resize(buf.size() * 2);
    }
    size_t slash = buf.rfind('/');
    if (slash == std::string::npos)
        return nullptr;
    return qlr_dup(buf.substr(0, slash + 1));
}

char *qlr_program_dir(const char *name, const char *default_name, const char *rel)
{
    const char *n = name && *name ? name : default_name;
    if (n && *n) {
        char *dir = nullptr;
        try {
            dir = qlr_self_dir();
        } catch (const std::bad_alloc &) {
            dir = nullptr;
        }
        if (!dir)
            dir = qlr_program_dir_of(n);
        std::free(qlr_program_dir_cache);
        qlr_program_dir_cache = dir;
        if (!dir)
            return nullptr;
    } else if (!qlr_program_dir_cache) {
        qlr_program_dir_cache = strdup("");
        if (!qlr_program_dir_cache)
            return nullptr;
    }
    if (rel)
        return qlr_path_join(qlr_program_dir_cache, rel);
    return qlr_program_dir_cache;
}

// ---------------------------------------------------------- temporary names

int qlr_time_now(int64_t *seconds, int32_t *millis)
{
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    if (seconds)
        *seconds = static_cast<int64_t>(tv.tv_sec);
    if (millis)
        *millis = static_cast<int32_t>(tv.tv_usec / 1000);
    return 0;
}

uint32_t qlr_temp_stamp(int64_t seconds, int32_t millis)
{
    // 32-bit arithmetic that wraps, as the stamp always has.
    uint32_t t = static_cast<uint32_t>(seconds) * 1000u + static_cast<uint32_t>(millis);
    return (t / 50u) & 0x0FFFFFFFu;
}

static char qlr_stamp_text[8];
static char qlr_letters[5];

// Advances the letter counter: a, b, ..., z, aa, ba, ..., za, ab, ...
// False once four letters are used up.
static bool qlr_next_letters(void)
{
    for (int i = 0; i < 4; ++i) {
        if (qlr_letters[i] == '\0') {
            qlr_letters[i] = 'a';
            return true;
        }
        if (qlr_letters[i] != 'z') {
            ++qlr_letters[i];
            return true;
        }
        qlr_letters[i] = 'a';
    }
    return false;
}

int qlr_temp_open(const char *dir, const char *prefix, const char *suffix, char **name)
{
    // Bound on the names tried: a full or unwritable directory ends in
    // failure, never in an endless search.
    enum { MAX_TRIES = 10000 };
    if (name)
        *name = nullptr;
    if (!dir)
        dir = "";
    if (!prefix)
        prefix = "";
    if (!suffix)
        suffix = "";
    if (qlr_stamp_text[0] == '\0') {
        int64_t s;
        int32_t ms;
        qlr_time_now(&s, &ms);
        std::snprintf(qlr_stamp_text, sizeof qlr_stamp_text, "%07x",
                      static_cast<unsigned>(qlr_temp_stamp(s, ms)));
    }
    try {
        std::string head = dir;
        if (!head.empty() && head.back() != '/')
            head += '/';
        head += prefix;
        size_t plen = std::strlen(prefix);
        for (int tries = 0; tries < MAX_TRIES; ++tries) {
            if (!qlr_next_letters())
                return -1;
            std::string unique = std::string(qlr_stamp_text) + qlr_letters;
            // Prefix and stamp together take at most 8 characters; the
            // letters are always kept, or every name would be the same.
            size_t keep = plen < 8 ? 8 - plen : 0;
            if (keep < std::strlen(qlr_letters))
                keep = std::strlen(qlr_letters);
            if (unique.size() > keep)
                unique.erase(0, unique.size() - keep);
            std::string candidate = head + unique + suffix;
            int fd = open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd >= 0) {
                char *r = qlr_dup(candidate);
                if (!r) {
                    close(fd);
                    unlink(candidate.c_str());
                    return -1;
                }
                if (name)
                    *name = r;
                else
                    std::free(r);
                return fd;
            }
            if (errno != EEXIST)
                return -1;
        }
    } catch (const std::bad_alloc &) {
        return -1;
    }
    return -1;
}

char *qlr_temp_name(const char *dir, const char *prefix, const char *suffix)
{
    char *name = nullptr;
    int fd = qlr_temp_open(dir, prefix, suffix, &name);
    if (fd < 0)
        return nullptr;
    close(fd);
    return name;
}
