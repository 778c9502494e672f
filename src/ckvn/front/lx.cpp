// Lexer, keyword chains, constants and the preprocessed-output loop.
#include "lx.h"
#include "drv.h"
#include "er.h"
#include "in.h"
#include "mc.h"
#include "mp.h"
#include "neighbours.h"
#include "parse.h"
#include "pp.h"
#include "t_target.h"

#include <cstring>
#include <string>

// Turns the current character stream into tokens for the parser, or into text for preprocessed
// output. Both paths look at the current character `mc_ch`, move on with `mc_advance`, hand line
// starts to `pp_directive` and let `mc_expand` replace names, after which reading goes on from
// whatever is then current. On the token path `lx_parser_token` calls `lx_token`, which calls
// `lx_scan`; the results travel in shared globals, so they must be picked up before the next scan
// overwrites them. `lx_init_keywords` has to run before names are looked up. `lx_preprocess`
// drives its own loop and writes characters straight out, adding a blank where two tokens would
// otherwise run together.
LX_VALUE lx_value;
char lx_ident[LX_IDENT_MAX + 1];
// Must not exceed LX_IDENT_MAX: `lx_read_ident` uses it as its only bound when filling buffers of
// LX_IDENT_MAX + 1 bytes.
int lx_significance = LX_IDENT_MAX;
// Set once a name reaches 32 characters, counted before cutting to `lx_significance`; nothing here
// clears it again.
int lx_long_name;
char lx_string[LX_STRING_MAX + 8];
int lx_char_bits = 8;
int lx_skipping_literal;

namespace {

// Each row holds token code with flags, value, memory and chain link. Type words carry values that
// combine by or: the base type sits in the low bits and the modifiers are single bits above, so
// unsigned (0x1000) with int (3) gives 0x1003. `lx_read_number` builds constant types in the same
// coding, so the two must change together.
LX_KEYWORD standard_keywords[] = {
    {"auto", 57, 3, 0, nullptr},       {"break", 111, 0, 0, nullptr},
    {"case", 112, 0, 0, nullptr},      {"char", 52 | LX_KW_TYPE, 2, 0, nullptr},
    {"const", 53 | LX_KW_TYPE, 0x4000, 0, nullptr},
    {"continue", 16, 0, 0, nullptr},   {"default", 114, 0, 0, nullptr},
    {"do", 116, 0, 0, nullptr},        {"double", 52 | LX_KW_TYPE, 5, 0, nullptr},
    {"else", 115, 0, 0, nullptr},      {"enum", 55, 10, 0, nullptr},
    {"extern", 57, 1, 0, nullptr},     {"float", 52 | LX_KW_TYPE, 4, 0, nullptr},
    {"for", 117, 0, 0, nullptr},       {"goto", 118, 0, 0, nullptr},
    {"if", 119, 0, 0, nullptr},        {"int", 52 | LX_KW_TYPE, 3, 0, nullptr},
    {"long", 52 | LX_KW_TYPE, 0x400, 0, nullptr},
    {"register", 57, 5, 0, nullptr},   {"return", 121, 0, 0, nullptr},
    {"short", 52 | LX_KW_TYPE, 0x200, 0, nullptr},
    {"signed", 52 | LX_KW_TYPE, 0x800, 0, nullptr},
    {"sizeof", 19, 0, 0, nullptr},     {"static", 57, 2, 0, nullptr},
    {"struct", 54, 6, 0, nullptr},     {"switch", 120, 0, 0, nullptr},
    {"typedef", 57, 4, 0, nullptr},    {"union", 54, 8, 0, nullptr},
    {"unsigned", 52 | LX_KW_TYPE, 0x1000, 0, nullptr},
    {"void", 52 | LX_KW_TYPE, 1, 0, nullptr},
    {"volatile", 53 | LX_KW_TYPE, 0x2000, 0, nullptr},
    {"while", 122, 0, 0, nullptr},
};
LX_KEYWORD restrict_keywords[] = {
    {"restrict", 53 | LX_KW_TYPE, 0x10000, 0, nullptr},
    {"_restrict", 53 | LX_KW_TYPE, 0x10000, 0, nullptr},
};

constexpr int FIRST = '_', LAST = 'z';
// One chain for each possible first character from '_' to 'z', each sorted by name.
LX_KEYWORD *chains[LAST - FIRST + 1];

// Inserts in strcmp order. The walk stops at an equal name, so a later entry goes in front of an
// earlier one of the same name and is the one found. The first character must lie between FIRST
// and LAST, since the index is not checked here.
void link_keyword(LX_KEYWORD *k) {
    LX_KEYWORD **pp = &chains[static_cast<unsigned char>(k->name[0]) - FIRST];
    while (*pp && std::strcmp((*pp)->name, k->name) < 0)
        pp = &(*pp)->link;
    k->link = *pp;
    *pp = k;
}

bool is_blank(int c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == MC_SEPARATOR || c == MC_NOEXPAND;
}


// In skipped text a malformed literal gives just a warning naming `what`; in active text it is an
// error with the given code.
void pp_literal_message(int code, const char *what) {
    if (lx_skipping_literal || pp_skipping)
        er_report(ER_WARNING | MSG_INVALID_NON_ACTIVE_PART, what);
    else
        er_report(ER_ERROR | code);
}

} // namespace

