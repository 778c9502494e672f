// Calls and the placing of return values.
#include "cg.h"
#include "t_out.h"
#include "t_regdef.h"

namespace {

SYMENT* callee(const snode* n) {
  const TNODE* a = cg_tree(n, n->sn_res);
  if (!a || (a->t_op != tCALL && a->t_op != tICALL)) a = static_cast<const TNODE*>(n->sn_src);
  if (!a || (a->t_op != tCALL && a->t_op != tICALL)) return nullptr;
  const TNODE* f = a->t_left;
  if (f && f->t_op == tADDR) f = f->t_left;
  return f && (f->t_op == tNAME || f->t_op == tVARDEST) ? f->t_value.sym : nullptr;
}

}  // namespace

// A structure result of a size a register could hold that comes back
// through the hidden pointer all the same (two bytes aligned to one): the
// row that takes it in its frame slot.
int pt_struct_result_by_pointer(snode* n) {
  const TNODE* t = cg_tree(n, n->sn_res);
  const SYMENT* tag = t && t->t_value.sym ? t->t_value.sym->se_tag : nullptr;
  const int32_t bits = cg_bits(n, n->sn_res);
  return bits <= 64 && rg_result_by_pointer(callee(n), nullptr, tag, bits) ? 2 : 0;
}

void pg_call(snode* n) {
  if (n->sn_op1) {
    gc_instr(n, I_calli, "1;r");
    return;
  }
  SYMENT* fn = callee(n);
  FATTR* fa = fn ? tif_function_attributes(fn) : nullptr;
  if (fa && (fa->fa_tflags & 8)) {
    fn->se_flags &= ~SF_USED;
    gc_instr(n, I_syscall, "C;r", static_cast<int32_t>(fa->fa_sysno));
    return;
  }
  gc_instr(n, I_callg, "S;r", fn);
}

void pg_call_struct(snode* n) {
  gc_stack_address(n, n->sn_res, RD_A0 + 4);
  pg_call(n);
}
