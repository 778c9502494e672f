// The message collector.
#include "msg.h"

#include "asm.h"
#include "cont.h"
#include "fio.h"
#include "mmi.h"
#include "msg_texts.h"
#include "rtval.h"
#include "util.h"

#include "qlr.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <tuple>

// Collects numbered messages, drops repeats and prints the rest by position. A caller first makes
// an interned text with msg_error_text or msg_warning_text, then files it through msg_report,
// msg_commandline or msg_assembling, which choose kind and key and end in msg_insert. The flush
// functions walk the tree and hand records to msg_print, while msg_stream opens the error file
// only when output is first needed. msg_fatal prints what is pending, then its own line, and
// leaves through asm_exit. The error and warning totals belong to the collector and outlive
// msg_clear.
enum { MSG_TEXT_BUF = 256 };

MSG_OBJ *msg_create(DSTR *program, msg_text_hook_fn text_hook, msg_printer_fn printer,
                    void *linemap, msg_line_lookup_fn lookup)
{
    // The zeroed block matters: the tree, error file name, trailer, flags and counters all start
    // out empty without being set below.
    MSG_OBJ *m = static_cast<MSG_OBJ *>(mmi_calloc(sizeof(MSG_OBJ)));
    if (!m)
        return nullptr;
    m->stream = stderr;
    m->program = program;
    m->text_hook = text_hook;
    m->printer = printer;
    for (int i = 0; i < MSG_WARN_SWITCHES; i++)
        m->warn_on[i] = 1;
    m->abs_path = 1;
    m->pos_stack = stack_new();
    m->linemap = linemap;
    m->lookup = lookup;
    return m;
}

void msg_destroy(MSG_OBJ *m)
{
    if (!m)
        return;
    // stderr is not owned by the collector and must stay open. Records still pending are freed
    // below without being printed.
    if (m->stream && m->stream != stderr)
        fio_close(&m->stream, 1);
    msg_clear(m);
    stack_free(m->pos_stack);
    mmi_free(m, sizeof(MSG_OBJ));
}

static int warn_switch(int32_t number)
{
    // Folds two number ranges into one switch array: 100 to 399 give 0 to 299, and 600 to 699 give
    // 200 to 299. Warning 132 uses switch 32 and warning 610 uses switch 210. The two ranges share
    // the upper slots, but msg_entry knows no warnings from 200 to 399. Other numbers may give an
    // index outside the array, so callers check it.
    return number < 500 ? number - 100 : number - 400;
}

void msg_enable_warning(MSG_OBJ *m, int32_t number, int on)
{
    if (!m)
        return;
    // Number -1 addresses all warnings through flag bit 0 and leaves the single switches as they
    // were, so they apply again once the bit is cleared.
    if (number == -1) {
        if (on == 0)
            m->flags |= 1;
        else
            m->flags &= ~1u;
        return;
    }
    int i = warn_switch(number);
    if (i >= 0 && i < MSG_WARN_SWITCHES)
        m->warn_on[i] = on;
}

void msg_set_error_file(MSG_OBJ *m, DSTR *name)
{
    if (!m)
        return;
    m->err_name = txt_intern(name);
    if (m->stream && m->stream != stderr)
        fio_close(&m->stream, 1);
    // A null stream together with a name makes msg_stream open the file at the next request for
    // output.
    m->stream = nullptr;
}

// The table entry (printf format) of a message, or null.
static const char *msg_entry(MSG_OBJ *m, int letter, int number)
{
    const char *e = nullptr;
    bool target = false;
    switch (letter) {
    case 'W':
        if (number >= 100 && number <= 155)
            e = msg_warning_table[number - 100];
        else
            target = (number >= 170 && number <= 199) || (number >= 600 && number <= 699);
        break;
    case 'E':
        if (number >= 200 && number <= 333)
            e = msg_error_table[number - 200];
        else
            target = (number >= 350 && number <= 399) || (number >= 825 && number <= 899);
        break;
    case 'F':
        if (number >= 400 && number <= 424)
            e = msg_fatal_table[number - 400];
        else
            target = (number >= 450 && number <= 499) || (number >= 950 && number <= 999);
        break;
    }
    // The hook is asked only for numbers in the target ranges, so it cannot replace a generic
    // text. A null result here ends in msg_unknown.
    if (target && m && m->text_hook)
        e = m->text_hook(letter, number);
    return e;
}

static const char *msg_unknown(int letter)
{
    switch (letter) {
    case 'W':
        return "000:<<unknown warning>>";
    case 'F':
        return "000: <<unknown fatal error>>";
    default:
        return "000: <<unknown error>>";
    }
}

