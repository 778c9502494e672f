// Labels: definitions, references and scope declarations, and the
// classification of every symbol at the end of the module.
#include "sym.h"

#include "asm.h"
#include "kwtab.h"
#include "msg.h"
#include "parse.h"
#include "sect.h"

#include <cstring>

namespace {

// Drops the message when there is no message object or no text, so callers need not test for
// either.
void report_error(MSG_OBJ *m, uint32_t pos, DSTR *text)
{
    if (m && text)
        msg_report(m, pos, text);
}

// Asks the scanner's keyword table, so that a message shows the word as the target spells it; dflt
// serves when there is no assembler, scanner or matching row.
const char *keyword(int32_t token, const char *dflt)
{
    SCANNER *s = g_asm ? g_asm->src_scanner : nullptr;
    return kw_spelling(s ? s->keywords : nullptr, token, 0, 0, dflt);
}

ASM_SYM *create(const char *name)
{
    MUFOM *m = mf_declare_x(name, sym_init);
    return m ? sym_of(m) : nullptr;
}

// The symbol of a name, made when there is none (*found 0).
// The record of a name, made when it is new; none for no name.
ASM_SYM *find_or_create(const char *name, int *found)
{
    *found = 0;
    if (!name)
        return nullptr;
    MUFOM *m = mf_find_or_declare_x(name, sym_init, found);
    return m ? sym_of(m) : nullptr;
}

// Anything that is neither local nor global is called "extern", so the answer only means something
// when a scope bit is set.
const char *scope_word(uint32_t flags)
{
    if (flags & SYM_LOCAL)
        return "local";
    if (flags & SYM_GLOBAL)
        return "global";
    return "extern";
}

// The pair of scope messages: here with (existing, new), at the record's
// declaration with (new, existing), the second only once per record.
void scope_pair(ASM_SYM *s, int warning, const char *name, const char *now, MSG_OBJ *m,
                uint32_t pos)
{
    if (!m)
        return;
    const char *was = scope_word(s->flags);
    if (warning) {
        report_error(m, pos, msg_warning_text(m, 137, name, was, now));
        if (!(s->flags & SYM_SCOPE_REPORTED))
            report_error(m, s->decl_pos, msg_warning_text(m, 137, name, now, was));
    } else {
        report_error(m, pos, msg_error_text(m, 213, name, was, now));
        if (!(s->flags & SYM_SCOPE_REPORTED))
            report_error(m, s->decl_pos, msg_error_text(m, 213, name, now, was));
    }
    // One bit serves warnings and errors alike: after either pair, later conflicts on this record
    // are reported only at their own position.
    s->flags |= SYM_SCOPE_REPORTED;
}

} // namespace

ASM_SYM *lbl_find(const char *name)
{
    if (!name)
        return nullptr;
    MUFOM *m = mf_find_name(name);
    return m ? sym_of(m) : nullptr;
}

// Finds only names that are defined or declared extern; a name that has merely been referenced
// gives null.
ASM_SYM *lbl_find_resolved(const char *name)
{
    ASM_SYM *s = lbl_find(name);
    return s && (s->flags & (SYM_DEFINED | SYM_EXTERN)) ? s : nullptr;
}

// Names that begin with "**" are placeholders, such as the "** Inserted Identifier **" that
// tok_insert supplies. No name at all also counts as not real.
int label_is_real(const char *name)
{
    return name && std::strncmp(name, "**", 2) != 0;
}

