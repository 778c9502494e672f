// The instruction encoder.
#include "enc.h"

#include "expr.h"
#include "i3e.h"
#include "mmi.h"
#include "sym.h"
#include "xr.h"

#include <cstdlib>
#include <cstring>

void (*enc_report_e241)(void);

static ENC_WORK *free_list;
static int32_t free_count;

// The bytes of a record's header and opcode words, to the next multiple
// of 8 (where its fields start).
static size_t record_head(int32_t bits)
{
    return (sizeof(ENC_RECORD) + (size_t)((bits + 31) / 32) * 4 + 7) & ~(size_t)7;
}

// The bytes of a record with the given counts (the header, the opcode
// words, the fields and the condition pairs).
static int32_t record_bytes(int32_t bits, int32_t nf, int32_t nc)
{
    return (int32_t)(record_head(bits) + (size_t)nf * sizeof(ENC_RELOC) + (size_t)nc * sizeof(ENC_COND));
}

static ENC_RELOC *rec_fields(ENC_RECORD *r)
{
    return reinterpret_cast<ENC_RELOC *>(reinterpret_cast<char *>(r) + record_head(r->bits));
}
static const ENC_RELOC *rec_fields(const ENC_RECORD *r) { return rec_fields(const_cast<ENC_RECORD *>(r)); }
static ENC_COND *rec_conds(ENC_RECORD *r) { return reinterpret_cast<ENC_COND *>(rec_fields(r) + r->nfields); }
static const ENC_COND *rec_conds(const ENC_RECORD *r) { return rec_conds(const_cast<ENC_RECORD *>(r)); }

void enc_pools_init(void)
{
    // The record sizes of nearly every instruction: 32 and 64 bits, up to
    // three fields and one condition pair; and the work buffers.
    for (int32_t bits = 32; bits <= 64; bits += 32)
        for (int32_t nf = 0; nf <= 3; nf++)
            for (int32_t nc = 0; nc <= 1; nc++)
                mmi_pool(record_bytes(bits, nf, nc), 10, 500);
    mmi_pool((int32_t)sizeof(ENC_WORK), 5, 5);
}

ENC_WORK *enc_work_new(int32_t bits, const uint32_t *initial)
{
    ENC_WORK *w = free_list;
    if (w) {
        free_list = w->next_free;
        free_count--;
    } else {
        w = static_cast<ENC_WORK *>(mmi_alloc((int32_t)sizeof(ENC_WORK)));
        if (!w)
            std::abort();
    }
    // The field and condition arrays are read only up to their counts.
    w->nfields = 0;
    w->nconds = 0;
    w->next_free = nullptr;
    std::memset(w->words, 0, sizeof w->words);
    w->bits = bits;
    if (initial) {
        int32_t n = (int32_t)initial[0];
        if (n > ENC_WORDS)
            n = ENC_WORDS;
        for (int32_t i = 0; i < n; i++)
            w->words[ENC_WORDS - n + i] = initial[1 + i];
    }
    return w;
}

void enc_work_free(ENC_WORK *w)
{
    if (!w)
        return;
    if (free_count < 20) {
        w->next_free = free_list;
        free_list = w;
        free_count++;
    } else {
        mmi_free(w, (int32_t)sizeof(ENC_WORK));
    }
}

static inline uint64_t low_mask(int32_t w)
{
    return w >= 64 ? ~0ull : ((1ull << w) - 1);
}

// ORs w bits of v into the words (most significant first, n of them) at
// bit t; a field crossing a word boundary is split there.
static void or_bits(uint32_t *words, int32_t n, int32_t t, int32_t w, uint64_t v)
{
    v &= low_mask(w);
    while (w > 0 && t < n * 32) {
        int32_t wi = n - 1 - t / 32;
        int32_t bit = t % 32;
        int32_t take = 32 - bit < w ? 32 - bit : w;
        words[wi] |= (uint32_t)((v & low_mask(take)) << bit);
        v >>= take;
        w -= take;
        t += take;
    }
}

