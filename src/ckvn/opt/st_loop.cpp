// Loop finding: gathers the nodes of each loop, found from its backward
// jump, under an 'L' node (inner loops first), and lists the candidate
// invariant expressions of each loop in an 'H' node at its head.
#include "opt.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "fe_services.h"
#include "tree.h"

namespace {
constexpr int kMaxDepth = 20;
constexpr int kMaxStamp = 125;
constexpr int kMaxCandidates = 250;
// A loop's candidates that take a register of their own across it (a
// computed value, or a read of a variable that is not the function's own)
// number at most this many per register file, data and address: about
// half of either file, the rest left to the loop's own variables and
// working values.  A value hoisted beyond what the registers hold waits in
// the frame and is loaded in the loop, and the back end carries it through
// every node of the loop; past the limit, candidates are computed where the
// loop reads them.
constexpr int kMaxHeld = 8;

void raise_stamp(FNODE* label, int32_t d) {
  if (!label) return;
  if (d > kMaxStamp) d = kMaxStamp;
  if (d > label->f_sub) label->f_sub = static_cast<int8_t>(d);
}

int max_depth(FNODE* first, FNODE* last) {
  int d = 0;
  for (FNODE* n = first; n && n != last; n = n->f_next)
    if (n->f_op == 'L' && n->f_sub > d) d = n->f_sub;
  return d;
}

void link_after_main(FNODE* n, FNODE* after) {
  n->f_prev = after;
  n->f_next = after->f_next;
  if (after->f_next) after->f_next->f_prev = n;
  else if (st_last == after) st_last = n;
  after->f_next = n;
}

void link_before_main(FNODE* n, FNODE* before) {
  n->f_next = before;
  n->f_prev = before->f_prev;
  if (before->f_prev) before->f_prev->f_next = n;
  else st_first = n;
  before->f_prev = n;
}

void unlink_main(FNODE* n) {
  if (n->f_prev) n->f_prev->f_next = n->f_next;
  else st_first = n->f_next;
  if (n->f_next) n->f_next->f_prev = n->f_prev;
  else st_last = n->f_prev;
  n->f_next = n->f_prev = nullptr;
}

template <class F>
bool each_ref(FNODE* from, FNODE* to, F&& f) {
  for (FNODE* n = from; n; n = n->f_next) {
    switch (n->f_op) {
      case 'f': case 'j': case 't':
        if (!f(n)) return false;
        break;
      case 's':
        for (FNODE* c = n->f_target.node; c; c = c->f_next)
          if (!f(c)) return false;
        break;
      case 'L':
        if (!each_ref(n->f_target.node, nullptr, f)) return false;
        break;
      default:
        break;
    }
    if (n == to) break;
  }
  return true;
}

// While st_find_loops runs, every node that each_ref can visit (the main
// list, the sub-lists of loops, the case entries of switches) has a place
// that grows along the list, and each label keeps the sorted places of its
// references.  st_count_refs then counts a range with two binary searches
// instead of walking it: a function of many labels reached by backward
// jumps no longer costs the square of its length.  The places leave gaps,
// so that the label and the jump that a rotation puts before a loop head
// take places between their neighbours; the loop finder tells the index of
// every reference it moves, makes or removes; where it cannot place one,
// the index stops and the ranges are walked from then on.
class RefIndex {
 public:
  void build(FNODE* list) {
    if (!place_.empty() || !refs_.empty()) stop();
    next_ = kGap;
    number(list);
    active_ = true;
  }
  // Fresh maps rather than cleared ones: a clear still sweeps every bucket
  // that an earlier, larger function made.
  void stop() {
    active_ = false;
    place_ = {};
    refs_ = {};
  }
  bool active() const { return active_; }
  // The references to the label in from..to, or -1 when either end has no
  // place (the caller walks the range).
  int64_t count(const FNODE* label, const FNODE* from, const FNODE* to) const {
    auto a = place_.find(from), b = place_.find(to);
    if (a == place_.end() || b == place_.end() || a->second > b->second || to->f_op == 's') return -1;
    auto r = refs_.find(label);
    if (r == refs_.end()) return 0;
    const std::vector<int64_t>& v = r->second;
    return std::upper_bound(v.begin(), v.end(), b->second) - std::lower_bound(v.begin(), v.end(), a->second);
  }
  // The reference now targets another label.
  void moved(const FNODE* ref, const FNODE* old_label) {
    auto p = place_.find(ref);
    if (p == place_.end()) return stop();
    drop(old_label, p->second);
    add(ref->f_target.node, p->second);
  }
  // Every reference to old_label placed within from..to now targets new_label.
  void moved_range(const FNODE* old_label, const FNODE* new_label, const FNODE* from, const FNODE* to) {
    auto a = place_.find(from), b = place_.find(to);
    auto r = refs_.find(old_label);
    if (a == place_.end() || b == place_.end()) return stop();
    if (r == refs_.end()) return;
    std::vector<int64_t>& v = r->second;
    auto lo = std::lower_bound(v.begin(), v.end(), a->second);
    auto hi = std::upper_bound(lo, v.end(), b->second);
    std::vector<int64_t> taken(lo, hi);
    v.erase(lo, hi);
    for (int64_t x : taken) add(new_label, x);
  }
  // A label just made: whatever a freed node at its address left is gone.
  void fresh_label(const FNODE* label) {
    place_.erase(label);
    refs_.erase(label);
  }
  // A rotation put the label and then the jump right before the loop head,
  // below every node that was before the head.
  void placed_before(const FNODE* label, const FNODE* jump, const FNODE* head) {
    auto h = place_.find(head);
    if (h == place_.end()) return stop();
    const int64_t at = h->second;
    if (at - 2 <= ((at - 1) / kGap) * kGap) return stop();
    place_[label] = at - 2;
    place_[jump] = at - 1;
    if (jump->f_target.node) add(jump->f_target.node, at - 1);
  }
  // The node and everything under it leave the list.
  void forget(FNODE* node) {
    if (!active_) return;
    auto p = place_.find(node);
    if (p != place_.end()) {
      if (is_ref(node) && node->f_target.node) drop(node->f_target.node, p->second);
      place_.erase(p);
    }
    if (node->f_op == 'L')
      for (FNODE* c = node->f_target.node; c; c = c->f_next) forget(c);
    else if (node->f_op == 's')
      for (FNODE* c = node->f_target.node; c; c = c->f_next) {
        auto q = place_.find(c);
        if (q == place_.end()) continue;
        if (c->f_target.node) drop(c->f_target.node, q->second);
        place_.erase(q);
      }
  }

