// libst: the debug-information library of the coprocessor assembler.  One
// table set (STDbg) holds everything known about one object: sixteen
// growable tables, built in source order by the builder and written as a
// ".dbo" file through the binary file layer (GFile).
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>

namespace asycp {

// ---------------------------------------------------------------- addresses
// A target address as two 32-bit words; the high word is always 0 here.
struct gadr {
    uint32_t low;
    uint32_t high;
};

void gadr_from_u32(gadr *dst, uint32_t value);
void gadr_zero(gadr *dst);
void gadr_set_nil(gadr *dst);
void gadr_check(gadr *adr);
void gadr_copy(gadr *dst, gadr *src);
void gadr_diff(gadr *result, gadr *a, gadr *b);

// ---------------------------------------------------------- tables, records
enum : int32_t {
    STDBG_STRINGS = 0,
    STDBG_FILES = 1,
    STDBG_PROCS = 2,
    STDBG_SYMS = 3,
    STDBG_AUXTYPES = 4,
    STDBG_AUXS = 5,
    STDBG_FRAMES = 6,
    STDBG_TYPEDEFS = 7,
    STDBG_HASHDEFINEHASHS = 8,
    STDBG_HASHDEFINES = 9,
    STDBG_LINES = 10,
    STDBG_STATICCALLS = 11,
    STDBG_XREFS = 12,
    STDBG_SYMCOPYFWD = 13,
    STDBG_ATTRIBUTES = 14,
    STDBG_XREFLOC = 15,
    STDBG_NTABLES = 16,
};

// Descriptor flags.
enum : uint32_t {
    STDBG_TABLE_ABSENT = 1u << 0,
    STDBG_TABLE_DONE = 1u << 1,
    STDBG_TABLE_MAPPED = 1u << 2,
    STDBG_TABLE_NOMARKER = 1u << 3,
};

struct STDbgTableDesc {
    int32_t offset; // file position of the first element; 0 when empty
    int32_t count;  // capacity while building; element count after it
    uint32_t param;
    uint8_t prop;
    uint8_t prop2;
    uint32_t flags;
};

// A record's owner is the number under which its set was registered (see
// STDbg_FromHandle), so that records keep their 32-bit layout.
struct STDbgFileRec {
    int32_t issName;
    int32_t issRelPath;
    int32_t issFullPath;
    int32_t iProcFirst;
    int32_t iProcEnd;
    int32_t language;
    int32_t extraByte;
    int32_t sharedIndex;
    int32_t lineEnd;
    int32_t extraWord;
    int32_t extraIndex;
    uint32_t owner;
};

struct STDbgProcRec {
    int32_t issName;
    int32_t issFullName;
    gadr adrBegin;
    gadr adrEnd;
    int32_t spareSigned;
    uint32_t spareUnsigned;
    int32_t iSymBegin;
    int32_t iSymEnd;
    int32_t iLineStabBegin;
    int32_t iLineStab22; // written from version 22 on
    int32_t iLineStabEnd;
    int32_t iLineFirst;
    int32_t iLineFirstLbrac;
    int32_t iLineLast;
    int32_t iFile;
    int32_t iFrame;
    int32_t procAttr;
    int32_t flags; // bit 0 label procedure, bit 1 inline procedure
    uint32_t owner;
    int32_t unwritten1; // -1
    int32_t unwritten2; // 0
};

struct STDbgSymRec {
    int32_t issName;
    int32_t issFullName;
    int32_t issLinkName;
    gadr adr;
    int32_t index;
    int32_t extra;
    uint8_t sc;  // storage class
    uint8_t st;  // symbol type
    uint8_t stm; // scope kind
    uint8_t pad; // always 0
    uint32_t owner;
};

struct STDbgLineRec {
    int32_t line;
    int32_t adrOffset;
    int32_t column;
    int32_t flags;
};

static_assert(sizeof(STDbgFileRec) == 48);
static_assert(sizeof(STDbgProcRec) == 92);
static_assert(sizeof(STDbgSymRec) == 36);
static_assert(sizeof(STDbgLineRec) == 16);

// Enumerations used by this program.
enum : int32_t {
    STDBG_LANG_ASSEMBLY = 7,
    STDBG_SC_TEXT = 1,
    STDBG_SC_INFO = 11,
    STDBG_ST_LABEL = 5,
    STDBG_ST_PROC = 6,
    STDBG_ST_BLOCK = 7,
    STDBG_ST_END = 8,
    STDBG_ST_FILE = 11,
    STDBG_STM_NIL = 0,
    STDBG_STM_FILE = 1,
    STDBG_STM_PROC = 3,
    STDBG_AUX_TYPEINFO = 0,
    STDBG_AUX_MORETYPEINFO = 1,
    STDBG_AUX_ISYM = 4,
};

struct STDbgBuildRec;

struct STDbg {
    uint32_t version;
    char *magic;
    uint8_t addrSize;
    uint8_t isDlo;
    uint8_t altFormat;
    uint8_t sourceLevel;
    uint8_t objFlag;
    int32_t producerType;
    uint8_t specialCh;
    uint32_t producerProperties;
    int32_t language;
    uint8_t options[4];
    uint32_t hdrWord;
    int32_t dnmStringBase;
    uint32_t dnmStringCount;
    STDbgTableDesc tables[STDBG_NTABLES];
    int32_t iDlo;
    void *dlo;
    STDbg *sharing;
    uint8_t frameKind;
    uint8_t writing;
    int32_t refCount;
    uint8_t ownsRecord;
    STDbgBuildRec *build;
    // Live element counter and array of each table, in table order except
    // that HashDefines (9) comes before HashDefineHashs (8).
    struct {
        int32_t count;
        void *array;
    } live[STDBG_NTABLES];
    uint32_t handle; // registration number (record owner)
};

// The set registered under a record's owner number, or null.
STDbg *STDbg_FromHandle(uint32_t handle);

int32_t *STDbg_TableCountRef(STDbg *set, int32_t table);
void **STDbg_TableArrayRef(STDbg *set, int32_t table);
int32_t STDbg_TableElemSize(STDbg *set, int32_t table);
const char *STDbg_TableName(STDbg *set, int32_t table);
int STDbg_TableDouble(STDbg *set, int32_t table, int32_t n);
int STDbg_TableGrow(STDbg *set, int32_t table, int32_t n);
int STDbg_TableResize(STDbg *set, int32_t table);
void STDbg_TableFree(STDbg *set, int32_t table);

// Type-Info word of a procedure: language, basic type 6 ("Int"),
// tq0 = 2 ("Function returning").
uint32_t STDbg_ProcTypeInfo(int32_t language);

// ------------------------------------------------------------ library support
void libst_error(const char *format, ...) __attribute__((format(printf, 1, 2)));
void libst_error_errno(const char *format, ...) __attribute__((format(printf, 1, 2)));
void libst_warning(const char *format, ...) __attribute__((format(printf, 1, 2)));
void libst_info(const char *format, ...) __attribute__((format(printf, 1, 2)));
void libst_unimplemented(const char *text);
struct GFile;
int libst_io_check(GFile *gf, int force, const char *activity);

STDbgSymRec *STDbg_SymFromISym(STDbg *set, int32_t iSym);
STDbgFileRec *STDbg_FileFromIFile(STDbg *set, int32_t iFile);
STDbgProcRec *STDbg_ProcFromIProc(STDbg *set, int32_t iProc);
STDbgLineRec *STDbg_LineFromILineStab(STDbg *set, int32_t iLine);
uint32_t *STDbg_AuxFromIAux(STDbg *set, int32_t iAux, int32_t type);
STDbgProcRec *STDbg_ProcFromISym(STDbg *set, int32_t iSym);
const char *STDbg_StName(int32_t st, int32_t stm);

enum : int32_t {
    ST_OPT_COMPRESS = 4,
    ST_OPT_USE_DESCRIPTORS = 5,
    ST_OPT_STRING_SHARING = 6,
    ST_OPT_REPORT_TABLE_DOUBLING = 17,
    ST_OPT_USE_FILE_MAPPING_FOR_DBO = 32,
    ST_OPT_COUNT = 41,
};
void ST_DebugFlagsInit();
int32_t STConfig_GetOption(int32_t slot);

// Chunk stack: elements are taken in order and freed only all together.
struct ST_MemChunk;
struct ST_MemStack {
    char *pos;
    char *end;
    uint32_t elemSize;
    uint32_t chunkSize;
    ST_MemChunk *newest;
};
void ST_MemStackInit(ST_MemStack *stack, uint32_t elemSize, uint32_t n);
void *ST_MemStackAlloc(ST_MemStack *stack, uint32_t bytes);
void *ST_MemStackChunkAlloc(ST_MemStack *stack, uint32_t bytes);
void ST_MemStackFree(ST_MemStack *stack);
// Bytes of the header at the start of each chunk.
uint32_t ST_MemStackHeaderSize(const ST_MemStack *stack);

// ------------------------------------------------------------- string tables
int STDbg_StringBuildInit(STDbg *set, STDbg *oldSharing, STDbg *sharing, int32_t capacity);
int32_t STDbg_StringAdd(STDbg *set, const char *text);
int STDbg_StringBuildFinish(STDbg *set);
const char *STDbg_StringFromIss(STDbg *set, int32_t iss);
const char *STDbg_SymName(const STDbgSymRec *sym);
uint32_t ST_StringHash(const char *text, uint32_t *length);
int ST_StrCmp(const char *a, const char *b);

// Memory-resident strings: a string index with the mask bits set (and no
// value bit) names a text registered in memory rather than a pool offset.
// On this host the index carries a registration number, not an address.
int ST_MemStringBitsInit();
int ST_MemStringEncode(const char *text, uint32_t *iss);
const char *ST_MemStringDecode(uint32_t iss);

// ------------------------------------------------------------ binary file
struct GFile {
    FILE *stream;
    char *name;
    uint32_t gfVersion;
    uint32_t kind;
    uint32_t compress;
    uint8_t addrSize;
    uint8_t descriptors;
    uint8_t rawHostOrder;
    int32_t mapAddress; // -1: no map
    int32_t mapHandle;  // -1: no map
    int32_t base;
    uint8_t readError;
    uint8_t valueMismatch;
    uint8_t badPadding;
    uint8_t mapFailure;
    uint8_t owned;
    uint8_t mapped;
    uint8_t reported;
    uint8_t writingFile;
    uint8_t allocated;
    uint8_t rawArrays;
};

GFile *gf_open(GFile *rec, FILE *stream, const char *name, int writing, uint32_t kind,
               uint32_t compress, uint8_t addrSize, uint8_t descriptors, uint8_t rawArrays);
GFile *gf_open_write(GFile *rec, FILE *stream, const char *name, uint32_t kind, uint32_t compress,
                     uint8_t addrSize, uint8_t descriptors, uint8_t rawArrays);
int gf_close(GFile *gf);
int32_t gf_tell(GFile *gf, int32_t *out);
int gf_seek(GFile *gf, int32_t position);
int gf_has_error(GFile *gf);
void gf_expect(GFile *gf, uint32_t value, uint32_t expected);
void gf_report(GFile *gf, int syserror);
void gf_put_byte(GFile *gf, uint32_t v);
void gf_put_u16(GFile *gf, uint32_t v);
void gf_put_u32(GFile *gf, uint32_t v);
void gf_put_uleb(GFile *gf, uint32_t v);
void gf_put_sleb(GFile *gf, int32_t v);
void gf_put_index(GFile *gf, int32_t v);
void gf_put_pair(GFile *gf, int32_t a, int32_t b);
void gf_put_triple(GFile *gf, int32_t a, int32_t b, int32_t c);
void gf_put_string(GFile *gf, const char *s);
void gf_put_addr(GFile *gf, const gadr *g);
void gf_put_addr_pair(GFile *gf, const gadr *g, const gadr *h);
void gf_put_int_array(GFile *gf, const int32_t *array, int32_t n);
void gf_pad_align(GFile *gf, uint32_t size);
void gf_close_memory_map(GFile *gf, int32_t address, int32_t handle);

// ------------------------------------------------------------ .dbo writer
int STDbg_WriteFile(STDbg *set, FILE *stream, const char *path);
void STDbg_WriteHeader(GFile *gf, STDbg *set);
int32_t STDbg_WriteDirectory(GFile *gf, STDbg *set);
int STDbg_FixupOffsets(GFile *gf, STDbg *set, int32_t directory);
void STDbg_PatchDirectory(GFile *gf, STDbg *set);
int STDbg_TableBegin(GFile *gf, STDbgTableDesc *desc);
int STDbg_TableEnd(GFile *gf, STDbgTableDesc *desc);
int STDbg_WriteByteTable(GFile *gf, STDbg *set, int32_t table, int withMarker);
int STDbg_WriteWordTable(GFile *gf, STDbg *set, int32_t table, int withMarker);
int STDbg_WriteSyms(GFile *gf, STDbg *set);
int STDbg_WriteAuxs(GFile *gf, STDbg *set);
int STDbg_WriteFiles(GFile *gf, STDbg *set);
int STDbg_WriteLines(GFile *gf, STDbg *set);
int STDbg_WriteProcs(GFile *gf, STDbg *set);
uint32_t STDbg_TypeInfoToFile(uint32_t word);
uint32_t STDbg_MoreTypeInfoToFile(uint32_t word);
uint32_t STDbg_LineFlagsToFile(uint32_t flags);
uint32_t STDbg_ProcFlagsToFile(uint32_t flags);

// ------------------------------------------------------------ builder
struct STDbgStringNode {
    int32_t offset;
    STDbgStringNode *left;
    STDbgStringNode *right;
};

constexpr int32_t STDBG_STRING_BUCKETS = 1023;
constexpr int32_t STDBG_SCOPE_DEPTH = 80;

struct STDbgBuildRec {
    ST_MemStack stack;
    STDbgStringNode *roots[STDBG_STRING_BUCKETS];
    char *updateString;
    int32_t iFile;
    int32_t iProc;
    int32_t iStackTop;
    struct {
        int32_t iSym;
        int32_t value;
        uint8_t st;
    } scopes[STDBG_SCOPE_DEPTH];
    int32_t language;
    uint8_t inProcInline;
    // The pool that the set had before building started.
    int32_t savedPoolSize;
    char *savedPool;
};

STDbg *STDbg_BuildInit(STDbg *set, uint32_t version, int update, uint8_t isDlo, uint8_t altFormat,
                       uint8_t addrSize, STDbg *parent, int32_t parentIndex);
void STDbg_BuildFinish(STDbg *set);

int STDbgBuild_SetLanguage(STDbg *set, int32_t language);
STDbgFileRec *STDbgBuild_FilePush(STDbg *set, const char *name, const char *relPath,
                                  const char *fullPath);
STDbgFileRec *STDbgBuild_FilePop(STDbg *set, int32_t endLine);
STDbgProcRec *STDbgBuild_ProcPush(STDbg *set, gadr *adr, int labelProc, int32_t attr,
                                  int32_t startLine, int32_t lbracLine, const char *name,
                                  const char *fullName, const char *linkName);
STDbgProcRec *STDbgBuild_ProcPop(STDbg *set, gadr *adr, int32_t line);
STDbgSymRec *STDbgBuild_LabelAdd(STDbg *set, gadr *adr, const char *name);
STDbgLineRec *STDbgBuild_LineStabAdd(STDbg *set, int32_t line, gadr *adr, int32_t column);

STDbgProcRec *STDbgBuild_CurrProc(STDbg *set);
STDbgLineRec *STDbgBuild_CurrProcLastLine(STDbg *set);
STDbgSymRec *STDbg_SymLast(STDbg *set);
int STDbg_SymDropLast(STDbg *set);

STDbgSymRec *STDbgBuild_SymAddAndPushOnStack(STDbg *set, gadr *adr, int32_t sc, int32_t st,
                                             int32_t stm);
// Gives the End symbol; the begin symbol's Syms index through beginISym.
STDbgSymRec *STDbgBuild_SymAddAndPopFromStack(STDbg *set, gadr *adr, int32_t *beginISym);
void STDbgBuild_SymNamesSet(STDbg *set, STDbgSymRec *sym, const char *name,
                            const char *fullName);
int STDbgBuild_StackPushSym(STDbg *set, STDbgSymRec *sym);
int STDbgBuild_StackPushISym(STDbg *set, int32_t iSym, int32_t st, int32_t value);
int32_t STDbgBuild_StackPopISym(STDbg *set, int32_t *value);

STDbgFileRec *STDbg_FileAdd(STDbg *set, const STDbgFileRec *preset);
STDbgProcRec *STDbg_ProcAdd(STDbg *set);
STDbgSymRec *STDbg_SymAdd(STDbg *set, int32_t sc, int32_t st, int32_t stm);
STDbgLineRec *STDbg_LineAdd(STDbg *set);
uint32_t *STDbg_AuxAdd(STDbg *set, int32_t type);
uint32_t *STDbg_AuxAdd2(STDbg *set, int32_t type1, int32_t type2);

// ------------------------------------------------------------ link labels
constexpr char STDBG_LABEL_SEPARATOR = '.';
void STDbg_NameEscape(char *dst, const char *text, char separator);
char *STDbg_LinkLabelMake(int begin, const char *objectBase, const char *directory,
                          uint32_t timeStamp, uint32_t counter, char separator);
char *STDbg_LabelLinkName(const char *objectBase, const char *label, char separator);
// Begin-of-file (kind 'b') or end-of-file (kind 'e') label of the symbol
// file, from the object base and the current directory.
char *dbg_file_label(char kind, const char *objectBase, const char *directory);
uint32_t dbg_name_escape(const char *text, char *dst);

} // namespace asycp
