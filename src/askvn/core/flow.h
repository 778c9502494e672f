// Section item lists: the items of a section in source order, written by
// a FLOW_WRITER and read by FLOW_WALKERs that recompute positions, address
// and size ranges, alignment gaps and cycle counts.
#ifndef ASKVN_FLOW_H
#define ASKVN_FLOW_H

#include "rtval.h"

#include <cstdint>

struct TARGET_DESC;
struct DLIST;

enum {
    FK_EMPTY = 0,
    FK_POS = 1,
    FK_RAW = 2,
    FK_INSTR = 3,
    FK_DATA = 4,
    FK_LABEL = 5,
    FK_GROUP = 6,
    FK_SEP = 7,
    FK_RESET = 8,
    FK_DEBUG = 9,
    FK_FILE_START = 10,
    FK_FILE_END = 11,
    FK_MESSAGE = 12,
    FK_LINK = 13,
    FK_CHUNK = 14,
    FK_ORG = 15,
    FK_END = 16,
    FK_BYTES = 17,          // a data item reduced to its bytes (flow_bytes_of)
    FK_TARGET_FIRST = 18,
    FK_TARGET_LAST = 31
};

enum { FLOW_CHUNK_ITEMS = 100, FLOW_DELTA_MIN = -4096, FLOW_DELTA_MAX = 4095 };

// Two words: the bit fields and the payload (pointer-sized on this host).
struct FLOW_ITEM {
    uint32_t w;
    uintptr_t payload;
};

inline int flow_kind(const FLOW_ITEM *it) { return (int)(it->w & 0x1F); }
inline int32_t flow_delta(const FLOW_ITEM *it)
{
    int32_t d = (int32_t)((it->w >> 5) & 0x1FFF);
    return d >= 0x1000 ? d - 0x2000 : d;
}
inline int32_t flow_raw_size(const FLOW_ITEM *it) { return (int32_t)((it->w >> 18) & 7); }
inline int32_t flow_raw_cycles(const FLOW_ITEM *it) { return (int32_t)((it->w >> 21) & 0xF); }
inline int32_t flow_subline(const FLOW_ITEM *it) { return (int32_t)(it->w >> 26); }

struct FLOW_STORE;

struct FLOW {
    int32_t serial;
    IVL end;
    FLOW_ITEM *first;       // item 0 of the first chunk
    FLOW_STORE *store;      // the bytes of FK_BYTES items, newest block first
    // The offsets at which a tracking walk met the points where growth
    // can shrink (an alignment, a data size to fold), in their order, and
    // that walk's serial (0: none, or the list has an ORG, a RESET or a
    // group, where offsets do not follow the order of the items).
    int32_t *bars = nullptr;
    int32_t nbars = 0, bars_cap = 0;
    int32_t track_serial = 0;
};

struct FLOW_WRITER {
    FLOW *flow;
    FLOW_ITEM *open;
    FLOW_ITEM *next;
    FLOW_ITEM *alt;
    uint32_t last_pos;
    IVL addr;
    IVL item_size;
    FLOW_ITEM *last_sep;
    uint32_t group_pos;
    IVL group_addr;
    IVL hull;
    IVL alt_size;
    uint32_t flags;         // bit 0 an item is open, bit 1 the group's position is pending
    IVL reset_end;          // the furthest end reached before a RESET
};

struct FLOW_WALKER {
    uint32_t flags;         // bit 0 end, bit 1 in group, bit 2 restore at next step, bit 3 started
    FLOW_ITEM *cur;
    uint32_t cur_pos;
    IVL start1;
    IVL start2;
    IVL size;
    IVL gap;
    int32_t cycles_before;
    FLOW *flow;
    FLOW_ITEM *next;
    int32_t serial;
    uint32_t run_pos;
    IVL run1;
    IVL run2;
    int32_t run_cycles;
    FLOW_ITEM *grp_last;
    FLOW_ITEM *grp_start;
    uint32_t g_pos;
    IVL g_run1;
    IVL g_run2;
    int32_t g_cycles;
    IVL hull;
    int32_t max_cycles;
    IVL end_max;            // the furthest end reached (RESET keeps the size)
    int32_t moved;          // labels the walk gave another place or alignment
    // A tracking walk (flow_walker_track) follows how far the items have
    // grown since the last one: grow is the growth at the last label met
    // (0 until one is met, and after a point where it can shrink), valid
    // for the labels ahead whose last offset is below next_bar.  grow_from
    // is the serial of the last walk (0: no growth known).
    int32_t track;          // 1 while tracking
    int32_t grow_from;
    int32_t grow;
    int32_t bar;            // points met
    int32_t next_bar;       // the last offset of the next one (INT32_MAX: none)
};

// The payload of a data item.
struct DATA_VAL {
    int32_t kind;
    // The size of an item whose size comes from the item alone, plus 1,
    // once a walk asked for it (0 before): the walks do not ask again.
    int32_t fixed_size;
    void *first;            // DATA_LIST of values, one tree, a symbol or target data
    uintptr_t second;
    uintptr_t third;
};

DATA_VAL *dval_new(void);
void dval_free(DATA_VAL *d);

