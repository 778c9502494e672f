// Pseudo-instructions: the builders that fill the image and hand it to the
// peephole ring, their execution when they leave the pipeline, and the
// tracking of variable locations during emission.
#include "rg_pseudo.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "drv.h"
#include "fnode.h"
#include "inode.h"
#include "mm.h"
#include "rg.h"
#include "syment.h"
#include "op_cse.h"
#include "opt.h"

void (*rg_pseudo_append)(const out_pseudo*) = ph_append_pseudo;
void (*rg_pseudo_flush)() = ph_flush;

namespace {
out_pseudo image;      // the builders' one image
int scope_depth;
dbg_locrec** table;    // lists by slot index; list 0: ended slots
unsigned table_size;
uint32_t table_gen = 1;  // counts the tables: a record of an earlier one is listed in none
int64_t order_clock;     // falls with every record put at the front of a list

// The records by location: for each register code, the records at that
// code by value and offset.  A location is ended by a search of the codes
// in use instead of a walk over every list, list 0 of which holds a record
// of every variable whose value ended somewhere (thousands in a function of
// thousands of locals, searched at every node).
constexpr int LOCATION_CODES = 62;
std::unordered_map<uint64_t, dbg_locrec*> at_code[LOCATION_CODES];
uint64_t codes_in_use;  // bit c: at_code[c] is not empty

uint64_t location_key(const dbg_locrec* r) {
  return static_cast<uint64_t>(static_cast<uint32_t>(r->value)) << 32 | static_cast<uint32_t>(r->offset);
}

bool indexed(const dbg_locrec* r) { return r->code >= 0 && r->code < LOCATION_CODES; }

void index_add(dbg_locrec* r) {
  if (!indexed(r)) return;
  dbg_locrec*& head = at_code[r->code][location_key(r)];
  r->same_next = head;
  r->same_prev = &head;
  if (head) head->same_prev = &r->same_next;
  head = r;
  codes_in_use |= uint64_t{1} << r->code;
}

void index_remove(dbg_locrec* r) {
  if (!indexed(r) || !r->same_prev) return;
  *r->same_prev = r->same_next;
  if (r->same_next) r->same_next->same_prev = r->same_prev;
  r->same_prev = nullptr;
  auto& m = at_code[r->code];
  auto it = m.find(location_key(r));
  if (it != m.end() && !it->second) m.erase(it);
  if (m.empty()) codes_in_use &= ~(uint64_t{1} << r->code);
}

void index_clear() {
  for (auto& m : at_code) m.clear();
  codes_in_use = 0;
}

void push_front(unsigned slot, dbg_locrec* r) {
  r->next = table[slot];
  r->pprev = &table[slot];
  if (r->next) r->next->pprev = &r->next;
  table[slot] = r;
  r->order = --order_clock;
  r->table_gen = table_gen;
}

void list_remove(dbg_locrec* r) {
  if (r->table_gen != table_gen) return;
  *r->pprev = r->next;
  if (r->next) r->next->pprev = r->pprev;
  r->table_gen = 0;
}

bool is_frame_code(int code) { return code == 54 || code == 55; }

void append(int32_t kind) {
  image.kind = kind;
  rg_pseudo_append(&image);
}

void grow_table(unsigned slot) {
  unsigned size = table_size ? table_size : 20;
  while (size <= slot) size *= 2;
  if (size == table_size) return;
  auto* t = static_cast<dbg_locrec**>(mm_alloc(MM_FUNCTION, size * sizeof(dbg_locrec*), 1));
  if (table) {
    std::memcpy(t, table, table_size * sizeof(dbg_locrec*));
    mm_free(MM_FUNCTION, table_size * sizeof(dbg_locrec*), table);
    for (unsigned i = 0; i < table_size; i++)
      if (t[i]) t[i]->pprev = &t[i];
  }
  table = t;
  table_size = size;
}

// Ends a record: out of its list (unless the caller took it out), out of
// the index of locations, closed in the output and freed.
void rg_debug_close(dbg_locrec* r, bool unlink_it) {
  if (r->table_gen == table_gen) index_remove(r);
  if (unlink_it) list_remove(r);
  if (!rg_debug_fixed_home(r->symbol, r->code)) rg_pseudo_local(r->symbol, 1, r->code, r->value, r->offset, 0);
  if (r->symbol->se_dbgrec == r) r->symbol->se_dbgrec = nullptr;
  mm_free(MM_FUNCTION, sizeof(dbg_locrec), r);
}

void rg_debug_close_scope(int depth) {
  for (unsigned i = 0; i < table_size; i++) {
    for (dbg_locrec** p = &table[i]; *p;) {
      dbg_locrec* r = *p;
      if (r->depth != depth) {
        p = &r->next;
        continue;
      }
      r->symbol->se_flags |= SF_DBGDONE;
      rg_debug_close(r, true);
    }
  }
}

bool same_value(const sn_slot* a, const sn_slot* b) {
  return a && b && a->ss_wreg && b->ss_wreg && rg_same_storage(a->ss_wreg, b->ss_wreg);
}

}  // namespace

