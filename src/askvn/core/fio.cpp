// Files, the long-line reader, temporary files and work streams.
#include "fio.h"

#include "rtval.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

static fio_alloc_fn g_alloc;
static fio_free_fn g_free;
static int g_verbose;
static fio_name_cb g_open_fail;
static fio_fatal_cb g_fatal;
static int g_write_code = 405;
static fio_line_filter_fn g_line_filter;
static fio_poll_fn g_poll;
static std::string g_failed_name;   // the file of the last write error

const char *fio_failed_name(void)
{
    return g_failed_name.c_str();
}

void fio_set_hooks(fio_alloc_fn alloc, fio_free_fn release, int verbose,
                   fio_name_cb open_fail, fio_fatal_cb fatal, int write_code)
{
    g_alloc = alloc;
    g_free = release;
    g_verbose = verbose;
    g_open_fail = open_fail;
    g_fatal = fatal;
    g_write_code = write_code;
}

void fio_set_line_hooks(fio_alloc_fn, fio_free_fn, fio_line_filter_fn filter)
{
    // Lines live in the reader's own fixed buffer (see fio_read_line), so
    // the allocation hooks are not needed.
    g_line_filter = filter;
}

void fio_set_poll(fio_poll_fn poll)
{
    g_poll = poll;
}

void fio_poll(void)
{
    if (g_poll)
        g_poll();
}

static void trace(const char *kind, const char *name)
{
    if (g_verbose)
        std::printf("V: %s file : %s\n", kind, name);
}

FILE *fio_open(const char *name, const char *mode, const char *kind, fio_name_cb fail)
{
    if (!name) {
        if (fail)
            fail("<null>");
        return nullptr;
    }
    FILE *fp = std::fopen(name, mode);
    if (!fp) {
        if (fail)
            fail(name);
        return nullptr;
    }
    trace(kind, name);
    return fp;
}

FILE *fio_open_input(const char *name, fio_name_cb fail)
{
    return fio_open(name, "r", "input", fail);
}

// Temporary files made by this run, removed at exit unless renamed.
static std::vector<std::string> g_temps;

// ------------------------------------------------------------- outputs

// An output file is written to a temporary beside its target and renamed
// into place when it is closed without a write error: a run that fails or
// is stopped leaves the old file as it was and no half-written one.  A
// target that exists and is no regular file (a device, a pipe) gets an
// ordinary temporary file (the writers seek in their output) whose bytes
// are copied to it at the close; it is never replaced or removed.
struct REPLACING {
    FILE *stream;
    std::string temp;
    std::string target;
    bool copy;      // the target is a device: copy, do not rename
};
static std::vector<REPLACING> g_replacing;

static void forget_temp(const std::string &name);

static FILE *open_replacing(const char *name, const char *mode, const char *kind, fio_name_cb fail)
{
    if (!name)
        return fio_open(name, mode, kind, fail);
    struct stat st;
    bool device = stat(name, &st) == 0 && !S_ISREG(st.st_mode);
    if (device && S_ISDIR(st.st_mode))
        return fio_open(name, mode, kind, fail);    // fails with the usual message
    if (device) {
        // Writable at all?  Asked before anything is written.
        FILE *probe = std::fopen(name, "ab");
        if (!probe)
            return fio_open(name, mode, kind, fail);
        std::fclose(probe);
    }
    std::string temp;
    if (device) {
        const char *dir = std::getenv("TMPDIR");
        temp = dir && *dir ? std::string(dir) + "/" : std::string();
        temp += "As_XXXXXX";
    } else {
        temp = std::string(name) + ".XXXXXX";
    }
    int fd = mkstemp(temp.data());
    FILE *fp = nullptr;
    if (fd >= 0) {
        g_temps.push_back(temp);
        mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
        fp = fdopen(fd, mode);
        if (!fp) {
            close(fd);
            fio_remove_temp(temp.c_str());
        }
    }
    if (!fp) {
        if (fail)
            fail(name);
        return nullptr;
    }
    g_replacing.push_back(REPLACING{fp, temp, name, device});
    trace(kind, name);
    return fp;
}

