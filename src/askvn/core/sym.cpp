// The assembler's part of symbol records: initialisation and release,
// the busy guard, message positions of equates, label values after the
// size optimisation, symbol types, alignments and branch-stub labels.
#include "sym.h"

#include "asm.h"
#include "expr.h"
#include "flow.h"
#include "msg.h"
#include "parse.h"
#include "sect.h"
#include "util.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

// While this pointer is null, sym_type_from_value takes the analysis as failed and marks the
// symbol untyped.
int (*sym_range_analysis)(EXPR_N *tree, XR_RANGE *out);

namespace {

void mf_memory_error(int code)
{
    msg_fatal(g_asm ? g_asm->msgs : nullptr, nullptr, code);
}

// The record takes over the tree: sym_set_value frees the old value, and the caller gets back the
// same pointer without owning it.
EXPR_N *assign_value(EXPR_N *expr, MUFOM *rec)
{
    sym_set_value(sym_of(rec), expr);
    return expr;
}

void free_tree(void *tree)
{
    exp_free(static_cast<EXPR_N *>(tree));
}

// Label placement by the section item walk.
int32_t label_align(void *label)
{
    return sym_alignment(static_cast<ASM_SYM *>(label));
}

int32_t label_given_align(void *label)
{
    return sym_alignment_b(static_cast<ASM_SYM *>(label));
}

void label_set_given_align(void *label, int32_t align)
{
    static_cast<ASM_SYM *>(label)->align_b = align;
}

// The serial of the walk is kept with the range, so that sym_addr_range can tell later whether the
// range belongs to the walker's present pass.
void label_set_range(void *label, IVL range, int32_t serial)
{
    ASM_SYM *s = static_cast<ASM_SYM *>(label);
    s->addr = range;
    s->walk_serial = (uint32_t)serial;
}

IVL label_range(void *label)
{
    return static_cast<ASM_SYM *>(label)->addr;
}

void label_set_value(void *label, int16_t section, int32_t offset)
{
    ASM_SYM *s = static_cast<ASM_SYM *>(label);
    s->section = section;
    s->offset = offset;
}

// Does the value of s lead back to s?  Records on the current path carry
// the busy bit.
bool refers_back(const EXPR_N *e, int depth);

// With A = B + 1 and B = A, the walk marks A, then B, and meets A again with its bit set, so the
// answer is true. The bit is cleared on the way out, so a symbol used twice side by side, as in A
// + A, is no loop. A path deeper than 10000 is answered as a loop too, which bounds the recursion.
bool record_refers_back(MUFOM *rec, int depth)
{
    if (!rec || mf_letter(rec) == 0)
        return false;
    ASM_SYM *s = sym_of(rec);
    if (s->flags & SYM_BUSY)
        return true;
    if (!s->value || depth > 10000)
        return depth > 10000;
    s->flags |= SYM_BUSY;
    bool r = refers_back(s->value, depth + 1);
    s->flags &= ~SYM_BUSY;
    return r;
}

bool refers_back(const EXPR_N *e, int depth)
{
    if (!e)
        return false;
    // Leaves have to be sorted out before the operator test, because u.var and u.op are different
    // views of a node and only operators have operands to follow. A missing operand ends at the
    // null test above.
    if (exp_is_var(e))
        return e->u.var.rec && record_refers_back(e->u.var.rec, depth);
    if (exp_is_number(e) || e->code == EXPR_NUM_EMPTY)
        return false;
    if (e->code == EXPR_FLOAT || e->code == EXPR_STRING)
        return false;
    if (e->code >= 0x90 && e->code != EXPR_NOP && e->code != 0xE0)
        return refers_back(e->u.op.a, depth + 1) || refers_back(e->u.op.b, depth + 1);
    if (e->code == EXPR_NOP)
        return refers_back(e->u.op.a, depth + 1) || refers_back(e->u.op.b, depth + 1);
    return false;
}

// Messages raised while an equate's value is folded point at its line.
void value_pos(MUFOM *rec, int enter)
{
    if (!rec || mf_letter(rec) == 0 || !g_asm)
        return;
    if (enter)
        sym_msg_pos_push(sym_of(rec), g_asm->msgs);
    else
        sym_msg_pos_pop(sym_of(rec), g_asm->msgs);
}

} // namespace

