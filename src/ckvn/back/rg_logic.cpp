// Pass 1: logical and, logical or and the conditional operator become
// branches, moves, jumps and labels that leave the value in one slot on
// every path; and the move or conversion of a value between slots.
#include "deep.h"
#include "op_cse.h"
#include "opt.h"
#include "fnode.h"
#include "rg.h"
#include "rg_int.h"

#include <unordered_map>

namespace {
// The kinds of the conditions of the logical and/or and not nodes of the
// outermost logical expression being translated.  Each node asks for the
// kinds of both its sides, so in a chain of n terms without them every
// term's kind would be found n times; the trees keep their shape while the
// expression is translated, and the table is emptied when the outermost one
// is done.
std::unordered_map<const TNODE*, int> cond_kinds;
int logic_depth;

struct LogicScope {
  LogicScope() { ++logic_depth; }
  ~LogicScope() {
    if (--logic_depth == 0) cond_kinds.clear();
  }
  LogicScope(const LogicScope&) = delete;
  LogicScope& operator=(const LogicScope&) = delete;
};

bool in_use(const snode* n) { return n && (n->sn_opr || n->sn_op3); }

void open_for(unsigned extra, unsigned eval) {
  if (!in_use(rg_current)) return;
  rg_slot_alloc(extra, eval, nullptr);
  rg_open_node();
}

uint32_t eval_of(const TNODE* t) { return t && t->t_enod ? t->t_enod->number : 0; }

const workreg* wreg_at(const snode* n, unsigned s) {
  const sn_slot* r = sn_rec(n, s);
  return r ? r->ss_wreg.get() : nullptr;
}

// The move (or conversion) of slot s into slot d (0: a new slot) at a node
// of its own; the node after it is opened and made current with the tree's
// operator as its provisional opcode.  Returns d.
unsigned move_into(unsigned s, unsigned d, TNODE* tree, int bits, int sg, int fl, int fx) {
  open_for(2, eval_of(tree));
  snode* n = rg_current;
  if (!d) {
    d = rg_slot_alloc(2, eval_of(tree), nullptr);
    if (d == s || sn_rec(n, d)) {
      d = n->sn_max;
      for (unsigned i = 1; i < n->sn_max; i++)
        if (!sn_rec(n, i) && i > rg_var_slot_next - 1) {
          d = i;
          break;
        }
    }
  }
  while (tree && (tree->t_op == tPOST || tree->t_op == tASSIGN) && tree->t_left) tree = tree->t_left;
  rg_move_at(n, s, d, tree, bits, sg, fl, fx);
  rg_slot_alloc(1, eval_of(tree), nullptr);
  rg_open_node();
  snode* next = rg_current;
  if (sn_rec(n, d) && next != n) {
    sn_slot* r = sn_rec(next, d) ? sn_rec(next, d) : rg_slot_fresh(next, d);
    slot_copy(r, sn_rec(n, d));
    r->ss_flags &= static_cast<uint16_t>(~(SS_TOUCH | SS_HANDON));
  }
  next->sn_opr = tree && tree->t_enod ? tree->t_enod->op : 0;
  return d;
}

int kind_norm(int k) { return k == tNE ? 0 : k; }

// Converts a condition value (2 bits) to a 32-bit signed value first.
unsigned widen_condition(unsigned v, TNODE* side) {
  const workreg* w = wreg_at(rg_current, v);
  if (!w || w->wr_bits != 2) return v;
  unsigned d = move_into(v, 0, side, 32, 1, 0, 0);
  rg_current->sn_opr = OPR_EMPTY;
  return d;
}

void link_label_back(snode* label) {
  snode* j = rg_find_jump_back(label->sn_label, label->sn_pred, label);
  if (!j) return;
  rg_link_add(label, j);
  rg_carry_slots(label, j);
}

// The current node becomes a NOP (the fall-through) and a label with two
// links follows it: the NOP and the earlier jump or branch to it.
snode* join_label(int32_t number) {
  snode* nop = rg_current;
  nop->sn_opr = OPR_NOP;
  nop->sn_op3 = 0;
  rg_slot_alloc(0, 0, nullptr);
  rg_open_node();
  snode* label = rg_current;
  label->sn_opr = OPR_LABEL;
  label->sn_label = number;
  rg_label_made(label);
  label->sn_links = rg_links_new(2);
  rg_link_add(label, nop);
  link_label_back(label);
  return label;
}

void take_value(snode* n, unsigned d, ENOD* N) {
  n->sn_op3 = static_cast<uint16_t>(d);
  sn_slot* r = sn_rec(n, d);
  if (!r) return;
  r->ss_flags |= SS_HANDON;
  if (N && r->ss_wreg) {
    if (!N->be_wreg) {
      N->be_chain = rg_enod_chain;
      rg_enod_chain = N;
    }
    wreg_assign(&N->be_wreg, r->ss_wreg);
    N->be_state = static_cast<int32_t>(d);
  }
}
}  // namespace

