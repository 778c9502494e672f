// The grammar's actions: labels and numeric labels, instruction and
// control statements, the leaves of expressions and the built-in
// @-functions; and the accessors of the current token, line and position.
#include "parse.h"

#include "flow.h"
#include "msg.h"
#include "sect.h"
#include "util.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Table of services filled in elsewhere. An entry may be null, so the code here tests an entry
// before calling it and otherwise leaves the step out or uses a default.
PARSE_SERVICES &sv = parse_services;

MSG_OBJ *msgs()
{
    return g_asm ? g_asm->msgs : nullptr;
}

SCANNER *cur()
{
    return g_asm ? g_asm->cur_scanner : nullptr;
}

int16_t cur_section()
{
    return g_asm ? g_asm->active.current : -1;
}

[[noreturn]] void internal_error()
{
    msg_fatal(msgs(), nullptr, 409);
    // msg_fatal ends the run; a guarded re-entry returns here.
    for (;;) {
    }
}

// Reports the push to grammar_pushed even when the service is absent, so the count follows the
// grammar's view of the stack. The argument is the net change: 1 for a push, -1 for a pop, 1 -
// count for a function call.
void push_int(int32_t v)
{
    grammar_pushed(1);
    if (sv.exp_push_int)
        sv.exp_push_int(v);
}

void push_symbol(void *sym)
{
    grammar_pushed(1);
    if (sv.exp_push_symbol)
        sv.exp_push_symbol(sym);
}

// Takes back operands that will not become part of a node. Each popped expression is released
// here, since nothing else refers to it afterwards.
void pop_and_free(int32_t n)
{
    for (int32_t i = 0; i < n; i++) {
        grammar_pushed(-1);
        void *t = sv.exp_pop ? sv.exp_pop() : nullptr;
        if (t && sv.exp_free)
            sv.exp_free(t);
    }
}

const char *fn_syntax(int32_t code)
{
    return sv.expr_fn_syntax ? sv.expr_fn_syntax(code) : "<func>";
}

// True for digits followed by a capital P: "12P" passes, "P" fails for want of a digit and "1xP"
// fails on the x.
bool numeric_label_name(const char *name)
{
    size_t n = std::strlen(name);
    if (n < 2 || name[n - 1] != 'P')
        return false;
    for (size_t i = 0; i + 1 < n; i++)
        if (!std::isdigit((unsigned char)name[i]))
            return false;
    return true;
}

// Looks the name up for use in the active section. A null result can mean that no label service is
// set, so callers test lbl_reference first where null would otherwise count as an internal error.
void *reference(const char *name)
{
    if (!sv.lbl_reference)
        return nullptr;
    int32_t ext = g_asm ? g_asm->target.reference_flag : 0;
    return sv.lbl_reference(name, cur_section(), ext, cur_source_pos());
}

} // namespace

void act_error(int number, ...)
{
    MSG_OBJ *m = msgs();
    if (!m)
        return;
    va_list ap;
    va_start(ap, number);
    DSTR *t = msg_vtext(m, 'E', number, ap);
    va_end(ap);
    msg_report(m, cur_source_pos(), t);
}

void act_warning(int number)
{
    MSG_OBJ *m = msgs();
    if (m)
        msg_report(m, cur_source_pos(), msg_warning_text(m, number));
}

// Positions come from src_scanner while tokens come from cur_scanner. Messages and items therefore
// carry a source position even when the two scanners differ. Without a source scanner the result
// is 0.
uint32_t cur_source_pos(void)
{
    SCANNER *s = g_asm ? g_asm->src_scanner : nullptr;
    if (!s)
        return 0;
    SRC_POS p;
    scan_position(s, &p);
    return (uint32_t)p.global;
}

// Non-zero only inside a variant group; elsewhere items and listing marks use subline 0.
int32_t cur_subline(void)
{
    SCANNER *s = g_asm ? g_asm->src_scanner : nullptr;
    if (!s || !sect_in_variant_group(cur_section()))
        return 0;
    return s->sub_line;
}

// Never returns null for want of a scanner: the text is then empty and the column 0. The column
// pointer may be null.
const char *cur_line_text(int32_t *column)
{
    SCANNER *s = cur();
    if (!s) {
        if (column)
            *column = 0;
        return "";
    }
    const char *text = scan_line_text(s, 1);
    if (column)
        *column = s->pos;
    return text;
}

TOKEN *tok_peek(int32_t depth)
{
    SCANNER *s = cur();
    return s ? tok_at(s, depth) : nullptr;
}

int32_t act_peek_token(int32_t depth)
{
    SCANNER *s = cur();
    return s ? scan_peek_token(s, depth) : -1;
}