void sym_setup(void)
{
    // The table is given the size of ASM_SYM, not of MUFOM, so each record has room for the
    // assembler's part. sym_of is a plain cast and relies on m staying the first field.
    mf_setup((int)sizeof(ASM_SYM), mf_memory_error, 401, sym_init, sym_release);
    mf_set_assign(assign_value);
    sym_engine_setup();
    // A value callback or tree release that is already installed is kept, while the label entries
    // below are overwritten.
    if (!expr_value_fn)
        expr_value_fn = sym_value_cb;
    exp_value_pos = value_pos;
    if (!flow_services.expr_free)
        flow_services.expr_free = free_tree;
    flow_services.label_align = label_align;
    flow_services.label_given_align = label_given_align;
    flow_services.label_set_given_align = label_set_given_align;
    flow_services.label_set_range = label_set_range;
    flow_services.label_range = label_range;
    flow_services.label_set_value = label_set_value;
}

void sym_init(MUFOM *rec)
{
    ASM_SYM *s = sym_of(rec);
    s->type = 0;
    s->flags = 0;
    s->ref_section = 0;
    // Group -1 stands for no group; sym_branch_stub compares against it.
    s->group = -1;
    s->alias = nullptr;
    s->align_a = s->align_b = 0;
    s->first_ref = s->def_pos = s->decl_pos = 0;
    s->section = 0;
    s->attrs = s->pending = nullptr;
    s->value = nullptr;
    s->range = ivl_empty();
    // Until a walk places the label, its address may be anywhere, whereas the value range starts
    // out empty.
    s->addr = ivl_all();
    s->offset = 0;
    s->walk_serial = 0;
    s->busy_mark = 0;
    if (g_asm)
        g_asm->symbol_count++;
}

// The pointers are cleared after freeing because sym_delete calls this and then drops the
// reference, and this same function is the table's release hook. A second run must not find trees
// that are already gone.
void sym_release(MUFOM *rec)
{
    ASM_SYM *s = sym_of(rec);
    exp_free(s->value);
    s->value = nullptr;
    pvec_free(s->attrs);
    pvec_free(s->pending);
    s->attrs = s->pending = nullptr;
}

void sym_delete(ASM_SYM *s)
{
    if (!s)
        return;
    sym_release(&s->m);
    mf_unref(&s->m);
}

// The symbol owns the tree from here on. Setting the value it already holds frees nothing,
// otherwise the symbol would keep a dead pointer.
void sym_set_value(ASM_SYM *s, EXPR_N *value)
{
    if (!s)
        return;
    if (s->value != value)
        exp_free(s->value);
    s->value = value;
}

// The tree returned still belongs to the symbol, so a caller that wants to change or keep it must
// copy it. A symbol already marked busy counts as referring back and gives null.
EXPR_N *sym_value_cb(MUFOM *rec)
{
    if (!rec || mf_letter(rec) == 0)
        return nullptr;
    ASM_SYM *s = sym_of(rec);
    if (!s->value || record_refers_back(rec, 0))
        return nullptr;
    return s->value;
}

IVL sym_addr_range(const ASM_SYM *s)
{
    if (!s || s->section == 0)
        return ivl_empty();
    SECTION *sec = sect_get(s->section);
    const FLOW_WALKER *w = sec ? sec->walker : nullptr;
    // A range from another pass is moved by the shift of the section start plus the growth before
    // the label. With a range of 100 to 120, start2 at 10 to 10, start1 at 14 to 20 and a growth
    // of 2, the result is 106 to 132. The sums are unsigned so that an overflow wraps instead of
    // being undefined.
    if (w && (uint32_t)w->serial != s->walk_serial) {
        IVL r = s->addr;
        uint32_t grown = (uint32_t)flow_walk_growth(w, (int32_t)s->walk_serial, r.lo);
        r.lo = (int32_t)((uint32_t)r.lo + (uint32_t)w->start1.lo - (uint32_t)w->start2.lo + grown);
        r.hi = (int32_t)((uint32_t)r.hi + (uint32_t)w->start1.hi - (uint32_t)w->start2.hi + grown);
        return r;
    }
    return s->addr;
}

