// The tokenizer: cuts the scanner's line into tokens, keeps a look-ahead
// ring of twenty, and names tokens for messages.
#include "scan.h"

#include "mmi.h"
#include "msg.h"
#include "rtval.h"
#include "util.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

DSTR *g_word;      // the word being classified
DSTR *g_spelling;  // the text of tok_spelling
DSTR *g_rebuild;   // a line rebuilt around a DEFINE substitution

// Makes the buffer on first use and keeps it for later calls. Each call empties it, so text handed
// out from the same buffer before is lost.
DSTR *scratch(DSTR **d)
{
    if (!*d)
        *d = dstr_new(80);
    dstr_reset(*d);
    return *d;
}

// The newline is left out on purpose: it is a token of its own.
bool is_blank(int c)
{
    return c == ' ' || c == '\t' || c == '\f';
}

void report_error(SCANNER *s, int number, const char *arg)
{
    if (!s->messages)
        return;
    DSTR *t = arg ? msg_error_text(s->messages, number, arg) : msg_error_text(s->messages, number);
    msg_report(s->messages, (uint32_t)s->line_count, t);
}

// Operators of two and three characters, longest first.
struct OP {
    const char *text;
    int32_t tok;
};
// The first match wins, so "<<=" has to stand before "<<". "!=" and "<>" are two spellings of one
// token.
const OP k_ops[] = {
    {"<<=", TK_SHL_ASSIGN}, {">>=", TK_SHR_ASSIGN}, {"==", TK_EQ},         {"!=", TK_NE},
    {"<>", TK_NE},          {">=", TK_GE},          {"<=", TK_LE},         {"<<", TK_SHL},
    {">>", TK_SHR},         {"||", TK_OROR},        {"&&", TK_ANDAND},     {"++", TK_INC},
    {"--", TK_DEC},         {"+=", TK_ADD_ASSIGN},  {"-=", TK_SUB_ASSIGN}, {"*=", TK_MUL_ASSIGN},
    {"/=", TK_DIV_ASSIGN},  {"|=", TK_OR_ASSIGN},   {"^=", TK_XOR_ASSIGN}, {"&=", TK_AND_ASSIGN},
};

// Indexed by token number minus TK_EQ in tok_name, so the order must follow the token numbers from
// TK_EQ to TK_SHR_ASSIGN, not the order of k_ops.
const char *const k_op_names[] = {"'=='", "'!='", "'>='", "'<='", "'<<'",  "'>>'", "'||'",
                                  "'&&'", "'++'", "'--'", "'+='", "'-='",  "'*='", "'/='",
                                  "'|='", "'^='", "'&='", "'<<='", "'>>='"};

// Holds the first character of every entry in k_ops. An operator that starts with another
// character would never be looked for unless it is added here too.
bool is_op_char(int c)
{
    switch (c) {
    case '!': case '&': case '*': case '+': case '-': case '/':
    case '<': case '=': case '>': case '^': case '|':
        return true;
    default:
        return false;
    }
}

// The end of a source line brings keywords and dollar names back and lifts the block that UNDEF or
// PMACRO put on substitution. Lexing a given text leaves this state alone.
void set_newline_effects(SCANNER *s, bool line_mode)
{
    if (!line_mode)
        return;
    s->flags |= SF_DOLLAR_NAMES | SF_KEYWORDS;
    s->subst_blocked = 0;
}

// With SF_KEYWORDS off only plain reserved words are hidden; built-in functions and target
// controls are still recognized.
bool keyword_allowed(const SCANNER *s, const KW_ROW *row)
{
    return (s->flags & SF_KEYWORDS) || row->kw_kind != KW_RESERVED;
}

// A single character token, replaced by a reserved word of that one
// character when the table has one.
void single_char(SCANNER *s, TOKEN *t, int c)
{
    t->tok = c;
    // Only printable characters are looked up; others keep their own code as token.
    if (c >= 32 && c <= 126) {
        char name[2] = {(char)c, 0};
        KW_ROW *row = kw_find(s->keywords, name);
        if (row && keyword_allowed(s, row)) {
            t->tok = row->kw_token & 0xFFFF;
            t->row = row;
        }
    }
}

