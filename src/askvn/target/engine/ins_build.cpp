// Building a variant from the frames of a complete match: the encoding,
// the condition slots and the attribute lists.
#include "ins_match.h"

#include "expr.h"
#include "i3e.h"
#include "mmi.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <unordered_map>
#include <vector>

namespace {

struct SLOTS {
    EXPR_N **slot;
    int32_t count;
};

SLOTS slots_new(int32_t n)
{
    SLOTS s{nullptr, n};
    if (n > 0)
        s.slot = static_cast<EXPR_N **>(std::calloc((size_t)n, sizeof(EXPR_N *)));
    return s;
}

void slots_free(SLOTS &s)
{
    for (int32_t i = 0; i < s.count; i++)
        if (s.slot[i])
            exp_free(s.slot[i]);
    std::free(s.slot);
    s.slot = nullptr;
}

void slot_set(SLOTS &s, int32_t k, EXPR_N *e)
{
    if (k < 0 || k >= s.count) {
        exp_free(e);
        return;
    }
    if (s.slot[k])
        exp_free(s.slot[k]);
    s.slot[k] = e;
}

// The lists of the variant being built, the first last; the variant's
// block is made once, of the size it needs, when the build ends.  Variants
// are built one at a time; the vectors are kept for the next one.
std::vector<std::vector<ATTR_ROW *>> g_lists;
size_t g_list_count;

std::vector<ATTR_ROW *> &lists_push_front()
{
    if (g_list_count == g_lists.size())
        g_lists.emplace_back();
    std::vector<ATTR_ROW *> &l = g_lists[g_list_count++];
    l.clear();
    return l;
}

void lists_finish(INSTR_VARIANT *v)
{
    if (g_list_count == 0)
        return;
    int32_t nrows = 0;
    for (size_t i = 0; i < g_list_count; i++)
        nrows += (int32_t)g_lists[i].size();
    // Lists without rows answer every lookup as no lists do: the variant,
    // kept till the object is written, needs no block for them.
    if (nrows == 0) {
        g_list_count = 0;
        return;
    }
    ATTR_LISTS *l = attr_lists_new((int32_t)g_list_count, nrows);
    int32_t at = 0;
    for (size_t i = g_list_count, k = 0; i-- > 0; k++) {
        const std::vector<ATTR_ROW *> &rows = g_lists[i];
        l->start[k] = at;
        l->count[k] = (int32_t)rows.size();
        for (ATTR_ROW *row : rows)
            l->rows[at++] = row;
    }
    v->lists = l;
    g_list_count = 0;
}

// Attaches a table and a node table: a new first list, or with merge the
// rows go to the first list.  Rows naming a slot become copies holding the
// slot's expression.
void attach(const ATTR_ROW *table, const ATTR_ROW *node_table, bool merge, SLOTS &slots)
{
    if ((!table || table->type == 0) && (!node_table || node_table->type == 0))
        return;
    std::vector<ATTR_ROW *> &list = merge && g_list_count ? g_lists[g_list_count - 1] : lists_push_front();
    for (const ATTR_ROW *t : {table, node_table}) {
        for (const ATTR_ROW *a = t; a && a->type != 0; a++) {
            if (a->type == VT_SLOT) {
                ATTR_ROW *c = static_cast<ATTR_ROW *>(std::malloc(sizeof(ATTR_ROW)));
                *c = *a;
                c->type = VT_EXPR;
                EXPR_N *e = a->value >= 0 && a->value < slots.count ? slots.slot[a->value] : nullptr;
                c->value = reinterpret_cast<intptr_t>(e ? exp_copy(e) : nullptr);
                list.push_back(c);
            } else {
                list.push_back(const_cast<ATTR_ROW *>(a));
            }
        }
    }
}

void apply_costs(INSTR_VARIANT *v, int16_t cycles, int16_t align, int16_t pclass)
{
    uint32_t c = ((v->flags & 0xFF) + (uint32_t)cycles) & 0xFF;
    uint32_t a = (v->flags >> 12) & 0xF;
    if ((uint32_t)(align & 0xF) > a)
        a = (uint32_t)(align & 0xF);
    uint32_t p = (v->flags >> 8) & 0xF;
    if (pclass != -1)
        p = (uint32_t)(pclass & 0xF);
    v->flags = (v->flags & ~0xFFFFu) | c | (p << 8) | (a << 12);
}

EXPR_N *string_expr(const char *text, int32_t len)
{
    DSTR *d = dstr_new(len + 1);
    dstr_append_mem(d, text, len);
    EXPR_N *e = exp_node_alloc();
    expr_set_string(e, d);
    return e;
}

void fill_encoding(INSTR_VARIANT *v, ENC_WORK *w, bool merge, MATCH_FRAME *last, MATCH_FRAME *stop, SLOTS &slots,
                   MATCH_STATE *st)
{
    for (MATCH_FRAME *f = last; f && f != stop; f = f->prev) {
        const SYNTAX_NODE *node = f->node;
        const ENC_PLACEMENT *pl = node->place;
        switch (node->kind) {
        case SN_ROWS: {
            const CLASS_ROW &row = node_rows(node)[f->row];
            int32_t vtype = node->pair_sel == 1 ? row.vtype : row.kind;
            int32_t value = node->pair_sel == 1 ? row.value : 0;
            if (vtype == VT_CONST && value != 0 && pl)
                enc_put_const(w, pl->count, pl->fields, (uint32_t)value);
            apply_costs(v, row.cycles, row.align, row.pclass);
            attach(row.attrs, node->attrs, merge, slots);
            if (node->value_save && slots.count) {
                EXPR_N *e;
                if (row.otype == VT_CONST) {
                    exp_push_int(row.ovalue);
                    e = exp_pop();
                } else if (row.otype == VT_TEXT) {
                    e = string_expr(row.text, (int32_t)std::strlen(row.text));
                } else if (row.otype == VT_CHAR) {
                    char ch = (char)row.ovalue;
                    e = string_expr(&ch, 1);
                } else {
                    exp_push_int(0);
                    e = exp_pop();
                }
                slot_set(slots, node->value_save[1], e);
            }
            break;
        }
        case SN_OPERAND: {
            if (node->value_save && slots.count)
                slot_set(slots, node->value_save[1], exp_copy(f->operand));
            if (!w)
                break;
            EXPR_N *check = nullptr;
            EXPR_N *field = ins_operand_fixup(exp_copy(f->operand), node_items(node), &check, st->section, st->pos);
            if (!pl) {
                if (check)
                    enc_put_reloc(w, 0, nullptr, check, 1, nullptr, 0);
                if (field != check)
                    exp_free(field);
            } else if (!check && enc_put_number(w, pl->count, pl->fields, field, pl->check)) {
                // A number that passes its field's check is opcode bits
                // now, as the emission would place it.
                v->flags |= VF_FOLDED;
            } else if (check && check != field) {
                enc_put_reloc(w, 0, nullptr, check, 1, nullptr, 0);
                enc_put_reloc(w, pl->count, pl->fields, field, 0, pl->check, 0);
            } else {
                enc_put_reloc(w, pl->count, pl->fields, field, check ? 1 : 0, pl->check, 0);
            }
            break;
        }
        case SN_SUBFORM: {
            const INSTR_FORM *sub = node_form(node);
            apply_costs(v, sub->cycles, sub->align, sub->pclass);
            if (!merge)
                lists_push_front();
            ENC_WORK *sw = enc_work_new(sub->size, nullptr);
            SLOTS sub_slots = slots_new(sub->cond_slots);
            fill_encoding(v, sw, true, f->sub_last, f, sub_slots, st);
            if (sub->builder && sub_slots.count)
                sub->builder(sub_slots.slot);
            attach(sub->attrs, node->attrs, true, sub_slots);
            slots_free(sub_slots);
            if (pl)
                enc_copy_fields(w, pl->count, pl->fields, sw);
            else
                enc_copy_fields(w, 0, nullptr, sw);
            enc_work_free(sw);
            break;
        }
        default:
            break;
        }
        if ((node->kind == SN_ROWS || node->kind == SN_OPERAND || node->kind == SN_SUBFORM) && node->text_slot >= 0)
            slot_set(slots, node->text_slot, string_expr(st->text + f->pos, f->len));
    }
}

// Whether the statement's mnemonic links: the calls and the jumps and link
// (jl, jla, jlg, jli; not jlt or jlez), with or without their size suffix.
bool links(const char *text)
{
    int32_t n = ins_mnemonic_len(text);
    if (n > 2 && (std::strncmp(text + n - 2, "16", 2) == 0 || std::strncmp(text + n - 2, "32", 2) == 0))
        n -= 2;
    for (const char *m : {"call", "calla", "callg", "calli", "jl", "jla", "jlg", "jli"})
        if ((int32_t)std::strlen(m) == n && ins_mnemonic_equal(m, text, n) == 0)
            return true;
    return false;
}

// Builds the variant of a complete match into v (its form set): false when
// a condition of the form fails, with the condition's message.
bool build_variant(INSTR_VARIANT *v, MATCH_FRAME *last, MATCH_STATE *st, const char **message)
{
    const INSTR_FORM *form = v->form;
    apply_costs(v, form->cycles, form->align, form->pclass);
    SLOTS slots = slots_new(form->cond_slots);
    ENC_WORK *w = enc_work_new(form->size, nullptr);
    fill_encoding(v, w, false, last, nullptr, slots, st);
    v->enc = enc_make_record(w);
    enc_work_free(w);
    if (form->builder && slots.count)
        form->builder(slots.slot);
    attach(form->attrs, nullptr, false, slots);
    lists_finish(v);
    slots_free(slots);
    return ins_eval_conditions(v, message) != 1;
}

// ------------------------------------------------------- waiting variants

// Whether a form's variants may wait: nothing in it can refuse a variant
// or say anything while it is built (no builder, no condition rows), no
// text of the statement is taken, and an operand checked for its range is
// PC-relative, which stays unknown until the sizes are final, so that the
// check comes out the same whenever it is made.
bool attrs_can_wait(const ATTR_ROW *a)
{
    for (; a && a->type != 0; a++)
        if (a->key == AK_CONDITION)
            return false;
    return true;
}

bool form_can_wait(const INSTR_FORM *f);

bool node_can_wait(const SYNTAX_NODE *n)
{
    if (n->text_slot >= 0 || !attrs_can_wait(n->attrs))
        return false;
    switch (n->kind) {
    case SN_ROWS:
        for (const CLASS_ROW *r = node_rows(n); r->kind != CR_END; r++)
            if (!attrs_can_wait(r->attrs))
                return false;
        return true;
    case SN_OPERAND: {
        bool pcrel = false, range = false;
        for (const OPND_ITEM *it = node_items(n); it->kind != OI_END; it++) {
            if (it->kind == OI_FIXUP)
                return false;
            pcrel = pcrel || it->kind == OI_PCREL;
            range = range || it->kind == OI_RANGE_ERROR || it->kind == OI_RANGE_WARNING;
        }
        return pcrel || !range;
    }
    case SN_SUBFORM:
        return form_can_wait(node_form(n));
    case SN_ALTERNATIVES:
        for (const SYNTAX_NODE *a = node_alts(n); a->kind != SN_END; a++) {
            SYNTAX_NODE copy = *n;
            copy.kind = a->kind;
            copy.ptr = a->ptr;
            if (!node_can_wait(&copy))
                return false;
        }
        return true;
    default:
        return true;
    }
}

bool form_can_wait(const INSTR_FORM *f)
{
    if (f->builder || !attrs_can_wait(f->attrs))
        return false;
    for (const SYNTAX_NODE *n = f->graph; n->kind != SN_END; n++)
        if (!node_can_wait(n))
            return false;
    return true;
}

bool form_waits(const INSTR_FORM *f)
{
    static std::unordered_map<const INSTR_FORM *, bool> known;
    auto it = known.find(f);
    if (it == known.end())
        it = known.emplace(f, form_can_wait(f)).first;
    return it->second;
}

} // namespace

