// Pass 1, statement level: the walk over a function's flow list, the entry
// node with its parameters, labels, jumps, branches, switches, the marks of
// hardware loops, debug and pragma nodes, and the returned-structure
// pseudo variable.
#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "declsup.h"
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "fnode.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"
#include "t_types.h"
#include "tree.h"

int rg_line;
int rg_hoist_depth;
int rg_pick_rotation;
SYMENT* rg_function;

SYMENT rg_retstruct_sym;
TNODE rg_retstruct_tree;

namespace {
TNODE retstruct_inner;
ENOD retstruct_enod;
ENOD_USE retstruct_use;
bool retstruct_built;

int32_t loop_label;        // label the enclosing hardware loop jumps back to
snode* loop_count_node;    // node that computed the trip count

bool is_hw_loop(const FNODE* loop) {
  const auto* u = loop ? static_cast<const LFUSE*>(loop->f_use) : nullptr;
  return u && (u->flags & LF_HWLOOP);
}

void mark_read(snode* n, unsigned v) {
  sn_slot* r = sn_rec(n, v);
  if (!r) return;
  r->ss_flags = static_cast<uint16_t>((r->ss_flags | SS_READ) & ~SS_KEEP);
  r->ss_uses++;
}

// Value slot of a translated condition or selector, with the node made for
// it dropped when it stayed empty.
unsigned condition_value(TNODE* tree, snode** made) {
  snode* node = tree ? rg_pass1_expr(tree, 0, nullptr, 1) : nullptr;
  *made = node;
  return node ? node->sn_op3 : 0;
}

void drop_if_empty(snode* node) {
  if (node && node != rg_current && node->sn_opr == OPR_EMPTY) sn_remove(node);
}

// Whether value w at index v was made on the straight stretch that ends at
// node `before` (the loop's own start mark at most): walking back along its
// records reaches its definition within a few nodes and passes no label and
// no mark of another loop.  Made there, it cannot be read further up round
// an enclosing loop's backward jump without being made again, so letting it
// go frees its index for no value that pass 2 would then have to move.
bool made_before_loop(snode* before, unsigned v, const workreg* w) {
  constexpr int kReach = 64;
  int steps = 0;
  for (snode* p = before; p && steps < kReach; p = p->sn_pred, ++steps) {
    const sn_slot* q = sn_rec(p, v);
    if (!q || q->ss_wreg != w) return false;
    if (q->ss_flags & SS_WRITE) return true;
    const int op = p->sn_opr;
    if (sn_is_label(p) || op == OPR_LOOP_HEAD || op == OPR_LOOP_END || op == OPR_LOOP_COUNT ||
        (op == OPR_LOOP_PRE && p != before))
      return false;
  }
  return false;
}

// A loop's list of invariant values reads each value once, before the loop,
// and hands it on to nothing: a computed value read there is kept only for
// the reads in the loop, whose uses carry it on.  Kept, it would be carried
// to the end of the function (a value the loop before left in another
// index than its variable's, at each loop).  A variable's own value stays
// kept: the variable still holds it.
void let_go_hoisted(snode* before) {
  snode* const last = rg_current;
  for (snode* m = before->sn_succ; m; m = m == last ? nullptr : m->sn_succ) {
    const unsigned v = m->sn_op3;
    sn_slot* r = v ? sn_rec(m, v) : nullptr;
    const ENOD* e = r && r->ss_wreg ? r->ss_wreg->wr_node : nullptr;
    if (!e || e->op == tNAME || e->op == tVARDEST) continue;
    r->ss_flags &= static_cast<uint16_t>(~SS_KEEP);
    if (sn_slot* q = sn_rec(last, v); q && q->ss_wreg == r->ss_wreg) q->ss_flags &= static_cast<uint16_t>(~SS_KEEP);
  }
  // A value the list found already made (a value computed before the loop
  // that common-subexpression elimination shares) is handed on by a node
  // that its consumer dropped: its keep reached the statement's last node
  // with no node of the list left to tell.  Such a computed value, kept at
  // the last node and not before the list, is let go there when it was
  // made on the straight stretch before the loop (made_before_loop), or
  // wherever it was made when no other loop and no backward jump holds
  // this one: then no path leads round to a read further up.
  const bool outermost = rg_varslots_loops_round() <= 1;
  for (unsigned v = sn_next(last, 0); v < last->sn_max; v = sn_next(last, v)) {
    sn_slot* q = sn_rec(last, v);
    if (!(q->ss_flags & SS_KEEP)) continue;
    const ENOD* e = q->ss_wreg ? q->ss_wreg->wr_node : nullptr;
    if (!e || e->op == tNAME || e->op == tVARDEST) continue;
    const sn_slot* b = sn_rec(before, v);
    if (b && b->ss_wreg == q->ss_wreg && (b->ss_flags & SS_KEEP)) continue;
    if (outermost || made_before_loop(before, v, q->ss_wreg)) q->ss_flags &= static_cast<uint16_t>(~SS_KEEP);
  }
}

void expression_statement(FNODE* f, int state, FNODE* loop) {
  TNODE* tree = f->f_tree.tree;
  if (!tree) return;
  if (state == 2 && is_hw_loop(loop) && loop->f_count_label != -1) {
    loop_count_node = rg_pass1_expr(tree, 0, nullptr, 1);
    return;
  }
  snode* const before = rg_current;
  snode* node = rg_pass1_expr(tree, 0, nullptr, 0);
  if (f->f_op == 'H' && before) let_go_hoisted(before);
  if (node && node->sn_op3) {
    // No statement reads the value: it is kept neither where it was handed
    // on nor at the statement's last node.
    for (snode* m : {node, rg_current})
      if (sn_slot* r = m ? sn_rec(m, node->sn_op3) : nullptr) r->ss_flags &= static_cast<uint16_t>(~SS_KEEP);
    node->sn_op3 = 0;
  }
}
}  // namespace

