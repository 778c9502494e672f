// Optimisation driver and flow clean-up: runs the passes over a finished
// function's flow list in their fixed order, each switched by its -O
// letter, and provides the jump and block clean-up that runs between them.
#include "deep.h"
#include "opt.h"
#include "op_cse.h"

#include "decl.h"
#include "declsup.h"
#include "drv.h"
#include "fe_services.h"
#include "fold.h"
#include "safer.h"
#include "tree.h"

// Works on a doubly linked list of flow nodes told apart by an op letter: 'b' blocks holding 'e'
// expressions, 'l' labels, 'j', 'f' and 't' jumps, 's' switches. st_optimize is the driver; it
// alternates passes that change trees with st_flow_optimize, then renumbers labels and recounts
// variable uses, because later passes read those results. A label keeps its reference count in
// f_target, where a jump keeps its target and a block its first child, so a rewrite that redirects
// a jump must also move the reference. An inline body leaves the driver early and is kept on its
// symbol; other functions go on to the loop passes and code generation.
int8_t st_pass_stamp;
// Runs on from function to function. It is incremented before use, so from the start value 2 a
// first label with a single reference becomes 3.
int32_t st_file_label_count = 2;
void (*st_before_codegen_hook)(SYMENT* fn, FNODE* first);

uint32_t st_o_word() { return drv_o_word; }

TNODE* st_var_leaf(SYMENT* s, int op) {
  TNODE* n = ex_new_ident(s);
  n->t_op = static_cast<uint8_t>(op);
  n->t_type.td_decl = s->se_type.td_decl;
  ex_set_ident_type(n);
  return n;
}

TNODE* st_assign(TNODE* target, TNODE* value) {
  TNODE* a = ex_new_node(tASSIGN, target, value);
  a->t_type = target->t_type;
  return a;
}

