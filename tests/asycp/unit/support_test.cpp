// Support library: messages, strings, the name hash, numbers and paths; the
// version stamp.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "asycp.h"

using namespace asycp;

namespace {

// Copies and then frees a string that the library allocated, so a check can be written on one
// line. "<null>" keeps a null result apart from an empty string. Do not use it for results that
// point into their argument, such as that of gen_basename.
std::string take(char *s) {
    std::string r = s ? s : "<null>";
    gen_free(s);
    return r;
}

TEST(Support, MessageLines) {
    // The folder and the last extension are dropped, but the inner dot stays. The messages below
    // all depend on this name.
    gen_set_toolname_from("/opt/kit/x.y.exe");
    EXPECT_STREQ(gen_toolname(), "x.y");
    // The same level can print differently with the prefix switch: level 0 gains "ERROR:" when it
    // is on. Level 6 prints the bare text without the tool name, and the unlisted level 9 prints
    // the name alone. A newline at the end of the format is not doubled.
    struct {
        unsigned level;
        bool prefixed;
        const char *format;
        const char *want;
    } cases[] = {
        {3, false, "bad %s", "x.y: error: bad thing\n"},
        {4, false, "careful\n", "x.y: warning: careful\n"},
        {5, true, "note", "x.y: INFO: note\n"},
        {0, false, "plain", "x.y: plain\n"},
        {0, true, "plain", "x.y: ERROR: plain\n"},
        {6, true, "bare", "bare\n"},
        {2, true, "gone", "x.y: ERROR: FATAL: gone\n"},
        {9, false, "odd", "x.y: odd\n"},
    };
    for (const auto &c : cases) {
        gen_prefixed_msgs = c.prefixed;
        testing::internal::CaptureStderr();
        // The argument is passed every time; formats without %s ignore it.
        gen_message(c.level, c.format, "thing");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.want) << c.format;
    }
    // The switch is a global, so it is put back for the checks that follow.
    gen_prefixed_msgs = 0;
    // Level 102 appends the system's text of the error number, once.
    errno = ENOENT;
    testing::internal::CaptureStderr();
    gen_message(102, "Error closing %s: ", "f");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("x.y: fatal: Error closing f:  : ") + std::strerror(ENOENT) + "\n");
    // The call clears errno, which is why the next message with the same level comes out without
    // system text.
    EXPECT_EQ(errno, 0);
    testing::internal::CaptureStderr();
    gen_message(102, "no error");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "x.y: fatal: no error\n");
}

TEST(Support, Allocation) {
    // A count of zero gives null and not an empty block.
    EXPECT_EQ(gen_calloc(0, 10), nullptr);
    void *p = gen_calloc(4, 4);
    ASSERT_NE(p, nullptr);
    // Byte 15 is the last of the 4 * 4 bytes, so the zero fill reaches the end.
    EXPECT_EQ(static_cast<unsigned char *>(p)[15], 0);
    // Size 0 returns null, and p is not touched again after this call.
    EXPECT_EQ(gen_realloc(p, 0), nullptr);
    void *q = gen_realloc(nullptr, 8);
    EXPECT_NE(q, nullptr);
    gen_free(q);
    EXPECT_EQ(gen_free(nullptr), 0);
}

TEST(Support, Strings) {
    // Unlike the standard strstr, an empty search text finds nothing.
    EXPECT_EQ(gen_strstr("abc", ""), nullptr);
    EXPECT_STREQ(gen_strstr("abcbc", "bc"), "bcbc");
    EXPECT_EQ(gen_strstr("ab", "abc"), nullptr);
    EXPECT_TRUE(gen_hasprefix("abc", ""));
    EXPECT_FALSE(gen_hasprefix("abc", "B"));
    // The two halves are not treated alike: an empty first part with a null second gives null,
    // while a null first part with an empty second gives an empty string.
    EXPECT_EQ(take(gen_concat("", nullptr)), "<null>");
    EXPECT_EQ(take(gen_concat(nullptr, "")), "");
    EXPECT_EQ(take(gen_concat("a", "b")), "ab");
    EXPECT_EQ(take(gen_concat3("a", nullptr, "c")), "ac");
    EXPECT_EQ(take(gen_concat4("a", nullptr, "c", "d")), "acd");
    // Without a first part the separator is left out as well.
    EXPECT_EQ(take(gen_join_char(nullptr, '/', "x")), "x");
    EXPECT_EQ(take(gen_join_char("a", '/', "x")), "a/x");
    EXPECT_EQ(take(gen_strndup("abcdef", 3)), "abc");
    EXPECT_EQ(take(gen_strndup("ab", -1)), "<null>");
}

