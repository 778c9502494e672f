// Writer of the ".dbo" debug object file: the GFile header, the set's
// header with a directory of the sixteen tables, the tables in a fixed order
// each closed by an end marker, and the fix-up of the table offsets.
#include <string>

#include "dbg_host.h"
#include "libst_internal.h"

namespace asycp {

namespace {

constexpr uint32_t kMark1 = 0x5B454E44u; // "[END"
constexpr uint32_t kMark2 = 0x54424C5Du; // "TBL]"

// Decides offset, elements and end marker alike, so that an empty or absent table leaves no bytes
// in the file. The count is the descriptor's, which growth uses as the capacity; it must equal the
// number of filled elements before writing, or zeroed spare elements are written too.
bool has_elements(const STDbgTableDesc *d) {
    return d->count > 0 && !(d->flags & STDBG_TABLE_ABSENT);
}

// The width must stay below 32, since a shift by the full word width is undefined.
uint32_t bits(uint32_t w, int from, int width) { return (w >> from) & ((1u << width) - 1u); }

// A table whose element layout lies outside this program: written word by
// word (this program leaves these tables empty).
int write_other(GFile *gf, STDbg *set, int32_t table) {
    int32_t elem = STDbg_TableElemSize(set, table);
    STDbgTableDesc *d = &set->tables[table];
    if (STDbg_TableBegin(gf, d))
        return 1;
    // The count is turned from elements into 4-byte words: three 8-byte elements go out as six
    // words. Frames of kind 0 have size 0 and put nothing.
    if (has_elements(d) && elem > 0)
        gf_put_int_array(gf, stdbg_elem<int32_t>(set, table, 0), d->count * (elem / 4));
    return STDbg_TableEnd(gf, d);
}

// Begins a table and puts its elements; 1 when the GFile already failed.
template <typename F> int write_elements(GFile *gf, STDbg *set, int32_t table, F put) {
    STDbgTableDesc *d = &set->tables[table];
    if (STDbg_TableBegin(gf, d))
        return 1;
    int32_t n = has_elements(d) ? d->count : 0;
    for (int32_t i = 0; i < n; ++i)
        put(i);
    return 0;
}

} // namespace

// Memory packs the fields from the low bit up, the file from the high bit down, with bits 1 and 2
// trading places. The widths add up to 32, so nothing is dropped. The word 0x40190 from
// STDbg_ProcTypeInfo holds 2 at bit 3, 6 at bit 6 and 2 at bit 17, and becomes 0x08302000.
uint32_t STDbg_TypeInfoToFile(uint32_t w) {
    return bits(w, 0, 1) << 31 | bits(w, 2, 1) << 30 | bits(w, 1, 1) << 29 | bits(w, 3, 3) << 26 |
           bits(w, 6, 7) << 19 | bits(w, 13, 3) << 16 | bits(w, 16, 1) << 15 |
           bits(w, 17, 3) << 12 | bits(w, 20, 3) << 9 | bits(w, 23, 3) << 6 |
           bits(w, 26, 3) << 3 | bits(w, 29, 3);
}

// The same reversal with a different split of the low 13 bits and no swapped pair; from bit 13 up
// the two layouts agree. A 1 in the field at bit 1 becomes 0x10000000.
uint32_t STDbg_MoreTypeInfoToFile(uint32_t w) {
    return bits(w, 0, 1) << 31 | bits(w, 1, 3) << 28 | bits(w, 4, 3) << 25 | bits(w, 7, 3) << 22 |
           bits(w, 10, 3) << 19 | bits(w, 13, 3) << 16 | bits(w, 16, 1) << 15 |
           bits(w, 17, 3) << 12 | bits(w, 20, 3) << 9 | bits(w, 23, 3) << 6 |
           bits(w, 26, 3) << 3 | bits(w, 29, 3);
}

// Keeps the low 20 bits in three groups whose order is reversed, while each group keeps its own
// bit order. Flags 0x21 become 0x80001: bit 0 moves to bit 19 and bit 5 to bit 0.
uint32_t STDbg_LineFlagsToFile(uint32_t f) {
    return bits(f, 5, 15) | bits(f, 1, 4) << 15 | bits(f, 0, 1) << 19;
}

// Bit 3 moves down to bit 1, which pushes bits 1 and 2 up by one; bits 0 and 4 to 7 stay. Flags
// 0x0A become 0x06. Higher bits are dropped, so the result fits the single byte STDbg_WriteProcs
// puts.
uint32_t STDbg_ProcFlagsToFile(uint32_t f) {
    return bits(f, 0, 1) | bits(f, 3, 1) << 1 | bits(f, 1, 1) << 2 | bits(f, 2, 1) << 3 |
           bits(f, 4, 4) << 4;
}

// The position noted here reaches the file only through STDbg_FixupOffsets, because the directory
// is written before the tables. Offset 0 stands for a table without elements.
int STDbg_TableBegin(GFile *gf, STDbgTableDesc *desc) {
    if (has_elements(desc))
        desc->offset = gf_tell(gf, nullptr);
    else
        desc->offset = 0;
    return gf_has_error(gf) ? 1 : 0;
}

int STDbg_TableEnd(GFile *gf, STDbgTableDesc *desc) {
    if (has_elements(desc) && !(desc->flags & STDBG_TABLE_NOMARKER)) {
        gf_put_u32(gf, kMark1);
        gf_put_u32(gf, kMark2);
    }
    if (gf_has_error(gf))
        return 1;
    // Set only when the GFile has no error, so a table that failed midway is not marked as done.
    desc->flags |= STDBG_TABLE_DONE;
    return 0;
}

int STDbg_WriteByteTable(GFile *gf, STDbg *set, int32_t table, int withMarker) {
    STDbgTableDesc *d = &set->tables[table];
    // The flag stays on the descriptor, so a later write of the same table with a marker would
    // still leave it out.
    if (!withMarker)
        d->flags |= STDBG_TABLE_NOMARKER;
    if (STDbg_TableBegin(gf, d))
        return 1;
    // The count serves directly as a byte count, which holds only for tables with 1-byte elements,
    // such as Strings and AuxTypes.
    if (has_elements(d))
        std::fwrite(*STDbg_TableArrayRef(set, table), 1, size_t(d->count), gf->stream);
    return STDbg_TableEnd(gf, d);
}

int STDbg_WriteWordTable(GFile *gf, STDbg *set, int32_t table, int withMarker) {
    STDbgTableDesc *d = &set->tables[table];
    if (!withMarker)
        d->flags |= STDBG_TABLE_NOMARKER;
    if (STDbg_TableBegin(gf, d))
        return 1;
    // Meant for tables with 4-byte elements, as the count is passed on as a number of words.
    if (has_elements(d))
        gf_put_int_array(gf, static_cast<const int32_t *>(*STDbg_TableArrayRef(set, table)),
                         d->count);
    return STDbg_TableEnd(gf, d);
}

void STDbg_WriteHeader(GFile *gf, STDbg *set) {
    // The version goes first because it decides which of the later fields exist and how wide they
    // are. Version 13, for instance, has no altFormat, language or options, and one byte of
    // producerProperties; from 21 on that field takes a whole word. The field order is part of the
    // format and does not follow the version numbers.
    uint32_t v = set->version;
    gf_put_u32(gf, v);
    gf_put_string(gf, set->magic);
    gf_put_byte(gf, set->addrSize);
    gf_put_byte(gf, set->isDlo);
    if (v >= 15)
        gf_put_byte(gf, set->altFormat);
    gf_put_byte(gf, set->sourceLevel);
    if (v >= 12) {
        gf_put_byte(gf, set->objFlag);
        gf_put_byte(gf, uint32_t(set->producerType));
        gf_put_byte(gf, set->specialCh);
        if (v >= 21)
            gf_put_u32(gf, set->producerProperties);
        else
            gf_put_byte(gf, set->producerProperties);
    }
    if (v >= 14)
        gf_put_byte(gf, uint32_t(set->language));
    if (v >= 23)
        for (uint8_t b : set->options)
            gf_put_byte(gf, b);
    gf_put_u32(gf, set->hdrWord);
    // Present only when the isDlo byte written above is nonzero, so a reader can tell whether to
    // expect the two words.
    if (set->isDlo) {
        gf_put_u32(gf, uint32_t(set->dnmStringBase));
        gf_put_u32(gf, set->dnmStringCount);
    }
    gf_put_byte(gf, STDBG_NTABLES);
}

// Runs twice: first to reserve room in the directory, then to overwrite it with the real offsets.
// Both passes must write the same number of bytes, which is why the offsets are plain words and
// not LEB values.
void STDbg_PatchDirectory(GFile *gf, STDbg *set) {
    for (const STDbgTableDesc &d : set->tables)
        gf_put_u32(gf, uint32_t(d.offset));
}

int32_t STDbg_WriteDirectory(GFile *gf, STDbg *set) {
    int32_t start = gf_tell(gf, nullptr);
    STDbg_PatchDirectory(gf, set);
    // Counts and properties are written once and not fixed up later, so they must be final before
    // this call. Their LEB encoding varies in length, so they follow the block of offsets instead
    // of being mixed into it.
    for (const STDbgTableDesc &d : set->tables) {
        gf_put_uleb(gf, uint32_t(d.count));
        gf_put_uleb(gf, d.param);
        gf_put_byte(gf, d.prop);
        gf_put_byte(gf, d.prop2);
    }
    return start;
}

// Must run after the last table has begun, with directory as returned by STDbg_WriteDirectory. It
// returns to the end of the file so that the position is not left inside the header.
int STDbg_FixupOffsets(GFile *gf, STDbg *set, int32_t directory) {
    int32_t end = gf_tell(gf, nullptr);
    if (end < 0 || gf_seek(gf, directory) != 0)
        return 1;
    STDbg_PatchDirectory(gf, set);
    return gf_seek(gf, end) != 0 ? 1 : 0;
}

int STDbg_WriteSyms(GFile *gf, STDbg *set) {
    if (write_elements(gf, set, STDBG_SYMS, [&](int32_t i) {
            STDbgSymRec *s = stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, i);
            gf_expect(gf, s->pad, 0);
            gf_put_byte(gf, s->st);
            gf_put_byte(gf, s->stm);
            gf_put_byte(gf, s->sc);
            gf_put_u32(gf, s->adr.low);
            gf_put_triple(gf, s->issName, s->issFullName, s->issLinkName);
            gf_put_pair(gf, s->index, s->extra);
        }))
        return 1;
    // The Sym Copy Forward Update Link table sits inside the Syms table and
    // has no marker of its own.
    STDbg_WriteWordTable(gf, set, STDBG_SYMCOPYFWD, 0);
    // Also catches a failure of the nested table, whose result is not looked at, because the
    // GFile's error state is checked again here. The Syms marker therefore follows the nested
    // words.
    return STDbg_TableEnd(gf, &set->tables[STDBG_SYMS]);
}

