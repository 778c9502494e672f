// C-style macros: storing and comparing definitions, collecting the
// arguments of a call, and the expansion with the # and ## operators,
// argument pre-expansion, rescanning and the blocking of recursive names.
#include "cpp.h"

#include "scan.h"

namespace {

// Byte CPP_SEP counts as white space here, so trimming, comparing and the operator tests all look
// through the marks that expansion puts around its output.
bool sep(int c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' ||
           c == CPP_SEP;
}

bool alnum(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Both ends move inwards and stop when they meet, so a text of nothing but blanks gives an empty
// string.
std::string trim(const std::string &t)
{
    size_t b = 0, e = t.size();
    while (b < e && sep((unsigned char)t[b]))
        b++;
    while (e > b && sep((unsigned char)t[e - 1]))
        e--;
    return t.substr(b, e - b);
}

// Whether "##" stands at text[pos] after white space and byte 3; the index
// behind it and the white space after it.
bool paste_at(const std::string &t, size_t pos, size_t *after)
{
    // The scan works on a local index, and *after is written only on success. A caller may
    // therefore probe a position and carry on from the old one on a false answer.
    size_t j = pos;
    while (j < t.size() && sep((unsigned char)t[j]))
        j++;
    if (j + 1 >= t.size() || t[j] != '#' || t[j + 1] != '#')
        return false;
    j += 2;
    while (j < t.size() && sep((unsigned char)t[j]))
        j++;
    *after = j;
    return true;
}

// Removes a trailing "#" (after white space and byte 3); false when the
// result does not end with one.
bool take_hash(std::string &r)
{
    size_t e = r.size();
    while (e > 0 && sep((unsigned char)r[e - 1]))
        e--;
    if (e == 0 || r[e - 1] != '#')
        return false;
    // Cuts the "#" and the blanks behind it. Blanks in front of the "#" stay, and on a false
    // answer r is unchanged.
    r.resize(e - 1);
    return true;
}

// The parameter names of a parameter text ("a,b" or "a,b)").
std::vector<std::string> param_names(const std::string &p)
{
    // There is at least one name in the result: an empty text, or ")" alone, gives one empty name.
    // "a,b)" gives "a" and "b", since the closing parenthesis ends the list.
    std::vector<std::string> names;
    std::string cur;
    for (size_t i = 0; i < p.size(); i++) {
        unsigned char ch = (unsigned char)p[i];
        // Both bytes of a double-byte character are copied together, so the second one is not
        // tested as a separator.
        if (is_kanji_lead(ch) && i + 1 < p.size()) {
            cur += p[i];
            cur += p[++i];
            continue;
        }
        if (ch == ',' || ch == ')') {
            names.push_back(cur);
            cur.clear();
            if (ch == ')')
                return names;
            continue;
        }
        cur += (char)ch;
    }
    names.push_back(cur);
    return names;
}

} // namespace

// The table owns its records. The pointers are dangling after the loop, so the map is emptied
// before anyone can look a name up again.
void cpp_free_table(CPP_TABLE &table)
{
    for (auto &e : table)
        delete e.second;
    table.clear();
}

// Walks both texts in step. A run of white space matches another run of whatever length or kind,
// but not its absence: "a  b" equals "a\tb" and differs from "ab". Two null texts are equal; a
// null and a non-null one differ, which is how a change between object-like and function-like
// shows up.
bool cpp_texts_differ(const std::string *a, const std::string *b)
{
    if (!a || !b)
        return (a == nullptr) != (b == nullptr);
    const std::string &x = *a, &y = *b;
    size_t i = 0, j = 0;
    for (;;) {
        bool si = i < x.size() && sep((unsigned char)x[i]);
        bool sj = j < y.size() && sep((unsigned char)y[j]);
        if (si || sj) {
            if (si != sj)
                return true;
            while (i < x.size() && sep((unsigned char)x[i]))
                i++;
            while (j < y.size() && sep((unsigned char)y[j]))
                j++;
            continue;
        }
        bool ei = i >= x.size(), ej = j >= y.size();
        if (ei || ej)
            return ei != ej;
        if (x[i] != y[j])
            return true;
        i++;
        j++;
    }
}

// Serves the macro table as well as the argument table of a call. The answer is 1 only when the
// name was there already with a different definition; a new name and an equal redefinition both
// give 0.
int cpp_store(CPP_STATE *c, CPP_TABLE &table, const std::string &name, const std::string *params,
              const std::string &body, int kind)
{
    std::string b = trim(body);
    // The test needs the trimmed body, or blanks at the ends would hide the operator. The error is
    // only reported; the definition is stored all the same.
    if ((b.size() >= 2 && b.compare(0, 2, "##") == 0) ||
        (b.size() >= 2 && b.compare(b.size() - 2, 2, "##") == 0))
        cpp_msg(c, 'E', 308, "## operator may not be at the start and at the end of a macro definition");
    auto it = table.find(name);
    if (it != table.end()) {
        CPP_MACRO *m = it->second;
        const std::string *old = m->function_like ? &m->params : nullptr;
        // The comparison must come before the assignments below, which overwrite the old
        // definition. The record is reused in place, so pointers to it stay valid, and its kind
        // and expanding mark are left alone.
        bool changed = cpp_texts_differ(old, params) || cpp_texts_differ(&m->body, &b);
        m->function_like = params != nullptr;
        m->params = params ? *params : std::string();
        m->body = b;
        return changed ? 1 : 0;
    }
    CPP_MACRO *m = new CPP_MACRO;
    m->name = name;
    m->function_like = params != nullptr;
    if (params)
        m->params = *params;
    m->body = b;
    m->kind = kind;
    table.emplace(name, m);
    return 0;
}

// Splits the name text at the first "(". For "F(a, b)" the name is "F", raw is "a, b)" and the
// stored parameter text is "a,b)"; the ")" may stay because param_names stops there.
void cpp_define(CPP_STATE *c, const std::string &name_text, const std::string &body, int kind)
{
    size_t paren = name_text.find('(');
    std::string name = name_text.substr(0, paren);
    if (paren == std::string::npos) {
        bool existed = c->macros.count(name) != 0;
        if (cpp_store(c, c->macros, name, nullptr, body, kind) && existed)
            cpp_msg(c, 'W', 142, name.c_str());
        return;
    }
    std::string raw = name_text.substr(paren + 1), params;
    std::vector<std::string> seen;
    // Each name is checked against those before it, and the break limits this to one error per
    // repeated occurrence. Empty names are not compared with each other.
    for (const std::string &p : param_names(raw)) {
        std::string n = trim(p);
        for (const std::string &s : seen)
            if (!n.empty() && s == n) {
                cpp_msg(c, 'E', 306, n.c_str());
                break;
            }
        seen.push_back(n);
    }
    // With the white space removed, a redefinition that only spaces its parameters differently
    // compares as equal in cpp_store.
    for (char ch : raw)
        if (!sep((unsigned char)ch))
            params += ch;
    bool existed = c->macros.count(name) != 0;
    if (cpp_store(c, c->macros, name, &params, body, kind) && existed)
        cpp_msg(c, 'W', 142, name.c_str());
}

bool cpp_exists(const CPP_STATE *c, const std::string &name)
{
    return c->macros.count(name) != 0;
}

int cpp_remove(CPP_STATE *c, const std::string &name)
{
    auto it = c->macros.find(name);
    if (it == c->macros.end())
        return 0;
    CPP_MACRO *m = it->second;
    // The entry goes at once, even when the record has to stay, so a later definition of the name
    // gets a fresh record.
    c->macros.erase(it);
    // Its text may still be on the input; the record lives until the end.
    if (m->expanding)
        c->graveyard.push_back(m);
    else
        delete m;
    return 1;
}

// Makes one string literal of an argument. A run of white space becomes one blank, double quotes
// get a backslash, and a backslash is doubled only inside a quoted part. The argument "a\n",
// written with its quotes, thus becomes "\"a\\n\"".
void cpp_stringize(std::string &out, const std::string &text)
{
    out += '"';
    char quote = 0;
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char b = (unsigned char)text[i];
        // The pair is copied as it is, so a second byte that equals a quote or a backslash is not
        // escaped.
        if (is_kanji_lead(b) && i + 1 < text.size()) {
            out += (char)b;
            out += text[++i];
            continue;
        }
        // Must come before the white space test, because sep accepts this byte too and would turn
        // a lone mark into a blank.
        if (b == CPP_SEP)
            continue;
        if (sep(b)) {
            while (i + 1 < text.size() && sep((unsigned char)text[i + 1]))
                i++;
            out += ' ';
            continue;
        }
        if (b == '"' || b == '\'') {
            bool escaped = i > 0 && text[i - 1] == '\\';
            // An opening quote is closed only by the same character without a backslash before it,
            // so an apostrophe inside a double-quoted part changes nothing.
            if (!quote)
                quote = (char)b;
            else if (quote == (char)b && !escaped)
                quote = 0;
        }
        if (b == '"' || (b == '\\' && quote))
            out += '\\';
        out += (char)b;
    }
    out += '"';
}