// The word is read into the token's text (when it has one): a name keeps
// it there, a reserved word or a character token leaves the text empty.
void classify_word(SCANNER *s, TOKEN *t, const char *word, int32_t len)
{
    // True when the word lies in the token's own buffer. Then it need not be copied, and emptying
    // the text destroys the word as well.
    const bool in_text = t->text && word == t->text->data;
    // Macros are tried before reserved words, so a macro may take over the name of a directive.
    if (s->macros && scan_services.mac_find_macro) {
        void *m = scan_services.mac_find_macro(s->macros, word);
        if (m) {
            t->tok = TK_MACRO_ID;
            t->macro = m;
            if (!in_text)
                dstr_assign(t->text, word);
            return;
        }
    }
    KW_ROW *row = kw_find(s->keywords, word);
    if (row && keyword_allowed(s, row)) {
        t->tok = row->kw_token & 0xFFFF;
        t->row = row;
        if (in_text)
            dstr_reset(t->text);
        return;
    }
    // Applies only where '$' cannot start an ordinary identifier; where it can, the word is
    // treated as a name below.
    if (word[0] == '$' && !s->start_chars['$'] && (s->flags & SF_DOLLAR_NAMES)) {
        t->tok = TK_DOLLAR_NAME;
        if (!in_text)
            dstr_assign(t->text, word);
        return;
    }
    if (len >= 2 || s->start_chars[(unsigned char)word[0]]) {
        t->tok = TK_IDENT;
        if (!in_text)
            dstr_assign(t->text, word);
        // Lower case is applied only after the macro and keyword lookups, which therefore see the
        // word as written.
        if (!(s->flags & SF_CASE))
            txt_lower(dstr_cstr(t->text));
        return;
    }
    // Save the character first: word may point into the text that is emptied next.
    int c = (unsigned char)word[0];
    if (in_text)
        dstr_reset(t->text);
    single_char(s, t, c);
}

// The first character after COMMENT that is no blank or newline becomes the delimiter, and
// everything up to its next appearance is skipped, over as many lines as it takes. In "COMMENT ~ a
// b ~ nop" lexing goes on behind the second "~".
void skip_comment_block(SCANNER *s)
{
    int delim = -1;
    for (;;) {
        // Fetched anew on each pass, because reading a line replaces the text.
        const char *d = dstr_cstr(s->line);
        int32_t len = dstr_len(s->line);
        if (s->pos >= len) {
            // A comment that is never closed ends with the input, without a message.
            if (s->at_eof || !scan_read_line(s))
                return;
            continue;
        }
        int c = (unsigned char)d[s->pos++];
        if (delim < 0) {
            if (!is_blank(c) && c != '\n')
                delim = c;
        } else if (c == delim) {
            return;
        }
    }
}

// A string at text[i] (the opening quote); returns the index behind it.
int32_t lex_string(SCANNER *s, TOKEN *t, const char *text, int32_t i, bool line_mode)
{
    char quote = text[i++];
    DSTR *body = dstr_new(40);
    bool closed = false;
    // The newline is not taken, so after an unclosed string it still comes out as the next token.
    while (text[i] && text[i] != '\n') {
        char c = text[i];
        if (c == quote) {
            // A doubled quote stands for one quote in the string: 'it''s' gives it's.
            if (text[i + 1] == quote) {
                dstr_putc(body, c);
                i += 2;
                continue;
            }
            closed = true;
            i++;
            break;
        }
        // A backslash right behind a kanji lead byte is the second half of that character and
        // starts no escape.
        if (c == '\\' && (s->flags & SF_ESCAPES) &&
            !(i > 0 && is_kanji_lead((unsigned char)text[i - 1]))) {
            i++;
            dstr_putc(body, scan_escape(s, text, &i));
            continue;
        }
        dstr_putc(body, c);
        i++;
    }
    if (!closed && line_mode)
        report_error(s, 257, nullptr);
    t->tok = TK_STRING;
    t->value = tokval_new(TV_STRING);
    // The value now owns the text; tokval_free releases both.
    t->value->text = body;
    return i;
}

} // namespace

