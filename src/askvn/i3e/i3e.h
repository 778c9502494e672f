// The object-module expression library: expression nodes and the shared
// expression stack, variable records (MUFOM) with their letter tables and
// name hash, the section name table, number forms and the folder, the
// low-level emitter and the module writer, and the call-graph table.
#ifndef ASKVN_I3E_H
#define ASKVN_I3E_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

struct MUFOM;
struct HTABLE;

// ------------------------------------------------------------ nodes

enum : uint16_t {
    EXPR_NUM_EMPTY = 0x80,
    EXPR_NUM_SHORT = 0x8F,
    EXPR_SHL = 0x90,
    EXPR_SHR = 0x91,
    EXPR_SPLT = 0x92,
    EXPR_DUPL = 0x93,
    EXPR_EXCH = 0x94,
    EXPR_XPART = 0x95,
    EXPR_ATTR = 0x9A,
    EXPR_CALL = 0x9F,
    EXPR_NOP = 0xA0,
    EXPR_ABS = 0xA2,
    EXPR_NEG = 0xA3,
    EXPR_NOT = 0xA4,
    EXPR_ADD = 0xA5,
    EXPR_SUB = 0xA6,
    EXPR_DIV = 0xA7,
    EXPR_MUL = 0xA8,
    EXPR_MAX = 0xA9,
    EXPR_MIN = 0xAA,
    EXPR_MOD = 0xAB,
    EXPR_LT = 0xAC,
    EXPR_GT = 0xAD,
    EXPR_EQ = 0xAE,
    EXPR_NE = 0xAF,
    EXPR_AND = 0xB0,
    EXPR_OR = 0xB1,
    EXPR_XOR = 0xB2,
    EXPR_EXT = 0xB3,
    EXPR_INS = 0xB4,
    EXPR_ERR = 0xB5,
    EXPR_IF = 0xB6,
    EXPR_ELSE = 0xB7,
    EXPR_END = 0xB8,
    EXPR_ISDEF = 0xB9,
    EXPR_LBRACKET = 0xBE,
    EXPR_RBRACKET = 0xBF,
    EXPR_USER = 256,
};

// The library's node.  Number nodes keep eight big-endian value bytes,
// right-aligned; variable nodes their width, index and record; operator and
// user nodes their operands in a and b.
struct EXPR_N {
    uint16_t code;
    union {
        uint8_t num[8];
        struct {
            uint16_t width;
            uint32_t index;
            MUFOM *rec;
        } var;
        struct {
            EXPR_N *a;
            EXPR_N *b;
        } op;
    } u;
};

inline bool exp_is_number(const EXPR_N *e)
{
    return e && ((e->code >= 0x81 && e->code <= 0x88) || e->code == EXPR_NUM_SHORT);
}
inline bool exp_is_var(const EXPR_N *e) { return e && e->code >= 0xC1 && e->code <= 0xDF; }
inline bool exp_is_paired(const EXPR_N *e) { return e && (e->code == EXPR_DUPL || e->code == EXPR_XPART); }
// An operator code other than the list pair.
inline bool exp_is_operand_code(unsigned code) { return code >= 0x90 && code <= 0xBF && code != EXPR_NOP; }

// Internal errors stop the run with the condition, the module and the line.
[[noreturn]] void i3e_assert_fail(const char *cond, const char *module, int line);
#define I3E_ASSERT(cond, module) I3E_ASSERT_T(cond, #cond, module)
// The same with the condition's text as the message gives it.
#define I3E_ASSERT_T(cond, text, module)                                                           \
    do {                                                                                           \
        if (!(cond))                                                                               \
            i3e_assert_fail(text, module, __LINE__);                                               \
    } while (0)

// ------------------------------------------------------- stack and pool

enum { STACK_SIZE = 10000 };