// ---------------------------------------------------------------- builders
void rg_pseudo_soff(int mode, int32_t offset) {
  if (mode == 0) offset = frame_arg_area(0) + frame_pos_bias() + frame_local_base() - 1;
  image.arg1 = offset;
  image.arg2 = 0;
  append(PSEUDO_SOFF);
}

void rg_pseudo_scope(int kind, void* object, int32_t line) {
  if (kind == 1) {
    scope_depth++;
    image.arg1 = 1;
    image.arg2 = static_cast<uint16_t>(line);
    append(PSEUDO_DLABEL);
    return;
  }
  if (kind == 2) {
    int d = scope_depth--;
    rg_debug_close_scope(d);
    image.arg1 = 2;
    image.arg2 = static_cast<uint16_t>(line);
    append(PSEUDO_DLABEL);
    return;
  }
  auto* block = static_cast<SYMENT*>(object);
  if (!block || !block->se_name) return;
  SYMENT* a = sy_find(block->se_name, SK_IDENT);
  bool blank_a = a && a->se_kind == SK_NEW;
  SYMENT* b = sy_find(block->se_name, SK_DELETED);
  bool blank_b = b && b->se_kind == SK_NEW;
  if ((!a || blank_a) && (!b || blank_b)) {
    image.arg1 = reinterpret_cast<intptr_t>(block);
    append(PSEUDO_DGOTO);
  }
  if (blank_b) sy_remove(b);
  if (blank_a && a != b) sy_remove(a);
}

void rg_pseudo_file(void* record, int value) {
  image.arg1 = reinterpret_cast<intptr_t>(record);
  image.arg2 = static_cast<int8_t>(value);
  append(PSEUDO_FILE);
}

void rg_pseudo_pragma(int code, const char* text, int64_t arg) {
  image.arg1 = reinterpret_cast<intptr_t>(text);
  image.arg2 = code;
  image.arg3 = static_cast<intptr_t>(arg);
  append(PSEUDO_PRAGMA);
  if (code == 3 || code == 4) rg_pseudo_flush();
}

void rg_pseudo_error(int number) {
  image.arg1 = number & 0x3ff;
  append(PSEUDO_ERROR);
}

void rg_pseudo_local(SYMENT* sym, int mode, int code, int32_t value, int32_t offset, int flag) {
  if (!sym || (sym->se_name && std::strncmp(sym->se_name, "__#", 3) == 0)) return;
  image.arg1 = reinterpret_cast<intptr_t>(sym);
  image.arg2 = code;
  image.arg3 = value;
  image.arg4 = offset;
  image.flags = flag;
  image.mode = mode;
  append(PSEUDO_LOCAL);
}