// Defines a label, making its record or completing one left by an earlier reference or
// declaration. Returns null for a missing name and for a second definition, which leaves the first
// one's position and section as they were.
ASM_SYM *lbl_define(const char *name, int16_t section, int local, MSG_OBJ *msgs, uint32_t pos)
{
    int found;
    ASM_SYM *s = find_or_create(name, &found);
    if (!s)
        return nullptr;
    if (found && (s->flags & SYM_DEFINED)) {
        if (msgs) {
            report_error(msgs, pos, msg_error_text(msgs, 252, "second", name));
            // The first definition is pointed out once only. With three definitions the second one
            // brings two messages and the third brings one.
            if (!(s->flags & SYM_DUP_REPORTED))
                report_error(msgs, s->def_pos, msg_error_text(msgs, 252, "first", name));
        }
        s->flags |= SYM_DUP_REPORTED;
        return nullptr;
    }
    if (found) {
        if (s->flags & SYM_EXTERN) {
            // The target chooses how defining an extern name is treated: 1 warns, 2 is an error,
            // other values say nothing. In each case the name stops being extern and the
            // definition goes on.
            int mode = g_asm ? g_asm->target.extern_redefinition : 0;
            if (mode == 1 && msgs)
                report_error(msgs, pos, msg_warning_text(msgs, 155, name));
            else if (mode == 2 && msgs)
                report_error(msgs, pos, msg_error_text(msgs, 332, name));
            s->flags &= ~SYM_EXTERN;
        }
        pvec_free(s->pending);
        s->pending = nullptr;
    }
    // A local definition replaces any scope declared before; otherwise an earlier global or local
    // declaration stays in force.
    if (local)
        s->flags = (s->flags & ~SYM_SCOPE) | SYM_LOCAL;
    s->flags |= SYM_DEFINED;
    s->def_pos = pos;
    s->section = section > 0 ? section : 0;
    if (section > 0) {
        if (SECTION *sec = sect_get(section)) {
            // The section decides the reach limit, so the bit is cleared as well as set and
            // overrides what a reference or declaration put there.
            s->flags = (s->flags & ~SYM_REACH_LIMITED) | ((sec->flags & 0x20) ? SYM_REACH_LIMITED : 0);
            s->group = sec->dir_word;
        }
    }
    return s;
}

// Marks the name as used, making a record when it is new. Position, reach limit and group are
// noted only for a new record, so a later reference cannot disturb what a definition or
// declaration has set.
ASM_SYM *lbl_reference(const char *name, int16_t, int reach_limited, uint32_t pos)
{
    int found;
    ASM_SYM *s = find_or_create(name, &found);
    if (!s)
        return nullptr;
    if (!found) {
        s->first_ref = pos;
        if (reach_limited)
            s->flags |= SYM_REACH_LIMITED;
        s->group = -1;
    }
    s->flags |= SYM_USED;
    return s;
}

// Makes the name local, whether it is new, already referenced or already defined. Repeating the
// declaration is harmless, but a name that is global or extern gives an error pair and null, and
// its scope stays as it was.
ASM_SYM *lbl_declare_local(const char *name, MSG_OBJ *msgs, uint32_t pos)
{
    ASM_SYM *s = lbl_find(name);
    if (!s) {
        s = create(name);
        if (!s)
            return nullptr;
        s->flags |= SYM_LOCAL | SYM_REACH_LIMITED;
        s->m.flags = (int16_t)(s->m.flags | SYMW_LOCAL);
        s->group = -1;
        s->decl_pos = pos;
        return s;
    }
    if (s->flags & SYM_LOCAL)
        return s;
    if (s->flags & (SYM_GLOBAL | SYM_EXTERN)) {
        scope_pair(s, 0, name, "local", msgs, pos);
        return nullptr;
    }
    s->flags |= SYM_LOCAL;
    s->decl_pos = pos;
    s->m.flags = (int16_t)(s->m.flags | SYMW_LOCAL);
    return s;
}

// Same course as lbl_declare_local, except that the clash with extern is only a warning; the clash
// with local is an error. Both return null and keep the earlier scope.
ASM_SYM *lbl_declare_global(const char *name, MSG_OBJ *msgs, uint32_t pos)
{
    ASM_SYM *s = lbl_find(name);
    if (!s) {
        s = create(name);
        if (!s)
            return nullptr;
        s->flags |= SYM_GLOBAL | SYM_REACH_LIMITED;
        s->group = -1;
        s->decl_pos = pos;
        return s;
    }
    if (s->flags & SYM_GLOBAL)
        return s;
    if (s->flags & (SYM_LOCAL | SYM_EXTERN)) {
        scope_pair(s, (s->flags & SYM_EXTERN) != 0, name, "global", msgs, pos);
        return nullptr;
    }
    s->flags |= SYM_GLOBAL;
    s->decl_pos = pos;
    return s;
}