// True for the bytes 80 to 9F and E0 to FF hex. The bytes between, A0 to DF, stand alone.
int is_kanji_lead(int c)
{
    if (!(c & 0x80))
        return 0;
    int hi = (c >> 4) & 0xF;
    return hi == 8 || hi == 9 || hi == 14 || hi == 15;
}

// The memory comes zeroed, so a new value has no text, a real of 0 and an integer of 0 until the
// caller fills it in.
TOKVAL *tokval_new(int32_t code)
{
    TOKVAL *v = static_cast<TOKVAL *>(mmi_calloc(sizeof(TOKVAL)));
    v->code = code;
    return v;
}

void tokval_free(TOKVAL *v)
{
    if (!v)
        return;
    dstr_free(v->text);
    mmi_free(v, sizeof(TOKVAL));
}

// Bytes are stored most significant first: a value ending in the bytes 1, 2 gives 1 * 256 + 2 =
// 258.
uint64_t tokval_uint(const TOKVAL *v)
{
    uint64_t r = 0;
    for (int i = 0; i < 8; i++)
        r = (r << 8) | v->bytes[i];
    return r;
}

// Gives 0 when the text does not begin with a start character. A NUL ends the name whatever the
// table says about it.
int32_t scan_ident_len(const SCANNER *s, const char *text)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
    if (!s->start_chars[p[0]])
        return 0;
    int32_t n = 1;
    while (p[n] && s->cont_chars[p[n]])
        n++;
    return n;
}

// On entry *position is at the character behind the backslash; on return it is behind the whole
// escape. The result is one character code.
int scan_escape(SCANNER *s, const char *text, int32_t *position)
{
    int32_t i = *position;
    int c = (unsigned char)text[i];
    switch (c) {
    case '"': case '\'': case '?': case '\\':
        *position = i + 1;
        return c;
    case 'a': *position = i + 1; return 7;
    case 'b': *position = i + 1; return 8;
    case 'f': *position = i + 1; return 12;
    case 'n': *position = i + 1; return 10;
    case 'r': *position = i + 1; return 13;
    case 't': *position = i + 1; return 9;
    case 'v': *position = i + 1; return 11;
    case 'x': case 'X': {
        int v = 0;
        i++;
        // Takes at most two hex digits, so "x414" gives 65 and leaves the 4 in the text. With no
        // digit at all the result is 0.
        for (int k = 0; k < 2 && std::isxdigit((unsigned char)text[i]); k++, i++) {
            int d = text[i];
            v = v * 16 + (std::isdigit(d) ? d - '0' : (std::tolower(d) - 'a' + 10));
        }
        *position = i;
        return v & 0xFF;
    }
    default:
        break;
    }
    // One to three digits, the first from 0 to 7: "101" goes 1, 8, 65. The mask keeps the low
    // eight bits, so "400" gives 0.
    if (c >= '0' && c <= '7') {
        int v = c - '0';
        i++;
        for (int k = 1; k < 3 && std::isdigit((unsigned char)text[i]); k++, i++)
            v = (v * 8) | (text[i] - '0');
        *position = i;
        return v & 0xFF;
    }
    if (c == '8' || c == '9') {
        *position = i + 1;
        return c;
    }
    // A backslash at the end of the line stands for itself. The position stays put, so the
    // caller's loop still meets the newline or NUL and stops.
    if (c == 0 || c == '\n')
        return '\\';
    report_error(s, 203, nullptr);
    *position = i + 1;
    return c;
}

// An integer token of the value's bytes, most significant first.
static void integer_token(TOKEN *t, const unsigned char bytes[8])
{
    int lead = 0;
    // Stops at the last byte, so that the value 0 still counts as one byte long.
    while (lead < 7 && bytes[lead] == 0)
        lead++;
    t->tok = TK_INTEGER;
    // The code is 128 plus the number of significant bytes: 0 gives 129, and 300, which needs two
    // bytes, gives 130.
    t->value = tokval_new(128 + 8 - lead);
    std::memcpy(t->value->bytes, bytes, 8);
}

