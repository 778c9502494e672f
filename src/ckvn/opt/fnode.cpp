// Statement-list builder: appends flow nodes while the parser reads a
// function body, lowering conditions into conditional jumps and keeping
// labels with their reference counts.  Label numbers, the label hash and
// the reference counts are 32-bit, so large files never alias labels.
#include "deep.h"
#include "in.h"
#include "fnode.h"
#include "opt.h"

#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "expr.h"
#include "fe_services.h"
#include "fold.h"
#include "safer.h"
#include "t_types.h"
#include "tree.h"

// Ends of the top-level list. Statements inside blocks and side records hang below these nodes and
// are not reached by f_next alone.
FNODE* st_first;
FNODE* st_last;
// The record made last, which may be a statement inside a block or a side record. link_side uses
// it to decide where the next side record goes.
FNODE* st_current;
// Labels taken off the list while their count was not zero. st_remove parks them here instead of
// freeing them, because jumps may still point to them.
FNODE* st_removed_labels;
// Raised before a number is handed out, so 0 stays free to mean "no label" in st_append and
// st_branch_expr.
int32_t st_label_count;
int st_in_function;
int st_reachable = 1;
// Statements dropped in a row. The warning is given for the first one only, and the next reachable
// node restarts the count.
int st_unreached_count;
SYMENT* st_function;
int st_error_pending;
int st_function_has_errors;
int st_code_seen;
int st_endasm_seen;
int st_inline_body;
int st_function_count;
int32_t st_line_override;
int fe_line;
int st_opt_entry_copy = 1;
int st_opt_entry_fold = 1;
// The parser hands every finished function to the optimiser, which then
// runs the back end on it.
void (*st_optimize_hook)(SYMENT* fn, FNODE* first) = st_optimize_entry;

namespace {
struct LabelEntry {
  LabelEntry* next;
  int32_t number;
  FNODE* node;
};
constexpr int kBuckets = 128;
LabelEntry* st_label_hash[kBuckets];
// The front entry of each number's bucket chain, so that a lookup costs the
// same however long the chains grow (a function of many statements has
// hundreds of thousands of labels).
std::unordered_map<int32_t, LabelEntry*> g_label_index;

void clear_labels() {
  for (auto& b : st_label_hash) b = nullptr;
  g_label_index.clear();
}
FNODE* st_mark;
FNODE* st_deferred_pragma;
// Passed as the tree of a label to say that the label may be dropped when nothing refers to it. It
// is a static object, so the code tests for its address before freeing or expanding a tree.
TNODE g_marker_node;

int bucket_of(int32_t n) {
  int b = n % kBuckets;
  // The remainder keeps the sign of n: -3 gives -3, which becomes bucket 125.
  return b < 0 ? b + kBuckets : b;
}

// Gives back one reference. The count stops at zero, and a null label is accepted.
void unref(FNODE* label) {
  if (label && label->f_target.count) --label->f_target.count;
}

// Statement trees are stored under this root, so readers take the expression itself from
// f_tree.tree->t_left.
TNODE* top(TNODE* x) {
  TNODE* t = ex_new_node(tTOP, x, nullptr);
  t->t_type = x->t_type;
  return t;
}

bool is_volatile_at(const TNODE* x) {
  if (!x->t_value.sym) return false;
  return ex_volatile_value(x->t_value.sym, x->t_type.td_decl);
}

void free_node(TNODE* n) { mm_free(mm_current_pool, sizeof(TNODE), n); }

// Shape of a postfix operator on a dereference whose value is unused:
// returns the compound assignment reading the dereference directly.
TNODE* post_to_comp(TNODE* x) {
  TNODE* comp = x->t_right;
  if (!x->t_left || x->t_left->t_op != tREF || !comp || comp->t_op != tCOMP || !comp->t_left ||
      comp->t_left->t_op != tCLREF || !comp->t_right || !comp->t_right->t_left ||
      comp->t_right->t_left->t_op != tCREF)
    return nullptr;
  free_node(comp->t_right->t_left);
  comp->t_right->t_left = x->t_left;
  x->t_left->t_flags &= ~EF_REUSED;
  free_node(x);
  return comp;
}

bool has_sub(const FNODE* n) { return n->f_op == 'b' || n->f_op == 'L'; }

// A truth value: the operators whose result is 0 or 1.
bool is_logical(int op) {
  switch (op) {
    case tNOT: case tANDAND: case tOROR: case tLT: case tLE: case tGT: case tGE: case tEQ: case tNE:
      return true;
    default:
      return false;
  }
}

// The last record of the head label's side chain as the last record made
// after the body found it: the loop passes declare their temporaries one by
// one, and each would walk the whole chain again.  It holds while the head
// and the chain's first record are the ones it was found for (nothing but
// appending changes that chain then); the walk goes on from it to the end.
struct HeadChainEnd {
  FNODE* head = nullptr;
  FNODE* first = nullptr;
  FNODE* last = nullptr;
} g_head_end;

// Inside a function the record hangs on the current statement or follows the side record made
// before it. Afterwards it goes to the end of the head label's side chain.
void link_side(FNODE* rec) {
  if (st_in_function) {
    if (st_current == st_last || (st_current && st_current->f_op == 'e')) {
      // Pushing on the front still keeps the order: rec becomes st_current, so the next record
      // takes the other branch and is linked behind it.
      rec->f_next = st_current->f_side;
      if (rec->f_next) rec->f_next->f_prev = rec;
      st_current->f_side = rec;
    } else if (st_current) {
      rec->f_next = st_current->f_next;
      rec->f_prev = st_current;
      if (rec->f_next) rec->f_next->f_prev = rec;
      st_current->f_next = rec;
    }
  } else {
    FNODE* head = st_first;
    FNODE* last = head->f_side;
    if (!last) {
      head->f_side = rec;
      rec->f_line = head->f_line;
    } else {
      if (g_head_end.head == head && g_head_end.first == last) last = g_head_end.last;
      while (last->f_next) last = last->f_next;
      last->f_next = rec;
      rec->f_prev = last;
      rec->f_line = last->f_line;
    }
    g_head_end = HeadChainEnd{head, head->f_side, rec};
  }
  st_current = rec;
}

// Adds a whole chain, not just one record. An empty recs changes nothing, and an empty chain
// simply takes recs over.
void append_chain(FNODE** chain, FNODE* recs) {
  if (!recs) return;
  if (!*chain) {
    *chain = recs;
    recs->f_prev = nullptr;
    return;
  }
  FNODE* t = *chain;
  while (t->f_next) t = t->f_next;
  t->f_next = recs;
  recs->f_prev = t;
}

// Follows last children down to the node that comes last in flow order. An empty container is
// returned itself.
FNODE* deepest_last(FNODE* n) {
  while (n && has_sub(n) && n->f_tree.node) n = n->f_tree.node;
  return n;
}
FNODE* deepest_first(FNODE* n) {
  while (n && has_sub(n) && n->f_target.node) n = n->f_target.node;
  return n;
}
}  // namespace

