// Macro preprocessor state: creation, alphabets and case mode, DEFINE
// symbols with the two ways a text is scanned for them, the classification
// of a line by its first word and the evaluation shared by the directives.
#include "mpp.h"

#include "expr.h"
#include "msg.h"
#include "parse.h"
#include "scan.h"
#include "sym.h"

#include <cctype>
#include <cstdarg>
#include <cstring>

namespace {

// Digits appear here only, and '@' only in the start set, so with these defaults "a1" is one name
// while "a@b" ends after "a".
const char k_start[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._@";
const char k_cont[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ._0123456789";

// Replaces the whole class rather than adding to it. Bytes are taken as unsigned so that values
// above 127 index the upper half of the table. The terminator is never entered, so cls[0] stays
// false and name scans stop at the end of a text.
void set_class(bool *cls, const char *text)
{
    std::memset(cls, 0, 256 * sizeof(bool));
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; p++)
        cls[*p] = true;
}

bool lead_byte(unsigned char c)
{
    return is_kanji_lead(c) != 0;
}

// Length of an escape sequence after a backslash (the byte after the
// backslash first), as the tokenizer reads it.
int32_t escape_len(const char *p)
{
    unsigned char c = (unsigned char)p[0];
    if (c == 'x' || c == 'X') {
        int32_t n = 1;
        while (n < 3 && std::isxdigit((unsigned char)p[n]))
            n++;
        return n;
    }
    // The first digit must be octal, but isdigit lets 8 and 9 follow, up to three digits in all:
    // "189" gives 3.
    if (c >= '0' && c <= '7') {
        int32_t n = 1;
        while (n < 3 && std::isdigit((unsigned char)p[n]))
            n++;
        return n;
    }
    // Length 0 at the terminator or a newline keeps the caller from stepping over the end of the
    // text.
    return c == 0 || c == '\n' ? 0 : 1;
}

// Without an assembler object escapes count as off, and a backslash in quotes is then an ordinary
// character.
bool escapes_on()
{
    return g_asm && g_asm->target.string_escapes;
}

// The folded key finds the candidates and mac_names_equal decides, so "Foo" and "FOO" can be
// separate entries under one key when case matters. The result points into the table and holds
// until that entry is erased.
template <class V>
V *find_in(std::unordered_multimap<std::string, V> &table, const MACRO_PP *mp,
           const std::string &name, const std::string &(*key)(const V &))
{
    if (table.empty())
        return nullptr;
    auto r = table.equal_range(mac_fold(name));
    for (auto it = r.first; it != r.second; ++it)
        if (mac_names_equal(mp, key(it->second), name))
            return &it->second;
    return nullptr;
}

const std::string &define_key(const MAC_DEFINE &d)
{
    return d.name;
}

// Without a message object of its own the state falls back on the assembler's; with neither, the
// message is dropped. For letter 'F' the position is not passed on.
void report(MACRO_PP *mp, uint32_t pos, int letter, int number, va_list ap)
{
    MSG_OBJ *m = mp && mp->msgs ? mp->msgs : (g_asm ? g_asm->msgs : nullptr);
    if (!m)
        return;
    DSTR *t = msg_vtext(m, letter, number, ap);
    if (letter == 'F') {
        msg_fatal(m, nullptr, number, dstr_cstr(t));
        return;
    }
    msg_report(m, pos, t);
}

// The symbol callback of the evaluation: a record's value, else the value
// of the symbol found under its name.
// Symbols whose values lead back to themselves through records of the
// same name stop at a fixed depth (no value).
int g_eval_depth;

EXPR_N *eval_value(MUFOM *rec)
{
    // Depths 0 to 64 are served, so the 66th nested call gets null. This return stands before the
    // increment, which keeps the counter balanced.
    if (g_eval_depth > 64)
        return nullptr;
    g_eval_depth++;
    // The symbol layer's own callback: the folder's user nodes install the
    // callback of the fold in progress (this one) as the current one.
    EXPR_N *v = sym_value_cb(rec);
    if (!v && rec && rec->name) {
        MUFOM *other = mac_find_symbol(rec->name);
        if (other && other != rec)
            v = sym_value_cb(other);
    }
    g_eval_depth--;
    return v;
}

} // namespace

std::string mac_fold(const std::string &name)
{
    std::string f = name;
    for (char &c : f)
        c = (char)txt_upper((unsigned char)c);
    return f;
}

// A null state compares exactly, like mode 1. Folding keeps the length, so unequal sizes are
// settled without making two folded copies.
bool mac_names_equal(const MACRO_PP *mp, const std::string &a, const std::string &b)
{
    if (!mp || mp->case_mode == 1)
        return a == b;
    return a.size() == b.size() && mac_fold(a) == mac_fold(b);
}

// The caller releases the result with mac_destroy. Until mac_set_keywords supplies a table,
// mac_classify can only tell names from other lines.
MACRO_PP *mac_create(MSG_OBJ *msgs)
{
    MACRO_PP *mp = new MACRO_PP;
    mp->msgs = msgs;
    set_class(mp->start, k_start);
    set_class(mp->cont, k_cont);
    return mp;
}

void mac_destroy(MACRO_PP *mp)
{
    if (!mp)
        return;
    // Each expansion owns its dup and keep records, but its body pointer is shared and must not be
    // deleted here.
    for (MAC_EXP *e : mp->expansions) {
        delete e->dup;
        delete e->keep;
        delete e;
    }
    for (auto &m : mp->macros)
        delete m.second;
    if (mp->defining && !mp->macros.count(mac_fold(mp->defining->name)))
        delete mp->defining;
    delete mp->dup_defining;
    delete mp;
}

// A null alphabet leaves that class as it was.
void mac_set_alphabets(MACRO_PP *mp, const char *start, const char *cont)
{
    if (!mp)
        return;
    if (start)
        set_class(mp->start, start);
    if (cont)
        set_class(mp->cont, cont);
}

// The table is borrowed: mac_destroy does not free it.
void mac_set_keywords(MACRO_PP *mp, KWTAB *table)
{
    if (mp)
        mp->keywords = table;
}

// DEFINE entries need no refiling on a change of mode, because their keys are folded in either
// mode.
void mac_set_case(MACRO_PP *mp, int mode)
{
    if (mp)
        mp->case_mode = mode;
    scan_lex_epoch++;
}

const char *mac_kw(MACRO_PP *mp, int32_t token, const char *dflt)
{
    if (!mp || !mp->keywords)
        return dflt;
    return kw_spelling(mp->keywords, token, 0, 0, dflt);
}

void mac_msg(MACRO_PP *mp, int letter, int number, ...)
{
    va_list ap;
    va_start(ap, number);
    report(mp, cur_source_pos(), letter, number, ap);
    va_end(ap);
}

void mac_msg_at(MACRO_PP *mp, uint32_t pos, int letter, int number, ...)
{
    va_list ap;
    va_start(ap, number);
    report(mp, pos, letter, number, ap);
    va_end(ap);
}

// A redefinition warns and replaces the value, but the entry keeps its first spelling.
void mac_define(MACRO_PP *mp, const std::string &name, const std::string &value)
{
    if (MAC_DEFINE *d = find_in<MAC_DEFINE>(mp->defines, mp, name, define_key)) {
        mac_msg(mp, 'W', 126, name.c_str());
        d->value = value;
        return;
    }
    mp->defines.emplace(mac_fold(name), MAC_DEFINE{name, value});
    // Without this bit mac_define_may_exist would answer false and mac_subst_defines would pass
    // over the new name.
    mp->define_bits |= mac_name_bit(name.c_str(), name.size());
}

void mac_undefine(MACRO_PP *mp, const std::string &name)
{
    if (!mp->defines.empty()) {
        auto r = mp->defines.equal_range(mac_fold(name));
        for (auto it = r.first; it != r.second; ++it)
            if (mac_names_equal(mp, it->second.name, name)) {
                // The name's bit in define_bits stays set, since another name may share it; a
                // stale bit costs only a needless lookup.
                mp->defines.erase(it);
                return;
            }
    }
    mac_msg(mp, 'W', 125, name.c_str(), mac_kw(mp, MK_DEFINE, "defined"));
}

// The pointer refers to the stored value: a redefinition changes the text behind it, and
// mac_undefine ends its life.
const std::string *mac_find_define(MACRO_PP *mp, const std::string &name)
{
    if (!mp || mp->defines.empty())
        return nullptr;
    MAC_DEFINE *d = find_in<MAC_DEFINE>(mp->defines, mp, name, define_key);
    return d ? &d->value : nullptr;
}

// Counts the first byte too, and gives 0 when the text does not begin with a start character. With
// the default alphabets "@a1-b" gives 3.
int32_t mac_ident_len(const MACRO_PP *mp, const char *text)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    if (!mp->start[p[0]])
        return 0;
    int32_t n = 1;
    while (p[n] && mp->cont[p[n]])
        n++;
    return n;
}

