// DWARF version 1 information of -g, read back from the object with a small
// reader of its own: the .debug entries (walked along their sibling
// references, which are relocations) and the 10-byte rows of .line.
#include <gtest/gtest.h>

#include <map>

#include "run_util.h"

using namespace asycp_test;

namespace {

// A relocated address, as section name plus offset. A field that has no relocation gets an empty
// section name, so a plain 0 never equals {".text", 0}, and comparing a Ref also proves that the
// relocation is there.
struct Ref {
    std::string section;
    uint32_t offset = 0;
    bool operator==(const Ref &o) const { return section == o.section && offset == o.offset; }
};

// One .debug entry. at is its byte offset in the section and length counts from there, its own
// 4-byte length word included. An attribute that the entry lacks leaves its Ref as {"", 0}.
struct Entry {
    uint32_t at = 0, length = 0;
    uint16_t tag = 0;
    std::string name;
    Ref low, high, sibling, stmt_list;
};

struct LineRow {
    uint32_t line;
    uint16_t pos;
    uint32_t delta;
};

// All parsing happens in the constructor. If either section is missing, every member stays empty,
// which check_frame catches by its first assertion.
struct Dwarf {
    std::vector<Entry> entries;  // in file order
    uint32_t line_length = 0;
    Ref line_base;
    std::vector<LineRow> rows;
    uint32_t debug_size = 0;