TNODE* st_label_marker() { return &g_marker_node; }

namespace {
// The case values of the switches being read, the innermost last, and each
// one's last case node: a new case finds a duplicate and the end of its
// list without walking the cases before it (a switch of thousands of cases
// took time quadratic in their number).  Entries go when their switch ends
// and with the function.
struct CaseIndex {
  FNODE* sw;
  FNODE* last;
  std::unordered_set<int32_t> values;
};
std::vector<CaseIndex> g_case_index;

// Searches from the innermost switch outwards. The pointer is good only until g_case_index next
// grows or shrinks. Null makes st_case walk the list instead.
CaseIndex* case_index(FNODE* s) {
  for (auto it = g_case_index.rbegin(); it != g_case_index.rend(); ++it)
    if (it->sw == s) return &*it;
  return nullptr;
}
}  // namespace

// Starts the list with a head label, so st_first is not null while a function is open; the other
// entry points test that and do nothing otherwise. With a null fn the list and labels are only
// forgotten.
void st_begin_function(SYMENT* fn) {
  g_case_index.clear();
  if (!fn) {
    st_first = st_last = st_current = nullptr;
    clear_labels();
    return;
  }
  // The pool must be switched before the head node is made below, so that the whole inline body
  // lands in the module pool.
  if ((fn->se_class & 7) == SC_INLINE) {
    st_inline_body = 1;
    ex_inline_body = 1;
    mm_current_pool = MM_MODULE;
  }
  clear_labels();  // entries of an unfinished function are gone with their pool
  st_removed_labels = nullptr;
  g_head_end = HeadChainEnd{};
  FNODE* head = st_new_node('l');
  head->f_target.count = 1;
  st_first = st_last = st_current = head;
  st_error_pending = st_function_has_errors = st_code_seen = st_endasm_seen = 0;
  st_in_function = 1;
  st_reachable = 1;
  st_unreached_count = 0;
  st_function = fn;
  ++st_function_count;
}

// Forgets the list without freeing its nodes one by one. The inline flag is tested before it is
// cleared, because it decides between restoring the pool and clearing the locals.
void st_end_function(SYMENT* fn) {
  clear_labels();
  g_head_end = HeadChainEnd{};
  g_case_index.clear();
  st_in_function = 0;
  if (st_inline_body) {
    st_inline_body = 0;
    ex_inline_body = 0;
    mm_current_pool = MM_FUNCTION;
  } else {
    fn_clear_locals(fn);  // also when the function entry itself is gone
  }
  st_first = st_last = st_current = st_removed_labels = nullptr;
  st_function = nullptr;
}

FNODE* st_new_node(int op) {
  FNODE* n = static_cast<FNODE*>(mm_alloc(mm_current_pool, sizeof(FNODE), 1));
  n->f_op = static_cast<uint8_t>(op);
  n->f_line = st_line_override ? st_line_override : fe_line;
  return n;
}

// Returns the label numbered n with one reference taken for the caller, making the label if it is
// new. A caller that only wants to look must give that reference back. With fresh set the lookup
// is skipped, which suits a number just drawn from st_label_count.
FNODE* st_label(int32_t n, int fresh) {
  int b = bucket_of(n);
  if (!fresh) {
    auto found = g_label_index.find(n);
    if (found != g_label_index.end()) {
      ++found->second->node->f_target.count;
      return found->second->node;
    }
  }
  FNODE* l = st_new_node('l');
  l->f_label = n;
  l->f_target.count = 1;
  LabelEntry* e = static_cast<LabelEntry*>(mm_alloc(MM_FUNCTION, sizeof(LabelEntry), 1));
  e->number = n;
  e->node = l;
  e->next = st_label_hash[b];
  st_label_hash[b] = e;
  g_label_index[n] = e;
  return l;
}

// Carries the caller's one reference to the place where control really arrives: past a run of
// labels to the last, then through a jump that follows. With L1, L2, jump L5, a reference to L1
// moves to L2 and then to L5.
FNODE* st_resolve_label(FNODE* label, int drop) {
  FNODE* last = label;
  while (last->f_next && last->f_next->f_op == 'l') last = last->f_next;
  if (last != label) {
    unref(label);
    if (drop && label->f_target.count == 0) st_remove(label, nullptr);
    ++last->f_target.count;
  }
  FNODE* after = last->f_next;
  if (after && after->f_op == 'j' && after->f_target.node) {
    FNODE* t = after->f_target.node;
    unref(last);
    ++t->f_target.count;
    // Hides the jump during the recursion. A label followed by a jump back to itself would
    // otherwise be followed forever.
    after->f_op = 'd';
    FNODE* r = st_resolve_label(t, drop);
    after->f_op = 'j';
    return r;
  }
  return last;
}

