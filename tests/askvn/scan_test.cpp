// Reserved words, numbers, the tokenizer and the source scanner, with the
// Korvane target's configuration.
#include "kvn_target.h"
#include "kwtab.h"
#include "msg.h"
#include "numlit.h"
#include "rtval.h"
#include "scan.h"
#include "util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

// Feeds literal text to the scanner and compares what comes back: tokens, values, lines, positions
// and message texts. One target description, filled on first use and then shared, supplies the
// number prefixes and the syntax settings. The tests that read source build a fixture around a
// temporary file, so scanner state such as flags, read-ahead tokens and line counts starts anew
// with each one. The number tests and one table test call their modules directly, without a
// scanner. Within a test the order of calls matters, since each token or line read moves the
// scanner on.
const TARGET_DESC &korvane()
{
    static TARGET_DESC t;
    static bool ready = false;
    if (!ready) {
        kvn_fill_target(&t);
        ready = true;
    }
    return t;
}

// The text is written by length, so a NUL inside it reaches the scanner. The rewind is needed
// twice over: the write leaves the position at the end, and a stream must be repositioned between
// writing and reading.
FILE *file_with(const std::string &text)
{
    FILE *f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    return f;
}

// Owns a scanner together with the message object and program name it depends on. They are built
// in the order name, messages, scanner and released in reverse, so nothing is freed while a later
// object may still refer to it.
struct Fixture {
    DSTR *program = dstr_from_cstr("askvn");
    MSG_OBJ *msgs;
    SCANNER *s;
    explicit Fixture(const std::string &text, bool with_file = true)
    {
        msgs = msg_create(program, kvn_message_text, nullptr, nullptr, nullptr);
        const TARGET_DESC &t = korvane();
        // Without a file the scanner still gets its reserved words, which is all the table test
        // needs. The two configure calls then apply the target's settings before any input is
        // read.
        s = scan_create(with_file ? file_with(text) : nullptr, "t.src", kw_base_rows,
                        t.number_prefixes, 1, nullptr, nullptr, msgs, nullptr, nullptr);
        scan_configure(s, &t);
        scan_configure_syntax(s, &t);
    }
    ~Fixture()
    {
        scan_free(s);
        msg_destroy(msgs);
        dstr_free(program);
    }
    // Token numbers up to the end of all input (end of file not included).
    std::vector<int> tokens()
    {
        std::vector<int> out;
        // The bound ends the test with a wrong token list, instead of a hang, if the scanner never
        // delivers the end of file.
        for (int k = 0; k < 200; k++) {
            int t = scan_next_token(s);
            if (t == TK_EOF)
                break;
            out.push_back(t);
        }
        return out;
    }
    std::vector<std::string> lines()
    {
        std::vector<std::string> out;
        // Each line is copied into a string of its own before the next read.
        while (const char *l = scan_read_line(s))
            out.push_back(l);
        return out;
    }
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (MSG_REC *r = msg_first_from(msgs, 0); r; r = msg_next(msgs, r))
            out.push_back(dstr_cstr(r->text));
        return out;
    }
};

const int ID = TK_IDENT, NL = TK_NEWLINE, INT = TK_INTEGER;

} // namespace

