// The grammar of the assembly language: the input and its lines, labels
// and statements, the directive and control forms with the operands they
// hand to their actions, and expressions by precedence climbing.
#include "parse.h"

#include "cont.h"
#include "mmi.h"
#include "msg.h"
#include "operators.h"
#include "util.h"

#include <cstring>
#include <initializer_list>

// Parses the input line by line. rule_line looks at the current token and the one after it, then
// hands the line to the instruction, statement or control path. Statement rules gather operands in
// stmt and call an action by number, and the action finds its operands there. stmt is emptied when
// a statement starts, not after its action, so it holds one statement at a time. Expressions are
// built on a stack behind parse_services, while g_pushed counts its entries here. Errors are
// handled by ll_error and ll_skip, guided by the Follow objects alive at that moment.
STMT_HOLDERS stmt;
// An empty entry is tolerated by the wrappers below: the action is skipped, a push is still
// counted and a popped tree is null, so the grammar runs the same way with layers absent.
PARSE_SERVICES parse_services;

namespace {

// While an instance lives, its tokens and token sets are places where
// error recovery may resume.
class Follow {
public:
    // Raises a counter for each token class and set instead of setting a flag, so nested rules can
    // name the same token and the inner one's end leaves the outer one's claim standing. At most
    // four tokens and two sets are taken, further ones are silently ignored, and so is a token
    // without a class.
    Follow(std::initializer_list<int32_t> tokens, std::initializer_list<int> sets = {})
    {
        for (int32_t t : tokens)
            if (ntok_ < 4 && ll_class_of(t) >= 0)
                ll.ll_tcount[classes_[ntok_++] = ll_class_of(t)]++;
        for (int s : sets)
            if (nset_ < 2)
                ll.ll_scount[sets_[nset_++] = s]++;
    }
    // Takes back exactly what the constructor counted, from the saved classes. This runs on every
    // return of the enclosing rule, which is why the rules can leave early without any cleanup of
    // their own.
    ~Follow()
    {
        for (int i = 0; i < ntok_; i++)
            ll.ll_tcount[classes_[i]]--;
        for (int i = 0; i < nset_; i++)
            ll.ll_scount[sets_[i]]--;
    }
    // A copy would lower the same counters a second time when it is destroyed.
    Follow(const Follow &) = delete;
    Follow &operator=(const Follow &) = delete;

private:
    int classes_[4] = {};
    int ntok_ = 0;
    int sets_[2] = {};
    int nset_ = 0;
};


SCANNER *scanner()
{
    return ll_scanner();
}

int32_t symb()
{
    return ll.ll_symb;
}

// Actions get a non-null extra even when the caller has none, so they can read its fields without
// a test. The label is only lent: rule_line frees it once the statement is done.
void run_action(GRAMMAR_ACTION a, DSTR *label, const ACT_EXTRA *extra = nullptr)
{
    static const ACT_EXTRA none = {nullptr, 0, nullptr};
    if (parse_services.actions[a])
        parse_services.actions[a](label, extra ? extra : &none);
}

bool is_line_end(int32_t t)
{
    return t == TK_NEWLINE || t == TK_END_INCLUDE || t == TK_EOF;
}

// Defined by exclusion: whatever may follow a label but is no directive, no control and no line
// end. A token added to SET_AFTER_LABEL therefore counts as an instruction start unless one of the
// other tests claims it.
bool instruction_start(int32_t t)
{
    return ll_in_set(SET_AFTER_LABEL, t) && !ll_in_set(SET_DIRECTIVE, t) && t != TK_TCONTROL &&
           !is_line_end(t);
}

bool expr_start(int32_t t)
{
    return ll_in_set(SET_EXPR_START, t);
}

// The expression stack as this grammar sees it: pushes are counted so that
// an expression that pushed nothing can be completed with 0.
int32_t g_pushed;

void push_int(int32_t v)
{
    g_pushed++;
    if (parse_services.exp_push_int)
        parse_services.exp_push_int(v);
}

void push_ushort(uint32_t v)
{
    g_pushed++;
    if (parse_services.exp_push_ushort)
        parse_services.exp_push_ushort(v);
}

void push_operator(int32_t code, int32_t operands)
{
    // An operator replaces its operands by one result: a binary one lowers the count by 1, a unary
    // one leaves it unchanged.
    g_pushed -= operands - 1;
    if (parse_services.exp_operator)
        parse_services.exp_operator(code, operands);
}

void *pop_tree()
{
    g_pushed--;
    return parse_services.exp_pop ? parse_services.exp_pop() : nullptr;
}

void free_tree(void *tree)
{
    if (tree && parse_services.exp_free)
        parse_services.exp_free(tree);
}

// Reads past a token that must be there (inserted when it is not).
void take(int32_t token)
{
    if (symb() != token)
        ll_error(token);
    ll_read();
}

// The newline that ends a statement; extra tokens are deleted.
void end_statement()
{
    Follow f({TK_NEWLINE, TK_END_INCLUDE});
    ll_skip();
}

DSTR *take_name()
{
    if (symb() != TK_IDENT)
        ll_error(TK_IDENT);
    // The text is fetched before ll_read, because the helper works on the current token. The
    // caller owns the string and must free it or store it in stmt, where stmt_clear frees it.
    DSTR *d = act_label_ident(0);
    ll_read();
    return d;
}

DSTR *take_string()
{
    if (symb() != TK_STRING)
        ll_error(TK_STRING);
    DSTR *d = act_string_text(0);
    ll_read();
    return d;
}

void append_text(int32_t kind, DSTR *text)
{
    // The item takes over the string, and dirarg_free releases it for both kinds passed here,
    // ARG_IDENT and ARG_STRING.
    DIR_ARG *a = dirarg_append(&stmt.args, kind);
    a->value.text = text;
}

void append_expr()
{
    // The item joins the list before its expression is parsed, so it keeps its place in the
    // operand order and holds a null tree until rule_expression returns.
    DIR_ARG *a = dirarg_append(&stmt.args, ARG_EXPR);
    a->value.expr = rule_expression();
}

void append_token(int32_t token, DSTR *text = nullptr)
{
    DIR_ARG *a = dirarg_append(&stmt.args, ARG_TOKEN);
    a->value.token = token;
    a->token_text = text;
}

void append_number()
{
    TOKEN *t = tok_peek(0);
    DIR_ARG *a = dirarg_append(&stmt.args, ARG_NUMBER);
    // Keeps the low 32 bits, so 0xFFFFFFFF is stored as -1. A token without a value, such as one
    // inserted by recovery, gives 0.
    a->value.number = t && t->value ? (int32_t)(uint32_t)tokval_uint(t->value) : 0;
    ll_read();
}

// name {, name}
void name_list(int32_t token = TK_IDENT)
{
    Follow f({','});
    for (;;) {
        if (token == TK_IDENT) {
            append_text(ARG_IDENT, take_name());
        } else {
            // take_name accepts only TK_IDENT, so names of another token kind are copied from the
            // token's text. They are stored as ARG_IDENT all the same, which lets the action read
            // them and dirarg_free release them in the usual way.
            if (symb() != token)
                ll_error(token);
            TOKEN *t = tok_peek(0);
            append_text(ARG_IDENT, dstr_from_cstr(t ? dstr_cstr(t->text) : ""));
            ll_read();
        }
        // Goes on only when bit 1 of the answer is set. The comma is then the current token and is
        // read past before the next name.
        if (!(ll_next_token(',') & 2))
            return;
        ll_read();
    }
}

// expression {, expression}
void expr_items()
{
    Follow f({','});
    for (;;) {
        append_expr();
        if (!(ll_next_token(',') & 2))
            return;
        ll_read();
    }
}

// name [integral number | string]
void attribute()
{
    // The optional value becomes an item of its own right after the name, so the argument list is
    // flat and an action must read a number or string as belonging to the identifier before it.
    append_text(ARG_IDENT, take_name());
    if (symb() == TK_INTEGER)
        append_number();
    else if (symb() == TK_STRING)
        append_text(ARG_STRING, take_string());
}

void attribute_list()
{
    Follow f({','});
    while (symb() == ',') {
        ll_read();
        attribute();
    }
}

// [expression] {, [expression]}: each place between the commas is kept,
// an empty one as null.
void data_list()
{
    Follow f({','}, {SET_EXPR_START});
    if (!expr_start(symb()) && symb() != ',')
        ll_error(',');
    // Tested again because ll_error may have changed the current token. If there is still nothing
    // to read, stmt.places stays as stmt_clear left it and the action sees no list.
    if (!expr_start(symb()) && symb() != ',')
        return;
    // One vector serves every list, so that its room is made once.
    static PVEC *places;
    if (!places)
        places = pvec_new(16);
    stmt.places = places;
    for (;;) {
        // For 1,,3 the places become 1, null and 3. A trailing comma counts too: 1, gives 1 and
        // null, since the place after the comma is appended before the next test for a comma.
        pvec_append(places, expr_start(symb()) ? rule_expression() : nullptr);
        if (symb() != ',')
            return;
        ll_read();
    }
}

// Directives whose action reads the rest of the line as raw text: the
// action runs while the keyword is the current token, then the line is
// dropped up to its newline.
void raw_text_directive(GRAMMAR_ACTION a, DSTR *label, const ACT_EXTRA *extra = nullptr)
{
    // The closing ll_read already moves to the token at the line's end, so callers return directly
    // and do not call end_statement.
    run_action(a, label, extra);
    scan_skip_line(scanner());
    ll_read();
}

bool is_at(const TOKEN *t)
{
    if (!t || t->tok != TK_IDENT)
        return false;
    // The spelling comes from the keyword table with "AT" as the fallback, and the comparison
    // ignores case. The token must still be an identifier, which holds for AT only while reserved
    // words are off.
    const char *at = kw_spelling(scanner()->keywords, TK_AT, 0, 0, "AT");
    return txt_icmp(dstr_cstr(t->text), at) == 0;
}

void after_label(DSTR *label);

} // namespace