// Returns the length of the number, or 0 when the text is no number or cannot be converted; the
// token is then untouched and the caller can try something else.
int32_t scan_number(SCANNER *s, const char *text, TOKEN *t)
{
    unsigned char plain[8];
    // Plain decimals take this short way and need neither scanning nor classifying.
    if (int32_t n = num_plain_decimal(&s->numbers, text, plain)) {
        integer_token(t, plain);
        return n;
    }
    int mask = NC_BIN | NC_OCT | NC_DEC | NC_HEX;
    if (s->flags & SF_REALS)
        mask |= NC_REAL;
    int32_t len = num_scan(&s->numbers, text, mask);
    if (len == 0)
        return 0;
    // The length goes in by address, so classifying may change how much of the text belongs to the
    // number.
    int kind = num_classify(&s->numbers, text, &len);
    if (kind == NUM_INT) {
        unsigned char bytes[8];
        if (num_to_int(&s->numbers, text, len, bytes) != 0)
            return 0;
        integer_token(t, bytes);
        return len;
    }
    if (kind == NUM_REAL || kind == NUM_LREAL) {
        double d;
        if (num_to_double(&s->numbers, text, len, &d) != 0)
            return 0;
        t->tok = kind == NUM_REAL ? TK_REAL : TK_LREAL;
        t->value = tokval_new(TV_REAL);
        t->value->real = d;
        return len;
    }
    return 0;
}

// Frees the value but only empties the text, so that a ring slot can use the same buffer again.
// The row and the macro belong to others and are merely forgotten.
void tok_clear(TOKEN *t)
{
    if (!t)
        return;
    if (t->value)
        tokval_free(t->value);
    t->value = nullptr;
    t->tok = TK_EOF;
    t->row = nullptr;
    t->macro = nullptr;
    if (t->text)
        dstr_reset(t->text);
}

namespace {

// In line mode: true when there is a line to read a token from, after
// reading the next one when the current line is used up; false at the end
// of the input.
bool lex_line_ready(SCANNER *s)
{
    // An expansion started by the last lines of the input (a DUP whose
    // ENDM was missing) is still delivered.
    if (s->at_eof &&
        !(s->macros && scan_services.mac_expanding && scan_services.mac_expanding(s->macros)))
        return false;
    if (s->pos >= dstr_len(s->line)) {
        // The next line is read only when a token is wanted and the current one is used up.
        if (!scan_read_line(s))
            return false;
        if (s->macros && scan_services.mac_line_filter &&
            scan_services.mac_line_filter(s->macros, dstr_cstr(s->line), s->line_count)) {
            // A line taken by the macro filter becomes an empty one, so the parser sees just its
            // newline, and the listing is told of it.
            dstr_assign(s->line, "\n");
            if (scan_services.lst_mark_cond && s->listing)
                scan_services.lst_mark_cond(s->listing);
        }
    }
    return true;
}

// What starts at text + i and is no word: a number, a numeric label
// ("1N", "2p"), a control character or a single character.  Returns the
// end of what was taken.
int32_t lex_number(SCANNER *s, TOKEN *t, const char *text, int32_t i, bool point_number)
{
    int c = (unsigned char)text[i];
    if (!std::isdigit(c)) {
        bool number = false;
        // A lone point is not tried as a number; only one with a digit behind it is.
        if (c != '.' || point_number) {
            int mask = NC_BIN | NC_OCT | NC_DEC | NC_HEX | NC_REAL;
            number = num_scan(&s->numbers, text + i, mask) > 0;
            // '%' may start a number only before 0 or 1, and not right after a number. So "%101"
            // is tried as one number, while in "7 %1" the '%' is a token of its own.
            if (number && c == '%')
                number = (text[i + 1] == '0' || text[i + 1] == '1') &&
                         !(s->prev_token >= TK_REAL && s->prev_token <= TK_INTEGER);
        }
        int32_t n = number ? scan_number(s, text + i, t) : 0;
        if (n > 0)
            return i + n;
        // Besides control codes this catches bytes above 126 that are neither kanji leads nor able
        // to start a name. The token is skipped, not taken as the end of input.
        if (c < 32 || c > 126) {
            report_error(s, 206, "control character");
            t->tok = TK_SKIP;
            return i + 1;
        }
        single_char(s, t, c);
        return i + 1;
    }
    // Numeric labels are tried before numbers: "12p" becomes the label text "12P", with the letter
    // always in upper case.
    int32_t d = i;
    while (std::isdigit((unsigned char)text[d]))
        d++;
    char l = text[d];
    if (l == 'N' || l == 'P' || l == 'n' || l == 'p') {
        t->tok = TK_NUMLABEL;
        dstr_reset(t->text);
        dstr_append_mem(t->text, text + i, d - i);
        dstr_putc(t->text, std::toupper((unsigned char)l));
        return d + 1;
    }
    int32_t n = scan_number(s, text + i, t);
    if (n > 0)
        return i + n;
    // Digits that cannot be converted give up only their first character here; the next call
    // starts at the one behind it.
    single_char(s, t, c);
    return i + 1;
}

} // namespace

