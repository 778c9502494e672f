// The operand expression parser and list comprehensions.
#include "xp.h"

#include "asm.h"
#include "dir.h"
#include "expr.h"
#include "mmi.h"
#include "operators.h"
#include "parse.h"

#include <cstring>

namespace {

constexpr uint32_t SF_BLANK_SIGNIFICANT = 1u << 10;
constexpr uint32_t SF_BLANKS_IN_EXPR = 1u << 11;
constexpr int32_t XP_LIST_LIMIT = 100000;

// State shared by one parse. The read position is not kept here but passed along by reference,
// which lets a function try ahead on a copy and drop it when the attempt fails.
struct XPS {
    const char *text;
    int32_t err_pos;
    DSTR *err;
    SCANNER *s;
    bool skip;
    int32_t depth = 0;      // open operands: parentheses, signs, conditionals
};

// Operands nest at most this deep: deeper input is refused with a message
// before it can exhaust the stack.
enum { XP_MAX_DEPTH = 500 };

// Counts in its constructor and takes the count back in its destructor, so the many early returns
// of parse_primary cannot leave the depth too high.
struct DEPTH_GUARD {
    int32_t &depth;
    explicit DEPTH_GUARD(int32_t &d) : depth(d) { depth++; }
    ~DEPTH_GUARD() { depth--; }
};

// Only the first error of a parse is kept; later ones are mostly its consequences. The position is
// stored plus one, so that 0 can mean no error even when the fault is at the first character.
void error(XPS &st, int32_t pos, const char *msg)
{
    if (st.err_pos)
        return;
    st.err_pos = pos + 1;
    if (st.err)
        dstr_assign(st.err, msg);
}

bool blank(char c, bool newlines)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v' || c == '\r' || (newlines && c == '\n');
}

void skip_blanks(XPS &st, int32_t &pos)
{
    // When blanks are not to be skipped, pos stays on the blank, and the callers' tests for ')' or
    // ',' then see it as it stands.
    if (!st.skip)
        return;
    while (blank(st.text[pos], true))
        pos++;
}

// Every operand takes a token or two and gives them back: a few released
// tokens are kept with their texts for the next ones (not where every
// record comes from the heap, so that misuse of a token stays visible).
enum { SPARE_TOKENS = 16 };
TOKEN *g_spare[SPARE_TOKENS];
int32_t g_spare_count;

TOKEN *token_new()
{
    if (g_spare_count > 0) {
        TOKEN *t = g_spare[--g_spare_count];
        t->tok = TK_EOF;
        return t;
    }
    TOKEN *t = static_cast<TOKEN *>(mmi_calloc(sizeof(TOKEN)));
    t->tok = TK_EOF;
    t->text = dstr_new(20);
    return t;
}

// Gives a token back, to the spare list or to the heap. The caller must not use it afterwards,
// since token_new may hand out the same record next.
void token_free(TOKEN *t)
{
    if (!t)
        return;
    tok_clear(t);
    if (!mmi_uses_malloc() && g_spare_count < SPARE_TOKENS) {
        // The text buffer is saved before the record is wiped, because token_new returns a spare
        // without creating a new text for it.
        DSTR *text = t->text;
        *t = TOKEN{};
        t->tok = TK_EOF;
        t->text = text;
        g_spare[g_spare_count++] = t;
        return;
    }
    dstr_free(t->text);
    mmi_free(t, sizeof(TOKEN));
}

// The next token at pos into t; the number of characters used (0 at the
// end of the text).
int32_t next_token(XPS &st, int32_t &pos, TOKEN *t)
{
    skip_blanks(st, pos);
    if (!st.text[pos]) {
        tok_clear(t);
        return 0;
    }
    int32_t n = scan_lex(st.s, t, st.text + pos);
    if (t->tok == TK_EOF || n <= 0) {
        // A character the lexer does not take counts as one used.
        if (n <= 0)
            n = 0;
    }
    pos += n;
    return n;
}

