// Command-line options: the argument walk, the option reader, the letter
// sets, the -safer list and the usage text.
#include "driver.h"
#include "er.h"
#include "mc.h"
#include "mm.h"
#include "neighbours.h"
#include "t_target.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>

// Turns command-line arguments into the driver's global settings. drv_scan_arg takes one argument
// per call and parks a non-option in drv_pending until the argument on its left shows whether it
// is a source or the operand of -o or -safer. drv_option offers each option to the target first
// and then dispatches on its second character. Refused options are blanked in place, so a repeated
// walk over the same strings passes over them, while drv_first_walk keeps the lists and the source
// count from growing again.
uint32_t drv_a_on, drv_a_allowed = ~0u, drv_a_word;
uint32_t drv_o_on, drv_o_allowed = ~0u, drv_o_word;
uint32_t drv_e_word;
uint32_t drv_g_word;
int drv_to_stdout;
int drv_merge_source;
int drv_times;
int drv_times_seen;
int drv_unsigned_char;
int drv_remove_outputs;
int drv_err_file;
int drv_multiline;
int drv_old_call_check;
int drv_proto_synth;
int drv_small_enum;
int drv_const_strings;
int drv_const_floats;
DRV_LIST *drv_include_dirs;
DRV_LIST *drv_extra_includes;
DRV_LIST *drv_options;
int drv_first_walk = 1;
int drv_source_count;

// Per-file part of the walk (cleared by drv_options_reset_file).
char *drv_pending;        // argument seen just before in the walk
char *drv_next_source;    // first source not compiled yet
char *drv_o_option;       // the "-o" argument used for this file
char *drv_o_name;         // its file name
// The walk reads the options from the last to the first, and a later option
// overrides an earlier one ("-O1 -O0" is -O0, "-O0 -Oc" is -O0 with letter
// c): while the walk reads an option, the -A and -O bits that the options
// further right have set or cleared stay as they are.  Options read outside
// the walk (the target's defaults) act in the order they come.
static bool in_walk;
static uint32_t a_decided, o_decided;

#include "drv_usage.inc"

// Has to run before a new walk: stale decided masks would make its -A and -O letters look
// overridden, and a stale drv_pending could be taken as the operand of -o.
void drv_options_reset_file() {
    drv_pending = nullptr;
    drv_next_source = nullptr;
    drv_o_option = nullptr;
    drv_o_name = nullptr;
    a_decided = 0;
    o_decided = 0;
}

void drv_usage(FILE *stream) {
    for (const char *line : drv_usage_lines) {
        std::fputs(line, stream);
        std::fputc('\n', stream);
    }
}

// Returns the position after the last digit, or null with *value untouched when there is no digit.
// "0x" without a hex digit after it reads as octal 0 and stops at the x.
const char *drv_read_number(const char *text, uint32_t *value) {
    const char *p = text;
    unsigned base = 10;
    if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && std::isxdigit(static_cast<unsigned char>(p[2]))) {
        base = 16;
        p += 2;
    } else if (p[0] == '0') {
        base = 8;
    }
    uint64_t v = 0;
    const char *start = p;
    for (;; p++) {
        int c = static_cast<unsigned char>(*p), d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && std::isxdigit(c))
            d = std::tolower(c) - 'a' + 10;
        else
            break;
        if (d >= static_cast<int>(base))
            break;
        v = v * base + static_cast<unsigned>(d);
        // Stays one above the 32-bit maximum however many digits follow, so v cannot wrap;
        // "4294967296" yields 4294967295.
        if (v > 0xffffffffu)
            v = 0xffffffffu + 1ull; // saturates above every cap
    }
    if (p == start)
        return nullptr;
    *value = v > 0xffffffffu ? 0xffffffffu : static_cast<uint32_t>(v);
    return p;
}

