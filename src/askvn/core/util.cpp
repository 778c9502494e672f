// Shared text, path, lookup, signal and fraction helpers.
#include "util.h"

#include "cont.h"
#include "fio.h"
#include "mmi.h"
#include "rtval.h"

#include "qlr.h"

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

char *txt_lower(char *text)
{
    // The cast to unsigned char is required: tolower is undefined for negative values other than
    // EOF, which bytes above 0x7F can become.
    for (char *p = text; p && *p; p++)
        *p = (char)std::tolower((unsigned char)*p);
    return text;
}

int txt_icmp(const char *a, const char *b)
{
    for (;; a++, b++) {
        int ca = std::tolower((unsigned char)*a), cb = std::tolower((unsigned char)*b);
        // Equal characters end the loop only at the terminator, so a shorter text sorts first:
        // "abc" against "AB" ends with 'c' - 0, a positive result.
        if (ca != cb || !ca)
            return ca - cb;
    }
}

// ------------------------------------------------------ interned strings

struct INTERNED {
    DSTR d;                 // first member: the DSTR handed out
    uint32_t magic;
    uint32_t serial;
};

enum : uint32_t { INTERN_MAGIC = 0x4e544e49u };

static AVL_NODE *g_interned;
static uint32_t g_intern_serial;
static DSTR *g_intern_scratch;

static int intern_cmp(const void *key, const void *element)
{
    DSTR *k = const_cast<DSTR *>(static_cast<const DSTR *>(key));
    DSTR *e = const_cast<DSTR *>(static_cast<const DSTR *>(element));
    return std::strcmp(dstr_cstr(k), dstr_cstr(e));
}

// Equal texts yield the same pointer, so interned texts can be compared by address. The caller
// keeps its own string; the table holds a copy.
DSTR *txt_intern(DSTR *d)
{
    if (!d)
        return nullptr;
    if (DSTR *found = static_cast<DSTR *>(avl_find(g_interned, d, intern_cmp)))
        return found;
    DSTR *copy = dstr_dup(d);
    if (!copy)
        return nullptr;
    INTERNED *in = static_cast<INTERNED *>(mmi_alloc(sizeof(INTERNED)));
    if (!in) {
        dstr_free(copy);
        return nullptr;
    }
    in->d = *copy;
    // Only the outer record is released here. The struct copy above took over its pointers to the
    // text, so dstr_free must not be used on it.
    mmi_free(copy, sizeof(DSTR));
    in->magic = INTERN_MAGIC;
    in->serial = ++g_intern_serial;
    g_interned = avl_insert(g_interned, &in->d, intern_cmp);
    return &in->d;
}

DSTR *txt_intern_cstr(const char *text)
{
    if (!g_intern_scratch && !(g_intern_scratch = dstr_new(80)))
        return nullptr;
    // The scratch string can be reused on each call because txt_intern stores a duplicate. A null
    // text is interned as the empty one.
    if (dstr_assign(g_intern_scratch, text ? text : "") != 0)
        return nullptr;
    return txt_intern(g_intern_scratch);
}

uint32_t txt_intern_serial(const DSTR *interned)
{
    if (!interned)
        return 0;
    const INTERNED *in = reinterpret_cast<const INTERNED *>(interned);
    // The address must match first: a plain DSTR with equal text is not an INTERNED, and reading
    // its magic would run past the record.
    if (avl_find(g_interned, interned, intern_cmp) != interned || in->magic != INTERN_MAGIC)
        return 0;
    return in->serial;
}

// A stored message that begins with 'E' stays; other contents are replaced by src.
int msg_prefer_error(DSTR *dst, const DSTR *src)
{
    if (!dst || !src)
        return -1;
    if (dstr_len(dst) > 0 && dst->data[0] == 'E')
        return 0;
    return dstr_assign_dstr(dst, src);
}

uint32_t pow2_ceil(uint32_t n)
{
    uint32_t p = 2;
    // The smallest result is 2, and 5 gives 8. The second test stops at the top bit; another shift
    // would make p zero and the loop endless.
    while (p < n && p < 0x80000000u)
        p <<= 1;
    return p;
}

// ------------------------------------------------------------------ paths

static DSTR *g_path_scratch;
static DSTR *g_dir_scratch;

int pathlist_append(DSTR *list, const char *directory)
{
    if (!list)
        return -1;
    int32_t len = dstr_len(list);
    // A list that already ends in ';' gets no second separator, so no empty entry arises between
    // the two.
    if (len > 0 && list->data[len - 1] != ';' && dstr_putc(list, ';') != 0)
        return -1;
    return dstr_append(list, directory);
}

static bool is_pathsep(char c)
{
    return c == ';' || c == ',';
}

// The text returned lives in a shared scratch string and is overwritten by the next call. Null
// means that the list has ended; in "a;;b" entry 1 is an empty text, not null.
const char *pathlist_nth(DSTR *list, int32_t n)
{
    if (!list || n < 0)
        return nullptr;
    if (!g_path_scratch && !(g_path_scratch = dstr_new(80)))
        return nullptr;
    const char *p = list->data, *end = list->end;
    for (; n > 0; n--) {
        while (p < end && !is_pathsep(*p))
            p++;
        if (p < end)
            p++;
    }
    if (p >= end)
        return nullptr;
    const char *q = p;
    while (q < end && !is_pathsep(*q))
        q++;
    dstr_reset(g_path_scratch);
    dstr_append_mem(g_path_scratch, p, (int32_t)(q - p));
    return dstr_cstr(g_path_scratch);
}

