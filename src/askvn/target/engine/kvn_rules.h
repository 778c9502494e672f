// Korvane target rules that the instruction tables and the matcher call:
// the form condition builders and operand fix-ups, and what they read of
// the target state (FPU flag, CPU-defect checks).
#ifndef ASKVN_KVN_RULES_H
#define ASKVN_KVN_RULES_H

#include <cstdint>

struct EXPR_N;
struct MSG_OBJ;

// Where the form warnings go: the statement being matched.
struct KVN_WARN_SITE {
    MSG_OBJ *msgs;
    uint32_t pos;
};
extern KVN_WARN_SITE kvn_warn_site;

EXPR_N *kvn_check_dmu_lfi(EXPR_N *e);
EXPR_N *kvn_check_cor10(EXPR_N *e);
EXPR_N *kvn_push_defect_state(int index);
EXPR_N *kvn_push_cor6_state(void);
EXPR_N *kvn_push_fpu_flag(void);

EXPR_N *kvn_fix_negate(EXPR_N *operand);
EXPR_N *kvn_fix_call_target(EXPR_N *operand);
// The section that the call-target fix-up measures from.
extern int16_t kvn_fix_section;

#define KVN_COND(name) EXPR_N *name(EXPR_N **slots)
KVN_COND(kvn_cond_lfi_1);
KVN_COND(kvn_cond_lfi_2);
KVN_COND(kvn_cond_lfi_3);
KVN_COND(kvn_cond_lfi_4);
KVN_COND(kvn_cond_lfi_5);
KVN_COND(kvn_cond_lfi_6);
KVN_COND(kvn_cond_lfi_7);
KVN_COND(kvn_cond_lfi_8);
KVN_COND(kvn_cond_lfi_const_1);
KVN_COND(kvn_cond_lfi_const_2);
KVN_COND(kvn_cond_lfi_const_3);
KVN_COND(kvn_cond_cor10_lfi_1);
KVN_COND(kvn_cond_cor10_lfi_2);
KVN_COND(kvn_cond_cor10_1);
KVN_COND(kvn_cond_cor10_2);
KVN_COND(kvn_cond_cor10_3);
KVN_COND(kvn_cond_cor10_4);
KVN_COND(kvn_cond_cor10_5);
KVN_COND(kvn_cond_cor10_6);
KVN_COND(kvn_cond_cor10_7);
KVN_COND(kvn_cond_cor6);
KVN_COND(kvn_cond_fpu_1);
KVN_COND(kvn_cond_fpu_2);
KVN_COND(kvn_cond_fpu_3);
KVN_COND(kvn_cond_fpu_4);
KVN_COND(kvn_cond_fpu_5);
#undef KVN_COND

#endif
