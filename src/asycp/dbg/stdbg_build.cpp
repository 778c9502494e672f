// Debug-information builder: fills a table set in source order with files,
// procedures, labels and line entries, keeping the current file, the current
// procedure and a stack of open scopes.
#include <cstring>

#include "dbg_host.h"
#include "libst_internal.h"

namespace asycp {

namespace {

// Number of elements in use. During a build tables[].count is the room instead, until
// STDbg_BuildFinish sets it to this number.
int32_t live_count(STDbg *set, int32_t table) { return *STDbg_TableCountRef(set, table); }

// Appends one zero element to a table, growing it first when it is full.
template <typename T> T *append(STDbg *set, int32_t table) {
    int32_t *live = STDbg_TableCountRef(set, table);
    if (*live >= set->tables[table].count && STDbg_TableGrow(set, table, 1) != 0)
        dbg_out_of_memory(uint32_t(2 * int64_t(*live) + 1) * uint32_t(sizeof(T)));
    // The pointer handed out holds only until the table grows again, so callers that add more keep
    // the index and fetch the element anew.
    T *e = stdbg_elem<T>(set, table, *live);
    std::memset(static_cast<void *>(e), 0, sizeof(T));
    ++*live;
    return e;
}

// Grows AuxTypes and Auxs together by at least n entries.
void aux_grow(STDbg *set, int32_t n) {
    int32_t count = live_count(set, STDBG_AUXS);
    // Both tables must grow by the same call, because aux_append looks only at the room of Auxs
    // before writing to either.
    if (STDbg_TableGrow(set, STDBG_AUXS, n) != 0 || STDbg_TableGrow(set, STDBG_AUXTYPES, n) != 0)
        dbg_out_of_memory(uint32_t(2 * int64_t(count) + n) * 4u);
}

// Appends n consecutive aux entries of the given types, growing AuxTypes
// and Auxs together when the last of them would not fit; gives the first
// word.
uint32_t *aux_append(STDbg *set, int32_t n, const int32_t *types) {
    int32_t *count = STDbg_TableCountRef(set, STDBG_AUXS);
    // Tests the index of the last new entry: with 9 in use, room for 10 and n = 2 that index is
    // 10, so the tables grow.
    if (*count + n - 1 >= set->tables[STDBG_AUXS].count)
        aux_grow(set, n);
    int32_t i = *count;
    *count += n;
    *STDbg_TableCountRef(set, STDBG_AUXTYPES) += n;
    for (int32_t k = 0; k < n; ++k) {
        *stdbg_elem<uint8_t>(set, STDBG_AUXTYPES, i + k) = uint8_t(types[k]);
        *stdbg_elem<uint32_t>(set, STDBG_AUXS, i + k) = 0;
    }
    return stdbg_elem<uint32_t>(set, STDBG_AUXS, i);
}

// Names the set in scope-stack messages by its first file, or by empty text before a file exists.
const char *file_name_of_set(STDbg *set) {
    if (live_count(set, STDBG_FILES) > 0)
        return STDbg_StringFromIss(set, stdbg_elem<STDbgFileRec>(set, STDBG_FILES, 0)->issName);
    return "";
}

// Equal ignoring the case of ASCII letters.
bool same_ignoring_case(const char *a, const char *b) {
    for (;; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? char(*a - 'A' + 'a') : *a;
        char y = *b >= 'A' && *b <= 'Z' ? char(*b - 'A' + 'a') : *b;
        if (x != y)
            return false;
        if (!x)
            return true;
    }
}

// A name that ends in ".o", ".obj" or ".dbo".
bool object_like(const char *name) {
    // Only the last dot counts, so a.o.c is not object-like. A null name or one without a dot
    // gives false.
    const char *dot = name ? std::strrchr(name, '.') : nullptr;
    if (!dot)
        return false;
    return same_ignoring_case(dot, ".o") || same_ignoring_case(dot, ".obj") ||
           same_ignoring_case(dot, ".dbo");
}

// The procedure is kept as an index, which stays right when the table grows. p must point into
// this set's procedure table; null means no procedure is open. Bit 1 of flags becomes
// inProcInline, so flags 2 or 3 give 1.
void make_current(STDbg *set, STDbgProcRec *p) {
    STDbgBuildRec *b = set->build;
    if (p) {
        b->iProc = int32_t(p - stdbg_elem<STDbgProcRec>(set, STDBG_PROCS, 0));
        b->inProcInline = uint8_t((p->flags >> 1) & 1);
    } else {
        b->iProc = -1;
        b->inProcInline = 0;
    }
}

// A missing address is stored as nil rather than left at the zero that append wrote.
void copy_or_nil(gadr *dst, gadr *src) {
    if (src)
        gadr_copy(dst, src);
    else
        gadr_set_nil(dst);
}

} // namespace

// Starts a build on the caller's record, or on a new one when set is null, which ownsRecord then
// marks. Update is refused with a message and null. The set returned has its build state in place,
// and STDbg_BuildFinish must end it.
STDbg *STDbg_BuildInit(STDbg *set, uint32_t version, int update, uint8_t isDlo, uint8_t altFormat,
                       uint8_t addrSize, STDbg *, int32_t) {
    ST_DebugFlagsInit();
    if (update) {
        if (!set)
            libst_error("[STDbg_BuildInit]: no .dbg file provided for update");
        else
            libst_unimplemented("updating a table set");
        return nullptr;
    }
    if (set) {
        // The whole record is wiped without freeing what it pointed to, so a used set must be
        // released before it is passed in.
        std::memset(static_cast<void *>(set), 0, sizeof *set);
    } else {
        set = static_cast<STDbg *>(dbg_alloc(1, sizeof(STDbg)));
        if (!set)
            return nullptr;
        set->ownsRecord = 1;
    }
    set->refCount = 1;
    // Versions 5 to 24 are kept and others become 19: 24 stays 24, while 4 and 25 both give 19.
    set->version = version >= 5 && version <= 24 ? version : 19;
    set->hdrWord = 0xFFFFFFFFu;
    set->isDlo = isDlo;
    set->altFormat = altFormat;
    set->addrSize = addrSize;
    set->iDlo = -1;
    // The handle must exist before records are added, since files, procedures and symbols copy it
    // as their owner.
    set->handle = stdbg_register(set);
    set->build = static_cast<STDbgBuildRec *>(dbg_alloc(1, sizeof(STDbgBuildRec)));
    // The string index nodes hold two host pointers; the chunk stack takes
    // them whole, 1023 to a chunk.
    ST_MemStackInit(&set->build->stack, uint32_t(sizeof(STDbgStringNode)), STDBG_STRING_BUCKETS);
    STDbg_StringBuildInit(set, nullptr, nullptr, 8192);
    // Index 0 is a real file, procedure or scope, so -1 has to mark that none is open. The first
    // push then raises iStackTop to 0.
    set->build->iFile = -1;
    set->build->iProc = -1;
    set->build->iStackTop = -1;
    // Takes aux index 0 with the type byte 255, the low 8 bits of -1, so entries added later start
    // at 1.
    STDbg_AuxAdd(set, -1);
    return set;
}

// Ends the build and turns the set into a plain table set. With no build state it does nothing, so
// a second call does no harm.
void STDbg_BuildFinish(STDbg *set) {
    STDbgBuildRec *b = set->build;
    if (!b)
        return;
    dbg_free(b->updateString);
    b->updateString = nullptr;
    STDbg_StringBuildFinish(set);
    // The string index nodes live in this stack, so it is freed only after the string build has
    // finished with them.
    ST_MemStackFree(&b->stack);
    // From here count means elements in use, no longer room.
    for (int32_t t = 0; t < STDBG_NTABLES; ++t)
        set->tables[t].count = live_count(set, t);
    dbg_free(b);
    set->build = nullptr;
}

// ------------------------------------------------------------ primitives

STDbgFileRec *STDbg_FileAdd(STDbg *set, const STDbgFileRec *preset) {
    STDbgFileRec *f = append<STDbgFileRec>(set, STDBG_FILES);
    if (preset)
        *f = *preset;
    // These fields are set after the preset is copied, so indexes and owner from another set do
    // not carry over.
    f->iProcFirst = -1;
    f->iProcEnd = -1;
    f->sharedIndex = -1;
    f->lineEnd = -1;
    f->extraIndex = -1;
    f->owner = set->handle;
    return f;
}

STDbgProcRec *STDbg_ProcAdd(STDbg *set) {
    STDbgProcRec *p = append<STDbgProcRec>(set, STDBG_PROCS);
    // The zero left by append would be a valid index, so the index fields start at -1. Later steps
    // test for it: STDbgBuild_LineStabAdd opens a line range only while iLineStabBegin is -1.
    p->iSymBegin = p->iSymEnd = p->iLineStabBegin = p->iLineStab22 = p->iLineStabEnd = -1;
    p->iLineFirst = p->iLineFirstLbrac = p->iLineLast = p->iFrame = -1;
    p->unwritten1 = -1;
    p->unwritten2 = 0;
    p->owner = set->handle;
    return p;
}

STDbgSymRec *STDbg_SymAdd(STDbg *set, int32_t sc, int32_t st, int32_t stm) {
    STDbgSymRec *s = append<STDbgSymRec>(set, STDBG_SYMS);
    gadr_zero(&s->adr);
    // Only the low 8 bits of sc, st and stm are kept.
    s->sc = uint8_t(sc);
    s->st = uint8_t(st);
    s->stm = uint8_t(stm);
    s->pad = 0;
    // STDbgBuild_ProcPop takes -1 here as the sign that a procedure symbol has no aux entries yet.
    s->index = -1;
    s->extra = -1;
    s->owner = set->handle;
    return s;
}

STDbgLineRec *STDbg_LineAdd(STDbg *set) {
    STDbgLineRec *l = append<STDbgLineRec>(set, STDBG_LINES);
    l->line = -1;
    // With altFormat set the column stays at the zero from append.
    if (!set->altFormat)
        l->column = -1;
    return l;
}

uint32_t *STDbg_AuxAdd(STDbg *set, int32_t type) { return aux_append(set, 1, &type); }

// The two entries are adjacent, so the pointer returned reaches the second as element 1.
// STDbgBuild_ProcPop relies on that.
uint32_t *STDbg_AuxAdd2(STDbg *set, int32_t type1, int32_t type2) {
    const int32_t types[2] = {type1, type2};
    return aux_append(set, 2, types);
}

// ------------------------------------------------------------ scope stack

int STDbgBuild_StackPushISym(STDbg *set, int32_t iSym, int32_t st, int32_t value) {
    STDbgBuildRec *b = set->build;
    // The top moves even when the push then fails. The matching pop takes it back down, so begin
    // and end calls stay paired beyond the depth limit.
    int32_t top = ++b->iStackTop;
    if (top < 0) {
        libst_error("[STDbgBuild_StackPushISym]: too few scopes in \"%s\"", file_name_of_set(set));
        return 1;
    }
    if (top >= STDBG_SCOPE_DEPTH) {
        libst_error("[STDbgBuild_StackPushISym]: too many scopes in \"%s\"", file_name_of_set(set));
        return 1;
    }
    b->scopes[top].iSym = iSym;
    b->scopes[top].value = value;
    b->scopes[top].st = uint8_t(st);
    if (st == STDBG_ST_PROC) {
        // A nested procedure closes the line range of the one around it. The end is exclusive:
        // with 5 lines in the table iLineStabEnd becomes 5. A procedure without lines is left
        // open.
        STDbgProcRec *cur = STDbgBuild_CurrProc(set);
        if (cur && cur->iLineStabBegin != -1 && cur->iLineStabEnd == -1)
            cur->iLineStabEnd = live_count(set, STDBG_LINES);
        // Works only if the procedure record already names this symbol in iSymBegin, which
        // STDbgBuild_ProcPush sees to.
        STDbgProcRec *p = STDbg_ProcFromISym(set, iSym);
        if (p)
            make_current(set, p);
        else
            libst_error("[STDbgBuild_StackPushISym]: no proc when pushing stProc sym");
    }
    return 0;
}

// Gives the begin symbol of the scope closed, or -1 on underflow or overflow, where value is left
// alone. The entry is still read after the top has moved, as nothing overwrites it here.
int32_t STDbgBuild_StackPopISym(STDbg *set, int32_t *value) {
    STDbgBuildRec *b = set->build;
    int32_t pos = b->iStackTop--;
    if (pos < 0) {
        libst_error("[STDbgBuild_StackPopISym]: too few scopes");
        return -1;
    }
    if (pos >= STDBG_SCOPE_DEPTH) {
        libst_error("[STDbgBuild_StackPopISym]: too many scopes");
        return -1;
    }
    if (value)
        *value = b->scopes[pos].value;
    if (b->scopes[pos].st == STDBG_ST_PROC) {
        STDbgProcRec *outer = nullptr;
        // Closing a procedure makes the nearest enclosing procedure on the stack current, skipping
        // blocks between them. If there is none, no procedure is current.
        for (int32_t i = pos - 1; i >= 0 && !outer; --i)
            if (b->scopes[i].st == STDBG_ST_PROC)
                outer = STDbg_ProcFromISym(set, b->scopes[i].iSym);
        make_current(set, outer);
    }
    return b->scopes[pos].iSym;
}

int STDbgBuild_StackPushSym(STDbg *set, STDbgSymRec *sym) {
    // sym must point into this set's symbol table, since the index comes from pointer subtraction.
    int32_t index = int32_t(sym - stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, 0));
    switch (sym->st) {
    case STDBG_ST_PROC:
    case STDBG_ST_BLOCK:
    case STDBG_ST_FILE:
    case 25:
        break;
    default:
        // An unexpected type only warns; the scope is still pushed so that its end finds it.
        libst_warning("[STDbgBuild_StackPushSym]: unexpected symbol type(%s)",
                      STDbg_StName(sym->st, sym->stm));
    }
    return STDbgBuild_StackPushISym(set, index, sym->st, -1);
}