void lx_init_keywords() {
    // Emptying the chains lets this run again: the same static entries are relinked from scratch.
    std::memset(chains, 0, sizeof chains);
    for (auto &k : standard_keywords) {
        // In float mode 2 double gets the value of float (4), so both words name one type. The
        // value is written on each run, so a changed mode takes effect.
        if (std::strcmp(k.name, "double") == 0)
            k.value = tgt_float_mode == 2 ? 4 : 5;
        link_keyword(&k);
    }
    if (drv_a_word & A_R)
        link_keyword(&restrict_keywords[0]);
    // The underscore spelling is linked in every mode, while plain restrict needs the A_R option
    // and otherwise stays an ordinary name.
    link_keyword(&restrict_keywords[1]);
    // Target keywords come last, so one with the name of a standard keyword hides it.
    for (int i = 0; i < tgt_keyword_count; i++)
        link_keyword(&tgt_keywords[i]);
}

const LX_KEYWORD *lx_find_keyword(const char *name) {
    int c = static_cast<unsigned char>(name[0]);
    // Names starting with an upper-case letter or other character outside the table leave here,
    // which also keeps the chain index in range.
    if (c < FIRST || c > LAST)
        return nullptr;
    for (LX_KEYWORD *k = chains[c - FIRST]; k; k = k->link) {
        int r = std::strcmp(k->name, name);
        if (r == 0)
            return k;
        // Chains are sorted, so the first greater name proves that the one sought is absent.
        if (r > 0)
            break;
    }
    return nullptr;
}

// Returns the token code of a keyword, or LX_IDENT, and leaves the keyword's details in
// `lx_value`. The code is the low byte of the entry's token; the flags are cut off.
int lx_keyword(const char *name) {
    const LX_KEYWORD *k = lx_find_keyword(name);
    if (k && (k->token & LX_KW_EXTENSION)) {
        if (!in_prefix_text)
            sc_violation(1);
        // The target may put another entry in place of this one. The result is tested again below,
        // so a null turns the word into an ordinary identifier.
        k = tgt_extension_keyword(k);
    }
    if (k) {
        lx_value.value = static_cast<int32_t>(k->value);
        lx_value.memory = k->memory;
        lx_value.sym = nullptr;
        return static_cast<int>(k->token & 0xff);
    }
    if (std::strlen(name) > 31)
        sc_violation(11);
    lx_value.sym = nullptr; // the symbol table fills this in
    return LX_IDENT;
}

// Stores at most `lx_significance` characters but consumes the whole name, so the excess never
// shows up as a second token. Returns the stored length, or 0 with an empty buffer when no name
// starts here.
int lx_read_ident(char *buffer) {
    if (!lx_is_ident_start(mc_ch)) {
        buffer[0] = 0;
        return 0;
    }
    int n = 0, total = 0;
    while (lx_is_ident_char(mc_ch)) {
        if (n < lx_significance)
            buffer[n++] = static_cast<char>(mc_ch);
        if (++total == 32)
            lx_long_name = 1;
        mc_advance();
    }
    buffer[n] = 0;
    return n;
}

// At a backslash inside a directive: steps over a backslash-newline (a
// continuation line) and returns true, or leaves the backslash current.
static bool skip_continuation() {
    if (mc_ch != '\\' || !in_directive)
        return false;
    mc_advance();
    if (mc_ch == '\n') {
        mc_advance();
        return true;
    }
    // The look-ahead has already used up the backslash, so it is pushed back to be current again
    // for the caller.
    mc_push_text("\\");
    return false;
}

