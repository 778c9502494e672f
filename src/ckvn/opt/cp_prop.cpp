// Constant and copy propagation: a forward data-flow over the flow list
// finds the one assignment that reaches each read of a tracked variable,
// reads are replaced by the constant or variable it assigned, and a
// backward liveness walk removes assignments whose value is never read.
#include <cstring>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "deep.h"
#include "drv.h"
#include "expr.h"
#include "fe_services.h"
#include "fold.h"
#include "op_cse.h"
#include "opt.h"
#include "tree.h"

namespace {
constexpr int kMaxCand = 127;
constexpr uintptr_t kUnknown = 0;
constexpr uintptr_t kEntry = 1;

// For each candidate 1 to g_ncand: the assignment that reaches, and
// whether the variable may still be unassigned.
struct CpSet {
  uintptr_t* def;
  uint8_t* uninit;
};

SYMENT* g_cand[kMaxCand + 1];
int g_ncand;
int g_first_nonlocal;  // N: first index after the locals
uint8_t g_warned[kMaxCand + 1];
CpSet* g_cur;
bool cp_rewrite;
bool cp_again;
bool cp_changed;
bool cp_tree_changed;
int g_depth;
int g_kill_phase;
FNODE* g_restart;       // a label already passed whose set a jump changed
int32_t g_walk_id;      // number of the forward walk; labels passed carry it in f_seq
TNODE* g_zero;          // the shared int 0 of entry values
// The statement being rewritten: for each variable it assigns, the number
// of its assignments, and how many of them are around the node visited.
struct StoreCount {
  int all;
  int around;
};
std::unordered_map<const SYMENT*, StoreCount> g_stmt_stores;
// Assignments whose value the rewriting walk has made a copy of another
// variable.  The labels' sets were found with the value they had before:
// they let the assignment reach past stores to the variable it copies now.
std::unordered_set<const FNODE*> g_new_copies;

// The sets of a run have room for its candidates alone, and are cut from
// chunks kept from run to run.  A set that nothing refers to any more (the
// running set replaced at a label, or dropped at a jump) goes to a list of
// free ones, which the next set is taken from: only the labels' sets stay.
// Every set is given back when a forward walk ends.
constexpr size_t kChunkBytes = size_t{1} << 16;
static_assert(kChunkBytes >= 16 + (kMaxCand + 1) * (sizeof(uintptr_t) + 1), "a set fits in a chunk");
std::vector<std::unique_ptr<unsigned char[]>> g_chunks;
size_t g_chunk_next;        // chunk the next set is cut from
size_t g_chunk_used;        // bytes of it taken
size_t g_set_bytes;         // one set with its entries
std::vector<CpSet*> g_free_sets;

size_t round8(size_t n) { return (n + 7) & ~size_t{7}; }

void sets_begin() {
  const size_t n = static_cast<size_t>(g_ncand) + 1;
  g_set_bytes = round8(sizeof(CpSet)) + n * sizeof(uintptr_t) + round8(n);
  g_chunk_next = 0;
  g_chunk_used = 0;
  g_free_sets.clear();
}

CpSet* new_set() {
  CpSet* s;
  if (!g_free_sets.empty()) {
    s = g_free_sets.back();
    g_free_sets.pop_back();
  } else {
    if (g_chunk_next < g_chunks.size() && g_chunk_used + g_set_bytes > kChunkBytes) {
      ++g_chunk_next;
      g_chunk_used = 0;
    }
    if (g_chunk_next == g_chunks.size()) g_chunks.push_back(std::make_unique<unsigned char[]>(kChunkBytes));
    unsigned char* at = g_chunks[g_chunk_next].get() + g_chunk_used;
    g_chunk_used += g_set_bytes;
    s = reinterpret_cast<CpSet*>(at);
    s->def = reinterpret_cast<uintptr_t*>(at + round8(sizeof(CpSet)));
    s->uninit = reinterpret_cast<uint8_t*>(s->def + g_ncand + 1);
  }
  std::memset(s->def, 0, (static_cast<size_t>(g_ncand) + 1) * sizeof(uintptr_t));
  std::memset(s->uninit, 0, static_cast<size_t>(g_ncand) + 1);
  return s;
}
void assign_set(CpSet* to, const CpSet* from) {
  std::memcpy(to->def, from->def, (static_cast<size_t>(g_ncand) + 1) * sizeof(uintptr_t));
  std::memcpy(to->uninit, from->uninit, static_cast<size_t>(g_ncand) + 1);
}
CpSet* copy_set(const CpSet* s) {
  CpSet* c = new_set();
  assign_set(c, s);
  return c;
}
void drop_set(CpSet*& s) {
  if (s) g_free_sets.push_back(s);
  s = nullptr;
}
CpSet*& label_set(FNODE* l) { return reinterpret_cast<CpSet*&>(l->f_tree.ptr); }

TNODE* expr_of(FNODE* n) { return n->f_tree.tree ? n->f_tree.tree->t_left : nullptr; }

bool is_var_leaf(const TNODE* t) {
  return t && (t->t_op == tVARDEST || t->t_op == tNAME || t->t_op == tNAME2 || t->t_op == tNAME2DEST);
}
bool is_target_leaf(const TNODE* t) { return t && (t->t_op == tVARDEST || t->t_op == tNAME2DEST); }
bool is_assign_op(int op) {
  return op == tASSIGN || op == tCOMP || op == tINIT || op == tAINIT || op == tPOSTINC || op == tPOSTDEC ||
         op >= EX_COMPOUND;
}
bool is_top_assign(int op) { return op == tASSIGN || op == tCOMP || op == tINIT || op == tAINIT; }
bool is_rmw(int op) { return op == tPOSTINC || op == tPOSTDEC || op >= EX_COMPOUND; }

int index_of(const TNODE* leaf) {
  if (!is_var_leaf(leaf) || !leaf->t_value.sym) return 0;
  return leaf->t_value.sym->se_cpindex;
}

bool eligible(const SYMENT* s) {
  // Locals of closed blocks are marked deleted but stay valid until the function ends.
  if (!s || (s->se_kind != SK_IDENT && s->se_kind != SK_DELETED)) return false;
  uint32_t lvl = s->se_type.td_decl & 3;
  if (lvl == DL_ARRAY || lvl == DL_FUNC) return false;
  uint32_t b = tw_basic(s->se_type.td_type);
  if (lvl != DL_PTR && (b == BT_STRUCT || b == BT_UNION || b == BT_STTAG || b == BT_UNTAG)) return false;
  return !(ex_type_of_level(s, 0).td_type & TW_VOLATILE) && !ex_volatile_value(s, s->se_type.td_decl);
}

bool is_local(int i) {
  if (i < g_first_nonlocal) {
    const LVAR* lv = g_cand[i]->se_lvar;
    return lv && !lv->lv_addr;
  }
  return false;
}
bool reachable_by_pointer(int i) {
  const LVAR* lv = g_cand[i]->se_lvar;
  return !lv || lv->lv_addr;
}

void add_candidate(SYMENT* s) {
  if (g_ncand >= kMaxCand || s->se_cpindex || !eligible(s)) return;
  g_cand[++g_ncand] = s;
  s->se_cpindex = static_cast<uint8_t>(g_ncand);
}

void number_candidates(FNODE* list, SYMENT* fn) {
  g_ncand = 0;
  // The local list holds the latest declaration first: take it in declaration order.
  LVAR* order[4096];
  int n = 0;
  for (LVAR* lv = fn->se_lvar; lv; lv = lv->lv_next) {
    if (n < 4096) order[n++] = lv;
  }
  for (int k = n - 1; k >= 0; --k) {
    SYMENT* s = order[k]->lv_var;
    uint8_t cls = s->se_class & 7;
    if (cls == SC_AUTO || cls == SC_REGISTER) add_candidate(s);
  }
  g_first_nonlocal = g_ncand + 1;
  st_each_tree(list, [](FNODE* node) {
    TNODE* x = expr_of(node);
    if (x && is_top_assign(x->t_op) && is_target_leaf(x->t_left)) add_candidate(x->t_left->t_value.sym);
  });
}

// ----------------------------------------------------------------- definitions
TNODE* cp_def_value(uintptr_t def) {
  if (def == kEntry) return g_zero;
  if (def == kUnknown) return nullptr;
  TNODE* x = expr_of(reinterpret_cast<FNODE*>(def));
  if (!x) return nullptr;
  if (x->t_op == tCOMP || x->t_op == tINIT || x->t_op == tAINIT) return x->t_right;
  if (x->t_op != tASSIGN) return nullptr;
  TNODE* a = x;
  while (a->t_right && a->t_right->t_op == tASSIGN) {
    TNODE* r = a->t_right;
    if (r->t_type.td_decl != a->t_type.td_decl) break;
    if (!r->t_type.td_decl && td_width(r->t_type) < td_width(a->t_type)) break;
    // x = (s.f = v): x takes v cut to the field's width, which the
    // assignment's own type (the field's, without the width) does not show.
    if (r->t_left && (r->t_left->t_type.td_type & TW_BITFIELD)) break;
    a = r;
  }
  return a->t_right;
}

bool assigns_same_constant(uintptr_t a, uintptr_t b) {
  if (a <= kEntry || b <= kEntry) return false;
  TNODE* x = expr_of(reinterpret_cast<FNODE*>(a));
  TNODE* y = expr_of(reinterpret_cast<FNODE*>(b));
  if (!x || !y || (x->t_op != tASSIGN && x->t_op != tINIT) || (y->t_op != tASSIGN && y->t_op != tINIT)) return false;
  return x->t_right && y->t_right && x->t_right->t_op == tICON && y->t_right->t_op == tICON &&
         x->t_right->t_value.ival == y->t_right->t_value.ival;
}

bool cp_merge_into_label(const CpSet* in, FNODE* label) {
  CpSet*& ls = label_set(label);
  if (!ls) {
    ls = copy_set(in);
    return true;
  }
  bool changed = false;
  for (int i = 1; i <= g_ncand; ++i) {
    if (in->uninit[i] && !ls->uninit[i]) {
      ls->uninit[i] = 1;
      changed = true;
    }
    uintptr_t l = ls->def[i], d = in->def[i];
    if (l == kUnknown || l == d) continue;
    if (l == kEntry || d == kEntry) {
      if (l == kEntry) {
        ls->def[i] = d;
        changed = true;
      }
      if (!ls->uninit[i]) {
        ls->uninit[i] = 1;
        changed = true;
      }
      continue;
    }
    if (assigns_same_constant(l, d)) continue;
    ls->def[i] = kUnknown;
    changed = true;
  }
  return changed;
}

bool reads_var(const TNODE* t, const SYMENT* s) {
  if (!t) return false;
  if ((t->t_op == tNAME || t->t_op == tNAME2) && t->t_value.sym == s) return true;
  return reads_var(t->t_left, s) || (t->t_op != tCREF && t->t_op != tCLREF && reads_var(t->t_right, s));
}

void kill_calls() {
  if (!g_cur) return;
  for (int i = 1; i <= g_ncand; ++i)
    if (reachable_by_pointer(i)) g_cur->def[i] = kUnknown;
}

// Candidate i's value is unknown once the tree it was given reads s.
void cp_kill_users(int i, const SYMENT* s, const TNODE* tree) {
  if (reads_var(tree, s)) g_cur->def[i] = kUnknown;
}

void kill_assigned(const SYMENT* s) {
  if (!g_cur) return;
  for (int i = 1; i <= g_ncand; ++i) {
    uintptr_t d = g_cur->def[i];
    if (d > kEntry) cp_kill_users(i, s, cp_def_value(d));
  }
  if (s->se_cpindex) g_cur->def[s->se_cpindex] = kUnknown;
}

// ----------------------------------------------------------------- expressions
void become_copy(TNODE* x, const TNODE* v) {
  ex_free(x->t_left);
  if (x->t_op != tCREF && x->t_op != tCLREF) ex_free(x->t_right);
  TNODE* c = ex_copy(v);
  uint32_t reused = x->t_flags & EF_REUSED;
  *x = *c;
  x->t_flags |= reused;
  mm_free(mm_current_pool, sizeof(TNODE), c);
}

void become_cast(TNODE* x, const TNODE* v) {
  x->t_op = tCONV;
  x->t_left = ex_copy(v);
  x->t_right = nullptr;
  cp_tree_changed = true;
}

int cp_expr(TNODE* x, int ctx, int force);

// Whether the statement assigns s in a part that is not around the node
// being visited: f(b = p, a) may store b before a is read, whichever
// order the walk saw them in, so a read of a cannot become a read of b.
// An assignment around the read stores only after its operands are read.
const SYMENT* stored_var(const TNODE* t) {
  if (!is_assign_op(t->t_op)) return nullptr;
  const TNODE* tv = t->t_left;
  while (tv && tv->t_op == tCONV) tv = tv->t_left;
  return is_target_leaf(tv) ? tv->t_value.sym : nullptr;
}

bool stored_beside(const SYMENT* s) {
  auto it = g_stmt_stores.find(s);
  return it != g_stmt_stores.end() && it->second.all > it->second.around;
}

void note_stores(const TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { note_stores(t); });
  for (; t; t = t->t_left) {
    if (const SYMENT* v = stored_var(t)) ++g_stmt_stores[v].all;
    if (t->t_op != tCREF && t->t_op != tCLREF) note_stores(t->t_right);
  }
}

