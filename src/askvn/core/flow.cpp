// Section item lists: chunks, the writer and the walkers.
#include "flow.h"

#include "asm.h"
#include "cont.h"
#include "data_list.h"
#include "fio.h"
#include "mmi.h"
#include "sect.h"

#include <cstdlib>
#include <cstring>
#include <new>

// Builds a section's item list and walks over it again with running positions, addresses and
// cycles. The writer takes slots from linked chunks: flow_item_begin reserves one, flow_item_put
// fills it, and flow_item_end advances the address after turning settled instructions into raw
// words and known data into stored bytes. A walker replays the same arithmetic from the first
// chunk, placing labels anew on each pass and counting those that moved. Work on expressions,
// instructions and labels goes through the function pointers in flow_services, many of which may
// be unset. Chunks, byte store and growth marks hang on the FLOW until flow_free_chunks.
FLOW_SERVICES flow_services;

// ------------------------------------------------------------- DATA_VAL

DATA_VAL *dval_new(void)
{
    return static_cast<DATA_VAL *>(mmi_calloc(sizeof(DATA_VAL)));
}

static void free_tree(void *tree)
{
    if (tree && flow_services.expr_free)
        flow_services.expr_free(tree);
}

// The kind decides which fields own memory: a list in first, one tree in first, trees in first and
// second, or a tree in third. The integer fields are cast back to pointers for this. A new kind
// that owns a tree needs a case here, since the default frees the record alone.
void dval_free(DATA_VAL *d)
{
    if (!d)
        return;
    switch (d->kind) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 8: case 9: case 10:
        data_list_free(static_cast<DATA_LIST *>(d->first), free_tree);
        break;
    case 7: case 11: case 12:
        free_tree(d->first);
        break;
    case 13:
        free_tree(d->first);
        free_tree(reinterpret_cast<void *>(d->second));
        break;
    case 15:
        free_tree(reinterpret_cast<void *>(d->third));
        break;
    default:
        break;
    }
    mmi_free(d, sizeof(DATA_VAL));
}

// ------------------------------------------------------------ byte store

// A data item whose bytes are known when it is written keeps only them:
// a header word (the count above bit 4, the MAUs written at a time below)
// and the bytes, in blocks of the list's own.  A long data table then
// takes little more memory than its bytes until it is emitted.
struct FLOW_STORE {
    FLOW_STORE *next;
    uint32_t used;
    uint32_t cap;
};

enum { STORE_BLOCK = 64 * 1024, STORE_ITEM_MAX = 16 * 1024 };

// Hands out n bytes from the newest block and starts another when they don't fit, leaving the old
// block's tail unused. n must not exceed STORE_BLOCK; the one caller asks for at most
// STORE_ITEM_MAX plus the header. The result has no alignment, so the header word is read and
// written with memcpy.
static uint8_t *store_take(FLOW *f, uint32_t n)
{
    FLOW_STORE *b = f->store;
    if (!b || b->cap - b->used < n) {
        void *mem = std::malloc(sizeof(FLOW_STORE) + STORE_BLOCK);
        if (!mem)
            return nullptr;
        b = new (mem) FLOW_STORE{f->store, 0, STORE_BLOCK};
        f->store = b;
    }
    uint8_t *p = reinterpret_cast<uint8_t *>(b + 1) + b->used;
    b->used += n;
    return p;
}

static void store_free(FLOW *f)
{
    while (FLOW_STORE *b = f->store) {
        f->store = b->next;
        std::free(b);
    }
}

// Unpacks the header written by data_to_bytes: five bytes written one MAU at a time give the word
// 0x51, so count is 5 and chunk 1. The returned pointer leads into the list's store and ends with
// flow_free_chunks. The item must be of kind FK_BYTES.
const uint8_t *flow_bytes_of(const FLOW_ITEM *item, int32_t *count, int32_t *chunk)
{
    const uint8_t *p = reinterpret_cast<const uint8_t *>(item->payload);
    uint32_t head;
    std::memcpy(&head, p, sizeof head);
    *count = (int32_t)(head >> 4);
    *chunk = (int32_t)(head & 0xF);
    return p + sizeof head;
}

// An item of a data directive becomes its bytes when they are known.
static void data_to_bytes(FLOW *f, FLOW_ITEM *item, const TARGET_DESC *t, int16_t section)
{
    if (!f || flow_kind(item) != FK_DATA || !flow_services.data_bytes)
        return;
    static uint8_t buf[STORE_ITEM_MAX];
    DATA_VAL *d = reinterpret_cast<DATA_VAL *>(item->payload);
    int32_t chunk = 0;
    int32_t n = flow_services.data_bytes(t, section, d, buf, STORE_ITEM_MAX, &chunk);
    // A negative count leaves the item as it is. The chunk has four bits in the header, hence the
    // limit of 15, and 0 would mean that none was reported.
    if (n < 0 || n > STORE_ITEM_MAX || chunk < 1 || chunk > 15)
        return;
    uint32_t head = (uint32_t)n << 4 | (uint32_t)chunk;
    uint8_t *p = store_take(f, sizeof head + (uint32_t)n);
    // Without memory the item simply stays FK_DATA with its record intact; nothing has been
    // changed up to this point.
    if (!p)
        return;
    std::memcpy(p, &head, sizeof head);
    std::memcpy(p + sizeof head, buf, (size_t)n);
    // The record can go only now that the bytes are copied; from here on the payload points into
    // the store, which flow_item_free leaves alone.
    dval_free(d);
    item->w = (item->w & ~0x1Fu) | FK_BYTES;
    item->payload = reinterpret_cast<uintptr_t>(p);
}

// ----------------------------------------------------------------- items

