// Value numbering in place of common-subexpression elimination while that
// pass is not in the tree: every expression-tree node of a statement gets a
// value node of its own (no value is shared), with its operands, its users
// and its evaluation number, and labels that a later jump reaches get their
// backward-jump mark.  It drops out of the build when the optimiser's pass
// is in the tree; delete this file then.
#if !__has_include("op_cse.h")
#include <map>
#include <vector>

#include "enod_pending.h"
#include "fnode.h"
#include "mm.h"

#define KVN_PENDING __attribute__((weak))

namespace {
uint32_t value_number = 111;
int enod_count;

bool leaf_op(int op) {
  return op == tNAME || op == tVARDEST || op == tICON || op == tFCON || op == tSTRING || op == tSTRING2 ||
         op == tNAME2 || op == tNAME2DEST;
}

ENOD* make_values(TNODE* t, FNODE* stmt) {
  if (!t) return nullptr;
  ENOD* l = make_values(t->t_left, stmt);
  ENOD* r = make_values(t->t_right, stmt);
  if (t->t_op == tTOP) return l;
  auto* e = static_cast<ENOD*>(mm_alloc(MM_FUNCTION, sizeof(ENOD), 1));
  e->op = t->t_op;
  e->tree = t;
  e->stmt = stmt;
  e->value_number = value_number++;
  e->uses = 1;
  if (leaf_op(t->t_op)) {
    e->right.sym = t->t_value.sym;
  } else {
    e->left = l;
    e->right.enod = r;
  }
  t->t_enod = e;
  enod_count++;
  return e;
}

void add_use(ENOD* e, ENOD* user) {
  auto* u = static_cast<ENOD_USE*>(mm_alloc(MM_FUNCTION, sizeof(ENOD_USE), 1));
  u->user = user;
  u->user_number = user ? user->number : 0;
  u->next = e->use_list;
  e->use_list = u;
}

void number_tree(TNODE* t, ENOD* user) {
  if (!t) return;
  if (t->t_op == tTOP) {
    number_tree(t->t_left, nullptr);
    return;
  }
  ENOD* e = t->t_enod;
  if (e) {
    add_use(e, user);
    if (!(e->flags & 0x02)) {
      e->flags |= 0x02;
      e->stamp = static_cast<uint32_t>(e->uses);
    }
    if (--e->stamp > 0) return;
    e->number = static_cast<uint16_t>(enod_count--);
    e->flags &= 0xe0;
    user = e;
  }
  if (t->t_flags & EF_DIR) {
    number_tree(t->t_left, user);
    number_tree(t->t_right, user);
  } else if (t->t_left) {
    number_tree(t->t_right, user);
    number_tree(t->t_left, user);
  } else if (t->t_right && t->t_right->t_enod) {
    add_use(t->t_right->t_enod, user);
  }
}

bool has_tree(const FNODE* f) {
  return f->f_op == 'e' || f->f_op == 'H' || f->f_op == 'f' || f->f_op == 't' || f->f_op == 's';
}

void make_list(FNODE* f) {
  for (; f; f = f->f_next) {
    if (has_tree(f)) make_values(f->f_tree.tree, f);
    if (f->f_op == 'L' || f->f_op == 'b') make_list(f->f_target.node);
    if (f->f_side) make_list(f->f_side);
  }
}

void number_list(FNODE* last) {
  for (FNODE* f = last; f; f = f->f_prev) {
    if (f->f_side) {
      FNODE* s = f->f_side;
      while (s->f_next) s = s->f_next;
      number_list(s);
    }
    if (has_tree(f)) number_tree(f->f_tree.tree, nullptr);
    if (f->f_op == 'L' || f->f_op == 'b') number_list(f->f_tree.node);
  }
}

void flatten(FNODE* f, std::vector<FNODE*>& out) {
  for (; f; f = f->f_next) {
    out.push_back(f);
    if (f->f_op == 'L' || f->f_op == 'b') flatten(f->f_target.node, out);
  }
}

void clear_tree(TNODE* t) {
  for (; t; t = t->t_right) {
    t->t_enod = nullptr;
    clear_tree(t->t_left);
  }
}
}  // namespace

KVN_PENDING void op_cse(FNODE* list) {
  enod_count = 0;
  make_list(list);
  FNODE* last = list;
  while (last && last->f_next) last = last->f_next;
  number_list(last);
  // Labels reached by a jump that comes after them.
  std::vector<FNODE*> all;
  flatten(list, all);
  std::map<const FNODE*, size_t> at;
  for (size_t k = 0; k < all.size(); k++) at[all[k]] = k;
  for (size_t k = 0; k < all.size(); k++) {
    FNODE* f = all[k];
    std::vector<FNODE*> targets;
    if (f->f_op == 'j' || f->f_op == 'f' || f->f_op == 't') targets.push_back(f->f_target.node);
    if (f->f_op == 's')
      for (FNODE* c = f->f_target.node; c; c = c->f_next) targets.push_back(c->f_target.node);
    for (FNODE* l : targets) {
      auto it = at.find(l);
      if (l && it != at.end() && it->second < k) l->f_sub = 127;
    }
  }
}

KVN_PENDING void op_cse_free(FNODE* list) {
  for (FNODE* f = list; f; f = f->f_next) {
    if (has_tree(f)) clear_tree(f->f_tree.tree);
    if (f->f_op == 'L' || f->f_op == 'b') op_cse_free(f->f_target.node);
    if (f->f_side) op_cse_free(f->f_side);
  }
  value_number = 111;
}
#endif
