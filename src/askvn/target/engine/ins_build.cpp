// Building a variant from the frames of a complete match: the encoding,
// the condition slots and the attribute lists.
#include "ins_match.h"

#include "expr.h"
#include "i3e.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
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
    v->flags = c | (p << 8) | (a << 12);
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
                enc_move_fields(w, pl->count, pl->fields, sw);
            else
                enc_move_fields(w, 0, nullptr, sw);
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

} // namespace

void ins_add_variant(int32_t, MATCH_FRAME *last, MATCH_STATE *st)
{
    const INSTR_FORM *form = st->form;
    INSTR_VARIANT *v = ins_new_variant();
    v->form = form;
    apply_costs(v, form->cycles, form->align, form->pclass);
    SLOTS slots = slots_new(form->cond_slots);
    ENC_WORK *w = enc_work_new(form->size, nullptr);
    fill_encoding(v, w, false, last, nullptr, slots, st);
    v->enc = enc_make_record(w);
    enc_work_free(w);
    int32_t size = (enc_bits(v->enc) + 7) / 8;
    if (ins_variant_count(st->rec) == 0)
        st->rec->size = ivl_make(size, size);
    else
        st->rec->size = ivl_hull(st->rec->size, ivl_make(size, size));
    if (form->builder && slots.count)
        form->builder(slots.slot);
    attach(form->attrs, nullptr, false, slots);
    lists_finish(v);
    slots_free(slots);
    const char *message = nullptr;
    int r = ins_eval_conditions(v, &message);
    if (r == 1) {
        ins_free_variant(v);
        if (message)
            st->cond_message = message;
        return;
    }
    if (!st->links)
        st->links = links(st->text) ? 2 : 1;
    if (st->links == 2)
        v->flags |= VF_CALL;
    ins_add_variant_sorted(st->rec, v);
    st->added = 1;
}
