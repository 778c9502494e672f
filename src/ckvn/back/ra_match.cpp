// Pattern-row choice: the first row of a node's list whose operand shape,
// sizes, aliasing, class tests, predicate and (in the register modes) the
// registers chosen so far accept the node.
#include <utility>

#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "ra.h"
#include "rgutil.h"
#include "t_regdef.h"
#include "tree.h"

namespace {

const regset k_empty{};

unsigned op_slot(const snode* n, int k) {
  switch (k) {
    case 1: return n->sn_op1;
    case 2: return n->sn_op2;
    case 3: return n->sn_op3;
    default: return n->sn_res;
  }
}

uint32_t row_code(const rd_row* r, int k) {
  switch (k) {
    case 1: return r->rd_op1;
    case 2: return r->rd_op2;
    case 3: return r->rd_op3;
    default: return r->rd_res;
  }
}

unsigned row_part(const rd_row* r, int k) {
  switch (k) {
    case 1: return rd_part_op1(r);
    case 2: return rd_part_op2(r);
    case 3: return rd_part_op3(r);
    default: return rd_part_res(r);
  }
}

// The code an 'O', 'P' or 'Q' names, else the code itself.
uint32_t named_code(const rd_row* r, uint32_t code) {
  if (code >= RC_OP1 && code <= RC_OP3) return row_code(r, static_cast<int>(code - RC_OP1) + 1);
  return code;
}

bool lies_in(int r, uint32_t code, int k) {
  const regset* s = rg_code_set(code);
  return rs_test(s, r) || rg_part_in_set(r, s, k);
}

bool has_pseudo(const regset* s) {
  for (int r = 52; r <= RD_VD; ++r)
    if (rs_test(s, r)) return true;
  return false;
}

bool is_sym_leaf(const TNODE* t) { return t && (t->t_op == tNAME || t->t_op == tVARDEST); }

}  // namespace

const regset* rg_code_set(uint32_t code) {
  if (code == 0 || code >= RC_CODES || (code >= RC_OP1 && code <= RC_OP3)) return &k_empty;
  return &rd_class_sets[code];
}

int rg_code_phase(uint32_t code) { return code < RC_CODES ? rg_classes[code].rc_kind & RC_PHASE : 0; }

// The pattern tables as the back end reads them (tests point these at
// tables of their own).
const uint16_t* rg_groups = rd_groups;
const rd_class* rg_classes = rd_classes;

const rd_row* rd_list_of(const snode* node) {
  unsigned g = rg_groups[node->sn_opr];
  if (g == 0 || g >= RD_GROUPS || node->sn_variant >= RD_VARIANTS) return nullptr;
  return rd_table[g][node->sn_variant];
}

const rd_row* rd_row_of(const snode* node) {
  const rd_row* l = node ? rd_list_of(node) : nullptr;
  if (!l || node->sn_row == SN_NO_ROW) return nullptr;
  for (unsigned i = 0; i < node->sn_row; ++i)
    if (l[i].rd_flags & RF_LAST) return nullptr;  // past the end of the list
  return &l[node->sn_row];
}

bool rd_tables_present() {
  if (!rg_groups) return false;
  for (int op = 0; op < 256; ++op)
    if (rg_groups[op]) return true;
  return false;
}

bool rg_part_in_set(int r, const regset* set, int k) {
  if (k < 1 || r <= 0 || r > RD_VD) return false;
  for (int R = 1; R <= RD_VD; ++R)
    if (rs_test(set, R) && rs_test(&rg_member_sets[R], r) && rg_reg_part(R, k) == r) return true;
  return false;
}

bool rg_row_arity(const snode* n, const rd_row* row) {
  for (int k = 1; k <= 4; ++k)
    if ((row_code(row, k) != 0) != (op_slot(n, k) != 0)) return false;
  return true;
}

bool rg_row_alias_ok(unsigned s1, unsigned s2, unsigned s3, const rd_row* row) {
  const unsigned k1 = rd_part_op1(row), k2 = rd_part_op2(row), k3 = rd_part_op3(row);
  if (s1 && s1 == s2 && row->rd_op2 != RC_OP1) return false;
  if (s1 && s1 == s3 && row->rd_op3 != RC_OP1) return false;
  if (s2 && s2 == s3 && row->rd_op3 != RC_OP2) return false;
  if (s1 && s1 != s2 && row->rd_op2 == RC_OP1 && k1 == k2) return false;
  if (s1 && s1 != s3 && row->rd_op3 == RC_OP1 && k1 == k3) return false;
  if (s2 && s2 != s3 && row->rd_op3 == RC_OP2 && k2 == k3) return false;
  return true;
}

