// The Korvane instruction tables: mnemonics, instruction forms and their
// syntax graphs, class rows, operand items, attribute rows and bit
// placements, and the string state machine that finds a mnemonic.
#ifndef ASKVN_INS_TABLE_H
#define ASKVN_INS_TABLE_H

#include <cstdint>

struct EXPR_N;

// Take `width` bits of a value from `src` on and place them at `tgt` of the
// instruction (bit 0 = least significant bit of opcode word 0).
struct ENC_FIELD {
    uint8_t width;
    uint8_t src;
    uint8_t tgt;
};

// A check on a field's value: (value & mask) must equal expected.  n and m
// count the words (1 or 2, most significant first; m may be 0 for 0).
struct FIELD_CHECK {
    uint32_t n;
    uint32_t mask[2];
    uint32_t m;
    uint32_t expected[2];
};

struct ENC_PLACEMENT {
    const FIELD_CHECK *check;
    uint16_t count;
    const ENC_FIELD *fields;
};

enum : int32_t {
    AK_CONDITION = 0x8002,
    AK_SYNTHETIC = 0x8001,
    AK_CASE = 0x800A,
    AK_END = 0x8000,
};

enum : int32_t {
    VT_CONST = 8,
    VT_CONST2 = 9,
    VT_EXPR = 11,
    VT_SLOT = 22,
    VT_TEXT = 23,
    VT_CHAR = 24,
    VT_NONE = 25,
};

// {key, value type, value, reserved, message}; the key stays the first
// word, as the attribute searches of the core read it.  A copied row of
// value type 11 keeps its expression in `value`.
struct ATTR_ROW {
    int32_t key;
    int32_t type;
    intptr_t value;
    int32_t reserved;
    const char *message;
};

enum { CR_END = 0, CR_TEXT = 1, CR_ERROR = 2 };

struct CLASS_ROW {
    int32_t kind;           // pair 0
    const char *text;
    int32_t vtype;          // pair 1: the bits to place
    int32_t value;
    int32_t otype;          // pair 2: the operand value
    int32_t ovalue;
    int32_t reserved;
    int16_t cycles;
    int16_t align;
    int16_t pclass;
    const ATTR_ROW *attrs;
};

typedef EXPR_N *(*ins_fixup_fn)(EXPR_N *operand);

enum {
    OI_END = 0,
    OI_RANGE_ERROR = 15,
    OI_RANGE_WARNING = 16,
    OI_PCREL = 17,
    OI_KEEP_CHECK = 18,
    OI_FIXUP = 19,
    OI_EXTRA = 20,
    OI_DEFAULT = 26,
};

struct OPND_ITEM {
    int32_t kind;
    int32_t a;
    int32_t b;
    ins_fixup_fn fn;
};

enum {
    SN_END = 0,
    SN_LITERAL = 1,
    SN_NEVER = 2,
    SN_NO_BLANK = 3,
    SN_ROWS = 4,
    SN_OPERAND = 5,
    SN_SUBFORM = 6,
    SN_ALTERNATIVES = 7,
};

struct SYNTAX_NODE {
    int32_t kind;
    const void *ptr;
    int32_t pair_sel;
    int32_t text_slot;
    const ENC_PLACEMENT *place;
    const int32_t *value_save;      // {22, slot}
    const ATTR_ROW *attrs;
};

typedef EXPR_N *(*ins_cond_fn)(EXPR_N **slots);

struct INSTR_FORM {
    const SYNTAX_NODE *graph;
    int32_t size;
    const uint32_t *opcode;
    int32_t cond_slots;
    ins_cond_fn builder;
    const ATTR_ROW *attrs;
    int16_t cycles;
    int16_t align;
    int16_t pclass;
};

enum { FORM_HARDWARE = 27 };

struct FORM_ENTRY {
    int32_t kind;
    const INSTR_FORM *form;
};

struct INSTR_MNEMONIC {
    const char *name;
    int32_t length;
    const FORM_ENTRY *forms;
};

// The 720 mnemonics of the instruction set and the six FPU mnemonics that
// the code generator writes.
enum { INS_MNEMONIC_COUNT = 726 };
extern const INSTR_MNEMONIC ins_mnemonics[INS_MNEMONIC_COUNT + 1];

// The row set of a node and the like, for readers of the tables.
inline const CLASS_ROW *node_rows(const SYNTAX_NODE *n) { return static_cast<const CLASS_ROW *>(n->ptr); }
inline const OPND_ITEM *node_items(const SYNTAX_NODE *n) { return static_cast<const OPND_ITEM *>(n->ptr); }
inline const INSTR_FORM *node_form(const SYNTAX_NODE *n) { return static_cast<const INSTR_FORM *>(n->ptr); }
inline const char *node_text(const SYNTAX_NODE *n) { return static_cast<const char *>(n->ptr); }
inline const SYNTAX_NODE *node_alts(const SYNTAX_NODE *n) { return static_cast<const SYNTAX_NODE *>(n->ptr); }

// ------------------------------------------------ string state machine

enum { FSM_MAX_STATES = 4096 };

struct FSM_STATE {
    uint16_t *next;         // class-count entries, 0 = no transition
    int32_t accept;
};

struct STR_FSM {
    int32_t states;
    int32_t classes[256];
    int32_t map_size;
    int32_t class_count;
    FSM_STATE state[FSM_MAX_STATES];
};

struct FSM_STRING {
    const char *text;
    int32_t value;
};

// Reports a fatal build error: F422 with its reason, F423 with the string,
// F424 with the string and its value.  It does not come back in the
// assembler; tests install their own.
extern void (*fsm_fatal)(int number, const char *text, int32_t value);

// Builds a machine from strings ending with a null text.
STR_FSM *fsm_build(void *context, const FSM_STRING *strings, const int32_t *class_map, int32_t map_size);
typedef void (*fsm_callback)(const char *text, int32_t length, int32_t accept, void *user);
void fsm_run(const STR_FSM *m, const char *text, fsm_callback cb, void *user);

#endif