static int size_form(const FLOW_ITEM *it)
{
    // Without a hook the size counts as one that folds, the cautious answer: the walkers then put
    // a growth bar at the item and flow_data_inert says no.
    return flow_services.data_size_form
               ? flow_services.data_size_form(reinterpret_cast<const DATA_VAL *>(it->payload))
               : FLOW_SIZE_FOLDS;
}

static void set_kind(FLOW_ITEM *it, int kind)
{
    it->w = (it->w & ~0x1Fu) | (uint32_t)(kind & 0x1F);
}

// The position difference takes 13 bits from bit 5 in two's complement, so -1 is stored as 0x1FFF.
// The caller checks the range first, because bits beyond these are cut off.
static void set_delta(FLOW_ITEM *it, int32_t d)
{
    it->w = (it->w & ~(0x1FFFu << 5)) | (((uint32_t)d & 0x1FFFu) << 5);
}

// Only the low six bits are kept, at the top of the word: 65 is stored as 1.
static void set_subline(FLOW_ITEM *it, int32_t s)
{
    it->w = (it->w & ~(0x3Fu << 26)) | (((uint32_t)s & 0x3Fu) << 26);
}

// Slot 0 points back to the link slot that leads here, null for the first chunk, and the last slot
// points forward to the next chunk. That leaves FLOW_CHUNK_ITEMS - 2 slots for items, and lets
// flow_prev_item cross chunk borders.
static FLOW_ITEM *chunk_new(FLOW_ITEM *prev_link)
{
    FLOW_ITEM *c = static_cast<FLOW_ITEM *>(mmi_calloc(FLOW_CHUNK_ITEMS * (int32_t)sizeof(FLOW_ITEM)));
    if (!c)
        return nullptr;
    set_kind(&c[0], FK_CHUNK);
    c[0].payload = reinterpret_cast<uintptr_t>(prev_link);
    set_kind(&c[FLOW_CHUNK_ITEMS - 1], FK_LINK);   // no next chunk yet
    return c;
}

// Returns the free slot and moves w->next to the one after it. The next chunk is made as soon as
// the last usable slot is handed out, so w->next is never a link. If that allocation fails,
// w->next stays where it was and the slot is not given away.
FLOW_ITEM *flow_slot_next(FLOW_WRITER *w)
{
    FLOW_ITEM *slot = w->next;
    FLOW_ITEM *n = slot + 1;
    if (flow_kind(n) == FK_LINK) {
        FLOW_ITEM *c = chunk_new(n);
        if (!c)
            return nullptr;
        n->payload = reinterpret_cast<uintptr_t>(c);
        n = &c[1];
    }
    w->next = n;
    return slot;
}

static IVL align_up(IVL a, int32_t align)
{
    if (align <= 1 || ivl_is_empty(a))
        return a;
    auto up = [align](int32_t v) {
        int64_t r = ((int64_t)v + align - 1) / align * align;
        // Division truncates towards zero, which for a negative value already rounds up: -5 with
        // alignment 4 gives -4, where the formula above would give 0.
        if (v < 0 && (int64_t)v % align)
            r = (int64_t)v / align * align;
        return (int32_t)r;
    };
    return IVL{up(a.lo), up(a.hi)};
}

// Padding needed before an item at addr. For a known address it is exact: 6 with alignment 4 gives
// 2, and 8 gives 0. With collapse a range is judged by its low end; otherwise the answer is the
// range from 0 to align.
IVL flow_align_gap(int32_t align, IVL addr, int collapse)
{
    if (align <= 1 || ivl_is_empty(addr))
        return IVL{0, 0};
    if (collapse || addr.lo == addr.hi) {
        uint32_t rem = (uint32_t)addr.lo % (uint32_t)align;
        int32_t g = rem ? (int32_t)((uint32_t)align - rem) : 0;
        return IVL{g, g};
    }
    return IVL{0, align};
}

static bool single(IVL a)
{
    return !ivl_is_empty(a) && a.lo == a.hi;
}

// The furthest end: a range that starts higher (or ends higher from the
// same start) replaces the one kept.
static IVL end_max(IVL kept, IVL cand)
{
    if (ivl_is_empty(kept))
        return cand;
    if (ivl_is_empty(cand))
        return kept;
    // With 4..8 kept, 6..7 replaces it although it ends lower, since the start is compared first.
    if (cand.lo > kept.lo || (cand.lo == kept.lo && cand.hi > kept.hi))
        return cand;
    return kept;
}

static int32_t instr_align(void *instr)
{
    return flow_services.instr_align ? flow_services.instr_align(instr) : 0;
}

static IVL instr_size(void *instr)
{
    return flow_services.instr_size ? flow_services.instr_size(instr) : IVL{0, 0};
}

// moved (when given) counts a label that gets another place.
static void label_place(void *label, IVL range, int32_t serial, int16_t section, bool value, int32_t *moved)
{
    // The comparison must come before label_set_range, which overwrites the place it compares
    // with.
    if (moved && flow_services.label_range && !(flow_services.label_range(label) == range))
        ++*moved;
    if (flow_services.label_set_range)
        flow_services.label_set_range(label, range, serial);
    // A label gets a value only when its range is a single address; a walk that collapses ranges
    // passes value as false, so its low ends don't become values.
    if (value && single(range) && flow_services.label_set_value)
        flow_services.label_set_value(label, section, range.lo);
}

// Labels directly before an instruction take its alignment.
static void labels_take_align(FLOW_ITEM *instr_item, int32_t align, IVL addr, int32_t serial,
                              int16_t section, bool value, bool only_differing, int32_t *moved)
{
    for (FLOW_ITEM *p = flow_prev_item(instr_item); p && flow_kind(p) == FK_LABEL;
         p = flow_prev_item(p)) {
        void *label = reinterpret_cast<void *>(p->payload);
        if (only_differing && flow_services.label_given_align &&
            flow_services.label_given_align(label) == align)
            continue;
        if (moved)
            ++*moved;
        if (flow_services.label_set_given_align)
            flow_services.label_set_given_align(label, align);
        label_place(label, align_up(addr, align), serial, section, value, moved);
    }
}

