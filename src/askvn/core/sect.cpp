// Sections.
#include "sect.h"

#include "asm.h"
#include "cont.h"
#include "mmi.h"
#include "msg.h"
#include "rtval.h"
#include "util.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

// Keeps the assembler's section records in an index-based table whose slots are extended to hold a
// SECTION, plus one pseudo section outside the table that is reached by index -1. sect_setup has
// to run before sections are defined, because table_get rejects records too small to be a SECTION.
// Defining and switching sections sets the current index. Items then enter a section's flow
// through its writer, and the merge functions later walk several flows together in source position
// order. The closing passes check origins and page limits, build the full names and print a
// summary. Optional layers are reached through the entries here, which are tested before use.
SECT_SERVICES sect_services;

// ------------------------------------------------------------ the table

static uint32_t letter_bits(const char *letters)
{
    // Bit 0 stands for 'A' and bit 25 for 'Z', so "CJ" gives 0x4 | 0x200 = 0x204. Other characters
    // are skipped, and null gives 0.
    uint32_t bits = 0;
    for (const char *p = letters; p && *p; p++)
        if (*p >= 'A' && *p <= 'Z')
            bits |= 1u << (*p - 'A');
    return bits;
}

bool sect_has_attr(const SECTION *s, char letter)
{
    // The range test also keeps the shift count within 0 to 25.
    return s && letter >= 'A' && letter <= 'Z' && (s->attr & (1u << (letter - 'A')));
}

static char *copy_text(const char *t)
{
    // The copy comes from malloc because section names are released with std::free. Null text
    // becomes an empty string.
    size_t n = std::strlen(t ? t : "");
    char *c = static_cast<char *>(std::malloc(n + 1));
    if (c)
        std::memcpy(c, t ? t : "", n + 1);
    return c;
}


// ------------------------------------------------------ section records

static SECTION *g_pseudo;

// A record made before the assembler's hooks were set has no assembler
// part: it is no section of the assembler.
static SECTION *table_get(int16_t index)
{
    // The size is compared before the cast, since reading SECTION members of a shorter record
    // would run past its end.
    if (sectab_record_size(index) < (int)sizeof(SECTION))
        return nullptr;
    return static_cast<SECTION *>(sectab_get(index));
}

static void init_hook(int16_t index)
{
    SECTION *s = table_get(index);
    // The letter string is made here because sect_init leaves it alone, and sect_init itself
    // accepts a null record.
    if (s)
        s->letters = dstr_new(10);
    sect_init(s);
}

// The table frees the name and the record itself.
static void free_hook(int16_t index)
{
    SECTION *s = table_get(index);
    if (!s)
        return;
    // The writer was made on s->flow, so it is closed while the flow's chunks still exist.
    sect_release(s);
    flow_free_chunks(&s->flow);
    std::free(s->join_name);
    std::free(s->overlay_name);
    dstr_free(s->letters);
    s->letters = nullptr;
}

void sect_setup(void)
{
    sectab_set_hooks((int)sizeof(SECTION), init_hook, free_hook);
}

SECTION *sect_get(int16_t index)
{
    // The active pseudo section takes precedence over the one last made by sect_new. Index 0 and
    // the other negative values give null, as can a slot without an assembler part, so callers
    // must test the result.
    if (index == -1)
        return g_asm && g_asm->active.pseudo ? g_asm->active.pseudo : g_pseudo;
    if (index > 0)
        return table_get(index);
    return nullptr;
}

void sect_init(SECTION *s)
{
    if (!s)
        return;
    // Only the low six flag bits are cleared; higher bits survive, so the record must hold defined
    // memory before this call.
    s->flags &= ~0x3Fu;
    s->dir_word = -1;
    s->dir_words[0] = s->dir_words[1] = 0;
    // The writer receives the address of the flow inside this record, so the record has to outlive
    // the writer.
    s->writer = flow_writer_new(&s->flow);
    // A null walker means no merge is running over this section; merge_open relies on that.
    s->walker = nullptr;
    s->opt_word = 0;
    s->opt_range = IVL{0, 0};
    s->emit_offset = -1;
    s->emit_word = 0;
    s->largest = 0;
    s->cycles = 0;
    s->spare = nullptr;
    s->limit = ivl_all();
    s->join_name = nullptr;
    s->overlay_name = nullptr;
    std::memset(s->spare_words, 0, sizeof s->spare_words);
}

