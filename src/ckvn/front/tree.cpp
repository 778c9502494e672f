// Tree nodes: constructors, copy, equality, freeing, types at declarator
// levels, class and width bytes, and the local-variable list of a function.
#include "tree.h"

#include <cstdio>
#include <cstring>

#include "declsup.h"
#include "fe_services.h"
#include "fold.h"
#include "fnode.h"
#include "t_types.h"

int fe_char_unsigned;
int fe_const_in_code;
int fe_in_static_init;
int ex_inline_body;

namespace {
struct OpRow {
  uint8_t code;
  const char* msg;
  const char* dump;
};
const OpRow kOps[] = {
#define EX_OP(name, code, msg, dump) {code, msg, dump},
#include "ex_optable.def"
#undef EX_OP
};

const OpRow* op_row(int code) {
  for (const OpRow& r : kOps)
    if (r.code == static_cast<uint8_t>(code)) return &r;
  return nullptr;
}
}  // namespace

const char* ex_op_name(int code) {
  const OpRow* r = op_row(code);
  return r ? r->msg : "???";
}

const char* ex_op_dump_name(int code) {
  const OpRow* r = op_row(code);
  return r ? r->dump : "???";
}

TNODE* ex_new_node(int op, TNODE* left, TNODE* right) {
  TNODE* n = static_cast<TNODE*>(mm_alloc(mm_current_pool, sizeof(TNODE), 1));
  n->t_op = static_cast<uint8_t>(op);
  n->t_left = left;
  n->t_right = right;
  return n;
}

TNODE* ex_new_ident(SYMENT* sym) {
  TNODE* n = ex_new_node(tIDENT, nullptr, nullptr);
  n->t_value.sym = sym;
  n->t_flags = EF_PRIMARY;
  return n;
}

TNODE* ex_new_const(int32_t value, int floating, uint32_t tw) {
  if (floating) return ex_new_fconst(0.0, tw);
  TNODE* n = ex_new_node(tICON, nullptr, nullptr);
  n->t_value.ival = value;
  n->t_type.td_type = tw;
  ty_set_class(&n->t_type, 0, 0);
  n->t_flags = EF_PRIMARY;
  return n;
}

TNODE* ex_new_fconst(double value, uint32_t tw) {
  TNODE* n = ex_new_node(tFCON, nullptr, nullptr);
  n->t_value.sym = sy_float_constant(value, tw);
  n->t_type.td_type = n->t_value.sym->se_type.td_type;
  ty_set_class(&n->t_type, 0, 0);
  n->t_flags = EF_PRIMARY;
  return n;
}

TNODE* ex_new_string(SYMENT* str) {
  TNODE* n = ex_new_node(tSTRING, nullptr, nullptr);
  // A wide string is an array of int, a plain one an array of char.
  bool wide = tw_basic(str->se_type.td_type) == BT_INT;
  uint32_t tw = wide ? BT_INT : BT_CHAR;
  if (fe_char_unsigned && !wide) {
    tw |= TW_UNSIGNED;
    str->se_type.td_type |= TW_UNSIGNED;
  }
  if (fe_const_in_code) tw |= TW_CONST;
  n->t_value.sym = str;
  str->se_flags |= SF_STRREF;
  n->t_type.td_type = tw;
  n->t_type.td_mem = tgt_default_memory(str);
  n->t_type.td_decl = DL_ARRAY;
  ty_set_class(&n->t_type, 0, n->t_type.td_mem);
  n->t_flags = EF_PRIMARY;
  return n;
}

DNODE* dn_new(int kind, DNODE* inner, DNODE* right) {
  DNODE* d = static_cast<DNODE*>(mm_alloc(MM_MODULE, sizeof(DNODE), 1));
  d->d_kind = static_cast<uint8_t>(kind);
  d->d_inner = inner;
  d->d_right = right;
  return d;
}

