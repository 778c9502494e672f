// Instruction records and their variants: building a variant from a
// complete match, attribute lists, pending conditions and the record's
// size range.
#include "ins.h"
#include "ins_match.h"

#include "asm.h"
#include "expr.h"
#include "i3e.h"
#include "mmi.h"

#include <cstdlib>
#include <cstring>

// ------------------------------------------------------------- records

// Records and variants are made and released once an instruction: they
// come from the allocator's unit pools.
INSTR_REC *ins_new_record(void)
{
    INSTR_REC *r = static_cast<INSTR_REC *>(mmi_calloc((int32_t)sizeof(INSTR_REC)));
    if (!r)
        std::abort();
    r->refs = 1;
    r->cap = INS_INLINE_VARIANTS;
    r->variants = r->inline_variants;
    r->size = ivl_empty();
    return r;
}

static int32_t block_bytes(int32_t cap) { return (int32_t)((size_t)cap * sizeof(INSTR_VARIANT *)); }

void ins_release(INSTR_REC *r)
{
    if (!r)
        return;
    if (r->refs > 1) {
        r->refs--;
        return;
    }
    for (int32_t i = r->nvariants - 1; i >= 0; i--)
        ins_free_variant(r->variants[i]);
    if (r->variants != r->inline_variants)
        mmi_free(r->variants, block_bytes(r->cap));
    mmi_free(r, (int32_t)sizeof(INSTR_REC));
}

IVL ins_size_range(const INSTR_REC *r)
{
    if (!r)
        return ivl_make(1, 1);      // the Korvane default instruction unit is 0: one MAU
    return r->size;
}

static int32_t flag_align(const INSTR_VARIANT *v) { return v ? (int32_t)((v->flags >> 12) & 0xF) : 0; }

int32_t ins_align(const INSTR_REC *r) { return flag_align(ins_variant(r, 0)); }

int32_t ins_cycle_count(const INSTR_REC *r)
{
    const INSTR_VARIANT *v = ins_variant(r, 0);
    return v ? (int32_t)(v->flags & 0xFF) : 0;
}

static bool lists_empty(const ATTR_LISTS *lists)
{
    for (int32_t i = 0; i < lists->nlists; i++)
        if (lists->count[i] > 0)
            return false;
    return true;
}

bool ins_is_simple(const INSTR_REC *r)
{
    if (ins_variant_count(r) != 1)
        return false;
    const INSTR_VARIANT *v = ins_variant(r, 0);
    return (v->flags & (0xFF00 | VF_FOLDED)) == 0 && enc_reloc_count(v->enc) == 0 && (!v->lists || lists_empty(v->lists));
}

uint32_t ins_first_word(const INSTR_REC *r)
{
    const INSTR_VARIANT *v = ins_variant(r, 0);
    return v ? enc_low_word(v->enc) : 0;
}

ENC_RECORD *ins_variant_encoding(const INSTR_REC *r, int32_t n)
{
    const INSTR_VARIANT *v = ins_variant(r, n);
    return v ? v->enc : nullptr;
}

void ins_branch_stubs(INSTR_REC *r)
{
    if (INSTR_VARIANT *v = ins_variant(r, 0))
        enc_branch_stubs(v->enc, g_asm ? g_asm->target.lc_prefix : nullptr, (v->flags & VF_CALL) != 0);
}

void ins_add_variant_sorted(INSTR_REC *r, INSTR_VARIANT *v)
{
    if (r->nvariants == r->cap) {
        if (r->cap > INT16_MAX / 2)
            std::abort();
        INSTR_VARIANT **block = static_cast<INSTR_VARIANT **>(mmi_alloc(block_bytes(r->cap * 2)));
        if (!block)
            std::abort();
        std::memcpy(block, r->variants, (size_t)block_bytes(r->nvariants));
        if (r->variants != r->inline_variants)
            mmi_free(r->variants, block_bytes(r->cap));
        r->variants = block;
        r->cap = (int16_t)(r->cap * 2);
    }
    int32_t at = r->nvariants;
    while (at > 0 && ins_variant_bits(r->variants[at - 1]) > ins_variant_bits(v))
        at--;
    std::memmove(r->variants + at + 1, r->variants + at, (size_t)block_bytes(r->nvariants - at));
    r->variants[at] = v;
    r->nvariants++;
}

void ins_drop_variant(INSTR_REC *r, int32_t n)
{
    if (n < 0 || n >= r->nvariants)
        return;
    ins_free_variant(r->variants[n]);
    std::memmove(r->variants + n, r->variants + n + 1, (size_t)block_bytes(r->nvariants - n - 1));
    r->nvariants--;
}

INSTR_VARIANT *ins_new_variant(void)
{
    INSTR_VARIANT *v = static_cast<INSTR_VARIANT *>(mmi_calloc((int32_t)sizeof(INSTR_VARIANT)));
    if (!v)
        std::abort();
    return v;
}

// Rows of value type 11 are the variant's own copies.
static void free_row(ATTR_ROW *row)
{
    if (row && row->type == VT_EXPR) {
        exp_free(reinterpret_cast<EXPR_N *>(row->value));
        std::free(row);
    }
}

static int32_t lists_bytes(int32_t nlists, int32_t nrows)
{
    return (int32_t)(sizeof(ATTR_LISTS) + (size_t)nrows * sizeof(ATTR_ROW *) + (size_t)nlists * 2 * sizeof(int32_t));
}