// Bits s to s + w - 1 (at most 64; none beyond the n words), a word's run
// at a time.
static uint64_t get_bits(const uint32_t *words, int32_t n, int32_t s, int32_t w)
{
    uint64_t v = 0;
    int32_t end = w < 64 ? s + w : s + 64;
    if (end > n * 32)
        end = n * 32;
    for (int32_t b = s; b < end;) {
        int32_t bit = b % 32, take = 32 - bit;
        if (take > end - b)
            take = end - b;
        uint64_t part = ((uint64_t)words[n - 1 - b / 32] >> bit) & ((1ull << take) - 1);
        v |= part << (b - s);
        b += take;
    }
    return v;
}

void enc_put_const(ENC_WORK *w, int32_t count, const ENC_FIELD *f, uint32_t value)
{
    if (!w || !f || value == 0)
        return;
    for (int32_t i = 0; i < count; i++) {
        if (f[i].width == 0 || f[i].src >= 32)
            continue;
        uint64_t v = ((uint64_t)value >> f[i].src) & low_mask(f[i].width);
        or_bits(w->words, ENC_WORDS, f[i].tgt, f[i].width, v);
    }
}

static void internal_limit(void)
{
    // More fields or conditions than a work buffer holds: no form of the
    // table comes near it, so this is an internal error.
    I3E_ASSERT_T(false, "encoding work buffer full", "enc");
}

static void add_field(ENC_WORK *w, EXPR_N *e, int32_t value, int check, int width, int src, int tgt)
{
    if (w->nfields >= ENC_MAX_FIELDS)
        internal_limit();
    w->fields[w->nfields++] = ENC_RELOC{e, value, (uint8_t)check, (uint8_t)width, (uint8_t)src, (uint8_t)tgt};
}

static void add_cond(ENC_WORK *w, EXPR_N *e, const FIELD_CHECK *fc)
{
    if (w->nconds >= ENC_MAX_CONDS)
        internal_limit();
    w->conds[w->nconds++] = ENC_COND{e, fc};
}

void enc_put_reloc(ENC_WORK *w, int32_t count, const ENC_FIELD *f, EXPR_N *expr, int check,
                   const FIELD_CHECK *fc, int32_t value)
{
    if (!f || count == 0) {
        if (check)
            add_field(w, expr, value, 1, 0, 0, 0);
        else
            exp_free(expr);
    } else {
        for (int32_t i = 0; i < count; i++)
            add_field(w, expr, value, i == 0 ? check : 0, f[i].width, f[i].src, f[i].tgt);
    }
    if (fc && (fc->n != 0 || fc->mask[0] != 0))
        add_cond(w, expr, fc);
}

static int32_t nwords(int32_t bits) { return (bits + 31) / 32; }

bool enc_put_number(ENC_WORK *w, int32_t count, const ENC_FIELD *f, EXPR_N *expr, const FIELD_CHECK *fc)
{
    if (!w || !f || !exp_is_number(expr))
        return false;
    uint64_t x = cnv_to_u64(expr);
    if (fc && (fc->n != 0 || fc->mask[0] != 0)) {
        if (fc->m > 2)
            return false;
        uint64_t mask = fc->n == 2 ? ((uint64_t)fc->mask[0] << 32) | fc->mask[1] : fc->mask[0];
        uint64_t want = fc->m == 0 ? 0 : fc->m == 2 ? ((uint64_t)fc->expected[0] << 32) | fc->expected[1] : fc->expected[0];
        if ((x & mask) != want)
            return false;
    }
    // A triplet whose source bit lies beyond a value's 32 places nothing
    // (as the emission's chunks leave it).
    for (int32_t i = 0; i < count; i++)
        if (f[i].width != 0 && f[i].src < 32)
            or_bits(w->words, ENC_WORDS, f[i].tgt, f[i].width, x >> f[i].src);
    exp_free(expr);
    return true;
}

