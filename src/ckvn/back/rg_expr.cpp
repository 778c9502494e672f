// Pass 1, expressions: one expression tree becomes instruction nodes.  A
// value that common-subexpression elimination gave one value node is
// computed once and read from its slot by every later tree node of that
// value while the value node still has users that have not read it.
#include <vector>

#include "declsup.h"
#include "deep.h"
#include "drv.h"
#include "op_cse.h"
#include "opt.h"
#include "er.h"
#include "mm.h"
#include "ra.h"
#include "rg.h"
#include "rg_int.h"
#include "syment.h"
#include "tree.h"

ENOD* rg_enod_chain;
snode* rg_stmt_start;
int rg_addr_depth;

namespace {
// A product added or subtracted is not fused here: no pass before the back
// end marks such an addition, and the breach optimiser of pass 2 builds the
// multiply-add or -subtract with each operand where the target's rows read
// it (the addend first for integers and floats, last for fractions).

int access_ctx;    // 1 inside a load or store through a pointer, 2 inside a comparison
int post_depth;
int assign_depth;
int hoist_open;    // hoistable value nodes of a hoisted statement being translated
int variant_open;  // value nodes being translated that are used after their header

struct Deferred {
  Deferred* next;
  TNODE* tree;
};
Deferred* deferred;

// A post-increment of a volatile variable reads the variable once: the
// update's operation takes the old value read for the increment's own value
// (read_of_update names that read, old_value the work register holding it).
TNODE* read_of_update;
workreg* old_value;

// A compound assignment or increment of a volatile bit-field reads the
// field's unit once: the read (unit_read) keeps the unit it loaded at
// unit_slot, and the store inserts the new field into that value instead of
// loading the unit again.
const TNODE* unit_read;
unsigned unit_slot;
workreg* unit_wreg;

bool is_compare(int op) { return op >= tLT && op <= tNE; }
bool is_leaf(int op) {
  return op == tNAME || op == tVARDEST || op == tICON || op == tFCON || op == tSTRING || op == tSTRING2 ||
         op == tNAME2 || op == tNAME2DEST;
}
bool is_pointer(const TNODE* t) { return (t->t_type.td_decl & 3) == DL_PTR; }

void chain_value(ENOD* e, workreg* w) {
  if (!e) return;
  if (!e->be_wreg) {
    e->be_chain = rg_enod_chain;
    rg_enod_chain = e;
  }
  wreg_assign(&e->be_wreg, w);
}

// The value of a store is the value stored, which an operand's work register
// holds (another value node's: a variable's read, a sum).  The readers of the
// store's value in later statements are readers of that node too, so that
// the index stays while one of them is still to come: an assignment to the
// variable read then keeps its old value at another index, instead of
// overwriting the value a later read of the store's value needs (b = (g[2]
// = a); a = 0; return b).  The reader being translated now, the store's
// parent, is not copied: g = (a[1] = g) leaves g in place with no store.
// The entries go when the readers consume the store's value (clear_entry).
void share_stored_value(ENOD* N, workreg* w) {
  chain_value(N, w);
  ENOD* holder = w ? w->wr_node : nullptr;
  if (!holder || holder == N) return;
  for (ENOD_USE* u = N->use_list; u; u = u->next) {
    if (!u->user_number || !u->user || u->user->be_state == -1) continue;
    auto* c = static_cast<ENOD_USE*>(mm_alloc(MM_USES, sizeof(ENOD_USE), 1));
    *c = ENOD_USE{holder->use_list, u->user, u->user_number};
    holder->use_list = c;
    holder->pending_users++;
  }
}

// The record of slot v at node n, made from the nearest earlier record of
// the value when the value was not carried to n.
sn_slot* operand_rec(snode* n, unsigned v) {
  sn_slot* r = sn_rec(n, v);
  if (r) return r;
  for (snode* p = n->sn_pred; p; p = p->sn_pred) {
    sn_slot* q = sn_rec(p, v);
    if (!q) continue;
    workreg* w = q->ss_wreg;
    for (snode* m = p->sn_succ;; m = m->sn_succ) {
      sn_slot* f = rg_slot_fresh(m, v);
      wreg_assign(&f->ss_wreg, w);
      if (m == n) return f;
    }
  }
  return rg_slot_fresh(n, v);
}

void read_operand(snode* n, unsigned v, uint16_t flags) {
  sn_slot* r = operand_rec(n, v);
  r->ss_flags = static_cast<uint16_t>((r->ss_flags | flags) & ~SS_HANDON);
  r->ss_uses++;
}

void set_wreg_type(workreg* w, TNODE* a) {
  w->wr_bits = rg_tree_bit_size(a);
  w->wr_flags &= static_cast<uint16_t>(~(WR_SIGNED | WR_FLOAT | WR_FIXED));
  uint32_t bt = tw_basic(a->t_type.td_type);
  if (rg_tree_is_signed(a)) w->wr_flags |= WR_SIGNED;
  if (!is_pointer(a) && (bt == BT_FLOAT || bt == BT_DOUBLE)) w->wr_flags |= WR_FLOAT;
  if (!is_pointer(a) && bt == BT_FRACT) w->wr_flags |= WR_FIXED;
  uint32_t width = 0, pos = 0;
  if (dc_tree_bitfield(a, &width, &pos)) {
    w->wr_bitwidth = static_cast<uint8_t>(width);
    w->wr_bitpos = static_cast<uint8_t>(pos);
  }
}

// A result record at slot s of node n with a new work register for the
// value of tree a.
workreg* result(snode* n, unsigned s, TNODE* a, uint16_t flags, uint16_t wflags) {
  sn_slot* r = rg_slot_fresh(n, s);
  r->ss_flags = flags;
  r->ss_uses = 0;
  wreg_new(&r->ss_wreg);
  workreg* w = r->ss_wreg;
  w->wr_node = a->t_enod;
  w->wr_tree = a;
  set_wreg_type(w, a);
  w->wr_flags |= wflags;
  n->sn_res = static_cast<uint16_t>(s);
  return w;
}

void hand_on(snode* n, unsigned s) {
  n->sn_op3 = static_cast<uint16_t>(s);
  if (sn_slot* r = sn_rec(n, s)) r->ss_flags |= SS_HANDON;
}

void drop_empty(snode* node) {
  if (node && node != rg_current && node->sn_opr == OPR_EMPTY && node != rg_first) sn_remove(node);
}

void clear_keep(snode* n, unsigned v) {
  if (sn_slot* r = sn_rec(n, v)) r->ss_flags &= static_cast<uint16_t>(~SS_KEEP);
}

unsigned value_of(snode* node) { return node ? node->sn_op3 : 0; }

bool variable_lives_in_register(const SYMENT* s) {
  uint8_t cls = s->se_class & 0x0f;
  if (cls != SC_AUTO && cls != SC_REGISTER) return false;
  if (ex_volatile_object(s)) return false;
  return !(s->se_flags & SF_MEMORY);
}

// A structure, union or array value: the allocator moves it only between
// memory operands, never into a frame slot of its own, and nothing would
// fill such a slot from the object's memory.
bool aggregate_value(const TNODE* t) {
  const TDESC& ty = t->t_type;
  const uint32_t bt = tw_basic(ty.td_type);
  return (ty.td_decl & 3) != DL_PTR && (bt == BT_STRUCT || bt == BT_UNION || (ty.td_decl & 3) == DL_ARRAY);
}

// A value that a slot holds as a copy of memory: a variable kept in memory
// or a load, whose memory operand (rg_memory_base) is a static or external
// object, a local kept in memory or a constant address.  A store or a call
// may change that memory while the value is still to be read.  Aggregates
// are left out.
bool memory_copy(const workreg* w) {
  const ENOD* e = w ? w->wr_node : nullptr;
  if (!e || !e->tree) return false;
  if (e->op != tNAME && e->op != tREF && e->op != tCREF) return false;
  if (aggregate_value(e->tree)) return false;
  TNODE* leaf = nullptr;
  const int cls = rg_memory_base(w, nullptr, &leaf);
  return cls == 0 || cls == 1 || cls == 3;
}

// After a call: values of extern and file-level static variables held in
// a slot may have been changed by the callee, and so may every memory
// operand (the callee may reach a local array whose address it was given,
// or a device register at a constant address).  The value is then kept
// where the allocator puts it and not read again from memory.  An aggregate
// is not: k = (l = g) before a call copied g's value to l and k from a
// frame slot that nothing had filled.
void call_clobbers(snode* n) {
  for (unsigned i = 1; i < n->sn_max; i++) {
    sn_slot* r = sn_rec(n, i);
    if (!r || !r->ss_wreg || !r->ss_wreg->wr_node) continue;
    ENOD* e = r->ss_wreg->wr_node;
    if (e->op == tREF || e->op == tCREF) {
      if (memory_copy(r->ss_wreg)) r->ss_wreg->wr_flags |= WR_COPY;
      continue;
    }
    if (e->op != tNAME && e->op != tVARDEST) continue;
    const SYMENT* s = e->tree ? e->tree->t_value.sym : nullptr;
    if (!s || aggregate_value(e->tree)) continue;
    uint8_t cls = s->se_class & 0x0f;
    if (cls == SC_EXTERN || (cls == SC_STATIC && s->se_level < 2)) r->ss_wreg->wr_flags |= WR_COPY;
  }
}

// After a store through a pointer, into a memory operand or into a
// variable kept in memory: every value live across the store that is a
// copy of memory gets 0x1000, so that it is not read again from memory
// that the store may have changed.  No aliasing is worked out: any store
// may reach any such memory.
void store_clobbers(snode* n) {
  for (unsigned i = sn_next(n, 0); i < n->sn_max; i = sn_next(n, i)) {
    sn_slot* r = sn_rec(n, i);
    if (!r || (r->ss_flags & SS_TOUCH) || !memory_copy(r->ss_wreg)) continue;
    r->ss_wreg->wr_flags |= WR_COPY;
  }
}

bool kept_in_memory(const SYMENT* s) {
  if (!s) return false;
  const uint8_t cls = s->se_class & 0x0f;
  return cls == SC_EXTERN || cls == SC_STATIC || (s->se_flags & SF_MEMORY);
}

// Memory operands.  A load or store whose address is constant (marked 0x100
// or 0x200 by rg_mark_memory_ops) does not compute its address: the node
// reads or writes the memory that a work register names, and the constant
// offset of the address goes into wr_offset.  Left open by the design and
// decided here: the marks stand for a static or external object, or a local
// kept in the frame, at a constant offset, and for a constant address;
// volatile objects, bit-fields, aggregates and parameters take the general
// road, where the address is made in a register.
bool plain_object(const TNODE* t) {
  const uint32_t tw = t->t_type.td_type;
  const uint32_t decl = t->t_type.td_decl & 3;
  if (decl == DL_ARRAY || decl == DL_FUNC || (tw & TW_VOLATILE)) return false;
  return decl == DL_PTR || !(tw_basic(tw) == BT_STRUCT || tw_basic(tw) == BT_UNION || (tw & TW_BITFIELD));
}

bool constant_address(TNODE* address, int32_t* offset) {
  if (!address) return false;
  TNODE* addr = nullptr;
  TNODE* base = nullptr;
  const int32_t off = rg_address_parts(address, &addr, &base);
  if (addr) {
    if (base && (base->t_op != tICON || (base->t_flags & 0x200))) return false;
    const TNODE* leaf = addr->t_left;
    if (!leaf || (leaf->t_op != tNAME && leaf->t_op != tVARDEST) || !leaf->t_value.sym) return false;
    const SYMENT* s = leaf->t_value.sym;
    if ((s->se_type.td_type & TW_VOLATILE) || (s->se_type.td_decl & 3) == DL_FUNC) return false;
    if (s->se_class & SC_PARAM) return false;
    if (!kept_in_memory(s)) return false;
  } else if (!base || base->t_op != tICON || !(base->t_flags & 0x200)) {
    return false;
  }
  *offset = off;
  return true;
}

bool memory_operand(TNODE* a, int32_t* offset) {
  return a->t_op == tREF && (a->t_flags & 0x300) && plain_object(a) && constant_address(a->t_left, offset);
}

// An address constant: an object's address plus a constant (an addition
// marked 0x200), made by one leaf node instead of an address-of and an add.
bool memory_address(TNODE* a, int32_t* offset) {
  return a->t_op == tPLUS && (a->t_flags & 0x200) && is_pointer(a) && constant_address(a, offset);
}

// The target of a store (27) or of a compound assignment (31, whose right
// child is the address) at a constant address.
bool memory_target(TNODE* target, int32_t* offset) {
  if (!plain_object(target)) return false;
  if (target->t_op == tLREF) return (target->t_flags & 0x300) && constant_address(target->t_left, offset);
  TNODE* address = target->t_right;
  return target->t_op == tCLREF && address && (address->t_flags & 0x300) && constant_address(address, offset);
}

// The load of a memory operand, or an address constant: a leaf node (74 for
// a pointer value, else 50) that writes its result slot.
snode* memory_load(TNODE* a, ENOD* N, int32_t offset) {
  const unsigned slot = rg_slot_alloc(1, N->number, a);
  rg_open_node();
  snode* n = rg_current;
  n->sn_opr = is_pointer(a) ? tADDR : tNAME;
  n->sn_src = a;
  n->sn_label = static_cast<uint16_t>(offset);
  workreg* w = result(n, slot, a, SS_WRITE, 0);
  w->wr_offset = offset;
  chain_value(N, w);
  hand_on(n, slot);
  N->be_state = static_cast<int32_t>(slot);
  return n;
}

snode* translate(TNODE* a, int level, TNODE* parent, int mode);

// A value of a loop's invariant header that nothing after the header reads
// is not computed there: it stands in the header only as a candidate (its
// operands may have changed by the time the loop would read it, and the
// loop's own statements compute what they need).  Its operands go the same
// way unless they are read after the header themselves.
bool hoisted_away(const TNODE* a, const ENOD* N) {
  if (!rg_hoist_depth || variant_open || (N->flags & EN_VARIANT)) return false;
  if (!(N->flags & EN_HOISTABLE) && !(a->t_op == tVARDEST && hoist_open)) return false;
  return !(a->t_op == tNAME && a->t_value.sym && a->t_value.sym->se_reg);
}

snode* skip_hoisted(TNODE* a, ENOD* N, int level) {
  ++hoist_open;
  TNODE* left = a->t_op == tADDR && a->t_left && is_leaf(a->t_left->t_op) ? nullptr : a->t_left;
  snode* ln = translate(left, level, a, 1);
  snode* rn = translate(a->t_right, level, a, 1);
  --hoist_open;
  drop_empty(ln);
  drop_empty(rn);
  N->be_state = -2;
  if (rg_single_user(N)) rg_mark_consumed(N->number, N);
  return nullptr;
}

// Looks a value up that N already holds; returns the slot or 0.
unsigned existing_slot(ENOD* N, TNODE* a) {
  // A read of x that expression propagation gave another value (x = p;
  // ... x, or x = (g = e); ... x): x's own slot holds that value.  The
  // other value's work register may change or die first: a read of p
  // shares p's register, which changes with p when p is assigned later
  // (round a loop, whose backward jump carries p's new value in it), and
  // an assignment's value is not kept for a read that names another
  // variable.  Other values (an address constant, a sum) stay shared, and
  // so do structures (they move between memory operands only) and values
  // read through a parameter, whose slot is also its home at the entry.
  SYMENT* own = a->t_op == tNAME ? a->t_value.sym : nullptr;
  const uint32_t own_type = own ? tw_basic(own->se_type.td_type) : 0;
  const bool scalar = own && !(own->se_class & SC_PARAM) &&
                      ((own->se_type.td_decl & 3) == DL_PTR ||
                       (!own->se_type.td_decl && own_type != BT_STRUCT && own_type != BT_UNION));
  const bool own_read = N->op == tNAME && N->tree && N->tree->t_value.sym == own;
  const bool shared = N->op == tNAME || N->op == tASSIGN || N->op == tCOMP || N->op == tINIT || N->op == tAINIT;
  if (scalar && shared && !own_read && own->se_bword && rg_var_value(own->se_bword, rg_current, own, 0) >= 0)
    return own->se_bword;
  unsigned s = rg_slot_of_wreg(N->be_wreg);
  if (s) return s;
  // A store's value handed on from a variable's slot (b = (g[2] = a); a =
  // 0; ... b): the assignment to the variable kept the old value at another
  // index under a work register of its own (keep_old_value), with the value
  // node it was read as.
  if (const workreg* w = N->be_wreg; w && w->wr_node && w->wr_node != N) {
    snode* c = rg_current;
    for (unsigned i = sn_next(c, 0); i < c->sn_max; i = sn_next(c, i))
      if (rg_same_storage(sn_rec(c, i)->ss_wreg, w) == 2) return i;
  }
  if (N->be_state > 0) {
    sn_slot* r = sn_rec(rg_current, static_cast<unsigned>(N->be_state));
    if (r && rg_same_storage(r->ss_wreg, N->be_wreg)) return static_cast<unsigned>(N->be_state);
  }
  // A read of a variable found again at its index.  The variable is the
  // one the tree names, or, for a read through an address that expression
  // propagation gave the variable's value (*a = p; ... *a), the one N
  // reads: the symbol such a tree carries is not the variable read.
  if (N->op == tNAME) {
    SYMENT* sym = a->t_op == tNAME ? a->t_value.sym : N->tree ? N->tree->t_value.sym : nullptr;
    unsigned i = !sym ? 0 : N->be_slot ? N->be_slot : sym->se_bword;
    if (i && rg_var_value(i, rg_current, sym, 0) >= 0) return i;
  }
  return 0;
}

bool address_of_leaf(const ENOD* N, const TNODE* a) {
  return N->op == tADDR && a->t_left && is_leaf(a->t_left->t_op);
}

// A value no slot holds any more that one node can make again by itself:
// a leaf (a variable, constant or string) or the address of one.
bool reloadable(const ENOD* N, const TNODE* a) { return is_leaf(N->op) || address_of_leaf(N, a); }

// A value that is the same wherever it is made: a constant, or the address
// of a variable or a string.
bool same_wherever_made(const ENOD* N, const TNODE* a) {
  auto constant = [](int op) { return op == tICON || op == tFCON || op == tSTRING || op == tSTRING2; };
  return constant(N->op) || address_of_leaf(N, a);
}

// An operator whose value its operands alone decide, made by general().
bool pure_operator(int op) {
  switch (op) {
    case tPOST: case tANDAND: case tOROR: case tQUEST: case tNOT: case tCALL: case tICALL:
    case tASSIGN: case tCOMP: case tINIT: case tAINIT: case tRETURN:
      return false;
    default:
      return !is_leaf(op);
  }
}

// Whether the value at slot s of the current node was made in a loop that
// the current node lies past: its definition sits deeper in loops.  A value
// that a loop's invariant header let go (hoisted_away) is made by the loop's
// statements where they read it; past the loop it is held at its index only
// on the ways out that ran a round, not on one that ran none.
bool made_in_loop_left(unsigned s) {
  const sn_slot* here = sn_rec(rg_current, s);
  const workreg* w = here ? static_cast<const workreg*>(here->ss_wreg) : nullptr;
  if (!w) return false;
  const uint16_t depth = sn_loop_count(rg_current);
  for (const snode* p = rg_current; p; p = p->sn_pred) {
    const sn_slot* r = sn_rec(p, s);
    if (!r || r->ss_wreg != w) return false;
    if (r->ss_flags & SS_WRITE) return sn_loop_count(p) > depth;
  }
  return false;
}

// A read of a variable kept in memory, which reading it again gives.
bool memory_variable_read(const ENOD* N, const TNODE* a) {
  const SYMENT* var = a->t_op == tNAME ? a->t_value.sym : nullptr;
  if (!var || N->op != tNAME || !N->tree || N->tree->t_value.sym != var || variable_lives_in_register(var))
    return false;
  // A pointer variable is read as any scalar is; an array's or a function's
  // name is an address, and an aggregate is no value of a slot.
  const uint32_t var_type = tw_basic(var->se_type.td_type);
  const uint32_t var_decl = var->se_type.td_decl;
  return (var_decl == DL_NONE && var_type != BT_STRUCT && var_type != BT_UNION) || (var_decl & 3) == DL_PTR;
}

// The value exists: a node that hands on the slot holding it (making a
// constant or an address again when no slot holds it any more).  A
// computed value that no slot holds leaves the node empty and *again set:
// the caller computes it anew from its operands.
snode* reuse(ENOD* N, TNODE* a, bool* again) {
  const unsigned free_slot = rg_slot_alloc(1, N->number, a);
  rg_open_node();
  snode* n = rg_current;
  unsigned s = existing_slot(N, a);
  // A loop's invariant header let the value go, and the loop's statements
  // made it (the read of v in while (c) g = v; t = v; with v kept in
  // memory): a read past the loop makes it again, as where no index holds
  // it, rather than take the index the loop's statements left it at.
  const bool let_go = (N->flags & EN_HOISTABLE) && !(N->flags & EN_VARIANT);
  if (s && let_go && ((!reloadable(N, a) && pure_operator(a->t_op)) || memory_variable_read(N, a)) &&
      made_in_loop_left(s))
    s = 0;
  if (s) {
    sn_slot* r = operand_rec(n, s);
    r->ss_flags |= SS_KEEP;
    hand_on(n, s);
    return n;
  }
  if (!reloadable(N, a) && pure_operator(a->t_op)) {
    *again = true;
    return n;
  }
  // A read of a variable kept in memory that a loop's invariant header was
  // first to make stands in the header only as a candidate (hoisted_away):
  // the loop's statements read the variable where they need it, and on a
  // way out of the loop that passes none of them (no round run, or a
  // return in the body) nothing made it.  Common-subexpression elimination
  // shares it past the loop as the header's value, which the variable still
  // holds there: it is read again.
  // So is a read of such a variable that a store through a pointer took
  // from its index when the value numbering, by the types, let it stand
  // (p = &x taken somewhere, x read, *q = r with q an int **, x read
  // again as the first read): the variable still holds the value the
  // numbering says it does.
  if (memory_variable_read(N, a)) {
    *again = true;
    return n;
  }
  // A constant or an address whose index went to another value since it
  // was made (the constant 3 of r = r * 3 + ... that the statements of a
  // loop share) is made again: it is the same wherever it is made.  Any
  // other value that no index holds where its reader expects it was lost
  // by the allocator: a variable's read made again could read a later
  // value, and a call or an assignment would be made twice.
  if (N->be_state <= 0 || !same_wherever_made(N, a)) {
    er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_BACK, "value lost", __LINE__, "back/rg_expr.cpp");
    return n;
  }
  // The value's old index may hold another value by now: the value is then
  // made at a free one.  So it is where the index went to a variable since
  // (or is kept for an idle parameter): a variable's index may hold no
  // record here and still be read further on, its value found by a walk
  // back over the index, which would meet the constant and stop there (the
  // 31 of h = h * 31 made again in a loop at the index that j took, j
  // assigned before the loop and read after it: the read found no value).
  unsigned v = static_cast<unsigned>(N->be_state);
  const sn_slot* held = sn_rec(n, v);
  if ((held && held->ss_wreg && held->ss_wreg != N->be_wreg) || v <= rg_var_slot_next || rg_varslots_reserved(v))
    v = free_slot;
  n->sn_opr = N->op;
  n->sn_src = a;
  sn_slot* r = rg_slot_fresh(n, v);
  r->ss_flags = SS_WRITE;
  wreg_assign(&r->ss_wreg, N->be_wreg);
  n->sn_res = static_cast<uint16_t>(v);
  hand_on(n, v);
  return n;
}