// Skips blanks and, unless `line` is set, newlines too. The skipped characters go to `keep` when
// given, which needs room for LX_STRING_MAX + 1 bytes; more are skipped but not stored. The result
// counts stored characters, so it is 0 without `keep`, and a continuation adds nothing to it.
static int skip(char *keep, bool line) {
    int n = 0;
    for (;;) {
        if (is_blank(mc_ch) || (!line && mc_ch == '\n')) {
            if (keep && n < LX_STRING_MAX)
                keep[n++] = static_cast<char>(mc_ch);
            mc_advance();
            continue;
        }
        if (line && skip_continuation()) // reads as a blank
            continue;
        break;
    }
    if (keep)
        keep[n] = 0;
    return n;
}

int lx_skip_line_blanks(char *keep) { return skip(keep, true); }

int lx_digit_value(int c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Larger than any base, so callers can test for a digit with a plain comparison such as `<
    // 16`.
    return 99;
}

// After a backslash (the current character is the one behind it).
int lx_read_escape() {
    int c = mc_ch;
    // The letters stand in the order of their codes 7 to 13, so the position gives the value: n is
    // at index 3, hence 10. The test for 0 is needed because strchr would also match the string's
    // terminator.
    static const char simple[] = "abtnvfr";
    if (const char *p = c ? std::strchr(simple, c) : nullptr) {
        mc_advance();
        return 7 + static_cast<int>(p - simple);
    }
    uint32_t v = 0;
    int digits = 0;
    if (c == 'x') {
        mc_advance();
        while (lx_digit_value(mc_ch) < 16) {
            v = (v << 4) | static_cast<uint32_t>(lx_digit_value(mc_ch));
            // Without this cap a long run of digits would shift the high ones out and could end up
            // looking like a small value, missing the truncation warning below.
            if (v > 0xffff)
                v = 0xffff; // far above 8 bits: stays truncated
            digits++;
            mc_advance();
        }
        if (!digits) {
            er_report(ER_WARNING | MSG_NON_STANDARD_ESCAPE_SEQUENCE);
            // With no digits after it, the x stands for itself and the following character is left
            // to be read normally.
            return 'x';
        }
    } else if (c >= '0' && c <= '7') {
        while (digits < 3 && mc_ch >= '0' && mc_ch <= '7') {
            v = v * 8 + static_cast<uint32_t>(mc_ch - '0');
            digits++;
            mc_advance();
        }
    } else {
        if (c != '"' && c != '\'' && c != '?' && c != '\\')
            er_report(ER_WARNING | MSG_NON_STANDARD_ESCAPE_SEQUENCE);
        // At the end of input nothing is consumed, so the caller still sees the 0 and reports the
        // unterminated literal.
        if (c)
            mc_advance();
        return c;
    }
    // \x141 gives 0x141, which is reported and cut to 0x41; octal \400 is 256 and becomes 0.
    if (v >= 256) {
        er_report(ER_WARNING | MSG_ESCAPE_CHARACTER_TRUNCATED_8);
        v &= 0xff;
    }
    return static_cast<int>(v);
}

namespace {

// Lies outside the values 0 to 255 that escapes produce, so \0 inside a literal does not end it.
constexpr int LIT_END = -1;

// The next character of a literal closed by quote, with comment detection
// already off: its value (escaped set for an escape sequence), or LIT_END at
// the closing quote (consumed) and at a newline or the end of input
// (reported).  Markers are skipped.
int literal_char(int quote, const char *what, bool *escaped) {
    for (;;) {
        int c = mc_ch;
        *escaped = false;
        if (c == quote) {
            mc_advance();
            return LIT_END;
        }
        if (c == 0) {
            er_report(ER_ERROR | MSG_UNTERMINATED_CONSTANT_CHARACTER_OR);
            return LIT_END;
        }
        if (c == '\n') {
            pp_literal_message(MSG_NEWLINE_CHARACTER_CONSTANT, what);
            // The newline stays current, so the main loop still sees the end of the line and
            // handles it there.
            return LIT_END;
        }
        if (c == MC_SEPARATOR || c == MC_NOEXPAND) {
            mc_advance();
            continue;
        }
        mc_advance();
        if (c != '\\')
            return c;
        if (mc_ch == '\n' && in_directive) { // continuation
            mc_advance();
            continue;
        }
        *escaped = true;
        return lx_read_escape();
    }
}

} // namespace