XP_NODE *node_new(int32_t kind, int32_t pos)
{
    XP_NODE *n = static_cast<XP_NODE *>(mmi_calloc(sizeof(XP_NODE)));
    n->kind = kind;
    n->pos = pos;
    return n;
}

bool binary_op(const TOKEN *t, int32_t *code, int32_t *prec, int32_t *assoc)
{
    *assoc = XP_LEFT;
    if (const OP_BINARY *b = op_binary(t->tok)) {
        *code = b->code;
        *prec = b->prec;
        return true;
    }
    // The row carries the code and precedence of operators that belong to the target; without a
    // row such a token is no operator.
    if ((t->tok == TK_TARGET_BINARY || t->tok == TK_TARGET_BINARY_RIGHT) && t->row) {
        *code = t->row->kw_code;
        *prec = t->row->kw_extra;
        *assoc = t->tok == TK_TARGET_BINARY_RIGHT ? XP_RIGHT : XP_LEFT;
        return true;
    }
    return false;
}

bool unary_op(const TOKEN *t, int32_t *code)
{
    if (int32_t c = op_prefix(t->tok)) {
        *code = c;
        return true;
    }
    if ((t->tok == TK_TARGET_PREFIX || t->tok == TK_TARGET_PREFIX2) && t->row) {
        *code = t->row->kw_code;
        return true;
    }
    return false;
}

// Hangs an operator and its right operand into the tree built so far. A higher prec binds tighter:
// for a + b * c the tree is (a + b), the new operator goes down the right side, and the result is
// a + (b * c). With equal prec a left-associative operator stays on top, as in (a - b) - c, while
// a right-associative one lets the new operator go down.
XP_NODE *insert_binary(XP_NODE *tree, int32_t code, int32_t prec, int32_t assoc, XP_NODE *operand)
{
    // A sign or other prefix operator has no b, so nothing is inserted below it. A parenthesised
    // part is an XP_GROUP and is likewise never opened up.
    if (tree->kind == XP_OPERATOR && tree->b &&
        ((tree->assoc == XP_LEFT && tree->prec < prec) ||
         (tree->assoc == XP_RIGHT && tree->prec <= prec))) {
        tree->b = insert_binary(tree->b, code, prec, assoc, operand);
        return tree;
    }
    XP_NODE *n = node_new(XP_OPERATOR, operand->pos);
    n->code = code;
    n->prec = prec;
    n->assoc = assoc;
    n->a = tree;
    n->b = operand;
    return n;
}

XP_NODE *parse_expr(XPS &st, int32_t &pos);

// Takes ownership of the function token t: its code is read first and then the token is released,
// so parse_primary must not touch it after the call. A node is returned even after an error,
// holding the arguments read until then.
XP_NODE *parse_call(XPS &st, int32_t &pos, TOKEN *t, int32_t at)
{
    XP_NODE *call = node_new(XP_CALL, at);
    call->code = t->row ? t->row->kw_code : 0;
    token_free(t);
    call->args = pvec_new(4);
    skip_blanks(st, pos);
    if (st.text[pos] != '(') {
        error(st, pos, "expected a parameter list after a function call");
        return call;
    }
    pos++;
    bool closed = false;
    // These two codes take one raw token, not an expression, so that to_stack can pass the name on
    // without looking it up. Their args therefore hold a TOKEN where others hold XP_NODE records,
    // and to_stack and xp_free repeat this test to choose the right type.
    if (call->code == 418 || call->code == 420) {
        TOKEN *raw = token_new();
        next_token(st, pos, raw);
        pvec_append(call->args, raw);
        skip_blanks(st, pos);
        if (st.text[pos] == ')') {
            pos++;
            closed = true;
        }
    } else {
        skip_blanks(st, pos);
        if (st.text[pos] == ')') {
            pos++;
            closed = true;
        }
        while (!closed) {
            XP_NODE *arg = parse_expr(st, pos);
            if (!arg)
                break;
            pvec_append(call->args, arg);
            skip_blanks(st, pos);
            if (st.text[pos] == ',') {
                pos++;
                skip_blanks(st, pos);
                // A comma directly before the closing parenthesis is accepted, and the call simply
                // ends there: f(a,) has one argument.
                if (st.text[pos] == ')') {
                    pos++;
                    closed = true;
                }
                continue;
            }
            if (st.text[pos] == ')') {
                pos++;
                closed = true;
            }
            break;
        }
    }
    if (!closed)
        error(st, pos, "inserted a ')' at the end of the parameter list");
    return call;
}

