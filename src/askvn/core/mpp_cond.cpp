// Conditional assembly of the macro preprocessor: IF, ELIF, ELSE and ENDIF
// while lines are assembled, and the line filter that follows the nesting
// of skipped IF blocks without parsing them.
#include "mpp.h"

#include "linemap.h"
#include "msg.h"

namespace {

// Decides which source lines are assembled, using two state bits, MS_ASSEMBLE for the current
// branch and MS_TAKEN for an IF that may not open another one, and a stack of the states saved at
// the open IFs. Parsed directives arrive at mac_if, mac_elif, mac_else and mac_endif. While lines
// are skipped, mac_line_filter works on the raw text instead: it keeps nested IF blocks on the
// same stack by itself and answers 1 for a directive that has to be parsed after all.
// mac_check_open_ifs finally empties the stack and reports what was left open.
MAC_EXP *innermost(MACRO_PP *mp)
{
    return mp->expansions.empty() ? nullptr : mp->expansions.back();
}

void push_save(MACRO_PP *mp)
{
    mp->ifs.push_back(IF_SAVE{mp->state, mp->if_pos, mp->has_if_pos});
}

void restore(MACRO_PP *mp, const IF_SAVE &s)
{
    mp->state = s.flags;
    mp->if_pos = s.if_pos;
    mp->has_if_pos = s.has_pos;
}

// Sets bit 0 from an evaluated condition; an unknown value clears it.
void take_condition(MACRO_PP *mp, EXPR_N *expr, int32_t keyword, const char *dflt)
{
    int32_t v = 0;
    if (mac_eval(expr, &v, 1) == 0) {
        if (v)
            mp->state |= MS_ASSEMBLE;
        else
            mp->state &= ~MS_ASSEMBLE;
        return;
    }
    mac_msg(mp, 'E', 265, mac_kw(mp, keyword, dflt), "");
    mp->state &= ~MS_ASSEMBLE;
}

void copy_bit0_to_bit1(MACRO_PP *mp)
{
    if (mp->state & MS_ASSEMBLE)
        mp->state |= MS_TAKEN;
    else
        mp->state &= ~MS_TAKEN;
}

// W132 when the directive and its IF lie in different files.
void file_check(MACRO_PP *mp, uint32_t pos)
{
    if (!mp->has_if_pos || !g_asm || !g_asm->linemap)
        return;
    int32_t line = 0, if_line = 0;
    DSTR *name = nullptr, *if_name = nullptr;
    if (!linemap_lookup(g_asm->linemap, (int32_t)pos, &line, &name) ||
        !linemap_lookup(g_asm->linemap, (int32_t)mp->if_pos, &if_line, &if_name))
        return;
    // Names are compared as text, so two different string objects that spell the same file do not
    // raise the warning.
    if (!name || !if_name || std::string(dstr_cstr(name)) == dstr_cstr(if_name))
        return;
    mac_msg_at(mp, pos, 'W', 132, mac_kw(mp, MK_IF, "conditional assembly"), dstr_cstr(if_name),
               (long)if_line);
}

} // namespace

void mac_if(MACRO_PP *mp, uint32_t pos, EXPR_N *expr)
{
    // The enclosing state is saved before any bit or position changes, because mac_endif puts back
    // exactly this record.
    push_save(mp);
    if (mp->state & MS_ASSEMBLE) {
        if (expr)
            take_condition(mp, expr, MK_IF, "conditional assembly");
        copy_bit0_to_bit1(mp);
    } else {
        // An IF inside skipped code counts as taken from the start, so neither its ELIF nor its
        // ELSE can switch assembly on.
        mp->state |= MS_TAKEN;
    }
    mp->if_pos = pos;
    mp->has_if_pos = true;
    if (MAC_EXP *e = innermost(mp))
        e->if_count++;
}

