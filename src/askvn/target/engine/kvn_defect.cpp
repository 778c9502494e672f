// The CPU-defect pattern scan: after all passes every code section is
// walked, the last instructions and labels are kept in a ring of four, and
// each pattern whose check is on is compared with the ring.
#include "kvn_defect.h"

#include "ins.h"
#include "kvn_target.h"

#include "asm.h"
#include "flow.h"
#include "msg.h"
#include "sect.h"

KVN_SCAN kvn_scan;

int kvn_pred_one_match(void) { return kvn_scan.instructions == 1; }
int kvn_pred_two_matches(void) { return kvn_scan.instructions == 2; }

void kvn_ring_reset(void)
{
    kvn_scan = KVN_SCAN{};
}

void kvn_ring_push(FLOW_ITEM *item)
{
    kvn_scan.ring[kvn_scan.next] = item;
    kvn_scan.next = (kvn_scan.next + 1) % KVN_RING;
}

FLOW_ITEM *kvn_ring_get(int32_t rel)
{
    int32_t newest = kvn_scan.next == 0 ? KVN_RING - 1 : kvn_scan.next - 1;
    int32_t i = newest + rel;
    while (i < 0)
        i += KVN_RING;
    while (i >= KVN_RING)
        i -= KVN_RING;
    return kvn_scan.ring[i];
}

// The key among the instruction-level attributes of the first variant
// (base 0), else among those of its operands (base: the operand's number).
static bool find_key(const INSTR_REC *r, int32_t key, int32_t *base)
{
    if (instr_find_attr(r, 0, key, nullptr, nullptr)) {
        *base = 0;
        return true;
    }
    return instr_find_opattr(r, 0, -1, key, nullptr, base, nullptr) != nullptr;
}

int kvn_match_element(const KVN_PAT_ELEM *e, const FLOW_ITEM *item)
{
    int result = 0;
    int kind = e->kind & 0x1F;
    if (item && flow_kind(item) == kind) {
        if (kind == KP_LABEL) {
            result = 1;
        } else if (kind == KP_INSTR) {
            const INSTR_REC *r = reinterpret_cast<const INSTR_REC *>(item->payload);
            int32_t base = 0;
            if (e->key == KP_ANY) {
                result = 1;
            } else if (find_key(r, e->key, &base)) {
                result = 1;
            }
            for (int k = 0; k < 6 && result == 1 && e->pairs[k][0] != 0; k++) {
                for (int j = 0; j < 2; j++) {
                    int32_t key = e->pairs[k][j];
                    if (key == 0 || key == KP_ANY)
                        continue;
                    if (!instr_find_opattr(r, 0, base + k + 1, key, nullptr, nullptr, nullptr))
                        result = 0;
                }
            }
        }
    }
    if (e->kind & KP_NOT)
        result = !result;
    return result;
}

int kvn_match_elements(const KVN_PATTERN *p)
{
    int32_t n = 0;
    while (n < 4 && (p->elem[n].kind & 0x1F) != KP_END)
        n++;
    if (n == 0)
        return 0;
    for (int32_t j = 0; j < n; j++) {
        FLOW_ITEM *item = kvn_ring_get(j + 1 - n);
        if (!item || !kvn_match_element(&p->elem[j], item))
            return 0;
    }
    return 1;
}

// The next reportable row from `from` on, -1 when the search ends.
int32_t kvn_next_pattern(int32_t from)
{
    for (int32_t i = from;; i++) {
        const KVN_PATTERN *p = &kvn_patterns[i];
        if ((p->elem[0].kind & 0x1F) == KP_END)
            return -1;
        if (kvn_defects[p->defect].copy != 1 || !kvn_match_elements(p))
            continue;
        if (!p->pred || p->pred())
            return i;
        return -1;      // a failing predicate ends the search here
    }
}

void kvn_report_defect(const KVN_PATTERN *p, uint32_t pos)
{
    MSG_OBJ *msgs = g_asm ? g_asm->msgs : ins_messages;
    if (!msgs)
        return;
    const char *name = kvn_defect_name(p->defect);
    DSTR *t = (p->flags & 1) ? msg_error_text(msgs, p->message, name) : msg_warning_text(msgs, p->message, name);
    msg_report(msgs, pos, t);
}

void kvn_try_patterns(uint32_t pos)
{
    // Only the rows of a defect that is on can report: with every defect
    // off (the common case) the walk over the rows is skipped.
    bool any = false;
    for (int i = 0; i < KVN_DEFECT_COUNT && !any; i++)
        any = kvn_defects[i].copy == 1;
    if (!any)
        return;
    for (int32_t i = kvn_next_pattern(0); i >= 0; i = kvn_next_pattern(i + 1))
        kvn_report_defect(&kvn_patterns[i], pos);
}

void kvn_defect_scan_section(FLOW_WALKER *w, const TARGET_DESC *t, int16_t section)
{
    kvn_ring_reset();
    while (FLOW_ITEM *item = flow_walk_next(w, t, section, 0, 0)) {
        bool marked = false;
        switch (flow_kind(item)) {
        case FK_INSTR:
            kvn_ring_push(item);
            if (kvn_scan.labels > 0)
                kvn_scan.instructions++;
            marked = true;
            break;
        case FK_LABEL:
            kvn_ring_push(item);
            kvn_scan.labels++;
            marked = true;
            break;
        case FK_DATA: {
            const DATA_VAL *d = reinterpret_cast<const DATA_VAL *>(item->payload);
            if (d && d->kind == 17 && d->first) {
                const KVN_DEFECT_STATE *s = static_cast<const KVN_DEFECT_STATE *>(d->first);
                if (s->index >= 0 && s->index < KVN_DEFECT_COUNT)
                    kvn_defects[s->index].copy = s->state;
            }
            break;
        }
        case FK_GROUP:
            // Instructions inside a variant group are not scanned.
            flow_walk_skip_group(w);
            break;
        default:
            break;
        }
        if (marked)
            kvn_try_patterns((uint32_t)flow_walk_pos(w));
    }
}

void kvn_defect_scan_all(ASM_CONTEXT *ctx)
{
    // With every check off from the start and none switched on in the
    // items, no row can report: the walk is skipped.
    bool any = kvn_defect_on_recorded;
    for (int i = 0; i < KVN_DEFECT_COUNT && !any; i++)
        any = kvn_defects[i].copy == 1;
    if (!any)
        return;
    const TARGET_DESC *t = ctx ? &ctx->target : nullptr;
    for (int16_t i = 1; i <= sectab_count(); i++) {
        SECTION *s = sect_get(i);
        if (!s || !sect_has_attr(s, 'X'))
            continue;
        FLOW_WALKER *w = flow_walker_new(&s->flow);
        s->walker = w;
        kvn_defect_scan_section(w, t, i);
        s->walker = nullptr;
        flow_walker_free(w, 0);
    }
}
