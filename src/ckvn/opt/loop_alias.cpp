// Array alias marking: inside each loop, local pointers that the loop only
// steps by constants walk through an array; dereferences through them get
// the array-alias mark, so that later passes know they reach no global.
#include <unordered_map>

#include "fe_services.h"
#include "opt.h"

namespace {
constexpr uint32_t kArrayAlias = 0x400;

// A candidate survives its loop only with stepped set and assigned clear. Both flags are sticky,
// so one disqualifying assignment outweighs every step seen before or after it.
struct AA_CAND {
  AA_CAND* next;
  SYMENT* sym;
  int stepped;
  int assigned;
};

// Candidate link of each symbol while one loop is analysed (kept beside the
// symbol entries, so that no field another pass owns is borrowed).
std::unordered_map<SYMENT*, AA_CAND*> g_links;
// A lookup of an unknown symbol inserts a null link, so null means "not a candidate" and the map
// grows with plain queries.
AA_CAND*& link_of(SYMENT* s) { return g_links[s]; }

void internal(const char* text) { er_report(MSG_TEXT | ER_INTERNAL, text); }

bool var_leaf(const TNODE* t) { return t && t->t_op == tNAME && t->t_value.sym; }

// Collects symbols that are dereferenced directly. The right side of tCREF and tCLREF is not
// entered, as that operand can be shared with another node.
void find_tree(TNODE* t, AA_CAND** cands) {
  if (!t) return;
  find_tree(t->t_left, cands);
  if (t->t_op != tCREF && t->t_op != tCLREF) find_tree(t->t_right, cands);
  if ((t->t_op == tREF || t->t_op == tLREF) && var_leaf(t->t_left)) {
    SYMENT* s = t->t_left->t_value.sym;
    // An existing link keeps a symbol from entering the list twice. Statics and variables with
    // lv_addr set are refused because they can change without an assignment visible in these
    // trees.
    if (link_of(s) || !s->se_lvar || s->se_lvar->lv_addr || (s->se_class & 7) == SC_STATIC) return;
    AA_CAND* c = static_cast<AA_CAND*>(mm_alloc(mm_current_pool, sizeof(AA_CAND), 1));
    c->sym = s;
    c->next = *cands;
    *cands = c;
    link_of(s) = c;
  }
}

bool nonzero_const(const TNODE* t) { return t && t->t_op == tICON && t->t_value.ival != 0; }

// Sorts each change of a candidate into a constant step or something else: p += 2 sets stepped,
// while p += n or p += 0 sets assigned.
void steps_tree(TNODE* t) {
  if (!t) return;
  steps_tree(t->t_left);
  if (t->t_op != tCREF && t->t_op != tCLREF) steps_tree(t->t_right);
  TNODE* l = t->t_left;
  if (!l || (l->t_op != tNAME && l->t_op != tVARDEST) || !l->t_value.sym) return;
  AA_CAND* c = link_of(l->t_value.sym);
  if (!c) return;
  int op = t->t_op;
  bool step = false, other = false;
  if (op == tCOMP) {
    TNODE* r = t->t_right;
    step = r && (r->t_op == tPLUS || r->t_op == tMINUS) && nonzero_const(r->t_right);
    other = !step;
  } else if (op == tASG_PLUS || op == tASG_MINUS) {
    step = nonzero_const(t->t_right);
    other = !step;
  } else if (op == tPOSTINC || op == tPOSTDEC) {
    step = true;
  } else if (op >= EX_COMPOUND || op == tASSIGN || op == tINIT) {
    other = true;
  }
  if (step) c->stepped = 1;
  if (other) c->assigned = 1;
}

void mark_tree(TNODE* t, bool marking, bool clear) {
  if (!t) return;
  mark_tree(t->t_left, marking, clear);
  if (t->t_op != tCREF && t->t_op != tCLREF) mark_tree(t->t_right, marking, clear);
  if (t->t_op == tREF || t->t_op == tLREF || t->t_op == tCLREF) {
    // Clearing comes before marking on the same node, so a mark left by an earlier run goes unless
    // this loop earns it again.
    if (clear) t->t_flags &= ~kArrayAlias;
    TNODE* addr = t->t_op == tCLREF ? t->t_right : t->t_left;
    if (marking && var_leaf(addr) && link_of(addr->t_value.sym)) t->t_flags |= kArrayAlias;
  }
}

// Applies f to statement trees, nested loops and blocks included. An 'H' tree is passed with
// false, so mark_tree may clear its marks but sets none.
template <class F>
void walk_trees(FNODE* list, const char* who, bool visit_h, F&& f) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'L': case 'b':
        walk_trees(n->f_target.node, who, visit_h, f);
        break;
      case 'j': case 'l': case 'p':
        break;
      case 'H':
        if (visit_h && n->f_tree.tree) f(n->f_tree.tree, false);
        break;
      case 'e': case 'f': case 's': case 't':
        if (n->f_tree.tree) f(n->f_tree.tree, true);
        break;
      default:
        internal(who);
        return;
    }
  }
}
}  // namespace

void loop_mark_array_aliases(FNODE* list, int depth) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'H': case 'e': case 'f': case 'j': case 'l': case 'p': case 's': case 't':
        break;
      case 'b':
        loop_mark_array_aliases(n->f_target.node, depth + 1);
        break;
      case 'L': {
        AA_CAND* cands = nullptr;
        FNODE* body = n->f_target.node;
        walk_trees(body, "loop_find_array_alias_candidates: unknown flow node", false,
                   [&](TNODE* t, bool) { find_tree(t, &cands); });
        walk_trees(body, "loop_fill_lsta: unknown flow node", false, [](TNODE* t, bool) { steps_tree(t); });
        // A failed candidate loses its link but stays in the list, which the freeing loop below
        // still needs.
        for (AA_CAND* c = cands; c; c = c->next)
          if (!c->stepped || c->assigned) link_of(c->sym) = nullptr;
        // Deeper calls must not clear, or they would wipe the marks an enclosing loop has just
        // set.
        bool clear = depth == 0;
        walk_trees(body, "loop_mark_array_alias_cases: unknown flow node", true,
                   [clear](TNODE* t, bool marking) { mark_tree(t, marking, clear); });
        for (AA_CAND* c = cands; c;) {
          AA_CAND* nx = c->next;
          link_of(c->sym) = nullptr;
          mm_free(mm_current_pool, sizeof(AA_CAND), c);
          c = nx;
        }
        g_links.clear();
        // Inner loops are analysed afresh once the shared map is empty. A pointer reset in the
        // outer body but stepped in the inner one fails here and can still be marked there.
        loop_mark_array_aliases(body, depth + 1);
        break;
      }
      default:
        internal("loop_mark_array_aliases: unknown flow node");
        return;
    }
  }
}
