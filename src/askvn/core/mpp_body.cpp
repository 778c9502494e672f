// MACRO and DUP definitions: recording of bodies, expansion records and
// their life, delivery of expanded lines, the end of an expansion, the
// nesting limit, @ARG and @CNT, and the table of generated local labels.
#include "mpp.h"

#include "expr.h"
#include "scan.h"

#include <algorithm>
#include <cstdio>

namespace {

MAC_EXP *innermost(const MACRO_PP *mp)
{
    return mp->expansions.empty() ? nullptr : mp->expansions.back();
}

std::string decimal(int32_t v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%ld", (long)v);
    return b;
}

// A step of 0 fits neither direction and so always gives false; next_repetition uses that to end a
// loop.
bool in_range(const DUP_REC *d)
{
    return (d->step > 0 && d->current <= d->end) || (d->step < 0 && d->current >= d->end);
}

// The sum is formed in unsigned arithmetic because signed overflow is undefined.
int32_t add_wrap(int32_t a, int32_t b)
{
    return (int32_t)((uint32_t)a + (uint32_t)b);
}

// The next repetition's value into the pair; false when there is none.
bool next_repetition(MACRO_PP *mp, MAC_EXP *e, bool first)
{
    // Each successful call uses up one repetition, so it may be called only when one is really
    // about to start: once in mac_start_dup and once at each end of the body. The kinds other than
    // DUP_PLAIN write to the front pair, which mac_start_dup must have added before.
    DUP_REC *d = e->dup;
    switch (d->kind) {
    case DUP_PLAIN:
        if (d->count < 1)
            return false;
        d->count--;
        return true;
    case DUP_A:
        if (d->next_value >= d->values.size()) {
            // An empty value list is worth a warning only at the start; later it just means that
            // the values are used up.
            if (first)
                mac_msg(mp, 'W', 130, mac_kw(mp, MK_DUPA, "DUPA"));
            return false;
        }
        e->pairs.front().actual = d->values[d->next_value++];
        return true;
    case DUP_C:
        if (d->rest.empty())
            return false;
        // One character is taken from the front each time, so the text "ab" gives a, then b, then
        // the end.
        e->pairs.front().actual.assign(1, d->rest[0]);
        d->rest.erase(d->rest.begin());
        return true;
    default:
        if (!in_range(d))
            return false;
        // The value is delivered before the counter moves: from 1 to 5 by 2 gives 1, 3 and 5, and
        // then 7 fails the range test.
        e->pairs.front().actual = decimal(d->current);
        {
            // A counter that would step past the 32-bit range ends the loop.
            int64_t next = (int64_t)d->current + d->step;
            if (next > INT32_MAX || next < INT32_MIN) {
                // The present value is still delivered. With an end of 2147483647 that number is
                // used once; a wrapped counter would turn negative, pass the range test and never
                // finish.
                d->step = 0;
            } else {
                d->current = add_wrap(d->current, d->step);
            }
        }
        return true;
    }
}

void free_expansion(MAC_EXP *e)
{
    // The expansion owns its DUP record, and with it a DUP's body, as well as any removed macro it
    // keeps. A macro body still in the table is not owned, so it is left alone.
    delete e->dup;
    delete e->keep;
    delete e;
}

void start_recording(MACRO_PP *mp, DUP_REC *d)
{
    // The record is owned from here on, and one left over from a DUP that never started is freed
    // first. A null record still sets the depth to 1, so the body is consumed and dropped.
    delete mp->dup_defining;
    mp->dup_defining = d;
    mp->dup_dropped = d == nullptr;
    mp->defining = nullptr;
    mp->def_depth = 1;
}

int32_t eval_or_zero(MACRO_PP *mp, EXPR_N *e, int32_t keyword, const char *dflt,
                     const char *what)
{
    int32_t v = 0;
    if (mac_eval(e, &v, 1) != 0) {
        // A failed expression counts as 0 after the message, so a plain DUP with a bad count still
        // has its body read but does not repeat.
        mac_msg(mp, 'E', 265, mac_kw(mp, keyword, dflt), what);
        v = 0;
    }
    return v;
}

} // namespace

