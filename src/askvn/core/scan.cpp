// Source scanner: lines from the macro preprocessor, the C-style
// preprocessor or the files of the include stack; marker lines of an
// outside preprocessor; line counting; positions; the raw rest of a line.
#include "scan.h"

#include "cont.h"
#include "fio.h"
#include "mmi.h"
#include "msg.h"
#include "rtval.h"
#include "util.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

// Delivers source text one line at a time into s->line, where tokens are then read from s->pos.
// scan_read_line chooses between a macro expansion and read_raw, which asks the C-style
// preprocessor or reads the innermost file through read_file_line and read_physical. The current
// file's record is s->include and only the outer ones lie on include_stack, so scan_push_file and
// scan_pop_file move records between the two. Two line counts run side by side: inc->lines for the
// file and line_count for the whole run. Other layers are reached through this table, and an empty
// entry is skipped.
SCAN_SERVICES scan_services;

namespace {

const char k_default_start[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._@";
// The two sets differ: digits are only in this one, and '@' is only in the start set.
const char k_default_cont[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._0123456789";

// Scratch buffers shared by all scanners and made on first use, so their contents hold only within
// one call.
DSTR *g_raw;      // a continuation line as read
DSTR *g_flush;    // the substitution flush's buffer

bool verbose_on()
{
    return scan_services.verbose && scan_services.verbose();
}

bool list_cpp_lines()
{
    return scan_services.list_cpp_lines && scan_services.list_cpp_lines();
}

DSTR *empty_name()
{
    return txt_intern_cstr("");
}

} // namespace

// The unread bytes are data[at] up to, not including, data[end]. The stream's own position is
// therefore ahead of the line being read, and nothing else should read from that stream.
struct READ_AHEAD {
    enum { SIZE = 65536 };
    int32_t at, end;
    char data[SIZE];
};

namespace {

// Bytes of the file ahead of the reader: false at the end of the file.
bool fill_ahead(INCLUDE_REC *inc)
{
    READ_AHEAD *r = inc->ahead;
    if (r->at < r->end)
        return true;
    // A read error gives zero bytes just as the end of the file does. After a true result at least
    // one byte is waiting.
    size_t n = std::fread(r->data, 1, READ_AHEAD::SIZE, inc->stream);
    r->at = 0;
    r->end = (int32_t)n;
    return n > 0;
}

// One line of the file with its newline when it has one, into `into`; null
// at the end.  *cut tells whether the line was longer than the longest
// kept.
const char *read_physical(INCLUDE_REC *inc, DSTR *into, int32_t *len, bool *cut)
{
    *cut = false;
    dstr_reset(into);
    if (!inc->stream)
        return nullptr;
    if (!inc->ahead) {
        inc->ahead = static_cast<READ_AHEAD *>(std::malloc(sizeof(READ_AHEAD)));
        if (!inc->ahead)
            return nullptr;
        inc->ahead->at = inc->ahead->end = 0;
    }
    if (!fill_ahead(inc))
        return nullptr;
    // A line keeps at most LINE_KEEP characters: a longer one is cut there
    // and the rest of it, up to its newline, is passed over.
    enum { LINE_KEEP = 4094 };
    // Counts the whole line, the discarded part included, so that the length kept and *cut can be
    // decided after the loop.
    int64_t kept = 0;
    bool at_eof = false;
    // The characters go straight into the buffer, which holds the longest
    // line kept and its newline.
    if (dstr_reserve(into, LINE_KEEP + 2) != 0)
        return nullptr;
    // This pointer stays good through the loop because nothing in it makes the buffer grow. The
    // buffer's end is not kept up to date until the line is complete.
    char *buf = into->data;
    READ_AHEAD *r = inc->ahead;
    for (;;) {
        // A line can span several fills, so the search for the newline resumes with each new
        // block. Running dry here means a last line without a newline.
        if (!fill_ahead(inc)) {
            at_eof = true;
            break;
        }
        const char *from = r->data + r->at;
        const char *nl = static_cast<const char *>(std::memchr(from, '\n', (size_t)(r->end - r->at)));
        int32_t n = (int32_t)((nl ? nl : r->data + r->end) - from);
        if (kept <= LINE_KEEP)
            std::memcpy(buf + kept, from, (size_t)std::min<int64_t>(n, LINE_KEEP + 1 - kept));
        // Counted and consumed even when nothing was copied; this is what passes over the rest of
        // a long line.
        kept += n;
        r->at += n;
        if (nl) {
            r->at++;
            break;
        }
    }
    // One character above the limit is let through, which leaves room for the '\r' of a "\r\n"
    // ending: 4094 characters and '\r' are kept as 4095, and the '\r' goes below. A line of 5000
    // keeps 4094.
    int32_t n = kept <= LINE_KEEP ? (int32_t)kept : kept == LINE_KEEP + 1 ? LINE_KEEP + 1 : LINE_KEEP;
    *cut = kept > LINE_KEEP + 1;
    // Every line ends with a newline, the last line of a file too; the
    // room for it was reserved above.
    char *p = buf;
    // From here the ending is brought down to a single '\n'. A file that ends in "ab" and
    // character 26 first becomes four characters; the added newline is dropped again and the 26
    // turned into the newline, giving "ab\n".
    p[n++] = '\n';
    if (at_eof && n >= 2 && (p[n - 2] == '\r' || p[n - 2] == 26))
        n--;
    if (n >= 2 && p[n - 2] == '\r' && p[n - 1] == '\n') {
        p[n - 2] = '\n';
        n--;
    } else if (n >= 1 && (p[n - 1] == '\r' || p[n - 1] == 26)) {
        p[n - 1] = '\n';
    }
    // The text was written behind the buffer's back, so its end has to be set by hand.
    into->end = p + n;
    *len = n;
    return p;
}

const char *skip_blanks(const char *p)
{
    while (*p == ' ' || *p == '\t' || *p == '\f')
        p++;
    return p;
}

// Reads "[blanks] number [blanks] ["name"]": returns whether a number was
// read.
bool read_marker_args(const char *p, int32_t *number, DSTR **name)
{
    p = skip_blanks(p);
    if (!std::isdigit((unsigned char)*p))
        return false;
    int64_t v = 0;
    // Digits past the range are read but no longer added, so v cannot overflow 64 bits.
    // 99999999999 stops at 9999999999 and is then held to INT32_MAX.
    while (std::isdigit((unsigned char)*p)) {
        if (v < INT32_MAX)
            v = v * 10 + (*p - '0');
        p++;
    }
    *number = v > INT32_MAX ? INT32_MAX : (int32_t)v;
    p = skip_blanks(p);
    *name = nullptr;
    // The name is optional: without it, or without its closing quote, the number still counts and
    // *name stays null.
    if (*p == '"') {
        const char *e = std::strchr(p + 1, '"');
        if (e) {
            DSTR *d = dstr_new((int32_t)(e - p) + 1);
            dstr_append_mem(d, p + 1, (int32_t)(e - p - 1));
            *name = txt_intern(d);
            dstr_free(d);
        }
    }
    return true;
}

int32_t offset_for(const INCLUDE_REC *inc, int32_t number)
{
    return (int32_t)((int64_t)number - inc->lines - 1);
}

// A '#' line of an outside preprocessor: line markers and error markers.
bool marker_line(SCANNER *s, const char *line)
{
    INCLUDE_REC *inc = s->include;
    const char *p = skip_blanks(line + 1);
    int32_t number = 0;
    DSTR *name = nullptr;
    if (std::isdigit((unsigned char)*p) || std::strncmp(p, "line", 4) == 0) {
        if (!std::isdigit((unsigned char)*p))
            p += 4;
        if (read_marker_args(p, &number, &name)) {
            inc->line_offset = offset_for(inc, number);
            if (name)
                inc->msg_name = name;
        }
        return true;
    }
    if (std::strncmp(p, "pragma", 6) == 0) {
        const char *rest = p + 6;
        const char *q = skip_blanks(rest);
        if (std::strncmp(q, "err", 3) == 0 && read_marker_args(q + 3, &number, &name)) {
            inc->pragma_offset = offset_for(inc, number);
            if (name)
                inc->pragma_name = name;
        } else {
            if (scan_services.pragma_hook)
                scan_services.pragma_hook(rest);
            inc->pragma_name = empty_name();
        }
        return true;
    }
    // Any other '#' line is not a marker and goes on to the caller as source text.
    return false;
}

bool ends_with_backslash(const DSTR *line)
{
    int32_t n = dstr_len(line);
    const char *p = line->data;
    if (n <= 1 || p[n - 1] != '\n' || p[n - 2] != '\\')
        return false;
    // In a two-byte character the second byte may have the code of a backslash. After a lead byte
    // it belongs to that character and does not join lines.
    return n < 3 || !is_kanji_lead((unsigned char)p[n - 3]);
}

// Next line of the current file into s->line; null at the end of the file.
const char *read_file_line(SCANNER *s)
{
    if (!s->include || s->at_eof)
        return nullptr;
    int32_t n = 0;
    bool cut = false, next_cut = false;
    const char *text = read_physical(s->include, s->line, &n, &cut);
    if (!text) {
        // The end of the file leaves a bare newline in the buffer and is counted as a line, but
        // without text it gets no map or listing entry. at_eof then blocks further reads until
        // scan_pop_file clears it.
        dstr_assign(s->line, "\n");
        s->at_eof = 1;
        if (!(s->cpp && list_cpp_lines()))
            scan_count_line(s, nullptr);
        return nullptr;
    }
    // Counts physical lines, while line_count counts joined ones: three lines joined by
    // backslashes add 3 here and 1 there.
    s->include->lines++;
    if (s->flags & SF_CONTINUATION) {
        while (ends_with_backslash(s->line)) {
            int32_t len = dstr_len(s->line);
            if (!g_raw)
                g_raw = dstr_new(256);
            // The next piece is read into a separate buffer, since read_physical empties its
            // target and s->line holds the first part.
            const char *next = read_physical(s->include, g_raw, &n, &next_cut);
            cut = cut || next_cut;
            if (!next) {
                // With nothing left to join, the backslash becomes a blank and the newline behind
                // it stays.
                s->line->data[len - 2] = ' ';
                break;
            }
            s->include->lines++;
            // Drops the backslash and the newline, then appends: "a\" followed by "b" gives "ab".
            // The loop tests the joined text again, so a chain of any length works.
            dstr_set_len(s->line, len - 2);
            dstr_append_mem(s->line, next, n);
        }
    }
    // Counted after joining, so the listing gets the full text and the position is that of the
    // last physical line. When preprocessed lines are listed, scan_read_line does the counting
    // instead.
    if (!(s->cpp && list_cpp_lines()))
        scan_count_line(s, dstr_cstr(s->line));
    // The cut stays (the line keeps its first characters), but not
    // silently: a cut list of values would lose the rest unseen.
    if (cut && s->messages)
        msg_report(s->messages, (uint32_t)s->line_count,
                   msg_warning_text(s->messages, 143, "line longer than 4094 characters cut"));
    if (scan_services.line_hook)
        scan_services.line_hook(s->line);
    // Fetched after the hook, which received the buffer itself, so that a change made there
    // reaches the caller.
    return dstr_cstr(s->line);
}

const char *read_raw(SCANNER *s)
{
    if (s->cpp && scan_services.cpp_get_line) {
        const char *t = scan_services.cpp_get_line(s->cpp);
        if (!t)
            return nullptr;
        // The preprocessor's text may already be in s->line's own buffer; copying it onto itself
        // is avoided.
        if (t != s->line->data)
            dstr_assign(s->line, t);
        return dstr_cstr(s->line);
    }
    for (;;) {
        const char *t = read_file_line(s);
        if (!t)
            return nullptr;
        // Markers are obeyed only without a C-style preprocessor. They have been counted by now,
        // and the loop moves on to the line after them.
        if (t[0] == '#' && !s->cpp && marker_line(s, t))
            continue;
        return t;
    }
}

void free_include(INCLUDE_REC *inc)
{
    if (inc->stream)
        fio_close(&inc->stream, 0);
    // The read-ahead block came from malloc and the record from mmi_alloc, so each goes back to
    // its own allocator.
    std::free(inc->ahead);
    mmi_free(inc, sizeof(INCLUDE_REC));
}

} // namespace

// Goes straight to the current file, past s->cpp, so the preprocessor can fetch its input here
// without being asked for a line itself. The text lands in s->line.
const char *scan_read_physical(SCANNER *s)
{
    // Continuation lines are the C-style preprocessor's own business.
    uint32_t keep = s->flags & SF_CONTINUATION;
    s->flags &= ~SF_CONTINUATION;
    const char *t = read_file_line(s);
    // Puts back just the saved bit; other flags changed during the read are kept.
    s->flags |= keep;
    return t;
}

void scan_count_line(SCANNER *s, const char *text)
{
    s->line_count++;
    s->sub_line = 0;
    if (!text)
        return;
    if (scan_services.linemap_add && s->line_map) {
        // The map ties the running line number to the file name and line in force now, so markers
        // must have taken effect before the line is counted.
        SRC_POS p;
        scan_position(s, &p);
        scan_services.linemap_add(s->line_map, s->line_count, p.line, p.name);
    }
    if (scan_services.lst_new_line && s->listing)
        scan_services.lst_new_line(s->listing, s->line_count, 0, text);
}

SCANNER *scan_create(FILE *stream, const char *name, const KW_TROW *base_rows,
                     const NUM_PREFIX *prefixes, int reals, CPP_STATE *cpp, MACRO_PP *macros,
                     MSG_OBJ *messages, LISTING *listing, LINEMAP *line_map)
{
    // Zeroed memory gives every field not set below its start value, among them at_eof, ahead and
    // include.
    SCANNER *s = static_cast<SCANNER *>(std::calloc(1, sizeof(SCANNER)));
    if (!s)
        return nullptr;
    s->cpp = cpp;
    // The preprocessor gets a scanner that has no line buffer, file or keyword table yet.
    if (cpp && scan_services.cpp_attach)
        scan_services.cpp_attach(cpp, s);
    s->messages = messages;
    s->listing = listing;
    s->subst_on = 1;
    s->line = dstr_new(80);
    dstr_assign(s->line, "\n");
    // Past the single newline of the initial line, so no text is left in it.
    s->pos = 1;
    s->flags = SF_KEYWORDS | SF_CASE | SF_DOLLAR_NAMES | SF_SEMI_COMMENT | SF_LOGICAL_OPS;
    if (reals)
        s->flags |= SF_REALS;
    s->line_map = line_map;
    num_init(&s->numbers, prefixes ? prefixes : num_default_prefixes, 10);
    for (TOKEN &t : s->ring) {
        t.tok = TK_EOF;
        t.text = dstr_new(40);
        // An offset of -1 means the token has no place in the line; scan_rest_of_line checks for
        // it.
        t.offset = -1;
    }
    // Must be set before the file is pushed and the alphabets are chosen, as both pass the news on
    // to the macro preprocessor. The stack too has to exist before the push.
    s->macros = macros;
    s->include_stack = stack_new();
    if (stream)
        scan_push_file(s, stream, name);
    scan_set_alphabets(s, k_default_start, k_default_cont);
    s->keywords = kw_new(0);
    kw_add_rows(s->keywords, base_rows);
    if (macros && scan_services.mac_set_keywords)
        scan_services.mac_set_keywords(macros, s->keywords);
    return s;
}

int scan_free(SCANNER *s)
{
    if (!s)
        return -1;
    // The current record is not on the stack, so it is freed first and the next one popped, until
    // the pop gives null. The preprocessors, messages, listing and line map stay the caller's.
    while (s->include) {
        INCLUDE_REC *inc = s->include;
        free_include(inc);
        s->include = static_cast<INCLUDE_REC *>(stack_pop(s->include_stack));
    }
    stack_free(s->include_stack);
    dstr_free(s->line);
    for (TOKEN &t : s->ring) {
        tok_clear(&t);
        dstr_free(t.text);
    }
    kw_free(s->keywords);
    std::free(s);
    return 0;
}

// Raised by each scan_set_alphabets call on a scanner, whichever scanner it is, so a value noted
// earlier differs after such a call.
uint32_t scan_lex_epoch;

void scan_set_alphabets(SCANNER *s, const char *start, const char *cont)
{
    if (!s)
        return;
    scan_lex_epoch++;
    // A null set leaves the present one as it is. The table is indexed by unsigned bytes so that
    // characters above 127 do not give a negative index.
    if (start) {
        std::memset(s->start_chars, 0, sizeof s->start_chars);
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(start); *p; p++)
            s->start_chars[*p] = 1;
    }
    if (cont) {
        std::memset(s->cont_chars, 0, sizeof s->cont_chars);
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(cont); *p; p++)
            s->cont_chars[*p] = 1;
    }
    if (s->macros && scan_services.mac_set_alphabets)
        scan_services.mac_set_alphabets(s->macros, start, cont);
}

