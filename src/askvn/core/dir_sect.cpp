// Section directives: DEFSECT with its attributes, SECT with RESET, ORG,
// and the action of the error recovery at a statement of no directive.
#include "dir.h"

#include "asm.h"
#include "cont.h"
#include "expr.h"
#include "mmi.h"
#include "msg.h"
#include "sect.h"
#include "util.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Defines sections, switches between them and resets them. DEFSECT passes one DEFSECT_STATE
// through reading, conflict checks, the '@' check, the attribute letters and the creation; the
// order counts, since the letters come from flags that the checks may have cleared. Most faults
// are reported and the work goes on. ORG makes up a section name and runs DEFSECT and then SECT
// with argument lists of its own.
enum {
    A_CODE, A_DATA, A_INIT, A_MAX, A_CLEAR, A_NOCLEAR, A_OVERLAY, A_INPAGE, A_ROMDATA, A_JOIN,
    A_FIT, A_COUNT
};

// Must keep the order of the enum, because one index serves both this table and the given flags.
// The names are in capitals, as kw_cmp raises only the case of the source text.
const char *const k_attr_names[A_COUNT] = {"CODE",    "DATA",   "INIT",    "MAX",
                                           "CLEAR",   "NOCLEAR", "OVERLAY", "INPAGE",
                                           "ROMDATA", "JOIN",   "FIT"};

// What one DEFSECT has gathered. The has_ flags tell a name that was left out from an empty one,
// and unmatched and numbers must grow together, as the hook reads them by the same index.
struct DEFSECT_STATE {
    bool given[A_COUNT];
    uint32_t number;
    std::string join;
    bool has_join;
    std::string overlay;
    bool has_overlay;
    bool concat;
    std::string name;
    // Words that name no attribute, each with the number after it (or -1),
    // for the target's hook.
    std::vector<std::string> unmatched;
    std::vector<int32_t> numbers;
};

void report(DSTR *text, uint32_t pos)
{
    if (text)
        msg_report(dir_msgs(), pos, text);
}

// Frees the arguments along with the list; null is accepted.
void free_list(DLIST *l)
{
    if (!l)
        return;
    while (l->head) {
        DLIST_NODE *n = l->head;
        void *d = n->data;
        // Removal goes by the data pointer, so a node without data ends the loop instead of being
        // tried again and again.
        if (!d)
            break;
        dlist_remove(l, d);
        dirarg_free(static_cast<DIR_ARG *>(d));
    }
    dlist_free(l);
}

// Replaces every '@' of a text by '*': true when there was one.
bool replace_at(std::string &s)
{
    bool any = false;
    for (char &c : s)
        if (c == '@') {
            c = '*';
            any = true;
        }
    return any;
}