STDbgSymRec *STDbgBuild_SymAddAndPushOnStack(STDbg *set, gadr *adr, int32_t sc, int32_t st,
                                             int32_t stm) {
    STDbgSymRec *s = STDbg_SymAdd(set, sc, st, stm);
    copy_or_nil(&s->adr, adr);
    int32_t index = live_count(set, STDBG_SYMS) - 1;
    STDbgBuild_StackPushSym(set, s);
    return stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, index);
}

// Closes the innermost scope and links its two symbols. If the scope begins at symbol 3 and the
// end symbol is 9, the end gets index 3 and the begin gets 10, one past the end. With no begin
// symbol nothing is added and the result is null.
STDbgSymRec *STDbgBuild_SymAddAndPopFromStack(STDbg *set, gadr *adr, int32_t *beginISym) {
    int32_t iBegin = STDbgBuild_StackPopISym(set, nullptr);
    STDbgSymRec *begin = iBegin == -1 ? nullptr : STDbg_SymFromISym(set, iBegin);
    if (!begin) {
        libst_error("[STDbgBuild_SymAddAndPopFromStack]: pop of sym was NULL");
        return nullptr;
    }
    // Types 16 and 25 have end types of their own, 17 and 26; other scopes share STDBG_ST_END and
    // are told apart by the stm copied from the begin symbol.
    int32_t st = begin->st == 16 ? 17 : begin->st == 25 ? 26 : STDBG_ST_END;
    int32_t iEnd = live_count(set, STDBG_SYMS);
    STDbgSymRec *e = STDbg_SymAdd(set, begin->sc, st, begin->stm);
    e->index = iBegin;
    copy_or_nil(&e->adr, adr);
    // Adding the end symbol may have moved the table, so the begin symbol is fetched again.
    begin = stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, iBegin);
    if (begin->st == STDBG_ST_PROC) {
        // A procedure still without its aux entries gets them when it is
        // closed (STDbgBuild_ProcPop).
        if (begin->index != -1)
            if (uint32_t *w = STDbg_AuxFromIAux(set, begin->index, STDBG_AUX_ISYM))
                *w = uint32_t(iEnd + 1);
    } else {
        begin->index = iEnd + 1;
    }
    if (beginISym)
        *beginISym = iBegin;
    return stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, iEnd);
}

