// The actions of the macro language's directives (DEFINE, UNDEF, MACRO,
// PMACRO, macro calls, ENDM, EXITM, the four DUPs and the conditionals),
// and the wiring of the macro preprocessor into the scanner, the parser
// and the source pass.
#include "mpp.h"

#include "cont.h"
#include "lst.h"
#include "parse.h"
#include "scan.h"

#include <cctype>
#include <cstring>

namespace {

MACRO_PP *pp()
{
    return g_asm ? g_asm->macro_pp : nullptr;
}

LISTING *listing()
{
    return g_asm ? g_asm->listing : nullptr;
}

SCANNER *scanner()
{
    return g_asm ? g_asm->cur_scanner : nullptr;
}

void def_level(int enter)
{
    if (LISTING *l = listing())
        lst_macro_def_level(l, enter);
}

void exp_level(int enter)
{
    if (LISTING *l = listing())
        lst_macro_exp_level(l, enter);
}

void mark_cond()
{
    if (LISTING *l = listing())
        lst_mark_cond(l);
}

// Each call walks the list again from its head and returns null past the last argument; the for
// loops below rely on that null to stop. The cursor is ended before the return on both outcomes.
DIR_ARG *nth_arg(int32_t n)
{
    if (!stmt.args)
        return nullptr;
    DLIST_CURSOR c{};
    void *e = dlist_first(stmt.args, &c);
    for (int32_t i = 0; e && i < n; i++)
        e = dlist_next(&c, 1);
    dlist_cursor_end(&c);
    return static_cast<DIR_ARG *>(e);
}

// The kind is tested before the text is looked at, so text is read only from an argument that
// holds text.
bool has_text(const DIR_ARG *a)
{
    return a && (a->kind == ARG_IDENT || a->kind == ARG_STRING) && a->value.text;
}

// Without a scanner the result is an empty string, which mac_split_args turns into an empty list.
const char *rest_of_line()
{
    SCANNER *s = scanner();
    return s ? scan_rest_of_line(s, 1) : "";
}

void drop_line()
{
    if (SCANNER *s = scanner())
        scan_skip_line(s);
}

// Only the first character is checked, so "a1" passes and "1a" does not. The cast is needed
// because isalpha is undefined for negative char values.
bool formal_ok(const std::string &f)
{
    return !f.empty() && std::isalpha((unsigned char)f[0]);
}

// The check only reports. The DUP setup goes on with the name as it is, so the body is still read
// up to its ENDM and not taken for ordinary source.
void check_formal(MACRO_PP *mp, const std::string &f)
{
    if (!formal_ok(f))
        mac_msg(mp, 'E', 261);
}

std::string text_of(DSTR *d)
{
    return d ? std::string(dstr_cstr(d)) : std::string();
}

void act_define(DSTR *, const ACT_EXTRA *)
{
    DIR_ARG *n = nth_arg(0), *v = nth_arg(1);
    if (MACRO_PP *mp = pp(); mp && has_text(n) && has_text(v))
        mac_define(mp, dstr_cstr(n->value.text), dstr_cstr(v->value.text));
}

void act_undef(DSTR *, const ACT_EXTRA *)
{
    if (MACRO_PP *mp = pp(); mp && stmt.text1)
        mac_undefine(mp, dstr_cstr(stmt.text1));
}

void act_macro(DSTR *label, const ACT_EXTRA *)
{
    MACRO_PP *mp = pp();
    if (!mp)
        return;
    // A MACRO without a label gets a placeholder name, so its body is recorded like that of a
    // named one.
    std::string name = label ? dstr_cstr(label) : "**inserted label**";
    def_level(1);
    std::vector<std::string> formals;
    // Arguments without text are skipped and leave no gap: the later formals move up, and mac_call
    // pairs formals and actuals by position.
    for (int32_t i = 0; DIR_ARG *a = nth_arg(i); i++)
        if (has_text(a))
            formals.push_back(dstr_cstr(a->value.text));
    // Must come before act_record_body: it sets def_depth to 1, and the reading loop there runs
    // only while that depth is above zero.
    mac_begin_macro(mp, name, std::move(formals));
    act_record_body(name.c_str());
    def_level(0);
}

void act_pmacro(DSTR *, const ACT_EXTRA *)
{
    MACRO_PP *mp = pp();
    if (!mp)
        return;
    for (int32_t i = 0; DIR_ARG *a = nth_arg(i); i++)
        if (a->kind == ARG_IDENT && a->value.text)
            mac_purge(mp, dstr_cstr(a->value.text));
}

void act_macro_call(DSTR *, const ACT_EXTRA *x)
{
    MACRO_PP *mp = pp();
    MAC_DEF *def = x ? static_cast<MAC_DEF *>(x->macro) : nullptr;
    if (!mp || !def)
        return;
    exp_level(1);
    // The arguments are taken as raw text from the call line, not from the parsed statement, and
    // are copied into strings before mac_call makes the new expansion the innermost one.
    std::vector<std::string> args = mac_split_args(mp, rest_of_line());
    mac_call(mp, def, std::move(args));
    drop_line();
}

void end_expansion(int exit_flag)
{
    MACRO_PP *mp = pp();
    if (!mp)
        return;
    if (LISTING *l = listing())
        lst_mark_macro_end(l);
    // The listing level drops only when the expansion is really over. A DUP with repetitions left
    // returns 0 here, so for DUP 3 the first two ENDMs keep the level and the third lowers it.
    if (mac_end_expansion(mp, exit_flag))
        exp_level(0);
}

void define_label(DSTR *label)
{
    if (label)
        act_define_label(label);
}

void start_dup(MACRO_PP *mp)
{
    // The level is raised only if a first repetition exists. A DUP with count 0 records its body
    // but leaves the level alone.
    if (mac_start_dup(mp))
        exp_level(1);
}

// Records and starts a DUP: the setup runs between the label and the body.
template <class SETUP>
void dup_action(DSTR *label, int32_t keyword, const char *dflt, SETUP setup)
{
    MACRO_PP *mp = pp();
    if (!mp)
        return;
    def_level(1);
    // The label is defined before the setup runs, so it exists even if the setup then refuses the
    // DUP.
    define_label(label);
    if (!setup(mp)) {
        def_level(0);
        drop_line();
        return;
    }
    // The body is read even when nothing will be repeated: after a DUPF with an empty range the
    // lines are consumed and thrown away, and start_dup then finds no record to start.
    act_record_body(mac_kw(mp, keyword, dflt));
    def_level(0);
    start_dup(mp);
}

void act_dup(DSTR *label, const ACT_EXTRA *)
{
    dup_action(label, MK_DUP, "DUP", [](MACRO_PP *mp) {
        mac_dup_setup(mp, static_cast<EXPR_N *>(stmt.expr1));
        return true;
    });
}

void act_dupa(DSTR *label, const ACT_EXTRA *)
{
    dup_action(label, MK_DUPA, "DUPA", [](MACRO_PP *mp) {
        std::vector<std::string> items = mac_split_args(mp, rest_of_line());
        if (items.empty()) {
            mac_msg(mp, 'E', 267, "DUPA");
            return false;
        }
        // The first item is the formal and the rest are its values: "X,1,2" gives formal X and two
        // repetitions, with 1 and then 2.
        std::string formal = items.front();
        items.erase(items.begin());
        check_formal(mp, formal);
        mac_dupa_setup(mp, formal, std::move(items));
        return true;
    });
    drop_line();
}

void act_dupc(DSTR *label, const ACT_EXTRA *)
{
    dup_action(label, MK_DUPC, "DUPC", [](MACRO_PP *mp) {
        std::string formal = text_of(stmt.text1);
        check_formal(mp, formal);
        mac_dupc_setup(mp, formal, text_of(stmt.text2));
        return true;
    });
}

void act_dupf(DSTR *label, const ACT_EXTRA *)
{
    dup_action(label, MK_DUPF, "DUPF", [](MACRO_PP *mp) {
        std::string formal = text_of(stmt.text1);
        check_formal(mp, formal);
        // The increment is the optional first list argument, while start and end come from expr1
        // and expr2. A null step makes mac_dupf_setup count by 1.
        DIR_ARG *inc = nth_arg(0);
        EXPR_N *step = inc && inc->kind == ARG_EXPR ? static_cast<EXPR_N *>(inc->value.expr)
                                                    : nullptr;
        mac_dupf_setup(mp, formal, static_cast<EXPR_N *>(stmt.expr1),
                       static_cast<EXPR_N *>(stmt.expr2), step);
        return true;
    });
}

void act_if(DSTR *, const ACT_EXTRA *)
{
    mark_cond();
    if (MACRO_PP *mp = pp())
        mac_if(mp, cur_source_pos(), static_cast<EXPR_N *>(stmt.expr1));
}

void act_elif(DSTR *, const ACT_EXTRA *)
{
    mark_cond();
    if (MACRO_PP *mp = pp())
        mac_elif(mp, cur_source_pos(), static_cast<EXPR_N *>(stmt.expr1));
}

void act_else(DSTR *, const ACT_EXTRA *)
{
    mark_cond();
    if (MACRO_PP *mp = pp())
        mac_else(mp, cur_source_pos());
}

void act_endif(DSTR *, const ACT_EXTRA *)
{
    mark_cond();
    if (MACRO_PP *mp = pp())
        mac_endif(mp, cur_source_pos());
}

// Scanner entries.
int s_expanding(MACRO_PP *mp) { return mac_expanding(mp); }
int s_reading_source(MACRO_PP *mp) { return mac_reading_source(mp); }
const char *s_subst_line(MACRO_PP *mp, const char *line) { return mac_subst_line(mp, line); }
const char *s_next_line(MACRO_PP *mp) { return mac_next_line(mp); }

int s_line_filter(MACRO_PP *mp, const char *line, int32_t global)
{
    // The answer is turned round for the scanner: a nonzero result of mac_line_filter becomes 0,
    // and zero becomes 1.
    return mac_line_filter(mp, (uint32_t)global, line) ? 0 : 1;
}

const char *s_find_define(MACRO_PP *mp, const char *word)
{
    // A quick test that spares the full lookup for words that cannot be DEFINE symbols.
    if (!mac_define_may_exist(mp, word, std::strlen(word)))
        return nullptr;
    const std::string *v = mac_find_define(mp, word);
    return v ? v->c_str() : nullptr;
}

const char *s_subst_defines(MACRO_PP *mp, const char *text)
{
    // Null tells the scanner that there is no replacement text. Otherwise the result lives in
    // out_define and holds only until that buffer is written again.
    if (!mac_subst_defines(mp, text, mp->out_define))
        return nullptr;
    return mp->out_define.c_str();
}

void *s_find_macro(MACRO_PP *mp, const char *word)
{
    // mac_begin_macro sets a bit per name and remove_macro does not clear it, so a positive quick
    // test still needs the real lookup.
    if (mp->macros.empty() || !mac_macro_may_exist(mp, word, std::strlen(word)))
        return nullptr;
    return mac_find_macro(mp, word);
}

// Parser entries.
int p_is_generated(const char *name)
{
    return pp() ? mac_is_local_label(pp(), name) : 0;
}

int p_has_define(const char *text)
{
    return pp() && mac_find_define(pp(), text) ? 1 : 0;
}

int p_expanding(void)
{
    return mac_expanding(pp());
}

int p_has_arg(void *expr)
{
    return pp() ? mac_fn_arg(pp(), static_cast<EXPR_N *>(expr)) : 0;
}

int32_t p_arg_count(void)
{
    return pp() ? mac_fn_cnt(pp()) : 0;
}

// Source pass entries.
void src_define(MACRO_PP *mp, DSTR *name, DSTR *value)
{
    // A symbol given without a value is defined as "1".
    if (mp && name)
        mac_define(mp, dstr_cstr(name), value ? dstr_cstr(value) : "1");
}

void src_undefine(MACRO_PP *mp, DSTR *name)
{
    if (mp && name)
        mac_undefine(mp, dstr_cstr(name));
}

} // namespace

