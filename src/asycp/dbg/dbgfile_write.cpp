// Writer of the ".dbg" symbolic debug file.
#include "dbgfile.h"

#include "dbg_host.h"
#include "libst.h"

namespace asycp {

namespace {

// Writes the symbol tables as big-endian data, byte by byte, so the host's byte order does not
// matter. dbg_write_file puts out a provisional header to reserve its space, notes the offset of
// each table as it reaches it, then seeks back and writes the header again. Symbols must be
// written before the aux words, because the walk over the symbols converts the aux words they
// refer to. Only offsets are filled in here; the counts must already be in the header.
void put16(FILE *f, uint32_t v) {
    std::fputc(int((v >> 8) & 0xFF), f);
    std::fputc(int(v & 0xFF), f);
}

void put32(FILE *f, uint32_t v) {
    put16(f, v >> 16);
    put16(f, v);
}

// The width must stay below 32, or the shift is undefined.
uint32_t bits(uint32_t w, int from, int width) { return (w >> from) & ((1u << width) - 1u); }

int32_t tell(FILE *f) { return int32_t(std::ftell(f)); }

// Rewrites aux word i (and a continuation after it) into the file layout
// once for the whole run.
void rewrite_aux(dbg_tables *t, int32_t i) {
    while (i >= 0 && size_t(i) < t->aux.size()) {
        if (t->auxRewritten.size() < t->aux.size())
            t->auxRewritten.resize(t->aux.size(), 0);
        // Several symbols can refer to one aux word, and a second conversion would scramble it.
        // Its continuation was followed the first time.
        if (t->auxRewritten[size_t(i)])
            return;
        uint32_t w = t->aux[size_t(i)];
        t->aux[size_t(i)] = dbg_type_to_file(w);
        t->auxRewritten[size_t(i)] = 1;
        // Tests the saved memory-layout word, as the stored one has already changed.
        if (bits(w, 6, 7) != 18)
            return;
        ++i; // the continuation word
    }
}

// The symbol type decides how index leads to an aux word and which value means none. Type 6 skips
// one word, so index 8 converts aux word 9, and -1 means none; for the last group 0 means none.
void rewrite_for(dbg_tables *t, const dbg_symr &s) {
    uint32_t st = dbg_sym_st(s);
    if ((st >= 1 && st <= 4) || st == 10) {
        rewrite_aux(t, s.index);
    } else if (st == 6) {
        if (s.index != -1)
            rewrite_aux(t, s.index + 1);
    } else if (st == 9 || st == 15 || (st >= 20 && st <= 23)) {
        if (s.index != 0)
            rewrite_aux(t, s.index);
    }
}

} // namespace

uint32_t dbg_type_to_file(uint32_t w) {
    // The layout of the .dbo Type-Info word with memory bits 1 and 2 going
    // to file bits 30 and 29 (there: 29 and 30).
    uint32_t swapped = (w & ~6u) | (w & 2u) << 1 | (w & 4u) >> 1;
    return STDbg_TypeInfoToFile(swapped);
}

// The size must stay at DBG_HDR_SIZE: six 16-bit values, 38 words and 8 zero words give 12 + 152 +
// 32 = 196 bytes.
void dbg_write_header(FILE *f, const dbg_hdr *h) {
    put16(f, h->magic);
    put16(f, h->vstamp);
    put16(f, h->secMax);
    put16(f, h->fBigEndian);
    put16(f, h->fExclIncl);
    put16(f, 0);
    const uint32_t words[] = {h->cbSecOffset, 0,           h->entrypoint,  h->ipdMax,
                              h->cbPdOffset,  h->ifdMax,   h->cbFdOffset,  h->ilineMax,
                              h->cbLineOffset, h->issMax,  h->cbSsOffset,  h->isymMax,
                              h->cbSymOffset, h->isymGl,   h->isymGlMax,   h->iauxMax,
                              h->cbAuxOffset, h->itdMax,   h->cbTdOffset,  h->ihdMax,
                              h->cbHdOffset,  h->iddMax,   h->cbDdOffset,  h->iasMax,
                              h->cbAsOffset,  h->cbPfOffset, h->cbFiOffset, h->ifiMax,
                              0,              0,           h->iStCallMax,  h->cbStCallOffset,
                              h->fDbg,        h->specialCh, 0,             h->revision,
                              0,              0};
    for (uint32_t w : words)
        put32(f, w);
    for (int i = 0; i < 8; ++i)
        put32(f, 0);
}

// With a null stream the file is opened and closed here; a caller's stream is only flushed and
// stays open. It must be seekable and stand at position 0, since offsets are absolute and the
// final header goes to the file start.
int dbg_write_file(FILE *stream, const char *path, dbg_tables *t) {
    bool own = !stream;
    if (own)
        stream = path ? dbg_hooks.open_file(path, "wb") : nullptr;
    if (!stream)
        return 0;
    dbg_hdr &h = t->hdr;
    dbg_write_header(stream, &h);

    h.cbSsOffset = uint32_t(tell(stream));
    std::fwrite(t->pool.data(), 1, t->pool.size(), stream);

    // No padding follows the pool: with 10 pool bytes the symbols start at 206, and two of them
    // put the aux words at 238.
    h.cbSymOffset = uint32_t(tell(stream));
    for (const dbg_symr &s : t->syms) {
        rewrite_for(t, s);
        put32(stream, s.iss);
        put32(stream, uint32_t(s.value));
        put32(stream, s.type);
        put32(stream, uint32_t(s.index));
    }

    h.cbAuxOffset = uint32_t(tell(stream));
    for (uint32_t w : t->aux)
        put32(stream, w);

    h.cbFdOffset = uint32_t(tell(stream));
    for (int32_t w : t->fdr.word)
        put32(stream, uint32_t(w));

    h.cbPdOffset = uint32_t(tell(stream));
    // In the short form the mode word is left out, so a descriptor takes 28 bytes instead of 32.
    bool short_pdr = h.magic != 0 && h.revision < 10;
    for (const dbg_pdr &p : t->pdrs) {
        put32(stream, uint32_t(p.isymBegin));
        put32(stream, uint32_t(p.isymEnd));
        put32(stream, uint32_t(p.ilineBegin));
        put32(stream, uint32_t(p.ilineEnd));
        put32(stream, uint32_t(p.isymBegin2));
        if (!short_pdr)
            put32(stream, p.mode & 0x3FFFFu);
        put32(stream, uint32_t(p.zero));
        put32(stream, uint32_t(p.last));
    }

    h.cbPfOffset = uint32_t(tell(stream));
    for (const dbg_pfr &p : t->pfrs) {
        put32(stream, p.iss);
        put32(stream, p.zero);
    }

    h.cbLineOffset = uint32_t(tell(stream));
    for (const dbg_liner &l : t->lines) {
        put32(stream, uint32_t(l.line));
        put32(stream, uint32_t(l.offset));
    }

    h.cbSecOffset = uint32_t(tell(stream));
    dbg_hooks.seek_file(path, stream, 0, SEEK_SET);
    dbg_write_header(stream, &h);
    // Closing flushes the buffer, so a write that fails this late still gives 0.
    if (own)
        return dbg_hooks.close_file(stream) == 0 ? 1 : 0;
    return std::fflush(stream) == 0 && !std::ferror(stream) ? 1 : 0;
}

} // namespace asycp