// The leaf rules: substitutes a read by what its definition assigned.
int leaf(TNODE* x, int ctx, int force) {
  int i = index_of(x);
  if (!i || ctx == 1 || !cp_rewrite || !g_cur) return 0;
  uintptr_t d = g_cur->def[i];
  if (d == kUnknown) return 0;
  SYMENT* s = g_cand[i];
  if (d == kEntry && !g_warned[i]) {
    er_report(MSG_VALUE_VARIABLE_UNDEFINED | ER_WARNING, s->se_name);
    g_warned[i] = 1;
  }
  if (g_cur->uninit[i]) {
    // Compiler temporaries (names beginning with '$') are never warned about.
    if (s->se_name[0] != '$') er_report(MSG_VARIABLE_POSSIBLY_UNINITIALIZED_FRONT | ER_WARNING, s->se_name);
    g_cur->uninit[i] = 0;
  }
  TNODE* v = cp_def_value(d);
  if (!v) return 0;
  if (is_var_leaf(v)) {
    if (ctx != 0) return 0;
    const LVAR* lv = v->t_value.sym ? v->t_value.sym->se_lvar : nullptr;
    // A volatile variable's read is an access of its own: a copy of it
    // (b = v with int * volatile v) keeps the value read, and *b does not
    // read v again.
    if (lv && !lv->lv_addr && !ex_volatile_object(v->t_value.sym) &&
        ((v->t_type.td_type ^ x->t_type.td_type) & ~TW_CONST) == 0 &&
        v->t_type.td_decl == x->t_type.td_decl && !st_inline_body && tif_same_circ(x, v) &&
        !stored_beside(v->t_value.sym)) {
      become_copy(x, v);
      if (x->t_op == tVARDEST) x->t_op = tNAME;
      if (x->t_op == tNAME2DEST) x->t_op = tNAME2;
      cp_tree_changed = true;
    }
    return 0;
  }
  if (v->t_op == tICON || v->t_op == tFCON) {
    if (ctx == 0 && (force || (!st_inline_body && tif_same_circ(x, v)))) become_cast(x, v);
    return v->t_op == tICON ? 1 : 2;
  }
  return 0;
}