void rg_init_retstruct() {
  SYMENT& s = rg_retstruct_sym;
  std::memset(static_cast<void*>(&s), 0, sizeof s);
  s.se_name = const_cast<char*>("__RETURN_STRUCT");
  sy_store_kind(&s, SK_DELETED);
  s.se_class = SC_AUTO | SC_DEFINED;
  sy_store_level(&s, 2);
  s.se_type.td_type = BT_STRUCT;
  s.se_type.td_mem = MS_NEAR;
  s.se_type.td_decl = DL_PTR;
  s.se_type.td_cw = TC_UINT | (tgt_word_bits(4) << 8);
  std::memset(&rg_retstruct_tree, 0, sizeof rg_retstruct_tree);
  rg_retstruct_tree.t_op = tNAME;
  rg_retstruct_tree.t_type = s.se_type;
  rg_retstruct_tree.t_bitpos = 1;
  retstruct_inner = rg_retstruct_tree;
  retstruct_inner.t_type.td_decl = 0;
  rg_retstruct_tree.t_left = &retstruct_inner;
  std::memset(&retstruct_enod, 0, sizeof retstruct_enod);
  retstruct_enod.op = tTOP;
  retstruct_enod.number = RG_LAST_NUMBER;
  retstruct_enod.tree = &rg_retstruct_tree;
  retstruct_use = ENOD_USE{nullptr, nullptr, RG_LAST_NUMBER};
  retstruct_enod.use_list = &retstruct_use;
  retstruct_enod.pending_users = 1;
  rg_retstruct_tree.t_enod = &retstruct_enod;
  retstruct_built = true;
}

// ---------------------------------------------------------------- the walk
namespace {
void reset_label_index();
}  // namespace

