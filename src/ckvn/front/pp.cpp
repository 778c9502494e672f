// Preprocessor directives, conditional groups, #include search, #pragma
// and the #if evaluator.
#include "pp.h"
#include "drv.h"
#include "er.h"
#include "in.h"
#include "lx.h"
#include "mc.h"
#include "mm.h"
#include "neighbours.h"
#include "safer.h"
#include "qlr.h"

#include <cstdlib>
#include <cstring>
#include <string>

// Number of conditional groups open now. Entries 1 to pp_level of group_state are in use, and
// entry 0 is not.
int pp_level;
// Zero while text is taken and 4 while it is passed over; the code here tests only for non-zero.
int pp_skipping;

namespace {

// The order must match directive_names, because lookup returns an index into that table and
// D_OTHER is its length. The first four must stay first: pp_directive drops codes below 4 while
// skipping, whereas the later ones either track nesting or test pp_skipping themselves.
enum { D_DEFINE, D_UNDEF, D_LINE, D_NULL, D_INCLUDE, D_ERROR, D_PRAGMA, D_IF, D_IFDEF, D_IFNDEF,
       D_ELSE, D_ELIF, D_ENDIF, D_OTHER };
// The empty name stands for a lone '#', since pp_directive clears the name when no identifier
// follows.
const char *const directive_names[] = {"define", "undef", "line", "", "include", "error", "pragma",
                                       "if", "ifdef", "ifndef", "else", "elif", "endif"};
enum { P_EMPTY, P_SOURCE, P_NOSOURCE, P_ASM, P_ASM_NOFLUSH, P_ENDASM, P_LISTINC, P_NOLISTINC,
       P_DEBUG, P_MACRO, P_NOMACRO, P_OTHER };
const char *const pragma_names[] = {"", "source", "nosource", "asm", "asm_noflush", "endasm",
                                    "listinc", "nolistinc", "debug", "macro", "nomacro"};

// State of each open group: 1 while #elif and #else may still choose a branch, 2 once an #elif has
// followed a taken branch, 3 after #else. In state 3 a further #elif or #else is an error.
int group_state[PP_MAX_LEVEL + 1];
// The level whose group started the skipping. Only an #elif, #else or #endif at this same level
// can end it.
int skip_level;

// Inline assembly blocks.
int asm_pending;       // 3 asm, 4 asm_noflush, 0 none
int asm_block;         // inside #pragma asm ... #pragma endasm
int asm_comments_off;  // comment detection switched off for the block
// Lines copied for the current block. Non-zero also means that its start has been passed to
// st_pragma and its end has not.
int32_t asm_lines;
int asm_after_pushed;  // the block's start pragma was read from a pushed text
int64_t directive_position;
// Taken at the first line of the block and held until the block is closed, when st_pragma needs
// it.
std::string asm_file;

// Worked out on first use and then kept; pp_reset leaves it alone.
char *default_dir;

bool preprocess_output() { return (drv_e_word != 0) && !(drv_e_word & E_M) && drv_output; }

// Ends an output line and adds one newline for each spliced line, so that the output keeps the
// line count of the source: with in_splices at 2, three newlines are written. The count is zero
// afterwards on both paths, so it can't leak into the next line.
void out_newline() {
    if (!preprocess_output()) {
        in_splices = 0;
        return;
    }
    for (; in_splices > 0; in_splices--)
        std::fputc('\n', drv_output);
    std::fputc('\n', drv_output);
}

int lookup(const char *name, const char *const *names, int count) {
    for (int i = 0; i < count; i++)
        if (std::strcmp(name, names[i]) == 0)
            return i;
    // An unknown name gives the table length, which is what D_OTHER and P_OTHER stand for.
    return count;
}

// Reads the rest of the line (up to the newline, not consumed).
std::string rest_of_line() {
    std::string s;
    while (mc_ch != '\n' && mc_ch != 0) {
        // Whether a backslash is text is known only from the character after it. An ordinary one
        // is added alone, and the next round looks at the character that follows.
        if (mc_ch == '\\') {
            mc_advance();
            if (mc_ch == '\n') { // continuation inside a directive
                mc_advance();
                continue;
            }
            s += '\\';
            continue;
        }
        // The macro expander's internal marks are not source text and must not get into messages
        // or output.
        if (mc_ch != MC_SEPARATOR && mc_ch != MC_NOEXPAND)
            s += static_cast<char>(mc_ch);
        mc_advance();
    }
    return s;
}

// Leaves the newline unread, because the loop in pp_directive starts the next line when it meets
// that newline. Zero is the end of input and stops it too.
void skip_to_eol() {
    while (mc_ch != '\n' && mc_ch != 0)
        mc_advance();
}

// mc_no_comments is a counter that literals raise as well, so the block may add to it only once.
// The flag records that share, which lets pp_directive call this for line after line without
// unbalancing the count.
void set_asm_comments(bool off) {
    if (off && !asm_comments_off) {
        mc_no_comments++;
        asm_comments_off = 1;
    } else if (!off && asm_comments_off) {
        mc_no_comments--;
        asm_comments_off = 0;
    }
}

// Builds a head such as "MAX(a,b)", with the blanks in the parameter list removed, and a body,
// then passes both to mc_define. A malformed head is reported and the rest of the line dropped, so
// no half-read macro is defined.
void do_define() {
    char name[LX_IDENT_MAX + 1];
    lx_skip_line_blanks(nullptr);
    if (!lx_read_ident(name)) {
        er_report(ER_ERROR | MSG_DEFINE_WITHOUT_VALID_IDENTIFIER);
        skip_to_eol();
        return;
    }
    std::string head = name;
    // No blanks are skipped before this test: "F(x)" starts a parameter list, but in "F (x)" the
    // parenthesis belongs to the body.
    if (mc_ch == '(') {
        head += '(';
        mc_advance();
        bool ok = true;
        lx_skip_line_blanks(nullptr);
        // An empty list is handled apart, because the loop below demands an identifier before each
        // comma or closing parenthesis.
        if (mc_ch == ')') {
            head += ')';
            mc_advance();
        } else {
            for (;;) {
                lx_skip_line_blanks(nullptr);
                char p[LX_IDENT_MAX + 1];
                if (!lx_read_ident(p)) {
                    ok = false;
                    break;
                }
                head += p;
                lx_skip_line_blanks(nullptr);
                if (mc_ch == ',') {
                    head += ',';
                    mc_advance();
                    continue;
                }
                if (mc_ch == ')') {
                    head += ')';
                    mc_advance();
                    break;
                }
                ok = false;
                break;
            }
        }
        if (!ok) {
            er_report(ER_ERROR | MSG_SYNTAX_ERROR_DEFINE);
            skip_to_eol();
            return;
        }
    }
    // The body: the rest of the line; literals are kept whole so that no
    // comment is seen inside them.
    std::string body;
    // Holds the quote character of the literal being read, or zero outside one, so an apostrophe
    // inside a string doesn't end it.
    int quote = 0;
    while (mc_ch != '\n' && mc_ch != 0) {
        int c = mc_ch;
        if (c == '\\') {
            mc_advance();
            if (mc_ch == '\n') {
                // A continued line is normally joined without a trace; with drv_multiline its
                // newline stays in the body.
                if (drv_multiline)
                    body += '\n';
                mc_advance();
                continue;
            }
            body += '\\';
            // Inside a literal the escaped character is taken together with its backslash, so that
            // \" doesn't count as the closing quote.
            if (quote && mc_ch != 0 && mc_ch != '\n') {
                body += static_cast<char>(mc_ch);
                mc_advance();
            }
            continue;
        }
        if (quote) {
            if (c == quote) {
                quote = 0;
                mc_no_comments--;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
            mc_no_comments++;
        }
        body += static_cast<char>(c);
        mc_advance();
    }
    // A literal left open at the end of the line still holds its share of the counter, which would
    // leave comments unrecognised from here on.
    if (quote)
        mc_no_comments--;
    // In this mode the directive is only written out again. The macro isn't defined, so later uses
    // stay unexpanded.
    if (drv_e_word & E_X) {
        if (preprocess_output())
            std::fprintf(drv_output, "#define %s %s", head.c_str(), body.c_str());
        return;
    }
    // Only the name is checked: "MAX(a,b)" is cut to "MAX".
    sc_check_reserved_name(head.substr(0, head.find('(')).c_str());
    mc_define(head.c_str(), body.c_str(), 0);
}

// Without an identifier nothing happens here; pp_directive then deals with whatever is left on the
// line.
void do_undef() {
    char name[LX_IDENT_MAX + 1];
    lx_skip_line_blanks(nullptr);
    if (!lx_read_ident(name))
        return;
    if (drv_e_word & E_X) {
        if (preprocess_output())
            std::fprintf(drv_output, "#undef %s", name);
        return;
    }
    sc_check_reserved_name(name);
    // Repeats until mc_undef returns zero, so one #undef removes the name even if several
    // definitions of it are stacked.
    while (mc_undef(name)) {
    }
}

// Accepts a number with an optional quoted file name. Nothing reaches in_set_line until the whole
// directive has been read and found well formed.
void do_line() {
    int t = lx_token();
    if (t != LX_INT || lx_value.value == 0) {
        er_report(ER_ERROR | MSG_MISSING_OR_ZERO_LINE);
        skip_to_eol();
        return;
    }
    // A line number is 1 to 2147483647: the value is read unsigned, and a
    // larger one is refused rather than wrapped.
    uint32_t number = static_cast<uint32_t>(lx_value.value);
    if (number > INT32_MAX) {
        er_report(ER_ERROR | MSG_TEXT, "line number out of range");
        skip_to_eol();
        return;
    }
    int32_t line = static_cast<int32_t>(number) - 1;
    lx_skip_line_blanks(nullptr);
    if (mc_ch == '\n' || mc_ch == 0) {
        in_set_line(line, nullptr);
        return;
    }
    if (mc_ch != '"') {
        er_report(ER_ERROR | MSG_BAD_FILENAME_LINE);
        skip_to_eol();
        return;
    }
    // The name, with octal escapes of up to three digits replaced.
    std::string name;
    // Raised before advancing, since the advance already fetches the first character of the name,
    // which could begin something that looks like a comment.
    mc_no_comments++;
    mc_advance();
    while (mc_ch != '"' && mc_ch != '\n' && mc_ch != 0) {
        if (mc_ch == '\\') {
            mc_advance();
            if (mc_ch >= '0' && mc_ch <= '7') {
                int v = 0;
                // For example \101 gives 1*64 + 0*8 + 1 = 65, the letter A in ASCII. The limit of
                // three leaves a following digit as an ordinary character.
                for (int i = 0; i < 3 && mc_ch >= '0' && mc_ch <= '7'; i++) {
                    v = v * 8 + (mc_ch - '0');
                    mc_advance();
                }
                name += static_cast<char>(v);
                continue;
            }
            // For any other escape the backslash is dropped and the next character kept, so \"
            // puts a quote into the name instead of ending it.
            if (mc_ch == '\n' || mc_ch == 0)
                break;
        }
        name += static_cast<char>(mc_ch);
        mc_advance();
    }
    // Lowered before the closing quote is passed, so that a comment after the name is recognised
    // again.
    mc_no_comments--;
    if (mc_ch != '"') {
        er_report(ER_ERROR | MSG_BAD_FILENAME_LINE);
        return;
    }
    mc_advance();
    in_set_line(line, name.c_str());
}

void do_error() {
    // The line is read even while skipping, since it has to be consumed either way.
    std::string text = rest_of_line();
    if (!pp_skipping)
        er_report(ER_ERROR | MSG_ERROR_DIRECTIVE, text.c_str());
}

// Runs for skipped #if lines as well, so that their #endif lines find a level to close. The
// deepest level allowed is PP_MAX_LEVEL - 1, which keeps the index inside group_state.
void open_level() {
    if (pp_level + 1 >= PP_MAX_LEVEL)
        er_report(ER_FATAL | MSG_CONDITIONAL_DIRECTIVES_NESTED_TOO);
    group_state[++pp_level] = 1;
}

// Groups opened later lie above skip_level, so their own #else and #endif don't end this skip.
void start_skip() {
    pp_skipping = 4;
    skip_level = pp_level;
}

} // namespace

void pp_reset() {
    pp_level = 0;
    pp_skipping = 0;
    skip_level = 0;
    asm_pending = 0;
    asm_block = 0;
    // Goes through the function instead of clearing the flag, so that a block's share of
    // mc_no_comments is given back too.
    set_asm_comments(false);
    asm_lines = 0;
    asm_after_pushed = 0;
    asm_file.clear();
}

// Writes no newline of its own. Quotes, backslashes and newlines in the name get a backslash in
// front, so a\b.c comes out as a\\b.c inside the quotes.
void pp_line_directive(int32_t line) {
    if ((drv_e_word & E_P) || !drv_output)
        return;
    std::fprintf(drv_output, "#line\t%d\t\"", line);
    for (const char *p = in_current_name() ? in_current_name() : ""; *p; p++) {
        if (*p == '\n' || *p == '"' || *p == '\\')
            std::fputc('\\', drv_output);
        std::fputc(*p, drv_output);
    }
    std::fputc('"', drv_output);
}

void pp_end_of_file() {
    if (pp_level > 0)
        er_report(ER_ERROR | MSG_EXPECTED_MORE_ENDIF, pp_level);
    // Cleared after the report, so that groups left open don't carry over into what is read next.
    pp_level = 0;
    pp_skipping = 0;
}

const char *pp_default_include_dir() {
    if (!default_dir) {
        char *d = qlr_program_dir(drv_program, DRV_PROGRAM_NAME, "../include/");
        if (!d)
            er_report(ER_FATAL | MSG_MEMORY_ALLOCATION_ERROR);
        default_dir = d;
    }
    return default_dir;
}

// Tries the places in order and stops at the first file that opens, leaving it pushed as the new
// input. A quoted name starts beside the including file; both forms then go through the listed
// directories, the environment variable and the default directory. The result is zero when nothing
// opened.
int pp_find_include(const char *name, int delimiter) {
    auto attempt = [&](const std::string &dir) {
        std::string path = dir.substr(0, 512);
        // A separator is added only where one is missing. An empty directory adds none, so the
        // name is then looked up relative to the current directory.
        if (!path.empty() && path.back() != '/' && path.back() != '\\' && path.back() != ':')
            path += '/';
        path += name;
        return in_push_file(path.c_str(), name, nullptr) != 0;
    };
    // A rooted name, or one with a drive letter such as c:, is tried as it stands and no directory
    // is searched.
    if (name[0] == '/' || name[0] == '\\' || name[0] == ':' ||
        (lx_is_ident_start(static_cast<unsigned char>(name[0])) && name[0] != '_' && name[1] == ':'))
        return in_push_file(name, name, nullptr);
    if (delimiter == '"') {
        // Entries that share a stream have no file of their own, so the walk goes down to the one
        // that owns it; its name gives the directory.
        int d = in_depth;
        while (d > 1 && in_stack[d].shares_stream)
            d--;
        const char *inc = in_stack[d].name ? in_stack[d].name : "";
        const char *slash = std::strrchr(inc, '/');
        std::string dir = slash ? std::string(inc, static_cast<size_t>(slash - inc + 1)) : std::string();
        if (attempt(dir))
            return 1;
    }
    for (DRV_LIST *l = drv_include_dirs; l; l = l->next)
        if (attempt(l->text))
            return 1;
    if (const char *env = std::getenv("CKVNINC")) {
        std::string e = env, cur;
        // Runs one step past the end so that the last directory is tried too. Empty pieces are
        // passed over: "a;;b" tries a and then b.
        for (size_t i = 0; i <= e.size(); i++) {
            if (i == e.size() || e[i] == ';' || e[i] == ',' || e[i] == ' ') {
                if (!cur.empty() && attempt(cur))
                    return 1;
                cur.clear();
            } else {
                cur += e[i];
            }
        }
    }
    return attempt(pp_default_include_dir());
}

void pp_include() {
    char word[LX_IDENT_MAX + 1];
    lx_skip_line_blanks(nullptr);
    // A macro may supply the file name. Its text becomes the next input, and the loop looks again,
    // so a macro that leads to another macro is followed until something else comes up.
    while (lx_is_ident_start(mc_ch)) {
        lx_read_ident(word);
        if (mc_defined(word) && !(drv_e_word & E_X)) {
            if (!mc_expand(word) && mc_copy_shared)
                mc_push_copy(mc_shared_text());
            lx_skip_line_blanks(nullptr);
            continue;
        }
        // With both modes on, macros are not expanded, so the name can't be resolved and the line
        // is written back as it was found.
        if ((drv_e_word & E_X) && (drv_e_word & E_I)) {
            std::string rest = rest_of_line();
            if (!pp_skipping && preprocess_output())
                std::fprintf(drv_output, "#include %s%s", word, rest.c_str());
            return;
        }
        break;
    }
    int open = mc_ch;
    if (open != '"' && open != '<') {
        if (!pp_skipping) {
            sc_violation(89);
            er_report(ER_ERROR | MSG_BAD_INCLUDE_SYNTAX);
        }
        skip_to_eol();
        return;
    }
    int close = open == '<' ? '>' : '"';
    std::string name;
    mc_no_comments++;
    mc_advance();
    while (mc_ch != close && mc_ch != '\n' && mc_ch != 0) {
        // Characters beyond 512 are still read, so that the closing delimiter is found, but they
        // are not stored.
        if (mc_ch != MC_SEPARATOR && mc_ch != MC_NOEXPAND && name.size() < 512)
            name += static_cast<char>(mc_ch);
        mc_advance();
    }
    mc_no_comments--;
    if (mc_ch != close) {
        if (!pp_skipping)
            er_report(ER_ERROR | MSG_BAD_INCLUDE_SYNTAX);
        skip_to_eol();
        return;
    }
    mc_advance();
    if (name.find_first_of("\"'\\") != std::string::npos || name.find("/*") != std::string::npos)
        sc_violation(88);
    // The rest of the line has to be finished before the file is pushed, because input then comes
    // from the new file.
    lx_skip_line_blanks(nullptr);
    if (mc_ch != '\n' && mc_ch != 0) {
        if (!pp_skipping)
            er_report(ER_WARNING | MSG_UNEXPECTED_TEXT_AFTER_CONTROL);
        skip_to_eol();
    }
    if (pp_skipping)
        return;
    // The directive is passed through to the output and the file is not opened.
    if (drv_e_word & E_I) {
        if (preprocess_output())
            std::fprintf(drv_output, "#include %c%s%c", open, name.c_str(), close);
        return;
    }
    // An #include after the first token of the source (not a directive or
    // a comment) breaks the rule that includes come first.
    if (ps_token_read)
        sc_violation(87);
    if (!pp_find_include(name.c_str(), open))
        er_report(ER_ERROR | MSG_INCLUDE_FILE_NOT_FOUND, name.c_str());
}

void pp_pragma() {
    char name[LX_IDENT_MAX + 1];
    lx_skip_line_blanks(nullptr);
    if (!lx_read_ident(name))
        name[0] = 0;
    int code = lookup(name, pragma_names, P_OTHER);
    // A second block start inside a block, and an end without a block, are
    // dropped before anyone acts on them.
    if (!pp_skipping) {
        if ((code == P_ASM || code == P_ASM_NOFLUSH) && asm_block) {
            er_report(ER_ERROR | MSG_SECOND_OCCURRENCE_PRAGMA_ASM);
            skip_to_eol();
            return;
        }
        if (code == P_ENDASM && !asm_block && drv_e_word == 0) {
            er_report(ER_ERROR | MSG_PRAGMA_ENDASM_WITHOUT_PRAGMA);
            skip_to_eol();
            return;
        }
    }
    // The block marks change when the front end takes an assembly pragma;
    // inside a function the target takes such a pragma first and pushes it
    // back, to be read (and taken by the front end) once more.
    auto block_marks = [code] {
        if (code == P_ASM || code == P_ASM_NOFLUSH) {
            if (!pp_skipping)
                in_directive++; // spliced lines reach the assembly text unjoined
            asm_block = 1;
            asm_after_pushed = !mc_at_source();
        } else if (code == P_ENDASM) {
            // While this directive is read, in_directive holds one count for it, so a value above
            // 1 means the block's own count is still there. A block runs 1, 2, 1 over its start
            // line and 2, 1, 0 over its end line.
            if (!pp_skipping && in_directive > 1)
                in_directive--;
            asm_block = 0;
        }
    };
    // The target isn't asked in these cases, so the marks change at once. Skipped text needs them
    // as well: asm_block tells pp_directive not to read quotes in assembly lines as literals.
    if (pp_skipping || drv_e_word != 0)
        block_marks();
    if (pp_skipping)
        return;
    if ((drv_e_word != 0) && !(drv_e_word & E_M)) {
        std::string rest = rest_of_line();
        if (drv_output)
            std::fprintf(drv_output, "#pragma %s %s", name, rest.c_str());
        return;
    }
    if (drv_e_word & E_M) {
        skip_to_eol();
        return;
    }
    if (tpragma_target(name))
        return;
    block_marks();
    switch (code) {
    case P_SOURCE:
    case P_NOSOURCE:
        if (code == P_SOURCE)
            drv_merge_source = 1;
        st_pragma(code == P_SOURCE ? 1 : 2, nullptr, 0);
        in_line_hook(in_stack[in_depth].lines_read, 0);
        break;
    case P_ASM:
    case P_ASM_NOFLUSH:
        // The value is later passed to st_pragma as the kind of block, when its first line is met.
        asm_pending = code == P_ASM ? 3 : 4;
        break;
    case P_ENDASM:
        // pp_directive clears this only for a block that had lines. An end that directly follows
        // the start depends on this reset.
        asm_pending = 0;
        break;
    case P_LISTINC:
        in_listinc = 1;
        break;
    case P_NOLISTINC:
        in_listinc = 0;
        break;
    case P_DEBUG:
        er_report(ER_WARNING | MSG_DEBUG_FACILITY_NOT_INSTALLED);
        break;
    case P_MACRO:
        mc_no_expand = 0;
        break;
    case P_NOMACRO:
        mc_no_expand = 1;
        break;
    default:
        er_report(ER_WARNING | MSG_UNKNOWN_PRAGMA_IGNORED, name);
        break;
    }
    skip_to_eol();
}

// Starts where a line ends and works through the lines that follow for as long as they are
// directives, skipped text or assembly. It returns at the first ordinary line, or at the end of
// input, so the lexer sees none of the lines handled here.
void pp_directive() {
    // #if and #line read tokens, which overwrite lx_value; the caller's value is put back at the
    // end.
    LX_VALUE saved = lx_value;
    // Starting from zero loses nothing: the loop doesn't return while skipping unless the input
    // has ended.
    pp_skipping = 0;
    skip_level = 0;
    char blanks[LX_STRING_MAX + 1];
    for (;;) {
        if (mc_ch == 0)
            break;
        if (mc_ch != '\n') {
            // Rest of a skipped (or assembly) line.
            if (pp_skipping && !asm_block && (mc_ch == '"' || mc_ch == '\'')) {
                lx_skipping_literal = 1;
                if (mc_ch == '"')
                    lx_read_string(nullptr);
                else
                    lx_read_char();
                lx_skipping_literal = 0;
            } else {
                mc_advance();
            }
            continue;
        }
        // Must come before the advance, because the splices counted so far belong to the line that
        // has just ended.
        out_newline();
        mc_advance();
        lx_skip_line_blanks(blanks);
        if (mc_ch != '#') {
            // Switched for each line, so that comment marks in assembly text are left alone, while
            // a directive line gets normal comment handling back below.
            set_asm_comments(asm_block != 0);
            if (pp_skipping)
                continue;
            if (!asm_pending) {
                // The blanks were read only to look for a '#'. On an ordinary line they are put
                // back in front of the text.
                if (blanks[0])
                    mc_push_copy(blanks);
                break;
            }
            // The block's lines are copied from the file: a line of a text
            // pushed in front of the block is none of them, and neither is
            // the end of the pragma line read after such a text.
            if (!mc_at_source())
                continue;
            if (asm_after_pushed) {
                asm_after_pushed = 0;
                if (mc_ch == '\n')
                    continue;
            }
            if (asm_lines++ == 0) {
                st_pragma(asm_pending, nullptr, directive_position);
                int d = in_depth;
                while (d > 1 && in_stack[d].shares_stream)
                    d--;
                asm_file = in_stack[d].name ? in_stack[d].name : "";
            }
            continue;
        }
        set_asm_comments(false);
        // A directive line ends the run of copied lines. The closing call gets the file name and
        // the number of lines, and both are then cleared for the next block.
        if (asm_lines) {
            in_line_hook(in_stack[in_depth].lines_read, 0);
            st_pragma(5, asm_file.c_str(), asm_lines);
            asm_file.clear();
            asm_lines = 0;
            asm_pending = 0;
        }
        in_line_hook(in_stack[in_depth].lines_read, 0);
        if (in_depth > 0 && in_stack[in_depth].stream)
            directive_position = std::ftell(in_stack[in_depth].stream);
        // Stays raised while the directive is read and is lowered once at the bottom of the loop.
        // The cases must therefore leave through break, not by returning.
        in_directive++;
        mc_advance();
        lx_skip_line_blanks(nullptr);
        char name[LX_IDENT_MAX + 1];
        if (!lx_read_ident(name))
            name[0] = 0;
        int code = lookup(name, directive_names, D_OTHER);
        // Set to false where the rest of the line has been dropped on purpose, so that no warning
        // about extra text is given for it.
        bool checked_end = true;
        if (pp_skipping && code < 4) {
            skip_to_eol();
            checked_end = false;
        } else {
            switch (code) {
            case D_DEFINE:
                do_define();
                break;
            case D_UNDEF:
                do_undef();
                break;
            case D_LINE:
                do_line();
                break;
            case D_NULL:
                if (in_depth > 0 && preprocess_output())
                    pp_line_directive(in_current_line() + 1);
                break;
            case D_INCLUDE:
                pp_include();
                break;
            case D_ERROR:
                do_error();
                break;
            case D_PRAGMA:
                pp_pragma();
                break;
            case D_IF:
                // The level is opened before the test on skipping, so that nesting is counted in
                // skipped text too. The expression itself isn't evaluated there, since it may be
                // meaningless.
                open_level();
                if (pp_skipping) {
                    skip_to_eol();
                    checked_end = false;
                } else if (!pp_if_expr()) {
                    start_skip();
                }
                break;
            case D_IFDEF:
            case D_IFNDEF: {
                open_level();
                if (pp_skipping) {
                    skip_to_eol();
                    checked_end = false;
                    break;
                }
                lx_skip_line_blanks(nullptr);
                char id[LX_IDENT_MAX + 1];
                bool have = lx_read_ident(id) > 0;
                bool defined = have && mc_defined(id);
                // A missing identifier skips the group for both directives.
                if (code == D_IFDEF ? !defined : (!have || defined))
                    start_skip();
                break;
            }
            case D_ELSE:
                // If the branch before was taken, skipping starts; if it was skipped at this
                // level, skipping ends. A skip that began further out is left as it is.
                if (pp_level > 0 && group_state[pp_level] == 1) {
                    if (!pp_skipping)
                        start_skip();
                    else if (skip_level == pp_level)
                        pp_skipping = 0;
                    group_state[pp_level] = 3;
                } else if (pp_level > 0 && group_state[pp_level] == 2) {
                    group_state[pp_level] = 3;
                } else {
                    er_report(ER_ERROR | MSG_ELSE_WITHOUT_IF);
                }
                break;
            case D_ELIF:
                if (pp_level > 0 && group_state[pp_level] == 1) {
                    if (pp_skipping && skip_level < pp_level) {
                        skip_to_eol();
                        checked_end = false;
                    } else if (pp_skipping) {
                        // The state stays 1 when this branch is taken, so that the next #elif or
                        // #else finds it active and starts skipping.
                        if (pp_if_expr())
                            pp_skipping = 0;
                    } else {
                        // The branch just ended was the chosen one. With #if 0, #elif 1, #elif 1,
                        // #else, the first #elif stops the skip, the second lands here and sets
                        // state 2, and #else keeps skipping with state 3.
                        start_skip();
                        group_state[pp_level] = 2;
                        skip_to_eol();
                        checked_end = false;
                    }
                } else if (pp_level > 0 && group_state[pp_level] == 2) {
                    skip_to_eol();
                    checked_end = false;
                } else {
                    er_report(ER_ERROR | MSG_ELIF_WITHOUT_IF);
                    skip_to_eol();
                }
                break;
            case D_ENDIF:
                if (pp_level == 0) {
                    er_report(ER_ERROR | MSG_ENDIF_WITHOUT_MATCHING_IF);
                    break;
                }
                // Compared before the level is lowered. With a skip begun at level 1, the #endif
                // of an inner group compares 1 with 2 and the skip goes on.
                if (pp_skipping && skip_level == pp_level)
                    pp_skipping = 0;
                pp_level--;
                break;
            default:
                if (!pp_skipping)
                    er_report(ER_ERROR | MSG_UNDEFINED_CONTROL);
                skip_to_eol();
                checked_end = false;
                break;
            }
        }
        if (checked_end) {
            lx_skip_line_blanks(nullptr);
            if (mc_ch != '\n' && mc_ch != 0) {
                if (!pp_skipping)
                    er_report(ER_WARNING | MSG_UNEXPECTED_TEXT_AFTER_CONTROL);
                skip_to_eol();
            }
        }
        in_directive--;
    }
    lx_value = saved;
}

// ---------------------------------------------------------------- #if

namespace {

// These values index prec_f and prec_g, so all three must be changed together. OP_COND has no
// token: if_step puts it in place of a '?' once the ':' has come.
enum Op { OP_END, OP_LPAREN, OP_RPAREN, OP_NEG, OP_POS, OP_COMPL, OP_NOT, OP_MUL, OP_DIV, OP_MOD,
          OP_ADD, OP_SUB, OP_SHL, OP_SHR, OP_LT, OP_LE, OP_GT, OP_GE, OP_EQ, OP_NE, OP_AND, OP_XOR,
          OP_OR, OP_ANDAND, OP_OROR, OP_COLON, OP_QUEST, OP_COND };

// Input precedence f and stack precedence g.  The fused conditional waits
// with g 3 (not 6) so that a '?' arriving in its third operand groups to
// the right, as a ? b : c ? d : e must.
const int prec_f[] = {0, 29, 1, 27, 27, 27, 27, 25, 25, 25, 23, 23, 21, 21, 19, 19, 19, 19, 17, 17, 15, 13, 11, 9, 7, 2, 4, 5};
// A waiting operator is reduced first when its g is at least the f of the new one. In 1+2*3 the
// '+' waits (24 against 25); in 1*2+3 the '*' goes first (26 against 23). Binary operators have g
// one above f and so group to the left, while unary ones have it one below and so nest.
const int prec_g[] = {0, 1, 0, 26, 26, 26, 26, 26, 26, 26, 24, 24, 22, 22, 20, 20, 20, 20, 18, 18, 16, 14, 12, 10, 8, 0, 3, 3};

constexpr int IF_DEPTH = 20;
IF_VALUE operands[IF_DEPTH];
int n_operands;
// One entry more than the operands, for the OP_END that stays at the bottom.
int operators[IF_DEPTH + 1];
int n_operators;
// Set after an operand and cleared after an operator. It separates binary from unary minus and
// plus, and catches two operands in a row.
int operand_read;
// Valid only after if_step has returned 1.
int32_t result;

// Arithmetic goes through unsigned values because signed overflow is undefined in C++. This way
// 2147483647 + 1 wraps to -2147483648.
uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }
int32_t s(uint32_t v) { return static_cast<int32_t>(v); }

// Reduces the operator on top; false when the expression fails.
bool reduce(int op) {
    if (op == OP_NEG || op == OP_POS || op == OP_COMPL || op == OP_NOT) {
        if (n_operands < 1)
            return false;
        IF_VALUE &a = operands[n_operands - 1];
        // Unary operators change the top operand in place, and a plus leaves it as it is.
        if (op == OP_NEG)
            a.value = s(0u - u(a.value));
        else if (op == OP_COMPL)
            a.value = s(~u(a.value));
        else if (op == OP_NOT) {
            a.value = a.value == 0;
            a.is_unsigned = 0;
        }
        return true;
    }
    // Takes three operands and leaves one. The result is unsigned if either choice is, even the
    // one not selected.
    if (op == OP_COND) {
        if (n_operands < 3)
            return false;
        IF_VALUE c = operands[n_operands - 3], x = operands[n_operands - 2], y = operands[n_operands - 1];
        n_operands -= 2;
        IF_VALUE r = c.value ? x : y;
        r.is_unsigned = x.is_unsigned || y.is_unsigned;
        operands[n_operands - 1] = r;
        return true;
    }
    if (n_operands < 2)
        return false;
    IF_VALUE a = operands[n_operands - 2], b = operands[n_operands - 1];
    // The result replaces the left operand, so the stack shrinks by one. It is stored at the end,
    // after the switch has succeeded.
    n_operands--;
    IF_VALUE r{0, a.is_unsigned || b.is_unsigned};
    bool uns = r.is_unsigned;
    switch (op) {
    case OP_MUL:
        r.value = s(u(a.value) * u(b.value));
        break;
    case OP_DIV:
    case OP_MOD:
        if (b.value == 0) {
            er_report(ER_WARNING | MSG_ATTEMPT_DIVIDE_ZERO);
            return false;
        }
        // This quotient doesn't fit in 32 bits and is undefined in C++, so the wrapped results are
        // given directly.
        if (a.value == INT32_MIN && b.value == -1)
            r.value = op == OP_DIV ? INT32_MIN : 0;
        else
            r.value = op == OP_DIV ? a.value / b.value : a.value % b.value;
        break;
    case OP_ADD:
        r.value = s(u(a.value) + u(b.value));
        break;
    case OP_SUB:
        r.value = s(u(a.value) - u(b.value));
        break;
    case OP_SHL:
        // Counts outside 0 to 31 are undefined for the C++ operator and give 0 here.
        r.value = (b.value < 0 || b.value > 31) ? 0 : s(u(a.value) << b.value);
        // A shift takes its signedness from the left operand alone, so the common rule set above
        // is overridden.
        r.is_unsigned = a.is_unsigned;
        break;
    case OP_SHR:
        if (b.value < 0)
            r.value = a.value;
        else if (b.value >= 32)
            r.value = 0;
        else
            r.value = a.value >> b.value; // arithmetic shift
        r.is_unsigned = a.is_unsigned;
        break;
    // One unsigned side makes the comparison unsigned: -1 < 1 is true, but with an unsigned 1 the
    // left side counts as 4294967295 and the result is false. The outcome itself is a signed 0 or
    // 1.
    case OP_LT: r.value = uns ? u(a.value) < u(b.value) : a.value < b.value; r.is_unsigned = 0; break;
    case OP_LE: r.value = uns ? u(a.value) <= u(b.value) : a.value <= b.value; r.is_unsigned = 0; break;
    case OP_GT: r.value = uns ? u(a.value) > u(b.value) : a.value > b.value; r.is_unsigned = 0; break;
    case OP_GE: r.value = uns ? u(a.value) >= u(b.value) : a.value >= b.value; r.is_unsigned = 0; break;
    // Equality depends only on the bits, so signedness needs no separate case.
    case OP_EQ: r.value = a.value == b.value; r.is_unsigned = 0; break;
    case OP_NE: r.value = a.value != b.value; r.is_unsigned = 0; break;
    case OP_AND: r.value = a.value & b.value; break;
    case OP_XOR: r.value = a.value ^ b.value; break;
    case OP_OR: r.value = a.value | b.value; break;
    case OP_ANDAND: r.value = a.value && b.value; r.is_unsigned = 0; break;
    case OP_OROR: r.value = a.value || b.value; r.is_unsigned = 0; break;
    default:
        return false;
    }
    operands[n_operands - 1] = r;
    return true;
}

int op_of(int token) {
    switch (token) {
    case LX_LPAREN: return OP_LPAREN;
    case LX_RPAREN: return OP_RPAREN;
    // The same token is a subtraction after an operand and a negation elsewhere, as in 3 - -2.
    case LX_MINUS: return operand_read ? OP_SUB : OP_NEG;
    case LX_PLUS: return operand_read ? OP_ADD : OP_POS;
    case LX_TILDE: return OP_COMPL;
    case LX_NOT: return OP_NOT;
    case LX_MUL: return OP_MUL;
    case LX_DIV: return OP_DIV;
    case LX_MOD: return OP_MOD;
    case LX_SHL: return OP_SHL;
    case LX_SHR: return OP_SHR;
    case LX_LT: return OP_LT;
    case LX_LE: return OP_LE;
    case LX_GT: return OP_GT;
    case LX_GE: return OP_GE;
    case LX_EQ: return OP_EQ;
    case LX_NE: return OP_NE;
    case LX_AND: return OP_AND;
    case LX_XOR: return OP_XOR;
    case LX_OR: return OP_OR;
    case LX_ANDAND: return OP_ANDAND;
    case LX_OROR: return OP_OROR;
    case LX_COLON: return OP_COLON;
    case LX_QUEST: return OP_QUEST;
    // The end of the line lands here, and so does any token without a meaning in an #if
    // expression; both finish it.
    default: return OP_END;
    }
}

int fail_missing() {
    // The operand count picks the message: "1 +" leaves one operand, so an operand is missing.
    er_report(ER_ERROR | (n_operands < 2 ? MSG_MISSING_OPERAND : MSG_MISSING_OPERATOR));
    return -1;
}

} // namespace

