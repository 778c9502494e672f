// The back-end driver: one function from its finished flow list through the
// optimiser's two analyses, passes 1 to 3 and emission, then the release of
// everything that belongs to the function.
#include <vector>

#include "er.h"
#include "mm.h"
#include "op_cse.h"
#include "opt.h"
#include "ra_walk.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"

void rg_backend(FNODE* first) {
  lf_analyse(first, first);
  rg_varslots_home(first);
  op_cse(first);
  snode* nodes = rg_passes(first);
  rg_emit_pass(nodes);
  rg_release_nodes(nodes);
  rg_scan_lists_clear();
  rg_evict_notes_clear();
  // The list is released by now: the flush is handed no node of it.
  rg_debug_flush(nullptr);
  op_cse_free(first);
}

snode* rg_passes(FNODE* first) {
  snode* nodes = rg_pass1(first);
  // The plan of the variables' indexes has served pass 1.
  rg_varslots_release();
  // So have the values' reader entries, pass 1 their last reader: the next
  // passes take their memory.
  mm_reset_pool(MM_USES);
  nodes->sn_label = 0;
  rg_pass2(nodes);
  // The usage records of the statements have served too: pass 1 reads the
  // loops', and pass 2's question whether a variable is read undefined walks
  // the flow list, where a hardware loop's record says its body runs.
  // Their blocks go back to the function pool for pass 3's records.
  lf_free(first);
  // Pass 3 and the emission make few pooled records but grow the heap: the
  // pages of the pools' spare chunks (the reader entries' among them) are
  // given back before them, and the heap's growth takes their place instead
  // of adding to it.
  mm_release_spare();
  rg_pass3(nodes);
  return nodes;
}

void rg_emit_pass(snode* first) { rg_emit_nodes(first); }

namespace {
std::vector<SYMENT*> g_noted;
}  // namespace

void rg_note_symbol(SYMENT* s) { g_noted.push_back(s); }

void rg_release_nodes(snode* first) {
  rg_first = rg_current = rg_tail = rg_last = nullptr;
  for (snode* n = first; n;) {
    snode* next = n->sn_succ;
    sn_free(n);
    n = next;
  }
  // Messages after the function name their own lines again.
  er_statement_line = 0;
  rg_next_slots = 1;
  rg_pass_stage = 0;
  rg_var_slot_next = 1;
  rg_depth = 0;
  rg_back_jumps = 0;
  for (SYMENT* s : g_noted) {
    auto* cell = reinterpret_cast<workreg**>(&s->se_bregs);
    wreg_release(cell);
    s->se_bword = 0;
  }
  g_noted.clear();
  for (ENOD* e = rg_enod_chain; e && e != rg_retstruct_tree.t_enod;) {
    ENOD* next = e->be_chain;
    wreg_release(&e->be_wreg);
    rg_users_free(e);
    e->be_chain = nullptr;
    e = next;
  }
  rg_enod_chain = nullptr;
  wreg_release(reinterpret_cast<workreg**>(&rg_retstruct_sym.se_bregs));
  rg_retstruct_sym.se_bword = 0;
  br_slot_table_resize(0);
  rg_varslots_reset();
}

#include <cstring>

#include "drv.h"
#include "rg_int.h"

bool rg_opt_c() {
  const char* at = std::strchr(DRV_O_LETTERS, 'c');
  return (drv_o_word >> (at - DRV_O_LETTERS)) & 1u;
}