TNODE* value_leaf_of(const TNODE* target) {
  TNODE* v = ex_new_ident(target->t_value.sym);
  v->t_type = target->t_type;
  v->t_op = target->t_op == tNAME2DEST ? tNAME2 : tNAME;
  return v;
}

// A read-modify-write of constants becomes a plain assignment.
int rmw_to_assign(TNODE* x) {
  TNODE* copy = ex_copy(x);
  int base;
  if (x->t_op == tPOSTINC) base = tPLUS;
  else if (x->t_op == tPOSTDEC) base = tMINUS;
  else base = x->t_op - EX_COMPOUND;
  copy->t_op = static_cast<uint8_t>(base);
  if (!copy->t_right) {
    copy->t_right = ex_new_const(1, 0, BT_INT);
  }
  if (copy->t_left && is_target_leaf(copy->t_left))
    copy->t_left->t_op = copy->t_left->t_op == tNAME2DEST ? tNAME2 : tNAME;
  if ((x->t_op >= EX_COMPOUND) && (copy->t_type.td_decl & 3) != DL_PTR) copy->t_type.td_type = ex_arith_type(copy);
  bool used = g_depth != 0;
  ex_free(x->t_right);
  if (used && (x->t_op == tPOSTINC || x->t_op == tPOSTDEC)) {
    TNODE* as = ex_new_node(tASSIGN, x->t_left, copy);
    as->t_type = x->t_type;
    x->t_op = tCOMMA;
    x->t_left = as;
    x->t_right = value_leaf_of(as->t_left);
    ++g_depth;
    int r = cp_expr(copy, 0, 1);
    --g_depth;
    cp_tree_changed = true;
    return r;
  }
  x->t_op = tASSIGN;
  x->t_right = copy;
  cp_tree_changed = true;
  ++g_depth;
  int r = cp_expr(copy, 0, 1);
  --g_depth;
  return r;
}