snode* rg_pass1(FNODE* first) {
  // A function whose translation ended in an internal message left its list
  // and state behind, their memory gone with the pool: start afresh (after a
  // finished function the release has done the same).
  rg_first = rg_current = rg_tail = rg_last = nullptr;
  rg_next_slots = 1;
  rg_pass_stage = 0;
  rg_var_slot_next = 1;
  rg_depth = 0;
  rg_back_jumps = 0;
  rg_enod_chain = nullptr;
  *reinterpret_cast<workreg**>(&rg_retstruct_sym.se_bregs) = nullptr;
  rg_retstruct_sym.se_bword = 0;
  reset_label_index();
  if (!retstruct_built) rg_init_retstruct();
  rg_function = st_function;
  loop_label = 0;
  loop_count_node = nullptr;
  rg_varslots_plan(first);
  rg_pass1_statements(first, nullptr);
  rg_depth++;
  rg_open_op(OPR_EXIT, nullptr);
  rg_last = rg_current;
  rg_pick_rotation = 0;
  return rg_first;
}

snode* rg_pass1_statements(FNODE* list, FNODE* loop) {
  int state = loop ? 3 : 0;
  snode* head = nullptr;
  int32_t label_cell = 0;
  for (FNODE* f = list; f; f = f->f_next) {
    rg_line = f->f_line;
    rg_varslots_at(f);
    if (state == 2) {
      state = rg_loop_step(2, loop, &head, &label_cell);
      head = rg_current;
    }
    switch (f->f_op) {
      case 'H':
        rg_hoist_depth++;
        if (state == 3) state = rg_loop_step(3, loop, &head, &label_cell);
        expression_statement(f, state, loop);
        rg_hoist_depth--;
        break;
      case 'e':
        expression_statement(f, state, loop);
        break;
      case 'L':
        rg_pass1_statements(f->f_target.node, f);
        break;
      case 'b':
        rg_pass1_statements(f->f_target.node, nullptr);
        break;
      case 'd':
        rg_open_op(OPR_DBG_SCOPE, f);
        break;
      case 'i':
        rg_open_op(OPR_DBG_FILE, f);
        break;
      case 'o':
        rg_open_op(OPR_DBG_LOCAL, f);
        break;
      case 'p':
        rg_open_op(OPR_PRAGMA, f);
        break;
      case 'f':
      case 't':
        rg_branch(f);
        break;
      case 'j':
        rg_jump(f);
        break;
      case 's':
        rg_switch(f);
        break;
      case 'l':
        if (state != 0 && is_hw_loop(loop) && f->f_target.count == 0 && f->f_label != loop_label) break;
        if (loop_label) {
          f->f_target.count++;
          loop_label = 0;
        }
        if (f->f_label == 0)
          rg_entry();
        else
          rg_label(f);
        break;
      default:
        er_report(ER_INTERNAL | MSG_UNKNOWN_FLOW_OPERATOR, f->f_op);
        break;
    }
    if (f->f_side) rg_pass1_statements(f->f_side, nullptr);
    rg_varslots_passed(f);
    if (state == 3) state = rg_loop_step(3, loop, &head, &label_cell);
  }
  if (state == 1) rg_loop_step(1, loop, &head, &label_cell);
  return rg_first;
}