namespace {
// The root of a node's tree is a wrapper and the expression is its left operand. Rewrites
// therefore replace t_left and keep the root.
TNODE* expr_of(const FNODE* n) { return n->f_tree.tree ? n->f_tree.tree->t_left : nullptr; }
bool is_icon(const TNODE* t) { return t && t->t_op == tICON; }
bool is_jump(const FNODE* n) { return n && (n->f_op == 'j' || n->f_op == 'f' || n->f_op == 't'); }
// True when control cannot arrive from the node above: there is none, or it is an unconditional
// jump or a switch.
bool nothing_falls_in(const FNODE* before) { return !before || before->f_op == 'j' || before->f_op == 's'; }
void unref(FNODE* label) {
  if (label && label->f_target.count) --label->f_target.count;
}

void report_rule(int rule) {
  if (sc_enabled(rule)) sc_violation(rule);
}

// Links a node in front of `before` in the main list.
void link_before(FNODE* n, FNODE* before) {
  n->f_next = before;
  n->f_prev = before->f_prev;
  if (before->f_prev)
    before->f_prev->f_next = n;
  else
    st_first = n;
  before->f_prev = n;
}

// With a parent, the node goes into that parent's child list, whose tail is the parent's
// f_tree.node. With a null parent it is the main list, whose tail is st_last.
void link_after(FNODE* n, FNODE* after, FNODE* parent) {
  n->f_prev = after;
  n->f_next = after->f_next;
  if (after->f_next)
    after->f_next->f_prev = n;
  else if (parent)
    parent->f_tree.node = n;
  else if (st_last == after)
    st_last = n;
  after->f_next = n;
}

FNODE* new_label(int32_t line) {
  FNODE* l = st_new_node('l');
  // A provisional number. Being non-zero, it lets number_list give the label its final one; the
  // caller sets the reference count.
  l->f_label = ++st_label_count;
  l->f_line = line;
  return l;
}

// Removes every node after n up to the next label.
void drop_unreachable_after(FNODE* n) {
  while (n->f_next && n->f_next->f_op != 'l') st_remove(n->f_next, nullptr);
}

bool last_is_return(const FNODE* b) {
  if (!b || b->f_op != 'b' || !b->f_tree.node) return false;
  const TNODE* x = expr_of(b->f_tree.node);
  return x && x->t_op == tRETURN;
}

bool only_labels_after(const FNODE* n, bool pragmas_too) {
  for (n = n->f_next; n; n = n->f_next)
    if (n->f_op != 'l' && !(pragmas_too && n->f_op == 'p' && n->f_sub != 5)) return false;
  return true;
}

// A jump's target made into a single reference of the node (used when a
// switch or conditional becomes a jump).
void make_jump(FNODE* n, FNODE* target) {
  n->f_op = 'j';
  n->f_tree.tree = nullptr;
  n->f_target.node = target;
}

// ----------------------------------------------------------------- rules of the clean-up
// Each returns the node the walk continues on and sets *again when that
// node must be examined again.
FNODE* rule_switch(FNODE* n, bool* again) {
  // The first entry of the switch's list is the default and the others are the cases. Each entry
  // holds a reference to its label, which must be released or handed on when the entry goes.
  TNODE* v = expr_of(n);
  FNODE* first = n->f_target.node;
  if (is_icon(v)) {
    // Constant selector: start from the default and let the first matching case override it. With
    // selector 3 and cases 1 and 3, the jump goes to the label of case 3.
    FNODE* target = first ? first->f_target.node : nullptr;
    for (FNODE* c = first ? first->f_next : nullptr; c; c = c->f_next)
      if (c->f_tree.value == v->t_value.ival && c->f_target.node) {
        target = c->f_target.node;
        break;
      }
    // The new jump's reference is counted before the entries give theirs up, so the label ends
    // with the jump's reference and does not pass through zero.
    if (target) ++target->f_target.count;
    for (FNODE* c = first; c;) {
      FNODE* nx = c->f_next;
      unref(c->f_target.node);
      mm_free(mm_current_pool, sizeof(FNODE), c);
      c = nx;
    }
    ex_free(n->f_tree.tree);
    make_jump(n, target);
    *again = true;
    return n;
  }
  if (!first) return n;
  for (FNODE* c = first; c; c = c->f_next)
    if (c->f_target.node) {
      // Targets are resolved first so that a case reaching the default's place through another
      // label compares equal to it below.
      FNODE* r = st_resolve_label(c->f_target.node, 1);
      c->f_target.node = r;
    }
  FNODE* deflt = first->f_target.node;
  for (FNODE* c = first->f_next; c;) {
    FNODE* nx = c->f_next;
    // A case that goes where the default goes needs no test. With default L5, case 1 to L5 and
    // case 2 to L7, only case 2 stays. The default entry itself is never unlinked here, so
    // c->f_prev is non-null.
    if (c->f_target.node == deflt || !c->f_target.node) {
      unref(c->f_target.node);
      c->f_prev->f_next = nx;
      if (nx) nx->f_prev = c->f_prev;
      mm_free(mm_current_pool, sizeof(FNODE), c);
    }
    c = nx;
  }
  if (first->f_next) return n;
  // Only the default is left: the value for its effect, then a jump.
  FNODE* j = st_new_node('j');
  j->f_line = n->f_line;
  j->f_target.node = deflt;  // takes over the default entry's reference
  link_after(j, n, nullptr);
  // The default entry's record is reused as the expression node, and the switch node becomes the
  // block around it. The jump linked behind the block already holds the label's reference.
  FNODE* e = first;
  e->f_op = 'e';
  e->f_next = e->f_prev = nullptr;
  e->f_target.node = nullptr;
  e->f_tree.tree = n->f_tree.tree;
  e->f_side = n->f_side;
  e->f_line = n->f_line;
  e->f_parent = n;
  n->f_side = nullptr;
  n->f_op = 'b';
  n->f_target.node = n->f_tree.node = e;
  // Keeps just the part of the selector that has an effect; null means nothing is left and the
  // block can go.
  TNODE* rest = st_discard_value(e->f_tree.tree->t_left);
  if (rest) {
    e->f_tree.tree->t_left = rest;
  } else {
    e->f_tree.tree->t_left = nullptr;
    *again = true;
    return st_remove(n, nullptr);
  }
  *again = true;
  return n;
}

// The place control reaches when n does not jump.
FNODE* fall_place(FNODE* n) {
  // Labels are stepped over, and the target itself is returned if it is among them. If a goto
  // follows, its target is the answer: in "f L1; j L1" both ways lead to L1, so the test is
  // useless.
  FNODE* target = n->f_target.node;
  FNODE* x = n->f_next;
  while (x && x->f_op == 'l') {
    if (x == target) return x;
    x = x->f_next;
  }
  if (x && x->f_op == 'j') return x->f_target.node;
  return x;
}

FNODE* rule_jump_useless(FNODE* n, bool* again) {
  FNODE* target = n->f_target.node;
  if (!target) return n;
  if (fall_place(n) == target) {
    *again = true;
    if (n->f_op == 'j') return st_remove(n, nullptr);
    // A conditional jump to the place it would reach anyway still has to evaluate its condition
    // for side effects, so what remains of it becomes an expression in a block.
    TNODE* rest = st_discard_value(n->f_tree.tree->t_left);
    n->f_tree.tree->t_left = nullptr;
    if (!rest) return st_remove(n, nullptr);
    n->f_tree.tree->t_left = rest;
    n->f_tree.tree->t_type = rest->t_type;
    FNODE* e = st_new_node('e');
    e->f_line = n->f_line;
    e->f_side = n->f_side;
    e->f_tree.tree = n->f_tree.tree;
    e->f_parent = n;
    n->f_side = nullptr;
    n->f_op = 'b';
    n->f_target.node = n->f_tree.node = e;
    // The node's target field now holds the child expression, so the jump's reference to the label
    // is released by hand.
    unref(target);
    return n;
  }
  uint8_t op = n->f_op;
  // The node poses as a 'd' while its target is resolved, so a chain leading back to it, as in
  // "L1: j L1", does not find a jump here.
  n->f_op = 'd';
  FNODE* better = st_resolve_label(target, 1);
  n->f_op = op;
  // Asking for another look only when the target changed lets the walk move on once the target is
  // final.
  if (better != target) {
    n->f_target.node = better;
    *again = true;
  }
  return n;
}

FNODE* rule_goto(FNODE* n, bool* again, bool full) {
  FNODE* target = n->f_target.node;
  FNODE* prev = n->f_prev;
  // a. The loop test is known true on entry.
  if (target && prev && prev->f_op == 'b' && target->f_next && target->f_next->f_op == 't' &&
      target->f_next->f_target.node == n->f_next && prev->f_tree.node) {
    // The shape is "j test; body: ... test: t body". The test is evaluated with what the last
    // expression before the jump establishes: after i = 0, the test i < 10 gives 1, so the jump
    // can go and control falls into the body.
    TNODE* v = st_entry_value(prev->f_tree.node, expr_of(target->f_next));
    bool known = is_icon(v) && v->t_value.ival != 0;
    if (v) ex_free(v);
    if (known) {
      *again = true;
      return st_remove(n, nullptr);
    }
  }
  // b. A branch over the jump.
  if (target && prev && (prev->f_op == 'f' || prev->f_op == 't') && n->f_next && n->f_next->f_op == 'l' &&
      prev->f_target.node == n->f_next) {
    // "f L1; j L2; L1:" becomes "t L2; L1:". The two nodes exchange targets: the branch takes over
    // the goto's reference, and the goto holds the branch's old one when it is removed.
    prev->f_op = prev->f_op == 'f' ? 't' : 'f';
    prev->f_target.node = target;
    n->f_target.node = n->f_next;
    *again = true;
    return st_remove(n, nullptr);
  }
  // c. Move the run before the jump to where it jumps.
  if (full && target && nothing_falls_in(target->f_prev) && target->f_prev) {
    // Walk back to the start of the run that ends at this jump. It stops below an unconditional
    // jump or a switch, or below a conditional jump whose label has an older stamp, meaning this
    // pass has not reached that label yet.
    FNODE* d = n;
    while (d->f_prev && d->f_prev->f_op != 'j' && d->f_prev->f_op != 's') {
      FNODE* p = d->f_prev;
      if ((p->f_op == 'f' || p->f_op == 't') && p->f_target.node && p->f_target.node->f_sub < st_pass_stamp) break;
      d = p;
    }
    // Labels are stamped as the walk passes them, so a target with the current stamp lies above
    // this jump. That decides which stretch of code the run would cross.
    bool before = target->f_sub == st_pass_stamp;
    // The run must not be empty, must not start at the target (a loop onto itself), and must have
    // a node above it. Both the run and the code it crosses need balanced debug marks, so that no
    // scope is torn apart.
    if (d->f_prev && d != n && target != d && st_balanced_debug(d, n) &&
        (before ? st_balanced_debug(target, d) : st_balanced_debug(n, target))) {
      FNODE* above = d->f_prev;
      // Moved in front of its target, the run falls into it and needs no jump. Its labels take the
      // target's stamp so that they still read as passed or not passed.
      st_move_range(d, n->f_prev, target, target->f_sub);
      *again = true;
      // If control could not fall into the run from above, nothing reaches the jump left behind.
      // Otherwise the jump stays and is redirected to the run's new place, its reference moving
      // from the old target to a label at the run's head.
      if (nothing_falls_in(above)) return st_remove(n, nullptr);
      unref(target);
      if (d->f_op == 'l') {
        ++d->f_target.count;
        n->f_target.node = d;
      } else {
        FNODE* l = new_label(d->f_line);
        l->f_target.count = 1;
        l->f_sub = target->f_sub;
        link_before(l, d);
        n->f_target.node = l;
      }
      return n;
    }
  }
  return rule_jump_useless(n, again);
}
}  // namespace