MAC_DEF *mac_find_macro(MACRO_PP *mp, const std::string &name)
{
    if (!mp || mp->macros.empty())
        return nullptr;
    // Spellings that differ only in case share a key, so the candidates are compared again under
    // the current case rule.
    auto r = mp->macros.equal_range(mac_fold(name));
    for (auto it = r.first; it != r.second; ++it)
        if (mac_names_equal(mp, it->second->name, name))
            return it->second;
    return nullptr;
}

// Takes a definition out of the table.  One that is still being expanded
// is kept alive by its innermost expansion until that ends.
static void remove_macro(MACRO_PP *mp, MAC_DEF *def)
{
    auto r = mp->macros.equal_range(mac_fold(def->name));
    for (auto it = r.first; it != r.second; ++it)
        if (it->second == def) {
            // Advanced whenever a macro enters or leaves the table, here and in mac_begin_macro;
            // new code that changes the table has to do the same.
            scan_lex_epoch++;
            mp->macros.erase(it);
            break;
        }
    // The outermost expansion of the body ends last.
    for (MAC_EXP *e : mp->expansions)
        if (!e->is_dup && e->body == &def->body && !e->keep) {
            // The list runs from the outermost expansion to the innermost, so the first match is
            // the one freed last. Deeper expansions of a recursive macro can thus go on using its
            // body and formals.
            e->keep = def;
            return;
        }
    delete def;
}

void mac_begin_macro(MACRO_PP *mp, const std::string &name, std::vector<std::string> formals)
{
    MAC_DEF *d = new MAC_DEF;
    d->name = name;
    d->formals = std::move(formals);
    delete mp->dup_defining;
    mp->dup_defining = nullptr;
    mp->dup_dropped = false;
    mp->def_depth = 1;
    // The old definition has to leave before the new one is inserted, since the lookup goes by
    // name and would otherwise find two.
    if (MAC_DEF *old = mac_find_macro(mp, name)) {
        mac_msg(mp, 'W', 127, name.c_str());
        remove_macro(mp, old);
    }
    mp->macros.emplace(mac_fold(name), d);
    uint32_t bit = mac_macro_bit(name.c_str(), name.size());
    // The bit number selects a 64-bit word and a bit within it: 70 means word 1, bit 6.
    mp->macro_bits[bit >> 6] |= uint64_t(1) << (bit & 63);
    scan_lex_epoch++;
    mp->defining = d;
}

void mac_dup_setup(MACRO_PP *mp, EXPR_N *count)
{
    DUP_REC *d = new DUP_REC;
    d->kind = DUP_PLAIN;
    // A negative count is accepted here and behaves like 0, because next_repetition asks for at
    // least 1.
    d->count = eval_or_zero(mp, count, MK_DUP, "duplicate", "");
    start_recording(mp, d);
}

void mac_dupa_setup(MACRO_PP *mp, const std::string &formal, std::vector<std::string> values)
{
    DUP_REC *d = new DUP_REC;
    d->kind = DUP_A;
    d->formal = formal;
    d->values = std::move(values);
    start_recording(mp, d);
}

void mac_dupc_setup(MACRO_PP *mp, const std::string &formal, const std::string &text)
{
    DUP_REC *d = new DUP_REC;
    d->kind = DUP_C;
    d->formal = formal;
    d->rest = text;
    start_recording(mp, d);
}

void mac_dupf_setup(MACRO_PP *mp, const std::string &formal, EXPR_N *start, EXPR_N *end,
                    EXPR_N *step)
{
    const char *kw = mac_kw(mp, MK_DUPF, "duplicate for loop");
    // A missing start or increment counts as 1, whereas the end has no such default.
    int32_t s = start ? eval_or_zero(mp, start, MK_DUPF, kw, "(start argument)") : 1;
    int32_t e = eval_or_zero(mp, end, MK_DUPF, kw, "(end argument)");
    int32_t i = step ? eval_or_zero(mp, step, MK_DUPF, kw, "(increment argument)") : 1;
    // The increment must lead from start towards end. Equal bounds give one repetition; 5 to 1 by
    // 1, or an increment of 0, gets the warning and a dropped body.
    if ((i > 0 && e >= s) || (i < 0 && s >= e)) {
        DUP_REC *d = new DUP_REC;
        d->kind = DUP_F;
        d->formal = formal;
        d->current = s;
        d->end = e;
        d->step = i;
        start_recording(mp, d);
        return;
    }
    mac_msg(mp, 'W', 131, kw);
    start_recording(mp, nullptr);
}

