// Macro processor.
#include "mc.h"
#include "decl.h"
#include "drv.h"
#include "er.h"
#include "in.h"
#include "lx.h"
#include "mm.h"
#include "neighbours.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Expands macros while characters are read through a stack of text nodes, with the source line at
// the bottom and pushed texts above it. The current character is held in mc_ch, which mc_advance
// and mc_load keep in step with the top node, dropping finished nodes and fetching new lines. A
// reader that has just read a name passes it to mc_expand, which pushes the replacement so that it
// is read, and expanded again, like ordinary input. A macro stays blocked while the node of its
// expansion is on the stack. Run mc_reset before the first read, as source_node has no text until
// then.
int mc_ch;
int mc_no_expand;
// A count, not a flag: literals and comments raise it while they are read and lower it afterwards,
// and mc_load looks for comments only at 0.
int mc_no_comments;
// Set when mc_expand returns 0 but has already taken text from the input; the caller must then
// write mc_shared_text instead of the bare name.
int mc_copy_shared;

namespace {

constexpr int BUCKETS = 211;
constexpr int KEEP_MAX = 1500;
// Nested expansions (an argument that calls a macro whose argument calls a
// macro ...) recurse; beyond this depth the name is left unexpanded.
constexpr int MAX_NESTING = 1000;

MC_MACRO *table[BUCKETS];
// Bottom of the stack, a static node that must never reach pop_node, which would put it on the
// free list.
MC_TEXT source_node;
MC_TEXT *top = &source_node;
MC_TEXT *free_nodes;
std::string shared; // argument collection and recursion marker
int nesting;

// Each step doubles the sum and adds the running xor of the characters, taken as a signed byte.
// For "ab" the xor goes 97, then 3, so the sum goes 97, then 2*97+3 = 197, which is bucket 197.
unsigned hash(const char *name) {
    uint8_t x = 0;
    uint32_t s = 0;
    for (const char *p = name; *p; p++) {
        x ^= static_cast<uint8_t>(*p);
        s = s + static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(x))) + s;
    }
    return s % BUCKETS;
}

char *copy_text(const char *t, size_t n) {
    auto *c = static_cast<char *>(mm_alloc_counted(MM_MODULE, n + 1));
    std::memcpy(c, t, n);
    c[n] = 0;
    return c;
}

// Popping a node is what makes its macro expandable again. The node's macro pointer is left in
// place on the free list, and copy_argument_name reads it there after the pop.
void pop_node() {
    MC_TEXT *t = top;
    top = t->next;
    if (t->owned)
        mm_free_counted(MM_MODULE, t->owned);
    if (t->macro)
        t->macro->expanding = 0;
    t->next = free_nodes;
    free_nodes = t;
}

bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// Writes the newlines of a skipped comment to the output, so that the lines after it keep their
// place.
void write_newline_in_comment() {
    if ((drv_e_word != 0) && !(drv_e_word & E_M) && drv_output)
        std::fputc('\n', drv_output);
}

// A zero in mc_ch can also be the end of a held macro body, so the node must be checked too.
bool end_of_input() { return mc_ch == 0 && top == &source_node; }

void skip_comment() {
    mc_no_comments++;
    if (top->cursor[1] == '*') {
        top->cursor += 2;
        mc_load();
        for (;;) {
            if (mc_ch == 0) {
                if (end_of_input())
                    er_report(ER_ERROR | MSG_END_FILE_ENCOUNTERED_INSIDE);
                break;
            }
            if (mc_ch == '*') {
                mc_advance();
                if (mc_ch == '/') {
                    mc_advance();
                    break;
                }
                continue;
            }
            if (mc_ch == '\n')
                write_newline_in_comment();
            else if (mc_ch == '/' && top->cursor[1] == '*')
                sc_violation(9);
            mc_advance();
        }
        mc_no_comments--;
        mc_push_text(" ");
        return;
    }
    // Line comment (-A letter p).
    while (mc_ch != '\n' && mc_ch != 0)
        mc_advance();
    if (end_of_input())
        er_report(ER_ERROR | MSG_END_FILE_ENCOUNTERED_INSIDE);
    mc_no_comments--;
    mc_load();
}