static void set_flag(SCANNER *s, uint32_t bit, int on)
{
    if (!s)
        return;
    if (on)
        s->flags |= bit;
    else
        s->flags &= ~bit;
}

void scan_set_case(SCANNER *s, int on) { set_flag(s, SF_CASE, on); }
void scan_set_keywords(SCANNER *s, int on) { set_flag(s, SF_KEYWORDS, on); }
void scan_set_escapes(SCANNER *s, int on) { set_flag(s, SF_ESCAPES, on); }
void scan_set_continuation(SCANNER *s, int on) { set_flag(s, SF_CONTINUATION, on); }

void scan_set_radix(SCANNER *s, int32_t radix)
{
    if (s)
        num_set_radix(&s->numbers, radix);
}

void scan_push_file(SCANNER *s, FILE *stream, const char *name)
{
    if (!s)
        return;
    if (s->include)
        stack_push(s->include_stack, s->include);
    INCLUDE_REC *inc = static_cast<INCLUDE_REC *>(mmi_alloc(sizeof(INCLUDE_REC)));
    // The record takes over the stream: free_include closes it when the file is popped or the
    // scanner freed.
    inc->stream = stream;
    inc->ahead = nullptr;
    inc->name = txt_intern_cstr(name ? name : "");
    inc->lines = 0;
    // Line markers replace msg_name only; name remains the file as opened and is what
    // scan_file_name returns.
    inc->msg_name = inc->name;
    inc->line_offset = 0;
    inc->pragma_name = empty_name();
    inc->pragma_offset = 0;
    s->include = inc;
    if (s->macros && scan_services.mac_include_push)
        scan_services.mac_include_push(s->macros);
}

