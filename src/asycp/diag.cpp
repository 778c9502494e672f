// Diagnostics: counting, printing once per position, statement rendering
// with a caret line, and the internal-error stop.
#include <cstdarg>
#include <cstring>
#include <unordered_set>

#include "asycp.h"
#include "listing.h"
#include "viewpath.h"
#include "ycp_tables.h"

namespace asycp {

// Counts, prints and remembers diagnostics, and decides whether the statement or the run goes on.
// The short entry points lead to diag_report, which prints at the position given by msg_file,
// line_no and line_offset, holds back repeats and throws AbandonStatement when asked to.
// diag_at_token first shows the statement in cur_tokens with a mark under the token. In pass 2 the
// message and the mark are also left in buffers for the listing. panic reports and then throws
// ExitProgram.
const char *msg_file = nullptr;
int32_t line_no = 0;
int32_t line_offset = 0;
// Asks diag_report to show the current statement above a message; diag_at_token clears it once it
// has shown the statement itself.
bool stmt_mark = false;
const Token *cur_tokens = nullptr;
bool warnings_on = true;

namespace {

// The checksums of the messages shown so far: a set, so that a run of
// many errors takes time in proportion to their number.
std::unordered_set<uint32_t> g_reported;
bool g_panicking = false;

// Line, file and kind are part of the checksum, so the same text at another line counts as new.
bool diag_seen(char kind, const char *text) {
    return g_reported.count(diag_crc(line_no + line_offset, msg_file, kind, text)) != 0;
}

void diag_remember(char kind, const char *text) {
    g_reported.insert(diag_crc(line_no + line_offset, msg_file, kind, text));
}

} // namespace

bool diag_first(char kind, const char *text) {
    if (diag_seen(kind, text))
        return false;
    diag_remember(kind, text);
    return true;
}

std::string strprintf(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    char buf[512];
    va_list ap2;
    // The first vsnprintf uses up ap, so the second try for long text needs a copy.
    va_copy(ap2, ap);
    int n = std::vsnprintf(buf, sizeof buf, fmt, ap);
    std::string r;
    if (n >= 0 && size_t(n) < sizeof buf) {
        r.assign(buf, size_t(n));
    } else if (n >= 0) {
        // The extra byte holds the terminator and is cut off again: 600 characters need 601 bytes.
        // A formatting error gives an empty string.
        r.resize(size_t(n) + 1);
        std::vsnprintf(r.data(), r.size(), fmt, ap2);
        r.resize(size_t(n));
    }
    va_end(ap2);
    va_end(ap);
    return r;
}

// Folds the input into 32 bits, high bit of each byte first. The constant is mixed in when the bit
// shifted out differs from the input bit: from 0, the byte 1 leaves the register 0 for seven bits
// and makes it 0x10211021 at the eighth. A null file or text adds nothing.
uint32_t diag_crc(int32_t line, const char *file, char kind, const char *text) {
    uint32_t reg = 0;
    auto feed = [&reg](uint8_t byte) {
        for (int bit = 7; bit >= 0; bit--) {
            uint32_t in = (byte >> bit) & 1u;
            uint32_t top = reg >> 31;
            reg <<= 1;
            if (top != in)
                reg ^= 0x10211021u;
        }
    };
    uint32_t l = uint32_t(line);
    // The line goes in low byte first by shifting, so the result does not depend on the host's
    // byte order.
    for (int i = 0; i < 4; i++)
        feed(uint8_t(l >> (8 * i)));
    if (file)
        for (const char *p = file; *p; p++)
            feed(uint8_t(*p));
    feed(uint8_t(kind));
    if (text)
        for (const char *p = text; *p; p++)
            feed(uint8_t(*p));
    return reg;
}

void diag_position() {
    std::fprintf(stderr, "%s %d: ", msg_file ? msg_file : "", line_no + line_offset);
}

// Prints the statement and, if asked, a line with the mark. The tokens must lie in one array ended
// by TOK_END, and caret must point into it, because addresses are compared.
void diag_tokens(const Token *list, const Token *caret, bool with_caret) {
    diag_position();
    // Columns leave out the position prefix, which is printed on both lines and so cancels out.
    int col = 0, caret_col = 0;
    bool pending = false;
    const Token *t = list;
    for (; t && t->code != TOK_END; t++) {
        // Runs for each token up to the wanted one, so the last assignment holds that token's
        // starting column.
        if (with_caret && t <= caret)
            caret_col = col;
        int32_t code = t->code;
        const char *sp = (code >= 0 && code < kNumTokenSpellings) ? kTokenSpellings[code] : "?";
        if (sp[0] >= 'a' && sp[0] <= 'z') {
            std::fputc(' ', stderr);
            col++;
        }
        std::fputs(sp, stderr);
        col += int(std::strlen(sp));
        std::string text;
        bool blank_first = code == 10 || code == 14 || code == 15 || code == 16 || code == 18;
        // A blank will separate this value from the one before, without which 1 and 2 would print
        // as 12. The mark moves one column to stand under the value and not the blank.
        if (blank_first && pending && with_caret && caret_col == col && t <= caret)
            caret_col++;
        const char *pb = (blank_first && pending) ? " " : "";
        switch (code) {
        case TOK_INT: text = strprintf("%s%d", pb, int32_t(t->v.num)); break;
        case TOK_FLOAT: text = strprintf("(0x%08x %08x)", t->v.words[1], t->v.words[0]); break;
        case TOK_SYMVAL12:
            text = strprintf("#h'%08x%08x%08x", t->v.words[0], t->v.words[1], t->v.words[2]);
            break;
        case TOK_SYMSTR: text = strprintf(":%s", t->v.str->text); break;
        case TOK_LREF_B:
        case TOK_LREF_F:
            text = strprintf("%s%d%s", pb, int32_t(t->v.num), code == TOK_LREF_B ? "b" : "f");
            break;
        case TOK_IDENT: text = strprintf("%snt(%.25s)", pb, t->v.text); break;
        case TOK_STRING: text = strprintf("\"%s\"", t->v.str->text); break;
        case TOK_SYM: text = strprintf("%s%.25s", pb, t->v.sym->name); break;
        default: break;
        }
        if (code == 10 || code == 11 || code == 14 || code == 15 || code == 16 || code == 18)
            pending = true;
        else if (code != 12)
            pending = false;
        std::fputs(text.c_str(), stderr);
        col += int(text.size());
        std::fflush(stdout);
    }
    // A mark at the closing token goes just after the printed text.
    if (with_caret && t && caret >= t)
        caret_col = col;
    std::fputc('\n', stderr);
    if (with_caret) {
        diag_position();
        std::string dashes(size_t(caret_col), '-');
        std::fprintf(stderr, "%s^-\n", dashes.c_str());
        if (pass == 2)
            list_marker_buf = dashes + "^-\n";
    }
}

// Counts an error even when its text is a repeat and stays unprinted. A null text only counts; a
// warning that is switched off leaves no trace at all.
void diag_report(const char *text, bool abandon, bool warning) {
    if (warning && !warnings_on)
        return;
    if (!warning)
        error_count++;
    if (text) {
        char kind = warning ? 'w' : 'e';
        // The first subpass of pass 1 prints without looking but still remembers, so later passes
        // stay silent about the same message at the same place.
        bool print = (pass == 1 && subpass == 1) || !diag_seen(kind, text);
        if (print) {
            diag_remember(kind, text);
            if (stmt_mark && cur_tokens)
                diag_tokens(cur_tokens, nullptr, false);
            diag_position();
            if (opt.prefixed_msgs)
                std::fputs(warning ? "WARNING:  " : "ERROR:  ", stderr);
            else if (warning)
                std::fputs("warning:  ", stderr);
            std::fprintf(stderr, "%s\n", text);
            std::fflush(stderr);
        }
        if (pass == 2) {
            const char *word = opt.prefixed_msgs ? (warning ? "WARNING:  " : "ERROR:  ")
                                                 : (warning ? "warning:  " : "");
            list_message_buf = std::string(word) + text + "\n";
        }
    }
    // Comes before the throw, so an abandoned statement gets this check too.
    if (msl > 0 || macrodef || (text && std::strncmp(text, "phase", 5) == 0) || fatal_error_seen)
        check_errors();
    if (abandon)
        throw AbandonStatement{};
}

void diag_error(const char *text) { diag_report(text, false, false); }
void diag_abort(const char *text) {
    diag_report(text, true, false);
    throw AbandonStatement{};
}
void diag_warning(const char *text) { diag_report(text, false, true); }
void diag_stop(const char *text) {
    // Set first, so that diag_report goes on to check_errors for this very message.
    fatal_error_seen = true;
    diag_report(text, false, false);
}

void diag_at_token(const char *text, const Token *tok) {
    // Only asks and does not remember: in later passes diag_report would take a remembered text
    // for a repeat and not print it.
    if (!diag_seen('e', text)) {
        if (cur_tokens)
            diag_tokens(cur_tokens, tok, true);
        if (stmt_mark)
            stmt_mark = false;
    }
    diag_abort(text);
}

void diag_eol(const Token *tok) { diag_at_token("expected end of line", tok); }

void diag_undefined(SymEntry *sym) {
    // With the option off, an undefined symbol becomes global and the statement goes on.
    if (!opt.undefined) {
        make_global(sym);
        return;
    }
    // Later uses of a reported symbol are counted as errors and abandon the statement, but print
    // nothing.
    if (sym->flags & A_REPORTED) {
        diag_report(nullptr, true, false);
        throw AbandonStatement{};
    }
    sym->flags |= A_REPORTED;
    std::string msg = strprintf("%.500s undefined", sym->name);
    diag_abort(msg.c_str());
}

void panic(const char *text) {
    std::fflush(stdout);
    std::fflush(stderr);
    if (!g_panicking) {
        // Set before reporting, so a panic raised during the report goes straight to the exit
        // below.
        g_panicking = true;
        std::fputs("\t* * Panic: * *\n", stderr);
        try {
            // An abandoned statement must not replace the exit, so that exception ends here.
            diag_report(text, false, false);
        } catch (const AbandonStatement &) {
        }
    }
    throw ExitProgram{3};
}

} // namespace asycp
