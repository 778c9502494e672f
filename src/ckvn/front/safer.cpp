// Safer C rule checks.  Every rule is off until -safer enables it; a
// violation of an enabled rule is error 209 naming the rule and its text.
#include "safer.h"

#include <cstdio>
#include <cstring>

#include "ck_tree.h"
#include "deep.h"
#include "er.h"
#include "in.h"
#include "mm.h"
#include "syment.h"
#include "tree.h"

// Keeps the set of enabled Safer C rules and reports breaches of them. sc_enable sets a flag here;
// the sc_check_ functions look at a name, symbol or expression tree and end in sc_violation or
// sc_violation_with_name, which ask sc_enabled first, so a disabled rule stays silent. Static use
// takes two stages: sc_note_static_use gathers the using function in se_safer, and
// sc_check_static_scope judges the result, so it must run after the last tree is noted.
uint8_t sc_rule_on[128];

namespace {
// A rule field of 0 means the name has no rule of that kind; callers test for it before reporting.
struct LibraryName {
  const char* name;
  uint8_t redefine_rule;
  uint8_t reuse_rule;
  uint8_t use_rule;
};
#include "safer_tables.inc"

char g_mask[33];

bool supported(int rule) { return rule >= 0 && rule < 128 && sc_rule_texts[rule]; }

// Binary search over the half-open range lo to hi, so sc_library_names must stay sorted in strcmp
// order or names are missed.
const LibraryName* library_name(const char* name) {
  size_t lo = 0, hi = sizeof sc_library_names / sizeof sc_library_names[0];
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    int c = std::strcmp(name, sc_library_names[mid].name);
    if (c == 0) return &sc_library_names[mid];
    if (c < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return nullptr;
}

int ex_has_assignment(const TNODE* n) {
  if (!n) return 0;
  if (n->t_op == tCOMP || n->t_op == tASSIGN) return 1;
  if (!n->t_left) return 0;
  return ex_has_assignment(n->t_left) || (n->t_right && ex_has_assignment(n->t_right));
}

int ex_has_float_variable(const TNODE* n) {
  if (!n) return 0;
  if (n->t_op == tNAME) {
    uint32_t b = tw_basic(n->t_type.td_type);
    return b == BT_FLOAT || b == BT_DOUBLE;
  }
  if (!n->t_left) return 0;
  return ex_has_float_variable(n->t_left) || (n->t_right && ex_has_float_variable(n->t_right));
}

// Marks of an expression: bit 0 a change of state (write, call, volatile
// access), bit 1 a read of an object.
int sc_order_marks(const TNODE* n) {
  int l = 0, r = 0;
  if (n->t_left) {
    l = sc_order_marks(n->t_left);
    if (n->t_right) r = sc_order_marks(n->t_right);
  }
  switch (n->t_op) {
    // The left operand is complete before the right here, so its marks move to r and cannot clash
    // below, yet still reach the parent: a && (b = 1) gives 3 without a report.
    case tPOST: case tCOMMA: case tANDAND: case tOROR: case tQUEST:
      r |= l;
      l = 0;
      break;
    case tNAME: case tREF:
      l = 2;
      if (n->t_value.sym && (ex_type_of_level(n->t_value.sym, n->t_type.td_decl).td_type & TW_VOLATILE)) l = 3;
      break;
    default:
      break;
  }
  // Runs before this node's own write is added, so x = y does not clash with itself. Symbols are
  // not compared: a + (b = 1) has l = 2 and r = 1 and is reported.
  if (((l & 1) && (r & 2)) || ((l & 2) && (r & 1))) sc_violation(46);
  if (n->t_op == tCOMP || n->t_op == tCALL)
    l |= 3;
  else if (n->t_op == tASSIGN)
    l |= 1;
  return l | r;
}
}  // namespace

void sc_enable(int rule) {
  if (!supported(rule)) {
    er_report(MSG_UNSUPPORTED_SAFER_C_RULE | ER_WARNING, rule);
    return;
  }
  sc_rule_on[rule] = 1;
}

int sc_enabled(int rule) {
  if (!supported(rule)) {
    er_report(MSG_UNSUPPORTED_SAFER_C_RULE | ER_WARNING, rule);
    return 0;
  }
  // Even an enabled rule answers 0 while in_prefix_text is set.
  return sc_rule_on[rule] && !in_prefix_text;
}

void sc_violation(int rule) {
  if (!sc_enabled(rule)) return;
  er_report(MSG_SAFER_C_RULE_VIOLATION | ER_ERROR, rule, sc_rule_texts[rule]);
}

void sc_violation_with_name(int rule, const char* name) {
  if (!sc_enabled(rule)) return;
  // The rule text is the format for name, so the two lengths plus the terminator are enough room.
  size_t n = std::strlen(sc_rule_texts[rule]) + std::strlen(name) + 1;
  char* text = static_cast<char*>(mm_alloc_counted(MM_MODULE, n));
  std::snprintf(text, n, sc_rule_texts[rule], name);
  er_report(MSG_SAFER_C_RULE_VIOLATION | ER_ERROR, rule, text);
  mm_free_counted(MM_MODULE, text);
}

const char* sc_rule_mask() {
  int count = 0;
  unsigned b = 0;
  char* out = g_mask;
  for (int j = 127; j >= 0; --j) {
    if (sc_rule_on[j]) {
      ++count;
      b |= 1u << (j % 8);
    }
    // Rule j is bit j % 8 of its byte, and bytes go out from the highest: rule 13 alone gives 0x20
    // in the last but one, so the mask ends in 2000. The next pair overwrites each terminator.
    if (j % 8 == 0) {
      std::snprintf(out, 3, "%02x", b);
      out += 2;
      b = 0;
    }
  }
  return count ? g_mask : nullptr;
}

int ex_has_side_effect(const TNODE* n) {
  if (!n) return 0;
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return ex_has_side_effect(n); });
  switch (n->t_op) {
    case tCOMP: case tASSIGN: case tCALL: case tICALL: case tINIT: case tAINIT: case tRETURN:
      return 1;
    default:
      break;
  }
  if (!n->t_left) return 0;
  return ex_has_side_effect(n->t_left) || (n->t_right && ex_has_side_effect(n->t_right));
}