// Looks words up by name and by token number. A word has to carry its leading dot, as DW and db
// show, while upper and lower case are equal here.
TEST(Keywords, KorvaneTable)
{
    Fixture f("", false);
    KWTAB *k = f.s->keywords;
    struct Case {
        const char *name;
        int token;      // 0: not a reserved word
        int kind;
        int code;
    } cases[] = {
        {".BYTE", 311, 0, 0},   {".Byte", 311, 0, 0}, {".half", 310, 0, 0},
        {"DW", 0, 0, 0},        {"db", 0, 0, 0},      {"@HI", 257, 1, 427},
        {"@sfract", 257, 1, 408}, {"@frc", 0, 0, 0},  {"@ABS", 257, 1, 382},
        {"$list", 323, 0, 0},   {"AT", 299, 0, 0},    {".accum", 317, 0, 17},
        {"$KV113_LFI3", 362, 4, 4115}, {".sdecl", 298, 0, 0},
    };
    for (const Case &c : cases) {
        KW_ROW *r = kw_find(k, c.name);
        if (!c.token) {
            EXPECT_EQ(r, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_EQ(r->kw_token, c.token) << c.name;
        EXPECT_EQ(r->kw_kind, c.kind) << c.name;
        EXPECT_EQ(r->kw_code, c.code) << c.name;
    }
    EXPECT_EQ(kw_find(k, ".accum")->kw_extra, 64);
    // A spelling is looked up by token, kind and code together, and the last argument is returned
    // when no row matches, as for 4444.
    EXPECT_STREQ(kw_spelling(k, 302, 0, 0, "END"), ".end");
    EXPECT_STREQ(kw_spelling(k, 4444, 0, 0, "none"), "none");
    // DB and ASCII share a token: the row added last is found.
    EXPECT_STREQ(kw_spelling(k, 311, 0, 0, ""), ".ascii");
    // Functions share token 257, so the code is what tells them apart: 408 gives @sfract, where
    // 427 belongs to @HI.
    EXPECT_STREQ(kw_spelling(k, 257, 1, 408, ""), "@sfract");
    EXPECT_EQ(kw_find(k, nullptr), nullptr);
    EXPECT_EQ(kw_find(nullptr, "x"), nullptr);
    // Removal takes the row out of both lookups, by name in either case and by token. It follows
    // the loop above, which still expects to find .half.
    EXPECT_EQ(kw_remove(k, ".half"), 0);
    EXPECT_EQ(kw_find(k, ".HALF"), nullptr);
    EXPECT_EQ(kw_find_token(k, 310, 0, 0), nullptr);
}

TEST(Keywords, CaseSensitiveTableAndHash)
{
    KWTAB *k = kw_new(1);
    KW_TROW row = {"Mixed", 300, 0, 0, 0};
    kw_add(k, &row);
    EXPECT_NE(kw_find(k, "Mixed"), nullptr);
    EXPECT_EQ(kw_find(k, "mixed"), nullptr);
    kw_free(k);
    // Both spellings hash to 65 * 4 + 66 = 326. The hash ignores case, so it cannot tell Mixed
    // from mixed; a case-sensitive table has to compare the names themselves.
    EXPECT_EQ(kw_name_hash("ab"), kw_name_hash("AB"));
    EXPECT_EQ(kw_name_hash("AB"), (uint32_t)('A' * 4 + 'B'));
}

TEST(Numbers, ValuesKindsAndLengths)
{
    // Many rows check where a number stops: "1..2", "1e " and "1+2" all end after the 1, and "12"
    // in radix 2 ends before the 2. A leading zero does not mean octal, so "019" is 19. Decimal
    // overflow wraps: 18446744073709551617 is 2^64 + 1 and gives 1. A value is compared for
    // integers only, so the 0 in the real rows is a filler.
    struct Case {
        const char *text;
        const NUM_PREFIX *table;
        int radix;
        int32_t len;        // 0: no number
        int kind;
        uint64_t value;
    } cases[] = {
        {"0x1F", nullptr, 10, 4, NUM_INT, 31},
        {"0B101", nullptr, 10, 5, NUM_INT, 5},
        {"0d19", nullptr, 10, 4, NUM_INT, 19},
        {"019", nullptr, 10, 3, NUM_INT, 19},
        {"0x ", nullptr, 10, 2, NUM_INT, 0},
        {"12h", num_default_prefixes, 10, 3, NUM_INT, 18},
        {"101b", num_default_prefixes, 10, 4, NUM_INT, 5},
        {"1..2", nullptr, 10, 1, NUM_INT, 1},
        {"1e ", nullptr, 10, 1, NUM_INT, 1},
        {"1+2", nullptr, 10, 1, NUM_INT, 1},
        {"1F", nullptr, 16, 2, NUM_INT, 31},
        {"12", nullptr, 2, 1, NUM_INT, 1},
        {"18446744073709551615", nullptr, 10, 20, NUM_INT, UINT64_MAX},
        {"18446744073709551617", nullptr, 10, 20, NUM_INT, 1},
        {"4294967296", nullptr, 10, 10, NUM_INT, 4294967296ull},
        {"1.5e3", nullptr, 10, 5, NUM_REAL, 0},
        {"1.5l3", nullptr, 10, 5, NUM_LREAL, 0},
        {"1e5", nullptr, 10, 3, NUM_REAL, 0},
        {"x1", nullptr, 10, 0, NUM_NONE, 0},
    };
    const NUM_PREFIX *kvn = korvane().number_prefixes;
    for (const Case &c : cases) {
        NUMCTX n;
        num_init(&n, c.table ? c.table : kvn, c.radix);
        // The scan only measures the text. The length then goes to num_classify by address, so the
        // length compared below is the one left after classification.
        int32_t len = num_scan(&n, c.text, NC_BIN | NC_OCT | NC_DEC | NC_HEX | NC_REAL);
        int kind = len ? num_classify(&n, c.text, &len) : NUM_NONE;
        EXPECT_EQ(kind, c.kind) << c.text;
        if (!c.len)
            continue;
        EXPECT_EQ(len, c.len) << c.text;
        if (kind == NUM_INT) {
            unsigned char b[8];
            ASSERT_EQ(num_to_int(&n, c.text, len, b), 0) << c.text;
            // The result bytes come with the most significant first. For "0x1F" the first seven
            // are zero and the last is 0x1F, which the loop joins to 31.
            uint64_t v = 0;
            for (unsigned char x : b)
                v = v << 8 | x;
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(Numbers, ConversionLimits)
{
    NUMCTX n;
    num_init(&n, korvane().number_prefixes, 10);
    unsigned char b[8];
    // Sixteen hex digits fill the 64 bits exactly. A seventeenth is refused with -1, unlike a
    // decimal number that is too large, which wraps. A digit outside the radix, the 2 in "0b12",
    // is refused as well.
    EXPECT_EQ(num_to_int(&n, "0xFFFFFFFFFFFFFFFF", 18, b), 0);
    EXPECT_EQ(num_to_int(&n, "0x10000000000000000", 19, b), -1);
    EXPECT_EQ(num_to_int(&n, "0b12", 4, b), -1);
    // A long number is converted from its first 199 characters.
    std::string big(250, '0');
    // Index 198 is the 199th character, the last one used, so its 7 becomes the units digit. The 9
    // at index 249 lies beyond the limit and must leave no trace.
    big[198] = '7';
    big[249] = '9';
    ASSERT_EQ(num_to_int(&n, big.c_str(), (int32_t)big.size(), b), 0);
    EXPECT_EQ(b[7], 7);
    double d = 0;
    ASSERT_EQ(num_to_double(&n, "1.5e3", 5, &d), 0);
    EXPECT_EQ(d, 1500.0);
    ASSERT_EQ(num_to_double(&n, "25e-1", 5, &d), 0);
    EXPECT_DOUBLE_EQ(d, 2.5);
    ASSERT_EQ(num_to_double(&n, "1e300", 5, &d), 0);
    EXPECT_DOUBLE_EQ(d, 1e300);
    EXPECT_EQ(num_to_double(&n, "", 0, &d), -1);
    // A radix is rounded up to the next of 2, 8, 10 and 16, so 5 becomes 8 and 11 becomes 16.
    EXPECT_EQ(num_round_radix(1), 2);
    EXPECT_EQ(num_round_radix(5), 8);
    EXPECT_EQ(num_round_radix(9), 10);
    EXPECT_EQ(num_round_radix(11), 16);
}

// The meaning of a dollar sign depends on its place: it starts a control at the head of a line but
// is a plain character after x. Byte 0x01 separates two names without a token of its own, while
// 0x7F and NUL give TK_SKIP. Byte 0x82 takes the following x with it into one TK_SKIP. The text
// with a NUL needs the s suffix, or the string would end there.
TEST(Tokens, Sequences)
{
    struct Case {
        std::string text;
        std::vector<int> toks;
    } cases[] = {
        {"a<<=b\n", {ID, TK_SHL_ASSIGN, ID, NL}},
        {"a<>b\n", {ID, TK_NE, ID, NL}},
        {"a&&b||c != d\n", {ID, TK_ANDAND, ID, TK_OROR, ID, TK_NE, ID, NL}},
        {"x ; comment\n", {ID, NL}},
        {"12P 12Q 3n\n", {TK_NUMLABEL, INT, ID, TK_NUMLABEL, NL}},
        {".byte 1,2\n", {311, INT, ',', INT, NL}},
        {"$ list on\n", {323, ID, NL}},
        {"$fpu\n", {TK_TCONTROL, NL}},
        {"$unknown\n", {TK_DOLLAR_NAME, NL}},
        {"x $y\n", {ID, '$', ID, NL}},
        {"'it''s'\n", {TK_STRING, NL}},
        {"1.5 2L3\n", {TK_REAL, TK_LREAL, NL}},
        {"@hi(x)\n", {TK_FUNCTION, '(', ID, ')', NL}},
        {"a\x01" "b\n", {ID, ID, NL}},
        {"a\x7f\n", {ID, TK_SKIP, NL}},
        {"a\x82x b\n", {ID, TK_SKIP, ID, NL}},
        {"a\0b\n"s, {ID, TK_SKIP, ID, NL}},
        {".comment | skipped\nstill | x\n", {ID, NL}},
    };
    for (const Case &c : cases) {
        Fixture f(c.text);
        EXPECT_EQ(f.tokens(), c.toks) << c.text;
    }
}

TEST(Tokens, KeywordsOffAndCase)
{
    Fixture f(".BYTE .byte @HI\n");
    scan_set_case(f.s, 0);
    EXPECT_EQ(scan_next_token(f.s), 311);
    // Turning the words off affects .byte, which now comes back as a name, but not @HI, which is
    // still found as a function.
    scan_set_keywords(f.s, 0);
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->text), ".byte");
    EXPECT_EQ(scan_next_token(f.s), TK_FUNCTION);
    EXPECT_EQ(tok_at(f.s, 0)->row->kw_code, 427);
    // A newline turns the reserved words on again.
    EXPECT_EQ(scan_next_token(f.s), TK_NEWLINE);
    EXPECT_NE(f.s->flags & SF_KEYWORDS, 0u);
}

TEST(Tokens, ValuesAndSpellings)
{
    Fixture f("'it''s' 255 256 0 x 12p \"open\n");
    ASSERT_EQ(scan_next_token(f.s), TK_STRING);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->value->text), "it's");
    // The code changes between 255 and 256. The closing 0 shows that it is set afresh for each
    // token and does not stay at 130.
    int codes[] = {129, 130, 129};
    for (int code : codes) {
        ASSERT_EQ(scan_next_token(f.s), TK_INTEGER);
        EXPECT_EQ(tok_at(f.s, 0)->value->code, code);
    }
    ASSERT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_STREQ(tok_spelling(f.s, tok_at(f.s, 0)), "\"x\"");
    ASSERT_EQ(scan_next_token(f.s), TK_NUMLABEL);
    // The label was written 12p; its text is stored in upper case.
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->text), "12P");
    // A string without its closing quote ends at the line's end. It is still delivered as a
    // string, without the newline, and one error is recorded.
    ASSERT_EQ(scan_next_token(f.s), TK_STRING);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->value->text), "open");
    EXPECT_EQ(f.messages(), std::vector<std::string>{"E257: unterminated string"});
    // These names serve messages and need no scanner. Token 302 gives END here, while the
    // reserved-word table above spells it .end, and 301 falls back to a general word.
    EXPECT_STREQ(tok_name(TK_SHR_ASSIGN), "'>>='");
    EXPECT_STREQ(tok_name('+'), "\"+\"");
    EXPECT_STREQ(tok_name(302), "END");
    EXPECT_STREQ(tok_name(301), "token");
}