int mac_defining(const MACRO_PP *mp)
{
    return mp && mp->def_depth > 0;
}

void mac_close_definition(MACRO_PP *mp)
{
    MAC_BODY *body = mp->defining ? &mp->defining->body
                     : mp->dup_defining ? &mp->dup_defining->body : nullptr;
    // The flag tells an empty but finished body from one still being recorded; mac_call needs the
    // difference. The DUP record stays in dup_defining, where mac_start_dup picks it up.
    if (body)
        body->closed = true;
    mp->def_depth = 0;
    mp->defining = nullptr;
    mp->dup_dropped = false;
}

bool mac_body_read(const MACRO_PP *mp, const MAC_EXP *e)
{
    if (!e)
        return false;
    // Only the address is compared until a live expansion matches, so a pointer to one already
    // freed may be passed in.
    for (const MAC_EXP *x : mp->expansions)
        if (x == e)
            return x->cursor >= x->body->lines.size();
    return true;    // the expansion is over
}

void mac_record_line(MACRO_PP *mp, const char *line)
{
    if (!mac_defining(mp))
        return;
    std::string rec;
    // DEFINE symbols are replaced before the line is stored and classified, so a keyword produced
    // by a DEFINE counts towards the depth.
    mac_define_line(mp, line ? line : "", rec);
    MAC_BODY *body = mp->defining ? &mp->defining->body
                     : mp->dup_defining ? &mp->dup_defining->body : nullptr;
    // The line is stored before it is classified, so the closing ENDM becomes part of the body and
    // ends the expansion when it is played back. For a dropped DUP there is no body and lines are
    // only counted.
    if (body)
        body->lines.push_back(rec);
    int32_t cls = mac_classify(mp, rec.c_str());
    // A leading name may be a label, so the rest is classified too: "lab MACRO" counts as MACRO.
    // If nothing follows, the line keeps its first class.
    if (cls == MK_NAME) {
        const char *p = rec.c_str();
        while (*p == ' ' || *p == '\t')
            p++;
        p += mac_ident_len(mp, p);
        // A label's colon belongs to the name (a labelled DUP inside a
        // body opens a nested definition too).
        if (*p == ':')
            p++;
        int32_t after = mac_classify(mp, p);
        if (after != MK_EMPTY)
            cls = after;
    }
    switch (cls) {
    case MK_COMMENT:
        mac_msg(mp, 'E', 259, mac_kw(mp, MK_COMMENT, "comment"));
        break;
    case MK_MACRO: case MK_DUP: case MK_DUPA: case MK_DUPC: case MK_DUPF:
        // A nested definition needs its own ENDM: MACRO, DUP, ENDM, ENDM takes the depth through
        // 1, 2, 1 and 0, and only the last closes.
        mp->def_depth++;
        break;
    case MK_ENDM:
        if (--mp->def_depth == 0)
            mac_close_definition(mp);
        break;
    default:
        break;
    }
}

bool mac_check_nesting(MACRO_PP *mp)
{
    if (mp->expansions.size() > mp->nest_limit) {
        if (mp->nest_fatal)
            mp->nest_fatal(mp);
        else
            mac_msg(mp, 'F', 412);
        return false;
    }
    // A budget of 0 refuses new expansions without a message, a positive one is used up by one per
    // start, and a negative one sets no limit. Further DUP repetitions draw on the same budget in
    // mac_end_expansion.
    if (mp->start_budget == 0)
        return false;
    if (mp->start_budget > 0)
        mp->start_budget--;
    return true;
}