snode* variable_read(TNODE* a, ENOD* N) {
  SYMENT* s = a->t_value.sym;
  unsigned slot = rg_slot_alloc(1, N->number, a);
  rg_open_node();
  snode* n = rg_current;
  n->sn_src = a;
  int k = s ? rg_var_value(slot, n, s, 0) : -1;
  if (a == read_of_update) {
    const unsigned i = rg_slot_of_wreg(old_value);
    if (i) k = static_cast<int>(i);
  }
  if (k >= 0) {
    unsigned i = k > 0 ? static_cast<unsigned>(k) : slot;
    sn_slot* r = sn_rec(n, i);
    if (r && r->ss_wreg) {
      rg_users_take(r->ss_wreg, N);   // the read's users keep the slot alive
      chain_value(N, r->ss_wreg);
      r->ss_flags |= SS_KEEP;
    }
    n->sn_opr = OPR_NOP;
    N->be_slot = static_cast<uint16_t>(i);
    hand_on(n, i);
    N->be_state = static_cast<int32_t>(i);
    return n;
  }
  if (s && variable_lives_in_register(s) && !s->se_reg) {
    if (rg_varslots_reached(s)) er_report(ER_WARNING | MSG_VALUE_VARIABLE_UNDEFINED, s->se_name);
    n->sn_opr = OPR_NOP;
    sn_slot* r = rg_slot_fresh(n, slot);
    r->ss_flags = SS_WRITE;
    wreg_new(&r->ss_wreg);
    r->ss_wreg->wr_node = N;
    r->ss_wreg->wr_tree = a;
    set_wreg_type(r->ss_wreg, a);
    chain_value(N, r->ss_wreg);
    hand_on(n, slot);
    N->be_state = static_cast<int32_t>(slot);
    return n;
  }
  if (s && rg_varslots_homed(s)) rg_homed_read(a);
  n->sn_opr = tNAME;
  workreg* w = result(n, slot, a, SS_WRITE, 0);
  chain_value(N, w);
  N->be_slot = static_cast<uint16_t>(slot);
  hand_on(n, slot);
  N->be_state = static_cast<int32_t>(slot);
  return n;
}