// The section name and the attribute words of the directive.
void defsect_read(DEFSECT_STATE &st, DLIST *args, MSG_OBJ *m, uint32_t pos)
{
    // The index i always points at the next unread argument; a branch that uses the value after a
    // word moves it on by one more.
    int32_t n = dirarg_count(args), i = 0;
    DIR_ARG *a = dirarg_nth(args, 0);
    if (a && (a->kind == ARG_STRING || a->kind == ARG_IDENT)) {
        st.name = dstr_cstr(a->value.text);
        // An unquoted name is an error but is still used, so that the attributes after it are
        // checked as well.
        if (a->kind == ARG_IDENT)
            report(msg_error_text(m, 212, "string with section name"), pos);
        i = 1;
        // One token after the name, the separator, is passed over.
        DIR_ARG *c = dirarg_nth(args, i);
        if (c && c->kind == ARG_TOKEN)
            i++;
    }
    while (i < n) {
        a = dirarg_nth(args, i++);
        if (a->kind != ARG_IDENT) {
            report(msg_warning_text(m, 104, dirarg_kind_text(a->kind)), pos);
            continue;
        }
        const char *word = dstr_cstr(a->value.text);
        int found = -1;
        for (int k = 0; k < A_COUNT && found < 0; k++)
            if (kw_cmp(word, k_attr_names[k]) == 0)
                found = k;
        // Only looked at here. FIT 256 stores 256 and steps over it; in CODE 5 the 5 is not used,
        // comes round as the next argument and gets warning 104.
        DIR_ARG *next = i < n ? dirarg_nth(args, i) : nullptr;
        if (found < 0) {
            // An unknown word is no error at this point, since the target's hook may know it.
            st.unmatched.push_back(word);
            if (next && next->kind == ARG_NUMBER) {
                st.numbers.push_back(next->value.number);
                i++;
            } else {
                st.numbers.push_back(-1);
            }
            continue;
        }
        // A repeated attribute only warns, and its later value wins: FIT 256 and then FIT 512
        // leave 512.
        if (st.given[found])
            report(msg_warning_text(m, 102, k_attr_names[found]), pos);
        st.given[found] = true;
        if (found == A_FIT) {
            if (next && next->kind == ARG_NUMBER) {
                st.number = (uint32_t)next->value.number;
                i++;
            } else {
                report(msg_error_text(m, 228, "FIT"), pos);
            }
        } else if ((found == A_OVERLAY || found == A_JOIN) && next && next->kind == ARG_STRING) {
            // A missing name is accepted here; defsect_check_at then demands an '@' in the section
            // name for it.
            if (found == A_OVERLAY) {
                st.overlay = dstr_cstr(next->value.text);
                st.has_overlay = true;
            } else {
                st.join = dstr_cstr(next->value.text);
                st.has_join = true;
            }
            i++;
        }
    }
}

// Attributes that exclude each other, and the page of INPAGE.
void defsect_check(DEFSECT_STATE &st, MSG_OBJ *m, uint32_t pos)
{
    // Points into the state, so a flag cleared here is also gone for the letters and the creation.
    bool *g = st.given;
    if (g[A_OVERLAY] || g[A_MAX])
        st.concat = false;
    // Both flags are dropped, and the section goes on as if neither word had been written.
    if (g[A_CLEAR] && g[A_NOCLEAR]) {
        report(msg_warning_text(m, 106, "CLEAR/NOCLEAR"), pos);
        g[A_CLEAR] = g[A_NOCLEAR] = false;
    }
    if (g[A_CLEAR] && g[A_CODE]) {
        report(msg_error_text(m, 233, "code", "CLEAR"), pos);
        g[A_CLEAR] = false;
    }
    if (g[A_OVERLAY] && g[A_CODE]) {
        report(msg_error_text(m, 233, "code", "OVERLAY"), pos);
        g[A_OVERLAY] = false;
    }
    {
        // Each flag adds 0 or 1, so CLEAR with INIT makes 2 and is reported. The flags stay set,
        // and defsect_letters then settles on the first that it tests, here 'B' for CLEAR.
        int kinds = g[A_CLEAR] + g[A_NOCLEAR] + g[A_INIT] + g[A_OVERLAY] + g[A_ROMDATA];
        if ((g[A_NOCLEAR] || g[A_INIT] || g[A_OVERLAY] || g[A_ROMDATA]) && kinds > 1)
            report(msg_error_text(m, 229, "NOCLEAR, CLEAR, INIT, OVERLAY or ROMDATA"), pos);
    }
    // FIT wins, because both attributes store their size in st.number and INPAGE would overwrite
    // it below.
    if (g[A_INPAGE] && g[A_FIT]) {
        report(msg_error_text(m, 229, "INPAGE or FIT"), pos);
        g[A_INPAGE] = false;
    }
    if (g[A_INPAGE]) {
        // A size of 0 means that the target has no page for INPAGE, which is an error.
        int32_t page = g_asm ? g_asm->target.inpage_size : 0;
        if (page)
            st.number = (uint32_t)page;
        else
            report(msg_error_text(m, 230, "INPAGE"), pos);
    }
}