void mac_call(MACRO_PP *mp, MAC_DEF *def, std::vector<std::string> actuals)
{
    if (!mac_check_nesting(mp))
        return;
    mp->counter++;
    // A macro called while its first line is still to be recorded has nothing to expand.
    if (def->body.lines.empty() && !def->body.closed)
        return;
    MAC_EXP *e = new MAC_EXP;
    e->number = mp->counter;
    e->body = &def->body;
    e->formals = (int32_t)def->formals.size();
    e->actuals = (int32_t)actuals.size();
    // The longer list decides the number of pairs. Formals A and B called with 1 give A=1 and an
    // empty B; a third actual gets a null formal, which names cannot find but @ARG and @CNT still
    // see. The pairs point into the definition's formals, so it must outlive the expansion.
    size_t n = std::max(def->formals.size(), actuals.size());
    for (size_t i = 0; i < n; i++)
        e->pairs.push_back(ARG_PAIR{i < def->formals.size() ? &def->formals[i] : nullptr,
                                    i < actuals.size() ? actuals[i] : std::string()});
    if (actuals.size() < def->formals.size())
        mac_msg(mp, 'W', 128);
    else if (actuals.size() > def->formals.size())
        mac_msg(mp, 'W', 129);
    mp->expansions.push_back(e);
}

int mac_start_dup(MACRO_PP *mp)
{
    if (!mp->dup_defining)
        return 0;
    if (!mac_check_nesting(mp)) {
        delete mp->dup_defining;
        mp->dup_defining = nullptr;
        return 0;
    }
    mp->counter++;
    MAC_EXP *e = new MAC_EXP;
    e->number = mp->counter;
    e->is_dup = true;
    e->dup = mp->dup_defining;
    // Ownership has passed to the expansion; clearing the pointer keeps the record from being
    // freed a second time by the next definition.
    mp->dup_defining = nullptr;
    e->body = &e->dup->body;
    if (e->dup->kind != DUP_PLAIN)
        e->pairs.push_back(ARG_PAIR{&e->dup->formal, std::string()});
    if (!next_repetition(mp, e, true)) {
        free_expansion(e);
        return 0;
    }
    if (e->body->lines.empty())
        mac_msg(mp, 'F', 409);
    e->cursor = 0;
    mp->expansions.push_back(e);
    return 1;
}

const char *mac_next_line(MACRO_PP *mp)
{
    MAC_EXP *e = innermost(mp);
    if (!e)
        return nullptr;
    if (e->cursor < e->body->lines.size()) {
        // The text stays in out_line until the next call, so the scanner must be done with one
        // line before asking for another.
        mp->out_line = mac_subst_args(mp, e, e->body->lines[e->cursor]);
        e->cursor++;
        return mp->out_line.c_str();
    }
    // Reached when the lines run out without an ENDM action having ended the expansion. A DUP with
    // repetitions left is put back by this call and continues at its first line; the caller gets
    // an empty line meanwhile.
    mac_end_expansion(mp, 0);
    mp->out_line.assign(1, '\n');
    return mp->out_line.c_str();
}

const char *mac_subst_line(MACRO_PP *mp, const char *line)
{
    MAC_EXP *e = innermost(mp);
    if (!e)
        return nullptr;
    // Uses its own buffer, so the line last delivered by mac_next_line stays intact.
    mp->out_subst = mac_subst_args(mp, e, line ? line : "");
    return mp->out_subst.c_str();
}

int mac_end_expansion(MACRO_PP *mp, int exit_flag)
{
    MAC_EXP *e = innermost(mp);
    if (!e) {
        mac_msg(mp, 'E', 268, mac_kw(mp, MK_ENDM, "end of macro"), mac_kw(mp, MK_MACRO, "macro"),
                mac_kw(mp, MK_DUP, "dup macro"));
        return 0;
    }
    // Taken off first and put back below if another repetition follows. The same record is used
    // again, with its cursor reset and the new value in its pair.
    mp->expansions.pop_back();
    if (e->is_dup && mp->start_budget != 0 && next_repetition(mp, e, false)) {
        if (mp->start_budget > 0)
            mp->start_budget--;
        e->cursor = 0;
        mp->expansions.push_back(e);
        return 0;
    }
    if (e->if_count > 0) {
        if (exit_flag) {
            // EXITM may leave in the middle of a conditional, so the IFs this expansion opened are
            // removed with it. At an ENDM, an IF still open is an error.
            for (int32_t i = 0; i < e->if_count && !mp->ifs.empty(); i++)
                mp->ifs.pop_back();
        } else {
            mac_msg(mp, 'E', 246, mac_kw(mp, MK_ENDM, "end of macro"), mac_kw(mp, MK_IF, "if"),
                    mac_kw(mp, MK_ELSE, "else"));
        }
    }
    free_expansion(e);
    return 1;
}