TEST(Tokens, Escapes)
{
    Fixture f("'a\\n\\101\\x41\\q\\8'\n");
    // Escapes have to be on before the string is read. Octal 101 and hex 41 are both 65, the
    // letter A. The unknown \q and \8 keep their character, and the two together leave a single
    // error.
    scan_set_escapes(f.s, 1);
    ASSERT_EQ(scan_next_token(f.s), TK_STRING);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->value->text), "a\nAAq8");
    EXPECT_EQ(f.messages(),
              std::vector<std::string>{"E203: illegal escape character in string constant"});
}

TEST(Tokens, LookAheadInsertAndSkip)
{
    Fixture f("a b c\nd\n");
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    // The depth counts from the current token: a is 0, b is 1, c is 2 and the newline 3. Peeking
    // does not move the current token.
    EXPECT_EQ(scan_peek_token(f.s, 3), TK_NEWLINE);
    EXPECT_EQ(tok_at(f.s, 20), nullptr);
    // The inserted token takes the current place and pushes a one step ahead, so the next read
    // delivers a for a second time.
    ASSERT_EQ(tok_insert(f.s, TK_INTEGER), 0);
    EXPECT_EQ(tok_at(f.s, 0)->tok, TK_INTEGER);
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->text), "a");
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    // The newline has been read ahead; skipping the line delivers it once.
    EXPECT_EQ(scan_peek_token(f.s, 2), TK_NEWLINE);
    scan_skip_line(f.s);
    EXPECT_EQ(scan_next_token(f.s), TK_NEWLINE);
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->text), "d");
    EXPECT_EQ(scan_next_token(f.s), TK_NEWLINE);
    EXPECT_EQ(scan_next_token(f.s), TK_EOF);
    // The end of file can be read repeatedly.
    EXPECT_EQ(scan_next_token(f.s), TK_EOF);
}

