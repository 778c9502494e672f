// Debug-information library: address values, tables and their growth,
// string tables, library support, the binary file layer, the builder, the
// ".dbo" writer (checked against hand-decoded bytes) and link labels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "libst.h"
#include "test_messages.h"

using namespace asycp;
using dbgtest::CaptureMessages;
using dbgtest::messages;
using Bytes = std::vector<uint8_t>;

namespace {

// Joins the captured messages in order as "level text|", so one comparison checks severity,
// wording, order and number together. An empty result means that nothing has been reported since
// the last messages().clear().
std::string texts() {
    std::string all;
    for (auto &m : messages())
        all += std::to_string(m.level) + " " + m.text + "|";
    return all;
}

// A scratch directory for the files of one test.
struct TempDir {
    std::string path;
    TempDir() {
        // mkdtemp overwrites the six X characters in place, so the template has to be a writable
        // array and not a pointer to a literal.
        char tmpl[] = "/tmp/asycp_dbg_XXXXXX";
        path = ::mkdtemp(tmpl);
    }
    // Removes the directory together with whatever the test wrote into it, so a test need not
    // unlink its files one by one.
    ~TempDir() { std::system(("rm -rf '" + path + "'").c_str()); }
    std::string file(const char *name) const { return path + "/" + name; }
};

Bytes read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators deliver raw bytes without skipping white space. A file that cannot
    // be opened gives an empty vector, which shows up as a failed comparison in the caller.
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// What an encoder writes into a fresh memory stream.
template <typename F> Bytes encode(F put, uint32_t compress = 1) {
    // open_memstream fills in buf and size, and they are dependable only after a flush or close.
    // That is why gf_close and fclose both come before the copy into all, and why buf is freed
    // only after it.
    char *buf = nullptr;
    size_t size = 0;
    FILE *f = ::open_memstream(&buf, &size);
    GFile rec;
    GFile *gf = gf_open_write(&rec, f, "mem", 1, compress, 4, 0, 1);
    put(gf);
    gf_close(gf);
    std::fclose(f);
    Bytes all(buf, buf + size);
    std::free(buf);
    // The header is 20 bytes: the four-byte mark, three 32-bit words and four single bytes. What
    // put writes therefore begins at stream offset 20, which matters to the encoders that align by
    // position.
    return Bytes(all.begin() + 20, all.end()); // after the GFile header
}

// sourceLevel has to be set before the first file or procedure is pushed, because the builder
// consults it while adding: level 0 drops source names and line numbers. The language set here
// comes back as 7 in file records and in procedure type words.
STDbg *new_set(uint8_t sourceLevel = 1) {
    STDbg *set = STDbg_BuildInit(nullptr, 19, 0, 0, 0, 4, nullptr, -1);
    set->sourceLevel = sourceLevel;
    STDbgBuild_SetLanguage(set, STDBG_LANG_ASSEMBLY);
    return set;
}

gadr at(uint32_t v) {
    gadr g;
    gadr_from_u32(&g, v);
    return g;
}

// ------------------------------------------------------------------ gadr

TEST(Gadr, DiffWrapsAndChecksRepairTheHighWord) {
    CaptureMessages cap;
    gadr a = at(0x10), b = at(0x20), r;
    // 0x10 - 0x20 is -0x10, which is 0xFFFFFFF0 in the low word. The borrow does not reach the
    // high word, which stays 0, and the wrap is not reported.
    gadr_diff(&r, &a, &b);
    EXPECT_EQ(r.low, 0xFFFFFFF0u);
    EXPECT_EQ(r.high, 0u);
    EXPECT_EQ(texts(), "");

    // A high word of 1 is what the check objects to. gadr_copy clears it in its source argument as
    // well as in the copy, so a bad address is repaired where it lives, with a single warning.
    gadr bad = {0x1234, 1}, copy;
    gadr_copy(&copy, &bad);
    EXPECT_EQ(bad.high, 0u);
    EXPECT_EQ(copy.low, 0x1234u);
    EXPECT_EQ(copy.high, 0u);
    EXPECT_EQ(texts(), "4 gadr: invalid address format|");

    messages().clear();
    // The nil address is all ones in the low word with a zero high word, so it passes the same
    // check without a message.
    gadr nil, n2;
    gadr_set_nil(&nil);
    gadr_copy(&n2, &nil);
    EXPECT_EQ(n2.low, 0xFFFFFFFFu);
    EXPECT_EQ(n2.high, 0u);
    EXPECT_EQ(texts(), "");
}

// ------------------------------------------------------------------ tables

TEST(Tables, NamesAndElementSizes) {
    STDbg *set = new_set();
    EXPECT_STREQ(STDbg_TableName(set, 13), "Sym Copy Forward Update Link");
    EXPECT_STREQ(STDbg_TableName(set, 16), "Unknown");
    EXPECT_STREQ(STDbg_TableName(set, -1), "Unknown");
    // Sizes in bytes, indexed by table number. Numbers 0 to 15 are valid; outside them the name is
    // "Unknown", the size is -1 and the counter reference is null.
    const int32_t sizes[16] = {1, 48, 92, 36, 1, 4, 0, 8, 4, 20, 16, 4, 20, 4, 8, 4};
    for (int32_t t = 0; t < 16; ++t)
        EXPECT_EQ(STDbg_TableElemSize(set, t), sizes[t]) << t;
    EXPECT_EQ(STDbg_TableElemSize(set, 16), -1);
    // The element size of the frame table is not fixed but follows frameKind. Kind 2 has 16-byte
    // elements, and kind 3 gives -1, the same answer as a bad table number.
    set->frameKind = 2;
    EXPECT_EQ(STDbg_TableElemSize(set, STDBG_FRAMES), 16);
    set->frameKind = 3;
    EXPECT_EQ(STDbg_TableElemSize(set, STDBG_FRAMES), -1);
    // HashDefines keeps its counter before that of HashDefineHashs.
    EXPECT_LT(STDbg_TableCountRef(set, 9), STDbg_TableCountRef(set, 8));
    EXPECT_EQ(STDbg_TableCountRef(set, 16), nullptr);
    STDbg_BuildFinish(set);
}

TEST(Tables, GrowthDoublesPlusOneQuietly) {
    CaptureMessages cap;
    STDbg *set = new_set();
    // Capacity goes to twice the old value plus one when an element does not fit: 0 gives 1, 1
    // gives 3, the third symbol still fits, and the fourth takes 3 to 7. Here count is the
    // capacity; the number of elements in use is kept in the counter that STDbg_TableCountRef
    // returns.
    std::vector<int32_t> capacities;
    for (int i = 0; i < 4; ++i) {
        STDbg_SymAdd(set, 1, 5, 0);
        capacities.push_back(set->tables[STDBG_SYMS].count);
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{1, 3, 3, 7}));
    EXPECT_EQ(STDbg_TableDouble(set, 16, 4), -1);
    // A size passed by the caller is taken exactly, without the doubling rule, so the capacity
    // becomes 20.
    EXPECT_EQ(STDbg_TableDouble(set, STDBG_SYMS, 20), 0);
    EXPECT_EQ(set->tables[STDBG_SYMS].count, 20);
    // New elements start as zero bits.
    const uint8_t *raw = static_cast<const uint8_t *>(*STDbg_TableArrayRef(set, STDBG_SYMS));
    for (size_t i = 4 * sizeof(STDbgSymRec); i < 20 * sizeof(STDbgSymRec); ++i)
        ASSERT_EQ(raw[i], 0);
    EXPECT_EQ(texts(), "");
    // Shrinking below the use is reported and carried out.
    EXPECT_EQ(STDbg_TableDouble(set, STDBG_SYMS, 2), 0);
    // The first figure is the space in use, not the capacity: four symbols of 36 bytes are 144,
    // and the two that remain are 72. The capacity of 20 would have been 720. The call still
    // returns 0, so the message is the sole sign that elements were cut off.
    EXPECT_EQ(texts(), "3 <libst>: table is shrinking from 144 to 72\n|");
    STDbg_BuildFinish(set);
}