int mac_expanding(const MACRO_PP *mp)
{
    return mp && !mp->expansions.empty();
}

int mac_reading_source(const MACRO_PP *mp)
{
    const MAC_EXP *e = innermost(mp);
    // The depth belongs to the innermost expansion. A macro called from an included file starts
    // with 0, so its body is read first; when it ends, the outer count applies again and reading
    // returns to the file.
    return e && e->include_depth > 0;
}

void mac_include_push(MACRO_PP *mp)
{
    if (MAC_EXP *e = innermost(mp))
        e->include_depth++;
}

void mac_include_pop(MACRO_PP *mp)
{
    MAC_EXP *e = innermost(mp);
    if (e && e->include_depth > 0)
        e->include_depth--;
}

void mac_purge(MACRO_PP *mp, const std::string &name)
{
    MAC_DEF *d = mac_find_macro(mp, name);
    if (!d) {
        mac_msg(mp, 'W', 125, name.c_str(), mac_kw(mp, MK_MACRO, "macro"));
        return;
    }
    // The macro being recorded cannot be purged, as the recorder still writes to it through this
    // pointer.
    if (d == mp->defining) {
        mac_msg(mp, 'W', 124);
        return;
    }
    remove_macro(mp, d);
}

int mac_fn_arg(MACRO_PP *mp, EXPR_N *expr)
{
    const MAC_EXP *e = innermost(mp);
    int32_t n = 0;
    int r = mac_eval(expr, &n, 0);
    if (r == 0) {
        // Arguments are numbered from 1, and an empty actual counts as absent. The test for n >= 1
        // must precede the cast, which would turn a negative number into a huge index.
        return e && n >= 1 && (size_t)n <= e->pairs.size() &&
                       !e->pairs[(size_t)n - 1].actual.empty()
                   ? 1
                   : 0;
    }
    if (r == 2 && expr && e) {
        // A string names a formal.
        EXPR_N *copy = exp_copy(expr);
        // Folding works on a copy, so the caller's expression stays as it was; the copy is freed
        // whether or not it turns out to be a string.
        exp_fold(copy, expr_value_fn, &mf_tables);
        int found = 0;
        if (copy->code == EXPR_STRING) {
            DSTR *t = expr_string_of(copy);
            const std::string *a = t ? mac_find_formal(e->pairs, dstr_cstr(t), mp) : nullptr;
            found = a && !a->empty();
        }
        exp_free(copy);
        return found;
    }
    mac_msg(mp, 'E', 265, expr_fn_syntax(416), "");
    return 0;
}

int32_t mac_fn_cnt(const MACRO_PP *mp)
{
    const MAC_EXP *e = innermost(mp);
    if (!e)
        return 0;
    int32_t n = 0;
    // Empty actuals are not counted, so a call with "a,,b" gives 2.
    for (const ARG_PAIR &p : e->pairs)
        if (!p.actual.empty())
            n++;
    return n;
}

void mac_add_local_label(MACRO_PP *mp, const std::string &name)
{
    mp->local_labels.emplace(mac_fold(name), name);
}

int mac_is_local_label(MACRO_PP *mp, const std::string &name)
{
    if (!mp || mp->local_labels.empty())
        return 0;
    // The key is the folded name, and the stored spelling then decides under the current case
    // rule.
    auto r = mp->local_labels.equal_range(mac_fold(name));
    for (auto it = r.first; it != r.second; ++it)
        if (mac_names_equal(mp, it->second, name))
            return 1;
    return 0;
}
