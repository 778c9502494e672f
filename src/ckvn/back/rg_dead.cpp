// Pass 2, after the live ranges: moves get their final operation, and what
// the counts show to be dead goes: definitions never used, write-backs not
// needed and if/else shapes with empty arms.  Nodes are taken out by
// rg_delete_node, which keeps the live ranges and the label links right.
#include "op_cse.h"
#include "opt.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"
#include "tree.h"

#include <unordered_set>
#include <vector>

namespace {
bool touches(const sn_slot* r) { return r && (r->ss_flags & SS_TOUCH); }

// The first record (from the end of the list) that holds a value whose
// use was removed becomes the value's last node again.  The values are
// collected and marked together in one walk (rg_mark_last_nodes), so that
// deleting many nodes costs one pass over the list, not one per node.
std::vector<workreg*> last_pending;

void mark_last(workreg* w) { last_pending.push_back(wreg_ref(w)); }

void unlink_from_label(snode* node) {
  snode* label = node->sn_links ? node->sn_links[0].lk_node : nullptr;
  if (!label || !label->sn_links) return;
  snode_link* t = label->sn_links;
  int filled = t[0].lk_label;
  for (int k = 0; k < filled; k++) {
    if (t[k].lk_node != node) continue;
    for (int m = k; m + 1 < filled; m++) t[m].lk_node = t[m + 1].lk_node;
    t[filled - 1].lk_node = nullptr;
    t[0].lk_label = filled - 1;
    break;
  }
  int left = t[0].lk_label;
  if (left == 0 || (left == 1 && t[0].lk_node == label->sn_pred && sn_is_label(label))) rg_delete_node(label);
}

bool register_variable(const workreg* w) {
  if (!w || !w->wr_node || (w->wr_node->op != tNAME && w->wr_node->op != tVARDEST) || !w->wr_node->tree) return false;
  const SYMENT* s = w->wr_node->tree->t_value.sym;
  if (!s) return false;
  uint8_t cls = s->se_class & 0x0f;
  if (cls != SC_AUTO && cls != SC_REGISTER) return false;
  if (ex_volatile_object(s) || (s->se_flags & SF_MEMORY)) return false;
  return true;
}

bool variable_value(const workreg* w) {
  return w && w->wr_node && (w->wr_node->op == tNAME || w->wr_node->op == tVARDEST);
}

// A load of a volatile variable is an access in its own right: it stays
// even when nothing reads the value (a hardware register read to clear it).
// A pointer variable is volatile by the qualifier written after its '*'
// (int * volatile p), not by what it points to.
bool volatile_load(const workreg* w) {
  const TNODE* t = w && w->wr_node && w->wr_node->op == tNAME ? w->wr_node->tree : nullptr;
  const SYMENT* s = t ? t->t_value.sym : nullptr;
  if (!s || !ex_volatile_object(s)) return false;
  return (s->se_type.td_decl & 3) != DL_PTR || t->t_type.td_decl == s->se_type.td_decl;
}

// A comma's value: the comma node, or the move that hands the value of its
// right operand on as the comma's (pass 1 writes a comma whose value is
// wanted so).
bool comma_value(int op, const workreg* w) {
  return op == tCOMMA || (op == tASSIGN && w && w->wr_node && w->wr_node->op == tCOMMA);
}

// Definitions whose last use went with a deleted node, while rg_lifetimes
// runs: they are looked at again once its walk is over.
std::vector<snode*> dead_pending;
bool collecting;
}  // namespace

void rg_note_dead_definition(snode* node) {
  if (collecting) dead_pending.push_back(node);
}

void rg_delete_node(snode* node) {
  if (!node || (node->sn_flags & SN_DELETING)) return;
  int op = node->sn_opr;
  if (op == OPR_ENTRY || op == tCALL || op == tICALL || (op >= 140 && op <= 161) || op == OPR_END_MARK) return;
  node->sn_flags |= SN_DELETING;
  if (op == OPR_LOOP_HEAD && node->sn_succ && node->sn_succ->sn_opr == OPR_LOOP_COUNT) rg_delete_node(node->sn_succ);
  for (unsigned i = 1; i < node->sn_max; i++) {
    sn_slot* r = sn_rec(node, i);
    if (!r) continue;
    if (touches(r) && r->ss_wreg) {
      workreg* w = wreg_ref(r->ss_wreg);
      br_forget(i, node);
      rg_scan_value(i, node, 2, w);
      sn_drop(node, i);
      mark_last(w);
      wreg_release(&w);
    }
    sn_drop(node, i);
  }
  if (sn_is_jump(node) || (op == OPR_LOOP_END && node->sn_label)) unlink_from_label(node);
  std::erase(dead_pending, node);
  br_forget_node(node);
  int stage = rg_pass_stage;
  rg_pass_stage = 0;  // the ranges were corrected above
  sn_remove(node);
  rg_pass_stage = stage;
}

void rg_mark_last_nodes() {
  if (last_pending.empty()) return;
  std::unordered_set<const workreg*> open(last_pending.begin(), last_pending.end());
  for (snode* n = rg_last; n; n = n->sn_pred) {
    n->sn_flags &= static_cast<uint16_t>(~SN_SCANNED);
    for (unsigned i = 1; i < n->sn_max && !open.empty(); i++)
      if (sn_slot* r = sn_rec(n, i); r && open.erase(r->ss_wreg)) r->ss_flags |= SS_LAST;
  }
  for (workreg*& w : last_pending) wreg_release(&w);
  last_pending.clear();
}