// The frames of a match as indices, with copies of their nodes (a node of
// alternatives is a copy on the matcher's stack) and of their operands.
// A branch keeps its waiting variants till the sizes are final: the
// indices are narrow and the frames follow the header unpointed.
struct PENDING_FRAME {
    SYNTAX_NODE node;
    int32_t row;
    int8_t prev;            // -1: none
    int8_t sub_last;
    EXPR_N *operand;
};

struct INS_PENDING {
    int16_t section;
    int8_t count;
    int8_t last;
    uint32_t pos;
};

enum { PENDING_MAX_FRAMES = 24 };
static_assert(PENDING_MAX_FRAMES <= INT8_MAX);

static PENDING_FRAME *pending_frames(INS_PENDING *p) { return reinterpret_cast<PENDING_FRAME *>(p + 1); }

static int32_t pending_bytes(int32_t count)
{
    return (int32_t)(sizeof(INS_PENDING) + (size_t)count * sizeof(PENDING_FRAME));
}

// The index of a frame among those taken, taking it and the frames it
// leads to first: -1 for none, -2 when the match does not fit or has an
// operand whose folding could say something (only numbers and names wait).
static int32_t take_frame(MATCH_FRAME *f, MATCH_FRAME **taken, int32_t *count)
{
    if (!f)
        return -1;
    for (int32_t i = 0; i < *count; i++)
        if (taken[i] == f)
            return i;
    if (*count == PENDING_MAX_FRAMES)
        return -2;
    if (f->node->kind == SN_OPERAND && !exp_is_number(f->operand) && !exp_is_var(f->operand))
        return -2;
    taken[(*count)++] = f;
    if (take_frame(f->prev, taken, count) == -2 || take_frame(f->sub_last, taken, count) == -2)
        return -2;
    return *count - 1;
}