int rg_loop_step(int state, FNODE* loop, snode** head, int32_t* label) {
  bool hw = is_hw_loop(loop);
  switch (state) {
    case 0:
      if (!loop) return 0;
      *label = 0;
      return 3;
    case 3: {
      snode* pre = rg_open_op(OPR_LOOP_PRE, loop);
      if (hw) {
        *label = ++st_file_label_count;
        pre->sn_label = *label;
      }
      return 2;
    }
    case 2: {
      if (hw) {
        loop_label = loop->f_count_label < 1 ? 0 : loop->f_count_label;
        snode* cnt = rg_open_op(OPR_LOOP_COUNT, loop);
        cnt->sn_label = loop_label ? loop_label : *label;
        if (loop_count_node && loop_count_node->sn_op3) {
          unsigned v = loop_count_node->sn_op3;
          sn_slot* from = sn_rec(loop_count_node, v);
          sn_slot* r = rg_slot_fresh(cnt, v);
          if (from) wreg_assign(&r->ss_wreg, from->ss_wreg);
          r->ss_flags = SS_READ;
          cnt->sn_op1 = static_cast<uint16_t>(v);
          if (loop_count_node->sn_opr == OPR_EMPTY) sn_remove(loop_count_node);
        }
        snode* h = rg_open_op(OPR_LOOP_HEAD, loop);
        h->sn_links = rg_links_new(2);
        h->sn_label = *label;
        sn_rec(h, 0)->ss_uses++;
      } else {
        rg_open_op(OPR_LOOP_HEAD, loop);
        if (loop_count_node && loop_count_node->sn_opr == OPR_EMPTY && loop_count_node != rg_current)
          sn_remove(loop_count_node);
      }
      loop_count_node = nullptr;
      return 1;
    }
    case 1: {
      snode* end = rg_open_op(OPR_LOOP_END, loop);
      if (hw) {
        end->sn_label = *label;
        end->sn_links = rg_links_new(1);
        end->sn_links[0].lk_node = *head;
        if (*head && (*head)->sn_links) {
          (*head)->sn_links[0].lk_node = end;
          (*head)->sn_links[0].lk_label = 1;
        }
        rg_back_jumps++;
        bh_code_section(*label);
        rg_open_op(OPR_NOP, nullptr);
        rg_open_node();
      }
      return 0;
    }
    default:
      return state;
  }
}

// ---------------------------------------------------------------- entry
namespace {
// A parameter of a function defined without a prototype (or whose prototype
// came after an unprototyped call) arrives with the default promotions: a
// char or short holds an int in its register.  It lives in memory, where the
// entry stores it with its own width, so that every read sees the value
// narrowed to the parameter's type.
bool promoted_parameter(SYMENT* fn, const SYMENT* s) {
  if (!(s->se_class & SC_PARAM) || s->se_type.td_decl) return false;
  const uint32_t bt = tw_basic(s->se_type.td_type);
  if (bt == BT_STRUCT || bt == BT_UNION || bt == BT_FLOAT || bt == BT_DOUBLE) return false;
  if (td_width(s->se_type) <= 0 || td_width(s->se_type) >= 32) return false;
  const FATTR* fa = fn ? dc_fct_attr(fn) : nullptr;
  return fa && !(fa->fa_flags & FA_PROTO);
}
}  // namespace