// Mirrors lbl_declare_global: a clash with global warns, one with local is an error.
ASM_SYM *lbl_declare_extern(const char *name, MSG_OBJ *msgs, uint32_t pos)
{
    ASM_SYM *s = lbl_find(name);
    if (!s) {
        s = create(name);
        if (!s)
            return nullptr;
        s->flags |= SYM_EXTERN;
        s->decl_pos = pos;
        return s;
    }
    if (s->flags & SYM_EXTERN)
        return s;
    if (s->flags & (SYM_LOCAL | SYM_GLOBAL)) {
        scope_pair(s, (s->flags & SYM_GLOBAL) != 0, name, "extern", msgs, pos);
        return nullptr;
    }
    // A name already defined here without a scope is returned unchanged and without a message; it
    // does not become extern.
    if (!(s->flags & SYM_DEFINED)) {
        s->flags |= SYM_EXTERN;
        s->decl_pos = pos;
    }
    return s;
}

// ------------------------------------------------------ end of module

namespace {

struct END_WALK {
    MSG_OBJ *msgs;
    int labels_global;
};

// Clears the other scope bits first, so that scope_word and the tests in lbl_assign_object_class
// see extern alone.
void make_extern(ASM_SYM *s)
{
    s->flags = (s->flags & ~SYM_SCOPE) | SYM_EXTERN;
}

int resolve_cb(MUFOM *rec, void *data)
{
    lbl_resolve_undefined(sym_of(rec), 1, static_cast<END_WALK *>(data)->msgs);
    return 1;
}

int assign_cb(MUFOM *rec, void *data)
{
    lbl_assign_object_class(sym_of(rec), data);
    return 1;
}

// An equate gets the N assignment too but not the local mark; lbl_assign_object_class marks it
// untyped instead.
void local_name(ASM_SYM *s)
{
    mf_assign_n(&s->m);
    if (!(s->flags & SYM_EQUATE))
        s->m.flags = (int16_t)(s->m.flags | SYMW_LOCAL);
}

} // namespace

// Settles one name that was used but never defined: it becomes extern, or an alias of the record
// that now holds the name. Returns 1 when the record was changed and 0 when it was left alone, as
// for modes other than 1.
int lbl_resolve_undefined(ASM_SYM *s, int mode, MSG_OBJ *msgs)
{
    if (!s || (s->flags & (SYM_ALIAS | SYM_DEFINED)) || !(s->flags & SYM_USED))
        return 0;
    if (mode != 1)
        return 0;
    const char *name = s->m.name ? s->m.name : "";
    // The requirement is dropped after the error and the name made extern, so the classification
    // that follows does not report it a second time.
    if (s->flags & SYM_MUST_DEFINE) {
        report_error(msgs, s->first_ref, msg_error_text(msgs, 224, name));
        s->flags &= ~SYM_MUST_DEFINE;
        make_extern(s);
        return 1;
    }
    // A declared scope without a definition is reported at the declaration, not at the first use.
    // Generated source gets an error on top of the warning.
    if (s->flags & (SYM_GLOBAL | SYM_LOCAL)) {
        const char *scope = (s->flags & SYM_GLOBAL) ? "global" : "local";
        report_error(msgs, s->decl_pos, msg_warning_text(msgs, 141, scope, name));
        if (g_asm && (g_asm->mode_flags & MF_GENERATED))
            report_error(msgs, s->decl_pos,
                         msg_error_text(msgs, 291, "label not defined in module"));
        make_extern(s);
        return 1;
    }
    if (s->flags & SYM_EXTERN)
        return 0;
    // Another record took the name over (SET after the reference).
    ASM_SYM *other = lbl_find_resolved(name);
    if (other && other != s) {
        mf_assign_w(&s->m);
        // The name may already lead to the other record, and unlinking it then would hide that one
        // from later lookups.
        if (mf_find_name(name) == &s->m)
            mf_unlink_name(name);
        // The alias takes as its value an expression that refers to the other symbol, built by
        // pushing that symbol and popping the result.
        exp_push_mufom(&other->m);
        sym_set_value(s, exp_pop());
        s->section = other->section;
        s->flags |= SYM_ALIAS | SYM_DEFINED;
        // A use of either record counts for both; otherwise the later pass could warn that the
        // other label is unused.
        if ((s->flags | other->flags) & SYM_USED) {
            s->flags |= SYM_USED;
            other->flags |= SYM_USED;
        }
        return 1;
    }
    // A name the target's hook accepts is left undefined and without a message. lbl_drop_reserved
    // removes such records.
    if (g_asm && g_asm->target.undefined_symbol_hook && g_asm->target.undefined_symbol_hook(name))
        return 0;
    report_error(msgs, s->first_ref,
                 msg_warning_text(msgs, 118, keyword(289, "external"), name));
    make_extern(s);
    return 1;
}