// ----------------------------------------------------------------- driver
void st_optimize(SYMENT* fn) {
  FNODE* list = st_first;
  if (!list || !fn) return;
  uint32_t o = st_o_word();
  if (st_code_seen && st_endasm_seen) report_rule(3);
  if (st_function_has_errors) st_drop_dead_jumps(list);
  if (o & O_F) st_flow_optimize(list);
  // Needed even without the clean-up, since trees and debug records refer to the final numbers.
  st_number_labels(list);
  // After an error a statement may have been replaced by a constant (its
  // return among them): the check would then report a return that is there.
  if (!st_function_has_errors && st_check_return(list, fn)) {
    report_rule(83);
    FATTR* fa = dc_fct_attr(fn);
    if (fa && (fa->fa_flags & FA_PROTO)) er_report(MSG_MISSING_RETURN_FUNCTION | ER_WARNING, fn->se_name);
  }
  st_reset_use_counts(list, fn);
  if (!st_inline_body) {
    frame_reset();
    st_order_call_args(list, true);
    tif_stack_alignment(fn);
  }
  if (o & O_P) {
    st_tree_prepass(list);
    // At most three rounds, ending early when propagation reports no change. A round can leave
    // useless expressions and constant conditions, which are cleared before the next.
    for (int i = 0; i < 3; ++i) {
      if (!cp_propagate(list, fn, i == 0)) break;
      st_drop_useless_exprs(list);
      st_flow_optimize(list);
      st_number_labels(list);
    }
    // Propagation has changed the trees, and st_merge_cond_assign trusts the counts to prove that
    // a variable is set once and read once.
    st_reset_use_counts(list, fn);
    st_merge_cond_assign(list);
  }
  st_drop_constant_blocks(list);
  st_in_function = 0;
  if (st_inline_body) {
    fn->se_owner = list;  // kept body, replayed at each call
    // The list now belongs to the function's symbol, so the global head lets go of it. No loop
    // pass or code generation runs on a kept body here.
    st_first = nullptr;
    er_statement_line = 0;
    return;
  }
  if ((o & O_F) && cm_tail_merge(list)) {
    st_flow_optimize(list);
    st_number_labels(list);
  }
  st_find_loops(list);
  tif_defer_loop_pass(list, fn);
  if (o & (O_U | O_V)) loop_unroll_and_reduce(list, fn, 0);
  if (o & (O_C | O_W)) loop_mark_array_aliases(list, 0);
  if (o & O_W) gw_writeback(list);
  rg_home_rvalues(list, fn);
  // Propagation can take the call out of an argument (a &= f() with a known
  // to be 0 leaves f() a statement of its own): the value numbering and the
  // back end must see the arguments in the one order they are evaluated in,
  // which the labelling below fixes.
  st_order_call_args(list, false);
  st_tree_prepass(list);
  st_tree_prepass2(list);
  if (o & O_I) st_hoist_invariants(list);
  // The passes above may have added or removed variable references, so the counts are taken afresh
  // before the hook and the code generator run.
  st_reset_use_counts(list, fn);
  if (st_before_codegen_hook) st_before_codegen_hook(fn, list);
  tif_codegen_function(list);
  tif_function_end(fn);
  er_statement_line = 0;  // the pre-passes made statement lines current: messages after the function have their own
}