int scan_pop_file(SCANNER *s)
{
    if (!s->include) {
        s->at_eof = 1;
        return -1;
    }
    if (verbose_on())
        std::printf("%5ld lines (total now %ld)\n", (long)s->include->lines, (long)s->line_count);
    free_include(s->include);
    s->include = static_cast<INCLUDE_REC *>(stack_pop(s->include_stack));
    int result = -1;
    if (!s->include) {
        s->at_eof = 1;
    } else {
        if (verbose_on())
            std::printf("Resuming with \"%s\"\n", dstr_cstr(s->include->name));
        // The outer file resumes with an empty line, so whatever followed the include on its line
        // is gone and the next read starts a fresh one. at_eof was set by the inner file and has
        // to be cleared.
        dstr_reset(s->line);
        s->pos = 0;
        s->at_eof = 0;
        result = 0;
    }
    // Called for the last file too, so that each successful pop matches the call made by
    // scan_push_file.
    if (s->macros && scan_services.mac_include_pop)
        scan_services.mac_include_pop(s->macros);
    return result;
}

DSTR *scan_file_name(SCANNER *s)
{
    return s && s->include ? s->include->name : nullptr;
}

void scan_position(SCANNER *s, SRC_POS *out)
{
    if (!s || !s->include) {
        out->name = empty_name();
        out->line = 0;
        out->global = 0;
        return;
    }
    const INCLUDE_REC *inc = s->include;
    if (dstr_len(inc->pragma_name) > 0) {
        out->name = inc->pragma_name;
        out->line = (int32_t)((uint32_t)inc->lines + (uint32_t)inc->pragma_offset);
    } else {
        out->name = inc->msg_name;
        // A line marker near the top of the range wraps rather than
        // overflows.
        out->line = (int32_t)((uint32_t)inc->lines + (uint32_t)inc->line_offset);
    }
    out->global = s->line_count;
}