// Removes blanks and markers at both ends.
std::string strip(const std::string &s) {
    size_t a = 0, b = s.size();
    auto skip = [](char c) { return c == ' ' || c == '\t' || c == MC_SEPARATOR || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (a < b && skip(s[a]))
        a++;
    while (b > a && skip(s[b - 1]))
        b--;
    return s.substr(a, b - a);
}

// Runs of blanks and separators count as one separator.
std::string normalised(const char *t) {
    std::string out;
    bool sep = false;
    for (const char *p = t ? t : ""; *p; p++) {
        if (*p == ' ' || *p == '\t' || *p == MC_SEPARATOR) {
            sep = true;
            continue;
        }
        if (sep)
            out += ' ';
        sep = false;
        out += *p;
    }
    return out;
}

struct Arg {
    std::string name;
    std::string text;
};

// Expects the text after the opening parenthesis, with the closing one kept: 'a, b)' gives "a" and
// "b", and ')' alone gives one empty name.
std::vector<std::string> param_names(const char *params) {
    std::vector<std::string> names;
    std::string cur;
    for (const char *p = params; *p; p++) {
        if (*p == ',' || *p == ')') {
            names.push_back(strip(cur));
            cur.clear();
            if (*p == ')')
                break;
        } else {
            cur += *p;
        }
    }
    return names;
}

// Whether every use of a parameter in the body stands alone in parentheses,
// as '(a)', blanks allowed; quoted literals are passed over.
bool params_parenthesised(const std::string &body, const std::vector<std::string> &names) {
    auto blank = [](char c) { return is_blank(c) || c == MC_SEPARATOR; };
    for (size_t i = 0; i < body.size();) {
        char c = body[i];
        if (c == '"' || c == '\'') {
            for (++i; i < body.size() && body[i] != c; ++i)
                if (body[i] == '\\')
                    ++i;
            ++i;
            continue;
        }
        // Passing over the number as a whole keeps the L of '10L' from being taken for a parameter
        // named L.
        if (c >= '0' && c <= '9') {  // a number, suffixes and all
            while (i < body.size() && (lx_is_ident_char(static_cast<unsigned char>(body[i])) || body[i] == '.'))
                ++i;
            continue;
        }
        if (!lx_is_ident_start(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        size_t start = i;
        while (i < body.size() && lx_is_ident_char(static_cast<unsigned char>(body[i])))
            ++i;
        if (std::find(names.begin(), names.end(), body.substr(start, i - start)) == names.end())
            continue;
        size_t before = start, after = i;
        while (before > 0 && blank(body[before - 1]))
            --before;
        while (after < body.size() && blank(body[after]))
            ++after;
        if (before == 0 || body[before - 1] != '(' || after == body.size() || body[after] != ')')
            return false;
    }
    return true;
}

// Copies a quoted literal at the current character into out.
void copy_literal(std::string &out) {
    int q = mc_ch;
    mc_no_comments++;
    out += static_cast<char>(mc_ch);
    mc_advance();
    while (mc_ch != 0 && mc_ch != q) {
        if (mc_ch == '\\') {
            out += '\\';
            mc_advance();
            if (mc_ch == 0)
                break;
        }
        out += static_cast<char>(mc_ch);
        mc_advance();
    }
    if (mc_ch == q) {
        out += static_cast<char>(q);
        // Comments are allowed again before the closing quote is passed, since that advance
        // already loads the next character, which may begin a comment.
        mc_no_comments--;
        mc_advance();
        return;
    }
    mc_no_comments--;
}

// A sign belongs to the number only directly after an exponent letter: '1e+5' is copied whole,
// while '1+5' stops after the 1.
void copy_number(std::string &b) {
    int prev = 0;
    while (lx_is_ident_char(mc_ch) || mc_ch == '.' ||
           ((mc_ch == '+' || mc_ch == '-') && (prev == 'e' || prev == 'E' || prev == 'p' || prev == 'P'))) {
        b += static_cast<char>(mc_ch);
        prev = mc_ch;
        mc_advance();
    }
}

// Copies a name of an argument being collected.  A name of a macro whose
// expansion is still being read (the name came from that expansion, or the
// call began inside it) stays unexpanded for good: its marker goes with it,
// so that the expansion's end, which the collection may pass, does not free
// it for the argument's own rescan.
void copy_argument_name(std::string &out) {
    // The text node the name starts in; its end releases its macro as the
    // name's last character is passed, and the node keeps naming it.
    const MC_TEXT *from = top;
    size_t start = out.size();
    while (lx_is_ident_char(mc_ch)) {
        out += static_cast<char>(mc_ch);
        mc_advance();
    }
    MC_MACRO *m = mc_lookup(out.c_str() + start);
    if (m && (m->expanding || from->macro == m) && mc_ch != MC_NOEXPAND)
        out += MC_NOEXPAND;
}

// Collects the arguments of a call of m; the current character is '('.
// Returns false when the text holding the call ends first.
bool collect_args(MC_MACRO *m, std::vector<Arg> &args) {
    // For 'a,b)' the names are a and b and the expected ends are ',' and ')', so names[i] and
    // ends[i] describe the same argument.
    std::vector<std::string> names = param_names(m->params);
    std::vector<char> ends;
    for (const char *p = m->params; *p; p++)
        if (*p == ',' || *p == ')') {
            ends.push_back(*p);
            if (*p == ')')
                break;
        }
    if (ends.empty())
        ends.push_back(')');
    // The call is also kept word for word in shared. If the held text ends before the closing
    // parenthesis, mc_expand gives this text back through mc_copy_shared, as the characters
    // themselves are already consumed.
    shared = m->name;
    shared += '(';
    mc_advance();
    for (size_t i = 0; i < ends.size(); i++) {
        size_t start = shared.size();
        // The call's own parenthesis counts as 1, so a comma separates arguments only at depth 1:
        // 'f((1,2),3)' has the two arguments '(1,2)' and '3'.
        int depth = 1;
        int last;
        for (;;) {
            int c = mc_ch;
            if (c == 0) {
                if (top->held)
                    return false;
                last = 0;
                break;
            }
            if (c == '"' || c == '\'') {
                copy_literal(shared);
                continue;
            }
            if (c >= '0' && c <= '9') {
                copy_number(shared);
                continue;
            }
            if (lx_is_ident_start(c)) {
                copy_argument_name(shared);
                continue;
            }
            if (c == '(')
                depth++;
            else if (c == ')' && --depth == 0) {
                last = ')';
                break;
            } else if (c == ',' && depth == 1) {
                last = ',';
                break;
            }
            shared += static_cast<char>(c);
            mc_advance();
        }
        Arg a;
        a.name = i < names.size() ? names[i] : std::string();
        a.text = strip(shared.substr(start));
        args.push_back(std::move(a));
        // The character codes are compared: ')' is 41 and ',' is 44. 'f(1)' for two parameters
        // ends with 41 where 44 is expected, giving violation 94 and the error. 'f(1,2)' for one
        // parameter has 44 against 41 and gives only the error. End of input counts as 0 and gives
        // both.
        int expected = ends[i];
        if (last < expected)
            sc_violation(94);
        if (last != expected)
            er_report(ER_ERROR | MSG_ARGUMENT_MISMATCH_MACRO, m->name);
        if (last) {
            shared += static_cast<char>(last);
            mc_advance();
        }
        if (!(last == ',' && expected == ','))
            break;
    }
    return true;
}

const Arg *find_arg(const std::vector<Arg> &args, const char *name) {
    for (const Arg &a : args)
        if (a.name == name)
            return &a;
    return nullptr;
}

// Builds the '#' result. Quotes and backslashes inside literals get a backslash, so the argument
// "a\n", quotes included, becomes "\"a\\n\"". Separators and no-expand markers are internal and
// are left out, and a run of blanks becomes one.
std::string stringise(const std::string &arg) {
    std::string out = "\"";
    int quote = 0;
    bool blank = false;
    for (size_t i = 0; i < arg.size(); i++) {
        char c = arg[i];
        if (c == MC_SEPARATOR)
            continue;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f') {
            if (!blank)
                out += ' ';
            blank = true;
            continue;
        }
        blank = false;
        if (c == MC_NOEXPAND)
            continue;
        if (quote) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
            // The character after a backslash is taken along at once, so that an escaped quote
            // does not end the literal.
            if (c == '\\' && i + 1 < arg.size()) {
                char n = arg[++i];
                if (n == '"' || n == '\\')
                    out += '\\';
                out += n;
            } else if (c == quote) {
                quote = 0;
            }
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            if (c == '"')
                out += '\\';
        }
        out += c;
    }
    out += '"';
    return out;
}

// Position of the last character of b that is not a blank or marker.
size_t last_solid(const std::string &b) {
    size_t i = b.size();
    while (i > 0 && (b[i - 1] == ' ' || b[i - 1] == '\t' || b[i - 1] == MC_SEPARATOR))
        i--;
    return i; // one past
}

// Whether the held body's next item, after blanks, is '##'.
bool body_paste_next(const MC_TEXT *body) {
    const char *p = body->cursor;
    while (*p == ' ' || *p == '\t')
        p++;
    return p[0] == '#' && p[1] == '#';
}

// Used for the right side of '##'. The pasted name is a new one, so a marker on the argument's
// first name must not block it. Markers of later names stay: they still stand for names that came
// from their own expansion.
void append_without_first_marker2(std::string &b, const std::string &arg) {
    size_t i = 0;
    while (i < arg.size() && (lx_is_ident_char(static_cast<unsigned char>(arg[i])) || arg[i] == MC_NOEXPAND)) {
        if (arg[i] != MC_NOEXPAND)
            b += arg[i];
        i++;
    }
    b.append(arg, i, std::string::npos);
}


} // namespace