void st_optimize_entry(SYMENT* fn, FNODE*) { st_optimize(fn); }

// ----------------------------------------------------------------- jump and block clean-up
void st_flow_optimize(FNODE* list) {
  // A label whose stamp equals this value has been passed by the current walk; rule_goto uses that
  // to tell backward from forward targets.
  ++st_pass_stamp;
  // Can be false here, because the propagation rounds also call this function. Then jumps are
  // simplified but no code is moved.
  bool full = st_o_word() & O_F;
  // Guard against rules that could hand a node back and forth for ever.
  int64_t budget = 64;
  // 64 steps per node plus 64, so 10 nodes allow 704. When the budget runs out the walk simply
  // ends, with the list less tidy but whole.
  for (FNODE* n = list; n; n = n->f_next) budget += 64;
  FNODE* n = list;
  while (n && budget-- > 0) {
    bool again = false;
    if (n->f_op == 'j' || n->f_op == 's') drop_unreachable_after(n);
    switch (n->f_op) {
      case 'l':
        // The head is kept even when unreferenced, because the list pointer must go on naming it
        // when the walk restarts.
        if (n->f_target.count == 0 && n != list) {
          n = st_remove(n, nullptr);
          again = true;
        } else {
          n->f_sub = st_pass_stamp;
        }
        break;
      case 'b':
        if (n->f_prev && n->f_prev->f_op == 'b') {
          FNODE* p = n->f_prev;
          FNODE* first = n->f_target.node;
          if (first) {
            // Two blocks in a row become one: the children get the earlier block as parent and are
            // chained behind its last child.
            for (FNODE* e = first; e; e = e->f_next) e->f_parent = p;
            if (p->f_tree.node) {
              p->f_tree.node->f_next = first;
              first->f_prev = p->f_tree.node;
            } else {
              p->f_target.node = first;
            }
            p->f_tree.node = n->f_tree.node;
            // Emptied before removal, so that the moved children do not go with the block.
            n->f_target.node = n->f_tree.node = nullptr;
          }
          n = st_remove(n, nullptr);
          again = true;
        }
        break;
      case 'f': case 't': {
        TNODE* c = expr_of(n);
        if (is_icon(c)) {
          // A 't' jumps on non-zero and an 'f' on zero: 'f' with 0 compares false with false and
          // is taken, 't' with 0 is not.
          bool taken = (n->f_op == 't') == (c->t_value.ival != 0);
          again = true;
          if (taken) {
            ex_free(n->f_tree.tree);
            n->f_tree.tree = nullptr;
            // The target stays in place, so the label's count needs no change.
            n->f_op = 'j';
          } else {
            n = st_remove(n, nullptr);
          }
        } else {
          n = rule_jump_useless(n, &again);
        }
        break;
      }
      case 's':
        n = rule_switch(n, &again);
        break;
      case 'j':
        n = rule_goto(n, &again, full);
        break;
      default:
        break;
    }
    // After a change the returned node is examined again, as one rewrite can enable another; a
    // null result starts over at the head.
    if (!again) n = n->f_next;
    else if (!n) n = list;
  }
}