void STDbgBuild_SymNamesSet(STDbg *set, STDbgSymRec *sym, const char *name,
                            const char *fullName) {
    int32_t index = int32_t(sym - stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, 0));
    int32_t iss = STDbg_StringAdd(set, name);
    // Compares the pointers, not the texts: passing the same pointer twice reuses the string
    // index, while equal text at another address is added through STDbg_StringAdd.
    int32_t full = name == fullName ? iss : STDbg_StringAdd(set, fullName);
    sym = stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, index);
    sym->issName = iss;
    sym->issFullName = full;
}

// ------------------------------------------------------------ producer

int STDbgBuild_SetLanguage(STDbg *set, int32_t language) {
    set->build->language = language;
    if (set->build->iFile == -1)
        set->language = language;
    return 0;
}

STDbgFileRec *STDbgBuild_FilePush(STDbg *set, const char *name, const char *relPath,
                                  const char *fullPath) {
    STDbgBuildRec *b = set->build;
    if (set->sourceLevel == 0) {
        fullPath = nullptr;
        // At source level 0 names are dropped, except an object-like name given while no other
        // file is open. The full path is dropped in either case.
        if (!(b->iFile == -1 && object_like(name))) {
            name = nullptr;
            relPath = nullptr;
        }
    }
    int32_t iFile = live_count(set, STDBG_FILES);
    b->iFile = iFile;
    STDbg_FileAdd(set, nullptr);
    int32_t issName = STDbg_StringAdd(set, name);
    int32_t issRel = STDbg_StringAdd(set, relPath);
    int32_t issFull = STDbg_StringAdd(set, fullPath);
    STDbgFileRec *f = stdbg_elem<STDbgFileRec>(set, STDBG_FILES, iFile);
    f->issName = issName;
    f->issRelPath = issRel;
    f->issFullPath = issFull;
    f->language = b->language;
    // Only the first file opens a scope, and its symbol must be number 0. If symbols exist
    // already, the file record is kept but gets no scope.
    if (iFile == 0) {
        if (live_count(set, STDBG_SYMS) != 0) {
            libst_error("[STDbgBuild_FilePush] symbols added before first file");
            return f;
        }
        STDbgSymRec *s = STDbgBuild_SymAddAndPushOnStack(set, nullptr, STDBG_SC_INFO,
                                                         STDBG_ST_FILE, STDBG_STM_FILE);
        s->issName = issName;
        s->issFullName = issRel;
    }
    return f;
}

