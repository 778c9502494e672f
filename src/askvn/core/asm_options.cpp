// The command-line options of the assembler.
#include "asm.h"
#include "asm_output.h"

#include "cont.h"
#include "mmi.h"
#include "mpp.h"
#include "msg.h"
#include "util.h"

#include <cctype>
#include <cstring>

// Turns command-line words into settings on an ASM_CONTEXT: flag words, file names, macro
// definitions, include paths and warning switches. asm_options joins an option to its argument
// where it takes one and hands the words to asm_option, which walks a dashed word by position and
// offers each position to the target's option_hook before the generic letters. Handlers answer the
// position reached: an unchanged one means nobody took the letter and ends in error 281, while -1
// means a message has already been given. Words act on state left by earlier ones, so their order
// counts. The list flags are applied once, after the last word, if none failed.
static void option_error(ASM_CONTEXT *ctx, const char *word)
{
    msg_commandline(ctx->msgs, msg_error_text(ctx->msgs, 281, word));
}

// Answers 0 only when name ends in a dot followed by exactly ext, case included. With ext "map",
// "a.map" gives 0, while "a.MAP" and "map" give 1.
int asm_file_ext_differs(const char *name, const char *ext)
{
    size_t n = std::strlen(name), e = std::strlen(ext);
    // The length test comes first because it keeps the index n - e - 1 from running below zero.
    if (n <= e || name[n - e - 1] != '.')
        return 1;
    return std::strcmp(name + n - e, ext) != 0;
}

// Builds a bare file name: the directory part is dropped, the last extension is cut and ext is
// added if given. "dir/prog.v2.asm" with ext "o" becomes "prog.v2.o". The path must not point into
// buf, which is reset before the copy.
void asm_derive_name(DSTR *buf, const char *path, const char *ext)
{
    const char *base = path;
    for (const char *p = path; *p; p++)
        if (*p == '/' || *p == '\\')
            base = p + 1;
    const char *dot = std::strrchr(base, '.');
    // A dot that opens the base name is not an extension, so ".prog" keeps its whole name and
    // becomes ".prog.o".
    size_t len = dot && dot != base ? (size_t)(dot - base) : std::strlen(base);
    dstr_reset(buf);
    dstr_append_mem(buf, base, (int32_t)len);
    if (ext) {
        dstr_putc(buf, '.');
        dstr_append(buf, ext);
    }
}

void asm_usage(const char *program, const char *format, FILE *out)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // A format supplied by the target is used as a printf format with one argument, so it may hold
    // a single %s for the program name and needs %% for a literal percent sign.
    std::fprintf(out, format ? format : "Usage:\n\t%s [option]... [-o <file>] <sourcefile>\n",
                 program);
#pragma GCC diagnostic pop
}

// Unlike the usage format, the summary is written as it stands, so percent signs in it need no
// doubling.
void asm_option_summary(const char *program, const char *format, const char *summary, FILE *out)
{
    asm_usage(program, format, out);
    if (summary)
        std::fputs(summary, out);
}

// Sorts an input file by its extension: a name ending in the target's map_ext becomes the map
// input, any other the source. One of each is accepted; a second of the same kind raises fatal
// message 402 with both names.
int asm_set_input(ASM_CONTEXT *ctx, const char *name)
{
    if (asm_file_ext_differs(name, ctx->target.map_ext)) {
        if (dstr_len(ctx->source_name) > 0)
            msg_fatal(ctx->msgs, nullptr, 402, dstr_cstr(ctx->source_name), name);
        dstr_assign(ctx->source_name, name);
        // The object name is derived only while it is empty, so an earlier -o is kept. A later -o
        // simply overwrites the derived name, and both orders give the same result.
        if (dstr_len(ctx->object_name) <= 0)
            asm_derive_name(ctx->object_name, name, ctx->target.obj_ext);
        return 0;
    }
    if (ctx->list_flags & LF_MAP_INPUT)
        msg_fatal(ctx->msgs, nullptr, 402, dstr_cstr(ctx->map_name), name);
    dstr_assign(ctx->map_name, name);
    ctx->list_flags |= LF_MAP_INPUT;
    return 0;
}

// Last resort for a letter that the generic code declines. A hook result of 0 or more is passed
// back as the position reached; a negative one, or no hook at all, gives error 281 and -1.
int asm_option_target(ASM_CONTEXT *ctx, const char *word, const char *next, int32_t pos)
{
    int r = -1;
    if (ctx->target.option_hook)
        r = ctx->target.option_hook(ctx, word, next, pos, ctx->msgs);
    if (r >= 0)
        return r;
    option_error(ctx, word);
    return -1;
}

