// Structure values that are no objects: the value of a call, of a
// conditional, of an assignment or of a comma has no address of its own,
// yet C reaches its members through one (f().a[i], (c ? p : q).m).  Before
// the function's trees are labelled for code generation, every address-of
// such a value becomes the address of a frame temporary that the value is
// stored into first: &E turns into ($rv = E, &$rv).  The call's result then
// lives in that home (a hidden-pointer call writes it through its own
// temporary and the assignment copies it), and the member is read or written
// there as in any local structure.
#include <cstdio>

#include "declsup.h"
#include "deep.h"
#include "opt.h"
#include "rg.h"
#include "t_types.h"
#include "tree.h"

namespace {

int g_count;  // temporaries made in this source file

bool has_no_address(const TNODE* t) {
  switch (t ? t->t_op : 0) {
    case tCALL: case tICALL: case tQUEST: case tASSIGN: case tCOMMA: return true;
    default: return false;
  }
}

// The tag of a structure value: carried by the value symbol of the node,
// or by the target of an assignment and the right side of a comma.
SYMENT* value_tag(const TNODE* t) {
  while (t) {
    if (t->t_op == tASSIGN) t = t->t_left;
    else if (t->t_op == tCOMMA && !(t->t_value.sym && t->t_value.sym->se_tag)) t = t->t_right;
    else return t->t_value.sym ? t->t_value.sym->se_tag : nullptr;
  }
  return nullptr;
}

SYMENT* make_home(SYMENT* fn, const TNODE* value) {
  char name[32];
  std::snprintf(name, sizeof name, "$rv#%d", ++g_count);
  SYMENT* s = sy_find(name, SK_IDENT);
  sy_store_kind(s, SK_IDENT);
  sy_set_scope(s, 2);
  s->se_class = SC_AUTO | SC_DEFINED;
  TDESC t = value->t_type;
  t.td_type &= ~(TW_CVR | TW_BITFIELD);
  DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
  id->d_type = t;
  sy_set_type(s, t.td_type, 0, t.td_cw, id, t.td_decl, value_tag(value), 0);
  s->se_type.td_mem = tgt_default_memory(s);
  id->d_type.td_mem = s->se_type.td_mem;
  ty_set_class(&s->se_type, 0, s->se_type.td_mem);
  tif_declare_symbol(s);
  fn_add_local(fn, s);
  // Its address is taken: the temporary lives in the frame.
  if (LVAR* lv = fn_local_of(s)) lv->lv_addr = 1;
  return s;
}

bool lower(TNODE* t, SYMENT* fn) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return lower(t, fn); });
  if (!t) return false;
  bool made = lower(t->t_left, fn);
  made = lower(t->t_right, fn) || made;
  if (t->t_op != tADDR || !has_no_address(t->t_left)) return made;
  TNODE* value = t->t_left;
  SYMENT* home = make_home(fn, value);
  TNODE* addr = ex_new_node(tADDR, st_var_leaf(home, tNAME), nullptr);
  addr->t_type = t->t_type;
  addr->t_flags = t->t_flags & ~EF_DIR;
  t->t_op = tCOMMA;
  t->t_flags &= ~EF_DIR;
  t->t_left = st_assign(st_var_leaf(home, tVARDEST), value);
  t->t_right = addr;
  return true;
}

}  // namespace

void rg_home_rvalues(FNODE* list, SYMENT* fn) {
  if (!fn) return;
  bool made = false;
  st_each_tree(list, [&](FNODE* n) { made = lower(n->f_tree.tree, fn) || made; }, true);
  // A temporary may ask for a stricter stack alignment than the locals did.
  if (made) tif_stack_alignment(fn);
}