void sc_check_reserved_name(const char* name) {
  if (in_depth >= 0 && in_stack[in_depth].from_default_dir) return;
  if (name[0] == '_') {
    sc_violation(114);
    return;
  }
  const LibraryName* e = library_name(name);
  if (e && e->redefine_rule) sc_violation(e->redefine_rule);
}

void sc_check_defined_function(const char* name) {
  const LibraryName* e = library_name(name);
  if (e && e->reuse_rule) sc_violation(e->reuse_rule);
}

void sc_check_called_function(const char* name) {
  const LibraryName* e = library_name(name);
  if (e && e->use_rule) sc_violation(e->use_rule);
}

void sc_note_static_use(const TNODE* n, int32_t function) {
  for (; n; n = n->t_right) {
    if (n->t_op == tNAME || n->t_op == tVARDEST) {
      SYMENT* s = n->t_value.sym;
      if (s && (s->se_class & ~(SC_TENTATIVE | SC_DEFINED | SC_PARAM)) == SC_STATIC && s->se_level == 0 &&
          (s->se_type.td_decl & 3) != DL_FUNC) {
        // 0 means no use yet, a positive number the one using function, -1 several: uses in 3, 3
        // and 5 leave 3, 3 and -1.
        if (s->se_safer == 0)
          s->se_safer = function;
        else if (s->se_safer != function)
          s->se_safer = -1;
      }
      return;
    }
    if (!n->t_left) return;
    sc_note_static_use(n->t_left, function);
  }
}

void sc_check_static_scope(SYMENT* sym) {
  if (sym->se_safer > 0) sc_violation_with_name(22, sym->se_name);
}

void sc_check_assign_in_condition(const TNODE* tree) {
  // Testing the flag first saves the tree walk when the rule is off.
  if (sc_rule_on[35] && ex_has_assignment(tree)) sc_violation(35);
}

void sc_check_float_counter(const TNODE* tree) {
  if (sc_rule_on[65] && ex_has_float_variable(tree)) sc_violation(65);
}

void sc_check_eval_order(const TNODE* tree) {
  if (sc_rule_on[46] && tree) sc_order_marks(tree);
}

void sc_check_typedef_use(const SYMENT* sym) {
  if (!sc_rule_on[13] || (sym->se_class & ~(SC_TENTATIVE | SC_DEFINED | SC_PARAM)) == SC_TYPEDEF) return;
  // One level with a nonzero d_tdnum is enough to satisfy the rule.
  for (const DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_tdnum) return;
  sc_violation(13);
}