// A copy of the value at index v, made by a move inserted before node n
// into a free index other than avoid; n then reads the copy there.
unsigned copy_before(snode* n, unsigned v, unsigned avoid, TNODE* a) {
  unsigned c = 0;
  // An index at or below rg_var_slot_next belongs to a variable, which may
  // hold no record here and still be read later (its value is found again
  // by a walk back over that index): the copy goes above them.
  for (unsigned i = rg_var_slot_next + 1; i < n->sn_max; i++)
    if (!sn_rec(n, i) && i != avoid && !rg_varslots_reserved(i)) {
      c = i;
      break;
    }
  if (!c) c = n->sn_max;
  snode* mv = sn_insert_after(n->sn_pred);
  mv->sn_opr = tASSIGN;
  mv->sn_src = a;
  read_operand(mv, v, SS_READ);
  mv->sn_op1 = static_cast<uint16_t>(v);
  sn_slot* cr = rg_slot_fresh(mv, c);
  cr->ss_flags = SS_DEF;
  wreg_new(&cr->ss_wreg);
  wreg_copy(cr->ss_wreg, sn_rec(mv, v)->ss_wreg);
  cr->ss_wreg->wr_refs = 1;
  mv->sn_res = static_cast<uint16_t>(c);
  sn_slot* nr = rg_slot_fresh(n, c);
  wreg_assign(&nr->ss_wreg, cr->ss_wreg);
  return c;
}