void kills_after(TNODE* x) {
  TNODE* a = x;
  if (a->t_op == tCOMMA && a->t_left && a->t_left->t_op == tASSIGN && g_kill_phase == 0) a = a->t_left;
  int op = a->t_op;
  if (is_assign_op(op)) {
    TNODE* t = a->t_left;
    TNODE* tv = t;
    while (tv && tv->t_op == tCONV) tv = tv->t_left;
    if (is_target_leaf(tv)) {
      if (tv->t_value.sym) kill_assigned(tv->t_value.sym);
    } else {
      SYMENT* s = tv ? tv->t_value.sym : nullptr;
      bool array = s && tv && (tv->t_op == tLREF || tv->t_op == tCLREF || tv->t_op == tREF) &&
                   (s->se_type.td_decl & 3) == DL_ARRAY;
      if (!array) kill_calls();
    }
    if (a->t_right && (a->t_right->t_op == tCALL || a->t_right->t_op == tICALL || a->t_right->t_op == tINLINE))
      kill_calls();
  } else if (op == tCALL || op == tICALL || op == tINLINE) {
    kill_calls();
  }
}

bool is_bare_leaf(const TNODE* x) { return !x->t_left && !x->t_right; }

int cp_expr(TNODE* x, int ctx, int force) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return cp_expr(x, ctx, force); });
  if (!x) return 1;
  ++g_depth;
  StoreCount* around = nullptr;
  if (cp_rewrite && !g_stmt_stores.empty())
    if (const SYMENT* v = stored_var(x)) {
      auto it = g_stmt_stores.find(v);
      if (it != g_stmt_stores.end()) {
        around = &it->second;
        ++around->around;
      }
    }
  int result;
  if (!x->t_left && !x->t_right) {
    if (x->t_op == tICON) result = 1;
    else if (x->t_op == tFCON) result = 2;
    else result = leaf(x, ctx, force);
  } else if (x->t_op == tARG) {
    cp_expr(x->t_left, 0, 0);
    cp_expr(x->t_right, 0, 0);
    result = 0;
  } else {
    int op = x->t_op;
    int lctx = 0;
    if (op == tCOMP || op == tINLINE || op == tADDR || op == tASSIGN || op == tCALL || op == tICALL || op == tINIT ||
        op == tAINIT || op == tRETURN)
      lctx = 1;
    else if (is_rmw(op))
      lctx = 2;
    bool shared = op == tCREF || op == tCLREF;  // right operand: an address owned elsewhere
    int l, r;
    if (x->t_flags & EF_DIR) {
      r = shared ? 0 : cp_expr(x->t_right, 0, 0);
      l = cp_expr(x->t_left, lctx, 0);
    } else {
      l = cp_expr(x->t_left, lctx, 0);
      r = shared ? 0 : cp_expr(x->t_right, 0, 0);
    }
    if (!x->t_left) l = 1;
    if (!x->t_right) r = 1;
    result = (l && r) ? (l | r) : 0;
    if (shared) result = 0;
    if (op == tCALL || op == tICALL || op == tINLINE || is_assign_op(op) || op == tQUEST || op == tCOLON ||
        op == tANDAND || op == tOROR || op == tCOMMA || op == tPOST || op == tRETURN || op == tADDR ||
        op == tREF || op == tLREF)
      result = is_rmw(op) ? result : 0;
    if (is_rmw(op) && result && cp_rewrite && is_target_leaf(x->t_left)) {
      result = rmw_to_assign(x);
    } else if (is_rmw(op)) {
      result = 0;
    }
    // The substitution pass over the operands only has leaves left to do:
    // an operand that is a tree gave a result only after its own pass over
    // its operands, and a second one would double the work at every level
    // of a long sum.
    if (cp_rewrite && result && (x->t_left || x->t_right) && x->t_op != tCOMMA) {
      ++g_kill_phase;
      if (x->t_left && is_bare_leaf(x->t_left)) cp_expr(x->t_left, lctx, 1);
      if (x->t_right && !shared && is_bare_leaf(x->t_right)) cp_expr(x->t_right, 0, 1);
      --g_kill_phase;
    }
    if (g_kill_phase == 0) kills_after(x);
  }
  if (around) --around->around;
  --g_depth;
  return result;
}

