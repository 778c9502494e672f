// Global write-back caching: inside regions where nothing can reach a
// global variable behind the compiler's back, a global written there is
// kept in a local copy, loaded before the region and stored after it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "declsup.h"
#include "deep.h"
#include "drv.h"
#include "fe_services.h"
#include "op_cse.h"
#include "opt.h"
#include "tree.h"

namespace {
constexpr int kMaxGlobals = 20;

struct Cand {
  SYMENT* sym;
  SYMENT* temp;
  int reads, writes, loop_reads, loop_writes;
  bool excluded;
};

Cand g_table[kMaxGlobals + 1];
int g_count;
bool gw_relaxed;
bool gw_retry;
int g_loop_depth;

bool safe(const FNODE* n) { return n->f_wb != nullptr; }
void mark(FNODE* n, bool ok) { n->f_wb = ok ? reinterpret_cast<void*>(1) : nullptr; }

bool gw_tree_ok(const TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return gw_tree_ok(t); });
  if (!t) return true;
  if (!t->t_left && !t->t_right) return true;
  if (t->t_op == tCALL) return false;
  if (!gw_relaxed && (t->t_op == tREF || t->t_op == tLREF)) {
    const SYMENT* s = t->t_value.sym;
    bool array = s && (s->se_type.td_decl & 3) == DL_ARRAY;
    if (!array && !(t->t_flags & 0x400)) return false;
  }
  return gw_tree_ok(t->t_left) && (t->t_op == tCREF || t->t_op == tCLREF || gw_tree_ok(t->t_right));
}

struct Range {
  int32_t lo_label = INT32_MAX, hi_label = INT32_MIN, lo_target = INT32_MAX, hi_target = INT32_MIN;
  void label(int32_t n) {
    lo_label = std::min(lo_label, n);
    hi_label = std::max(hi_label, n);
  }
  void target(const FNODE* l) {
    if (!l) return;
    lo_target = std::min(lo_target, l->f_label);
    hi_target = std::max(hi_target, l->f_label);
  }
  bool closed() const { return lo_target == INT32_MAX || (lo_target >= lo_label && hi_target <= hi_label); }
};

// ----------------------------------------------------------------- regions
bool global_var(const SYMENT* s, const TNODE* leaf) {
  if (!s || s->se_level != 0 || s->se_kind != SK_IDENT) return false;
  uint32_t lvl = s->se_type.td_decl & 3;
  if (lvl == DL_FUNC || lvl == DL_ARRAY) return false;
  uint32_t b = tw_basic(s->se_type.td_type);
  if (lvl != DL_PTR && (b == BT_STRUCT || b == BT_UNION || b == BT_STTAG || b == BT_UNTAG)) return false;
  return !ex_volatile_value(s, leaf->t_type.td_decl) && !ex_volatile_value(s, s->se_type.td_decl) &&
         !(s->se_type.td_type & TW_VOLATILE);
}

Cand* entry(SYMENT* s) {
  for (int i = 0; i < g_count; ++i)
    if (g_table[i].sym == s) return &g_table[i];
  if (g_count >= kMaxGlobals) return nullptr;
  Cand* c = &g_table[g_count++];
  *c = Cand{};
  c->sym = s;
  return c;
}

void gw_count(const TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { gw_count(t); });
  if (!t) return;
  if ((t->t_op == tNAME || t->t_op == tVARDEST) && global_var(t->t_value.sym, t)) {
    if (Cand* c = entry(t->t_value.sym)) {
      if (t->t_op == tNAME) {
        ++c->reads;
        if (g_loop_depth) ++c->loop_reads;
      } else {
        ++c->writes;
        if (g_loop_depth) ++c->loop_writes;
      }
    }
    return;
  }
  if (t->t_op == tADDR && t->t_left && (t->t_left->t_op == tVARDEST || t->t_left->t_op == tNAME) &&
      global_var(t->t_left->t_value.sym, t->t_left)) {
    if (Cand* c = entry(t->t_left->t_value.sym)) c->excluded = true;
    return;
  }
  gw_count(t->t_left);
  if (t->t_op != tCREF && t->t_op != tCLREF) gw_count(t->t_right);
}

void gw_conflict(const TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { gw_conflict(t); });
  if (!t) return;
  gw_conflict(t->t_left);
  if (t->t_op != tCREF && t->t_op != tCLREF) gw_conflict(t->t_right);
  if (t->t_op != tREF && t->t_op != tLREF) return;
  const SYMENT* s = t->t_value.sym;
  if (s && ((s->se_type.td_decl & 3) == DL_ARRAY || (s->se_flags & SF_SRTEMP))) return;
  if (t->t_flags & 0x400) return;
  // A char lvalue may reach a byte of an object of any type, and one
  // through a pointer cast from another type an object of any type.
  const bool any = (!t->t_type.td_decl && tw_basic(t->t_type.td_type) == BT_CHAR) || op_cast_access(t);
  for (int i = 0; i < g_count; ++i)
    if (any || (t->t_type.td_type & 0x19E1F) == (g_table[i].sym->se_type.td_type & 0x1FE1F)) {
      g_table[i].excluded = true;
      gw_retry = true;
    }
}