// Frees all operands of the previous statement and must run before new ones are stored, or the old
// trees and strings would be lost. Afterwards each holder is back to its initial value, which is
// how actions recognise an omitted operand.
void stmt_clear(void)
{
    if (stmt.args) {
        // The items go with their nodes: no node is taken out on its own.
        for (DLIST_NODE *n = stmt.args->head; n; n = n->next)
            dirarg_free(static_cast<DIR_ARG *>(n->data));
        dlist_free(stmt.args);
    }
    // Frees the trees but keeps the vector, since data_list holds on to it and uses it again. Null
    // places from empty operands pass through free_tree without effect.
    for (int32_t i = 0; i < pvec_count(stmt.places); i++)
        free_tree(pvec_get(stmt.places, i));
    pvec_clear(stmt.places);
    free_tree(stmt.expr1);
    free_tree(stmt.expr2);
    dstr_free(stmt.text1);
    dstr_free(stmt.text2);
    stmt = STMT_HOLDERS{};
}

DIR_ARG *dirarg_append(DLIST **list, int32_t kind)
{
    if (!*list)
        *list = dlist_new();
    // Starts zeroed, so an item can be freed correctly before its value is set: dirarg_free looks
    // at token_text for every kind.
    DIR_ARG *a = static_cast<DIR_ARG *>(mmi_calloc(sizeof(DIR_ARG)));
    a->kind = kind;
    dlist_insert(*list, 1, a, nullptr);
    return a;
}