// The text is not copied, so it must live until the node is popped; with owned set, the node takes
// it over and frees it. An empty text is popped at once by mc_load, before the caller can set held
// or any other field.
void mc_push(const char *text, int owned, MC_MACRO *macro) {
    MC_TEXT *n = free_nodes;
    if (n)
        free_nodes = n->next;
    else
        n = static_cast<MC_TEXT *>(mm_alloc(MM_MODULE, sizeof(MC_TEXT), 0));
    n->cursor = text;
    n->owned = owned ? const_cast<char *>(text) : nullptr;
    n->macro = macro;
    n->held = 0;
    n->argument = 0;
    n->next = top;
    top = n;
    mc_load();
}

void mc_push_text(const char *text) { mc_push(text, 0, nullptr); }

void mc_push_copy(const char *text) { mc_push(copy_text(text, std::strlen(text)), 1, nullptr); }

// Finds the next character. Finished nodes are popped until one has text left, but a held node
// stops the search and gives 0, so a macro body being read never runs on into the text below it.
void mc_load() {
    for (;;) {
        if (top == &source_node) {
            if (!*source_node.cursor) {
                const char *l = in_next_line();
                source_node.cursor = l;
                if (!*l) {
                    mc_ch = 0;
                    return;
                }
            }
            break;
        }
        if (*top->cursor == 0 && !top->held) {
            pop_node();
            continue;
        }
        break;
    }
    mc_ch = static_cast<unsigned char>(*top->cursor);
    if (mc_ch == '/' && mc_no_comments == 0 && !(drv_e_word & E_C)) {
        // Both characters must lie in the same node, so a '/' ending one text and a '*' starting
        // the next do not form a comment.
        char n = top->cursor[1];
        if (n == '*' || (n == '/' && (drv_a_word & A_P)))
            skip_comment();
    }
}