STDbgFileRec *STDbgBuild_FilePop(STDbg *set, int32_t endLine) {
    STDbgBuildRec *b = set->build;
    // Only file 0 has a begin symbol to close. The scopes inside it must be closed before, as this
    // takes whatever is on top of the stack.
    if (b->iFile == 0)
        STDbgBuild_SymAddAndPopFromStack(set, nullptr, nullptr);
    STDbgFileRec *f = STDbg_FileFromIFile(set, b->iFile);
    if (f && set->sourceLevel == 1)
        f->lineEnd = endLine;
    // No outer file is restored; procedures pushed before the next STDbgBuild_FilePush would get
    // iFile -1.
    b->iFile = -1;
    return f;
}

STDbgProcRec *STDbgBuild_ProcPush(STDbg *set, gadr *adr, int labelProc, int32_t attr,
                                  int32_t startLine, int32_t lbracLine, const char *name,
                                  const char *fullName, const char *linkName) {
    STDbgBuildRec *b = set->build;
    int32_t iProc = live_count(set, STDBG_PROCS);
    STDbgProcRec *p = STDbg_ProcAdd(set);
    // The index of the symbol added further down. It has to be set first, because the push looks
    // the procedure up by it to make it current.
    p->iSymBegin = live_count(set, STDBG_SYMS);
    // Changes bit 0 alone and leaves the other flags.
    p->flags = (p->flags & ~1) | (labelProc ? 1 : 0);
    p->procAttr = attr & 0xFF;
    p->iFile = b->iFile;
    if (set->sourceLevel == 1) {
        p->iLineFirst = startLine;
        p->iLineFirstLbrac = lbracLine;
    } else {
        p->iLineFirst = -1;
        p->iLineFirstLbrac = -1;
    }
    STDbgSymRec *s = STDbgBuild_SymAddAndPushOnStack(set, adr, STDBG_SC_TEXT, STDBG_ST_PROC,
                                                     STDBG_STM_PROC);
    int32_t iSym = int32_t(s - stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, 0));
    STDbgBuild_SymNamesSet(set, s, name, fullName);
    int32_t link = STDbg_StringAdd(set, linkName);
    // Records are fetched again by index after the calls that add symbols and strings, so no
    // pointer from before them is used.
    s = stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, iSym);
    s->issLinkName = link;
    p = stdbg_elem<STDbgProcRec>(set, STDBG_PROCS, iProc);
    // STDbgBuild_LineStabAdd measures line offsets from this address, so it must be set before
    // lines are added.
    copy_or_nil(&p->adrBegin, adr);
    gadr_set_nil(&p->adrEnd);
    p->issName = s->issName;
    p->issFullName = s->issFullName;
    return p;
}