void mac_elif(MACRO_PP *mp, uint32_t pos, EXPR_N *expr)
{
    if (mp->ifs.empty()) {
        mac_msg(mp, 'E', 269, mac_kw(mp, MK_ELIF, "elif"), mac_kw(mp, MK_IF, "if"));
        return;
    }
    file_check(mp, pos);
    // Once a branch was taken the condition is not even evaluated, so it cannot raise E265.
    if (mp->state & MS_TAKEN) {
        mp->state &= ~MS_ASSEMBLE;
        return;
    }
    if (expr)
        take_condition(mp, expr, MK_ELIF, "conditional assembly");
    copy_bit0_to_bit1(mp);
}

void mac_else(MACRO_PP *mp, uint32_t pos)
{
    if (mp->ifs.empty()) {
        mac_msg(mp, 'E', 269, mac_kw(mp, MK_ELSE, "else"), mac_kw(mp, MK_IF, "if"));
        return;
    }
    file_check(mp, pos);
    if (mp->state & MS_TAKEN)
        mp->state &= ~MS_ASSEMBLE;
    else
        mp->state |= MS_ASSEMBLE;
}

void mac_endif(MACRO_PP *mp, uint32_t pos)
{
    if (!mp->ifs.empty()) {
        file_check(mp, pos);
        IF_SAVE s = mp->ifs.back();
        mp->ifs.pop_back();
        restore(mp, s);
    } else {
        mac_msg(mp, 'E', 270, mac_kw(mp, MK_ENDIF, "endif"), mac_kw(mp, MK_IF, "if"));
    }
    MAC_EXP *e = innermost(mp);
    if (e && e->if_count > 0)
        e->if_count--;
}

int mac_outer_active(const MACRO_PP *mp)
{
    if (mp->state & MS_ASSEMBLE)
        return 1;
    if (mp->ifs.empty())
        return 1;
    // While skipping, the saved flags tell whether the code around the innermost IF is assembled,
    // and so whether its ELIF, ELSE or ENDIF can matter.
    return (mp->ifs.back().flags & MS_ASSEMBLE) ? 1 : 0;
}

int mac_line_filter(MACRO_PP *mp, uint32_t pos, const char *line)
{
    if (mp->state & MS_ASSEMBLE)
        return 1;
    std::string text(line ? line : ""), sub;
    if (mac_subst_defines(mp, text, sub))
        text = sub;
    switch (mac_classify(mp, text.c_str())) {
    case MK_COMMENT:
        mac_msg_at(mp, pos, 'E', 259, mac_kw(mp, MK_COMMENT, "comment"));
        return 0;
    case MK_IF:
        push_save(mp);
        mp->if_pos = pos;
        mp->has_if_pos = true;
        // The flags just saved have MS_ASSEMBLE clear, so the matching ENDIF is popped below and
        // does not reach mac_endif. That keeps if_count balanced, since it is not raised here
        // either.
        mp->state |= MS_TAKEN;
        return 0;
    case MK_ELIF:
    case MK_ELSE:
        if (mp->state & MS_TAKEN)
            return 0;
        return mac_outer_active(mp);
    case MK_ENDIF:
        if (mac_outer_active(mp))
            return 1;
        if (!mp->ifs.empty()) {
            IF_SAVE s = mp->ifs.back();
            mp->ifs.pop_back();
            restore(mp, s);
        }
        return 0;
    default:
        return 0;
    }
}

void mac_check_open_ifs(MACRO_PP *mp)
{
    while (!mp->ifs.empty()) {
        // A record holds the position that was current before its IF. With IFs open at 10 and 20,
        // the first round reports at 10 and the second finds no position.
        IF_SAVE s = mp->ifs.back();
        mp->ifs.pop_back();
        const char *kw = mac_kw(mp, MK_ENDIF, "endif");
        if (s.has_pos) {
            mac_msg_at(mp, s.if_pos, 'E', 271, kw);
        } else if (MSG_OBJ *m = mp->msgs) {
            // An outermost IF: a message of the assembling stage rather
            // than one of the command line.
            msg_assembling(m, msg_error_text(m, 271, kw));
        }
        restore(mp, s);
    }
}