const char *scan_read_line(SCANNER *s)
{
    fio_poll();
    const char *text;
    MACRO_PP *mp = s->macros;
    if (mp && scan_services.mac_expanding && scan_services.mac_expanding(mp)) {
        // While an expansion reads its lines from the source, each one passes through
        // mac_subst_line. It was counted and listed before that, in its original form.
        if (scan_services.mac_reading_source && scan_services.mac_reading_source(mp)) {
            text = read_raw(s);
            if (text && scan_services.mac_subst_line) {
                const char *r = scan_services.mac_subst_line(mp, text);
                if (r) {
                    dstr_assign(s->line, r);
                    text = dstr_cstr(s->line);
                }
            }
        } else {
            const char *r = scan_services.mac_next_line ? scan_services.mac_next_line(mp) : nullptr;
            if (r) {
                dstr_assign(s->line, r);
                text = dstr_cstr(s->line);
                // Lines made by an expansion do not pass through read_file_line, so they are
                // counted here.
                scan_count_line(s, text);
            } else {
                // The expansion has no more lines, so this same call goes on with the source and
                // does not report an end.
                text = read_raw(s);
            }
        }
    } else {
        text = read_raw(s);
        if (text && s->cpp && list_cpp_lines())
            scan_count_line(s, text);
    }
    // Both flags come back on with each line, so turning keywords off with scan_set_keywords lasts
    // only until the next read. The substitution state starts anew as well.
    s->flags |= SF_DOLLAR_NAMES | SF_KEYWORDS;
    s->subst_on = 1;
    s->subst_blocked = 0;
    s->pos = 0;
    return text;
}