int rg_pseudo_exec(const out_pseudo* p) {
  switch (p->kind) {
    case PSEUDO_SOFF:
      dbginfo_exec_soff(p->arg1, p->arg2);
      return 1;
    case PSEUDO_DLABEL:
      dbginfo_exec_dlabel(p->arg1, p->arg2);
      return 1;
    case PSEUDO_FILE:
      in_file_change(reinterpret_cast<const char*>(p->arg1), static_cast<int>(p->arg2));
      return 1;
    case PSEUDO_LOCAL: {
      auto* s = reinterpret_cast<SYMENT*>(p->arg1);
      uint32_t saved[4] = {s->se_locclass, s->se_locreg, s->se_locoff, s->se_locflag};
      s->se_locclass = static_cast<uint32_t>(p->arg2);
      s->se_locreg = static_cast<uint32_t>(p->arg3);
      s->se_locoff = static_cast<uint32_t>(p->arg4);
      s->se_locflag = static_cast<uint32_t>(p->flags);
      if (p->mode == 1)
        dbginfo_exec_local(s);
      else
        dbginfo_symbol(s);
      s->se_locclass = saved[0];
      s->se_locreg = saved[1];
      s->se_locoff = saved[2];
      s->se_locflag = saved[3];
      return 1;
    }
    case PSEUDO_DGOTO:
      dbginfo_exec_dgoto(reinterpret_cast<SYMENT*>(p->arg1));
      return 1;
    case PSEUDO_PRAGMA:
      in_pragma_action(static_cast<int>(p->arg2), reinterpret_cast<const char*>(p->arg1), p->arg3);
      return 1;
    case PSEUDO_ERROR:
      if (drv_output) std::fprintf(drv_output, "%s%03d'\n", "\tFAIL\t'COMPILER ERROR: ", static_cast<int>(p->arg1));
      return 1;
    default:
      return 0;
  }
}

// ---------------------------------------------------------------- locations
int32_t rg_frame_offset(int32_t offset) {
  return offset < 0 ? offset - frame_neg_bias() : offset + frame_pos_bias();
}

int rg_debug_fixed_home(const SYMENT* sym, int code) {
  if (code == 53 || code == 56 || code == 57) return 1;
  uint8_t cls = sym->se_class & SC_MASK;
  if (cls == SC_EXTERN || cls == SC_STATIC) return 1;
  return sym->se_locclass >= 54 && sym->se_locclass <= 57;
}

void rg_debug_open(unsigned slot, SYMENT* sym, int code, int32_t value, int32_t offset) {
  if (sym->se_dbgrec) rg_debug_close(static_cast<dbg_locrec*>(sym->se_dbgrec), true);
  if (!is_frame_code(code)) value = offset = 0;
  grow_table(slot);
  auto* r = static_cast<dbg_locrec*>(mm_alloc(MM_FUNCTION, sizeof(dbg_locrec), 1));
  *r = dbg_locrec{nullptr, sym, value, offset, 0, static_cast<int32_t>(slot), code, sym->se_level - 2,
                  nullptr, 0, 0, nullptr, nullptr};
  push_front(slot, r);
  index_add(r);
  sym->se_dbgrec = r;
  if (!rg_debug_fixed_home(sym, code)) rg_pseudo_local(sym, 1, code, value, offset, 1);
}

void rg_debug_detach(unsigned slot) {
  if (slot == 0 || slot >= table_size || !table[slot]) return;
  dbg_locrec* last = table[slot];
  int64_t count = 0;
  for (dbg_locrec* r = table[slot]; r; r = r->next) {
    r->moved = 1;
    r->slot = 0;
    last = r;
    ++count;
  }
  // The list goes in front of list 0 whole: its places come below all of
  // list 0's, in its own order.
  int64_t place = order_clock - count;
  order_clock = place;
  for (dbg_locrec* r = table[slot]; r; r = r->next) r->order = place++;
  last->next = table[0];
  if (table[0]) table[0]->pprev = &last->next;
  table[0] = table[slot];
  table[0]->pprev = &table[0];
  table[slot] = nullptr;
}

