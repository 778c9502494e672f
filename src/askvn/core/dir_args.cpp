// Directive arguments and the wiring of the directive, symbol and
// expression layers into the grammar, the source pass and the sections.
#include "dir.h"

#include "asm.h"
#include "cont.h"
#include "expr.h"
#include "kwtab.h"
#include "msg.h"
#include "sect.h"

#include "sym.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

// Fills the service tables through which the parser, the source pass and the section layer reach
// symbols, expressions and directives. dir_setup stores small adapters that cast untyped handles,
// turn absent text into null or an empty string, and read stmt and g_asm at the time of the call.
// Expressions are built on one operand stack: tokens and symbols are pushed, and apply_operator or
// apply_function puts a node over them. A logical operator whose left operand already decides it
// is replaced by its result, and its right operand is dropped.
DIR_SERVICES dir_services;

// Returns 0 for a match and 1 otherwise, also when either pointer is null. Only the text is raised
// to upper case, so the word must be given in capitals: "org" matches "ORG", but nothing matches
// "org" as the word.
int kw_cmp(const char *text, const char *word)
{
    if (!text || !word)
        return 1;
    // A text shorter than the word stops here, since its closing zero differs from the word's
    // letter; a longer one is caught by the return after the loop.
    for (; *word; text++, word++)
        if (std::toupper((unsigned char)*text) != (unsigned char)*word)
            return 1;
    return *text != 0;
}

int32_t dirarg_count(DLIST *list)
{
    return list ? dlist_count(list) : 0;
}

// Counts only nodes that carry data, so an empty node does not shift the index: in a list of
// empty, x, y, argument 1 is y. Null for a negative index or one past the end.
DIR_ARG *dirarg_nth(DLIST *list, int32_t n)
{
    if (!list || n < 0)
        return nullptr;
    for (DLIST_NODE *p = list->head; p; p = p->next) {
        if (!p->data)
            continue;
        if (n-- == 0)
            return static_cast<DIR_ARG *>(p->data);
    }
    return nullptr;
}

const char *dirarg_kind_text(int32_t kind)
{
    switch (kind) {
    case ARG_STRING: return "a string";
    case ARG_EXPR: return "an expression";
    case ARG_NUMBER: return "a number";
    default: return "a token";
    }
}

// Null until g_asm is set, so the result has to be usable as an absent collector by whoever
// receives it.
MSG_OBJ *dir_msgs(void)
{
    return g_asm ? g_asm->msgs : nullptr;
}

uint32_t dir_pos(void)
{
    return cur_source_pos();
}

void dir_mark(int mark)
{
    if (dir_services.lst_mark)
        dir_services.lst_mark(mark);
}

// The spelling comes from the scanner's own keyword table; without a scanner the lookup still
// runs, with no table and with dflt.
const char *dir_keyword(int32_t token, const char *dflt)
{
    SCANNER *s = g_asm ? g_asm->src_scanner : nullptr;
    return kw_spelling(s ? s->keywords : nullptr, token, 0, 0, dflt);
}