SECTION *sect_new(void)
{
    // Zeroed memory matters here: sect_init only masks the flags and does not set the attributes
    // or mau_bits.
    SECTION *s = static_cast<SECTION *>(mmi_calloc(sizeof(SECTION)));
    if (!s)
        return nullptr;
    s->name = copy_text("");
    s->letters = dstr_new(10);
    // 0xFFFF is the 16-bit pattern of -1, the index under which sect_get finds the pseudo section.
    s->index = 0xFFFF;
    sect_init(s);
    g_pseudo = s;
    return s;
}

void sect_release(SECTION *s)
{
    if (!s)
        return;
    // Both pointers are cleared after freeing, so a second call does nothing and sect_emit_item
    // then answers -1.
    if (s->writer) {
        flow_writer_close(s->writer, g_asm ? &g_asm->target : nullptr, sect_index(s));
        flow_writer_free(s->writer);
        s->writer = nullptr;
    }
    if (s->walker) {
        flow_walker_free(s->walker, 0);
        s->walker = nullptr;
    }
}

static void sect_dispose(SECTION *s)
{
    if (!s)
        return;
    sect_release(s);
    flow_free_chunks(&s->flow);
    // No table owns this record, so its name is freed here, unlike in free_hook.
    std::free(s->name);
    std::free(s->join_name);
    std::free(s->overlay_name);
    dstr_free(s->letters);
    // Without this, sect_get(-1) could fall back to the freed record.
    if (g_pseudo == s)
        g_pseudo = nullptr;
    mmi_free(s, sizeof(SECTION));
}

void sect_free_pseudo(SECTION *s)
{
    sect_dispose(s);
}

bool sect_is_active(const ASM_ACTIVE *active)
{
    return active && active->current != -1;
}

static const char *name_or(const SECTION *s, const char *dflt)
{
    return s && s->name && *s->name ? s->name : dflt;
}

int16_t sect_define(const char *name, const char *letters, int *status, MSG_OBJ *msgs)
{
    int st = 0;
    int16_t index = sectab_define(name, letters, &st);
    if (status)
        *status = st;
    // Only status 1 fills the record. With any other status the attributes and MAU size stay as
    // they were and the index is still returned.
    if (st == 1 && index != 0) {
        SECTION *s = table_get(index);
        dstr_assign(s->letters, letters ? letters : "");
        s->attr = letter_bits(letters);
        s->mau_bits = (int16_t)(g_asm && g_asm->target.mau_bits ? g_asm->target.mau_bits : 8);
        if (sect_services.var_create) {
            // Only the result for 'P' is checked, and a 1 there is fatal; the results for 'S' and
            // 'R' are ignored.
            if (sect_services.var_create('P', index) == 1)
                msg_fatal(msgs, nullptr, 409);
            sect_services.var_create('S', index);
            sect_services.var_create('R', index);
        }
    }
    return index;
}

int sect_emit_item(int16_t index, uint32_t pos, int32_t subline, int kind, const FLOW_ARGS *args)
{
    SECTION *s = sect_get(index);
    if (!s || !s->writer)
        return -1;
    const TARGET_DESC *t = g_asm ? &g_asm->target : nullptr;
    // Nothing is put unless the begin succeeds. Once it has, flow_item_end runs even if the put
    // fails, and the put's result is what the caller sees.
    if (flow_item_begin(s->writer) != 0)
        return -1;
    int r = flow_item_put(s->writer, t, index, pos, subline, kind, args);
    flow_item_end(s->writer, t, index);
    return r;
}

void sect_switch(int16_t index)
{
    if (!g_asm || g_asm->active.current == index)
        return;
    // The current index is set first, so the target hook below already finds the new section
    // active. An FK_POS item marks the source position at which the section was entered.
    g_asm->active.current = index;
    uint32_t pos = sect_services.cur_source_pos ? sect_services.cur_source_pos() : 0;
    FLOW_ARGS a{};
    sect_emit_item(index, pos, 0, FK_POS, &a);
    if (g_asm->target.sect_switch_hook)
        g_asm->target.sect_switch_hook(index);
}

