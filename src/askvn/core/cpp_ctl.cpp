// C-style control lines: dispatch, the conditionals with the skipping of
// false regions, #if expressions, #define, #undef, #line, #error, #pragma
// and #include, and the directives that compute definitions: #redef,
// #eval and #for.
#include "cpp.h"

#include "expr.h"
#include "parse.h"
#include "scan.h"
#include "sym.h"
#include "util.h"
#include "xp.h"

#include <cstring>

namespace {

// The order matters: a directive is ignored when the skip state exceeds its code. D_SKIPPING is
// 10, so codes 0 to 9 are passed over in a false region, while the conditionals from 11 on are
// still followed. A state of 0 exceeds no code.
enum {
    D_DEFINE = 0, D_UNDEF = 1, D_REDEF = 2, D_EVAL = 3, D_LINE = 4, D_NONAME = 5, D_ERROR = 6,
    D_INCLUDE = 7, D_PRAGMA = 8, D_FOR = 9, D_SKIPPING = 10, D_IF = 11, D_IFDEF = 12,
    D_IFNDEF = 13, D_ELSE = 14, D_ELIF = 15, D_ENDIF = 16, D_OTHER = 17
};

// Lives for one cpp_control call. state is 0 or D_SKIPPING, and level is the depth of the
// conditional that began the skipping; what must outlast the call is kept in the levels of
// CPP_STATE.
struct CPP_SKIP {
    int state = 0;
    int32_t level = 0;
};

const struct {
    const char *name;
    int code;
} k_directives[] = {
    {"define", D_DEFINE}, {"undef", D_UNDEF}, {"redef", D_REDEF}, {"eval", D_EVAL},
    {"line", D_LINE}, {"error", D_ERROR}, {"include", D_INCLUDE}, {"pragma", D_PRAGMA},
    {"for", D_FOR}, {"if", D_IF}, {"ifdef", D_IFDEF}, {"ifndef", D_IFNDEF},
    {"else", D_ELSE}, {"elif", D_ELIF}, {"endif", D_ENDIF},
};

// Newlines count as white space here, so this also crosses the line breaks that continued lines
// leave in the text.
void skip_ws(const std::string &t, size_t &i)
{
    while (i < t.size() && (cpp_white((unsigned char)t[i]) || t[i] == CPP_SEP))
        i++;
}

// Answers an empty string and leaves i in place when no name starts there.
std::string name_at(const std::string &t, size_t &i)
{
    size_t b = i;
    if (i < t.size() && cpp_name_start((unsigned char)t[i]))
        while (i < t.size() && cpp_name_cont((unsigned char)t[i]))
            i++;
    return t.substr(b, i - b);
}

void trailing_check(CPP_STATE *c, const std::string &t, size_t i)
{
    skip_ws(t, i);
    if (i < t.size())
        cpp_msg(c, 'W', 143, "unexpected text after control");
}

// State of the conditional at the current depth: 1 before any #else, 2 once #elif has closed a
// branch that was read, 3 after #else. The reference points into a vector that may grow on a later
// call, so it must not be held across a change of depth.
int &level_state(CPP_STATE *c)
{
    if (c->levels.size() <= (size_t)c->depth)
        c->levels.resize((size_t)c->depth + 1, 0);
    return c->levels[(size_t)c->depth];
}

// The value of a folded constant; false when it is none.
bool constant_value(EXPR_N *e, int32_t *v)
{
    // The expression is folded in place, and below a float or string may be turned into a number.
    // Callers that need the original must pass a copy.
    exp_fold(e, expr_value_fn, &mf_tables);
    if (exp_is_number(e)) {
        *v = cnv_to_int(e);
        return true;
    }
    if ((e->code == EXPR_FLOAT || e->code == EXPR_STRING) && expr_to_number(e) == 0 &&
        exp_is_number(e)) {
        *v = cnv_to_int(e);
        return true;
    }
    return false;
}

void do_if(CPP_STATE *c, CPP_SKIP &sk, const std::string &rest)
{
    // Depth and state are recorded even inside a skipped region, so that the nested #endif is
    // matched to this #if. The expression itself is then not evaluated.
    c->depth++;
    level_state(c) = 1;
    if (sk.state)
        return;
    int32_t v = 0;
    int32_t used = cpp_expr_value(c, rest.c_str(), &v);
    // A failed parse gives used 0 and makes the region false. An expression that parses but is not
    // constant leaves v at 1, so its region is read.
    if (used == 0 || v == 0) {
        sk.state = D_SKIPPING;
        sk.level = c->depth;
    }
    trailing_check(c, rest, (size_t)used);
}

void do_ifdef(CPP_STATE *c, CPP_SKIP &sk, const std::string &rest, bool want)
{
    c->depth++;
    level_state(c) = 1;
    if (sk.state)
        return;
    size_t i = 0;
    skip_ws(rest, i);
    std::string name = name_at(rest, i);
    // Without a name the region is read as if the test held; the depth is already counted, so its
    // #endif still matches.
    if (name.empty())
        return;
    if (cpp_exists(c, name) != want) {
        sk.state = D_SKIPPING;
        sk.level = c->depth;
    }
}

void do_elif(CPP_STATE *c, CPP_SKIP &sk, const std::string &rest)
{
    int st = c->depth > 0 ? level_state(c) : 0;
    // With no skipping under way, the branch just ended was the one read, so state 2 shuts out all
    // later branches. While this conditional's own level is being skipped, no branch has been
    // chosen yet and the expression decides. A skip begun further out is left alone.
    if (st == 1) {
        if (!sk.state) {
            level_state(c) = 2;
            sk.state = D_SKIPPING;
            sk.level = c->depth;
        } else if (sk.level == c->depth) {
            int32_t v = 0;
            int32_t used = cpp_expr_value(c, rest.c_str(), &v);
            // The state stays 1 when this branch is chosen; the next #elif then finds no skipping
            // and moves it to 2.
            if (used > 0 && v != 0)
                sk.state = 0;
            trailing_check(c, rest, (size_t)used);
        }
        return;
    }
    if (st == 2)
        return;
    cpp_msg(c, 'E', 269, "#elif", "#if");
}

void do_else(CPP_STATE *c, CPP_SKIP &sk, const std::string &rest)
{
    int st = c->depth > 0 ? level_state(c) : 0;
    // For "#if 0" at depth 1 the skip level is 1, so #else ends the skipping; for "#if 1" it
    // starts it. If an outer conditional began the skip, only the state changes.
    if (st == 1) {
        if (!sk.state || sk.level == c->depth) {
            sk.level = c->depth;
            sk.state = sk.state ? 0 : D_SKIPPING;
        }
        level_state(c) = 3;
    } else if (st == 2) {
        // A branch has already been read, so skipping goes on through this one. State 3 makes
        // another #else or #elif an error.
        level_state(c) = 3;
    } else {
        cpp_msg(c, 'E', 269, "#else", "#if");
    }
    trailing_check(c, rest, 0);
}

void do_endif(CPP_STATE *c, CPP_SKIP &sk, const std::string &rest)
{
    // The comparison comes before the depth is lowered. With a skip begun at level 1, an #endif at
    // depth 2 closes only the nested conditional.
    if (sk.state && c->depth == sk.level) {
        sk.state = 0;
        sk.level = 0;
    }
    if (c->depth > 0)
        c->depth--;
    else
        cpp_msg(c, 'E', 270, "#endif", "#if");
    trailing_check(c, rest, 0);
}

void do_define(CPP_STATE *c, const std::string &rest)
{
    size_t i = 0;
    std::string name = name_at(rest, i);
    if (name.empty()) {
        cpp_msg(c, 'E', 302);
        return;
    }
    std::string name_text = name;
    // Only a parenthesis directly after the name starts a parameter list: "#define F (x)" defines
    // a plain macro with the body "(x)". An empty list is accepted.
    if (i < rest.size() && rest[i] == '(') {
        std::string params;
        bool bad = false;
        i++;
        for (;;) {
            skip_ws(rest, i);
            if (i < rest.size() && rest[i] == ')')
                break;
            std::string p = name_at(rest, i);
            if (p.empty()) {
                bad = true;
                break;
            }
            params += p;
            if (i < rest.size() && rest[i] == ',') {
                params += ',';
                i++;
                continue;
            }
            break;
        }
        if (!bad && i < rest.size() && rest[i] == ')')
            i++;
        else
            bad = true;
        // A malformed list is reported, but the macro is still defined with the parameters read so
        // far.
        if (bad)
            cpp_msg(c, 'E', 303);
        name_text += "(" + params;
    }
    // One white-space character separates name and body; any further ones belong to the body.
    if (i < rest.size() && cpp_white((unsigned char)rest[i]))
        i++;
    cpp_define(c, name_text, rest.substr(i), 0);
}

void do_undef(CPP_STATE *c, const std::string &rest)
{
    size_t i = 0;
    std::string name = name_at(rest, i);
    // The removal is repeated until cpp_remove answers 0.
    if (!name.empty())
        while (cpp_remove(c, name)) {
        }
    trailing_check(c, rest, i);
}

void do_line(CPP_STATE *c, const std::string &rest)
{
    SCANNER *s = c->scanner;
    size_t i = 0;
    int64_t number = 0;
    bool have = false;
    if (i < rest.size() && rest[i] >= '0' && rest[i] <= '9') {
        if (s) {
            TOKEN t{};
            t.text = dstr_new(16);
            int32_t n = scan_number(s, rest.c_str(), &t);
            if (n > 0 && t.value) {
                have = true;
                if (t.value->code == TV_REAL) {
                    // A real is brought into range before conversion: NaN gives 0, and values
                    // above the 32-bit maximum give that maximum.
                    double d = t.value->real;
                    number = d != d ? 0 : d > 2147483647.0 ? INT32_MAX : (int64_t)d;
                } else {
                    number = (int64_t)(int32_t)(uint32_t)tokval_uint(t.value);
                }
                i = (size_t)n;
            }
            tok_clear(&t);
            dstr_free(t.text);
        } else {
            have = true;
            // Clamping after each digit keeps the 64-bit product from overflowing, however many
            // digits follow.
            while (i < rest.size() && rest[i] >= '0' && rest[i] <= '9')
                number = number * 10 + (rest[i++] - '0'), number = number > INT32_MAX ? INT32_MAX : number;
        }
    }
    // Without a number nothing changes, so a lone "#" has no effect.
    if (!have)
        return;
    if (s && s->include)
        s->include->line_offset = (int32_t)(number - s->include->lines - 1);
    skip_ws(rest, i);
    if (i < rest.size() && (rest[i] == '"' || rest[i] == '\'')) {
        char q = rest[i++];
        std::string file;
        bool closed = false;
        while (i < rest.size() && rest[i] != '\n') {
            if (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] != '\n') {
                file += rest[i + 1];
                i += 2;
                continue;
            }
            if (rest[i] == q) {
                closed = true;
                i++;
                break;
            }
            file += rest[i++];
        }
        // An unclosed name is reported and dropped, but the line number set above stays in force.
        if (!closed) {
            cpp_msg(c, 'E', 257);
            return;
        }
        // file is a local string, so its text is interned before msg_name refers to it.
        if (s && s->include)
            s->include->msg_name = txt_intern_cstr(file.c_str());
    }
    trailing_check(c, rest, i);
}

