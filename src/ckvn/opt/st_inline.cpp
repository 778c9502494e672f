// Inline function expansion: every call of an _inline function is replaced
// by a replay of its kept body into the caller's list, with the arguments
// substituted or assigned to temporaries first.
#include <string>
#include <unordered_map>
#include <vector>

#include "decl.h"
#include "declsup.h"
#include "deep.h"
#include "expr.h"
#include "fe_services.h"
#include "fold.h"
#include "opt.h"
#include "t_types.h"
#include "tree.h"

// Number of the latest expansion, built into the names of parameter and result temporaries. It
// runs on through nested entries and returns to 0 when the outermost st_expand_inlines ends.
int st_expansion_count;
int st_inline_depth;

namespace {
// Limit on the expansions of one function open at the same time. A call beyond it is reported and
// replaced by a plain value, which ends runaway recursion.
constexpr int kMaxExpansions = 40;
int g_logical;  // counter of the logical-value temporaries
// Expansions of each function in progress (kept beside the symbols).
std::unordered_map<SYMENT*, int> g_in_progress;
// One expansion in progress. The top of g_stack supplies the callee name and number for
// st_temp_symbol, so an entry must stay there for the whole replay of its body.
struct Expansion {
  SYMENT* callee;
  int number;
};
std::vector<Expansion> g_stack;
// Set by subst when a constant took a parameter's place. st_subst_params clears it before each
// tree and reads it straight after, so it speaks for one tree only.
bool g_needs_fold;

TNODE* expr_of(const FNODE* n) { return n->f_tree.tree ? n->f_tree.tree->t_left : nullptr; }
void free_node(TNODE* n) { mm_free(mm_current_pool, sizeof(TNODE), n); }

bool st_has_inline_call(const TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return st_has_inline_call(t); });
  if (!t) return false;
  if (t->t_op == tINLINE) return true;
  return st_has_inline_call(t->t_left) || (t->t_op != tCREF && t->t_op != tCLREF && st_has_inline_call(t->t_right));
}

TNODE* st_inline_walk(TNODE* x, int want);
TNODE* st_expand_call(TNODE* call, int want, TNODE* target);

// ----------------------------------------------------------------- temporaries
int shadows_behind(const SYMENT* s) {
  // Names are compared by pointer, and the count stops at the first entry with another name. It
  // tells apart variables of one function that share a name.
  int n = 0;
  for (const SYMENT* e = s->se_next; e && e->se_name == s->se_name; e = e->se_next) ++n;
  return n;
}

