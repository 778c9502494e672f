// The ".dbg" symbolic debug file written with -dbg: a 196-byte header and
// seven tables (strings, symbols, aux words, file descriptor, procedure
// descriptors, procedure names, lines), every number big-endian.
#pragma once
#include <cstdint>
#include <cstdio>
#include <vector>

namespace asycp {

struct dbg_hdr {
    uint16_t magic;
    uint16_t vstamp;
    uint16_t secMax;
    uint16_t fBigEndian;
    uint16_t fExclIncl;
    uint32_t cbSecOffset;
    uint32_t entrypoint;
    uint32_t ipdMax;
    uint32_t cbPdOffset;
    uint32_t ifdMax;
    uint32_t cbFdOffset;
    uint32_t ilineMax;
    uint32_t cbLineOffset;
    uint32_t issMax;
    uint32_t cbSsOffset;
    uint32_t isymMax;
    uint32_t cbSymOffset;
    uint32_t isymGl;
    uint32_t isymGlMax;
    uint32_t iauxMax;
    uint32_t cbAuxOffset;
    uint32_t itdMax;
    uint32_t cbTdOffset;
    uint32_t ihdMax;
    uint32_t cbHdOffset;
    uint32_t iddMax;
    uint32_t cbDdOffset;
    uint32_t iasMax;
    uint32_t cbAsOffset;
    uint32_t cbPfOffset;
    uint32_t cbFiOffset;
    uint32_t ifiMax;
    uint32_t iStCallMax;
    uint32_t cbStCallOffset;
    uint32_t fDbg;
    uint32_t specialCh;
    uint32_t revision;
};
constexpr uint32_t DBG_HDR_SIZE = 196;

struct dbg_symr {
    uint32_t iss;
    int32_t value;
    uint32_t type; // symbol type in bits 31-26, storage class in bits 25-21
    int32_t index;
};

inline uint32_t dbg_sym_type(uint32_t st, uint32_t sc) { return (st & 63u) << 26 | (sc & 31u) << 21; }
inline uint32_t dbg_sym_st(const dbg_symr &s) { return s.type >> 26; }

struct dbg_fdr {
    int32_t word[13];
};

struct dbg_pdr {
    int32_t isymBegin;
    int32_t isymEnd;
    int32_t ilineBegin;
    int32_t ilineEnd;
    int32_t isymBegin2;
    uint32_t mode; // bits 0-17
    int32_t zero;
    int32_t last; // -1
};

struct dbg_pfr {
    uint32_t iss;
    uint32_t zero;
};

struct dbg_liner {
    int32_t line;
    int32_t offset;
};

// The tables of the symbol file, kept for the whole run.
struct dbg_tables {
    dbg_hdr hdr{};
    std::vector<char> pool;
    std::vector<dbg_symr> syms;
    std::vector<uint32_t> aux;
    // One flag per aux word: already rewritten into the file layout.
    std::vector<uint8_t> auxRewritten;
    dbg_fdr fdr{};
    std::vector<dbg_pdr> pdrs;
    std::vector<dbg_pfr> pfrs;
    std::vector<dbg_liner> lines;
};

// Type word of the symbol file: memory layout to file layout.
uint32_t dbg_type_to_file(uint32_t word);
void dbg_write_header(FILE *stream, const dbg_hdr *hdr);
// Gives 1 when the file was written, 0 when no stream could be had.
int dbg_write_file(FILE *stream, const char *path, dbg_tables *tables);

} // namespace asycp