// Reads one operand with its prefix operators. On failure the result is null, an error has been
// recorded, and the token has been released; on success pos is behind the operand. A token that
// becomes a leaf is owned by that leaf.
XP_NODE *parse_primary(XPS &st, int32_t &pos)
{
    DEPTH_GUARD guard(st.depth);
    if (st.depth > XP_MAX_DEPTH) {
        error(st, pos, "expression nested too deeply");
        return nullptr;
    }
    TOKEN *t = token_new();
    skip_blanks(st, pos);
    int32_t at = pos;
    if (next_token(st, pos, t) == 0) {
        error(st, at, "illegal operand (probably reserved keyword)");
        token_free(t);
        return nullptr;
    }
    int32_t code = 0;
    char lc = g_asm ? g_asm->target.location_char : 0;
    switch (t->tok) {
    case '(': {
        token_free(t);
        XP_NODE *e = parse_expr(st, pos);
        if (!e)
            return nullptr;
        skip_blanks(st, pos);
        if (st.text[pos] != ')') {
            error(st, pos, "expected a ')'");
            xp_free(e);
            return nullptr;
        }
        pos++;
        // The group node keeps insert_binary out: in (a + b) * c the multiplication must not move
        // down to b.
        XP_NODE *g = node_new(XP_GROUP, at);
        g->a = e;
        return g;
    }
    case '*':
    case '$':
        // If the target names no location character, both '*' and '$' are taken as the location;
        // otherwise only its own one is.
        if (lc == 0 || lc == t->tok) {
            XP_NODE *leaf = node_new(XP_LEAF, at);
            leaf->tok = t;
            return leaf;
        }
        error(st, at, t->tok == '*' ? "unexpected '*'" : "unexpected '$'");
        token_free(t);
        return nullptr;
    case TK_IDENT:
    case TK_REAL:
    case TK_LREAL:
    case TK_INTEGER:
    case TK_NUMLABEL: {
        XP_NODE *leaf = node_new(XP_LEAF, at);
        leaf->tok = t;
        return leaf;
    }
    case TK_STRING: {
        XP_NODE *leaf = node_new(XP_LEAF, at);
        leaf->tok = t;
        // Adjacent strings are one.
        TOKEN *more = token_new();
        for (;;) {
            int32_t save = pos;
            if (next_token(st, pos, more) == 0 || more->tok != TK_STRING) {
                // The token read in the attempt was not a string and belongs to whoever reads
                // next, so the position goes back in front of it.
                pos = save;
                break;
            }
            if (t->value && more->value && more->value->text) {
                if (!t->value->text)
                    t->value->text = dstr_new(16);
                dstr_append_dstr(t->value->text, more->value->text);
            }
        }
        token_free(more);
        return leaf;
    }
    case TK_FUNCTION:
        return parse_call(st, pos, t, at);
    default:
        break;
    }
    if (unary_op(t, &code)) {
        int32_t tok = t->tok;
        token_free(t);
        // The operand is a primary, not a whole expression, so -a * b is read as (-a) * b.
        // Repeated signs nest through this same call.
        XP_NODE *operand = parse_primary(st, pos);
        if (!operand)
            return nullptr;
        // A plus sign changes nothing, so it becomes a group, which to_stack passes through
        // without emitting an operator.
        XP_NODE *n = node_new(tok == '+' ? XP_GROUP : XP_OPERATOR, at);
        n->a = operand;
        n->code = code;
        n->prec = 20;
        return n;
    }
    error(st, at, "illegal operand (probably reserved keyword)");
    token_free(t);
    return nullptr;
}

