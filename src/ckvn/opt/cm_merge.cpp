// Tail merging: where a jump and the fall-through into its label end with
// the same statements, the jump is moved back in front of its copy and
// retargeted to the copy that falls into the label.
#include <initializer_list>

#include "fe_services.h"
#include "opt.h"

namespace {
struct Cell {
  Cell* next;
  FNODE* node;
};

bool g_changed;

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

void internal(const char* text) { er_report(0 | ER_INTERNAL, text); }

bool side_chains_plain(const FNODE* a, const FNODE* b) {
  for (const FNODE* n : {a, b})
    for (const FNODE* r = n->f_side; r; r = r->f_next)
      if (!(r->f_op == 'i' || (r->f_op == 'd' && r->f_label > 2))) return false;
  return true;
}

bool case_lists_equal(const FNODE* a, const FNODE* b) {
  for (; a && b; a = a->f_next, b = b->f_next) {
    if (a->f_target.node != b->f_target.node) return false;
    if (a->f_tree.value != b->f_tree.value) return false;
  }
  return !a && !b;
}

bool tail_equal(const FNODE* a, const FNODE* b) {
  if (a->f_op != b->f_op || !side_chains_plain(a, b)) return false;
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
      return cm_tree_equal(a->f_tree.tree, b->f_tree.tree) && case_lists_equal(a->f_target.node, b->f_target.node);
    default:
      internal("cm_tail_equal: unknown flow node");
      return false;
  }
}

// The label in front of m (a new one when there is none).
FNODE* label_at(FNODE* m) {
  if (m->f_op == 'l') return m;
  FNODE* p = fl_prev(m);
  if (p && p->f_op == 'l' && p != st_first && fl_next(p) == m) return p;
  g_changed = true;
  return fl_insert_before('l', m);
}

FNODE* join_labels(FNODE* m, FNODE* p) {
  m = label_at(m);
  if (m == p) return m;
  while (p->f_refs) {
    fl_move_ref(p->f_refs, m);
    g_changed = true;
  }
  return m;
}

FNODE* redirect(FNODE* m, FNODE* j) {
  m = label_at(m);
  FNODE* jump = fl_insert_before('j', j);
  fl_move_ref(jump, m);
  g_changed = true;
  return m;
}

FNODE* pick_latest(Cell** w) {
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

void merge_label(FNODE* l, Cell* w) {
  FNODE* a = l;
  FNODE* m = l;
  while (w) {
    Cell* kept = nullptr;
    bool first = true;
    while (w) {
      Cell* e = nullptr;
      do {
        m = a;
        a = fl_prev(a);
      } while (a && a->f_op == 'l');
      while (w) {
        FNODE* j = pop(&w);
        FNODE* p = fl_prev(j);
        while (p && p->f_op == 'l') {
          m = join_labels(m, p);
          p = fl_prev(p);
        }
        if (p && a && p != a && tail_equal(a, p)) push(&e, p);
        else if (j->f_op != 'j') m = redirect(m, j);
        else if (first && p) push(&kept, j);
      }
      w = e;
      first = false;
    }
    w = kept;
    if (w) a = pick_latest(&w);
  }
}

void scan(FNODE* last) {
  for (FNODE* n = last; n; n = n->f_prev) {
    switch (n->f_op) {
      case 'l': {
        Cell* w = nullptr;
        for (FNODE* r = n->f_refs; r; r = r->f_refs)
          if (r->f_op == 'j' && fl_compare_sequence(n, r) > 0) push(&w, r);
        if (w) merge_label(n, w);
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
  g_changed = false;
  FNODE* last = list;
  while (last->f_next) last = last->f_next;
  scan(last);
  return g_changed ? 1 : 0;
}
