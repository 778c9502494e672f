// Controls: the "$" statements that set options of the run from inside
// the source.  The command line wins; controls that change how the module
// is read are only taken at the start of the source.
#include "dir.h"

#include "asm.h"
#include "msg.h"
#include "sect.h"
#include "util.h"

#include <cctype>
#include <cstring>
#include <string>

namespace {


void report(DSTR *text)
{
    // Callers pass the result of the message builders straight in; a null text is simply not
    // reported.
    if (text)
        msg_report(dir_msgs(), dir_pos(), text);
}

std::string name_of(int32_t token, const char *dflt)
{
    return dir_keyword(token, dflt);
}

std::string flags_name(int32_t token, const char *dflt)
{
    return name_of(token, dflt) + " \"flags\"";
}

// A start-only control after the start: W101 and true.
bool too_late(const std::string &name)
{
    // The start of the source lasts until a section is active. Without a context nothing counts as
    // late.
    if (!g_asm || !sect_is_active(&g_asm->active))
        return false;
    report(msg_warning_text(dir_msgs(), 101, name.c_str()));
    return true;
}

// 1 ON, 0 OFF, -1 other (W115).
int on_off(const char *word)
{
    // A null word fails both tests and ends in the warning like an unknown one.
    if (word && kw_cmp(word, "ON") == 0)
        return 1;
    if (word && kw_cmp(word, "OFF") == 0)
        return 0;
    report(msg_warning_text(dir_msgs(), 115));
    return -1;
}

void set_bit(uint32_t &w, uint32_t bit, bool on)
{
    w = on ? (w | bit) : (w & ~bit);
}

// The debug modes from the letters, none while the switch is off.
void debug_modes()
{
    ASM_CONTEXT *ctx = g_asm;
    asm_debug_letters(ctx, "", 0, dir_pos());
    // Bit 2 is the ON/OFF switch of the debug control. The modes are cleared after the letters are
    // handled, so they are 0 whenever the switch is off.
    if (!(ctx->debug_flags & 2)) {
        ctx->debug_source_mode = 0;
        ctx->debug_local_mode = 0;
    }
}

int optimise_hook(const char *state, const char *letters)
{
    (void)state;
    (void)letters;
    // The target's optimise hook (none for this target) answers -1 for an
    // unknown letter.
    return -1;
}

// True until the first $LIST ON or OFF that is counted; ctl_list_onoff clears it and nothing sets
// it back.
bool list_first_control = true;

} // namespace

// The first argument is ON or OFF, and the numbers after it select warnings: OFF with 113 and 115
// makes two calls with state 0. Without a number, one call with -1 is made instead. The control
// has no effect when the run has RF_NOWARN.
void ctl_warning(DLIST *args)
{
    if (!g_asm || (g_asm->run_flags & RF_NOWARN))
        return;
    if (too_late(name_of(TK_CTL_WARNING, "$WARNING")))
        return;
    DIR_ARG *a = dirarg_nth(args, 0);
    if (!a || a->kind != ARG_IDENT) {
        report(msg_warning_text(dir_msgs(), 115));
        return;
    }
    int on = on_off(dstr_cstr(a->value.text));
    // An unknown word has already drawn W115 in on_off and then counts as ON.
    if (on < 0)
        on = 1;
    int32_t n = dirarg_count(args);
    bool any = false;
    for (int32_t i = 1; i < n; i++) {
        DIR_ARG *v = dirarg_nth(args, i);
        // Arguments of another kind are passed over without a message and do not count as a
        // selection.
        if (v->kind != ARG_NUMBER)
            continue;
        msg_enable_warning(dir_msgs(), v->value.number, on);
        any = true;
    }
    if (!any)
        msg_enable_warning(dir_msgs(), -1, on);
}