// Reads its operand straight from the input, unlike the directives that work on a collected line.
// Leading names are expanded until one yields text, and names that do not expand are passed over.
void do_include(CPP_STATE *c)
{
    for (;;) {
        std::string name;
        if (!cpp_read_name(c, name))
            break;
        if (cpp_expand(c, name))
            break;
        cpp_skip_blanks(c, nullptr, false);
    }
    cpp_skip_blanks(c, nullptr, false);
    int open = c->cur;
    if (open != '"' && open != '\'' && open != '<')
        return;
    int close = open == '<' ? '>' : open;
    std::string file;
    bool closed = false;
    // With the guard on, a double slash inside the file name is not taken for a comment.
    c->comment_guard = 1;
    for (;;) {
        int ch = cpp_next(c);
        if (ch == 0 || ch == '\n')
            break;
        if (ch == close) {
            closed = true;
            cpp_next(c);
            break;
        }
        if (ch != CPP_SEP)
            file += (char)ch;
    }
    c->comment_guard = 0;
    if (!closed)
        return;
    // The line is used up before the file is opened, because further physical lines come from
    // whatever file the scanner then has current.
    std::string ignored;
    cpp_rest_of_line(c, ignored, true);
    if (c->include)
        c->include(file.c_str(), open == '<');
}

