// Macro argument lists and the substitution in every expanded line: formal
// parameters, the "%", "?" and "^" operators and the rewriting of
// double-quoted strings.
#include "mpp.h"

#include "expr.h"
#include "sym.h"

#include <cstdio>
#include <cstring>

namespace {

// Appends the symbol's value as text, in hexadecimal for "%" and in decimal otherwise: 26 becomes
// "1A" or "26". On each failure the name itself is appended after the message, so the rest of the
// line is still expanded.
void substitute_value(MACRO_PP *mp, char op, const std::string &name, std::string &out)
{
    MUFOM *rec = mac_find_symbol(name.c_str());
    if (!rec) {
        mac_msg(mp, 'E', 262, name.c_str());
        out += name;
        return;
    }
    ASM_SYM *s = sym_of(rec);
    if (!s->value) {
        mac_msg(mp, 'E', 263, op, name.c_str());
        out += name;
        return;
    }
    int32_t v = 0;
    if (mac_eval(s->value, &v, 1) != 0) {
        mac_msg(mp, 'E', 264, op, name.c_str());
        out += name;
        return;
    }
    char b[16];
    // The value is printed as unsigned 32 bits, so -1 gives FFFFFFFF or 4294967295. Without the
    // inner cast a 64-bit long would be sign-extended to 16 digits, which do not fit the buffer
    // with their terminator.
    if (op == '%')
        std::snprintf(b, sizeof b, "%lX", (unsigned long)(uint32_t)v);
    else
        std::snprintf(b, sizeof b, "%lu", (unsigned long)(uint32_t)v);
    out += b;
}

} // namespace

const std::string *mac_find_formal(const std::vector<ARG_PAIR> &pairs, const std::string &name,
                                   const MACRO_PP *mp)
{
    for (const ARG_PAIR &p : pairs) {
        // Pairs without a formal hold surplus actuals and stand behind the named ones, so the
        // first of them ends the search.
        if (!p.formal)
            return nullptr;
        if (mac_names_equal(mp, *p.formal, name))
            return &p.actual;
    }
    return nullptr;
}

// The expansion's number keeps labels of different expansions apart: "lab" in expansion 7 becomes
// "lab__M_L000007".
std::string mac_local_label_name(const MAC_EXP *e, const std::string &name)
{
    char b[24];
    std::snprintf(b, sizeof b, "__M_L%.6ld", (long)e->number);
    return name + b;
}