static void set_bit(uint32_t &flags, uint32_t bit, bool on)
{
    if (on)
        flags |= bit;
    else
        flags &= ~bit;
}

// A letter the generic sets do not know goes to the target with the
// option's own prefix; when it declines, W111 and the parse stops.
static int letter_to_target(ASM_CONTEXT *ctx, const char *prefix, const char *what,
                            const char *at, uint32_t srcpos)
{
    if (ctx->target.option_hook) {
        // The hook sees a rebuilt word holding the prefix and the letters not yet handled: for
        // "-Lcz9" stopping at z it gets "-Lz9" and position 2. A position it answers therefore
        // counts in that copy, not in the original text. The copy is freed right after the call,
        // so the hook must not keep the pointer.
        DSTR *w = dstr_from_cstr(prefix);
        dstr_append(w, at);
        int r = ctx->target.option_hook(ctx, dstr_cstr(w), nullptr, 2, ctx->msgs);
        dstr_free(w);
        if (r >= 0)
            return r;
    }
    msg_report(ctx->msgs, srcpos, msg_warning_text(ctx->msgs, 111, what, *at));
    return -1;
}

// Applies list control letters from text + start: lower case sets a flag, upper case clears it.
// The first unknown letter ends the walk, and everything after it is left to the target.
int asm_list_letters(ASM_CONTEXT *ctx, const char *text, int32_t start, uint32_t srcpos)
{
    uint32_t &f = ctx->list_flags;
    const char *p = text + start;
    if (!*p) {
        // Without letters this standard set is added; flags outside it, such as LF_G or LF_I, keep
        // their earlier state.
        f |= LF_C | LF_E | LF_L | LF_M | LF_N | LF_P | LF_Q | LF_S | LF_X | LF_Y;
        return 0;
    }
    for (; *p; p++) {
        bool on = std::islower((unsigned char)*p);
        uint32_t bit = 0;
        switch (std::tolower((unsigned char)*p)) {
        case 'c': bit = LF_C; break;
        case 'd': bit = LF_D; break;
        case 'e': bit = LF_E; break;
        case 'g': bit = LF_G; break;
        case 'i': bit = LF_I; break;
        case 'l': bit = LF_L; break;
        case 'm': bit = LF_M; break;
        case 'n': bit = LF_N; break;
        case 'p': bit = LF_P; break;
        case 'q': bit = LF_Q; break;
        case 's': bit = LF_S; break;
        case 'u': bit = LF_U; break;
        case 'v': bit = LF_V; break;
        case 'w': bit = LF_W; break;
        case 'x': bit = LF_X; break;
        case 'y': bit = LF_Y; break;
        default:
            return letter_to_target(ctx, "-L", "list control", p, srcpos);
        }
        if (bit == LF_I && on && (f & LF_G))
            continue;   // hiding the expansion keeps the instruction line
        set_bit(f, bit, on);
        // Together with the test above this keeps LF_I and LF_G from both being switched on here,
        // whatever the order: in "gi" the i is ignored, and in "ig" the g clears it again.
        if (bit == LF_G && on)
            f &= ~LF_I;
    }
    return 0;
}

static void debug_modes(ASM_CONTEXT *ctx)
{
    uint32_t d = ctx->debug_letters;
    // Works out both modes from the letters by precedence: a before h before s for the source
    // mode, l before s for the local mode. "-gs" gives 3 and 2, "-gls" gives 3 and 1.
    ctx->debug_source_mode = (d & DL_A) ? 2 : (d & DL_H) ? 1 : (d & DL_S) ? 3 : 0;
    ctx->debug_local_mode = (d & DL_L) ? 1 : (d & DL_S) ? 2 : 0;
    // The debug state takes the pair as well once it is part of the build.
}