void scan_flush_subst(SCANNER *s, int substitute)
{
    if (!s->macros)
        return;
    if (!g_flush)
        g_flush = dstr_new(256);
    const char *(*subst)(MACRO_PP *, const char *) = scan_services.mac_subst_defines;
    int32_t len = dstr_len(s->line);
    // Keeps the length given to memchr below from going negative when pos is past the text.
    if (s->pos > len)
        s->pos = len;
    // Zero means the line was substituted before; then only the text behind a character 1 after
    // pos is still open. In "ab", 1, "cd" the tail "cd" is substituted and put back after "ab",
    // and the mark disappears.
    if (s->subst_on == 0) {
        const char *p = static_cast<const char *>(
            std::memchr(s->line->data + s->pos, 1, (size_t)(len - s->pos)));
        if (p) {
            int32_t at = (int32_t)(p - s->line->data);
            // The tail is copied out because cutting and appending below overwrite the place it
            // lies in.
            dstr_assign(g_flush, p + 1);
            const char *tail = dstr_cstr(g_flush);
            if (substitute && !s->subst_blocked && subst) {
                const char *r = subst(s->macros, tail);
                if (r)
                    tail = r;
            }
            dstr_set_len(s->line, at);
            dstr_append(s->line, tail);
        }
    } else if (substitute && !s->subst_blocked) {
        if (subst) {
            // The result is the preprocessor's own text, so the rest of the
            // line is read where it is.
            const char *r = subst(s->macros, dstr_cstr(s->line) + s->pos);
            if (r) {
                dstr_set_len(s->line, s->pos);
                dstr_append(s->line, r);
            }
        }
        // Set even when there is no substitution function, so the rest of a line is not taken
        // through this branch twice.
        s->subst_on = 0;
    }
    char *w = s->line->data;
    int32_t n = dstr_len(s->line);
    if (!std::memchr(w, 1, (size_t)n))
        return;
    // Removes the remaining marks in place; j never gets ahead of i, so no unread character is
    // overwritten.
    int32_t j = 0;
    for (int32_t i = 0; i < n; i++) {
        if (w[i] != 1)
            w[j++] = w[i];
        else if (i < s->pos)
            s->pos--;
    }
    dstr_set_len(s->line, j);
}

