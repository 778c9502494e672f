// C-style preprocessor state and input: the stack of texts pushed in front
// of the source, character reading with comment removal, the logical line
// with macro expansion, and the small readers shared by the directives.
#include "cpp.h"

#include "dir.h"
#include "msg.h"
#include "parse.h"
#include "scan.h"

#include <cstdarg>

namespace {

bool lead(int c)
{
    return is_kanji_lead(c) != 0;
}

// An exhausted text reads as 0, so callers need no separate length test; settle takes that 0 as
// the sign to drop the node.
int node_byte(const CPP_INPUT *n)
{
    return n->pos < n->text.size() ? (unsigned char)n->text[n->pos] : 0;
}

// Clearing expanding lets the macro whose text has just run out be expanded again. The macro must
// still be allocated here, even if it was removed while its text was being read.
void pop(CPP_STATE *c)
{
    CPP_INPUT *n = c->stack.back();
    c->stack.pop_back();
    if (n->release)
        n->release->expanding = 0;
    delete n;
}

// The next physical line of the scanner's file; at the end of an included
// file the including one resumes.  False at the end of the input.
bool read_physical(CPP_STATE *c)
{
    SCANNER *s = c->scanner;
    for (;;) {
        const char *t = s ? scan_read_physical(s) : nullptr;
        if (t) {
            c->line.assign(t);
            c->lpos = 0;
            return true;
        }
        // Without a scanner, or with no including file to return to, at_end is set and settle
        // stops asking for lines. Otherwise the loop goes on with the file that was resumed.
        if (!s || scan_pop_file(s) != 0) {
            c->line.clear();
            c->lpos = 0;
            c->at_end = true;
            return false;
        }
        if (parse_services.emit_include_end)
            parse_services.emit_include_end(0);
    }
}

// Looks only inside the current text or line, so a slash that ends a pushed text does not form a
// comment opener with the character below it.
int peek(const CPP_STATE *c)
{
    if (!c->stack.empty()) {
        const CPP_INPUT *n = c->stack.back();
        return n->pos + 1 < n->text.size() ? (unsigned char)n->text[n->pos + 1] : 0;
    }
    return c->lpos + 1 < c->line.size() ? (unsigned char)c->line[c->lpos + 1] : 0;
}

void settle(CPP_STATE *c);

// A "/" as the current character: a comment reads as one blank ("/*") or
// ends at the newline ("//").
void comment(CPP_STATE *c)
{
    int next = peek(c);
    if (next == '*') {
        // The guard keeps settle from starting another comment at a slash inside this one.
        c->comment_guard = 1;
        cpp_next(c);
        int prev = 0;
        for (;;) {
            int ch = cpp_next(c);
            if (ch == 0 || (prev == '*' && ch == '/'))
                break;
            prev = ch;
        }
        c->comment_guard = 0;
        if (c->cur != 0)
            cpp_next(c);
        cpp_push_copy(c, " ");
    } else if (next == '/') {
        c->comment_guard = 1;
        while (c->cur != 0 && c->cur != '\n')
            cpp_next(c);
        c->comment_guard = 0;
    }
}

// Establishes cur after any move: finished texts are popped, then the physical line is used, and a
// new one is read when it is used up. A comment at the resulting position is removed before the
// caller sees it.
void settle(CPP_STATE *c)
{
    for (;;) {
        if (!c->stack.empty()) {
            CPP_INPUT *n = c->stack.back();
            int b = node_byte(n);
            // An exhausted barrier node stays on the stack and reads as 0, so a reader cannot run
            // on into the text below it.
            if (b == 0 && !n->barrier) {
                pop(c);
                continue;
            }
            c->cur = b;
            break;
        }
        if (c->lpos >= c->line.size()) {
            if (c->at_end || !read_physical(c)) {
                c->cur = 0;
                return;
            }
            continue;
        }
        c->cur = (unsigned char)c->line[c->lpos];
        break;
    }
    if (c->cur == '/' && !c->comment_guard)
        comment(c);
}

void default_include(const char *name, int angle)
{
    if (angle)
        dir_include_angle(name);
    else
        dir_include_quoted(name);
}

} // namespace

CPP_STATE *cpp_create(ASM_CONTEXT *ctx, SCANNER *s, MSG_OBJ *msgs)
{
    CPP_STATE *c = new CPP_STATE;
    c->ctx = ctx;
    c->scanner = s;
    c->msgs = msgs;
    c->include = default_include;
    return c;
}