// ---------------------------------------------------------- library support

TEST(Support, OptionFlags) {
    CaptureMessages cap;
    EXPECT_EQ(STConfig_GetOption(4), 1);
    EXPECT_EQ(STConfig_GetOption(17), 0);
    EXPECT_EQ(STConfig_GetOption(40), 1);
    EXPECT_EQ(texts(), "");
    // A bad flag number gives 0, the same as a valid flag that is off, like 17 above. The two can
    // be told apart by the message alone.
    EXPECT_EQ(STConfig_GetOption(41), 0);
    EXPECT_EQ(STConfig_GetOption(-1), 0);
    EXPECT_EQ(texts(), "3 <libst>: [STConfig_GetOption]: bad debug flag number (41)|"
                       "3 <libst>: [STConfig_GetOption]: bad debug flag number (-1)|");
}

TEST(Support, AccessorsCheckIndexes) {
    CaptureMessages cap;
    STDbg *set = new_set();
    STDbg_SymAdd(set, 1, 5, 0);
    // -1 is the index for "no symbol", so it gives null without a report. Other indexes out of
    // range, such as -2 or one past the last symbol, give null and a message.
    EXPECT_EQ(STDbg_SymFromISym(set, -1), nullptr);
    EXPECT_EQ(texts(), "");
    EXPECT_NE(STDbg_SymFromISym(set, 0), nullptr);
    EXPECT_EQ(STDbg_SymFromISym(set, 1), nullptr);
    EXPECT_EQ(STDbg_SymFromISym(set, -2), nullptr); // negative counts as too large
    EXPECT_EQ(STDbg_SymFromISym(nullptr, 0), nullptr);
    EXPECT_EQ(STDbg_FileFromIFile(set, 0), nullptr);
    EXPECT_EQ(STDbg_LineFromILineStab(set, 3), nullptr);
    EXPECT_EQ(texts(), "3 <libst>: bad iSym (1)|3 <libst>: bad iSym (-2)|"
                       "3 <libst>: [STDbg_SymFromISym]: null dbg!|3 <libst>: bad iFile (0)|"
                       "3 <libst>: bad iLineStab (3)|");
    messages().clear();
    // Entry 0 of the aux tables has type 255: asking for Isym warns and
    // still gives the entry.
    uint32_t *w = STDbg_AuxFromIAux(set, 0, STDBG_AUX_ISYM);
    EXPECT_NE(w, nullptr);
    EXPECT_EQ(texts(), "4 <libst>: bad aux type request (0, 4)|");
    messages().clear();
    // Symbol 0 exists but is a label, so it fails the procedure test. Index 5 does not exist and
    // fails earlier, in the symbol lookup, which explains the two different messages.
    EXPECT_EQ(STDbg_ProcFromISym(set, 0), nullptr);
    EXPECT_EQ(STDbg_ProcFromISym(set, 5), nullptr);
    EXPECT_EQ(texts(), "3 <libst>: bad proc iSym (0)|3 <libst>: bad iSym (5)|");
    STDbg_BuildFinish(set);
}

TEST(Support, MessagesAndNames) {
    CaptureMessages cap;
    libst_unimplemented(nullptr);
    libst_unimplemented("x");
    libst_info("n=%d", 3);
    EXPECT_EQ(texts(), "4 libst: unimplemented functionality|4 <libst>: unimplemented: x|"
                       "5 <libst>: n=3|");
    messages().clear();
    // Both records start zeroed. quiet has no name and is reported as "UNKNOWN", while failed
    // carries a set mismatch flag.
    GFile quiet{}, failed{};
    char name[] = "n.dbo";
    failed.name = name;
    failed.valueMismatch = 1;
    // Two things can make the check fail: an error recorded in the GFile, or a non-zero status
    // passed by the caller. Either alone gives -1 and a message, and 0 needs both to be clear.
    EXPECT_EQ(libst_io_check(&quiet, 0, "writing .dbg header"), 0);
    EXPECT_EQ(libst_io_check(&failed, 0, "fixing .dbg table offsets"), -1);
    EXPECT_EQ(libst_io_check(&quiet, 1, "writing .dbg header"), -1);
    EXPECT_EQ(texts(), "3 <libst>: while fixing .dbg table offsets in \"n.dbo\"|"
                       "3 <libst>: while writing .dbg header in \"UNKNOWN\"|");
    // The name depends on the pair and not on st alone. Type 8 is the End symbol, and stm tells
    // what it closes; type 9 is a member or an enumeration value. An unlisted st gives the
    // placeholder text and not null.
    struct {
        int32_t st, stm;
        const char *name;
    } names[] = {{5, 0, "Label"},           {6, 3, "Procedure-Begin"},
                 {8, 1, "File-End"},        {8, 3, "Procedure-End"},
                 {8, 0, "Block-End"},       {11, 1, "File-Begin"},
                 {7, 6, "Class-Begin"},     {9, 9, "EnumVal"},
                 {9, 0, "Member"},          {25, 2, "Namespace-Begin"},
                 {25, 0, "Namespace-Using"}, {29, 14, "Package-Rename-Alias"},
                 {12, 0, "<<unknown st>>"}, {37, 0, "<<unknown st>>"}};
    for (auto &n : names)
        EXPECT_STREQ(STDbg_StName(n.st, n.stm), n.name) << n.st << " " << n.stm;
}

