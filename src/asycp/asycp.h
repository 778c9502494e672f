// Shared records, state and routines of the coprocessor assembler.
#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "support.h"
#include "viewpath.h"

namespace asycp {

// Token codes of the YCP tokenizer; codes 10 to 19 carry a value word.
enum : int32_t {
    TOK_PLUS = 1, TOK_MINUS = 2, TOK_STAR = 3, TOK_SLASH = 4, TOK_AMP = 5, TOK_PERCENT = 8,
    TOK_INT = 10, TOK_FLOAT = 11, TOK_SYMVAL12 = 12, TOK_SYMSTR = 13, TOK_LREF_B = 14,
    TOK_LREF_F = 15, TOK_IDENT = 16, TOK_STRING = 17, TOK_SYM = 18, TOK_INT64 = 19,
    TOK_LT = 21, TOK_GT = 22, TOK_SHL = 23, TOK_SHR = 24, TOK_CARET = 25, TOK_END = 26,
    TOK_BAR = 27, TOK_EQ = 28, TOK_SET = 29, TOK_LPAREN = 31, TOK_RPAREN = 32, TOK_COLON = 33,
    TOK_COMMA = 35, TOK_REGOP = 36, TOK_AT = 37, TOK_LBRACK = 38, TOK_RBRACK = 39,
    TOK_DOLLAR = 40, TOK_NOT = 45, TOK_HASH = 46, TOK_QI = 47, TOK_QR = 48, TOK_QC = 49,
    TOK_GTLT = 50, TOK_NE = 51, TOK_GE = 52, TOK_LE = 53, TOK_UGT = 54, TOK_UGE = 55,
    TOK_ULT = 56, TOK_ULE = 57, TOK_USHR = 58, TOK_ROTR = 59, TOK_ROTL = 60, TOK_HI = 62,
    TOK_LO = 64, TOK_EQU = 88, TOK_REG = 89, TOK_FREG = 90, TOK_ASSIGN = 91, TOK_TILDE = 92,
    TOK_BITLT = 93, TOK_BITGT = 94, TOK_TEXT = 102, TOK_LBRACE = 103, TOK_RBRACE = 104,
    TOK_PAGE = 119,
};

// Expression types.
enum : int8_t {
    T_ERROR = 0, T_CONST = 1, T_FLOAT = 2, T_REG = 3, T_TEXT = 4, T_DATA = 5, T_BSS = 6,
    T_INSN = 7, T_UNDEF = 8, T_MACRO = 9, T_PREDEC = 10, T_CONREG = 11, T_POSTINC = 12,
    T_REGREG = 13, T_DIRECT = 14, T_LIT3 = 22, T_REGLIST = 23, T_BCD = 24, T_STRLIT = 25, T_INT64 = 30,
    T_DIRECTIVE = 31,
};

// Relocation classes.
enum : int8_t { R_ABS = 1, R_SECT = 2, R_EXT = 5, R_NEVER = 6 };

constexpr uint32_t F_V1D = 1u << 13, F_V2D = 1u << 14, F_UN = 1u << 15, F_EXT = 1u << 16,
                   F_AI = 1u << 23;

// Symbol attribute bits.
constexpr uint32_t A_REPORTED = 0x1, A_GLOBAL = 0x2, A_USED = 0x4, A_SKIPBIT = 0x40,
                   A_REFERENCED = 0x80, A_WEAK = 0x4000;

// Kind masks of symbol look-ups.
constexpr uint32_t KM_OP = 0x80000280u, KM_OPERAND = 0x7ffffd7fu, KM_VALUE = 0x172u,
                   KM_LABEL = 0x170u;

struct SymEntry;
struct MacroDef;

struct StrRec {
    uint32_t len;
    const char *text;
};

struct Token {
    int32_t code;
    union {
        uint32_t num;
        const char *text;
        const StrRec *str;
        SymEntry *sym;
        const uint32_t *words;
    } v;
};

inline bool tok_has_value(int32_t code) { return code >= 10 && code <= 19; }
inline int tok_bytes(int32_t code) { return tok_has_value(code) ? 8 : 4; }

struct ExprValue {
    uint32_t w0 = 0;
    uint32_t w1 = 0;
    int8_t type = T_UNDEF;
    uint32_t flags = 0;
    uint32_t flags2 = 0;
    int8_t rel = R_ABS;
    int32_t auxreloc = 0;
    int32_t def_stmt = 0;
    int32_t sect = 0;
    int32_t rsect = 0;
    uint32_t w2 = 0;
    const char *data = nullptr;
    SymEntry *vsym = nullptr;
};

// Lines at which a symbol was looked up, per message file name.
struct XrefFile {
    const char *file;
    std::vector<int32_t> lines;
};

struct SymEntry {
    // What a look-up reads of each record of a chain comes first, so that a
    // record costs one cache line: the link, the hash, the name and the kind.
    SymEntry *next = nullptr;
    uint32_t hash = 0;  // hash of the whole name, kept to skip most comparisons
    int32_t short_hash = 0;  // sym_hash of the name
    const char *name = nullptr;
    ExprValue val;
    std::vector<XrefFile> *xref = nullptr;
    int32_t obj_index = -1;
    int32_t def_stmt = 0;
    const char *def_file = nullptr;
    int32_t def_line = 0;
    uint32_t flags = 0;
    uint32_t symtype = 0;
    MacroDef *macro = nullptr;
    bool linkage_checked = false;
};

// Thrown to abandon the statement (or line) being worked on.
struct AbandonStatement {};
// Thrown to end the run; main turns it into the exit hook.
struct ExitProgram {
    int status;
};

// A statement: its tokens (ending with TOK_END), their length in token-buffer
// bytes and the flag that the statement holds "><".
constexpr int kTokenBufferBytes = 2048;
constexpr int kTokenLimitBytes = 2032;
struct Stmt {
    Token toks[kTokenBufferBytes / 4 + 4];
    int ntok = 0;
    int bytes = 0;
    bool gtlt = false;
    bool set_rewritten = false;
    SymEntry *macro = nullptr;  // macro whose expansion gave the statement
};

// ---- Options ----
struct Options {
    bool big_endian = false;
    bool rel = false;
    bool rela = false;
    bool e0 = false;
    bool sde = false;
    bool R = false;
    bool no_buffer = false;
    bool undefined = false;
    bool noround = false;
    bool alt_msgs = false;
    bool prefixed_msgs = false;
    bool errmsg_fix = false;
    bool nowarn = false;
    bool win32 = false;
    bool mangled_name = false;
    bool cg_underscore = false;
    bool debug = false;  // -g, -dbg or -dbo
    bool dbg = false;
    bool dbo = false;
    bool listing = false;       // listing lines requested
    bool list_to_file = false;  // the listing goes to a file
    int32_t page_length = 64;
    int32_t page_width = 132;
    uint32_t list_defaults = 0xFFFFFFFFu;
    std::string listname;       // -listname=
    int sym_list = 0;           // 1 with -r, 2 with -ref
    bool titlefix = false;
    bool stack_debug = false;
    bool relative_xof_path = false;
    std::string dbg_name;       // -dbg=file
    std::string dbo_name;       // -dbo=file
    bool depend_only = false;
    bool version = false;
    bool help = false;
    std::string object_name;
    bool object_named = false;
    std::string source_name;  // -source=
    std::string listing_name;
    std::string stderr_name;
    std::string inf_name;
    bool append_inf = false;
    std::vector<std::string> include_dirs;
    uint32_t trace = 0;  // bit (letter - 'a') per -D letter
    int disp_size = 4;
};
extern Options opt;
inline bool trace_on(char letter) {
    return letter >= 'a' && letter <= 'z' && ((opt.trace >> (letter - 'a')) & 1u);
}

// ---- Driver state ----
extern int pass;
extern int subpass;
extern int sdi_mode;
extern int32_t error_count;
extern bool fatal_error_seen;
extern int32_t stmt_count;
extern int32_t label_stmt_count;
extern int file_pass_serial;
extern std::vector<std::string> sources;
extern std::string version_string;
extern std::string command_line_text;
extern bool object_created;
extern std::string object_name;
extern FILE *object_stream;
extern uint32_t elf_flags;
extern int ycp_cpu;
extern SymEntry *dot_sym;

int asycp_main(int argc, char **argv);
[[noreturn]] void asycp_exit(int status);
void check_errors();
void add_source_file(const char *name);
void file_pass();
bool select_target(const char *program_path);

// ---- Options (parser) ----
void asycp_options(int argc, char **argv);
void help_line_add(const char *line);
void print_usage(bool full);

// ---- Diagnostics ----
extern const char *msg_file;  // file name of message prefixes
extern int32_t line_no;       // physical line of the current input
extern int32_t line_offset;   // set by line markers
extern bool stmt_mark;
extern const Token *cur_tokens;
extern bool warnings_on;
void diag_report(const char *text, bool abandon, bool warning);
void diag_error(const char *text);
[[noreturn]] void diag_abort(const char *text);
void diag_warning(const char *text);
void diag_stop(const char *text);
[[noreturn]] void diag_at_token(const char *text, const Token *tok);
[[noreturn]] void diag_eol(const Token *tok);
void diag_undefined(SymEntry *sym);
void diag_position();
// True the first time a message of this kind and text comes at the current
// source position in the run (remembered from then on).
bool diag_first(char kind, const char *text);
void diag_tokens(const Token *list, const Token *caret, bool with_caret);
[[noreturn]] void panic(const char *text);
uint32_t diag_crc(int32_t line, const char *file, char kind, const char *text);
std::string strprintf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// ---- Source lines and statements ----
// The bytes of a source file, read whole.
struct SourceText {
    struct Release {
        void operator()(char *block) const;
    };
    std::unique_ptr<char[], Release> bytes;
    size_t length = 0;
    // The text holds neither a NUL byte nor a Ctrl-Z: no line needs
    // looking at for them.
    bool plain = false;
    // Each line feed of a plain text without carriage returns was made a
    // NUL byte, and a NUL follows the text: its lines are read in place.
    bool split = false;
    const char *data() const { return bytes.get(); }
    size_t size() const { return length; }
};
struct InputFile {
    std::shared_ptr<const SourceText> text;
    size_t pos = 0;
    bool open = false;
};
InputFile &current_input();
// Opens a source (top: a file of the command line) unless its lines are
// replayed; reports a failure of a top-level file.
bool open_source(const char *name, bool top);

// ---- Include files ----
extern const char *incl_marker_main;
int incl_depth();
void incl_push(const char *name);
void incl_pop();
bool incl_active();
void incl_add_dir(const char *dir);
void incl_reset();

// ---- Dependency file ----
bool dep_requested();
void dep_add_name(const char *name);
void dep_write(bool append);
extern const char *main_source_name;
extern bool line_store_on;
void inject_source(const char *text);
void rewind_lines();
bool next_line();
// Lines read from the source files (includes too) in the first file pass.
uint64_t source_lines_read();
bool assemble_file(const std::string &name);
Stmt *read_stmt();
void emit_bytes(const uint8_t *bytes, int count, uint8_t *listing, const Token *toks);

// ---- Tokenizer and numbers ----
extern const char *lex_pos;
extern const char *lex_line_start;
extern bool float_data_mode;
extern bool bcd_mode;
extern int bracket_depth;
extern Token tok_last;
void lex_new_line(const char *text);
void lex_new_line(const char *text, size_t length);
int32_t lex_token();
int32_t scan_number();
void float_text_to_double(const char *text, uint32_t out[2]);
uint8_t *put_value_bytes(uint8_t *dest, int32_t value, int size);

// ---- Symbol table ----
const char *pool_strcpy(const char *text, size_t n);
void *pool_copy(const void *src, size_t size);
SymEntry *sym_lookup(const char *name, size_t len, uint32_t mask, bool create = true);
SymEntry *sym_find(const char *name, uint32_t mask);
int sym_hash(const char *name, size_t len);
bool sym_kind_folds(const SymEntry *s);
void sym_link_row(SymEntry *row);
void sym_xref_add(SymEntry *s);
void sym_for_each(void (*fn)(SymEntry *, void *), void *ctx);
void stmt_resolve(Stmt *st);
extern ExprValue blank_value;

// ---- Target hooks ----
struct TFuncs {
    void (*eprint)(const ExprValue *);
    int (*iasm)(Stmt *, const Token *, SymEntry *, uint8_t *);
    void (*priinit)();
    int (*typecheck)(int, ExprValue *, ExprValue *);
    int (*eval)(int, ExprValue *, ExprValue *, const Token *);
    int (*vms_tflags)(int);
    void (*thelp)();
    int (*tinit)();
    void (*tinit1)();
    void (*tflags)(int, char **);
    void (*file_pass_hook)();
    void (*iinit)();
    void (*eval68addr)(ExprValue *);
    void (*eval386index)(ExprValue *);
    ExprValue *(*expritem)(ExprValue *);
    int (*reglisttoint1)(ExprValue *, int);
    const char *(*segdata)(const char *);
    int (*rel2ex)(int);
    const char *(*exnames)(int);
    void (*fixup_tokens)(Stmt *);
};
extern TFuncs tfuncs;
void ycp_setup();
void hook_eprint(const ExprValue *v);
int hook_iasm(Stmt *st, const Token *t, SymEntry *row, uint8_t *listing);
void hook_priinit();
int hook_typecheck(int op, ExprValue *a, ExprValue *b);
int hook_eval(int op, ExprValue *l, ExprValue *r, const Token *tok);
void hook_thelp();
int hook_tinit();
void hook_tinit1();
void hook_tflags(int argc, char **argv);
void hook_iinit();
int hook_rel2ex(int rel);
const char *hook_exnames(int type);
void hook_fixup_tokens(Stmt *st);

// YCP target
extern int op_priority[121];
extern uint32_t fill_word;
extern uint32_t reloc_type_set;
bool ycp_cpu_select(const char *name);
int ycp_iasm(Stmt *st, const Token *t, SymEntry *row, uint8_t *listing);
bool ycp_bracket_ok(int format, int operand);

// ---- Expressions ----
ExprValue expr_parse(const Token *&cursor);
uint32_t eval_int(int op, uint32_t a, uint32_t b, const Token *tok);
void insert_bits(uint8_t *bytes, int offset, int width, int32_t value);
// Abandons the statement with "range error" unless value fits in width bits.
void field_range_check(int width, int32_t value);
uint32_t addr_diff(int cur_sect, int type, int sect, uint32_t value, uint32_t loc, int rel,
                   bool *defined);
extern int32_t pending_auxreloc;

// ---- Span-dependent displacement sizes ----
extern size_t sdi_index;
void sdi_bits_init();
void sdi_bit_set(int bit);
int sdi_bit_get();

// ---- Literal pool ----
// Words waiting to be laid down in `section`; dumped once per file pass.
struct LiteralPool {
    int section = 0;
    std::vector<uint32_t> words;
    int dumped_pass = -1;  // file_pass_serial of the last dump
};
extern LiteralPool lit_pool;
// The pool holds entries for the current section not yet laid down in
// this file pass.
bool literal_pool_pending();
// Lays the pending pool of the current section down at `location` (its
// bytes in pass 2) and gives its size in bytes; 0 when none is pending.
uint32_t literal_pool_dump(int, LiteralPool &pool, uint32_t location, uint8_t *listing,
                           const Stmt *st);

// ---- Statements and directives ----
struct CondState {
    int16_t if_depth = 0, skip_depth = 0, else_depth = 0;
};
extern CondState cond;
int32_t process_stmt(Stmt *st, uint8_t *listing);
// Sets the location symbol as a statement at the current location sees it.
void dot_at_statement();
// Defines s as a label with the location symbol's value; tok is the label's
// token, for messages.
void define_label(SymEntry *s, const Token *tok);
void make_global(SymEntry *s);
void reset_pass_state();

// ---- Macros ----
extern int msl;
extern int macrolevel;
extern void *macrodef;
void macro_directive(Stmt *st, const Token *t, SymEntry *dir);
void macro_record(Stmt *st);
// Ends a definition left open at the end of a file: the next file or pass
// starts outside of it.
void macro_abandon_definition();
void macro_call(SymEntry *mac, const Token *t);
bool macro_next_stmt(Stmt *st);
void macro_drop_finished();
void macro_print(SymEntry *mac);
void macro_trace(const Stmt *st);
int macro_exitm();
SymEntry *macro_current();

// ---- Sections ----
struct SectHeader {
    const char *name = nullptr;
    uint32_t paddr = 0, vaddr = 0, size = 0, data_offset = 0;
    uint32_t flags = 0;
    uint32_t elf_attr = 0;
};
struct SectState {
    uint32_t location = 0, size = 0, end = 0, align = 0, sized = 0, no_round = 0;
};
extern std::vector<SectHeader> sect_hdr;
extern std::vector<SectState> sect_st;
extern int cur_section;
extern int prev_section;
void init_sections();
void sect_names_intern();
int new_section(const char *name, uint32_t flags, bool absolute, uint32_t address);
void section_attributes(int index, const char *name, const char *attrs);
bool sect_is_text(int i);
bool sect_is_bss(int i);
bool sect_is_omitted(int i);
bool sect_is_absolute(int i);
bool is_section_type(int type);
// Bounds of a section: its location counter stays below 4 GiB with a size
// that still rounds to a word; a section with contents holds at most
// kMaxSectionData bytes, which the pass-2 buffer keeps in memory.
constexpr uint64_t kMaxSectionData = 0x10000000;
uint64_t sect_limit(int i);
// Abandons the statement with "data too large" (the caret at `at` when
// given) when `bytes` more would take the current section past its bound.
void sect_check_extent(uint64_t bytes, const Token *at);
uint32_t sect_round_size(int index, uint32_t size);
void out_place();
void out_write(const uint8_t *bytes, size_t n);
void write_sections();
bool is_debug_section_name(const char *name);

// ---- Object file and ELF ----
void create_object();
int add_relocation(uint32_t offset, const ExprValue &v, int size, int type);
void elf_prepare(std::vector<uint32_t> &bss_sizes);
void write_elf();
void elf_sym_global(SymEntry *s);
void elf_sym_weak(SymEntry *s);
void elf_sym_common(SymEntry *s, bool small, uint32_t align);
void elf_sym_local(SymEntry *s);
void elf_reset();
void reloc_hint_reset();
extern std::vector<bool> reloc_mask;
extern std::vector<uint8_t> obj_image;

// ---- Version stamp ----
const char *vstamp_product(int field);
const char *vstamp_customer(int field);
int64_t vstamp_date(int index);

} // namespace asycp

namespace asycp {
// Temporary labels (numbered labels and their b/f references).
bool tmp_label_find(bool forward, uint16_t number, ExprValue &out);
} // namespace asycp

namespace asycp {
void elf_section_name(int index, const char *name, uint32_t flags);
} // namespace asycp