// The nodes go first because pop writes to the macro each one releases; freeing the table or the
// graveyard earlier would leave those pointers dangling.
void cpp_destroy(CPP_STATE *c)
{
    if (!c)
        return;
    while (!c->stack.empty())
        pop(c);
    cpp_free_table(c->macros);
    for (CPP_MACRO *m : c->graveyard)
        delete m;
    delete c;
}

// Attach the scanner before the first line is asked for: reading without one sets at_end, and this
// function does not reset it.
void cpp_attach(CPP_STATE *c, SCANNER *s)
{
    if (c)
        c->scanner = s;
}

void cpp_settle(CPP_STATE *c)
{
    settle(c);
}

void cpp_msg(CPP_STATE *c, int letter, int number, ...)
{
    MSG_OBJ *m = c->msgs ? c->msgs : (g_asm ? g_asm->msgs : nullptr);
    if (!m)
        return;
    va_list ap;
    va_start(ap, number);
    DSTR *t = msg_vtext(m, letter, number, ap);
    va_end(ap);
    msg_report(m, cur_source_pos(), t);
}

// Moves at most one character and never past the end of a text, then settles. With a finished or
// still empty line nothing is skipped, and settle fetches the next line.
int cpp_next(CPP_STATE *c)
{
    if (!c->stack.empty()) {
        CPP_INPUT *n = c->stack.back();
        if (n->pos < n->text.size())
            n->pos++;
    } else if (c->lpos < c->line.size()) {
        c->lpos++;
    }
    settle(c);
    return c->cur;
}

void cpp_push_copy(CPP_STATE *c, const std::string &text, CPP_MACRO *release, bool barrier)
{
    CPP_INPUT *n = new CPP_INPUT;
    // A text that exceeds the budget is dropped whole and the budget falls to 0. With 10 bytes
    // left, a push of 4 leaves 6, and a following push of 7 adds nothing and leaves 0.
    if (c->push_budget < 0 || (int64_t)text.size() <= c->push_budget) {
        n->text = text;
        if (c->push_budget > 0)
            c->push_budget -= (int64_t)text.size();
    } else {
        c->push_budget = 0;
    }
    // The node is pushed even when its text was dropped, so the macro is still released when it is
    // popped and a barrier still stops its reader.
    n->release = release;
    n->barrier = barrier;
    c->stack.push_back(n);
    settle(c);
}

// Separator bytes count as blanks, but however many are passed, out receives a single one, after
// the blanks. With cross false the newline stays current.
void cpp_skip_blanks(CPP_STATE *c, std::string *out, bool cross)
{
    bool sep = false;
    while (cpp_white(c->cur) || c->cur == CPP_SEP) {
        if (!cross && c->cur == '\n')
            break;
        if (c->cur == CPP_SEP)
            sep = true;
        else if (out)
            *out += (char)c->cur;
        cpp_next(c);
    }
    if (out && sep)
        *out += (char)CPP_SEP;
}

// Appends to out without clearing it; the answer is the number of characters added, 0 when the
// input is not at a name.
int32_t cpp_read_name(CPP_STATE *c, std::string &out)
{
    if (!cpp_name_start(c->cur))
        return 0;
    int32_t n = 0;
    while (cpp_name_cont(c->cur)) {
        out += (char)c->cur;
        n++;
        cpp_next(c);
    }
    return n;
}

// Takes the text without macro expansion and stops on the newline without consuming it. An escaped
// newline is kept in out and reading goes on, so "ab", a backslash, a newline and "cd" give two
// lines of text.
void cpp_rest_of_line(CPP_STATE *c, std::string &out, bool reset)
{
    if (reset)
        out.clear();
    while (c->cur != '\n' && c->cur != 0) {
        int b = c->cur;
        out += (char)b;
        cpp_next(c);
        // The second byte of a double-byte character is taken together with the first, so that one
        // equal to a backslash is not read as an escape.
        if (lead(b) && c->cur != 0 && c->cur != '\n') {
            out += (char)c->cur;
            cpp_next(c);
        }
        if (c->cur == '\\') {
            // The escaped byte is kept whatever it is; the byte after it is
            // taken without this test.
            int e = cpp_next(c);
            if (e == 0)
                break;
            out += (char)e;
            cpp_next(c);
            if (lead(e) && c->cur != 0) {
                out += (char)c->cur;
                cpp_next(c);
            }
        }
    }
}

