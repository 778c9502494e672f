// Support library: strings, characters, the name hash and paths.
#include "support.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace asycp {

namespace {

// Builds new strings and edits paths for the rest of the program. The concatenating functions end
// in join, which takes its memory from alloc_string and so from the allocate hook; the caller owns
// the result and releases it with gen_free. A null argument mostly means an absent part. Path code
// works on components split at slashes, and gen_path_join puts two pieces together before
// gen_path_normalize folds them in place.
const uint32_t kHashMix[16] = {0x96696996, 0x3CC3C33C, 0x5AA5A55A, 0xF00F0FF0,
                               0x66999966, 0xCC3333CC, 0xAA5555AA, 0x00FFFF00,
                               0x69699696, 0xC3C33C3C, 0xA5A55A5A, 0x0F0FF0F0,
                               0x99999999, 0x33333333, 0x55555555, 0xFFFFFFFF};

bool is_boundary(char c) { return gen_isslash(c) || c == ':'; }

// Adds one byte for the terminator. gen_strndup writes no terminator of its own, so the allocate
// hook must hand out zeroed memory, as gen_calloc does.
char *alloc_string(size_t n) {
    return static_cast<char *>(gen_hooks.allocate(unsigned(n + 1), 1));
}

// Measures first, then copies, skipping null parts in both passes so that the sizes agree. With
// every part null the result is an empty string, not null.
char *join(const char *const *parts, int count) {
    size_t n = 0;
    for (int i = 0; i < count; i++)
        n += parts[i] ? std::strlen(parts[i]) : 0;
    char *r = alloc_string(n);
    char *p = r;
    for (int i = 0; i < count; i++) {
        if (!parts[i])
            continue;
        size_t l = std::strlen(parts[i]);
        std::memcpy(p, parts[i], l);
        p += l;
    }
    *p = '\0';
    return r;
}

bool nonempty(const char *s) { return s && *s; }

} // namespace