typedef int (*exp_usr_eval_fn)(EXPR_N *node, EXPR_N *(*value)(MUFOM *), const struct MF_TABLES *tables);
typedef int (*exp_usr_is_oprnd_fn)(const EXPR_N *node);
typedef void (*exp_usr_free_fn)(EXPR_N *node);
typedef void (*exp_usr_copy_fn)(EXPR_N *copy, const EXPR_N *source);

extern size_t us_expr_size;

EXPR_N *exp_node_alloc(void);
void exp_node_free(EXPR_N *node);
EXPR_N *exp_copy(const EXPR_N *tree);
void exp_free(EXPR_N *tree);
// Moves a node into another one's place (the destination's own contents are
// the caller's to release first); a paired node's partner follows it.
void exp_move_into(EXPR_N *dst, EXPR_N *src);
// Releases everything a node owns and leaves it the empty number, in place.
void exp_free_contents(EXPR_N *e);

void exp_push_int(int32_t v);
void exp_push_uint(uint32_t v);
void exp_push_ushort(uint16_t v);
void exp_push(EXPR_N *node);
void exp_push_copy(const EXPR_N *tree);
void exp_push_mufom(MUFOM *rec);
void exp_push_var(int letter, uint32_t index);
EXPR_N *exp_operator(unsigned code);
EXPR_N *exp_function(unsigned code, int n);
EXPR_N *exp_pop(void);
int exp_widen_top(int w);
int exp_stack_depth(void);

exp_usr_copy_fn exp_usr_register(exp_usr_eval_fn eval, exp_usr_is_oprnd_fn is_oprnd, exp_usr_free_fn release,
                                 exp_usr_copy_fn copy, size_t node_size);
extern exp_usr_eval_fn func_usr_eval;
extern exp_usr_is_oprnd_fn exp_usr_is_oprnd;

// ------------------------------------------------------- number forms

int32_t cnv_to_int(const EXPR_N *num);
int16_t cnv_to_short(const EXPR_N *num);
void cnv_from_uint(uint32_t v, EXPR_N *node);
void cnv_from_int(int32_t v, EXPR_N *node);
void cnv_from_ushort(uint16_t v, EXPR_N *node);
void cnv_to_bytes(const EXPR_N *num, uint8_t *buf, int count);
int cnv_widen(EXPR_N *node, int w);
int cnv_signed_size(const EXPR_N *num);
int cnv_unsigned_size(const EXPR_N *num);

// The value of a number as its 8 bytes, zero-extended; a number with fewer
// than 8 value bytes is never negative.
uint64_t cnv_to_u64(const EXPR_N *num);
// Writes a value in normalised form.
void cnv_set_normal(EXPR_N *node, uint64_t v);
// Writes n value bytes of a value with code 0x80 + n (n = 1..8).
void cnv_set_bytes(EXPR_N *node, uint64_t v, int n);
// Valid value bytes of a number (1 for the short form, 0 for the empty one).
int cnv_length(const EXPR_N *num);

// ----------------------------------------------------------- folder

typedef EXPR_N *(*exp_value_fn)(MUFOM *rec);
typedef void (*exp_err_hook_fn)(const char *text);

int exp_fold(EXPR_N *tree, exp_value_fn value, const struct MF_TABLES *tables);
// Called with enter 1 before a symbol's value is folded and with 0 after:
// the symbol layer points the messages raised meanwhile at the symbol's
// definition.  Null: nothing.
typedef void (*exp_value_pos_fn)(MUFOM *rec, int enter);
extern exp_value_pos_fn exp_value_pos;
void exp_set_err_hook(exp_err_hook_fn hook);
// The text of an @ERR message number.
const char *exp_err_text(int number);

// ------------------------------------------------------- MUFOM records

struct MUFOM {
    char *name;
    MUFOM *next;
    uint32_t index;
    uint16_t code;
    int32_t refs;
    int16_t type_index;
    int16_t flags;
    int32_t type;
    uint32_t user;
};

// The letter tables; one instance per run, passed to the folder.
struct MF_TABLES {
    MUFOM **pages[32][512];
};
extern MF_TABLES mf_tables;