// Expands one body line in two passes. The second pass works on the result of the first, so
// operators apply to the text of an argument: with X standing for COUNT, "?X" first becomes
// "?COUNT" and then COUNT's value. Inserted text is not searched for formals again.
std::string mac_subst_args(MACRO_PP *mp, const MAC_EXP *e, const std::string &line)
{
    // Phase 1: formals, outside single quotes.  The runs between names
    // are copied whole, and a name is compared in place.
    std::string one;
    one.reserve(line.size() + 16);
    bool single = false, dbl = false;
    bool special = false;           // a character phase 2 has to look at
    const char *p = line.c_str();
    size_t run = 0;
    // Does the work of mac_find_formal without building a string for each name. The lengths are
    // compared first, which also keeps the character loop inside both names.
    auto formal = [&](const char *name, size_t len) -> const std::string * {
        for (const ARG_PAIR &a : e->pairs) {
            if (!a.formal)
                return nullptr;
            const std::string &f = *a.formal;
            if (f.size() != len)
                continue;
            bool same = true;
            for (size_t k = 0; same && k < len; k++)
                same = mp->case_mode == 1 ? f[k] == name[k]
                                          : txt_upper((unsigned char)f[k]) == txt_upper((unsigned char)name[k]);
            if (same)
                return &a.actual;
        }
        return nullptr;
    };
    for (size_t i = 0; p[i];) {
        unsigned char c = (unsigned char)p[i];
        // Double quotes do not stop the replacement of formals. They are tracked so that an
        // apostrophe between them does not count as the start of a single-quoted string.
        if (c == '"' && !single) {
            dbl = !dbl;
        } else if (c == '\'' && !dbl) {
            single = !single;
        } else if (!single && mp->start[c]) {
            size_t len = (size_t)mac_ident_len(mp, p + i);
            if (const std::string *a = formal(p + i, len)) {
                // Copies the text since the last replacement, then the actual, and restarts the
                // run behind the formal. Names that are no formals simply stay in the run.
                one.append(p + run, i - run);
                one += *a;
                run = i + len;
            }
            i += len;
            continue;
        }
        i++;
    }
    one.append(p + run, std::strlen(p + run));
    for (char c : one)
        special = special || c == 0 || c == '%' || c == '?' || c == '^' || c == '"' || c == '\'' || c == '\\';
    // Without operators, quotes or backslashes phase 2 copies the line.
    if (!special)
        return one;

    // Phase 2: operators and quotes.
    std::string out;
    single = dbl = false;
    // An operator waits here until the next character is seen. It acts only if a name follows
    // outside single quotes; before other text it is written out unchanged, so "5%3" survives.
    char pending = 0;
    p = one.c_str();
    for (size_t i = 0; p[i];) {
        unsigned char c = (unsigned char)p[i];
        bool set = false;
        size_t step = 1;
        if (c == '%' || c == '?' || c == '^') {
            pending = (char)c;
            set = true;
        } else if (c == '"') {
            if (pending)
                out += pending;
            if (single) {
                out += '"';
            } else {
                // A double-quoted string becomes a single-quoted one, after the first pass has
                // already replaced the formals in it. Inside single quotes the character is kept.
                out += '\'';
                dbl = !dbl;
            }
        } else if (c == '\'') {
            if (pending)
                out += pending;
            out += '\'';
            if (!dbl)
                single = !single;
        } else if (c == '\\') {
            if (pending)
                out += pending;
            if (single) {
                out += '\\';
            } else if (p[i + 1] == '"') {
                // An escaped quote stays a double quote: \"X\" yields "X" with X already replaced.
                out += '"';
                dbl = !dbl;
                step = 2;
            } else if (p[i + 1] == '\\') {
                out += '\\';
                step = 2;
            }
        } else if (!single && mp->start[c]) {
            int32_t len = mac_ident_len(mp, p + i);
            std::string name(p + i, (size_t)len);
            step = (size_t)len;
            if (pending == '^') {
                std::string local = mac_local_label_name(e, name);
                // The generated name is registered so that mac_is_local_label can later recognise
                // it.
                mac_add_local_label(mp, local);
                out += local;
            } else if (pending == '%' || pending == '?') {
                substitute_value(mp, pending, name, out);
            } else {
                out += name;
            }
        } else {
            if (pending)
                out += pending;
            out += (char)c;
        }
        // An operator lasts for one step only; the flag stops the step that has just stored it
        // from clearing it.
        if (!set)
            pending = 0;
        i += step;
    }
    return out;
}

// Splits at commas, up to a semicolon or the end of the line. Blank text or a lone comment gives
// no arguments, while "a,,b" gives three with an empty middle one and "a," gives two. Quotes
// around an argument are removed and protect commas, so 'b,c' is one argument.
std::vector<std::string> mac_split_args(MACRO_PP *mp, const char *text)
{
    std::vector<std::string> args;
    const char *p = text ? text : "";
    auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (white(*p) || *p == '\n')
        p++;
    if (!*p || *p == ';')
        return args;
    for (;;) {
        std::string arg;
        if (*p == '\'' || *p == '"') {
            char q = *p++;
            for (;;) {
                // A missing closing quote is reported, and the text read so far is kept as the
                // argument.
                if (!*p || *p == '\n') {
                    mac_msg(mp, 'E', 257);
                    break;
                }
                if (*p == q) {
                    // A doubled quote stands for one quote character: 'it''s' gives it's.
                    if (p[1] == q) {
                        arg += q;
                        p += 2;
                        continue;
                    }
                    p++;
                    break;
                }
                arg += *p++;
            }
        } else {
            while (white(*p))
                p++;
            const char *b = p;
            while (*p && *p != ',' && *p != ';' && *p != '\n')
                p++;
            const char *e = p;
            while (e > b && white(e[-1]))
                e--;
            arg.assign(b, (size_t)(e - b));
        }
        while (white(*p))
            p++;
        args.push_back(arg);
        if (*p == ',') {
            p++;
            // Blanks must be skipped here because the loop looks for an opening quote at once;
            // otherwise the quotes in "a, 'b'" would be kept as part of the text.
            while (white(*p))
                p++;
            continue;
        }
        break;
    }
    while (*p == ' ' || *p == '\t')
        p++;
    // Reached with text left over when something follows a closing quote, as in 'a'b. The
    // arguments found so far are still returned.
    if (*p && *p != ';' && *p != '\n')
        mac_msg(mp, 'E', 258);
    return args;
}