// Feeds source lines to the open definition until its ENDM, and returns with the definition closed
// in every case where a preprocessor exists. The caller must have opened it through
// mac_begin_macro or one of the DUP setups. The name is used only in the message about a missing
// ENDM.
void act_record_body(const char *name)
{
    MACRO_PP *mp = pp();
    SCANNER *s = scanner();
    if (!mp)
        return;
    // A definition that begins inside an expansion ends with that
    // expansion's body: reading on would start the next repetition of a
    // DUP body, which the definition takes in again, without end.
    const MAC_EXP *inside = mp->expansions.empty() ? nullptr : mp->expansions.back();
    while (mac_defining(mp)) {
        // Tested before reading, so that no line beyond the enclosing body is fetched. The
        // expansion may already be gone by now; mac_body_read only compares the pointer with the
        // live ones.
        if (inside && mac_body_read(mp, inside))
            break;
        const char *line = s ? scan_read_line(s) : nullptr;
        if (!line)
            break;
        mac_record_line(mp, line);
    }
    if (mac_defining(mp)) {
        // One closing line per open level; a DEFINE symbol may have renamed
        // the keyword in recorded lines, so the definition is then closed
        // outright.
        std::string endm = std::string(mac_kw(mp, MK_ENDM, "ENDM")) + "\n";
        // The count is copied because mac_record_line lowers def_depth itself. With depth 2 the
        // first added line closes the inner definition and stays in the body as its ENDM, and the
        // second closes the outer one. The copy also bounds the loop when the keyword is not
        // recognised.
        for (int32_t open = mp->def_depth; open > 0 && mac_defining(mp); open--)
            mac_record_line(mp, endm.c_str());
        if (mac_defining(mp))
            mac_close_definition(mp);
        mac_msg(mp, 'E', 260, name ? name : "");
    }
    if (s)
        scan_skip_line(s);
}