// Closes the current procedure, which must also be the innermost open scope. Without a current one
// it gives null and changes nothing.
STDbgProcRec *STDbgBuild_ProcPop(STDbg *set, gadr *adr, int32_t line) {
    STDbgBuildRec *b = set->build;
    if (set->sourceLevel == 0)
        line = -1;
    STDbgProcRec *p = STDbgBuild_CurrProc(set);
    if (!p)
        return nullptr;
    // Saved because the pop below makes the enclosing procedure current.
    int32_t iProc = b->iProc;
    if (p->iFile >= 0 && p->iFile < live_count(set, STDBG_FILES)) {
        STDbgFileRec *f = stdbg_elem<STDbgFileRec>(set, STDBG_FILES, p->iFile);
        // Widens the file's half-open procedure range. Nested procedures close from the inside
        // out: closing 3 gives 3 to 4, then closing 2 gives 2 to 4.
        if (f->iProcFirst == -1 || f->iProcFirst > iProc)
            f->iProcFirst = iProc;
        if (f->iProcEnd == -1 || f->iProcEnd < iProc + 1)
            f->iProcEnd = iProc + 1;
    } else {
        libst_error("[STDbgBuild_ProcPop]: bad iFile for \"%s\"",
                    STDbg_StringFromIss(set, p->issName));
        p->iFile = -1;
    }
    STDbgBuild_SymAddAndPopFromStack(set, adr, nullptr);
    p = stdbg_elem<STDbgProcRec>(set, STDBG_PROCS, iProc);
    copy_or_nil(&p->adrEnd, adr);
    // One past the end symbol just added.
    p->iSymEnd = live_count(set, STDBG_SYMS);
    if (p->iLineStabBegin != -1 && p->iLineStabEnd == -1)
        p->iLineStabEnd = live_count(set, STDBG_LINES);
    p->iLineLast = line;

    STDbgSymRec *begin = STDbg_SymFromISym(set, p->iSymBegin);
    if (begin && begin->index == -1) {
        int32_t language = 0;
        if (p->iFile >= 0 && p->iFile < live_count(set, STDBG_FILES))
            language = stdbg_elem<STDbgFileRec>(set, STDBG_FILES, p->iFile)->language;
        // First close of this procedure: index is pointed at two new aux entries, the first
        // holding the end of its symbols and the second the type information for the file's
        // language, or for 0 without a valid file.
        begin->index = live_count(set, STDBG_AUXS);
        uint32_t *w = STDbg_AuxAdd2(set, STDBG_AUX_ISYM, STDBG_AUX_TYPEINFO);
        w[0] = uint32_t(p->iSymEnd);
        w[1] = STDbg_ProcTypeInfo(language);
    } else if (begin) {
        if (uint32_t *w = STDbg_AuxFromIAux(set, begin->index, STDBG_AUX_ISYM))
            *w = uint32_t(p->iSymEnd);
        else
            libst_error("[STDbgBuild_ProcPop]: no isym holder");
    }
    if (set->sourceLevel == 1) {
        STDbgLineRec *first = nullptr;
        // Both ends are still -1 when the procedure has no lines, so equal values mean there is no
        // first line to fetch.
        if (p->iLineStabEnd != p->iLineStabBegin)
            first = STDbg_LineFromILineStab(set, p->iLineStabBegin);
        // A missing opening line is taken from the first line entry, or from iLineFirst if there
        // are no entries: with -1 given and a first entry at 12 it becomes 12.
        if (p->iLineFirstLbrac == -1)
            p->iLineFirstLbrac = first ? first->line : p->iLineFirst;
        if (first && p->iLineFirstLbrac > first->line)
            libst_warning("[STDbgBuild_ProcPop]: questionable iLineFirstLbrac for \"%s\"",
                          STDbg_StringFromIss(set, p->issFullName));
    }
    return p;
}