static INS_PENDING *pending_new(MATCH_FRAME *last, const MATCH_STATE *st)
{
    // The matches of the branches and most other instructions: a few frames.
    static const bool pooled = [] {
        for (int32_t n = 1; n <= 4; n++)
            mmi_pool(pending_bytes(n), 10, 500);
        return true;
    }();
    (void)pooled;
    MATCH_FRAME *taken[PENDING_MAX_FRAMES];
    int32_t count = 0;
    if (take_frame(last, taken, &count) < 0)
        return nullptr;
    auto index = [&](const MATCH_FRAME *f) {
        for (int32_t i = 0; i < count; i++)
            if (taken[i] == f)
                return i;
        return -1;
    };
    INS_PENDING *p = static_cast<INS_PENDING *>(mmi_alloc(pending_bytes(count)));
    if (!p)
        std::abort();
    p->section = st->section;
    p->pos = st->pos;
    p->count = (int8_t)count;
    p->last = (int8_t)index(last);
    for (int32_t i = 0; i < count; i++) {
        const MATCH_FRAME *f = taken[i];
        PENDING_FRAME &g = pending_frames(p)[i];
        g.node = *f->node;
        g.row = f->row;
        g.prev = (int8_t)index(f->prev);
        g.sub_last = (int8_t)index(f->sub_last);
        g.operand = f->node->kind == SN_OPERAND && f->operand ? exp_copy(f->operand) : nullptr;
    }
    return p;
}