// Chooses the object class from scope, definition and use, testing global, local, extern, equate
// and plain label in that order. Within lbl_module_end_check, used names without a definition have
// mostly been made extern before they get here.
int lbl_assign_object_class(ASM_SYM *s, void *data)
{
    if (!s)
        return 0;
    END_WALK *w = static_cast<END_WALK *>(data);
    MSG_OBJ *msgs = w ? w->msgs : nullptr;
    const char *name = s->m.name ? s->m.name : "";
    bool defined = (s->flags & SYM_DEFINED) != 0, used = (s->flags & SYM_USED) != 0;
    if (s->flags & SYM_GLOBAL) {
        if (defined) {
            mf_assign_i(&s->m);
        } else if (used) {
            report_error(msgs, s->first_ref, msg_error_text(msgs, 224, name));
        } else {
            report_error(msgs, s->decl_pos, msg_warning_text(msgs, 109, name));
            // A global that is neither defined nor used is removed altogether. Return at once,
            // because the code below still writes to the record.
            sym_delete(s);
            return 1;
        }
    } else if (s->flags & SYM_LOCAL) {
        if (defined && !used)
            report_error(msgs, s->def_pos, msg_warning_text(msgs, 109, name));
        else if (!defined && !used)
            report_error(msgs, s->decl_pos, msg_error_text(msgs, 224, name));
        local_name(s);
    } else if (s->flags & SYM_EXTERN) {
        // stays external
    } else if (s->flags & SYM_EQUATE) {
        mf_assign_n(&s->m);
    } else if (defined) {
        // A label without a declared scope becomes global or local by the caller's setting.
        if (w && w->labels_global)
            mf_assign_i(&s->m);
        else
            local_name(s);
    }
    // Applies to equates of every scope that reach this point, including global and extern ones.
    if (s->flags & SYM_EQUATE)
        s->m.flags = (int16_t)(s->m.flags | SYMW_UNTYPED);
    return 1;
}

// The resolving walk must finish before the classifying walk starts, because resolving one record
// can mark another as used or turn it extern, and the unused-label warnings depend on those flags.
void lbl_module_end_check(int labels_global, MSG_OBJ *msgs)
{
    END_WALK w = {msgs, labels_global};
    sym_fold_equates();
    mufom_foreach('X', resolve_cb, &w);
    mufom_foreach('X', assign_cb, &w);
}

namespace {

int drop_cb(MUFOM *rec, void *data)
{
    ASM_SYM *s = sym_of(rec);
    tgt_name_hook hook = static_cast<const TARGET_DESC *>(data)->undefined_symbol_hook;
    // What passes this test is a bare reference: no scope, no equate, no definition. The hook then
    // decides whether the name is one of the target's own.
    if (s->flags & (SYM_SCOPE | SYM_EQUATE | SYM_DEFINED))
        return 1;
    if (!s->m.name || !hook(s->m.name))
        return 1;
    // Unlink only when the name still leads to this record, since another record may have taken it
    // over.
    if (mf_find_name(s->m.name) == &s->m)
        mf_unlink_name(s->m.name);
    sym_delete(s);
    return 1;
}

} // namespace

void lbl_drop_reserved(MSG_OBJ *)
{
    // drop_cb calls the hook without testing it, so the walk must not start when there is none.
    if (!g_asm || !g_asm->target.undefined_symbol_hook)
        return;
    mufom_foreach('X', drop_cb, &g_asm->target);
}