 private:
  static constexpr int64_t kGap = 1 << 16;
  static bool is_ref(const FNODE* n) { return n->f_op == 'f' || n->f_op == 'j' || n->f_op == 't'; }
  void number(FNODE* list) {
    for (FNODE* n = list; n; n = n->f_next) {
      const int64_t at = next_;
      next_ += kGap;
      place_[n] = at;
      if (is_ref(n) && n->f_target.node) {
        refs_[n->f_target.node].push_back(at);
      } else if (n->f_op == 's') {
        for (FNODE* c = n->f_target.node; c; c = c->f_next) {
          place_[c] = next_;
          if (c->f_target.node) refs_[c->f_target.node].push_back(next_);
          next_ += kGap;
        }
      } else if (n->f_op == 'L') {
        number(n->f_target.node);
      }
    }
  }
  void add(const FNODE* label, int64_t at) {
    std::vector<int64_t>& v = refs_[label];
    v.insert(std::upper_bound(v.begin(), v.end(), at), at);
  }
  void drop(const FNODE* label, int64_t at) {
    auto r = refs_.find(label);
    if (r == refs_.end()) return;
    auto it = std::lower_bound(r->second.begin(), r->second.end(), at);
    if (it != r->second.end() && *it == at) r->second.erase(it);
  }
  bool active_ = false;
  int64_t next_ = 0;
  std::unordered_map<const FNODE*, int64_t> place_;
  std::unordered_map<const FNODE*, std::vector<int64_t>> refs_;
};
RefIndex g_refs;
}  // namespace

int32_t st_count_refs(FNODE* label, int32_t count, FNODE* from, FNODE* to) {
  int32_t own = static_cast<int32_t>(label->f_target.count);
  if (g_refs.active()) {
    // Each reference raises the count; the walk stops once it reaches the
    // label's own count, after one reference at least.
    int64_t found = g_refs.count(label, from, to);
    if (found >= 0) return found == 0 ? count : count + static_cast<int32_t>(std::min<int64_t>(found, std::max(own - count, 1)));
  }
  each_ref(from, to, [&](FNODE* r) {
    if (r->f_target.node == label) ++count;
    return count < own;
  });
  return count;
}