int rg_size_class(int32_t bits) {
  for (int j = 0; j < RG_SIZE_CLASSES; ++j)
    if (rg_size_limits[j] >= bits) return j;
  return RG_SIZE_CLASSES - 1;
}

const regset* rg_size_set(int32_t bits, int is_unsigned) {
  // The condition register holds only values of one or two bits.  A
  // condition value (two bits) that a row writes into a register is 0 or 1
  // there, so it fits wherever a one-bit value does.
  static regset wide[RG_SIZE_CLASSES][2];
  const int c = rg_size_class(bits == 2 ? 1 : bits);
  const int u = is_unsigned ? 1 : 0;
  if (bits <= 2) return &rg_size_first[c][u];
  wide[c][u] = rg_size_first[c][u];
  rs_reset(&wide[c][u], RD_COND);
  return &wide[c][u];
}

bool rg_class_fits_size(const regset* set, int part, int32_t bits, int is_unsigned) {
  // A value wider than 64 bits (a structure) fits only the memory, stack
  // and constant forms of its size class, as in the group allocation that
  // follows the row choice: a row that names a register for it (a call's
  // result in d2) would leave that allocation an empty set.
  regset s = *set;
  if (part >= 1) {
    int r = rg_pick_reg(&rg_stack_regs, set, nullptr);
    int p = r ? rg_reg_part(r, part) : 0;
    rs_clear(&s);
    if (!p) return false;
    rs_set(&s, p);
  }
  return rs_intersects(&s, rg_size_set(bits, is_unsigned));
}

namespace {
bool size_fits_at(unsigned slot, snode* n, const rd_row* row, int k) {
  const uint32_t code = named_code(row, row_code(row, k));
  const regset* set = rg_code_set(code);
  if (code == RC_VOID) return true;
  if (rs_test(set, RC_VOID)) {
    regset rest = *set;
    rs_reset(&rest, RC_VOID);
    if (rs_empty(&rest)) return true;
  }
  const sn_slot* rec = sn_rec(n, slot);
  if (!rec || !rec->ss_wreg) return true;
  const workreg* w = rec->ss_wreg;
  return rg_class_fits_size(set, static_cast<int>(row_part(row, k)), w->wr_bits, !(w->wr_flags & WR_SIGNED));
}
}  // namespace

// A value may stand at two places of a node (a pointer stored through
// itself, n->r = n, is the address operand and the stored result): its size
// must fit the code of each place, not only of the first one found, or a row
// for a pair of registers passes for a single one and no register group is
// left for the value.
bool rg_row_size_ok(unsigned slot, snode* n, const rd_row* row) {
  if (slot == 0) return true;
  bool found = false;
  for (int j = 1; j <= 4; ++j)
    if (op_slot(n, j) == slot) {
      found = true;
      if (!size_fits_at(slot, n, row, j)) return false;
    }
  return found || size_fits_at(slot, n, row, 4);
}

bool rg_row_update_ok(snode* n, const rd_row* row) {
  const uint32_t rc = row->rd_res;
  if (!n->sn_res || rc < RC_OP1 || rc > RC_OP3) return true;
  const int k = static_cast<int>(rc - RC_OP1) + 1;
  if (!has_pseudo(rg_code_set(row_code(row, k)))) return true;
  const sn_slot* ro = sn_rec(n, op_slot(n, k));
  const sn_slot* rr = sn_rec(n, n->sn_res);
  if (!ro || ro->ss_uses != 0 || !rr) return false;
  const workreg* wo = ro->ss_wreg;
  const workreg* wr = rr->ss_wreg;
  if (!wo || !wr) return false;
  if ((wo->wr_flags ^ wr->wr_flags) & WR_COPY) return false;
  const TNODE* to = static_cast<const TNODE*>(wo->wr_node ? wo->wr_node->tree : nullptr);
  const TNODE* tr = static_cast<const TNODE*>(wr->wr_node ? wr->wr_node->tree : nullptr);
  if (to && to == tr) return true;
  if (is_sym_leaf(to) && is_sym_leaf(tr) && to->t_value.sym == tr->t_value.sym) return true;
  if (tr && to && tr->t_op == 31 && to->t_op == 75 && to->t_left && to->t_left == tr->t_right) {
    const ENOD* v = to->t_left->t_enod;
    if (v && (v->op == 74 || v->op == 66)) return true;
    if (v && v->op == 82 && v->left && v->left->op == 74) return true;
  }
  return false;
}

