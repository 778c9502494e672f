// Target initialisation, target options, debug-mode settling, predefined
// macros, the message table and the message prefix.
#include "t_target.h"
#include "cg.h"
#include "drv.h"
#include "er.h"
#include "in.h"
#include "lx.h"
#include "mc.h"
#include "neighbours.h"
#include "op_cse.h"
#include "t_types.h"

#include <cctype>
#include <cstring>
#include <string>

// Both thresholds are set again by tgt_init, so a value from -N or -Z holds only if the option is
// read after that call.
int32_t tgt_near_threshold = 8;
int32_t tgt_far_threshold = 0;
// 0 is the default, 1 comes from -Fc and 2 from a bare -F. Only 2 makes tgt_predefine_fp_macros
// define _SINGLE_FP in place of _DOUBLE_FP.
int tgt_float_mode;
int tgt_fpu;

#include "t_texts.inc"

namespace {

// Feeds a replacement option text through the front end's reader.
void parse_option(const char *text) {
    // The option reader wants text it can write to (the 'E' case of tgt_option blanks letters in
    // place), so the constant text is copied first.
    std::string copy = text;
    drv_option(copy.data());
}

// -N<n> and -Z<n>: a C-notation number, capped.
void read_threshold(char *text, int32_t *setting, int32_t cap) {
    const char *digits = text + 2;
    uint32_t v = 0;
    // The digit test refuses a sign or an empty number before anything is read. Refused text gives
    // a warning and leaves the setting as it was; too large a number is cut, so -N20000 sets
    // 16384.
    if (!std::isdigit(static_cast<unsigned char>(*digits)) || !drv_read_number(digits, &v)) {
        er_report(ER_WARNING | MSG_UNRECOGNIZED_OPTION, text);
        return;
    }
    *setting = v > static_cast<uint32_t>(cap) ? cap : static_cast<int32_t>(v);
}

} // namespace

// Sets the defaults and must run before the command line is read, or it would undo the user's
// options. The two option texts are those that -A1 and -O1 expand to.
void tgt_init() {
    drv_proto_synth = 1;
    drv_small_enum = 1;
    tgt_float_mode = 0;
    drv_const_strings = 0;
    drv_const_floats = 0;
    tgt_near_threshold = 8;
    tgt_far_threshold = 0;
    parse_option("-Acklprstv");
    parse_option("-OacefiLpStUvwyz");
    tpragma_init();
    // Common subexpressions and value numbering ask the target whether two
    // pointer types or two constants are the same value.
    op_same_type_hook = tgt_same_pointer_type;
    op_same_leaf_hook = tgt_same_constant;
}

// Returns 1 when the option is used up and 0 to leave it to the caller. Short forms are expanded
// through parse_option; an expanded text such as "-ACKLPRSTV" matches none of the short forms, so
// it gets 0 here and cannot expand again.
int tgt_option(char *text) {
    switch (text[1]) {
    case 'A':
        if (text[2] == 0 || std::strcmp(text + 2, "0") == 0) {
            parse_option("-ACKLPRSTV");
            return 1;
        }
        if (std::strcmp(text + 2, "1") == 0) {
            parse_option("-Acklprstv");
            return 1;
        }
        return 0;
    case 'E': {
        bool multi = false;
        // The letter l is handled here and blanked out, and 0 is still returned so that the caller
        // can read the other letters.
        for (char *p = text + 2; *p; p++)
            if (*p == 'l') {
                *p = ' ';
                multi = true;
            }
        if (multi)
            drv_multiline = 2;
        return 0;
    }
    case 'F':
        // The full text "-FPU" has to be compared before the shorter forms. It leaves the
        // floating-point mode alone.
        if (std::strcmp(text, "-FPU") == 0)
            tgt_fpu = 1;
        else if (text[2] == 0)
            tgt_float_mode = 2;
        else if (std::strcmp(text, "-Fc") == 0)
            tgt_float_mode = 1;
        else
            er_report(ER_WARNING | MSG_UNRECOGNIZED_OPTION, text);
        return 1;
    case 'K':
        drv_old_call_check = 0;
        // Takes back the 1 that tgt_init stored.
        drv_proto_synth = 0;
        return 1;
    case 'N':
        if (text[2] == 0)
            tgt_near_threshold = 16384;
        else
            read_threshold(text, &tgt_near_threshold, 16384);
        return 1;
    case 'O':
        if (text[2] == 0 || std::strcmp(text + 2, "1") == 0)
            parse_option("-OacefiLpStUvwyz");
        else if (std::strcmp(text + 2, "0") == 0)
            parse_option("-OACEFILPSTUVWYZ");
        else if (std::strcmp(text + 2, "2") == 0)
            parse_option("-OacefilpstUvwyz");
        else
            return 0;
        return 1;
    case 'R':
        // tsect_rename also marks the name as fixed, so a later tsect_init does not replace it
        // with the module's name.
        tsect_rename(text + 2);
        return 1;
    case 'Z':
        if (text[2] == 0)
            tgt_far_threshold = 65536;
        else
            read_threshold(text, &tgt_far_threshold, 65536);
        return 1;
    case 'b':
        if (std::strcmp(text, "-builtin") == 0) {
            bi_list(stdout);
            drv_exit(0, 0);
        }
        return 0;
    case 'c':
        drv_const_strings = 1;
        drv_const_floats = 1;
        return 1;
    default:
        return 0;
    }
}