enum { MF_MAX_INDEX = 0x7FFFF };
// The writer's mark on N records whose name record has been written.
enum : uint32_t { MF_TYPE_NN_WRITTEN = 0x80000000u };

typedef void (*mf_error_fn)(int code);
typedef void (*mf_rec_fn)(MUFOM *rec);
typedef EXPR_N *(*mf_assign_fn)(EXPR_N *expr, MUFOM *rec);

void mf_setup(int size, mf_error_fn error, int code, mf_rec_fn init, mf_rec_fn release);
void mf_set_assign(mf_assign_fn hook);
EXPR_N *mf_assign_value(EXPR_N *expr, MUFOM *rec);
MUFOM *mf_alloc_raw(void);
void mf_release_raw(MUFOM *rec);
void mf_out_of_memory(void);
MUFOM *mf_create_at(int letter, uint32_t index, mf_rec_fn init, int *created);
int mf_insert(int letter, uint32_t index, MUFOM *rec);
void mf_remove(int letter, uint32_t index, MUFOM *rec);
int mf_unref(MUFOM *rec);
MUFOM *mf_lookup(int letter, uint32_t index);
MUFOM *mufom_find(int letter, uint32_t index);
// Calls fn for every record of a letter in index order until it answers 0.
void mufom_foreach(int letter, int (*fn)(MUFOM *rec, void *data), void *data);
void mf_set_case_mode(int flag);
MUFOM *mf_find_name(const char *name);
// The hash of a name, case-folded in case-insensitive mode; its low bits
// pick the bucket of the name table.
uint32_t mf_name_hash(const char *name);
MUFOM *mf_intern_name(const char *name);
MUFOM *mf_unlink_name(const char *name);
void mf_rename(MUFOM *rec, const char *name);

int32_t mf_assign_w(MUFOM *rec);
MUFOM *mf_declare_x(const char *name, mf_rec_fn init);
// The record of a name as it is when there is one (*found 1), else a new
// one declared as mf_declare_x does; the name is hashed once.
MUFOM *mf_find_or_declare_x(const char *name, mf_rec_fn init, int *found);
// A named record at the next W index: a name that is never written as an
// external, so the X numbering of the module's externals stays unchanged.
MUFOM *mf_declare_w(const char *name, mf_rec_fn init);
int32_t mf_assign_i(MUFOM *rec);
MUFOM *mf_declare_n(const char *name, mf_rec_fn init);
int32_t mf_assign_n(MUFOM *rec);
uint32_t mf_next_n(void);

// Drops every record, page, name and counter: a fresh library for the next
// module (used between independent runs in one process).
void mf_reset(void);
// The letter number of a record code (0 when unplaced).
inline int mf_letter(const MUFOM *r) { return r && r->code ? (r->code & 0x1F) + 0x40 : 0; }

// --------------------------------------------------- section name table

// The library's part of a section record; the assembler's record starts
// with it.
struct SECT_LIB {
    char *name;
    SECT_LIB *next;
    uint32_t page_size;
    uint32_t align;
    uint16_t attr1;
    uint16_t attr2;
    int16_t attr3;
    int16_t cycle;
    uint16_t index;
    int16_t mau_bits;
};

enum : uint16_t {
    SECT_W = 0x01, SECT_R = 0x02, SECT_X = 0x04, SECT_Z = 0x08, SECT_A = 0x10, SECT_G = 0x20,
    SECT_B = 0x40, SECT_I = 0x80, SECT_F = 0x100, SECT_J = 0x200,
    SECT2_E = 0x01, SECT2_M = 0x02, SECT2_U = 0x04, SECT2_C = 0x08, SECT2_S = 0x10, SECT2_O = 0x20,
    SECT2_Q = 0x40,
    SECT3_N = 0x01, SECT3_P = 0x02,
};