// Builds a name from the node and the open expansion, then finds or makes the symbol of that name.
// In expansion 3 of f, parameter x becomes $f#3$x, a local y becomes $f$y (or $f$y#1 with one
// shadowed namesake), and the call's result $f#3. Parameters are therefore separate in each
// expansion, while locals share one symbol across expansions of f.
SYMENT* st_temp_symbol(TNODE* node) {
  char buf[64];
  std::string name;
  SYMENT* stands_for = nullptr;
  const Expansion* cur = g_stack.empty() ? nullptr : &g_stack.back();
  switch (node->t_op) {
    case tNAME: case tVARDEST: case tNAME2: case tNAME2DEST: {
      SYMENT* v = node->t_value.sym;
      stands_for = v;
      if (v->se_class & SC_PARAM) {
        SYMENT* owner = static_cast<SYMENT*>(v->se_owner);
        std::snprintf(buf, sizeof buf, "#%d$", cur ? cur->number : 0);
        name = std::string("$") + (owner ? owner->se_name : "") + buf + v->se_name;
      } else {
        name = std::string("$") + (cur ? cur->callee->se_name : "") + "$" + v->se_name;
        if (int k = shadows_behind(v)) {
          std::snprintf(buf, sizeof buf, "#%d", k);
          name += buf;
        }
      }
      break;
    }
    case tINLINE: {
      SYMENT* f = node->t_left ? node->t_left->t_value.sym : nullptr;
      std::snprintf(buf, sizeof buf, "#%d", cur ? cur->number : st_expansion_count);
      name = std::string("$") + (f ? f->se_name : "") + buf;
      break;
    }
    case tANDAND: case tOROR: case tQUEST:
      std::snprintf(buf, sizeof buf, ">#%d", g_logical);
      name = std::string("$<") + ex_type_text(node) + buf;
      break;
    default:
      er_report(MSG_UNEXPECTED_TREE_OPERATOR | ER_INTERNAL, ex_op_dump_name(node->t_op));
      return nullptr;
  }
  SYMENT* s = sy_find(name.c_str(), SK_IDENT);
  // A symbol that already has a storage class was set up by an earlier request. Returning it as it
  // is makes each leaf of one variable meet in the same temporary.
  if (s->se_kind == SK_IDENT && s->se_class) return s;
  sy_store_kind(s, SK_IDENT);
  sy_set_scope(s, 2);
  s->se_class = SC_AUTO | SC_DEFINED;
  s->se_flags |= stands_for ? (stands_for->se_flags & SF_DEFMEM) : SF_DEFMEM;
  if (stands_for) {
    stands_for->se_peer = s;
    s->se_peer = stands_for;
  }
  if (node->t_type.td_decl == 0 || !stands_for) {
    DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
    TDESC t = node->t_type;
    // The qualifiers are dropped because the temporary is written by ordinary assignments, even
    // where the source was const.
    t.td_type &= ~(TW_VOLATILE | TW_CONST | TW_BITFIELD | TW_RESTRICT);
    if (!stands_for) t.td_decl = node->t_type.td_decl;
    id->d_type = t;
    sy_set_type(s, t.td_type, 0, 0, id, t.td_decl, nullptr, 0);
    if (!t.td_decl) s->se_type.td_mem = tgt_default_memory(s);
    else s->se_type.td_mem = node->t_type.td_mem;
    id->d_type.td_mem = s->se_type.td_mem;
  } else {
    DNODE* d = dn_copy(stands_for->se_decl);
    sy_set_type(s, stands_for->se_type.td_type & ~TW_BITFIELD, stands_for->se_type.td_mem, 0, d,
                node->t_type.td_decl, stands_for->se_tag, 0);
  }
  ty_set_class(&s->se_type, (s->se_type.td_decl & 3) == DL_PTR, s->se_type.td_mem);
  tif_declare_symbol(s);
  if (st_function) fn_add_local(st_function, s);
  return s;
}

// The cast over a returned value whose type is not the function's: a cast
// to the return type as the parser makes it.  A derived return type
// (pointer) gets a conversion node of that type (its declarator chain is the
// function's own and would be retyped here).
TNODE* return_cast(SYMENT* callee, const TNODE* ret) {
  if (ret->t_type.td_decl) {
    TNODE* c = ex_new_node(tCONV, nullptr, nullptr);
    c->t_type = ret->t_type;
    return c;
  }
  // The callee's tag is in dc_state only while the cast is made; the previous tag is put back so
  // that the surrounding parse goes on with its own.
  SYMENT* tag = dc_state.tag;
  dc_state.tag = callee->se_tag;
  TNODE* c = dc_make_cast(nullptr, ret->t_type);
  dc_state.tag = tag;
  return c;
}

// Changes the node in place from a target to a read of the same object and returns that same node,
// so it can no longer serve as a target.
TNODE* as_value(TNODE* target) {
  switch (target->t_op) {
    case tVARDEST: target->t_op = tNAME; break;
    case tLREF: target->t_op = tREF; break;
    case tNAME2DEST: target->t_op = tNAME2; break;
    default: break;
  }
  return target;
}

// ----------------------------------------------------------------- substitution
bool auto_var(const TNODE* t) {
  if (!t || (t->t_op != tNAME && t->t_op != tVARDEST) || !t->t_value.sym) return false;
  // The low three bits hold the storage class proper. Masking drops flag bits, so parameters pass
  // as well as plain locals, while statics fail and subst leaves them alone.
  uint8_t c = t->t_value.sym->se_class & 7;
  return c == SC_AUTO || c == SC_REGISTER;
}