// A label opens no scope, so it needs no matching end. Passing one pointer for both names makes
// them share a string index.
STDbgSymRec *STDbgBuild_LabelAdd(STDbg *set, gadr *adr, const char *name) {
    STDbgSymRec *s = STDbg_SymAdd(set, STDBG_SC_TEXT, STDBG_ST_LABEL, STDBG_STM_NIL);
    copy_or_nil(&s->adr, adr);
    int32_t index = live_count(set, STDBG_SYMS) - 1;
    STDbgBuild_SymNamesSet(set, s, name, name);
    return stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, index);
}

// Adds a line to the current procedure. Gives null at source level 0 or outside a procedure, so
// callers must expect it.
STDbgLineRec *STDbgBuild_LineStabAdd(STDbg *set, int32_t line, gadr *adr, int32_t column) {
    if (set->sourceLevel == 0)
        return nullptr;
    STDbgProcRec *p = STDbgBuild_CurrProc(set);
    if (!p)
        return nullptr;
    // The first line opens the procedure's range at the entry about to be added.
    if (p->iLineStabBegin == -1)
        p->iLineStabBegin = live_count(set, STDBG_LINES);
    // The range is already closed, for example by a nested procedure. This is reported, but the
    // line is still added.
    if (p->iLineStabEnd != -1)
        libst_error("[STDbgBuild_LineStabAdd]: nesting error?");
    STDbgLineRec *l = STDbg_LineAdd(set);
    l->line = line;
    gadr d;
    gadr zero = {0, 0};
    // Lines hold an offset against the procedure's begin rather than a full address, and only its
    // low part is kept. A null adr counts as address zero.
    gadr_diff(&d, adr ? adr : &zero, &p->adrBegin);
    l->adrOffset = int32_t(d.low);
    if (column != -1) {
        // Bit 0 of prop is set as soon as one line carries a column; -1 means no column was given.
        set->tables[STDBG_LINES].prop |= 1;
        l->column = column;
    }
    return l;
}

