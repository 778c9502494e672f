// The instruction engine's entries in the services of the core: the
// source pass hands it instruction statements, the item lists ask it for
// sizes and encodings.
#include "ins.h"

#include "asm.h"
#include "expr.h"
#include "flow.h"
#include "msg.h"
#include "parse.h"
#include "sect.h"

// Adapts the instruction engine to the service tables of the parser, source pass and flow code,
// which pass instructions as untyped pointers that the wrappers cast back to INSTR_REC.
// ins_install fills those tables and the engine's own hooks, and has to run before statements are
// assembled through them.
static IVL svc_size(void *instr) { return ins_size_range(static_cast<INSTR_REC *>(instr)); }
static int32_t svc_align(void *instr) { return ins_align(static_cast<INSTR_REC *>(instr)); }
static int32_t svc_cycles(void *instr) { return ins_cycle_count(static_cast<INSTR_REC *>(instr)); }

// Gives the finished word only for a simple record whose first variant fits 32 bits; a 48-bit one
// returns 0 and leaves both outputs untouched.
static int svc_final(void *instr, uint32_t *word, int32_t *bits)
{
    INSTR_REC *r = static_cast<INSTR_REC *>(instr);
    if (!ins_is_simple(r))
        return 0;
    ENC_RECORD *e = ins_variant_encoding(r, 0);
    if (enc_bits(e) > 32)
        return 0;
    *word = ins_first_word(r);
    *bits = enc_bits(e);
    return 1;
}

static void svc_release(void *instr) { ins_release(static_cast<INSTR_REC *>(instr)); }

static void svc_choose(void *instr, const TARGET_DESC *t, SECTION *s, int32_t address, int flag)
{
    ins_choose_variants(static_cast<INSTR_REC *>(instr), t, s, address, flag);
}

int16_t ins_section_index(const SECTION *s)
{
    return s ? s->index : 0;
}

// Takes over the caller's reference: ins_assemble_statement does not release the record after this
// call, so a refused one must be released here.
static int emit_record(int16_t section, uint32_t pos, int32_t sub_line, INSTR_REC *r)
{
    int result = sect_emit_instr(section, pos, sub_line, r);
    if (result < 0)
        ins_release(r);
    return result;
}

int kvn_expr_target_op(int mode, EXPR_N *node, DSTR *buf);

// A built-in function that the object module cannot carry is written as 0.
static void report_e241(void)
{
    MSG_OBJ *m = g_asm ? g_asm->msgs : nullptr;
    if (m)
        msg_assembling(m, msg_error_text(m, 241));
}

void ins_install(void)
{
    enc_report_e241 = report_e241;
    expr_env.target_op = kvn_expr_target_op;
    // Copied once, so g_asm must be set by now, while report_e241 looks it up at each report.
    if (g_asm)
        ins_messages = g_asm->msgs;
    ins_emit_record = emit_record;
    parse_services.ins_assemble_statement = ins_assemble_statement;
    src_services.ins_choose_variants = svc_choose;
    flow_services.instr_size = svc_size;
    flow_services.instr_align = svc_align;
    flow_services.instr_cycles = svc_cycles;
    flow_services.instr_final = svc_final;
    flow_services.instr_release = svc_release;
}