// A letter's bit is its position in set: with set ".ab", b turns bit 2 on in both words and B
// clears it in both. A leading '.' claims bit 0, which the option's mere presence turns on.
void drv_flag_letters(char *text, const char *set, uint32_t *on, uint32_t *allowed, uint32_t *decided) {
    if (set[0] == '.')
        *on |= 1;
    const uint32_t keep = decided ? *decided : 0;
    const uint32_t was_on = *on, was_allowed = *allowed;
    uint32_t touched = 0;
    for (char *p = text + 2; *p; p++) {
        if (*p == ' ')
            continue;
        const char *hit = std::strchr(set, *p);
        if (hit && *p != '.') {
            uint32_t bit = 1u << (hit - set);
            *on |= bit;
            *allowed |= bit;
            touched |= bit;
            continue;
        }
        if (std::isupper(static_cast<unsigned char>(*p))) {
            hit = std::strchr(set, std::tolower(static_cast<unsigned char>(*p)));
            if (hit) {
                uint32_t bit = 1u << (hit - set);
                *on &= ~bit;
                *allowed &= ~bit;
                touched |= bit;
                continue;
            }
        }
        // The bad letter becomes a space, which the loop skips, so another walk does not warn
        // again.
        er_report(ER_WARNING | MSG_ILLEGAL_SUBOPTION, text[1], *p);
        *p = ' ';
    }
    // Puts back the bits settled further right, then adds this option's own. Merging touched only
    // here lets the last letter win inside one option. If b is in the set, "-Ab -AB" reads -AB
    // first, and the later read of -Ab cannot turn b on again.
    if (decided) {
        *on = (*on & ~keep) | (was_on & keep);
        *allowed = (*allowed & ~keep) | (was_allowed & keep);
        *decided |= touched;
    }
}

void drv_safer_list(const char *text) {
    const char *p = text;
    bool range = false;
    uint32_t from = 0;
    for (;;) {
        uint32_t n;
        const char *end = drv_read_number(p, &n);
        if (!end)
            break;
        // Enables only the numbers between the ends; the upper end is enabled below. "3-5,8"
        // enables 3, then 4 here, then 5 and 8. The 1024 limit keeps a huge upper end from looping
        // for long.
        if (range)
            for (uint32_t r = from; r < n && r < 1024; r++)
                sc_enable(static_cast<int>(r));
        sc_enable(static_cast<int>(n > 0x7fffffff ? 0x7fffffff : n));
        p = end;
        range = false;
        if (*p == '-') {
            range = true;
            from = n + 1;
            p++;
        } else if (*p == ',') {
            p++;
        } else {
            break;
        }
    }
    if (*p)
        er_report(ER_ERROR | MSG_LIST_RULE_NUMBERS_EXPECTED);
}

static void refuse(char *text) {
    er_report(ER_WARNING | MSG_UNRECOGNIZED_OPTION, text);
    text[0] = 0;
}