// Covers from up to but not including to, with the side lists of nodes and of block children.
// Label 1 opens and 2 closes: open, close passes, while close, open fails at once because the
// depth falls below zero.
int st_balanced_debug(FNODE* from, FNODE* to) {
  int32_t depth = 0;
  auto side = [&depth](FNODE* s) {
    for (; s; s = s->f_next)
      if (s->f_op == 'd') {
        if (s->f_label == 1) ++depth;
        else if (s->f_label == 2 && --depth < 0) return false;
      }
    return true;
  };
  for (FNODE* n = from; n && n != to; n = n->f_next) {
    if (!side(n->f_side)) return 0;
    if (n->f_op == 'b')
      for (FNODE* e = n->f_target.node; e; e = e->f_next)
        if (!side(e->f_side)) return 0;
  }
  return depth == 0;
}

// Moves first to last inclusive; before must not lie within that range. Reference counts are
// untouched, since the labels move as nodes.
void st_move_range(FNODE* first, FNODE* last, FNODE* before, int8_t stamp) {
  // unlink
  if (first->f_prev) first->f_prev->f_next = last->f_next;
  else st_first = last->f_next;
  if (last->f_next) last->f_next->f_prev = first->f_prev;
  else st_last = first->f_prev;
  // link in front of before
  first->f_prev = before->f_prev;
  // Read after the unlinking, so it is right even when before directly followed the range.
  if (before->f_prev) before->f_prev->f_next = first;
  else st_first = first;
  last->f_next = before;
  before->f_prev = last;
  for (FNODE* n = first;; n = n->f_next) {
    if (n->f_op == 'l') n->f_sub = stamp;
    if (n == last) break;
  }
}

namespace {
void number_list(FNODE* list, FNODE* parent) {
  for (FNODE* n = list; n; n = n->f_next) {
    if ((n->f_op == 'j' || n->f_op == 's') && n->f_next && n->f_next->f_op != 'l') {
      FNODE* l = new_label(n->f_next->f_line);
      // The non-zero count keeps a later clean-up from dropping the label, and with it the code
      // behind the jump, as unreferenced.
      l->f_target.count = 2;
      link_after(l, n, parent);
    }
    if (n->f_op == 'L') number_list(n->f_target.node, n);
    if (n->f_op != 'l') continue;
    if (n->f_label != 0) {
      // Additional references use up numbers too: with the counter at 10 and a count of 3, it goes
      // to 12 and the label becomes 13.
      if (n->f_target.count > 1) st_file_label_count += static_cast<int32_t>(n->f_target.count - 1);
      n->f_label = ++st_file_label_count;
      // Clears the stamp of the last clean-up.
      n->f_sub = 0;
    }
    for (FNODE* r = n->f_side; r; r = r->f_next)
      if (r->f_op == 'd' && r->f_tree.ptr) {
        r->f_label = st_file_label_count;
        // A C label's symbol names the label in its debug record: it takes
        // the final number too.
        auto* sym = static_cast<SYMENT*>(r->f_tree.ptr);
        if (sym->se_kind == SK_LABEL) sym->se_number = static_cast<uint32_t>(st_file_label_count);
      }
  }
}
}  // namespace