// Returns a fresh string on both paths; a token of another kind gives a placeholder text, so the
// caller needs no null test.
DSTR *act_label_ident(int32_t depth)
{
    TOKEN *t = tok_peek(depth);
    if (!t || t->tok != TK_IDENT)
        return dstr_from_cstr("***as77 Error: unknown ident***");
    return dstr_dup(t->text);
}

// Gives a numeric label its internal name: 12 becomes "12P". The value is cut to 32 bits and read
// as signed. The placeholder does not end in P, so act_numeric_label ignores it.
DSTR *act_label_number(int32_t depth)
{
    TOKEN *t = tok_peek(depth);
    if (!t || t->tok != TK_INTEGER || !t->value)
        return dstr_from_cstr("***inserted numlab***");
    DSTR *d = dstr_new(24);
    dstr_appendf(d, "%ldP", (long)(int32_t)(uint32_t)tokval_uint(t->value));
    return d;
}

DSTR *act_string_text(int32_t depth)
{
    TOKEN *t = tok_peek(depth);
    if (!t || t->tok != TK_STRING || !t->value || !t->value->text)
        return dstr_from_cstr("***as77 Error: unknown string***");
    return dstr_dup(t->value->text);
}

int32_t act_builtin_code(int32_t depth)
{
    TOKEN *t = tok_peek(depth);
    if (!t || t->tok != TK_FUNCTION || !t->row)
        return 0;
    return t->row->kw_code;
}

// Defines the label at the current place and emits an item that carries its symbol. The name stays
// with the caller: act_location frees it after this call.
void act_define_label(DSTR *name)
{
    if (!name || !g_asm)
        return;
    uint32_t pos = cur_source_pos();
    const char *text = dstr_cstr(name);
    // Names that begin with "_*" come from act_location and are not written by the user as labels,
    // so the listing gets no label mark for them.
    if (std::strncmp(text, "_*", 2) != 0 && sv.lst_mark_label_def)
        sv.lst_mark_label_def(pos, cur_subline());
    // Must come before the section number is read for the definition, because it is handed the
    // active section record and the label belongs to the section in force afterwards.
    sect_require_active(&g_asm->active, g_asm->msgs, g_asm->listing, pos);
    if (!sv.lbl_define)
        return;
    int generated = sv.mac_is_generated ? sv.mac_is_generated(text) : 0;
    void *sym = sv.lbl_define(text, cur_section(), generated, pos);
    if (!sym)
        return;
    if (sv.sym_type_from_section)
        sv.sym_type_from_section(sym, cur_section());
    FLOW_ARGS a{};
    a.ptr = sym;
    sect_emit_item(cur_section(), pos, cur_subline(), 5, &a);
}

// Moves a numeric label on by one definition. For "1P", the previous holder of that name is
// unlinked, then the symbol that earlier "1N" references share is renamed to "1P". Those forward
// references thus meet the label about to be defined, and later "1P" references find it too.
void act_numeric_label(DSTR *name)
{
    if (!name || !numeric_label_name(dstr_cstr(name)))
        return;
    const char *p_name = dstr_cstr(name);
    if (sv.lbl_find) {
        if (void *old = sv.lbl_find(p_name)) {
            // A "1P" that was referenced but never defined has no earlier label to mean, so the
            // error is placed at its first reference and not at the current line.
            if (sv.sym_is_defined && !sv.sym_is_defined(old) && msgs()) {
                uint32_t at = sv.sym_first_ref ? sv.sym_first_ref(old) : cur_source_pos();
                msg_report(msgs(), at, msg_error_text(msgs(), 224, p_name));
            }
            if (sv.sym_assign_w)
                sv.sym_assign_w(old);
            if (sv.sym_unlink)
                sv.sym_unlink(old);
        }
    }
    // Works on a copy because p_name still points into the caller's string and is needed for the
    // rename: "12P" stays intact while the copy becomes "12N".
    DSTR *n_name = dstr_dup(name);
    n_name->data[dstr_len(n_name) - 1] = 'N';
    void *fwd = reference(dstr_cstr(n_name));
    dstr_free(n_name);
    if (!fwd)
        return;
    if (sv.sym_set_flags)
        sv.sym_set_flags(fwd, 0x40 | 0x200 | 0x400);
    // Comes after the old symbol is unlinked; in the other order two symbols would hold the same
    // name for a moment.
    if (sv.sym_rename)
        sv.sym_rename(fwd, p_name);
}