void dirarg_free(DIR_ARG *a)
{
    if (!a)
        return;
    // The kind decides which member of value is owned. Numbers and tokens own nothing there, so an
    // item whose kind and value disagree would have the wrong thing freed.
    if (a->kind == ARG_IDENT || a->kind == ARG_STRING)
        dstr_free(a->value.text);
    else if (a->kind == ARG_EXPR)
        free_tree(a->value.expr);
    dstr_free(a->token_text);
    mmi_free(a, sizeof(DIR_ARG));
}

void rule_input(void)
{
    Follow f({TK_NEWLINE, TK_END_INCLUDE});
    // Reserved words must be on while the first token of a line is classified. rule_statement
    // turns them off for operands, so they are turned on again for each line.
    scan_set_keywords(scanner(), 1);
    rule_line();
    while (symb() != TK_EOF) {
        // Whatever a rule left unread on the line is skipped here, so one bad line does not spill
        // into the next.
        if (symb() != TK_NEWLINE && symb() != TK_END_INCLUDE)
            ll_skip();
        if (symb() == TK_EOF)
            break;
        scan_set_keywords(scanner(), 1);
        // Reported while the end-of-include token is still current, before the first token of the
        // following line is read.
        if (symb() == TK_END_INCLUDE && parse_services.emit_include_end)
            parse_services.emit_include_end(0);
        ll_read();
        rule_line();
    }
}

void rule_line(void)
{
    Follow f({TK_NEWLINE, TK_END_INCLUDE}, {SET_LINE_START});
    // Every recognised form returns, so the loop only repeats after ll_skip has moved to a token
    // where the line may start again. When ll_skip answers 0 the line is given up.
    for (;;) {
        int32_t t = symb();
        if (is_line_end(t))
            return;
        if (t == TK_IDENT || t == TK_INTEGER || t == TK_MACRO_ID) {
            // The second token is classified while reserved words are still on, which is what lets
            // EQU, SET, DEFINE and MACRO be recognised after a name.
            int32_t next = act_peek_token(1);
            if (t != TK_MACRO_ID && next == ':') {
                DSTR *label = t == TK_IDENT ? act_label_ident(0) : act_label_number(0);
                // The first read passes the label, the second the colon, leaving after_label at
                // the token behind it.
                ll_read();
                ll_read();
                after_label(label);
                dstr_free(label);
                return;
            }
            // These forms take a label without a colon. A number is accepted only before EQU and
            // SET; before MACRO or DEFINE it falls through to the tests below.
            bool named = (t == TK_IDENT && (next == TK_EQU || next == TK_SET || next == TK_DEFINE ||
                                            next == TK_MACRO)) ||
                         (t == TK_INTEGER && (next == TK_EQU || next == TK_SET));
            if (named) {
                DSTR *label = t == TK_IDENT ? act_label_ident(0) : act_label_number(0);
                ll_read();
                rule_statement(label);
                dstr_free(label);
                return;
            }
            // A name that already stands for a macro arrives as TK_MACRO_ID, so defining it again
            // bypasses rule_statement. This branch therefore clears stmt and switches the keywords
            // itself.
            if (t == TK_MACRO_ID && next == TK_MACRO) {
                stmt_clear();
                TOKEN *m = tok_peek(0);
                DSTR *name = dstr_from_cstr(m ? dstr_cstr(m->text) : "");
                ll_read();
                // Switched off between the two reads: MACRO is already current, and the read that
                // follows must deliver a parameter spelled like a reserved word as an identifier.
                scan_set_keywords(scanner(), 0);
                ll_read();
                if (symb() == TK_IDENT)
                    name_list();
                run_action(ACT_MACRO, name);
                dstr_free(name);
                end_statement();
                return;
            }
        }
        if (instruction_start(t)) {
            rule_instruction(nullptr);
            return;
        }
        if (ll_in_set(SET_DIRECTIVE, t)) {
            rule_statement(nullptr);
            return;
        }
        if (t == TK_SKIP) {
            while (symb() == TK_SKIP)
                ll_read();
            return;
        }
        if (t == TK_DOLLAR_NAME) {
            TOKEN *d = tok_peek(0);
            act_error(244, d ? dstr_cstr(d->text) : "");
            scan_skip_line(scanner());
            ll_read();
            return;
        }
        if (t == TK_TCONTROL) {
            // act_control needs the control as the current token, so the read comes after it, just
            // as with act_instruction.
            act_control(nullptr);
            ll_read();
            return;
        }
        if (!ll_skip())
            return;
    }
}

