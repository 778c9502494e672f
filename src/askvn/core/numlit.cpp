// Numbers of the assembly language.  The scan measures generously (real
// number characters pass everywhere); the classification then cuts the
// length down to what the number's kind and radix accept.
#include "numlit.h"

#include "scan.h"

#include <cstring>

// Recognizes and converts the numbers of the source text, guided by a table of prefixes and
// suffixes and a current radix. num_init must run first: it fills the character classes and the
// first and last character filters that the other functions read. num_scan then measures a token,
// num_classify settles its kind and usable length, and num_to_int or num_to_double turns it into a
// value. num_plain_decimal is a shortcut that does all of this for simple decimal integers.
// Integer values are delivered as eight bytes, most significant first.
const NUM_PREFIX num_default_prefixes[] = {
    {nullptr, "b", 3, 2},  {nullptr, "B", 3, 2},  {nullptr, "d", 3, 10},
    {nullptr, "D", 3, 10}, {nullptr, "h", 3, 16}, {nullptr, "H", 3, 16},
    {nullptr, nullptr, 0, 0},
};

namespace {

void mark(NUMCTX *ctx, const char *chars, int cls)
{
    // Classes are added with OR, since a digit such as 1 belongs to several. The terminator is
    // never marked, so class tests also fail at the end of a text.
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(chars); *p; p++)
        ctx->num_class[*p] |= (unsigned char)cls;
}

int cls_of(const NUMCTX *ctx, char c)
{
    // The cast keeps characters above 127 from becoming negative indexes.
    return ctx->num_class[(unsigned char)c];
}

bool is_dec(char c)
{
    return c >= '0' && c <= '9';
}

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool is_exp_letter(char c)
{
    return c == 'e' || c == 'E' || c == 'l' || c == 'L';
}

// Length of an exponent (letter, optional sign, at least one digit) at p,
// 0 when there is none.
int32_t exponent_len(const char *p, int32_t avail)
{
    if (avail < 2 || !is_exp_letter(p[0]))
        return 0;
    int32_t i = 1;
    if (p[i] == '+' || p[i] == '-')
        i++;
    int32_t d = i;
    while (i < avail && is_dec(p[i]))
        i++;
    // Without a digit the letter is no exponent: "e+5" gives 3, "e+" gives 0.
    return i > d ? i : 0;
}

} // namespace

int32_t num_round_radix(int32_t radix)
{
    if (radix <= 2)
        return 2;
    if (radix <= 8)
        return 8;
    if (radix <= 10)
        return 10;
    // A radix between the supported ones goes up to the next: 3 becomes 8, 9 becomes 10, and 11 or
    // more becomes 16.
    return 16;
}

void num_init(NUMCTX *ctx, const NUM_PREFIX *table, int32_t radix)
{
    std::memset(ctx->num_class, 0, sizeof ctx->num_class);
    mark(ctx, "01", NC_BIN);
    mark(ctx, "01234567", NC_OCT);
    mark(ctx, "0123456789", NC_DEC);
    mark(ctx, "0123456789ABCDEFabcdef", NC_HEX);
    mark(ctx, "0123456789eElL+-.", NC_REAL);
    std::memset(ctx->affix_first, 0, sizeof ctx->affix_first);
    std::memset(ctx->affix_last, 0, sizeof ctx->affix_last);
    ctx->affix_open = false;
    // A row with np_flags 0 ends the table, so each usable row needs a nonzero value there.
    for (const NUM_PREFIX *r = table; r && r->np_flags; r++) {
        if (r->prefix)
            mark(ctx, r->prefix, NC_PREFIX);
        if (r->suffix)
            mark(ctx, r->suffix, NC_SUFFIX);
        // A row with both affixes is filed under its prefix alone, which is enough because the
        // prefix has to match anyway. A row with neither fits every text, so affix_open turns the
        // filter off.
        if (r->prefix && r->prefix[0])
            ctx->affix_first[(unsigned char)r->prefix[0]] = true;
        else if (r->suffix && r->suffix[0])
            ctx->affix_last[(unsigned char)r->suffix[std::strlen(r->suffix) - 1]] = true;
        else
            ctx->affix_open = true;
    }
    ctx->num_prefixes = table;
    ctx->num_radix = num_round_radix(radix);
    // A new table or radix changes how the same text is read, so the shared epoch moves here and
    // in num_set_radix.
    scan_lex_epoch++;
}

void num_set_radix(NUMCTX *ctx, int32_t radix)
{
    ctx->num_radix = num_round_radix(radix);
    scan_lex_epoch++;
}

int num_radix_class(int32_t radix)
{
    switch (radix) {
    case 2: return NC_BIN;
    case 8: return NC_OCT;
    case 10: return NC_DEC;
    case 16: return NC_HEX;
    default: return 0;
    }
}

