// Tokenizer and numeric literals: one source line into token codes.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>

#include "asycp.h"
#include "cxmangle.h"
#include "dbg_host.h"
#include "xfloat.h"

namespace asycp {

// Splits a source line into tokens that the caller pulls one by one. lex_new_line must come first:
// it points the shared cursor lex_pos at the text and clears the per-line state. Then lex_token
// looks at the next character and hands over to the identifier, string or number scanners, which
// move the same cursor and leave the value in tok_last. Data directives met by lex_ident switch
// modes that change how later numbers on the line are read. Identifier texts last until the next
// lex_new_line, while string and float values are copied into the pool.
const char *lex_pos = "";
const char *lex_line_start = "";
// Set when lex_ident meets .float, .single, .double, .fract16 or .fract32, and it lasts to the end
// of the line. A plain 1 after such a directive then becomes TOK_FLOAT instead of TOK_INT.
bool float_data_mode = false;
// Set by .bcd and cleared by scan_bcd, so it covers one number and not the whole line.
bool bcd_mode = false;
// Raised by '[' and lowered by ']'. The float and BCD modes apply at depth zero, so a number
// inside brackets on a data line is still read as an integer.
int bracket_depth = 0;
// Which member of v is valid depends on the returned code: num for integers and local references,
// text for TOK_IDENT, str for TOK_STRING, words for TOK_FLOAT. Operator tokens leave the previous
// value in place.
Token tok_last;

namespace {

// A deque because appending does not move the existing strings: the c_str() pointers already
// handed out stay valid, which a growing vector would not guarantee.
std::deque<std::string> g_tok_text;  // identifier texts of the current line

constexpr bool ident_char(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The characters that always continue an identifier.
struct IdentTable {
    // Indexed by byte value, so callers cast to unsigned char first; a plain char above 0x7F could
    // be a negative index. The entry for 0 is false, which stops the scan in lex_ident at the end
    // of the line.
    bool more[256] = {};
    constexpr IdentTable() {
        for (int c = 0; c < 256; c++)
            more[c] = ident_char(c) || c == '%' || c == '.' || c == '$';
    }
};
constexpr IdentTable kIdent;

[[noreturn]] void lex_illegal(int c) {
    // The cast keeps the hex value within 0 to ff, even if c came from a signed char.
    std::string m = strprintf("illegal character (0x%x) '%c'", unsigned(static_cast<unsigned char>(c)),
                              c);
    diag_abort(m.c_str());
}

// The end of the line inside a constant. The line is dropped, so the message
// is counted as an error: an object must not look complete without it.
[[noreturn]] void unexpected_eol() {
    if (opt.alt_msgs) {
        diag_error("unexpected end of line");
    } else {
        // On this path the message is written straight to stderr, so the count has to be raised by
        // hand.
        diag_position();
        std::fputs("unexpected end of line\n", stderr);
        error_count++;
    }
    // The exception unwinds through the scanners, so no caller sees a half-read token.
    throw AbandonStatement{};
}

// Called before the cursor moves, so lex_pos does not step over the terminating zero.
void lex_need_char(int c) {
    if (c == 0)
        unexpected_eol();
}

bool is_hex(int c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// Needs a character that passed is_hex. The tests rely on the ASCII order of digits, then
// capitals, then small letters: 'F' gives 15.
int hex_val(int c) {
    if (c <= '9')
        return c - '0';
    if (c >= 'a')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// One character of a character or string constant with its escape; -1 for
// the delimiter itself.
int lex_char(int delim) {
    // Raw bytes are sign-extended, so byte 0xE9 comes back as -23, while the escape \xE9 gives
    // 233. Callers that build text mask with 0xFF and get the same byte from both.
    int c = static_cast<signed char>(*lex_pos);
    lex_need_char(c);
    lex_pos++;
    if (c != '\\')
        return c == delim ? -1 : c;
    c = static_cast<signed char>(*lex_pos);
    // With delimiter 0, used by lex_paren_text, a backslash at the end of the line is returned as
    // itself. The cursor stays on the terminator, so the next call reports the end of the line.
    if (delim != 0)
        lex_need_char(c);
    if (c == 0)
        return '\\';
    lex_pos++;
    switch (c) {
    case 'b': return 8;
    case 'f': return 12;
    case 'n': return 10;
    case 'r': return 13;
    case 't': return 9;
    case 'v': return 11;
    case '\\': return 92;
    case 'x':
        // Needs two hex digits: \x41 gives 4 * 16 + 1 = 65. Otherwise the result is the letter x,
        // and what follows is read as ordinary text. The first test fails on the terminator, so
        // the second does not look past it.
        if (is_hex(lex_pos[0]) && is_hex(lex_pos[1])) {
            int v = hex_val(lex_pos[0]) * 16 + hex_val(lex_pos[1]);
            lex_pos += 2;
            return v;
        }
        return 'x';
    default:
        // Takes up to three octal digits: \101 goes 1, 8, 65. The largest, \777, is 511, which
        // string callers cut to its low byte.
        if (c >= '0' && c <= '7') {
            int v = c - '0';
            for (int i = 0; i < 2 && *lex_pos >= '0' && *lex_pos <= '7'; i++)
                v = v * 8 + (*lex_pos++ - '0');
            return v;
        }
        // An unlisted escape stands for the character itself. This is also how an escaped quote
        // gets into a string, since it bypasses the delimiter test above.
        return c;
    }
}

// The text after "__MANGLED_NAME(" up to the matching ')', escapes processed.
std::string lex_paren_text() {
    std::string text;
    // Starts at 1 for the parenthesis the caller has already read. In "f(int))" the inner pair
    // takes the depth to 2 and back to 1 and is kept as text; the last one reaches 0 and is
    // dropped.
    int depth = 1;
    for (;;) {
        int c = lex_char(0);
        if (c == '(')
            depth++;
        else if (c == ')' && --depth == 0)
            break;
        text.push_back(char(c & 0xFF));
    }
    return text;
}

// The mangler's warnings of one call, held so that a line read again in a
// later pass does not repeat them.
std::vector<std::pair<unsigned, std::string>> g_mangle_msgs;

// Takes the place of dbg_hooks.message while the mangler runs. The text is formatted at once
// because args is not usable after the return; it is cut at 1023 characters.
int hold_mangle_message(unsigned level, const char *format, va_list args) {
    char text[1024];
    std::vsnprintf(text, sizeof text, format, args);
    g_mangle_msgs.emplace_back(level, text);
    return 0;
}

// "__MANGLED_NAME(declaration)": the declaration's link name becomes the
// identifier's text.
int32_t lex_mangled_name() {
    // Going through lex_token allows blanks before the parenthesis.
    if (lex_token() != TOK_LPAREN)
        diag_abort("poorly formed __MANGLED_NAME(name) macro");
    std::string decl = lex_paren_text();
    char area[2048];
    char *out = area;
    // The mangler writes from out onwards, so its name follows the underscore, while the end bound
    // stays that of the whole buffer.
    if (opt.cg_underscore)
        *out++ = '_';
    g_mangle_msgs.clear();
    {
        // The destructor puts the old hook back even if the mangler is left by an exception. The
        // inner block ends before the held messages are replayed, so they are shown with the
        // original hook in place.
        struct Hold {
            decltype(dbg_hooks.message) shown = dbg_hooks.message;
            Hold() { dbg_hooks.message = hold_mangle_message; }
            ~Hold() { dbg_hooks.message = shown; }
        } hold;
        cx_mangle_decl(decl.c_str(), out, area + sizeof area);
    }
    for (const auto &[level, text] : g_mangle_msgs)
        if (diag_first('m', text.c_str()))
            dbg_message(level, "%s", text.c_str());
    // An empty link name (an empty declaration) can name no symbol: the
    // object would refer to the null name.
    if (area[0] == '\0')
        diag_abort("poorly formed __MANGLED_NAME(name) macro");
    g_tok_text.emplace_back(area);
    tok_last.v.text = g_tok_text.back().c_str();
    return TOK_IDENT;
}

// Called with the cursor just after the opening quote. The length is stored beside the text
// because an escape such as \0 can put a zero byte inside it. The record is copied to the pool
// since r ends with this call.
int32_t lex_string() {
    std::string buf;
    for (;;) {
        int c = lex_char('"');
        if (c == -1)
            break;
        buf.push_back(char(c & 0xFF));
    }
    StrRec r{uint32_t(buf.size()), pool_strcpy(buf.data(), buf.size())};
    tok_last.v.str = static_cast<const StrRec *>(pool_copy(&r, sizeof r));
    return TOK_STRING;
}

// Whether the n characters at s begin with the text p.
bool starts(const char *s, size_t n, const char *p) {
    // The length is compared first, so a text shorter than the prefix fails without comparing
    // bytes beyond n.
    size_t k = std::strlen(p);
    return n >= k && std::memcmp(s, p, k) == 0;
}

bool same(const char *s, size_t n, const char *p) { return n == std::strlen(p) && std::memcmp(s, p, n) == 0; }

// Names beginning this way take a following + or - into the identifier, so "src+x" is one token
// and not a sum of two names.
bool joins_plusminus(const char *s, size_t n) {
    return starts(s, n, "dst") || starts(s, n, "DST") || starts(s, n, "SRC") || starts(s, n, "src");
}

// Tests the beginning of the name and not the whole of it: "size=4" is one identifier, and "st1="
// joins as well because it begins with "st".
bool joins_equals(const char *s, size_t n) {
    static const char *const pre[] = {"cnc", "cnt0", "size", "ec", "st", "int", "ep", "eda",
                                      "sdb", "dac", "rta", "CNC", "CNT0", "SIZE", "EC", "ST",
                                      "INT", "EP", "EDA", "SDB", "DAC", "RTA"};
    for (const char *p : pre)
        if (starts(s, n, p))
            return true;
    return false;
}

// The identifier texts of a line: one block, sized when the line starts so
// that every identifier of the line (at most the line's characters, plus a
// terminator each) fits without moving the texts already handed out.
std::unique_ptr<char[]> g_ident_area;
// g_ident_cap is the block's size in bytes and is kept from line to line; g_ident_used is the
// offset of the first free byte and does not exceed it.
size_t g_ident_cap = 0, g_ident_used = 0;

void ident_area_reset(size_t line_length) {
    // An identifier of n characters takes n + 1 bytes, which is at most 2n. A line of 10
    // characters therefore reserves 22.
    size_t need = 2 * line_length + 2;
    // Replacing or reusing the block ends the life of the previous line's identifier texts. At
    // least doubling the size keeps reallocations rare when lines get longer.
    if (need > g_ident_cap) {
        g_ident_cap = std::max(need, 2 * g_ident_cap);
        g_ident_area.reset(new char[g_ident_cap]);
    }
    g_ident_used = 0;
}

const char *keep_ident(const char *text, size_t n) {
    // If the block has no room, the text goes to the deque. Enlarging the block here would break
    // the pointers already returned for this line.
    if (n + 1 > g_ident_cap - g_ident_used) {
        g_tok_text.emplace_back(text, n);
        return g_tok_text.back().c_str();
    }
    char *p = g_ident_area.get() + g_ident_used;
    std::memcpy(p, text, n);
    p[n] = '\0';
    g_ident_used += n + 1;
    return p;
}

// An identifier; its first character is the one before lex_pos.
int32_t lex_ident() {
    const char *s = lex_pos - 1;
    for (;;) {
        // Takes the plain run of identifier characters. The tests below then decide whether the
        // character that stopped it joins too; if so, the outer loop goes on after it.
        while (kIdent.more[static_cast<unsigned char>(*lex_pos)])
            lex_pos++;
        size_t n = size_t(lex_pos - s);
        int c = static_cast<unsigned char>(*lex_pos);
        bool more = false;
        // Lets a name such as _f@4 stay one token when opt.win32 is set.
        if ((c == '@' || c == '?') && opt.win32)
            more = true;
        if (!more && (c == '+' || c == '-') && joins_plusminus(s, n))
            more = true;
        if (!more && c == '=' && joins_equals(s, n))
            more = true;
        if (!more && s[0] != '.') {
            // The pair \@ joins in two rounds: the backslash because @ follows it, then the @
            // because a backslash precedes it. Names that start with a dot are left out.
            if (c == '\\' && lex_pos[1] == '@')
                more = true;
            else if (c == '@' && s[n - 1] == '\\')
                more = true;
        }
        if (!more)
            break;
        lex_pos++;
    }
    size_t n = size_t(lex_pos - s);
    // These are prefix tests, so what follows within the same word is swallowed with the operator.
    // Other words with % become ordinary identifiers.
    if (s[0] == '%') {
        if (starts(s + 1, n - 1, "hi"))
            return TOK_HI;
        if (starts(s + 1, n - 1, "lo"))
            return TOK_LO;
        if (starts(s, n, "%page"))
            return TOK_PAGE;
        if (starts(s, n, "%text"))
            return TOK_TEXT;
    }
    // The mode has to change here, before the directive is returned, because the operands are
    // scanned by the very next calls. The whole name must match, in lower case.
    if (s[0] == '.') {
        if (same(s, n, ".float") || same(s, n, ".single") || same(s, n, ".double") ||
            same(s, n, ".fract16") || same(s, n, ".fract32"))
            float_data_mode = true;
        else if (same(s, n, ".bcd"))
            bcd_mode = true;
    }
    if (opt.mangled_name && same(s, n, "__MANGLED_NAME"))
        return lex_mangled_name();
    tok_last.v.text = keep_ident(s, n);
    return TOK_IDENT;
}

// "# 12 "file"", "#line 12 "file"" and "#line 12" in column 1.
void line_marker() {
    // Skips the '#'. A line that does not fit one of the forms returns early and changes nothing;
    // lex_token then drops it as a comment.
    const char *p = lex_line_start + 1;
    bool has_line = std::strncmp(p, "line", 4) == 0;
    if (has_line)
        p += 4;
    if (*p != ' ')
        return;
    while (*p == ' ')
        p++;
    if (*p < '0' || *p > '9')
        return;
    int64_t number = 0;
    while (*p >= '0' && *p <= '9') {
        number = number * 10 + (*p - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however many digits there
        // are.
        if (number > 0x7FFFFFFF)
            return;
        p++;
    }
    std::string file;
    bool with_file = false;
    if (*p == ' ') {
        const char *q = p;
        while (*q == ' ')
            q++;
        const char *e = q;
        while (*e && *e != ' ' && *e != '\t')
            e++;
        size_t n = size_t(e - q);
        // n includes both quotes, so the shortest accepted name is the empty one, with n = 2.
        if (n >= 2 && n <= 2000 && q[0] == '"' && e[-1] == '"') {
            with_file = true;
            for (const char *c = q; c < e; c++)
                if (*c != '"')
                    file.push_back(*c);
        }
    }
    // p still stands just after the number. Without a file name the word "line" is required, so a
    // bare "# 12" is left as a comment.
    if (!with_file && !(has_line && (*p == '\0' || *p == ' ' || *p == '\t')))
        return;
    if (with_file) {
        msg_file = pool_strcpy(file.data(), file.size());
        // A marker on a file's first line names the main source.
        if (line_no == 1 && incl_depth() == 0)
            incl_marker_main = msg_file;
    }
    int64_t off = number - (int64_t(line_no) + 1);
    line_offset = int32_t(off);
}

// has_term says that the caller has already consumed term, the character after the number. 1f and
// 1b become local references with value 1; another character is put back for the next token.
// Callers that only peeked pass false.
int32_t int_token(uint32_t value, int term, bool has_term) {
    tok_last.v.num = value;
    if (has_term && term == 'b')
        return TOK_LREF_B;
    if (has_term && term == 'f')
        return TOK_LREF_F;
    if (has_term)
        lex_pos--;
    return TOK_INT;
}

[[noreturn]] void overflow() { diag_abort("overflow"); }

int32_t scan_radix(int radix, bool negative) {
    uint32_t value = 0;
    for (;;) {
        int c = static_cast<unsigned char>(*lex_pos);
        int d;
        if (radix == 16 && is_hex(c))
            d = hex_val(c);
        else if (radix == 8 && c >= '0' && c <= '9')
            d = c - '0';
        else if (radix == 2 && (c == '0' || c == '1'))
            d = c - '0';
        else
            break;
        // The mask covers the bits that the next multiplication would push out: one for binary,
        // three for octal, four for hex. A ninth digit after 0x12345678 stops here, because its
        // top four bits are not zero.
        uint32_t limit = radix == 2 ? 0x80000000u : radix == 8 ? 0xE0000000u : 0xF0000000u;
        if (value & limit)
            overflow();
        // The digits 8 and 9 are accepted with a warning and count at face value: 019 gives 1 * 8
        // + 9 = 17.
        if (radix == 8 && d > 7)
            diag_warning("illegal octal digit");
        value = value * uint32_t(radix) + uint32_t(d);
        lex_pos++;
    }
    if (negative)
        value = 0u - value;
    return int_token(value, 0, false);
}

// c is the character under test and lex_pos is already one past it. Each helper leaves c on the
// first character it did not take, and the step back at the end returns that one to the line.
int32_t scan_float() {
    std::string text;
    int c = static_cast<unsigned char>(*lex_pos++);
    // Skips a 0f prefix when the scan starts at the beginning of the literal, as it does in float
    // data mode.
    if (c == '0' && *lex_pos == 'f') {
        lex_pos++;
        c = static_cast<unsigned char>(*lex_pos++);
    }
    auto digits = [&]() {
        while (c >= '0' && c <= '9') {
            text.push_back(char(c));
            c = static_cast<unsigned char>(*lex_pos++);
        }
    };
    auto signs = [&]() {
        while (c == '+' || c == '-') {
            text.push_back(char(c));
            c = static_cast<unsigned char>(*lex_pos++);
        }
    };
    signs();
    digits();
    if (c == '.') {
        text.push_back('.');
        c = static_cast<unsigned char>(*lex_pos++);
        digits();
    }
    if (c == 'e' || c == 'E') {
        text.push_back(char(c));
        c = static_cast<unsigned char>(*lex_pos++);
        signs();
        digits();
    }
    lex_pos--;
    // The literal's text buffer holds 131 characters.
    if (text.size() > 131)
        diag_abort("floating constant too long");
    uint32_t w[2];
    float_text_to_double(text.c_str(), w);
    tok_last.v.words = static_cast<const uint32_t *>(pool_copy(w, sizeof w));
    return TOK_FLOAT;
}

int32_t scan_bcd() {
    // Cleared first, so a second number on the same line is read as an ordinary one.
    bcd_mode = false;
    while (*lex_pos == ' ' || *lex_pos == '\t')
        lex_pos++;
    std::string text;
    if (*lex_pos == '-')
        text.push_back(*lex_pos++);
    while (*lex_pos >= '0' && *lex_pos <= '9')
        text.push_back(*lex_pos++);
    // The digits are returned as text, with a leading minus if there was one; they are not
    // converted to a number.
    StrRec r{uint32_t(text.size() & 0xFFFF), pool_strcpy(text.data(), text.size())};
    tok_last.v.str = static_cast<const StrRec *>(pool_copy(&r, sizeof r));
    return TOK_STRING;
}

} // namespace

void float_text_to_double(const char *text, uint32_t out[2]) {
    float_literal_to_double(text, out);
}

void lex_new_line(const char *text) { lex_new_line(text, std::strlen(text)); }

// The text is not copied, so it must end in a zero and stay alive while the line is scanned. The
// length is used just to size the identifier block.
void lex_new_line(const char *text, size_t length) {
    lex_pos = text;
    lex_line_start = text;
    if (!g_tok_text.empty())
        g_tok_text.clear();
    ident_area_reset(length);
    float_data_mode = false;
    bcd_mode = false;
    bracket_depth = 0;
}

int32_t scan_number() {
    // The data modes are tested before anything is consumed, because their scanners read the
    // literal from its first character, sign included.
    if (float_data_mode && bracket_depth == 0)
        return scan_float();
    if (bcd_mode && bracket_depth == 0)
        return scan_bcd();
    int c = static_cast<unsigned char>(*lex_pos++);
    bool negative = false;
    if (c == '-') {
        negative = true;
        c = static_cast<unsigned char>(*lex_pos++);
    }
    if (c == '0') {
        int n = static_cast<unsigned char>(*lex_pos++);
        // The letter after the zero selects the form, so 0b and 0f begin literals; local
        // references come from numbers that do not start with 0.
        switch (n) {
        case 'b': case 'B': return scan_radix(2, negative);
        case 'x': case 'X': return scan_radix(16, negative);
        case 'o': case 'O': return scan_radix(8, negative);
        case 'd': case 'D': case 'f': case 'F': {
            int32_t code = scan_float();
            if (negative) {
                // The minus was consumed before the prefix, so scan_float did not see it. Flipping
                // the top bit of the second word negates the value, in a new pool copy because the
                // stored words are const.
                uint32_t w[2] = {tok_last.v.words[0], tok_last.v.words[1] ^ 0x80000000u};
                tok_last.v.words = static_cast<const uint32_t *>(pool_copy(w, sizeof w));
            }
            return code;
        }
        default:
            // The character was no prefix letter and goes back. 017 is then read as octal 15, and
            // a lone 0 finds no further digits and gives 0.
            lex_pos--;
            return scan_radix(8, negative);
        }
    }
    uint32_t value = 0;
    while (c >= '0' && c <= '9') {
        // The 64-bit product makes the overflow visible: 4294967295 is accepted and 4294967296 is
        // refused.
        uint64_t next = uint64_t(value) * 10 + uint32_t(c - '0');
        if (next > 0xFFFFFFFFu)
            overflow();
        value = uint32_t(next);
        c = static_cast<unsigned char>(*lex_pos++);
    }
    // Negation is modulo 2^32, so 1 becomes 0xFFFFFFFF.
    if (negative)
        value = 0u - value;
    return int_token(value, c, true);
}

int32_t lex_token() {
    for (;;) {
        while (*lex_pos == ' ' || *lex_pos == '\t')
            lex_pos++;
        const char *start = lex_pos;
        int c = static_cast<unsigned char>(*lex_pos);
        // The cursor is not moved, so repeated calls at the end of the line keep returning
        // TOK_END.
        if (c == 0)
            return TOK_END;
        lex_pos++;
        switch (c) {
        // Skipping the carriage return here keeps a line with a CRLF ending from being reported as
        // an illegal character.
        case '\t': case 11: case 12: case 13: case 26: case ' ':
            continue;
        case '!':
            if (*lex_pos == '=') {
                lex_pos++;
                return TOK_NE;
            }
            return TOK_NOT;
        case '"': return lex_string();
        case '#':
            // A '#' counts as a line marker in column 1 alone. Either way the cursor then jumps to
            // the terminator and the rest is a comment.
            if (start == lex_line_start)
                line_marker();
            lex_pos = start + std::strlen(start);
            return TOK_END;
        case '$': case '@': return TOK_DOLLAR;
        case '%': return lex_ident();
        case '&': return TOK_AMP;
        case '(': return TOK_LPAREN;
        case ')': return TOK_RPAREN;
        case '*': return TOK_STAR;
        case '+': return TOK_PLUS;
        case ',': return TOK_COMMA;
        case '/': return TOK_SLASH;
        case ':': return TOK_COLON;
        case '^': return TOK_CARET;
        case '|': return TOK_BAR;
        case '{': return TOK_LBRACE;
        case '}': return TOK_RBRACE;
        case '~': return TOK_TILDE;
        case '[': bracket_depth++; return TOK_LBRACK;
        case ']': bracket_depth--; return TOK_RBRACK;
        case '\'': {
            int v = lex_char('\'');
            // An immediate closing quote, as in '', comes back as -1 because there is no character
            // between the quotes.
            if (v == -1)
                diag_abort("missing character constant");
            if (*lex_pos != '\'')
                diag_abort("missing single quote");
            lex_pos++;
            tok_last.v.num = uint32_t(int32_t(v));
            return TOK_INT;
        }
        case '-': {
            const char *p = lex_pos;
            while (*p == ' ' || *p == '\t')
                p++;
            // In a data mode a minus before a digit or point belongs to the literal, so the cursor
            // goes back and scan_number reads the sign too. Elsewhere it is an operator, and the
            // blanks after it are skipped.
            if ((float_data_mode || bcd_mode) && ((*p >= '0' && *p <= '9') || *p == '.')) {
                lex_pos = start;
                return scan_number();
            }
            lex_pos = p;
            return TOK_MINUS;
        }
        case '.': {
            // The infix operators .equ, .reg and .freg, followed by a blank.
            static const struct { const char *w; int32_t code; } infix[] = {
                {"equ", TOK_EQU}, {"reg", TOK_REG}, {"freg", TOK_FREG}};
            for (const auto &op : infix) {
                size_t n = std::strlen(op.w), i = 0;
                // Setting bit 0x20 folds capitals to small letters, so .EQU matches as well. The
                // blank after the word is required: ".register" and a ".reg" at the end of the
                // line go to lex_ident.
                while (i < n && (lex_pos[i] | 0x20) == op.w[i])
                    i++;
                if (i == n && (lex_pos[n] == ' ' || lex_pos[n] == '\t')) {
                    lex_pos += n;
                    return op.code;
                }
            }
            return lex_ident();
        }
        case ';':
            lex_pos = start + std::strlen(start);
            return TOK_END;
        case '<':
            if (*lex_pos == '<') { lex_pos++; return TOK_SHL; }
            if (*lex_pos == '=') { lex_pos++; return TOK_LE; }
            return TOK_LT;
        case '>':
            if (*lex_pos == '>') { lex_pos++; return TOK_SHR; }
            if (*lex_pos == '<') { lex_pos++; return TOK_GTLT; }
            if (*lex_pos == '=') { lex_pos++; return TOK_GE; }
            return TOK_GT;
        case '=':
            if (*lex_pos == '=')
                lex_pos++;
            return TOK_EQ;
        case '?': {
            int n = static_cast<unsigned char>(*lex_pos);
            // Guarded so that a '?' at the end of the line does not push the cursor past the
            // terminator.
            if (n != 0)
                lex_pos++;
            if (n == 'c') return TOK_QC;
            if (n == 'i') return TOK_QI;
            if (n == 'r') return TOK_QR;
            diag_abort("? operators are: ?i ?r ?c");
        }
        default:
            break;
        }
        if (c >= '0' && c <= '9') {
            lex_pos = start;
            return scan_number();
        }
        // Has to come before the identifier test, which would take the word as a name. The check
        // on the next character leaves a longer name such as ROTRX an identifier.
        if ((c == 'R' || c == 'r') && lex_pos[0] == 'O' && lex_pos[1] == 'T' &&
            (lex_pos[2] == 'R' || lex_pos[2] == 'L') && !ident_char(static_cast<unsigned char>(lex_pos[3]))) {
            int32_t code = lex_pos[2] == 'R' ? TOK_ROTR : TOK_ROTL;
            lex_pos += 3;
            return code;
        }
        if (c == 'U') {
            static const struct { const char *w; int32_t code; } uw[] = {
                {"SHR", TOK_USHR}, {"GT", TOK_UGT}, {"GE", TOK_UGE}, {"LT", TOK_ULT}, {"LE", TOK_ULE}};
            for (const auto &u : uw) {
                size_t n = std::strlen(u.w);
                // Capitals are required, and the word must end here: UGT is an operator, UGTX a
                // name.
                if (std::strncmp(lex_pos, u.w, n) == 0 &&
                    !ident_char(static_cast<unsigned char>(lex_pos[n]))) {
                    lex_pos += n;
                    return u.code;
                }
            }
        }
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_')
            return lex_ident();
        lex_illegal(c);
    }
}

} // namespace asycp