namespace {

void after_label(DSTR *label)
{
    Follow f({TK_NEWLINE, TK_END_INCLUDE}, {SET_AFTER_LABEL});
    for (;;) {
        int32_t t = symb();
        if (is_line_end(t)) {
            // act_numeric_label comes before act_define_label. With an instruction, data or
            // control behind it the label is not defined here but passed on with the statement.
            act_numeric_label(label);
            act_define_label(label);
            return;
        }
        if (instruction_start(t)) {
            rule_instruction(label);
            return;
        }
        if (ll_in_set(SET_DIRECTIVE, t)) {
            rule_statement(label);
            return;
        }
        if (t == TK_TCONTROL) {
            act_control(label);
            ll_read();
            return;
        }
        // Even if nothing usable follows, the label is defined, so a damaged line does not also
        // make every reference to its label fail.
        if (!ll_skip()) {
            act_numeric_label(label);
            act_define_label(label);
            return;
        }
    }
}

} // namespace

void rule_instruction(DSTR *label)
{
    if (label)
        act_numeric_label(label);
    act_instruction(label);
    ll_read();
}

void rule_statement(DSTR *label)
{
    stmt_clear();
    // The directive keyword is already classified at this point, so this affects only its
    // operands, which may now be spelled like reserved words. DEFSECT's AT and the operand of
    // TK_CTL_IDENT need extra checks because of it.
    scan_set_keywords(scanner(), 0);
    int32_t t = symb();
    // A macro call comes here only with a label. Without one it reaches rule_directive, which
    // passes a null label to the same action.
    if (t == TK_EQU || t == TK_SET || t == TK_MACRO || (t == TK_MACRO_ID && label)) {
        rule_label_directive(label);
        return;
    }
    switch (t) {
    case TK_WORD: case TK_DW: case TK_DB: case TK_DS: case TK_ASCIZ: case TK_FLOAT: case TK_DOUBLE:
    case TK_FRACT: case TK_DUP: case TK_DUPA: case TK_DUPC: case TK_DUPF:
        rule_data_directive(label);
        return;
    default:
        break;
    }
    // The remaining directives take no label. For name DEFINE ..., error 272 is reported, the name
    // is still defined as a plain label, and the directive then runs without it.
    if (label) {
        act_error(272);
        act_define_label(label);
    }
    rule_directive();
}

void rule_label_directive(DSTR *label)
{
    Follow f({TK_NEWLINE, TK_END_INCLUDE});
    int32_t t = symb();
    if (t == TK_MACRO_ID) {
        TOKEN *m = tok_peek(0);
        // The macro is taken from the token while it is current. The label is defined before the
        // call runs, so it marks the place of the call.
        ACT_EXTRA x = {m ? m->macro : nullptr, 0, nullptr};
        act_numeric_label(label);
        act_define_label(label);
        raw_text_directive(ACT_MACRO_CALL, label, &x);
        return;
    }
    ll_read();
    if (t == TK_MACRO) {
        if (symb() == TK_IDENT)
            name_list();
        run_action(ACT_MACRO, label);
    } else {
        // The operand is parsed before act_numeric_label runs, the reverse of rule_data_directive,
        // so numeric label references in it are met before this label is handed over.
        stmt.expr1 = rule_expression();
        if (label)
            act_numeric_label(label);
        run_action(t == TK_EQU ? ACT_DIR_EQU : ACT_DIR_SET, label);
    }
    end_statement();
}

