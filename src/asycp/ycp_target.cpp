// YCP target set-up and expression rules: the hook routines behind the
// target-hook table except the instruction encoder.
#include <cstring>
#include <deque>

#include "asycp.h"
#include "ycp_tables.h"

namespace asycp {

// Supplies the YCP side of the assembler's target hooks: ycp_setup stores the routines below,
// together with the encoder ycp_iasm, in tfuncs. ycp_iinit then enters instructions, registers,
// directives and keywords as symbol rows; one instruction's format depends on ycp_cpu, so the CPU
// has to be chosen before it runs. Expressions go through ycp_eval, which has the operand types
// checked first and then copies the outcome from g_pend and pending_auxreloc into the left
// operand. Those two are shared state, valid only until the next check.
int ycp_cpu = 5;
uint32_t elf_flags = 0;
int op_priority[121];
uint32_t fill_word = 0;
uint32_t reloc_type_set = 0;

namespace {

const char *const kTypeNames[15] = {"error", "constant", "float", "register", "text",
                                    "data",  "bss",      "instruction", "undefined", "macro",
                                    "predec", "conreg",  "postinc", "regreg", "direct"};
// Indexed by the rel code; 5 and 6 both give 8, so the mapping cannot be reversed.
const int kRel2Ex[7] = {0, 1, 4, 5, 6, 8, 8};

// A deque, because sym_link_row is handed pointers to its elements: emplace_back leaves existing
// elements where they are, while a vector would move them as it grows.
std::deque<SymEntry> g_rows;

// The pending result of the last type check.
struct Pending {
    int8_t type = 0;
    int8_t rel = 0;
    int32_t rsect = 0;
    int32_t sect = 0;
    SymEntry *vsym = nullptr;
} g_pend;

int ycp_tinit() {
    fill_word = 0;
    sdi_mode = 1;
    reloc_type_set = 0x70;
    return 0;
}

void ycp_priinit() {
    for (int i = 0; i < 121; i++)
        op_priority[i] = kOperatorPriorities[i];
}

// A word that names a known CPU is consumed by setting its argv slot to null, so any later scan of
// argv must tolerate null entries, as this one does. "-cpu=zelm1" and "-zelm1" both look up
// "zelm1"; an unknown name leaves the word in place.
void ycp_tflags(int argc, char **argv) {
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        if (!w || w[0] != '-')
            continue;
        const char *name = nullptr;
        if (gen_hasprefix(w, "-cpu="))
            name = w + 5;
        else if (gen_hasprefix(w, "-zelm") || gen_hasprefix(w, "-falda"))
            name = w + 1;
        if (name && ycp_cpu_select(name))
            argv[i] = nullptr;
    }
    elf_flags = 0x1000000;
}

void ycp_thelp() {
    for (const char *l : kTargetHelpLines)
        help_line_add(l);
}

SymEntry &new_row(const char *name, int8_t type, uint32_t w0, uint32_t w1) {
    g_rows.emplace_back();
    SymEntry &r = g_rows.back();
    r.name = name;
    r.val.type = type;
    r.val.w0 = w0;
    r.val.w1 = w1;
    // Both value words count as defined from the start, so rows are usable in pass 1.
    r.val.flags = F_V1D | F_V2D;
    r.val.rel = R_ABS;
    r.obj_index = -1;
    return r;
}

void ycp_iinit() {
    static const char *const regs[8] = {"r0", "r1", "r2", "r3", "r4", "r5", "r6", "r7"};
    for (const InsnRow &r : kInsnRows) {
        int format = r.format;
        // The format stored in w0 is what ycp_iasm uses to index kFormats, so this swap changes
        // the operands accepted for opcode 0xFC00. It applies to the default CPU, 5, as well.
        if ((ycp_cpu == 4 || ycp_cpu == 5) && r.opcode == 0xFC00)
            format = 19;
        sym_link_row(&new_row(r.name, T_INSN, uint32_t(format), r.opcode));
    }
    for (int i = 0; i < 8; i++)
        sym_link_row(&new_row(regs[i], T_REG, uint32_t(i), 0));
    for (const DirectiveRow &d : kDirectiveRows)
        sym_link_row(&new_row(d.name, T_DIRECTIVE, uint32_t(d.code), 0));
    sym_link_row(&new_row(".", T_UNDEF, 0, 0));
    for (const KeywordRow &k : kKeywordRows)
        sym_link_row(&new_row(k.name, T_CONST, uint32_t(k.value), uint32_t(k.cls)));
    sym_link_row(&new_row(kPreviousRow.name, T_DIRECTIVE, uint32_t(kPreviousRow.code), 0));
    // Given as source text, so the macro is an ordinary one: it emits two halfwords, the page part
    // of pg or'ed with [xx], then the text part of pc.
    inject_source(".macro .initr7 pc pg xx\n.hword %page(pg)|[xx]\n.hword %text(pc)\n.endm\n");
}

// Returns 1 and leaves the result's attributes in g_pend, or 0 if the pair is refused. The rules
// look at the operands in one order only: 4 + label fails at first and passes when ycp_eval tries
// again with the two swapped, which also makes the label the source of the relocation and section.
int ycp_typecheck(int op, ExprValue *l, ExprValue *r) {
    g_pend.rel = l->rel;
    g_pend.rsect = l->rsect;
    g_pend.sect = l->sect;
    g_pend.vsym = l->vsym;
    // A pending TOK_PAGE or TOK_TEXT outlives the retry with swapped operands; anything else is
    // replaced by the left operand's mark.
    if (pending_auxreloc != TOK_PAGE && pending_auxreloc != TOK_TEXT)
        pending_auxreloc = l->auxreloc;
    // In pass 1 the symbol may still be defined further on, so any right operand will do; in pass
    // 2 only the constant case near the end accepts it.
    if (l->type == T_UNDEF && pass == 1) {
        g_pend.type = T_UNDEF;
        return 1;
    }
    if (l->type == T_CONST && r->type == T_CONST) {
        // External plus number passes; number plus external is refused here and passes once
        // swapped.
        if (l->rel != r->rel && r->rel != R_ABS)
            return 0;
        g_pend.type = T_CONST;
        return 1;
    }
    if (l->type >= 1 && l->type <= 6 && (op == TOK_PLUS || op == TOK_MINUS)) {
        if (r->type == T_CONST && r->rel == R_ABS) {
            g_pend.type = l->type;
            g_pend.sect = l->sect;
            return 1;
        }
        // The difference of two addresses is a number only within one
        // section; across sections it has no value here.
        if (r->type == l->type && op == TOK_MINUS &&
            (!is_section_type(l->type) || l->sect == r->sect)) {
            // Labels at 0x120 and 0x100 in one section differ by the plain number 0x20, whatever
            // address the section gets, so relocation and symbol are dropped.
            g_pend.type = T_CONST;
            g_pend.rel = R_ABS;
            g_pend.vsym = nullptr;
            return 1;
        }
    }
    // Reached by the operators other than plus and minus, among others: the type becomes constant,
    // but the relocation copied on entry stays.
    if ((l->type == T_TEXT || l->rel != R_ABS) && r->type == T_CONST) {
        g_pend.type = T_CONST;
        return 1;
    }
    if (l->type == T_UNDEF && r->type == T_CONST) {
        g_pend.type = T_UNDEF;
        return 1;
    }
    return 0;
}

// The result replaces *l; *r is only an input, apart from the page masking.
int ycp_eval(int op, ExprValue *l, ExprValue *r, const Token *tok) {
    if (op == TOK_LPAREN) {
        if (l->type != T_CONREG && l->type != T_REGREG && r->type == T_REG) {
            // For 8(r3) the left operand becomes T_CONREG with w0 = 8 and w1 = 3; for r1(r2) it
            // becomes T_REGREG. F_V2D then tells whether the register in w1 is defined.
            l->type = l->type == T_REG ? T_REGREG : T_CONREG;
            l->w1 = r->w0;
            l->flags = (r->flags & F_V1D) ? (l->flags | F_V2D) : (l->flags & ~F_V2D);
            return 0;
        }
        diag_at_token("can't combine these types for addressing", tok);
    }
    // Reduced to the page base before the arithmetic, so 0x12345 takes part as 0x2300.
    if (l->auxreloc == TOK_PAGE)
        l->w0 &= 0xFF00u;
    if (r->auxreloc == TOK_PAGE)
        r->w0 &= 0xFF00u;
    if (!hook_typecheck(op, l, r) && !hook_typecheck(op, r, l))
        diag_at_token("type clash", tok);
    // Even when only the swapped check passed, the values are combined in the order written.
    l->w0 = eval_int(op, l->w0, r->w0, tok);
    bool def = (l->flags & F_V1D) && (r->flags & F_V1D);
    l->flags = def ? (l->flags | F_V1D) : (l->flags & ~F_V1D);
    l->type = g_pend.type;
    l->rel = g_pend.rel;
    l->rsect = g_pend.rsect;
    l->auxreloc = pending_auxreloc;
    l->sect = g_pend.sect;
    l->vsym = g_pend.rel == R_ABS ? nullptr : g_pend.vsym;
    return 0;
}

// Types outside the table print as "?".
const char *ycp_exnames(int type) { return (type >= 0 && type < 15) ? kTypeNames[type] : "?"; }

int ycp_rel2ex(int rel) { return (rel >= 0 && rel < 7) ? kRel2Ex[rel] : 0; }

void ycp_eprint(const ExprValue *v) {
    if (!v) {
        std::printf("<null>\n");
    } else {
        std::printf("Pass %d: %5d %5d %-10.10s", pass, int32_t(v->w0), int32_t(v->w1),
                    ycp_exnames(v->type));
        std::printf(" v1d=%d v2d=%d un=%d ext=%d rel=%d ai=%d auxreloc=%d\n",
                    (v->flags >> 13) & 1, (v->flags >> 14) & 1, (v->flags >> 15) & 1,
                    (v->flags >> 16) & 1, int(v->rel), (v->flags >> 23) & 1, v->auxreloc);
    }
    std::fflush(stdout);
}

} // namespace

