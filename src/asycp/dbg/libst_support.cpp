// Library support of libst: messages, table accessors, symbol-type names,
// option flags and the chunk stack.
#include <cstdlib>
#include <cstring>
#include <string>

#include "dbg_host.h"
#include "libst_internal.h"

namespace asycp {

namespace {

// The prefix becomes part of the format string. It holds no percent sign, so the caller's
// arguments still line up with their own conversions.
void vmessage(unsigned level, const char *format, va_list args) {
    std::string f = std::string("<libst>: ") + format;
    dbg_hooks.message(level, f.c_str(), args);
}

// A slot's number is its position in the array, not a field, so option_defaults and options must
// keep the same order.
struct OptionSlot {
    const char *name;
    int32_t value;
};

// STConfig_GetOption takes the position in this list, so entries must not be reordered or removed.
// The nullptr entries hold places that keep later numbers right: slot 4 gives 1, slot 19 has no
// name and gives 0, slot 22 gives 1.
OptionSlot option_defaults[ST_OPT_COUNT] = {
    {"trz", 0}, // 0
    {"trz2", 0}, // 1
    {"trz3", 0}, // 2
    {"trz4", 0}, // 3
    {"compress", 1}, // 4
    {"useDescriptors", 0}, // 5
    {"stringSharing", 1}, // 6
    {"reportPerformance", 0}, // 7
    {"reportDloLoads", 0}, // 8
    {"reportUnusedSymbols", 0}, // 9
    {"reportArchiveExtractions", 0}, // 10
    {"libstTempDir", 0}, // 11
    {"dontUnloadBrowseInfo", 0}, // 12
    {"noDlaFpCaching", 0}, // 13
    {"putMacroStringsInDnm", 0}, // 14
    {"putAllStringsInDnm", 1}, // 15
    {"dontResolveTypedefToEmptyStruct", 0}, // 16
    {"reportTableDoubling", 0}, // 17
    {"noIFileMistakeWarning", 1}, // 18
    {nullptr, 0}, // 19
    {"noUndefinedInAdrMap", 0}, // 20
    {"ecomTweaks", 0}, // 21
    {"qldWorkArounds", 1}, // 22
    {"reportProgress", 0}, // 23
    {"simpleSpecialDnm", 0}, // 24
    {"noUnkonwnBoundArrayCheck", 0}, // 25
    {nullptr, 0}, // 26
    {"searchRunTimeLoadedSharedLibsFirst", 0}, // 27
    {"oldDefaultDnmSearchOrder", 0}, // 28
    {"narrowLanguageSearches", 0}, // 29
    {"dontConfuseGlobalWithStatic", 1}, // 30
    {"useFileMemoryMappingForDnm", 0}, // 31
    {"useFileMemoryMappingForDbo", 0}, // 32
    {"useFileMemoryMappingForDlo", 0}, // 33
    {nullptr, 0}, // 34
    {nullptr, 0}, // 35
    {"attemptToAllowRecursiveUpdates", 0}, // 36
    {"searchForStrongDefinitionOfWeakSymbol", 0}, // 37
    {"useOneLinkLabelForInlineProcsWithTheSameName", 1}, // 38
    {"noCouldNotDetermineTagVariantWarning", 1}, // 39
    {"runtimeDbgSortGeneration", 1}, // 40
};

// Working copy of option_defaults, filled by ST_DebugFlagsInit. The values must not be read before
// that call, which is why STConfig_GetOption makes it itself.
OptionSlot options[ST_OPT_COUNT];
bool flags_ready = false;

} // namespace

void libst_error(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    vmessage(3, format, ap);
    va_end(ap);
}

void libst_error_errno(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    vmessage(103, format, ap);
    va_end(ap);
}

void libst_warning(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    vmessage(4, format, ap);
    va_end(ap);
}

void libst_info(const char *format, ...) {
    va_list ap;
    va_start(ap, format);
    vmessage(5, format, ap);
    va_end(ap);
}

// Only reports. The caller must still fail on its own, as STDbg_BuildInit does by returning null.
void libst_unimplemented(const char *text) {
    if (text)
        dbg_message(4, "<libst>: unimplemented: %s", text);
    else
        dbg_message(4, "libst: unimplemented functionality");
}

// A nonzero force reports the failure without asking gf_has_error, so gf may then be null and is
// named UNKNOWN. Gives 0 when there is nothing to report and -1 after a message.
int libst_io_check(GFile *gf, int force, const char *activity) {
    if (!force && !gf_has_error(gf))
        return 0;
    libst_error("while %s in \"%s\"", activity, gf && gf->name ? gf->name : "UNKNOWN");
    return -1;
}

namespace {

// Index check shared by the accessors: -1 is no index; other indexes are
// compared unsigned with the live count, so a negative one is too large.
template <typename T>
T *checked(STDbg *set, int32_t table, int32_t index, const char *message) {
    if (index == -1)
        return nullptr;
    // The unsigned compare catches both ends at once: index -2 becomes 4294967294, which exceeds
    // the live count, and an index equal to the count is refused too. The message must hold
    // exactly one %d.
    if (uint32_t(index) >= uint32_t(*STDbg_TableCountRef(set, table))) {
        libst_error(message, index);
        return nullptr;
    }
    return stdbg_elem<T>(set, table, index);
}

} // namespace

// The null check on the set is made in this accessor alone; the ones below need a valid set.
STDbgSymRec *STDbg_SymFromISym(STDbg *set, int32_t iSym) {
    if (!set) {
        libst_error("[STDbg_SymFromISym]: null dbg!");
        return nullptr;
    }
    return checked<STDbgSymRec>(set, STDBG_SYMS, iSym, "bad iSym (%d)");
}

STDbgFileRec *STDbg_FileFromIFile(STDbg *set, int32_t iFile) {
    return checked<STDbgFileRec>(set, STDBG_FILES, iFile, "bad iFile (%d)");
}

STDbgProcRec *STDbg_ProcFromIProc(STDbg *set, int32_t iProc) {
    return checked<STDbgProcRec>(set, STDBG_PROCS, iProc, "bad iFile (%d)");
}

STDbgLineRec *STDbg_LineFromILineStab(STDbg *set, int32_t iLine) {
    return checked<STDbgLineRec>(set, STDBG_LINES, iLine, "bad iLineStab (%d)");
}

// AuxTypes runs parallel to Auxs, one byte for each word, and only the Auxs count is checked here,
// so both tables must have the same length. Types are compared by their low 8 bits, so a request
// for -1 matches a stored 255. A mismatch only warns, and the word is still returned.
uint32_t *STDbg_AuxFromIAux(STDbg *set, int32_t iAux, int32_t type) {
    uint32_t *word = checked<uint32_t>(set, STDBG_AUXS, iAux, "bad iAux (%d)");
    if (word && *stdbg_elem<uint8_t>(set, STDBG_AUXTYPES, iAux) != uint8_t(type))
        libst_warning("bad aux type request (%d, %d)", iAux, type);
    return word;
}

// Finds the procedure whose iSymBegin is this symbol. STDbgBuild_StackPushISym and
// STDbgBuild_StackPopISym use it to get from a scope entry to its procedure. -1 gives null without
// a message, while a valid symbol that begins no procedure is an error.
STDbgProcRec *STDbg_ProcFromISym(STDbg *set, int32_t iSym) {
    if (iSym == -1)
        return nullptr;
    if (uint32_t(iSym) >= uint32_t(*STDbg_TableCountRef(set, STDBG_SYMS))) {
        libst_error("bad iSym (%d)", iSym);
        return nullptr;
    }
    // Searching from the newest procedure backwards finds one that was just added at the first
    // step; older ones cost a longer walk.
    for (int32_t i = *STDbg_TableCountRef(set, STDBG_PROCS) - 1; i >= 0; --i) {
        STDbgProcRec *p = STDbg_ProcFromIProc(set, i);
        if (p->iSymBegin == iSym)
            return p;
    }
    libst_error("bad proc iSym (%d)", iSym);
    return nullptr;
}

// Several types need stm to pick the name: type 7 with stm 5 is Struct-Begin, type 8 with stm 5 is
// Struct-End, and an stm without its own case gives the Block form. The result is a string literal
// and never null; types 12, 13 and 30 have no case and fall to the unknown text.
const char *STDbg_StName(int32_t st, int32_t stm) {
    switch (st) {
    case 0: return "stNil";
    case 1: return "Extern";
    case 2: return "Static";
    case 3: return "Param";
    case 4: return "Local";
    case 5: return "Label";
    case 6: return "Procedure-Begin";
    case 7:
        switch (stm) {
        case 4: return "Scope-Begin";
        case 5: return "Struct-Begin";
        case 6: return "Class-Begin";
        case 7: return "Union-Begin";
        case 8: return "Enum-Begin";
        case 12: return "Try-Scope-Begin";
        case 13: return "Catch-Scope-Begin";
        default: return "Block-Begin";
        }
    case 8:
        switch (stm) {
        case 1: return "File-End";
        case 2: return "Namespace-End";
        case 3: return "Procedure-End";
        case 4: return "Scope-End";
        case 5: return "Struct-End";
        case 6: return "Class-End";
        case 7: return "Union-End";
        case 8: return "Enum-End";
        case 12: return "Try-Scope-End";
        case 13: return "Catch-Scope-End";
        case 14: return "Package-End";
        case 15: return "Common-End";
        default: return "Block-End";
        }
    case 9: return stm == 9 ? "EnumVal" : "Member";
    case 10: return "Typedef";
    case 11: return "File-Begin";
    case 14: return "Common-Begin";
    case 15: return "Variant-Tag";
    case 16: return "Variant-Begin";
    case 17: return "Variant-End";
    case 18: return "Variant-Number";
    case 19: return "Variant-Range";
    case 20: return "Parent-Class";
    case 21: return "Static-Field";
    case 22: return "Virtual-Function-Table";
    case 23: return "Member-Function";
    case 24: return "Uplevel-Display";
    case 25:
        if (stm == 2)
            return "Namespace-Begin";
        if (stm == 14)
            return "Package-Begin";
        return "Namespace-Using";
    case 26:
        if (stm == 2)
            return "Namespace-End";
        if (stm == 14)
            return "Package-End";
        return "Namespace-Using";
    case 27: return "Namespace-Using";
    case 28: return "Namespace-Using-Id";
    case 29:
        if (stm == 2)
            return "Namespace-Using-Alias";
        if (stm == 14)
            return "Package-Rename-Alias";
        return "Template-Value-Param";
    case 31: return "Template-Value-Param";
    case 32: return "Template-Type-Param";
    case 33: return "Friend";
    case 34: return "Field-Offset";
    case 35: return "Procedure-Declaration";
    case 36: return "Constant";
    default: return "<<unknown st>>";
    }
}

void ST_DebugFlagsInit() {
    if (flags_ready)
        return;
    // Set before the work below, so a nested call made during ST_MemStringBitsInit would return at
    // once instead of starting over.
    flags_ready = true;
    for (int32_t i = 0; i < ST_OPT_COUNT; ++i)
        options[i] = option_defaults[i];
    ST_MemStringBitsInit();
}

// Fills the options on first use, so callers need no setup call. A slot outside 0 to ST_OPT_COUNT
// - 1 is reported and reads as 0, the same value as an option that is off.
int32_t STConfig_GetOption(int32_t slot) {
    ST_DebugFlagsInit();
    if (slot < 0 || slot >= ST_OPT_COUNT) {
        libst_error("[STConfig_GetOption]: bad debug flag number (%d)", slot);
        return 0;
    }
    return options[slot].value;
}

// Chunk stack.  Each chunk starts with a header: the next older chunk, the
// offsets of its data area and of the end of its used part, and the bytes
// still free.  The header holds a host pointer, so it takes 20 bytes
// rounded up to whole elements (24 bytes for 12-byte elements).
struct ST_MemChunk {
    ST_MemChunk *older;
    // Offsets count from the start of the chunk, header included. usedEnd and bytesFree are
    // written only when a newer chunk takes over; for the newest chunk the stack's pos and end
    // hold the truth.
    uint32_t dataStart;
    uint32_t usedEnd;
    uint32_t bytesFree;
};

// Rounds the header up to whole elements so that the data area starts on an element multiple. With
// 8-byte pointers sizeof gives 24, so 16-byte elements get 16 * (39 / 16) = 32 bytes. An element
// size of 0 counts as 1.
uint32_t ST_MemStackHeaderSize(const ST_MemStack *stack) {
    uint32_t e = stack->elemSize ? stack->elemSize : 1;
    uint32_t header = uint32_t(sizeof(ST_MemChunk));
    return e * ((e + header - 1) / e);
}

// Allocates nothing; the first ST_MemStackAlloc makes the first chunk. A count of 0 selects 510
// bytes per chunk. Chunks the stack still holds would be lost, so free them first.
void ST_MemStackInit(ST_MemStack *stack, uint32_t elemSize, uint32_t n) {
    stack->elemSize = elemSize;
    stack->chunkSize = n ? elemSize * n : 510;
    stack->newest = nullptr;
    stack->pos = nullptr;
    stack->end = nullptr;
}

void *ST_MemStackAlloc(ST_MemStack *stack, uint32_t bytes) {
    // Only the newest chunk is tried. Space left at the end of older chunks is never used again.
    if (!stack->newest || uint64_t(stack->end - stack->pos) < bytes)
        return ST_MemStackChunkAlloc(stack, bytes);
    char *old = stack->pos;
    stack->pos += bytes;
    return old;
}

void *ST_MemStackChunkAlloc(ST_MemStack *stack, uint32_t bytes) {
    if (ST_MemChunk *c = stack->newest) {
        // Records how far the old chunk was filled before pos and end move to the new one.
        c->usedEnd = uint32_t(stack->pos - reinterpret_cast<char *>(c));
        c->bytesFree = uint32_t(stack->end - stack->pos);
    }
    uint32_t e = stack->elemSize ? stack->elemSize : 1;
    // A request that is not a multiple of the element size is reported but still served, rounded
    // up: 20 bytes of 12-byte elements become 24.
    if (bytes % e != 0) {
        libst_error("[ST_MemStackChunkAlloc]: bytesRequested / elemSize mismatch!");
        bytes = (bytes / e + 1) * e;
    }
    uint32_t header = ST_MemStackHeaderSize(stack);
    uint32_t chunk_bytes = bytes + header;
    // chunkSize is a minimum that includes the header, and a larger request gets a chunk of its
    // own size. For 12-byte elements and n = 10 the chunk has 120 bytes, of which 24 are header
    // and 96 hold data.
    if (chunk_bytes < stack->chunkSize)
        chunk_bytes = stack->chunkSize;
    char *mem = static_cast<char *>(dbg_alloc(chunk_bytes, 1));
    ST_MemChunk *c = reinterpret_cast<ST_MemChunk *>(mem);
    c->older = stack->newest;
    c->dataStart = header;
    stack->newest = c;
    stack->pos = mem + header;
    stack->end = mem + chunk_bytes;
    // The new chunk has room for the request, so this call only advances pos and does not come
    // back here.
    return ST_MemStackAlloc(stack, bytes);
}

void ST_MemStackFree(ST_MemStack *stack) {
    ST_MemChunk *c = stack->newest;
    while (c) {
        // The link lies inside the chunk, so it must be read before the chunk is freed. All
        // pointers handed out by the stack end here.
        ST_MemChunk *older = c->older;
        dbg_free(c);
        c = older;
    }
    stack->pos = nullptr;
    stack->end = nullptr;
    stack->elemSize = 0;
    stack->chunkSize = 0;
    stack->newest = nullptr;
}

} // namespace asycp