void rule_data_directive(DSTR *label)
{
    Follow f({TK_NEWLINE, TK_END_INCLUDE});
    stmt_clear();
    if (label)
        act_numeric_label(label);
    int32_t t = symb();
    TOKEN *kt = tok_peek(0);
    // The keyword's table row has to be fetched before ll_read moves on. Only the FRACT action
    // receives it.
    ACT_EXTRA x = {nullptr, 0, kt ? kt->row : nullptr};
    if (t == TK_DUPA) {
        raw_text_directive(ACT_DUPA, label);
        return;
    }
    ll_read();
    switch (t) {
    case TK_WORD: data_list(); run_action(ACT_DIR_WORD, label); break;
    case TK_DW: data_list(); run_action(ACT_DIR_DW, label); break;
    case TK_DB: data_list(); run_action(ACT_DIR_DB, label); break;
    case TK_ASCIZ: data_list(); run_action(ACT_DIR_ASCIZ, label); break;
    case TK_FLOAT: data_list(); run_action(ACT_DIR_FLOAT, label); break;
    case TK_DOUBLE: data_list(); run_action(ACT_DIR_DOUBLE, label); break;
    case TK_FRACT: data_list(); run_action(ACT_DIR_FRACT, label, &x); break;
    case TK_DS: stmt.expr1 = rule_expression(); run_action(ACT_DIR_DS, label); break;
    case TK_DUP: stmt.expr1 = rule_expression(); run_action(ACT_DUP, label); break;
    case TK_DUPC: {
        Follow c({','});
        stmt.text1 = take_name();
        take(',');
        stmt.text2 = take_string();
        run_action(ACT_DUPC, label);
        break;
    }
    case TK_DUPF: {
        Follow c({','});
        stmt.text1 = take_name();
        take(',');
        // An omitted start leaves expr1 null, which differs from an explicit 0. DUPF i,,7 stores i
        // in text1 and 7 in expr2; DUPF i,0,10,2 stores 0 and 10 in the two expressions and 2 in
        // args.
        if (symb() != ',')
            stmt.expr1 = rule_expression();
        take(',');
        stmt.expr2 = rule_expression();
        void *increment = nullptr;
        if (symb() == ',') {
            ll_read();
            // A comma with nothing after it is accepted and means no increment, the same as
            // leaving the comma out.
            if (!is_line_end(symb()))
                increment = rule_expression();
        }
        // The increment goes to the action as the only argument item.
        if (increment) {
            DIR_ARG *a = dirarg_append(&stmt.args, ARG_EXPR);
            a->value.expr = increment;
        }
        run_action(ACT_DUPF, label);
        break;
    }
    default:
        break;
    }
    end_statement();
}