// Push and pop make the same test on the flags, so the equate and defined bits must not change
// between the two calls, or the position stack gets out of step.
void sym_msg_pos_push(const ASM_SYM *s, MSG_OBJ *msgs)
{
    if (s && msgs && (s->flags & SYM_EQUATE) && (s->flags & SYM_DEFINED))
        msg_push_pos(msgs, s->def_pos);
}

void sym_msg_pos_pop(const ASM_SYM *s, MSG_OBJ *msgs)
{
    if (s && msgs && (s->flags & SYM_EQUATE) && (s->flags & SYM_DEFINED))
        msg_pop_pos(msgs);
}

bool sym_is_busy(const ASM_SYM *s)
{
    return s && (s->flags & SYM_BUSY);
}

void sym_set_busy(ASM_SYM *s, int on)
{
    if (!s)
        return;
    if (on)
        s->flags |= SYM_BUSY;
    else
        s->flags &= ~SYM_BUSY;
}

namespace {

struct LABEL_WALK {
    int16_t section;
};

// Section 0 in the walk data selects the symbols of all sections. A label without a value becomes
// the section's R variable plus its offset: section 3 with offset 16 gives R of 3 plus 16, and
// offset 0 gives the bare variable. Labels whose section is not positive get no value here.
int set_label_value(MUFOM *rec, void *data)
{
    const LABEL_WALK *w = static_cast<const LABEL_WALK *>(data);
    ASM_SYM *s = sym_of(rec);
    if (w->section != 0 && s->section != w->section)
        return 1;
    if (!s->value && s->section > 0) {
        exp_push_var('R', (uint32_t)s->section);
        if (s->offset != 0) {
            exp_push_int(s->offset);
            exp_operator(EXPR_ADD);
        }
        s->value = exp_pop();
    }
    // Equates are typed here whether their value was just built or was there before.
    if (s->value && (s->flags & SYM_EQUATE))
        sym_type_from_value(s);
    return 1;
}

} // namespace

void sym_set_label_values(int16_t section)
{
    LABEL_WALK w = {section};
    mufom_foreach('I', set_label_value, &w);
    mufom_foreach('N', set_label_value, &w);
    mufom_foreach('W', set_label_value, &w);
}

// The class sits in the low four bits and the MAU size above them: class 1 with 16 bits gives 1 +
// 16 * 16 = 0x101. A size of 0 is replaced by the target's, or by 8, only when the class is not 0.
void sym_set_type(ASM_SYM *s, uint32_t cls, int32_t mau_bits)
{
    if (!s)
        return;
    cls &= 0xF;
    if (cls != 0 && mau_bits == 0)
        mau_bits = g_asm && g_asm->target.mau_bits ? g_asm->target.mau_bits : 8;
    s->type = cls | ((uint32_t)mau_bits << 4);
    s->m.flags = (int16_t)(s->m.flags & ~SYMW_UNTYPED);
}

static uint32_t section_class(const SECTION *sec)
{
    if (sect_has_attr(sec, 'X'))
        return 1;
    return 2;
}

uint32_t sym_section_class(int16_t section)
{
    SECTION *sec = section > 0 ? sect_get(section) : nullptr;
    return sec ? section_class(sec) : 0;
}

// The section's own MAU size goes before the target's, and 8 is the last resort. Without a section
// the type is 0, yet the untyped mark is still cleared, which sets this case apart from
// sym_untyped.
void sym_type_from_section(ASM_SYM *s, int16_t section)
{
    if (!s)
        return;
    SECTION *sec = section > 0 ? sect_get(section) : nullptr;
    if (!sec) {
        s->type = 0;
    } else {
        int32_t bits = sec->mau_bits > 0 ? sec->mau_bits
                                             : (g_asm && g_asm->target.mau_bits ? g_asm->target.mau_bits : 8);
        s->type = section_class(sec) | ((uint32_t)bits << 4);
    }
    s->m.flags = (int16_t)(s->m.flags & ~SYMW_UNTYPED);
}

void sym_untyped(ASM_SYM *s)
{
    if (!s)
        return;
    s->type = 0;
    s->m.flags = (int16_t)(s->m.flags | SYMW_UNTYPED);
}