// Updates the debug letters and then recomputes the modes, also when an unknown letter ends the
// walk early, so that the modes match the letters accepted so far.
int asm_debug_letters(ASM_CONTEXT *ctx, const char *text, int32_t start, uint32_t srcpos)
{
    int r = 0;
    uint32_t &d = ctx->debug_letters;
    for (const char *p = text + start; *p; p++) {
        bool on = std::islower((unsigned char)*p);
        uint32_t bit;
        switch (std::tolower((unsigned char)*p)) {
        case 'a': bit = DL_A; break;
        case 'h': bit = DL_H; break;
        case 'l': bit = DL_L; break;
        case 's': bit = DL_S; break;
        default:
            r = letter_to_target(ctx, "-g", "debug control", p, srcpos);
            debug_modes(ctx);
            return r;
        }
        // The letters a, h and s exclude one another, so switching one on drops the other two
        // first: "sh" leaves only h. The letter l is independent and survives.
        if (on && bit != DL_L)
            d &= ~(DL_A | DL_H | DL_S);
        set_bit(d, bit, on);
    }
    debug_modes(ctx);
    return r;
}

void asm_set_case(ASM_CONTEXT *ctx, int sensitive)
{
    // The case mode may change only while no symbol has been entered, since names already stored
    // were entered under the old mode. Otherwise error 286 is given and nothing changes.
    if (ctx->symbol_count != 0) {
        // The current token's position once a source pass runs; until then
        // the command line.
        msg_commandline(ctx->msgs, msg_error_text(ctx->msgs, 286));
        return;
    }
    // The scanner and the symbol layer follow the case mode once they are
    // part of the build.
    if (ctx->macro_pp)
        mac_set_case(ctx->macro_pp, sensitive ? 1 : 0);
    set_bit(ctx->run_flags, RF_CASE, sensitive != 0);
}

void asm_list_flags_apply(ASM_CONTEXT *ctx)
{
    emit_apply_list_flags(ctx);
}

// Parses -Dname or -Dname=value and appends the pair to ctx->defines in command-line order. It
// answers len even for a malformed name, which costs only warning 135, so the parse goes on.
static int32_t opt_define(ASM_CONTEXT *ctx, const char *word)
{
    int32_t len = (int32_t)std::strlen(word);
    const char *rest = word + 2;
    const char *p = rest;
    auto bad = [&]() {
        msg_commandline(ctx->msgs, msg_warning_text(ctx->msgs, 135, rest));
        return len;
    };
    if (!(std::isalpha((unsigned char)*p) || *p == '_'))
        return bad();
    while (std::isalnum((unsigned char)*p) || *p == '_')
        p++;
    const char *name_end = p;
    while (*p == ' ' || *p == '\t')
        p++;
    // "-DN" defines N as 1, "-DN=8" as 8 and "-DN=" as empty text. Blanks before the equals sign
    // are skipped, those after it belong to the value.
    const char *value = "1";
    if (*p == '=')
        value = p + 1;
    else if (*p)
        return bad();
    ASM_DEFINE *d = static_cast<ASM_DEFINE *>(mmi_alloc(sizeof(ASM_DEFINE)));
    if (!d)
        return len;
    d->name = dstr_new((int32_t)(name_end - rest) + 1);
    dstr_append_mem(d->name, rest, (int32_t)(name_end - rest));
    d->value = dstr_from_cstr(value);
    dlist_insert(ctx->defines, 1, d, nullptr);
    return len;
}

// Walks the letters of an -O or -t word from its third character: each
// letter known to `apply` switches its feature (lower case on, upper case
// off); any other goes to the target.  Answers the position reached, or -1
// after a message.
static int32_t letter_set(ASM_CONTEXT *ctx, const char *word, const char *next,
                          bool (*apply)(ASM_CONTEXT *, int letter, bool on))
{
    int32_t len = (int32_t)std::strlen(word);
    int32_t i = 2;
    while (i < len) {
        unsigned char c = (unsigned char)word[i];
        if (apply(ctx, std::tolower(c), std::islower(c) != 0)) {
            i++;
            continue;
        }
        int32_t r = asm_option_target(ctx, word, next, i);
        if (r < 0)
            return -1;
        // A hook answer that does not advance must leave the loop, or the same letter would be
        // offered forever.
        if (r <= i)
            return i;   // no progress: the caller reports the word
        i = r;
    }
    return i;
}

static bool opt_letter_O(ASM_CONTEXT *ctx, int letter, bool on)
{
    uint32_t &f = ctx->list_flags;
    switch (letter) {
    case 'h':
        set_bit(f, LF_OPT_HARDWARE, on);
        // Records that h was named in either case, so that an explicit "-OH" can be told from no
        // choice at all.
        f |= LF_OPT_H_GIVEN;
        return true;
    case 'j':
        set_bit(f, LF_OPT_JUMPS, on);
        return true;
    case 'p':
        set_bit(ctx->pipe_flags, PF_PIPELINE, on);
        return true;
    case 's':
        set_bit(f, LF_OPT_SPEED, on);
        return true;
    default:
        return false;
    }
}