// Takes ON or OFF, an option string, or both in that order. The index i ends up on the option
// string: 1 after a valid ON or OFF, otherwise 0.
void ctl_optimize(DLIST *args)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    int32_t n = dirarg_count(args), i = 0;
    if (n == 0)
        return;
    std::string name = name_of(TK_CTL_OPTIMIZE, "$OPTIMIZE");
    uint32_t &f = g_asm->list_flags;
    bool explicit_state = false, on = true;
    DIR_ARG *a = dirarg_nth(args, 0);
    if (a->kind == ARG_IDENT) {
        explicit_state = true;
        const char *w = dstr_cstr(a->value.text);
        if (kw_cmp(w, "ON") == 0) {
            i++;
        } else if (kw_cmp(w, "OFF") == 0) {
            on = false;
            i++;
        } else {
            report(msg_warning_text(dir_msgs(), 115));
        }
    }
    // Read before the loop changes any flag. Either bit set protects the jump option against a
    // control that does not say ON or OFF with the letter.
    bool o_given = (f & (LF_OPT_A | LF_OPT_B)) != 0;
    const char *state = explicit_state ? (on ? "on" : "off") : "";
    DIR_ARG *cur = i < n ? dirarg_nth(args, i) : nullptr;
    if (cur && cur->kind == ARG_STRING) {
        for (const char *p = dstr_cstr(cur->value.text); *p; p++) {
            // Without ON or OFF the case of the letter decides, lower case for on and upper case
            // for off. "jH" asks for jumps on and hardware off, "ON" with "jH" for both on.
            bool st = explicit_state ? on : std::islower((unsigned char)*p) != 0;
            switch (std::toupper((unsigned char)*p)) {
            case 'H':
                if (explicit_state || !(f & LF_OPT_H_GIVEN))
                    set_bit(f, LF_OPT_HARDWARE, st);
                break;
            case 'J':
                if (explicit_state || !o_given)
                    set_bit(f, LF_OPT_JUMPS, st);
                break;
            case 'S':
                // This letter needs an explicit ON or OFF; its case alone changes nothing.
                if (explicit_state)
                    set_bit(f, LF_OPT_SPEED, st);
                break;
            default: {
                char letter[2] = {*p, 0};
                if (optimise_hook(state, letter) == -1)
                    report(msg_warning_text(dir_msgs(), 116, letter, "$OPTIMIZE"));
                break;
            }
            }
        }
        return;
    }
    if (cur) {
        if (explicit_state)
            report(msg_warning_text(dir_msgs(), 117, "option-string", (name + " ON/OFF").c_str()));
        else
            report(msg_warning_text(dir_msgs(), 117, "ON/OFF or option-string", name.c_str()));
        return;
    }
    if (explicit_state) {
        // ON or OFF without a string reaches the jump option only, and not even that when o_given
        // is set.
        if (!o_given)
            set_bit(f, LF_OPT_JUMPS, on);
        optimise_hook(state, "");
    }
}

// Sets the object file name, or turns the object file off for a null name. The command line is
// tested before the position, so a late control that would be ignored anyway gives no W101.
void ctl_object(const char *name)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    if (g_asm->mode_flags & MF_O_GIVEN)
        return;
    if (too_late(name_of(TK_CTL_OBJECT, "$OBJECT")))
        return;
    if (!name) {
        g_asm->mode_flags &= ~MF_OBJECT;
        return;
    }
    // The object file must not overwrite a file the run reads or writes under another role. On a
    // match the output is turned off and RF_REMOVE_OBJ is set, and object_name keeps its old
    // value.
    struct {
        DSTR *file;
        const char *what;
    } const others[] = {{g_asm->source_name, "source"},
                        {g_asm->error_name, "error"},
                        {g_asm->list_name, "list"}};
    for (const auto &o : others) {
        if (o.file && dstr_len(o.file) > 0 && path_compare(name, dstr_cstr(o.file)) == 0) {
            report(msg_error_text(dir_msgs(), 285, "output", o.what));
            g_asm->mode_flags &= ~MF_OBJECT;
            g_asm->run_flags |= RF_REMOVE_OBJ;
            return;
        }
    }
    dstr_assign(g_asm->object_name, name);
    g_asm->mode_flags |= MF_OBJECT;
}

void ctl_debug_onoff(const char *word)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    // Bit 1 blocks both debug controls. Here it is tested before the position, while
    // ctl_debug_flags tests the position first and so can warn even when the control is blocked.
    if (g_asm->debug_flags & 1)
        return;
    if (too_late(name_of(TK_CTL_DEBUG, "$DEBUG")))
        return;
    int on = on_off(word);
    // A bad word leaves the switch as it was; the modes are still worked out again below.
    if (on >= 0)
        set_bit(g_asm->debug_flags, 2, on != 0);
    debug_modes();
}

void ctl_debug_flags(const char *text)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    if (too_late(flags_name(TK_CTL_DEBUG, "$DEBUG")))
        return;
    if ((g_asm->debug_flags & 1) || !text || !*text)
        return;
    asm_debug_letters(g_asm, text, 0, dir_pos());
    // Must follow the letters: with the switch off it sets both modes back to 0, whatever the
    // letters asked for.
    debug_modes();
}

void ctl_case(const char *word)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    if (g_asm->run_flags & RF_CASE_GIVEN)
        return;
    if (too_late(name_of(TK_CTL_CASE, "$CASE")))
        return;
    int on = on_off(word);
    if (on < 0)
        return;
    asm_set_case(g_asm, on);
    // The tables and the scanner change over only while no symbol exists, so that names already
    // entered are not compared under another rule. The mode passed on is the inverse of on: case
    // ON gives 0.
    if (g_asm->symbol_count == 0) {
        mf_set_case_mode(on ? 0 : 1);
        if (g_asm->src_scanner)
            scan_set_case(g_asm->src_scanner, on);
    }
}

void ctl_model(void)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    SCANNER *s = g_asm->cur_scanner;
    // The operand is taken from the raw line and not from parsed arguments. The word ends at a
    // blank, a tab, a semicolon or the line end, so " small ; x" gives "small".
    const char *rest = s ? scan_rest_of_line(s, 1) : "";
    while (*rest == ' ' || *rest == '\t')
        rest++;
    std::string word;
    while (*rest && *rest != ' ' && *rest != '\t' && *rest != ';' && *rest != '\n' && *rest != '\r')
        word += *rest++;
    // Starts as -1 so that a target without a model hook gives the same W113 as a hook that
    // refuses the word.
    int r = -1;
    if (g_asm->target.model_hook)
        r = g_asm->target.model_hook(g_asm, word.c_str(), dir_pos(), dir_msgs());
    if (r == -1)
        report(msg_warning_text(dir_msgs(), 113, name_of(TK_CTL_MODEL, "$MODEL").c_str()));
}