// Reads operands and binary operators from left to right, leaving the shape of the tree to
// insert_binary, and then an optional conditional. It stops without an error of its own at text
// that does not continue the expression, so callers look at pos to see what follows.
XP_NODE *parse_expr(XPS &st, int32_t &pos)
{
    XP_NODE *tree = parse_primary(st, pos);
    if (!tree)
        return nullptr;
    TOKEN *t = token_new();
    for (;;) {
        int32_t save = pos;
        int32_t code = 0, prec = 0, assoc = XP_LEFT;
        if (next_token(st, pos, t) == 0 || !binary_op(t, &code, &prec, &assoc)) {
            pos = save;
            break;
        }
        XP_NODE *operand = parse_primary(st, pos);
        if (!operand) {
            // The operator without a usable operand is left unread, and the part before it is
            // still returned. The error noted by parse_primary tells the caller that something was
            // wrong.
            pos = save;
            break;
        }
        tree = insert_binary(tree, code, prec, assoc, operand);
    }
    token_free(t);
    // The conditional is read on a copy of the position. Only when both branches and the ':' are
    // there does pos move; otherwise the condition alone is returned and the '?' stays unread.
    int32_t p = pos;
    skip_blanks(st, p);
    if (st.text[p] != '?')
        return tree;
    p++;
    XP_NODE *yes = parse_expr(st, p);
    if (!yes)
        return tree;
    skip_blanks(st, p);
    if (st.text[p] != ':') {
        xp_free(yes);
        return tree;
    }
    p++;
    // The last branch is again a full expression, so a ? b : c ? d : e groups as a ? b : (c ? d :
    // e).
    XP_NODE *no = parse_expr(st, p);
    if (!no) {
        xp_free(yes);
        return tree;
    }
    XP_NODE *c = node_new(XP_COND, tree->pos);
    c->a = tree;
    c->b = yes;
    c->c = no;
    pos = p;
    return c;
}

// Sets up the state for one parse and changes the scanner's blank handling for as long as it
// lives.
struct PARSE_SCOPE {
    XPS st;
    uint32_t saved_flags;
    PARSE_SCOPE(const char *text, DSTR *err, SCANNER *s) : st{text ? text : "", 0, err, s, true, 0}
    {
        if (err)
            dstr_reset(err);
        saved_flags = s ? s->flags : 0;
        if (s)
            s->flags ^= SF_BLANK_SIGNIFICANT;
        st.skip = (saved_flags & SF_BLANKS_IN_EXPR) || !g_asm || g_asm->target.blank_skipping;
    }
    ~PARSE_SCOPE()
    {
        // Only the blank bit is put back to its saved state; changes the scanner made to its other
        // flags during the parse stay.
        if (st.s)
            st.s->flags = (st.s->flags & ~SF_BLANK_SIGNIFICANT) | (saved_flags & SF_BLANK_SIGNIFICANT);
    }
};

// ------------------------------------------------------ to expressions

void to_stack(const XP_NODE *n, xp_name_fn names, void *arg);

// A name that cannot be resolved, or a missing lookup function, pushes 0, so that the operator
// above still finds its operand on the stack.
void leaf_to_stack(const XP_NODE *n, xp_name_fn names, void *arg)
{
    const TOKEN *t = n->tok;
    switch (t ? t->tok : 0) {
    case TK_IDENT:
    case TK_NUMLABEL: {
        EXPR_N *e = names ? names(dstr_cstr(t->text), arg) : nullptr;
        if (e)
            exp_push(e);
        else
            exp_push_int(0);
        return;
    }
    case TK_REAL:
    case TK_LREAL:
    case TK_INTEGER:
    case TK_STRING:
        exp_push_tokval(t->value);
        return;
    case '*':
    case '$':
        act_location();
        return;
    default:
        exp_push_int(0);
        return;
    }
}