// Consumes x and returns what must still run for its effects, or null when nothing is left. For a
// + f() that is f(), and for f() + g() it is a comma of the two calls.
TNODE* st_discard_value(TNODE* x) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return st_discard_value(x); });
  if (!x) return nullptr;
  switch (x->t_op) {
    case tVARDEST: case tCLREF: case tNAME:
      if (x->t_op != tCLREF && is_volatile_at(x)) return x;
      if (x->t_op == tCLREF) return x;
      ex_free(x);
      return nullptr;
    case tNAME2: case tNAME2DEST:
      if (is_volatile_at(x)) return x;
      break;
    case tLREF: case tREF: {
      // A volatile read is itself an effect, and an address marked as reused is kept whole, so
      // neither is taken apart.
      if (is_volatile_at(x) || (x->t_left && (x->t_left->t_flags & EF_REUSED))) return x;
      TNODE* r = st_discard_value(x->t_left);
      x->t_left = nullptr;
      free_node(x);
      return r;
    }
    case tPOST:
      if (x->t_left && x->t_left->t_op == tREF) {
        TNODE* c = post_to_comp(x);
        return c ? c : x;
      }
      // The update alone: it reads the variable, and a volatile one is read
      // once, not once more for the old value no one takes.
      if (x->t_left && (x->t_left->t_op == tNAME || x->t_left->t_op == tVARDEST) && x->t_right) {
        TNODE* upd = x->t_right;
        // The update is detached first, or freeing x would free it as well.
        x->t_right = nullptr;
        ex_free(x);
        return upd;
      }
      break;
    case tADDR:
      if (x->t_left && x->t_left->t_op == tVARDEST) {
        ex_free(x);
        return nullptr;
      }
      break;
    case tFCON: case tSTRING:
      ex_free(x);
      return nullptr;
    case tCOMP: case tINLINE: case tPOSTINC: case tPOSTDEC: case tANDAND: case tOROR: case tASSIGN:
    case tQUEST: case tCALL: case tICALL: case tINIT: case tAINIT: case tRETURN:
      return x;
    default:
      if (x->t_op >= EX_COMPOUND) return x;
      break;
  }
  TNODE* l = st_discard_value(x->t_left);
  TNODE* r = (x->t_op == tCREF) ? nullptr : st_discard_value(x->t_right);
  x->t_left = x->t_right = nullptr;
  if (l && r) return ex_become_comma(x, l, r);
  free_node(x);
  return l ? l : r;
}

namespace {
// Moves every ',' of the tree above its first binary node out as separate
// statements; returns true when the tree changed.
bool st_hoist_commas(TNODE** px) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return st_hoist_commas(px); });
  TNODE* x = *px;
  // One-operand nodes are passed straight through, with px following, so that the slot holding the
  // first binary node can be rewritten.
  while (x && x->t_left && !x->t_right) {
    px = &x->t_left;
    x = *px;
  }
  if (!x || !x->t_left) return false;
  if (x->t_op == tCOMMA) {
    // The left operand is appended as a statement of its own now, which puts it before the
    // statement still being built.
    st_branch_expr(x->t_left, 0, 0);
    TNODE* r = x->t_right;
    *x = *r;
    free_node(r);
    st_hoist_commas(px);
    return true;
  }
  // Only the left operand always runs. Hoisting the comma out of a && (b, c) would evaluate b even
  // when a is false.
  if (x->t_op == tANDAND || x->t_op == tOROR) return st_hoist_commas(&x->t_left);
  if (x->t_op == tCOLON) return false;
  // Two separate results are kept so that a change on the right does not stop the search on the
  // left.
  bool a = x->t_right && x->t_op != tCREF && x->t_op != tCLREF && st_hoist_commas(&x->t_right);
  bool b = st_hoist_commas(&x->t_left);
  return a || b;
}

TNODE* st_prepare_expr(TNODE* x) {
  sc_check_eval_order(x);
  // Folding can bring another comma within reach, so hoisting and folding alternate until nothing
  // moves, for at most 100 rounds.
  for (int i = 0; i < 100 && st_hoist_commas(&x); ++i) x = ex_fold(x);
  return x;
}

void link_node(FNODE* n) {
  n->f_prev = st_last;
  if (st_last) st_last->f_next = n;
  st_last = n;
  st_current = n;
}
}  // namespace