// --------------------------------------------------------------- writing

FLOW_WRITER *flow_writer_new(FLOW *flow)
{
    if (!flow)
        return nullptr;
    FLOW_WRITER *w = static_cast<FLOW_WRITER *>(mmi_calloc(sizeof(FLOW_WRITER)));
    if (!w)
        return nullptr;
    flow->serial = 0;
    flow->end = IVL{0, 0};
    flow->first = chunk_new(nullptr);
    w->flow = flow;
    w->next = flow->first ? &flow->first[1] : nullptr;
    w->addr = IVL{0, 0};
    w->item_size = IVL{0, 0};
    w->hull = ivl_empty();
    w->alt_size = ivl_empty();
    w->reset_end = ivl_empty();
    return w;
}

// The section size: the furthest of the ends before a RESET and the
// current address.
static void update_end(FLOW_WRITER *w)
{
    // After code up to 100, a RESET and code up to 40, the section's end stays 100.
    w->flow->end = end_max(w->reset_end, w->addr);
}

void flow_writer_free(FLOW_WRITER *w)
{
    if (w)
        mmi_free(w, sizeof(FLOW_WRITER));
}

// Flag 1 means that an item or a group is open, flag 2 that the group's position is still to be
// settled by its first item. Inside a group each call takes a slot for the next item of the
// alternative and leaves w->open on the group. A second begin on a plain item without an end gives
// -1.
int flow_item_begin(FLOW_WRITER *w)
{
    if (!w || !w->next)
        return -1;
    if (!(w->flags & 1)) {
        w->open = flow_slot_next(w);
        if (!w->open)
            return -1;
        w->item_size = IVL{0, 0};
        w->flags |= 1;
        return 0;
    }
    if (flow_kind(w->open) == FK_GROUP) {
        if (!w->alt || flow_kind(w->alt) != FK_EMPTY)
            w->alt = flow_slot_next(w);
        w->item_size = IVL{0, 0};
        return w->alt ? 0 : -1;
    }
    return -1;
}

// Fills the slot reserved by flow_item_begin and works out item_size, which flow_item_end then
// adds to the address. Group, separator, link and chunk kinds are refused because they carry
// structure that other calls maintain. On success the slot takes over the payload pointer, apart
// from FK_DEBUG, which stores a copy of the handle.
int flow_item_put(FLOW_WRITER *w, const TARGET_DESC *t, int16_t section, uint32_t pos,
                  int32_t subline, int kind, const FLOW_ARGS *a)
{
    if (!w || !(w->flags & 1))
        return -1;
    if (kind == FK_GROUP || kind == FK_SEP || kind == FK_LINK || kind == FK_CHUNK ||
        kind < 0 || kind > FK_TARGET_LAST)
        return -1;
    FLOW_ARGS none{};
    if (!a)
        a = &none;
    FLOW_ITEM *slot = w->alt ? w->alt : w->open;
    if (!slot || flow_kind(slot) == FK_GROUP)
        return -1;
    if ((w->flags & 2) && w->alt) {
        // A group opened before its statement wrote anything stands at the
        // position of the first item of its first alternative.
        int64_t gd = (int64_t)pos - (int64_t)w->group_pos;
        // If the difference fits, the group takes the item's position and the item itself gets a
        // delta of 0. If not, the group stays where it was and the item goes through the FK_POS
        // path below. The flag is cleared either way, so this is tried once per group.
        if (gd >= FLOW_DELTA_MIN && gd <= FLOW_DELTA_MAX) {
            set_delta(w->open, (int32_t)gd);
            set_subline(w->open, subline);
            w->group_pos = pos;
            w->last_pos = pos;
        }
        w->flags &= ~2u;
    }
    int64_t delta = (int64_t)pos - (int64_t)w->last_pos;
    // A jump too large for the 13-bit delta becomes an FK_POS item holding the absolute position.
    // That item is finished, a new slot is begun, and the real item follows with a delta of 0.
    if (delta < FLOW_DELTA_MIN || delta > FLOW_DELTA_MAX) {
        slot->w = 0;
        set_kind(slot, FK_POS);
        slot->payload = pos;
        w->last_pos = pos;
        if (flow_item_end(w, t, section) != 0 || flow_item_begin(w) != 0)
            return -1;
        slot = w->alt ? w->alt : w->open;
        delta = 0;
    }
    // Everything but bit 25 is cleared, so that no size, cycles or kind from an earlier use of the
    // slot is merged with the new fields.
    slot->w &= 1u << 25;
    set_delta(slot, (int32_t)delta);
    set_subline(slot, subline);
    set_kind(slot, kind);
    slot->payload = 0;
    w->last_pos = pos;
    switch (kind) {
    case FK_POS:
        slot->payload = pos;
        break;
    case FK_RAW:
        slot->w |= ((uint32_t)a->size & 7u) << 18;
        slot->w |= ((uint32_t)a->cycles & 0xFu) << 21;
        slot->payload = a->word;
        w->item_size = IVL{a->size & 7, a->size & 7};
        break;
    case FK_INSTR: {
        slot->payload = reinterpret_cast<uintptr_t>(a->ptr);
        w->item_size = a->range;
        int32_t align = instr_align(a->ptr);
        if (align > 1) {
            // The padding counts as part of the instruction's size, and the labels just before it
            // move behind the padding, so that they name the instruction and not the gap.
            IVL gap = flow_align_gap(align, w->addr, 0);
            w->item_size = ivl_add(w->item_size, gap);
            labels_take_align(slot, align, ivl_add(w->addr, gap), 0, section, true, false, nullptr);
        }
        break;
    }
    case FK_DATA:
        slot->payload = reinterpret_cast<uintptr_t>(a->ptr);
        w->item_size = a->range;
        break;
    case FK_LABEL: {
        slot->payload = reinterpret_cast<uintptr_t>(a->ptr);
        int32_t align = flow_services.label_align ? flow_services.label_align(a->ptr) : 0;
        IVL gap = align > 1 ? flow_align_gap(align, w->addr, 0) : IVL{0, 0};
        w->item_size = gap;
        label_place(a->ptr, align_up(ivl_add(w->addr, gap), align), 0, section, true, nullptr);
        break;
    }
    case FK_RESET:
        // The end reached so far is saved before the address goes back to 0; in the other order
        // the length before the RESET would be lost.
        w->reset_end = end_max(w->reset_end, w->addr);
        update_end(w);
        w->addr = IVL{0, 0};
        break;
    case FK_DEBUG: {
        // The 64-bit handle gets a block of its own, as the payload is only pointer-wide.
        // flow_item_free releases both the handle and this block.
        uint64_t *copy = static_cast<uint64_t *>(mmi_alloc(sizeof(uint64_t)));
        if (copy)
            *copy = a->handle;
        slot->payload = reinterpret_cast<uintptr_t>(copy);
        break;
    }
    case FK_FILE_START:
    case FK_MESSAGE:
        slot->payload = reinterpret_cast<uintptr_t>(a->ptr);
        break;
    case FK_ORG:
        // The cast through uint32_t keeps a negative offset from spreading into the upper half of
        // the payload; walk_item reads it back as int32_t.
        slot->payload = (uintptr_t)(uint32_t)a->offset;
        w->item_size = IVL{0, 0};
        w->addr = IVL{a->offset, a->offset};
        break;
    case FK_FILE_END:
    case FK_END:
        break;
    default:    // target kinds carry their data
        slot->payload = reinterpret_cast<uintptr_t>(a->ptr);
        break;
    }
    return 0;
}