// The name that #redef or #eval defines; E302 without one.
std::string target_name(CPP_STATE *c, const std::string &rest, size_t &i)
{
    skip_ws(rest, i);
    std::string name = name_at(rest, i);
    if (name.empty())
        cpp_msg(c, 'E', 302);
    return name;
}

void do_redef(CPP_STATE *c, const std::string &rest)
{
    size_t i = 0;
    std::string name = target_name(c, rest, i);
    if (name.empty())
        return;
    // The line was expanded, except for the target name, before this removal, so a new body may
    // use the old value. With N defined as 2, "#redef N N+1" stores a text that reads 2+1 apart
    // from blanks.
    while (cpp_remove(c, name)) {
    }
    if (i < rest.size() && cpp_white((unsigned char)rest[i]))
        i++;
    cpp_define(c, name, rest.substr(i), 0);
}

void do_eval(CPP_STATE *c, const std::string &rest)
{
    size_t i = 0;
    std::string name = target_name(c, rest, i);
    if (name.empty())
        return;
    skip_ws(rest, i);
    if (i < rest.size() && rest[i] == '=') {
        i++;
        skip_ws(rest, i);
    }
    // The old value has already been substituted in rest. If the parse below yields no tree, the
    // name stays undefined.
    while (cpp_remove(c, name)) {
    }
    DSTR *err = dstr_new(64);
    int32_t used = 0, epos = 0;
    XP_NODE *tree = xp_parse(rest.c_str() + i, &used, &epos, err, c->scanner);
    if (dstr_len(err) > 0)
        cpp_msg(c, 'E', 245, dstr_cstr(err));
    if (tree) {
        EXPR_N *e = xp_to_i3e(tree, cpp_expr_name, c);
        // A result that is not constant is reported and the name is defined as 0. With N at 2,
        // "#eval N N+1" stores the computed 3, where #redef would keep the sum as text.
        std::string value = "0";
        int r = e ? exp_fold(e, expr_value_fn, &mf_tables) : 1;
        bool constant = e && (r == 0 || r == 2) &&
                        (exp_is_number(e) || e->code == EXPR_FLOAT || e->code == EXPR_STRING);
        if (!constant) {
            cpp_msg(c, 'E', 245, "the expression is not a constant value");
        } else if (DSTR *t = expr_to_text(e, 0)) {
            value = dstr_cstr(t);
        }
        cpp_define(c, name, value, 0);
        if (e)
            exp_free(e);
        xp_free(tree);
    }
    dstr_free(err);
}