const char *scan_line_text(SCANNER *s, int substitute)
{
    scan_flush_subst(s, substitute);
    return dstr_cstr(s->line);
}

const char *scan_rest_of_line(SCANNER *s, int substitute)
{
    scan_flush_subst(s, substitute);
    // Read after the flush, which can move pos.
    int32_t from = s->pos;
    // Tokens already read ahead have carried pos past text the parser has not used yet. The rest
    // of the line therefore starts at the oldest of them, if its offset lies within the line.
    if (s->ahead > 0) {
        const TOKEN &t = s->ring[(s->head + 1) % SCAN_RING];
        if (t.offset >= 0 && t.offset <= dstr_len(s->line))
            from = t.offset;
    }
    return dstr_cstr(s->line) + from;
}

void scan_skip_line(SCANNER *s)
{
    const char *d = dstr_cstr(s->line);
    int32_t len = dstr_len(s->line);
    int32_t p = s->pos < len ? s->pos : len;
    // Stops on the newline and not behind it, so the end of the line is still seen as a token.
    while (p < len && d[p] != '\n')
        p++;
    scan_drop_lookahead(s);
    // When pos was already behind the newline, it goes back to the last one: for "ab\n" with pos 3
    // it becomes 2. Without any newline it stays at the end.
    if (p >= len) {
        int32_t q = p - 1;
        while (q >= 0 && d[q] != '\n')
            q--;
        if (q >= 0)
            p = q;
    }
    s->pos = p;
}