// Advances the address by the size fixed at flow_item_put, after freezing the item and turning its
// data into bytes. In a group the size is also added to the alternative, and w->open stays on the
// group until flow_group_end. A slot that was begun but not filled adds nothing.
int flow_item_end(FLOW_WRITER *w, const TARGET_DESC *t, int16_t section)
{
    if (!w || !(w->flags & 1) || !w->open)
        return -1;
    if (flow_kind(w->open) == FK_GROUP) {
        if (w->alt && flow_kind(w->alt) != FK_EMPTY) {
            flow_item_freeze(w->alt, t, section);
            data_to_bytes(w->flow, w->alt, t, section);
            w->addr = ivl_add(w->addr, w->item_size);
            w->alt_size = ivl_add(w->alt_size, w->item_size);
            update_end(w);
        }
        w->alt = nullptr;
        w->item_size = IVL{0, 0};
        return 0;
    }
    if (flow_kind(w->open) != FK_EMPTY) {
        flow_item_freeze(w->open, t, section);
        data_to_bytes(w->flow, w->open, t, section);
        w->addr = ivl_add(w->addr, w->item_size);
        update_end(w);
    }
    w->open = nullptr;
    w->flags &= ~1u;
    w->item_size = IVL{0, 0};
    return 0;
}

int flow_group_end(FLOW_WRITER *w)
{
    if (!w || !(w->flags & 1) || !w->open || flow_kind(w->open) != FK_GROUP)
        return -1;
    // The separator before the last alternative receives the low end of that alternative's size,
    // which is known only now.
    if (w->last_sep && !ivl_is_empty(w->alt_size))
        w->last_sep->payload = (uintptr_t)(uint32_t)w->alt_size.lo;
    w->hull = ivl_hull(w->hull, w->alt_size);
    FLOW_ITEM *e = flow_slot_next(w);
    if (!e)
        return -1;
    e->w = 0;
    set_kind(e, FK_END);
    // The address goes on from the group's start plus the hull of the alternatives: sizes 2 and 4
    // after address 10 give 12..14.
    w->addr = ivl_add(w->group_addr, ivl_is_empty(w->hull) ? IVL{0, 0} : w->hull);
    update_end(w);
    w->open = nullptr;
    w->alt = nullptr;
    w->flags &= ~3u;
    w->item_size = IVL{0, 0};
    // Positions go on from the group's own, and walkers do the same at the group's FK_END. Both
    // sides must agree, or each later delta would be added to the wrong base.
    w->last_pos = w->group_pos;
    return 0;
}

// Closes whatever is still open, then appends an FK_END outside any group, which is what tells a
// walker that the list is over.
void flow_writer_close(FLOW_WRITER *w, const TARGET_DESC *t, int16_t section)
{
    if (!w)
        return;
    if ((w->flags & 1) && w->open && flow_kind(w->open) == FK_GROUP)
        flow_group_end(w);
    else if (w->flags & 1)
        flow_item_end(w, t, section);
    if (flow_item_begin(w) == 0) {
        flow_item_put(w, t, section, w->last_pos, 0, FK_END, nullptr);
        flow_item_end(w, t, section);
    }
}

int64_t flow_group_open_pos(const FLOW_WRITER *w)
{
    if (!w || !(w->flags & 1) || !w->open || flow_kind(w->open) != FK_GROUP)
        return -1;
    return w->group_pos;
}