ATTR_LISTS *attr_lists_new(int32_t nlists, int32_t nrows)
{
    char *p = static_cast<char *>(mmi_alloc(lists_bytes(nlists, nrows)));
    if (!p)
        std::abort();
    ATTR_LISTS *l = reinterpret_cast<ATTR_LISTS *>(p);
    l->nlists = nlists;
    l->nrows = nrows;
    l->conds = -1;
    p += sizeof(ATTR_LISTS);
    l->rows = reinterpret_cast<ATTR_ROW **>(p);
    p += (size_t)nrows * sizeof(ATTR_ROW *);
    l->start = reinterpret_cast<int32_t *>(p);
    l->count = l->start + nlists;
    return l;
}

void attr_lists_free(ATTR_LISTS *l)
{
    if (!l)
        return;
    for (int32_t i = 0; i < l->nlists; i++)
        for (int32_t j = 0; j < l->count[i]; j++)
            free_row(l->rows[l->start[i] + j]);
    mmi_free(l, lists_bytes(l->nlists, l->nrows));
}

void ins_free_variant(INSTR_VARIANT *v)
{
    if (!v)
        return;
    ins_pending_free(v->pending);
    enc_free_record(v->enc);
    attr_lists_free(v->lists);
    mmi_free(v, (int32_t)sizeof(INSTR_VARIANT));
}

const ATTR_ROW *instr_find_attr(const INSTR_REC *r, int32_t variant, int32_t key,
                                int32_t *out_variant, int32_t *out_index)
{
    return instr_find_opattr(r, variant, 0, key, out_variant, nullptr, out_index);
}

const ATTR_ROW *instr_find_opattr(const INSTR_REC *r, int32_t variant, int32_t operand, int32_t key,
                                  int32_t *out_variant, int32_t *out_operand, int32_t *out_index)
{
    for (int32_t n = variant < 0 ? 0 : variant; n < ins_variant_count(r); n++) {
        const ATTR_LISTS *l = ins_variant(r, n)->lists;
        int32_t first = operand < 0 ? 1 : operand, last = operand < 0 ? INT32_MAX : operand;
        for (int32_t i = first; l && i <= last && i < l->nlists; i++) {
            ATTR_ROW *const *rows = l->rows + l->start[i];
            for (int32_t j = 0; j < l->count[i]; j++) {
                if (rows[j] && rows[j]->key == key) {
                    if (out_variant)
                        *out_variant = n;
                    if (out_operand)
                        *out_operand = i;
                    if (out_index)
                        *out_index = j;
                    return rows[j];
                }
            }
        }
        if (variant >= 0)
            break;
    }
    return nullptr;
}

// ---------------------------------------------------------- conditions

int ins_eval_conditions(INSTR_VARIANT *v, const char **message)
{
    int result = 0;
    if (!v->lists || v->lists->conds == 0)
        return 0;
    ATTR_LISTS *l = v->lists;
    int32_t undecided = 0;
    for (int32_t i = l->nlists - 1; i >= 0; i--) {
        ATTR_ROW **rows = l->rows + l->start[i];
        for (int32_t j = l->count[i] - 1; j >= 0; j--) {
            ATTR_ROW *row = rows[j];
            if (!row || row->key != AK_CONDITION)
                continue;
            int verdict = 0;        // 0 holds, 1 fails, 2 undecided
            if (row->type == VT_CONST || row->type == VT_CONST2) {
                verdict = row->value == 0 ? 1 : 0;
            } else if (row->type == VT_EXPR) {
                EXPR_N *e = reinterpret_cast<EXPR_N *>(row->value);
                int r = e ? expr_evaluate(e, 0, 0) : 0;
                if (r == 0 && e)
                    verdict = expr_is_nonzero(e) ? 0 : 1;
                else
                    verdict = e ? 2 : 0;
            }
            if (verdict == 0) {
                free_row(row);
                for (int32_t k = j; k + 1 < l->count[i]; k++)
                    rows[k] = rows[k + 1];
                l->count[i]--;
                continue;
            }
            if (message)
                *message = row->message;
            if (verdict == 1)
                return 1;
            result = 2;
            undecided++;
        }
    }
    l->conds = undecided;
    return result;
}

// ------------------------------------------------------ operand fields

EXPR_N *ins_operand_fixup(EXPR_N *x, const OPND_ITEM *items, EXPR_N **check, int16_t section, uint32_t pos)
{
    *check = nullptr;
    const OPND_ITEM *before = nullptr, *after = nullptr, *pcrel = nullptr, *err = nullptr, *warn = nullptr;
    bool keep = false;
    for (const OPND_ITEM *it = items; it && it->kind != OI_END; it++) {
        switch (it->kind) {
        case OI_FIXUP:
            (it->a == 1 ? before : after) = it;
            break;
        case OI_PCREL: pcrel = it; break;
        case OI_RANGE_ERROR: err = it; break;
        case OI_RANGE_WARNING: warn = it; break;
        case OI_KEEP_CHECK: keep = true; break;
        default: break;
        }
    }
    if (before && before->fn)
        x = before->fn(x);
    if (pcrel) {
        expr_push_pcrel(x, section, (int16_t)pcrel->a, (int16_t)(pcrel->b < 0 ? 0 : pcrel->b));
        x = exp_pop();
    }
    const OPND_ITEM *range = err ? err : warn;
    if (range) {
        EXPR_N *c = exp_copy(x);
        exp_fold(c, expr_value_fn, nullptr);
        bool inside = exp_is_number(c) && cnv_signed_size(c) <= 4 && cnv_to_int(c) >= range->a &&
                      cnv_to_int(c) <= range->b;
        exp_free(c);
        if (!inside) {
            if (err)
                expr_push_range_error(x, range->a, range->b, pos);
            else
                expr_push_range_warning(x, range->a, range->b, pos);
            x = exp_pop();
        }
    }
    if (keep && range && !exp_is_number(x))
        *check = after ? exp_copy(x) : x;
    if (after && after->fn)
        x = after->fn(x);
    return x;
}