// Copies a finished output to the device it is meant for.
static bool copy_file(const char *from, const char *to)
{
    FILE *in = std::fopen(from, "rb");
    FILE *out = in ? std::fopen(to, "wb") : nullptr;
    bool ok = in && out;
    char buf[8192];
    size_t n;
    while (ok && (n = std::fread(buf, 1, sizeof buf, in)) > 0)
        ok = std::fwrite(buf, 1, n, out) == n;
    if (in && std::ferror(in))
        ok = false;
    if (in)
        std::fclose(in);
    if (out && std::fclose(out) != 0)
        ok = false;
    return ok;
}

// Takes the stream's entry out of the table; false when it has none.
static bool take_replacing(FILE *fp, REPLACING *out)
{
    for (size_t i = 0; i < g_replacing.size(); i++) {
        if (g_replacing[i].stream == fp) {
            *out = g_replacing[i];
            g_replacing.erase(g_replacing.begin() + (long)i);
            return true;
        }
    }
    return false;
}

void fio_discard(FILE **fp)
{
    if (!fp || !*fp)
        return;
    FILE *f = *fp;
    *fp = nullptr;
    REPLACING r;
    bool temp = take_replacing(f, &r);
    std::fclose(f);
    if (temp)
        fio_remove_temp(r.temp.c_str());
}

FILE *fio_open_output(const char *name, fio_name_cb fail)
{
    return open_replacing(name, "w+b", "output", fail);
}

FILE *fio_open_error(const char *name, fio_name_cb fail)
{
    FILE *fp = open_replacing(name, "w", "error", fail);
    if (!fp && name)
        return stderr;
    return fp;
}

FILE *fio_open_list(const char *name, fio_name_cb fail)
{
    return open_replacing(name, "w", "list", fail);
}

int fio_probe(const char *name, const char *ext, DSTR *buffer)
{
    if (!name || !buffer)
        return 0;
    dstr_assign(buffer, name);
    if (FILE *fp = std::fopen(dstr_cstr(buffer), "r")) {
        trace("test", dstr_cstr(buffer));
        std::fclose(fp);
        return 1;
    }
    if (ext) {
        dstr_putc(buffer, '.');
        dstr_append(buffer, ext);
        if (FILE *fp = std::fopen(dstr_cstr(buffer), "r")) {
            trace("test", dstr_cstr(buffer));
            std::fclose(fp);
            return 1;
        }
    }
    dstr_assign(buffer, name);
    return 0;
}

void fio_close(FILE **fp, int flush)
{
    if (!fp || !*fp)
        return;
    FILE *f = *fp;
    *fp = nullptr;
    bool failed = false;
    if (flush && std::fflush(f) != 0)
        failed = true;
    if (std::ferror(f)) {
        std::clearerr(f);
        failed = true;
    }
    // A failing close (data that could not be written back) is a write
    // error as well; the stream is gone before the error is reported.
    REPLACING r;
    bool temp = take_replacing(f, &r);
    if (f != stdout && f != stderr) {
        if (std::fclose(f) != 0)
            failed = true;
    }
    if (temp && !failed) {
        if (r.copy) {
            failed = !copy_file(r.temp.c_str(), r.target.c_str());
            fio_remove_temp(r.temp.c_str());
        } else if (std::rename(r.temp.c_str(), r.target.c_str()) != 0) {
            failed = true;
        } else {
            forget_temp(r.temp);
        }
    }
    // The temporary of a failed output stays listed and goes at exit.
    if (failed && g_fatal) {
        g_failed_name = temp ? r.target : std::string();
        g_fatal(g_write_code);
    }
}

// The longest line kept: 4094 characters and the newline.  A line whose
// text (before its newline) is longer than 4095 characters is cut to its
// first 4094 and the rest of it is skipped.
enum { LINE_KEEP = 4094, LINE_WHOLE = 4095 };
static char g_line[LINE_WHOLE + 2];

char *fio_read_line(FILE **fp)
{
    if (g_poll)
        g_poll();
    if (!fp || !*fp)
        return nullptr;
    FILE *f = *fp;
    int c = getc_unlocked(f);
    if (c == EOF)
        return nullptr;
    size_t n = 0;
    bool cut = false;
    while (c != EOF && c != '\n') {
        if (n < LINE_WHOLE)
            g_line[n++] = (char)c;
        else
            cut = true;
        c = getc_unlocked(f);
    }
    if (cut)
        n = LINE_KEEP;
    g_line[n++] = '\n';
    g_line[n] = '\0';
    char *line = g_line;
    if (g_line_filter)
        line = g_line_filter(line);
    return line;
}

// ------------------------------------------------------- temporary files