// Without a given text it reads from the scanner's line and moves s->pos on; with one it lexes
// from the start of that text and leaves the line and its position alone. Leading blanks count in
// the returned length.
int32_t scan_lex(SCANNER *s, TOKEN *t, const char *given)
{
    const bool line_mode = given == nullptr;
    t->row = nullptr;
    t->macro = nullptr;
    if (t->value) {
        tokval_free(t->value);
        t->value = nullptr;
    }
    if (line_mode && !lex_line_ready(s)) {
        t->tok = TK_EOF;
        t->offset = -1;
        return 0;
    }
// Comes back here whenever the line or the starting point has changed, so the text pointer and
// position are worked out again.
relex:
    const char *text = line_mode ? dstr_cstr(s->line) : given;
    const int32_t start = line_mode ? s->pos : 0;
    int32_t i = start;
    while (is_blank((unsigned char)text[i]))
        i++;
    if (line_mode)
        s->pos = i;
    t->offset = i;
    int c = (unsigned char)text[i];
    int32_t end = i;

    // A NUL inside the line read (not its end) is a control character
    // like any other: taken as the end of the input it dropped the rest of
    // the source without a word.
    if (c == 0 && line_mode && i < dstr_len(s->line)) {
        report_error(s, 206, "control character");
        t->tok = TK_SKIP;
        s->pos = i + 1;
        s->prev_token = t->tok;
        return i + 1 - start;
    }
    // The character 26 ends the input just as a NUL at the end of the text does. The position
    // stays on it, so it is not consumed.
    if (c == 0 || c == 26) {
        t->tok = TK_EOF;
        return i - start;
    }
    // The character 1 marks the end of a substituted text. Passing it turns substitution on again,
    // unless UNDEF or PMACRO blocked it for this line.
    if (c == 1) {
        if (line_mode) {
            if (!s->subst_blocked)
                s->subst_on = 1;
            s->pos = i + 1;
        } else {
            given = text + i + 1;
        }
        goto relex;
    }
    // Kept as token 2 here and turned into TK_EOF only by scan_next_token, so scan_read_token does
    // not close a file on account of it.
    if (c == 2) {
        t->tok = 2;
        end = i + 1;
    } else if (c == '\n') {
        t->tok = TK_NEWLINE;
        set_newline_effects(s, line_mode);
        end = i + 1;
    } else if (is_op_char(c)) {
        end = i + 1;
        t->tok = c;
        for (const OP &op : k_ops) {
            size_t n = std::strlen(op.text);
            if (std::strncmp(text + i, op.text, n) != 0)
                continue;
            // Without SF_LOGICAL_OPS "&&" is not one token but two '&' tokens.
            if ((op.tok == TK_ANDAND || op.tok == TK_OROR) && !(s->flags & SF_LOGICAL_OPS))
                continue;
            t->tok = op.tok;
            end = i + (int32_t)n;
            break;
        }
        // No longer operator matched, so the single character may still be a reserved word of the
        // table.
        if (end == i + 1)
            single_char(s, t, c);
    } else if (c == ';' && (s->flags & SF_SEMI_COMMENT)) {
        // A comment runs to the newline, over any NUL in it.
        const char *nl = line_mode ? static_cast<const char *>(std::memchr(text + i, '\n', (size_t)(dstr_len(s->line) - i)))
                                   : std::strchr(text + i, '\n');
        // The comment and its newline come out as one newline token, so the parser never sees
        // comments.
        t->tok = TK_NEWLINE;
        if (nl) {
            end = (int32_t)(nl - text) + 1;
            set_newline_effects(s, line_mode);
        } else {
            end = i + (int32_t)std::strlen(text + i);
        }
    } else if (c == '\'' || c == '"') {
        // After END, quotes are stepped over one at a time, so that leftover text cannot bring
        // string errors.
        if (s->flags & SF_END_SEEN) {
            t->tok = TK_SKIP;
            end = i + 1;
        } else {
            if (line_mode) {
                // Flushing may change the line and the position, so text, index and offset are all
                // taken afresh before the string is read.
                scan_flush_subst(s, 1);
                text = dstr_cstr(s->line);
                i = s->pos;
                t->offset = i;
            }
            end = lex_string(s, t, text, i, line_mode);
        }
    } else if (is_kanji_lead(c)) {
        report_error(s, 206, "kanji prefix character");
        t->tok = TK_SKIP;
        // Skips both bytes of the character, or just one when the text ends behind the first.
        end = i + (text[i + 1] ? 2 : 1);
    } else {
        int32_t wlen = 0;
        const char *wtext = nullptr;
        // The word is gathered straight in the token's text when it has one, which saves
        // classify_word the copy.
        DSTR *word = t->text ? t->text : scratch(&g_word);
        dstr_reset(word);
        // A point before a digit starts a real number (".5"), not a name.
        bool point_number = c == '.' && std::isdigit((unsigned char)text[i + 1]);
        if (s->start_chars[c] && !point_number) {
            wlen = scan_ident_len(s, text + i);
            dstr_append_mem(word, text + i, wlen);
            wtext = text + i;
            end = i + wlen;
        } else if (c == '$' && start == 0 &&
                   (s->flags & SF_DOLLAR_NAMES) &&
                   (is_blank((unsigned char)text[i + 1]) ||
                    std::isalpha((unsigned char)text[i + 1]))) {
            // Blanks between '$' and the name are dropped, so "$ case" at the start of a line
            // gives the word "$case". The end still counts them, which is why it is worked out
            // from j.
            int32_t j = i + 1;
            while (is_blank((unsigned char)text[j]))
                j++;
            int32_t n = scan_ident_len(s, text + j);
            dstr_putc(word, '$');
            dstr_append_mem(word, text + j, n);
            wlen = n + 1;
            end = j + n;
        }
        if (wlen > 0) {
            // DEFINE substitution of an identifier: the line is rebuilt
            // around the replacement, which is followed by the character 1
            // so that it is not substituted again.
            if (wtext && line_mode && s->subst_on == 1 && s->prev_token != TK_DEFINE && s->macros &&
                scan_services.mac_find_define) {
                const char *rep = scan_services.mac_find_define(s->macros, dstr_cstr(word));
                if (rep) {
                    // With N defined as 5, "ld N,a" becomes "ld 5", the character 1, then ",a".
                    // The new line is built apart because text still points into the old one.
                    DSTR *r = scratch(&g_rebuild);
                    dstr_append_mem(r, text, i);
                    dstr_append(r, rep);
                    dstr_putc(r, 1);
                    dstr_append(r, text + end);
                    dstr_assign_dstr(s->line, r);
                    // Off until the character 1 is passed. s->pos already stands where the
                    // replacement begins, so lexing goes on with its first character.
                    s->subst_on = 0;
                    goto relex;
                }
            }
            classify_word(s, t, dstr_cstr(word), wlen);
        } else {
            end = lex_number(s, t, text, i, point_number);
        }
    }
    if (line_mode) {
        s->pos = end;
        if (t->tok == TK_COMMENT) {
            // The comment block yields no token: the one behind it is returned, and prev_token
            // never holds TK_COMMENT.
            skip_comment_block(s);
            return scan_lex(s, t, nullptr);
        }
        // The names that follow UNDEF and PMACRO must arrive as written, not replaced by their
        // definitions. The block lasts until the newline.
        if (t->tok == TK_UNDEF || t->tok == TK_PMACRO) {
            s->subst_on = 0;
            s->subst_blocked = 1;
        }
        s->prev_token = t->tok;
    }
    return end - start;
}