// Whether the computed value at index v of assignment n was made on the
// straight stretch just before it: walking back from n along the value's
// records reaches its definition within a few nodes and passes no label and
// no mark of a loop.  Such a value cannot reach a read further up round a
// loop's backward jump without being made again, so the assignment may let
// it go as an operator lets its operands go.  A value made before a label
// may be read again round a loop whose backward jump is not made yet (a
// loop's invariant value read by the statements of its body): pass 2
// carries it through the whole loop, and had its index gone to a value
// made later in the loop, that value would move away from the index it
// shares with the rest of its variable's stretch.  A variable's value is
// never let go here: the variable still holds it.
// Where no loop and no backward jump holds the assignment's statement, no
// path leads from there round to a read further up: the value is let go
// wherever it was made (kept, a value made in a loop and stored after it,
// as each global's write-back copy stores its loop's last sum, was carried
// to the end of the function at an index of its own, every node of a
// function of many such loops as wide as all of them).
bool made_just_before(snode* n, unsigned v) {
  const sn_slot* r = sn_rec(n, v);
  const workreg* w = r ? r->ss_wreg.get() : nullptr;
  const ENOD* e = w ? w->wr_node : nullptr;
  if (!e || e->op == tNAME || e->op == tVARDEST) return false;
  if (rg_varslots_loops_round() == 0) return true;
  constexpr int kReach = 64;
  int steps = 0;
  for (snode* p = n->sn_pred; p && steps < kReach; p = p->sn_pred, ++steps) {
    const sn_slot* q = sn_rec(p, v);
    if (!q || q->ss_wreg != w) return false;
    if (q->ss_flags & SS_WRITE) return true;
    const int op = p->sn_opr;
    if (sn_is_label(p) || op == OPR_LOOP_HEAD || op == OPR_LOOP_END || op == OPR_LOOP_PRE || op == OPR_LOOP_COUNT)
      return false;
  }
  return false;
}

// Keeps the unit of an enclosing update over a nested one.
struct UnitScope {
  const TNODE* read = unit_read;
  unsigned slot = unit_slot;
  workreg* wreg = unit_wreg;
  UnitScope() = default;
  UnitScope(const UnitScope&) = delete;
  UnitScope& operator=(const UnitScope&) = delete;
  ~UnitScope() {
    unit_read = read;
    unit_slot = slot;
    unit_wreg = wreg;
  }
};

// The read of the field in a compound assignment to a volatile bit-field
// through its address (f op= e, ++f, and the update of f++): the read whose
// unit the store writes back.  Null for other assignments.
const TNODE* field_update_read(const TNODE* a) {
  if (!a || a->t_op != tCOMP || !a->t_left || a->t_left->t_op != tCLREF) return nullptr;
  const TNODE* target = a->t_left;
  uint32_t width = 0, pos = 0;
  if (!(target->t_type.td_type & TW_VOLATILE) || !dc_tree_bitfield(target, &width, &pos) || width >= 32) return nullptr;
  const TNODE* x = a->t_right ? a->t_right->t_left : nullptr;
  while (x && (x->t_op == tCONV || x->t_op == tCREF)) x = x->t_op == tCREF ? x->t_right : x->t_left;
  if (!x || x->t_op != tREF || !x->t_left || !target->t_right) return nullptr;
  const bool same = x->t_left == target->t_right || (x->t_left->t_enod && x->t_left->t_enod == target->t_right->t_enod);
  return same ? x : nullptr;
}

// A char or short object that is no bit-field.
bool narrow_integer(const TNODE* t) {
  const uint32_t tw = t->t_type.td_type;
  const uint32_t bt = tw_basic(tw);
  if (t->t_type.td_decl || (tw & TW_BITFIELD)) return false;
  return (bt == BT_CHAR || bt == BT_INT) && rg_tree_bit_size(t) < 32;
}

// Whether the value at slot v of node n is a constant that a char or short
// target (of the bits and sign given) cannot hold as it stands.
bool constant_cut(snode* n, unsigned v, int bits, bool sign) {
  const sn_slot* r = sn_rec(n, v);
  const workreg* w = r ? r->ss_wreg.get() : nullptr;
  const TNODE* t = w && w->wr_node ? w->wr_node->tree : nullptr;
  return t && t->t_op == tICON && cut_to_width(t->t_value.ival, bits, sign) != t->t_value.ival;
}