// Appends one node and takes over the tree, which is freed on the paths that drop the statement. A
// label number n of 0 means no target.
void st_append(int op, TNODE* tree, int32_t n) {
  if (!st_reachable && (op == 'e' || op == 'f' || op == 'j' || op == 's' || op == 't')) {
    if (st_unreached_count++ == 0) {
      er_report(MSG_STATEMENT_NOT_REACHED | ER_WARNING);
      sc_violation(52);
    }
    if (tree && tree != &g_marker_node) ex_free(tree);
    // A switch is kept even when not reached, with a constant as its value, because st_switch
    // needs an 's' node to hang the cases on.
    if (op != 's') return;
    tree = ex_new_const(0x7FFFFFFF, 0, BT_INT | TW_LONG);
  } else {
    st_unreached_count = 0;
  }
  // Calls of _inline functions are replayed before the statement itself.
  if (tree && tree != &g_marker_node && st_optimize_hook == st_optimize_entry &&
      (op == 'e' || op == 'f' || op == 's' || op == 't')) {
    tree = st_expand_inlines(tree, op != 'e');
    if (!tree) return;
  }
  // The lookup takes a reference and resolving moves it to the final label. Each case below must
  // store that reference or give it back.
  FNODE* target = n ? st_resolve_label(st_label(n, 0), 0) : nullptr;
  FNODE* node = nullptr;
  switch (op) {
    case 'b':
      node = st_new_node('b');
      break;
    case 'd': case 'i': case 'o': {
      FNODE* rec = st_new_node(op);
      link_side(rec);
      if (target) {
        rec->f_target.node = target;
        // A side record points to its label without counting as a use of it.
        unref(target);
      }
      return;
    }
    case 'e': {
      tree = st_prepare_expr(tree);
      // q lies inside tree, with the condition on its left. The tree is copied with 1 in that
      // place, then used itself with 0, and st_if_else chooses between the two. The copy must be
      // made before the constant changes.
      if (TNODE* q = tgt_split_conditional(tree, 0)) {
        TNODE* c = q->t_left;
        q->t_left = ex_new_const(1, 0, BT_INT);
        TNODE* then_s = ex_fold(ex_copy(tree));
        q->t_left->t_value.ival = 0;
        TNODE* else_s = ex_fold(tree);
        st_if_else(c, then_s, else_s);
        return;
      }
      if (!tree) return;
      // Expressions in a row share one block. Any other node at the tail makes the next expression
      // open a new one.
      if (!st_last || st_last->f_op != 'b') link_node(st_new_node('b'));
      FNODE* blk = st_last;
      FNODE* e = st_new_node('e');
      e->f_tree.tree = top(tree);
      e->f_parent = blk;
      if (!blk->f_target.node) {
        blk->f_target.node = e;
      } else {
        blk->f_tree.node->f_next = e;
        e->f_prev = blk->f_tree.node;
      }
      blk->f_tree.node = e;
      st_current = e;
      return;
    }
    case 'f': case 't': {
      if (!(ex_operand_class(tree, 0) & 4)) {
        er_report(MSG_NON_SCALAR_CONTROLLING_EXPRESSION | ER_ERROR);
        ex_free(tree);
        // No jump will be made, so the reference taken for it goes back.
        if (target) unref(target);
        return;
      }
      if (tree->t_op == tASSIGN && !(tree->t_flags & EF_PRIMARY)) er_report(MSG_SUGGEST_PARENTHESES_AROUND_ASSIGNMENT | ER_WARNING);
      tree = st_prepare_expr(tree);
      node = st_new_node(op);
      node->f_tree.tree = top(tree);
      node->f_target.node = target;
      break;
    }
    case 'j':
      node = st_new_node('j');
      node->f_target.node = target;
      st_reachable = 0;
      break;
    case 'l': {
      node = target;
      node->f_line = st_line_override ? st_line_override : fe_line;
      // Undoes the reference taken by the lookup above, leaving just the uses by jumps and cases.
      unref(node);
      if (tree && node->f_target.count == 0) {
        // label not placed: drop it (it is not linked)
        return;
      }
      st_reachable = 1;
      break;
    }
    case 'p':
      node = st_new_node('p');
      st_reachable = 1;
      break;
    case 's': {
      if (!(ex_operand_class(tree, 0) & 1)) {
        er_report(MSG_NON_INTEGRAL_SWITCH_EXPRESSION | ER_ERROR);
        ex_free(tree);
        // The bad value is replaced, not dropped, so that the cases that follow still find a
        // switch.
        tree = ex_new_const(0, 0, BT_INT);
      }
      tree = st_prepare_expr(tree);
      node = st_new_node('s');
      node->f_tree.tree = top(tree);
      // Control leaves a switch only through its labels, so statements before the first case are
      // not reached.
      st_reachable = 0;
      break;
    }
    default:
      return;
  }
  link_node(node);
  // A jump to the label right behind it does nothing. Removing it also gives back its reference.
  if (op == 'l' && node->f_prev && node->f_prev->f_op == 'j' && node->f_prev->f_target.node == node)
    st_remove(node->f_prev, nullptr);
}

// Takes a statement from the parser, adjusts its expression and passes it to the lowering. Without
// an open list the tree is just freed.
void st_flow(int op, TNODE* tree, int32_t n) {
  if (!st_first) {
    if (tree && tree != &g_marker_node) ex_free(tree);
    return;
  }
  // The first tree after an error is replaced by the constant 1, so that a damaged expression is
  // not lowered. Labels leave the flag standing for the next statement.
  if (st_error_pending && op != 'l' && tree) {
    ex_free(tree);
    tree = ex_new_const(1, 0, BT_INT | TW_LONG);
    st_error_pending = 0;
  }
  switch (op) {
    case 'e':
      if (tree && sc_enabled(53) && !ex_has_side_effect(tree)) sc_violation(53);
      if (tree) st_branch_expr(tree, 0, 0);
      break;
    case 'f':
    case 't':
      if (tree && ex_needs_promotion(tree)) tree = ex_fold(ex_promote_char(tree));
      if (op == 'f')
        st_branch_expr(tree, 0, n);
      else
        st_branch_expr(tree, n, 0);
      break;
    case 'j':
      st_append('j', nullptr, n);
      break;
    case 'l':
      st_append('l', tree, n);
      // Returns early so that a label alone does not set st_code_seen.
      return;
    case 's':
      if (tree && tree->t_op == tCOMMA) {
        st_branch_expr(tree->t_left, 0, 0);
        TNODE* r = tree->t_right;
        free_node(tree);
        tree = r;
      }
      st_append('s', tree, 0);
      break;
    default:
      er_report(MSG_UNKNOWN_FLOW_OPERATOR | ER_INTERNAL, op);
      return;
  }
  st_code_seen = 1;
}