TEST(Support, HashSamplesNineCharacters) {
    // Nine characters: every one counts. Ten: positions 3 is not sampled,
    // positions 0, 1, 2, 4, 5, 6, 7, 8 and 9 are.
    EXPECT_NE(gen_hash("abcdefghi", 9), gen_hash("abcXefghi", 9));
    EXPECT_EQ(gen_hash("abcdefghij", 10), gen_hash("abcXefghij", 10));
    for (int pos : {0, 1, 2, 4, 5, 6, 7, 8, 9}) {
        std::string s = "abcdefghij";
        s[size_t(pos)] = 'X';
        EXPECT_NE(gen_hash("abcdefghij", 10), gen_hash(s.c_str(), 10)) << pos;
    }
    // These bytes are negative where char is signed; the hash must still not be negative.
    EXPECT_GE(gen_hash("\xff\xfe\xfd", 3), 0);
    EXPECT_EQ(gen_hash("", 0), 0);
}

TEST(Support, Strtoul) {
    // end is the number of characters consumed. "-1" wraps to 0xFFFFFFFF without an overflow,
    // while hexadecimal 100000000 is 2^32, which is clamped and sets ERANGE though all 9 digits
    // are consumed. Text without digits and the invalid base 1 both give 0 and consume nothing.
    struct {
        const char *text;
        int base;
        uint32_t value;
        bool overflow;
        size_t end;
    } cases[] = {
        {"ff", 16, 255, false, 2},     {"0x1F", 0, 31, false, 4},   {"-1", 10, 0xFFFFFFFFu, false, 2},
        {"100000000", 16, 0xFFFFFFFFu, true, 9}, {"017", 0, 15, false, 3},
        {"  +12z", 10, 12, false, 5},  {"zz", 10, 0, false, 0},     {"5", 1, 0, false, 0},
    };
    for (const auto &c : cases) {
        // The overflow check below looks at errno, so a value left by an earlier case must be
        // cleared first.
        errno = 0;
        const char *end = nullptr;
        EXPECT_EQ(gen_strtoul(c.text, &end, c.base), c.value) << c.text;
        EXPECT_EQ(errno == ERANGE, c.overflow) << c.text;
        EXPECT_EQ(size_t(end - c.text), c.end) << c.text;
    }
}