void rg_move_at(snode* n, unsigned s, unsigned d, TNODE* tree, int bits, int sg, int fl, int fx) {
  const workreg* ws = wreg_at(n, s);
  if (!ws && s) {
    for (snode* p = n->sn_pred; p && !ws; p = p->sn_pred) ws = wreg_at(p, s);
  }
  bool same = ws && ws->wr_bits == bits && ((ws->wr_flags & WR_SIGNED) != 0) == (sg != 0) &&
              ((ws->wr_flags & WR_FLOAT) != 0) == (fl != 0) && ((ws->wr_flags & WR_FIXED) != 0) == (fx != 0);
  n->sn_opr = same ? tASSIGN : tCONV;
  n->sn_src = tree;
  sn_slot* r = sn_rec(n, d);
  if (!r || !r->ss_wreg) {
    r = rg_slot_fresh(n, d);
    wreg_new(&r->ss_wreg);
    workreg* w = r->ss_wreg;
    if (ws) wreg_copy(w, ws);
    w->wr_refs = 1;
    w->wr_home_slot = 0;
    w->wr_bound = 0;
    w->wr_node = tree ? tree->t_enod : nullptr;
    w->wr_tree = tree;
    w->wr_bits = bits;
    w->wr_flags = static_cast<uint16_t>((w->wr_flags & ~(WR_SIGNED | WR_FLOAT | WR_FIXED)) | (sg ? WR_SIGNED : 0) |
                                        (fl ? WR_FLOAT : 0) | (fx ? WR_FIXED : 0));
    w->wr_bitpos = w->wr_bitwidth = 0;
  }
  if (!same) r->ss_wreg->wr_flags |= WR_PRODUCED;
  r->ss_flags = SS_DEF;
  r->ss_uses++;
  if (s) {
    sn_slot* q = sn_rec(n, s);
    if (!q) {
      q = rg_slot_fresh(n, s);
      if (ws) wreg_assign(&q->ss_wreg, const_cast<workreg*>(ws));
    }
    q->ss_flags = static_cast<uint16_t>((q->ss_flags | SS_READ) & ~(SS_HANDON | SS_KEEP));
    q->ss_uses++;
  }
  n->sn_op1 = static_cast<uint16_t>(s);
  n->sn_res = n->sn_op3 = static_cast<uint16_t>(d);
}

unsigned rg_move_convert(unsigned s, unsigned d, TNODE* tree, int bits, int sg, int fl, int fx) {
  return move_into(s, d, tree, bits, sg, fl, fx);
}

namespace {
int cond_kind_of(const TNODE* t) {
  switch (t->t_op) {
    case tANDAND:
    case tOROR: {
      int l = kind_norm(rg_cond_kind(t->t_left)), r = kind_norm(rg_cond_kind(t->t_right));
      if (l == r) return l;
      if (l == 0 || r == 0) return 0;
      return 0;
    }
    case tNOT:
      switch (rg_cond_kind(t->t_left)) {
        case tLT: return tGE;
        case tGE: return tLT;
        case tLE: return tGT;
        case tGT: return tLE;
        case tEQ: return tNE;
        default: return tEQ;
      }
    default:
      return t->t_op;
  }
}
}  // namespace

