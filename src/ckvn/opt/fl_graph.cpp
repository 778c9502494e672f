// Flow graph: parents, sequence numbers and per-label reference chains on
// a function's flow list, with statement-level walking, insertion and
// re-pointing that keep them right.
#include "fe_services.h"
#include "opt.h"

namespace {
// Running number for f_seq. It is raised before use, so real numbers begin at 1 and 0 means a node
// that was never numbered, which fl_compare_sequence rejects.
int32_t g_seq;

void internal(const char* text) { er_report(MSG_TEXT | ER_INTERNAL, text); }

// Only 'L' and 'b' act as parents here. A switch gets its own parent, but its case list is not
// entered, so the case nodes are left as they were.
void init_parent(FNODE* parent, FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'H': case 'e': case 'f': case 'j': case 'l': case 'p': case 's': case 't':
        n->f_parent = parent;
        break;
      case 'L': case 'b':
        n->f_parent = parent;
        init_parent(n, n->f_target.node);
        break;
      default:
        internal("fl_init_parent: unknown flow node");
        return;
    }
  }
}

// Numbers a container before its contents: a block numbered 5 with two statements gives them 6 and
// 7, and the next node gets 8.
void clear_and_sequence(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'H': case 'c': case 'e': case 'f': case 'j': case 'l': case 'p': case 't':
        n->f_refs = nullptr;
        n->f_seq = ++g_seq;
        break;
      case 'L': case 'b': case 's':
        n->f_refs = nullptr;
        n->f_seq = ++g_seq;
        clear_and_sequence(n->f_target.node);
        break;
      default:
        internal("fl_clear_jump_and_init_sequence: unknown flow node");
        return;
    }
  }
}

// Pushes each jump on the front of its label's chain, so two jumps A then B to one label leave
// label, B, A. The whole list must have been cleared first, because a label can stand after its
// jumps and clearing it later would lose the chain.
void init_jump(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'L': case 'b': case 's':
        init_jump(n->f_target.node);
        break;
      case 'c': case 'f': case 'j': case 't': {
        FNODE* l = n->f_target.node;
        if (!l) break;
        if (n->f_refs) {
          internal("fl_init_jump: jump already set");
          return;
        }
        n->f_refs = l->f_refs;
        l->f_refs = n;
        break;
      }
      case 'H': case 'e': case 'l': case 'p':
        break;
      default:
        internal("fl_init_jump: unknown flow node");
        return;
    }
  }
}

// Both kinds keep the first child in f_target.node and the last in f_tree.node. A switch is not
// among them, so the walks below step over its cases.
bool is_container(const FNODE* n) { return n->f_op == 'b' || n->f_op == 'L'; }
bool contains(const FNODE* outer, const FNODE* inner) {
  for (const FNODE* p = inner->f_parent; p; p = p->f_parent)
    if (p == outer) return true;
  return false;
}
}  // namespace

void fl_build(FNODE* list) {
  g_seq = 0;
  init_parent(nullptr, list);
  clear_and_sequence(list);
  init_jump(list);
}

// Gives the next node in flow order that is not a container: it climbs while there is no sibling,
// then goes down through first children. An empty container is passed over by another turn of the
// loop.
FNODE* fl_next(FNODE* n) {
  FNODE* x = n;
  for (;;) {
    FNODE* nx = x->f_next;
    while (!nx && x->f_parent) {
      x = x->f_parent;
      nx = x->f_next;
    }
    if (!nx) return nullptr;
    x = nx;
    while (is_container(x) && x->f_target.node) x = x->f_target.node;
    if (!is_container(x)) return x;
  }
}

FNODE* fl_prev(FNODE* n) {
  FNODE* x = n;
  for (;;) {
    FNODE* pv = x->f_prev;
    while (!pv && x->f_parent) {
      x = x->f_parent;
      pv = x->f_prev;
    }
    if (!pv) return nullptr;
    x = pv;
    while (is_container(x) && x->f_tree.node) x = x->f_tree.node;
    if (!is_container(x)) return x;
  }
}

