// Argument files: "-f file" and "-f -" (standard input) expand in place
// into the arguments the file holds; and the quoting that writes an
// argument so that the reader gives it back unchanged.
#include "qlr.h"

#include <cstdlib>
#include <cstring>
#include <vector>

const char *const qlr_argfile_option = "-f";
char qlr_argfile_tokbuf[QLR_ARGFILE_TOKBUF];

static qlr_argfile_handler_fn qlr_argfile_handler = qlr_argfile_error;
static const char *qlr_argfile_module = "qlr_argfile";
static qlr_argfile_prescan_fn qlr_argfile_prescan = nullptr;

// Vectors handed out by expansions.  Callers keep them for the run (and
// may expand more than one vector), so they stay listed here, in a list
// that outlives the static destructors.
static std::vector<char **> &qlr_argfile_vectors = *new std::vector<char **>;

enum { QLR_MAX_PASSES = 25, QLR_VECTOR_STEP = 10 };

void qlr_argfile_set_handler(qlr_argfile_handler_fn handler, const char *module)
{
    if (handler)
        qlr_argfile_handler = handler;
    if (module)
        qlr_argfile_module = module;
}

void qlr_argfile_set_prescan(qlr_argfile_prescan_fn prescan)
{
    qlr_argfile_prescan = prescan;
}

char *qlr_argfile_error_text(int code, const char *name)
{
    const char *fmt;
    switch (code) {
    case QLR_ARGFILE_OPEN: fmt = "error for file \"%s\""; break;
    case QLR_ARGFILE_QUOTE: fmt = "missing terminating quote"; break;
    case QLR_ARGFILE_MEMORY: fmt = "not enough memory available"; break;
    case QLR_ARGFILE_NOFILE: fmt = "option -f used without file"; break;
    case QLR_ARGFILE_READ: fmt = "error while reading file \"%s\""; break;
    case QLR_ARGFILE_NESTING: fmt = "maximum nesting of command files reached"; break;
    case QLR_ARGFILE_TOOLONG: fmt = "argument too long"; break;
    default: fmt = "unknown error"; break;
    }
    if (!name)
        name = "";
    size_t len = std::strlen(fmt) + std::strlen(name) + 1;
    char *text = static_cast<char *>(std::malloc(len));
    if (text)
        std::snprintf(text, len, fmt, name);
    return text;
}

void qlr_argfile_error(int code, const char *name)
{
    if (code == 0)
        return;
    char *text = qlr_argfile_error_text(code, name);
    std::fprintf(stderr, "%s: %s\n", qlr_argfile_module,
                 text ? text : "not enough memory available");
    std::free(text);
    std::exit(1);
}

static void qlr_argfile_report(int code, const char *name)
{
    qlr_argfile_handler(code, name);
}

// ------------------------------------------------------------------ tokens

int qlr_argfile_token(FILE *fp, const char *name)
{
    char *buf = qlr_argfile_tokbuf;
    size_t n = 0;
    int c;

    do {
        c = std::getc(fp);
    } while (c == '\r' || c == '\n' || c == '\t' || c == ' ');
    if (c == EOF)
        return 0;

    // Stores one character.  A token longer than the buffer allows is cut:
    // the character that does not fit is put back to begin the next token.
    bool full = false;
    auto store = [&](int ch) {
        if (n >= QLR_ARGFILE_MAXTOKEN) {
            qlr_argfile_report(QLR_ARGFILE_TOOLONG, name);
            std::ungetc(ch, fp);
            full = true;
            return;
        }
        buf[n++] = static_cast<char>(ch);
    };

    for (; !full; c = std::getc(fp)) {
        if (c == EOF || c == '\r' || c == '\n' || c == '\t' || c == ' ')
            break;
        if (c == '"' || c == '\'') {
            // A quoted part runs to the same quote character.
            int quote = c;
            bool closed = false;
            while (!full && (c = std::getc(fp)) != EOF) {
                if (c == quote) {
                    closed = true;
                    break;
                }
                if (c == '\n') {
                    store(' ');
                } else if (c == '\r') {
                    // dropped
                } else if (c == '\\') {
                    int d = std::getc(fp);
                    if (d == '\n')
                        continue;
                    store('\\');
                    if (d == EOF || full)
                        break;
                    if (d == quote) {
                        closed = true;
                        break;
                    }
                    store(d);
                } else {
                    store(c);
                }
            }
            if (full)
                break;
            if (!closed) {
                qlr_argfile_report(QLR_ARGFILE_QUOTE, name);
                break;
            }
        } else if (c == '\\') {
            int d = std::getc(fp);
            if (d == '\n') {
                // Joins the lines: the blanks after the newline are skipped.
                do {
                    d = std::getc(fp);
                } while (d == '\r' || d == '\t' || d == ' ');
                std::ungetc(d, fp);
            } else {
                store('\\');
                if (d == EOF || full)
                    break;
                std::ungetc(d, fp);
            }
        } else {
            store(c);
            if (full)
                break;
        }
    }
    buf[n] = '\0';
    return 1;
}

// ------------------------------------------------------------ expansion

namespace {

// The vector a pass builds: copies of strings, null-terminated.
struct ArgVector {
    char **v = nullptr;
    int n = 0;
    int cap = 0;
    bool failed = false;

    // Room for n more entries and the terminating null.
    bool grow()
    {
        if (v && n + 1 < cap)
            return true;
        int ncap = cap + QLR_VECTOR_STEP;
        char **nv = static_cast<char **>(std::realloc(v, sizeof(char *) * ncap));
        if (!nv) {
            failed = true;
            return false;
        }
        v = nv;
        cap = ncap;
        v[n] = nullptr;
        return true;
    }