void gw_rename(TNODE* t) {
  if (!t) return;
  if (t->t_op == tNAME || t->t_op == tVARDEST) {
    for (int i = 0; i < g_count; ++i)
      if (t->t_value.sym == g_table[i].sym) {
        t->t_value.sym = g_table[i].temp;
        ex_set_ident_type(t);
      }
    return;
  }
  gw_rename(t->t_left);
  if (t->t_op != tCREF && t->t_op != tCLREF) gw_rename(t->t_right);
}

template <class F>
void each_region_tree(FNODE* first, FNODE* last, F&& f) {
  for (FNODE* n = first; n; n = n->f_next) {
    switch (n->f_op) {
      case 'L':
        ++g_loop_depth;
        each_region_tree(n->f_target.node, nullptr, f);
        --g_loop_depth;
        break;
      case 'b':
        each_region_tree(n->f_target.node, nullptr, f);
        break;
      case 'H': case 'e': case 'f': case 's': case 't':
        if (n->f_tree.tree) f(n->f_tree.tree);
        break;
      default:
        break;
    }
    if (n == last) break;
  }
}

void drop_excluded() {
  int k = 0;
  for (int i = 0; i < g_count; ++i)
    if (!g_table[i].excluded) g_table[k++] = g_table[i];
  g_count = k;
  g_table[g_count] = Cand{};
}

SYMENT* gw_make_temp(SYMENT* global) {
  std::string name = std::string("$") + global->se_name;
  SYMENT* s = sy_find(name.c_str(), SK_IDENT);
  if (s->se_kind == SK_IDENT && s->se_class) return s;
  sy_store_kind(s, SK_IDENT);
  sy_set_scope(s, 2);
  s->se_class = SC_AUTO | SC_DEFINED;
  DNODE* decl = dn_copy(global->se_decl);
  sy_set_type(s, global->se_type.td_type & ~TW_CONST, global->se_type.td_mem, global->se_type.td_cw, decl,
              global->se_type.td_decl, global->se_tag, 0);
  tif_declare_symbol(s);
  if (st_function) fn_add_local(st_function, s);
  return s;
}

TNODE* assign(SYMENT* to, SYMENT* from) { return st_assign(st_var_leaf(to, tVARDEST), st_var_leaf(from, tNAME)); }

bool has_return(const TNODE* t) {
  return ex_any_node(t, [](const TNODE* x) { return x->t_op == tRETURN; });
}

bool writes_cached(const TNODE* t) {
  return ex_any_node(t, [](const TNODE* x) {
    if (x->t_op != tVARDEST) return false;
    for (int i = 0; i < g_count; ++i)
      if (x->t_value.sym == g_table[i].sym) return true;
    return false;
  });
}

// The return statement a region ends with (the last node of the blocks it
// ends with), and the block that holds it.
FNODE* final_return(FNODE* last, FNODE** block) {
  FNODE* n = last;
  *block = nullptr;
  while (n && n->f_op == 'b' && n->f_tree.node) {
    *block = n;
    n = n->f_tree.node;
  }
  return n && n->f_op == 'e' && has_return(n->f_tree.tree) ? n : nullptr;
}

// The node whose end a statement placed after n would follow.
const FNODE* end_of(const FNODE* n) {
  while (n && n->f_op == 'L' && n->f_tree.node) n = n->f_tree.node;
  return n;
}

void gw_region(FNODE* first, FNODE* last) {
  g_count = 0;
  g_table[0] = Cand{};
  g_loop_depth = 0;
  each_region_tree(first, last, [](TNODE* t) { gw_count(t); });
  drop_excluded();
  each_region_tree(first, last, [](TNODE* t) { gw_conflict(t); });
  drop_excluded();
  for (int i = 0; i < g_count; ++i)
    if (!(g_table[i].writes >= 2 || g_table[i].loop_writes >= 1)) g_table[i].excluded = true;
  drop_excluded();
  if (!g_count) return;
  // A load or store that would follow a switch or a jump could not run on
  // every way into or out of the region: such regions are left alone.
  FNODE* before = first->f_prev;
  const FNODE* b_end = end_of(before);
  const FNODE* l_end = end_of(last);
  if (!before || (b_end && (b_end->f_op == 'j' || b_end->f_op == 's'))) return;
  bool written = false;
  for (int i = 0; i < g_count; ++i) written |= g_table[i].writes > 0;
  if (written && l_end && (l_end->f_op == 'j' || l_end->f_op == 's')) return;
  // A return statement leaves the function's value in its result register,
  // which the code after it does not keep: the stores go in front of a
  // return the region ends with (after it, a store that reloaded a spilled
  // global could take that register), and a region with a return anywhere
  // else (its stores would follow the return's jump) is left alone.  A
  // return that assigns a cached global reads and writes the global itself,
  // after the stores.
  int returns = 0;
  each_region_tree(first, last, [&returns](TNODE* t) { returns += has_return(t); });
  FNODE* block = nullptr;
  FNODE* ret = final_return(last, &block);
  if (returns > (ret ? 1 : 0) || (ret && !ret->f_prev && !block)) return;
  TNODE* own = ret && writes_cached(ret->f_tree.tree) ? ret->f_tree.tree : nullptr;
  if (own) ret->f_tree.tree = nullptr;
  for (int i = 0; i < g_count; ++i) g_table[i].temp = gw_make_temp(g_table[i].sym);
  each_region_tree(first, last, [](TNODE* t) { gw_rename(t); });
  if (own) ret->f_tree.tree = own;
  for (int i = g_count; i-- > 0;) st_add_expr_after(before, assign(g_table[i].temp, g_table[i].sym));
  if (ret) {
    for (int i = 0; i < g_count; ++i)
      if (g_table[i].writes) st_add_expr_before(ret, block, assign(g_table[i].sym, g_table[i].temp));
    return;
  }
  for (int i = g_count; i-- > 0;)
    if (g_table[i].writes) st_add_expr_after(last, assign(g_table[i].sym, g_table[i].temp));
}