// Use out only after a true result. `copied` marks the first byte of the text not yet in out: with
// N defined as 5, "N+N" appends "5", then "+" and "5", giving "5+5". Inserted values are not
// scanned again.
bool mac_subst_defines(MACRO_PP *mp, std::string_view text, std::string &out)
{
    if (!mp || mp->defines.empty())
        return false;
    out.clear();
    bool single = false, dbl = false, any = false;
    size_t copied = 0, i = 0, n = text.size();
    const char *p = text.data();
    while (i < n) {
        unsigned char c = (unsigned char)p[i];
        // Such a byte can have the value of a quote or backslash; taken as one, it would flip the
        // quote state or start an escape.
        bool second = i > 0 && lead_byte((unsigned char)p[i - 1]);
        if (second && (c == '"' || c == '\'' || c == '\\')) {
            // The second byte of a two-byte character.
            i++;
            continue;
        }
        // Each quote kind is plain text inside the other. Names are replaced within double quotes
        // but not within single quotes.
        if (c == '"' && !single) {
            dbl = !dbl;
        } else if (c == '\'' && !dbl) {
            single = !single;
        } else if (c == '\\' && (single || dbl) && escapes_on()) {
            // Skipping the whole escape keeps an escaped quote from closing the string.
            i += 1 + (size_t)escape_len(p + i + 1);
            continue;
        } else if (mp->start[c] && !single) {
            int32_t len = mac_ident_len(mp, p + i);
            // The bit test comes first so that most words cost no string construction.
            const std::string *v = mac_define_may_exist(mp, p + i, (size_t)len)
                                       ? mac_find_define(mp, std::string(p + i, (size_t)len))
                                       : nullptr;
            if (v) {
                out.append(p + copied, i - copied);
                out += *v;
                copied = i + (size_t)len;
                any = true;
            }
            // The whole name is passed even when it is undefined, so a DEFINE of B never matches
            // inside AB.
            i += (size_t)len;
            continue;
        }
        i++;
    }
    if (!any)
        return false;
    out.append(p + copied, n - copied);
    return true;
}