// Keeps list_level, which is either set straight to 0 or 1 or counted up and down, depending on
// the target. In the counted form each OFF needs its own ON: from 1, OFF OFF ON gives 0, -1, 0 and
// the listing stays off.
void ctl_list_onoff(const char *word)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    int on = on_off(word);
    if (on < 0)
        return;
    int32_t &level = g_asm->list_level;
    if (g_asm->target.list_nesting_mode) {
        level = on;
    } else {
        bool first = list_first_control;
        list_first_control = false;
        // A first ON at level 1 only confirms the state and is not counted. The level stays 1 and
        // one OFF brings it to 0; if it were counted, that OFF would only get from 2 to 1 and the
        // listing would go on.
        if (!(first && on && level == 1))
            level += on ? 1 : -1;
    }
    if (dir_services.lst_set_on) {
        // The service is called only when the level agrees with the word, so an ON that leaves the
        // level at 0 or below does not switch the listing on.
        if (on && level > 0)
            dir_services.lst_set_on(1);
        else if (!on && level <= 0)
            dir_services.lst_set_on(0);
    }
}

void ctl_list_flags(const char *text)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    if (too_late(flags_name(TK_CTL_LIST, "$LIST")))
        return;
    if (g_asm->list_flags & LF_L_GIVEN)
        return;
    // The flags are applied only when the letters were accepted with 0.
    if (text && asm_list_letters(g_asm, text, 0, dir_pos()) == 0)
        asm_list_flags_apply(g_asm);
}

void ctl_ident(int32_t token)
{
    if (!g_asm)
        return;
    dir_mark(LST_CTRL);
    if (too_late(name_of(TK_CTL_IDENT, "$IDENT")))
        return;
    if (g_asm->run_flags & RF_I_GIVEN)
        return;
    // Any token other than TK_GLOBAL clears the bit, so a later control can undo an earlier one.
    set_bit(g_asm->run_flags, RF_LABELS_GLOBAL, token == TK_GLOBAL);
}

void ctl_page(DLIST *args)
{
    dir_mark(LST_CTRL);
    int32_t n = dirarg_count(args);
    // Without arguments the control asks for a page break and leaves the geometry alone.
    if (n == 0) {
        dir_mark(LST_PAGE_BREAK);
        return;
    }
    std::string name = name_of(TK_CTL_PAGE, "page control");
    // -1 stands for a place that was not given. Separators arrive as ARG_TOKEN and move place on,
    // so 60, two separators and 5 give {60, -1, 5, -1, -1}.
    int32_t values[5] = {-1, -1, -1, -1, -1};
    int place = 0;
    for (int32_t i = 0; i < n; i++) {
        DIR_ARG *a = dirarg_nth(args, i);
        if (a->kind == ARG_TOKEN) {
            place++;
            continue;
        }
        if (a->kind != ARG_EXPR || place >= 5)
            continue;
        int32_t v = 0;
        // Cutting the value to 16 bits keeps it from looking like an empty place: an expression of
        // -1 is stored as 65535. A failed evaluation is reported and leaves its place at -1.
        if (dir_fold_number(static_cast<EXPR_N *>(a->value.expr), &v))
            values[place] = (int32_t)(uint16_t)v;
        else
            report(msg_error_text(dir_msgs(), 288, name.c_str(), "cannot evaluate expression"));
    }
    // Five separators already mean a sixth place. The control is then dropped as a whole,
    // including the values that were read.
    if (place >= 5) {
        report(msg_error_text(dir_msgs(), 288, name.c_str(), "too many parameters"));
        return;
    }
    if (dir_services.lst_set_geometry) {
        // The service answers null when it accepts the values, otherwise the reason, which becomes
        // part of E288.
        if (const char *refused = dir_services.lst_set_geometry(values))
            report(msg_error_text(dir_msgs(), 288, name.c_str(), refused));
    }
}

void ctl_prctl(DLIST *args)
{
    // The text belongs to this function and is freed below even when no listing service is set.
    DSTR *bytes = args_to_text(args, 1);
    if (dir_services.lst_attach_text)
        dir_services.lst_attach_text(bytes);
    dstr_free(bytes);
}

void ctl_title(const char *text)
{
    dir_mark(LST_CTRL);
    // The title is taken only at the start of the source; ctl_stitle has no such test and may
    // change the subtitle anywhere.
    if (too_late(name_of(TK_CTL_TITLE, "$TITLE")))
        return;
    if (text && dir_services.lst_set_title)
        dir_services.lst_set_title(text);
}

void ctl_stitle(const char *text)
{
    dir_mark(LST_CTRL);
    if (text && dir_services.lst_set_subtitle)
        dir_services.lst_set_subtitle(text);
}