// Moves the ',' parts of a tree to its top.
void lift(TNODE** px, std::vector<TNODE*>& kept) {
  TNODE* x = *px;
  if (!x) return;
  if (x->t_op == tPOST && x->t_left && x->t_left->t_op == tCONV && x->t_left->t_left &&
      x->t_left->t_left->t_op == tICON) {
    x->t_op = tCOMMA;
    std::swap(x->t_left, x->t_right);
  }
  if (x->t_op == tCOMMA && x->t_left && x->t_right) {
    lift(&x->t_left, kept);
    kept.push_back(x->t_left);
    *px = x->t_right;
    mm_free(mm_current_pool, sizeof(TNODE), x);
    lift(px, kept);
    return;
  }
  if (x->t_op == tCOLON) return;
  lift(&x->t_left, kept);
  if (x->t_op != tANDAND && x->t_op != tOROR && x->t_op != tCREF && x->t_op != tCLREF) lift(&x->t_right, kept);
}

TNODE* cp_lift_commas(TNODE* x) {
  std::vector<TNODE*> kept;
  lift(&x, kept);
  for (size_t k = kept.size(); k-- > 0;) {
    TNODE* c = ex_new_node(tCOMMA, kept[k], x);
    c->t_type = x->t_type;
    x = c;
  }
  return x;
}

void note_defs(FNODE* node, TNODE* x, bool substituted, TNODE* right_before) {
  if (!x) return;
  if (x->t_op == tCOMMA && x->t_right && x->t_right->t_op == tICON) x = x->t_left;
  if (!x || !is_assign_op(x->t_op) || !g_cur) return;
  bool outer = true;
  for (TNODE* a = x; a; a = a->t_right) {
    if (!outer && a->t_op != tASSIGN) break;
    if (is_target_leaf(a->t_left)) {
      int i = index_of(a->t_left);
      if (i) {
        g_cur->def[i] = reinterpret_cast<uintptr_t>(node);
        g_cur->uninit[i] = 0;
      }
    }
    if (substituted && (!outer || a->t_right != right_before)) cp_again = true;
    if (outer && !is_top_assign(x->t_op)) break;
    outer = false;
  }
}