// Leading words are replaced one at a time until the output can be classified, because a value may
// itself supply the directive word. Only then is it known whether the next name must be kept; the
// remainder goes through mac_subst_defines.
void mac_define_line(MACRO_PP *mp, const std::string &line, std::string &out)
{
    out.clear();
    const char *p = line.c_str();
    size_t i = 0;
    // Splits off a leading name and the blanks after it.
    auto split = [&](std::string &name, std::string &blanks) {
        int32_t len = mac_ident_len(mp, p + i);
        name.assign(p + i, (size_t)len);
        i += (size_t)len;
        size_t b = i;
        while (p[i] == ' ' || p[i] == '\t')
            i++;
        blanks.assign(p + b, i - b);
    };
    std::string name, blanks;
    split(name, blanks);
    for (;;) {
        const std::string *v = name.empty() ? nullptr : mac_find_define(mp, name);
        out += v ? *v : name;
        out += blanks;
        int32_t cls = mac_classify(mp, out.c_str());
        if (cls == MK_EMPTY) {
            // A split that took nothing would take nothing again, so the loop has to end here.
            if (name.empty() && blanks.empty())
                break;
            split(name, blanks);
            if (name.empty() && blanks.empty())
                break;
            continue;
        }
        if (cls == MK_DEFINE || cls == MK_UNDEF) {
            // Keep the defined name: copy words unchanged until two words
            // stand in the output.
            int words = 0;
            // Counts the words already in the output: a value that brought both the directive and
            // a name gives 2, and nothing more is copied unchanged. After "DEFINE " alone the
            // count is 1, so the X of "DEFINE X" is copied even if X is itself defined.
            for (size_t k = 0; k < out.size();) {
                while (k < out.size() && (out[k] == ' ' || out[k] == '\t'))
                    k++;
                if (k >= out.size())
                    break;
                words++;
                while (k < out.size() && out[k] != ' ' && out[k] != '\t')
                    k++;
            }
            while (words < 2 && p[i] && p[i] != '\n') {
                int32_t len = mac_ident_len(mp, p + i);
                if (len == 0) {
                    break;      // a byte that is no name counts as enough
                }
                out.append(p + i, (size_t)len);
                i += (size_t)len;
                while (p[i] == ' ' || p[i] == '\t')
                    out += p[i++];
                words++;
            }
        }
        break;
    }
    // On a false result sub holds nothing usable, so the untouched rest is appended instead.
    std::string rest(p + i), sub;
    if (mac_subst_defines(mp, rest, sub))
        out += sub;
    else
        out += rest;
}

