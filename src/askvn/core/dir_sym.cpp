// Symbol directives: GLOBAL, LOCAL and EXTERN with its attributes, EQU
// and SET.
#include "dir.h"

#include "asm.h"
#include "flow.h"
#include "msg.h"
#include "sect.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The position is passed in because each directive reads it once at its start and uses it for all
// its messages and declarations.
void report(DSTR *text, uint32_t pos)
{
    if (text)
        msg_report(dir_msgs(), pos, text);
}

// Must not return: callers go on to read the argument as the kind they have just tested for.
[[noreturn]] void internal_error()
{
    msg_fatal(dir_msgs(), nullptr, 409);
    for (;;) {
    }
}

// Shared by GLOBAL and LOCAL, which differ only in the declare callback. Names that label_is_real
// turns down are skipped without a message.
void scope_list(DLIST *args, ASM_SYM *(*declare)(const char *, MSG_OBJ *, uint32_t))
{
    dir_mark(LST_SDEF);
    uint32_t pos = dir_pos();
    int32_t n = dirarg_count(args);
    for (int32_t i = 0; i < n; i++) {
        DIR_ARG *a = dirarg_nth(args, i);
        if (a->kind != ARG_IDENT)
            internal_error();
        const char *name = dstr_cstr(a->value.text);
        if (label_is_real(name))
            declare(name, dir_msgs(), pos);
    }
}

} // namespace

void dir_global(DLIST *args)
{
    scope_list(args, lbl_declare_global);
}

void dir_local(DLIST *args)
{
    scope_list(args, lbl_declare_local);
}

void dir_extern(DLIST *args)
{
    MSG_OBJ *m = dir_msgs();
    dir_mark(LST_SDEF);
    uint32_t pos = dir_pos();
    // Runs parallel to numbers: entry i of one belongs to entry i of the other, so each push here
    // needs a push there.
    std::vector<std::string> unmatched;
    std::vector<int32_t> numbers;
    bool code = false, data = false;
    int32_t n = dirarg_count(args), i = 0;
    for (;;) {
        // The attributes must be closed by a separator even when there are none; a list that ends
        // before it is an internal error.
        if (i >= n)
            internal_error();
        DIR_ARG *a = dirarg_nth(args, i++);
        if (a->kind == ARG_SEPARATOR)
            break;
        if (a->kind == ARG_IDENT) {
            const char *word = dstr_cstr(a->value.text);
            // Repeating a class warns with 102 and naming both warns with 106. Neither stops the
            // directive, so both flags can end up set.
            if (kw_cmp(word, "CODE") == 0) {
                if (data)
                    report(msg_warning_text(m, 106, "CODE/DATA"), pos);
                if (code)
                    report(msg_warning_text(m, 102, "CODE"), pos);
                code = true;
            } else if (kw_cmp(word, "DATA") == 0) {
                if (code)
                    report(msg_warning_text(m, 106, "DATA/CODE"), pos);
                if (data)
                    report(msg_warning_text(m, 102, "DATA"), pos);
                data = true;
            } else if (label_is_real(word)) {
                unmatched.push_back(word);
                // A number directly after an attribute word belongs to it and is consumed here; -1
                // marks a word without one. The words foo, 3, bar give numbers 3 and -1.
                DIR_ARG *next = i < n ? dirarg_nth(args, i) : nullptr;
                if (next && next->kind == ARG_NUMBER) {
                    numbers.push_back(next->value.number);
                    i++;
                } else {
                    numbers.push_back(-1);
                }
            }
        } else if (a->kind == ARG_STRING) {
            report(msg_error_text(m, 226, dstr_cstr(a->value.text)), pos);
        } else if (a->kind == ARG_NUMBER) {
            // Only numbers not taken by an attribute word arrive here, for example one that
            // follows CODE.
            char num[24];
            std::snprintf(num, sizeof num, "%ld", (long)a->value.number);
            report(msg_error_text(m, 226, num), pos);
        } else {
            report(msg_error_text(m, 226, "<some symbol>"), pos);
        }
    }
    // These pointers lead into the strings of unmatched, so they are collected only once that
    // vector has stopped growing; an earlier push_back could move the strings. A null word and a
    // -1 end the two lists.
    std::vector<const char *> words;
    for (const std::string &u : unmatched)
        words.push_back(u.c_str());
    words.push_back(nullptr);
    numbers.push_back(-1);
    for (; i < n; i++) {
        DIR_ARG *a = dirarg_nth(args, i);
        if (a->kind != ARG_IDENT)
            internal_error();
        ASM_SYM *s = lbl_declare_extern(dstr_cstr(a->value.text), m, pos);
        if (!s)
            continue;
        // A symbol already of the other class keeps its old class and only a warning is given.
        if ((code && (s->flags & SYM_DATA)) || (data && (s->flags & SYM_CODE))) {
            report(msg_warning_text(m, 108, "CODE/DATA"), pos);
        } else {
            s->flags &= ~(SYM_CODE | SYM_DATA);
            s->flags |= (code ? SYM_CODE : 0) | (data ? SYM_DATA : 0);
        }
        // The hook runs for each declared symbol, also after a class conflict, and gets the same
        // two lists each time.
        if (g_asm && g_asm->target.symbol_attr_hook)
            g_asm->target.symbol_attr_hook(&s->m, words.data(), numbers.data(), pos, m);
    }
}

