/*
 * Compiles C text and keeps, for each function that reaches the flow hook, dumps of its back-end
 * nodes after passes 1 and 2. back_compile installs run_back as that hook for the length of one
 * parse; the results gather in g_back, where back_of finds them by name. A test can set
 * g_back_after to carry on from pass 2 and have its own text stored as well.
 */
#include "back_support.h"

#include <cstring>

#include "drv.h"
#include "dump.h"
#include "op_cse.h"
#include "opt.h"
#include "parse_support.h"
#include "rg.h"
#include "syment.h"
#include "fnode.h"
#include "ck_tree.h"

std::vector<BackDump> g_back;
std::string (*g_back_after)(snode* first);

namespace {
// The optimiser numbers call arguments and moves those holding calls last.
void number_args(TNODE* t) {
  for (; t; t = t->t_right) {
    if (t->t_op == tCALL || t->t_op == tICALL) rg_args_calls_first(t, true);
    number_args(t->t_left);
  }
}

void number_args_of(FNODE* f) {
  for (; f; f = f->f_next) {
    if (f->f_op == 'e' || f->f_op == 'f' || f->f_op == 't' || f->f_op == 's' || f->f_op == 'H')
      number_args(f->f_tree.tree);
    if (f->f_op == 'b' || f->f_op == 'L') number_args_of(f->f_target.node);
  }
}

// The passes are checked on values of their own: no tree node shares a
// value with another (common subexpressions are the optimiser's tests).
void no_sharing(TNODE* t) {
  // A tCREF or tCLREF node is flagged and its left side visited, but its right link is not
  // followed.
  for (; t; t = (t->t_op == tCREF || t->t_op == tCLREF) ? nullptr : t->t_right) {
    t->t_flags |= EF_NOCSE;
    no_sharing(t->t_left);
  }
}

void no_sharing_of(FNODE* f) {
  for (; f; f = f->f_next) {
    if (f->f_op == 'e' || f->f_op == 'f' || f->f_op == 't' || f->f_op == 's' || f->f_op == 'H')
      no_sharing(f->f_tree.tree);
    if (f->f_op == 'b' || f->f_op == 'L') no_sharing_of(f->f_target.node);
  }
}

void run_back(SYMENT* fn, FNODE* first) {
  number_args_of(first);
  // The flags must be on the trees before op_cse runs over them.
  no_sharing_of(first);
  lf_analyse(first, first);
  op_cse(first);
  snode* nodes = rg_pass1(first);
  BackDump d{fn->se_name, rg_dump_nodes(nodes), "", "", ""};
  // Each entry goes in front of the text so far, so the dump lists the variables in reverse list
  // order.
  for (LVAR* lv = fn->se_lvar; lv; lv = lv->lv_next)
    d.slots = std::string(lv->lv_var->se_name) + "=" + std::to_string(lv->lv_var->se_bword) +
              (d.slots.empty() ? "" : " ") + d.slots;
  rg_pass2(nodes);
  d.pass2 = rg_dump_nodes(rg_first);
  // The hook has to run here, while the nodes still exist; they are released just below.
  if (g_back_after) d.after = g_back_after(rg_first);
  g_back.push_back(d);
  rg_release_nodes(rg_first);
  op_cse_free(first);
  lf_free(first);
}
}  // namespace

int back_compile(const char* text, bool opt_c) {
  reset_front_end();
  g_back.clear();
  // The option's bit number is the position of its letter in DRV_O_LETTERS.
  const char* at = std::strchr(DRV_O_LETTERS, 'c');
  uint32_t bit = 1u << (at - DRV_O_LETTERS);
  drv_o_word = opt_c ? (drv_o_word | bit) : (drv_o_word & ~bit);
  g_flow_hook = run_back;
  int r = parse_text(text);
  g_flow_hook = nullptr;
  return r;
}

// The pointer leads into g_back and is good only until the next back_compile.
const BackDump* back_of(const char* name) {
  for (const BackDump& d : g_back)
    if (d.name == name) return &d;
  return nullptr;
}