int32_t num_scan(const NUMCTX *ctx, const char *text, int mask)
{
    int32_t i = 0;
    int32_t digits = 0;
    int collected = 0;
    // Characters of a prefix are passed over first. They count as digits from the point where one
    // of them also belongs to a wanted class.
    while (text[i] && (cls_of(ctx, text[i]) & NC_PREFIX)) {
        collected |= cls_of(ctx, text[i]) & mask;
        if (collected)
            digits++;
        i++;
    }
    collected |= cls_of(ctx, text[i]) & mask;
    // Without such a prefix a number has to begin with a decimal digit, or with a point if reals
    // are wanted. "0FFh" is measured, while "FFh" is left to be a name under the default table.
    if (digits == 0 && !is_dec(text[0]) && !(text[0] == '.' && (mask & NC_REAL)))
        return 0;
    int common = collected;
    while (text[i]) {
        // The common classes shrink with each character, so all digits must fit one kind. In
        // "1F.", F leaves only the hexadecimal class, the point does not belong to it, and the
        // scan stops after two characters.
        int c = cls_of(ctx, text[i]) & mask & common;
        if (!c)
            break;
        common = c;
        digits++;
        i++;
    }
    // Any run of suffix characters is included; whether it forms a real suffix is decided by the
    // table match.
    if (text[i] && (cls_of(ctx, text[i]) & NC_SUFFIX))
        while (text[i] && (cls_of(ctx, text[i]) & NC_SUFFIX))
            i++;
    return digits ? i : 0;
}

const NUM_PREFIX *num_match_prefix(const NUM_PREFIX *table, const char *text, int32_t length)
{
    // Every number token is measured against the table twice (its kind,
    // then its value): a row whose first prefix character or last suffix
    // character differs is passed over without a string compare.
    for (const NUM_PREFIX *r = table; r && r->np_flags; r++) {
        if (r->prefix && r->prefix[0]) {
            if (text[0] != r->prefix[0])
                continue;
            size_t n = std::strlen(r->prefix);
            if (std::strncmp(text, r->prefix, n) != 0)
                continue;
        }
        if (r->suffix) {
            int32_t n = (int32_t)std::strlen(r->suffix);
            // At least one character must remain before the suffix, so "b" alone is not a number
            // while "10b" takes the row of radix 2.
            if (n >= length || (n > 0 && text[length - 1] != r->suffix[n - 1]) ||
                std::strncmp(text + length - n, r->suffix, (size_t)n) != 0)
                continue;
        }
        return r;
    }
    return nullptr;
}

// The row of the context's table that the number's text takes; a text
// that no row's first prefix character or last suffix character allows is
// not compared.
static const NUM_PREFIX *affix_row(const NUMCTX *ctx, const char *text, int32_t length)
{
    // The last character is looked at only when the length is positive, as there is none to read
    // otherwise.
    if (!ctx->affix_open && !ctx->affix_first[(unsigned char)text[0]] &&
        !(length > 0 && ctx->affix_last[(unsigned char)text[length - 1]]))
        return nullptr;
    return num_match_prefix(ctx->num_prefixes, text, length);
}

int num_classify(const NUMCTX *ctx, const char *text, int32_t *length)
{
    const NUM_PREFIX *row = affix_row(ctx, text, *length);
    if (row) {
        // The digits must also suit the row's radix. "29b" matches the binary row, but the scan
        // gives 0, so the text is read again below without its suffix and, in radix 10, is cut to
        // "29".
        int32_t n = num_scan(ctx, text, num_radix_class(row->np_radix));
        if (n) {
            *length = n;
            return NUM_INT;
        }
    }
    if (!is_dec(text[0]) && text[0] != '.')
        return NUM_NONE;
    int kind = NUM_INT;
    int32_t avail = *length;
    int32_t i = 0;
    while (i < avail && is_dec(text[i]))
        i++;
    // Two points in a row do not start a fraction, so "1..5" yields the integer 1 and leaves the
    // points to the caller.
    if (i < avail && text[i] == '.' && !(i + 1 < avail && text[i + 1] == '.')) {
        kind = NUM_REAL;
        i++;
        while (i < avail && is_dec(text[i]))
            i++;
    }
    // The exponent is looked for before the radix is considered, so "1e5" is a real even when the
    // radix is 16.
    int32_t e = exponent_len(text + i, avail - i);
    if (e) {
        kind = (text[i] == 'l' || text[i] == 'L') ? NUM_LREAL : NUM_REAL;
        i += e;
    }
    if (kind == NUM_INT) {
        // An integer is measured again from its start with the digits of the current radix: "19"
        // is cut to "1" in radix 8.
        int cls = num_radix_class(ctx->num_radix);
        i = 0;
        while (i < avail && (cls_of(ctx, text[i]) & cls))
            i++;
    }
    if (i == 0)
        return NUM_NONE;
    if (i < *length)
        *length = i;
    return kind;
}