// Builds one expanded line ending in a newline and answers 0, or 1 when the input ended with no
// text. A non-zero defined evaluates the defined operator, skip leaves that many leading names
// unexpanded, and brace stops the expansion after a closed group.
int cpp_read_line(CPP_STATE *c, std::string &out, int defined, int skip, int brace)
{
    out.clear();
    int depth = 0;
    bool end = false;
    for (;;) {
        int ch = c->cur;
        if (ch == 0) {
            // A 0 can also come from a barrier, so only at_end makes this the end of the input.
            end = c->at_end;
            break;
        }
        if (ch == '\n')
            break;
        if (lead(ch)) {
            out += (char)ch;
            cpp_next(c);
            if (c->cur != 0 && c->cur != '\n') {
                out += (char)c->cur;
                cpp_next(c);
            }
            continue;
        }
        if (brace && (ch == '{' || ch == '}')) {
            depth += ch == '{' ? 1 : -1;
            out += (char)ch;
            cpp_next(c);
            // For "{ a { b } }" the depth runs 1, 2, 1, 0, and the last brace ends the scan. What
            // follows it is appended unexpanded, and no newline is added on this path.
            if (ch == '}' && depth <= 0) {
                cpp_rest_of_line(c, out, false);
                return 0;
            }
            continue;
        }
        // Names inside quotes are copied without expansion. A backslash keeps the next byte with
        // it, so an escaped quote does not close the string; a newline does end it.
        if (ch == '"' || ch == '\'') {
            out += (char)ch;
            cpp_next(c);
            for (;;) {
                int b = c->cur;
                if (b == 0 || b == '\n')
                    break;
                if (b == ch) {
                    out += (char)b;
                    cpp_next(c);
                    break;
                }
                if (b == '\\') {
                    out += '\\';
                    cpp_next(c);
                    if (c->cur == '\n' || c->cur == 0)
                        break;
                    out += (char)c->cur;
                    cpp_next(c);
                    continue;
                }
                out += (char)b;
                cpp_next(c);
                if (lead(b) && c->cur != 0 && c->cur != '\n') {
                    out += (char)c->cur;
                    cpp_next(c);
                }
            }
            continue;
        }
        if (!cpp_name_start(ch)) {
            if (ch == CPP_SEP)
                out += ' ';
            else if (ch != CPP_NOEXP)
                out += (char)ch;
            cpp_next(c);
            continue;
        }
        std::string name;
        cpp_read_name(c, name);
        if (defined && name == "defined") {
            cpp_skip_blanks(c, nullptr, false);
            bool paren = c->cur == '(';
            if (paren) {
                cpp_next(c);
                cpp_skip_blanks(c, nullptr, false);
            }
            // The operand is read as a plain name and not expanded, since its existence is the
            // question. "defined(X)" becomes the single character 1 or 0, and a missing name
            // counts as 0.
            std::string id;
            int32_t len = cpp_read_name(c, id);
            if (paren) {
                cpp_skip_blanks(c, nullptr, false);
                if (c->cur == ')')
                    cpp_next(c);
                else
                    cpp_msg(c, 'E', 208);
            }
            if (len) {
                out += cpp_exists(c, id) ? '1' : '0';
            } else {
                cpp_msg(c, 'E', 304);
                out += '0';
            }
            continue;
        }
        if (skip > 0) {
            skip--;
            out += name;
            continue;
        }
        if (!cpp_expand(c, name))
            out += name;
    }
    // This has to be tested before the newline is appended, after which out is never empty.
    bool text = !out.empty();
    out += '\n';
    if (end)
        // A last line without a newline is still delivered; the next call
        // reports the end.
        return text ? 0 : 1;
    // The newline is passed without settling, so the next physical line is not read until someone
    // asks. A directive can thus act, for example switch files, before more input is fetched. In a
    // pushed text the position stays on the newline, and the next cpp_next passes it.
    if (c->stack.empty()) {
        c->lpos++;
        c->cur = c->lpos < c->line.size() ? (unsigned char)c->line[c->lpos] : ' ';
    } else {
        c->cur = ' ';
    }
    return 0;
}

// Control lines are carried out here until an ordinary line turns up, which is returned without
// its leading blanks. The pointer refers to c->out and holds until the next call.
const char *cpp_get_line(CPP_STATE *c)
{
    cpp_next(c);
    for (;;) {
        cpp_skip_blanks(c, nullptr, false);
        if (c->cur == '#') {
            cpp_control(c);
            continue;
        }
        if (cpp_read_line(c, c->out, 0, 0, 0))
            return nullptr;
        return c->out.c_str();
    }
}
