// The LL(1) engine: token classes, reading and expecting tokens, the
// counts of places to resume, deletion and insertion on syntax errors, and
// one syntax message per source line.
#include "parse.h"

#include "msg.h"

#include <cstring>

// Keeps parsing going across syntax errors by deleting or inserting tokens. The shared ll holds
// the current token, its class, and counts of the tokens and token sets at which parsing may
// resume. ll_read supplies tokens, ll_skip deletes them until a counted one turns up, and ll_error
// counts one expected token for the length of a skip, then inserts it if it is still absent.
// ll_parse_input sets up the level and the last reported line before the first read.
LL_STATE ll;

namespace {

// The position of a character fixes its class: ':' is 111, ',' is 112 and '+', at index 7, is 118.
// Reordering the string renumbers the classes that index ll_tcount.
constexpr char k_class_chars[] = ":,><|^&+-*/%~!()$[].{}=#@`?\\";

// Members of the token sets, as token numbers (0 ends a list).
const int32_t k_expr_start[] = {TK_FUNCTION, TK_IDENT, TK_REAL, TK_LREAL, TK_INTEGER,
                                TK_STRING, TK_NUMLABEL, '(', '+', '-', '*', '$', '~', '!', 0};
const int32_t k_binary[] = {TK_OROR, TK_ANDAND, '|', '^', '&', TK_EQ, TK_NE, TK_GE, '>',
                            TK_LE, '<', TK_SHL, TK_SHR, '+', '-', '*', '/', '%', 0};
const int32_t k_line_end[] = {TK_NEWLINE, TK_END_INCLUDE, 0};
const int32_t k_ident_string[] = {TK_IDENT, TK_STRING, 0};
const int32_t k_ident_tcontrol[] = {TK_IDENT, TK_TCONTROL, 0};
const int32_t k_global_local[] = {TK_GLOBAL, TK_LOCAL, 0};
const int32_t k_string_angle[] = {TK_STRING, '<', 0};
const int32_t k_ident[] = {TK_IDENT, 0};
const int32_t k_int_string[] = {TK_INTEGER, TK_STRING, 0};

// The class of each single-character token, -1 for none.
struct CHAR_CLASSES {
    int16_t of[256];
    constexpr CHAR_CLASSES() : of{}
    {
        for (int16_t &c : of)
            c = -1;
        for (const char *p = k_class_chars; *p; p++)
            of[(unsigned char)*p] = (int16_t)(111 + (p - k_class_chars));
    }
};
constexpr CHAR_CLASSES k_char_classes;

bool in_list(const int32_t *list, int32_t token)
{
    for (; *list; list++)
        if (*list == token)
            return true;
    return false;
}

bool instruction_start(int32_t t)
{
    if (t == TK_FUNCTION || t == TK_IDENT || t == TK_REAL || t == TK_LREAL || t == TK_INTEGER)
        return true;
    if (t >= TK_EQ && t <= TK_ANDAND)
        return true;
    // The bounds on t are tested before the lookup, which keeps the index within the 256 entries.
    return t < 256 && t != '-' && t != TK_NEWLINE && t > 0 && k_char_classes.of[t] >= 0;
}

// TK_SKIP is left out as well: SET_LINE_START adds it back by itself, SET_AFTER_LABEL does not.
bool directive_token(int32_t t)
{
    // The reserved words but AT, and a macro's name.
    return (t >= TK_GLOBAL && t <= TK_ENDIF && t != TK_AT && t != TK_SKIP) || t == TK_MACRO_ID;
}

} // namespace

// Token 256 is class 0. A result of -1 means no class and must not be used as an index into
// ll_tcount.
int ll_class_of(int32_t token)
{
    if (token >= 256 && token <= TK_CLAMP)
        return token - 256;
    if (token == TK_NEWLINE)
        return LL_NEWLINE_CLASS;
    if (token > 0 && token < 256)
        return k_char_classes.of[token];
    return -1;
}