void do_for(CPP_STATE *c, const std::string &rest)
{
    size_t i = 0;
    skip_ws(rest, i);
    std::string var = name_at(rest, i);
    if (var.empty())
        return;
    skip_ws(rest, i);
    // name_at moves i past the word as it is compared, so the list is parsed from just behind
    // "in".
    if (name_at(rest, i) != "in") {
        cpp_msg(c, 'E', 308, "missing `in' between identifier and list comprehension of `#for' control");
        return;
    }
    DSTR *err = dstr_new(64);
    int32_t used = 0, epos = 0;
    XP_LIST *list = xp_parse_list(rest.c_str() + i, &used, &epos, err, c->scanner);
    if (dstr_len(err) > 0)
        cpp_msg(c, 'E', 308, dstr_cstr(err));
    PVEC *values = nullptr;
    if (list) {
        DSTR *err2 = dstr_new(64);
        values = xp_eval_list(list, err2, cpp_expr_name, c);
        if (dstr_len(err2) > 0)
            cpp_msg(c, 'E', 308, dstr_cstr(err2));
        dstr_free(err2);
        xp_list_free(list);
    }
    if (values) {
        // The loop body is whatever follows the part that the list parser used.
        size_t b = i + (size_t)(used > 0 ? used : 0);
        cpp_for_expand(c, values, var, b < rest.size() ? rest.substr(b) : std::string());
        // cpp_for_expand has turned the values into text by now, so the expressions and their
        // vector can be released here.
        for (int32_t k = 0; k < pvec_count(values); k++)
            exp_free(static_cast<EXPR_N *>(pvec_get(values, k)));
        pvec_free(values);
    }
    dstr_free(err);
}