// Replaces a final instruction by its word, so the record can go and the item needs no memory
// beyond its slot. Called by flow_item_end; after success the old record pointer must not be used.
// An item that doesn't qualify stays an FK_INSTR.
void flow_item_freeze(FLOW_ITEM *item, const TARGET_DESC *t, int16_t section)
{
    if (!item || flow_kind(item) != FK_INSTR || !flow_services.instr_final)
        return;
    void *rec = reinterpret_cast<void *>(item->payload);
    uint32_t word = 0;
    int32_t bits = 0;
    if (flow_services.instr_final(rec, &word, &bits) != 1 || bits <= 0)
        return;
    int32_t mau = sect_mau_bits(section, t);
    if (mau <= 0)
        mau = 8;
    IVL size = instr_size(rec);
    int32_t cycles = flow_services.instr_cycles ? flow_services.instr_cycles(rec) : 0;
    // Bits are rounded up to whole units: 24 bits in units of 8 give 3, and 20 bits also give 3.
    int32_t units = (bits + mau - 1) / mau;
    // A raw item has 32 bits for the word, three for the size and four for the cycles, and its
    // size must no longer be a range. Anything beyond that keeps its record.
    if (!single(size) || (int64_t)size.lo * mau > 32 || cycles > 15 || cycles < 0 || units > 7)
        return;
    if (flow_services.instr_release)
        flow_services.instr_release(rec);
    item->w &= ~((0x1Fu) | (7u << 18) | (0xFu << 21));
    item->w |= FK_RAW | ((uint32_t)units << 18) | ((uint32_t)cycles << 21);
    item->payload = word;
}

// Releases what the payload owns and empties the slot, keeping bit 25 as flow_item_put does.
// Stored bytes are not freed one by one, since they belong to the list's store.
void flow_item_free(FLOW_ITEM *item)
{
    if (!item)
        return;
    void *p = reinterpret_cast<void *>(item->payload);
    switch (flow_kind(item)) {
    case FK_INSTR:
        if (p && flow_services.instr_release)
            flow_services.instr_release(p);
        break;
    case FK_DATA:
        dval_free(static_cast<DATA_VAL *>(p));
        break;
    case FK_FILE_START:
        dstr_free(static_cast<DSTR *>(p));
        break;
    case FK_DEBUG:
        if (p) {
            if (flow_services.debug_free)
                flow_services.debug_free(p);
            mmi_free(p, sizeof(uint64_t));
        }
        break;
    default:
        break;
    }
    item->w &= 1u << 25;
    item->payload = 0;
}

void flow_free_chunks(FLOW *f)
{
    FLOW_ITEM *c = f ? f->first : nullptr;
    while (c) {
        FLOW_ITEM *link = &c[FLOW_CHUNK_ITEMS - 1];
        // The link is read before the chunk that holds it is freed.
        FLOW_ITEM *next = reinterpret_cast<FLOW_ITEM *>(link->payload);
        for (int i = 1; i < FLOW_CHUNK_ITEMS - 1; i++)
            flow_item_free(&c[i]);
        mmi_free(c, FLOW_CHUNK_ITEMS * (int32_t)sizeof(FLOW_ITEM));
        c = next;
    }
    if (f) {
        f->first = nullptr;
        // The store goes after the items, because FK_BYTES payloads point into it.
        store_free(f);
        std::free(f->bars);
        f->bars = nullptr;
        f->nbars = f->bars_cap = 0;
        f->track_serial = 0;
    }
}

// True when no data item remains whose size form is FLOW_SIZE_FOLDS. Items already turned into
// bytes don't count, nor does an empty or null list.
bool flow_data_inert(const FLOW *f)
{
    for (const FLOW_ITEM *c = f ? f->first : nullptr; c;) {
        for (int i = 1; i < FLOW_CHUNK_ITEMS - 1; i++)
            if (flow_kind(&c[i]) == FK_DATA && size_form(&c[i]) == FLOW_SIZE_FOLDS)
                return false;
        c = reinterpret_cast<const FLOW_ITEM *>(c[FLOW_CHUNK_ITEMS - 1].payload);
    }
    return true;
}

// --------------------------------------------------------------- reading

FLOW_ITEM *flow_prev_item(FLOW_ITEM *item)
{
    if (!item)
        return nullptr;
    FLOW_ITEM *p = item - 1;
    for (;;) {
        int k = flow_kind(p);
        if (k == FK_CHUNK) {
            // Slot 0 holds the address of the link that led here, so link - 1 is the last item
            // slot of the chunk before; null means the start of the list.
            FLOW_ITEM *link = reinterpret_cast<FLOW_ITEM *>(p->payload);
            if (!link)
                return nullptr;
            p = link - 1;
            continue;
        }
        if (k == FK_RAW || k == FK_INSTR || k == FK_LABEL || k == FK_GROUP || k == FK_SEP ||
            k >= FK_TARGET_FIRST)
            return p;
        p--;
    }
}

FLOW_WALKER *flow_walker_new(FLOW *flow)
{
    if (!flow)
        return nullptr;
    FLOW_WALKER *w = static_cast<FLOW_WALKER *>(mmi_calloc(sizeof(FLOW_WALKER)));
    if (!w)
        return nullptr;
    w->flow = flow;
    // Each walker gets the next serial and stamps it on the labels it places, so a label's serial
    // tells which pass placed it last.
    w->serial = ++flow->serial;
    w->run1 = w->run2 = IVL{0, 0};
    w->size = IVL{0, 0};
    w->start1 = w->start2 = IVL{0, 0};
    w->gap = ivl_empty();
    w->hull = ivl_empty();
    w->end_max = ivl_empty();
    return w;
}

// A forward target is judged by its offset of the last walk; the branch by
// its offset in this one, which has grown since.  Judged so, a branch far
// enough ahead of the growth finds every target within reach, and each walk
// widens only the branches within that growth of their reach: the number
// of walks grows with the source.  A tracking walk adds to the target's
// last offset the growth it has met so far: sizes only grow, so that is
// still no more than where the target now is, and every size chosen is
// still forced.  Growth is measured at labels (their offset now against
// their last), and can shrink only at an alignment or at a data size that
// folds: such a point sets it back to 0, and the labels beyond the next
// one get none.
void flow_walker_track(FLOW_WALKER *w)
{
    if (!w)
        return;
    FLOW *f = w->flow;
    w->track = 1;
    w->grow = 0;
    w->bar = 0;
    // Old offsets are usable only if the walk directly before this one was a complete tracking
    // walk; otherwise the growth stays 0 and this walk just records its bars for the next.
    w->grow_from = f->track_serial != 0 && f->track_serial == w->serial - 1 ? f->track_serial : 0;
    w->next_bar = w->grow_from && f->nbars > 0 ? f->bars[0] : INT32_MAX;
    f->track_serial = 0;    // until this walk is complete
}