TEST(Support, ChunkStack) {
    ST_MemStack stack;
    // A chunk is 1023 elements of 12 bytes, 12276 in all, and its own header counts against that.
    // The header takes 24 bytes, the room of two elements, which leaves 1021 for the caller.
    ST_MemStackInit(&stack, 12, 1023);
    char *first = static_cast<char *>(ST_MemStackAlloc(&stack, 12));
    char *chunk = reinterpret_cast<char *>(stack.newest);
    EXPECT_EQ(first - chunk, 24);
    EXPECT_EQ(stack.end - chunk, 12276);
    // With the first allocation above, this makes 1021 elements, laid out without gaps, and fills
    // the chunk exactly.
    for (int i = 1; i < 1021; ++i)
        ASSERT_EQ(ST_MemStackAlloc(&stack, 12), first + 12 * i);
    EXPECT_EQ(reinterpret_cast<char *>(stack.newest), chunk);
    ST_MemStackAlloc(&stack, 12); // the 1022nd opens a new chunk
    // The first chunk is still allocated at this point, so a different address does prove that a
    // second one was made.
    EXPECT_NE(reinterpret_cast<char *>(stack.newest), chunk);
    ST_MemStackFree(&stack);
    // Freeing resets newest to null, so the same stack can be initialised again, as happens below.
    EXPECT_EQ(stack.newest, nullptr);

    CaptureMessages cap;
    ST_MemStackInit(&stack, 12, 0);
    // A count of 0 asks for the default of 510 elements per chunk.
    EXPECT_EQ(stack.chunkSize, 510u);
    // 13 is not a multiple of the 12-byte element, so the request is reported and then served with
    // the next multiple.
    ST_MemStackAlloc(&stack, 13); // rounded up to 24 bytes
    EXPECT_EQ(texts(), "3 <libst>: [ST_MemStackChunkAlloc]: bytesRequested / elemSize mismatch!|");
    ST_MemStackFree(&stack);
}

// ------------------------------------------------------------ string tables

TEST(Strings, PoolInterningAndGrowth) {
    CaptureMessages cap;
    STDbg *set = new_set();
    int32_t *live = STDbg_TableCountRef(set, STDBG_STRINGS);
    const char *pool = static_cast<const char *>(*STDbg_TableArrayRef(set, STDBG_STRINGS));
    // A new pool already holds two NUL bytes. Index 0 is thus the empty string, and the first real
    // string goes to index 2.
    EXPECT_EQ(*live, 2);
    EXPECT_EQ(set->tables[STDBG_STRINGS].count, 8192);
    EXPECT_EQ(std::string(pool, 2), std::string(2, '\0'));

    // A string takes its length plus a NUL, so "a" fills 2 and 3 and "b" starts at 4. Adding "a"
    // again returns 2 without storing anything, and null and "" share index 0. The use ends at 6.
    EXPECT_EQ(STDbg_StringAdd(set, "a"), 2);
    EXPECT_EQ(STDbg_StringAdd(set, "b"), 4);
    EXPECT_EQ(STDbg_StringAdd(set, "a"), 2);
    EXPECT_EQ(STDbg_StringAdd(set, nullptr), 0);
    EXPECT_EQ(STDbg_StringAdd(set, ""), 0);
    EXPECT_EQ(*live, 6);
    // The array is fetched afresh after adding, because growth may move the pool and leave an
    // older pointer dangling. live needs no such care: it points to the counter, not into the
    // array.
    pool = static_cast<const char *>(*STDbg_TableArrayRef(set, STDBG_STRINGS));
    EXPECT_EQ(std::string(pool, 6), std::string("\0\0a\0b\0", 6));
    EXPECT_STREQ(STDbg_StringFromIss(set, 4), "b");
    EXPECT_STREQ(STDbg_StringFromIss(set, 0), "");

    // Many names in one bucket tree and across buckets stay distinct.
    for (int i = 0; i < 3000; ++i)
        STDbg_StringAdd(set, ("name" + std::to_string(i)).c_str());
    EXPECT_STREQ(STDbg_StringFromIss(set, STDbg_StringAdd(set, "name1234")), "name1234");
    // The 3000 names take 60 + 630 + 7200 + 18000 = 25890 bytes with their NULs, so with the 6
    // from before the use is 25896. The long string below then makes the capacity 2 * 25896 + 9001
    // = 60793.
    int32_t before = *live;
    // A string that does not fit grows the pool to twice the use plus its
    // length plus one.
    std::string big(9000, 'x');
    int32_t off = STDbg_StringAdd(set, big.c_str());
    EXPECT_EQ(off, before);
    EXPECT_EQ(set->tables[STDBG_STRINGS].count, 2 * before + 9001);
    EXPECT_EQ(STDbg_StringFromIss(set, off), big);
    EXPECT_EQ(texts(), "");
    STDbg_BuildFinish(set);
}

TEST(Strings, HashAndComparison) {
    // The second argument receives the length of the string, which spares a caller a separate
    // strlen. It may be null when the length is not wanted.
    uint32_t n = 0;
    EXPECT_EQ(ST_StringHash("printf", &n), 0x077905A6u);
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(ST_StringHash("a_long_symbol_name_xyz", nullptr), 0x03E6769Au);
    // As a signed char 0xE9 would be negative and sort before 'a' (0x61). Compared as unsigned
    // bytes, 233 comes after 97.
    EXPECT_LT(ST_StrCmp("a", "\xe9"), 0); // unsigned bytes
    EXPECT_GT(ST_StrCmp("ab", "a"), 0);
    EXPECT_EQ(ST_StrCmp("", ""), 0);
}

TEST(Strings, MemoryResidentIndexes) {
    CaptureMessages cap;
    STDbg *set = new_set();
    // The set top bit marks a string held in memory and not in a pool. STDbg_StringFromIss
    // recognises the bit and resolves the index without it having been added to this set. As an
    // int32_t such an index is negative, hence the casts.
    uint32_t iss = 0;
    ASSERT_EQ(ST_MemStringEncode("resident", &iss), 0);
    EXPECT_TRUE(iss & 0x80000000u);
    EXPECT_STREQ(STDbg_StringFromIss(set, int32_t(iss)), "resident");
    EXPECT_EQ(texts(), "");
    // Above the pool without the mask bit: not a valid index.
    EXPECT_STREQ(STDbg_StringFromIss(set, 0x1000), "<BAD_ISS>");
    // 0x1000 is 4096, which lies inside the pool's capacity of 8192 but past the two bytes in use.
    // The limit is therefore the use and not the capacity.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].level, 3u);
    // The message goes on with details after the bracket, so just its beginning is compared: rfind
    // from position 0 returns 0 only when the text starts with the prefix.
    EXPECT_EQ(messages()[0].text.rfind("<libst>: memory string collides with "
                                       "memoryResidentStringBits (",
                                       0),
              0u);
    // A symbol without an owner resolves its name as a marked index.
    STDbgSymRec orphan{};
    orphan.issFullName = int32_t(iss);
    EXPECT_STREQ(STDbg_SymName(&orphan), "resident");
    orphan.issFullName = 0;
    EXPECT_STREQ(STDbg_SymName(&orphan), "");
    STDbg_BuildFinish(set);
}