void rg_entry() {
  SYMENT* fn = rg_function;
  unsigned nparams = 0;
  std::unordered_set<const SYMENT*> idle;
  for (LVAR* lv = fn ? fn->se_lvar : nullptr; lv; lv = lv->lv_next) {
    SYMENT* s = lv->lv_var;
    if (rg_varslots_idle_param(s, lv)) idle.insert(s);
    const TDESC& t = s->se_type;
    uint32_t bt = tw_basic(t.td_type);
    bool ptr = (t.td_decl & 3) == DL_PTR;
    bool aggregate = bt == BT_STRUCT || bt == BT_UNION || (t.td_decl & 3) == DL_ARRAY;
    bool in_memory;
    if (aggregate && !ptr && (lv->lv_assigns + lv->lv_uses) && dc_sizeof_quiet(s) > 8 && !lv->lv_addr)
      in_memory = true;
    else if (!ex_volatile_object(s) && rg_opt_c())
      in_memory = lv->lv_addr != 0 || promoted_parameter(fn, s) || rg_varslots_homed(s);
    else
      in_memory = !lv->lv_inasm;
    if (in_memory)
      s->se_flags |= SF_MEMORY;
    else
      s->se_flags &= ~SF_MEMORY;
    uint8_t cls = s->se_class & 0x0f;
    bool param = (s->se_class & SC_PARAM) != 0;
    if (in_memory && !param && (cls == SC_AUTO || cls == SC_REGISTER)) {
      s->se_locoff = static_cast<uint32_t>(frame_alloc_local(dc_sizeof_quiet(s)));
      s->se_locclass = bh_stack_down() ? 54 : 55;
    }
    if (param && !(s->se_decl && s->se_decl->d_kind == DK_ELLIPSIS)) nparams++;
  }
  bool hidden = false;
  if (fn && (fn->se_type.td_decl >> 2) == 0) {
    uint32_t bt = tw_basic(fn->se_type.td_type);
    if (bt == BT_STRUCT || bt == BT_UNION) {
      TDESC res = fn->se_type;
      res.td_decl = 0;
      int32_t bytes = dc_sizeof_type(res, nullptr, fn->se_tag, 0);
      if (rg_result_by_pointer(fn, fn->se_decl, fn->se_tag, bytes * 8)) {
        hidden = true;
        nparams++;
        rg_retstruct_tree.t_value.sym = &rg_retstruct_sym;
      }
    }
  }
  rg_slot_alloc(nparams, 0, nullptr);
  rg_open_node();
  snode* n = rg_current;
  unsigned idx = nparams;
  // The parameters in the order of the function's parameter list, the last
  // one first (old-style parameters are declared in any order, and one
  // never declared is declared last); the local list holds the latest
  // declaration first and gives the order of anything the list does not name.
  // The lists are built in reading order and turned round at the end, and
  // membership is looked up in sets: a function of many parameters costs
  // no square of their number here.
  std::vector<SYMENT*> order;
  for (LVAR* lv = fn ? fn->se_lvar : nullptr; lv; lv = lv->lv_next) order.push_back(lv->lv_var);
  std::reverse(order.begin(), order.end());
  const std::unordered_set<const SYMENT*> in_order(order.begin(), order.end());
  std::vector<SYMENT*> listed;
  for (const DNODE* d = fn ? fn->se_decl : nullptr; d; d = d->d_inner) {
    if (d->d_kind != DK_FUNC) continue;
    for (const DNODE* p = d->d_right; p; p = p->d_right)
      if ((p->d_kind == DK_IDENT || p->d_kind == DK_PARAM) && p->d_value.sym &&
          (p->d_value.sym->se_class & SC_PARAM) && in_order.count(p->d_value.sym))
        listed.push_back(p->d_value.sym);
    break;
  }
  if (!listed.empty()) {
    std::unordered_set<const SYMENT*> in_listed(listed.begin(), listed.end());
    std::vector<SYMENT*> unlisted;
    for (SYMENT* s : order)
      if ((s->se_class & SC_PARAM) && in_listed.insert(s).second) unlisted.push_back(s);
    // Each one not listed went in front of the list: the last of them first.
    listed.insert(listed.end(), unlisted.begin(), unlisted.end());
    std::reverse(listed.begin(), listed.end());
    for (SYMENT* s : order)
      if (!(s->se_class & SC_PARAM)) listed.push_back(s);
    order = std::move(listed);
  }
  for (SYMENT* s : order) {
    if (!(s->se_class & SC_PARAM) || (s->se_decl && s->se_decl->d_kind == DK_ELLIPSIS)) continue;
    s->se_bword = idx;
    rg_note_symbol(s);
    if (rg_var_slot_next <= idx) rg_var_slot_next = idx + 1;
    sn_slot* r = rg_slot_fresh(n, idx);
    r->ss_flags = SS_DEF;
    r->ss_uses = 1;
    wreg_new(&r->ss_wreg);
    workreg* w = r->ss_wreg;
    w->wr_bound = 0;
    w->wr_home_slot = static_cast<uint16_t>(idx);
    rg_wreg_from_symbol(w, s);
    w->wr_tree = s;
    wreg_assign(reinterpret_cast<workreg**>(&s->se_bregs), w);
    if (idle.count(s)) rg_varslots_note_idle(idx, w);
    idx--;
  }
  if (hidden && idx == 1) {
    if (rg_var_slot_next < 2) rg_var_slot_next = 2;
    sn_slot* r = rg_slot_fresh(n, 1);
    r->ss_flags = SS_DEF;
    r->ss_uses = 1;
    wreg_new(&r->ss_wreg);
    workreg* w = r->ss_wreg;
    w->wr_bits = static_cast<int32_t>(tgt_word_bits(4));
    w->wr_home_slot = 1;
    w->wr_node = rg_retstruct_tree.t_enod;
    w->wr_tree = &rg_retstruct_tree;
    rg_retstruct_sym.se_bword = 1;
    wreg_assign(reinterpret_cast<workreg**>(&rg_retstruct_sym.se_bregs), w);
  }
  n->sn_opr = OPR_ENTRY;
  n->sn_flags |= SN_ALL_SLOTS;
}