// The variable whose copy the assignment's value is, if it is one.
const SYMENT* copied_var(FNODE* node) {
  const TNODE* v = cp_def_value(reinterpret_cast<uintptr_t>(node));
  return is_var_leaf(v) ? v->t_value.sym : nullptr;
}

void cp_statement(FNODE* node, int cond) {
  TNODE* x = expr_of(node);
  if (!x) return;
  const SYMENT* copied_before = cp_rewrite ? copied_var(node) : nullptr;
  cp_tree_changed = false;
  g_depth = cond ? 0 : -1;
  TNODE* right_before = x->t_right;
  // Clearing a map costs its buckets: after a statement of many assignments
  // the map is made anew, so the statements after it pay for their own.
  if (g_stmt_stores.bucket_count() > 64) g_stmt_stores = {};
  else g_stmt_stores.clear();
  if (cp_rewrite) note_stores(x);
  cp_expr(x, 0, 1);
  bool substituted = cp_tree_changed;
  if (substituted) {
    x = ex_fold(x);
    x = cp_lift_commas(x);
    x = ex_fold(x);
    node->f_tree.tree->t_left = x;
    int op = x->t_op;
    if (op == tCOMMA || op == tNAME || op == tICON || op == tNAME2) cp_changed = true;
  }
  note_defs(node, x, substituted, right_before);
  if (substituted) {
    const SYMENT* copied = copied_var(node);
    if (copied && copied != copied_before) g_new_copies.insert(node);
  }
}

// ----------------------------------------------------------------- forward walks
void walk(FNODE* list, bool compute);

void jump_to(FNODE* target) {
  if (!target || !g_cur) return;
  if (cp_merge_into_label(g_cur, target) && target->f_seq == g_walk_id) g_restart = target;
}

void node_step(FNODE* n, bool compute) {
  er_statement_line = n->f_line;
  switch (n->f_op) {
    case 'b':
      walk(n->f_target.node, compute);
      break;
    case 'e':
      if (g_cur) cp_statement(n, 0);
      break;
    case 'f': case 't':
      if (g_cur) {
        cp_statement(n, 1);
        if (compute) jump_to(n->f_target.node);
      }
      break;
    case 'j':
      if (compute) jump_to(n->f_target.node);
      drop_set(g_cur);
      break;
    case 'l': {
      CpSet*& ls = label_set(n);
      if (compute) {
        if (g_cur) cp_merge_into_label(g_cur, n);
      }
      if (ls) {
        if (g_cur) assign_set(g_cur, ls);
        else g_cur = copy_set(ls);
        // The set was found with the assignment's value before this walk
        // made it a copy of another variable, whose stores it did not see:
        // the assignment does not reach here now.  Another run finds the
        // sets anew with the value it has.
        if (!g_new_copies.empty())
          for (int i = 1; i <= g_ncand; ++i)
            if (g_cur->def[i] > kEntry && g_new_copies.count(reinterpret_cast<const FNODE*>(g_cur->def[i]))) {
              g_cur->def[i] = kUnknown;
              cp_again = true;
            }
      } else if (!compute) {
        drop_set(g_cur);
      }
      n->f_seq = g_walk_id;
      break;
    }
    case 'p':
      if (n->f_sub == 3 && g_cur)
        for (int i = 1; i <= g_ncand; ++i) {
          g_cur->def[i] = kUnknown;
          g_cur->uninit[i] = 0;
        }
      break;
    case 's':
      if (g_cur) {
        cp_statement(n, 1);
        if (compute)
          for (FNODE* c = n->f_target.node; c; c = c->f_next) jump_to(c->f_target.node);
      }
      drop_set(g_cur);
      break;
    case 'L':
      walk(n->f_target.node, compute);
      break;
    default:
      break;
  }
  er_statement_line = 0;
}

void walk(FNODE* list, bool compute) {
  for (FNODE* n = list; n; n = n->f_next) node_step(n, compute);
}

// The data-flow walk, merging into labels and noting restarts.
void cp_walk(FNODE* list) { walk(list, true); }
// The rewriting walk: each label only hands on the set it holds.
void cp_rewrite_walk(FNODE* list) { walk(list, false); }

void clear_label_sets(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op == 'l') {
      n->f_tree.ptr = nullptr;
      n->f_seq = 0;
    }
    if (n->f_op == 'L') clear_label_sets(n->f_target.node);
  }
}