// Reads the literal whose opening quote is current into `buffer`, or `lx_string` when null; the
// buffer needs LX_STRING_MAX + 1 bytes. Escapes stay in the text as a backslash and three octal
// digits, so the returned length counts stored bytes, not characters of the string.
int lx_read_string(char *buffer) {
    char *out = buffer ? buffer : lx_string;
    int n = 0;
    bool too_long = false;
    mc_no_comments++;
    mc_advance();
    bool escaped;
    for (int c; (c = literal_char('"', "string constant", &escaped)) != LIT_END;) {
        char text[8];
        int len = 1;
        // Three digits are written even for small values, so a digit that follows cannot join the
        // escape: \1 followed by 2 is stored as \0012.
        if (escaped)
            len = std::snprintf(text, sizeof text, "\\%03o", c & 0xff);
        else
            text[0] = static_cast<char>(c);
        // A piece that does not fit is dropped whole, so no escape is cut in half. Reading
        // continues to the closing quote, and the message is given once.
        if (n + len > LX_STRING_MAX) {
            if (!too_long)
                pp_literal_message(MSG_STRING_TOO_LONG, "string");
            too_long = true;
            continue;
        }
        std::memcpy(out + n, text, static_cast<size_t>(len));
        n += len;
    }
    mc_no_comments--;
    out[n] = 0;
    lx_value.value = n;
    return n;
}

int lx_read_char() {
    uint32_t v = 0;
    int count = 0;
    mc_no_comments++;
    mc_advance();
    bool escaped;
    for (int c; (c = literal_char('\'', "character constant", &escaped)) != LIT_END;) {
        // Characters are packed with the first one highest: 'AB' gives 0x4142. Beyond four, the
        // earliest are shifted out.
        v = (v << 8) | static_cast<uint32_t>(c & 0xff);
        count++;
    }
    mc_no_comments--;
    if (count != 1)
        sc_violation(8);
    if (count == 0)
        pp_literal_message(MSG_EMPTY_CHARACTER_CONSTANT, "character constant");
    else if (count > 1)
        pp_literal_message(MSG_CHARACTER_CONSTANT_OVERFLOW, "character constant");
    int32_t value = static_cast<int32_t>(v);
    int width = (count > 4 ? 4 : count) * 8;
    // With signed char the value is extended from the top bit of the highest byte held: '\377'
    // becomes -1, but 255 with unsigned char. The width test keeps the shifts defined for an empty
    // constant and for four or more characters, where all 32 bits are already filled.
    if (!drv_unsigned_char && width > 0 && width < 32 && (v & (1u << (width - 1))))
        value = static_cast<int32_t>(v | ~((1u << width) - 1));
    lx_value.value = value;
    lx_value.type = 3;
    return LX_INT;
}