void st_retarget(FNODE* from, FNODE* to, FNODE* old_label, FNODE* new_label) {
  each_ref(from, to, [&](FNODE* r) {
    if (r->f_target.node == old_label) {
      r->f_target.node = new_label;
      if (old_label->f_target.count) --old_label->f_target.count;
      ++new_label->f_target.count;
    }
    return true;
  });
}

int st_label_enters(FNODE* head, FNODE* label, FNODE* jump) {
  if (label->f_sub == kMaxStamp || label->f_label - label->f_sub < head->f_label) return 1;
  if (label->f_target.count == 1 && label->f_sub != 0) return 0;
  return st_count_refs(label, 0, head, jump) != static_cast<int32_t>(label->f_target.count);
}

FNODE* st_make_loop(FNODE* first, FNODE* last) {
  int depth = max_depth(first, last);
  if (!st_balanced_debug(first, last) || depth >= kMaxDepth) return last;
  FNODE* l = st_new_node('L');
  l->f_line = first->f_line;
  l->f_sub = static_cast<int8_t>(depth + 1);
  l->f_side = last->f_side;
  last->f_side = nullptr;
  FNODE* before = first->f_prev;
  FNODE* after = last->f_next;
  l->f_prev = before;
  l->f_next = after;
  if (before) before->f_next = l;
  else st_first = l;
  if (after) after->f_prev = l;
  else st_last = l;
  first->f_prev = nullptr;
  last->f_next = nullptr;
  l->f_target.node = first;
  l->f_tree.node = last;
  return l;
}

namespace {
// Whether no jump from outside a loop reaches a label in it (in a loop found
// inside it too): a loop that nothing falls into is dropped as unreachable
// only then.  The backward search for the loop's side entries passes over
// the loops found inside it, and a jump further down the function (one that
// the merging of equal tails pointed at a copy inside) still named a label
// of the dropped loop.  One walk counts the loop's own references.
void labels_of(FNODE* list, std::vector<FNODE*>& out) {
  for (FNODE* c = list; c; c = c->f_next) {
    if (c->f_op == 'l') out.push_back(c);
    else if (c->f_op == 'L') labels_of(c->f_target.node, out);
  }
}
bool entered_only_from_within(FNODE* loop) {
  std::vector<FNODE*> labels;
  labels_of(loop->f_target.node, labels);
  if (labels.empty()) return true;
  std::unordered_map<const FNODE*, uint32_t> inside;
  for (FNODE* l : labels) inside[l] = 0;
  each_ref(loop->f_target.node, loop->f_tree.node, [&](FNODE* r) {
    auto it = inside.find(r->f_target.node);
    if (it != inside.end()) ++it->second;
    return true;
  });
  for (FNODE* l : labels)
    if (inside[l] != l->f_target.count) return false;
  return true;
}
}  // namespace