TEST(Tokens, TextAfterEnd)
{
    Fixture f("x\nnop\nmore 1\n");
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    // The flag is set by hand, so the text needs no .end. What follows x is a newline, nop, a
    // newline, more, 1 and a newline: six tokens, all turned into TK_SKIP, with one warning for
    // the lot.
    f.s->flags |= SF_END_SEEN;
    EXPECT_EQ(f.tokens(), (std::vector<int>{TK_SKIP, TK_SKIP, TK_SKIP, TK_SKIP, TK_SKIP,
                                           TK_SKIP}));
    EXPECT_EQ(f.messages(), std::vector<std::string>{"W112: text found after .end; ignored"});
}

// A line of up to 4096 characters, newline included, is kept whole. A longer one is cut to 4094
// and a newline, and its remainder is dropped rather than returned as another line. A last line
// without a newline is given one.
TEST(Scanner, LineEnds)
{
    // A backslash at the line's end joins the next line, but not after byte 0x82, which claims it
    // as part of a character. With no next line it leaves a blank. A #line marker is consumed,
    // whereas #define comes through as text.
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nlast", {"a\n", "last\n"}},
        {"a\r", {"a\n"}},
        {std::string(5000, 'x') + "\nb\n", {std::string(4094, 'x') + "\n", "b\n"}},
        {std::string(4096, 'x') + "\nb", {std::string(4094, 'x') + "\n", "b\n"}},
        {std::string(4095, 'x') + "\n", {std::string(4095, 'x') + "\n"}},
        {"a\r\nb\r\n", {"a\n", "b\n"}},
        {"a\x1a", {"a\n"}},
        {"x \\\ny\n", {"x y\n"}},
        {"x \\\n", {"x  \n"}},
        {"\x82\\\ny\n", {"\x82\\\n", "y\n"}},
        {"#line 100 \"a.c\"\nq\n", {"q\n"}},
        {"#define x\n", {"#define x\n"}},
    };
    for (const Case &c : cases) {
        Fixture f(c.text);
        EXPECT_EQ(f.lines(), c.lines) << c.text;
    }
}