int32_t num_plain_decimal(const NUMCTX *ctx, const char *text, unsigned char out[8])
{
    if (ctx->num_radix != 10 || !is_dec(text[0]) || (cls_of(ctx, text[0]) & NC_PREFIX))
        return 0;
    int32_t n = 1;
    while (is_dec(text[n]))
        n++;
    // The number must end at a character of no number class. "258)" is accepted, whereas "12h",
    // "1.5" and "1e5" return 0 and are left to the general path, as is a text that matches an
    // affix row.
    if (n > NUM_MAX_CHARS || cls_of(ctx, text[n]) != 0 || affix_row(ctx, text, n))
        return 0;
    uint64_t v = 0;
    // Values beyond 64 bits wrap, the same result num_to_int gives for decimal digits.
    for (int32_t i = 0; i < n; i++)
        v = v * 10u + (uint64_t)(text[i] - '0');
    for (int i = 7; i >= 0; i--) {
        out[i] = (unsigned char)(v & 0xFF);
        v >>= 8;
    }
    return n;
}

int num_to_int(const NUMCTX *ctx, const char *text, int32_t length, unsigned char out[8])
{
    if (length > NUM_MAX_CHARS)
        length = NUM_MAX_CHARS;
    int32_t radix = ctx->num_radix;
    const char *p = text;
    int32_t n = length;
    // The same table match as in num_classify finds the affixes again, so the text and length
    // should be the ones it settled on.
    const NUM_PREFIX *row = affix_row(ctx, text, length);
    if (row) {
        if (row->suffix)
            n -= (int32_t)std::strlen(row->suffix);
        if (row->prefix) {
            int32_t k = (int32_t)std::strlen(row->prefix);
            p += k;
            n -= k;
        }
        radix = row->np_radix;
    }
    // One digit is kept, so that a number of zeros still has a digit to convert.
    while (n > 1 && *p == '0') {
        p++;
        n--;
    }
    uint64_t v = 0;
    if (radix == 10) {
        // Digits beyond 64 bits are dropped, as repeated halving of the
        // digit string would drop them: the value is taken modulo 2^64.
        for (int32_t i = 0; i < n; i++) {
            if (!is_dec(p[i]))
                return -1;
            v = v * 10u + (uint64_t)(p[i] - '0');
        }
    } else {
        int bits = radix == 2 ? 1 : radix == 8 ? 3 : 4;
        for (int32_t i = 0; i < n; i++) {
            int d = hex_value(p[i]);
            if (d < 0 || d >= radix)
                return -1;
            // The top bits are tested before they would be shifted out. Sixteen hexadecimal digits
            // fit, and a seventeenth after a nonzero first digit fails; unlike decimal, these
            // radixes do not wrap.
            if ((v >> (64 - bits)) != 0)
                return -1;
            v = (v << bits) | (uint64_t)d;
        }
    }
    for (int i = 7; i >= 0; i--) {
        out[i] = (unsigned char)(v & 0xFF);
        v >>= 8;
    }
    return 0;
}

int num_to_double(const NUMCTX *, const char *text, int32_t length, double *out)
{
    if (length <= 0)
        return -1;
    if (length > NUM_MAX_CHARS)
        length = NUM_MAX_CHARS;
    int32_t i = 0;
    double m = 0.0;
    // Each step is computed in long double and rounded back to double, so regrouping the
    // operations can change the last bits of the result.
    while (i < length && is_dec(text[i]))
        m = (double)((long double)m * 10.0L + (long double)(text[i++] - '0'));
    if (i < length && text[i] == '.') {
        i++;
        double s = 0.1;
        while (i < length && is_dec(text[i])) {
            m = (double)((long double)m + (long double)(text[i++] - '0') * (long double)s);
            s = (double)((long double)s * (long double)0.1);
        }
    }
    if (i < length && is_exp_letter(text[i])) {
        i++;
        int neg = 0;
        if (i < length && (text[i] == '+' || text[i] == '-'))
            neg = text[i++] == '-';
        int32_t x = 0;
        while (i < length && is_dec(text[i])) {
            // Further digits are read but no longer added once the value reaches 100000, which
            // keeps it below a million and bounds the loops that follow.
            if (x < 100000)
                x = x * 10 + (text[i] - '0');
            i++;
        }
        const double big[3] = {neg ? 1e-100 : 1e100, neg ? 1e-10 : 1e10, neg ? 0.1 : 10.0};
        // The exponent is applied in steps of 100, 10 and 1, and each loop stops at its own step
        // size. An exponent of 123 takes one step of 100, two of 10 and three of 1, while exactly
        // 10 takes ten single steps.
        while (x > 100) {
            m = (double)((long double)m * (long double)big[0]);
            x -= 100;
        }
        while (x > 10) {
            m = (double)((long double)m * (long double)big[1]);
            x -= 10;
        }
        while (x > 0) {
            m = (double)((long double)m * (long double)big[2]);
            x -= 1;
        }
    }
    *out = m;
    return 0;
}