typedef void (*sectab_hook_fn)(int16_t index);
void sectab_set_hooks(int size, sectab_hook_fn create, sectab_hook_fn destroy);
int16_t sectab_define(const char *name, const char *letters, int *status);
int16_t sectab_define_flags(const char *name, uint16_t attr1, int16_t cycle, uint16_t attr2, int16_t attr3,
                            int *status, int letters_given);
int16_t sectab_find(const char *name);
// Gives the section a new name (copied) and files it under that name; the
// old name is no longer found.  0 when there is no such section.
int sectab_rename(int16_t index, const char *name);
int16_t sectab_append(const SECT_LIB *lib);
int16_t sectab_count(void);
SECT_LIB *sectab_get(int16_t index);
// The size a record was made with (0 for no record).
int sectab_record_size(int16_t index);
// Parses type letters into the attribute words and the cycle number.
void sectab_parse_letters(const char *letters, uint16_t *attr1, int16_t *cycle, uint16_t *attr2, int16_t *attr3);
uint32_t sectab_hash(const char *name);
void sectab_reset(void);

// ------------------------------------------------------------ emitter

// Writes n bytes to the stream: n, or -1 when the output refused them.
typedef int (*emlw_out_fn)(const uint8_t *bytes, int n, FILE *stream);

enum IEEE_REC {
    REC_MB, REC_ME, REC_AS, REC_LR, REC_SB, REC_ST, REC_SA, REC_NI, REC_NX, REC_CO, REC_DT, REC_AD,
    REC_LD, REC_NN, REC_AT, REC_TY, REC_BB, REC_BE, REC_MAU,
};

int emlw_number(uint32_t v, FILE *f);
int emlw_number32(uint32_t v, FILE *f);
int emlw_letter(int letter, FILE *f);
int emlw_operator(int op, FILE *f);
int emlw_record(int rec, int block_type, FILE *f);
int emlw_expr(const EXPR_N *e, FILE *f);
int emlw_expr_numvars(const EXPR_N *e, FILE *f);
int emlw_name(const char *name, FILE *f);
emlw_out_fn emlw_set_output(emlw_out_fn fn);
// The output that writes to the stream itself (the one in place at first).
int emlw_put_stream(const uint8_t *bytes, int n, FILE *f);
// Raw bytes (the contents of a load record).
int emlw_bytes(const uint8_t *b, int n, FILE *f);
// A whole load record: its header, the count n and n bytes.
int emlw_load(const uint8_t *data, int n, FILE *f);
// Bytes of a number node in an expression.
int emlw_num_node(const EXPR_N *num, FILE *f);
// The stream on which a load-with-relocation record is open (or null).
extern FILE *emlw_lr_open;

// ------------------------------------------------------ module writer

void ieee_init_module(const char *processor, const char *module, int mau_bits, int maus_per_addr, int order,
                      const char *tool);
void ieee_write_header(FILE *f);
void ieee_write_adext(FILE *f);
void ieee_write_environment(FILE *f);
void ieee_write_sections(exp_value_fn value, FILE *f);
void ieee_write_externals(exp_value_fn value, FILE *f);
void ieee_begin_debug_part(FILE *f);
void ieee_begin_data_part(FILE *f);
void ieee_write_section_begin(int16_t index, int first_use, FILE *f);
void ieee_write_ld(int16_t index, uint32_t count, const uint8_t *data, FILE *f);
void ieee_write_reloc(uint32_t size, const EXPR_N *expr, FILE *f);
void ieee_advance_pc(uint32_t k, int16_t index, FILE *f);
void ieee_write_trailer(const EXPR_N *start, FILE *f);
void ieee_write_module_end(FILE *f);
void ieee_patch_part_offsets(FILE *f);
void ieee_queue_comment(int number, const char *text);

// --------------------------------------------------------- call graph

struct CG_TABLE;
CG_TABLE *cg_create(void);
void cg_destroy(CG_TABLE *t);
void cg_add_call(CG_TABLE *t, const char *caller, const char *callee, EXPR_N *item);
void cg_emit_names(CG_TABLE *t, mf_rec_fn init, mf_assign_fn assign);

#endif