int ex_equal(const TNODE* a, const TNODE* b) {
  if (!a && !b) return 1;
  if (!a || !b || a->t_op != b->t_op) return 0;
  switch (a->t_op) {
    case tIDENT: case tNAME: case tVARDEST: case tSTRING:
      return a->t_value.sym == b->t_value.sym;
    case tICON:
      return a->t_value.ival == b->t_value.ival;
    case tFCON:
      return 0;
    default:
      return ex_equal(a->t_left, b->t_left) && ex_equal(a->t_right, b->t_right);
  }
}

TNODE* ex_become_comma(TNODE* x, TNODE* left, TNODE* right) {
  x->t_op = tCOMMA;
  x->t_left = left;
  x->t_right = right;
  x->t_type = right->t_type;
  x->t_value = right->t_value;
  return x;
}

TNODE* ex_copy(const TNODE* t) {
  if (!t) return nullptr;
  TNODE* n = static_cast<TNODE*>(mm_alloc(mm_current_pool, sizeof(TNODE), 0));
  *n = *t;
  n->t_left = ex_copy(t->t_left);
  if (t->t_left) n->t_right = ex_copy(t->t_right);
  if (n->t_op == tCOMP || n->t_op == tPOST) return ex_simplify(n);
  return n;
}

DNODE* dn_copy(const DNODE* d) {
  if (!d) return nullptr;
  DNODE* n = static_cast<DNODE*>(mm_alloc(MM_MODULE, sizeof(DNODE), 0));
  *n = *d;
  n->d_inner = dn_copy(d->d_inner);
  if (d->d_kind != DK_BITFIELD) n->d_right = dn_copy(d->d_right);
  if (d->d_kind == DK_FUNC && d->d_value.fattr) n->d_value.fattr = ac_copy_fattr(d->d_value.fattr);
  if (d->d_kind == DK_NONAME) n->d_name = nullptr;
  return n;
}

// The right spine (argument and parameter lists) is walked in a loop so that
// long lists do not nest calls.
void ex_free(TNODE* t) {
  while (t) {
    ex_free(t->t_left);
    TNODE* right = (t->t_op != tCREF && t->t_op != tCLREF) ? t->t_right : nullptr;
    mm_free(mm_current_pool, sizeof(TNODE), t);
    t = right;
  }
}

void dn_free(DNODE* d) {
  while (d) {
    dn_free(d->d_inner);
    DNODE* right = d->d_kind != DK_BITFIELD ? d->d_right : nullptr;
    if (d->d_kind == DK_FUNC && d->d_value.fattr) ac_free_fattr(d->d_value.fattr);
    if (d->d_kind == DK_NONAME && d->d_name) mm_free_counted(MM_MODULE, d->d_name);
    mm_free(MM_MODULE, sizeof(DNODE), d);
    d = right;
  }
}

namespace {
// The walk of ex_type_of_level / dn_memory_at_level: the first node whose
// declarator word equals the level word, or the level word less one when its
// outermost level is a pointer (an array level stands for a pointer).
const DNODE* level_node(const DNODE* d, uint32_t level) {
  for (; d; d = d->d_inner) {
    uint32_t dw = d->d_type.td_decl;
    if (dw == level) return d;
    if ((level & 3) == DL_PTR && dw == level - 1) return d;
  }
  return nullptr;
}
}  // namespace

TDESC ex_type_of_level(const SYMENT* sym, uint32_t level) {
  TDESC t{};
  if (level == 0) {
    t = sym->se_type;
    t.td_decl = 0;
    return t;
  }
  if (const DNODE* d = level_node(sym->se_decl, level)) {
    t = d->d_type;
    t.td_decl = 0;
  }
  return t;
}

bool ex_volatile_value(const SYMENT* sym, uint32_t decl) {
  if ((ex_type_of_level(sym, decl >> 2).td_type & TW_VOLATILE) != 0) return true;
  if ((decl & 3) != DL_PTR) return false;
  // Only a pointer node holds a qualifier of its own: an array standing for
  // a pointer holds its elements'.
  for (const DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_type.td_decl == decl) return d->d_kind == DK_PTR && (d->d_type.td_type & TW_VOLATILE) != 0;
  return false;
}

