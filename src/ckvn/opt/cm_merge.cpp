// Tail merging: where a jump and the fall-through into its label end with
// the same statements, the jump is moved back in front of its copy and
// retargeted to the copy that falls into the label.
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "fe_services.h"
#include "opt.h"

namespace {
struct Cell {
  Cell* next;
  FNODE* node;
};

bool cm_changed;

void push(Cell** list, FNODE* n) {
  Cell* c = static_cast<Cell*>(mm_alloc(MM_FUNCTION, sizeof(Cell), 1));
  c->node = n;
  c->next = *list;
  *list = c;
}

FNODE* pop(Cell** list) {
  Cell* c = *list;
  *list = c->next;
  FNODE* n = c->node;
  mm_free(MM_FUNCTION, sizeof(Cell), c);
  return n;
}

void internal(const char* text) { er_report(MSG_TEXT | ER_INTERNAL, text); }

bool cm_side_chains_plain(const FNODE* a, const FNODE* b) {
  for (const FNODE* n : {a, b})
    for (const FNODE* r = n->f_side; r; r = r->f_next)
      if (!(r->f_op == 'i' || (r->f_op == 'd' && r->f_label > 2))) return false;
  return true;
}

bool cm_case_lists_equal(const FNODE* a, const FNODE* b) {
  for (; a && b; a = a->f_next, b = b->f_next) {
    if (a->f_target.node != b->f_target.node) return false;
    if (a->f_tree.value != b->f_tree.value) return false;
  }
  return !a && !b;
}

bool tail_equal(const FNODE* a, const FNODE* b) {
  if (a->f_op != b->f_op || !cm_side_chains_plain(a, b)) return false;
  switch (a->f_op) {
    case 'H': case 'e':
      return cm_tree_equal(a->f_tree.tree, b->f_tree.tree);
    case 'f': case 't':
      return a->f_target.node == b->f_target.node && cm_tree_equal(a->f_tree.tree, b->f_tree.tree);
    case 'j':
      return a->f_target.node == b->f_target.node;
    case 'p':
      return false;
    case 's':
      return cm_tree_equal(a->f_tree.tree, b->f_tree.tree) && cm_case_lists_equal(a->f_target.node, b->f_target.node);
    default:
      internal("cm_tail_equal: unknown flow node");
      return false;
  }
}

// The label in front of m (a new one when there is none).
void inserting_before(FNODE* n);

FNODE* label_at(FNODE* m) {
  if (m->f_op == 'l') return m;
  FNODE* p = fl_prev(m);
  if (p && p->f_op == 'l' && p != st_first && fl_next(p) == m) return p;
  cm_changed = true;
  inserting_before(m);
  return fl_insert_before('l', m);
}

FNODE* cm_join_labels(FNODE* m, FNODE* p) {
  m = label_at(m);
  if (m == p) return m;
  while (p->f_refs) {
    fl_move_ref(p->f_refs, m);
    cm_changed = true;
  }
  return m;
}

FNODE* cm_redirect(FNODE* m, FNODE* j) {
  m = label_at(m);
  inserting_before(j);
  FNODE* jump = fl_insert_before('j', j);
  fl_move_ref(jump, m);
  cm_changed = true;
  return m;
}

FNODE* cm_pick_latest(Cell** w) {
  FNODE* best = pop(w);
  Cell* rest = nullptr;
  while (*w) {
    FNODE* n = pop(w);
    if (fl_compare_sequence(n, best) > 0) {
      push(&rest, best);
      best = n;
    } else {
      push(&rest, n);
    }
  }
  *w = rest;
  return best;
}

// One step back from the reference: m becomes the node the tails are
// merged in front of, a the statement before it.
void step_back(FNODE** a, FNODE** m) {
  do {
    *m = *a;
    *a = fl_prev(*a);
  } while (*a && (*a)->f_op == 'l');
}

// The rounds that compare the statements in w with the reference a, one
// statement further back each round; the jumps of the first round that
// match nothing are kept for a later reference.
Cell* compare_rounds(FNODE*& a, FNODE*& m, Cell* w, bool first) {
  Cell* kept = nullptr;
  while (w) {
    Cell* e = nullptr;
    step_back(&a, &m);
    while (w) {
      FNODE* j = pop(&w);
      FNODE* p = fl_prev(j);
      while (p && p->f_op == 'l') {
        m = cm_join_labels(m, p);
        p = fl_prev(p);
      }
      if (p && a && p != a && tail_equal(a, p)) push(&e, p);
      else if (j->f_op != 'j') m = cm_redirect(m, j);
      else if (first && p) push(&kept, j);
    }
    w = e;
    first = false;
  }
  return kept;
}

// Jumps to l, each with the statement before it, from the latest to the
// earliest reference: every jump whose statement matches the reference
// statement has its tail merged, the others wait for the next reference,
// which is the latest jump still waiting.
void merge_from(FNODE* a, FNODE* m, Cell* w) {
  while (w) {
    w = compare_rounds(a, m, w, true);
    if (w) a = cm_pick_latest(&w);
  }
}

// ---- many jumps to one label
// Comparing every waiting jump with each reference costs the square of the
// number of jumps (a switch of thousands of cases, each ending in a break).
// When the waiting jumps are in the order of their sequence (either way),
// the first round of each reference keeps the unmatched ones in that order
// and the next reference is the latest of them, so the jumps can wait in an
// array, grouped by a hash of the statement before them, and each reference
// looks only at its group.  A jump gets a new node in front of it only
// through the merges themselves; then the array is handed back to the
// general walk, in the order it stands for.
uint64_t mix(uint64_t h, uint64_t v) { return (h ^ v) * 0x100000001b3ull; }

// Equal for trees that cm_tree_equal finds equal.
uint64_t tree_hash(const TNODE* t, int depth) {
  if (!t) return 1;
  uint64_t h = mix(0xcbf29ce484222325ull, static_cast<uint64_t>(t->t_op));
  h = mix(h, t->t_type.td_decl);
  h = mix(h, t->t_type.td_type);
  h = mix(h, static_cast<uint64_t>(t->t_flags & EF_DIR));
  switch (t->t_op) {
    case tVARDEST: case tNAME: case tFCON: case tSTRING: case tSTRING2: case tNAME2: case tNAME2DEST:
      return mix(h, reinterpret_cast<uintptr_t>(t->t_value.sym));
    case tICON:
      return mix(h, static_cast<uint32_t>(t->t_value.ival));
    default:
      break;
  }
  if (depth > 16) return h;  // deeper levels only refine the groups
  const bool shared = t->t_op == tCREF || t->t_op == tCLREF;
  h = mix(h, tree_hash(t->t_left, depth + 1));
  return mix(h, shared ? reinterpret_cast<uintptr_t>(t->t_right) : tree_hash(t->t_right, depth + 1));
}

// Equal for statements that tail_equal finds equal.
uint64_t statement_hash(const FNODE* n) {
  uint64_t h = mix(0xcbf29ce484222325ull, n->f_op);
  switch (n->f_op) {
    case 'f': case 't': case 'j':
      h = mix(h, reinterpret_cast<uintptr_t>(n->f_target.node));
      break;
    default:
      break;
  }
  if (n->f_op == 'H' || n->f_op == 'e' || n->f_op == 'f' || n->f_op == 't' || n->f_op == 's')
    h = mix(h, tree_hash(n->f_tree.tree, 0));
  return h;
}

struct Waiting {
  std::vector<FNODE*> jumps;                      // in the order of the list they stand for
  std::vector<bool> gone;
  std::unordered_map<FNODE*, size_t> at;          // a waiting jump's place
  std::unordered_map<uint64_t, std::vector<size_t>> groups;
  size_t low = 0, high = 0;                       // the waiting ones lie in [low, high)
  bool rising = true;                             // sequence rises along the list
  bool disturbed = false;                         // a node went in front of a waiting jump
} *g_waiting;

void inserting_before(FNODE* n) {
  if (g_waiting && g_waiting->at.count(n) && !g_waiting->gone[g_waiting->at[n]]) g_waiting->disturbed = true;
}

void leave(Waiting& q, size_t k) {
  q.gone[k] = true;
  while (q.low < q.high && q.gone[q.low]) ++q.low;
  while (q.high > q.low && q.gone[q.high - 1]) --q.high;
}

// The list of the jumps still waiting, in the order they stand for.
Cell* as_list(const Waiting& q) {
  Cell* w = nullptr;
  for (size_t k = q.high; k-- > q.low;)
    if (!q.gone[k]) push(&w, q.jumps[k]);
  return w;
}

// Whether the jumps of w can wait in the array: each has a statement
// before it that is no label, and their sequence rises or falls along w.
bool fill(Waiting& q, Cell* w) {
  for (Cell* c = w; c; c = c->next) {
    FNODE* p = fl_prev(c->node);
    if (p && p->f_op == 'l') return false;
    if (!p) continue;  // dropped by the first round: nothing before it to match
    q.jumps.push_back(c->node);
  }
  if (q.jumps.size() < 2) return false;
  q.rising = fl_compare_sequence(q.jumps[1], q.jumps[0]) > 0;
  for (size_t k = 1; k < q.jumps.size(); ++k) {
    const int d = fl_compare_sequence(q.jumps[k], q.jumps[k - 1]);
    if (d == 0 || (d > 0) != q.rising) return false;
  }
  q.gone.assign(q.jumps.size(), false);
  q.low = 0;
  q.high = q.jumps.size();
  for (size_t k = 0; k < q.jumps.size(); ++k) {
    q.at[q.jumps[k]] = k;
    q.groups[statement_hash(fl_prev(q.jumps[k]))].push_back(k);
  }
  return true;
}

// The first round against reference a: the matching statements, pushed in
// the order of the waiting list.
Cell* matches(Waiting& q, FNODE* a) {
  Cell* e = nullptr;
  if (!a) return e;
  auto g = q.groups.find(statement_hash(a));
  if (g == q.groups.end()) return e;
  std::vector<size_t>& members = g->second;
  size_t keep = 0;
  for (size_t k : members) {
    if (q.gone[k]) continue;
    FNODE* p = fl_prev(q.jumps[k]);
    if (p != a && tail_equal(a, p)) {
      push(&e, p);
      leave(q, k);
    } else {
      members[keep++] = k;
    }
  }
  members.resize(keep);
  return e;
}

void cm_tail_merge_label(FNODE* l, Cell* w) {
  Waiting q;
  if (!fill(q, w)) {
    merge_from(l, l, w);
    return;
  }
  while (w) pop(&w);
  g_waiting = &q;
  FNODE* a = l;
  FNODE* m = l;
  for (;;) {
    step_back(&a, &m);
    compare_rounds(a, m, matches(q, a), false);
    if (q.low == q.high) break;
    // The latest waiting jump is the next reference.
    const size_t latest = q.rising ? q.high - 1 : q.low;
    a = q.jumps[latest];
    leave(q, latest);
    if (q.disturbed) {
      g_waiting = nullptr;
      merge_from(a, m, as_list(q));
      return;
    }
  }
  g_waiting = nullptr;
}

void scan(FNODE* last) {
  for (FNODE* n = last; n; n = n->f_prev) {
    switch (n->f_op) {
      case 'l': {
        Cell* w = nullptr;
        for (FNODE* r = n->f_refs; r; r = r->f_refs)
          if (r->f_op == 'j' && fl_compare_sequence(n, r) > 0) push(&w, r);
        if (w) cm_tail_merge_label(n, w);
        break;
      }
      case 'H': case 'b': case 'e': case 'f': case 'j': case 'p': case 's': case 't':
        break;
      default:
        internal("cm_tail_scan: unknown flow node");
        return;
    }
  }
}
}  // namespace