void cp_forward(FNODE* list, bool entry) {
  sets_begin();
  CpSet* start = new_set();
  if (entry)
    for (int i = 1; i < g_first_nonlocal; ++i) {
      if (g_cand[i]->se_class & SC_PARAM) continue;
      start->def[i] = kEntry;
      g_warned[i] = g_cand[i]->se_name[0] == '$';
    }
  cp_rewrite = false;
  // Walk until no backward jump changes a label's set (sets only ever
  // lose knowledge, so this ends).
  for (int pass = 0; pass < 10000; ++pass) {
    g_restart = nullptr;
    ++g_walk_id;
    drop_set(g_cur);
    g_cur = copy_set(start);
    cp_walk(list);
    if (!g_restart) break;
  }
  cp_rewrite = true;
  g_new_copies.clear();
  ++g_walk_id;
  drop_set(g_cur);
  g_cur = label_set(list) ? copy_set(label_set(list)) : copy_set(start);
  cp_rewrite_walk(list);
  cp_rewrite = false;
  g_new_copies.clear();
  g_cur = nullptr;
  clear_label_sets(list);
}

// ----------------------------------------------------------------- dead stores
struct Live {
  uint8_t walk;
  uint8_t v[kMaxCand + 1];
};
int g_walk;
bool cp_label_changed;
int cp_dead_found;
bool cp_remove;
int g_cond;
bool g_live_subst;
int g_live_depth;
bool g_alias_mode;

Live*& live_of(FNODE* l) { return reinterpret_cast<Live*&>(l->f_tree.ptr); }

void all_live(uint8_t* v) {
  for (int i = 1; i <= g_ncand; ++i) v[i] = 1;
}

// A read of a char, or one through a pointer cast from another type, may
// read an object of any type.
bool reads_any(const TNODE* deref) {
  return (!deref->t_type.td_decl && tw_basic(deref->t_type.td_type) == BT_CHAR) || op_cast_access(deref);
}

void memory_reads(uint8_t* v, const TNODE* deref) {
  for (int i = 1; i <= g_ncand; ++i) {
    if (is_local(i)) continue;
    if (g_alias_mode && deref && deref->t_value.sym && !reads_any(deref)) {
      const SYMENT* s = g_cand[i];
      const SYMENT* ns = deref->t_value.sym;
      if ((ns->se_type.td_decl & 3) == DL_ARRAY) continue;
      if (s->se_type.td_decl != deref->t_type.td_decl) continue;
      if ((s->se_type.td_type & 0x1FE1F) != (ns->se_type.td_type & 0x19E1F)) continue;
    }
    v[i] = 1;
  }
}

void cp_remove_store(TNODE* x) {
  TNODE* value = (x->t_op == tPOSTINC || x->t_op == tPOSTDEC) ? nullptr : x->t_right;
  if (x->t_op != tPOSTINC && x->t_op != tPOSTDEC) x->t_right = nullptr;
  ex_free(x->t_left);
  ex_free(x->t_right);
  x->t_left = x->t_right = nullptr;
  TNODE* rest = st_discard_value(value);
  if (rest) {
    *x = *rest;
    mm_free(mm_current_pool, sizeof(TNODE), rest);
  } else {
    TNODE* z = ex_new_const(0, 0, BT_INT);
    *x = *z;
    mm_free(mm_current_pool, sizeof(TNODE), z);
    cp_changed = true;
  }
  g_live_subst = true;
}

void cp_live_expr(TNODE* x, uint8_t* v, bool used, bool rmw) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { cp_live_expr(x, v, used, rmw); });
  if (!x) return;
  int op = x->t_op;
  if (is_var_leaf(x)) {
    int i = index_of(x);
    if (i && used) v[i] = 1;
    return;
  }
  if (is_assign_op(op) && is_target_leaf(x->t_left) && index_of(x->t_left)) {
    int i = index_of(x->t_left);
    if (used) v[i] = 1;
    bool live_after = v[i];
    if (live_after) {
      if (!is_rmw(op) && g_cond == 0) v[i] = 0;
    } else {
      if (cp_remove) {
        cp_remove_store(x);
        cp_live_expr(x, v, used, rmw);
        return;
      }
      ++cp_dead_found;
    }
    if (op != tPOSTINC && op != tPOSTDEC) cp_live_expr(x->t_right, v, true, false);
    if (is_rmw(op) && live_after) v[i] = 1;
    return;
  }
  bool cond_right = op == tANDAND || op == tOROR;
  bool cond_both = op == tCOLON;
  if (cond_right || cond_both) ++g_cond;
  if (op != tCREF && op != tCLREF) cp_live_expr(x->t_right, v, true, false);  // shared address: read through its owner
  if (cond_right) --g_cond;
  if (op != tCREF && op != tCLREF) cp_live_expr(x->t_left, v, op != tCOMMA, is_rmw(op));
  if (cond_both) --g_cond;
  if (op == tREF || op == tCREF || ((op == tLREF || op == tCLREF) && rmw)) memory_reads(v, x);
  if (op == tCALL) memory_reads(v, nullptr);
}