// At a terminating zero the cursor stays put, so repeated calls at the end of a held text keep
// giving 0.
void mc_advance() {
    if (*top->cursor)
        top->cursor++;
    mc_load();
}

// Returns 0 for text that is no macro's result, 1 for the result of an object-like macro and 2 for
// that of a function-like one.
int mc_top_kind() {
    if (!top->macro)
        return 0;
    return top->macro->params ? 2 : 1;
}

int mc_at_source() { return top == &source_node; }

MC_MACRO *mc_lookup(const char *name) {
    for (MC_MACRO *m = table[hash(name)]; m; m = m->next)
        if (std::strcmp(m->name, name) == 0)
            return m;
    return nullptr;
}

int mc_defined(const char *name) { return mc_lookup(name) != nullptr; }

// The parameter list comes attached to the name: 'f(a,b)' is split into 'f' and 'a,b)'. The
// closing parenthesis is kept because param_names and collect_args stop at it, and non-null params
// are what mark a macro as function-like.
void mc_define(const char *name_in, const char *body_in, int kind) {
    std::string name = name_in;
    std::string params;
    bool function_like = false;
    if (auto paren = name.find('('); paren != std::string::npos) {
        params = name.substr(paren + 1);
        name.erase(paren);
        function_like = true;
    }
    std::string body = strip(body_in ? body_in : "");
    if (sc_enabled(98) && body.find('#') != std::string::npos) {
        int ops = 0;
        int quote = 0;
        for (size_t i = 0; i < body.size(); i++) {
            char c = body[i];
            if (c == '\\') {
                i++;
                continue;
            }
            if (quote) {
                if (c == quote)
                    quote = 0;
                continue;
            }
            if (c == '"' || c == '\'')
                quote = c;
            else if (c == '#') {
                // '##' counts as one operator, so 'a##b' has one and '#a##b' has two.
                ops++;
                if (i + 1 < body.size() && body[i + 1] == '#')
                    i++;
            }
        }
        if (ops > 1)
            sc_violation(98);
    }
    if (dc_state.level != 0)
        sc_violation(91);
    if (function_like) {
        std::vector<std::string> names = param_names(params.c_str());
        for (size_t i = 0; i < names.size(); i++)
            for (size_t j = 0; j < i; j++)
                if (!names[i].empty() && names[i] == names[j])
                    er_report(ER_ERROR | MSG_DUPLICATE_MACRO_PARAMETER, names[i].c_str());
        if (sc_enabled(96) && !params_parenthesised(body, names))
            sc_violation(96);
        if (!body.empty() && (body.front() != '(' || body.back() != ')'))
            sc_violation(96);
    }
    if ((body.size() >= 2 && body.compare(0, 2, "##") == 0) ||
        (body.size() >= 2 && body.compare(body.size() - 2, 2, "##") == 0))
        er_report(ER_ERROR | MSG_OPERATOR_SHALL_NOT_OCCUR);
    MC_MACRO *m = mc_lookup(name.c_str());
    if (m) {
        // Must be worked out before the old texts are freed. The new definition replaces the old
        // one in either case; only a real difference, blanks aside, gives the warning.
        bool differs = normalised(m->params) != normalised(function_like ? params.c_str() : nullptr) ||
                       (m->params == nullptr) != !function_like || normalised(m->body) != normalised(body.c_str());
        if (m->params)
            mm_free_counted(MM_MODULE, m->params);
        mm_free_counted(MM_MODULE, m->body);
        m->params = function_like ? copy_text(params.data(), params.size()) : nullptr;
        m->body = copy_text(body.data(), body.size());
        if (differs)
            er_report(ER_WARNING | MSG_ILLEGAL_REDEFINITION_MACRO, name.c_str());
        return;
    }
    m = static_cast<MC_MACRO *>(mm_alloc(MM_MODULE, sizeof(MC_MACRO), 1));
    m->name = copy_text(name.data(), name.size());
    m->params = function_like ? copy_text(params.data(), params.size()) : nullptr;
    m->body = copy_text(body.data(), body.size());
    m->kind = kind;
    unsigned h = hash(m->name);
    m->next = table[h];
    table[h] = m;
}