// Ends tracking for the rest of this walk. As flow_walker_free then leaves track_serial at 0, the
// next walk starts without growth as well.
static void untrack(FLOW_WALKER *w)
{
    w->track = 0;
    w->grow_from = 0;
    w->grow = 0;
}

// A point where growth can shrink, met at the item's start.
static void pass_bar(FLOW_WALKER *w)
{
    if (!w->track)
        return;
    FLOW *f = w->flow;
    if (w->bar >= f->bars_cap) {
        int32_t cap = f->bars_cap ? f->bars_cap * 2 : 64;
        // If the array can't grow, the old one stays with the list and only tracking is given up;
        // the walk itself goes on.
        void *p = cap > f->bars_cap ? std::realloc(f->bars, (size_t)cap * sizeof(int32_t)) : nullptr;
        if (!p) {
            untrack(w);
            return;
        }
        f->bars = static_cast<int32_t *>(p);
        f->bars_cap = cap;
    }
    // The new offsets overwrite the last walk's in the same array. This works because entry n is
    // written before entry n + 1 is read, so the bar still to come is an old value, comparable
    // with the labels' old offsets.
    f->bars[w->bar++] = w->start1.lo;
    w->grow = 0;
    w->next_bar = w->grow_from && w->bar < f->nbars ? f->bars[w->bar] : INT32_MAX;
}

// The growth at a label: its offset now against its last.  A growth below
// the one met before means a size shrank: no growth is known any more.
static void measure_growth(FLOW_WALKER *w, void *label, int32_t now)
{
    if (!w->track || !w->grow_from || !flow_services.label_range)
        return;
    IVL last = flow_services.label_range(label);
    // A label last at 100 and now at 106 gives a growth of 6. A label without a place gives -1,
    // which is below any growth and ends the use of it for this walk.
    int64_t g = ivl_is_empty(last) ? -1 : (int64_t)now - last.lo;
    if (g < w->grow || g > INT32_MAX) {
        w->grow_from = 0;
        w->grow = 0;
        return;
    }
    w->grow = (int32_t)g;
}

// What to add to a label's last offset when judging a branch to it. It is 0 for a label this walk
// has already placed, as its serial is no longer the last walk's, and for one at or beyond the
// next bar: with a growth of 6 and a bar at 200, a label last at 150 gets 6 and one at 200 gets 0.
int32_t flow_walk_growth(const FLOW_WALKER *w, int32_t label_serial, int32_t last)
{
    if (!w || !w->track || !w->grow_from || label_serial != w->grow_from || last >= w->next_bar)
        return 0;
    return w->grow;
}

void flow_walker_free(FLOW_WALKER *w, int store)
{
    if (!w)
        return;
    // The bars are handed to the next walk only if this one reached the end of the list; a partial
    // set would let growth pass a bar not yet recorded.
    if (w->track && (w->flags & 1)) {
        w->flow->nbars = w->bar;
        w->flow->track_serial = w->serial;
    }
    if (store)
        w->flow->end = end_max(w->end_max, w->run1);
    mmi_free(w, sizeof(FLOW_WALKER));
}

// The slot after an item, following chunk links; null at the end of the
// chunks.
static FLOW_ITEM *step(FLOW_ITEM *it)
{
    FLOW_ITEM *n = it + 1;
    if (flow_kind(n) == FK_LINK) {
        FLOW_ITEM *c = reinterpret_cast<FLOW_ITEM *>(n->payload);
        return c;   // item 0 of the next chunk (a chunk start), or null
    }
    return n;
}

static IVL data_size(const TARGET_DESC *t, int16_t section, FLOW_ITEM *it, IVL addr, int collapse)
{
    if (!flow_services.data_size)
        return IVL{0, 0};
    return flow_services.data_size(t, section, reinterpret_cast<DATA_VAL *>(it->payload), addr,
                                   collapse);
}

static IVL low(IVL a, int collapse)
{
    return collapse && !ivl_is_empty(a) ? IVL{a.lo, a.lo} : a;
}