TEST(Support, Paths) {
    // A rooted second part replaces the first, a drive such as "C:" is joined without a slash, and
    // ".." cancels the folder before it.
    EXPECT_EQ(take(gen_path_join("dir", "~x")), "dir/~x");
    EXPECT_EQ(take(gen_path_join("dir", "/x")), "/x");
    EXPECT_EQ(take(gen_path_join("C:", "x")), "C:x");
    EXPECT_EQ(take(gen_path_join("a", "..")), ".");
    // A name without a folder gives null, while the slash of a root is kept, as in "/" and "C:/".
    EXPECT_EQ(take(gen_dirname("x")), "<null>");
    EXPECT_EQ(take(gen_dirname("/x")), "/");
    EXPECT_EQ(take(gen_dirname("C:x")), "C:");
    EXPECT_EQ(take(gen_dirname("C:/x")), "C:/");
    EXPECT_EQ(take(gen_dirname("a/b/c")), "a/b");
    EXPECT_STREQ(gen_basename("a\\b:c/d"), "d");
    // The dot in the folder name does not count as an extension. The new extension may come with
    // or without its own dot.
    EXPECT_EQ(take(gen_replace_ext("dir.old/file", "lst")), "dir.old/file.lst");
    EXPECT_EQ(take(gen_replace_ext("a/b.c.s", ".o")), "a/b.c.o");
    EXPECT_EQ(take(gen_replace_ext(nullptr, ".o")), "o");
    EXPECT_EQ(take(gen_change_ext("p-", "x.y", nullptr)), "p-x");
    struct {
        // A ".." with nothing left to cancel stays, as does a leading "./", and the host and share
        // at the front are kept. Backslashes become slashes, and a slash at the end survives.
        const char *in, *out;
    } norm[] = {{"a/./b", "a/b"},     {"a/b/../../z", "z"}, {"../a/../b", "../b"},
                {"./x", "./x"},       {"a/..", ""},         {"//host/share/a/../b", "//host/share/b"},
                {"C:/a/../b", "C:/b"}, {"a/./", "a/"},      {"a/b/", "a/b/"},
                {"a//b/", "a/b/"},    {"a\\.\\b", "a/b"}};
    for (const auto &c : norm) {
        std::string s = c.in;
        // The path is rewritten in place and can get shorter. The std::string keeps its old size,
        // so the comparison goes through c_str() and stops at the new end.
        gen_path_normalize(s.data());
        EXPECT_STREQ(s.c_str(), c.out) << c.in;
    }
}

TEST(Support, VersionStamp) {
    const char *p = vstamp_product(3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::string(p).substr(0, 15), "Korvane v2.1.1 ");
    EXPECT_EQ(std::strlen(p), 75u);
    EXPECT_EQ(vstamp_customer(3), nullptr);
    EXPECT_EQ(vstamp_date(0), 984007812);
    EXPECT_EQ(vstamp_date(6), 984028189);
    // Index 9 is still valid; 10 and -1 are out of range and give -1.
    EXPECT_EQ(vstamp_date(9), 1);
    EXPECT_EQ(vstamp_date(10), -1);
    EXPECT_EQ(vstamp_date(-1), -1);
}

TEST(Expressions, IntegerOperators) {
    // Division by zero gives 1 here under pass 1, so the global pass has to be set before the
    // table runs.
    pass = 1;
    // The remainder takes the sign of the dividend: -7 and 2 give -1. Operator 24 fills with the
    // sign bit where 58 fills with zeros. Operators 59 and 60 rotate: a count of 33 becomes 1 and
    // moves the low bit right into bit 31, and -1 becomes 31, so 0x80000000 rotated left ends as
    // 0x40000000.
    struct {
        int op;
        uint32_t a, b, r;
    } cases[] = {
        {4, 0x80000000u, 0xFFFFFFFFu, 0x80000000u},  // INT_MIN / -1
        {8, 0x80000000u, 0xFFFFFFFFu, 0},
        {4, 7, 0, 1},                                 // division by 0 in pass 1
        {8, uint32_t(-7), 2, uint32_t(-1)},
        {23, 1, 31, 0x80000000u},
        {24, 0x80000000u, 31, 0xFFFFFFFFu},
        {58, 0x80000000u, 31, 1},
        {59, 1, 33, 0x80000000u},                    // counts taken modulo 32
        {60, 0x80000000u, uint32_t(-1), 0x40000000u},
        {54, 1, uint32_t(-1), 0},
        {21, 1, uint32_t(-1), 0},
        {45, 0xF0, 0x30, 0xC0},
        {93, 0x21, 5, 0x25},
    };
    for (const auto &c : cases)
        EXPECT_EQ(eval_int(c.op, c.a, c.b, nullptr), c.r) << c.op << " " << c.a << " " << c.b;
}