void rg_debug_close_at(int code, int32_t value, int32_t offset) {
  if (!table) return;
  if (!is_frame_code(code)) value = offset = 0;
  // The records at a code that overlaps this one, with its value and
  // offset, end in the order of the lists (list by list, each from its
  // front); a list of a live slot is searched only when its first record
  // is at an overlapping code and the offset.
  const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(value)) << 32 | static_cast<uint32_t>(offset);
  std::vector<dbg_locrec*> ending;
  for (uint64_t codes = codes_in_use; codes; codes &= codes - 1) {
    const int c = __builtin_ctzll(codes);
    if (!rg_regs_overlap(c, code)) continue;
    auto it = at_code[c].find(key);
    if (it == at_code[c].end()) continue;
    for (dbg_locrec* r = it->second; r; r = r->same_next) {
      const unsigned list = static_cast<unsigned>(r->slot);
      if (list > 0 && !(rg_regs_overlap(table[list]->code, code) && table[list]->offset == offset)) continue;
      ending.push_back(r);
    }
  }
  std::sort(ending.begin(), ending.end(), [](const dbg_locrec* a, const dbg_locrec* b) {
    return a->slot != b->slot ? a->slot < b->slot : a->order < b->order;
  });
  for (dbg_locrec* r : ending) rg_debug_close(r, true);
}

void rg_debug_close_all() {
  if (table) {
    for (dbg_locrec* r = table[0]; r;) {
      dbg_locrec* next = r->next;
      rg_debug_close(r, false);
      r = next;
    }
    table[0] = nullptr;
    // The records left in the other lists are listed nowhere from now on
    // and go with the function's memory: a variable that outlives the
    // function (a global read into a register whose value was never used)
    // must not keep one as its open record, or the next function to open
    // a record for it would close one in released memory.
    for (unsigned i = 1; i < table_size; i++)
      for (dbg_locrec* r = table[i]; r; r = r->next)
        if (r->symbol->se_dbgrec == r) r->symbol->se_dbgrec = nullptr;
  }
  index_clear();
  ++table_gen;
  rg_pseudo_flush();
  if (table) mm_free(MM_FUNCTION, table_size * sizeof(dbg_locrec*), table);
  table = nullptr;
  table_size = 0;
}

void rg_debug_var_location(snode* n) {
  SYMENT* v = nullptr;
  bool from_flow = n->sn_label == 0;
  if (from_flow) {
    auto* f = static_cast<FNODE*>(n->sn_src);
    v = f ? f->f_target.sym : nullptr;
  } else {
    auto* t = static_cast<TNODE*>(n->sn_src);
    v = t ? t->t_value.sym : nullptr;
  }
  if (!v) return;
  if (v->se_class == (SC_STATIC | SC_DEFINED)) {
    rg_pseudo_local(v, 0, 53, 0, 0, 0);
    return;
  }
  bool param = (v->se_class & SC_PARAM) && !(v->se_decl && v->se_decl->d_kind == DK_ELLIPSIS);
  if (!param && v->se_class != (SC_AUTO | SC_DEFINED) && v->se_class != (SC_REGISTER | SC_DEFINED)) return;
  if (from_flow) {
    int32_t off = rg_frame_offset(static_cast<int32_t>(v->se_locoff));
    if (v->se_locclass >= 54 && v->se_locclass <= 57) {
      rg_pseudo_local(v, 0, static_cast<int>(v->se_locclass), static_cast<int32_t>(v->se_locreg), off, 0);
    } else if (auto* r = static_cast<dbg_locrec*>(v->se_dbgrec)) {
      rg_pseudo_local(v, 0, r->code, r->value, off, 0);
    } else {
      rg_pseudo_local(v, 0, 0, 0, 0, 0);
      if (!rg_debug_fixed_home(v, 0)) rg_pseudo_local(v, 1, 0, 0, 0, 0);
    }
    return;
  }
  unsigned i = static_cast<unsigned>(n->sn_label);
  sn_slot* r = sn_rec(n, i);
  if (!r) return;
  const workreg* w = r->ss_wreg;
  rg_debug_open(i, v, r->ss_reg_out, w ? w->wr_locval : 0, rg_frame_offset(w ? w->wr_frame : 0));
}