// When scan_pop_file returns 0 the end becomes TK_END_INCLUDE, so the end of an included file is
// not mistaken for the end of the input.
void scan_read_token(SCANNER *s, TOKEN *t)
{
    scan_lex(s, t, nullptr);
    if (t->tok == TK_EOF && scan_pop_file(s) == 0)
        t->tok = TK_END_INCLUDE;
}

// Moves to the next token. ring[head] is the current one, and the ahead slots behind it hold
// tokens already read by tok_at. With none waiting, the current slot is cleared and filled again.
int32_t scan_next_token(SCANNER *s)
{
    TOKEN *cur;
    if (s->ahead == 0) {
        cur = &s->ring[s->head];
        tok_clear(cur);
        scan_read_token(s, cur);
    } else {
        s->head = (s->head + 1) % SCAN_RING;
        s->ahead--;
        cur = &s->ring[s->head];
    }
    if (cur->tok == 2)
        cur->tok = TK_EOF;
    if (cur->tok == TK_EOF && scan_services.lst_end_input && s->listing)
        scan_services.lst_end_input(s->listing);
    // Once END has been seen every token but the end of input is returned as TK_SKIP, newlines
    // too. The first one that is not a newline or space brings a warning, given once.
    if (!(s->flags & SF_END_SEEN))
        return cur->tok;
    if (cur->tok == TK_EOF)
        return TK_EOF;
    if (cur->tok != TK_NEWLINE && cur->tok != ' ' && !(s->flags & SF_END_WARNED)) {
        s->flags |= SF_END_WARNED;
        if (s->messages) {
            DSTR *w = msg_warning_text(s->messages, 112,
                                       kw_spelling(s->keywords, TK_END, 0, 0, "END"));
            msg_report(s->messages, (uint32_t)s->line_count, w);
        }
    }
    return TK_SKIP;
}