// Connects the preprocessor by filling the scanner, parser and source pass tables. Functions whose
// signature already fits are stored directly; the others go through the small adapters above.
void mac_setup(void)
{
    SCAN_SERVICES &s = scan_services;
    s.mac_expanding = s_expanding;
    s.mac_reading_source = s_reading_source;
    s.mac_subst_line = s_subst_line;
    s.mac_next_line = s_next_line;
    s.mac_line_filter = s_line_filter;
    s.mac_find_define = s_find_define;
    s.mac_subst_defines = s_subst_defines;
    s.mac_find_macro = s_find_macro;
    s.mac_include_push = mac_include_push;
    s.mac_include_pop = mac_include_pop;
    s.mac_set_alphabets = mac_set_alphabets;
    s.mac_set_keywords = mac_set_keywords;

    PARSE_SERVICES &p = parse_services;
    p.mac_is_generated = p_is_generated;
    p.mac_has_define = p_has_define;
    p.mac_expanding = p_expanding;
    p.mac_has_arg = p_has_arg;
    p.mac_arg_count = p_arg_count;
    grammar_action_fn *a = p.actions;
    a[ACT_DEFINE] = act_define;
    a[ACT_UNDEF] = act_undef;
    a[ACT_MACRO] = act_macro;
    a[ACT_PMACRO] = act_pmacro;
    a[ACT_MACRO_CALL] = act_macro_call;
    // ENDM and EXITM differ only in the flag, which makes EXITM discard the IFs opened in the
    // expansion. An ENDM inside a body being recorded does not get here, as act_record_body takes
    // those lines straight from the scanner.
    a[ACT_ENDM] = [](DSTR *, const ACT_EXTRA *) { end_expansion(0); };
    a[ACT_EXITM] = [](DSTR *, const ACT_EXTRA *) { end_expansion(1); };
    a[ACT_DUP] = act_dup;
    a[ACT_DUPA] = act_dupa;
    a[ACT_DUPC] = act_dupc;
    a[ACT_DUPF] = act_dupf;
    a[ACT_IF] = act_if;
    a[ACT_ELIF] = act_elif;
    a[ACT_ELSE] = act_else;
    a[ACT_ENDIF] = act_endif;

    src_services.mac_create = mac_create;
    src_services.mac_define = src_define;
    src_services.mac_undefine = src_undefine;
    src_services.mac_check_open_ifs = mac_check_open_ifs;
    src_services.mac_destroy = mac_destroy;
}