int cm_tree_equal(const TNODE* a, const TNODE* b) {
  if (!a && !b) return 1;
  if (!a || !b || a->t_op != b->t_op) return 0;
  if (((a->t_flags ^ b->t_flags) & EF_DIR) || a->t_type.td_decl != b->t_type.td_decl ||
      a->t_type.td_type != b->t_type.td_type || a->t_type.td_mem != b->t_type.td_mem || a->t_type.td_cw != b->t_type.td_cw)
    return 0;
  switch (a->t_op) {
    case tVARDEST: case tNAME: case tFCON: case tSTRING: case tSTRING2: case tNAME2: case tNAME2DEST:
      return a->t_value.sym == b->t_value.sym;
    case tICON:
      return a->t_value.ival == b->t_value.ival;
    case tLREF: case tREF:
      if ((a->t_type.td_type & TW_BITFIELD) && a->t_value.sym != b->t_value.sym) return 0;
      break;
    default:
      break;
  }
  bool shared = a->t_op == tCREF || a->t_op == tCLREF;  // shared addresses: by identity
  if (shared && a->t_right != b->t_right) return 0;
  return cm_tree_equal(a->t_left, b->t_left) && (shared || cm_tree_equal(a->t_right, b->t_right));
}

int cm_tail_merge(FNODE* list) {
  fl_build(list);
  cm_changed = false;
  FNODE* last = list;
  while (last->f_next) last = last->f_next;
  scan(last);
  return cm_changed ? 1 : 0;
}