// The sign gives the flow order: 5 against 9 returns -4. A container and anything inside it
// compare as 0.
int fl_compare_sequence(FNODE* a, FNODE* b) {
  if (!a->f_seq || !b->f_seq) {
    internal("invalid sequence number");
    return 0;
  }
  if (a == b || contains(a, b) || contains(b, a)) return 0;
  // Inserted nodes copy a neighbour's number, so ties are normal. They are settled by walking the
  // run of equal numbers from each side.
  if (a->f_seq == b->f_seq) {
    for (FNODE* x = fl_next(a); x && x->f_seq == a->f_seq; x = fl_next(x))
      if (x == b) return -1;
    for (FNODE* x = fl_next(b); x && x->f_seq == b->f_seq; x = fl_next(x))
      if (x == a) return 1;
    internal("fl_compare_sequence: bad sequence numbering");
    return 0;
  }
  return a->f_seq - b->f_seq;
}

namespace {
void link_in_front(FNODE* n, FNODE* before) {
  FNODE* parent = before->f_parent;
  n->f_parent = parent;
  n->f_next = before;
  n->f_prev = before->f_prev;
  // The parent's last-child link needs no change, since the new node always has one after it.
  if (before->f_prev) before->f_prev->f_next = n;
  else if (parent) parent->f_target.node = n;
  else st_first = n;
  before->f_prev = n;
}

FNODE* fresh(int op, FNODE* like) {
  FNODE* n = static_cast<FNODE*>(mm_alloc(mm_current_pool, sizeof(FNODE), 1));
  n->f_op = static_cast<uint8_t>(op);
  n->f_line = like->f_line;
  n->f_seq = like->f_seq;
  return n;
}
}  // namespace

// Keeps expressions inside blocks and everything else outside them. An 'e' before a node that is
// not in a block joins the block in front, or a new one.
FNODE* fl_insert_before(int op, FNODE* node) {
  FNODE* n = fresh(op, node);
  FNODE* parent = node->f_parent;
  bool in_block = parent && parent->f_op == 'b';
  if (op == 'e' && !in_block) {
    FNODE* blk = node->f_prev;
    if (!blk || blk->f_op != 'b') {
      blk = fresh('b', node);
      link_in_front(blk, node);
    }
    n->f_parent = blk;
    n->f_prev = blk->f_tree.node;
    if (blk->f_tree.node) blk->f_tree.node->f_next = n;
    else blk->f_target.node = n;
    blk->f_tree.node = n;
    return n;
  }
  if (op == 'e') {
    link_in_front(n, node);
    return n;
  }
  // Another kind of node cannot stand in a block: inserting n before e2 in b(e1,e2,e3) gives
  // b(e1), n, b(e2,e3). Before the first statement no split is needed.
  if (in_block) {
    if (node->f_prev) {
      // split: the statements before node go into a new block in front
      FNODE* head = fresh('b', parent);
      link_in_front(head, parent);
      head->f_target.node = parent->f_target.node;
      head->f_tree.node = node->f_prev;
      node->f_prev->f_next = nullptr;
      for (FNODE* e = head->f_target.node; e; e = e->f_next) e->f_parent = head;
      parent->f_target.node = node;
      node->f_prev = nullptr;
    }
    link_in_front(n, parent);
    return n;
  }
  link_in_front(n, node);
  return n;
}

// Moves j from its old label to the new one, keeping chain and count in step. The label must not
// be null; j may have had no target.
void fl_move_ref(FNODE* j, FNODE* label) {
  if (FNODE* old = j->f_target.node) {
    for (FNODE** p = &old->f_refs; *p; p = &(*p)->f_refs)
      if (*p == j) {
        *p = j->f_refs;
        break;
      }
    if (old->f_target.count) --old->f_target.count;
  }
  j->f_target.node = label;
  ++label->f_target.count;
  j->f_refs = label->f_refs;
  label->f_refs = j;
  if (label->f_label == 0) label->f_label = ++st_label_count;
}