// Assembles from the text of the line, not from tokens, so a label must first be stepped over by
// hand. With label "12P" and the line " 12: mov", n drops from 3 to 2, the text moves past "12"
// and the colon, and "mov" is left.
void act_instruction(DSTR *label)
{
    if (!g_asm)
        return;
    uint32_t pos = cur_source_pos();
    sect_require_active(&g_asm->active, g_asm->msgs, g_asm->listing, pos);
    const char *text = cur_line_text(nullptr);
    if (label) {
        act_define_label(label);
        text = cur_line_text(nullptr);
        while (*text == ' ' || *text == '\t' || *text == '\f')
            text++;
        // A numeric label is written without its P.
        size_t n = (size_t)dstr_len(label);
        if (numeric_label_name(dstr_cstr(label)))
            n--;
        // If the line does not begin with the label's text, nothing is skipped and the line is
        // passed on from its first non-blank character.
        if (std::strncmp(text, dstr_cstr(label), n) == 0)
            text += n;
        while (*text == ' ' || *text == '\t' || *text == '\f')
            text++;
        if (*text == ':')
            text++;
    }
    while (*text == ' ' || *text == '\t' || *text == '\f')
        text++;
    if (sv.ins_assemble_statement) {
        int16_t sect = cur_section();
        int mark = sv.ins_assemble_statement(
            text, (g_asm->list_flags & LF_OPT_HARDWARE) != 0, sect_in_variant_group(sect), sect,
            pos, cur_subline(), &g_asm->target, cur(), g_asm->msgs);
        if (mark == 1 && sv.lst_mark_label_line)
            sv.lst_mark_label_line(pos, cur_subline());
    }
    // The statement was consumed as text, so the scanner still stands inside the line; without
    // this skip its remaining tokens would be parsed as a further statement.
    if (cur())
        scan_skip_line(cur());
}

void act_control(DSTR *label)
{
    if (!g_asm)
        return;
    if (g_asm->target.control_hook) {
        // The hook receives the label (or null) and the line.
        g_asm->target.control_hook(label, cur_line_text(nullptr));
        if (cur())
            scan_skip_line(cur());
        return;
    }
    TOKEN *t = tok_peek(0);
    char text[41];
    // The buffer holds 40 characters and the terminator, so a longer spelling is cut before it
    // enters the message.
    std::snprintf(text, sizeof text, "%s", t ? tok_spelling(cur(), t) : "");
    txt_lower(text);
    act_error(206, text);
}

void act_number_leaf(int32_t depth)
{
    TOKEN *t = tok_peek(depth);
    // The range test relies on the order of the token codes: the kinds that carry a value must lie
    // from TK_REAL to TK_STRING.
    if (!t || t->tok < TK_REAL || t->tok > TK_STRING || !t->value)
        internal_error();
    grammar_pushed(1);
    if (sv.exp_push_value)
        sv.exp_push_value(t->value);
}

// Takes over the text: it is handed to the expression service or freed here, so the caller must
// not free it.
void act_string_leaf(DSTR *text)
{
    grammar_pushed(1);
    if (sv.exp_push_string)
        sv.exp_push_string(text);
    else
        dstr_free(text);
}

void act_symbol_leaf(int32_t depth)
{
    TOKEN *t = tok_peek(depth);
    // Leaves before anything is counted or pushed, so the stack count stays right. Past this point
    // a missing symbol is an internal error.
    if (!sv.lbl_reference)
        return;
    void *sym = t && t->tok == TK_IDENT ? reference(dstr_cstr(t->text)) : nullptr;
    if (!sym)
        internal_error();
    push_symbol(sym);
}

void act_numlab_leaf(int32_t depth)
{
    TOKEN *t = tok_peek(depth);
    if (!sv.lbl_reference)
        return;
    void *sym = t && t->tok == TK_NUMLABEL ? reference(dstr_cstr(t->text)) : nullptr;
    if (!sym)
        internal_error();
    if (sv.sym_set_flags)
        sv.sym_set_flags(sym, 0x400);
    push_symbol(sym);
}

// Stands for the current location by defining a label there and pushing a reference to it. The
// counter rises before use, so each call gets a new name; with the counter at 0 the first is "_*
// 1".
void act_location(void)
{
    if (!g_asm)
        return;
    char name[32];
    std::snprintf(name, sizeof name, "_*%5ld", (long)++g_asm->label_counter);
    DSTR *d = dstr_from_cstr(name);
    act_define_label(d);
    dstr_free(d);
    if (!sv.lbl_reference)
        return;
    void *sym = reference(name);
    if (!sym)
        internal_error();
    if (sv.sym_assign_w)
        sv.sym_assign_w(sym);
    push_symbol(sym);
}

// Pushes exactly one value on each path, even after an error, because the enclosing expression
// expects an operand. A plain identifier is a valid question with the answer 0.
void act_mac_test(const TOKEN *t)
{
    if (t && t->tok == TK_MACRO_ID) {
        push_int(1);
        return;
    }
    if (!t || t->tok != TK_IDENT)
        act_error(274, fn_syntax(418));
    push_int(0);
}