// Walks the tree in postfix order: operands go onto the expression stack first, then the operator
// that takes them. The callers rely on finding the finished expression on top of the stack.
void to_stack(const XP_NODE *n, xp_name_fn names, void *arg)
{
    switch (n->kind) {
    case XP_OPERATOR: {
        // The count tells a prefix operator (only a is set) from a binary one, as the code alone
        // may not.
        int32_t count = 0;
        if (n->a) {
            to_stack(n->a, names, arg);
            count++;
        }
        if (n->b) {
            to_stack(n->b, names, arg);
            count++;
        }
        exp_function((unsigned)n->code, count);
        return;
    }
    case XP_GROUP:
        to_stack(n->a, names, arg);
        return;
    case XP_LEAF:
        leaf_to_stack(n, names, arg);
        return;
    case XP_COND:
        // The markers must come in just this order around the three parts: condition, IF, first
        // branch, ELSE, second branch, END.
        to_stack(n->a, names, arg);
        exp_operator(EXPR_IF);
        to_stack(n->b, names, arg);
        exp_operator(EXPR_ELSE);
        to_stack(n->c, names, arg);
        exp_operator(EXPR_END);
        return;
    case XP_CALL: {
        int32_t count = pvec_count(n->args);
        if (n->code == 418 || n->code == 420) {
            const TOKEN *raw = count ? static_cast<const TOKEN *>(pvec_get(n->args, 0)) : nullptr;
            if (n->code == 418)
                act_mac_test(raw);
            else
                act_def_test(raw);
            return;
        }
        for (int32_t i = 0; i < count; i++)
            to_stack(static_cast<const XP_NODE *>(pvec_get(n->args, i)), names, arg);
        act_function(n->code, count);
        return;
    }
    default:
        exp_push_int(0);
        return;
    }
}

} // namespace

// Text after the expression is not an error here; the caller compares used with the length to find
// it. The caller owns the tree and releases it with xp_free. Without a scanner there is no tree,
// and both numbers are 0.
XP_NODE *xp_parse(const char *text, int32_t *used, int32_t *error_pos, DSTR *err, SCANNER *s)
{
    PARSE_SCOPE scope(text, err, s);
    int32_t pos = 0;
    XP_NODE *tree = s ? parse_expr(scope.st, pos) : nullptr;
    if (used)
        *used = pos;
    if (error_pos)
        *error_pos = scope.st.err_pos;
    return tree;
}

EXPR_N *xp_to_i3e(const XP_NODE *tree, xp_name_fn names, void *arg)
{
    if (!tree)
        return nullptr;
    to_stack(tree, names, arg);
    return exp_pop();
}

void xp_free(XP_NODE *n)
{
    if (!n)
        return;
    // Releases the whole tree, including leaf tokens and call arguments, so no part of it may be
    // kept or shared elsewhere.
    xp_free(n->a);
    xp_free(n->b);
    xp_free(n->c);
    token_free(n->tok);
    if (n->args) {
        for (int32_t i = 0; i < pvec_count(n->args); i++) {
            void *e = pvec_get(n->args, i);
            if (n->code == 418 || n->code == 420)
                token_free(static_cast<TOKEN *>(e));
            else
                xp_free(static_cast<XP_NODE *>(e));
        }
        pvec_free(n->args);
    }
    mmi_free(n, sizeof(XP_NODE));
}

// ------------------------------------------------- list comprehensions