bool ex_volatile_object(const SYMENT* sym) {
  uint32_t decl = sym->se_type.td_decl;
  while ((decl & 3) == DL_ARRAY) decl >>= 2;
  if (decl == 0) return (sym->se_type.td_type & TW_VOLATILE) != 0;
  if ((decl & 3) != DL_PTR) return false;
  for (const DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_type.td_decl == decl) return d->d_kind == DK_PTR && (d->d_type.td_type & TW_VOLATILE) != 0;
  return false;
}

uint32_t dn_memory_at_level(const DNODE* d, uint32_t level) {
  if (level == 0) return d ? d->d_type.td_mem : 0;
  const DNODE* n = level_node(d, level);
  return n ? n->d_type.td_mem : 0;
}

void ex_set_ident_type(TNODE* n) {
  TDESC t = ex_type_of_level(n->t_value.sym, n->t_type.td_decl >> 2);
  n->t_type.td_type = t.td_type;
  n->t_type.td_mem = t.td_mem;
  ty_set_class(&n->t_type, (n->t_type.td_decl & 3) == DL_PTR, n->t_type.td_mem);
}

void ty_set_class(TDESC* td, int pointer, uint32_t mem) {
  if (!td) return;
  uint32_t cls, bits;
  if (pointer) {
    cls = tgt_pointer_type_code(mem);
    bits = tgt_pointer_bits(mem);
  } else {
    cls = tgt_type_class(td->td_type);
    bits = tgt_type_bits(td->td_type);
  }
  td->td_cw = (cls & 0xff) | ((bits & 0xff) << 8);
}

DNODE* dn_innermost_pointer(DNODE* chain) {
  DNODE* last = nullptr;
  for (DNODE* d = chain; d; d = d->d_inner) {
    if (d->d_kind == DK_IDENT || d->d_kind == DK_NONAME) break;
    if (d->d_kind == DK_PTR) last = d;
  }
  return last;
}

// Bumped whenever a function's local lists are given up, so that records left
// behind in symbols that survive the function (after a syntax error) are
// recognised as gone.
static uint32_t fn_locals_gen = 1;

LVAR* fn_local_of(const SYMENT* var) {
  return var->se_lvar && var->se_lvar_gen == fn_locals_gen ? var->se_lvar : nullptr;
}

void fn_add_local(SYMENT* fn, SYMENT* var) {
  if (!fn_local_of(var)) {
    LVAR* lv = static_cast<LVAR*>(mm_alloc(mm_current_pool, sizeof(LVAR), 1));
    lv->lv_var = var;
    var->se_lvar = lv;
    var->se_lvar_gen = fn_locals_gen;
    lv->lv_next = fn->se_lvar;
    fn->se_lvar = lv;
  }
  st_object_record(var);
}

void fn_clear_locals(SYMENT* fn) {
  if (fn) fn->se_lvar = nullptr;
  ++fn_locals_gen;
}

void fn_check_locals(SYMENT* fn) {
  for (LVAR* lv = fn->se_lvar; lv; lv = lv->lv_next) {
    SYMENT* v = lv->lv_var;
    if (!lv->lv_ref) {
      char c = v->se_name[0];
      if (c == '.' || c == '?' || c == '$') continue;
      if (v->se_class & SC_PARAM)
        er_report(MSG_FUNCTION_PARAMETER_NOT_USED | ER_WARNING, fn->se_name, v->se_name);
      else
        er_report(MSG_FUNCTION_VARIABLE_NOT_USED | ER_WARNING, fn->se_name, v->se_name);
    } else if (v->se_class == (SC_STATIC | SC_TENTATIVE) && !ex_inline_body) {
      v->se_class = SC_STATIC | SC_DEFINED;
      tif_declare_symbol(v);
    }
  }
}