FILE *fio_temp_name_open(const char *prefix, char **name, uint32_t *flags)
{
    const char *dir = std::getenv("TMPDIR");
    if (!dir)
        dir = "";
    std::string full = dir;
    if (!full.empty() && full.back() != '/')
        full += '/';
    full += std::string(prefix ? prefix : "").substr(0, 19);
    full += "XXXXXX";
    char *buf = static_cast<char *>(std::malloc(full.size() + 1));
    if (!buf)
        return nullptr;
    std::memcpy(buf, full.c_str(), full.size() + 1);
    if (name)
        *name = buf;
    if (flags)
        *flags |= FIO_TEMP_OWNED;
    int fd = mkstemp(buf);
    if (fd < 0)
        return nullptr;
    g_temps.push_back(buf);
    FILE *fp = fdopen(fd, "w+b");
    if (!fp) {
        close(fd);
        fio_remove_temp(buf);
    }
    if (!name)
        std::free(buf);
    return fp;
}

FILE *fio_open_temp(char **name, uint32_t *flags, fio_name_cb fail)
{
    char *local = nullptr;
    char **np = name ? name : &local;
    *np = nullptr;
    FILE *fp = fio_temp_name_open("As_", np, flags);
    if (!fp) {
        if (fail)
            fail(*np ? *np : "As_");
        return nullptr;
    }
    trace("temporary", *np);
    if (!name)
        std::free(local);
    return fp;
}

int fio_reopen_temp(const char *name, FILE **fp)
{
    FILE *f = fp && *fp ? std::freopen(name, "rb", *fp) : std::fopen(name, "rb");
    if (fp)
        *fp = f;
    if (!f) {
        if (g_open_fail)
            g_open_fail(name);
        return -1;
    }
    trace("reopen temporary", name);
    return 0;
}

void fio_remove_temp(const char *name)
{
    if (!name)
        return;
    for (size_t i = 0; i < g_temps.size(); i++) {
        if (g_temps[i] == name) {
            unlink(g_temps[i].c_str());
            g_temps.erase(g_temps.begin() + (long)i);
            return;
        }
    }
}

static void forget_temp(const std::string &name)
{
    for (size_t i = 0; i < g_temps.size(); i++) {
        if (g_temps[i] == name) {
            g_temps.erase(g_temps.begin() + (long)i);
            return;
        }
    }
}

void fio_remove_all_temps(void)
{
    for (const std::string &t : g_temps)
        unlink(t.c_str());
    g_temps.clear();
}

// ----------------------------------------------------------- work streams

static WSTREAM g_ws[WS_SLOTS];
static fio_alloc_fn g_ws_alloc;
static fio_free_fn g_ws_free;
static fio_name_cb g_ws_temp_fail;
static fio_fatal_cb g_ws_fatal;
static int g_ws_mem_code = 401;
static int g_ws_io_code = 405;
enum { WS_BUSY_CODE = 409 };

void ws_set_hooks(fio_alloc_fn alloc, fio_free_fn release, fio_name_cb temp_fail,
                  fio_fatal_cb fatal, int mem_code, int io_code, int)
{
    g_ws_alloc = alloc;
    g_ws_free = release;
    g_ws_temp_fail = temp_fail;
    g_ws_fatal = fatal;
    g_ws_mem_code = mem_code;
    g_ws_io_code = io_code;
    std::memset(g_ws, 0, sizeof g_ws);
}

static void ws_fatal(int code)
{
    g_failed_name.clear();
    if (g_ws_fatal)
        g_ws_fatal(code);
}

static WS_BLOCK *ws_block_new(void)
{
    void *p = g_ws_alloc ? g_ws_alloc((int32_t)sizeof(WS_BLOCK)) : std::malloc(sizeof(WS_BLOCK));
    if (!p)
        return nullptr;
    WS_BLOCK *b = static_cast<WS_BLOCK *>(p);
    std::memset(b, 0, sizeof *b);
    b->free = WS_BLOCK_DATA;
    return b;
}

static void ws_block_free(WS_BLOCK *b)
{
    if (g_ws_free)
        g_ws_free(b);
    else
        std::free(b);
}

int ws_open(void)
{
    for (int i = 0; i < WS_SLOTS; i++) {
        WSTREAM *s = &g_ws[i];
        if (s->first || s->spill)
            continue;
        s->first = ws_block_new();
        if (!s->first) {
            ws_fatal(g_ws_mem_code);
            return -1;
        }
        s->cur = s->first;
        s->pos = 0;
        s->open = 1;
        return i;
    }
    // Every slot is busy: losing the stream's bytes silently is no option.
    ws_fatal(WS_BUSY_CODE);
    return -1;
}