void st_find_loops(FNODE* list) {
  g_refs.build(list);
  bool renumber = false;
  int32_t l0 = 0;
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op == 'l') {
      l0 = n->f_label;
      continue;
    }
    if (n->f_op == 's') {
      for (FNODE* c = n->f_target.node; c; c = c->f_next)
        if (c->f_target.node) raise_stamp(c->f_target.node, c->f_target.node->f_label - l0);
      continue;
    }
    if (n->f_op != 'f' && n->f_op != 'j' && n->f_op != 't') continue;
    FNODE* t = n->f_target.node;
    if (!t) continue;
    int32_t d = t->f_label - l0;
    raise_stamp(t, d);
    if (d > 0) continue;
    // A backward jump: find the head of its loop.
    FNODE* side = nullptr;
    bool reached = false;
    for (FNODE* p = n->f_prev; p; p = p->f_prev) {
      bool stop = false;
      switch (p->f_op) {
        case 'L': case 'b':
          break;
        case 'f': case 'j': case 't':
          if (p->f_target.node && p->f_target.node->f_label < t->f_label) stop = true;
          break;
        case 's':
          for (FNODE* c = p->f_target.node; c; c = c->f_next)
            if (c->f_target.node && c->f_target.node->f_label < t->f_label) stop = true;
          break;
        case 'l':
          if (p == t) {
            reached = true;
            stop = true;
          } else if (st_label_enters(t, p, n)) {
            if (side) stop = true;
            else side = p;
          }
          break;
        default:
          stop = true;
          break;
      }
      if (stop) break;
    }
    if (!reached) continue;
    FNODE* result = nullptr;
    FNODE* before_t = t->f_prev;
    if (!side) {
      FNODE* head = t;
      if (t->f_target.count > 1) {
        FNODE* nl = st_new_node('l');
        ++st_label_count;
        nl->f_label = t->f_label;
        nl->f_sub = t->f_sub;
        nl->f_line = t->f_line;
        nl->f_target.count = 1;
        t->f_label -= 1;
        --t->f_target.count;
        link_after_main(nl, t);
        n->f_target.node = nl;
        g_refs.fresh_label(nl);
        g_refs.moved(n, t);
        head = nl;
      }
      result = st_make_loop(head, n);
      FNODE* before = result->f_prev;
      if (before && (before->f_op == 'j' || before->f_op == 's' ||
                     (before->f_op == 'L' && before->f_tree.node && before->f_tree.node->f_op == 'j')) &&
          (result->f_op != 'L' || entered_only_from_within(result))) {
        g_refs.forget(result);
        // What follows the loop up to a label that is jumped to goes with
        // it.  A label whose jumps all went with the loop or with what
        // followed it is reached by nothing either: its code goes too, or
        // it is left behind an unconditional jump with no way in, and the
        // back end meets reads of variables that nothing on any path set.
        FNODE* x = st_remove(result, nullptr);
        bool past_label = false;
        while (x && x->f_next) {
          FNODE* next = x->f_next;
          if (next->f_op == 'l' && next->f_target.count != 0) break;
          if (past_label && next->f_op == 'L' && !entered_only_from_within(next)) break;
          if (next->f_op == 'l') past_label = true;
          g_refs.forget(next);
          st_remove(next, nullptr);
        }
        while (x && x->f_op == 'j' && x->f_target.node == x->f_next) {
          g_refs.forget(x);
          x = st_remove(x, nullptr);
        }
        result = x;
      }
    } else if (before_t && before_t->f_op == 'j' && before_t->f_target.node == side && t->f_target.count == 1 &&
               static_cast<int32_t>(side->f_target.count) - st_count_refs(side, 0, t, n) == 1) {
      result = st_make_loop(before_t, n);
    } else if ((!before_t || before_t->f_op == 'j' || before_t->f_op == 's') &&
               st_count_refs(t, 0, t, n) == static_cast<int32_t>(t->f_target.count)) {
      // Rotate the loop so that it is entered through a jump to its side entry.
      FNODE* nl = st_new_node('l');
      g_refs.fresh_label(nl);
      nl->f_label = ++st_file_label_count;
      nl->f_sub = side->f_sub;
      nl->f_line = side->f_line;
      link_before_main(nl, side);
      unlink_main(side);
      link_before_main(side, t);
      if (side->f_prev && side->f_prev->f_op == 'j' && side->f_prev->f_target.node == side) {
        g_refs.forget(side->f_prev);
        st_remove(side->f_prev, nullptr);
      }
      FNODE* j = st_new_node('j');
      j->f_line = nl->f_line;
      j->f_target.node = nl;
      nl->f_target.count = 1;
      link_before_main(j, t);
      g_refs.placed_before(side, j, t);
      if (side->f_target.count > 1) {
        st_retarget(t, n, side, nl);
        g_refs.moved_range(side, nl, t, n);
      }
      result = st_make_loop(j, n);
      renumber = true;
    }
    if (result) n = result;
  }
  g_refs.stop();
  if (renumber) st_number_labels(list);
}

