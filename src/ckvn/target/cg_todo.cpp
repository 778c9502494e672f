// Rows whose emitters are not written yet emit nothing; their predicates refuse.
#include "cg.h"

int pt_sw_jumptab_large(snode*) { return 0; }
int pt_sw_jumptab_small(snode*) { return 0; }
int pt_sw_linear(snode*) { return 0; }
int pt_sw_lookup(snode*) { return 0; }
void bi_emit(snode*) {}
void bi_emit_const_args(snode*) {}
void sw_emit_jumptab(snode*) {}
void sw_emit_linear(snode*) {}
void sw_emit_lookup(snode*) {}