namespace {

XP_LIST *list_new(int32_t kind)
{
    XP_LIST *l = static_cast<XP_LIST *>(mmi_calloc(sizeof(XP_LIST)));
    l->kind = kind;
    return l;
}

// Whether an expression can follow (not the end of the list or text).
bool missing(XPS &st, int32_t pos, const char *what)
{
    // The position is a copy, so blanks skipped here do not move the caller.
    skip_blanks(st, pos);
    if (st.text[pos] != '}' && st.text[pos] != 0)
        return false;
    error(st, pos, what);
    return true;
}

// Consumes word if the text continues with it. Blanks in front of it are skipped even when it does
// not match.
bool at(XPS &st, int32_t &pos, const char *word)
{
    skip_blanks(st, pos);
    size_t n = std::strlen(word);
    if (std::strncmp(st.text + pos, word, n) != 0)
        return false;
    pos += (int32_t)n;
    return true;
}

// Reads one list in braces and decides its kind by what follows the first expression: ".." makes a
// range, a backslash makes a builder with generators, and anything else an enumeration. Without an
// opening brace the result is XPL_INVALID, never null, so callers can test the kind directly.
XP_LIST *parse_list(XPS &st, int32_t &pos)
{
    if (!at(st, pos, "{"))
        return list_new(XPL_INVALID);
    if (at(st, pos, "}")) {
        XP_LIST *l = list_new(XPL_ENUM);
        l->elems = pvec_new(4);
        return l;
    }
    XP_LIST *l = nullptr;
    XP_NODE *first = parse_expr(st, pos);
    if (at(st, pos, "..")) {
        l = list_new(XPL_RANGE);
        l->start = first;
        if (!missing(st, pos, "missing expression after '..'"))
            l->end = parse_expr(st, pos);
    } else if (at(st, pos, "\\")) {
        l = list_new(XPL_BUILDER);
        l->elem = first;
        l->gens = pvec_new(4);
        TOKEN *name = token_new();
        for (;;) {
            int32_t save = pos;
            if (next_token(st, pos, name) == 0 || name->tok != TK_IDENT) {
                pos = save;
                break;
            }
            if (!at(st, pos, "<-")) {
                error(st, pos, "expected '<- {}' after identifier");
                break;
            }
            // The values of a generator are themselves a list, so builders can be nested.
            XP_LIST *values = parse_list(st, pos);
            if (values->kind == XPL_INVALID) {
                error(st, pos, "expected value list after '<-'");
                xp_list_free(values);
                break;
            }
            XP_GEN *g = static_cast<XP_GEN *>(mmi_calloc(sizeof(XP_GEN)));
            // The name token is reused in the next round, so the generator needs its own copy of
            // the text.
            g->name = dstr_dup(name->text);
            g->list = values;
            pvec_append(l->gens, g);
            if (!at(st, pos, ","))
                break;
        }
        token_free(name);
        if (pvec_count(l->gens) == 0)
            error(st, pos, "expected at least one identifier/value pair after the '|'");
    } else {
        l = list_new(XPL_ENUM);
        l->elems = pvec_new(4);
        if (first)
            pvec_append(l->elems, first);
        while (first && at(st, pos, ",")) {
            if (missing(st, pos, "missing expression after ','"))
                break;
            XP_NODE *next = parse_expr(st, pos);
            if (!next)
                break;
            // A range with a second value looks like an enumeration until the ".." appears, so the
            // list is converted here. This is possible only while it holds a single element: in
            // {1, 2, 3 .. 9} the ".." is not taken.
            if (pvec_count(l->elems) == 1 && at(st, pos, "..")) {
                // {s, s2 .. e}
                XP_NODE *start = static_cast<XP_NODE *>(pvec_get(l->elems, 0));
                // Only the vector is released; its one node lives on as the start of the range.
                pvec_free(l->elems);
                l->elems = nullptr;
                l->kind = XPL_RANGE;
                l->start = start;
                l->second = next;
                if (!missing(st, pos, "missing expression after '..'"))
                    l->end = parse_expr(st, pos);
                break;
            }
            pvec_append(l->elems, next);
        }
    }
    if (!at(st, pos, "}"))
        error(st, pos, "expected a '}'");
    return l;
}

// Folds a copy with the default symbol values: true and the value when it
// is a number.
bool fold_value(const EXPR_N *e, int64_t *v)
{
    if (!e)
        return false;
    // Folding changes the expression in place, so it is done on a copy and the caller's expression
    // stays as written.
    EXPR_N *copy = exp_copy(e);
    exp_fold(copy, expr_value_fn, &mf_tables);
    bool ok = exp_is_number(copy);
    if (ok)
        *v = cnv_to_int(copy);
    exp_free(copy);
    return ok;
}

// Builds the node by way of the expression stack, leaving the stack as it was. The value is cut to
// 32 bits.
EXPR_N *number(int64_t v)
{
    exp_push_int((int32_t)v);
    return exp_pop();
}

void set_error(DSTR *err, const char *text)
{
    if (err)
        dstr_assign(err, text);
}

// Expands start, optional second value and end into out. The end belongs to the list only if a
// step lands on it: {1, 3 .. 8} gives 1, 3, 5, 7.
void eval_range(const XP_LIST *l, PVEC *out, DSTR *err, xp_name_fn names, void *arg)
{
    EXPR_N *start = xp_to_i3e(l->start, names, arg);
    EXPR_N *second = xp_to_i3e(l->second, names, arg);
    EXPR_N *end = xp_to_i3e(l->end, names, arg);
    // The first values are copied in as expressions, not as folded numbers, and before the checks,
    // so they are in out even when an error follows.
    if (start)
        pvec_append(out, exp_copy(start));
    if (second)
        pvec_append(out, exp_copy(second));
    int64_t s = 0, s2 = 0, e = 0, step = 0;
    bool up = true;
    if (!start) {
        set_error(err, "no start value for list comprehension");
    } else if (!end) {
        set_error(err, "no end value for list comprehension");
    } else if (!fold_value(start, &s)) {
        set_error(err, "can not evaluate start value in list comprehension");
    } else if (second && !fold_value(second, &s2)) {
        set_error(err, "can not evaluate second value in list comprehension");
    } else if (!fold_value(end, &e)) {
        set_error(err, "can not evaluate end value in list comprehension");
    } else {
        bool ok = true;
        if (!second) {
            // With equal start and end the step is -1, the first value tried is already below the
            // end, and the list is just the start.
            step = s < e ? 1 : -1;
            up = s < e;
        } else if (!((s2 > s && s2 <= e) || (s2 < s && s2 >= e))) {
            set_error(err, "end expression cannot be reached");
            ok = false;
        } else {
            step = s2 - s;
            up = s < s2;
        }
        // Counting continues from the last value already in out, so the loop adds the step before
        // it appends anything.
        int64_t v = second ? s2 : s;
        while (ok) {
            if (pvec_count(out) > XP_LIST_LIMIT) {
                set_error(err, "list expansion exceeds 100000 elements");
                break;
            }
            v = (int64_t)(int32_t)(uint32_t)(v + step);
            if (up ? v > e : v < e)
                break;
            pvec_append(out, number(v));
        }
    }
    exp_free(start);
    exp_free(second);
    exp_free(end);
}

// What builder_name needs to resolve a name for one element: the generators, their evaluated
// values in the same order, the current index, and the outer lookup to fall back on.
struct BUILDER {
    const PVEC *gens;
    PVEC **values;
    int32_t index;
    xp_name_fn names;
    void *arg;
};

EXPR_N *builder_name(const char *name, void *data)
{
    BUILDER *b = static_cast<BUILDER *>(data);
    // The search runs from the last generator to the first, so a name used twice takes its values
    // from the later one. A copy is returned because the values are needed until the list is
    // complete.
    for (int32_t g = pvec_count(b->gens) - 1; g >= 0; g--) {
        const XP_GEN *gen = static_cast<const XP_GEN *>(pvec_get(b->gens, g));
        if (std::strcmp(dstr_cstr(gen->name), name) == 0)
            return exp_copy(static_cast<const EXPR_N *>(pvec_get(b->values[g], b->index)));
    }
    return b->names ? b->names(name, b->arg) : nullptr;
}

void free_values(PVEC *v)
{
    for (int32_t i = 0; i < pvec_count(v); i++)
        exp_free(static_cast<EXPR_N *>(pvec_get(v, i)));
    pvec_free(v);
}

} // namespace