namespace {

// DEFSECT name, attribute [, attribute ...] [AT address]
void rule_defsect(void)
{
    Follow c({','});
    if (symb() == TK_STRING)
        append_text(ARG_STRING, take_string());
    else
        append_text(ARG_IDENT, take_name());
    take(',');
    // The comma is stored to mark where the section name ends, since name and attributes share one
    // list and may both be identifiers.
    append_token(',');
    attribute();
    while (symb() == ',') {
        ll_read();
        // Lets AT follow a comma as well as stand directly after the last attribute. Without this
        // test it would be taken as one more attribute name.
        if (is_at(tok_peek(0)))
            break;
        attribute();
    }
    // AT is a reserved word although the operands are read without
    // them: the identifier is compared with its spelling.
    if (symb() == TK_AT || is_at(tok_peek(0))) {
        ll_read();
        stmt.expr1 = rule_expression();
    }
    run_action(ACT_DIR_DEFSECT, nullptr);
}

// SECT name [, control or name]
void rule_sect(void)
{
    if (symb() == TK_STRING)
        append_text(ARG_STRING, take_string());
    else
        append_text(ARG_IDENT, take_name());
    if (symb() == ',') {
        ll_read();
        if (symb() == TK_TCONTROL) {
            TOKEN *c = tok_peek(0);
            // The control's spelling is kept as the text of the token item, so the action can tell
            // which control was written although they share one token.
            append_token(TK_TCONTROL,
                         dstr_from_cstr(c && c->row ? c->row->kw_name : ""));
            ll_read();
        } else {
            append_text(ARG_IDENT, take_name());
        }
    }
    run_action(ACT_DIR_SECT, nullptr);
}

// CALLS "caller", "callee" [, "callee" or expression ...]
void rule_calls(void)
{
    Follow c({','});
    append_text(ARG_STRING, take_string());
    take(',');
    append_text(ARG_STRING, take_string());
    while (symb() == ',') {
        append_token(',');
        ll_read();
        // Strings are tested first because rule_primary also accepts them as expressions. Commas
        // after the callee are stored, so an empty place shows: "a","b",,5 gives a, b, two commas
        // and 5.
        if (symb() == TK_STRING)
            append_text(ARG_STRING, take_string());
        else if (expr_start(symb()))
            append_expr();
    }
    run_action(ACT_DIR_CALLS, nullptr);
}

// The operands of the $-controls; other tokens take none here.
void rule_control(int32_t t, SCANNER *s)
{
    switch (t) {
    case TK_CTL_LIST:
    case TK_CTL_DEBUG:
        // The operand's form selects the action: a string goes to the flags action, a name to the
        // on/off action. Both find it in text1.
        if (symb() == TK_STRING) {
            stmt.text1 = take_string();
            run_action(t == TK_CTL_LIST ? ACT_CTL_LIST_FLAGS : ACT_CTL_DEBUG_FLAGS, nullptr);
        } else {
            stmt.text1 = take_name();
            run_action(t == TK_CTL_LIST ? ACT_CTL_LIST_ONOFF : ACT_CTL_DEBUG_ONOFF, nullptr);
        }
        break;
    case TK_CTL_PAGE: {
        Follow c({','}, {SET_EXPR_START});
        if (expr_start(symb()) || symb() == ',') {
            for (;;) {
                if (expr_start(symb()))
                    append_expr();
                if (symb() != ',')
                    break;
                // Commas are kept as items so that an omitted number still counts as a place:
                // 80,,2 gives 80, two commas and 2.
                append_token(',');
                ll_read();
            }
        }
        run_action(ACT_CTL_PAGE, nullptr);
        break;
    }
    case TK_CTL_PRCTL: expr_items(); run_action(ACT_CTL_PRCTL, nullptr); break;
    case TK_CTL_TITLE:
    case TK_CTL_STITLE:
        if (symb() == TK_STRING)
            stmt.text1 = take_string();
        run_action(t == TK_CTL_TITLE ? ACT_CTL_TITLE : ACT_CTL_STITLE, nullptr);
        break;
    case TK_CTL_WARNING:
        append_text(ARG_IDENT, take_name());
        while (symb() == TK_INTEGER)
            append_number();
        run_action(ACT_CTL_WARNING, nullptr);
        break;
    case TK_CTL_OPTIMIZE:
        if (symb() == TK_IDENT)
            append_text(ARG_IDENT, take_name());
        if (symb() == TK_STRING)
            append_text(ARG_STRING, take_string());
        run_action(ACT_CTL_OPTIMIZE, nullptr);
        break;
    case TK_CTL_OBJECT:
        if (symb() == TK_STRING) {
            stmt.text1 = take_string();
            run_action(ACT_CTL_OBJECT, nullptr);
        } else {
            DSTR *name = take_name();
            // The same action serves both forms. For "off" text1 stays null, and that is how it
            // differs from a given file string. Any other name is reported and runs no action. The
            // name never enters stmt, so it is freed here.
            if (txt_icmp(dstr_cstr(name), "off") == 0)
                run_action(ACT_CTL_OBJECT, nullptr);
            else
                act_error(243, kw_spelling(s ? s->keywords : nullptr, TK_CTL_OBJECT, 0, 0,
                                           "object control"));
            dstr_free(name);
        }
        break;
    case TK_CTL_CASE: stmt.text1 = take_name(); run_action(ACT_CTL_CASE, nullptr); break;
    case TK_CTL_IDENT: {
        ACT_EXTRA x = {nullptr, 0, nullptr};
        if (symb() == TK_IDENT) {
            // The operand is a reserved word: it is classified again with
            // reserved words on.
            // Both the spelling of the table and the generic one are taken.
            TOKEN *w = tok_peek(0);
            const char *word = w ? dstr_cstr(w->text) : "";
            KW_ROW *row = kw_find(s->keywords, word);
            if (row && (row->kw_token == TK_GLOBAL || row->kw_token == TK_LOCAL))
                x.token = row->kw_token;
            else if (txt_icmp(word, tok_name(TK_GLOBAL)) == 0)
                x.token = TK_GLOBAL;
            else if (txt_icmp(word, tok_name(TK_LOCAL)) == 0)
                x.token = TK_LOCAL;
        } else if (symb() == TK_GLOBAL || symb() == TK_LOCAL) {
            x.token = symb();
        }
        // A token of 0 means that neither word was recognised. The error is reported and TK_GLOBAL
        // is assumed, so the action always receives one of the two.
        if (!x.token) {
            ll_error(TK_GLOBAL);
            x.token = TK_GLOBAL;
        }
        ll_read();
        run_action(ACT_CTL_IDENT, nullptr, &x);
        break;
    }
    default:
        break;
    }
}

} // namespace