static bool opt_letter_t(ASM_CONTEXT *ctx, int letter, bool on)
{
    switch (letter) {
    case 'c':
        set_bit(ctx->run_flags, RF_SUMMARY_CONSOLE, on);
        return true;
    case 'l':
        set_bit(ctx->run_flags, RF_SUMMARY_LIST, on);
        return true;
    default:
        return false;
    }
}

static int32_t opt_letters_O(ASM_CONTEXT *ctx, const char *word, const char *next)
{
    // These two flags are set by any -O word, whatever letters follow. A bare -O then also picks
    // fixed settings for jumps, hardware and speed, while a word with letters changes only the
    // features it names: "-OjS" turns jumps on and speed off.
    ctx->list_flags |= LF_OPT_A | LF_OPT_B;
    if (word[2] == '\0') {
        ctx->list_flags |= LF_OPT_JUMPS;
        ctx->list_flags &= ~(LF_OPT_HARDWARE | LF_OPT_SPEED);
        return 2;
    }
    return letter_set(ctx, word, next, opt_letter_O);
}

static int32_t opt_letters_t(ASM_CONTEXT *ctx, const char *word, const char *next)
{
    if (word[2] == '\0') {
        ctx->run_flags |= RF_SUMMARY_CONSOLE | RF_SUMMARY_LIST;
        return 2;
    }
    return letter_set(ctx, word, next, opt_letter_t);
}

// One generic option letter at position p; answers the new position (p
// itself when nothing was consumed) or -1 after a message.
static int32_t generic_option(ASM_CONTEXT *ctx, const char *word, const char *next, int32_t p)
{
    int32_t len = (int32_t)std::strlen(word);
    const char *rest = word + 2;
    // The choice rests on word[1] whatever p is, so a second call for the same word runs the same
    // case again. For "-vx" the first call answers 2, the second answers 2 again, and the caller
    // takes that standstill as an unknown option.
    switch (word[1]) {
    case '?':
        asm_option_summary(dstr_cstr(ctx->program_name), ctx->target.usage_format,
                           ctx->target.usage_summary, stdout);
        asm_exit(0);
        return len;
    case 'V':
        asm_usage(dstr_cstr(ctx->program_name), ctx->target.usage_format, stdout);
        asm_exit(0);
        return len;
    case 'c':
        // The option selects case-insensitive names. RF_CASE_GIVEN is set even if asm_set_case
        // refused the change.
        asm_set_case(ctx, 0);
        ctx->run_flags |= RF_CASE_GIVEN;
        return 2;
    case 'C':
        // Answering p unchanged makes the caller report the word when the file name is absent.
        if (!next)
            return p;
        dlist_insert(ctx->cfiles, 1, dstr_from_cstr(next), nullptr);
        return 2;
    case 'D':
        return opt_define(ctx, word);
    case 'I':
        pathlist_append(ctx->include_path, rest);
        return len;
    case 'J':
        if (!*rest) {
            ctx->jump_mode = 0;
        } else if (*rest == 'a') {
            ctx->jump_mode = 1;
        } else if (*rest == 'r') {
            ctx->jump_mode = 2;
        } else {
            return p;
        }
        ctx->mode_flags |= MF_J_GIVEN;
        return *rest ? 3 : 2;
    case 'L':
        // The result is not used: an unknown list letter leads to warning 111, but the word still
        // counts as consumed. The debug letters below are treated the same way.
        asm_list_letters(ctx, word, 2, 0);
        ctx->list_flags |= LF_L_GIVEN;
        return len;
    case 'O':
        return opt_letters_O(ctx, word, next);
    case 'e':
        // Tested as a whole word before the single letter, since "-err" would otherwise switch on
        // RF_REMOVE_OBJ. The same order matters for "-generated" and the -g letters.
        if (std::strcmp(word, "-err") == 0) {
            ctx->run_flags |= RF_ERROR_FILE;
            return 4;
        }
        ctx->run_flags |= RF_REMOVE_OBJ;
        return 2;
    case 'g':
        if (std::strcmp(word, "-generated") == 0) {
            ctx->mode_flags |= MF_GENERATED;
            return 10;
        }
        asm_debug_letters(ctx, word, 2, 0);
        ctx->debug_flags |= 1;
        return len;
    case 'i':
        if (*rest == 'g')
            ctx->run_flags |= RF_LABELS_GLOBAL;
        else if (*rest == 'l')
            ctx->run_flags &= ~RF_LABELS_GLOBAL;
        else
            return p;
        ctx->run_flags |= RF_I_GIVEN;
        return 3;
    case 'l':
        ctx->list_level = 1;
        return 2;
    case 'm':
        if (!*rest)
            return 2;
        if (*rest == 'c')
            ctx->pp_kind = 1;
        else if (*rest == 'n')
            ctx->pp_kind = 2;
        else if (*rest == 't')
            ctx->pp_kind = 0;
        else
            return 2;
        ctx->pp_flags |= 1;
        return 3;
    case 'o':
        if (!next)
            return p;
        dstr_assign(ctx->object_name, next);
        ctx->mode_flags |= MF_O_GIVEN;
        return 2;
    case 't':
        return opt_letters_t(ctx, word, next);
    case 'v':
        ctx->run_flags |= RF_VERBOSE;
        return 2;
    case 'w':
        if (std::strcmp(word, "-wf") == 0) {
            ctx->run_flags |= RF_FLUSH_WARN;
            return 3;
        }
        if (std::strcmp(word, "-wr") == 0) {
            ctx->run_flags |= RF_PIPE_WARN;
            return 3;
        }
        if (!*rest) {
            msg_enable_warning(ctx->msgs, -1, 0);
            ctx->run_flags |= RF_NOWARN;
            return 2;
        }
        if (std::isdigit((unsigned char)*rest)) {
            int32_t n = 0, i = 2;
            while (std::isdigit((unsigned char)word[i])) {
                // The bound stops the number from growing past 999999, so a long digit string
                // cannot overflow n; the remaining digits are still skipped. "-w12" disables
                // warning 12 and answers 4.
                if (n < 100000)
                    n = n * 10 + (word[i] - '0');
                i++;
            }
            msg_enable_warning(ctx->msgs, n, 0);
            return i;
        }
        return p;
    default:
        return p;
    }
}