// Lowers x into jumps: to t when it is true, to f when it is false. A zero label means falling
// through, and two zeros mean running x for its effects. The callers here give at most one label.
void st_branch_expr(TNODE* x, int32_t t, int32_t f) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { st_branch_expr(x, t, f); });
  // A missing condition counts as true, so only the true label gets a jump.
  if (!x) {
    if (t) st_append('j', nullptr, t);
    return;
  }
  switch (x->t_op) {
    case tPOST:
      if (!t && !f) {
        if (x->t_left && (x->t_left->t_op == tNAME || x->t_left->t_op == tVARDEST)) {
          // The old value is not wanted, so the update on the right is enough.
          TNODE* upd = x->t_right;
          x->t_right = nullptr;
          ex_free(x);
          st_branch_expr(upd, 0, 0);
          return;
        }
        if (TNODE* c = post_to_comp(x)) {
          st_branch_expr(c, 0, 0);
          return;
        }
      }
      break;
    case tNAME: case tVARDEST: case tLREF: case tREF: case tNAME2: case tNAME2DEST:
      if (x->t_op == tNAME && x->t_value.sym && (x->t_value.sym->se_type.td_decl & 3) == DL_FUNC) sc_violation(85);
      // A volatile operand leaves the switch and reaches the bottom, where the read is kept.
      if (is_volatile_at(x)) break;
      [[fallthrough]];
    case tADDR:
      if (t || f) break;
      {
        TNODE* rest = st_discard_value(x);
        if (rest) st_append('e', rest, 0);
      }
      return;
    case tCOMMA: {
      TNODE* l = x->t_left;
      TNODE* r = x->t_right;
      free_node(x);
      st_branch_expr(l, 0, 0);
      st_branch_expr(r, t, f);
      return;
    }
    case tFCON: {
      int32_t v = sy_float_value(x->t_value.sym) != 0.0;
      ex_free(x);
      if (f && v == 0) st_append('j', nullptr, f);
      if (t && v != 0) st_append('j', nullptr, t);
      return;
    }
    case tICON: {
      int32_t v = x->t_value.ival;
      ex_free(x);
      if (f && v == 0) st_append('j', nullptr, f);
      if (t && v != 0) st_append('j', nullptr, t);
      return;
    }
    case tCOMPL:
      // Complementing a single bit is the same as logical not, so the labels change places.
      if (x->t_left && tw_basic(x->t_left->t_type.td_type) == BT_BIT) {
        TNODE* l = x->t_left;
        free_node(x);
        st_branch_expr(l, f, t);
        return;
      }
      break;
    case tNOT: {
      TNODE* l = x->t_left;
      free_node(x);
      st_branch_expr(l, f, t);
      return;
    }
    case tUPLUS: {
      // +x is true when x is (a unary plus that is not an operand of
      // another operator is still in the tree).
      TNODE* l = x->t_left;
      free_node(x);
      st_branch_expr(l, t, f);
      return;
    }
    // With f = L1, a && b becomes "f a L1, f b L1". With only t = L5 a new label is needed: "f a
    // L7, t b L5, L7", so that a false a skips the test of b.
    case tANDAND: {
      int32_t lab = f ? f : ++st_label_count;
      TNODE* l = x->t_left;
      TNODE* r = x->t_right;
      free_node(x);
      st_branch_expr(l, 0, lab);
      st_branch_expr(r, t, f);
      // Only a label made here is placed here; one that was passed in belongs to the caller.
      if (!f) st_append('l', nullptr, lab);
      return;
    }
    // The mirror of tANDAND: a true left operand jumps at once to t, or to a new label behind the
    // right operand.
    case tOROR: {
      int32_t lab = t ? t : ++st_label_count;
      TNODE* l = x->t_left;
      TNODE* r = x->t_right;
      free_node(x);
      st_branch_expr(l, lab, 0);
      st_branch_expr(r, t, f);
      if (!t) st_append('l', nullptr, lab);
      return;
    }
    case tEQ:
    case tNE:
      // x == 0 is true exactly when x is false, so the labels are swapped and the comparison
      // disappears. x != 0 is simply x.
      if (x->t_right && x->t_right->t_op == tICON && x->t_right->t_value.ival == 0) {
        TNODE* l = x->t_left;
        bool eq = x->t_op == tEQ;
        ex_free(x->t_right);
        free_node(x);
        if (eq)
          st_branch_expr(l, f, t);
        else
          st_branch_expr(l, t, f);
        return;
      }
      break;
    case tQUEST:
      // With its value unused, c ? a : b becomes an if and else. In a condition it stays one tree
      // and is tested whole.
      if (!t && !f && x->t_right) {
        int32_t l1 = ++st_label_count;
        TNODE* cond = x->t_left;
        TNODE* a = x->t_right->t_left;
        TNODE* b = x->t_right->t_right;
        free_node(x->t_right);
        free_node(x);
        st_branch_expr(cond, 0, l1);
        st_branch_expr(a, 0, 0);
        int32_t l2 = ++st_label_count;
        st_append('j', nullptr, l2);
        st_append('l', nullptr, l1);
        st_branch_expr(b, 0, 0);
        st_append('l', nullptr, l2);
        return;
      }
      break;
    default:
      break;
  }
  if (t) {
    st_append('t', x, t);
  } else if (f) {
    st_append('f', x, f);
  } else if (TNODE* rest = st_discard_value(x)) {
    st_append('e', rest, 0);
  }
}