// ---------------------------------------------------------------- labels and jumps
// Labels, jumps and switches of the list by label number, filled as the
// searches below reach new nodes, so that a search costs what it finds and
// not a walk back over the function.  Pass 1 removes only empty nodes, so
// the index never holds a node that goes away; the cursor rests on the
// last indexed node that is not empty.
namespace {
std::unordered_map<int32_t, snode*> label_index;
std::unordered_map<int32_t, std::vector<snode*>> jump_index;
// The entries of each indexed switch by label number, in their order, with
// the link table they were read from: a label finds its case entries
// without a walk over every case of the switch (a switch of thousands of
// cases took time quadratic in their number).
struct SwitchCases {
  const snode_link* table;
  int32_t count;
  std::unordered_map<int32_t, std::vector<int>> entries;
};
std::unordered_map<const snode*, SwitchCases> switch_cases;
// The numbers of the labels made in the function so far.
std::unordered_set<int32_t> made_labels;
snode* indexed;
snode* indexed_first;

void reset_label_index() {
  made_labels.clear();
  label_index.clear();
  jump_index.clear();
  switch_cases.clear();
  indexed = nullptr;
  indexed_first = nullptr;
}

void index_up_to(snode* from) {
  if (indexed_first != rg_first) {
    label_index.clear();
    jump_index.clear();
    switch_cases.clear();
    indexed = nullptr;
    indexed_first = rg_first;
  }
  if (!from) return;
  for (snode* p = indexed ? indexed->sn_succ : rg_first; p; p = p->sn_succ) {
    if (p->sn_opr != OPR_EMPTY) {
      if (sn_is_label(p)) label_index[p->sn_label] = p;
      if (sn_is_jump(p) && p->sn_links) jump_index[p->sn_label].push_back(p);
      if (p->sn_opr == OPR_SWITCH && p->sn_links) {
        SwitchCases& cases = switch_cases[p];
        cases = SwitchCases{p->sn_links, p->sn_links[0].lk_value, {}};
        for (int k = 0; k < p->sn_links[0].lk_value; k++) {
          const int32_t number = k == 0 ? p->sn_links[0].lk_label : p->sn_links[k].lk_label;
          std::vector<snode*>& v = jump_index[number];
          if (v.empty() || v.back() != p) v.push_back(p);
          cases.entries[number].push_back(k);
        }
      }
      indexed = p;
    }
    if (p == from) break;
  }
}
}  // namespace

void rg_label_made(snode* label) {
  made_labels.insert(label->sn_label);
}

snode* rg_find_label_back(int32_t label, snode* from, snode* jump) {
  index_up_to(from);
  auto it = label_index.find(label);
  snode* p = it == label_index.end() ? nullptr : it->second;
  if (p && sn_is_label(p) && p->sn_label == label) {
    rg_link_add(p, jump);
    return p;
  }
  return nullptr;
}