const char *path_dirname(const char *name)
{
    if (!g_dir_scratch && !(g_dir_scratch = dstr_new(80)))
        return nullptr;
    dstr_reset(g_dir_scratch);
    if (!name)
        return dstr_cstr(g_dir_scratch);
    char *abs = qlr_path_from_cwd(name);
    const char *full = abs ? abs : name;
    const char *slash = std::strrchr(full, '/');
    const char *back = std::strrchr(full, '\\');
    // Both kinds of slash count, and the one further right ends the directory.
    if (back && (!slash || back > slash))
        slash = back;
    if (slash)
        dstr_append_mem(g_dir_scratch, full, (int32_t)(slash - full));
    std::free(abs);
    return dstr_cstr(g_dir_scratch);
}

// This is not an ordering: 0 means the same path, and 1 stands for different, empty or
// unresolvable names.
int path_compare(const char *a, const char *b)
{
    if (!a || !b || !*a || !*b)
        return 1;
    char *fa = qlr_path_from_cwd(a);
    char *fb = qlr_path_from_cwd(b);
    int r = (fa && fb) ? (std::strcmp(fa, fb) != 0) : 1;
    std::free(fa);
    std::free(fb);
    return r;
}

FILE *src_open_ext(DSTR *name, const char *const *exts, const char *kind)
{
    if (!name || !exts)
        return nullptr;
    DSTR *probe = dstr_new(dstr_len(name) + 8);
    if (!probe)
        return nullptr;
    FILE *fp = nullptr;
    for (const char *const *e = exts; *e; e++) {
        if (fio_probe(dstr_cstr(name), *e, probe) == 1) {
            dstr_assign_dstr(name, probe);
            fp = fio_open(dstr_cstr(name), "r", kind, nullptr);
            // The first extension that probes successfully decides, even if the open then fails;
            // later ones are not tried.
            break;
        }
    }
    dstr_free(probe);
    return fp;
}

// ---------------------------------------------------------------- signals

void sig_install(sig_handler_fn handler)
{
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        // A signal that was already ignored when the program started stays ignored, as for a run
        // under nohup.
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = handler;
        // The handler only marks the run; a read it interrupts goes on.
        sa.sa_flags = SA_RESTART;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
}

void sig_ignore(void)
{
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);
}

// -------------------------------------------------- fixed-point fractions

void frc_max(unsigned char *buf, int len)
{
    for (int i = 0; i < len; i++)
        buf[i] = i == 0 ? 0x7F : 0xFF;
}

void frc_min(unsigned char *buf, int len)
{
    for (int i = 0; i < len; i++)
        buf[i] = i == 0 ? 0x80 : 0x00;
}

// The bytes are a two's complement fraction, highest byte first: 40 00 (0.5) becomes C0 00 (-0.5).
// The result is 1 when the value had to be clamped.
int frc_negate(unsigned char *buf, int len)
{
    if (len <= 0)
        return 0;
    bool zero = true, smallest = buf[0] == 0x80;
    for (int i = 0; i < len; i++) {
        if (buf[i])
            zero = false;
        if (i > 0 && buf[i])
            smallest = false;
    }
    if (zero)
        return 0;
    // The pattern 80 00 is -1.0, and +1.0 cannot be represented, so the largest positive value
    // takes its place.
    if (smallest) {
        frc_max(buf, len);
        return 1;
    }
    unsigned carry = 1;
    for (int i = len - 1; i >= 0; i--) {
        unsigned v = (unsigned)(unsigned char)~buf[i] + carry;
        buf[i] = (unsigned char)v;
        carry = v >> 8;
    }
    return 0;
}

int frc_round_up(unsigned char *buf, int len)
{
    if (len <= 0)
        return 0;
    bool negative = buf[0] & 0x80;
    unsigned carry = 1;
    for (int i = len - 1; i >= 0 && carry; i--) {
        unsigned v = (unsigned)buf[i] + carry;
        buf[i] = (unsigned char)v;
        carry = v >> 8;
    }
    // Only a positive value can run over into the sign bit; a negative one
    // moves toward zero.
    if (!negative && (buf[0] & 0x80)) {
        frc_max(buf, len);
        return 1;
    }
    return 0;
}

int frc_from_double(double x, unsigned char *buf, int len)
{
    if (len <= 0)
        return 0;
    if (x >= 1.0) {
        frc_max(buf, len);
        return 1;
    }
    if (x < -1.0) {
        frc_min(buf, len);
        return 1;
    }
    if (x == -1.0) {
        frc_min(buf, len);
        return 0;
    }
    std::memset(buf, 0, (size_t)len);
    double a = x < 0 ? -x : x;
    for (int i = 0; i < len && a > 0; i++) {
        // The sign bit takes the top of the first byte, leaving seven value bits there. Each
        // doubling moves the next binary digit in front of the point: 0.5 becomes 1.0 at once and
        // sets bit 6, giving 0x40.
        int bits = i == 0 ? 7 : 8;
        for (int b = bits - 1; b >= 0 && a > 0; b--) {
            a *= 2;
            if (a >= 1.0) {
                buf[i] |= (unsigned char)(1u << b);
                a -= 1.0;
            }
        }
    }
    // What is left of a is the part below the last bit. In one byte 0.7 gives 0x59 with 0.6 left
    // over, so it is rounded to 0x5A. The sign is applied afterwards, so halves round away from
    // zero.
    if (a >= 0.5)
        frc_round_up(buf, len);
    if (x < 0)
        frc_negate(buf, len);
    return 0;
}