TEST(Expressions, BitFields) {
    uint8_t b[3] = {0xFF, 0xFF, 0xFF};
    // Bits count from the low end of byte 0. Bits 6 and 7 are cleared there, all of byte 1, and
    // bits 16 and 17 in byte 2, which leaves 0x3F, 0x00 and 0xFC.
    insert_bits(b, 6, 12, 0);  // bits 6..17
    EXPECT_EQ(b[0], 0x3F);
    EXPECT_EQ(b[1], 0x00);
    EXPECT_EQ(b[2], 0xFC);
    uint8_t c[2] = {0, 0};
    // A field takes signed and unsigned values alike, so 4 bits accept -8 to 15. The second insert
    // fills the high half and leaves the 8 in the low half.
    insert_bits(c, 0, 4, -8);
    EXPECT_EQ(c[0], 0x08);
    insert_bits(c, 4, 4, 15);
    EXPECT_EQ(c[0], 0xF8);
    testing::internal::CaptureStderr();
    EXPECT_THROW(insert_bits(c, 0, 4, 16), AbandonStatement);
    EXPECT_THROW(insert_bits(c, 0, 4, -9), AbandonStatement);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("range error: immediate value 16 does not fit in 4 bits"), std::string::npos);
    EXPECT_NE(err.find("range error: immediate value -9 does not fit in 4 bits"), std::string::npos);
    // The error counter is shared by the whole test program, so it is cleared for later tests.
    error_count = 0;
}

TEST(Expressions, DataBytesAndRangeWarning) {
    uint8_t b[4];
    opt.big_endian = false;
    put_value_bytes(b, 0x12345678, 4);
    EXPECT_EQ(b[0], 0x78);
    opt.big_endian = true;
    put_value_bytes(b, 0x12345678, 4);
    EXPECT_EQ(b[0], 0x12);
    opt.big_endian = false;
    testing::internal::CaptureStderr();
    // One byte accepts -128 to 255 and two bytes -32768 to 65535 without a warning.
    put_value_bytes(b, 255, 1);
    put_value_bytes(b, -128, 1);
    put_value_bytes(b, 65535, 2);
    put_value_bytes(b, -32768, 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    testing::internal::CaptureStderr();
    // A value that is too wide is cut to its low bytes, 0x2345, and only warned about, whereas
    // insert_bits throws.
    put_value_bytes(b, 0x12345, 2);
    EXPECT_EQ(b[0], 0x45);
    EXPECT_EQ(b[1], 0x23);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("warning:  overflow"), std::string::npos);
}

} // namespace

namespace {

// Displacement sizes: the vector starts at 10000 bytes (80000 bits), grows
// when a bit beyond it is written and keeps what was stored before.
TEST(SdiBits, GrowsAndKeepsEarlierChoices) {
    asycp::sdi_bits_init();
    // The pattern repeats every 6 bits, out of step with the 8 bits of a byte, so a value read
    // from the wrong byte is likely to show.
    auto pattern = [](size_t i) { return int((i * 7 + i / 3) % 2); };
    // The bit functions take no position but work at the global sdi_index, so the loop counts with
    // that variable itself. The last two rounds, 80000 and 80001, go past the starting size.
    for (asycp::sdi_index = 0; asycp::sdi_index < 80002; asycp::sdi_index++)
        asycp::sdi_bit_set(pattern(asycp::sdi_index));
    size_t wrong = 0;
    for (asycp::sdi_index = 0; asycp::sdi_index < 80002; asycp::sdi_index++)
        wrong += asycp::sdi_bit_get() != pattern(asycp::sdi_index);
    EXPECT_EQ(wrong, 0u);
    // Rewriting one bit leaves its neighbours alone.
    asycp::sdi_index = 9;
    // pattern(9) is (63 + 3) % 2 = 0, so this writes a 1 between bit 8, which is 0, and bit 10,
    // which is 1.
    asycp::sdi_bit_set(!pattern(9));
    asycp::sdi_index = 8;
    EXPECT_EQ(asycp::sdi_bit_get(), pattern(8));
    asycp::sdi_index = 10;
    EXPECT_EQ(asycp::sdi_bit_get(), pattern(10));
    // The position is shared state and is left at the start again.
    asycp::sdi_index = 0;
}

} // namespace