bool rg_row_regs_fit(snode* n, int r1, int r2, int r3, int rres, const rd_row* row, int mode,
                     bool* exchanged) {
  const uint32_t q1 = row->rd_op1, q2 = row->rd_op2, q3 = row->rd_op3, qr = row->rd_res;
  const int k1 = static_cast<int>(rd_part_op1(row)), k2 = static_cast<int>(rd_part_op2(row));
  const int k3 = static_cast<int>(rd_part_op3(row)), kr = static_cast<int>(rd_part_res(row));
  *exchanged = false;
  if ((row->rd_flags & RF_SWAP) && mode != 2 && rs_test(rg_code_set(q1), r2) &&
      rs_test(rg_code_set(q2), r1) && !(rs_test(rg_code_set(q2), r2) && rs_test(rg_code_set(q1), r1))) {
    *exchanged = true;
  } else {
    if (n->sn_op1 && r1 && !lies_in(r1, q1, k1)) return false;
    if (n->sn_op2 && r2) {
      if (q2 == RC_OP1) {
        if (!lies_in(r2, q1, k2)) return false;
      } else if (q2 == RC_OP3) {
        if (!lies_in(r2, q3, k2)) return false;
      } else if (q2 != RC_OP2) {
        if (!lies_in(r2, q2, k2)) return false;
      }
    }
  }
  if (n->sn_op3 && r3 && !lies_in(r3, q3, k3)) return false;
  if (n->sn_res && rres) {
    if (qr >= RC_OP1 && qr <= RC_OP3) {
      const int j = static_cast<int>(qr - RC_OP1) + 1;
      const uint32_t qj = row_code(row, j);
      const int rj = j == 1 ? r1 : j == 2 ? r2 : r3;
      const int kj = static_cast<int>(row_part(row, j));
      if (!(rs_test(rg_code_set(qj), rres) && (rj == 0 || rj == rres || kr != kj)) &&
          !rg_part_in_set(rres, rg_code_set(qj), kr))
        return false;
    } else if (!lies_in(rres, qr, kr)) {
      return false;
    }
  }
  return true;
}

int rg_test_par_check(int position, snode* n, const rd_row* row, unsigned slot) {
  int ans = 3;
  if (position == 0) {
    if (row->rd_pred) ans = row->rd_pred(n);
  } else if (position >= 1 && position <= 4) {
    uint32_t code = named_code(row, row_code(row, position));
    if (code < RC_CODES && rg_classes[code].rc_test) {
      // A class of memory or immediate operands is tested on the place the
      // operand would take; before the operand has one (the first choice of
      // a row) that is the pseudo register the value can live in, whatever
      // the class (narrowed to a class of the frame slot alone, every value
      // would seem to live in a frame slot, a global structure too).
      sn_slot* r = sn_rec(n, slot);
      const bool out = r && slot == n->sn_res && !(r->ss_flags & SS_ADDR);
      auto put = [&](uint8_t v) {
        if (out) r->ss_reg_out = v;
        else r->ss_reg_in = v;
      };
      const regset* set = rg_code_set(code);
      int guess = 0;
      if (r && (out ? r->ss_reg_out : r->ss_reg_in) == 0 && !rs_empty(set)) {
        bool pseudo = false;
        for (int q = 53; q <= 60 && !pseudo; ++q) pseudo = rs_test(set, q);
        if (pseudo) {
          guess = rg_memory_pseudo_reg(nullptr, slot, n);
          if (guess < 53 || !rs_test(set, guess)) guess = 0;
        }
      }
      if (guess) put(static_cast<uint8_t>(guess));
      ans = rg_classes[code].rc_test(slot, n);
      if (guess) put(0);
    }
  } else {
    er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "Wrong call to rg_test_par_check()", __LINE__, "back/ra_match.cpp");
    return 0;
  }
  if (ans == 0) n->sn_flags &= static_cast<uint16_t>(~SN_ROW_COND);
  if (ans == 1) n->sn_flags |= SN_ROW_COND;
  return ans;
}