// Reads a number starting at a digit or a point. Integers end up in `lx_value`, floating values in
// `mp_accum`. A malformed or too large constant returns -1 and the caller reports it; the
// characters are consumed all the same, so one bad constant gives one error.
int lx_read_number() {
    bool bad = false;
    bool is_float = false;
    unsigned base = 10;
    uint64_t v = 0;
    bool overflow = false;
    // Digits are kept as text because the base is not settled until the end: 09 is a bad octal
    // constant, yet 09.5 is a valid decimal one.
    std::string digits;
    if (mc_ch == '0') {
        mc_advance();
        if (mc_ch == 'x' || mc_ch == 'X') {
            base = 16;
            mc_advance();
            if (lx_digit_value(mc_ch) >= 16)
                bad = true;
        } else {
            base = 8;
            digits += '0';
        }
    }
    if (base == 16) {
        while (lx_digit_value(mc_ch) < 16) {
            v = v * 16 + static_cast<unsigned>(lx_digit_value(mc_ch));
            // `v` has 64 bits, so one more digit cannot wrap it before this test. Masking keeps
            // that true for the next digit, while `overflow` remembers the loss.
            if (v > 0xffffffffu) {
                overflow = true;
                v &= 0xffffffffu;
            }
            mc_advance();
        }
        if (mc_ch == '.') {
            bad = true;
            mc_advance();
            while (lx_digit_value(mc_ch) < 16)
                mc_advance();
        }
    } else {
        while (mc_ch >= '0' && mc_ch <= '9') {
            digits += static_cast<char>(mc_ch);
            mc_advance();
        }
        if (mc_ch == '.' || mc_ch == 'e' || mc_ch == 'E')
            is_float = true;
    }
    if (is_float) {
        // Mantissa digits go to the accumulator: the first 24 significant
        // ones; the others only move the decimal exponent.
        int32_t dexp = 0;
        int significant = 0;
        mp_init(&mp_accum, 0);
        // Adds one digit and keeps the decimal exponent in step. 12.50 becomes the digits 1250
        // with exponent -2. In 0.05 the leading zeros are not stored, but the one behind the point
        // still lowers the exponent, giving 5 with -2. Past 24 digits, whole-part digits raise the
        // exponent and fraction digits have no effect.
        auto take = [&](int d, bool fraction) {
            if (significant == 0 && d == 0) {
                if (fraction)
                    dexp--;
                return;
            }
            if (significant < 24) {
                uint8_t copy[10];
                std::memcpy(copy, mp_accum.mantissa, 10);
                mp_add_bytes(copy, 9, mp_accum.mantissa, 0);
                uint8_t small[10];
                mp_clear(small, d);
                mp_add_bytes(small, 1, mp_accum.mantissa, 0);
                significant++;
                if (fraction)
                    dexp--;
            } else if (!fraction) {
                dexp++;
            }
        };
        for (char c : digits)
            take(c - '0', false);
        if (mc_ch == '.') {
            mc_advance();
            while (mc_ch >= '0' && mc_ch <= '9') {
                take(mc_ch - '0', true);
                mc_advance();
            }
        }
        if (mc_ch == 'e' || mc_ch == 'E') {
            mc_advance();
            bool neg = false;
            if (mc_ch == '+' || mc_ch == '-') {
                neg = mc_ch == '-';
                mc_advance();
            }
            if (!(mc_ch >= '0' && mc_ch <= '9'))
                bad = true;
            int32_t e = 0;
            while (mc_ch >= '0' && mc_ch <= '9') {
                // Stops growth below 1000000000, so neither `e` nor its sum with `dexp` overflows
                // 32 bits for an absurdly long exponent.
                if (e < 100000000)
                    e = e * 10 + (mc_ch - '0');
                mc_advance();
            }
            dexp = neg ? dexp - e : dexp + e;
        }
        mp_accum.exponent = dexp;
        mp_scale10(&mp_accum);
    } else if (base != 16) {
        for (char c : digits) {
            unsigned d = static_cast<unsigned>(c - '0');
            // Catches 8 and 9 in a constant with a leading 0; reading goes on so that the rest is
            // still taken in.
            if (d >= base)
                bad = true;
            v = v * base + d;
            if (v > 0xffffffffu) {
                overflow = true;
                v &= 0xffffffffu;
            }
        }
    }
    // Suffixes.
    uint32_t type = is_float ? 5 : 3;
    bool seen_f = false, seen_l = false, seen_u = false;
    // Suffix letters are accepted in either order and case; a repeated one makes the constant bad,
    // while one that does not suit the kind of number just warns.
    for (;;) {
        int c = mc_ch;
        if (c == 'f' || c == 'F') {
            if (!is_float)
                er_report(ER_WARNING | MSG_F_SUFFIX_NOT_ALLOWED);
            else if (seen_f)
                bad = true;
            seen_f = true;
        } else if (c == 'l' || c == 'L') {
            if (seen_l)
                bad = true;
            seen_l = true;
        } else if (c == 'u' || c == 'U') {
            if (is_float)
                er_report(ER_WARNING | MSG_U_SUFFIX_NOT_ALLOWED);
            else if (seen_u)
                bad = true;
            seen_u = true;
        } else {
            break;
        }
        mc_advance();
    }
    if (lx_is_ident_char(mc_ch) || mc_ch == '.') { // glued letters or a second point
        bad = true;
        while (lx_is_ident_char(mc_ch) || mc_ch == '.')
            mc_advance();
    }
    if (is_float) {
        // Mode 2 makes every constant single, mode 1 does so unless an l suffix is present, and in
        // other modes it takes an f suffix. With both suffixes f wins, after a warning.
        bool single = seen_f || tgt_float_mode == 2 || (tgt_float_mode == 1 && !seen_l);
        if (seen_f && seen_l)
            er_report(ER_WARNING | MSG_LONG_FLOAT_CHANGED_FLOAT);
        type = single ? 4 : 5;
        // A nonzero answer from the target replaces the type worked out here; the integer branch
        // follows the same rule.
        if (uint32_t t = tgt_check_float_const(&mp_accum))
            type = t;
        lx_value.type = type;
        lx_value.value = 0;
        return bad ? -1 : LX_FLOAT;
    }
    if (seen_l)
        type |= 0x400;
    if (seen_u && !is_float)
        type |= 0x1000;
    // A value with bit 31 set does not fit a signed 32-bit type, so 0x80000000 becomes unsigned
    // long whatever its suffixes. This must follow the suffix handling because it replaces their
    // result.
    if (v & 0x80000000u)
        type = 0x1403; // unsigned long
    if (base == 8 && v != 0)
        sc_violation(19);
    if (uint32_t t = tgt_check_int_const(static_cast<uint32_t>(v)))
        type = t;
    lx_value.value = static_cast<int32_t>(static_cast<uint32_t>(v));
    lx_value.type = type;
    return (bad || overflow) ? -1 : LX_INT;
}