TEST(Scanner, MarkerPositions)
{
    Fixture f("one\n# 100 \"a.c\"\nq\n#pragma err 7 \"b.c\"\nr\n#pragma once\ns\n#5\nt\n");
    SRC_POS p;
    scan_read_line(f.s);
    scan_position(f.s, &p);
    EXPECT_STREQ(dstr_cstr(p.name), "t.src");
    EXPECT_EQ(p.line, 1);
    struct Want {
        const char *name;
        int line;
    } want[] = {{"a.c", 100}, {"b.c", 7}, {"a.c", 104}, {"a.c", 5}};
    for (const Want &w : want) {
        ASSERT_NE(scan_read_line(f.s), nullptr);
        scan_position(f.s, &p);
        EXPECT_STREQ(dstr_cstr(p.name), w.name);
        EXPECT_EQ(p.line, w.line);
    }
    // The global count takes in the marker lines too: t is the ninth line of the text.
    EXPECT_EQ(p.global, 9);
}

TEST(Scanner, IncludeStack)
{
    Fixture f("a\nb\n");
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_EQ(scan_next_token(f.s), TK_NEWLINE);
    // The file is pushed after the newline of the first line has been read, so the included text
    // starts at a line boundary and b follows when it ends.
    scan_push_file(f.s, file_with("inc"), "i.inc");
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->text), "inc");
    EXPECT_STREQ(dstr_cstr(scan_file_name(f.s)), "i.inc");
    EXPECT_EQ(scan_next_token(f.s), TK_NEWLINE);    // the last line's missing newline
    EXPECT_EQ(scan_next_token(f.s), TK_END_INCLUDE);
    EXPECT_STREQ(dstr_cstr(scan_file_name(f.s)), "t.src");
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_STREQ(dstr_cstr(tok_at(f.s, 0)->text), "b");
    SRC_POS p;
    scan_position(f.s, &p);
    // The outer file continues its own count, whatever the included file held.
    EXPECT_EQ(p.line, 2);
    EXPECT_EQ(p.global, 4);     // a, inc, end of i.inc, b
    EXPECT_EQ(scan_next_token(f.s), TK_NEWLINE);
    EXPECT_EQ(scan_next_token(f.s), TK_EOF);
    // The outermost file cannot be popped: the call answers -1 and the scanner stays at the end of
    // file.
    EXPECT_EQ(scan_pop_file(f.s), -1);
    EXPECT_EQ(f.s->at_eof, 1);
}

TEST(Scanner, RestOfLine)
{
    Fixture f("lab: op r1, r2\n");
    EXPECT_EQ(scan_next_token(f.s), TK_IDENT);
    EXPECT_EQ(scan_next_token(f.s), ':');
    EXPECT_STREQ(scan_rest_of_line(f.s, 1), " op r1, r2\n");
    scan_peek_token(f.s, 1);
    // A token that was only peeked at still belongs to the rest of the line. Reading it ahead
    // passed the blank, so the text now starts at op.
    EXPECT_STREQ(scan_rest_of_line(f.s, 1), "op r1, r2\n");
    EXPECT_STREQ(scan_line_text(f.s, 1), "lab: op r1, r2\n");
}