void defsect_check_at(DEFSECT_STATE &st, MSG_OBJ *m, uint32_t pos)
{
    bool *g = st.given;
    // '@' in a section name stands for a JOIN group or OVERLAY pool name
    // that is not given.
    int count = 0;
    // Each JOIN or OVERLAY without a name adds one and each '@' in the section name takes one
    // away, so the sum must end at 0. JOIN alone with "a@b" gives 0, with "ab" 1 for a missing
    // name, and JOIN "g" with "a@b" gives -1.
    if (g[A_JOIN]) {
        if (!st.has_join)
            count++;
        else if (replace_at(st.join))
            report(msg_error_text(m, 230, "'@' character in JOIN group name"), pos);
    }
    if (g[A_OVERLAY]) {
        if (!st.has_overlay)
            count++;
        else if (replace_at(st.overlay))
            report(msg_error_text(m, 230, "'@' character in OVERLAY pool name"), pos);
    }
    for (char c : st.name)
        if (c == '@')
            count--;
    if (count < 0) {
        report(msg_error_text(m, 230, "too many '@' characters in section name"), pos);
    } else if (count > 0) {
        const char *what = g[A_JOIN] && g[A_OVERLAY] && !st.has_join && !st.has_overlay
                               ? "missing JOIN group- or OVERLAY pool name"
                               : (g[A_JOIN] && !st.has_join ? "missing JOIN group name"
                                                            : "missing OVERLAY pool name");
        report(msg_error_text(m, 230, what), pos);
    }
}

// The attribute letters of the section.
DSTR *defsect_letters(DEFSECT_STATE &st, EXPR_N **at)
{
    // Built from the checked flags: DATA INIT without an address gives "IWC", DATA MAX gives
    // "MFW".
    bool *g = st.given;
    DSTR *letters = dstr_new(16);
    if (g[A_MAX])
        dstr_putc(letters, 'M');
    if (g[A_OVERLAY])
        dstr_putc(letters, 'O');
    // At most one of 'F', 'B' and 'I' is written, and the order of the tests decides between flags
    // that are still set together.
    if (g[A_OVERLAY] || g[A_NOCLEAR] || g[A_MAX])
        dstr_putc(letters, 'F');
    else if (g[A_CLEAR])
        dstr_putc(letters, 'B');
    else if (g[A_INIT])
        dstr_putc(letters, 'I');
    // CODE and DATA both reach the target's hook, which refuses the pair.
    if (g[A_CODE])
        dstr_putc(letters, 'X');
    // ROMDATA takes precedence over DATA, so the section gets 'R' without 'W'.
    if (g[A_DATA] && !g[A_ROMDATA])
        dstr_putc(letters, 'W');
    if (g[A_ROMDATA])
        dstr_putc(letters, 'R');
    // A section with an address gets "AS" and never 'C', even while concat is set.
    if (at && *at)
        dstr_append(letters, "AS");
    else if (st.concat)
        dstr_putc(letters, 'C');
    if (g[A_JOIN])
        dstr_putc(letters, 'J');
    return letters;
}