// The token kind selects the table: a string is looked up among the preprocessor's defines, an
// identifier among the resolved labels.
void act_def_test(const TOKEN *t)
{
    int r = 0;
    if (t && t->tok == TK_STRING && t->value && t->value->text)
        r = sv.mac_has_define && sv.mac_has_define(dstr_cstr(t->value->text));
    else if (t && t->tok == TK_IDENT)
        r = sv.lbl_find_resolved && sv.lbl_find_resolved(dstr_cstr(t->text));
    else
        act_error(274, fn_syntax(420));
    push_int(r ? 1 : 0);
}

namespace {

// Argument counts: minimum and maximum (-1 none).
struct ARGS {
    int32_t lo;
    int32_t hi;
};

// Returns false and leaves *a untouched for a code not listed; act_function then lets the target
// judge the count. Adding a code here therefore takes it away from the target's hook.
bool count_of(int32_t code, ARGS *a)
{
    static const int32_t one[] = {382, 383, 384, 386, 387, 388, 389, 390, 391, 392, 397, 398, 399,
                                  400, 401, 402, 403, 404, 405, 412};
    static const int32_t two[] = {385, 395, 406, 410, 414, 424};
    for (int32_t c : one)
        if (c == code) {
            *a = {1, 1};
            return true;
        }
    for (int32_t c : two)
        if (c == code) {
            *a = {2, 2};
            return true;
        }
    switch (code) {
    case 393: case 394: *a = {1, -1}; return true;
    case 396: *a = {0, 0}; return true;
    case 407: *a = {3, 4}; return true;
    case 411: *a = {1, 2}; return true;
    case 413: *a = {2, 3}; return true;
    case 423: *a = {3, 3}; return true;
    default: return false;
    }
}

// Replaces the arguments by a single 0, so the net change is the same as for a valid call: three
// arguments give -3 + 1 = -2.
void wrong_count(int32_t code, int32_t count)
{
    act_error(273, fn_syntax(code));
    pop_and_free(count);
    push_int(0);
}

void build_node(int32_t code, int32_t count)
{
    // A node replaces its arguments: three operands change the stack by -2, none by +1.
    grammar_pushed(1 - count);
    if (sv.exp_function)
        sv.exp_function(code, count);
}

} // namespace

// In this switch, a return means that the result is already on the stack, while a break means a
// wrong argument count and leads to wrong_count, which needs all arguments still stacked.
void act_function(int32_t code, int32_t count)
{
    bool macro_active = sv.mac_expanding && sv.mac_expanding();
    switch (code) {
    case 415:   // @LST
        if (count != 0)
            break;
        push_int(g_asm ? g_asm->list_level : 0);
        return;
    case 416: { // @ARG
        if (count != 1)
            break;
        if (!macro_active) {
            act_warning(133);
            // The argument is dropped so that the stack stays balanced.
            pop_and_free(1);
            push_int(0);
            return;
        }
        // The argument is only inspected, so it is popped by hand and freed after the query; the
        // pushed answer brings the net change to 0.
        grammar_pushed(-1);
        void *arg = sv.exp_pop ? sv.exp_pop() : nullptr;
        int has = sv.mac_has_arg && sv.mac_has_arg(arg);
        if (arg && sv.exp_free)
            sv.exp_free(arg);
        push_int(has ? 1 : 0);
        return;
    }
    case 417:   // @CNT
        if (count != 0)
            break;
        if (!macro_active) {
            act_warning(133);
            push_int(0);
        } else {
            push_int(sv.mac_arg_count ? sv.mac_arg_count() : 0);
        }
        return;
    case 418:   // @MAC and @DEF with an expression argument
    case 420:
        if (count != 1)
            break;
        act_error(274, fn_syntax(code));
        pop_and_free(1);
        push_int(0);
        return;
    case 419:   // @MXP
        if (count != 0)
            break;
        push_int(macro_active ? 1 : 0);
        return;
    case 422:   // the program name
        if (count != 0)
            break;
        act_string_leaf(dstr_from_cstr(g_asm && g_asm->program_name
                                           ? dstr_cstr(g_asm->program_name)
                                           : "askvn"));
        return;
    default: {
        ARGS a;
        if (count_of(code, &a)) {
            if (count < a.lo || (a.hi >= 0 && count > a.hi))
                break;
            build_node(code, count);
            return;
        }
        // @FRC, @LFR and the target's functions: the target decides.
        tgt_operator_hook hook = g_asm ? g_asm->target.operator_hook : nullptr;
        // The count travels by value inside the pointer argument. The answer 0, also used when
        // there is no hook, builds an ordinary node; 1 rejects the count; any other value means
        // the hook has dealt with the operands itself, so only the stack count is adjusted.
        int r = hook ? hook(2, code, reinterpret_cast<void *>((intptr_t)count)) : 0;
        if (r == 0) {
            build_node(code, count);
            return;
        }
        if (r != 1) {
            grammar_pushed(1 - count);
            return;
        }
        break;
    }
    }
    wrong_count(code, count);
}