int directive_code(const std::string &name)
{
    if (name.empty())
        return D_NONAME;
    for (const auto &d : k_directives)
        if (name == d.name)
            return d.code;
    return D_OTHER;
}

// Entered with the "#" current. The line is consumed before the skip test, so input moves on in a
// false region too. Readers leave either the newline or a blank current, and cpp_control copes
// with both.
void cpp_directive(CPP_STATE *c, CPP_SKIP &sk)
{
    cpp_next(c);
    cpp_skip_blanks(c, nullptr, false);
    std::string name;
    cpp_read_name(c, name);
    cpp_skip_blanks(c, nullptr, false);
    int code = directive_code(name);
    std::string rest;
    switch (code) {
    case D_INCLUDE:
        // #include needs its own skip test because do_include both reads the operand and opens the
        // file.
        if (sk.state > code)
            cpp_rest_of_line(c, rest, true);
        else
            do_include(c);
        return;
    // The target of #redef and #eval stays unexpanded, as do the variable and the "in" of #for.
    // #if and #elif expand all names, and the default case takes the text raw, so a #define body
    // is expanded only on use.
    case D_REDEF: case D_EVAL: cpp_read_line(c, rest, 1, 1, 0); break;
    case D_FOR: cpp_read_line(c, rest, 1, 2, 1); break;
    case D_IF: case D_ELIF: cpp_read_line(c, rest, 1, 0, 0); break;
    default: cpp_rest_of_line(c, rest, true); break;
    }
    if (sk.state > code)
        return;
    switch (code) {
    case D_DEFINE: do_define(c, rest); break;
    case D_UNDEF: do_undef(c, rest); break;
    case D_REDEF: do_redef(c, rest); break;
    case D_EVAL: do_eval(c, rest); break;
    case D_LINE: case D_NONAME: do_line(c, rest); break;
    case D_ERROR: {
        size_t i = 0;
        skip_ws(rest, i);
        std::string text = rest.substr(i);
        // Continued lines leave newlines in the text; blanks keep the message on one line.
        for (char &ch : text)
            if (ch == '\n')
                ch = ' ';
        cpp_msg(c, 'E', 301, text.c_str());
        break;
    }
    case D_PRAGMA:
        if (scan_services.pragma_hook)
            scan_services.pragma_hook((rest + "\n").c_str());
        break;
    case D_FOR: do_for(c, rest); break;
    case D_IF: do_if(c, sk, rest); break;
    case D_IFDEF: do_ifdef(c, sk, rest, true); break;
    case D_IFNDEF: do_ifdef(c, sk, rest, false); break;
    case D_ELSE: do_else(c, sk, rest); break;
    case D_ELIF: do_elif(c, sk, rest); break;
    case D_ENDIF: do_endif(c, sk, rest); break;
    default: break;
    }
}

} // namespace

// Carries out one directive and returns if reading may go on. If it started a skip, the loop runs
// through the following lines until a directive clears the state or the input ends.
void cpp_control(CPP_STATE *c)
{
    CPP_SKIP sk;
    for (;;) {
        cpp_skip_blanks(c, nullptr, false);
        if (c->cur == '#') {
            cpp_directive(c, sk);
            if (sk.state == 0)
                return;
            if (c->cur == '\n')
                cpp_next(c);
        } else {
            // Skipped lines still pass through cpp_next, which removes comments, so an #endif
            // inside a comment does not end the region.
            while (c->cur != 0 && c->cur != '\n')
                cpp_next(c);
            if (c->cur == '\n')
                cpp_next(c);
        }
        if (c->cur == 0)
            return;
    }
}