// ----------------------------------------------------------------- invariant candidates
namespace {
struct Hoist {
  TNODE* list = nullptr;
  int count = 0;
  int held[2] = {0, 0};  // candidates held in a data, an address register
};

// The register file a hoisted value would be held in across the loop: 0
// data, 1 address, -1 none (a constant is an operand, a local's read takes
// the local's own place).
int held_in(const TNODE* x) {
  switch (x->t_op) {
    case tICON: case tFCON: case tVARDEST:
      return -1;
    case tNAME:
      if (x->t_value.sym) {
        int c = x->t_value.sym->se_class & 7;
        if (c == SC_AUTO || c == SC_REGISTER) return -1;
      }
      break;
    default:
      break;
  }
  return (x->t_type.td_decl & 3) == DL_PTR ? 1 : 0;
}

bool is_volatile_leaf(const TNODE* x) {
  if (!x->t_value.sym) return false;
  return ex_volatile_value(x->t_value.sym, x->t_type.td_decl);
}

bool st_same_candidate(const TNODE* a, const TNODE* b) {
  if (!a && !b) return true;
  if (!a || !b || a->t_op != b->t_op) return false;
  switch (a->t_op) {
    case tVARDEST: case tNAME: case tFCON:
      return a->t_value.sym == b->t_value.sym;
    case tICON:
      return a->t_value.ival == b->t_value.ival;
    case tADDR:
      return st_same_candidate(a->t_left, b->t_left);
    case tMUL: case tDIV: case tPLUS: case tMINUS:
      return st_same_candidate(a->t_left, b->t_left) && st_same_candidate(a->t_right, b->t_right);
    case tNAME2: case tNAME2DEST:
      return a->t_value.sym == b->t_value.sym && st_same_candidate(a->t_right, b->t_right);
    default:
      return false;
  }
}

void st_add_candidate(Hoist* h, TNODE* x) {
  if (!h->list) {
    h->list = ex_copy(x);
    h->count = 1;
    if (int file = held_in(x); file >= 0) ++h->held[file];
    return;
  }
  if (h->count >= kMaxCandidates) return;
  const int file = held_in(x);
  if (file >= 0 && h->held[file] >= kMaxHeld) return;
  // Walk the ',' chain: each ',' has the list so far on the left.
  TNODE* p = h->list;
  while (p->t_op == tCOMMA && p->t_right) {
    if (st_same_candidate(p->t_right, x)) return;
    p = p->t_left;
  }
  if (st_same_candidate(p, x)) return;
  TNODE* c = ex_copy(x);
  TNODE* comma = ex_new_node(tCOMMA, h->list, c);
  comma->t_type = c->t_type;
  h->list = comma;
  ++h->count;
  if (file >= 0) ++h->held[file];
}

bool st_is_invariant(Hoist* h, TNODE* x, bool top_level) {
  if (!x) return true;
  if (x->t_flags & EF_NOCSE) return false;
  bool ret = x->t_op == tRETURN;
  bool l = ret ? false : st_is_invariant(h, x->t_left, false);
  bool r = (x->t_op == tCREF || x->t_op == tCLREF) ? false : st_is_invariant(h, x->t_right, false);
  bool inv;
  switch (x->t_op) {
    case tVARDEST: case tICON: case tFCON:
      inv = true;
      break;
    case tNAME: case tNAME2:
      inv = !is_volatile_leaf(x);
      break;
    case tADDR:
      inv = l;
      break;
    case tMUL: case tPLUS: case tMINUS:
      inv = l && r && x->t_left && x->t_right;
      break;
    case tDIV:
      // A quotient is taken only where it cannot trap when moved: its
      // divisor the constant 0 (folded away elsewhere) or its dividend a constant.
      inv = l && r && x->t_left && x->t_right &&
            ((x->t_right->t_op == tICON && x->t_right->t_value.ival == 0) || x->t_left->t_op == tICON);
      break;
    default:
      inv = false;
      break;
  }
  if (top_level && x->t_op == tTOP) inv = false;
  if (!inv) {
    if (!ret && x->t_left && l && !(x->t_left->t_flags & EF_NOREUSE)) st_add_candidate(h, x->t_left);
    if (x->t_right && r && x->t_op != tCREF && x->t_op != tCLREF && !(x->t_right->t_flags & EF_NOREUSE)) st_add_candidate(h, x->t_right);
  }
  return inv;
}

int hoist_list(FNODE* list) {
  int height = 0;
  for (FNODE* n = list; n; n = n->f_next) {
    if (n->f_op != 'L') continue;
    int h = hoist_list(n->f_target.node);
    if (h > height) height = h;
    if (h >= 6) continue;
    Hoist hs;
    for (FNODE* m = n->f_target.node; m; m = m->f_next) {
      switch (m->f_op) {
        case 'H': case 'f': case 's': case 't':
          st_is_invariant(&hs, m->f_tree.tree, true);
          break;
        case 'b':
          for (FNODE* e = m->f_target.node; e; e = e->f_next) st_is_invariant(&hs, e->f_tree.tree, true);
          break;
        default:
          break;
      }
    }
    if (!hs.list) continue;
    FNODE* hn = st_new_node('H');
    hn->f_line = n->f_line;
    TNODE* top = ex_new_node(tTOP, hs.list, nullptr);
    top->t_type = hs.list->t_type;
    hn->f_tree.tree = top;
    hn->f_next = n->f_target.node;
    if (n->f_target.node) n->f_target.node->f_prev = hn;
    else n->f_tree.node = hn;
    n->f_target.node = hn;
  }
  return height + 1;
}
}  // namespace

int st_hoist_invariants(FNODE* list) { return hoist_list(list); }