bool ll_in_set(int set, int32_t t)
{
    switch (set) {
    case SET_LINE_START:
        return instruction_start(t) || directive_token(t) || t == TK_SKIP ||
               t == TK_DOLLAR_NAME || t == TK_TCONTROL || in_list(k_line_end, t) || t == TK_EOF;
    case SET_LINE_END: return in_list(k_line_end, t);
    case SET_AFTER_LABEL:
        return instruction_start(t) || directive_token(t) || t == TK_TCONTROL ||
               in_list(k_line_end, t) || t == TK_EOF;
    case SET_DIRECTIVE: return directive_token(t);
    case SET_EXPR_START: return in_list(k_expr_start, t);
    case SET_BINARY_OP: return in_list(k_binary, t);
    case SET_FN_ARG: return in_list(k_expr_start, t) || t == TK_MACRO_ID;
    case SET_IDENT_STRING: return in_list(k_ident_string, t);
    case SET_IDENT_TCONTROL: return in_list(k_ident_tcontrol, t);
    case SET_GLOBAL_LOCAL: return in_list(k_global_local, t);
    case SET_STRING_ANGLE: return in_list(k_string_angle, t);
    case SET_IDENT: return in_list(k_ident, t);
    case SET_DATA_ITEM: return in_list(k_expr_start, t) || t == ',';
    case SET_INT_STRING: return in_list(k_int_string, t);
    default: return false;
    }
}

SCANNER *ll_scanner(void)
{
    return g_asm ? g_asm->cur_scanner : nullptr;
}

static void set_symb(int32_t tok)
{
    if (tok > TK_CLAMP)
        tok = TK_CLAMP;
    if (tok < 1)
        tok = TK_EOF;
    ll.ll_symb = tok;
    ll.ll_class = ll_class_of(tok);
}

void ll_read(void)
{
    SCANNER *s = ll_scanner();
    for (;;) {
        set_symb(s ? scan_next_token(s) : TK_EOF);
        if (ll.ll_class >= 0)
            return;
        // A token without a class is reported and dropped, and the loop reads on; the 0 asks for
        // no insertion.
        ll_message(0);
    }
}

void ll_message(int32_t n)
{
    SCANNER *s = ll_scanner();
    int32_t line = s ? s->line_count : 0;
    // Further errors on the same line stay silent, but the insertion below still takes place.
    if (line != ll.last_line) {
        MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
        DSTR *text;
        if (n <= 0)
            text = msg_error_text(m, 206, tok_spelling(s, s ? tok_at(s, 0) : nullptr));
        else
            text = msg_error_text(m, 205, tok_name(n), tok_name(ll.ll_symb));
        if (m)
            msg_report(m, cur_source_pos(), text);
        ll.last_line = line;
    }
    // Comes after the message, which needs the token found: set_symb replaces it with the expected
    // one.
    if (n > 0 && s && tok_insert(s, n) == 0)
        set_symb(n);
}

int ll_skip(void)
{
    int deleted = 0;
    for (;;) {
        if (ll.ll_symb == TK_EOF && ll.ll_level == 0)
            return deleted;
        if (ll.ll_class >= 0 && ll.ll_tcount[ll.ll_class] > 0)
            return deleted;
        for (int set = LL_SETS - 1; set >= 0; set--)
            if (ll.ll_scount[set] > 0 && ll_in_set(set, ll.ll_symb))
                return deleted;
        ll_message(0);
        ll_read();
        deleted = 1;
    }
}

void ll_error(int32_t token)
{
    if (ll.ll_class < 0) {
        ll_message(0);
        ll_read();
    }
    int c = ll_class_of(token);
    // While the token is counted, ll_skip stops at it as well as at the places already counted.
    if (c >= 0)
        ll.ll_tcount[c]++;
    ll_skip();
    if (c >= 0)
        ll.ll_tcount[c]--;
    if (ll.ll_symb != token)
        ll_message(token);
}

// Bit 0 says tokens were deleted, bit 1 that the current token is the wanted one: 3 means it was
// found after a deletion.
int ll_next_token(int32_t token)
{
    int r = ll_skip();
    if (ll.ll_symb == token)
        r |= 2;
    return r;
}

void ll_new_level(void)
{
    ll.ll_tcount[0]++;
    ll.ll_level = 1;
}

void ll_old_level(void)
{
    ll.ll_tcount[0]--;
    ll.ll_level = 0;
}

void ll_parse_input(void)
{
    ll_new_level();
    // Set before ll_read, which can already report an error; -1 also differs from 0, the line used
    // without a scanner.
    ll.last_line = -1;
    ll_read();
    rule_input();
    if (ll.ll_symb != TK_EOF)
        ll_error(TK_EOF);
    ll_old_level();
}
