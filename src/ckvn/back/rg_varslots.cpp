// Reuse of the slot indexes of variables: before pass 1 the flow list is
// numbered in the order pass 1 walks it, and every variable learns the
// statement after which it is never named again (stretched to the end of
// every loop or backward jump that names it, since its value may go round
// again).  Once pass 1 has passed that statement the variable's index is
// free for the next variable that is met for the first time, so the index
// space grows with the variables live at once, not with the function.
// A variable whose first statement reads it (before any assignment, as a
// hoisted statement may) has a value that reaches back to the function's
// entry, across the stretches of the index's earlier owners: such a
// variable always takes a new index.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>
#include <unordered_map>
#include <vector>

#include "deep.h"
#include "fnode.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"
#include "tree.h"

namespace {

struct Interval {
  int first, last;
};

std::unordered_map<const FNODE*, int> ordinal;
std::map<int, std::vector<SYMENT*>> release_at;
std::set<unsigned> free_indexes;
std::set<const SYMENT*> read_first;
std::unordered_set<const SYMENT*> over;  // past the last statement that names them
std::unordered_set<const SYMENT*> in_expressions;  // named by an expression of the function
std::vector<const workreg*> idle;                  // by index: the entry value of an idle parameter

struct Planner {
  int next = 0;
  std::unordered_map<SYMENT*, Interval> named;  // first and last statement naming it
  std::unordered_map<const SYMENT*, int> first_use;  // first statement with the variable in an expression
  std::vector<Interval> loops;
  std::vector<const FNODE*> jumps;

  void name(SYMENT* s, int k) {
    if (!s) return;
    auto [it, fresh] = named.try_emplace(s, Interval{k, k});
    if (!fresh) it->second.last = k;
  }
  void tree(const TNODE* t, int k) {
    if (dp_low()) [[unlikely]] return dp_deeper([=, this] { tree(t, k); });
    for (; t; t = t->t_right) {
      if (t->t_op == tNAME || t->t_op == tVARDEST) {
        SYMENT* s = t->t_value.sym;
        name(s, k);
        in_expressions.insert(s);
        if (s && first_use.try_emplace(s, k).first->second == k && t->t_op == tNAME) read_first.insert(s);
      }
      tree(t->t_left, k);
    }
  }
  // Post-order: a statement's number is given when pass 1 is done with it.
  void list(const FNODE* f) {
    for (; f; f = f->f_next) {
      const int start = next;
      if (f->f_op == 'L' || f->f_op == 'b') list(f->f_target.node);
      if (f->f_side) list(f->f_side);
      const int k = next++;
      ordinal[f] = k;
      switch (f->f_op) {
        case 'e': case 'H': case 'f': case 't': case 's': tree(f->f_tree.tree, k); break;
        case 'o': name(f->f_target.sym, k); break;
        default: break;
      }
      if (f->f_op == 'L') loops.push_back({start, k});
      if ((f->f_op == 'j' || f->f_op == 'f' || f->f_op == 't') && f->f_target.node) jumps.push_back(f);
    }
  }
};

}  // namespace

void rg_varslots_plan(FNODE* first) {
  rg_varslots_reset();
  Planner p;
  p.list(first);
  for (const FNODE* j : p.jumps) {
    auto at = ordinal.find(j->f_target.node);
    if (at != ordinal.end() && at->second <= ordinal[j]) p.loops.push_back({at->second, ordinal[j]});
  }
  // A variable lives to the latest end of a loop that meets its span.  A
  // loop that ends after the span's last statement meets it exactly when it
  // starts at or before that statement, so the loops sorted by their start
  // with the running maximum of their ends answer each variable with one
  // search (a function of thousands of loops and variables took their
  // product).
  std::sort(p.loops.begin(), p.loops.end(), [](const Interval& a, const Interval& b) { return a.first < b.first; });
  std::vector<int> reach(p.loops.size());
  for (size_t k = 0; k < p.loops.size(); ++k) reach[k] = std::max(p.loops[k].last, k ? reach[k - 1] : p.loops[k].last);
  for (auto& [s, span] : p.named) {
    auto past = std::upper_bound(p.loops.begin(), p.loops.end(), span.last,
                                 [](int at, const Interval& l) { return at < l.first; });
    int last = span.last;
    if (past != p.loops.begin()) last = std::max(last, reach[static_cast<size_t>(past - p.loops.begin()) - 1]);
    release_at[last].push_back(s);
  }
}

void rg_varslots_passed(const FNODE* f) {
  auto k = ordinal.find(f);
  if (k == ordinal.end()) return;
  auto r = release_at.find(k->second);
  if (r == release_at.end()) return;
  for (SYMENT* s : r->second) {
    over.insert(s);
    if (s->se_bword && !(s->se_class & SC_PARAM) && s != &rg_retstruct_sym)
      free_indexes.insert(static_cast<unsigned>(s->se_bword));
  }
  release_at.erase(r);
}

bool rg_varslots_over(const SYMENT* s) { return over.count(s) != 0; }

unsigned rg_varslots_take(const snode* at, const SYMENT* s) {
  if (read_first.count(s)) return 0;
  for (auto it = free_indexes.begin(); it != free_indexes.end(); ++it) {
    const unsigned k = *it;
    if (k >= at->sn_max || !sn_rec(at, k) || !sn_rec(at, k)->ss_wreg) {
      free_indexes.erase(it);
      return k;
    }
  }
  return 0;
}

bool rg_varslots_idle_param(const SYMENT* s, const LVAR* lv) {
  return (s->se_class & SC_PARAM) && !in_expressions.count(s) && !(lv && (lv->lv_addr || lv->lv_inasm));
}

void rg_varslots_note_idle(unsigned i, const workreg* w) {
  if (idle.size() <= i) idle.resize(i + 1);
  idle[i] = w;
}

bool rg_varslots_idle(unsigned i, const workreg* w) { return i < idle.size() && idle[i] && idle[i] == w; }

bool rg_varslots_reserved(unsigned i) { return i < idle.size() && idle[i]; }

void rg_varslots_reset() {
  in_expressions.clear();
  idle.clear();
  ordinal.clear();
  release_at.clear();
  free_indexes.clear();
  read_first.clear();
  over.clear();
}