// x = e, *p = e and the compound and initialising forms: a move of the
// value into the target's slot, or through the address slot.
snode* assignment(TNODE* a, ENOD* N, int level, int mode) {
  TNODE* target = a->t_left;
  assign_depth++;
  bool through = target && (target->t_op == tLREF || target->t_op == tCLREF);
  // A store at a constant address writes its memory operand: no address.
  int32_t offset = 0;
  const bool memory = through && memory_target(target, &offset);
  if (memory) through = false;
  unsigned addr = 0;
  snode* anode = nullptr;
  const UnitScope scope;
  const TNODE* const field_read = through ? field_update_read(a) : nullptr;
  if (field_read && unit_read != field_read) {
    unit_read = field_read;
    unit_slot = 0;
    unit_wreg = nullptr;
  }
  // A compound target shares its address with the read in the value: the
  // address is translated first, so that the read finds it in its slot.
  if (through && target->t_op == tCLREF) {
    int saved = access_ctx;
    if (!access_ctx) access_ctx = 1;
    anode = translate(target->t_right, level, target, 1);
    access_ctx = saved;
  }
  snode* vnode = translate(a->t_right, level, a, 1);
  unsigned v = value_of(vnode);
  if (through && target->t_op == tCLREF) {
    addr = value_of(anode);
  } else if (through) {
    int saved = access_ctx;
    if (!access_ctx) access_ctx = 1;
    anode = translate(target->t_left, level, target, 1);
    addr = value_of(anode);
    access_ctx = saved;
  }
  assign_depth--;
  // A value stored into a bit-field is first converted to the field's width:
  // the store takes it from there and the assignment's own value is the
  // value the field holds.
  unsigned converted = 0;
  uint32_t field_width = 0, field_pos = 0;
  if (through && v && dc_tree_bitfield(target, &field_width, &field_pos) && (field_width > 1 || mode) && field_width < 32) {
    converted = rg_move_convert(v, 0, a->t_right, static_cast<int>(field_width), rg_tree_is_signed(target), 0, 0);
    // As for a char or short target below, the result stands for the
    // assignment: t.u = (s.b = u) cut s.b's value to the unsigned field
    // as a signed one.
    if (workreg* w = sn_rec(rg_current, converted) ? sn_rec(rg_current, converted)->ss_wreg.get() : nullptr) {
      w->wr_bitwidth = static_cast<uint8_t>(field_width);
      w->wr_bitpos = 0;
      w->wr_node = N;
      w->wr_tree = a;
    }
    rg_current->sn_opr = OPR_EMPTY;
  } else if (target && v && narrow_integer(target) &&
             ((mode && (through || memory)) ||
              ((mode || (!through && !memory)) &&
               constant_cut(rg_current, v, rg_tree_bit_size(target), rg_tree_is_signed(target))))) {
    // The value of a store into a char or short object that the expression
    // goes on to read is the value the object holds: the stored value
    // converted to the object's type.  So is the value of an assignment to
    // a char or short variable of a constant of another type (c = (a[i] =
    // 370) is 114): the constant is made again in the variable's register
    // as it stands, where a value of a register is cut by the move.  The
    // variable itself holds that value whether or not the expression reads
    // it: if (k) c = (a[i] = 370); return c; returned 370.
    const int bits = rg_tree_bit_size(target);
    const bool sg = rg_tree_is_signed(target);
    const sn_slot* rv = sn_rec(rg_current, v);
    const workreg* wv = rv ? rv->ss_wreg.get() : nullptr;
    if (wv && (wv->wr_bits != bits || ((wv->wr_flags & WR_SIGNED) != 0) != sg || (wv->wr_flags & WR_FLOAT))) {
      converted = rg_move_convert(v, 0, a->t_right, bits, sg, 0, 0);
      // The copy is the assignment's value: the conversion's result has the
      // target's type, where the code generator reads its sign (*puc = s.a
      // cut the signed field's value to a signed char: 138 read as -118).
      if (workreg* w = sn_rec(rg_current, converted) ? sn_rec(rg_current, converted)->ss_wreg.get() : nullptr) {
        w->wr_node = N;
        w->wr_tree = a;
      }
      rg_current->sn_opr = OPR_EMPTY;
    }
  }
  unsigned slot;
  if (through || memory)
    slot = rg_slot_alloc(1, N->number, nullptr);
  else
    slot = rg_slot_alloc(1, N->number, target, static_cast<int>(converted ? converted : v));
  rg_open_node();
  snode* n = rg_current;
  // Claiming the target's own slot may have moved the operands aside.
  v = converted ? converted : value_of(vnode);
  addr = value_of(anode);
  drop_empty(vnode);
  drop_empty(anode);
  if (!through && !memory && target && v && v == slot && target->t_value.sym &&
      !ex_volatile_object(target->t_value.sym)) {
    // x = (a[i] = x) after propagation: the value is in the variable's own
    // slot already.  Nothing moves; a node that read and wrote the one slot
    // would lose the read (the allocator then looped, S305).  For a variable
    // kept in memory the slot holds its value as loaded or as last
    // assigned (that assignment writes it back), so memory needs no store.
    n->sn_opr = OPR_NOP;
    n->sn_src = a;
    sn_slot* r = sn_rec(n, v);
    if (r) r->ss_flags |= SS_KEEP;
    if (r && r->ss_wreg) chain_value(N, r->ss_wreg);
    if (target->t_enod) target->t_enod->be_slot = static_cast<uint16_t>(slot);
    hand_on(n, slot);
    N->be_state = static_cast<int32_t>(slot);
    if (deferred) rg_flush_post(level);
    return n;
  }
  n->sn_opr = tASSIGN;
  n->sn_src = a;
  // A volatile variable is stored even when given its own value (g = (a[i]
  // = g)): the node reads a copy, as it cannot read and write one slot.
  if (!through && !memory && v && v == slot) v = copy_before(n, v, slot, a);
  if (v) {
    if (made_just_before(n, v)) clear_keep(n, v);
    read_operand(n, v, SS_READ);
    n->sn_op1 = static_cast<uint16_t>(v);
  }
  if (through) {
    if (addr) {
      // The address is let go as the stored value is (if (p->d) *p->d = r:
      // the address is the value loaded for the test, found again).
      if (made_just_before(n, addr)) clear_keep(n, addr);
      read_operand(n, addr, SS_WRITE_ADDR);
      n->sn_res = static_cast<uint16_t>(addr);
      if (sn_slot* r = sn_rec(n, addr); r && r->ss_wreg) r->ss_wreg->wr_flags |= WR_STORED;
    }
    // The store inserts the field into the unit its read loaded.
    if (field_read && unit_read == field_read && unit_slot) {
      sn_slot* u = operand_rec(n, unit_slot);
      if (u->ss_wreg == unit_wreg) {
        if (unit_slot != v && unit_slot != addr) read_operand(n, unit_slot, SS_READ);
        clear_keep(n, unit_slot);
      }
    }
    // The store has read the address a compound target shares: its entry goes.
    if (target->t_op == tCLREF && target->t_enod) rg_mark_consumed(target->t_enod->number, target->t_enod);
    if (v) {
      hand_on(n, v);
      N->be_state = static_cast<int32_t>(v);
      if (sn_slot* r = sn_rec(n, v)) share_stored_value(N, r->ss_wreg);
    }
  } else if (memory) {
    // The store's result is the memory: a move into it, which the allocator
    // leaves in memory or writes back after its last use in a register.
    workreg* w = result(n, slot, target, SS_DEF, WR_PRODUCED);
    w->wr_offset = offset;
    if (v) {
      hand_on(n, v);
      N->be_state = static_cast<int32_t>(v);
      if (sn_slot* r = sn_rec(n, v)) share_stored_value(N, r->ss_wreg);
    } else {
      N->be_state = -2;
    }
  } else if (target) {
    workreg* w = result(n, slot, target, SS_DEF, WR_PRODUCED);
    chain_value(target->t_enod, w);
    if (target->t_value.sym) {
      wreg_assign(reinterpret_cast<workreg**>(&target->t_value.sym->se_bregs), w);
      rg_note_symbol(target->t_value.sym);
    }
    if (target->t_enod) target->t_enod->be_slot = static_cast<uint16_t>(slot);
    chain_value(N, w);
    hand_on(n, slot);
    N->be_state = static_cast<int32_t>(slot);
  }
  if (through || memory || (target && kept_in_memory(target->t_value.sym))) store_clobbers(n);
  if (deferred) rg_flush_post(level);
  return n;
}

// The arguments of a call's chain that contain calls are translated first,
// from the end of the chain to its head.
void rg_pre_eval_args(TNODE* chain, int level) {
  std::vector<TNODE*> args;
  for (TNODE* g = chain; g && g->t_op == tARG; g = g->t_right) args.push_back(g);
  for (auto it = args.rbegin(); it != args.rend(); ++it) {
    TNODE* g = *it;
    if (!g->t_left || !rg_has_call(g->t_left)) continue;
    snode* pre = translate(g->t_left, level, g, 2);
    if (pre && pre != rg_current) {
      pre->sn_op3 = 0;
      drop_empty(pre);
    }
  }
}