void st_number_labels(FNODE* list) { number_list(list, nullptr); }

int st_check_return(FNODE* list, SYMENT* fn) {
  // The low two bits describe the function itself and the rest its result. Plain void has nothing
  // left and is exempt; a pointer to void does not and is checked.
  uint32_t ret_decl = fn->se_type.td_decl >> 2;
  if (tw_basic(fn->se_type.td_type) == BT_VOID && ret_decl == 0) return 0;
  bool only_labels = true;
  for (FNODE* n = list; n; n = n->f_next)
    if (n->f_op != 'l') only_labels = false;
  if (only_labels) return 1;
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'b':
        if (only_labels_after(n, true) && !last_is_return(n)) return 1;
        break;
      case 'f': case 'j': case 't': {
        FNODE* t = n->f_target.node;
        // A target with no neighbours is in no list and is not judged. A jump to the end is
        // accepted when the block before it ends in a return, since it is then the return's own
        // jump.
        if (t && only_labels_after(t, false) && (t->f_prev || t->f_next)) {
          FNODE* p = n->f_prev;
          while (p && (p->f_op == 'l' || (p->f_op == 'p' && p->f_sub != 5))) p = p->f_prev;
          if (!p || p->f_op != 'b' || !last_is_return(p)) return 1;
        } else if (n->f_op != 'j' && only_labels_after(n, true)) {
          return 1;
        }
        break;
      }
      case 'p':
        if (n->f_sub == 5 && (fn->se_class & 7) == SC_INLINE && only_labels_after(n, true)) return 1;
        break;
      case 's':
        // The default is the first entry, so it is tested like the cases: reaching the end from a
        // switch means no value was returned.
        for (FNODE* c = n->f_target.node; c; c = c->f_next)
          if (c->f_target.node && only_labels_after(c->f_target.node, false)) return 1;
        break;
      default:
        break;
    }
  }
  return 0;
}

namespace {
bool is_function_sym(const SYMENT* s) { return s && (s->se_type.td_decl & 3) == DL_FUNC; }

void count_uses(TNODE* t) {
  // Deep trees would exhaust the stack, so when little is left the recursion continues through
  // dp_deeper.
  if (dp_low()) [[unlikely]] return dp_deeper([=] { count_uses(t); });
  if (!t) return;
  count_uses(t->t_left);
  if (t->t_op != tCREF && t->t_op != tCLREF) count_uses(t->t_right);  // shared address: read through its owner
  switch (t->t_op) {
    case tVARDEST: case tNAME2DEST: case tNAME: case tNAME2: {
      SYMENT* s = t->t_value.sym;
      if (!s || is_function_sym(s)) break;
      if (s->se_lvar) {
        // Destination leaves count as assignments and name leaves as uses, so x = x + 1 adds one
        // of each.
        if (t->t_op == tVARDEST || t->t_op == tNAME2DEST) ++s->se_lvar->lv_assigns;
        else ++s->se_lvar->lv_uses;
      }
      sc_note_static_use(t, st_function_count);
      break;
    }
    default:
      break;
  }
  uint32_t b = tw_basic(t->t_type.td_type);
  // Marks the current function when a floating value, not a pointer to one, occurs in its trees.
  if ((b == BT_FLOAT || b == BT_DOUBLE) && (t->t_type.td_decl & 3) != DL_PTR && st_function)
    st_function->se_flags |= SF_COUNTED;
}
}  // namespace

void st_reset_use_counts(FNODE* list, SYMENT* fn) {
  if (fn) {
    // count_uses only adds, so the counters and the flag have to be cleared first.
    for (LVAR* lv = fn->se_lvar; lv; lv = lv->lv_next) lv->lv_uses = lv->lv_assigns = 0;
    if (st_function) st_function->se_flags &= ~SF_COUNTED;
  }
  st_each_tree(list, [](FNODE* n) { count_uses(n->f_tree.tree); });
}

