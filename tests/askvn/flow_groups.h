// Writes variant groups into an item list, as a target whose statements
// have alternatives would: the Korvane matcher never opens a group, yet
// the lists and their walkers carry groups (kinds 6, 7 and 16), and the
// tests of those walks need lists that hold them.
#ifndef ASKVN_TEST_FLOW_GROUPS_H
#define ASKVN_TEST_FLOW_GROUPS_H

#include "flow.h"

namespace flow_groups {

inline void set_kind(FLOW_ITEM *it, int kind)
{
    it->w = (it->w & ~0x1Fu) | (uint32_t)(kind & 0x1F);
}

// A separator item after the current alternative; the next slot becomes
// the alternative's item, at the group's start.
inline int separator(FLOW_WRITER *w)
{
    if (w->last_sep && !ivl_is_empty(w->alt_size))
        w->last_sep->payload = (uintptr_t)(uint32_t)w->alt_size.lo;
    FLOW_ITEM *sep = flow_slot_next(w);
    if (!sep)
        return -1;
    sep->w = 0;
    set_kind(sep, FK_SEP);
    sep->payload = 0;
    w->last_sep = sep;
    w->hull = ivl_hull(w->hull, w->alt_size);
    w->alt = flow_slot_next(w);
    w->alt_size = ivl_empty();
    w->addr = w->group_addr;
    w->last_pos = w->group_pos;
    return w->alt ? 0 : -1;
}

} // namespace flow_groups

// Opens a variant group in the open item, or starts the next alternative;
// 0, or -1 when no slot could be had.
inline int flow_group_alt(FLOW_WRITER *w, const TARGET_DESC *t)
{
    using namespace flow_groups;
    if (!w || !w->next)
        return -1;
    if (!(w->flags & 1) && flow_item_begin(w) != 0)
        return -1;
    FLOW_ITEM *open = w->open;
    int k = flow_kind(open);
    if (k == FK_GROUP)
        return separator(w);
    if (k != FK_EMPTY) {
        // A written item becomes the first alternative, at the group's place.
        FLOW_ITEM *copy = flow_slot_next(w);
        if (!copy)
            return -1;
        *copy = *open;
        copy->w &= ~(0x1FFFu << 5); // position delta 0
        flow_item_freeze(copy, t, 0);
        open->w = (open->w & ~0x1Fu) | FK_GROUP;
        open->payload = (uintptr_t)(uint32_t)w->item_size.lo;
        w->hull = w->item_size;
        w->alt_size = w->item_size;
        w->group_addr = w->addr;
        w->group_pos = w->last_pos;
        w->last_sep = open;
        w->alt = nullptr;
        return separator(w);
    }
    open->w &= 1u << 25;
    set_kind(open, FK_GROUP);
    open->payload = 0;
    w->hull = ivl_empty();
    w->alt_size = ivl_empty();
    w->group_addr = w->addr;
    w->group_pos = w->last_pos;
    w->last_sep = open;
    w->flags |= 2; // its position comes with the first item
    w->alt = flow_slot_next(w);
    w->addr = w->group_addr;
    w->last_pos = w->group_pos;
    return w->alt ? 0 : -1;
}

#endif