void if_reset() {
    // The bottom OP_END is never popped, which is why the loop in if_step stops at one operator.
    n_operators = 1;
    operators[0] = OP_END;
    n_operands = 0;
    operand_read = 0;
}

// Takes one token at a time and returns 0 for more, 1 when the value is in result, or -1 after a
// failure. In 1+2*3 the end token reduces 2*3 to 6 and then 1+6 to 7. The operand argument counts
// only with LX_INT.
int if_step(int token, IF_VALUE operand) {
    if (token == LX_INT) {
        if (operand_read) {
            er_report(ER_ERROR | MSG_MISSING_OPERATOR);
            return -1;
        }
        if (n_operands >= IF_DEPTH) {
            er_report(ER_ERROR | MSG_CANNOT_HOLD_THAT_MANY_OPERANDS);
            return -1;
        }
        operands[n_operands++] = operand;
        operand_read = 1;
        return 0;
    }
    int op = op_of(token);
    if (op == OP_LPAREN && operand_read) {
        er_report(ER_ERROR | MSG_MISSING_OPERATOR);
        return -1;
    }
    // Reduces whatever binds at least as tightly as the new operator before that operator is
    // stored.
    while (n_operators > 1 && prec_g[operators[n_operators - 1]] >= prec_f[op]) {
        int top = operators[--n_operators];
        if (top == OP_LPAREN) {
            if (op == OP_RPAREN)
                return 0; // the parenthesised operand stays read
            er_report(ER_ERROR | MSG_MISSING_RIGHT_PARENTHESIS);
            return -1;
        }
        if (top == OP_QUEST) {
            if (op != OP_COLON)
                return fail_missing();
            // The ':' and its '?' become a single waiting operator, which is reduced when the
            // third operand is complete.
            op = OP_COND;
            break;
        }
        // A division by zero has already given its warning in reduce, so it fails without a second
        // message.
        if (!reduce(top))
            return n_operands && (top == OP_DIV || top == OP_MOD) ? -1 : fail_missing();
    }
    // A matching '(' would have returned from inside the loop, so this one has no partner.
    if (op == OP_RPAREN) {
        er_report(ER_ERROR | MSG_MISSING_LEFT_PARENTHESIS);
        return -1;
    }
    if (op == OP_END) {
        // Exactly one operand may be left. An empty expression has none and fails as a missing
        // operand.
        if (n_operands == 1 && operand_read) {
            result = operands[0].value;
            return 1;
        }
        return fail_missing();
    }
    if (op == OP_COLON) // a ':' without its '?'
        return fail_missing();
    // The count includes the OP_END at the bottom, so the last index written is IF_DEPTH, the
    // final entry of the array.
    if (n_operators > IF_DEPTH) {
        er_report(ER_ERROR | MSG_CANNOT_HOLD_THAT_MANY_OPERATORS);
        return -1;
    }
    operators[n_operators++] = op;
    operand_read = 0;
    return 0;
}

