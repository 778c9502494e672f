// The debug side files: the ".dbg" symbol file read back with a reader of
// its own (big-endian header and tables), and the ".dbo" debug object with
// its link labels in the object.
#include <gtest/gtest.h>

#include "run_util.h"

using namespace asycp_test;

namespace {

// One 16-byte symbol record. What index means depends on the kind: an End symbol holds the number
// of its begin symbol, while a procedure holds a position in the aux table.
struct DbgSym {
    std::string name;
    int32_t value;
    uint32_t st, sc;
    int32_t index;
};
struct DbgProc {
    int32_t begin, end, line_begin, line_end, begin2;
};
// Reads the whole file in the constructor and keeps the tables as plain vectors for the tests to
// compare. Values are read big-endian whatever the target is; the field big only records what the
// header says about it.
struct DbgFile {
    bool ok = false;
    uint16_t magic = 0, vstamp = 0, big = 0;
    uint32_t revision = 0, fdbg = 0;
    std::vector<DbgSym> syms;
    std::vector<uint32_t> aux;
    std::vector<int32_t> fdr;
    std::vector<DbgProc> procs;
    std::vector<std::string> proc_names;
    std::vector<std::pair<int32_t, int32_t>> lines;

    explicit DbgFile(const std::string &bytes) {
        // Bytes past the end read as 0, so a wrong offset in the header gives wrong values and not
        // a crash.
        auto b = [&](size_t at) { return at < bytes.size() ? uint8_t(bytes[at]) : 0; };
        auto u16 = [&](size_t at) { return uint16_t(b(at) << 8 | b(at + 1)); };
        auto u32 = [&](size_t at) {
            return uint32_t(b(at)) << 24 | uint32_t(b(at + 1)) << 16 | uint32_t(b(at + 2)) << 8 | b(at + 3);
        };
        // Word 35, the last header word used, ends at byte 156, so this minimum covers every
        // header read below. A shorter or missing file leaves ok false and the tables empty.
        if (bytes.size() < 196)
            return;
        ok = true;
        magic = u16(0);
        vstamp = u16(2);
        big = u16(6);
        // Counts and file offsets are header words that start at byte 12: word(3) is read at byte
        // 24.
        auto word = [&](int i) { return u32(12 + 4 * size_t(i)); };
        uint32_t npd = word(3), pd = word(4), fd = word(6), nline = word(7), line = word(8);
        uint32_t ss = word(10), nsym = word(11), sym = word(12), naux = word(15), aux_at = word(16);
        uint32_t pf = word(25);
        fdbg = word(32);
        revision = word(35);
        // String positions count from the start of the string table at ss, and each string ends at
        // a zero byte.
        auto str = [&](uint32_t iss) {
            std::string s;
            for (size_t at = ss + iss; at < bytes.size() && bytes[at]; at++)
                s.push_back(bytes[at]);
            return s;
        };
        for (uint32_t i = 0; i < nsym; i++) {
            size_t at = sym + 16 * i;
            uint32_t type = u32(at + 8);
            // The type word packs st in its top 6 bits and sc in the next 5: 0x14200000 gives st 5
            // and sc 1.
            syms.push_back({str(u32(at)), int32_t(u32(at + 4)), type >> 26, (type >> 21) & 31,
                            int32_t(u32(at + 12))});
        }
        for (uint32_t i = 0; i < naux; i++)
            aux.push_back(u32(aux_at + 4 * i));
        // Only the first file descriptor is read, which is enough for tests that assemble one
        // source.
        for (int i = 0; i < 13; i++)
            fdr.push_back(int32_t(u32(fd + 4 * size_t(i))));
        for (uint32_t i = 0; i < npd; i++) {
            // A procedure record takes 32 bytes, of which the first five words are kept. The name
            // comes from a separate table at pf, with 8 bytes per procedure in the same order.
            size_t at = pd + 32 * i;
            procs.push_back({int32_t(u32(at)), int32_t(u32(at + 4)), int32_t(u32(at + 8)),
                             int32_t(u32(at + 12)), int32_t(u32(at + 16))});
            proc_names.push_back(str(u32(pf + 8 * i)));
        }
        // Each record is a pair of source line and code offset.
        for (uint32_t i = 0; i < nline; i++)
            lines.push_back({int32_t(u32(line + 8 * i)), int32_t(u32(line + 8 * i + 4))});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> r;
        // Names that begin with ".." have a tail that the tests do not fix, so they are cut to
        // five characters, such as "..bof".
        for (const DbgSym &s : syms)
            r.push_back(s.name.rfind("..", 0) == 0 ? s.name.substr(0, 5) : s.name);
        return r;
    }
};

// Assembles with -dbg and reads t.dbg back.
DbgFile dbg_of(const std::string &src, std::vector<std::string> opts, RunResult &r) {
    // assemble removes its own folder before it returns, so the symbol file goes to a second one.
    // The full path also holds after the child changes its directory.
    std::string keep = scratch_dir();
    opts.insert(opts.begin(), "-dbg=" + keep + "/t.dbg");
    r = assemble(src, opts);
    // The file must be read before the folder is removed. If the run failed and wrote nothing, ok
    // stays false, so callers check r.status first.
    DbgFile f(slurp(keep + "/t.dbg"));
    std::string cmd = "rm -rf '" + keep + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
    return f;
}

// Values of the st field that the expected lists below use.
enum { ST_NIL = 0, ST_LABEL = 5, ST_PROC = 6, ST_END = 8, ST_FILE = 11 };

TEST(SymbolFile, LabelsProceduresAndLines) {
    RunResult r;
    // Each nop takes 2 bytes, so start is at 0, f at 2 and g at 6. The label d in .data gets no
    // entry in the symbol file.
    DbgFile f = dbg_of("start: nop\n"      // 1: code before the first procedure
                       "f:: nop\n"         // 2: a global label becomes a procedure
                       " nop\n"            // 3
                       " .efunc f\n"       // 4
                       " .bfunc \"g\"\n"   // 5: f is closed a second time
                       " nop\n"            // 6
                       " .data\n"
                       "d: .word 1\n",
                       {}, r);
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(f.magic, 1);
    EXPECT_EQ(f.vstamp, 0x8400);
    EXPECT_EQ(f.revision, 10u);
    EXPECT_EQ(f.fdbg, 1u);
    // The end-of-file label passes through the label handler like any label.
    EXPECT_EQ(f.names(), (std::vector<std::string>{"", "t.s", "..bof", "start", "f", "", "", "g", "..eof", "", ""}));
    std::vector<uint32_t> kinds;
    for (const DbgSym &s : f.syms)
        kinds.push_back(s.st);
    EXPECT_EQ(kinds, (std::vector<uint32_t>{ST_NIL, ST_FILE, ST_LABEL, ST_LABEL, ST_PROC, ST_END,
                                            ST_END, ST_PROC, ST_LABEL, ST_END, ST_END}));
    EXPECT_EQ(f.syms[0].value, -1);
    EXPECT_EQ(f.syms[1].index, 11) << "one past the file's End symbol";
    EXPECT_EQ(f.fdr[0], 2) << "the first label is the begin-of-file label";
    EXPECT_EQ(f.fdr[3], 2);
    // Symbols 0 to 8 exist when the closing begins; the End symbols of g and of the file then
    // follow as 9 and 10.
    EXPECT_EQ(f.fdr[1], 9) << "the count when the closing began";
    EXPECT_EQ(f.fdr[5], 11);
    // f: begin symbol 4; its descriptor names the second End symbol.
    ASSERT_EQ(f.procs.size(), 2u);
    EXPECT_EQ(f.proc_names, (std::vector<std::string>{"f", "g"}));
    EXPECT_EQ(f.procs[0].begin, 4);
    EXPECT_EQ(f.procs[0].begin2, 4);
    // Symbol 5 is the End from .efunc and symbol 6 the one that .bfunc "g" adds; the later one
    // wins.
    EXPECT_EQ(f.procs[0].end, 6);
    EXPECT_EQ(f.syms[6].index, 4) << "an End symbol names its begin symbol";
    // For a procedure symbol, index is a position in aux, where the end word comes first and the
    // type word right after it.
    EXPECT_EQ(f.aux.at(size_t(f.syms[4].index)), 7u) << "End index word: one past the End symbol";
    EXPECT_EQ(f.aux.at(size_t(f.syms[4].index) + 1), 0x1C302000u) << "the procedure type word";
    EXPECT_EQ(f.aux.at(1), 0x1B8u) << "the file-start type word keeps its memory layout";
    EXPECT_EQ(f.syms[4].value, 2);
    EXPECT_EQ(f.syms[7].value, 6);
    // Lines: offsets from the procedure's start, one above the address before
    // the first procedure.
    EXPECT_EQ(f.lines, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 0}, {3, 2}, {6, 0}}));
    // line_begin is a position in the line table and not a source line: record 1 is {2, 0} and
    // record 3 is {6, 0}.
    EXPECT_EQ(f.procs[0].line_begin, 1);
    EXPECT_EQ(f.procs[1].line_begin, 3);
}

