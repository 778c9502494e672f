// What the instruction engine asks of symbols and sections: names in
// operands, and the symbol and section facts of its range analysis.
#include "sym.h"

#include "asm.h"
#include "ins.h"
#include "sect.h"
#include "xr.h"

#include <string>

namespace {

// The name is taken by its length, so it need not end in a zero byte; a length below zero gives an
// empty name.
EXPR_N *name_expr(const char *name, int32_t length, int16_t section, uint32_t pos)
{
    std::string n(name, (size_t)(length > 0 ? length : 0));
    int32_t ext = g_asm ? g_asm->target.reference_flag : 0;
    ASM_SYM *s = lbl_reference(n.c_str(), section, ext, pos);
    if (!s)
        return nullptr;
    // A numeric label (digits and N or P) must be defined in this module,
    // as in the expressions of directives.
    size_t d = n.find_first_not_of("0123456789");
    // For 12N the first non-digit is at index 2 of 3 characters, so the flag is set. A plain N
    // (index 0) and 12NX (more text after the letter) do not match.
    if (d > 0 && d != std::string::npos && d + 1 == n.size() && (n[d] == 'N' || n[d] == 'P'))
        s->flags |= SYM_MUST_DEFINE;
    exp_push_mufom(&s->m);
    return exp_pop();
}

int symbol(const EXPR_N *var, XR_SYMBOL *out)
{
    if (!exp_is_var(var))
        return 0;
    // The low five bits of the node code give the letter: 0x12 | 0x40 is 0x52, 'R'. A record,
    // where there is one, overrides it.
    int letter = (var->code & 0x1F) | 0x40;
    MUFOM *rec = var->u.var.rec ? var->u.var.rec : mf_lookup(letter, var->u.var.index);
    if (rec)
        letter = mf_letter(rec);
    // These letters are answered before a record is required, because the index in the node is
    // enough to name the section.
    if (letter == 'R' || letter == 'L' || letter == 'P' || letter == 'S') {
        out->kind = XS_SECTION_VAR;
        out->section = (int16_t)(rec ? rec->index : var->u.var.index);
        out->letter = letter;
        return 1;
    }
    if (!rec)
        return 0;
    ASM_SYM *s = sym_of(rec);
    out->name = rec->name;
    out->align = sym_alignment(s);
    // The order of these tests matters: a symbol with a value expression is reported as a value
    // even if it is also defined in a section. The caller gets pointers to the symbol's own value
    // and busy mark, not copies.
    if (s->value) {
        out->kind = XS_VALUE;
        out->value = &s->value;
        out->busy = &s->busy_mark;
    } else if ((s->flags & SYM_DEFINED) && s->section > 0) {
        out->kind = XS_LABEL;
        out->section = s->section;
        out->ivl = sym_addr_range(s);
    } else if (!(s->flags & SYM_DEFINED)) {
        out->kind = XS_EXTERNAL;
        out->cls = (int16_t)sym_type_class(s);
        out->ivl = ivl_all();
    } else {
        out->kind = XS_OTHER;
    }
    return 1;
}

// An unknown section gives the full range, so nobody draws a bound from a missing record.
IVL section_range(int16_t section)
{
    SECTION *s = sect_get(section);
    return s ? s->limit : ivl_all();
}

IVL section_size(int16_t section)
{
    SECTION *s = sect_get(section);
    return s ? sect_size_range(s->flow.end) : ivl_all();
}

int section_absolute(int16_t section)
{
    SECTION *s = sect_get(section);
    return s && (s->flags & SECT_ABSOLUTE);
}

EXPR_N *section_start(int16_t section)
{
    // The test for a positive number comes before the cast, which would turn a negative section
    // into a huge index.
    MUFOM *l = section > 0 ? mufom_find('L', (uint32_t)section) : nullptr;
    return l ? sym_of(l)->value : nullptr;
}

int32_t section_align(int16_t section)
{
    SECTION *s = sect_get(section);
    return s ? (int32_t)s->align : 0;
}

int16_t section_class(int16_t section)
{
    return (int16_t)sym_section_class(section);
}

int range_analysis(EXPR_N *tree, XR_RANGE *out)
{
    VALUE_RANGE r = xr_analyse(tree, 0, nullptr);
    // The result is filled in even when the return value is 0.
    out->kind = r.kind;
    out->section = r.section;
    out->cls = (uint32_t)r.cls;
    return r.kind != XR_NONE;
}

} // namespace

void sym_engine_setup(void)
{
    ins_name_expr = name_expr;
    sym_range_analysis = range_analysis;
    xr_services.symbol = symbol;
    xr_services.section_range = section_range;
    xr_services.section_size = section_size;
    xr_services.section_absolute = section_absolute;
    xr_services.section_start = section_start;
    xr_services.section_align = section_align;
    xr_services.section_class = section_class;
}