void rule_directive(void)
{
    Follow f({TK_NEWLINE, TK_END_INCLUDE});
    SCANNER *s = scanner();
    int32_t t = symb();
    // These forms must be handled before the common ll_read below, because their actions read raw
    // text behind the current keyword. INCLUDE needs a look ahead: only the '<' form is raw, the
    // quoted one is parsed as a string.
    switch (t) {
    case TK_SYMB: raw_text_directive(ACT_DIR_SYMB, nullptr); return;
    case TK_CTL_MODEL: raw_text_directive(ACT_CTL_MODEL, nullptr); return;
    case TK_MACRO_ID: {
        TOKEN *m = tok_peek(0);
        ACT_EXTRA x = {m ? m->macro : nullptr, 0, nullptr};
        raw_text_directive(ACT_MACRO_CALL, nullptr, &x);
        return;
    }
    case TK_INCLUDE:
        if (act_peek_token(1) == '<') {
            raw_text_directive(ACT_DIR_INCLUDE_ANGLE, nullptr);
            return;
        }
        break;
    default:
        break;
    }
    ll_read();
    switch (t) {
    case TK_GLOBAL: name_list(); run_action(ACT_DIR_GLOBAL, nullptr); break;
    case TK_LOCAL: name_list(); run_action(ACT_DIR_LOCAL, nullptr); break;
    case TK_EXTERN:
        if (symb() == '(') {
            Follow c({')', ','});
            ll_read();
            attribute();
            attribute_list();
            take(')');
        }
        // Added even when there are no parentheses, so the action finds the names behind the
        // separator and any attributes before it.
        dirarg_append(&stmt.args, ARG_SEPARATOR);
        name_list();
        run_action(ACT_DIR_EXTERN, nullptr);
        break;
    case TK_MSG: expr_items(); run_action(ACT_DIR_MSG, nullptr); break;
    case TK_FAIL: expr_items(); run_action(ACT_DIR_FAIL, nullptr); break;
    case TK_WARN: expr_items(); run_action(ACT_DIR_WARN, nullptr); break;
    case TK_RADIX: stmt.expr1 = rule_expression(); run_action(ACT_DIR_RADIX, nullptr); break;
    case TK_ORG:
        // An ORG without an address leaves expr1 null. Its attributes each start with a comma, so
        // attribute_list can follow directly.
        if (symb() != ',' && !is_line_end(symb()))
            stmt.expr1 = rule_expression();
        attribute_list();
        run_action(ACT_DIR_ORG, nullptr);
        break;
    case TK_DEFSECT: rule_defsect(); break;
    case TK_SECT: rule_sect(); break;
    case TK_END:
        run_action(ACT_DIR_END, nullptr);
        // Without the source-file layer the END state is set here, so that
        // the rest of the input is skipped all the same.
        if (!parse_services.actions[ACT_DIR_END] && s)
            s->flags |= SF_END_SEEN;
        // END reads past line ends itself and stops at the first token that is neither a skipped
        // part nor a newline, so it returns without end_statement.
        while (symb() == TK_SKIP || symb() == TK_NEWLINE)
            ll_read();
        return;
    case TK_SAFERC: stmt.text1 = take_string(); run_action(ACT_DIR_SAFERC, nullptr); break;
    case TK_NAME: stmt.text1 = take_string(); run_action(ACT_DIR_NAME, nullptr); break;
    case TK_CALLS: rule_calls(); break;
    case TK_ALIGN: stmt.expr1 = rule_expression(); run_action(ACT_DIR_ALIGN, nullptr); break;
    case TK_DEFINE:
        append_text(ARG_IDENT, take_name());
        append_text(ARG_STRING, take_string());
        run_action(ACT_DEFINE, nullptr);
        break;
    case TK_UNDEF: stmt.text1 = take_name(); run_action(ACT_UNDEF, nullptr); break;
    case TK_INCLUDE:
        stmt.text1 = take_string();
        run_action(ACT_DIR_INCLUDE_QUOTED, nullptr);
        break;
    case TK_PMACRO: name_list(TK_MACRO_ID); run_action(ACT_PMACRO, nullptr); break;
    case TK_ENDM: run_action(ACT_ENDM, nullptr); break;
    case TK_EXITM: run_action(ACT_EXITM, nullptr); break;
    case TK_IF: stmt.expr1 = rule_expression(); run_action(ACT_IF, nullptr); break;
    case TK_ELIF: stmt.expr1 = rule_expression(); run_action(ACT_ELIF, nullptr); break;
    case TK_ELSE: run_action(ACT_ELSE, nullptr); break;
    case TK_ENDIF: run_action(ACT_ENDIF, nullptr); break;
    default:
        rule_control(t, s);
        break;
    }
    end_statement();
}

// ------------------------------------------------------------ expressions

namespace {

// The code of a prefix operator that makes a node: '+' makes none.
int32_t unary_code(int32_t tok)
{
    return tok == '+' ? 0 : op_prefix(tok);
}

// The operand expression onto the stack; 0 when it pushed nothing.
void expression_onto_stack()
{
    int32_t before = g_pushed;
    // Starts at the lowest level, so every binary operator belongs to this expression. The check
    // afterwards ensures a value for pop_tree, for act_function or for an enclosing operator.
    rule_expr_prec(0);
    if (g_pushed == before)
        push_int(0);
}

char location_char()
{
    return g_asm && g_asm->target.location_char ? g_asm->target.location_char : '*';
}

} // namespace

int prec(int unary, int32_t op, int right)
{
    if (op == 1000)
        return 20;
    if (unary) {
        if (op_prefix(op))
            return OP_PREFIX_PREC;
    } else if (const OP_BINARY *b = op_binary(op)) {
        // Adding 1 on the right side makes operators of one level group from the left. At level 5
        // the right operand is parsed with minimum 6, so a second level 5 operator is left to the
        // outer loop, giving (a op b) op c.
        return b->prec + (right ? 1 : 0);
    }
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 408);
    return 0;
}

void *rule_expression(void)
{
    // Recovery inside an operand may stop at a binary operator, so the rest of the expression is
    // still parsed.
    Follow f({}, {SET_BINARY_OP});
    expression_onto_stack();
    return pop_tree();
}

// An operand that pushed nothing (a token the recovery skipped) stands as
// 0, so that the operator always finds its operands on the stack.
static void operand_onto_stack(int minimum)
{
    int32_t before = g_pushed;
    rule_expr_prec(minimum);
    if (g_pushed == before)
        push_int(0);
}