int STDbg_WriteAuxs(GFile *gf, STDbg *set) {
    if (STDbg_WriteByteTable(gf, set, STDBG_AUXTYPES, 1))
        return 1;
    if (write_elements(gf, set, STDBG_AUXS, [&](int32_t i) {
            uint32_t w = *stdbg_elem<uint32_t>(set, STDBG_AUXS, i);
            // The two tables run in parallel: the type at index i says how word i is laid out, so
            // AuxTypes needs at least as many entries as Auxs. Only the two type-info kinds are
            // rearranged; other words go out as they are.
            uint8_t type = *stdbg_elem<uint8_t>(set, STDBG_AUXTYPES, i);
            if (type == STDBG_AUX_TYPEINFO)
                w = STDbg_TypeInfoToFile(w);
            else if (type == STDBG_AUX_MORETYPEINFO)
                w = STDbg_MoreTypeInfoToFile(w);
            gf_put_u32(gf, w);
        }))
        return 1;
    return STDbg_TableEnd(gf, &set->tables[STDBG_AUXS]);
}

int STDbg_WriteFiles(GFile *gf, STDbg *set) {
    if (write_elements(gf, set, STDBG_FILES, [&](int32_t i) {
            STDbgFileRec *f = stdbg_elem<STDbgFileRec>(set, STDBG_FILES, i);
            gf_put_triple(gf, f->issName, f->issRelPath, f->issFullPath);
            gf_put_index(gf, f->lineEnd);
            gf_put_sleb(gf, f->extraIndex);
            // Tied to the same flag as the extra header words, so a reader knows from the header
            // whether each record has this index.
            if (set->isDlo)
                gf_put_index(gf, f->sharedIndex);
            gf_put_pair(gf, f->iProcFirst, f->iProcEnd);
            gf_put_uleb(gf, uint32_t(f->extraWord));
            gf_put_byte(gf, uint32_t(f->language));
            gf_put_byte(gf, uint32_t(f->extraByte));
        }))
        return 1;
    return STDbg_TableEnd(gf, &set->tables[STDBG_FILES]);
}