// Reads the arguments into args, keyed by parameter name. On entry the current character is "(",
// which the first cpp_next skips. Alongside, call_text rebuilds the call from its trimmed
// arguments, for cpp_expand to put out when the call cannot be completed.
int cpp_collect_args(CPP_STATE *c, CPP_TABLE &args, CPP_MACRO *m)
{
    cpp_free_table(args);
    c->call_text = m->name + "(";
    cpp_next(c);
    std::vector<std::string> names = param_names(m->params);
    bool more_params = m->params.find(',') != std::string::npos;
    for (size_t pi = 0;; pi++) {
        int level = 1;
        char quote = 0;
        int prev = 0;
        int term = 0;
        std::string arg;
        while (level > 0) {
            // Reaching the barrier input means that the text the call began in is used up. A call
            // inside an argument must not take its remaining arguments from the body around it, so
            // collecting stops with 0.
            if (!c->stack.empty() && c->stack.back()->barrier)
                return 0;
            int ch = c->cur;
            if (ch == 0)
                break;
            if (quote) {
                if (ch == quote && prev != '\\')
                    quote = 0;
            } else if (ch == '"' || ch == '\'') {
                quote = (char)ch;
            } else if (ch == '(') {
                level++;
            } else if (ch == ')') {
                if (--level == 0)
                    term = ch;
            } else if (ch == ',' && level == 1) {
                level = 0;
                term = ch;
            }
            if (level > 0)
                arg += (char)ch;
            prev = ch;
            // Runs for the terminating comma or parenthesis as well, so the next argument, or the
            // text behind the call, starts at the current character.
            cpp_next(c);
        }
        std::string name = pi < names.size() ? names[pi] : std::string();
        cpp_store(c, args, name, nullptr, arg, 0);
        c->call_text += trim(arg);
        if (term)
            c->call_text += (char)term;
        // With two parameters, a comma after the first argument goes on (1 < 2), while a comma
        // after the second is one argument too many and gives E307.
        bool params_go_on = pi + 1 < names.size() && more_params;
        if (term == ',' && !params_go_on) {
            cpp_msg(c, 'E', 307, m->name.c_str());
            break;
        }
        if (!(term == ',' && params_go_on))
            break;
    }
    return 1;
}