    explicit Dwarf(const Elf &e) {
        std::vector<Symbol> syms = e.symbols();
        // Maps the place of each relocated field to what it refers to: the section of the symbol,
        // and the symbol value plus addend. The sum is done in 32 unsigned bits, so a negative
        // addend wraps to the right offset.
        auto refs = [&](const std::string &rela) {
            std::map<uint32_t, Ref> m;
            for (const Reloc &r : e.relocs(rela)) {
                const Symbol &s = syms.at(r.sym);
                m[r.offset] = Ref{e.sections.at(s.shndx).name, uint32_t(s.value + uint32_t(r.addend))};
            }
            return m;
        };
        const Section *dbg = e.section(".debug");
        const Section *line = e.section(".line");
        if (!dbg || !line)
            return;
        std::map<uint32_t, Ref> drefs = refs(".rela.debug"), lrefs = refs(".rela.line");
        const std::vector<uint8_t> &d = dbg->data;
        debug_size = uint32_t(d.size());
        auto u16 = [](const std::vector<uint8_t> &b, uint32_t at) { return uint16_t(b[at] | b[at + 1] << 8); };
        // The top byte is widened to unsigned before the shift by 24, since as a plain int a value
        // of 0x80 or more would reach the sign bit.
        auto u32 = [](const std::vector<uint8_t> &b, uint32_t at) {
            return uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
        };
        // The walk goes from entry to entry by length alone and only records the sibling
        // references. That keeps the two independent, so check_frame can test one against the
        // other.
        for (uint32_t at = 0; at + 4 <= d.size();) {
            Entry en;
            en.at = at;
            en.length = u32(d, at);
            // The length includes its own 4 bytes, so a smaller one is malformed, and a length of
            // 0 would keep the loop on the same spot for good. Entries read before the break are
            // kept.
            if (en.length < 4 || at + en.length > d.size())
                break;
            uint32_t p = at + 4, end = at + en.length;
            // A null entry is only its length word, so there is no tag to read and tag stays 0.
            if (p + 2 <= end) {
                en.tag = u16(d, p);
                p += 2;
            }
            while (p + 2 <= end) {
                uint16_t attr = u16(d, p);
                p += 2;
                // The low four bits of an attribute code give the form of its value. Form 8 is a
                // string ended by a zero byte; everything else is read as four bytes, so a value
                // of another width would put all later attributes of the entry out of step.
                if ((attr & 0xF) == 8) {
                    std::string s;
                    while (p < end && d[p])
                        s.push_back(char(d[p++]));
                    // Steps over the zero byte. If the string ran to the end of the entry instead,
                    // p passes end and the attribute loop stops.
                    p++;
                    if (attr == 0x38)
                        en.name = s;
                } else {
                    // Relocations are keyed by the offset of the value itself, so the lookup has
                    // to come after the attribute code is skipped and before p moves on.
                    Ref r = drefs.count(p) ? drefs[p] : Ref{"", u32(d, p)};
                    p += 4;
                    if (attr == 0x12)
                        en.sibling = r;
                    else if (attr == 0x111)
                        en.low = r;
                    else if (attr == 0x121)
                        en.high = r;
                    else if (attr == 0x106)
                        en.stmt_list = r;
                }
            }
            entries.push_back(en);
            at = end;
        }
        const std::vector<uint8_t> &l = line->data;
        // The header is a 4-byte length and a 4-byte base address, the latter relocated at offset
        // 4. The rows start at 8.
        if (l.size() < 8)
            return;
        line_length = u32(l, 0);
        line_base = lrefs.count(4) ? lrefs[4] : Ref{"", u32(l, 4)};
        // A tail shorter than 10 bytes yields no row. check_frame notices it when line_length
        // disagrees with the row count.
        for (uint32_t at = 8; at + 10 <= l.size(); at += 10)
            rows.push_back({u32(l, at), u16(l, at + 4), u32(l, at + 6)});
    }
};

Dwarf dwarf_of(const std::string &src, RunResult &r) {
    r = assemble(src, {"-g"});
    return Dwarf(Elf(r.object));
}

// The compile unit, its sibling chain over all entries and the line table's
// frame hold for every source.
void check_frame(const Dwarf &dw, const std::string &what) {
    // ASSERT leaves only this helper, not the test that called it, so a caller still runs its own
    // checks after a failure here.
    ASSERT_FALSE(dw.entries.empty()) << what;
    const Entry &cu = dw.entries[0];
    EXPECT_EQ(cu.tag, 0x11) << what;
    EXPECT_EQ(cu.name, "t.s") << what;
    EXPECT_TRUE(cu.low == (Ref{".text", 0})) << what;
    EXPECT_TRUE(cu.stmt_list == (Ref{".line", 0})) << what;
    // The unit's sibling is the end of the section, not the next entry, because the unit encloses
    // all the others.
    EXPECT_TRUE(cu.sibling == (Ref{".debug", dw.debug_size})) << what;
    // Stops before the last entry, the null one, which has no sibling. Writing i + 1 < size avoids
    // subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < dw.entries.size(); i++)
        EXPECT_TRUE(dw.entries[i].sibling == (Ref{".debug", dw.entries[i + 1].at})) << what << " entry " << i;
    // A unit without children has no null entry either, so a lone compile unit is left out of this
    // check.
    if (dw.entries.size() > 1) {
        EXPECT_EQ(dw.entries.back().length, 4u) << what << ": a null entry ends the chain";
        EXPECT_EQ(dw.entries.back().at + 4, dw.debug_size) << what;
    }
    EXPECT_EQ(dw.line_length, 8 + 10 * dw.rows.size()) << what;
    EXPECT_TRUE(dw.line_base == (Ref{".text", 0})) << what;
    ASSERT_FALSE(dw.rows.empty()) << what;
    EXPECT_EQ(dw.rows.back().line, 0u) << what << ": the end row";
    for (const LineRow &row : dw.rows)
        EXPECT_EQ(row.pos, 0xFFFF) << what;
}

// Each nop takes 2 bytes, so the five of them lie at .text offsets 0, 2, 4, 6 and 8, and the code
// ends at 10.
TEST(Dwarf, FunctionsLabelsAndLines) {
    RunResult r;
    Dwarf dw = dwarf_of(" .bfunc \"f\"\n"   // 1
                        " nop\n"            // 2
                        "loc: nop\n"        // 3
                        " .efunc \"f\"\n"   // 4
                        " nop\n"            // 5: code outside: a function of its own
                        " .bfunc g\n"       // 6
                        " nop\n"            // 7
                        " .efunc g\n"       // 8
                        " .data\n"          // 9
                        "d: .word 1\n"      // 10
                        " .text\n"          // 11
                        "h:: nop\n",        // 12: a global label opens a function
                        r);
    ASSERT_EQ(r.status, 0) << r.err;
    check_frame(dw, "functions");
    std::vector<std::pair<uint16_t, std::string>> kinds;
    for (size_t i = 1; i + 1 < dw.entries.size(); i++)
        kinds.push_back({dw.entries[i].tag, dw.entries[i].name});
    // Tag 6 is a subroutine and tag 10 a label. The global label h gives both, the label first,
    // while d in .data gives a label only.
    EXPECT_EQ(kinds, (std::vector<std::pair<uint16_t, std::string>>{
                         {6, "f"}, {10, "loc"}, {6, "__dbg_fn2"}, {6, "g"}, {10, "d"}, {10, "h"}, {6, "h"}}));
    // Each function starts where the one before it ended.
    struct Range {
        // Index into dw.entries, one more than the place in kinds because entry 0 is the compile
        // unit.
        size_t entry;
        uint32_t low, high;
    } ranges[] = {{1, 0, 4}, {3, 4, 6}, {4, 6, 8}, {7, 8, 10}};
    for (const Range &g : ranges) {
        EXPECT_TRUE(dw.entries[g.entry].low == (Ref{".text", g.low})) << dw.entries[g.entry].name;
        EXPECT_TRUE(dw.entries[g.entry].high == (Ref{".text", g.high})) << dw.entries[g.entry].name;
    }
    EXPECT_TRUE(dw.entries[2].low == (Ref{".text", 2}));
    EXPECT_TRUE(dw.entries[5].low == (Ref{".data", 0}));
    std::vector<std::pair<uint32_t, uint32_t>> rows;
    for (const LineRow &row : dw.rows)
        rows.push_back({row.line, row.delta});
    // Opening a function adds a row besides the one of the instruction. .bfunc has a line of its
    // own (1 and 6), but a function opened by the code itself shares the instruction's line, hence
    // 5 and 12 twice. Lines without code, such as 4 and 10, have no row, and the end row holds the
    // total size.
    EXPECT_EQ(rows, (std::vector<std::pair<uint32_t, uint32_t>>{
                        {1, 0}, {2, 0}, {3, 2}, {5, 4}, {5, 4}, {6, 6}, {7, 6}, {12, 8}, {12, 8}, {0, 10}}));
}

TEST(Dwarf, CodeWithoutFunctionsAndEmptyFiles) {
    RunResult r;
    Dwarf dw = dwarf_of(" .data\n .word 0\n .text\n nop\n nop\n", r);
    ASSERT_EQ(r.status, 0) << r.err;
    check_frame(dw, "no .bfunc");
    // The compile unit, one generated function around the two nops, and the null entry.
    ASSERT_EQ(dw.entries.size(), 3u);
    EXPECT_EQ(dw.entries[1].name, "__dbg_fn1");
    EXPECT_TRUE(dw.entries[1].low == (Ref{".text", 0}));
    std::vector<std::pair<uint32_t, uint32_t>> rows;
    for (const LineRow &row : dw.rows)
        rows.push_back({row.line, row.delta});
    EXPECT_EQ(rows, (std::vector<std::pair<uint32_t, uint32_t>>{{4, 0}, {4, 0}, {5, 2}, {0, 4}}));

    dw = dwarf_of(" .data\n .word 0\n", r);
    ASSERT_EQ(r.status, 0) << r.err;
    check_frame(dw, "no code");
    ASSERT_EQ(dw.entries.size(), 1u) << "the compile unit is followed directly by its end";
    // Without code only the end row is left.
    EXPECT_EQ(dw.rows.size(), 1u);
}

// The .text end of every function, by name.
std::map<std::string, Ref> function_ends(const Dwarf &dw) {
    // Only tag 6 counts, as a label may share the function's name and has no end. A name asked for
    // but absent yields an empty Ref, which fails the comparison.
    std::map<std::string, Ref> ends;
    for (const Entry &e : dw.entries)
        if (e.tag == 6)
            ends[e.name] = e.high;
    return ends;
}

TEST(Dwarf, FunctionsEndInTextAndSeveralSourcesMakeOneUnit) {
    RunResult r;
    // A function still open when its file ends in .data ends in .text.
    Dwarf dw = dwarf_of(" .text\nf:: nop\n nop\n .data\n .word 1\n", r);
    ASSERT_EQ(r.status, 0) << r.err;
    check_frame(dw, "ends in .data");
    EXPECT_TRUE(function_ends(dw)["f"] == (Ref{".text", 4}));

    // Two sources: one compile unit over both, the functions of each.
    std::string dir = scratch_dir();
    {
        // The inner block closes the stream, and so flushes the file, before the assembler reads
        // it.
        std::ofstream f(dir + "/a.s", std::ios::binary);
        f << " .text\ng:: nop\n .data\n .word 2\n";
    }
    r = assemble(" .text\nh:: nop\n nop\n", {"-g", dir + "/a.s"});
    // The directory goes before the status is asserted, so a failing run does not leave it behind.
    // The result of the removal does not affect the test.
    std::string cleanup = "rm -rf '" + dir + "'";
    if (std::system(cleanup.c_str()) != 0) {
    }
    ASSERT_EQ(r.status, 0) << r.err;
    Dwarf two{Elf(r.object)};
    check_frame(two, "two sources");
    std::map<std::string, Ref> ends = function_ends(two);
    EXPECT_TRUE(ends["g"] == (Ref{".text", 2}));
    // h holds 4 bytes of code and ends at 6, so it starts at 4: the 2 bytes of g are followed by 2
    // of padding, which do not count towards g.
    EXPECT_TRUE(ends["h"] == (Ref{".text", 6}));
    EXPECT_EQ(two.rows.back().delta, 6u) << "the line table ends after the last source";
}

TEST(Dwarf, RenamedTextSectionsAndSideFileOptions) {
    RunResult r;
    Dwarf dw = dwarf_of(" .section code, \"ax\"\nf:: nop\n .bfunc \"g\"\n nop\n", r);
    ASSERT_EQ(r.status, 0) << r.err;
    size_t warnings = 0;
    // Counts the occurrences, moving one character past each match. Both f and g would open a
    // function here, yet one warning is expected.
    for (size_t at = 0; (at = r.err.find("not supported for renamed .text sections", at)) != std::string::npos; at++)
        warnings++;
    EXPECT_EQ(warnings, 1u) << r.err;
    for (const Entry &e : dw.entries)
        EXPECT_NE(e.tag, 6) << "no subroutine entries";
    // Two instructions and the end row. No function is opened, so no row is doubled.
    EXPECT_EQ(dw.rows.size(), 3u) << "line rows all the same";
    // A second text section with code ends the debug information.
    r = assemble(" nop\n .section more, \"ax\"\n nop\n", {"-g"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("multiple text sections in one file; debug information eliminated for this file"),
              std::string::npos)
        << r.err;
    // -dbg and -dbo replace the DWARF sections.
    for (const char *o : {"-dbg", "-dbo"}) {
        r = assemble(" nop\n", {"-g", o});
        EXPECT_EQ(r.status, 0) << o << r.err;
        EXPECT_EQ(Elf(r.object).section(".debug"), nullptr) << o;
    }
}

} // namespace