// Formats letter + entry into the 256-character buffer.
static void msg_format(char *buf, MSG_OBJ *m, int letter, int number, va_list ap)
{
    const char *e = msg_entry(m, letter, number);
    if (!e)
        e = msg_unknown(letter);
    buf[0] = (char)letter;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // The letter takes the first byte, so the entry gets one byte less. Longer texts are cut and
    // still terminated.
    std::vsnprintf(buf + 1, MSG_TEXT_BUF - 1, e, ap);
#pragma GCC diagnostic pop
}

static uint32_t g_asked;

uint32_t msg_asked_count(void)
{
    return g_asked;
}

DSTR *msg_vtext(MSG_OBJ *m, int letter, int number, va_list ap)
{
    char buf[MSG_TEXT_BUF];
    g_asked++;
    msg_format(buf, m, letter, number, ap);
    return txt_intern_cstr(buf);
}

DSTR *msg_error_text(MSG_OBJ *m, int number, ...)
{
    if (!m)
        return nullptr;
    va_list ap;
    va_start(ap, number);
    DSTR *t = msg_vtext(m, 'E', number, ap);
    va_end(ap);
    return t;
}

DSTR *msg_warning_text(MSG_OBJ *m, int number, ...)
{
    // Counted before the tests below, so that a suppressed warning still shows in msg_asked_count.
    g_asked++;
    if (!m || (m->flags & 1))
        return nullptr;
    // Numbers outside the switch range cannot be switched off one by one.
    int i = warn_switch(number);
    if (i >= 0 && i < MSG_WARN_SWITCHES && !m->warn_on[i])
        return nullptr;
    va_list ap;
    va_start(ap, number);
    DSTR *t = msg_vtext(m, 'W', number, ap);
    va_end(ap);
    return t;
}