// Returns the next token with its details in `lx_value`. Blanks, markers, line ends outside
// directives and illegal characters lead back to the top of the loop, as does a name that was
// expanded.
int lx_scan() {
    for (;;) {
        int c = mc_ch;
        switch (c) {
        case 0:
            return LX_EOF;
        // Inside a directive the newline is a token and stays current. From a pushed text it is
        // mere white space; in the file itself it marks a line start, where a directive may
        // follow.
        case '\n':
            if (in_directive)
                return LX_EOL;
            if (mc_top_kind() != 0) {
                mc_advance();
                continue;
            }
            pp_directive();
            continue;
        case ' ': case '\t': case '\v': case '\f': case '\r': case MC_SEPARATOR: case MC_NOEXPAND:
            mc_advance();
            continue;
        case '"':
            lx_read_string(lx_string);
            return LX_STRING;
        case '\'':
            return lx_read_char();
        case '\\':
            if (skip_continuation())
                continue;
            break;
        default:
            break;
        }
        if ((c >= '0' && c <= '9')) {
            int t = lx_read_number();
            if (t < 0) {
                er_report(ER_ERROR | MSG_BAD_NUMERICAL_CONSTANT);
                lx_value.value = 0;
                lx_value.type = 3;
                return LX_INT;
            }
            return t;
        }
        if (c == '.') {
            mc_advance();
            if (mc_ch >= '0' && mc_ch <= '9') {
                // The digit test has used up the point, so it is pushed back: `lx_read_number`
                // must see .5 from its point to treat it as a floating constant.
                mc_push_text(".");
                int t = lx_read_number();
                if (t < 0) {
                    er_report(ER_ERROR | MSG_BAD_NUMERICAL_CONSTANT);
                    return LX_FLOAT;
                }
                return t;
            }
            lx_value.value = LX_DOT;
            return LX_DOT;
        }
        if (lx_is_ident_start(c)) {
            lx_read_ident(lx_ident);
            // The L prefix is checked before macro expansion, so a macro named L does not affect
            // L"x". The wide string keeps its own token code; the wide character is read like a
            // plain one.
            if (lx_ident[0] == 'L' && lx_ident[1] == 0 && (mc_ch == '"' || mc_ch == '\'')) {
                sc_violation(8);
                if (mc_ch == '"') {
                    lx_read_string(lx_string);
                    return LX_WSTRING;
                }
                return lx_read_char();
            }
            if (mc_expand(lx_ident))
                continue;
            mc_copy_shared = 0;
            // Directives get the bare name, without a keyword lookup, and `lx_value` is left as it
            // was.
            if (in_directive)
                return LX_IDENT;
            return lx_keyword(lx_ident);
        }
        // Punctuators.
        mc_advance();
        int n = mc_ch;
        int tok = -1;
        auto two = [&](int t) {
            mc_advance();
            return t;
        };
        switch (c) {
        case '(': case ')': case ',': case ';': case '[': case ']': case '{': case '}':
            // These characters serve as their own token codes, and the value slot carries the line
            // count of the current input file instead.
            lx_value.value = in_stack[in_depth].lines_read;
            return c;
        case '~': tok = LX_TILDE; break;
        case '!': tok = n == '=' ? two(LX_NE) : LX_NOT; break;
        case '=': tok = n == '=' ? two(LX_EQ) : LX_ASSIGN; break;
        case ':': tok = LX_COLON; break;
        case '?': tok = LX_QUEST; break;
        case '*': tok = LX_MUL; break;
        case '/': tok = LX_DIV; break;
        case '%': tok = LX_MOD; break;
        case '^': tok = LX_XOR; break;
        case '+': tok = n == '+' ? two(LX_INC) : LX_PLUS; break;
        case '-':
            tok = n == '-' ? two(LX_DEC) : n == '>' ? two(LX_ARROW) : LX_MINUS;
            break;
        case '&': tok = n == '&' ? two(LX_ANDAND) : LX_AND; break;
        case '|': tok = n == '|' ? two(LX_OROR) : LX_OR; break;
        case '<':
            if (n == '<')
                tok = two(LX_SHL);
            else if (n == '=')
                tok = two(LX_LE);
            else
                tok = LX_LT;
            break;
        case '>':
            if (n == '>')
                tok = two(LX_SHR);
            else if (n == '=')
                tok = two(LX_GE);
            else
                tok = LX_GT;
            break;
        default:
            sc_violation(5);
            er_report(ER_ERROR | MSG_ILLEGAL_CHARACTER, c & 0xff);
            continue;
        }
        // A compound assignment is one token code with the operator in the value: *= gives
        // LX_ASSIGNOP with LX_MUL. The range test depends on the order of the token codes, so the
        // operators allowed here must stay between LX_MUL and LX_XOR.
        if (mc_ch == '=' && tok >= LX_MUL && tok <= LX_XOR) {
            mc_advance();
            lx_value.value = tok;
            return LX_ASSIGNOP;
        }
        lx_value.value = tok;
        return tok;
    }
}