// To be called after all options are read: G_N beats any other debug setting, and a word still at
// 0 means none was given, which selects 3. tgt_predefine_macros clears the word and so has to run
// before the options.
void tgt_options_done() {
    if (drv_g_word & G_N)
        drv_g_word = 0;
    else if (drv_g_word == 0)
        drv_g_word = 3;
}

// At the start of each translation unit: the intrinsics' declarations are
// read before the source, without macro expansion (the stack reads the text
// pushed last first).
void tgt_builtin_prototypes() {
  // Pushed first and therefore read last: it turns macro expansion on again once the prototypes
  // have been read.
  mc_push_text("\n#pragma macro\n");
  bi_prototypes();
  mc_push_text("\n#pragma nomacro\n");
}

void tgt_predefine_macros() {
    std::string v = DRV_VERSION;
    // The first dot is taken out so that the macro's value is a plain number when the version has
    // the form x.y.
    if (auto dot = v.find('.'); dot != std::string::npos)
        v.erase(dot, 1);
    mc_define("_CKVN", v.c_str(), 0);
    mc_define("_QUELSAR", "1", 0);
    drv_g_word = 0;
}

// Depends on the -F, -FPU and -A settings, so it must be called after the options, unlike
// tgt_predefine_macros.
void tgt_predefine_fp_macros() {
    mc_define(tgt_float_mode == 2 ? "_SINGLE_FP" : "_DOUBLE_FP", "1", 0);
    if (tgt_fpu)
        mc_define("_FPU", "1", 0);
    if (drv_a_word & A_K)
        mc_define("_DSP_EXT_", "1", 0);
}

int tgt_message_hook(FILE *) { return 1; }

int tgt_message_prefix(FILE *stream, int letter, int number, const char *file, int line) {
    // The line noted by rd_result_slot takes the place of the caller's line for as long as it is
    // not 0.
    if (er_statement_line)
        line = er_statement_line;
    if (file && line)
        std::fprintf(stream, "%s %c%03d (%s, line %d): ", DRV_PROGRAM_NAME, letter, number, file, line);
    else
        std::fprintf(stream, "%s %c%03d (commandline): ", DRV_PROGRAM_NAME, letter, number);
    return 1;
}

// Extension keywords: token word low byte = token code, 0x1000 marks an
// extension of this target, 0x2000 a type or qualifier keyword.
LX_KEYWORD tgt_keywords[] = {
    {"builtin", 57 | 0x1000, 6, 0, nullptr},
    {"_inline", 57 | 0x1000, 7, 0, nullptr},
    {"_at", 25 | 0x1000, 0, 0, nullptr},
    {"_atbit", 29 | 0x1000, 0, 0, nullptr},
    {"_interrupt", 21 | 0x1000, 1, 0, nullptr},
    {"_interrupt_fast", 21 | 0x1000, 2, 0, nullptr},
    {"_stackparm", 20 | 0x1000, 3, 0, nullptr},
    {"_syscallfunc", 21 | 0x1000, 4, 0, nullptr},
    {"_sfract", 52 | 0x3000, 0x210, 0, nullptr},
    {"_fract", 52 | 0x3000, 0x10, 0, nullptr},
    {"_accum", 52 | 0x3000, 0x410, 0, nullptr},
    {"_packhw", 52 | 0x3000, 0x11, 0, nullptr},
    {"_packb", 52 | 0x3000, 0x12, 0, nullptr},
    {"_bit", 52 | 0x3000, 0xc, 0, nullptr},
    {"_circ", 53 | 0x3000, 0, 0x10, nullptr},
    {"_sat", 53 | 0x3000, 0x100, 0, nullptr},
    {"_near", 53 | 0x3000, 0, 4, nullptr},
    {"_far", 53 | 0x3000, 0, 9, nullptr},
    {"__far", 53 | 0x2000, 0, 9, nullptr},
    {"_a0", 53 | 0x3000, 0, 5, nullptr},
    {"_a1", 53 | 0x3000, 0, 6, nullptr},
    {"_a8", 53 | 0x3000, 0, 7, nullptr},
    {"_a9", 53 | 0x3000, 0, 8, nullptr},
};
const int tgt_keyword_count = sizeof tgt_keywords / sizeof *tgt_keywords;

// Returning the entry accepts the word as a keyword and null refuses it. The prefix-text test must
// come first, because "builtin" is accepted there and nowhere else. Elsewhere the other keywords
// need A_K; without it they give a warning and are refused.
const LX_KEYWORD *tgt_extension_keyword(const LX_KEYWORD *entry) {
    if (in_prefix_text)
        return entry;
    if (std::strcmp(entry->name, "builtin") == 0)
        return nullptr;
    if (drv_a_word & A_K)
        return entry;
    er_report(ER_WARNING | MSG_LANGUAGE_EXTENSION_KEYWORD_USED);
    return nullptr;
}

uint32_t tgt_check_int_const(uint32_t) { return 0; }
uint32_t tgt_check_float_const(const MPFLOAT *) { return 0; }

void tif_comment_line(const char *text) {
    if (drv_output)
        std::fprintf(drv_output, "; %s\n", text);
}

void tif_source_comment(const char *file, int line, const char *text) {
    // Kept between calls so that the file heading is written only when the file changes. It starts
    // out empty, so a first call without a file name writes no heading.
    static std::string last;
    if (!drv_output)
        return;
    if (!file)
        file = "";
    if (last != file) {
        std::fprintf(drv_output, "%c file \"%s\":\n", ';', file);
        last = file;
    }
    // No line end is added; it has to come with text.
    std::fprintf(drv_output, "%c%5d |%s", ';', line, text);
}