// Token n counted from the current one, which is 0; reads as many as are missing. With head 18 and
// nothing ahead, n = 3 fills slots 19, 0 and 1. Null when n is outside the ring.
TOKEN *tok_at(SCANNER *s, int32_t n)
{
    if (!s || n < 0 || n >= SCAN_RING)
        return nullptr;
    while (s->ahead < n) {
        TOKEN *t = &s->ring[(s->head + s->ahead + 1) % SCAN_RING];
        tok_clear(t);
        scan_read_token(s, t);
        s->ahead++;
    }
    return &s->ring[(s->head + n) % SCAN_RING];
}

int32_t scan_peek_token(SCANNER *s, int32_t n)
{
    TOKEN *t = tok_at(s, n);
    return t ? t->tok : -1;
}

// Puts a made-up token in front of the current one, which becomes the first look-ahead token.
// Returns -1 when the ring has no free slot for it.
int tok_insert(SCANNER *s, int32_t token)
{
    if (s->ahead >= SCAN_RING - 1)
        return -1;
    // Taken before the head moves, so the inserted token reports the place of the token it
    // precedes.
    int32_t offset = s->ring[s->head].offset;
    int32_t idx = (s->head + SCAN_RING - 1) % SCAN_RING;
    TOKEN *t = &s->ring[idx];
    tok_clear(t);
    t->tok = token;
    t->offset = offset;
    // Tokens that carry a value get a harmless one, so code that reads the value finds something
    // there: 1.0 for reals, and a one-byte 0 for integers.
    switch (token) {
    case TK_IDENT:
        // The leading "**" is what label_is_real tests for.
        dstr_assign(t->text, "** Inserted Identifier **");
        break;
    case TK_REAL:
    case TK_LREAL:
        t->value = tokval_new(TV_REAL);
        t->value->real = 1.0;
        break;
    case TK_INTEGER:
        t->value = tokval_new(129);
        break;
    case TK_STRING:
        t->value = tokval_new(TV_STRING);
        t->value->text = dstr_from_cstr("** Inserted String **");
        break;
    default:
        break;
    }
    s->head = idx;
    s->ahead++;
    return 0;
}