bool is_ptr(const TNODE* t) { return t && (t->t_type.td_decl & 3) == DL_PTR; }
bool arith(const TNODE* t) { return t && t->t_type.td_decl == 0; }

// The symbol travels with the type because a tADDR or tREF above takes its own symbol from this
// operand when retype reaches it.
void set_type(TNODE* x, const TNODE* from) {
  x->t_type = from->t_type;
  x->t_value.sym = from->t_value.sym;
}

// An operator whose operand changed type is retyped; returns whether the
// change goes on to the operator above.
bool retype(TNODE* x) {
  TNODE* l = x->t_left;
  TNODE* r = x->t_right;
  switch (x->t_op) {
    case tADDR:
    case tREF:
      // Retyped from the operand's symbol, as the expression builder types them.
      if (!l || (x->t_op == tREF && !is_ptr(l))) return false;
      x->t_value = l->t_value;
      // td_decl packs one derivation in each two bits, the outermost lowest. Taking an address
      // shifts DL_PTR in, and a dereference shifts it out again: from 0, tADDR gives DL_PTR and a
      // tREF over that gives 0.
      x->t_type.td_decl = x->t_op == tADDR ? l->t_type.td_decl * 4 + DL_PTR : l->t_type.td_decl >> 2;
      if (x->t_value.sym) {
        ex_set_ident_type(x);
      } else {
        x->t_type.td_type = l->t_type.td_type;
        if (x->t_op == tADDR) x->t_type.td_mem = l->t_type.td_mem;
      }
      return x->t_op == tADDR;
    case tPLUS: case tMINUS: {
      if (!l || !r) break;
      if (x->t_op == tMINUS && is_ptr(l) && is_ptr(r)) {
        tgt_int_type(&x->t_type);
        x->t_value.sym = nullptr;
        return true;
      }
      // The pointer may stand on either side of the operator, and the result takes its type. With
      // no pointer at all the code goes on to the arithmetic switch below.
      TNODE* p = is_ptr(l) ? l : is_ptr(r) ? r : nullptr;
      TNODE* n = p == l ? r : l;
      if (p && arith(n)) {
        set_type(x, p);
        TDESC it;
        tgt_int_type(&it);
        if (tw_basic(n->t_type.td_type) == BT_INT && (it.td_type & TW_LONG)) n->t_type.td_type |= TW_LONG;
        return true;
      }
      break;
    }
    case tCOLON:
      if (r && l && is_ptr(r)) {
        // The left arm's type is the default. The right arm wins if its pointer is larger, or if
        // its type word has a bit outside the basic type that the left one lacks, as when only the
        // right arm points to const.
        bool right = (is_ptr(l) && ac_pointer_size(l->t_type.td_mem) < ac_pointer_size(r->t_type.td_mem)) ||
                     ((r->t_type.td_type & ~TW_BASIC) & ~(l->t_type.td_type & ~TW_BASIC)) != 0;
        set_type(x, right ? r : l);
        return true;
      }
      break;
    case tQUEST:
      if (r && r->t_op == tCOLON) {
        set_type(x, r);
        return true;
      }
      return false;
    default:
      break;
  }
  switch (x->t_op) {
    case tUMINUS: case tUPLUS: case tCOMPL: case tNOT: case tMUL: case tDIV: case tMOD: case tSHL: case tSHR:
    case tAND: case tOR: case tXOR: case tCOLON: case tPLUS: case tMINUS:
      // Reached by operators that the first switch left with break. The result type is computed
      // anew only if the operands are all arithmetic; otherwise the node keeps its type and the
      // change stops here.
      if (arith(l) && (!r || arith(r))) {
        x->t_type.td_type = ex_arith_type(x);
        x->t_type.td_mem = 0;
        ty_set_class(&x->t_type, 0, 0);
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Rewrites a copied body tree for the current expansion; returns whether the
// node's type changed.
bool subst(TNODE* x) {
  if (!x) return false;
  if (auto_var(x)) {
    SYMENT* v = x->t_value.sym;
    LVAR* lv = v->se_lvar;
    if (lv && lv->lv_subst) {
      // The substitute belongs to the parameter and may be needed at several leaves, so each leaf
      // gets its own copy.
      TNODE* c = ex_copy(lv->lv_subst);
      if (c->t_op == tICON) g_needs_fold = true;
      if (c->t_op == tNAME && c->t_value.sym) {
        v->se_peer = c->t_value.sym;
        c->t_value.sym->se_peer = c->t_value.sym;
      }
      bool changed = c->t_type.td_type != x->t_type.td_type || c->t_type.td_decl != x->t_type.td_decl;
      // The assignment below overwrites the whole node, flags included, so the leaf's EF_REUSED
      // mark is saved first and added back after it.
      uint32_t flags = x->t_flags;
      *x = *c;
      x->t_flags |= flags & EF_REUSED;
      // Only the node itself is freed, since its contents now live in x.
      free_node(c);
      return changed;
    }
    SYMENT* t = st_temp_symbol(x);
    if (!t) return false;
    if (lv && t->se_lvar) {
      // The temporary takes over what was recorded about the variable it replaces, so that code
      // looking only at the temporary's record finds the same facts.
      t->se_lvar->lv_addr = lv->lv_addr;
      t->se_lvar->lv_inasm = lv->lv_inasm;
    }
    uint32_t mem = x->t_type.td_mem;
    x->t_value.sym = t;
    ex_set_ident_type(x);
    return x->t_op == tVARDEST && x->t_type.td_mem != mem;
  }
  // Operands come first, so that retype sees their final types. The |= does not short-circuit, so
  // the right operand is rewritten even when the left has already changed. The right link of tCREF
  // and tCLREF is a shared address and must not be altered.
  bool changed = subst(x->t_left);
  if (x->t_op != tCREF && x->t_op != tCLREF) changed |= subst(x->t_right);
  // An address node carries its operand's symbol. It is renewed even when no type changed, because
  // the operand may now name a temporary.
  if (x->t_op == tADDR && x->t_left) x->t_value.sym = x->t_left->t_value.sym;
  return changed && retype(x);
}

// A copied body tree rewritten for the current expansion, folded when a
// constant took a parameter's place.
TNODE* st_subst_params(TNODE* c) {
  g_needs_fold = false;
  subst(c);
  if (g_needs_fold) c = ex_fold(c);
  return c;
}

// Works on a copy, since the kept body must stay intact for the next expansion of the function.
TNODE* copy_subst(const TNODE* x) { return st_subst_params(ex_copy(x)); }

// Returns the parameters in the reverse of their order in the se_lvar list. st_expand_call pairs
// them with the arguments by index and depends on that order.
std::vector<LVAR*> params_of(SYMENT* callee) {
  std::vector<LVAR*> all;
  for (LVAR* lv = callee->se_lvar; lv; lv = lv->lv_next) all.push_back(lv);
  std::vector<LVAR*> ps;
  for (size_t k = all.size(); k-- > 0;)
    if (all[k]->lv_var->se_class & SC_PARAM) ps.push_back(all[k]);
  return ps;
}

void release_params(SYMENT* callee) {
  for (LVAR* p : params_of(callee)) p->lv_inexp = 0;
}

// Labels do not count as statements, so a body with nothing but labels left has ended, and so has
// a null list.
bool ends_body(const FNODE* n) {
  for (; n; n = n->f_next)
    if (n->f_op != 'l') return false;
  return true;
}

// Before the last statement of the body is expanded the parameters are
// free again, so that a call of the same function in it (tail recursion)
// expands too.
void st_release_params(SYMENT* callee, const FNODE* next_node, const FNODE* next_statement) {
  // Both tests are needed: the statement must be the last of its block, and only labels may follow
  // the block.
  if (!next_statement && ends_body(next_node)) release_params(callee);
}

// ----------------------------------------------------------------- replay
void st_copy_pragma(FNODE* p) {
  if (!st_in_function) return;
  FNODE* n = static_cast<FNODE*>(st_pragma(p->f_sub, static_cast<const char*>(p->f_target.ptr), p->f_tree.arg));
  if (n && (p->f_sub == 3 || p->f_sub == 4 || p->f_sub == 5)) n->f_flags |= 1;
}

void replay_side(FNODE* n) {
  for (FNODE* r = n->f_side; r; r = r->f_next) {
    if (r->f_op == 'd') {
      st_line_record(r->f_label, r->f_tree.ptr);
    } else if (r->f_op == 'i') {
      st_include_record(r->f_target.ptr, static_cast<uint8_t>(r->f_sub));
    } else if (r->f_op == 'o' && r->f_target.sym) {
      SYMENT* s = r->f_target.sym;
      // The class must match exactly, so a referenced tentative static is defined and declared at
      // its first replay, and later replays pass it by.
      if (s->se_class == (SC_STATIC | SC_TENTATIVE) && s->se_lvar && s->se_lvar->lv_ref) {
        s->se_class = SC_STATIC | SC_DEFINED;
        tif_declare_symbol(s);
      }
    }
  }
}

// Replays the callee's body into the current list and returns the tree that stands for the call's
// value, or null if none is wanted. It takes over both call and target. With a target, each
// returned value is assigned to it and the target is returned as a read.
TNODE* st_expand_call(TNODE* call, int want, TNODE* target) {
  SYMENT* callee = call->t_left ? call->t_left->t_value.sym : nullptr;
  if (callee && callee->se_kind == SK_DELETED) callee = sy_lookup(callee->se_name);
  if (callee && st_function && (callee->se_flags & SF_CALLS)) st_function->se_flags |= SF_CALLS;
  FNODE* body = callee ? static_cast<FNODE*>(callee->se_owner) : nullptr;
  int& progress = g_in_progress[callee];
  // Nothing has been counted or pushed yet, so this exit has nothing to undo. The enclosing
  // expression still gets a valid operand: the target as a read, or the constant 1.
  if (!body || progress >= kMaxExpansions) {
    if (!body) er_report(MSG_INLINE_FUNCTION_NOT_DEFINED | ER_ERROR, callee ? callee->se_name : "");
    else er_report(MSG_TOO_MUCH_TAIL_RECURSION | ER_ERROR, callee->se_name);
    ex_free(call);
    if (target) {
      if (!want) {
        ex_free(target);
        return nullptr;
      }
      return as_value(target);
    }
    return ex_new_const(1, 0, BT_INT);
  }
  int number = ++st_expansion_count;
  ++progress;
  // Pushed before the arguments are bound, because their temporaries take their names from the top
  // entry.
  g_stack.push_back({callee, number});
  // Arguments, in order.
  call->t_right = st_inline_walk(call->t_right, 1);
  std::vector<TNODE*> args;
  // Each argument goes in at the front, so a chain tARG(c, tARG(b, a)) yields a, b, c.
  for (TNODE* a = call->t_right; a; a = (a->t_op == tARG ? a->t_right : nullptr))
    args.insert(args.begin(), a->t_op == tARG ? a->t_left : a);
  std::vector<LVAR*> params = params_of(callee);
  size_t paired = 0;
  for (; paired < args.size() && paired < params.size(); ++paired) {
    LVAR* p = params[paired];
    TNODE* arg = args[paired];
    // The slot is emptied because the tree is taken over here. After the break below, paired still
    // points at this slot, and the loop over leftover arguments would otherwise evaluate a freed
    // tree.
    args[paired] = nullptr;
    // The parameter is still bound by an open expansion of the same function that is not at its
    // last statement. Binding stops here, the remaining arguments are only evaluated, and the body
    // is still replayed.
    if (p->lv_inexp) {
      er_report(MSG_RECURSIVE_EXPANSION_INLINE_FUNCTION | ER_ERROR, callee->se_name);
      ex_free(arg);
      break;
    }
    p->lv_inexp = 1;
    SYMENT* ps = p->lv_var;
    bool plain_var = arg && arg->t_op == tNAME && arg->t_value.sym &&
                     ((arg->t_value.sym->se_class & 7) == SC_AUTO || (arg->t_value.sym->se_class & 7) == SC_REGISTER) &&
                     !ex_volatile_value(arg->t_value.sym, arg->t_type.td_decl) &&
                     arg->t_type.td_type == ps->se_type.td_type;
    // A constant stands for the parameter with the parameter's value: it is
    // converted to the parameter's (integral) type first, as the call would.
    uint32_t pb = tw_basic(ps->se_type.td_type);
    bool int_const = arg && arg->t_op == tICON && ps->se_type.td_decl == 0 && pb != BT_FLOAT && pb != BT_DOUBLE &&
                     pb < BT_STRUCT;
    if (int_const && arg->t_type.td_type != ps->se_type.td_type) {
      // A node on the stack serves as the cast, and arg is converted in place. For an unsigned
      // 8-bit parameter, an argument of 300 has to become 44 before it is substituted.
      TNODE as_param{};
      as_param.t_op = tCONV;
      as_param.t_type = ps->se_type;
      ex_fold_conv(arg, &as_param);
    }
    // Substitution needs a parameter that the body never assigns to: an assignment would otherwise
    // hit the caller's variable or have a constant as its target.
    if (p->lv_assigns == 0 && arg && (int_const || plain_var)) {
      p->lv_subst = arg;
    } else {
      // A null substitute makes subst rename the parameter's leaves to the temporary assigned
      // below.
      p->lv_subst = nullptr;
      if (arg) {
        TNODE* pleaf = ex_new_ident(ps);
        pleaf->t_op = tVARDEST;
        pleaf->t_type.td_decl = ps->se_type.td_decl;
        ex_set_ident_type(pleaf);
        SYMENT* t = st_temp_symbol(pleaf);
        ex_free(pleaf);
        if (t) st_branch_expr(ex_fold(st_assign(st_var_leaf(t, tVARDEST), arg)), 0, 0);
      }
    }
  }
  // Arguments without a parameter are still evaluated for their effects.
  for (size_t k = paired; k < args.size(); ++k)
    if (args[k]) st_branch_expr(args[k], 0, 0);
  // Shape of the body and its labels.
  int returns = 0;
  // Stays true only for a body with at most one block, holding a single statement, and otherwise
  // just labels. Its value can then be handed back as a tree, without a temporary.
  bool simple = true;
  int32_t largest = 0;
  for (FNODE* n = body; n; n = n->f_next) {
    if (n->f_op == 'l') {
      if (n->f_label > largest) largest = n->f_label;
      continue;
    }
    if (n->f_op == 'b') {
      const TNODE* last = n->f_tree.node ? expr_of(n->f_tree.node) : nullptr;
      if (last && last->t_op == tRETURN) ++returns;
      if (n->f_target.node != n->f_tree.node || !ends_body(n->f_next)) simple = false;
    } else {
      simple = false;
    }
  }
  // Reserves a fresh range for the body's labels. With a count of 10 and a largest label of 3, the
  // count becomes 14 and the offset 11, so labels 1 to 3 become 12 to 14.
  st_label_count += largest + 1;
  int32_t offset = st_label_count - largest;
  // Two returns, or any control flow, need a common place for the value. The call's own entry is
  // on top of the stack here, so the temporary carries this expansion's number.
  if (want && !target && (returns >= 2 || !simple)) target = st_var_leaf(st_temp_symbol(call), tVARDEST);
  TNODE* result = nullptr;
  bool skipping = false;
  bool done = false;
  for (FNODE* n = body->f_next; n && !done; n = n->f_next) {
    // After a jump, a switch or a branch known to be taken, nothing is reachable before the next
    // label, so those nodes are dropped along with their side records.
    if (skipping && n->f_op != 'l') continue;
    replay_side(n);
    switch (n->f_op) {
      case 'b':
        for (FNODE* e = n->f_target.node; e; e = e->f_next) {
          TNODE* x = expr_of(e);
          if (!x) continue;
          TNODE* stmt;
          if (x->t_op == tRETURN) {
            if (!x->t_right) continue;
            st_release_params(callee, n->f_next, e->f_next);
            // The copy is substituted before any nested call in it is expanded. This order matters
            // for tail recursion, where the nested expansion binds lv_subst of the same parameters
            // anew.
            TNODE* v = copy_subst(x->t_right);
            if (v->t_type.td_type != x->t_type.td_type || v->t_type.td_decl != x->t_type.td_decl) {
              TNODE* c = return_cast(callee, x);
              c->t_left = v;
              v = c;
            }
            if (target) {
              stmt = st_assign(ex_copy(target), v);
            } else if (want) {
              // Without a target, a wanted value comes from a simple body with one return. The
              // tree is returned directly, and done ends the outer loop because the break leaves
              // only the inner one.
              result = st_inline_walk(v, 1);
              done = true;
              break;
            } else {
              stmt = v;
            }
          } else {
            st_release_params(callee, n->f_next, e->f_next);
            stmt = copy_subst(x);
          }
          st_branch_expr(stmt, 0, 0);
        }
        break;
      case 'f': case 't': {
        TNODE* c = copy_subst(expr_of(n));
        FNODE* next_label = n->f_next;
        while (next_label && next_label->f_op != 'l') next_label = next_label->f_next;
        // A 't' branch is taken on a nonzero constant, an 'f' branch on zero. If it leads to the
        // very next label, as when if (p) has p replaced by 0, skipping up to that label replaces
        // both the test and the jump.
        bool taken = c && c->t_op == tICON && ((n->f_op == 't') == (c->t_value.ival != 0));
        if (taken && next_label && next_label == n->f_target.node) {
          ex_free(c);
          skipping = true;
          break;
        }
        st_append(n->f_op, c, n->f_target.node ? n->f_target.node->f_label + offset : 0);
        break;
      }
      case 'j':
        st_append('j', nullptr, n->f_target.node ? n->f_target.node->f_label + offset : 0);
        skipping = true;
        break;
      case 'l':
        st_append('l', nullptr, n->f_label + offset);
        skipping = false;
        break;
      case 'p':
        st_copy_pragma(n);
        break;
      case 's': {
        TNODE* v = copy_subst(expr_of(n));
        st_append('s', v, 0);
        // The node just appended is read back from st_last, and its operator is checked before the
        // cases are attached to it.
        FNODE* sw = st_last;
        if (sw && sw->f_op == 's' && sw->f_target.node) {
          FNODE* first = sw->f_target.node;
          FNODE* src = n->f_target.node;
          if (src && src->f_target.node) first->f_target.node = st_label(src->f_target.node->f_label + offset, 0);
          FNODE* tail = first;
          // The body's case nodes stay where they are. New ones are linked in the same order
          // behind the first node, with their labels moved by the same offset as the rest of the
          // body.
          for (FNODE* c = src ? src->f_next : nullptr; c; c = c->f_next) {
            FNODE* nc = st_new_node('c');
            nc->f_tree.value = c->f_tree.value;
            if (c->f_target.node) nc->f_target.node = st_label(c->f_target.node->f_label + offset, 0);
            nc->f_prev = tail;
            tail->f_next = nc;
            tail = nc;
          }
        }
        skipping = true;
        break;
      }
      default:
        break;
    }
  }
  release_params(callee);
  // The substitutes belong to this call alone; a later expansion must not find them.
  for (LVAR* p : params_of(callee)) p->lv_subst = nullptr;
  call->t_right = nullptr;  // the arguments were taken over
  ex_free(call);
  --g_in_progress[callee];
  g_stack.pop_back();
  if (target) {
    if (!want) {
      ex_free(target);
      return nullptr;
    }
    return as_value(target);
  }
  if (result) return result;
  // A wanted value that the body never returned becomes the constant 0, so the expression above
  // keeps an operand.
  return want ? ex_new_const(0, 0, BT_INT) : nullptr;
}

// A variable leaf of the node's temporary.
TNODE* st_temp_leaf(TNODE* node) {
  SYMENT* t = st_temp_symbol(node);
  return t ? st_var_leaf(t, tVARDEST) : nullptr;
}

TNODE* logical_temp(TNODE* node) {
  // Raised before the name is built, so that each logical or conditional expression gets its own
  // temporary: the names end in #1, #2 and so on.
  ++g_logical;
  return st_temp_leaf(node);
}

// Replaces the inline calls of a tree. The replayed statements go to the current list ahead of the
// expression, and the returned tree is what remains to be evaluated; it may be a different node,
// so callers must store it.
TNODE* st_inline_walk(TNODE* x, int want) {
  if (st_inline_body || !x) return x;
  switch (x->t_op) {
    case tINLINE:
      return st_expand_call(x, want, nullptr);
    case tANDAND: case tOROR:
      // A replay in the right operand would run unconditionally ahead of the expression. Turning
      // the operator into an if-else keeps it under the control of the left operand.
      if (st_has_inline_call(x->t_right)) {
        TNODE* t = logical_temp(x);
        if (!t) break;
        TNODE* l = x->t_left;
        TNODE* r = x->t_right;
        // The value when the left operand alone decides: 0 for tANDAND, 1 for tOROR.
        TNODE* one = ex_new_const(x->t_op == tANDAND ? 0 : 1, 0, BT_INT);
        if (x->t_op == tANDAND) st_if_else(l, st_assign(ex_copy(t), r), st_assign(ex_copy(t), one));
        else st_if_else(l, st_assign(ex_copy(t), one), st_assign(ex_copy(t), r));
        free_node(x);
        return as_value(t);
      }
      break;
    case tQUEST:
      // Only the chosen arm may run, so arms with inline calls become the two branches of an
      // if-else. A call in the condition alone does not need this.
      if (x->t_right && x->t_right->t_op == tCOLON && st_has_inline_call(x->t_right)) {
        TNODE* t = logical_temp(x);
        if (!t) break;
        TNODE* colon = x->t_right;
        st_if_else(x->t_left, st_assign(ex_copy(t), colon->t_left), st_assign(ex_copy(t), colon->t_right));
        free_node(colon);
        free_node(x);
        return as_value(t);
      }
      break;
    case tASSIGN:
      // The assigned variable itself serves as the target, which saves a temporary. st_expand_call
      // takes over both operands, so only the assignment node is freed here.
      if (x->t_right && x->t_right->t_op == tINLINE && x->t_left &&
          (x->t_left->t_op == tVARDEST || x->t_left->t_op == tNAME2DEST)) {
        TNODE* r = st_expand_call(x->t_right, want, x->t_left);
        free_node(x);
        return r;
      }
      break;
    case tCALL:
      if (x->t_left && x->t_left->t_op == tADDR && x->t_left->t_left && x->t_left->t_left->t_value.sym)
        x->t_left->t_left->t_value.sym->se_flags |= SF_USED;
      break;
    default:
      break;
  }
  // Operands are walked with want set, since the operator needs their values even if its own is
  // unused. Statements from the left operand land before those from the right.
  if (x->t_left) x->t_left = st_inline_walk(x->t_left, 1);
  if (x->t_right && x->t_op != tCREF && x->t_op != tCLREF) x->t_right = st_inline_walk(x->t_right, 1);
  return x;
}
}  // namespace

TNODE* st_expand_inlines(TNODE* x, int want) {
  if (!x || st_inline_body || !st_has_inline_call(x)) return x;
  int saved = st_expansion_count;
  ++st_inline_depth;
  x = st_inline_walk(x, want);
  --st_inline_depth;
  // The count rises only when a body is really replayed, so a tree whose calls all failed is not
  // folded again.
  if (st_expansion_count > saved && x) x = ex_fold(x);
  // Numbers restart only after the outermost entry, so nested expansions cannot reuse the number
  // of an open one. The next expression starts at 1 again and finds the temporaries of the same
  // names already made.
  if (st_inline_depth == 0) {
    st_expansion_count = 0;
    g_logical = 0;
  }
  return x;
}