int msg_number_of(const DSTR *text)
{
    // Four characters are the letter and three digits: "E265: x" gives 265. A shorter text or a
    // non-digit among the three gives 0.
    if (!text || dstr_len(text) < 4)
        return 0;
    int n = 0;
    for (int i = 1; i <= 3; i++) {
        char c = text->data[i];
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

MSG_REC *msg_rec_new(int32_t kind, uint32_t key, DSTR *text)
{
    MSG_REC *r = static_cast<MSG_REC *>(mmi_alloc(sizeof(MSG_REC)));
    if (!r)
        return nullptr;
    r->kind = kind;
    r->key = key;
    r->text = text;
    r->number = msg_number_of(text);
    // The serial of the interned text stands for the text itself in msg_compare, so equal texts
    // must come from the same interning to be seen as equal.
    r->order = txt_intern_serial(text);
    return r;
}

void msg_rec_free(MSG_REC *rec)
{
    if (rec)
        mmi_free(rec, sizeof(MSG_REC));
}

// Position first, then the creation order of the text: the same order on
// every run, whatever the addresses of the records.
static int msg_compare(const void *a, const void *b)
{
    const MSG_REC *x = static_cast<const MSG_REC *>(a);
    const MSG_REC *y = static_cast<const MSG_REC *>(b);
    // Kind and number take no part, so the same text under the same key is a duplicate whatever
    // its kind.
    if (x->key != y->key)
        return x->key < y->key ? -1 : 1;
    if (x->order != y->order)
        return x->order < y->order ? -1 : 1;
    return 0;
}

static bool is_error_text(const DSTR *t)
{
    return t && dstr_len(t) > 0 && t->data[0] == 'E';
}

using REPORTED = std::set<std::tuple<std::string, int32_t, uint32_t>>;

// Whether a source message's line already said its text: the lines of a
// .dup body or a macro are assembled once a repetition under positions of
// their own, and are printed as the one line they come from.
static bool reported_before(MSG_OBJ *m, const MSG_REC *rec)
{
    if ((rec->kind != MSG_SRC_ERROR && rec->kind != MSG_SRC_WARNING) || !m->lookup)
        return false;
    int32_t line = 0;
    const char *file = nullptr;
    // Without a known file and line there is nothing to compare by, and the record is kept.
    if (!m->lookup(m->linemap, rec->key, &line, &file) || !file)
        return false;
    if (!m->reported)
        m->reported = new REPORTED;
    return !static_cast<REPORTED *>(m->reported)->emplace(file, line, rec->order).second;
}

int msg_insert(MSG_OBJ *m, MSG_REC *rec)
{
    g_asked++;
    if (!m || !rec)
        return -1;
    // The tree is searched first, so an exact duplicate does not reach the line lookup. A
    // duplicate is freed here and is not counted, so the caller must not use the record after a -1
    // result.
    if (avl_find(m->root, rec, msg_compare) || reported_before(m, rec)) {
        msg_rec_free(rec);
        return -1;
    }
    m->root = avl_insert(m->root, rec, msg_compare);
    char c = dstr_len(rec->text) > 0 ? rec->text->data[0] : 0;
    if (c == 'E' || c == 'e')
        m->errors++;
    else if (c == 'W' || c == 'w')
        m->warnings++;
    return 0;
}

void msg_commandline(MSG_OBJ *m, DSTR *text)
{
    if (!m || !text)
        return;
    msg_insert(m, msg_rec_new(is_error_text(text) ? MSG_CMD_ERROR : MSG_CMD_WARNING, 0, text));
}

void msg_report(MSG_OBJ *m, uint32_t key, DSTR *text)
{
    if (!m || !text)
        return;
    if (key == 0) {
        msg_commandline(m, text);
        return;
    }
    msg_insert(m, msg_rec_new(is_error_text(text) ? MSG_SRC_ERROR : MSG_SRC_WARNING, key, text));
}

void msg_assembling(MSG_OBJ *m, DSTR *text)
{
    if (!m || !text)
        return;
    // A pushed position turns the message into a source message at the innermost key; only with an
    // empty stack does it go under the assembling key.
    if (stack_count(m->pos_stack) > 0) {
        msg_report(m, (uint32_t)(uintptr_t)stack_top(m->pos_stack), text);
        return;
    }
    msg_insert(m, msg_rec_new(is_error_text(text) ? MSG_ASM_ERROR : MSG_ASM_WARNING,
                              MSG_KEY_ASSEMBLING, text));
}

void msg_push_pos(MSG_OBJ *m, uint32_t key)
{
    if (m)
        stack_push(m->pos_stack, reinterpret_cast<void *>((uintptr_t)key));
}

void msg_pop_pos(MSG_OBJ *m)
{
    if (m)
        stack_pop(m->pos_stack);
}

int32_t msg_error_count(const MSG_OBJ *m)
{
    return m ? m->errors : 0;
}

FILE *msg_stream(MSG_OBJ *m)
{
    if (!m)
        return stderr;
    // stderr counts as not yet opened when a file name is set, so a name given after creation
    // still takes effect.
    if ((!m->stream || m->stream == stderr) && m->err_name) {
        // A failed open calls back into msg_fatal, which asks for a stream again. The guard gives
        // that inner request stderr instead of starting another open.
        if (m->opening)
            return stderr;
        m->opening = 1;
        FILE *fp = fio_open_error(dstr_cstr(m->err_name), msg_open_fail_cb);
        m->opening = 0;
        m->stream = fp ? fp : stderr;
    }
    return m->stream ? m->stream : stderr;
}

void msg_print(MSG_OBJ *m, FILE *out, const MSG_REC *rec)
{
    if (!m || !rec || !rec->text)
        return;
    if (!out)
        out = msg_stream(m);
    const char *prog = m->program ? dstr_cstr(m->program) : "Assembler";
    const char *text = dstr_cstr(rec->text);
    char loc[600];
    const char *file = nullptr;
    int32_t line = 0;
    bool known = false;
    switch (rec->kind) {
    case MSG_FATAL:
        std::snprintf(loc, sizeof loc, "(no file) (fatal)");
        break;
    case MSG_CMD_ERROR:
    case MSG_CMD_WARNING:
        std::snprintf(loc, sizeof loc, "(no file) (commandline)");
        break;
    case MSG_SRC_ERROR:
    case MSG_SRC_WARNING:
        known = m->lookup && m->lookup(m->linemap, rec->key, &line, &file) && file;
        if (known) {
            // The path returned is owned here and freed below; when it is null the name from the
            // line map is printed unchanged.
            char *abs = m->abs_path ? qlr_path_from_cwd(file) : nullptr;
            std::snprintf(loc, sizeof loc, "\"%s\" line %ld", abs ? abs : file, (long)line);
            std::free(abs);
        } else {
            std::snprintf(loc, sizeof loc, "(no file) (unknown file)");
        }
        break;
    default:
        std::snprintf(loc, sizeof loc, "(no file) (assembling)");
        break;
    }
    if (m->printer) {
        // A custom printer gets the file name as the line map gave it. For a message without a
        // known line it gets the bracketed text as the file and 0 as the line.
        m->printer(out, prog, known ? file : loc, known ? line : 0, text);
    } else {
        size_t len = std::strlen(text);
        std::fprintf(out, "%s %5.5s %s :%s\n", prog, text, loc, len > 5 ? text + 5 : "");
    }
    std::fflush(out);
}

struct FLUSH_ARG {
    MSG_OBJ *m;
    FILE *out;
    uint32_t limit;
};

static int flush_one(void *element, void *arg)
{
    FLUSH_ARG *a = static_cast<FLUSH_ARG *>(arg);
    MSG_REC *r = static_cast<MSG_REC *>(element);
    // The limit itself is still printed; a record with a greater key is not.
    if (r->key > a->limit)
        return 0;
    msg_print(a->m, a->out, r);
    return 1;
}

void msg_flush_upto(MSG_OBJ *m, uint32_t limit, FILE *out)
{
    if (!m)
        return;
    FLUSH_ARG a{m, out ? out : msg_stream(m), limit};
    avl_walk(m->root, flush_one, &a);
}

void msg_flush_all(MSG_OBJ *m, FILE *out)
{
    if (!m)
        return;
    if (!m->root && !m->trailer)
        return;     // nothing to print: an error file is not even created
    if (!out)
        out = msg_stream(m);
    // The largest key value also takes in the messages of the assembling stage.
    msg_flush_upto(m, UINT32_MAX, out);
    if (m->trailer) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        // The trailer is a printf format that receives the error total and then the warning total,
        // both as long. These count accepted records, including ones freed earlier.
        std::fprintf(out, m->trailer, (long)m->errors, (long)m->warnings);
#pragma GCC diagnostic pop
        std::fputc('\n', out);
        std::fflush(out);
    }
}

static void rec_free_cb(void *element)
{
    msg_rec_free(static_cast<MSG_REC *>(element));
}

void msg_clear(MSG_OBJ *m)
{
    if (!m)
        return;
    m->root = avl_free(m->root, rec_free_cb);
    // The remembered lines go together with the records, so a message printed before the clear can
    // be reported again. The totals are kept.
    delete static_cast<REPORTED *>(m->reported);
    m->reported = nullptr;
}

MSG_REC *msg_first_from(MSG_OBJ *m, uint32_t key)
{
    if (!m)
        return nullptr;
    // Order 0 places the probe no later than any record with the same key, so the search yields
    // the first one at that key or, failing that, at the next.
    MSG_REC probe{0, 0, key, nullptr, 0};
    return static_cast<MSG_REC *>(avl_find_ge(m->root, &probe, msg_compare));
}

MSG_REC *msg_next(MSG_OBJ *m, const MSG_REC *rec)
{
    if (!m || !rec)
        return nullptr;
    // The search goes by key and order, so the record passed in has to be still allocated.
    return static_cast<MSG_REC *>(avl_find_gt(m->root, rec, msg_compare));
}

int msg_exists_at(MSG_OBJ *m, uint32_t key)
{
    MSG_REC *r = msg_first_from(m, key);
    return r && r->key == key;
}

static int g_in_fatal;

void msg_fatal(MSG_OBJ *m, FILE *out, int number, ...)
{
    // A fatal error raised while another is being printed returns to its caller without ending the
    // run; the outer call does that.
    if (g_in_fatal)
        return;
    // Cleared again if the exit hook leaves through an exception.
    struct Guard {
        ~Guard() { g_in_fatal = 0; }
    } guard;
    g_in_fatal = 1;
    if (number == 401) {
        // Memory is gone: one direct line, nothing that could allocate.
        const char *e = msg_fatal_table[1];
        const char *prog = m && m->program ? dstr_cstr(m->program) : "Assembler";
        // The stream is taken as it stands and not through msg_stream, which could open a file.
        // Pending messages are not printed on this path.
        if (!out)
            out = m && m->stream ? m->stream : stderr;
        if (m && m->printer)
            m->printer(out, prog, "(no file) (fatal)", 0, e + 5);
        else
            std::fprintf(out, "%s F%4.4s (no file) (fatal) : %s\n", prog, e, e + 5);
        std::fflush(out);
    } else {
        if (!out)
            out = m ? msg_stream(m) : stderr;
        va_list ap;
        va_start(ap, number);
        char buf[MSG_TEXT_BUF];
        // The text is formatted before the flush and the clear, while the arguments are still
        // available.
        msg_format(buf, m, 'F', number, ap);
        va_end(ap);
        if (m) {
            msg_flush_all(m, out);
            msg_clear(m);
            // This record lives on the stack and bypasses msg_insert, so it is neither counted nor
            // freed by the collector.
            MSG_REC rec{MSG_FATAL, number, 0, txt_intern_cstr(buf), 0};
            msg_print(m, out, &rec);
        } else {
            std::fprintf(out, "%s %5.5s %s :%s\n", "Assembler", buf, "(no file) (fatal)", buf + 5);
            std::fflush(out);
        }
    }
    asm_exit(2);
}

void msg_open_fail_cb(const char *name)
{
    // The callback receives only a name, so the collector comes from the global assembler, if
    // there is one. The first string argument is empty here and " temporary" in msg_temp_fail_cb,
    // which share message 403.
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 403, "", name ? name : "<null>");
}

void msg_temp_fail_cb(const char *name)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 403, " temporary", name ? name : "<null>");
}