// ------------------------------------------------------------ binary file

TEST(GFileLayer, Encodings) {
    // Compressed indexes are stored plus one, so that -1 becomes a single 0 byte. PAIR stores the
    // first value that way and the second as a signed difference: (5, 3) gives 6 and then -2,
    // which is 0x7E. TRIPLE goes on with a third: (2, 2, -1) gives 3, 0 and -3, or 0x7D. A string
    // is preceded by its length including the NUL, 4 for "abc", and a null string is just the
    // length 0.
    struct Case {
        const char *what;
        Bytes bytes;
        Bytes expected;
    } cases[] = {
        {"V(0)", encode([](GFile *g) { gf_put_uleb(g, 0); }), {0x00}},
        {"V(127)", encode([](GFile *g) { gf_put_uleb(g, 127); }), {0x7F}},
        {"V(128)", encode([](GFile *g) { gf_put_uleb(g, 128); }), {0x80, 0x01}},
        {"V(300)", encode([](GFile *g) { gf_put_uleb(g, 300); }), {0xAC, 0x02}},
        {"V(max)", encode([](GFile *g) { gf_put_uleb(g, 0xFFFFFFFFu); }),
         {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {"S(-1)", encode([](GFile *g) { gf_put_sleb(g, -1); }), {0x7F}},
        {"S(63)", encode([](GFile *g) { gf_put_sleb(g, 63); }), {0x3F}},
        {"S(64)", encode([](GFile *g) { gf_put_sleb(g, 64); }), {0xC0, 0x00}},
        {"S(-64)", encode([](GFile *g) { gf_put_sleb(g, -64); }), {0x40}},
        {"S(-65)", encode([](GFile *g) { gf_put_sleb(g, -65); }), {0xBF, 0x7F}},
        {"S(min)", encode([](GFile *g) { gf_put_sleb(g, INT32_MIN); }),
         {0x80, 0x80, 0x80, 0x80, 0x78}},
        {"V1(-1)", encode([](GFile *g) { gf_put_index(g, -1); }), {0x00}},
        {"PAIR(5,3)", encode([](GFile *g) { gf_put_pair(g, 5, 3); }), {0x06, 0x7E}},
        {"PAIR(-1,-1)", encode([](GFile *g) { gf_put_pair(g, -1, -1); }), {0x00, 0x00}},
        {"TRIPLE(2,2,-1)", encode([](GFile *g) { gf_put_triple(g, 2, 2, -1); }),
         {0x03, 0x00, 0x7D}},
        {"STR(abc)", encode([](GFile *g) { gf_put_string(g, "abc"); }),
         {0x04, 0x61, 0x62, 0x63, 0x00}},
        {"STR(null)", encode([](GFile *g) { gf_put_string(g, nullptr); }), {0x00}},
        {"U16", encode([](GFile *g) { gf_put_u16(g, 0x1234); }), {0x12, 0x34}},
        {"ADDRPAIR", encode([](GFile *g) {
             // The first address is a full big-endian word and the second a signed difference from
             // it: 0xF0 - 0x100 is -16, one byte 0x70.
             gadr a = at(0x100), b = at(0xF0);
             gf_put_addr_pair(g, &a, &b);
         }),
         {0x00, 0x00, 0x01, 0x00, 0x70}},
        // Raw integer arrays are aligned with counting-down filler bytes.
        {"array at 21", encode([](GFile *g) {
             // The byte written first puts the array at offset 21, so three filler bytes bring it
             // to 24, a multiple of four. The elements themselves go out least significant byte
             // first, unlike the big-endian words elsewhere in the format.
             int32_t v[2] = {1, -2};
             gf_put_byte(g, 0x55);
             gf_put_int_array(g, v, 2);
         }),
         {0x55, 0xAD, 0xAC, 0xAB, 0x01, 0x00, 0x00, 0x00, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"array at 24", encode([](GFile *g) {
             // With nothing written before it the array starts at offset 20, already a multiple of
             // four, so there is no filler.
             int32_t v[1] = {7};
             gf_put_int_array(g, v, 1);
         }),
         {0x07, 0x00, 0x00, 0x00}},
        {"uncompressed V1 and PAIR", encode([](GFile *g) {
             // Without compression an index is not shifted by one and a pair holds no difference:
             // -1 is stored as FFFFFFFF, and 5 and 3 as plain big-endian words.
             gf_put_index(g, -1);
             gf_put_pair(g, 5, 3);
         }, 0),
         {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 5, 0, 0, 0, 3}},
    };
    for (auto &c : cases)
        EXPECT_EQ(c.bytes, c.expected) << c.what;
}

TEST(GFileLayer, HeaderAndFailures) {
    CaptureMessages cap;
    TempDir dir;
    std::string path = dir.file("h.bin");
    GFile rec;
    GFile *gf = gf_open_write(&rec, nullptr, path.c_str(), 2, 0, 8, 1, 0);
    // The warning does not stop the open: the GFile is returned and its header written. With a
    // null stream the file is opened from the path.
    ASSERT_NE(gf, nullptr);
    EXPECT_EQ(texts(), "4 GFile desciptors not supported|");
    gf_close(gf);
    // The arguments can be traced in the header: 2 is the second word after the mark, the
    // compression flag 0 the third, and 8 the byte at offset 16.
    EXPECT_EQ(read_file(path), (Bytes{0x7F, 'M', 'R', 'V', 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 0, 8,
                                      0, 0, 0}));

    // A folder that cannot be written: no GFile and no file.
    std::string bad = dir.file("missing/x.dbo");
    EXPECT_EQ(gf_open_write(nullptr, nullptr, bad.c_str(), 1, 1, 4, 0, 1), nullptr);
    EXPECT_NE(::access(dir.file("missing").c_str(), F_OK), 0);

    // A value check reports once and the flag stays.
    messages().clear();
    gf = gf_open_write(&rec, nullptr, path.c_str(), 1, 1, 4, 0, 1);
    // The first pair matches, the second sets the flag and reports, and the third also differs but
    // adds no message. The flag outlives gf_close, so a writer may do all its checks and look at
    // the result once, at the end.
    EXPECT_EQ(gf_has_error(gf), 0);
    gf_expect(gf, 1, 1);
    gf_expect(gf, 1, 2);
    gf_expect(gf, 3, 4);
    EXPECT_EQ(gf_has_error(gf), 1);
    gf_close(gf);
    EXPECT_EQ(gf_has_error(gf), 1);
    EXPECT_EQ(texts(), "3 Error while processing \"" + path + "\"|");
}

// ------------------------------------------------------------ builder

TEST(Builder, FileProcedureLabelAndLines) {
    CaptureMessages cap;
    STDbg *set = new_set();
    gadr a100 = at(0x100), a104 = at(0x104), a108 = at(0x108), a110 = at(0x110);
    // Scopes nest, so the calls go file, procedure, labels and lines, then the pops in reverse.
    // Line records need an open procedure: they are stored relative to its start.
    STDbgBuild_FilePush(set, "t.s", "src/t.s", "/w/src/t.s");
    STDbgBuild_ProcPush(set, &a100, 0, 0, 3, 3, "f", "f", "f");
    STDbgBuild_LabelAdd(set, &a104, "loop");
    STDbgBuild_LineStabAdd(set, 4, &a100, -1);
    STDbgBuild_LineStabAdd(set, 5, &a108, -1);
    EXPECT_EQ(STDbgBuild_CurrProcLastLine(set)->line, 5);
    STDbgBuild_ProcPop(set, &a110, 7);
    EXPECT_EQ(STDbgBuild_CurrProc(set), nullptr);
    // A pop with no procedure open returns null without a message and leaves the tables alone, so
    // the symbol count checked below also proves that nothing was added.
    EXPECT_EQ(STDbgBuild_ProcPop(set, &a110, 8), nullptr); // nothing open: nothing added
    EXPECT_EQ(STDbgBuild_LineStabAdd(set, 9, &a110, -1), nullptr);
    STDbgBuild_FilePop(set, 10);
    // Finishing frees the builder state but keeps the tables. It also cuts them to the size in
    // use: five symbols would have grown the table to 7, yet the count read below is 5.
    STDbg_BuildFinish(set);
    EXPECT_EQ(texts(), "");
    EXPECT_EQ(set->build, nullptr);

    // Syms: File-Begin, Procedure-Begin f, Label loop, f's End, the File End.
    ASSERT_EQ(set->tables[STDBG_SYMS].count, 5);
    STDbgSymRec *file = STDbg_SymFromISym(set, 0), *proc = STDbg_SymFromISym(set, 1),
                *label = STDbg_SymFromISym(set, 2), *pend = STDbg_SymFromISym(set, 3),
                *fend = STDbg_SymFromISym(set, 4);
    EXPECT_EQ(file->st, STDBG_ST_FILE);
    EXPECT_EQ(file->sc, STDBG_SC_INFO);
    EXPECT_EQ(file->index, 5); // one past the File End, the last symbol
    EXPECT_EQ(file->adr.low, 0xFFFFFFFFu);
    EXPECT_STREQ(STDbg_StringFromIss(set, file->issName), "t.s");
    EXPECT_STREQ(STDbg_SymName(file), "src/t.s");
    EXPECT_EQ(proc->index, 1); // its Isym aux entry
    EXPECT_EQ(proc->issLinkName, proc->issName);
    EXPECT_EQ(label->st, STDBG_ST_LABEL);
    EXPECT_EQ(label->adr.low, 0x104u);
    EXPECT_EQ(label->issFullName, label->issName);
    EXPECT_EQ(pend->st, STDBG_ST_END);
    EXPECT_EQ(pend->stm, STDBG_STM_PROC);
    // An End symbol's index points back to the symbol that opened the scope, here f at 1, and the
    // File End points to 0. The begin side of a procedure reaches its end through the aux entry
    // instead.
    EXPECT_EQ(pend->index, 1);
    EXPECT_EQ(pend->adr.low, 0x110u);
    EXPECT_EQ(fend->index, 0);
    EXPECT_STREQ(STDbg_StName(fend->st, fend->stm), "File-End");

    // Aux entries: 0 made at the start, then Isym and Type-Info of f.
    ASSERT_EQ(set->tables[STDBG_AUXS].count, 3);
    EXPECT_EQ(*STDbg_AuxFromIAux(set, 0, 255), 0u);
    // The Isym entry holds the index one past f's End: the End is symbol 3, so the value is 4.
    EXPECT_EQ(*STDbg_AuxFromIAux(set, 1, STDBG_AUX_ISYM), 4u);
    // In memory the word is 7 << 3 for the language, 6 << 6 for the basic type and 2 << 17 for the
    // first qualifier: 0x38 + 0x180 + 0x40000 = 0x401B8.
    EXPECT_EQ(*STDbg_AuxFromIAux(set, 2, STDBG_AUX_TYPEINFO), 0x401B8u);

    STDbgProcRec *p = STDbg_ProcFromIProc(set, 0);
    EXPECT_EQ(p->iSymBegin, 1);
    EXPECT_EQ(p->iSymEnd, 4);
    EXPECT_EQ(p->iLineStabBegin, 0);
    EXPECT_EQ(p->iLineStabEnd, 2);
    EXPECT_EQ(p->iLineFirst, 3);
    EXPECT_EQ(p->iLineFirstLbrac, 3);
    EXPECT_EQ(p->iLineLast, 7);
    EXPECT_EQ(p->adrBegin.low, 0x100u);
    EXPECT_EQ(p->adrEnd.low, 0x110u);
    EXPECT_EQ(p->iFile, 0);
    // Offsets count from the start of the procedure: 0x108 - 0x100 = 8.
    EXPECT_EQ(STDbg_LineFromILineStab(set, 1)->adrOffset, 8);
    EXPECT_EQ(STDbg_LineFromILineStab(set, 1)->column, -1);

    STDbgFileRec *f = STDbg_FileFromIFile(set, 0);
    EXPECT_EQ(f->iProcFirst, 0);
    EXPECT_EQ(f->iProcEnd, 1);
    EXPECT_EQ(f->lineEnd, 10);
    EXPECT_EQ(f->language, 7);
    EXPECT_STREQ(STDbg_StringFromIss(set, f->issFullPath), "/w/src/t.s");
}

TEST(Builder, ProcedureWithoutLinesAndOffsetsThatWrap) {
    CaptureMessages cap;
    STDbg *set = new_set();
    gadr a = at(0x20), b = at(0x10), c = at(0x30);
    STDbgBuild_FilePush(set, "t.s", "t.s", "/t.s");
    STDbgBuild_ProcPush(set, &a, 1, 0, 12, 12, "p", "p", "p.link");
    STDbgBuild_ProcPop(set, &c, 14);
    STDbgProcRec *p = STDbg_ProcFromIProc(set, 0);
    // A procedure without line records has -1 at both ends, not an empty range at the current
    // position, so code that walks the lines has to test for it.
    EXPECT_EQ(p->iLineStabBegin, -1);
    EXPECT_EQ(p->iLineStabEnd, -1);
    EXPECT_EQ(p->iLineFirstLbrac, 12);
    EXPECT_EQ(p->flags & 1, 1);

    // A first-brace line still unknown at close becomes the first line's.
    STDbgBuild_ProcPush(set, &a, 0, 0, 20, -1, "q", "q", "q");
    STDbgBuild_LineStabAdd(set, 21, &b, -1);
    STDbgBuild_ProcPop(set, &c, 22);
    p = STDbg_ProcFromIProc(set, 1);
    EXPECT_EQ(p->iLineFirstLbrac, 21);
    EXPECT_EQ(STDbg_LineFromILineStab(set, 0)->adrOffset, -16); // 0x10 - 0x20 wraps
    // The second procedure's aux entries follow the first's.
    EXPECT_EQ(STDbg_SymFromISym(set, p->iSymBegin)->index, 3);
    // The file is still open here, so its procedure range is up to date before FilePop is called.
    STDbgFileRec *f = STDbg_FileFromIFile(set, 0);
    EXPECT_EQ(f->iProcFirst, 0);
    EXPECT_EQ(f->iProcEnd, 2);

    // A first-brace line beyond the first line record is questioned.
    STDbgBuild_ProcPush(set, &a, 0, 0, 30, 35, "r", "r", "r");
    // The first line record is 31 but the brace line given was 35. The pop warns about this and
    // still closes the procedure.
    STDbgBuild_LineStabAdd(set, 31, &a, -1);
    STDbgBuild_ProcPop(set, &c, 32);
    EXPECT_EQ(texts(), "4 <libst>: [STDbgBuild_ProcPop]: questionable iLineFirstLbrac for \"r\"|");
    STDbg_BuildFinish(set);
}

TEST(Builder, ObjectLevelSetsDropSourceNames) {
    CaptureMessages cap;
    STDbg *set = new_set(0);
    gadr a = at(4);
    STDbgBuild_FilePush(set, "prog.s", "src/prog.s", "/w/src/prog.s");
    STDbgBuild_ProcPush(set, &a, 0, 0, 3, 3, "f", "f", "f");
    // At object level line records are refused with a null result and no message, although a
    // procedure is open. Callers must not use the result unchecked.
    EXPECT_EQ(STDbgBuild_LineStabAdd(set, 4, &a, -1), nullptr);
    STDbgBuild_ProcPop(set, &a, 9);
    STDbgBuild_FilePop(set, 10);
    STDbgFileRec *f = STDbg_FileFromIFile(set, 0);
    // Index 0 is the empty string, so a dropped name reads as "" and not as a bad index. Dropped
    // line numbers are -1 instead.
    EXPECT_EQ(f->issName, 0);
    EXPECT_EQ(f->issRelPath, 0);
    EXPECT_EQ(f->issFullPath, 0);
    EXPECT_EQ(f->lineEnd, -1);
    STDbgProcRec *p = STDbg_ProcFromIProc(set, 0);
    EXPECT_EQ(p->iLineFirst, -1);
    EXPECT_EQ(p->iLineFirstLbrac, -1);
    EXPECT_EQ(p->iLineLast, -1);
    STDbg_BuildFinish(set);

    // An object-like outermost name is kept.
    set = new_set(0);
    STDbgBuild_FilePush(set, "prog.OBJ", "rel", "/full");
    f = STDbg_FileFromIFile(set, 0);
    // The .OBJ ending, in capitals here, keeps the name and the relative path. The full path is
    // dropped even so.
    EXPECT_STREQ(STDbg_StringFromIss(set, f->issName), "prog.OBJ");
    EXPECT_STREQ(STDbg_StringFromIss(set, f->issRelPath), "rel");
    EXPECT_EQ(f->issFullPath, 0);
    STDbg_BuildFinish(set);
    EXPECT_EQ(texts(), "");
}

TEST(Builder, SymbolsAndScopeErrors) {
    CaptureMessages cap;
    STDbg *set = new_set();
    gadr a = at(8);
    // With a symbol already in the table, FilePush reports the error and opens no scope. The pop
    // that follows therefore finds the stack empty, and "early" is still the only symbol at the
    // end of the test.
    STDbgBuild_LabelAdd(set, &a, "early");
    STDbgBuild_FilePush(set, "t.s", "t.s", "/t.s");
    EXPECT_EQ(texts(), "3 <libst>: [STDbgBuild_FilePush] symbols added before first file|");
    messages().clear();
    EXPECT_EQ(STDbgBuild_SymAddAndPopFromStack(set, &a, nullptr), nullptr);
    EXPECT_EQ(texts(), "3 <libst>: [STDbgBuild_StackPopISym]: too few scopes|"
                       "3 <libst>: [STDbgBuild_SymAddAndPopFromStack]: pop of sym was NULL|");
    // Puts the stack top back to its empty value, so that the pushes below start from a known
    // state after the failed pop.
    set->build->iStackTop = -1;
    messages().clear();
    // A label symbol is not a scope.
    STDbgBuild_StackPushSym(set, STDbg_SymLast(set));
    EXPECT_EQ(texts(), "4 <libst>: [STDbgBuild_StackPushSym]: unexpected symbol type(Label)|");
    messages().clear();
    for (int i = 0; i < 80; ++i)
        STDbgBuild_StackPushISym(set, 0, STDBG_ST_FILE, -1);
    EXPECT_EQ(texts(), "3 <libst>: [STDbgBuild_StackPushISym]: too many scopes in \"t.s\"|");

    // The last symbol can be dropped.
    STDbgSymRec *last = STDbg_SymLast(set);
    EXPECT_STREQ(STDbg_SymName(last), "early");
    // 0 means that a symbol was dropped. On an empty table the call returns 1 and reports nothing.
    EXPECT_EQ(STDbg_SymDropLast(set), 0);
    EXPECT_EQ(STDbg_SymLast(set), nullptr);
    EXPECT_EQ(STDbg_SymDropLast(set), 1);
    STDbg_BuildFinish(set);
}

// ------------------------------------------------------------ writer

Bytes mark() { return {0x5B, 0x45, 0x4E, 0x44, 0x54, 0x42, 0x4C, 0x5D}; }

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes &p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(Writer, EmptyObjectByteForByte) {
    CaptureMessages cap;
    TempDir dir;
    STDbg *set = new_set(0);
    set->magic = dbg_strdup("empty_file_x");
    STDbg_BuildFinish(set);
    std::string path = dir.file("x.dbo");
    ASSERT_EQ(STDbg_WriteFile(set, nullptr, path.c_str()), 0);
    EXPECT_EQ(texts(), "");

    // Offsets are big-endian words, so a value below 256 sits in the fourth byte. The first table
    // follows 20 bytes of file header, 18 of version and magic string, 14 of settings and two
    // blocks of 64: 180. AuxTypes takes 1 byte plus the 8-byte end mark, giving 189, and Auxs 4 +
    // 8, giving 201. The string pool comes last.
    Bytes offsets(64, 0);
    offsets[0 * 4 + 3] = 201; // Strings
    offsets[4 * 4 + 3] = 180; // AuxTypes
    offsets[5 * 4 + 3] = 189; // Auxs
    Bytes entries;
    for (int t = 0; t < 16; ++t) {
        // Even an empty set has three tables in use: the two NUL bytes of the pool, and aux entry
        // 0 with its type.
        uint8_t count = t == 0 ? 2 : (t == 4 || t == 5) ? 1 : 0;
        entries.insert(entries.end(), {count, 0, 0, 0});
    }
    Bytes expected = cat({
        {0x7F, 'M', 'R', 'V', 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 4, 0, 2, 0}, // GFile
        {0, 0, 0, 19, 13},                                                    // version, STR
        {'e', 'm', 'p', 't', 'y', '_', 'f', 'i', 'l', 'e', '_', 'x', 0},
        {4, 0, 0, 0, 0, 0, 0, 0, 7}, // addrSize .. language
        {0xFF, 0xFF, 0xFF, 0xFF, 16},
        offsets,
        entries,
        {0xFF}, mark(),        // AuxTypes at 180
        {0, 0, 0, 0}, mark(),  // Auxs at 189
        {0, 0}, mark(),        // Strings at 201
    });
    EXPECT_EQ(read_file(path), expected);
    // An empty table is left out altogether, end mark included, and keeps offset 0. A reader can
    // take 0 as "absent" because the file header occupies that position.
    EXPECT_EQ(set->tables[STDBG_SYMS].offset, 0);
    EXPECT_TRUE(set->tables[STDBG_STRINGS].flags & STDBG_TABLE_DONE);
    EXPECT_EQ(set->writing, 0);
}

TEST(Writer, OneProcedureTables) {
    CaptureMessages cap;
    TempDir dir;
    STDbg *set = new_set();
    set->magic = dbg_strdup("M");
    gadr a = at(0x10), e = at(0x18);
    STDbgBuild_FilePush(set, "t.s", "t.s", "/t.s"); // strings 2, 2, 6
    STDbgBuild_ProcPush(set, &a, 1, 0, 3, 3, "f", "f", "f"); // "f" at 11
    STDbgBuild_LineStabAdd(set, 4, &e, -1);
    STDbgBuild_ProcPop(set, &e, 5);
    STDbgBuild_FilePop(set, 6);
    STDbg_BuildFinish(set);
    char *buf = nullptr;
    size_t size = 0;
    FILE *mem = ::open_memstream(&buf, &size);
    ASSERT_EQ(STDbg_WriteFile(set, mem, "mem.dbo"), 0);
    // WriteFile leaves a stream passed by the caller open. Closing it here is also what makes buf
    // and size final.
    std::fclose(mem);
    Bytes file(buf, buf + size);
    std::free(buf);
    EXPECT_EQ(texts(), "");

    // Cuts out n bytes from where the writer recorded the table, so n has to include the 8-byte
    // end mark. Offset 0 would mean that the table was not written.
    auto table = [&](int32_t t, size_t n) {
        int32_t off = set->tables[t].offset;
        EXPECT_GT(off, 0) << t;
        return Bytes(file.begin() + off, file.begin() + off + long(n));
    };
    // Syms: st, stm, sc, U32 address, TRIPLE of names, PAIR(index, extra).
    EXPECT_EQ(table(STDBG_SYMS, 4 * 12 + 8),
              cat({{11, 1, 11, 0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0x7E, 5, 0x7B}, // file, index 4
                   {6, 3, 1, 0, 0, 0, 0x10, 12, 0, 0, 2, 0x7E},             // f, aux 1
                   {8, 3, 1, 0, 0, 0, 0x18, 1, 0, 0, 2, 0x7E},              // f's End
                   {8, 1, 11, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 1, 0x7F},    // File End
                   mark()}));
    // AuxTypes and Auxs: entry 0, Isym 3, the procedure type word.
    EXPECT_EQ(table(STDBG_AUXTYPES, 3 + 8), cat({{0xFF, 4, 0}, mark()}));
    // Of the three words just the type word changes its bit layout, from 0x401B8 to 0x1C302000.
    // The Isym value 3 is written as it is, so the writer has to go by the entry's type.
    EXPECT_EQ(table(STDBG_AUXS, 12 + 8),
              cat({{0, 0, 0, 0, 0, 0, 0, 3, 0x1C, 0x30, 0x20, 0x00}, mark()}));
    // Files: names 2, 2, 6; lineEnd 6; extraIndex -1; procs 0..1; extra
    // word 0; language 7; extra byte 0.
    EXPECT_EQ(table(STDBG_FILES, 10 + 8), cat({{3, 0, 4, 7, 0x7F, 1, 1, 0, 7, 0}, mark()}));
    // Lines: line 4, offset 8, flags 0.
    EXPECT_EQ(table(STDBG_LINES, 3 + 8), cat({{4, 8, 0}, mark()}));
    // Procs: names 11, 11; two spare words; Syms 1..3; Lines 0..1; lines 3,
    // 3, 5; file 0; no frame; attribute 0; flags: label procedure.
    EXPECT_EQ(table(STDBG_PROCS, 15 + 8),
              cat({{12, 0, 0, 0, 2, 2, 1, 1, 4, 0, 2, 1, 0, 0, 1}, mark()}));
    // The file ends with the string pool and its marker.
    Bytes pool = {0, 0, 't', '.', 's', 0, '/', 't', '.', 's', 0, 'f', 0};
    EXPECT_EQ(table(STDBG_STRINGS, pool.size() + 8), cat({pool, mark()}));
    EXPECT_EQ(size_t(set->tables[STDBG_STRINGS].offset) + pool.size() + 8, file.size());
}

TEST(Writer, FileLayouts) {
    // Type-Info: language 7, basic type 6, tq0 2.
    EXPECT_EQ(STDbg_TypeInfoToFile(0x401B8u), 0x1C302000u);
    EXPECT_EQ(STDbg_TypeInfoToFile(1u << 0), 1u << 31);
    // Bits 1 and 2 keep their relative order here, going to 29 and 30. The ".dbg" writer's
    // dbg_type_to_file sends them to 30 and 29, so the two functions are not interchangeable,
    // although they agree on 0x401B8, where both bits are clear.
    EXPECT_EQ(STDbg_TypeInfoToFile(1u << 1), 1u << 29);
    EXPECT_EQ(STDbg_TypeInfoToFile(1u << 2), 1u << 30);
    EXPECT_EQ(STDbg_TypeInfoToFile(7u << 29), 7u);
    EXPECT_EQ(STDbg_MoreTypeInfoToFile(1u), 1u << 31);
    EXPECT_EQ(STDbg_MoreTypeInfoToFile(5u << 1), 5u << 28);
    EXPECT_EQ(STDbg_MoreTypeInfoToFile(3u << 13), 3u << 16);
    EXPECT_EQ(STDbg_MoreTypeInfoToFile(1u << 16), 1u << 15);
    // The fields of 1, 4 and 15 bits are laid out from the other end of a 20-bit value: bit 0 goes
    // to 19, the four bits from 1 go to 15, and the fifteen from 5 go to 0.
    EXPECT_EQ(STDbg_LineFlagsToFile(1u), 1u << 19);
    EXPECT_EQ(STDbg_LineFlagsToFile(0x7FFFu << 5), 0x7FFFu);
    EXPECT_EQ(STDbg_LineFlagsToFile(0xFu << 1), 0xFu << 15);
    EXPECT_EQ(STDbg_ProcFlagsToFile(1u << 3), 1u << 1);
    EXPECT_EQ(STDbg_ProcFlagsToFile(1u << 1), 1u << 2);
    // Just bits 1 to 3 move: 3 to 1, 1 to 2 and 2 to 3. In 0xF5 bit 2 is the one of these that is
    // set, so it becomes bit 3 and the rest stays: 0xF1 | 8 = 0xF9.
    EXPECT_EQ(STDbg_ProcFlagsToFile(0xF5u), 0xF1u | 1u << 3);
}

TEST(Writer, FailuresAreReported) {
    CaptureMessages cap;
    TempDir dir;
    STDbg *set = new_set(0);
    STDbg_BuildFinish(set);
    std::string bad = dir.file("no/such/dir/x.dbo");
    // The write returns 1 where success is 0, and reports the path at level 103. The folder is
    // missing, so opening fails before any table is written.
    EXPECT_EQ(STDbg_WriteFile(set, nullptr, bad.c_str()), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].level, 103u);
    EXPECT_EQ(messages()[0].text, "<libst>: failed to write \"" + bad + "\"");

    // A symbol whose fourth type byte is not 0 fails the write.
    messages().clear();
    set = new_set();
    set->magic = dbg_strdup("m");
    STDbgSymRec *s = STDbg_SymAdd(set, 1, 5, 0);
    // The mismatch is recorded in the file layer while the symbols are written. That gives two
    // messages: one from the file layer at level 3, then the writer's own at level 103.
    s->pad = 1;
    STDbg_BuildFinish(set);
    std::string path = dir.file("y.dbo");
    EXPECT_EQ(STDbg_WriteFile(set, nullptr, path.c_str()), 1);
    EXPECT_EQ(texts(), "3 Error while processing \"" + path + "\"|103 <libst>: failed to write \"" +
                           path + "\"|");
}

// ------------------------------------------------------------ link labels

TEST(LinkLabels, NamesAndEscapes) {
    // The first argument picks "bof" or "eof", and the two numbers become eight hexadecimal digits
    // each. Characters that a label cannot carry turn into the separator and two hexadecimal
    // digits, so '/' is .2F, ':' is .3A and '\\' is .5C.
    char *b = STDbg_LinkLabelMake(1, "obj/prog", "D:\\src", 0x3aa6b1f1u, 0, '.');
    char *e = STDbg_LinkLabelMake(0, "obj/prog", "D:\\src", 0x3aa6b1f1u, 1, '.');
    char *l = STDbg_LabelLinkName("obj/prog", "loop", '.');
    char *f = dbg_file_label('b', "obj/prog", "D:\\src");
    char *empty = STDbg_LinkLabelMake(1, "", "d", 0, 0, '.');
    EXPECT_STREQ(b, "..bof.obj.2Fprog..D.3A.5Csrc..3aa6b1f1..00000000");
    EXPECT_STREQ(e, "..eof.obj.2Fprog..D.3A.5Csrc..3aa6b1f1..00000001");
    EXPECT_STREQ(l, "loop..obj.2Fprog.");
    EXPECT_STREQ(f, "..bof.obj.2Fprog.D.3A.5Csrc");
    EXPECT_STREQ(empty, "..bof...d..00000000..00000000");
    // The labels are allocated for the caller, who has to release them with dbg_free.
    for (char *s : {b, e, l, f, empty})
        dbg_free(s);
    // A null object name or folder gives a null label, while an empty object name, as above, just
    // leaves its part of the label empty.
    EXPECT_EQ(STDbg_LinkLabelMake(1, nullptr, "d", 0, 0, '.'), nullptr);
    EXPECT_EQ(STDbg_LinkLabelMake(1, "o", nullptr, 0, 0, '.'), nullptr);
    EXPECT_EQ(STDbg_LabelLinkName(nullptr, "x", '.'), nullptr);

    char out[64];
    // The separator is escaped too, as .2E, so a dot from the name cannot be taken for one that
    // starts an escape. Bytes above 0x7F are treated as unsigned, which keeps the escape at two
    // digits.
    STDbg_NameEscape(out, "a_Z9.b\xe9", '.');
    EXPECT_STREQ(out, "a_Z9.2Eb.E9");
    // With no buffer the call just measures, so a caller can size one first. The 5 counts a, .2F
    // and b without the final NUL, which needs one byte more.
    EXPECT_EQ(dbg_name_escape("a/b", nullptr), 5u);
    EXPECT_EQ(dbg_name_escape("a/b", out), 5u);
    EXPECT_STREQ(out, "a.2Fb");
}

} // namespace