// Emits "f c L1, a, j L2, L1, b, L2". Both numbers are reserved first, since lowering c, a and b
// may draw more from st_label_count.
void st_if_else(TNODE* c, TNODE* a, TNODE* b) {
  int32_t l1 = st_label_count + 1;
  int32_t l2 = l1 + 1;
  st_label_count += 2;
  st_flow('f', c, l1);
  st_flow('e', a, 0);
  st_flow('j', nullptr, l2);
  st_flow('l', &g_marker_node, l1);
  st_flow('e', b, 0);
  st_flow('l', &g_marker_node, l2);
}

// Called twice for each switch: with a null s to open it, returning the node to pass to st_case
// and st_default, and with that node and the break label to close it.
FNODE* st_switch(FNODE* s, TNODE* value, int32_t brk) {
  if (!st_first) {
    if (value) ex_free(value);
    return nullptr;
  }
  if (!s) {
    bool logical = value && is_logical(value->t_op);
    st_flow('s', value, 0);
    FNODE* sw = st_last;
    if (!sw || sw->f_op != 's') return nullptr;
    // The first 'c' node stands for the default and has no case value. Its target stays null until
    // st_default or the closing call fills it.
    FNODE* first = st_new_node('c');
    sw->f_target.node = first;
    g_case_index.push_back(CaseIndex{sw, first, {}});
    if (logical) sc_violation(63);
    return sw;
  }
  if (CaseIndex* ix = case_index(s)) g_case_index.erase(g_case_index.begin() + (ix - g_case_index.data()));
  FNODE* first = s->f_target.node;
  // Without a default, unmatched values go to the break label, which gains a reference for it.
  if (!first->f_target.node) {
    first->f_target.node = st_label(brk, 0);
    sc_violation(62);
  }
  if (!first->f_next) sc_violation(64);
  TNODE* v = s->f_tree.tree ? s->f_tree.tree->t_left : nullptr;
  // The value is constant, so st_case gave a target only to the matching case. The first case with
  // a target wins, otherwise the default, and the switch turns into a plain jump.
  if (v && v->t_op == tICON) {
    // The jump that replaces the switch holds one reference to the label it
    // names; every case record (the default among them) gives its own back
    // below, once.
    FNODE* target = first->f_target.node;
    for (FNODE* c = first->f_next; c; c = c->f_next)
      if (c->f_target.node) {
        target = c->f_target.node;
        break;
      }
    ++target->f_target.count;
    for (FNODE* c = first; c;) {
      FNODE* nx = c->f_next;
      if (c->f_target.node) unref(c->f_target.node);
      mm_free(mm_current_pool, sizeof(FNODE), c);
      c = nx;
    }
    ex_free(s->f_tree.tree);
    s->f_tree.tree = nullptr;
    s->f_op = 'j';
    s->f_target.node = target;
  }
  return s;
}

// Adds the value v to the switch and places a label at this point. A duplicate is reported and
// leaves the list as it was.
void st_case(FNODE* s, int32_t v) {
  if (!s) {
    er_report(MSG_CASE_OR_DEFAULT_LABEL | ER_ERROR);
    return;
  }
  FNODE* first = s->f_target.node;
  FNODE* last = first;
  CaseIndex* ix = case_index(s);
  if (ix && ix->last->f_next) {
    // The list grew behind the index: it is read again.
    ix->values.clear();
    ix->last = first;
    for (FNODE* c = first->f_next; c; c = c->f_next) {
      ix->values.insert(c->f_tree.value);
      ix->last = c;
    }
  }
  if (ix) {
    if (ix->values.count(v)) {
      er_report(MSG_DUPLICATE_CASE_OR_DEFAULT | ER_ERROR);
      return;
    }
    last = ix->last;
  } else {
    for (FNODE* c = first->f_next; c; c = c->f_next) {
      if (c->f_tree.value == v) {
        er_report(MSG_DUPLICATE_CASE_OR_DEFAULT | ER_ERROR);
        return;
      }
      last = c;
    }
  }
  FNODE* e = st_new_node('c');
  if (ix) {
    ix->last = e;
    ix->values.insert(v);
  }
  e->f_tree.value = v;
  last->f_next = e;
  e->f_prev = last;
  TNODE* sv = s->f_tree.tree ? s->f_tree.tree->t_left : nullptr;
  // In a constant switch the other cases stay listed, so duplicates are still found, but get no
  // label. In switch (2), "case 1:" does not make its statements reachable.
  if (sv && sv->t_op == tICON && sv->t_value.ival != v) return;
  int32_t n = ++st_label_count;
  // The count a fresh label starts with is the case's own reference. Placing the label below takes
  // another and gives it back.
  e->f_target.node = st_label(n, 1);
  st_flow('l', nullptr, n);
}

// The default fills in the head 'c' node, so a target already there means a second default.
void st_default(FNODE* s) {
  if (!s) {
    er_report(MSG_CASE_OR_DEFAULT_LABEL | ER_ERROR);
    return;
  }
  FNODE* first = s->f_target.node;
  if (first->f_target.node) {
    er_report(MSG_DUPLICATE_CASE_OR_DEFAULT | ER_ERROR);
    return;
  }
  int32_t n = ++st_label_count;
  first->f_target.node = st_label(n, 1);
  st_flow('l', nullptr, n);
}

namespace {
bool set_op(int op) {
  switch (op) {
    case tUMINUS: case tUPLUS: case tCOMPL: case tNOT: case tMUL: case tDIV: case tMOD: case tPLUS:
    case tMINUS: case tSHL: case tSHR: case tAND: case tOR: case tXOR: case tANDAND: case tOROR:
    case tLT: case tLE: case tGT: case tGE: case tEQ: case tNE:
      return true;
    default:
      return false;
  }
}

// Works on a copy, so c can still be used for the test inside the loop. The left operand must
// exist.
TNODE* subst(TNODE* c, SYMENT* var, int32_t value) {
  TNODE* cp = ex_copy(c);
  TNODE** slot = &cp->t_left;
  if ((*slot)->t_op != tNAME) return cp;
  TNODE* k = ex_new_const(value, 0, (*slot)->t_type.td_type);
  ex_free(*slot);
  *slot = k;
  (void)var;
  return ex_fold(cp);
}
}  // namespace