int STDbg_WriteLines(GFile *gf, STDbg *set) {
    // The same prop byte goes into the directory, which is how a reader learns whether the records
    // carry columns.
    bool columns = set->tables[STDBG_LINES].prop & 1;
    if (write_elements(gf, set, STDBG_LINES, [&](int32_t i) {
            STDbgLineRec *l = stdbg_elem<STDbgLineRec>(set, STDBG_LINES, i);
            gf_put_uleb(gf, uint32_t(l->line));
            // Address offsets may be negative and so use the signed LEB form, while lines and
            // flags use the unsigned one.
            gf_put_sleb(gf, l->adrOffset);
            gf_put_uleb(gf, STDbg_LineFlagsToFile(uint32_t(l->flags)));
            // Columns (never given by this program) follow as an index.
            if (columns)
                gf_put_index(gf, l->column);
        }))
        return 1;
    return STDbg_TableEnd(gf, &set->tables[STDBG_LINES]);
}

int STDbg_WriteProcs(GFile *gf, STDbg *set) {
    if (write_elements(gf, set, STDBG_PROCS, [&](int32_t i) {
            STDbgProcRec *p = stdbg_elem<STDbgProcRec>(set, STDBG_PROCS, i);
            gf_put_pair(gf, p->issName, p->issFullName);
            // The address range of the alternative format (never used here).
            if (set->altFormat)
                gf_put_addr_pair(gf, &p->adrBegin, &p->adrEnd);
            gf_put_sleb(gf, p->spareSigned);
            gf_put_uleb(gf, p->spareUnsigned);
            gf_put_pair(gf, p->iSymBegin, p->iSymEnd);
            gf_put_pair(gf, p->iLineStabBegin, p->iLineStabEnd);
            gf_put_triple(gf, p->iLineFirst, p->iLineFirstLbrac, p->iLineLast);
            gf_put_index(gf, p->iFile);
            gf_put_index(gf, p->iFrame);
            // The attribute is sign-extended before it is put as unsigned: 0x7F stays 0x7F, but
            // 0x80 goes out as 0xFFFFFF80. Dropping the int8_t step would change the bytes for
            // values of 0x80 and above.
            gf_put_uleb(gf, uint32_t(int32_t(int8_t(p->procAttr))));
            gf_put_byte(gf, STDbg_ProcFlagsToFile(uint32_t(p->flags)));
        }))
        return 1;
    return STDbg_TableEnd(gf, &set->tables[STDBG_PROCS]);
}