namespace {

// Deletes the node when its definition is dead (a constant load never
// used, or a move, conversion, comma, initialisation, string or variable
// node by the rules below); answers the node to look at next.
snode* drop_if_dead(snode* n, snode* next) {
  sn_slot* res = sn_rec(n, n->sn_res);
  sn_slot* op1 = sn_rec(n, n->sn_op1);
  // An argument stored in the outgoing area is read by its call, which
  // holds no record of it.
  bool unused = res && n->sn_res && (res->ss_flags & SS_WRITE) && res->ss_uses == 0 &&
                !(res->ss_wreg && res->ss_wreg->wr_argoff);
  if (n->sn_opr == tICON && unused) {
    rg_delete_node(n);
    return next;
  }
  int op = n->sn_opr;
  bool candidate = op == tASSIGN || op == tCONV || op == tCOMMA || op == tINIT || op == tSTRING ||
                   op == tVARDEST || op == tNAME;
  if (candidate) {
    workreg* w = res ? res->ss_wreg.get() : nullptr;
    bool dead = op == tVARDEST || op == tSTRING;
    if (!dead && unused) {
      const TNODE* origin = w && w->wr_node ? w->wr_node->tree : nullptr;
      dead = (op != tNAME && register_variable(w) && rg_opt_c()) || (n->sn_flags & SN_ALLOC_COPY) ||
             (op == tNAME && variable_value(w) && !volatile_load(w)) || (comma_value(op, w) && !variable_value(w)) ||
             (origin && origin->t_op == tICON) || op == tCONV ||
             (op == tASSIGN && origin && origin->t_op == tQUEST);
    }
    if (dead) {
      const ENOD* e = w ? w->wr_node : nullptr;
      if (op == tASSIGN && e && e->op == tVARDEST && !(n->sn_flags & SN_ALLOC_COPY) && op1 && op1->ss_uses != 0) {
        // The variable's value stays in the operand's slot: the node tells
        // the debugger where it is now.
        n->sn_opr = OPR_DBG_LOCAL;
        n->sn_src = e->tree;
        op1->ss_flags &= static_cast<uint16_t>(~SS_READ);
        if (op1->ss_wreg && op1->ss_wreg->wr_reads > 0) op1->ss_wreg->wr_reads--;
        unsigned r = n->sn_res;
        rg_scan_value(r, n, 2, nullptr);
        sn_drop(n, r);
        n->sn_res = 0;
        n->sn_label = n->sn_op1;
        n->sn_op1 = 0;
        n->sn_op3 = 0;
      } else if (next && next->sn_opr == OPR_WRITE_BACK && next->sn_op1 == n->sn_res &&
                 sn_rec(next, n->sn_res) && sn_rec(next, n->sn_res)->ss_uses == 0) {
        rg_delete_node(next);
        next = n->sn_succ;
      } else {
        rg_delete_node(n);
      }
    }
  }
  return next;
}

}  // namespace

void rg_lifetimes() {
  collecting = true;
  for (snode* n = rg_first; n;) {
    snode* next = n->sn_succ;
    n->sn_flags &= static_cast<uint16_t>(~(SN_DELETING | SN_SCANNED));
    sn_slot* res = sn_rec(n, n->sn_res);
    sn_slot* op1 = sn_rec(n, n->sn_op1);
    // Final operation of a move.
    if (n->sn_opr == tASSIGN) {
      if (res && (res->ss_flags & SS_ADDR)) {
        n->sn_opr = tLREF;
      } else if (op1 && (op1->ss_flags & SS_ADDR)) {
        n->sn_opr = tREF;
      } else if (n->sn_op2) {
        std::swap(n->sn_op1, n->sn_op2);
        n->sn_opr = tNAME2DEST;
      }
    }
    n = drop_if_dead(n, next);
  }
  // A deletion took the last use of a definition that the walk had passed
  // (the comma that held the loop count's statement value held the only
  // reads of the final index and of the count's copy): the definition is
  // looked at again, and so on as deletions free more.
  while (!dead_pending.empty()) {
    snode* n = dead_pending.back();
    dead_pending.pop_back();
    drop_if_dead(n, n->sn_succ);
  }
  collecting = false;
  // Empty if/else: branch, jump, label reached by jumps, NOP, label.
  for (snode* n = rg_last; n;) {
    snode* prev = n->sn_pred;
    snode* nop = prev;
    snode* lj = nop ? nop->sn_pred : nullptr;
    snode* jump = lj ? lj->sn_pred : nullptr;
    snode* branch = jump ? jump->sn_pred : nullptr;
    if (n->sn_opr == OPR_LABEL && nop && nop->sn_opr == OPR_NOP && lj && lj->sn_opr == OPR_LABEL_JUMPED && jump &&
        jump->sn_opr == OPR_JUMP && branch && branch->sn_opr == OPR_BRANCH_FALSE && branch->sn_links &&
        branch->sn_links[0].lk_node == lj && jump->sn_links && jump->sn_links[0].lk_node == n) {
      prev = branch->sn_pred;
      rg_delete_node(branch);
      rg_delete_node(jump);
    }
    n = prev;
  }
}