snode* call(TNODE* a, ENOD* N, int level) {
  rg_pre_eval_args(a->t_right, level);
  bool direct = a->t_op == tCALL && a->t_left && a->t_left->t_op == tADDR;
  snode* fnode = direct ? nullptr : translate(a->t_left, level, a, 1);
  unsigned f = value_of(fnode);
  snode* cnode = a->t_right ? translate(a->t_right, level, a, 1) : nullptr;
  unsigned chain = value_of(cnode);
  unsigned slot = rg_slot_alloc(1, N->number, a);
  rg_open_node();
  snode* n = rg_current;
  drop_empty(fnode);
  drop_empty(cnode);
  n->sn_opr = a->t_op;
  n->sn_src = a;
  if (f) {
    read_operand(n, f, SS_READ);
    n->sn_op1 = static_cast<uint16_t>(f);
  }
  if (chain) {
    read_operand(n, chain, SS_READ);
    n->sn_op2 = static_cast<uint16_t>(chain);
  }
  workreg* w = result(n, slot, a, SS_DEF, WR_PRODUCED);
  chain_value(N, w);
  hand_on(n, slot);
  N->be_state = static_cast<int32_t>(slot);
  call_clobbers(n);
  return n;
}

// The read of the variable that a post-increment's update operates on
// (x = x + 1 for x++) when the variable is volatile, else null.
TNODE* volatile_update_read(const TNODE* a) {
  const TNODE* old = a->t_left;
  const TNODE* update = a->t_right;
  if (!old || old->t_op != tNAME || !old->t_value.sym || !ex_volatile_object(old->t_value.sym)) return nullptr;
  if (!update || (update->t_op != tCOMP && update->t_op != tASSIGN) || !update->t_right) return nullptr;
  TNODE* read = update->t_right->t_left;
  while (read && read->t_op == tCONV) read = read->t_left;
  return read && read->t_op == tNAME && read->t_value.sym == old->t_value.sym ? read : nullptr;
}

snode* post_increment(TNODE* a, ENOD* N, int level, int mode) {
  // Inside a load or store through a pointer the update waits for the end
  // of the access (*p++ reads through the old p, and the update then fits
  // the access).  A volatile variable's update is made at once, from the
  // value read for the access: made later, it would read the variable again.
  TNODE* const update_read = volatile_update_read(a);
  const UnitScope scope;
  const TNODE* const field_read =
      a->t_left && a->t_left->t_op == tREF && field_update_read(a->t_right) == a->t_left ? a->t_left : nullptr;
  if (field_read) {
    unit_read = field_read;
    unit_slot = 0;
    unit_wreg = nullptr;
  }
  if (access_ctx == 1 && !update_read && !field_read) {
    rg_defer_post(a);
    return translate(a->t_left, level, a, 1);
  }
  post_depth++;
  snode* old = translate(a->t_left, level, a, 1);
  unsigned s = value_of(old);
  workreg* const old_read = s && update_read && sn_rec(rg_current, s) ? sn_rec(rg_current, s)->ss_wreg.get() : nullptr;
  snode* keep = nullptr;
  if (s) {
    unsigned d = rg_slot_alloc(2, N->number, nullptr);
    rg_open_node();
    keep = rg_current;
    drop_empty(old);
    keep->sn_opr = tASSIGN;
    keep->sn_src = a;
    read_operand(keep, s, SS_READ);
    keep->sn_op1 = static_cast<uint16_t>(s);
    workreg* w = result(keep, d, a->t_left, SS_DEF, WR_COPY);
    w->wr_node = N;
    chain_value(N, w);
    hand_on(keep, d);
    N->be_state = static_cast<int32_t>(d);
  }
  post_depth--;
  TNODE* const outer_read = read_of_update;
  workreg* const outer_value = old_value;
  if (old_read) {
    read_of_update = update_read;
    old_value = old_read;
  }
  translate(a->t_right, level, a, 0);
  read_of_update = outer_read;
  old_value = outer_value;
  (void)mode;
  return keep;
}

// A comma whose value is used (the right operand of a logical operator,
// which the flow builder cannot move out as a statement of its own) yields
// a copy of its right operand's value; the left operand's value goes unread.
// A comma whose value no one reads (a statement, the list of values that a
// loop's invariant header computes) makes no copy.
snode* comma_value(TNODE* a, ENOD* N, snode* ln, snode* rn, unsigned t) {
  const sn_slot* rt = sn_rec(rg_current, t);
  const workreg* wt = rt ? rt->ss_wreg.get() : nullptr;
  if (!wt) return nullptr;
  clear_keep(rg_current, t);
  const unsigned d = rg_move_convert(t, 0, a, wt->wr_bits, (wt->wr_flags & WR_SIGNED) != 0,
                                     (wt->wr_flags & WR_FLOAT) != 0, (wt->wr_flags & WR_FIXED) != 0);
  snode* n = rg_current;
  n->sn_opr = OPR_EMPTY;
  drop_empty(ln);
  drop_empty(rn);
  if (sn_slot* r = sn_rec(n, d)) {
    // A bit-field store's value (g = 0, s.f = g) keeps the field's width in
    // the copy, as the store's own value does.
    if (r->ss_wreg && wt->wr_bitwidth == wt->wr_bits) {
      r->ss_wreg->wr_bitwidth = wt->wr_bitwidth;
      r->ss_wreg->wr_bitpos = 0;
    }
    chain_value(N, r->ss_wreg);
  }
  hand_on(n, d);
  N->be_state = static_cast<int32_t>(d);
  return n;
}

// The operand of a conversion of an integer to a floating type, made the
// operand's own type.  The conversion reads the operand's sign from its
// work register (from the register's tree for a whole word), which may be
// another value's: the value of *pi = u is u's register, read as unsigned,
// and the value of *pu = s a short's (f = (*pi = u) converted u's value as
// unsigned, d = (*pu = s) as a short), the value of *pu = s.b the signed
// field's.  Otherwise the operand is as is.
unsigned float_conversion_operand(TNODE* a, TNODE* left, unsigned w) {
  const uint32_t to = tw_basic(a->t_type.td_type), from = tw_basic(left->t_type.td_type);
  if (a->t_type.td_decl || (to != BT_FLOAT && to != BT_DOUBLE)) return w;
  if (left->t_type.td_decl || (left->t_type.td_type & TW_BITFIELD) || (from != BT_CHAR && from != BT_INT && from != BT_ENUM))
    return w;
  const sn_slot* r = sn_rec(rg_current, w);
  const workreg* ow = r ? r->ss_wreg.get() : nullptr;
  if (!ow || (ow->wr_flags & (WR_FLOAT | WR_FIXED))) return w;
  // A bit-field's value is extended in its register from the field's width
  // as the field's sign says, whatever the size of the unit it was read from.
  const int obits = ow->wr_bitwidth && ow->wr_bitwidth < 32 ? ow->wr_bitwidth : ow->wr_bits;
  const TNODE* origin = ow->wr_node ? ow->wr_node->tree : nullptr;
  if (origin && (ow->wr_flags & WR_CONVERTED)) origin = origin->t_left ? origin->t_left : origin->t_right;
  if (obits >= 32 && !origin) return w;
  const bool op_signed = obits < 32 ? (ow->wr_flags & WR_SIGNED) != 0 : rg_tree_is_signed(origin) != 0;
  const int bits = rg_tree_bit_size(left);
  const bool sg = rg_tree_is_signed(left) != 0;
  const bool same = obits == bits && op_signed == sg;
  const bool fits = obits < bits && (sg || !op_signed);
  if (same || fits) return w;
  const unsigned d = rg_move_convert(w, 0, left, bits, sg, 0, 0);
  rg_current->sn_opr = OPR_EMPTY;
  return d;
}