namespace {
// True for a value whose evaluation has no effect: a constant, a name that is not volatile, or
// nothing at all.
bool plain_value(const TNODE* x) {
  if (!x) return true;
  if (x->t_op == tICON) return true;
  if (x->t_op == tNAME || x->t_op == tNAME2) {
    const SYMENT* s = x->t_value.sym;
    if (!s) return false;
    return !ex_volatile_value(s, x->t_type.td_decl);
  }
  return false;
}

TNODE* top_over(TNODE* x) {
  TNODE* t = ex_new_node(tTOP, x, nullptr);
  t->t_type = x->t_type;
  return t;
}
}  // namespace

void st_drop_useless_exprs(FNODE* list) {
  FNODE* n = list;
  while (n) {
    if (n->f_op == 'b') {
      for (FNODE* e = n->f_target.node; e;) {
        TNODE* x = expr_of(e);
        // The statement "a, b" becomes two, with b in a new node behind a. The same node is then
        // looked at again, as a may be another comma.
        if (x && x->t_op == tCOMMA) {
          FNODE* e2 = st_new_node('e');
          e2->f_line = e->f_line;
          e2->f_parent = n;
          e2->f_side = e->f_side;
          e->f_side = nullptr;
          e2->f_tree.tree = top_over(x->t_right);
          e->f_tree.tree->t_left = x->t_left;
          e->f_tree.tree->t_type = x->t_left->t_type;
          // Both operands have new owners, so they are detached and just the comma node is freed.
          x->t_left = x->t_right = nullptr;
          ex_free(x);
          link_after(e2, e, n);
          continue;
        }
        if (plain_value(x)) {
          FNODE* nx = e->f_next;
          st_remove(e, n);
          e = nx;
          continue;
        }
        e = e->f_next;
      }
      if (!n->f_target.node) {
        FNODE* p = st_remove(n, nullptr);
        n = p ? p->f_next : nullptr;
        continue;
      }
    } else if (n->f_op == 'f' || n->f_op == 's' || n->f_op == 't') {
      TNODE* x = expr_of(n);
      // For a condition "(a, b)", a moves to the block in front, which is created if needed, and b
      // alone is tested.
      if (x && x->t_op == tCOMMA && x->t_left && x->t_right) {
        n->f_tree.tree->t_left = x->t_right;
        n->f_tree.tree->t_type = x->t_right->t_type;
        TNODE* left = x->t_left;
        x->t_left = x->t_right = nullptr;
        ex_free(x);
        FNODE* blk = n->f_prev;
        if (!blk || blk->f_op != 'b') {
          blk = st_new_node('b');
          blk->f_line = n->f_line;
          link_before(blk, n);
        }
        FNODE* e = st_new_node('e');
        e->f_line = n->f_line;
        e->f_parent = blk;
        e->f_tree.tree = top_over(left);
        if (blk->f_tree.node) link_after(e, blk->f_tree.node, blk);
        else blk->f_target.node = blk->f_tree.node = e;
        n = blk;  // the block is examined next
        continue;
      }
    }
    n = n->f_next;
  }
}

void st_drop_constant_blocks(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op != 'b') continue;
    FNODE* e = n->f_target.node;
    // Applies just to a block with a single constant expression; a longer block is left as it is.
    if (e && !e->f_next && is_icon(expr_of(e))) n = st_remove(n, nullptr);
    if (!n) break;
  }
}

