// The call-graph table: callers, callees and stack values gathered from
// the .calls lines, turned into N and O variables for the object module.
#include "cont.h"
#include "i3e.h"
#include "mmi.h"

#include <cctype>
#include <cstring>
#include <string>

// Collects who calls whom, with stack values per call, and later turns the graph into N and O
// variables whose expressions describe the call trees. cg_add_call builds it: entries sit in one
// table by name, and a link in the caller's own table points at the callee's entry. cg_emit_names
// then visits the entries, and emit_entry recurses into the callees and leaves in expr what a
// caller refers to. The calls have to be added before that, because an entry that has an expr is
// not built again. Emission shares the file-wide g_emit and g_building.
struct CG_ENTRY;

// An edge of the graph. The callee is borrowed from the main table; the list is owned, and is null
// or a chain NOP(index, NOP(value, rest)) that ends in NOP(index, value).
struct CG_LINK {
    CG_ENTRY *callee;
    EXPR_N *list;
};

struct CG_ENTRY {
    // Distinct callers linked to this entry; a repeated call merges into its link and does not
    // count again.
    int32_t refs;
    char *name;
    // Set while the tree is built without an O variable, so that meeting the entry again below
    // itself shows as recursion.
    bool busy;
    MUFOM *name_rec;
    MUFOM *o_rec;
    // What callers copy into their own tree: the N variable of a leaf, a whole call tree, or a
    // reference to the O variable. Null until emitted.
    EXPR_N *expr;
    HTABLE *callees;
};

struct CG_TABLE {
    HTABLE *entries;
};

enum { CG_BUCKETS = 511, CALLEE_BUCKETS = 17 };

// Names that differ only in case share a bucket, but the exact compare in entry_is keeps them
// apart. "ab" gives 4 * 65 + 66 = 326. Sixteen further characters shift one out of the 32 bits, so
// the last 16 decide the hash.
static uint32_t name_hash(const void *key)
{
    uint32_t h = 0;
    for (const char *p = static_cast<const char *>(key); *p; p++)
        h = 4 * h + (uint32_t)(int32_t)(signed char)std::toupper((unsigned char)*p);
    return h;
}

static int entry_is(const void *key, void *element)
{
    return std::strcmp(static_cast<const char *>(key), static_cast<CG_ENTRY *>(element)->name) == 0;
}

static const void *entry_key(void *element)
{
    return static_cast<CG_ENTRY *>(element)->name;
}

static int link_is(const void *key, void *element)
{
    return std::strcmp(static_cast<const char *>(key), static_cast<CG_LINK *>(element)->callee->name) == 0;
}

static const void *link_key(void *element)
{
    return static_cast<CG_LINK *>(element)->callee->name;
}

CG_TABLE *cg_create(void)
{
    CG_TABLE *t = static_cast<CG_TABLE *>(mmi_calloc(sizeof(CG_TABLE)));
    if (!t)
        return nullptr;
    t->entries = htable_new(CG_BUCKETS, name_hash, entry_is, entry_key);
    if (!t->entries) {
        mmi_free(t, sizeof(CG_TABLE));
        return nullptr;
    }
    return t;
}

static int free_link(void *element)
{
    CG_LINK *l = static_cast<CG_LINK *>(element);
    // The callee stays: the main table owns it, and it may already be freed when its caller's
    // links go.
    exp_free(l->list);
    mmi_free(l, sizeof(CG_LINK));
    return 1;
}

static int free_entry(void *element)
{
    CG_ENTRY *e = static_cast<CG_ENTRY *>(element);
    htable_foreach(e->callees, free_link);
    htable_free(e->callees);
    exp_free(e->expr);
    mmi_free(e->name, (int32_t)std::strlen(e->name) + 1);
    mmi_free(e, sizeof(CG_ENTRY));
    return 1;
}