int rg_match_row(snode* n, int mode) {
  const sn_slot* c = sn_rec(n, 0);
  auto reg_in = [&](unsigned s) {
    const sn_slot* r = sn_rec(n, s);
    return s && r ? r->ss_reg_in : 0;
  };
  const sn_slot* rr = sn_rec(n, n->sn_res);
  const int r1 = c->ss_reg_in ? c->ss_reg_in : reg_in(n->sn_op1);
  const int r2 = c->ss_reg_out ? c->ss_reg_out : reg_in(n->sn_op2);
  const int r3 = c->ss_xchg ? c->ss_xchg : reg_in(n->sn_op3);
  const int rres = c->ss_aux ? c->ss_aux : (n->sn_res && rr ? rr->ss_reg_out : 0);
  const rd_row* list = rd_list_of(n);
  if (!list) return SN_NO_ROW;
  const uint8_t saved = n->sn_row;
  int chosen = SN_NO_ROW;
  for (int k = 0; k < SN_NO_ROW; ++k) {
    const rd_row* row = &list[k];
    n->sn_row = static_cast<uint8_t>(k);
    bool next = !rg_row_arity(n, row) || !rg_row_alias_ok(n->sn_op1, n->sn_op2, n->sn_op3, row) ||
                !rg_row_size_ok(n->sn_op1, n, row) || !rg_row_size_ok(n->sn_op2, n, row) ||
                !rg_row_size_ok(n->sn_op3, n, row) || !rg_row_size_ok(n->sn_res, n, row) ||
                !rg_row_update_ok(n, row);
    if (!next) {
      bool fit = true, exch = false;
      if ((mode == 1 || mode == 2) && !(n->sn_flags & SN_ROW_COND))
        fit = rg_row_regs_fit(n, r1, r2, r3, rres, row, mode, &exch);
      const bool ok = rg_test_par_check(1, n, row, exch ? n->sn_op2 : n->sn_op1) &&
                      rg_test_par_check(2, n, row, exch ? n->sn_op1 : n->sn_op2) &&
                      rg_test_par_check(3, n, row, n->sn_op3) && rg_test_par_check(4, n, row, n->sn_res) &&
                      rg_test_par_check(0, n, row, 0);
      if (ok) {
        const bool pinned = n->sn_flags & SN_ROW_COND;
        if (fit) {
          if (pinned && exch) {
            n->sn_flags &= static_cast<uint16_t>(~SN_ROW_COND);
            break;
          }
          chosen = k;
          break;
        }
        if (pinned) {
          n->sn_flags &= static_cast<uint16_t>(~SN_ROW_COND);
          break;
        }
      }
    }
    if (row->rd_flags & RF_LAST) break;
  }
  n->sn_row = saved;
  if (chosen == SN_NO_ROW) return SN_NO_ROW;
  const rd_row* row = &list[chosen];
  const uint32_t alt[5] = {RF_ALT_RES, RF_ALT_OP1, RF_ALT_OP2, RF_ALT_OP3, RF_ALT_RES};
  // Fixed scratch registers that the row alters (the lower context of a
  // helper call) alter an operand held in one of their members as well: a
  // value that lives on after the node must leave that register.
  regset clobbered{};
  if (row->rd_flags & RF_SCRATCH_ALT)
    for (int j = 0; j < 4 && row->rd_scratch[j]; ++j)
      if (row->rd_scratch[j] >= 1 && row->rd_scratch[j] < RD_PSEUDO)
        rs_or(&clobbered, &clobbered, &rg_member_sets[row->rd_scratch[j]]);
  for (int k = 1; k <= 4; ++k) {
    sn_slot* r = sn_rec(n, op_slot(n, k));
    if (!op_slot(n, k) || !r) continue;
    const uint32_t code = row_code(row, k);
    const bool in_scratch = k < 4 && code >= 1 && code < RD_PSEUDO && rs_intersects(&rg_member_sets[code], &clobbered);
    if ((row->rd_flags & alt[k == 4 ? 0 : k]) || in_scratch) r->ss_flags |= SS_ALTERED;
    else r->ss_flags &= static_cast<uint16_t>(~SS_ALTERED);
  }
  return chosen;
}

void rg_swap_operands(snode* n, int mode) {
  auto swap = [n] {
    std::swap(n->sn_op1, n->sn_op2);
    sn_slot* c = sn_rec(n, 0);
    const uint8_t in = c->ss_reg_in;
    c->ss_reg_in = c->ss_reg_out;
    c->ss_reg_out = in;
  };
  swap();
  int ans = rg_match_row(n, mode);
  if (ans == SN_NO_ROW) swap();
  else n->sn_row = static_cast<uint8_t>(ans);
}

bool rg_swap_fits(snode* n) {
  const rd_row* row = rd_row_of(n);
  if (!row) return false;
  const sn_slot* a = sn_rec(n, n->sn_op1);
  const sn_slot* b = sn_rec(n, n->sn_op2);
  const int r1 = n->sn_op1 && a ? a->ss_reg_in : 0;
  const int r2 = n->sn_op2 && b ? b->ss_reg_in : 0;
  auto single = [](uint32_t code, int r) {
    return r && code >= 1 && code < RC_VOID && rg_code_phase(code) == 1 && static_cast<int>(code) == r;
  };
  return (r1 == 0 && single(row->rd_op1, r2)) || (r2 == 0 && single(row->rd_op2, r1));
}