// Answers how many characters of text the expression took, or 0 when it could not be parsed. value
// is preset to 1 and keeps that when the expression is not constant, which is reported.
int32_t cpp_expr_value(CPP_STATE *c, const char *text, int32_t *value)
{
    *value = 1;
    DSTR *err = dstr_new(64);
    int32_t used = 0, epos = 0;
    XP_NODE *tree = xp_parse(text, &used, &epos, err, c->scanner);
    if (dstr_len(err) > 0) {
        cpp_msg(c, 'E', 245, dstr_cstr(err));
        xp_free(tree);
        dstr_free(err);
        return 0;
    }
    dstr_free(err);
    if (!tree)
        return 0;
    EXPR_N *e = xp_to_i3e(tree, cpp_expr_name, c);
    xp_free(tree);
    int32_t v = 0;
    if (e && constant_value(e, &v))
        *value = v;
    else
        cpp_msg(c, 'E', 245, "the expression is not a constant value");
    if (e)
        exp_free(e);
    return used;
}

// Resolves names left after macro expansion as assembler symbols. The answer is a new expression
// that the caller owns; an unknown or non-constant symbol is reported and becomes 0.
EXPR_N *cpp_expr_name(const char *name, void *arg)
{
    CPP_STATE *c = static_cast<CPP_STATE *>(arg);
    ASM_SYM *s = lbl_find(name);
    if (s && s->value) {
        // The test runs on a copy because constant_value changes what it is given; the symbol's
        // own value stays as it was and is copied afresh for the answer.
        EXPR_N *copy = exp_copy(s->value);
        int32_t v = 0;
        if (constant_value(copy, &v)) {
            exp_free(copy);
            return exp_copy(s->value);
        }
        exp_free(copy);
    }
    if (c)
        cpp_msg(c, 'E', 305, name);
    exp_push_int(0);
    return exp_pop();
}

// Turns the loop into a temporary macro with one call per value, pushed in front of the input. For
// the first loop with values 1 and 2 the text holds ____For0(1) and ____For0(2) on separate lines,
// then the #undef that removes the macro.
void cpp_for_expand(CPP_STATE *c, PVEC *values, const std::string &var, const std::string &body)
{
    std::string macro = "____For" + std::to_string(c->for_counter);
    cpp_define(c, macro + "(" + var + ") ", body, 1);
    std::string text;
    for (int32_t k = 0; k < pvec_count(values); k++) {
        EXPR_N *e = static_cast<EXPR_N *>(pvec_get(values, k));
        int32_t v = 0;
        // A value that is not constant ends the list, but the calls already built are still
        // pushed.
        if (!e || !constant_value(e, &v)) {
            cpp_msg(c, 'E', 308, "one of the derived values is not a constant");
            break;
        }
        DSTR *t = expr_to_text(e, 0);
        text += macro + "(" + (t ? dstr_cstr(t) : "0") + ")\n";
    }
    // The leading newline puts #undef at the start of a line, where cpp_get_line recognises it as
    // a control line.
    text += "\n#undef " + macro + "\n";
    cpp_push_copy(c, text);
    // Counting up gives a #for inside the body its own macro name, as the body is read only after
    // this.
    c->for_counter++;
}

// -------------------------------------------------------------- wiring

namespace {

// The state starts without a scanner; cpp_attach supplies it before lines are read.
CPP_STATE *src_create(ASM_CONTEXT *ctx, MSG_OBJ *msgs)
{
    return cpp_create(ctx, nullptr, msgs);
}

// A null value defines the name as 1, while an empty string gives an empty body.
void src_define(CPP_STATE *c, const char *name, const char *value)
{
    if (c && name)
        cpp_define(c, name, value ? value : "1", 0);
}

} // namespace

// Fills the service tables through which the source and scanner code reach the preprocessor, so it
// has to run before they are used.
void cpp_setup(void)
{
    src_services.cpp_create = src_create;
    src_services.cpp_define = src_define;
    src_services.cpp_destroy = cpp_destroy;
    scan_services.cpp_get_line = cpp_get_line;
    scan_services.cpp_attach = cpp_attach;
}