namespace {

// ------------------------------------------------- the expression stack

void push_int(int32_t v)
{
    exp_push_int(v);
}

void push_ushort(uint32_t v)
{
    exp_push_ushort((uint16_t)v);
}

// A null text becomes an empty string node, so that a push takes place in either case and the
// stack depth stays as the grammar expects.
void push_string(DSTR *text)
{
    EXPR_N *n = exp_node_alloc();
    expr_set_string(n, text ? text : dstr_new(1));
    exp_push(n);
}

void push_symbol(void *sym)
{
    exp_push_mufom(static_cast<MUFOM *>(sym));
}

// The symbols named in a tree.
void collect_records(const EXPR_N *e, std::vector<MUFOM *> &out, int depth)
{
    // The depth bound ends the walk in an extremely deep tree before the recursion uses up the
    // call stack; symbols below it are not collected.
    if (!e || depth > 100000)
        return;
    if (exp_is_var(e)) {
        if (e->u.var.rec)
            out.push_back(e->u.var.rec);
        return;
    }
    // The operand pointers are read only for codes known to have them, because constants and
    // strings keep other data in the same node.
    if (exp_is_operand_code(e->code) || e->code == EXPR_NOP || (e->code >= XOP_LOR && expr_usr_is_oprnd(e))) {
        collect_records(e->u.op.a, out, depth + 1);
        collect_records(e->u.op.b, out, depth + 1);
    }
}

// Frees an operand that is never evaluated.  A symbol that only it named
// (no other tree refers to it and nothing declared or defined it) goes
// with it, so that it does not become an external.
void drop_unevaluated(EXPR_N *tree)
{
    std::vector<MUFOM *> recs;
    // The records must be gathered before the tree is freed, for afterwards nothing leads to them.
    collect_records(tree, recs, 0);
    // A symbol named twice, as in x + x, must be held once only; a second hold would raise its
    // count and make the test for a lone symbol fail.
    std::sort(recs.begin(), recs.end());
    recs.erase(std::unique(recs.begin(), recs.end()), recs.end());
    // This hold keeps each record alive while exp_free lets go of the tree, so that its count and
    // flags can still be read below.
    for (MUFOM *r : recs)
        r->refs++;
    exp_free(tree);
    // With the tree gone, a symbol known only to the name table and this walk has a count of 2.
    // One more tree naming it makes 3, and it stays.
    for (MUFOM *r : recs) {
        ASM_SYM *s = sym_of(r);
        // Held by the name table and by this walk only: the record goes.
        bool alone = r->refs <= 2 && !(s->flags & (SYM_DEFINED | SYM_SCOPE | SYM_EQUATE));
        // The hold is given back only after the count was tested, since the limit of 2 includes
        // it.
        mf_unref(r);
        // The name must still lead to this very record; another record found under the same name
        // is left alone.
        if (alone && r->name && mf_find_name(r->name) == r) {
            mf_unlink_name(r->name);
            sym_delete(s);
        }
    }
}

// 1 || x is 1 and 0 && x is 0 whatever x is: -1 when the left operand does
// not decide the operator (it is not a constant yet).
int decided_by_left(int32_t code, const EXPR_N *left)
{
    // Folding changes a tree in place, so it is done on a copy and the caller can still push the
    // left operand back as it was written.
    EXPR_N *a = exp_copy(left);
    int r = exp_fold(a, sym_value_cb, &mf_tables);
    // A float or string constant is turned into a number first, so that it can decide the operator
    // too; if that fails, r keeps the result undecided.
    if (a->code == EXPR_FLOAT || a->code == EXPR_STRING) {
        r = expr_to_number(a);
    }
    int decided = -1;
    // With a left operand of 0, && gives 0 and || stays at -1; with 5, || gives 1 and && stays at
    // -1. The caller therefore tests for 0 or more.
    if (r == 0 && exp_is_number(a)) {
        bool truth = expr_is_nonzero(a);
        if (code == XOP_LOR && truth)
            decided = 1;
        else if (code == XOP_LAND && !truth)
            decided = 0;
    }
    exp_free(a);
    return decided;
}

// Operators of the source syntax and functions are built-in nodes over
// their operands; the object format's own operators keep their layout.
void apply_operator(int32_t code, int32_t operands)
{
    // The depth test keeps the two pops below from running on a stack that holds fewer than two
    // operands.
    if ((code == XOP_LOR || code == XOP_LAND) && operands == 2 && exp_stack_depth() >= 2) {
        // The right operand was pushed last and comes off first; taking them in the other order
        // would test the wrong side.
        EXPR_N *b = exp_pop();
        EXPR_N *a = exp_pop();
        int decided = decided_by_left(code, a);
        if (decided >= 0) {
            exp_free(a);
            drop_unevaluated(b);
            exp_push_int(decided);
            return;
        }
        // Undecided operands go back left first, which restores the stack for the ordinary path
        // below.
        exp_push(a);
        exp_push(b);
    }
    // Codes from EXPR_USER up are built as function nodes and need the operand count; exp_operator
    // gets the code alone.
    if (code >= EXPR_USER)
        exp_function((unsigned)code, operands);
    else
        exp_operator((unsigned)code);
}

void apply_function(int32_t code, int32_t count)
{
    exp_function((unsigned)code, count);
}

// The service table deals in untyped tree pointers; this and the next two adapters convert between
// them and EXPR_N.
void *pop_tree()
{
    return exp_pop();
}

void push_tree(void *tree)
{
    exp_push(static_cast<EXPR_N *>(tree));
}

void free_tree(void *tree)
{
    exp_free(static_cast<EXPR_N *>(tree));
}

int32_t stack_depth()
{
    return exp_stack_depth();
}

const char *fn_syntax(int32_t code)
{
    return expr_fn_syntax(code);
}

// ------------------------------------------------------------- symbols

void *define_label(const char *name, int16_t section, int local, uint32_t pos)
{
    return lbl_define(name, section, local, dir_msgs(), pos);
}

void *reference_label(const char *name, int16_t section, int32_t ext, uint32_t pos)
{
    return lbl_reference(name, section, ext, pos);
}

// Reduces the found symbol to 1 or 0, as the grammar asks only whether there is one.
int find_resolved(const char *name)
{
    return lbl_find_resolved(name) != nullptr;
}

void *find_label(const char *name)
{
    return lbl_find(name);
}

// The handle must point to an ASM_SYM: this and the next adapters cast it without a test for null.
int is_defined(void *sym)
{
    return (static_cast<ASM_SYM *>(sym)->flags & SYM_DEFINED) != 0;
}

uint32_t first_ref(void *sym)
{
    return static_cast<ASM_SYM *>(sym)->first_ref;
}

// Bits are only added; a flag cannot be cleared through this entry.
void set_flags(void *sym, uint32_t flags)
{
    static_cast<ASM_SYM *>(sym)->flags |= flags;
}

void type_from_section(void *sym, int16_t section)
{
    sym_type_from_section(static_cast<ASM_SYM *>(sym), section);
}

void rename_symbol(void *sym, const char *name)
{
    mf_rename(static_cast<MUFOM *>(sym), name);
}

// Takes the name out of the table only when it leads to this record, so that a different symbol of
// the same name keeps its entry.
void unlink_symbol(void *sym)
{
    MUFOM *m = static_cast<MUFOM *>(sym);
    if (m->name && mf_find_name(m->name) == m)
        mf_unlink_name(m->name);
}

void assign_w(void *sym)
{
    mf_assign_w(static_cast<MUFOM *>(sym));
}

// ------------------------------------------------- section variables

MUFOM *section_var(char letter, int16_t index)
{
    return index > 0 ? mufom_find(letter, (uint32_t)index) : nullptr;
}

// Section variables do not count as symbols of the module.
void var_init(MUFOM *rec)
{
    // The count is saved around sym_init and put back, whatever the initialisation did to it.
    int32_t saved = g_asm ? g_asm->symbol_count : 0;
    sym_init(rec);
    if (g_asm)
        g_asm->symbol_count = saved;
}

// Returns 1 only for a 'P' variable that existed with a value, which is then kept. A 'P' without a
// value starts at 0; that case, other letters and a failed creation return 0.
int var_create(char letter, int16_t index)
{
    int created = 0;
    MUFOM *r = mf_create_at(letter, (uint32_t)index, var_init, &created);
    if (!r)
        return 0;
    sym_of(r)->section = index;
    if (letter == 'P') {
        if (!created && sym_of(r)->value)
            return 1;
        // The constant is built on the expression stack and popped at once, which leaves the stack
        // as it was.
        exp_push_int(0);
        sym_set_value(sym_of(r), exp_pop());
    }
    return 0;
}

// Returns 0 with the number stored, 1 when the variable has no value or one that does not fold to
// a number, and -1 when there is no variable. The output is written only with 0.
int var_value(char letter, int16_t index, int32_t *value)
{
    MUFOM *r = section_var(letter, index);
    if (!r)
        return -1;
    EXPR_N *v = sym_of(r)->value;
    if (!v)
        return 1;
    // dir_fold_number works in place, so the variable's own tree is copied to keep its symbols for
    // later evaluation.
    EXPR_N *copy = exp_copy(v);
    int32_t n = 0;
    int ok = dir_fold_number(copy, &n);
    exp_free(copy);
    if (!ok)
        return 1;
    *value = n;
    return 0;
}

// Null stands both for a missing variable and for one without a value.
const char *var_text(char letter, int16_t index)
{
    MUFOM *r = section_var(letter, index);
    if (!r || !sym_of(r)->value)
        return nullptr;
    DSTR *t = expr_to_text(sym_of(r)->value, 0);
    return t ? dstr_cstr(t) : nullptr;
}

// Hands out the variable's own tree, not a copy; a caller that folds or frees it changes the
// variable. var_value shows the way with a copy.
void *var_expr(char letter, int16_t index)
{
    MUFOM *r = section_var(letter, index);
    return r ? sym_of(r)->value : nullptr;
}

const char *sect_keyword()
{
    SCANNER *s = g_asm ? g_asm->src_scanner : nullptr;
    return s ? kw_spelling(s->keywords, 300, 0, 0, nullptr) : nullptr;
}

// ---------------------------------------------------- grammar actions

EXPR_N **expr1()
{
    return reinterpret_cast<EXPR_N **>(&stmt.expr1);
}

const char *text1()
{
    return stmt.text1 ? dstr_cstr(stmt.text1) : nullptr;
}

// Null for a statement without a label, which the data directives take as nothing to define.
const char *label_text(DSTR *label)
{
    return label ? dstr_cstr(label) : nullptr;
}

void data(DSTR *label, int32_t kind, int zero_end = 0, uint32_t second = 0, int32_t third = 0)
{
    dir_data(label_text(label), kind, stmt.places, zero_end, second, third);
}

void include_begin(DSTR *name)
{
    emit_include_begin(name ? dstr_cstr(name) : "");
}

void include_quoted(DSTR *name)
{
    dir_include_quoted(name ? dstr_cstr(name) : "");
}

void register_actions()
{
    // The handlers have no captures and so convert to plain function pointers. They read stmt when
    // they run, so each sees the statement being parsed at that time.
    grammar_action_fn *a = parse_services.actions;
    a[ACT_DIR_GLOBAL] = [](DSTR *, const ACT_EXTRA *) { dir_global(stmt.args); };
    a[ACT_DIR_LOCAL] = [](DSTR *, const ACT_EXTRA *) { dir_local(stmt.args); };
    a[ACT_DIR_EXTERN] = [](DSTR *, const ACT_EXTRA *) { dir_extern(stmt.args); };
    a[ACT_DIR_MSG] = [](DSTR *, const ACT_EXTRA *) { dir_msg(stmt.args); };
    a[ACT_DIR_FAIL] = [](DSTR *, const ACT_EXTRA *) { dir_fail(stmt.args); };
    a[ACT_DIR_WARN] = [](DSTR *, const ACT_EXTRA *) { dir_warn(stmt.args); };
    a[ACT_DIR_RADIX] = [](DSTR *, const ACT_EXTRA *) { dir_radix(expr1()); };
    // ORG gets the address of the argument list, since it adds to the list, frees it and sets the
    // field to null.
    a[ACT_DIR_ORG] = [](DSTR *, const ACT_EXTRA *) { dir_org(&stmt.args, expr1()); };
    a[ACT_DIR_DEFSECT] = [](DSTR *, const ACT_EXTRA *) { dir_defsect(stmt.args, expr1()); };
    a[ACT_DIR_SECT] = [](DSTR *, const ACT_EXTRA *) { dir_sect(stmt.args); };
    a[ACT_DIR_END] = [](DSTR *, const ACT_EXTRA *) { dir_end(); };
    a[ACT_DIR_SYMB] = [](DSTR *, const ACT_EXTRA *) { dir_symb(); };
    a[ACT_DIR_SAFERC] = [](DSTR *, const ACT_EXTRA *) { dir_saferc(text1()); };
    a[ACT_DIR_NAME] = [](DSTR *, const ACT_EXTRA *) { dir_name(text1()); };
    a[ACT_DIR_CALLS] = [](DSTR *, const ACT_EXTRA *) { dir_calls(stmt.args); };
    a[ACT_DIR_ALIGN] = [](DSTR *, const ACT_EXTRA *) { dir_align(expr1()); };
    a[ACT_DIR_INCLUDE_QUOTED] = [](DSTR *, const ACT_EXTRA *) { dir_include_quoted(text1()); };
    a[ACT_DIR_INCLUDE_ANGLE] = [](DSTR *, const ACT_EXTRA *) { dir_include_angle(nullptr); };
    a[ACT_CTL_LIST_ONOFF] = [](DSTR *, const ACT_EXTRA *) { ctl_list_onoff(text1()); };
    a[ACT_CTL_LIST_FLAGS] = [](DSTR *, const ACT_EXTRA *) { ctl_list_flags(text1()); };
    a[ACT_CTL_PAGE] = [](DSTR *, const ACT_EXTRA *) { ctl_page(stmt.args); };
    a[ACT_CTL_PRCTL] = [](DSTR *, const ACT_EXTRA *) { ctl_prctl(stmt.args); };
    a[ACT_CTL_TITLE] = [](DSTR *, const ACT_EXTRA *) { ctl_title(text1()); };
    a[ACT_CTL_STITLE] = [](DSTR *, const ACT_EXTRA *) { ctl_stitle(text1()); };
    a[ACT_CTL_WARNING] = [](DSTR *, const ACT_EXTRA *) { ctl_warning(stmt.args); };
    a[ACT_CTL_OPTIMIZE] = [](DSTR *, const ACT_EXTRA *) { ctl_optimize(stmt.args); };
    a[ACT_CTL_OBJECT] = [](DSTR *, const ACT_EXTRA *) { ctl_object(text1()); };
    a[ACT_CTL_MODEL] = [](DSTR *, const ACT_EXTRA *) { ctl_model(); };
    a[ACT_CTL_CASE] = [](DSTR *, const ACT_EXTRA *) { ctl_case(text1()); };
    a[ACT_CTL_DEBUG_ONOFF] = [](DSTR *, const ACT_EXTRA *) { ctl_debug_onoff(text1()); };
    a[ACT_CTL_DEBUG_FLAGS] = [](DSTR *, const ACT_EXTRA *) { ctl_debug_flags(text1()); };
    a[ACT_CTL_IDENT] = [](DSTR *, const ACT_EXTRA *x) { ctl_ident(x ? x->token : 0); };
    a[ACT_DIR_EQU] = [](DSTR *l, const ACT_EXTRA *) { dir_equ(label_text(l), expr1()); };
    a[ACT_DIR_SET] = [](DSTR *l, const ACT_EXTRA *) { dir_set(label_text(l), expr1()); };
    a[ACT_DIR_WORD] = [](DSTR *l, const ACT_EXTRA *) { data(l, 6); };
    a[ACT_DIR_DW] = [](DSTR *l, const ACT_EXTRA *) { data(l, 5); };
    a[ACT_DIR_DB] = [](DSTR *l, const ACT_EXTRA *) { data(l, 4); };
    // ASCIZ shares kind 4 with DB and differs only in zero_end, which makes places_to_data_list
    // close the values with a zero.
    a[ACT_DIR_ASCIZ] = [](DSTR *l, const ACT_EXTRA *) { data(l, 4, 1); };
    a[ACT_DIR_FLOAT] = [](DSTR *l, const ACT_EXTRA *) { data(l, 9); };
    a[ACT_DIR_DOUBLE] = [](DSTR *l, const ACT_EXTRA *) { data(l, 8); };
    // Packs the keyword row's two values into one word, the width in the low 16 bits and the
    // format above: 16 and 2 give 0x20010. Without a row both are 0.
    a[ACT_DIR_FRACT] = [](DSTR *l, const ACT_EXTRA *x) {
        const KW_ROW *row = x ? x->row : nullptr;
        uint32_t width = row ? (uint32_t)row->kw_extra & 0xFFFF : 0;
        uint32_t format = row ? (uint32_t)row->kw_code & 0xFFFF : 0;
        data(l, 10, 0, width | (format << 16), 1);
    };
    a[ACT_DIR_DS] = [](DSTR *l, const ACT_EXTRA *) { dir_ds(label_text(l), expr1()); };
}

} // namespace