// The target's hook sees the letters and the other words; then the
// section is defined with its symbols.
void defsect_create(DEFSECT_STATE &st, DSTR *letters, EXPR_N **at, MSG_OBJ *m, uint32_t pos)
{
    bool *g = st.given;
    std::vector<const char *> words;
    // The pointers borrow from the strings in st.unmatched, which must not change until the hook
    // has returned.
    for (const std::string &u : st.unmatched)
        words.push_back(u.c_str());
    // The null word ends the list, and the -1 keeps the numbers at the same length.
    words.push_back(nullptr);
    st.numbers.push_back(-1);
    // Has to run before the letters are used, since the hook gets the buffer itself and can change
    // it.
    if (g_asm && g_asm->target.sect_attr_hook)
        g_asm->target.sect_attr_hook(const_cast<char *>(st.name.c_str()), letters, words.data(),
                                     st.numbers.data(), pos, m);
    // Supplies "Y1" only if no 'Y' is there yet, so a choice made by the hook stands.
    if (!std::strchr(dstr_cstr(letters), 'Y'))
        dstr_append(letters, "Y1");

    int status = 0;
    int16_t index = sect_define(st.name.c_str(), dstr_cstr(letters), &status, m);
    // On failure the address tree is not taken and stays with the caller.
    if (status != 1 || index == 0) {
        report(msg_error_text(m, 235), pos);
    } else {
        SECTION *s = sect_get(index);
        s->spare_words[0] = (int32_t)pos;
        s->dir_words[0] = g[A_CODE] ? 1 : 0;
        s->dir_words[1] = g[A_DATA] ? 1 : 0;
        // dir_reset tests this bit, so only a section defined with MAX can be reset.
        if (g[A_MAX])
            s->flags |= 0x2;
        s->flags |= 0x4;
        s->opt_word = (int32_t)st.number;
        // The section needs its own copies, because the strings of the state end with dir_defsect.
        if (g[A_JOIN] && st.has_join)
            s->join_name = strdup(st.join.c_str());
        if (g[A_OVERLAY] && st.has_overlay)
            s->overlay_name = strdup(st.overlay.c_str());
        // The size from FIT or INPAGE; 0 means neither gave one, and the page size is left as it
        // is.
        if (st.number)
            s->page_size = st.number;
        int created = 0;
        MUFOM *r = mf_create_at('R', (uint32_t)index, sym_init, &created);
        if (r && !sym_of(r)->value) {
            sym_of(r)->section = index;
        }
        // The address becomes the value of the section's 'L' variable. The caller's pointer is
        // then cleared, as the tree now belongs to the symbol.
        if (at && *at) {
            s->flags |= SECT_ABSOLUTE;
            MUFOM *l = mf_create_at('L', (uint32_t)index, sym_init, &created);
            if (l && created) {
                sym_of(l)->section = index;
                sym_set_value(sym_of(l), *at);
                *at = nullptr;
            }
            // Unless the target has abs_section, 'R' is defined as a reference to 'L', so both
            // stand for the same address.
            if (r && g_asm && !g_asm->target.abs_section) {
                exp_push_var('L', (uint32_t)index);
                sym_set_value(sym_of(r), exp_pop());
            }
        }
        // Comes last, so that the hook finds the names, sizes and variables in place.
        if (g_asm && g_asm->target.sect_create_hook)
            g_asm->target.sect_create_hook(index);
    }
}

} // namespace

void dir_defsect(DLIST *args, EXPR_N **at)
{
    MSG_OBJ *m = dir_msgs();
    dir_mark(LST_SECT);
    uint32_t pos = dir_pos();
    // The braces clear all flags and the number; concat is the one default that is true.
    DEFSECT_STATE st{};
    st.concat = true;
    defsect_read(st, args, m, pos);
    defsect_check(st, m, pos);
    defsect_check_at(st, m, pos);
    DSTR *letters = defsect_letters(st, at);
    defsect_create(st, letters, at, m, pos);
    dstr_free(letters);
}