// Places the bits, fields and conditions of an encoding (its words, most
// significant first, and counts) through the triplets into w.  Each
// expression is handed over the first time it is placed (later places take
// copies); the ones not placed are freed.
static void place_fields(ENC_WORK *w, int32_t count, const ENC_FIELD *f, const uint32_t *words, int32_t bits,
                         const ENC_RELOC *fields, int32_t nfields, const ENC_COND *conds, int32_t nconds)
{
    EXPR_N *moved[ENC_MAX_FIELDS + ENC_MAX_CONDS];
    int32_t nmoved = 0;
    auto was_moved = [&](const EXPR_N *e) {
        for (int32_t i = 0; i < nmoved; i++)
            if (moved[i] == e)
                return true;
        return false;
    };
    if (w) {
        int32_t rn = nwords(bits);
        for (int32_t i = 0; i < count; i++) {
            uint64_t left = f[i].width;
            int32_t s = f[i].src, t = f[i].tgt;
            while (left > 0) {
                int32_t take = left > 32 ? 32 : (int32_t)left;
                or_bits(w->words, ENC_WORDS, t, take, get_bits(words, rn, s, take));
                left -= take;
                s += take;
                t += take;
            }
        }
    }
    // The fields, grouped by expression; each group places one expression.
    for (int32_t j = 0; w && j < nfields;) {
        EXPR_N *e = fields[j].expr;
        int32_t k = j;
        while (k < nfields && fields[k].expr == e)
            k++;
        EXPR_N *copy = nullptr;
        auto take = [&]() {
            if (e && !was_moved(e)) {
                moved[nmoved++] = e;
                return e;
            }
            return exp_copy(e);
        };
        bool placed = false;
        for (int32_t m = j; m < k; m++) {
            const ENC_RELOC &fl = fields[m];
            for (int32_t i = 0; i < count; i++) {
                int32_t s = f[i].src, end = f[i].src + f[i].width;
                int32_t lo = fl.tgt > s ? fl.tgt : s;
                int32_t hi = fl.tgt + fl.width < end ? fl.tgt + fl.width : end;
                if (fl.width == 0 || hi <= lo)
                    continue;
                if (!copy)
                    copy = take();
                add_field(w, copy, fl.value, placed ? 0 : fl.check, hi - lo, fl.src + (lo - fl.tgt),
                          lo + (f[i].tgt - s));
                placed = true;
            }
        }
        if (!placed && fields[j].check) {
            copy = take();
            add_field(w, copy, fields[j].value, 1, 0, 0, 0);
        }
        if (copy) {
            // Each distinct condition pair once.
            for (int32_t c = 0; c < nconds; c++) {
                if (conds[c].expr != e)
                    continue;
                bool dup = false;
                for (int32_t d = 0; d < c && !dup; d++)
                    dup = conds[d].expr == e && conds[d].check == conds[c].check;
                if (!dup)
                    add_cond(w, copy, conds[c].check);
            }
        }
        j = k;
    }
    EXPR_N *freed[ENC_MAX_FIELDS + ENC_MAX_CONDS];
    int32_t nfreed = 0;
    auto release = [&](EXPR_N *e) {
        if (!e || was_moved(e))
            return;
        for (int32_t i = 0; i < nfreed; i++)
            if (freed[i] == e)
                return;
        freed[nfreed++] = e;
        exp_free(e);
    };
    for (int32_t i = 0; i < nfields; i++)
        release(fields[i].expr);
    for (int32_t i = 0; i < nconds; i++)
        release(conds[i].expr);
}

void enc_copy_fields(ENC_WORK *w, int32_t count, const ENC_FIELD *f, ENC_WORK *from)
{
    if (!from)
        return;
    int32_t n = nwords(from->bits);
    if (n > ENC_WORDS)
        n = ENC_WORDS;
    place_fields(w, count, f, from->words + ENC_WORDS - n, n * 32 < from->bits ? n * 32 : from->bits, from->fields,
                 from->nfields, from->conds, from->nconds);
    from->nfields = 0;
    from->nconds = 0;
}

static ENC_RECORD *record_alloc(int32_t bits, int32_t nf, int32_t nc)
{
    char *p = static_cast<char *>(mmi_calloc(record_bytes(bits, nf, nc)));
    if (!p)
        std::abort();
    ENC_RECORD *r = reinterpret_cast<ENC_RECORD *>(p);
    r->bits = (uint16_t)bits;
    r->nfields = (uint8_t)nf;
    r->nconds = (uint8_t)nc;
    return r;
}