void cg_destroy(CG_TABLE *t)
{
    if (!t)
        return;
    htable_foreach(t->entries, free_entry);
    htable_free(t->entries);
    mmi_free(t, sizeof(CG_TABLE));
}

static CG_ENTRY *find_or_create(CG_TABLE *t, const char *name)
{
    CG_ENTRY *e = static_cast<CG_ENTRY *>(htable_find(t->entries, name));
    if (e)
        return e;
    e = static_cast<CG_ENTRY *>(mmi_calloc(sizeof(CG_ENTRY)));
    if (!e)
        return nullptr;
    int32_t n = (int32_t)std::strlen(name) + 1;
    e->name = static_cast<char *>(mmi_alloc(n));
    e->callees = htable_new(CALLEE_BUCKETS, name_hash, link_is, link_key);
    if (e->name)
        std::memcpy(e->name, name, (size_t)n);
    // An entry is entered complete or not at all; whatever was allocated so far goes back here.
    if (!e->name || !e->callees || htable_insert(t->entries, e) != 0) {
        if (e->name)
            mmi_free(e->name, n);
        htable_free(e->callees);
        mmi_free(e, sizeof(CG_ENTRY));
        return nullptr;
    }
    return e;
}

static bool numbers_equal(const EXPR_N *a, const EXPR_N *b)
{
    return exp_is_number(a) && exp_is_number(b) && cnv_to_u64(a) == cnv_to_u64(b);
}

// Merges one stack item NOP(index, value) into a link's list.
static void merge_item(CG_LINK *l, EXPR_N *item)
{
    // Takes over the item: it becomes part of the list or is freed.
    if (!item)
        return;
    if (!l->list) {
        // A link made without stack values takes the first one that comes.
        l->list = item;
        return;
    }
    EXPR_N *index = item->u.op.a;
    for (EXPR_N *cur = l->list; cur;) {
        EXPR_N **value_slot;
        EXPR_N *next = nullptr;
        if (cur->u.op.b && cur->u.op.b->code == EXPR_NOP) {
            value_slot = &cur->u.op.b->u.op.a;
            next = cur->u.op.b->u.op.b;
        } else {
            value_slot = &cur->u.op.b;
        }
        if (numbers_equal(cur->u.op.a, index)) {
            // For an index already listed the larger value wins, compared as signed. With index 1
            // at 4, an item (1, 16) leaves 16; the swap hands the 4 to the item, which is freed
            // with it. If either value is not a number, the listed one stays.
            EXPR_N *mine = *value_slot, *theirs = item->u.op.b;
            if (exp_is_number(mine) && exp_is_number(theirs) &&
                (int64_t)cnv_to_u64(theirs) > (int64_t)cnv_to_u64(mine)) {
                *value_slot = theirs;
                item->u.op.b = mine;
            }
            exp_free(item);
            return;
        }
        cur = next;
    }
    // NOP(index, NOP(value, old head)).
    EXPR_N *pair = exp_node_alloc();
    pair->code = EXPR_NOP;
    pair->u.op.a = item->u.op.b;
    pair->u.op.b = l->list;
    item->u.op.b = pair;
    l->list = item;
}

void cg_add_call(CG_TABLE *t, const char *caller, const char *callee, EXPR_N *item)
{
    // The item belongs to this function from here on, so each early return frees it or hands it to
    // merge_item.
    if (!t || !caller || !callee) {
        exp_free(item);
        return;
    }
    std::string target = callee;
    // A call without a callee name gets a node of its own per caller: "main" yields "@ end of
    // main".
    if (target.empty())
        target = std::string("@ end of ") + caller;
    CG_ENTRY *from = find_or_create(t, caller);
    if (!from) {
        exp_free(item);
        return;
    }
    CG_LINK *l = static_cast<CG_LINK *>(htable_find(from->callees, target.c_str()));
    if (l) {
        merge_item(l, item);
        return;
    }
    CG_ENTRY *to = find_or_create(t, target.c_str());
    l = to ? static_cast<CG_LINK *>(mmi_calloc(sizeof(CG_LINK))) : nullptr;
    if (!l) {
        exp_free(item);
        return;
    }
    l->callee = to;
    l->list = item;
    if (htable_insert(from->callees, l) != 0) {
        mmi_free(l, sizeof(CG_LINK));
        exp_free(item);
        return;
    }
    // Counted only once the link is in the table, since emit_entry decides by this number whether
    // the callee needs an O variable.
    to->refs++;
}