int STDbg_WriteFile(STDbg *set, FILE *stream, const char *path) {
    GFile rec;
    GFile *gf = gf_open_write(&rec, stream, path, set->isDlo ? 2 : 1,
                              STConfig_GetOption(ST_OPT_COMPRESS) ? 1 : 0, set->addrSize,
                              STConfig_GetOption(ST_OPT_USE_DESCRIPTORS) ? 1 : 0,
                              set->version > 17 ? 1 : 0);
    // Copied into a string because fail() still needs the name after gf_close.
    std::string name = gf && gf->name ? gf->name : path ? path : "UNKNOWN";
    // Captures gf by reference, so it sees whether the file is still open at the moment of the
    // failure.
    auto fail = [&] {
        // The stream is closed here (the file keeps what was written), so
        // that a failed write does not keep the file open for the run.
        if (gf)
            gf_close(gf);
        libst_error_errno("failed to write \"%s\"", name.c_str());
        set->writing = 0;
        return 1;
    };
    if (!gf)
        return fail();
    (void)STConfig_GetOption(ST_OPT_USE_FILE_MAPPING_FOR_DBO);
    // Stays set while the set is being written; each way out from here on, through fail() or
    // success, clears it.
    set->writing = 1;
    STDbg_WriteHeader(gf, set);
    int32_t directory = STDbg_WriteDirectory(gf, set);
    if (libst_io_check(gf, 0, "writing .dbg header"))
        return fail();
    // The chain fixes the order of the tables in the file and stops at the first failure. The
    // offsets recorded on the way are still only in memory.
    if (STDbg_WriteSyms(gf, set) || STDbg_WriteAuxs(gf, set) || STDbg_WriteFiles(gf, set) ||
        STDbg_WriteLines(gf, set) || STDbg_WriteProcs(gf, set) ||
        write_other(gf, set, STDBG_TYPEDEFS) || write_other(gf, set, STDBG_FRAMES) ||
        write_other(gf, set, STDBG_HASHDEFINEHASHS) || write_other(gf, set, STDBG_HASHDEFINES) ||
        write_other(gf, set, STDBG_STATICCALLS) || write_other(gf, set, STDBG_XREFS) ||
        write_other(gf, set, STDBG_ATTRIBUTES) || STDbg_WriteByteTable(gf, set, STDBG_STRINGS, 1))
        return fail();
    if (STDbg_FixupOffsets(gf, set, directory) ||
        libst_io_check(gf, 0, "fixing .dbg table offsets"))
        return fail();
    // Buffered bytes may fail to reach the file only at the flush, so it comes before the error
    // state is read.
    if (stream && std::fflush(stream) != 0)
        gf->readError = 1;
    // Read before the close, after which the record should no longer be consulted. gf_close stands
    // first in the test below so that it runs even when an error was already noted; 1 is its
    // success value.
    bool bad = gf_has_error(gf) != 0;
    if (gf_close(gf) != 1 || bad) {
        // Already closed, so fail() must not close it a second time.
        gf = nullptr;
        return fail();
    }
    set->writing = 0;
    return 0;
}

} // namespace asycp