// Returns whether the name is known, not whether the CPU changed: entries with -1 are accepted and
// leave ycp_cpu as it was.
bool ycp_cpu_select(const char *name) {
    static const struct {
        const char *name;
        int cpu;
    } cpus[] = {{"kq52bx", 0},    {"faldab", 0}, {"kq7m41", 1}, {"kq8403", 2},
                {"zelm1", 2},     {"vendrelxt", 3}, {"kq7m42", 4}, {"faldad", 5},
                {"faldaa", -1},   {"zelmlite", -1}};
    for (const auto &c : cpus)
        if (std::strcmp(c.name, name) == 0) {
            if (c.cpu >= 0)
                ycp_cpu = c.cpu;
            return true;
        }
    return false;
}

void ycp_setup() {
    tfuncs.eprint = ycp_eprint;
    tfuncs.iasm = ycp_iasm;
    tfuncs.priinit = ycp_priinit;
    tfuncs.typecheck = ycp_typecheck;
    tfuncs.eval = ycp_eval;
    tfuncs.vms_tflags = [](int) { return 0; };
    tfuncs.thelp = ycp_thelp;
    tfuncs.tinit = ycp_tinit;
    tfuncs.tinit1 = [] {};
    tfuncs.tflags = ycp_tflags;
    // Unlike the do-nothing lambdas around it, this hook is null and must be tested before a call.
    tfuncs.file_pass_hook = nullptr;
    tfuncs.iinit = ycp_iinit;
    tfuncs.eval68addr = [](ExprValue *) {};
    tfuncs.eval386index = [](ExprValue *) {};
    tfuncs.expritem = [](ExprValue *v) { return v; };
    tfuncs.reglisttoint1 = [](ExprValue *v, int) { return v ? int(v->w0) : 0; };
    tfuncs.segdata = [](const char *s) { return s; };
    tfuncs.rel2ex = ycp_rel2ex;
    tfuncs.exnames = ycp_exnames;
    tfuncs.fixup_tokens = [](Stmt *) {};
}

} // namespace asycp