void sect_require_active(ASM_ACTIVE *active, MSG_OBJ *msgs, void *, uint32_t pos)
{
    if (!active || sect_is_active(active) || !g_asm)
        return;
    const char *kw = sect_services.directive_text ? sect_services.directive_text() : nullptr;
    if (!kw)
        kw = "section activation";
    // Generated code gets an error and other source a warning, but both go on to open the target's
    // default section.
    if (g_asm->mode_flags & MF_GENERATED)
        msg_report(msgs, pos, msg_error_text(msgs, 292, kw));
    else
        msg_report(msgs, pos, msg_warning_text(msgs, 105, kw));
    int st;
    int16_t index = sect_define(g_asm->target.default_section, g_asm->target.default_section_attrs,
                                &st, msgs);
    // The index is stored directly rather than through sect_switch, so no FK_POS item is written
    // and the target's switch hook is not called.
    active->current = index;
    if (sect_services.listing_section)
        sect_services.listing_section(index);
}

int32_t sect_mau_bits(int16_t index, const TARGET_DESC *t)
{
    SECTION *s = sect_get(index);
    // The section's own size wins, then the target's, then 8 bits.
    if (s && s->mau_bits > 0)
        return s->mau_bits;
    return t && t->mau_bits ? t->mau_bits : 8;
}

int32_t sect_mau_bytes(int16_t index, const TARGET_DESC *t)
{
    SECTION *s = sect_get(index);
    if (s && s->mau_bits > 0)
        return (s->mau_bits + 7) / 8;
    return t && t->mau_bytes ? t->mau_bytes : 1;
}

bool sect_in_variant_group(int16_t index)
{
    SECTION *s = sect_get(index);
    return s && flow_group_open_pos(s->writer) != -1;
}

IVL sect_size_range(IVL end)
{
    // An upper bound of INT32_MAX means the end is not bounded. It becomes the empty range, which
    // the page check and the summary count as size 0.
    return end.hi == INT32_MAX ? ivl_empty() : end;
}

void *sect_low_expr(int16_t index, char letter)
{
    return sect_services.var_expr ? sect_services.var_expr(letter, index) : nullptr;
}

// ------------------------------------------------- the all-sections walk

struct MERGE_ENTRY {
    int16_t index;
    FLOW_WALKER *walker;
    // Source position of the item the walker stands on, and the key by which the entry is inserted
    // in the list.
    uint32_t pos;
};

// The entry being handed out, cur, is held outside the list; the list keeps the other sections'
// entries by position.
struct SECT_MERGE {
    DLIST *list;
    MERGE_ENTRY *cur;
};

static void entry_free(MERGE_ENTRY *e)
{
    SECTION *s = sect_get(e->index);
    // Clearing the section's pointer lets a later merge open it again without hitting the
    // multiple-walker check.
    if (s && s->walker == e->walker)
        s->walker = nullptr;
    flow_walker_free(e->walker, 0);
    mmi_free(e, sizeof(MERGE_ENTRY));
}

// Moves an entry to its next item, stepping over the further alternatives
// of a variant group; false at the end of its list.
static bool entry_advance(MERGE_ENTRY *e, const TARGET_DESC *t)
{
    for (;;) {
        FLOW_ITEM *it = flow_walk_next(e->walker, t, e->index, 1, 0);
        if (!it)
            return false;
        if (flow_kind(it) == FK_SEP) {
            flow_walk_skip_group(e->walker);
            continue;
        }
        e->pos = (uint32_t)flow_walk_pos(e->walker);
        return true;
    }
}

static void merge_open(SECT_MERGE *m, int16_t index, const TARGET_DESC *t)
{
    SECTION *s = sect_get(index);
    if (!s)
        return;
    // A section has room for one walker, so opening it twice, or during another merge, ends the
    // program.
    if (s->walker) {
        std::fprintf(stderr, "FATAL: multiple flow walkers for %d:%s\n", (int)index,
                     name_or(s, "<nameless>"));
        msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, 409);
        std::exit(2);
    }
    s->emit_offset = 0;
    MERGE_ENTRY *e = static_cast<MERGE_ENTRY *>(mmi_alloc(sizeof(MERGE_ENTRY)));
    if (!e)
        return;
    e->index = index;
    e->walker = s->walker = flow_walker_new(&s->flow);
    // A section without items is dropped at once and does not enter the list.
    if (!entry_advance(e, t)) {
        entry_free(e);
        return;
    }
    olist_insert(m->list, e, (intptr_t)e->pos);
}