// ------------------------------------------------------------ queries

STDbgProcRec *STDbgBuild_CurrProc(STDbg *set) {
    // After STDbg_BuildFinish there is no build state, so this gives null instead of following a
    // null pointer.
    int32_t i = set->build ? set->build->iProc : -1;
    if (i < 0 || i >= live_count(set, STDBG_PROCS))
        return nullptr;
    return stdbg_elem<STDbgProcRec>(set, STDBG_PROCS, i);
}

// Gives the newest entry of the whole line table, once the current procedure has lines of its own.
STDbgLineRec *STDbgBuild_CurrProcLastLine(STDbg *set) {
    STDbgProcRec *p = STDbgBuild_CurrProc(set);
    int32_t n = live_count(set, STDBG_LINES);
    if (!p || p->iLineStabBegin == -1 || n == 0)
        return nullptr;
    return stdbg_elem<STDbgLineRec>(set, STDBG_LINES, n - 1);
}

STDbgSymRec *STDbg_SymLast(STDbg *set) {
    int32_t n = live_count(set, STDBG_SYMS);
    return n ? stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, n - 1) : nullptr;
}

// Gives 1 for an empty table and 0 otherwise. Scope entries and indexes that name the dropped
// symbol are not adjusted, and the next symbol added takes over its number.
int STDbg_SymDropLast(STDbg *set) {
    int32_t *n = STDbg_TableCountRef(set, STDBG_SYMS);
    if (*n == 0)
        return 1;
    std::memset(static_cast<void *>(stdbg_elem<STDbgSymRec>(set, STDBG_SYMS, *n - 1)), 0,
                sizeof(STDbgSymRec));
    --*n;
    return 0;
}

} // namespace asycp
