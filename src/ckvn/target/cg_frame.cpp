// Function entry and exit, jumps, labels, the debug pseudo-operations and
// the marker: the nodes that frame a function and steer control flow.  The
// entry emitter fixes the frame layout that every stack operand uses.
#include "cg.h"
#include "fnode.h"
#include "frame.h"
#include "regset.h"
#include "rg_pseudo.h"
#include "rgutil.h"
#include "t_out.h"
#include "t_pipe.h"
#include "t_regdef.h"

int32_t out_area_size;
int32_t frame_pad_size;
int32_t final_frame_size;
int32_t exit_count;
bool lower_saved;

namespace {

// Whether the entry of the current interrupt function saved the lower context.
bool entry_saved_lower;

int interrupt_kind(FATTR** attr = nullptr) {
  FATTR* fa = tif_current_function ? tif_function_attributes(tif_current_function) : nullptr;
  if (attr) *attr = fa;
  return fa ? static_cast<int>(fa->fa_tflags & 3) : 0;
}

void exit_sequence() {
  ++exit_count;
  FATTR* fa = nullptr;
  int kind = interrupt_kind(&fa);
  if (kind == 0) {
    gc_instr(nullptr, I_ret16, "");
    return;
  }
  // The used registers are consumed as they are asked for: the exits
  // restore what the entry saved instead of asking again.
  if (exit_count == 1 && entry_saved_lower) lower_saved = true;
  if (lower_saved) gc_instr(nullptr, I_rslcx, "");
  gc_instr(nullptr, I_rfe16, "");
  if (kind == 2) {
    ph_flush();
    tsect_switch(TS_INTVEC, 0, -1);
  }
}

}  // namespace

// The walk over the used registers is run to its end and then replayed to
// its end, so that the next function's question starts a walk of its own
// (a walk left half done answered the next interrupt function "no").
int pg_uses_lower_context() {
  regset visited;
  rs_clear(&visited);
  bool used = false;
  while (rg_next_used_reg(&visited, &rd_class_sets[RD_LOWER]) != 0) used = true;
  while (rg_next_used_reg(&visited, &rd_class_sets[RD_LOWER]) != 0) {
  }
  return used;
}

void pg_entry(snode* n) {
  em_defect_reset();
  int32_t size = frame_locals_size();
  int32_t area = 0;
  SYMENT* fn = tif_current_function;
  if (fn && (fn->se_flags & SF_CALLS)) {
    for (snode* p = n; p; p = p->sn_succ) {
      if (p->sn_opr == tCALL) {
        int32_t s = gu_stack_args_size(p);
        if (s > area) area = s;
      }
      // An argument stored in the outgoing area where it was computed.
      if (const sn_slot* r = p->sn_res ? sn_rec(p, p->sn_res) : nullptr; r && r->ss_wreg && r->ss_wreg->wr_argoff) {
        int32_t s = r->ss_wreg->wr_argoff - 1 + gu_param_bytes(r->ss_wreg->wr_bits);
        if (s > area) area = s;
      }
    }
    area = (area + 3) & ~3;
    size += area;
    frame_arg_area(area);
  }
  out_area_size = area;
  size = (size + 3) & ~3;
  int32_t pad = 0;
  if (tpragma_defect_flag(5)) pad = (16 - size % 16) % 16;
  else if (size % 8 == 4) pad = 4;
  if (pad) {
    frame_alloc_local(pad);
    size += pad;
  }
  frame_pad_size = pad;
  final_frame_size = size;
  frame_add_saved(0);
  frame_set_local_base();

  FATTR* fa = nullptr;
  int kind = interrupt_kind(&fa);
  if (kind == 1) {
    tsect_switch(TS_INTVEC, 0, fa->fa_intno);
    gc_instr(nullptr, I_movh_a, "RSh#;0", RD_A0 + 12, fn);
    gc_instr(nullptr, I_lea, "RR*Sl;0", RD_A0 + 12, RD_A0 + 12, fn);
    gc_instr(nullptr, I_ji, "R;0", RD_A0 + 12);
    ph_flush();
    tsect_switch(TS_INTVEC, 0, -1);
    tif_function_section();
  } else if (kind == 2) {
    tsect_switch(TS_INTVEC, 0, fa->fa_intno);
  } else {
    tif_function_section();
  }
  tif_function_head();
  gc_instr(nullptr, I_SYMBOL, "S", fn);
  if (tpragma_defect_flag(9)) {
    gc_instr(nullptr, I_dsync, "");
    if (tpragma_defect_flag(6)) gc_instr(nullptr, I_nop, "");
  }
  // A frame above 0x8000 bytes is taken off sp through d2: an interrupt
  // function then uses the lower context and saves it, or the interrupted
  // code would find d2 changed.
  if (size > 0x8000) rs_set(&rg_used_regs, RD_D0 + 2);
  entry_saved_lower = kind && pg_uses_lower_context();
  if (entry_saved_lower) gc_instr(nullptr, I_svlcx, "");
  if (size == 0) {
  } else if (size < 256) {
    gc_instr(nullptr, I_sub16_a, "RC", RD_SP, size);
  } else if (size <= 0x8000) {
    gc_instr(nullptr, I_lea, "RR*C", RD_SP, RD_SP, -size);
  } else {
    gc_load_const(nullptr, RD_D0 + 2, -(size / 4));
    gc_instr(nullptr, I_addsc_a, "RRRC", RD_SP, RD_SP, RD_D0 + 2, 2);
  }
  rg_pseudo_soff(0, 0);
  exit_count = 0;
  lower_saved = false;
}

void pg_exit(snode*) { exit_sequence(); }

void pg_jump(snode* n) {
  snode* label = n->sn_links ? n->sn_links[0].lk_node : nullptr;
  if (!label)
    for (snode* p = n->sn_succ; p; p = p->sn_succ)
      if (sn_is_label(p) && p->sn_label == n->sn_label) {
        label = p;
        break;
      }
  snode* p = label;
  while (p && sn_is_label(p)) p = p->sn_succ;
  while (p && p->sn_opr == OPR_LABEL) p = p->sn_succ;
  if (p && p->sn_opr == OPR_EXIT) {
    exit_sequence();
    return;
  }
  gc_instr(n, I_j, "r");
}

void pg_label(snode* n) { gc_instr(n, I_LABEL, "0"); }

void pg_debug_pseudo(snode* n) {
  FNODE* f = static_cast<FNODE*>(n->sn_src);
  switch (n->sn_opr) {
    case OPR_DBG_FILE:
      if (f) rg_pseudo_file(f->f_target.ptr, f->f_sub);
      break;
    case OPR_DBG_SCOPE:
      if (f && (f->f_label < 3 || f->f_target.node)) rg_pseudo_scope(f->f_label, f->f_tree.ptr, f->f_line);
      break;
    case OPR_DBG_LOCAL:
      rg_debug_var_location(n);
      break;
    case OPR_PRAGMA:
      // Extensions held back must be out before the pragma: inline assembly
      // after it may read the registers.
      tpipe_ext_release();
      if (f) {
        rg_pseudo_pragma(f->f_sub, static_cast<const char*>(f->f_target.ptr), f->f_tree.arg);
        if (f->f_sub == 3 || f->f_sub == 4) inasm_scratch_regs(n);
      }
      break;
    default:
      break;
  }
}

void pg_marker(snode*) { gc_instr(nullptr, I_dummy, "C", 1); }