    bool push_copy(const char *s)
    {
        if (failed || !grow())
            return false;
        char *copy = strdup(s);
        if (!copy) {
            failed = true;
            return false;
        }
        v[n++] = copy;
        v[n] = nullptr;
        return true;
    }

    void release()
    {
        for (int i = 0; i < n; ++i)
            std::free(v[i]);
        std::free(v);
        v = nullptr;
        n = cap = 0;
    }
};

} // namespace

static void qlr_free_vector(char **v)
{
    if (!v)
        return;
    for (char **p = v; *p; ++p)
        std::free(*p);
    std::free(v);
}

// Reads every token of one argument file into the vector.  False when the
// vector could not grow.
static bool qlr_argfile_read(const char *name, ArgVector &out)
{
    FILE *fp;
    bool is_stdin = std::strcmp(name, "-") == 0;
    if (is_stdin) {
        std::fputs("Enter command line options:          \n", stdout);
        std::fflush(stdout);
        fp = stdin;
    } else {
        fp = std::fopen(name, "r");
        if (!fp) {
            qlr_argfile_report(QLR_ARGFILE_OPEN, name);
            return true;
        }
    }
    bool ok = true;
    while (qlr_argfile_token(fp, name)) {
        if (!out.push_copy(qlr_argfile_tokbuf)) {
            ok = false;
            break;
        }
    }
    bool read_error = std::ferror(fp) != 0;
    if (is_stdin)
        std::clearerr(stdin);
    else if (std::fclose(fp) != 0)
        read_error = true;
    if (read_error && ok)
        qlr_argfile_report(QLR_ARGFILE_READ, name);
    return ok;
}

// One pass; returns 1 when something was expanded, 0 when not, -1 when the
// new vector could not be made (reported as code 3).
static int qlr_argfile_pass(int argc, char **argv, ArgVector &out)
{
    int expanded = 0;
    size_t optlen = std::strlen(qlr_argfile_option);

    for (int i = 0; i < argc; ++i) {
        char *arg = argv[i];
        if (!arg)
            continue;
        if (qlr_argfile_prescan) {
            int r = qlr_argfile_prescan(&argv[i], &argv[i + 1]);
            if (r == 1) {
                out.push_copy(argv[i]);
                continue;
            }
            if (r == 2) {
                out.push_copy(argv[i]);
                if (i + 1 < argc && argv[i + 1])
                    out.push_copy(argv[++i]);
                continue;
            }
            arg = argv[i];
        }
        if (std::strncmp(arg, qlr_argfile_option, optlen) == 0) {
            const char *name = arg + optlen;
            if (*name == '\0') {
                if (i + 1 >= argc || !argv[i + 1]) {
                    qlr_argfile_report(QLR_ARGFILE_NOFILE, nullptr);
                    expanded = 1; // the element is dropped
                    continue;
                }
                name = argv[++i];
            }
            expanded = 1;
            if (!qlr_argfile_read(name, out))
                break;
            continue;
        }
        out.push_copy(arg);
    }
    if (out.failed || !out.grow()) {
        out.release();
        qlr_argfile_report(QLR_ARGFILE_MEMORY, nullptr);
        return -1;
    }
    return expanded;
}

int qlr_argfile_expand(int *argc, char ***argv)
{
    int passes = 0;
    for (;;) {
        if (++passes > QLR_MAX_PASSES) {
            qlr_argfile_report(QLR_ARGFILE_NESTING, nullptr);
            return -1;
        }
        ArgVector out;
        int r = qlr_argfile_pass(*argc, *argv, out);
        if (r < 0)
            return -1;
        if (r == 0) {
            out.release();
            return 0;
        }
        // The vector of the previous pass is ours to free; the caller's
        // original one is not.
        if (passes > 1) {
            qlr_free_vector(*argv);
            qlr_argfile_vectors.back() = out.v;
        } else {
            qlr_argfile_vectors.push_back(out.v);
        }
        *argv = out.v;
        *argc = out.n;
    }
}

// ---------------------------------------------------------------- quoting

char *qlr_quote_arg(const char *text)
{
    if (!text || !*text) {
        // An empty argument must survive the argument file: write ''.
        char *empty = strdup("''");
        if (!empty)
            qlr_argfile_report(QLR_ARGFILE_MEMORY, nullptr);
        return empty;
    }
    const char *sq = std::strchr(text, '\'');
    const char *dq = std::strchr(text, '"');
    size_t len = std::strlen(text);
    // Every character may add two quotes; two more close and open.
    char *out = static_cast<char *>(std::malloc(3 * len + 3));
    if (!out) {
        qlr_argfile_report(QLR_ARGFILE_MEMORY, nullptr);
        return nullptr;
    }
    if (!sq || !dq) {
        char q = sq ? '"' : '\'';
        out[0] = q;
        std::memcpy(out + 1, text, len);
        out[len + 1] = q;
        out[len + 2] = '\0';
        return out;
    }
    // Both kinds: open with the quote whose first occurrence comes later,
    // and switch quotes whenever the open one occurs in the text.
    char open = dq < sq ? '\'' : '"';
    char other = open == '\'' ? '"' : '\'';
    size_t k = 0;
    out[k++] = open;
    for (const char *p = text; *p; ++p) {
        if (*p == open) {
            out[k++] = open;
            out[k++] = other;
            char t = open;
            open = other;
            other = t;
        }
        out[k++] = *p;
    }
    out[k++] = open;
    out[k] = '\0';
    return out;
}