void ins_pending_free(INS_PENDING *p)
{
    if (!p)
        return;
    for (int32_t i = 0; i < p->count; i++)
        if (pending_frames(p)[i].operand)
            exp_free(pending_frames(p)[i].operand);
    mmi_free(p, pending_bytes(p->count));
}

void ins_build_pending(INSTR_VARIANT *v)
{
    INS_PENDING *p = v->pending;
    v->pending = nullptr;
    MATCH_FRAME frames[PENDING_MAX_FRAMES];
    for (int32_t i = 0; i < p->count; i++) {
        const PENDING_FRAME &g = pending_frames(p)[i];
        frames[i] = MATCH_FRAME{};
        frames[i].node = &g.node;
        frames[i].row = g.row;
        frames[i].operand = g.operand;
        frames[i].prev = g.prev >= 0 ? &frames[g.prev] : nullptr;
        frames[i].sub_last = g.sub_last >= 0 ? &frames[g.sub_last] : nullptr;
    }
    MATCH_STATE st{};
    st.form = v->form;
    st.section = p->section;
    st.pos = p->pos;
    uint32_t call = v->flags & VF_CALL;
    v->flags = 0;
    // Nothing in the form can refuse the variant.
    build_variant(v, &frames[p->last], &st, nullptr);
    v->flags |= call;
    ins_pending_free(p);
}

void ins_add_variant(int32_t, MATCH_FRAME *last, MATCH_STATE *st)
{
    const INSTR_FORM *form = st->form;
    // The record's range takes the variant's size even when a condition
    // refuses it.
    int32_t size = (form->size + 7) / 8;
    if (ins_variant_count(st->rec) == 0)
        st->rec->size = ivl_make(size, size);
    else
        st->rec->size = ivl_hull(st->rec->size, ivl_make(size, size));
    INSTR_VARIANT *v = ins_new_variant();
    v->form = form;
    // A variant of the smallest forms is nearly always the one kept: it is
    // built at once.
    if (form->size > st->smallest_form && form_waits(form))
        v->pending = pending_new(last, st);
    const char *message = nullptr;
    if (!v->pending && !build_variant(v, last, st, &message)) {
        ins_free_variant(v);
        if (message)
            st->cond_message = message;
        return;
    }
    if (!st->links) {
        // The same for every statement of the mnemonic.
        static int8_t known[INS_MNEMONIC_COUNT];
        int8_t &k = known[st->mnemonic];
        if (!k)
            k = links(st->text) ? 2 : 1;
        st->links = k;
    }
    if (st->links == 2)
        v->flags |= VF_CALL;
    ins_add_variant_sorted(st->rec, v);
    st->added = 1;
}