TEST(SymbolFile, UnderscoresRepeatedLinesAndEmptyFiles) {
    RunResult r;
    DbgFile f = dbg_of(" .macro two\n nop\n nop\n .endm\n"
                       "_f:: two\n",
                       {"-cg_underscore", "-b"}, r);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(f.big, 1);
    EXPECT_EQ(f.proc_names, (std::vector<std::string>{"f"}));
    EXPECT_EQ(f.names(), (std::vector<std::string>{"", "t.s", "..bof", "f", "..eof", "", ""}));
    EXPECT_EQ(f.lines.size(), 1u) << "two statements of one line give one record";

    // Without code or labels in .text there is no "..bof" symbol, but the end-of-file label is
    // still made.
    f = dbg_of(" .data\n .word 0\n", {}, r);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(f.names(), (std::vector<std::string>{"", "t.s", "..eof", ""}));
    Elf e(r.object);
    // Stays false when the label is missing too, so the check below covers both its presence and
    // its section.
    bool eof_in_text = false;
    for (const Symbol &s : e.symbols())
        if (s.name.rfind("..eof.", 0) == 0)
            eof_in_text = e.sections.at(s.shndx).name == ".text";
    EXPECT_TRUE(eof_in_text) << "the end-of-file label goes to .text";
}

// The debug object: its magic string is the first begin link label, which
// the object defines as a global label, and the pairs are numbered per pass.
TEST(DebugObject, LinkLabelsAndMagic) {
    // This folder outlives the runs of assemble, which remove only their own. The three runs write
    // to the same path, so each result must be read before the next run.
    std::string dir = scratch_dir();
    RunResult r = assemble(" .bfunc f\nl: nop\n nop\n .efunc f\n .data\n .word 1\n .text\n .bfunc g\n nop\n",
                           {"-dbo=" + dir + "/t.dbo"});
    ASSERT_EQ(r.status, 0) << r.err;
    std::string dbo = slurp(dir + "/t.dbo");
    std::vector<std::string> labels;
    // symbols() returns its vector by value, so the loop can go on using it after the temporary
    // Elf is gone.
    for (const Symbol &s : Elf(r.object).symbols())
        if (s.name.rfind("..", 0) == 0)
            labels.push_back(s.name);
    // One pair: the switch back to .text with a new procedure stays in it.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].substr(0, 6), "..bof.");
    EXPECT_EQ(labels[1].substr(0, 6), "..eof.");
    // The label ends in two dots and the eight-digit number of the pair, which starts at 0.
    EXPECT_EQ(labels[0].substr(labels[0].size() - 10), "..00000000");
    EXPECT_NE(dbo.find(labels[0]), std::string::npos) << "the magic string";
    for (const char *name : {"f", "g", "t.s"})
        EXPECT_NE(dbo.find(std::string(1, '\0') + name + '\0'), std::string::npos) << name;

    // A second text section closes the pair and opens another.
    r = assemble(" .bfunc f\n nop\n .section more, \"ax\"\n .bfunc g\n nop\n", {"-dbo=" + dir + "/t.dbo"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("multiple text sections"), std::string::npos) << r.err;
    labels.clear();
    for (const Symbol &s : Elf(r.object).symbols())
        if (s.name.rfind("..", 0) == 0)
            labels.push_back(s.name.substr(0, 6) + s.name.substr(s.name.size() - 8));
    EXPECT_EQ(labels, (std::vector<std::string>{"..bof.00000000", "..eof.00000000", "..bof.00000001",
                                                "..eof.00000001"}));

    // No procedure or label in a text section: no link label, and the magic
    // string names the source.
    r = assemble(" .data\nd: .word 1\n", {"-dbo=" + dir + "/t.dbo"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(slurp(dir + "/t.dbo").find("empty_file_t"), std::string::npos);
    for (const Symbol &s : Elf(r.object).symbols())
        EXPECT_NE(s.name.rfind("..", 0), 0u) << s.name;
    std::string cmd = "rm -rf '" + dir + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
}

} // namespace