ENC_RECORD *enc_make_record(const ENC_WORK *w)
{
    ENC_COND conds[ENC_MAX_CONDS];
    int32_t nc = 0;
    for (int32_t i = 0; i < w->nconds; i++) {
        bool dup = false;
        for (int32_t j = 0; j < nc; j++)
            dup = dup || (conds[j].expr == w->conds[i].expr && conds[j].check == w->conds[i].check);
        if (!dup)
            conds[nc++] = w->conds[i];
    }
    ENC_RECORD *r = record_alloc(w->bits, w->nfields, nc);
    int32_t n = nwords(w->bits);
    for (int32_t i = 0; i < n; i++)
        r->words[i] = w->words[ENC_WORDS - n + i];
    for (int32_t i = 0; i < w->nfields; i++)
        rec_fields(r)[i] = w->fields[i];
    for (int32_t i = 0; i < nc; i++)
        rec_conds(r)[i] = conds[i];
    return r;
}

ENC_RECORD *enc_plain_record(int32_t bits, const uint32_t *words)
{
    ENC_RECORD *r = record_alloc(bits, 0, 0);
    std::memcpy(r->words, words, (size_t)nwords(bits) * 4);
    return r;
}

ENC_RECORD *enc_add_relocs(ENC_RECORD *old, int32_t count, const ENC_FIELD *f, EXPR_N *expr, int32_t value,
                           int check)
{
    if (old->nfields + count > ENC_MAX_FIELDS)
        internal_limit();
    ENC_RECORD *r = record_alloc(old->bits, old->nfields + count, old->nconds);
    int32_t n = nwords(old->bits);
    std::memcpy(r->words, old->words, (size_t)n * 4);
    for (int32_t i = 0; i < old->nfields; i++)
        rec_fields(r)[i] = rec_fields(old)[i];
    for (int32_t i = 0; i < count; i++)
        rec_fields(r)[old->nfields + i] = ENC_RELOC{expr, value, (uint8_t)check, f[i].width, f[i].src, f[i].tgt};
    for (int32_t i = 0; i < old->nconds; i++)
        rec_conds(r)[i] = rec_conds(old)[i];
    mmi_free(old, enc_record_size(old));     // its expressions now belong to the new record
    return r;
}

void enc_free_record(ENC_RECORD *r)
{
    if (!r)
        return;
    EXPR_N *seen[ENC_MAX_FIELDS + ENC_MAX_CONDS + 64];
    int32_t ns = 0;
    auto once = [&](EXPR_N *e) {
        if (!e)
            return;
        for (int32_t i = 0; i < ns; i++)
            if (seen[i] == e)
                return;
        if (ns < (int32_t)(sizeof seen / sizeof seen[0]))
            seen[ns++] = e;
        exp_free(e);
    };
    for (int32_t i = 0; i < r->nfields; i++)
        once(rec_fields(r)[i].expr);
    for (int32_t i = 0; i < r->nconds; i++)
        once(rec_conds(r)[i].expr);
    mmi_free(r, enc_record_size(r));
}

int32_t enc_record_size(const ENC_RECORD *r)
{
    return r ? record_bytes(r->bits, r->nfields, r->nconds) : 0;
}
int32_t enc_bits(const ENC_RECORD *r) { return r ? r->bits : 0; }
int32_t enc_reloc_count(const ENC_RECORD *r) { return r ? r->nfields : 0; }
int32_t enc_cond_count(const ENC_RECORD *r) { return r ? r->nconds : 0; }
const ENC_RELOC *enc_reloc_field(const ENC_RECORD *r, int32_t i)
{
    return r && i >= 0 && i < r->nfields ? &rec_fields(r)[i] : nullptr;
}
const ENC_COND *enc_cond(const ENC_RECORD *r, int32_t i)
{
    return r && i >= 0 && i < r->nconds ? &rec_conds(r)[i] : nullptr;
}
uint32_t enc_low_word(const ENC_RECORD *r)
{
    return r && r->bits ? r->words[nwords(r->bits) - 1] : 0;
}

char enc_hex_digit(int v)
{
    return "0123456789ABCDEF"[v & 15];
}

// ------------------------------------------------------------ checks

static bool single_low_mask(uint32_t m)
{
    return m != 0 && (m & (m + 1)) == 0;
}