void dir_sect(DLIST *args)
{
    MSG_OBJ *m = dir_msgs();
    uint32_t pos = dir_pos();
    dir_mark(LST_SECT);
    dir_mark(LST_SECT_SWITCH);
    // Unlike DEFSECT, a missing name ends the directive here, as there is nothing to switch to. An
    // unquoted one is reported and used.
    DIR_ARG *a = dirarg_nth(args, 0);
    if (!a || (a->kind != ARG_STRING && a->kind != ARG_IDENT)) {
        report(msg_error_text(m, 212, "string with section name"), pos);
        return;
    }
    if (a->kind == ARG_IDENT)
        report(msg_error_text(m, 212, "string with section name"), pos);
    const char *name = dstr_cstr(a->value.text);
    int16_t index = sectab_find(name);
    if (index == 0) {
        report(msg_error_text(m, 223, name), pos);
        return;
    }
    if (dir_services.lst_set_line_section)
        dir_services.lst_set_line_section(index);
    // The switch happens before the second argument is looked at, so a wrong word there is
    // reported but does not undo it.
    sect_switch(index);
    DIR_ARG *o = dirarg_nth(args, 1);
    if (!o)
        return;
    const char *word = nullptr;
    if (o->kind == ARG_IDENT) {
        word = dstr_cstr(o->value.text);
    } else if (o->kind == ARG_TOKEN) {
        // A token without text cannot be RESET, so the message names the token itself.
        if (!o->token_text) {
            report(msg_error_text(m, 206, tok_name(o->value.token)), pos);
            return;
        }
        word = dstr_cstr(o->token_text);
    }
    if (word && txt_icmp(word, "RESET") == 0)
        dir_reset();
    else
        report(msg_error_text(m, 212, "RESET"), pos);
}

void dir_reset(void)
{
    if (!g_asm)
        return;
    uint32_t pos = dir_pos();
    sect_require_active(&g_asm->active, g_asm->msgs, g_asm->listing, pos);
    int16_t index = g_asm->active.current;
    SECTION *s = sect_get(index);
    if (!s)
        return;
    // A section without the MAX bit gets warning 119 and no reset item.
    if (s->flags & 0x2) {
        FLOW_ARGS fa{};
        sect_emit_item(index, pos, cur_subline(), FK_RESET, &fa);
    } else {
        const char *name = s->name && *s->name ? s->name : "<nameless>";
        report(msg_warning_text(dir_msgs(), 119, name), pos);
    }
}

void dir_org(DLIST **args, EXPR_N **expr)
{
    // Puts together a space, the address text, a space, the module name and the number of
    // sections: address text 256 in module main with 3 sections gives " 256 main/3". The count
    // changes as sections are added, which keeps a repeated ORG at one address from reusing a
    // name.
    std::string name = " ";
    if (expr && *expr) {
        DSTR *t = expr_to_text(*expr, 0);
        name += t ? dstr_cstr(t) : "";
    }
    name += ' ';
    name += g_asm && g_asm->module_name ? dstr_cstr(g_asm->module_name) : "";
    char count[24];
    std::snprintf(count, sizeof count, "/%d", (int)sectab_count());
    name += count;
    // An '@' would be counted by defsect_check_at as the place of a JOIN or OVERLAY name and be
    // refused, so it is replaced.
    for (char &c : name)
        if (c == '@')
            c = '~';

    if (!*args)
        *args = dlist_new();
    // Both inserts go to the front, so the keyword goes in first and the name second: the list
    // then reads name, ORG, the words of the source. ORG names no attribute and so reaches the
    // target's hook as an unmatched word.
    DIR_ARG *kw = static_cast<DIR_ARG *>(mmi_calloc(sizeof(DIR_ARG)));
    kw->kind = ARG_IDENT;
    kw->value.text = dstr_from_cstr(dir_keyword(TK_ORG, "ORG"));
    dlist_insert(*args, 0, kw, nullptr);
    DIR_ARG *nm = static_cast<DIR_ARG *>(mmi_calloc(sizeof(DIR_ARG)));
    // A string and not an identifier, or defsect_read would report an unquoted name.
    nm->kind = ARG_STRING;
    nm->value.text = dstr_from_cstr(name.c_str());
    dlist_insert(*args, 0, nm, nullptr);
    dir_defsect(*args, expr);

    // SECT needs a list of the name alone, because in the list above it would take ORG for its
    // second argument and ask for RESET.
    DLIST *one = nullptr;
    DIR_ARG *only = dirarg_append(&one, ARG_STRING);
    only->value.text = dstr_from_cstr(name.c_str());
    dir_sect(one);
    free_list(one);
    // The list is freed here with the arguments added to it, and the null keeps the statement from
    // freeing it again.
    free_list(*args);
    *args = nullptr;
}