// The bookkeeping of one item whose running values stand at its start.
static void walk_item(FLOW_WALKER *w, FLOW_ITEM *it, const TARGET_DESC *t, int16_t section,
                      int collapse, int keep)
{
    int k = flow_kind(it);
    switch (k) {
    case FK_POS:
        w->run_pos = (uint32_t)it->payload;
        break;
    case FK_INSTR: {
        void *rec = reinterpret_cast<void *>(it->payload);
        IVL size = instr_size(rec);
        int32_t align = instr_align(rec);
        IVL gap1{0, 0}, gap2{0, 0};
        if (align > 1) {
            pass_bar(w);
            gap2 = flow_align_gap(align, w->run2, 1);
            // The padding is taken from the low end of the address on both running lines, whatever
            // collapse says.
            gap1 = flow_align_gap(align, w->start1, 1);
            labels_take_align(it, align, ivl_add(low(w->start1, 1), gap1), w->serial, section,
                              !collapse, true, &w->moved);
        }
        w->gap = gap1;
        w->size = size;
        w->run1 = ivl_add(ivl_add(w->start1, gap1), size);
        w->run2 = ivl_add(ivl_add(w->run2, gap2), size);
        // Cycles held in the item word were already added by flow_walk_next, so the hook is asked
        // only when there are none.
        if (flow_raw_cycles(it) == 0 && flow_services.instr_cycles)
            w->run_cycles += flow_services.instr_cycles(rec);
        break;
    }
    case FK_DATA: {
        DATA_VAL *d = reinterpret_cast<DATA_VAL *>(it->payload);
        IVL s1, s2;
        if (d && d->fixed_size > 0) {
            // fixed_size holds the size plus 1, so that 0 can mean not known yet: a size of 12 is
            // kept as 13, and an empty item as 1.
            s1 = s2 = IVL{d->fixed_size - 1, d->fixed_size - 1};
        } else {
            if (size_form(it) != FLOW_SIZE_FIXED)
                pass_bar(w);
            // The second running address keeps its range when keep is set, while the first follows
            // collapse alone; the size may therefore be worked out twice, once for each address.
            s2 = data_size(t, section, it, low(w->run2, collapse && !keep), collapse && !keep);
            // A size of the item alone is the same at both addresses, and
            // at every walk.
            bool fixed = size_form(it) == FLOW_SIZE_FIXED;
            s1 = fixed ? s2 : data_size(t, section, it, low(w->start1, collapse), collapse);
            if (d && fixed && single(s2) && s2.lo >= 0 && s2.lo < INT32_MAX)
                d->fixed_size = s2.lo + 1;
        }
        w->run1 = ivl_add(w->start1, s1);
        w->run2 = ivl_add(w->run2, s2);
        w->size = s1;
        break;
    }
    case FK_BYTES: {
        int32_t n, chunk;
        flow_bytes_of(it, &n, &chunk);
        w->size = IVL{n, n};
        w->run1 = ivl_add(w->start1, w->size);
        w->run2 = ivl_add(w->run2, w->size);
        break;
    }
    case FK_LABEL: {
        void *label = reinterpret_cast<void *>(it->payload);
        int32_t own = flow_services.label_align ? flow_services.label_align(label) : 0;
        int32_t given = flow_services.label_given_align ? flow_services.label_given_align(label) : 0;
        IVL gap{0, 0};
        if (own > 1)
            pass_bar(w);
        // Padding is added here only when the label's own alignment is larger than the one given
        // to it. With alignment 4 at address 6 the gap is 2 and the label stands at 8.
        if (own > 1 && own > given) {
            gap = flow_align_gap(own, low(w->start1, collapse), collapse);
            IVL gap2 = flow_align_gap(own, low(w->run2, collapse && !keep), collapse && !keep);
            w->run1 = ivl_add(w->start1, gap);
            w->run2 = ivl_add(w->run2, gap2);
            w->gap = gap;
        }
        IVL range = ivl_add(w->start1, gap);
        if (own > 1)
            range = align_up(range, own);
        // Growth has to be measured before label_place, which replaces the last offset with the
        // new one.
        measure_growth(w, label, low(range, collapse).lo);
        label_place(label, low(range, collapse), w->serial, section, !collapse, &w->moved);
        break;
    }
    case FK_GROUP:
        // Tracking stops here, as each alternative starts again from the same address. The values
        // at the group's start are saved, so that each separator can lead back to them.
        untrack(w);
        w->flags |= 2;
        w->grp_start = it;
        w->grp_last = it;
        w->g_pos = w->run_pos;
        w->g_run1 = w->start1;
        w->g_run2 = w->start2;
        w->g_cycles = w->cycles_before;
        w->hull = ivl_empty();
        w->max_cycles = 0;
        break;
    case FK_SEP:
        // Only marks the rewind: while the separator is the current item, the running values still
        // show the end of the alternative before it. The next flow_walk_next sets them back.
        w->flags |= 4;
        w->grp_last = it;
        w->hull = ivl_hull(w->hull, w->run1);
        if (w->run_cycles > w->max_cycles)
            w->max_cycles = w->run_cycles;
        break;
    case FK_RESET:
        untrack(w);
        // The walk's own end is stored when the walker is freed with the
        // store flag; the list's end stays as the writer left it until then.
        w->end_max = end_max(w->end_max, w->run1);
        w->run1 = IVL{0, 0};
        break;
    case FK_ORG:
        untrack(w);
        w->run1 = IVL{(int32_t)(uint32_t)it->payload, (int32_t)(uint32_t)it->payload};
        break;
    case FK_END:
        // The same kind closes a group and the list; flag 2 tells them apart. After a group, the
        // address is the hull of the alternatives' ends and the cycle count is the largest of
        // them, so 3 and 5 give 5.
        if (w->flags & 2) {
            w->hull = ivl_hull(w->hull, w->run1);
            if (w->run_cycles > w->max_cycles)
                w->max_cycles = w->run_cycles;
            w->flags &= ~2u;
            w->run1 = w->hull;
            w->run_cycles = w->max_cycles;
            w->run_pos = w->g_pos;      // the writer goes on from the group's position
        } else {
            w->flags |= 1;
        }
        break;
    default:
        break;
    }
}