void cp_live(FNODE* first, uint8_t* caller, bool nested);

void live_target(FNODE* label, uint8_t* v) {
  if (!label) return;
  if (g_live_depth > 4000) {
    all_live(v);
    return;
  }
  ++g_live_depth;
  cp_live(label, v, false);
  --g_live_depth;
}

void live_statement(TNODE** slot, uint8_t* v, bool used) {
  g_live_subst = false;
  cp_live_expr(*slot, v, used, false);
  if (g_live_subst) *slot = ex_fold(*slot);
}

void live_back(FNODE* n, uint8_t* v) {
  switch (n->f_op) {
    case 'b':
      for (FNODE* e = n->f_tree.node; e; e = e->f_prev) live_back(e, v);
      break;
    case 'e':
      if (n->f_tree.tree) live_statement(&n->f_tree.tree->t_left, v, false);
      break;
    case 'f': case 't':
      live_target(n->f_target.node, v);
      if (n->f_tree.tree) live_statement(&n->f_tree.tree->t_left, v, true);
      break;
    case 'j':
      live_target(n->f_target.node, v);
      break;
    case 'l': {
      Live* lv = live_of(n);
      if (lv)
        for (int i = 1; i <= g_ncand; ++i) {
          if (v[i] && !lv->v[i]) {
            lv->v[i] = 1;
            cp_label_changed = true;
          }
          v[i] |= lv->v[i];
        }
      break;
    }
    case 'p':
      if (n->f_sub == 3) all_live(v);
      break;
    case 's':
      for (FNODE* c = n->f_target.node; c; c = c->f_next) live_target(c->f_target.node, v);
      if (n->f_tree.tree) live_statement(&n->f_tree.tree->t_left, v, true);
      break;
    case 'L':
      for (FNODE* m = n->f_tree.node; m; m = m->f_prev) live_back(m, v);
      break;
    default:
      break;
  }
}

void cp_live(FNODE* first, uint8_t* caller, bool nested) {
  FNODE* last = nullptr;
  for (FNODE* n = first; n; n = n->f_next) {
    if (n->f_op == 'l') {
      Live*& lv = live_of(n);
      if (lv && lv->walk == g_walk) {
        last = n;
        break;
      }
      if (!lv) lv = static_cast<Live*>(mm_alloc(MM_PROPAGATION, sizeof(Live), 1));
      lv->walk = static_cast<uint8_t>(g_walk);
    }
    last = n;
    if (n->f_op == 'j' || n->f_op == 's') break;
  }
  if (!last) return;
  uint8_t* v = caller;
  uint8_t own[kMaxCand + 1];
  if (!nested) {
    std::memset(own, 0, sizeof own);
    v = own;
    if (!last->f_next && last->f_op != 'j' && last->f_op != 's')
      for (int i = g_first_nonlocal; i <= g_ncand; ++i) v[i] = 1;
  }
  for (FNODE* n = last;; n = n->f_prev) {
    live_back(n, v);
    if (n == first) break;
  }
  if (!nested && caller)
    for (int i = 1; i <= g_ncand; ++i) caller[i] |= v[i];
}

void cp_dead_stores(FNODE* list) {
  if (!g_ncand) return;
  for (g_walk = 1; g_walk <= 5; ++g_walk) {
    cp_label_changed = false;
    cp_dead_found = 0;
    cp_remove = false;
    cp_live(list, nullptr, false);
    if (!cp_dead_found) break;
    if (!cp_label_changed) {
      g_walk = 6;
      cp_remove = true;
      cp_live(list, nullptr, false);
      cp_remove = false;
      break;
    }
  }
  clear_label_sets(list);
}
}  // namespace

int cp_propagate(FNODE* list, SYMENT* fn, int first) {
  number_candidates(list, fn);
  if (!g_ncand) return 0;
  cp_changed = false;
  g_zero = ex_new_const(0, 0, BT_INT);
  std::memset(g_warned, 0, sizeof g_warned);
  for (int i = 1; i <= g_ncand; ++i) g_warned[i] = g_cand[i]->se_name[0] == '$';
  for (int k = 0; k < 3; ++k) {
    cp_again = false;
    cp_forward(list, first && k == 0);
    if (!cp_again) break;
  }
  g_alias_mode = st_o_word() & O_A;
  cp_dead_stores(list);
  mm_reset_pool(MM_PROPAGATION);
  g_free_sets.clear();
  for (int i = 1; i <= g_ncand; ++i) g_cand[i]->se_cpindex = 0;
  g_ncand = 0;
  ex_free(g_zero);
  g_zero = nullptr;
  return cp_changed ? 1 : 0;
}