void enc_push_field_check(const ENC_COND *c)
{
    const FIELD_CHECK *fc = c->check;
    if (!fc)
        return;
    uint32_t a = (uint32_t)xr_alignment(c->expr);
    if (a >= 2 && fc->n == 1 && fc->m == 0 && (fc->mask[0] & ~(a - 1)) == 0)
        return;
    exp_operator(EXPR_DUPL);
    if (fc->n == 2) {
        EXPR_N *num = exp_node_alloc();
        cnv_set_bytes(num, ((uint64_t)fc->mask[0] << 32) | fc->mask[1], 8);
        exp_push(num);
    } else {
        exp_push_uint(fc->mask[0]);
    }
    exp_operator(EXPR_AND);
    if (fc->m == 0) {
        exp_push_uint(0);
    } else if (fc->m == 2) {
        EXPR_N *num = exp_node_alloc();
        cnv_set_bytes(num, ((uint64_t)fc->expected[0] << 32) | fc->expected[1], 8);
        exp_push(num);
    } else {
        exp_push_uint(fc->expected[0]);
    }
    exp_operator(EXPR_NE);
    exp_push_uint(fc->n == 1 && single_low_mask(fc->mask[0]) ? 4 : 3);
    exp_operator(EXPR_ERR);
}

// ------------------------------------------------------------ chunks

static ENC_CHUNK chunk;

// The field check of c on a known value: true when it holds or is left out
// (as enc_push_field_check leaves it out).
static bool field_check_holds(const ENC_COND *c, uint64_t x)
{
    const FIELD_CHECK *fc = c->check;
    uint32_t a = (uint32_t)xr_alignment(c->expr);
    if (a >= 2 && fc->n == 1 && fc->m == 0 && (fc->mask[0] & ~(a - 1)) == 0)
        return true;
    uint64_t mask = fc->n == 2 ? ((uint64_t)fc->mask[0] << 32) | fc->mask[1] : fc->mask[0];
    uint64_t want = fc->m == 0 ? 0 : fc->m == 2 ? ((uint64_t)fc->expected[0] << 32) | fc->expected[1] : fc->expected[0];
    return (x & mask) == want;
}

// The bits that the fields j..k-1 of one expression, a number, put into the
// chunk starting at bit c: the value the expression tree of the general
// way folds to.  False when a field check fails; the general way reports it.
static bool place_number(const ENC_RECORD *r, int32_t j, int32_t k, EXPR_N *e, int32_t c, uint64_t *out)
{
    uint64_t x = cnv_to_u64(e);
    for (int32_t i = 0; i < r->nconds; i++)
        if (rec_conds(r)[i].expr == e && rec_conds(r)[i].check && !field_check_holds(&rec_conds(r)[i], x))
            return false;
    int32_t d = c + 63;
    uint64_t bits = 0;
    bool have_range = false;
    IVL range{};
    for (int32_t m = j; m < k; m++) {
        const ENC_RELOC &f = rec_fields(r)[m];
        if (!(f.width && f.tgt + f.width > c && f.tgt <= d) || f.src >= 32)
            continue;
        int32_t v = f.tgt - c, b = f.src, w = f.width;
        if (!have_range) {
            range = xr_value_interval(e, 0);
            have_range = true;
        }
        bool inside = !ivl_is_all(range) && !ivl_is_empty(range) && range.lo >= 0 &&
                      (w > 31 || (int64_t)range.hi <= (int64_t)low_mask(w));
        uint64_t p = x;
        if (b != 0 || w > 31 || !inside)
            p &= low_mask(w) << b;
        int32_t by = v < b ? b - v : v - b;
        if (by >= 64)
            p = 0;
        else
            p = v < b ? p >> by : p << by;
        bits |= p;
    }
    *out = bits;
    return true;
}