// Operator nodes: operands in order, then a node that computes the result.
snode* general(TNODE* a, ENOD* N, int level, int mode) {
  bool right_first = (a->t_flags & EF_DIR) != 0;
  if (a->t_op == tADDR) rg_addr_depth++;
  snode* ln = nullptr;
  snode* rn = nullptr;
  int m = mode == 0 ? 1 : mode;
  TNODE* left = a->t_left;
  TNODE* right = a->t_right;
  // The address of a variable, string or function is a leaf of its own;
  // a return reads only its value (the left child names the function).
  if (a->t_op == tADDR && left && is_leaf(left->t_op)) left = nullptr;
  if (a->t_op == tRETURN) left = nullptr;
  // A comma's left operand is there for its effect alone.
  const int lm = a->t_op == tCOMMA ? 0 : m;
  if (right_first) {
    rn = translate(right, level, a, m);
    ln = translate(left, level, a, lm);
  } else {
    ln = translate(left, level, a, lm);
    rn = translate(right, level, a, m);
  }
  if (a->t_op == tADDR) rg_addr_depth--;
  unsigned w = value_of(ln), t = value_of(rn);
  if (a->t_op == tCONV && w && left) w = float_conversion_operand(a, left, w);
  if (a->t_op == tCOMMA && t && mode)
    if (snode* n = comma_value(a, N, ln, rn, t)) return n;
  unsigned copies = (w && w == t) ? 1 : 0;
  unsigned slot = rg_slot_alloc(copies + 1, N->number, a);
  rg_open_node();
  snode* n = rg_current;
  for (unsigned v : {w, t}) clear_keep(n, v);
  drop_empty(ln);
  drop_empty(rn);
  n->sn_opr = a->t_op;
  n->sn_src = a;
  uint16_t lflags = (a->t_op == tREF || a->t_op == tCREF) ? SS_READ_ADDR : SS_READ;
  if (t) {
    read_operand(n, t, SS_READ);
    n->sn_op2 = static_cast<uint16_t>(t);
  }
  if (w) {
    // Both operands in one slot: the node reads a copy for the left one.
    if (w == t) w = copy_before(n, t, slot, a);
    read_operand(n, w, lflags);
    n->sn_op1 = static_cast<uint16_t>(w);
  }
  if (n->sn_op2 && !n->sn_op1) {
    n->sn_op1 = n->sn_op2;
    n->sn_op2 = 0;
  }
  if (a->t_op == tRETURN && rg_retstruct_sym.se_bword == 1 && n->sn_op1) {
    // A structure result is stored through the hidden pointer in slot 1.
    n->sn_opr = tLREF;
    sn_slot* r = operand_rec(n, 1);
    r->ss_flags |= SS_WRITE_ADDR | SS_HANDON;
    r->ss_uses++;
    n->sn_res = 1;
    N->be_state = -2;
    return n;
  }
  bool leaf = is_leaf(a->t_op) || (a->t_op == tADDR && !w);
  workreg* r = result(n, slot, a, leaf ? SS_WRITE : SS_DEF, leaf ? 0 : WR_PRODUCED);
  if (a == unit_read && a->t_op == tREF && r->wr_bitwidth && r->wr_bitwidth < 32) {
    // The read of a field that the expression goes on to store: the unit
    // stays at its index for the store, and the field is extracted from it.
    r->wr_bitwidth = 0;
    r->wr_flags |= WR_FIELD_UNIT;
    if (sn_slot* u = sn_rec(n, slot)) u->ss_flags |= SS_KEEP;
    unit_slot = slot;
    unit_wreg = r;
    const unsigned d = rg_move_convert(slot, 0, a, r->wr_bits, (r->wr_flags & WR_SIGNED) != 0, 0, 0);
    snode* mv = rg_current->sn_pred;
    rg_current->sn_opr = OPR_EMPTY;
    // The unit stays at its index over the nodes up to the store.
    for (snode* m = mv; m; m = m == rg_current ? nullptr : m->sn_succ) {
      sn_slot* k = operand_rec(m, slot);
      if (k->ss_wreg == r) k->ss_flags |= SS_KEEP;
    }
    sn_slot* fr = sn_rec(mv, d);
    workreg* f = fr ? fr->ss_wreg.get() : nullptr;
    if (f) {
      set_wreg_type(f, a);
      f->wr_flags &= static_cast<uint16_t>(~WR_FIELD_UNIT);
      f->wr_node = N;
      f->wr_tree = a;
      chain_value(N, f);
    }
    hand_on(mv, d);
    N->be_state = static_cast<int32_t>(d);
    return mv;
  }
  chain_value(N, r);
  if (a->t_op == tCOMMA) {
    n->sn_op3 = 0;
    N->be_state = -2;
    return n;
  }
  hand_on(n, slot);
  N->be_state = static_cast<int32_t>(slot);
  return n;
}

snode* translate(TNODE* a, int level, TNODE* parent, int mode) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return translate(a, level, parent, mode); });
  if (!a) return nullptr;
  if (a->t_op == tTOP) {
    rg_mark_memory_ops(a, nullptr);
    snode* start = rg_current;
    while (start && start->sn_opr == OPR_EMPTY && !start->sn_op3 && start->sn_pred) start = start->sn_pred;
    rg_stmt_start = start;
    snode* node = translate(a->t_left, level, a, mode);
    // The value survives until a later statement reads it: flagged where it
    // was handed on and at the statement's last node, from which the next
    // node carries it (a post-increment's old value lies before the nodes
    // of its update).
    if (sn_slot* r = node && node->sn_op3 ? sn_rec(node, node->sn_op3) : nullptr) {
      r->ss_flags |= SS_KEEP;
      sn_slot* last = rg_current != node ? sn_rec(rg_current, node->sn_op3) : nullptr;
      if (last && last->ss_wreg == r->ss_wreg) last->ss_flags |= SS_KEEP;
    }
    rg_flush_post(level);
    // The statement has read its value: the root's user entries go, so that
    // the slots of the statement's values become free again.
    if (ENOD* root = a->t_enod) rg_mark_consumed(root->number, root);
    return node;
  }
  if (a->t_op == tCREF) {
    // The shared read is made (or found) through its owner; the common
    // reference has then used it.
    snode* out = translate(a->t_right, level, parent, mode);
    if (ENOD* c = a->t_enod) rg_mark_consumed(c->number, c);
    return out;
  }
  ENOD* N = a->t_enod;
  if (!N) return nullptr;
  int saved_ctx = access_ctx;
  if ((a->t_op == tLREF || a->t_op == tREF) && !access_ctx) access_ctx = 1;
  if (is_compare(a->t_op) && !access_ctx) access_ctx = 2;
  if (a != N->tree && !N->be_wreg && N->tree && !rg_tree_same(a, N->tree) && deferred) rg_flush_post(level);
  snode* out = nullptr;
  if (N->be_state == -1 && !N->be_wreg) {
    access_ctx = saved_ctx;
    return nullptr;
  }
  if (N->be_state == 0) N->be_state = -1;
  bool again = false;
  int32_t offset = 0;
  if (N->be_wreg) out = reuse(N, a, &again);
  if (again) {
    // The empty node is the current one: the first node general() opens
    // takes it over.
    out = memory_operand(a, &offset) || memory_address(a, &offset) ? memory_load(a, N, offset) : general(a, N, level, mode);
  } else if (!N->be_wreg && hoisted_away(a, N)) {
    access_ctx = saved_ctx;
    return skip_hoisted(a, N, level);
  } else if (!N->be_wreg) {
    if (a->t_op == tRETURN && deferred) rg_flush_post(level);
    bool hoistable = rg_hoist_depth && (N->flags & EN_HOISTABLE);
    bool variant = (N->flags & EN_VARIANT) != 0;
    hoist_open += hoistable;
    variant_open += variant;
    switch (a->t_op) {
      case tPOST:
        out = post_increment(a, N, level, mode);
        break;
      case tANDAND:
      case tOROR:
        out = rg_logic_expr(a, level);
        break;
      case tQUEST:
        out = rg_cond_expr(a, level);
        break;
      case tCALL:
      case tICALL:
        out = call(a, N, level);
        break;
      case tASSIGN:
      case tCOMP:
      case tINIT:
      case tAINIT:
        out = assignment(a, N, level, mode);
        break;
      case tNAME:
        out = variable_read(a, N);
        break;
      default:
        out = memory_operand(a, &offset) || memory_address(a, &offset) ? memory_load(a, N, offset) : general(a, N, level, mode);
        break;
    }
    hoist_open -= hoistable;
    variant_open -= variant;
    if (out && out->sn_opr == OPR_NOP) {
      out->sn_op1 = out->sn_op2 = 0;
      out->sn_res = 0;
    }
    rg_mark_consumed(N->number, N);
    if (rg_depth == N->number) rg_depth++;
  }
  if (N->be_state == -1) N->be_state = -2;
  access_ctx = saved_ctx;
  return out;
}
}  // namespace