void scan_configure(SCANNER *s, const TARGET_DESC *t)
{
    if (!s || !t)
        return;
    // Withdrawn words go before the target's own rows are added, so a target can bring back a word
    // with a new meaning. Renames come last and find the added rows in place.
    kw_remove_list(s->keywords, t->withdrawn_keywords);
    kw_add_rows(s->keywords, t->keyword_rows);
    kw_rename_list(s->keywords, t->keyword_renames);
    scan_set_alphabets(s, t->ident_start, t->ident_chars);
}

void scan_configure_syntax(SCANNER *s, const TARGET_DESC *t)
{
    if (!s || !t)
        return;
    // scan_create leaves both escapes and line joining off, so they start with this call.
    scan_set_escapes(s, t->string_escapes);
    scan_set_continuation(s, !t->no_line_joining);
}

int scan_reading_file(const SCANNER *s, FILE *fp)
{
    struct stat want;
    if (!s || !fp || fstat(fileno(fp), &want) != 0)
        return 0;
    auto same = [&want](const INCLUDE_REC *inc) {
        struct stat st;
        // Device and inode identify the file itself, so a second path or a link to it is
        // recognised too.
        return inc && inc->stream && fstat(fileno(inc->stream), &st) == 0 && st.st_dev == want.st_dev &&
               st.st_ino == want.st_ino;
    };
    // The innermost file is not on the stack and needs its own test before the outer ones are
    // walked.
    if (same(s->include))
        return 1;
    for (const STACK_CELL *c = s->include_stack ? s->include_stack->top : nullptr; c; c = c->next)
        if (same(static_cast<const INCLUDE_REC *>(c->data)))
            return 1;
    return 0;
}