XP_LIST *xp_parse_list(const char *text, int32_t *used, int32_t *error_pos, DSTR *err, SCANNER *s)
{
    PARSE_SCOPE scope(text, err, s);
    int32_t pos = 0;
    XP_LIST *l = s ? parse_list(scope.st, pos) : list_new(XPL_INVALID);
    if (used)
        *used = pos;
    if (error_pos)
        *error_pos = scope.st.err_pos;
    return l;
}

// The caller owns the vector and the expressions in it. The result is never null: a null or
// invalid list gives an empty vector, and an error in err can come with a partly filled one.
PVEC *xp_eval_list(const XP_LIST *l, DSTR *err, xp_name_fn names, void *arg)
{
    PVEC *out = pvec_new(20);
    if (!l)
        return out;
    switch (l->kind) {
    case XPL_ENUM:
        for (int32_t i = 0; i < pvec_count(l->elems); i++)
            pvec_append(out, xp_to_i3e(static_cast<const XP_NODE *>(pvec_get(l->elems, i)), names, arg));
        break;
    case XPL_RANGE:
        eval_range(l, out, err, names, arg);
        break;
    case XPL_BUILDER: {
        int32_t ng = pvec_count(l->gens);
        PVEC **values = static_cast<PVEC **>(mmi_calloc((int32_t)sizeof(PVEC *) * (ng ? ng : 1)));
        // Starting from INT32_MAX lets the shortest generator set the length; without generators
        // there are no elements.
        int32_t n = ng ? INT32_MAX : 0;
        for (int32_t g = 0; g < ng; g++) {
            const XP_GEN *gen = static_cast<const XP_GEN *>(pvec_get(l->gens, g));
            // The generator lists use the outer names, so one generator cannot refer to the
            // variable of another.
            values[g] = xp_eval_list(gen->list, err, names, arg);
            if (pvec_count(values[g]) < n)
                n = pvec_count(values[g]);
        }
        BUILDER b = {l->gens, values, 0, names, arg};
        for (int32_t i = 0; i < n; i++) {
            b.index = i;
            EXPR_N *e = xp_to_i3e(l->elem, builder_name, &b);
            if (e)
                exp_fold(e, expr_value_fn, &mf_tables);
            pvec_append(out, e);
        }
        for (int32_t g = 0; g < ng; g++)
            free_values(values[g]);
        mmi_free(values, (int32_t)sizeof(PVEC *) * (ng ? ng : 1));
        break;
    }
    default:
        break;
    }
    return out;
}

// Releases the list with its expressions and nested generator lists. Lists of every kind can be
// passed, since each part is handled whether or not that kind uses it.
void xp_list_free(XP_LIST *l)
{
    if (!l)
        return;
    for (int32_t i = 0; l->elems && i < pvec_count(l->elems); i++)
        xp_free(static_cast<XP_NODE *>(pvec_get(l->elems, i)));
    pvec_free(l->elems);
    xp_free(l->start);
    xp_free(l->second);
    xp_free(l->end);
    xp_free(l->elem);
    for (int32_t i = 0; l->gens && i < pvec_count(l->gens); i++) {
        XP_GEN *g = static_cast<XP_GEN *>(pvec_get(l->gens, i));
        dstr_free(g->name);
        xp_list_free(g->list);
        mmi_free(g, sizeof(XP_GEN));
    }
    pvec_free(l->gens);
    mmi_free(l, sizeof(XP_LIST));
}