int rg_cond_kind(const TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return rg_cond_kind(t); });
  if (!t) return 0;
  if (t->t_op != tANDAND && t->t_op != tOROR && t->t_op != tNOT) return t->t_op;
  if (!logic_depth) return cond_kind_of(t);
  auto found = cond_kinds.find(t);
  if (found != cond_kinds.end()) return found->second;
  int k = cond_kind_of(t);
  cond_kinds.emplace(t, k);
  return k;
}

snode* rg_logic_expr(TNODE* t, int level) {
  LogicScope scope;
  ENOD* N = t->t_enod;
  int kl = kind_norm(rg_cond_kind(t->t_left)), kr = kind_norm(rg_cond_kind(t->t_right));
  snode* ln = rg_pass1_expr(t->t_left, level, t, 1);
  if (!ln || !ln->sn_op3) return nullptr;
  unsigned lv = ln->sn_op3;
  if (ln == rg_current && ln->sn_opr == OPR_EMPTY) ln->sn_op3 = 0;
  if (kl != kr) lv = widen_condition(lv, t->t_left);
  unsigned f = move_into(lv, 0, t, 32, rg_tree_is_signed(t), 0, 0);
  snode* br = rg_current;
  br->sn_opr = t->t_op == tANDAND ? OPR_BRANCH_FALSE : OPR_BRANCH_TRUE;
  br->sn_op1 = static_cast<uint16_t>(f);
  br->sn_op3 = 0;
  if (sn_slot* r = sn_rec(br, f)) {
    r->ss_flags |= SS_READ;
    r->ss_uses++;
  }
  br->sn_label = ++st_file_label_count;
  bh_code_section(br->sn_label);
  br->sn_links = rg_links_new(2);
  snode* rn = rg_pass1_expr(t->t_right, level, t, 1);
  unsigned rv = rn ? rn->sn_op3 : 0;
  if (rv) {
    if (rn == rg_current && rn->sn_opr == OPR_EMPTY) rn->sn_op3 = 0;
    if (kl != kr) rv = widen_condition(rv, t->t_right);
    move_into(rv, f, t, 32, rg_tree_is_signed(t), 0, 0);
  } else {
    open_for(0, 0);
  }
  join_label(br->sn_label);
  rg_slot_alloc(1, N ? N->number : 0, nullptr);
  rg_open_node();
  take_value(rg_current, f, N);
  return rg_current;
}