// Forgets the tokens read ahead but keeps the current one. The position in the line is not moved
// back, so their text is not read again.
void scan_drop_lookahead(SCANNER *s)
{
    for (int32_t k = 1; k <= s->ahead; k++)
        tok_clear(&s->ring[(s->head + k) % SCAN_RING]);
    s->ahead = 0;
}

// A name for messages that needs no keyword table. For a single character it is built in a static
// buffer, which the next such call overwrites; the other names are constants.
const char *tok_name(int32_t n)
{
    static char one[4];
    switch (n) {
    case TK_NEWLINE: return "end of line";
    case ' ': return "white space";
    case TK_EOF: return "end of file";
    case TK_FUNCTION: return "function";
    case TK_IDENT: return "identifier";
    case TK_REAL: return "real number";
    case TK_LREAL: return "long real number";
    case TK_INTEGER: return "integral number";
    case TK_STRING: return "string";
    case TK_NUMLABEL: return "numeric label";
    case TK_GLOBAL: return "GLOBAL";
    case TK_LOCAL: return "LOCAL";
    case TK_EXTERN: return "EXTERN";
    case TK_MSG: return "MSG";
    case TK_FAIL: return "FAIL";
    case TK_WARN: return "WARN";
    case TK_DEFSECT: return "DEFSECT";
    case TK_AT: return "AT";
    case TK_SECT: return "SECT";
    case TK_END: return "END";
    case TK_EQU: return "EQU";
    case TK_SET: return "SET";
    case TK_NAME: return "NAME";
    case TK_DW: return "DW";
    case TK_DB: return "DB";
    case TK_DS: return "DS";
    case TK_CTL_CASE: return "$CASE";
    case TK_ALIGN: return "ALIGN";
    case TK_DEFINE: return "DEFINE";
    case TK_UNDEF: return "UNDEF";
    case TK_INCLUDE: return "INCLUDE";
    case TK_MACRO: return "MACRO";
    case TK_PMACRO: return "PMACRO";
    case TK_DUP: return "DUP";
    case TK_DUPA: return "DUPA";
    case TK_DUPC: return "DUPC";
    case TK_DUPF: return "DUPF";
    case TK_MACRO_ID: return "macro identifier";
    case TK_IF: return "IF";
    case TK_ELSE: return "ELSE";
    case TK_ENDIF: return "ENDIF";
    default: break;
    }
    if (n >= 33 && n <= 127) {
        one[0] = '"';
        one[1] = (char)n;
        one[2] = '"';
        one[3] = 0;
        return one;
    }
    // Relies on the operator tokens being numbered without gaps, in the order of k_op_names.
    if (n >= TK_EQ && n <= TK_SHR_ASSIGN)
        return k_op_names[n - TK_EQ];
    return "token";
}

// Prefers what the user wrote: the quoted text of a name, then the word of the matched row, then
// the table's spelling of the token, and last the fixed name. The quoted form lives in a shared
// buffer and lasts until the next call that needs it.
const char *tok_spelling(SCANNER *s, const TOKEN *t)
{
    if (!t)
        return "";
    if (t->tok < 257)
        return tok_name(t->tok);
    if ((t->tok == TK_IDENT || t->tok == TK_NUMLABEL) && t->text && dstr_len(t->text) > 0) {
        DSTR *d = scratch(&g_spelling);
        dstr_putc(d, '"');
        dstr_append_dstr(d, t->text);
        dstr_putc(d, '"');
        return dstr_cstr(d);
    }
    if (t->row)
        return t->row->kw_name;
    return kw_spelling(s ? s->keywords : nullptr, t->tok, 0, 0, tok_name(t->tok));
}