// Looks back over the constant assignments just before a condition to find its value on entry:
// after i = 0, the test i < 10 becomes 0 < 10 and folds. Null means the value is not known.
TNODE* st_entry_value(FNODE* node, TNODE* c) {
  if (!st_opt_entry_fold || !c) return nullptr;
  for (FNODE* n = node; n && n->f_op == 'e'; n = n->f_prev) {
    TNODE* x = n->f_tree.tree ? n->f_tree.tree->t_left : nullptr;
    // Any other kind of statement might change the variable, so the search gives up there.
    if (!x || x->t_op != tASSIGN || !x->t_left || x->t_left->t_op != tVARDEST || !x->t_right ||
        x->t_right->t_op != tICON)
      return nullptr;
    SYMENT* var = x->t_left->t_value.sym;
    int32_t value = x->t_right->t_value.ival;
    bool vol = is_volatile_at(x->t_left);
    if (set_op(c->t_op) && c->t_left && c->t_left->t_op == tNAME && c->t_left->t_value.sym == var && !vol &&
        (!c->t_right || c->t_right->t_op == tICON))
      return subst(c, var, value);
    if (c->t_op == tNAME && c->t_value.sym == var && !vol) return ex_copy(x->t_right);
  }
  return nullptr;
}

// Prefers the known value, then a copy of the condition if copying is enabled. Null tells the
// caller that there is no entry test.
TNODE* st_loop_entry_test(TNODE* cond) {
  if (TNODE* v = st_entry_value(st_current, cond)) return v;
  if (st_opt_entry_copy && cond) return ex_copy(cond);
  return nullptr;
}

// Takes back the last jump to label n. The lookup itself adds a reference, which is returned at
// once.
void st_unref_label(int32_t n) {
  if (!st_first) return;
  FNODE* l = st_label(n, 0);
  unref(l);
  for (FNODE* j = st_last; j; j = j->f_prev) {
    if (j->f_op == 'j' && j->f_target.node == l) {
      // The removed jump was what made the end of the list unreachable.
      if (j == st_last) st_reachable = 1;
      st_remove(j, nullptr);
      // The label is removed only if it is already on the list; one not yet placed has no
      // neighbours and is not the first node.
      if (l->f_next || l->f_prev || st_first == l) st_remove(l, nullptr);
      return;
    }
  }
}

void st_mark_tail() { st_mark = st_last; }

void st_find_pragma_after_mark() {
  for (FNODE* n = st_mark ? st_mark : st_first; n; n = n->f_next)
    if (n->f_op == 'p') {
      st_deferred_pragma = n;
      st_line_override = n->f_line - 1;
      return;
    }
}

void st_defer_pragmas() {
  if (st_deferred_pragma) {
    FNODE* lastp = st_deferred_pragma;
    for (FNODE* n = st_deferred_pragma; n; n = n->f_next)
      if (n->f_op == 'p') lastp = n;
    if (lastp->f_next) {
      FNODE* run_first = lastp->f_next;
      FNODE* run_last = st_last;
      lastp->f_next = nullptr;
      st_last = lastp;
      FNODE* before = st_deferred_pragma->f_prev;
      run_first->f_prev = before;
      if (before)
        before->f_next = run_first;
      else
        st_first = run_first;
      run_last->f_next = st_deferred_pragma;
      st_deferred_pragma->f_prev = run_last;
      // The tail has changed, so later side records must attach to the new last node.
      st_current = st_last_record();
    }
  }
  st_line_override = 0;
  st_deferred_pragma = nullptr;
}

void st_note_error() {
  st_error_pending = 1;
  st_function_has_errors = 1;
}

void st_include_record(void* record, int value) {
  if (!st_first) return;
  FNODE* rec = st_new_node('i');
  rec->f_target.ptr = record;
  rec->f_sub = static_cast<int8_t>(value);
  link_side(rec);
}

void st_line_record(int32_t kind, void* object) {
  if (!st_first) return;
  FNODE* rec = st_new_node('d');
  rec->f_label = kind;
  rec->f_tree.ptr = object;
  if (object) {
    rec->f_target.node = st_label(kind, 0);
    // The record points to the label but does not keep it in use.
    unref(rec->f_target.node);
  }
  link_side(rec);
}

void st_object_record(SYMENT* sym) {
  if (!st_first) return;
  FNODE* rec = st_new_node('o');
  rec->f_target.sym = sym;
  link_side(rec);
}

void* st_pragma(int code, const char* text, int64_t arg) {
  if (!st_in_function) {  // outside a function the pragma takes effect at once
    in_pragma_action(code, text, arg);
    return nullptr;
  }
  FNODE* p = st_new_node('p');
  p->f_sub = static_cast<int8_t>(code);
  p->f_target.ptr = text ? mm_strdup(text) : nullptr;
  p->f_tree.arg = arg;
  if (code == 5) st_endasm_seen = 1;
  st_reachable = 1;
  link_node(p);
  return p;
}