// Returns 1 when the macro was removed, 0 when the name is unknown or its kind is not 0. No text
// node may still name the macro, since pop_node writes to it.
int mc_undef(const char *name) {
    if (dc_state.level != 0)
        sc_violation(91);
    sc_violation(92);
    unsigned h = hash(name);
    // Walks the links rather than the entries, so the first entry of a bucket is unlinked in the
    // same way as a later one.
    for (MC_MACRO **pp = &table[h]; *pp; pp = &(*pp)->next) {
        MC_MACRO *m = *pp;
        if (std::strcmp(m->name, name) != 0)
            continue;
        if (m->kind != 0)
            return 0;
        *pp = m->next;
        mm_free_counted(MM_MODULE, m->name);
        if (m->params)
            mm_free_counted(MM_MODULE, m->params);
        mm_free_counted(MM_MODULE, m->body);
        mm_free(MM_MODULE, sizeof(MC_MACRO), m);
        return 1;
    }
    return 0;
}

// The pointer holds only until shared is next changed, for example by another mc_expand.
const char *mc_shared_text() { return shared.c_str(); }

// Call it with the name already read and mc_ch on the character behind it. Returns 1 when the name
// is used up, its replacement pushed or empty. On 0 the caller writes the name itself, or the
// shared text if mc_copy_shared is set.
int mc_expand(const char *name) {
    mc_copy_shared = 0;
    if (mc_no_expand || (drv_e_word & E_X) || mc_ch == MC_NOEXPAND)
        return 0;
    MC_MACRO *m = mc_lookup(name);
    if (!m)
        return 0;
    // A name met inside its own expansion is marked, not just skipped, so that it stays unexpanded
    // when the text is scanned again after the macro is released.
    if (m->expanding) {
        shared = name;
        shared += MC_NOEXPAND;
        mc_copy_shared = 1;
        return 0;
    }
    if (m->params) {
        if (std::strcmp(name, "offsetof") == 0)
            sc_violation(120);
        // Blanks passed while looking for '(' are kept, to be pushed back if the name turns out
        // not to be a call.
        std::string kept;
        bool only_markers = true;
        while (is_blank(mc_ch) || mc_ch == MC_SEPARATOR || (mc_ch == '\n' && !in_directive)) {
            // A name inside a substituted argument never takes its
            // parenthesis from the text behind the argument: the argument
            // is expanded on its own.
            if (top->argument && top->cursor[1] == 0)
                break;
            if ((int)kept.size() < KEEP_MAX)
                kept += static_cast<char>(mc_ch);
            if (mc_ch != MC_SEPARATOR)
                only_markers = false;
            mc_advance();
        }
        if (mc_ch != '(') {
            if (!kept.empty())
                mc_push_copy(only_markers ? "\1" : kept.c_str());
            return 0;
        }
    }
    if (m->kind == 1) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%u", static_cast<unsigned>(in_current_line()));
        // The digits are in a local buffer, so the pushed text has to be a copy.
        mc_push_copy(buf);
        return 1;
    }
    if (m->kind == 2) {
        std::string t = "\"";
        for (const char *p = in_current_name() ? in_current_name() : ""; *p; p++) {
            if (*p == '\n') {
                t += "\\n";
                continue;
            }
            if (*p == '"' || *p == '\\')
                t += '\\';
            t += *p;
        }
        t += '"';
        mc_push_copy(t.c_str());
        return 1;
    }
    // Tested before the arguments are collected, so the parenthesis and all behind it are still in
    // the input when the name is left alone.
    if (nesting >= MAX_NESTING) {
        er_report(ER_ERROR | MSG_TEXT, "macro expansions nested too deep");
        return 0;
    }
    std::vector<Arg> args;
    if (m->params && !collect_args(m, args)) {
        mc_copy_shared = 1;
        return 0;
    }
    // The arguments are already consumed, so the call simply vanishes. An empty body must not get
    // further, because mc_push would pop its node at once.
    if (!m->body[0])
        return 1;

    nesting++;
    mc_push_text(m->body);
    MC_TEXT *body = top;
    // Holding the body makes its end visible as mc_ch 0, which ends the loop below. Argument texts
    // pushed on top are not held, so reading falls back from them into the body.
    body->held = 1;
    mc_load();
    std::string b(1, MC_SEPARATOR);
    bool paste = false;
    char ident[LX_IDENT_MAX + 1];
    for (;;) {
        // '##' is an operator only in the body, not in an argument's text. With body 'a##b' and
        // arguments x and 1, x is added raw, the blanks around '##' go, and 1 is added directly,
        // giving the single name x1.
        if (top == body && body_paste_next(body)) {
            while (mc_ch == ' ' || mc_ch == '\t')
                mc_advance();
            mc_advance();
            mc_advance();
            while (mc_ch == ' ' || mc_ch == '\t')
                mc_advance();
            b.erase(last_solid(b));
            paste = true;
            continue;
        }
        if (m->params && lx_is_ident_start(mc_ch)) {
            // Noted before the name is read: a name at the very end of an argument pops that node,
            // and top would then wrongly show the body.
            bool from_body = top == body;
            lx_read_ident(ident);
            if (ident[0] == 'L' && !ident[1] && (mc_ch == '\'' || mc_ch == '"')) {
                // L'x' and L"x" are one token each: a parameter named L
                // is not replaced in them.
                b += 'L';
                copy_literal(b);
                paste = false;
                continue;
            }
            if (from_body) {
                const Arg *a = find_arg(args, ident);
                if (!a) {
                    // A single '#' before a name that is no parameter is an error and is dropped.
                    // The test for a second '#' and for paste leaves '##' out of it.
                    size_t s = last_solid(b);
                    if (!paste && s > 0 && b[s - 1] == '#' && !(s > 1 && b[s - 2] == '#')) {
                        b.erase(s - 1);
                        er_report(ER_ERROR | MSG_HASH_OPERATOR_SHALL_FOLLOWED);
                    }
                    b += ident;
                } else if (paste) {
                    append_without_first_marker2(b, a->text);
                } else if (body_paste_next(body)) {
                    // The left side of '##' is taken unexpanded, and a marker at its end is
                    // removed so that the joined name can be expanded.
                    b += a->text;
                    if (!a->text.empty() && !b.empty() && b.back() == MC_NOEXPAND)
                        b.pop_back();
                } else {
                    size_t s = last_solid(b);
                    if (s > 0 && b[s - 1] == '#') {
                        b.erase(s - 1);
                        b += stringise(a->text);
                    } else {
                        // An ordinary use is pushed and read by this same loop, which expands its
                        // names before they reach b. The markers at both ends keep neighbours
                        // apart: '-a' with the argument -1 does not turn into '--1'.
                        std::string pushed = "\1" + a->text + "\1";
                        mc_push_copy(pushed.c_str());
                        top->argument = 1;
                    }
                }
            } else {
                std::string id = ident;
                // Nothing to add on success: the nested result is now on top, and the next rounds
                // of the loop read it into b.
                if (mc_expand(id.c_str())) {
                } else if (mc_copy_shared) {
                    b += shared;
                    mc_copy_shared = 0;
                } else {
                    b += id;
                }
            }
            paste = false;
            continue;
        }
        paste = false;
        if (mc_ch == 0)
            break;
        if (mc_ch == '"' || mc_ch == '\'') {
            copy_literal(b);
            continue;
        }
        if (mc_ch >= '0' && mc_ch <= '9') {
            copy_number(b);
            continue;
        }
        // An object-like body has no parameters, so its names are copied as they are and expanded
        // when the finished text is read.
        if (!m->params && lx_is_ident_start(mc_ch)) {
            while (lx_is_ident_char(mc_ch)) {
                b += static_cast<char>(mc_ch);
                mc_advance();
            }
            continue;
        }
        b += static_cast<char>(mc_ch);
        mc_advance();
    }
    nesting--;
    b += MC_SEPARATOR;
    // Release the held body; it is the top when its end was reached.
    if (top == body) {
        // The body has to leave the stack before the result is pushed, so that reading goes on
        // behind the call once the result is used up.
        body->held = 0;
        pop_node();
    }
    // The text has a separator at each end and so is never empty. An empty one would be popped
    // inside mc_push, and the flag set afterwards would block the macro for good.
    mc_push(copy_text(b.data(), b.size()), 1, m);
    // Set only now, after the arguments were expanded, so that in 'f(f(1))' the inner call is
    // expanded too. pop_node clears it at the end of the result.
    m->expanding = 1;
    return 1;
}

void mc_reset() {
    while (top != &source_node)
        pop_node();
    // The empty text makes the next mc_load fetch the first line.
    source_node.cursor = "";
    source_node.next = nullptr;
    std::memset(table, 0, sizeof table);
    free_nodes = nullptr;
    mc_no_expand = 0;
    mc_no_comments = 0;
    mc_copy_shared = 0;
    nesting = 0;
    mc_ch = 0;
}

void mc_free_all() {
    // The nodes go first, because pop_node writes to the macros they name.
    while (top != &source_node)
        pop_node();
    shared.clear();
    shared.shrink_to_fit();
    for (auto &bucket : table) {
        while (bucket) {
            MC_MACRO *m = bucket;
            // Moving the bucket on as its entries are released leaves the table empty, so a second
            // call finds nothing to free.
            bucket = m->next;
            mm_free_counted(MM_MODULE, m->name);
            if (m->params)
                mm_free_counted(MM_MODULE, m->params);
            mm_free_counted(MM_MODULE, m->body);
        }
    }
    free_nodes = nullptr;
}