// On 1 the call has been consumed and its replacement, if there is one, is on the input. On 0 the
// caller puts the name out itself. The signal tells a nested caller which text to use: it enters
// with 1, a plain failure leaves 1, and a blocked or unfinished call shifts it to 2.
int cpp_expand(CPP_STATE *c, const std::string &name)
{
    // A name followed by this mark was blocked earlier and stays unexpanded when it is read again.
    if (c->cur == CPP_NOEXP)
        return 0;
    auto it = c->macros.find(name);
    if (it == c->macros.end())
        return 0;
    CPP_MACRO *m = it->second;
    if (m->expanding) {
        // The name goes out with the mark behind it, so that later rescans, when the macro is no
        // longer being expanded, still leave it alone.
        c->call_text = name + (char)CPP_NOEXP;
        c->signal = (uint8_t)(c->signal << 1);
        return 0;
    }
    CPP_TABLE args;
    if (m->function_like) {
        std::string gap;
        cpp_skip_blanks(c, &gap, true);
        // A function-like name without "(" is no call. The blanks read while looking for it go
        // back on the input, or the name would join up with the next word.
        if (c->cur != '(') {
            if (!gap.empty())
                cpp_push_copy(c, gap);
            return 0;
        }
        if (!cpp_collect_args(c, args, m)) {
            cpp_free_table(args);
            c->signal = (uint8_t)(c->signal << 1);
            return 0;
        }
    }
    // The arguments are consumed by now, so returning 1 with nothing pushed makes the whole call
    // vanish.
    if (m->body.empty()) {
        cpp_free_table(args);
        return 1;
    }
    cpp_push_copy(c, m->body, nullptr, true);
    // The pointer tells characters of the body from those of arguments pushed on top of it. Only
    // the former may form operators and parameter names.
    CPP_INPUT *body = c->stack.back();
    // The marks at both ends of the result keep it from fusing with the neighbouring text into one
    // token.
    std::string result(1, (char)CPP_SEP);
    bool paste_right = false;
    while (c->cur != 0) {
        bool from_body = !c->stack.empty() && c->stack.back() == body;
        size_t after = 0;
        // Skips the operator with the blanks on both sides, so what follows is appended straight
        // to the result. With a##b and the arguments x and 1, this gives x1. A "##" that came in
        // through an argument fails from_body and stays ordinary text.
        if (from_body && paste_at(body->text, body->pos, &after)) {
            body->pos = after;
            cpp_settle(c);
            paste_right = true;
            continue;
        }
        // Object-like macros have no parameters to replace, so their names are copied as
        // characters and expanded when the result is rescanned.
        if (m->function_like && cpp_name_start(c->cur)) {
            std::string nm;
            cpp_read_name(c, nm);
            if (from_body) {
                auto a = args.find(nm);
                if (a != args.end()) {
                    const std::string &text = a->second->body;
                    bool paste_left = c->stack.back() == body && paste_at(body->text, body->pos, &after);
                    // Next to "##" the argument goes in unexpanded. A no-expansion mark that
                    // follows only letters and digits is dropped, since the pasted name is a new
                    // one and may be expanded.
                    if (paste_right) {
                        size_t k = text.find((char)CPP_NOEXP);
                        bool only = k != std::string::npos;
                        for (size_t i = 0; only && i < k; i++)
                            only = alnum((unsigned char)text[i]);
                        result += only ? text.substr(0, k) + text.substr(k + 1) : text;
                    } else if (paste_left) {
                        result += text;
                        if (!text.empty() && !result.empty() && result.back() == (char)CPP_NOEXP)
                            result.pop_back();
                    } else if (take_hash(result)) {
                        cpp_stringize(result, text);
                    } else {
                        // An argument without an operator is pushed back as input. The loop then
                        // reads its names with from_body false and expands them below, which is
                        // the pre-expansion.
                        std::string pushed(1, (char)CPP_SEP);
                        pushed += text;
                        pushed += (char)CPP_SEP;
                        cpp_push_copy(c, pushed);
                    }
                } else {
                    if (take_hash(result))
                        cpp_msg(c, 'W', 143, "`#' operator before non-parameter");
                    result += nm;
                }
            } else {
                c->signal = 1;
                if (cpp_expand(c, nm)) {
                    c->signal = 0;
                } else {
                    // The signal is 1 after a plain failure, and 1 - 1 = 0 selects the bare name.
                    // It is 2 after a blocked or unfinished call, and 2 - 1 = 1 selects call_text.
                    c->signal = (uint8_t)(c->signal - 1);
                    result += c->signal != 0 ? c->call_text : nm;
                    c->signal = 0;
                }
            }
            paste_right = false;
            continue;
        }
        int ch = c->cur;
        // Literals are copied whole, so names and "##" inside them are not touched. The byte after
        // a backslash or a double-byte lead is taken along and cannot end the literal.
        if (ch == '"' || ch == '\'') {
            result += (char)ch;
            cpp_next(c);
            while (c->cur != 0 && c->cur != ch) {
                int b = c->cur;
                result += (char)b;
                cpp_next(c);
                if ((b == '\\' || is_kanji_lead(b)) && c->cur != 0) {
                    result += (char)c->cur;
                    cpp_next(c);
                }
            }
            if (c->cur == ch) {
                result += (char)ch;
                cpp_next(c);
            }
        } else {
            result += (char)ch;
            cpp_next(c);
            if (is_kanji_lead(ch) && c->cur != 0) {
                result += (char)c->cur;
                cpp_next(c);
            }
        }
        paste_right = false;
    }
    result += (char)CPP_SEP;
    cpp_free_table(args);
    // The barrier is lifted only now, when the body is used up; a call that begins in the result
    // may then go on into the text behind it.
    body->barrier = false;
    cpp_push_copy(c, result, m);
    // Marked only after the arguments are expanded, so the inner call in F(F(1)) is still
    // replaced, while F appearing in its own result is blocked. Macros of kind 1 are never marked
    // here.
    if (m->kind != 1)
        m->expanding = 1;
    return 1;
}