void drv_option(char *text) {
    if (tgt_option(text))
        return;
    char c = text[1];
    switch (c) {
    case 'A':
        drv_flag_letters(text, DRV_A_LETTERS, &drv_a_on, &drv_a_allowed, in_walk ? &a_decided : nullptr);
        return;
    case 'D':
    case 'U':
        return;
    case 'E':
        drv_flag_letters(text, DRV_E_LETTERS, &drv_e_word, &drv_e_word);
        drv_to_stdout = 1;
        return;
    case 'H':
        // Later walks meet the same option again and would add duplicates.
        if (drv_first_walk)
            drv_list_add(&drv_extra_includes, text + 2);
        return;
    case 'I':
        if (drv_first_walk)
            drv_list_add(&drv_include_dirs, text + 2);
        return;
    case 'O':
        drv_flag_letters(text, DRV_O_LETTERS, &drv_o_on, &drv_o_allowed, in_walk ? &o_decided : nullptr);
        return;
    case 'e':
        if (std::strcmp(text, "-err") == 0)
            drv_err_file = 1;
        else
            drv_remove_outputs = 1;
        return;
    case 'g':
        drv_flag_letters(text, DRV_G_LETTERS, &drv_g_word, &drv_g_word);
        return;
    case 'n':
        if (text[2])
            refuse(text);
        else
            drv_to_stdout = 1;
        return;
    case 'o':
        // The walk runs right to left, so drv_pending holds the argument to the right of -o.
        if (text[2]) {
            refuse(text);
        } else if (drv_pending) {
            drv_o_option = text;
            drv_o_name = drv_pending;
        } else {
            er_report(ER_ERROR | MSG_MISSING_FILENAME_AFTER_O);
            text[0] = 0;
        }
        return;
    case 's':
        if (std::strncmp(text, "-safer", 6) == 0) {
            if (text[6]) {
                drv_safer_list(text + 6);
            } else if (drv_pending) {
                // Both the list and the option are blanked once used, so the rules are enabled
                // only once.
                drv_safer_list(drv_pending);
                drv_pending[0] = 0;
            } else {
                er_report(ER_ERROR | MSG_LIST_RULE_NUMBERS_EXPECTED);
            }
            text[0] = 0;
        } else if (text[2]) {
            refuse(text);
        } else {
            drv_merge_source = 1;
        }
        return;
    case 't':
        if (text[2]) {
            // Only the first -t seen sets drv_times; a later walk leaves its value alone.
            refuse(text);
        } else if (!drv_times_seen) {
            drv_times_seen = 1;
            drv_times = 1;
        }
        return;
    case 'u':
        if (text[2])
            refuse(text);
        else
            drv_unsigned_char = 1;
        return;
    case 'w':
        if (text[2] == 0) {
            er_warnings_on = 0;
        } else if (std::isdigit(static_cast<unsigned char>(text[2]))) {
            long n = std::strtol(text + 2, nullptr, 10);
            if (!er_disable(n > 100000 ? 100000 : static_cast<int>(n)))
                text[0] = 0;
        } else if (!er_disable_group(text + 2)) {
            text[0] = 0;
        }
        return;
    case 'z': {
        if (text[2] == 0) {
            er_report(ER_WARNING | MSG_EMPTY_PRAGMA_NAME_Z);
            text[0] = 0;
            return;
        }
        std::string pragma = "#pragma\t";
        std::string body = text + 2;
        // Hyphens stand for spaces, but one that follows a space stays. In "a--b" the first
        // becomes a space and thereby protects the second, giving "a -b".
        for (size_t i = 1; i < body.size(); i++)
            if (body[i] == '-' && body[i - 1] != ' ')
                body[i] = ' ';
        pragma += body;
        pragma += '\n';
        mc_push_copy(pragma.c_str());
        return;
    }
    default:
        refuse(text);
        return;
    }
}

// A null slot counts as an empty argument: it adds nothing itself but still turns a pending name
// into a source.
static void scan_arg(char *slot) {
    static char empty[1];
    char *text = slot ? slot : empty;
    // Tested before the pending name is counted as a source, because these two consume it. For
    // "a.c -o x b.c", b.c becomes a source when x is read, -o takes x, and a.c is left pending.
    if (std::strcmp(text, "-o") == 0 || std::strcmp(text, "-safer") == 0) {
        drv_option(text);
        drv_pending = nullptr;
        return;
    }
    if (drv_pending) {
        // Overwritten at each source, so the leftmost one remains when the walk ends.
        drv_next_source = drv_pending;
        drv_pending = nullptr;
        if (drv_first_walk)
            drv_source_count++;
    }
    if (text[0] == '-') {
        drv_option(text);
        if (drv_first_walk)
            drv_list_add(&drv_options, text);
    } else if (text[0]) {
        drv_pending = text;
    }
}

// Wrapping scan_arg clears in_walk on its early return too.
void drv_scan_arg(char *slot) {
    in_walk = true;
    scan_arg(slot);
    in_walk = false;
}