uint32_t sym_type_class(const ASM_SYM *s)
{
    return s ? (s->type & 0xF) : 0;
}

void sym_type_from_value(ASM_SYM *s)
{
    if (!s || !s->value)
        return;
    XR_RANGE r{};
    // The analysis walks a copy with the symbol marked busy: a value that
    // leads back to the symbol is found there (the analysis then drops the
    // symbol's value) and no tree is freed while it is walked.
    EXPR_N *value = s->value;
    EXPR_N *copy = exp_copy(value);
    // The old mark is put back rather than set to 0, so a nested analysis of the same symbol does
    // not end the outer one's mark.
    int32_t busy = s->busy_mark;
    s->busy_mark = 1;
    int found = sym_range_analysis ? sym_range_analysis(copy, &r) : 0;
    s->busy_mark = busy;
    exp_free(copy);
    if (!s->value) {
        // A null value now means the analysis dropped the pointer only; the tree itself is still
        // held in the local variable and is freed here.
        exp_free(value);
        MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
        if (m)
            msg_report(m, s->def_pos,
                       msg_error_text(m, 253, s->m.name ? s->m.name : "<nameless>"));
        // The symbol stands as 0 from here on, so that the object module
        // never names a record it does not declare.
        exp_push_int(0);
        s->value = exp_pop();
        sym_untyped(s);
        return;
    }
    // Only kind 1 gives a type; other kinds leave the symbol untyped. A result with a section
    // takes class and size from it, one without a section takes the class found and the default
    // size.
    if (!found || r.kind != 1) {
        sym_untyped(s);
        return;
    }
    if (r.section != 0)
        sym_type_from_section(s, r.section);
    else
        sym_set_type(s, r.cls, 0);
}

int32_t sym_alignment_a(const ASM_SYM *s)
{
    return s ? s->align_a : 0;
}

int32_t sym_alignment_b(const ASM_SYM *s)
{
    return s ? s->align_b : 0;
}

int32_t sym_alignment(const ASM_SYM *s)
{
    int32_t a = sym_alignment_a(s), b = sym_alignment_b(s);
    return a > b ? a : b;
}

// Takes over the target tree: it comes back unchanged when the branch can go direct, otherwise it
// is freed and a reference to the stub label is returned. After a null answer the caller must not
// use the target either.
EXPR_N *sym_branch_stub(const char *prefix, int call, EXPR_N *target, int16_t section)
{
    if (!target)
        return nullptr;
    ASM_SYM *ts = exp_is_var(target) && target->u.var.rec && mf_letter(target->u.var.rec)
                      ? sym_of(target->u.var.rec)
                      : nullptr;
    SECTION *sec = section > 0 ? sect_get(section) : nullptr;
    if (ts) {
        int32_t group = sec ? sec->dir_word : -1;
        // A symbol needs a stub only if it is in another section, is limited in reach and does not
        // share the section's group. Group 2 on both sides goes direct, but -1 on both sides still
        // gets a stub. A target that is not a plain symbol skips this test and gets a stub.
        bool far = ts->section != section && (ts->flags & SYM_REACH_LIMITED) &&
                   (ts->group == -1 || ts->group != group);
        if (!far)
            return target;
    }
    static DSTR *name;
    if (!name)
        name = dstr_new(64);
    dstr_reset(name);
    dstr_append(name, prefix ? prefix : "__lc");
    dstr_append(name, call ? "_cstub_" : "_jstub_");
    if (ts && ts->m.name && *ts->m.name) {
        dstr_append(name, ts->m.name);
    } else {
        DSTR *text = expr_to_text(target, 0);
        dstr_append(name, text ? dstr_cstr(text) : "");
    }
    // The replacement runs before the separator is added, so the first '*' in the finished name
    // ends the target part. A call to main from section .text with no prefix gives
    // __lc_cstub_main*.text.
    for (char *p = dstr_cstr(name); *p; p++) {
        if (*p == '*')
            *p = '#';
        else if (std::isspace((unsigned char)*p))
            *p = '_';
    }
    dstr_putc(name, '*');
    if (sec && sec->name)
        dstr_append(name, sec->name);
    // Looking the name up first lets branches of the same kind from one section to one target
    // share a stub.
    ASM_SYM *stub = lbl_find(dstr_cstr(name));
    if (!stub)
        stub = lbl_declare_extern(dstr_cstr(name), nullptr, 0);
    // The target may be freed only now, since the name was built from it. The alias below points
    // at the symbol record, or is null for a target that was an expression.
    exp_free(target);
    if (!stub)
        return nullptr;
    stub->alias = ts;
    stub->flags |= SYM_REACH_LIMITED;
    stub->group = -1;
    stub->ref_section = section;
    exp_push_mufom(&stub->m);
    return exp_pop();
}