int gen_isalnum(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
int gen_isslash(int c) { return c == '/' || c == '\\'; }

int gen_hasprefix(const char *s, const char *prefix) {
    if (!s || !prefix)
        return 0;
    return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// An empty part finds nothing, unlike strstr.
const char *gen_strstr(const char *s, const char *part) {
    if (!s || !part || !*part)
        return nullptr;
    size_t pl = std::strlen(part);
    // sl is the length left at s, so stopping once it falls below pl keeps memcmp inside the
    // string.
    for (size_t sl = std::strlen(s); sl >= pl; s++, sl--)
        if (std::memcmp(s, part, pl) == 0)
            return s;
    return nullptr;
}

char *gen_strdup(const char *s) {
    if (!s)
        return nullptr;
    return join(&s, 1);
}

// Reserves n + 1 bytes even when s ends sooner.
char *gen_strndup(const char *s, int n) {
    if (!s || n < 0)
        return nullptr;
    char *r = alloc_string(size_t(n));
    for (int i = 0; i < n && s[i]; i++)
        r[i] = s[i];
    return r;
}

// When either side is null or empty the other is copied, so the result is null only if s2 is null
// and s1 has no text.
char *gen_concat(const char *s1, const char *s2) {
    if (nonempty(s1) && nonempty(s2)) {
        const char *parts[2] = {s1, s2};
        return join(parts, 2);
    }
    if (nonempty(s1))
        return gen_strdup(s1);
    return gen_strdup(s2);
}

char *gen_concat3(const char *s1, const char *s2, const char *s3) {
    if (!s1)
        return gen_concat(s2, s3);
    if (!s2)
        return gen_concat(s1, s3);
    if (!s3)
        return gen_concat(s1, s2);
    const char *parts[3] = {s1, s2, s3};
    return join(parts, 3);
}

// Takes over s1 and frees it, but only after the result has been copied out of it, which lets
// calls be nested without a leak.
char *gen_concat3_free(char *s1, const char *s2, const char *s3) {
    char *r = gen_concat3(s1, s2, s3);
    gen_free(s1);
    return r;
}

// The character goes in only when both sides are non-null; an empty side still gets it, so "", '/'
// and "a" give "/a".
char *gen_join_char(const char *s1, int ch, const char *s2) {
    if (!s1)
        return gen_strdup(s2);
    if (!s2)
        return gen_strdup(s1);
    char mid[2] = {char(ch), '\0'};
    return gen_concat3(s1, mid, s2);
}

// Four nulls give an empty string here, where gen_concat3 with three nulls gives null.
char *gen_concat4(const char *s1, const char *s2, const char *s3, const char *s4) {
    const char *parts[4] = {s1, s2, s3, s4};
    return join(parts, 4);
}

// Each step adds the byte, mixed with a table word chosen by the running hash, to sum, and then
// sum to h. The single byte "a" (0x61) gives 0x966969F7, returned as 0x166969F7.
int32_t gen_hash(const char *bytes, int length) {
    uint32_t sum = 0, h = 0;
    auto step = [&](int pos) {
        // The sign extension is explicit, so bytes from 0x80 up hash alike whether plain char is
        // signed or not.
        int32_t ch = static_cast<signed char>(bytes[pos]);
        sum += uint32_t(ch) ^ kHashMix[h % 16];
        h += sum;
    };
    if (length <= 9) {
        for (int i = 0; i < length; i++)
            step(i);
    } else {
        int m = length / 2;
        // Longer names are sampled at the start, middle and end. Length 10 gives m = 5 and
        // positions 0, 1, 2, 4 to 9, so byte 3 has no influence.
        const int pos[9] = {0, 1, 2, m - 1, m, m + 1, length - 3, length - 2, length - 1};
        for (int p : pos)
            step(p);
    }
    // Clearing the top bit keeps the result non-negative, which sym_hash needs for its remainder
    // to be a valid number.
    return int32_t(h & 0x7FFFFFFFu);
}

// A variable set to the empty string counts as unset.
const char *gen_getenv(const char *name, const char *def) {
    const char *v = std::getenv(name);
    return (v && *v) ? v : def;
}

uint32_t gen_strtoul(const char *text, const char **end, int base) {
    const char *p = text;
    while (*p == ' ' || (*p >= 8 && *p <= 13))
        p++;
    const char *after_blanks = p;
    bool negative = false, consumed = false;
    if (*p == '-' || *p == '+') {
        negative = *p == '-';
        p++;
        consumed = true;
    }
    // Base 0 picks the base from the prefix: "0x1F" is read as hexadecimal, "017" as octal, "17"
    // as decimal. In the octal case the zero is left in place to be read as a digit.
    if (base == 0) {
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
            p += 2;
            base = 16;
            consumed = true;
        } else if (p[0] == '0') {
            base = 8;
        } else {
            base = 10;
        }
    } else if (base >= 2 && base <= 36) {
        if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
            p += 2;
            consumed = true;
        }
    } else {
        // A base outside 2 to 36 yields 0, with end left after the blanks and sign.
        if (end)
            *end = p;
        return 0;
    }
    uint32_t value = 0;
    bool overflow = false;
    for (;; p++) {
        int c = static_cast<unsigned char>(*p), d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'z')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'Z')
            d = c - 'A' + 10;
        else
            break;
        if (d >= base)
            break;
        // Tests before multiplying, since the product would wrap. In base 10 with value 429496729,
        // digit 5 still fits (the limit is 429496729) but digit 6 does not (429496728). Scanning
        // goes on after an overflow so that end passes the whole number.
        if (value > (0xFFFFFFFFu - uint32_t(d)) / uint32_t(base))
            overflow = true;
        value = value * uint32_t(base) + uint32_t(d);
        consumed = true;
    }
    // If nothing was consumed, end returns to text itself, before the blanks. A sign or 0x prefix
    // counts as consumed.
    if (end)
        *end = consumed ? p : (after_blanks == p ? text : p);
    // Negation wraps, so "-1" gives 0xFFFFFFFF without touching errno.
    if (negative)
        value = 0u - value;
    if (overflow) {
        errno = ERANGE;
        return 0xFFFFFFFFu;
    }
    return value;
}

int gen_is_abspath(const char *p) {
    if (!p || !*p)
        return 0;
    // p[1] may be read because p[0] is known not to be the terminator.
    return gen_isslash(p[0]) || p[0] == '~' || p[1] == ':';
}

// Returns a pointer into p; for "dir/" it points at the terminator, and for "c:x" at "x".
const char *gen_basename(const char *p) {
    if (!p)
        return nullptr;
    const char *r = p;
    for (const char *q = p; *q; q++)
        if (is_boundary(*q))
            r = q + 1;
    return r;
}

// Null means there is no directory part. "a/b/c" gives "a/b" and "/x" gives "/".
char *gen_dirname(const char *p) {
    if (!p)
        return nullptr;
    const char *last = nullptr;
    for (const char *q = p; *q; q++)
        if (is_boundary(*q))
            last = q;
    if (!last)
        return nullptr;
    if (last == p)
        return gen_strndup(p, 1);
    // The separator is kept after a drive: "c:x" gives "c:" and "c:/x" gives "c:/". last[-1]
    // exists because last == p was handled above.
    if (*last == ':' || last[-1] == ':')
        return gen_strndup(p, int(last - p + 1));
    return gen_strndup(p, int(last - p));
}