snode* rg_cond_expr(TNODE* t, int level) {
  ENOD* N = t->t_enod;
  TNODE* cond = t->t_left;
  TNODE* arms = t->t_right;
  TNODE* e1 = arms ? arms->t_left : nullptr;
  TNODE* e2 = arms ? arms->t_right : nullptr;
  int32_t F = ++st_file_label_count;
  bh_code_section(F);
  if (e1 && e2 && e1->t_enod && e1->t_enod == e2->t_enod && !e1->t_enod->be_wreg)
    rg_pass1_expr(e1, level, arms, 0);
  rg_flush_post(level);
  snode* cn = rg_pass1_expr(cond, level, t, 1);
  rg_flush_post(level);
  unsigned cv = cn ? cn->sn_op3 : 0;
  open_for(0, 0);
  snode* br = rg_current;
  if (br == cn) br->sn_op3 = 0;
  br->sn_opr = OPR_BRANCH_FALSE;
  br->sn_op1 = static_cast<uint16_t>(cv);
  if (cv) {
    sn_slot* r = sn_rec(br, cv);
    if (r) {
      r->ss_flags = static_cast<uint16_t>((r->ss_flags | SS_READ) & ~(SS_KEEP | SS_HANDON));
      r->ss_uses++;
    }
  }
  br->sn_label = F;
  br->sn_links = rg_links_new(1);
  snode* a1 = rg_pass1_expr(e1, level, arms, 1);
  rg_flush_post(level);
  unsigned v1 = a1 ? a1->sn_op3 : 0;
  const workreg* w1 = v1 ? wreg_at(rg_current, v1) : nullptr;
  int bits = w1 ? w1->wr_bits : rg_tree_bit_size(t);
  int sg = w1 ? (w1->wr_flags & WR_SIGNED) != 0 : rg_tree_is_signed(t);
  int fl = w1 ? (w1->wr_flags & WR_FLOAT) != 0 : 0;
  int fx = w1 ? (w1->wr_flags & WR_FIXED) != 0 : 0;
  // Integer arms meet in the conditional's own type, as the tree does not
  // convert an arm to it: the first arm's register may hold an unsigned
  // short (c ? (us |= v) : 0x800000F0U) or a short (c ? ss : u) in an
  // unsigned result, a store into a bit-field's value cut to the field's
  // width, or a comparison's 0 or 1 (2 bits), and the second arm was cut to
  // that width.
  const uint32_t bt = tw_basic(t->t_type.td_type);
  if (w1 && !t->t_type.td_decl && (bt == BT_CHAR || bt == BT_INT || bt == BT_ENUM) &&
      !(w1->wr_flags & (WR_FLOAT | WR_FIXED))) {
    bits = rg_tree_bit_size(t);
    sg = rg_tree_is_signed(t);
  }
  // Arms of an int and a floating type (c ? 25 : x with x double) meet in
  // the conditional's own type: the first arm is converted to it rather
  // than the second to the first arm's.
  const int t_float = !t->t_type.td_decl && (bt == BT_FLOAT || bt == BT_DOUBLE);
  if (w1 && (t_float || fl) && (t_float != fl || bits != rg_tree_bit_size(t))) {
    bits = rg_tree_bit_size(t);
    sg = rg_tree_is_signed(t);
    fl = t_float;
    fx = 0;
  }
  unsigned d = 0;
  if (v1) {
    if (a1 == rg_current && a1->sn_opr == OPR_EMPTY) a1->sn_op3 = 0;
    d = move_into(v1, 0, t, bits, sg, fl, fx);
  } else {
    open_for(0, 0);
  }
  snode* jump = rg_current;
  jump->sn_opr = OPR_JUMP;
  jump->sn_op3 = 0;
  int32_t E = ++st_file_label_count;
  jump->sn_label = E;
  jump->sn_links = rg_links_new(1);
  rg_slot_alloc(0, N ? N->number : 0, t);
  rg_open_node();
  snode* lf = rg_current;
  lf->sn_opr = OPR_LABEL_JUMPED;
  lf->sn_label = F;
  rg_label_made(lf);
  lf->sn_links = rg_links_new(1);
  link_label_back(lf);
  if (d && sn_rec(jump, d)) {
    sn_slot* r = sn_rec(lf, d) ? sn_rec(lf, d) : rg_slot_fresh(lf, d);
    slot_copy(r, sn_rec(jump, d));
  }
  snode* a2 = rg_pass1_expr(e2, level, arms, 1);
  rg_flush_post(level);
  unsigned v2 = a2 ? a2->sn_op3 : 0;
  if (v2) {
    if (a2 == rg_current && a2->sn_opr == OPR_EMPTY) a2->sn_op3 = 0;
    d = move_into(v2, d, t, bits, sg, fl, fx);
  } else {
    open_for(0, 0);
  }
  snode* le = join_label(E);
  if (d) take_value(le, d, N);
  if (arms && arms->t_enod) rg_mark_consumed(arms->t_enod->number, arms->t_enod);
  if (e2 && e2->t_enod) rg_mark_consumed(e2->t_enod->number, e2->t_enod);
  if (cond && cond->t_enod) rg_mark_consumed(cond->t_enod->number, cond->t_enod);
  return le;
}