// What the lists need of the instruction engine, the symbol layer and the
// expression library.  Each layer fills its entries when it starts; an
// empty entry answers "nothing" (no alignment, no size, no record).
struct FLOW_SERVICES {
    IVL (*instr_size)(void *instr);
    int32_t (*instr_align)(void *instr);
    int32_t (*instr_cycles)(void *instr);
    // 1 when the record has a single final encoding: its bits and word.
    int (*instr_final)(void *instr, uint32_t *word, int32_t *bits);
    void (*instr_release)(void *instr);
    int32_t (*label_align)(void *label);
    int32_t (*label_given_align)(void *label);
    void (*label_set_given_align)(void *label, int32_t align);
    void (*label_set_range)(void *label, IVL range, int32_t serial);
    IVL (*label_range)(void *label);
    void (*label_set_value)(void *label, int16_t section, int32_t offset);
    IVL (*data_size)(const TARGET_DESC *t, int16_t section, DATA_VAL *d, IVL addr, int collapse);
    // How the size of a data item comes about: FLOW_SIZE_FOLDS (a tree is
    // still to be folded for it), FLOW_SIZE_BY_ADDRESS (from the item and
    // its address alone), FLOW_SIZE_FIXED (from the item alone).
    int (*data_size_form)(const DATA_VAL *d);
    // The final bytes of a data item whose bytes are known as soon as it
    // is written, into out (room for cap bytes): their count, or -1 when
    // they are not known yet or do not fit.  *chunk is the number of MAUs
    // the emission writes at a time.
    int32_t (*data_bytes)(const TARGET_DESC *t, int16_t section, const DATA_VAL *d, uint8_t *out,
                          int32_t cap, int32_t *chunk);
    void (*expr_free)(void *tree);
    void (*debug_free)(void *handle);
};
extern FLOW_SERVICES flow_services;

enum { FLOW_SIZE_FOLDS = 0, FLOW_SIZE_BY_ADDRESS = 1, FLOW_SIZE_FIXED = 2 };

// The alignment gap at an address range: exact when the address (its low
// bound with collapse) is one value, else [0, alignment].
IVL flow_align_gap(int32_t align, IVL addr, int collapse);

// Arguments of flow_item_put by kind.
struct FLOW_ARGS {
    int32_t size;           // kind 2
    int32_t cycles;         // kind 2
    uint32_t word;          // kind 2
    void *ptr;              // kinds 3, 4, 5, 10, 12, target kinds
    IVL range;              // kinds 3, 4
    int32_t offset;         // kind 15
    uint64_t handle;        // kind 9
};

FLOW_WRITER *flow_writer_new(FLOW *flow);
// Takes the next free slot of the writer and moves on, adding a chunk when
// the link item is reached; null when memory runs out.
FLOW_ITEM *flow_slot_next(FLOW_WRITER *w);
void flow_writer_free(FLOW_WRITER *w);
int flow_item_begin(FLOW_WRITER *w);
int flow_item_put(FLOW_WRITER *w, const TARGET_DESC *t, int16_t section, uint32_t pos,
                  int32_t subline, int kind, const FLOW_ARGS *args);
int flow_item_end(FLOW_WRITER *w, const TARGET_DESC *t, int16_t section);
int flow_group_end(FLOW_WRITER *w);
void flow_writer_close(FLOW_WRITER *w, const TARGET_DESC *t, int16_t section);
int64_t flow_group_open_pos(const FLOW_WRITER *w);

FLOW_WALKER *flow_walker_new(FLOW *flow);
// Makes a new walker follow the growth since the last tracking walk (see
// FLOW_WALKER::grow).
void flow_walker_track(FLOW_WALKER *w);
// The growth to add to the last offset of a label ahead of a tracking
// walker, placed by the last walk at last: a lower bound of how far it moved
// since, when sizes only grow.
int32_t flow_walk_growth(const FLOW_WALKER *w, int32_t label_serial, int32_t last);
void flow_walker_free(FLOW_WALKER *w, int store);
FLOW_ITEM *flow_walk_next(FLOW_WALKER *w, const TARGET_DESC *t, int16_t section, int collapse,
                          int keep_ranges);
FLOW_ITEM *flow_scan_next(FLOW_WALKER *w);
void flow_walk_skip_group(FLOW_WALKER *w);
void flow_walk_update(FLOW_WALKER *w, const TARGET_DESC *t, int16_t section);
FLOW_ITEM *flow_prev_item(FLOW_ITEM *item);
void flow_item_freeze(FLOW_ITEM *item, const TARGET_DESC *t, int16_t section);
void flow_item_free(FLOW_ITEM *item);
// True when no data item of the list has a tree left to fold for its size:
// a walk then gives the same places whatever the labels held before it.
bool flow_data_inert(const FLOW *flow);
// The bytes of an FK_BYTES item, their count and the MAUs written at a time.
const uint8_t *flow_bytes_of(const FLOW_ITEM *item, int32_t *count, int32_t *chunk);
// Frees every chunk of a list with the payloads of its items.
void flow_free_chunks(FLOW *flow);

FLOW_ITEM *flow_walk_item(const FLOW_WALKER *w);
int64_t flow_walk_pos(const FLOW_WALKER *w);
IVL flow_walk_addr(const FLOW_WALKER *w);
IVL flow_walk_size(const FLOW_WALKER *w);
int32_t flow_walk_cycles(const FLOW_WALKER *w);
int32_t flow_walk_total_cycles(const FLOW_WALKER *w);
int64_t flow_walk_group_pos(const FLOW_WALKER *w);

#endif