// Moves to the next item and returns it, or null at the end of the list. Walker flag 1 means
// finished, 2 inside a group, 4 a rewind due after a separator, and 8 that the first item has been
// taken. Group starts, separators and group ends are returned like other items.
FLOW_ITEM *flow_walk_next(FLOW_WALKER *w, const TARGET_DESC *t, int16_t section, int collapse,
                          int keep)
{
    if (!w || (w->flags & 1))
        return nullptr;
    fio_poll();
    if (w->flags & 4) {
        w->flags &= ~4u;
        w->run_pos = w->g_pos;
        w->run1 = w->g_run1;
        w->run2 = w->g_run2;
        w->run_cycles = w->g_cycles;
    }
    FLOW_ITEM *it = (w->flags & 8) ? w->next : w->flow->first;
    w->flags |= 8;
    for (;;) {
        if (!it) {
            w->flags |= 1;
            w->cur = nullptr;
            return nullptr;
        }
        int k = flow_kind(it);
        if (k == FK_LINK) {
            it = reinterpret_cast<FLOW_ITEM *>(it->payload);
            continue;
        }
        w->cur_pos = w->run_pos;
        // The values at the item's start are kept, because flow_walk_update and the address and
        // cycle queries work from them.
        w->start1 = w->run1;
        w->start2 = w->run2;
        w->cycles_before = w->run_cycles;
        int32_t rs = flow_raw_size(it);
        w->size = IVL{rs, rs};
        w->gap = ivl_empty();
        // Position, size and cycles held in the item word are added here for every kind, which is
        // why walk_item needs no case for FK_RAW.
        w->run_pos = (uint32_t)((int64_t)w->run_pos + flow_delta(it));
        w->run1 = ivl_add(w->run1, w->size);
        w->run2 = ivl_add(w->run2, w->size);
        w->run_cycles += flow_raw_cycles(it);
        if (k == FK_EMPTY || k == FK_CHUNK) {
            it = step(it);
            continue;
        }
        // The successor is fixed before the item is handled, so the next call needs nothing from
        // the current slot.
        w->next = step(it);
        walk_item(w, it, t, section, collapse, keep);
        if (k == FK_END && (w->flags & 1)) {
            w->cur = nullptr;
            return nullptr;
        }
        w->cur = it;
        w->cur_pos = w->run_pos;
        return it;
    }
}

// Steps through the items without addresses, positions, cycles or label places; those keep the
// values they had. It shares next and the flags with flow_walk_next, and an FK_END outside a group
// finishes the walker for both.
FLOW_ITEM *flow_scan_next(FLOW_WALKER *w)
{
    if (!w || (w->flags & 1))
        return nullptr;
    FLOW_ITEM *it = (w->flags & 8) ? w->next : w->flow->first;
    w->flags |= 8;
    while (it) {
        int k = flow_kind(it);
        if (k == FK_LINK) {
            it = reinterpret_cast<FLOW_ITEM *>(it->payload);
            continue;
        }
        if (k == FK_EMPTY || k == FK_CHUNK) {
            it = step(it);
            continue;
        }
        w->next = step(it);
        if (k == FK_GROUP) {
            w->flags |= 2;
            w->grp_start = it;
        } else if (k == FK_END) {
            if (!(w->flags & 2)) {
                w->flags |= 1;
                w->cur = nullptr;
                return nullptr;
            }
            w->flags &= ~2u;
        }
        w->cur = it;
        return it;
    }
    w->flags |= 1;
    w->cur = nullptr;
    return nullptr;
}

// The group end from an item on, following chunk links; null when the
// chunks end first.
static FLOW_ITEM *group_end(FLOW_ITEM *it)
{
    while (it) {
        int k = flow_kind(it);
        if (k == FK_LINK) {
            it = reinterpret_cast<FLOW_ITEM *>(it->payload);
            continue;
        }
        if (k == FK_END)
            return it;
        it = step(it);
    }
    return nullptr;
}

// Leaves the group from any point inside it. The running address stays where the items walked so
// far have brought it, so the group counts with these and not with the hull.
void flow_walk_skip_group(FLOW_WALKER *w)
{
    if (!w || !(w->flags & 2))
        return;
    if (FLOW_ITEM *end = group_end(w->next))
        w->next = step(end);
    w->run_pos = w->g_pos;
    // The pending rewind goes together with the group flag; otherwise a call made at a separator
    // would be followed by a jump back to the group's start address.
    w->flags &= ~6u;
}

// Works out the current item's size again after the caller has changed it, for example from an
// instruction to a raw word. It starts from the saved start values, so the old size is not counted
// twice; the position stays, since the delta was already added. Other kinds than code and data are
// ignored.
void flow_walk_update(FLOW_WALKER *w, const TARGET_DESC *t, int16_t section)
{
    if (!w || !w->cur)
        return;
    int k = flow_kind(w->cur);
    if (k != FK_RAW && k != FK_INSTR && k != FK_DATA && k != FK_BYTES)
        return;
    int32_t rs = flow_raw_size(w->cur);
    w->size = IVL{rs, rs};
    w->gap = ivl_empty();
    w->run1 = ivl_add(w->start1, w->size);
    w->run2 = ivl_add(w->start2, w->size);
    w->run_cycles = w->cycles_before + flow_raw_cycles(w->cur);
    walk_item(w, w->cur, t, section, 0, 0);
}

FLOW_ITEM *flow_walk_item(const FLOW_WALKER *w)
{
    return w ? w->cur : nullptr;
}

int64_t flow_walk_pos(const FLOW_WALKER *w)
{
    return w ? (int64_t)w->cur_pos : -1;
}

// The address after the alignment padding: an instruction aligned to 4 that starts at 6 reports 8.
// Empty before the first item and after the end.
IVL flow_walk_addr(const FLOW_WALKER *w)
{
    if (!w || !w->cur)
        return ivl_empty();
    return ivl_add(w->start1, ivl_is_empty(w->gap) ? IVL{0, 0} : w->gap);
}

IVL flow_walk_size(const FLOW_WALKER *w)
{
    return w && w->cur ? w->size : ivl_empty();
}

// Cycles of the current item alone, as the difference between the running total and its value at
// the item's start.
int32_t flow_walk_cycles(const FLOW_WALKER *w)
{
    return w && w->cur ? w->run_cycles - w->cycles_before : 0;
}

int32_t flow_walk_total_cycles(const FLOW_WALKER *w)
{
    return w ? w->run_cycles : 0;
}

// Position of the group the walker is in, or -1 outside one; at the group's FK_END the flag is
// already cleared.
int64_t flow_walk_group_pos(const FLOW_WALKER *w)
{
    return w && (w->flags & 2) ? (int64_t)w->g_pos : -1;
}