// Paths are built with '/' on this host; '\\' is still read as a separator.
char *gen_path_join(const char *dir, const char *name) {
    // A name starting with '~' is joined like a relative one here, while gen_path_resolve takes it
    // as absolute.
    if (name && name[0] != '~' && gen_is_abspath(name))
        return gen_strdup(name);
    if (!nonempty(dir))
        return gen_strdup(name);
    char *r;
    char lastc = dir[std::strlen(dir) - 1];
    if (nonempty(name) && !is_boundary(lastc))
        r = gen_join_char(dir, '/', name);
    else
        r = gen_concat(dir, name);
    gen_path_normalize(r);
    // Folding can use up the whole path, as with "a" and "..", and the current directory is then
    // written as ".".
    if (!*r) {
        gen_free(r);
        r = gen_strdup(".");
    }
    return r;
}

char *gen_path_resolve(const char *dir, const char *name) {
    if (!nonempty(name))
        return gen_strdup(dir);
    if (!nonempty(dir) || gen_is_abspath(name))
        return gen_strdup(name);
    return gen_path_join(dir, name);
}

namespace {

// Matches a whole component, so "../x" is ".." but "..x" is not.
bool comp_is(const char *s, const char *what) {
    size_t n = std::strlen(what);
    return std::strncmp(s, what, n) == 0 && (s[n] == '\0' || s[n] == '/');
}

void erase(char *at, size_t n) { std::memmove(at, at + n, std::strlen(at + n) + 1); }

} // namespace

void gen_path_normalize(char *path) {
    if (!path)
        return;
    for (char *q = path; *q; q++)
        if (*q == '\\')
            *q = '/';
    char *part = path;
    // A leading "//host" and the slash after it stay outside part, so ".." cannot climb above
    // them: "//host/a/../b" becomes "//host/b".
    if (part[0] == '/' && part[1] == '/') {
        part += 2;
        while (*part && *part != '/')
            part++;
    }
    if (*part == '/')
        part++;
    bool folds = false;
    // Anything to fold shows up as two adjacent slashes or dots; a name like "a..b" merely causes
    // a harmless pass.
    for (char *q = part; q[0] && q[1]; q++)
        if ((q[0] == '/' || q[0] == '.') && (q[1] == '/' || q[1] == '.'))
            folds = true;
    if (!folds)
        return;
    size_t len = std::strlen(part);
    bool ended_slash = len > 1 && part[len - 1] == '/';
    char *cur = part;
    while (*cur) {
        if (*cur == '/') { // empty component
            erase(cur, 1);
            cur = part;
            continue;
        }
        char *slash = std::strchr(cur, '/');
        if (!slash)
            break;
        char *next = slash + 1;
        if (comp_is(next, ".")) {
            erase(slash, 2);
            continue;
        }
        // A ".." reached here has no name before it to cancel, so it stays.
        if (comp_is(cur, "..")) {
            cur = next;
            continue;
        }
        // Must precede the next test, which would let "." cancel the ".." as if it were a
        // directory.
        if (std::strncmp(cur, "./..", 4) == 0 && (cur[4] == '\0' || cur[4] == '/')) {
            erase(cur, 2);
            cur = part;
            continue;
        }
        if (comp_is(next, "..")) {
            size_t drop = size_t(next - cur) + 2;
            if (next[2] == '/')
                drop++;
            erase(cur, drop);
            // Starts over because the names now adjacent may fold too: "a/b/../.." becomes "a/.."
            // and then the empty string.
            cur = part;
            continue;
        }
        cur = next;
    }
    len = std::strlen(part);
    // Drops a slash that folding exposed, as when "a/b/.." becomes "a/", but keeps one the caller
    // wrote.
    if (!ended_slash && len > 1 && part[len - 1] == '/')
        part[len - 1] = '\0';
}

const char *gen_getcwd() {
    static char *cwd = nullptr;
    // The first success is kept for the run, so a later change of directory is not seen; a failure
    // is tried again on the next call.
    if (!cwd) {
        char buf[1025];
        if (getcwd(buf, sizeof buf))
            cwd = gen_strdup(buf);
    }
    return cwd;
}

const char *gen_host_os() { return "MRV_WIN32"; }

char *gen_change_ext(const char *prefix, const char *path, const char *ext) {
    if (ext && *ext == '.')
        ext++;
    if (!path)
        return gen_strdup(ext);
    const char *base = gen_basename(path);
    // Searching only the base name keeps a dot in a directory from being taken for the extension:
    // "a.b/c" has none.
    const char *dot = std::strrchr(base, '.');
    size_t keep = dot ? size_t(dot - path) : std::strlen(path);
    char *stem = gen_strndup(path, int(keep));
    // A null ext removes the extension with its dot, while an empty one leaves "name.".
    char *r = gen_concat3_free(gen_concat(prefix, stem), ext ? "." : nullptr, ext);
    gen_free(stem);
    return r;
}

char *gen_replace_ext(const char *path, const char *ext) {
    return gen_change_ext(nullptr, path, ext);
}

} // namespace asycp
