// Data, space and alignment directives: the operands become expression
// lists in data items of the current section.
#include "dir.h"

#include "asm.h"
#include "cont.h"
#include "data_list.h"
#include "expr.h"
#include "flow.h"
#include "msg.h"
#include "sect.h"

namespace {

// Builds a data item from the operands of a data, space or alignment directive and emits it into
// the current section. Data and space directives define their label before the item goes out.
// Trees move from the statement into the item and the source pointer is cleared, so that each has
// one owner; an item the section refuses is released here.
void append_zero(DATA_LIST *list)
{
    exp_push_ushort(0);
    data_list_add(list, exp_pop());
}

void define_label(const char *label)
{
    if (!label)
        return;
    DSTR *d = dstr_from_cstr(label);
    act_define_label(d);
    dstr_free(d);
}

// Takes over the item on every path, so the caller must not touch it afterwards.
void emit(DATA_VAL *d)
{
    if (!g_asm) {
        dval_free(d);
        return;
    }
    uint32_t pos = dir_pos();
    // Runs before active.current is read, since a section has to be active for the item.
    sect_require_active(&g_asm->active, g_asm->msgs, g_asm->listing, pos);
    if (sect_emit_data(g_asm->active.current, pos, cur_subline(), d) < 0)
        dval_free(d);
}

} // namespace

DATA_LIST *places_to_data_list(PVEC *places, int zero_end)
{
    int32_t n = pvec_count(places);
    if (n == 0)
        return nullptr;
    // Room for every place and a closing zero, trimmed at the end.
    DATA_LIST *list = data_list_new(n + 1);
    bool last_empty = false;
    for (int32_t i = 0; i < n; i++) {
        EXPR_N *e = static_cast<EXPR_N *>(pvec_get(places, i));
        last_empty = e == nullptr;
        if (e) {
            // The list may pack the number and free its tree at once, so the place is cleared next
            // and cannot lead to a dead tree.
            data_list_add(list, e);
            pvec_set(places, i, nullptr);
        } else {
            append_zero(list);
        }
    }
    // An empty last place has its zero already.
    if (zero_end && !last_empty)
        append_zero(list);
    data_list_trim(list);
    return list;
}

void dir_data(const char *label, int32_t kind, PVEC *places, int zero_end, uint32_t second,
              int32_t third)
{
    define_label(label);
    DATA_LIST *list = places_to_data_list(places, zero_end);
    if (!list)
        return;
    DATA_VAL *d = dval_new();
    d->kind = kind;
    d->first = list;
    d->second = second;
    // The step through uint32_t prevents sign extension: -1 is stored as 0xFFFFFFFF in a wider
    // field too.
    d->third = (uintptr_t)(uint32_t)third;
    emit(d);
}

void dir_ds(const char *label, EXPR_N **size)
{
    define_label(label);
    DATA_VAL *d = dval_new();
    d->kind = 7;
    d->first = size ? *size : nullptr;
    if (size)
        *size = nullptr;
    emit(d);
}

void dir_align(EXPR_N **align)
{
    if (!align || !*align || !g_asm)
        return;
    DATA_VAL *d = dval_new();
    d->kind = 11;
    d->first = *align;
    *align = nullptr;
    uint32_t pos = dir_pos();
    sect_require_active(&g_asm->active, g_asm->msgs, g_asm->listing, pos);
    SECTION *s = sect_get(g_asm->active.current);
    bool code = sect_has_attr(s, 'X');
    EXPR_N *e = static_cast<EXPR_N *>(d->first);
    // An alignment that is no number yet, or needs over 4 bytes, skips both the refusal and the
    // section's record; the item is still emitted.
    bool known = expr_evaluate(e, 0, 0) == 0 && exp_is_number(e) && cnv_unsigned_size(e) <= 4;
    int64_t v = known ? (int64_t)(uint32_t)cnv_to_u64(e) : 0;
    if (known && sect_align_refused(v, code)) {
        msg_report(g_asm->msgs, pos, msg_error_text(g_asm->msgs, 293));
        dval_free(d);
        return;
    }
    // The section records the alignment the directive pads to.
    if (s && !sect_has_attr(s, 'A') && known) {
        // The section's alignment only rises: at 8, a later 4 leaves 8.
        uint32_t a = sect_align_of(v);
        if (a > s->align)
            s->align = a;
    }
    d->third = code ? 1 : 0;
    if (sect_emit_data(g_asm->active.current, pos, cur_subline(), d) < 0)
        dval_free(d);
}