snode* rg_find_jump_back(int32_t label, snode* from, snode* label_node) {
  index_up_to(from);
  auto it = jump_index.find(label);
  if (it == jump_index.end()) return nullptr;
  std::vector<snode*>& v = it->second;
  // The nearest one first: the entries behind the last unfilled one are
  // filled already, so they are dropped.
  while (!v.empty()) {
    snode* p = v.back();
    if (p->sn_opr == OPR_SWITCH && p->sn_links) {
      auto number = [p](int k) { return k == 0 ? p->sn_links[0].lk_label : p->sn_links[k].lk_label; };
      auto known = switch_cases.find(p);
      if (known != switch_cases.end() && known->second.table == p->sn_links &&
          known->second.count == p->sn_links[0].lk_value) {
        // The first unfilled entry of the label, as a walk over the cases
        // in order finds it.
        auto at = known->second.entries.find(label);
        if (at != known->second.entries.end())
          for (int k : at->second) {
            snode_link& e = p->sn_links[k];
            if (number(k) == label && !e.lk_node) {
              e.lk_node = label_node;
              return p;
            }
          }
      } else {
        for (int k = 0; k < p->sn_links[0].lk_value; k++) {
          snode_link& e = p->sn_links[k];
          if (number(k) == label && !e.lk_node) {
            e.lk_node = label_node;
            return p;
          }
        }
      }
    } else if (sn_is_jump(p) && p->sn_label == label && p->sn_links && !p->sn_links[0].lk_node) {
      p->sn_links[0].lk_node = label_node;
      return p;
    }
    v.pop_back();
  }
  return nullptr;
}

snode* rg_loop_entry_source(snode* label) {
  snode* p = label->sn_pred;
  if (p && p->sn_opr == OPR_LOOP_END) p = p->sn_pred;
  while (p && (p->sn_opr == OPR_LOOP_HEAD || p->sn_opr == OPR_DBG_SCOPE || p->sn_opr == OPR_DBG_LOCAL ||
               p->sn_opr == OPR_LOOP_PRE))
    p = p->sn_pred;
  return p;
}

void rg_label(FNODE* f) {
  int32_t L = f->f_label;
  int R = static_cast<int>(f->f_target.count);
  rg_slot_alloc(0, 0, nullptr);
  rg_open_node();
  snode* n = rg_current;
  snode* p = rg_loop_entry_source(n);
  int before = sn_loop_count(n);
  bool after_jump = p && (p->sn_opr == OPR_JUMP || p->sn_opr == OPR_SWITCH);
  if (R == 1 && after_jump) {
    n->sn_opr = OPR_LABEL_JUMPED;
    n->sn_links = rg_links_new(R + 1);
    n->sn_label = L;
    rg_label_made(n);
    n->sn_src = f;
    sn_rec(n, 0)->ss_uses = static_cast<uint16_t>(before + R);
    snode* j = rg_find_jump_back(L, n->sn_pred, n);
    if (j) {
      sn_rec(n, 0)->ss_uses--;
      rg_carry_slots(n, j);
      rg_link_add(n, j);
    } else if (sn_loop_count(n) != 0) {
      rg_carry_slots(n, p);
    }
  } else {
    if (!after_jump) {
      n->sn_opr = OPR_NOP;
      rg_open_node();
      p = n;
      n = rg_current;
    }
    sn_rec(n, 0)->ss_uses = static_cast<uint16_t>(sn_loop_count(n) + R);
    n->sn_opr = OPR_LABEL;
    n->sn_links = rg_links_new(R + 1);
    n->sn_label = L;
    rg_label_made(n);
    n->sn_src = f;
    if (!after_jump && p) rg_link_add(n, p);
    snode* from = n->sn_pred;
    while (n->sn_links[0].lk_label < R + 1) {
      snode* j = rg_find_jump_back(L, from, n);
      if (!j) break;
      sn_rec(n, 0)->ss_uses--;
      rg_link_add(n, j);
      rg_carry_slots(n, j);
      from = j->sn_opr == OPR_SWITCH ? j : j->sn_pred;
    }
    if (n->sn_links[0].lk_label == 0 && p) rg_carry_slots(n, p);
  }
  if (f->f_sub != 127) sn_rec(n, 0)->ss_uses = static_cast<uint16_t>(before);
}