SECT_MERGE *sect_merge_begin(int16_t first, int16_t count, const TARGET_DESC *t)
{
    mmi_pool(12, 50, 10);
    SECT_MERGE *m = static_cast<SECT_MERGE *>(mmi_calloc(sizeof(SECT_MERGE)));
    if (!m)
        return nullptr;
    m->list = olist_new();
    // The loop opens 1 to count - 1, so first must lie outside that range: first -1 with count 4
    // opens -1, 1, 2 and 3.
    merge_open(m, first, t);
    for (int16_t i = 1; i < count; i++)
        merge_open(m, i, t);
    return m;
}

static MERGE_ENTRY *pop_head(SECT_MERGE *m)
{
    MERGE_ENTRY *e = static_cast<MERGE_ENTRY *>(olist_nth(m->list, 0));
    if (e)
        olist_remove(m->list, e);
    return e;
}

// The first item of an entry is taken by the first sect_merge_next: the
// walker already stands on it, so the entry must not advance again.
// sect_merge_begin leaves m->cur empty, which makes the first call pop.
int sect_merge_next(SECT_MERGE *m, int16_t *index, FLOW_WALKER **walker, const TARGET_DESC *t)
{
    if (!m)
        return -1;
    if (m->cur && !entry_advance(m->cur, t)) {
        entry_free(m->cur);
        m->cur = nullptr;
    }
    if (m->cur) {
        MERGE_ENTRY *head = static_cast<MERGE_ENTRY *>(olist_nth(m->list, 0));
        // The strict comparison keeps the current section on equal positions. With A at 10 and 50
        // and B at 30, the calls give A 10, B 30, A 50: at 50, A goes back into the list and B is
        // popped.
        if (head && head->pos < m->cur->pos) {
            olist_insert(m->list, m->cur, (intptr_t)m->cur->pos);
            m->cur = pop_head(m);
        }
    } else {
        m->cur = pop_head(m);
        if (!m->cur)
            return -1;
    }
    if (index)
        *index = m->cur->index;
    if (walker)
        *walker = m->cur->walker;
    return 0;
}

int sect_merge_end(SECT_MERGE *m)
{
    if (!m)
        return -1;
    // The current entry is not in the list, so it is freed separately; this also allows ending a
    // merge midway.
    if (m->cur)
        entry_free(m->cur);
    while (MERGE_ENTRY *e = pop_head(m))
        entry_free(e);
    olist_free(m->list);
    mmi_free(m, sizeof(SECT_MERGE));
    return 0;
}

// --------------------------------------------------------------- checks

void sect_check_orgs(MSG_OBJ *msgs)
{
    if (!sect_services.var_value)
        return;
    for (int16_t i = 1; i < sectab_count(); i++) {
        int32_t v;
        // Only a result of 1 is reported here; sect_check_pages and the summary take 0 as the sign
        // of a usable value.
        if (sect_services.var_value('L', i, &v) != 1)
            continue;
        const char *text = sect_services.var_text ? sect_services.var_text('L', i) : "";
        msg_assembling(msgs, msg_error_text(msgs, 248, name_or(table_get(i), "Nameless"),
                                            text ? text : ""));
    }
}

void sect_check_pages(ASM_CONTEXT *ctx)
{
    for (int16_t i = 1; i < sectab_count(); i++) {
        SECTION *s = table_get(i);
        if (!s || s->page_size == 0)
            continue;
        IVL r = sect_size_range(s->flow.end);
        int64_t size = ivl_is_empty(r) ? 0 : r.lo;
        const char *name = name_or(s, "Nameless");
        if (s->flags & SECT_ABSOLUTE) {
            int32_t start = 0;
            if (!sect_services.var_value || sect_services.var_value('L', i, &start) != 0)
                continue;
            // With page size 0x100 and start 0x1F0 the offset is 0xF0: size 0x10 just fits, while
            // 0x20 reaches 0x110 and is reported. The unsigned cast keeps high addresses positive,
            // and 64-bit sums cannot overflow here.
            int64_t off = (int64_t)(uint32_t)start % s->page_size;
            if (off + size > (int64_t)s->page_size)
                msg_assembling(ctx->msgs,
                               msg_error_text(ctx->msgs, 300, name, "page boundary crossed"));
        } else if (size > (int64_t)s->page_size) {
            // A section that is not absolute has no start to test, so only its size is compared.
            msg_assembling(ctx->msgs, msg_error_text(ctx->msgs, 300, name, "size exceeds page size"));
        }
    }
}