// Nesting of operands (parentheses, signs, function arguments) is bounded:
// deeper input ends the run with "parser stack overflow" before it can
// exhaust the machine's stack.
enum { EXPR_MAX_DEPTH = 500 };
// Counts active calls of rule_expr_prec, not parentheses. A parenthesised operand costs two, one
// for the binary level and one for the operand level, so the limit of 500 is reached at roughly
// 250 nested parentheses.
static int32_t g_expr_depth;

struct ExprDepth {
    ExprDepth()
    {
        if (++g_expr_depth > EXPR_MAX_DEPTH) {
            // Cleared before the fatal message so that a later parse in the same process would not
            // start near the limit. The destructor's test for a positive count keeps outer levels
            // from taking it below zero afterwards.
            g_expr_depth = 0;
            msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 406);
        }
    }
    ~ExprDepth()
    {
        if (g_expr_depth > 0)
            g_expr_depth--;
    }
};

void rule_expr_prec(int minimum)
{
    ExprDepth depth;
    // A minimum up to 20 parses an operand and the operators behind it; a higher one parses a
    // single operand. The first operand is therefore requested with 21. A token that cannot start
    // an expression goes straight to rule_primary, which reports it.
    if (minimum <= 20) {
        int32_t before = g_pushed;
        if (expr_start(symb()))
            rule_expr_prec(21);
        else
            rule_primary();
        if (g_pushed == before)
            push_int(0);
        for (;;) {
            const OP_BINARY *b = op_binary(symb());
            // An operator that binds too loosely stays unread, and the loop of an outer call with
            // a lower minimum picks it up.
            if (!b || b->prec < minimum)
                return;
            ll_read();
            operand_onto_stack(prec(0, b->tok, 1));
            push_operator(b->code, 2);
        }
    }
    int32_t t = symb();
    if (op_prefix(t)) {
        ll_read();
        operand_onto_stack(prec(1, t, 0));
        // A plus sign is read and its operand parsed, but no node is made, so the operand stands
        // unchanged.
        if (unary_code(t))
            push_operator(unary_code(t), 1);
        return;
    }
    rule_primary();
}

void rule_primary(void)
{
    int32_t t = symb();
    switch (t) {
    case TK_FUNCTION: {
        // The code is read from the function token before moving on. A function written without
        // parentheses is called with 0 arguments.
        int32_t code = act_builtin_code(0);
        ll_read();
        if (symb() == '(') {
            Follow f({')'});
            ll_read();
            rule_fn_args(code);
            take(')');
        } else {
            act_function(code, 0);
        }
        return;
    }
    case TK_IDENT:
        act_symbol_leaf(0);
        ll_read();
        return;
    case TK_REAL:
    case TK_LREAL:
    case TK_INTEGER:
        act_number_leaf(0);
        ll_read();
        return;
    case TK_STRING:
        act_string_leaf(act_string_text(0));
        ll_read();
        return;
    case TK_NUMLABEL:
        act_numlab_leaf(0);
        ll_read();
        return;
    case '(': {
        Follow f({')'});
        ll_read();
        expression_onto_stack();
        take(')');
        return;
    }
    case '*':
    case '$':
        // Only the target's own location character gives the location. The other one is reported
        // and pushes nothing here, so the calling rule supplies 0.
        if (location_char() == t)
            act_location();
        else {
            ll_message(0);
        }
        ll_read();
        return;
    default:
        ll_error(TK_INTEGER);
        act_number_leaf(0);
        ll_read();
        return;
    }
}

void rule_fn_args(int32_t code)
{
    Follow f({',', ')'});
    TOKEN *t = tok_peek(0);
    // These cases answer from the token itself and skip act_function, so the name is not evaluated
    // as a symbol. A macro name gives 1 whatever the function code; with code 418 an ordinary
    // identifier gives 0.
    if (symb() == TK_MACRO_ID) {
        push_ushort(1);
        ll_read();
        return;
    }
    if (code == 418 && symb() == TK_IDENT) {
        push_ushort(0);
        ll_read();
        return;
    }
    if (code == 420 && (symb() == TK_IDENT || symb() == TK_STRING)) {
        // The token must be examined before ll_read passes it.
        act_def_test(t);
        ll_read();
        return;
    }
    act_function(code, rule_expr_list());
}

int32_t rule_expr_list(void)
{
    Follow f({','});
    if (!expr_start(symb()))
        return 0;
    int32_t n = 1;
    // Each counted argument leaves exactly one value on the stack, so the returned count matches
    // what act_function finds there: (1,2,3) gives 3 and an empty list gives 0.
    expression_onto_stack();
    while (symb() == ',') {
        ll_read();
        expression_onto_stack();
        n++;
    }
    return n;
}

// g_pushed is local to this file, so code elsewhere that changes the expression stack directly
// must report it here. A push left unreported would look like an empty operand and get an extra 0.
void grammar_pushed(int32_t delta)
{
    g_pushed += delta;
}