// Feeds the line's tokens to if_step and returns 1 for a non-zero value. A failed expression
// counts as false, so its group is skipped.
int pp_if_expr() {
    if_reset();
    for (;;) {
        int t = lx_token();
        IF_VALUE v{0, 0};
        if (t == LX_IDENT) {
            if (std::strcmp(lx_ident, "defined") == 0) {
                // The name is read directly with lx_read_ident instead of lx_token, because the
                // question is about the name itself. Both "defined X" and "defined(X)" are taken.
                lx_skip_line_blanks(nullptr);
                bool paren = mc_ch == '(';
                if (paren) {
                    mc_advance();
                    lx_skip_line_blanks(nullptr);
                }
                char id[LX_IDENT_MAX + 1];
                if (!lx_read_ident(id)) {
                    er_report(ER_ERROR | MSG_MISSING_IDENTIFIER_AFTER_DEFINED);
                    sc_violation(100);
                    skip_to_eol();
                    return 0;
                }
                v.value = mc_defined(id);
                if (paren) {
                    lx_skip_line_blanks(nullptr);
                    if (mc_ch != ')') {
                        er_report(ER_ERROR | MSG_MISSING_RIGHT_PARENTHESIS);
                        sc_violation(100);
                        skip_to_eol();
                        return 0;
                    }
                    mc_advance();
                }
            } else if (!mc_defined(lx_ident)) {
                sc_violation(97);
            }
            // An identifier becomes an integer operand: the answer for defined, and 0 for any
            // other name.
            t = LX_INT;
        } else if (t == LX_INT) {
            v.value = lx_value.value;
            v.is_unsigned = (lx_value.type & 0x1000) != 0;
        } else if (t == LX_FLOAT) {
            er_report(ER_ERROR | MSG_OPERAND_HAS_NOT_INTEGER);
            // After the report the constant counts as 0, so the rest of the expression is still
            // checked.
            t = LX_INT;
        }
        int r = if_step(t, v);
        if (r == 0) {
            if (t == LX_EOL || t == LX_EOF) // defensive: the end token always finishes
                return 0;
            continue;
        }
        // At a normal end the line has been read up to its newline. In the other cases the rest is
        // dropped here, so it isn't reported as extra text.
        if (r < 0 || t != LX_EOL)
            skip_to_eol();
        return r == 1 && result != 0;
    }
}