// Adds x so that it runs right after node: at the end when node is a block, otherwise at the front
// of the block behind it, which is made if needed.
void st_add_expr_after(FNODE* node, TNODE* x) {
  FNODE* n = node;
  while (n && n->f_op == 'L' && n->f_tree.node) n = n->f_tree.node;
  // Control does not run on past a switch or a jump, so the expression is dropped.
  if (n && (n->f_op == 's' || n->f_op == 'j')) {
    ex_free(x);
    return;
  }
  FNODE* e = st_new_node('e');
  e->f_tree.tree = top(x);
  if (node->f_op == 'b') {
    FNODE* last = node->f_tree.node;
    e->f_line = last ? last->f_line : node->f_line;
    e->f_parent = node;
    if (last) {
      last->f_next = e;
      e->f_prev = last;
    } else {
      node->f_target.node = e;
    }
    node->f_tree.node = e;
    return;
  }
  FNODE* blk = node->f_next;
  if (!blk || blk->f_op != 'b') {
    blk = st_new_node('b');
    blk->f_line = node->f_line;
    blk->f_next = node->f_next;
    blk->f_prev = node;
    if (node->f_next) node->f_next->f_prev = blk;
    node->f_next = blk;
    // A new block behind the last node becomes the end of the list; otherwise later appends would
    // cut it off.
    if (st_last == node) st_last = blk;
  }
  e->f_line = node->f_line;
  e->f_parent = blk;
  e->f_next = blk->f_target.node;
  if (e->f_next) e->f_next->f_prev = e;
  blk->f_target.node = e;
  if (!blk->f_tree.node) blk->f_tree.node = e;
}

// The node must be a statement of this block, since the block's first-child link is updated when
// node has no predecessor.
void st_add_expr_before(FNODE* node, FNODE* block, TNODE* x) {
  FNODE* e = st_new_node('e');
  e->f_tree.tree = top(x);
  e->f_line = node->f_line;
  e->f_parent = block;
  e->f_prev = node->f_prev;
  e->f_next = node;
  if (node->f_prev) node->f_prev->f_next = e;
  else block->f_target.node = e;
  node->f_prev = e;
}

// Finds the very last record, counting side records: it goes down to the last statement, then to
// the end of its side chain.
FNODE* st_last_record() {
  FNODE* n = deepest_last(st_last);
  if (!n) return nullptr;
  if (n->f_side) {
    FNODE* s = n->f_side;
    while (s->f_next) s = s->f_next;
    return s;
  }
  return n;
}

// Unlinks and frees a node with its contents and gives back its label references. Returns the node
// before it, or the one after it if it was first. The parent must be given for a node inside a
// container, so that its end links stay right.
FNODE* st_remove(FNODE* node, FNODE* parent) {
  // Side records of the statements are gathered on the block first, so they move on together and
  // in order instead of with each statement.
  if (node->f_op == 'b') {
    for (FNODE* e = node->f_target.node; e; e = e->f_next) {
      append_chain(&node->f_side, e->f_side);
      e->f_side = nullptr;
    }
  }
  switch (node->f_op) {
    case 'L':
    case 'b':
      while (node->f_target.node) st_remove(node->f_target.node, node);
      break;
    case 'f':
    case 't':
      ex_free(node->f_tree.tree);
      unref(node->f_target.node);
      break;
    case 'c':
    case 'j':
      unref(node->f_target.node);
      break;
    case 's':
      for (FNODE* c = node->f_target.node; c;) {
        FNODE* nx = c->f_next;
        unref(c->f_target.node);
        mm_free(mm_current_pool, sizeof(FNODE), c);
        c = nx;
      }
      ex_free(node->f_tree.tree);
      break;
    case 'H':
    case 'e':
      ex_free(node->f_tree.tree);
      break;
    default:
      break;
  }
  // Side records move to a neighbour.
  FNODE* keep = nullptr;
  for (FNODE* r = node->f_side; r;) {
    FNODE* nx = r->f_next;
    r->f_next = r->f_prev = nullptr;
    // A 'd' record that holds an object goes with its node; other side records are kept and handed
    // on.
    if (r->f_op == 'd' && r->f_tree.ptr) {
      mm_free(mm_current_pool, sizeof(FNODE), r);
    } else {
      append_chain(&keep, r);
    }
    r = nx;
  }
  node->f_side = nullptr;
  if (keep) {
    FNODE* to = nullptr;
    bool front = false;
    // The records go behind the last statement before the node, looking outside the parent if the
    // node comes first. With nothing before it, they go in front of the next node's own records.
    if (node->f_prev)
      to = deepest_last(node->f_prev);
    else if (parent && parent->f_prev)
      to = deepest_last(parent->f_prev);
    else if (node->f_next) {
      to = deepest_first(node->f_next);
      front = true;
    } else
      to = parent;
    if (to && front) {
      FNODE* t = keep;
      while (t->f_next) t = t->f_next;
      t->f_next = to->f_side;
      if (to->f_side) to->f_side->f_prev = t;
      to->f_side = keep;
    } else if (to) {
      append_chain(&to->f_side, keep);
    }
  }
  FNODE* prev = node->f_prev;
  FNODE* next = node->f_next;
  if (next)
    next->f_prev = prev;
  else if (parent)
    parent->f_tree.node = prev;
  else if (st_last == node)
    st_last = prev;
  FNODE* result;
  if (prev) {
    prev->f_next = next;
    result = prev;
  } else {
    if (parent)
      parent->f_target.node = next;
    else if (st_first == node)
      st_first = next;
    result = next;
  }
  // Jumps may still point to a counted label, so it is parked on st_removed_labels and its memory
  // stays valid.
  if (node->f_op == 'l' && node->f_target.count) {
    node->f_next = st_removed_labels;
    st_removed_labels = node;
  } else {
    mm_free(mm_current_pool, sizeof(FNODE), node);
  }
  // Done after unlinking, so that the search for the last record cannot find the removed node.
  if (st_current == node) st_current = st_last_record();
  return result;
}