int32_t mac_classify(MACRO_PP *mp, const char *line)
{
    if (!line || !*line || *line == '\n')
        return MK_EMPTY;
    while (*line == ' ' || *line == '\t')
        line++;
    if (!*line)
        return MK_EMPTY;
    int32_t len = mac_ident_len(mp, line);
    if (len == 0)
        return MK_OTHER;
    // With no keyword table DEFINE and UNDEF go unrecognised, and mac_define_line then keeps no
    // name from replacement.
    if (!mp->keywords)
        return MK_NAME;
    std::string word(line, (size_t)len);
    KW_ROW *row = kw_find(mp->keywords, word.c_str());
    return row ? (int32_t)(row->kw_token & 0xFFFF) : MK_NAME;
}

// A negative length means the name is 0-terminated; otherwise exactly len bytes are used.
MUFOM *mac_find_symbol(const char *name, int32_t len)
{
    std::string copy = len < 0 ? std::string(name) : std::string(name, (size_t)len);
    ASM_SYM *s = lbl_find_resolved(copy.c_str());
    return s ? &s->m : nullptr;
}

// Returns 0 with the number in *value, 2 for a string when strings is 0, and 1 when there is no
// usable value. On 1 and 2 *value is 0.
int mac_eval(EXPR_N *expr, int32_t *value, int strings)
{
    *value = 0;
    if (!expr)
        return 1;
    // Folding works on a copy, so the caller's expression survives; the copy is freed at the
    // single exit below.
    EXPR_N *e = exp_copy(expr);
    int r = exp_fold(e, eval_value, &mf_tables);
    int result = 1;
    if (r == 0 && exp_is_number(e)) {
        *value = cnv_to_int(e);
        result = 0;
    } else if (r == 2 || (r == 0 && !exp_is_number(e))) {
        if (e->code == EXPR_FLOAT) {
            // The range is checked before the cast because converting an out-of-range double to
            // int32_t is undefined. NaN gives 0, 3e9 gives INT32_MAX, and -2.7 is cut to -2.
            double d = expr_float_of(e);
            *value = d != d ? 0 : d >= 2147483647.0 ? INT32_MAX
                                 : d <= -2147483648.0 ? INT32_MIN : (int32_t)d;
            result = 0;
        } else if (e->code == EXPR_STRING) {
            if (strings && expr_to_number(e) == 0 && exp_is_number(e)) {
                *value = cnv_to_int(e);
                result = 0;
            } else {
                result = strings ? 1 : 2;
            }
        } else if (expr_to_number(e) == 0 && exp_is_number(e)) {
            *value = cnv_to_int(e);
            result = 0;
        }
    }
    exp_free(e);
    return result;
}