WSTREAM *ws_slot(int slot)
{
    return slot >= 0 && slot < WS_SLOTS ? &g_ws[slot] : nullptr;
}

int ws_index(const WSTREAM *s)
{
    if (!s || s < g_ws || s >= g_ws + WS_SLOTS)
        return -1;
    return (int)(s - g_ws);
}

static void spill_putc(WSTREAM *s, int byte)
{
    if (std::fputc(byte, s->spill) == EOF)
        ws_fatal(g_ws_io_code);
}

void ws_putc(int byte, int slot)
{
    WSTREAM *s = ws_slot(slot);
    if (!s)
        return;
    if (s->spill) {
        spill_putc(s, byte);
        return;
    }
    if (!s->cur)
        return;
    if (--s->cur->free >= 0) {
        s->cur->data[s->pos++] = (unsigned char)byte;
        return;
    }
    s->cur->free = -1;
    if (WS_BLOCK *nb = ws_block_new()) {
        s->cur->next = nb;
        nb->free = WS_BLOCK_DATA - 1;
        nb->data[0] = (unsigned char)byte;
        s->cur = nb;
        s->pos = 1;
        return;
    }
    // Out of memory: the stream moves to a temporary file.
    FILE *tmp = fio_open_temp(&s->spill_name, &s->temp_flags, g_ws_temp_fail);
    if (!tmp)
        return;
    s->spill = tmp;
    ws_copy_to(slot, tmp, 0);
    spill_putc(s, byte);
}

void ws_write(const uint8_t *bytes, int n, int slot)
{
    WSTREAM *s = ws_slot(slot);
    if (s && !s->spill && s->cur && n > 0 && s->cur->free >= n) {
        std::memcpy(s->cur->data + s->pos, bytes, (size_t)n);
        s->cur->free -= n;
        s->pos += n;
        return;
    }
    for (int i = 0; i < n; i++)
        ws_putc(bytes[i], slot);
}

// Removes a stream's spill file and forgets its name.
static void drop_spill_name(WSTREAM *s)
{
    fio_remove_temp(s->spill_name);
    if (s->temp_flags & FIO_TEMP_OWNED)
        std::free(s->spill_name);
    s->spill_name = nullptr;
    s->temp_flags = 0;
}

void ws_copy_to(int slot, FILE *dest, int final)
{
    WSTREAM *s = ws_slot(slot);
    if (!s || !dest)
        return;
    FILE *spill = s->spill ? s->spill : dest;
    for (WS_BLOCK *b = s->first; b;) {
        WS_BLOCK *next = b->next;
        if (b->free != WS_BLOCK_DATA) {
            size_t used = b->free < 0 ? (size_t)WS_BLOCK_DATA : (size_t)(WS_BLOCK_DATA - b->free);
            if (std::fwrite(b->data, 1, used, spill) != used)
                ws_fatal(g_ws_io_code);
        }
        ws_block_free(b);
        b = next;
    }
    s->first = s->cur = nullptr;
    s->pos = 0;
    if (!final)
        return;
    if (s->spill && s->spill != dest) {
        if (fio_reopen_temp(s->spill_name, &s->spill) == 0) {
            unsigned char buf[512];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, s->spill)) > 0)
                if (std::fwrite(buf, 1, n, dest) != n) {
                    ws_fatal(g_ws_io_code);
                    break;
                }
            std::fclose(s->spill);
        }
        s->spill = nullptr;
        // The spill file has served its purpose.
        drop_spill_name(s);
    }
    ws_clear_slot(slot);
}

void ws_discard(int slot)
{
    WSTREAM *s = ws_slot(slot);
    if (!s)
        return;
    for (WS_BLOCK *b = s->first; b;) {
        WS_BLOCK *next = b->next;
        ws_block_free(b);
        b = next;
    }
    if (s->spill) {
        std::fclose(s->spill);
        drop_spill_name(s);
    }
    ws_clear_slot(slot);
}

void ws_clear_slot(int slot)
{
    WSTREAM *s = ws_slot(slot);
    if (!s)
        return;
    s->first = s->cur = nullptr;
    s->pos = 0;
    s->spill = nullptr;
    s->open = 0;
}