void gw_split_block(FNODE* b, FNODE* parent) {
  FNODE* first = b->f_target.node;
  while (first) {
    FNODE* end = first;
    while (end->f_next && safe(end->f_next) == safe(first)) end = end->f_next;
    if (!end->f_next) break;  // the block keeps the last run
    FNODE* nb = st_new_node('b');
    nb->f_line = first->f_line;
    mark(nb, safe(first));
    FNODE* rest = end->f_next;
    nb->f_target.node = first;
    nb->f_tree.node = end;
    end->f_next = nullptr;
    rest->f_prev = nullptr;
    for (FNODE* e = first; e; e = e->f_next) e->f_parent = nb;
    b->f_target.node = rest;
    nb->f_prev = b->f_prev;
    nb->f_next = b;
    if (b->f_prev) b->f_prev->f_next = nb;
    else if (parent) parent->f_target.node = nb;
    else st_first = nb;
    b->f_prev = nb;
    first = rest;
  }
  mark(b, safe(b->f_target.node));
}

bool if_then_at(FNODE* n) {
  if ((n->f_op != 'f' && n->f_op != 't') || !safe(n)) return false;
  FNODE* b = n->f_next;
  if (!b || b->f_op != 'b' || !safe(b)) return false;
  FNODE* l = b->f_next;
  return l && l->f_op == 'l' && l == n->f_target.node && l->f_target.count == 1;
}

int gw_scan(FNODE* list, FNODE* parent) {
  Range r;
  bool all = true;
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'L':
        mark(n, gw_scan(n->f_target.node, n) == 1);
        break;
      case 'b': {
        gw_scan(n->f_target.node, n);
        bool ok = true;
        for (FNODE* e = n->f_target.node; e; e = e->f_next) ok &= safe(e);
        mark(n, ok);
        // The runs split off in front of the block are not met again by
        // this walk, and the block keeps only its last run: the list is
        // not safe as a whole.
        if (!ok) {
          gw_split_block(n, parent);
          all = false;
        }
        break;
      }
      case 'f': case 't':
        mark(n, gw_tree_ok(n->f_tree.tree));
        r.target(n->f_target.node);
        break;
      case 'j':
        mark(n, true);
        r.target(n->f_target.node);
        break;
      case 'l':
        mark(n, true);
        r.label(n->f_label);
        break;
      case 's':
        for (FNODE* c = n->f_target.node; c; c = c->f_next) r.target(c->f_target.node);
        mark(n, gw_tree_ok(n->f_tree.tree));
        break;
      case 'H': case 'e':
        mark(n, gw_tree_ok(n->f_tree.tree));
        break;
      default:
        mark(n, true);
        break;
    }
    all &= safe(n);
  }
  if (all && r.closed()) return 1;
  if (list && list->f_op == 'e') return 0;
  FNODE* run = nullptr;
  FNODE* run_end = nullptr;
  for (FNODE* n = list; n;) {
    FNODE* next = n->f_next;
    FNODE* end = nullptr;
    if ((n->f_op == 'L' || n->f_op == 'b') && safe(n)) end = n;
    else if (if_then_at(n)) end = n->f_next->f_next;
    if (end) {
      if (!run) run = n;
      run_end = end;
      next = end->f_next;
    } else if (run) {
      gw_region(run, run_end);
      run = nullptr;
    }
    n = next;
  }
  if (run) gw_region(run, run_end);
  return 0;
}

void clear_marks(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    n->f_wb = nullptr;
    if (n->f_op == 'L' || n->f_op == 'b') clear_marks(n->f_target.node);
  }
}
}  // namespace

void gw_writeback(FNODE* list) {
  if (!list) return;
  FNODE* last = list;
  while (last->f_next) last = last->f_next;
  bool run_strict = true;
  if (st_o_word() & O_A) {
    gw_relaxed = true;
    gw_retry = false;
    if (gw_scan(list, nullptr) == 1 && list->f_next) gw_region(list->f_next, last);
    run_strict = gw_retry;
  }
  if (run_strict) {
    gw_relaxed = false;
    clear_marks(list);
    if (gw_scan(list, nullptr) == 1 && list->f_next) gw_region(list->f_next, last);
  }
  clear_marks(list);
}