namespace {
TNODE* strip_casts(TNODE* x) {
  while (x && x->t_op == tCONV && x->t_left) x = x->t_left;
  return x;
}
// c ? 1 : 0 gives 1, c ? 0 : 1 gives 2, anything else 0.
int bool_select(const TNODE* x) {
  if (!x || x->t_op != tQUEST || !x->t_right || x->t_right->t_op != tCOLON) return 0;
  const TNODE* a = x->t_right->t_left;
  const TNODE* b = x->t_right->t_right;
  if (!is_icon(a) || !is_icon(b)) return 0;
  if (a->t_value.ival == 1 && b->t_value.ival == 0) return 1;
  if (a->t_value.ival == 0 && b->t_value.ival == 1) return 2;
  return 0;
}

// Makes the jump test the condition of a select; frees the rest.
void test_select(FNODE* n, TNODE** slot, TNODE* sel, int form) {
  // The condition is detached before the slot is freed, because the select may sit below casts
  // that are freed with it.
  TNODE* c = sel->t_left;
  sel->t_left = nullptr;
  // Form 2 is the negated select: an 'f' on "c ? 0 : 1" jumps when c is true, so it becomes a 't'
  // on c.
  if (form == 2) n->f_op = n->f_op == 'f' ? 't' : 'f';
  ex_free(*slot);
  *slot = c;
  n->f_tree.tree->t_type = n->f_tree.tree->t_left->t_type;
}

void merge_cond_list(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op == 'L') merge_cond_list(n->f_target.node);
    if (n->f_op != 'f' && n->f_op != 't') continue;
    TNODE* c = strip_casts(expr_of(n));
    if (!c) continue;
    if (int form = bool_select(c)) {
      test_select(n, &n->f_tree.tree->t_left, c, form);
      continue;
    }
    if (c->t_op != tNAME || !c->t_value.sym) continue;
    SYMENT* v = c->t_value.sym;
    LVAR* lv = v->se_lvar;
    // One assignment, one use and no address taken: this test is the sole reader, so the variable
    // can disappear.
    if (!lv || lv->lv_assigns != 1 || lv->lv_uses != 1 || lv->lv_addr) continue;
    FNODE* b = n->f_prev;
    if (!b || b->f_op != 'b' || !b->f_tree.node) continue;
    TNODE* a = expr_of(b->f_tree.node);
    // The assignment must be the last expression of the block directly above, so no label or other
    // code comes between. "v = a < b ? 1 : 0" followed by an 'f' on v becomes an 'f' on a < b.
    if (!a || a->t_op != tASSIGN || !a->t_left || a->t_left->t_op != tVARDEST || a->t_left->t_value.sym != v) continue;
    if (ex_volatile_value(v, a->t_left->t_type.td_decl)) continue;
    TNODE* sel = strip_casts(a->t_right);
    int form = bool_select(sel);
    if (!form) continue;
    TNODE* cond = sel->t_left;
    sel->t_left = nullptr;
    if (form == 2) n->f_op = n->f_op == 'f' ? 't' : 'f';
    ex_free(n->f_tree.tree->t_left);
    n->f_tree.tree->t_left = cond;
    n->f_tree.tree->t_type = cond->t_type;
    // The condition has already been taken out, so removing the assignment leaves it intact. A
    // block emptied this way goes too.
    st_remove(b->f_tree.node, b);
    if (!b->f_target.node) st_remove(b, nullptr);
    lv->lv_assigns = lv->lv_uses = 0;
  }
}
}  // namespace

void st_merge_cond_assign(FNODE* list) { merge_cond_list(list); }

void st_drop_dead_jumps(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    if (!is_jump(n)) continue;
    FNODE* t = n->f_target.node;
    // A label with no neighbours can still be placed if it is the whole list, hence the comparison
    // with the head.
    if (t && (t->f_prev || t->f_next || t == st_first)) continue;
    n = st_remove(n, nullptr);  // a label never placed is in no list
    if (!n) break;
  }
}

void st_order_call_args(FNODE* list, bool number) {
  struct W {
    static void walk(TNODE* t, bool number) {
      if (dp_low()) [[unlikely]] return dp_deeper([=] { walk(t, number); });
      if (!t) return;
      walk(t->t_left, number);
      // The right side of these two ops is shared and is reached through its owner, so it is not
      // walked a second time. Operands come before the call, so inner calls are ordered first.
      if (t->t_op != tCREF && t->t_op != tCLREF) walk(t->t_right, number);
      if (t->t_op == tCALL) rg_args_calls_first(t, number);
    }
  };
  if (number) st_each_tree(list, [](FNODE* n) { W::walk(n->f_tree.tree, true); }, true);
  else st_each_tree(list, [](FNODE* n) { W::walk(n->f_tree.tree, false); }, true);
}

void st_tree_prepass(FNODE* list) {
  st_each_tree(list, [](FNODE* n) { tif_label_tree(n); });
}

void st_tree_prepass2(FNODE* list) {
  struct W {
    static void mark(TNODE* t, bool below) {
      if (dp_low()) [[unlikely]] return dp_deeper([=] { mark(t, below); });
      if (!t) return;
      if (below) t->t_flags |= EF_NOREUSE;
      // The mark covers what lies below a node with one of these flags, not that node itself,
      // unless it is already below another.
      bool b = below || (t->t_flags & 0x300);
      mark(t->t_left, b);
      if (t->t_op != tCREF && t->t_op != tCLREF) mark(t->t_right, b);
    }
  };
  st_each_tree(list, [](FNODE* n) {
    tif_convert_tree(n);
    // The tree is read again after the conversion, so the marks go on the converted form.
    W::mark(n->f_tree.tree, false);
  });
}