namespace {
// Label number and link table of a jump or branch; a label found before it
// makes it a backward jump.
void link_target(snode* n, FNODE* f, int entries) {
  n->sn_label = f->f_target.node ? f->f_target.node->f_label : 0;
  n->sn_links = rg_links_new(entries);
  snode* label = rg_find_label_back(n->sn_label, n->sn_pred, n);
  if (label) {
    rg_back_jumps++;
    n->sn_links[0].lk_node = label;
  }
}
}  // namespace

void rg_jump(FNODE* f) {
  snode* n = rg_open_op(OPR_JUMP, nullptr);
  n->sn_src = nullptr;
  link_target(n, f, 1);
}

void rg_branch(FNODE* f) {
  snode* made;
  TNODE* tree = f->f_tree.tree;
  unsigned v = condition_value(tree, &made);
  rg_slot_alloc(1, 0, nullptr);
  rg_open_node();
  snode* n = rg_current;
  if (v) {
    drop_if_empty(made);
    n->sn_opr = f->f_op == 't' ? OPR_BRANCH_TRUE : OPR_BRANCH_FALSE;
    n->sn_op1 = static_cast<uint16_t>(v);
    mark_read(n, v);
  }
  link_target(n, f, 2);
}

void rg_switch(FNODE* f) {
  snode* made;
  unsigned v = condition_value(f->f_tree.tree, &made);
  rg_slot_alloc(0, 0, nullptr);
  rg_open_node();
  snode* n = rg_current;
  if (made && made != n && made->sn_opr == OPR_EMPTY) sn_remove(made);
  n->sn_opr = OPR_SWITCH;
  n->sn_op1 = static_cast<uint16_t>(v);
  if (v) mark_read(n, v);
  int count = 0;
  for (FNODE* c = f->f_target.node; c; c = c->f_next) count++;
  n->sn_links = rg_links_new(count);
  int k = 0;
  for (FNODE* c = f->f_target.node; c; c = c->f_next, k++) {
    snode_link& e = n->sn_links[k];
    int32_t number = c->f_target.node ? c->f_target.node->f_label : 0;
    if (k > 0) e.lk_value = c->f_tree.value;
    e.lk_label = number;
    // A case label is nearly always after its switch: the walk back runs
    // only for a number that some label of the function already has.
    if (!made_labels.count(number)) continue;
    for (snode* p = n->sn_pred; p; p = p->sn_pred) {
      if (sn_is_label(p) && p->sn_label == number) {
        rg_link_add(p, n);
        e.lk_node = p;
        rg_back_jumps++;
        break;
      }
    }
  }
}

// ---------------------------------------------------------------- call arguments
int rg_has_call(const TNODE* t) {
  for (; t; t = t->t_right) {
    if (t->t_op == tCALL || t->t_op == tICALL) return 1;
    if (rg_has_call(t->t_left)) return 1;
  }
  return 0;
}

// The arguments that contain calls go to the end of the chain.  The chain is
// evaluated from its end, so the tree's order is the one in which call() in
// rg_expr.cpp evaluates them: those with calls first.  The first ordering
// numbers the arguments by their place in the call; a later one (after the
// optimiser took a call out of an argument or put one in) keeps the numbers.
void rg_args_calls_first(TNODE* call, bool number) {
  int count = 0;
  for (TNODE* a = call->t_right; a && a->t_op == tARG; a = a->t_right) count++;
  TNODE* kept = nullptr;
  TNODE** kept_tail = &kept;
  TNODE* moved = nullptr;
  TNODE** moved_tail = &moved;
  TNODE* a = call->t_right;
  while (a && a->t_op == tARG) {
    TNODE* next = a->t_right;
    if (number) a->t_spare = static_cast<uint32_t>(count);
    --count;
    a->t_right = nullptr;
    if (rg_has_call(a->t_left)) {
      *moved_tail = a;
      moved_tail = &a->t_right;
    } else {
      *kept_tail = a;
      kept_tail = &a->t_right;
    }
    a = next;
  }
  *kept_tail = moved;
  *moved_tail = a;
  call->t_right = kept;
}