int asm_option(ASM_CONTEXT *ctx, const char *word, const char *next)
{
    if (word[0] != '-') {
        // A word without a dash is offered to the hook first; any answer of 0 or more claims it,
        // and otherwise it is an input file.
        if (ctx->target.option_hook && ctx->target.option_hook(ctx, word, next, 1, ctx->msgs) >= 0)
            return 0;
        return asm_set_input(ctx, word);
    }
    int32_t len = (int32_t)std::strlen(word);
    int32_t p = 1;
    while (p > 0 && p < len) {
        if (ctx->target.option_hook) {
            int r = ctx->target.option_hook(ctx, word, next, p, ctx->msgs);
            // Here the hook must answer a position beyond p to claim the letter. Anything else,
            // negative values included, falls through to the generic options without a message.
            if (r > p) {
                p = r;
                continue;
            }
        }
        int32_t np = generic_option(ctx, word, next, p);
        if (np < 0)
            return -1;
        if (np == p) {
            option_error(ctx, word);
            return -1;
        }
        p = np;
    }
    // A lone "-" never enters the loop above, so it has to be reported here.
    if (len == 1) {
        option_error(ctx, word);
        return -1;
    }
    return 0;
}

int asm_options(ASM_CONTEXT *ctx, int argc, char **argv)
{
    int result = 0;
    const char *pending = nullptr;
    for (int i = 1; i < argc && result != -1; i++) {
        const char *w = argv[i];
        // The word after an option that takes an argument is consumed whatever it looks like, even
        // if it starts with a dash.
        if (pending) {
            result = asm_option(ctx, pending, w);
            pending = nullptr;
            continue;
        }
        // A target's option_arg_hook replaces the built-in test entirely, so it must also answer
        // for -o and -C if those are to receive their arguments.
        bool takes = ctx->target.option_arg_hook
                         ? ctx->target.option_arg_hook(w) != 0
                         : (std::strcmp(w, "-f") == 0 || std::strcmp(w, "-o") == 0 ||
                            std::strcmp(w, "-C") == 0);
        if (takes) {
            pending = w;
            continue;
        }
        result = asm_option(ctx, w, nullptr);
    }
    // An option still waiting for its argument at the end is dropped.
    if (result == 0)
        asm_list_flags_apply(ctx);
    return result;
}