// ------------------------------------------------------------ emission

struct CG_EMIT {
    mf_rec_fn init;
    mf_assign_fn assign;
    uint32_t next_o;
};
static CG_EMIT *g_emit;

static void emit_entry(CG_ENTRY *e);

static EXPR_N *var_of(MUFOM *rec)
{
    exp_push_mufom(rec);
    return exp_pop();
}

static EXPR_N *g_building;

static int add_callee(void *element)
{
    CG_LINK *l = static_cast<CG_LINK *>(element);
    // Emitting the callee may build other trees through g_building, so the partial tree is held
    // here meanwhile.
    EXPR_N *so_far = g_building;
    emit_entry(l->callee);
    g_building = so_far;
    // Callees nest to the left: main calling f and g becomes CALL(CALL(main, f), g), in table
    // order. With stack values the right side is NOP(callee, list). Both are pushed as copies
    // because the entry and the link keep theirs.
    exp_push(g_building);
    exp_push_copy(l->callee->expr);
    if (l->list) {
        exp_push_copy(l->list);
        exp_operator(EXPR_NOP);
    }
    exp_operator(EXPR_CALL);
    g_building = exp_pop();
    return 1;
}

static EXPR_N *build_expr(CG_ENTRY *e)
{
    EXPR_N *saved = g_building;
    g_building = var_of(e->name_rec);
    htable_foreach(e->callees, add_callee);
    EXPR_N *r = g_building;
    g_building = saved;
    return r;
}

static void emit_entry(CG_ENTRY *e)
{
    if (e->expr)
        return;
    if (!e->name_rec)
        e->name_rec = mf_declare_n((std::string("@") + e->name).c_str(), g_emit->init);
    // A caller-less or shared entry with callees gets an O variable; a leaf stays a plain N
    // variable and a once-called entry is copied into its caller. If main calls f and f calls g,
    // one O variable holds CALL(main, CALL(f, g)). A busy entry was reached through recursion and
    // needs a variable to refer to.
    if ((e->refs != 1 && htable_count(e->callees) > 0) || e->busy) {
        int created = 0;
        MUFOM *o;
        // Indexes whose O record already exists are passed over.
        do
            o = mf_create_at('O', g_emit->next_o++, g_emit->init, &created);
        while (!created);
        e->o_rec = o;
        e->expr = var_of(o);
        // expr is set before the build, so recursion back to this entry ends at the variable. A
        // busy entry is assigned by the outer call that is still building it.
        if (!e->busy)
            g_emit->assign(build_expr(e), o);
        return;
    }
    e->busy = true;
    EXPR_N *built = build_expr(e);
    e->busy = false;
    // A recursive call below may have made an O variable meanwhile; then the tree goes to that
    // variable and expr keeps the reference.
    if (e->o_rec)
        g_emit->assign(built, e->o_rec);
    else
        e->expr = built;
}

static int emit_one(void *element)
{
    emit_entry(static_cast<CG_ENTRY *>(element));
    return 1;
}

void cg_emit_names(CG_TABLE *t, mf_rec_fn init, mf_assign_fn assign)
{
    if (!t)
        return;
    // The context lives on this stack frame, hence the restore of g_emit below.
    CG_EMIT ctx{init, assign ? assign : mf_assign_value, 0};
    CG_EMIT *saved = g_emit;
    g_emit = &ctx;
    htable_foreach(t->entries, emit_one);
    g_emit = saved;
}
