// The ".dbg" symbol file writer: a small set of tables against the bytes
// decoded by hand, the type-word rewriting and the failure paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "dbgfile.h"

using namespace asycp;
using Bytes = std::vector<uint8_t>;

namespace {

struct Out {
    Bytes b;
    Out &w16(uint32_t v) {
        b.push_back(uint8_t(v >> 8));
        b.push_back(uint8_t(v));
        return *this;
    }
    Out &w32(uint32_t v) { return w16(v >> 16).w16(v); }
    Out &text(const char *s, size_t n) {
        b.insert(b.end(), s, s + n);
        return *this;
    }
};

// A file with one procedure f at 0x10..0x18 and one line record, as the
// symbol-file side fills the tables.
dbg_tables sample() {
    dbg_tables t;
    const char pool[] = "\0t.s\0f"; // "" at 0, "t.s" at 1, "f" at 5
    t.pool.assign(pool, pool + sizeof pool);
    t.syms = {{0, -1, 0, 0},
              {1, 0, dbg_sym_type(11, 1), 5},
              {5, 0x10, dbg_sym_type(6, 1), 2},
              {0, 0x18, dbg_sym_type(8, 1), 2},
              {0, 0x20, dbg_sym_type(8, 1), 1}};
    t.aux = {0, 0x1B8, 4, 0x401B8};
    t.fdr = {{0, 3, 0, 1, 1, 5, 0, 4, 1, 1, 1, 0, -1}};
    t.pdrs = {{2, 3, 0, 1, 2, 0, 0, -1}};
    t.pfrs = {{5, 0}};
    t.lines = {{4, 8}};
    dbg_hdr &h = t.hdr;
    h.magic = 1;
    h.vstamp = 0x108 << 7;
    h.ipdMax = 1;
    h.ifdMax = 1;
    h.ilineMax = 1;
    h.issMax = 7;
    h.isymMax = 5;
    h.isymGl = 5;
    h.isymGlMax = 5;
    h.iauxMax = 4;
    h.fDbg = 1;
    h.revision = 10;
    return t;
}

// The file written into a stream of the caller.
Bytes write_to_memory(dbg_tables &t) {
    FILE *f = std::tmpfile();
    EXPECT_EQ(dbg_write_file(f, "tmp.dbg", &t), 1);
    Bytes b;
    std::rewind(f);
    for (int c; (c = std::fgetc(f)) != EOF;)
        b.push_back(uint8_t(c));
    std::fclose(f);
    return b;
}

TEST(SymbolFile, SmallFileByteForByte) {
    dbg_tables t = sample();
    Bytes got = write_to_memory(t);

    Out e;
    // Header: magic, vstamp 0x8400, no sections, little-endian object.
    e.w16(1).w16(0x8400).w16(0).w16(0).w16(0).w16(0);
    e.w32(399).w32(0).w32(0);    // cbSecOffset, reserved, entry point
    e.w32(1).w32(351);           // procedures
    e.w32(1).w32(299);           // file descriptor
    e.w32(1).w32(391);           // lines
    e.w32(7).w32(196);           // string pool
    e.w32(5).w32(203);           // symbols
    e.w32(5).w32(5);             // isymGl, isymGlMax
    e.w32(4).w32(283);           // aux words
    for (int i = 0; i < 8; ++i)  // td, hd, dd, as
        e.w32(0);
    e.w32(383).w32(0).w32(0);    // procedure names, cbFiOffset, ifiMax
    e.w32(0).w32(0).w32(0).w32(0); // reserved, static calls
    e.w32(1).w32(0).w32(0).w32(10).w32(0).w32(0); // fDbg .. reserved
    for (int i = 0; i < 8; ++i)
        e.w32(0);
    ASSERT_EQ(e.b.size(), 196u);
    e.text("\0t.s\0f", 7);
    e.w32(0).w32(0xFFFFFFFF).w32(0).w32(0);
    e.w32(1).w32(0).w32(0x2C200000).w32(5);
    e.w32(5).w32(0x10).w32(0x18200000).w32(2);
    e.w32(0).w32(0x18).w32(0x20200000).w32(2);
    e.w32(0).w32(0x20).w32(0x20200000).w32(1);
    // The file-start type word keeps its memory layout; the procedure's is
    // rewritten.
    e.w32(0).w32(0x1B8).w32(4).w32(0x1C302000);
    for (uint32_t w : {0u, 3u, 0u, 1u, 1u, 5u, 0u, 4u, 1u, 1u, 1u, 0u, 0xFFFFFFFFu})
        e.w32(w);
    e.w32(2).w32(3).w32(0).w32(1).w32(2).w32(0).w32(0).w32(0xFFFFFFFF);
    e.w32(5).w32(0);
    e.w32(4).w32(8);
    EXPECT_EQ(got, e.b);

    // Written again (the next source file), the word is not rewritten twice.
    Bytes again = write_to_memory(t);
    EXPECT_EQ(again, got);
}

TEST(SymbolFile, TypeWordsAndDescriptorForms) {
    EXPECT_EQ(dbg_type_to_file(0x401B8u), 0x1C302000u);
    EXPECT_EQ(dbg_type_to_file(0x1u << 1), 1u << 30); // fIsAddr
    EXPECT_EQ(dbg_type_to_file(0x1u << 2), 1u << 29);
    EXPECT_EQ(dbg_type_to_file(0x7u << 13), 0x7u << 16);

    // A basic type of 18 carries a continuation word, rewritten as well;
    // parameters (type 3) name their word directly, End symbols none.
    dbg_tables t = sample();
    t.syms = {{0, 0, dbg_sym_type(3, 1), 0}, {0, 0, dbg_sym_type(8, 1), 1}};
    t.aux = {18u << 6, 1u, 1u};
    t.pdrs.clear();
    t.pfrs.clear();
    t.lines.clear();
    Bytes got = write_to_memory(t);
    size_t aux = 196 + t.pool.size() + 2 * 16;
    auto word = [&](size_t at) {
        return uint32_t(got[at]) << 24 | uint32_t(got[at + 1]) << 16 | uint32_t(got[at + 2]) << 8 |
               got[at + 3];
    };
    EXPECT_EQ(word(aux), 18u << 19);
    EXPECT_EQ(word(aux + 4), 1u << 31);
    EXPECT_EQ(word(aux + 8), 1u); // not referred to: memory layout

    // An old revision leaves the mode word out of the descriptors.
    dbg_tables old = sample();
    old.hdr.revision = 9;
    size_t full = write_to_memory(t = sample()).size();
    EXPECT_EQ(write_to_memory(old).size(), full - 4);
}

TEST(SymbolFile, EmptyProcedureTablesAndOpenFailure) {
    dbg_tables t = sample();
    t.pdrs.clear();
    t.pfrs.clear();
    t.hdr.ipdMax = 0;
    Bytes got = write_to_memory(t);
    EXPECT_EQ(t.hdr.cbPdOffset, t.hdr.cbPfOffset);
    EXPECT_EQ(t.hdr.cbPfOffset, t.hdr.cbLineOffset);
    EXPECT_EQ(t.hdr.cbSymOffset, 196u + 7u); // right after the pool, unaligned
    EXPECT_EQ(got.size(), t.hdr.cbSecOffset);

    char tmpl[] = "/tmp/asycp_dbgfile_XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    std::string path = dir + "/out.dbg";
    EXPECT_EQ(dbg_write_file(nullptr, path.c_str(), &t), 1);
    std::ifstream in(path, std::ios::binary);
    Bytes disk((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(disk, got);
    ::unlink(path.c_str());
    ::rmdir(dir.c_str());
    EXPECT_EQ(dbg_write_file(nullptr, (dir + "/gone/out.dbg").c_str(), &t), 0);
}

} // namespace