void sect_expand_names(void)
{
    for (int16_t i = 1; i < sectab_count(); i++) {
        SECTION *s = table_get(i);
        if (!s)
            continue;
        bool o = sect_has_attr(s, 'O'), j = sect_has_attr(s, 'J');
        if (!o && !j)
            continue;
        const char *name = s->name ? s->name : "";
        const char *at1 = std::strchr(name, '@');
        const char *at2 = at1 ? std::strchr(at1 + 1, '@') : nullptr;
        // The name splits at its first two '@' signs into a, b and c; later signs are dropped, so
        // "P@K@X@Y" gives P, K and XY.
        std::string a = at1 ? std::string(name, at1) : std::string(name);
        std::string b = at1 ? (at2 ? std::string(at1 + 1, at2) : std::string(at1 + 1)) : "";
        std::string c;
        if (at2)
            for (const char *p = at2 + 1; *p; p++)
                if (*p != '@')
                    c += *p;
        std::string join = j ? (s->join_name ? std::string(s->join_name) : b) : "";
        std::string pool, base;
        if (o) {
            pool = s->overlay_name ? std::string(s->overlay_name) : a;
            // The base is the first part not used up by a pool or join name. With O and J, "P@K@X"
            // takes c; if join_name already holds K, "P@X" takes b and still becomes "P@K@X". With
            // overlay_name P and only O, "X" becomes "P@X".
            base = s->overlay_name ? a : (!j || s->join_name) ? b : c;
        } else {
            base = a;
        }
        // A base starting with a space counts as nameless; the summary likewise prints such names
        // as blank.
        if (!base.empty() && base[0] == ' ')
            base.clear();
        std::string full = o ? (j ? pool + "@" + join + "@" + base : pool + "@" + base)
                             : base + "@" + join;
        sectab_rename(i, full.c_str());
    }
}

void sect_print_summary(const TARGET_DESC *t, FILE *out)
{
    const char *head = t && t->address_header ? t->address_header : "ADDR";
    std::fputs("Section summary:\n\n", out);
    std::fprintf(out, "%-3s %s %-4s %-5s %s\n", " NR", head, "SIZE", "CYCLE", "NAME");
    int w = (int)std::strlen(head);
    for (int16_t i = 1; i < sectab_count(); i++) {
        SECTION *s = table_get(i);
        if (!s)
            continue;
        std::fprintf(out, "%3ld ", (long)i);
        int32_t low = 0;
        if (sect_services.var_value && sect_services.var_value('L', i, &low) == 0) {
            if (t && t->address_formatter)
                std::fprintf(out, "%s ", t->address_formatter((uint32_t)low));
            else
                std::fprintf(out, "%4.4lx ", (unsigned long)(uint32_t)low);
        } else {
            // Fills the address column with blanks as wide as its heading, so the following
            // columns stay in line.
            std::fprintf(out, "%*.*s ", w, w, "");
        }
        IVL r = sect_size_range(s->flow.end);
        std::fprintf(out, "%4.4lx ", (unsigned long)(uint32_t)(ivl_is_empty(r) ? 0 : r.lo));
        std::fprintf(out, "%5ld ", (long)s->cycles);
        std::fprintf(out, "%s\n", s->name && s->name[0] != ' ' ? s->name : "");
    }
}

uint32_t sect_align_of(int64_t value)
{
    // Clamping comes before the narrowing cast: 0x100000008 would otherwise shrink to 8, but is
    // capped at 0x40000000, itself a power of two. Negative values become 0.
    return pow2_ceil((uint32_t)std::clamp<int64_t>(value, 0, 0x40000000));
}

bool sect_align_refused(int64_t value, bool executable)
{
    // A value equal to the maximum is accepted, and sections that are not executable are not
    // limited here.
    return executable && value > SECT_CODE_ALIGN_MAX;
}