// Pushes exactly one node on every path, a 0 for a null token, so that the operator that follows
// finds its operand.
void exp_push_tokval(const TOKVAL *v)
{
    if (!v) {
        exp_push_int(0);
        return;
    }
    if (v->code == 256) {
        EXPR_N *n = exp_node_alloc();
        expr_set_float(n, v->real);
        exp_push(n);
    } else if (v->code == 257) {
        // The tree gets a duplicate of the text, and the token keeps its own.
        push_string(v->text ? dstr_dup(v->text) : nullptr);
    } else {
        // Number codes carry their length in bytes above 128: 130 means 2 bytes. Outside 1 to 8
        // the length is left to cnv_set_normal.
        int bytes = v->code - 128;
        EXPR_N *n = exp_node_alloc();
        if (bytes >= 1 && bytes <= 8)
            cnv_set_bytes(n, tokval_uint(v), bytes);
        else
            cnv_set_normal(n, tokval_uint(v));
        exp_push(n);
    }
}

// Filling the entries only stores function pointers; g_asm is looked up when one of them is
// called. An adapter's signature must stay that of its table entry.
void dir_setup(void)
{
    sym_setup();
    PARSE_SERVICES &p = parse_services;
    p.exp_push_int = push_int;
    p.exp_push_ushort = push_ushort;
    p.exp_push_value = exp_push_tokval;
    p.exp_push_string = push_string;
    p.exp_push_symbol = push_symbol;
    p.exp_operator = apply_operator;
    p.exp_function = apply_function;
    p.exp_pop = pop_tree;
    p.exp_push = push_tree;
    p.exp_free = free_tree;
    p.exp_depth = stack_depth;
    p.expr_fn_syntax = fn_syntax;
    p.lbl_define = define_label;
    p.lbl_reference = reference_label;
    p.lbl_find_resolved = find_resolved;
    p.lbl_find = find_label;
    p.sym_is_defined = is_defined;
    p.sym_first_ref = first_ref;
    p.sym_set_flags = set_flags;
    p.sym_type_from_section = type_from_section;
    p.sym_rename = rename_symbol;
    p.sym_unlink = unlink_symbol;
    p.sym_assign_w = assign_w;
    p.emit_include_end = emit_include_end;
    register_actions();

    src_services.emit_include_begin = include_begin;
    src_services.dir_include_quoted = include_quoted;
    src_services.lbl_module_end_check = lbl_module_end_check;

    sect_services.var_create = var_create;
    sect_services.var_value = var_value;
    sect_services.var_text = var_text;
    sect_services.var_expr = var_expr;
    sect_services.directive_text = sect_keyword;
}