// Scans a token and reports violation 90 when the text on top is then of kind 1 and the token is
// not in the list. Of these, 53 covers const, volatile and restrict, and 57 the storage-class
// words.
int lx_token() {
    int t = lx_scan();
    if (mc_top_kind() == 1) {
        switch (t) {
        case 20: case 21: case 22: case 53: case 57: case 66: case 67: case 68: case 69:
            break;
        default:
            sc_violation(90);
        }
    }
    return t;
}

int lx_parser_token(PS_TOKEN *tok) {
    int t = lx_token();
    *tok = PS_TOKEN{};
    tok->code = t;
    // Copied for every kind of token, though many scans set just some of these fields. For a
    // punctuator, for instance, the type is still that of an earlier token, so it has meaning only
    // for constants and keywords.
    tok->value = lx_value.value;
    tok->type = lx_value.type;
    tok->memory = lx_value.memory;
    tok->line = in_current_line();
    if (t == LX_IDENT)
        tok->text = lx_ident;
    else if (t == LX_STRING || t == LX_WSTRING)
        tok->text = lx_string;
    else if (t == LX_FLOAT) {
        // The value goes on as the exact image of its rounded IEEE form: a
        // float constant as its single image, others as their double image
        // (each conversion reports a value out of range).
        uint8_t img[8] = {};
        uint64_t bits = 0;
        if ((tok->type & 0xf) == 4) {
            mp_to_float(&mp_accum, img);
            // The image holds the lowest byte first; it is put together by shifts so that the
            // result does not depend on the host's byte order.
            uint32_t f = static_cast<uint32_t>(img[0]) | img[1] << 8 | img[2] << 16 | static_cast<uint32_t>(img[3]) << 24;
            float v;
            std::memcpy(&v, &f, 4);
            tok->fvalue = v;
        } else {
            mp_to_double(&mp_accum, img);
            for (int i = 7; i >= 0; i--)
                bits = (bits << 8) | img[i];
            std::memcpy(&tok->fvalue, &bits, 8);
        }
    }
    return t;
}

// ---------------------------------------------------------- -E output