namespace {

// Takes over the tree in *value only once the symbol is defined, and then sets *value to null so
// that the caller cannot free it again. On the earlier returns the tree stays with the caller.
void equate(const char *name, EXPR_N **value, bool set)
{
    MSG_OBJ *m = dir_msgs();
    uint32_t pos = dir_pos();
    if (!name)
        return;
    // A nonzero answer from the target's hook refuses the name before any symbol is touched.
    if (g_asm && g_asm->target.undefined_symbol_hook && g_asm->target.undefined_symbol_hook(name)) {
        report(msg_error_text(m, 333, name, set ? dir_keyword(TK_SET, "SET") : dir_keyword(TK_EQU, "EQU")),
               pos);
        return;
    }
    dir_mark(LST_EQU);
    if (set) {
        if (ASM_SYM *old = lbl_find(name)) {
            // SET may replace an earlier SET value, but a symbol defined in another way draws
            // error 221.
            if ((old->flags & SYM_DEFINED) && !(old->flags & SYM_SET))
                report(msg_error_text(m, 221, dir_keyword(TK_SET, "SET")), pos);
            // The name is unlinked only if it leads to this very symbol; an entry of something
            // else under that name stays.
            if (mf_find_name(name) == &old->m)
                mf_unlink_name(name);
        }
    }
    int local = parse_services.mac_is_generated ? parse_services.mac_is_generated(name) : 0;
    ASM_SYM *s = lbl_define(name, 0, local, m, pos);
    if (!s)
        return;
    s->flags |= SYM_EQUATE | (set ? SYM_SET : 0);
    sym_set_value(s, value ? *value : nullptr);
    if (value)
        *value = nullptr;
    // Folding needs the value stored above, and the type is taken from the folded value, so this
    // order matters.
    sym_fold_equate(s);
    sym_type_from_value(s);
    // The data item refers to the symbol, not to a copy of its value, and is emitted only while a
    // section is active. The equate itself holds without one.
    if (g_asm && sect_is_active(&g_asm->active)) {
        DATA_VAL *d = dval_new();
        d->kind = 14;
        d->first = s;
        sect_emit_data(g_asm->active.current, pos, cur_subline(), d);
    }
}

} // namespace

void dir_equ(const char *name, EXPR_N **value)
{
    equate(name, value, false);
}

void dir_set(const char *name, EXPR_N **value)
{
    equate(name, value, true);
}