namespace {
void rg_debug_slot_lifetime(snode* n, unsigned i) {
  sn_slot* r = sn_rec(n, i);
  if (i == 0 || !r) return;
  if ((r->ss_flags & SS_TOUCH) == 0x0a && !r->ss_wreg) return;
  workreg* w = r->ss_wreg;
  snode* P = n->sn_pred;
  snode* S = n->sn_succ;
  int b = r->ss_reg_in, d = r->ss_reg_out;
  int32_t value = w ? w->wr_locval : 0;
  int32_t offset = rg_frame_offset(w ? w->wr_frame : 0);
  sn_slot* pr = sn_rec(P, i);
  int p = same_value(pr, r) ? pr->ss_reg_out : 0;
  if (p && ((d == 0 && p != b) || (d != 0 && p != d))) {
    if (p != b) rg_debug_close_at(b, value, offset);
    rg_debug_close_at(d, value, offset);
    int code = d ? d : b;
    if (i < table_size)
      for (dbg_locrec* x = table[i]; x; x = x->next) {
        int old = x->code;
        index_remove(x);
        x->code = code;
        x->value = is_frame_code(code) ? value : 0;
        x->offset = is_frame_code(code) ? offset : 0;
        index_add(x);
        if (old == code) continue;
        if (!rg_debug_fixed_home(x->symbol, old)) rg_pseudo_local(x->symbol, 1, old, 0, 0, 0);
        if (!rg_debug_fixed_home(x->symbol, code)) rg_pseudo_local(x->symbol, 1, code, x->value, x->offset, 1);
      }
  }
  if ((r->ss_flags & SS_WRITE) || (P && !same_value(pr, r))) {
    rg_debug_close_at(d, value, offset);
    const ENOD* e = w ? w->wr_node : nullptr;
    SYMENT* var = nullptr;
    if (e && (e->op == tNAME || e->op == tVARDEST) && e->tree) var = e->tree->t_value.sym;
    if (var && !(var->se_flags & SF_DBGDONE)) {
      rg_debug_open(i, var, d, value, offset);
    } else if (w && !e && n->sn_opr == OPR_ENTRY && w->wr_tree) {
      rg_debug_open(i, static_cast<SYMENT*>(w->wr_tree), d, value, offset);
    }
  }
  if (r->ss_uses == 0 || (S && !same_value(sn_rec(S, i), r))) {
    rg_debug_detach(i);
    if (n->sn_opr == tCALL && !rg_call_preserves(n, b)) rg_debug_close_at(b, value, offset);
  }
}
}  // namespace

void rg_debug_lifetimes(snode* n) {
  if (n->sn_flags & SN_ALL_SLOTS) {
    for (unsigned i = 1; i < n->sn_max; i++)
      if (sn_rec(n, i) && (sn_rec(n, i)->ss_flags & SS_TOUCH)) rg_debug_slot_lifetime(n, i);
  } else if (sn_is_label(n) || n->sn_opr == OPR_JUMP || n->sn_opr == OPR_BRANCH_TRUE ||
             n->sn_opr == OPR_BRANCH_FALSE || n->sn_opr == OPR_SWITCH ||
             ((n->sn_opr == OPR_LOOP_HEAD || n->sn_opr == OPR_LOOP_END) && n->sn_label)) {
    for (unsigned i = 1; i < n->sn_max; i++)
      if (sn_rec(n, i)) rg_debug_slot_lifetime(n, i);
  } else {
    for (unsigned i : {n->sn_op1, n->sn_op2, n->sn_op3}) rg_debug_slot_lifetime(n, i);
    if (!(n->sn_opr == tRETURN && sn_rec(n, n->sn_res) && sn_rec(n, n->sn_op1) &&
          sn_rec(n, n->sn_res)->ss_reg_out == sn_rec(n, n->sn_op1)->ss_reg_in))
      rg_debug_slot_lifetime(n, n->sn_res);
  }
  if (n->sn_opr == tCALL && table) {
    std::vector<dbg_locrec> clobbered;
    for (dbg_locrec* r = table[0]; r; r = r->next)
      if (r->code >= 1 && r->code <= 51 && !rg_call_preserves(n, r->code)) clobbered.push_back(*r);
    for (const dbg_locrec& r : clobbered) rg_debug_close_at(r.code, r.value, r.offset);
  }
}