snode* rg_pass1_expr(TNODE* a, int level, TNODE* parent, int mode) { return translate(a, level, parent, mode); }

// Addressing-mode marking of a statement's loads and stores: the marks of
// the address arithmetic (rg_mark_address_trees) over the whole tree.
void rg_mark_memory_ops(TNODE* tree, int* result) { rg_mark_address_trees(tree, result); }

// The address split of a memory operand, by the displacement walk: the
// address-of node goes into its cell; a constant that is no address-of (an
// integer, an address constant, a floating constant or a string) is the
// base.
int32_t rg_address_parts(TNODE* address, TNODE** addr_of, TNODE** base) {
  TNODE* b = nullptr;
  TNODE* c = nullptr;
  const int32_t off = rg_address_offset(address, &b, &c);
  if (addr_of) *addr_of = b && b->t_op == tADDR ? b : nullptr;
  if (base) *base = b && b->t_op != tADDR ? b : c;
  return off;
}

void rg_users_copy(ENOD* v, ENOD* target) {
  if (!v || !target || v == target) return;
  for (ENOD_USE* u = v->use_list; u; u = u->next) {
    if (!u->user_number) continue;
    auto* c = static_cast<ENOD_USE*>(mm_alloc(MM_USES, sizeof(ENOD_USE), 1));
    *c = ENOD_USE{target->use_list, u->user, u->user_number};
    target->use_list = c;
    target->pending_users++;
  }
}

void rg_users_free(ENOD* v) {
  if (!v) return;
  // The cells belong to their own pool, gone since pass 1 ended.
  v->use_list = nullptr;
  v->pending_users = 0;
}

// The old value node keeps its own list: its consumption rules still read
// it.  The copies on v are cleared with the originals (clear_entry), so no
// copied entry outlives the read it stands for.
void rg_users_take(workreg* w, ENOD* v) {
  if (!w) return;
  ENOD* old = w->wr_node;
  if (old != v) rg_users_copy(old, v);
  w->wr_node = v;
}

namespace {
// A cleared entry leaves the list: nothing reads an entry whose consumer
// number is 0 but as a root, and a value read in every statement of a long
// function would otherwise be scanned past its whole history at each read.
// Number 0 names no consumer: there is nothing to clear.
bool clear_one(ENOD* operand, ENOD* user, unsigned k) {
  if (!k) return false;
  for (ENOD_USE** p = &operand->use_list; *p; p = &(*p)->next) {
    ENOD_USE* u = *p;
    if (u->user == user && u->user_number == k) {
      operand->pending_users--;
      u->user_number = 0;
      *p = u->next;
      return true;
    }
  }
  return false;
}

// Clears the entry of one read; when the operand's work register was taken
// over by a later value node (rg_users_take), the entry copied there goes
// as well.
bool clear_entry(ENOD* operand, ENOD* user, unsigned k) {
  if (!operand) return false;
  bool found = clear_one(operand, user, k);
  if (found && k && operand->be_wreg) {
    ENOD* holder = operand->be_wreg->wr_node;
    if (holder && holder != operand) clear_one(holder, user, k);
  }
  return found;
}

bool follows(const ENOD* e, bool stores) {
  if (!e) return false;
  return e->op == tPOST || e->op == tASSIGN || e->op == tCOMP || (stores && e->op == tLREF);
}
}  // namespace

bool rg_single_user(const ENOD* v) {
  if (is_leaf(v->op)) return true;
  int n = 0;
  for (const ENOD_USE* u = v->use_list; u; u = u->next)
    if (u->user_number && ++n > 1) return false;
  return true;
}

void rg_mark_consumed(unsigned k, ENOD* v) {
  if (!v || is_leaf(v->op)) return;
  if (v->op == tCLREF || v->op == tCREF) {
    // The shared part is a tree: its value node is the one the reference read.
    ENOD* r = v->right.tree ? v->right.tree->t_enod : nullptr;
    clear_entry(r, v, k);
    if (r && r->op == tPOST) rg_mark_consumed(r->number, r);
    return;
  }
  if ((v->op == tASSIGN || v->op == tCOMP || v->op == tLREF || v->op == tPOST) && rg_pending_uses(v))
    return;
  ENOD* l = v->left;
  ENOD* r = v->right.enod;
  clear_entry(l, v, k);
  if (follows(l, true)) rg_mark_consumed(l->number, l);
  clear_entry(r, v, k);
  if (follows(r, false)) rg_mark_consumed(r->number, r);
}

void rg_defer_post(TNODE* t) {
  // A compound assignment through a pointer reads its target's address
  // twice, once for the store and once for the read (*p++ += 4): the
  // increment is made once.
  for (Deferred* d = deferred; d; d = d->next)
    if (d->tree == t) return;
  auto* d = static_cast<Deferred*>(mm_alloc(MM_FUNCTION, sizeof(Deferred), 1));
  d->tree = t;
  Deferred** tail = &deferred;
  while (*tail) tail = &(*tail)->next;
  *tail = d;
}

void rg_flush_post(int level) {
  while (deferred) {
    Deferred* d = deferred;
    deferred = d->next;
    translate(d->tree->t_right, level, d->tree, 1);
    if (d->tree->t_enod) rg_mark_consumed(d->tree->t_enod->number, d->tree->t_enod);
    mm_free(MM_FUNCTION, sizeof(Deferred), d);
  }
}

int rg_tree_same(const TNODE* a, const TNODE* b) {
  if (a == b) return 1;
  if (!a || !b || a->t_op != b->t_op) return 0;
  switch (a->t_op) {
    case tNAME:
    case tVARDEST:
      return a->t_value.sym == b->t_value.sym;
    case tICON:
      return a->t_value.ival == b->t_value.ival;
    case tFCON:
      return a->t_value.sym == b->t_value.sym;
    default:
      break;
  }
  if (!a->t_left && !a->t_right) return 1;
  return rg_tree_same(a->t_left, b->t_left) && rg_tree_same(a->t_right, b->t_right);
}

int rg_tree_bit_size(const TNODE* t) {
  const bool leaf = t->t_op == tNAME || t->t_op == tVARDEST;
  if (leaf && (t->t_type.td_decl & 3) == DL_ARRAY && t->t_value.sym) {
    int32_t bytes = dc_sizeof_quiet(t->t_value.sym);
    return bytes > 0 ? bytes * 8 : 32;
  }
  if ((t->t_type.td_decl & 3) == DL_PTR) return td_width(t->t_type) > 0 ? td_width(t->t_type) : 32;
  uint32_t bt = tw_basic(t->t_type.td_type);
  if (bt == BT_STRUCT || bt == BT_UNION) {
    // A structure value's size is its tag's, reached through the value
    // symbol that every node of these operators carries.
    static constexpr uint8_t sized[] = {tREF, tLREF, tNAME, tVARDEST, tCALL, tICALL, tCOLON,
                                        tQUEST, tCOMMA, tNAME2, tNAME2DEST, tRETURN};
    bool carries = false;
    for (uint8_t op : sized) carries = carries || t->t_op == op;
    const SYMENT* tag = carries && t->t_value.sym ? t->t_value.sym->se_tag : nullptr;
    int32_t bytes = tag ? dc_sizeof_type(t->t_type, nullptr, tag, 0) : 0;
    if (bytes > 0) return bytes * 8;
  }
  if (t->t_type.td_decl || bt == BT_STRUCT || bt == BT_UNION) {
    int32_t bytes = dc_sizeof_type(t->t_type, nullptr, nullptr, 0);
    return bytes > 0 ? bytes * 8 : 32;
  }
  if (is_compare(t->t_op)) return 2;
  int w = td_width(t->t_type);
  return w > 0 ? w : 32;
}

int rg_tree_is_signed(const TNODE* t) {
  if ((t->t_type.td_decl & 3) == DL_PTR) return 0;
  return !(t->t_type.td_type & TW_UNSIGNED);
}