const ENC_CHUNK *enc_chunk_relocs(const ENC_RECORD *r, int32_t n)
{
    if (chunk.reloc) {
        exp_free(chunk.reloc);
        chunk.reloc = nullptr;
    }
    std::memset(&chunk, 0, sizeof chunk);
    if (!r)
        return nullptr;
    int32_t c = 64 * n, d = c + 63;
    if (r->bits <= c)
        return nullptr;
    chunk.bits = r->bits < d ? r->bits - c : 64;
    int32_t nw = nwords(r->bits);
    uint64_t bits = get_bits(r->words, nw, c, 32) | (get_bits(r->words, nw, c + 32, 32) << 32);
    if (chunk.bits < 64)
        bits &= low_mask(chunk.bits);
    uint64_t constant = bits;
    int32_t parts = 0;
    bool all_const = true;
    for (int32_t j = 0; j < r->nfields;) {
        EXPR_N *e = rec_fields(r)[j].expr;
        int32_t k = j;
        while (k < r->nfields && rec_fields(r)[k].expr == e)
            k++;
        int32_t overlapping = 0;
        for (int32_t m = j; m < k; m++) {
            const ENC_RELOC &f = rec_fields(r)[m];
            if (f.width && f.tgt + f.width > c && f.tgt <= d)
                overlapping++;
        }
        if (overlapping == 0) {
            j = k;
            continue;
        }
        int ev = expr_evaluate(e, 0, 1);
        bool is_const = ev == 0;
        if (ev == -1) {
            if (enc_report_e241)
                enc_report_e241();
            is_const = true;
        }
        uint64_t placed;
        if (is_const && exp_is_number(e) && place_number(r, j, k, e, c, &placed)) {
            constant |= placed;
            j = k;
            continue;
        }
        exp_push_copy(e);
        for (int32_t i = 0; i < r->nconds; i++)
            if (rec_conds(r)[i].expr == e && rec_conds(r)[i].check)
                enc_push_field_check(&rec_conds(r)[i]);
        int32_t done = 0;
        for (int32_t m = j; m < k; m++) {
            const ENC_RELOC &f = rec_fields(r)[m];
            if (!(f.width && f.tgt + f.width > c && f.tgt <= d))
                continue;
            done++;
            bool more = done < overlapping;
            int32_t v = f.tgt - c, b = f.src, w = f.width;
            if (more)
                exp_operator(EXPR_DUPL);
            if (b >= 32) {
                // Places nothing: the expression only travels with the
                // chunk so that its range check is made.
                exp_push_uint(0);
                exp_operator(EXPR_AND);
                if (more)
                    exp_operator(EXPR_EXCH);
                continue;
            }
            IVL range = xr_value_interval(e, 0);
            bool inside = !ivl_is_all(range) && !ivl_is_empty(range) && range.lo >= 0 &&
                          (w > 31 || (int64_t)range.hi <= (int64_t)low_mask(w));
            if (b != 0 || w > 31 || !inside) {
                uint64_t mask = low_mask(w) << b;
                if (b + w > 32) {
                    EXPR_N *num = exp_node_alloc();
                    cnv_set_bytes(num, mask, 8);
                    exp_push(num);
                } else {
                    exp_push_uint((uint32_t)mask);
                }
                exp_operator(EXPR_AND);
            }
            if (v < b) {
                exp_push_uint((uint32_t)(b - v));
                exp_operator(EXPR_SHR);
            } else if (v > b) {
                exp_push_uint((uint32_t)(v - b));
                exp_operator(EXPR_SHL);
            }
            if (more)
                exp_operator(EXPR_EXCH);
        }
        for (int32_t m = 1; m < overlapping; m++)
            exp_operator(EXPR_OR);
        if (is_const) {
            EXPR_N *g = exp_pop();
            exp_fold(g, expr_value_fn, nullptr);
            if (exp_is_number(g)) {
                constant |= cnv_to_u64(g);
                exp_free(g);
            } else {
                exp_push(g);
                parts++;
            }
        } else {
            all_const = false;
            exp_push(exp_pop());
            parts++;
        }
        j = k;
    }
    for (int32_t m = 1; m < parts; m++)
        exp_operator(EXPR_OR);
    if (parts) {
        chunk.reloc = exp_pop();
        if (all_const)
            exp_fold(chunk.reloc, expr_value_fn, nullptr);
    }
    if (chunk.bits < 64)
        constant &= low_mask(chunk.bits);
    for (int i = 0; i < 8; i++)
        chunk.bytes[7 - i] = (uint8_t)(constant >> (8 * i));
    return &chunk;
}