bool sym_fold_equate(ASM_SYM *s)
{
    if (!s || !s->value || !(s->flags & SYM_EQUATE))
        return false;
    if (exp_is_number(s->value))
        return true;
    // Folding works on a copy, so a value that does not come down to a number stays as it was.
    EXPR_N *copy = exp_copy(s->value);
    value_pos(&s->m, 1);
    exp_fold(copy, sym_value_cb, &mf_tables);
    value_pos(&s->m, 0);
    if (!exp_is_number(copy)) {
        exp_free(copy);
        return false;
    }
    exp_free(s->value);
    s->value = copy;
    return true;
}

namespace {

// An equate whose value is still a tree.
ASM_SYM *open_equate(const EXPR_N *e)
{
    if (!e || !exp_is_var(e) || !e->u.var.rec || mf_letter(e->u.var.rec) == 0)
        return nullptr;
    ASM_SYM *s = sym_of(e->u.var.rec);
    return (s->flags & SYM_EQUATE) && s->value && !exp_is_number(s->value) ? s : nullptr;
}

void open_equates_of(const EXPR_N *e, std::vector<ASM_SYM *> &out)
{
    if (!e)
        return;
    // An open equate is recorded but its own value is not entered; the caller's stack does that.
    // The same equate can be recorded more than once.
    if (ASM_SYM *s = open_equate(e)) {
        out.push_back(s);
        return;
    }
    if (exp_is_var(e) || exp_is_number(e) || e->code == EXPR_NUM_EMPTY || e->code == EXPR_FLOAT ||
        e->code == EXPR_STRING)
        return;
    if ((e->code >= 0x90 && e->code != 0xE0) || e->code == EXPR_NOP) {
        open_equates_of(e->u.op.a, out);
        open_equates_of(e->u.op.b, out);
    }
}

} // namespace

// Each equate is visited twice: first to push the open equates it uses, then, once those are done,
// to be folded. With A = B + 1, B = C + 1 and C = 5, C is already a number, B folds to 6 and then
// A to 7.
void sym_fold_equates(void)
{
    std::vector<ASM_SYM *> roots;
    mufom_foreach('X', [](MUFOM *rec, void *data) -> int {
        ASM_SYM *s = sym_of(rec);
        if ((s->flags & SYM_EQUATE) && s->value && !exp_is_number(s->value))
            static_cast<std::vector<ASM_SYM *> *>(data)->push_back(s);
        return 1;
    }, &roots);
    // 1: on the walk's stack, 2: folded (or left as it is).
    std::unordered_map<ASM_SYM *, uint8_t> state;
    std::vector<std::pair<ASM_SYM *, bool>> stack;
    std::vector<ASM_SYM *> uses;
    for (ASM_SYM *root : roots) {
        if (state[root])
            continue;
        stack.emplace_back(root, false);
        while (!stack.empty()) {
            // The entry is copied out, because the pushes below can move the vector's storage. Its
            // second mark is likewise set before anything is pushed on top of it.
            auto [s, expanded] = stack.back();
            if (expanded) {
                stack.pop_back();
                state[s] = 2;
                sym_fold_equate(s);
                continue;
            }
            // An equate pushed by two users before its turn comes is handled once, and the later
            // entry is dropped here.
            if (state[s]) {
                stack.pop_back();
                continue;
            }
            state[s] = 1;
            stack.back().second = true;
            uses.clear();
            open_equates_of(s->value, uses);
            // Equates in state 1 are not pushed again, so a loop such as A = B, B = A ends the
            // walk instead of running forever.
            for (ASM_SYM *u : uses)
                if (!state[u])
                    stack.emplace_back(u, false);
        }
    }
}