namespace {

FILE *out;
int last_out; // last character written, for token separation

// Set while the last token written is a number: a number takes in every
// letter, digit and '.' after it, and a sign after an exponent letter.
bool last_number;

// Tells whether writing `b` right after `a` could read back as a different token, as with two
// minus signs or a letter after a number. It may say yes for pairs that form no token, which costs
// one extra blank.
bool pastes(int a, int b) {
    if (last_number && (lx_is_ident_char(b) || b == '.' ||
                        ((b == '+' || b == '-') && (a == 'e' || a == 'E' || a == 'p' || a == 'P'))))
        return true;
    if (lx_is_ident_char(a) && (lx_is_ident_char(b)))
        return true;
    if ((a >= '0' && a <= '9') && b == '.')
        return true;
    if (a == '.' && b >= '0' && b <= '9')
        return true;
    static const char punct[] = "+-*/%<>=!&|^#.:";
    // The tests for 0 are needed because strchr finds the terminator too.
    return a && b && std::strchr(punct, a) && std::strchr(punct, b);
}

// Set when a marker was met between two tokens. The blank is decided in `put`, once the next
// character is known.
bool pending_separator;

void put(int c) {
    if (pending_separator) {
        pending_separator = false;
        if (pastes(last_out, c))
            std::fputc(' ', out);
    }
    std::fputc(c, out);
    last_out = c;
    // Cleared for each character, so `copy_number_out` sets the flag after its last `put`, not
    // before.
    last_number = false;
}

void put_text(const char *t) {
    for (; *t; t++) {
        if (*t == MC_SEPARATOR || *t == MC_NOEXPAND) {
            pending_separator = true;
            continue;
        }
        put(static_cast<unsigned char>(*t));
    }
}

// Copies a literal unchanged apart from dropped markers. The character after a backslash is copied
// without being examined, so an escaped quote does not end the literal.
void copy_literal_out() {
    int q = mc_ch;
    mc_no_comments++;
    put(q);
    mc_advance();
    while (mc_ch != 0 && mc_ch != q && mc_ch != '\n') {
        if (mc_ch == '\\') {
            put('\\');
            mc_advance();
            if (mc_ch == 0)
                break;
        }
        if (mc_ch != MC_SEPARATOR && mc_ch != MC_NOEXPAND)
            put(mc_ch);
        mc_advance();
    }
    if (mc_ch == q) {
        put(q);
        mc_advance();
    }
    mc_no_comments--;
}

// Takes in the widest text that counts as one number, including a sign after an exponent letter,
// so 1e+5 passes as a unit and no blank can get into it.
void copy_number_out() {
    int prev = 0;
    while (lx_is_ident_char(mc_ch) || mc_ch == '.' ||
           ((mc_ch == '+' || mc_ch == '-') && (prev == 'e' || prev == 'E' || prev == 'p' || prev == 'P'))) {
        put(mc_ch);
        prev = mc_ch;
        mc_advance();
    }
    last_number = prev != 0;
}

} // namespace

void lx_preprocess() {
    out = drv_output ? drv_output : stdout;
    last_out = '\n';
    last_number = false;
    pending_separator = false;
    if (drv_e_word & E_M) {
        // Dependencies only: read the input, enter directives, write nothing.
        while (mc_ch) {
            if (mc_ch == '\n' && mc_top_kind() == 0) {
                pp_directive();
                continue;
            }
            if (mc_ch == '"' || mc_ch == '\'') {
                int q = mc_ch;
                mc_no_comments++;
                mc_advance();
                while (mc_ch && mc_ch != q && mc_ch != '\n') {
                    if (mc_ch == '\\')
                        mc_advance();
                    if (mc_ch)
                        mc_advance();
                }
                if (mc_ch == q)
                    mc_advance();
                mc_no_comments--;
                continue;
            }
            mc_advance();
        }
        return;
    }
    while (mc_ch) {
        int c = mc_ch;
        if (c == '\n') {
            if (mc_top_kind() != 0) {
                // A newline inside a macro expansion (multi-line macros).
                put('\n');
                mc_advance();
                if (drv_multiline && !(drv_e_word & E_P)) {
                    // The newline just written came from the expansion, not the file, so the
                    // output's line count has moved ahead; a line directive sets it right unless
                    // E_P is given.
                    pp_line_directive(in_current_line());
                    put('\n');
                }
                continue;
            }
            // A line break separates tokens by itself, so a waiting blank is dropped.
            pending_separator = false;
            pp_directive();
            last_out = '\n';
            continue;
        }
        if (c == MC_SEPARATOR || c == MC_NOEXPAND) {
            pending_separator = true;
            mc_advance();
            continue;
        }
        if (c == '"' || c == '\'') {
            copy_literal_out();
            continue;
        }
        if ((c >= '0' && c <= '9') || (c == '.' && false)) {
            copy_number_out();
            continue;
        }
        if (c == '.') {
            put('.');
            mc_advance();
            if (mc_ch >= '0' && mc_ch <= '9')
                copy_number_out();
            continue;
        }
        if (lx_is_ident_start(c)) {
            char name[LX_IDENT_MAX + 1];
            lx_read_ident(name);
            if (name[0] == 'L' && name[1] == 0 && (mc_ch == '"' || mc_ch == '\'')) {
                // Only the prefix is written; the quote stays current and the next round copies
                // the literal right behind it.
                put('L');
                continue;
            }
            if (mc_expand(name))
                continue;
            // When `mc_expand` declines the name but sets this flag, the shared text is written in
            // place of the name. `put_text` turns its markers into possible blanks, and the flag
            // is cleared so that it does not apply to the next name.
            if (mc_copy_shared) {
                put_text(mc_shared_text());
                mc_copy_shared = 0;
            } else {
                put_text(name);
            }
            continue;
        }
        put(c);
        mc_advance();
    }
}