// ------------------------------------------------------------ image

const char *enc_hex_image(const ENC_RECORD *r)
{
    static char text[2 * (ENC_MAX_BITS / 8) + 1];
    text[0] = 0;
    if (!r)
        return text;
    int32_t nbytes = (r->bits + 7) / 8;
    int32_t nw = nwords(r->bits);
    uint8_t bytes[ENC_MAX_BITS / 8];
    bool marked[2 * (ENC_MAX_BITS / 8)];
    std::memset(marked, 0, sizeof marked);
    for (int32_t i = 0; i < nbytes; i++)
        bytes[nbytes - 1 - i] = (uint8_t)get_bits(r->words, nw, 8 * i, 8);
    for (int32_t i = 0; i < r->nfields; i++) {
        const ENC_RELOC &f = rec_fields(r)[i];
        if (!f.width || f.src >= 32)
            continue;
        if (exp_is_number(f.expr)) {
            uint64_t v = (cnv_to_u64(f.expr) >> f.src) & low_mask(f.width);
            v <<= f.tgt % 8;
            for (int32_t b = f.tgt / 8; b < nbytes && v; b++) {
                bytes[nbytes - 1 - b] |= (uint8_t)v;
                v >>= 8;
            }
        } else {
            for (int32_t b = f.tgt; b < f.tgt + f.width && b < r->bits; b++)
                marked[2 * nbytes - 1 - b / 4] = true;
        }
    }
    for (int32_t i = 0; i < nbytes; i++) {
        text[2 * i] = marked[2 * i] ? 'r' : enc_hex_digit(bytes[i] >> 4);
        text[2 * i + 1] = marked[2 * i + 1] ? 'r' : enc_hex_digit(bytes[i] & 15);
    }
    text[2 * nbytes] = 0;
    return text;
}

// ------------------------------------------------------- branch stubs

// A PC-relative branch to a symbol whose section, reach and group show
// that the target may lie out of reach goes to a stub label instead
// (sym_branch_stub).  Reach is judged here, when the record is written:
// only then are the target's section and value final.  Judged when the
// statement is matched, a name declared .global before its definition
// would still be reach-limited and in no section, and an ordinary call
// within one section would go to a stub.  Targets that are not a plain
// symbol (a number, a label plus an offset) keep the range check of their
// field; so does a target that is itself a stub.
static void stub_target(EXPR_N *e, const char *prefix, int call)
{
    if (!e || exp_is_number(e) || exp_is_var(e) || e->code == EXPR_FLOAT || e->code == EXPR_STRING)
        return;
    if (e->code == EXPR_PCREL) {
        EXPR_N *x = e->u.op.a;
        if (!x || !exp_is_var(x) || !x->u.var.rec || !mf_letter(x->u.var.rec) || sym_of(x->u.var.rec)->alias)
            return;
        int16_t section = (int16_t)reinterpret_cast<const EXPR_USR *>(e)->w[0];
        // The stub's reference may reuse the copy's node: told apart by
        // the record it names.
        EXPR_N *to = sym_branch_stub(prefix, call, exp_copy(x), section);
        if (to && exp_is_var(to) && to->u.var.rec != x->u.var.rec) {
            exp_free(x);
            e->u.op.a = to;
        } else {
            exp_free(to);
        }
        return;
    }
    // Down through the object format's operators and the range checks.
    if ((e->code >= 0x90 && e->code <= 0xBF) || e->code == EXPR_RANGE_ERR || e->code == EXPR_RANGE_WARN) {
        stub_target(e->u.op.a, prefix, call);
        if (!exp_is_paired(e))
            stub_target(e->u.op.b, prefix, call);
    }
}

void enc_branch_stubs(ENC_RECORD *r, const char *prefix, int call)
{
    if (!r)
        return;
    // Fields that share an expression are one operand: it is judged once.
    for (int32_t i = 0; i < r->nfields; i++) {
        bool seen = false;
        for (int32_t k = 0; k < i && !seen; k++)
            seen = rec_fields(r)[k].expr == rec_fields(r)[i].expr;
        if (!seen)
            stub_target(rec_fields(r)[i].expr, prefix, call);
    }
}
