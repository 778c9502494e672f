// Common subexpression elimination: every value a function computes gets
// a value node; tree nodes that yield the same value share it.  Values are
// kept in available-expression sets that flow along the list; stores and
// calls advance kill counters against which memory values are checked.
#include "op_cse.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <unordered_set>
#include <vector>

#include "declsup.h"
#include "deep.h"
#include "drv.h"
#include "fe_services.h"
#include "opt.h"
#include "tree.h"

int (*op_same_type_hook)(const TNODE* target, const TNODE* value);
int (*op_same_leaf_hook)(const TNODE* node, const TNODE* candidate);
uint32_t op_value_number = 111;

namespace {

// Two bit-field accesses through one address are one value only when they
// read the same field: the same bit offset (from the tree's own word, or
// when that is 0 from the member symbol) and width.
bool same_field(const TNODE* a, const TNODE* b) {
  uint32_t wa = 0, pa = 0, wb = 0, pb = 0;
  bool fa = dc_tree_bitfield(a, &wa, &pa), fb = dc_tree_bitfield(b, &wb, &pb);
  if (fa != fb) return false;
  if (!fa) return (a->t_bitpos & 0xff) == (b->t_bitpos & 0xff);
  return wa == wb && pa == pb;
}

constexpr int kClasses = 62;
constexpr uint32_t kNeverKilled = 0xFFFF;
constexpr uint32_t kPtrOffset = 0x40;  // tree-node mark of a pointer offset constant
constexpr uint32_t kArrayAlias = 0x400;

uint32_t kill_var[kClasses], kill_static[kClasses], kill_ptr[kClasses], kill_based[kClasses], kill_fixed[kClasses];
ESET* op_cur_set;
FNODE* op_cur_stmt;
FNODE* op_cur_header;
int32_t op_enod_count;
int op_cond_depth;
int op_nocount_depth, op_nouse_depth, op_noheld_depth;
ENOD* g_last_left;
ENOD* g_last_right;
uint32_t g_gen;
// Set copies and merges clear the copy links of the values they walk by
// starting a new generation: a link counts only when the value's copy_gen
// is the current one (values are made with 0, below every generation).
uint32_t copy_gen(const ENOD* e) { return e->walk->copy_gen; }
bool g_prop;   // -Oe
bool g_carry;  // -Oc
bool g_alias;  // -Oa
// Reads through addresses are bound in the map while nothing the map cannot
// follow has happened to one that was bound: a run that meets such a thing
// stops and the function is done again without them (see op_cse).
bool g_bind_reads;
bool g_restart;

bool is_leaf_op(int op) {
  switch (op) {
    case tICON: case tVARDEST: case tNAME: case tNAME2: case tNAME2DEST: case tFCON: case tSTRING: case tSTRING2:
    case tCREF: case tCLREF:
      return true;
    default:
      return false;
  }
}
bool is_read_op(int op) { return op == tNAME || op == tNAME2 || op == tREF; }
bool is_var_read(int op) { return op == tNAME || op == tNAME2; }
bool commutative(int op) {
  return op == tMUL || op == tPLUS || op == tAND || op == tOR || op == tXOR || op == tEQ || op == tNE;
}
// Operators whose value depends on their operands alone.
bool is_pure_op(int op) {
  switch (op) {
    case tEQ: case tNE: case tLT: case tLE: case tGT: case tGE: case tPLUS: case tMINUS: case tMUL: case tDIV:
    case tMOD: case tSHL: case tSHR: case tAND: case tOR: case tXOR: case tNOT: case tCOMPL: case tUMINUS:
    case tCONV: case tADDR:
      return true;
    default:
      return false;
  }
}
// Keys whose values a set may keep in its map of values that never change
// once their expression is done: the leaves (constants, assignment targets,
// addresses of strings), the reads of a variable that nothing assigns, and
// pure operators over such values (a variable's address among them).  Whether a
// value of such a key is bound or kept in the chains is decided when it is
// made (op_new_enod) and when it changes (settle).
bool mapped_key(int op, const ENOD* left) {
  return left ? is_pure_op(op) || (op == tREF && g_bind_reads) : is_leaf_op(op);
}
// A value made for a no_reuse node never meets a lookup for another node,
// nor the other way round: the map keys the two apart.  A read may meet
// either kind (an assignment target looks up its read form), so reads of
// either kind share one key, and only the others are bound.
constexpr int kMapNoReuse = 0x100;
int map_op(int op, bool noreuse) { return op | (noreuse && !is_var_read(op) ? kMapNoReuse : 0); }
int map_op(const ENOD* e) { return map_op(e->op, (e->flags & EN_NOREUSE) != 0); }
// A copy of a no_reuse value made for its next user (a clone) meets the
// lookups of the value it copies, so the map keys a value by the originals
// of its operands, as the hash chains do.
ENOD* original(ENOD* o) { return o && o->walk->alias ? o->walk->alias : o; }
const ENOD* original(const ENOD* o) { return o && o->walk->alias ? o->walk->alias : o; }
uintptr_t left_key(const ENOD* e) { return reinterpret_cast<uintptr_t>(original(e->left)); }
uintptr_t id_key(int op, uintptr_t right) {
  return is_leaf_op(op) ? right : reinterpret_cast<uintptr_t>(original(reinterpret_cast<ENOD*>(right)));
}
uintptr_t id_key(const ENOD* e) { return id_key(e->op, reinterpret_cast<uintptr_t>(e->right.enod)); }
int class_op(int op) { return op >= 0x80 ? 0x80 : op; }
// Values that no lookup returns: every evaluation makes its own.
bool never_shared(int op) {
  switch (class_op(op)) {
    case tTOP: case tCOMP: case tPOST: case tCOMMA: case tPOSTINC: case tPOSTDEC: case tASSIGN: case tCALL: case tICALL:
    case tINIT: case tAINIT: case 0x80:
      return true;
    default:
      return false;
  }
}


// ----------------------------------------------------------------- classes
int type_class(const TNODE* x, uint32_t d) {
  uint32_t tw = x->t_type.td_type;
  uint32_t w = (tw & TW_SHORT) ? 7 : (tw & TW_LONG) ? 9 : (tw & TW_BASIC);
  if (d == 0) return static_cast<int>(w);
  if ((d & 3) == DL_PTR) return static_cast<int>(31 + w);
  return 0;
}

// The class of the pointer at the bottom of a dereference's address (the
// pointee's) when the address is a cast, or -1.  A member's offset may
// stand above the cast, ((struct S *)p)->m, and the folder leaves no cast
// in *((short *)v + 1) with v a void pointer: an address that steps from a
// void or char pointer is a cast as well.
int cast_base_class(const TNODE* t) {
  if ((t->t_op != tREF && t->t_op != tLREF) || !t->t_left) return -1;
  const TNODE* x = t->t_left;
  bool cast = false;
  for (; (x->t_op == tCONV || x->t_op == tPLUS || x->t_op == tMINUS) && x->t_left; x = x->t_left)
    cast |= x->t_op == tCONV;
  const int base = type_class(x, x->t_type.td_decl >> 2);
  return cast || base == BT_VOID || base == BT_CHAR ? base : -1;
}

SYMENT* value_sym(const TNODE* t) { return t ? t->t_value.sym : nullptr; }

TDESC level_type(const TNODE* t) {
  const SYMENT* s = value_sym(t);
  if (!s) return t->t_type;
  return ex_type_of_level(s, t->t_type.td_decl >> 2);
}

bool op_is_restrict(const TNODE* t) {
  if (!t || (t->t_op != tREF && t->t_op != tLREF && t->t_op != tCLREF) || !value_sym(t)) return false;
  return level_type(t).td_type & TW_RESTRICT;
}

bool addr_taken_or_global(const SYMENT* s) { return !s->se_lvar || s->se_lvar->lv_addr; }

uint32_t* table_of_read(const ENOD* e) {
  const TNODE* t = e->tree;
  if (e->op == tREF) {
    switch (op_deref_class(t)) {
      case 1: return kill_based;
      case 2: return kill_fixed;
      default: return kill_ptr;
    }
  }
  const SYMENT* s = value_sym(t);
  if (s && s->se_lvar && !s->se_lvar->lv_addr && (s->se_class & 7) == SC_STATIC) return kill_static;
  return kill_var;
}

void advance(uint32_t* table, int idx) { ++table[idx]; }
void advance_all(uint32_t* table) {
  for (int i = 0; i < kClasses; ++i) ++table[i];
}

bool stores_char(const TNODE* target) {
  return !target->t_type.td_decl && tw_basic(target->t_type.td_type) == BT_CHAR;
}

void op_kill_aggregate(int idx) {
  if (idx == 6 || idx == 8) {
    advance_all(kill_ptr);
    advance_all(kill_based);
    advance_all(kill_fixed);
  }
}

// The kills of a store through an address of class f, for the reads of
// alias class idx.  A pointer that walks through memory (class 1) may walk
// through an address-taken variable too (char *p = (char *)&x): it ends the
// variable reads of its class.
void kill_deref(int idx, int f) {
  op_kill_aggregate(idx);
  if (f != 2) advance(kill_var, idx);
  advance(kill_ptr, idx);
  advance(kill_based, idx);
  if (f != 2) advance(kill_fixed, idx);
}

bool op_enod_valid(const ENOD* e) {
  if (!e) return true;
  if (e->op == tNAME || e->op == tNAME2 || e->op == tREF) {
    if (!e->tree) return false;
    return table_of_read(e)[op_alias_class(e->tree)] <= e->walk->stamp;
  }
  return e->walk->stamp == 0;
}

uint32_t op_stamp(const ENOD* e) {
  const TNODE* t = e->tree;
  int idx = op_alias_class(t);
  uint32_t st;
  if (e->op == tREF) {
    st = op_is_restrict(t) ? kNeverKilled : table_of_read(e)[idx];
  } else {
    const SYMENT* s = value_sym(t);
    if (!s || addr_taken_or_global(s)) st = kill_var[idx];
    else if ((s->se_class & 7) == SC_STATIC) st = kill_static[idx];
    else st = kNeverKilled;
  }
  if (value_sym(t) && ((level_type(t).td_type & TW_VOLATILE) || ex_volatile_value(value_sym(t), t->t_type.td_decl))) st = 0;
  return st;
}

// ----------------------------------------------------------------- sets
// A set's hash chains: ESET_CHAINS of them, of which a set made at every
// label and loop head of a long function uses few, so only the heads in use
// are kept, in a small open-addressed table from the heap that lasts for the
// run.  Which values share a chain is as with a full array of
// heads (a lookup can meet a value of another key through a clone's alias).
// Each set has one entry in the table; a set's heads that grow replace it.
std::vector<std::unique_ptr<ESET_CHAIN[]>> g_heads;

uint32_t g_clock;                  // orders set births, map bindings and unavailability
uint32_t g_owner;                  // owner numbers of leaf-map nodes
std::vector<ENOD*> g_unavailable;  // leaf values given flag 0x20, in clock order

uint32_t tick() { return ++g_clock; }

constexpr uint32_t kFirstHeads = 16;

ESET* op_new_eset() {
  auto* set = static_cast<ESET*>(mm_alloc(MM_FUNCTION, sizeof(ESET), 1));
  set->capacity = kFirstHeads;
  set->fan = 1;
  set->heads_at = static_cast<uint32_t>(g_heads.size());
  g_heads.emplace_back(new ESET_CHAIN[set->capacity]());
  set->heads = g_heads.back().get();
  set->owner = ++g_owner;
  set->born = tick();
  return set;
}

// Keys are kept modulo a multiple of every count of chains a set can have.
constexpr uint32_t kMaxFan = 1u << 22;
constexpr uint64_t kKeyRange = uint64_t{ESET_CHAINS} * kMaxFan;

// An assignment target's value made for a no_reuse node is never met by a
// lookup for another node, nor the other way round (see candidate()): the
// two kinds of a target key go to different chains, so that the reads of a
// variable assigned thousands of times by compound assignments (each target
// a no_reuse value of one key) do not walk all of those targets.
constexpr uint64_t kNoReuseKey = 0x9E3779B1u;
bool split_noreuse(int op) { return op == tVARDEST || op == tNAME2DEST; }

unsigned op_hash(int op, ENOD* left, uintptr_t right, bool noreuse) {
  uintptr_t l = 0;
  if (left) {
    if (left->walk->alias) left = left->walk->alias;
    l = reinterpret_cast<uintptr_t>(left);
    if (!is_leaf_op(op) && right) {
      ENOD* r = reinterpret_cast<ENOD*>(right);
      if (r->walk->alias) right = reinterpret_cast<uintptr_t>(r->walk->alias);
    }
  }
  uint64_t h = static_cast<uint64_t>(static_cast<uint32_t>(op)) + (l >> 3) + (right >> 3) + right;
  if (noreuse && split_noreuse(op)) h += kNoReuseKey;
  return static_cast<unsigned>(h % kKeyRange);
}

// The chain of a key in the set.  Each count of chains divides the next, so
// the values of one chain stay in one chain, in their order, when the chains
// double: a lookup meets the values of its key as it did before.
unsigned chain_of(const ESET* set, unsigned key) { return key % (ESET_CHAINS * set->fan); }

ESET_CHAIN* find_head(const ESET* set, unsigned b) {
  uint32_t mask = set->capacity - 1;
  for (uint32_t k = (b * 0x9E3779B1u) & mask;; k = (k + 1) & mask) {
    ESET_CHAIN* c = &set->heads[k];
    if (c->bucket == b + 1 || c->bucket == 0) return c;
  }
}

// The head of the chain of a key, null when the set has none.
ENOD* chain_head(const ESET* set, unsigned key) {
  ESET_CHAIN* c = find_head(set, chain_of(set, key));
  return c->bucket ? c->head : nullptr;
}

// The head cell of chain b, made when missing.
ENOD** head_cell(ESET* set, unsigned b) {
  ESET_CHAIN* c = find_head(set, b);
  if (c->bucket) return &c->head;
  if (2 * (set->used + 1) > set->capacity) {
    std::unique_ptr<ESET_CHAIN[]> old = std::move(g_heads[set->heads_at]);
    uint32_t old_n = set->capacity;
    set->capacity *= 2;
    g_heads[set->heads_at].reset(new ESET_CHAIN[set->capacity]());
    set->heads = g_heads[set->heads_at].get();
    for (uint32_t k = 0; k < old_n; ++k)
      if (old[k].bucket) *find_head(set, old[k].bucket - 1) = old[k];
    c = find_head(set, b);
  }
  ++set->used;
  c->bucket = b + 1;
  return &c->head;
}

ENOD** chain_cell(ESET* set, unsigned key) { return head_cell(set, chain_of(set, key)); }

// Twice the chains: each chain's values go to their new chains in order (a
// straight run of thousands of statements keeps one set, whose chains grew
// long).
void split_chains(ESET* set) {
  std::unique_ptr<ESET_CHAIN[]> old = std::move(g_heads[set->heads_at]);
  uint32_t old_n = set->capacity;
  set->fan *= 2;
  set->used = 0;
  g_heads[set->heads_at].reset(new ESET_CHAIN[set->capacity]());
  set->heads = g_heads[set->heads_at].get();
  std::vector<ENOD*> chain;
  for (uint32_t k = 0; k < old_n; ++k) {
    if (!old[k].bucket) continue;
    chain.clear();
    for (ENOD* e = old[k].head; e; e = e->walk->chain) chain.push_back(e);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      ENOD** head = chain_cell(set, (*it)->walk->chain_key);
      (*it)->walk->chain = *head;
      *head = *it;
    }
  }
}

bool is_noreuse(const ENOD* e) { return (e->flags & EN_NOREUSE) != 0; }

// Values given back by sets the walk has left, for new values to take.  A
// proxy (a copy's or a map key's stand-in for a value of another set) is
// never what a lookup returns, nor any value's operand, held value, alias
// or representative: only its own set's lists reach it, unless it was once
// bound in the set's map, which copies of the set share.  Once the walk
// leaves a set for good its other proxies are garbage; a function of
// thousands of ifs copies hundreds of values at each.
std::vector<ENOD*> g_spare;

// The walk leaves s and never comes back to it: no label still to come
// merges into it (a forward jump's label is merged into before the walk
// reaches it, and loop heads take copies).
void op_free_eset(ESET* s) {
  if (!s) return;
  for (ENOD* e = s->first; e; e = e->walk->next)
    if (e->walk->proxy && e->walk->map_key == 0) g_spare.push_back(e);
  s->first = s->last = nullptr;
}

// Reads of variables in memory (globals, statics, locals whose address is
// taken) and floating constants, leaves the walk meets as it meets reads,
// are counted on the reach clock: such a read is
// reused only while fewer than kReach of them were met since it was last
// met, and a read further back is loaded again.  A load costs one
// instruction; a read kept for reuse far on holds a register (or a spill
// slot) all the way, and a function over hundreds of globals would keep
// every one of them live from its first read to its last.  32 is a
// decision of ours: a data register file of 16 holds no more of them at
// once, so a read met further back would come from a spill slot anyway.
constexpr uint32_t kReach = 32;
uint32_t g_reach;
bool g_walking;  // the walk proper (statement), not a look-ahead, copy or merge
bool memory_read(int op, const TNODE* t) {
  if (op == tFCON) return true;
  if (!is_var_read(op) || !t) return false;
  const SYMENT* s = t->t_value.sym;
  return s && (addr_taken_or_global(s) || (s->se_class & 7) == SC_STATIC);
}

void push_chain(ESET* set, ENOD* e, int op, ENOD* left, uintptr_t right) {
  e->walk->chain_key = op_hash(op, left, right, is_noreuse(e));
  ENOD** head = chain_cell(set, e->walk->chain_key);
  e->walk->chain = *head;
  *head = e;
  if (++set->members > 4 * ESET_CHAINS * set->fan && set->fan < kMaxFan) split_chains(set);
}

ENOD* end_of_repr(ENOD* e) {
  int guard = 0;
  while (e && e->walk->repr && guard++ < 100000) e = e->walk->repr;
  return e;
}

// The value a lookup that meets e returns (without the lookup's updates).
ENOD* chain_end(ENOD* e) {
  e = end_of_repr(e);
  int guard = 0;
  while (e->walk->alias && guard++ < 100000) e = e->walk->alias;
  return e;
}

// Whether a binding of the set's map stands for a member of the set.
bool present(const ESET* set, const LM_LEAF* l) {
  if (l->ins > set->born) return true;
  const ENOD* x = chain_end(l->entry);
  return !(x->flags & EN_UNAVAILABLE) || x->walk->unavail_at > set->born;
}

// Variables that some statement of the function assigns: their reads take
// the values propagated into them.  The reads of the others change only by
// the kill counters.
std::unordered_set<const SYMENT*> g_assigned;

void note_assigned(const TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { note_assigned(t); });
  for (; t; t = t->t_left) {
    if (t->t_op == tVARDEST || t->t_op == tNAME2DEST) g_assigned.insert(t->t_value.sym);
    if (t->t_op != tCREF && t->t_op != tCLREF) note_assigned(t->t_right);
  }
}

void note_assigned(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'H': case 'e': case 'f': case 's': case 't':
        note_assigned(n->f_tree.tree);
        break;
      case 'L': case 'b':
        note_assigned(n->f_target.node);
        break;
      default:
        break;
    }
  }
}

// A value may be bound in the map while lookups that meet it return a
// valid, available value of its own that nothing changes but a kill: for a
// read, one of a variable that nothing assigns, made for a node that may be
// reused, or a read through an address that holds no propagated value and
// stands for no other value.
bool mappable(ENOD* e) {
  ENOD* r = end_of_repr(e);
  if (r->walk->alias || (r->flags & EN_UNAVAILABLE)) return false;
  if (r->op == tREF)
    return r == e && !r->walk->held && !(r->flags & EN_NOREUSE) && r->walk->stamp != 0 && op_enod_valid(r);
  if (!is_var_read(r->op)) return r->walk->stamp == 0;
  const SYMENT* s = r->tree ? value_sym(r->tree) : nullptr;
  return s && !g_assigned.count(s) && !r->walk->held && !(r->flags & EN_NOREUSE) && r->walk->stamp != 0 && op_enod_valid(r);
}

// A bound read that a kill has ended: lookups never return it again, and
// the value made in its place takes its binding.
bool ended_read(const ENOD* e) { return (is_var_read(e->op) || e->op == tREF) && !e->walk->alias && !op_enod_valid(e); }

// A read through an address that was bound may be bound in other sets
// too, where a copy of it would have stood: it must keep no representative
// and no propagated value there.  When one would get either, the run
// starts again without binding such reads.
bool shared_read(const ENOD* e) { return e->op == tREF && e->walk->map_key != 0; }

// Whether the set's map binds o itself, where it stands for a member.
bool bound_in(const ESET* set, const ENOD* o) {
  if (!o || o->walk->alias) return false;
  LM_LEAF* l = lm_find(set->lmap, map_op(o), id_key(o), left_key(o));
  return l && l->entry == o && present(set, l);
}

// A value that no lookup returns and that was propagated into a variable
// (a call's result assigned to it) stands for itself in every set copy and
// merge: pure operators over it may be bound as over a bound value.
bool fixed_operand(const ENOD* o) {
  return o && !o->walk->alias && (o->flags & EN_PROPAGATED) && never_shared(o->op) &&
         !((o->flags & EN_NOREUSE) && o->walk->uses == 1 && op_nouse_depth == 0);
}

// Whether a new value of a mapped key may be bound: a leaf always, a read
// when it is one of a variable that nothing assigns (its stamp is checked
// once it is set, by settle), a pure operator when its operands, or the
// values they are clones of, are bound, or when they are fixed.
bool bindable(const ESET* set, int op, const ENOD* left, uintptr_t right, const TNODE* t, uint8_t flags) {
  if (is_var_read(op)) {
    const SYMENT* s = t ? value_sym(t) : nullptr;
    return s && !(flags & EN_NOREUSE) && !g_assigned.count(s);
  }
  if (!left) return true;
  auto fits = [set](const ENOD* o) { return bound_in(set, original(o)) || fixed_operand(o); };
  if (op == tREF) return !(flags & EN_NOREUSE) && fits(left);
  return fits(left) && (!right || fits(reinterpret_cast<const ENOD*>(right)));
}

void push_chain(ESET* set, ENOD* e) { push_chain(set, e, e->op, e->left, reinterpret_cast<uintptr_t>(e->right.enod)); }

bool op_same_decl(uint32_t a, uint32_t b) {
  if (a == b) return true;
  // a pointer to an array counts as a pointer to its element
  auto norm = [](uint32_t d) { return ((d & 3) == DL_PTR && ((d >> 2) & 3) == DL_ARRAY) ? (DL_PTR | (d >> 4 << 2)) : d; };
  return norm(a) == norm(b);
}

bool type_match(const TNODE* t, const TNODE* c, uint32_t mask) {
  bool words = ((t->t_type.td_type ^ c->t_type.td_type) & mask) == 0 || (t->t_flags & kPtrOffset);
  if (words && ((t->t_flags ^ c->t_flags) & kPtrOffset) == 0 && (!t->t_type.td_decl || t->t_type.td_mem == c->t_type.td_mem) &&
      op_same_decl(t->t_type.td_decl, c->t_type.td_decl))
    return true;
  return op_same_leaf_hook && op_same_leaf_hook(t, c);
}

// A load of fewer than 32 bits (a bit-field among them) fills the register
// by the signedness of its type: the signed and the unsigned reads of one
// place (two members of a union) are two values.
bool widened_by_sign(const TNODE* t) {
  if (t->t_type.td_decl) return false;
  const uint32_t tw = t->t_type.td_type;
  return (tw & TW_BITFIELD) || ac_type_size(tw, t->t_type.td_mem, t->t_type.td_cw) < 4;
}

bool candidate(const ENOD* c, const TNODE* t, ENOD* left, int op, uintptr_t right, bool leafy, uint32_t mask) {
  if (c->op != op) return false;
  if (!(c->left == left || (c->left && left && c->left->walk->alias == left))) return false;
  uintptr_t cr = reinterpret_cast<uintptr_t>(c->right.enod);
  if (!(cr == right || (!leafy && c->left && right && cr && c->right.enod->walk->alias == reinterpret_cast<ENOD*>(right))))
    return false;
  bool nr = (t->t_flags & EF_NOREUSE) != 0;
  bool read_by_assign = (op == tNAME && t->t_op == tVARDEST) || (op == tREF && t->t_op == tLREF) ||
                        (op == tNAME2 && t->t_op == tNAME2DEST);
  if (((c->flags & EN_NOREUSE) != 0) != nr && !read_by_assign) return false;
  if (!c->tree) return false;
  if ((op == tREF || op == tLREF || op == tCLREF) && (t->t_type.td_type & TW_BITFIELD) && !same_field(c->tree, t))
    return false;
  if (op == tICON && c->tree->t_value.ival != t->t_value.ival) return false;
  // A store looking up its read form still meets a read of either
  // signedness: the store changes both.
  if (is_read_op(op) && !read_by_assign && ((t->t_type.td_type ^ c->tree->t_type.td_type) & TW_UNSIGNED) &&
      (widened_by_sign(t) || widened_by_sign(c->tree)))
    return false;
  return type_match(t, c->tree, mask);
}

// The type bits that a lookup of op for t compares; false when such a
// lookup never matches.
bool lookup_mask(int op, const TNODE* t, uint32_t* mask) {
  int cop = class_op(op);
  if (never_shared(op)) return false;
  if (cop == tCONV || cop == tDIV || cop == tMOD || cop == tSHR) {
    *mask = ~0u;
  } else if (commutative(cop)) {
    *mask = ~TW_UNSIGNED;
  } else {
    if (t->t_flags & EF_NOCSE) return false;
    *mask = ~TW_UNSIGNED;
  }
  return true;
}

ENOD* op_lookup(ESET* set, const TNODE* t, ENOD* left, int op, uintptr_t right) {
  if (!set) return nullptr;
  uint32_t mask;
  if (!lookup_mask(op, t, &mask)) return nullptr;
  if (commutative(class_op(op))) {
    ENOD* r = reinterpret_cast<ENOD*>(right);
    if (left && r && r->walk->value_number < left->walk->value_number) {
      right = reinterpret_cast<uintptr_t>(left);
      left = r;
    }
  }
  bool leafy = is_leaf_op(op);
  ENOD* match = nullptr;
  for (ENOD* c = chain_head(set, op_hash(op, left, right, (t->t_flags & EF_NOREUSE) != 0)); c; c = c->walk->chain) {
    if (candidate(c, t, left, op, right, leafy, mask)) {
      match = c;
      break;
    }
  }
  // A key is either in the chains or bound in the map, never in both, but
  // for the clones of a bound value, which keep to the chains and lead to it.
  if (!match && mapped_key(op, left)) {
    LM_LEAF* l = lm_find(set->lmap, map_op(op, (t->t_flags & EF_NOREUSE) != 0), id_key(op, right),
                         reinterpret_cast<uintptr_t>(original(left)));
    // A lookup over a clone meets only the value made over that clone, in
    // the set that made it: a copy of the set carries the value over the
    // clone's original.
    bool over_clone = (left && left->walk->alias) || (!leafy && right && reinterpret_cast<ENOD*>(right)->walk->alias);
    if (l && present(set, l) && (!over_clone || l->entry->walk->home == set) &&
        candidate(l->entry, t, left, op, right, leafy, mask))
      match = l->entry;
  }
  if (!match) return nullptr;
  ENOD* e = match;
  int guard = 0;
  while (e->walk->repr && guard++ < 100000) {
    ENOD* nx = e->walk->repr;
    if (nx->walk->held != e->walk->held) {
      nx->walk->held = nullptr;
      nx->walk->stamp = 0;
    }
    e = nx;
  }
  if (match != e) match->walk->repr = e;
  guard = 0;
  while (e->walk->alias && guard++ < 100000) e = e->walk->alias;
  return e;
}

// Whether a copy of the set carries the clone c as the value it was made
// from, so that a value over c stands for itself in the copy as a value over
// a bound operand does: c is a clone of a bound leaf or of a bound value of
// one operand carried the same way, the original has no representative, and
// a lookup made for c's tree node meets the original.
bool carried_as_original(const ESET* set, const ENOD* c) {
  const ENOD* r = c->walk->alias;
  const TNODE* t = c->tree;
  if (!t || r->walk->repr || r->op != c->op || !bound_in(set, r)) return false;
  if (!is_leaf_op(r->op) && r->right.enod) return false;
  if (c->left) {
    const ENOD* o = c->left;
    if (original(o) != original(r->left)) return false;
    if (o->walk->alias ? !carried_as_original(set, o) : (o->walk->repr || !bound_in(set, o))) return false;
  }
  if (map_op(c->op, (t->t_flags & EF_NOREUSE) != 0) != r->walk->map_key) return false;
  uint32_t mask;
  return lookup_mask(r->op, t, &mask) &&
         candidate(r, t, r->left, r->op, reinterpret_cast<uintptr_t>(r->right.enod), is_leaf_op(r->op), mask);
}

ENOD* alias_root(ENOD* e) {
  int guard = 0;
  while (e && e->walk->alias && guard++ < 100000) e = e->walk->alias;
  return e;
}

// A store through an address ends every value read through it, also those
// whose address is another copy of the same value: an address used once
// and marked EN_NOREUSE is cloned for its next user, so the store's address
// and the earlier read's may be two copies that op_lookup() does not pair.
void end_reads_through(ESET* set, const TNODE* target, ENOD* left, int read_op, uintptr_t right) {
  ENOD* root = alias_root(left);
  if (!set || !root) return;
  bool field = (target->t_type.td_type & TW_BITFIELD) != 0;
  for (ENOD* c = chain_head(set, op_hash(read_op, root, right, false)); c; c = c->walk->chain) {
    if (c->op != read_op || alias_root(c->left) != root || !c->tree) continue;
    uintptr_t cr = reinterpret_cast<uintptr_t>(c->right.enod);
    if (cr != right && alias_root(c->right.enod) != alias_root(reinterpret_cast<ENOD*>(right))) continue;
    if (field && (c->tree->t_type.td_type & TW_BITFIELD) && !same_field(c->tree, target)) continue;
    int guard = 0;
    for (ENOD* e = c; e && guard++ < 100000; e = e->walk->repr ? e->walk->repr : e->walk->alias) e->walk->stamp = 0;
  }
  // The read the map binds for the address (it has neither representative
  // nor alias).
  if (!mapped_key(read_op, root)) return;
  LM_LEAF* l = lm_find(set->lmap, read_op, id_key(read_op, right), reinterpret_cast<uintptr_t>(root));
  if (!l || !present(set, l)) return;
  ENOD* c = l->entry;
  uintptr_t cr = reinterpret_cast<uintptr_t>(c->right.enod);
  if (c->op != read_op || !c->tree) return;
  if (cr != right && alias_root(c->right.enod) != alias_root(reinterpret_cast<ENOD*>(right))) return;
  if (field && (c->tree->t_type.td_type & TW_BITFIELD) && !same_field(c->tree, target)) return;
  c->walk->stamp = 0;
}

// flags: the value's no_reuse mark, set before it joins the chains.
ENOD* op_new_enod(ESET* set, int op, ENOD* left, uintptr_t right, TNODE* t, uint8_t flags, bool chain_only = false);

// Whether a member of the chains has the key or meets its lookups (through
// a copy of an operand).
bool key_in_chain(ESET* set, int kop, ENOD* left, uintptr_t id) {
  bool leafy = is_leaf_op(kop & 0xff);
  for (ENOD* c = chain_head(set, op_hash(kop & 0xff, left, id, (kop & kMapNoReuse) != 0)); c; c = c->walk->chain) {
    if (map_op(c) != kop || !(c->left == left || (c->left && left && c->left->walk->alias == left))) continue;
    uintptr_t cr = reinterpret_cast<uintptr_t>(c->right.enod);
    if (cr == id || (!leafy && c->left && id && cr && reinterpret_cast<uintptr_t>(c->right.enod->walk->alias) == id)) return true;
  }
  return false;
}

// A mapped key about to get a second member: the member the map binds moves
// to the chains, itself when the set made it, else as a proxy of it.
void unmap_key(ESET* set, int kop, ENOD* left, uintptr_t id) {
  int op = kop & 0xff;
  uintptr_t lk = reinterpret_cast<uintptr_t>(left);
  LM_LEAF* l = lm_find(set->lmap, kop, id, lk);
  if (!l) return;
  ENOD* r = l->entry;
  bool ended = ended_read(end_of_repr(r));
  bool here = present(set, l) && !ended;
  set->lmap = lm_erase(set->lmap, set->owner, kop, id, lk);
  if (ended && r->walk->home == set) {
    r->walk->in_map = false;
    r->walk->dropped = true;
  }
  if (!here) return;
  if (r->walk->home == set) {
    r->walk->in_map = false;
    push_chain(set, r);
    return;
  }
  ENOD* last = set->last;
  ++op_nocount_depth, ++op_nouse_depth;
  ENOD* p = op_new_enod(set, op, left, id, r->tree, r->flags & EN_NOREUSE, true);
  --op_nocount_depth, --op_nouse_depth;
  p->tree = r->tree;
  p->walk->stamp = r->walk->stamp;
  p->walk->held = r->walk->held;
  p->flags |= r->flags & (EN_NOREUSE | EN_UNAVAILABLE);
  p->walk->repr = r;
  p->walk->proxy = true;
  // The proxy takes the place a copy would have given it: among the members
  // in the order their values were made.
  uint32_t age = end_of_repr(r)->walk->made;
  ENOD* before = nullptr;
  for (ENOD* x = set->first; x != p && end_of_repr(x)->walk->made < age; x = x->walk->next) before = x;
  if (before == last) return;  // already in place, at the end
  if (last) last->walk->next = nullptr;
  else set->first = nullptr;
  set->last = last;
  if (before) {
    p->walk->next = before->walk->next;
    before->walk->next = p;
  } else {
    p->walk->next = set->first;
    set->first = p;
  }
}

// A member bound in the map whose value a later change made invalid or
// shared moves to the chains.
void settle(ESET* set, ENOD* e) {
  if (!e->walk->in_map || (mappable(e) && e->walk->map_key == map_op(e))) return;
  set->lmap = lm_erase(set->lmap, set->owner, e->walk->map_key, id_key(e), left_key(e));
  e->walk->in_map = false;
  if (e->walk->map_key != map_op(e)) unmap_key(set, map_op(e), original(e->left), id_key(e));
  push_chain(set, e);
}

ENOD* clone(ESET* set, ENOD* e, TNODE* t, bool second) {
  while (e->walk->alias) e = e->walk->alias;
  auto root = [](ENOD* v) {
    while (v && v->walk->alias) v = v->walk->alias;
    return v;
  };
  TNODE* child = nullptr;
  if (!second && t->t_left && root(t->t_left->t_enod) == e) child = t->t_left;
  if (!child && t->t_right && t->t_op != tCREF && t->t_op != tCLREF && root(t->t_right->t_enod) == e) child = t->t_right;
  if (!child) return e;  // no operand of t yields the value: it is used as it is
  // The clone keeps to the chains and leaves e where it is: a lookup that
  // meets it returns e.
  ENOD* c = op_new_enod(set, e->op, e->left, reinterpret_cast<uintptr_t>(e->right.enod), child,
                     (child->t_flags & EF_NOREUSE) ? EN_NOREUSE : 0, true);
  c->tree = child;
  child->t_enod = c;
  c->walk->alias = e;
  c->walk->held = e->walk->held;
  settle(set, c);
  return c;
}

ENOD* op_new_enod(ESET* set, int op, ENOD* left, uintptr_t right, TNODE* t, uint8_t flags, bool chain_only) {
  bool leafy = is_leaf_op(op);
  if (commutative(class_op(op)) && left && right &&
      reinterpret_cast<ENOD*>(right)->walk->value_number < left->walk->value_number) {
    ENOD* r = reinterpret_cast<ENOD*>(right);
    right = reinterpret_cast<uintptr_t>(left);
    left = r;
  }
  bool mapped = mapped_key(op, left);
  // The no_reuse mark the value gets from the node it is made for.
  int kop = map_op(op, t && (t->t_flags & EF_NOREUSE) && t->t_op == op);
  // The key as the map holds it: by the originals of the operands.
  ENOD* root = original(left);
  uintptr_t rroot = id_key(op, right);
  // The bound member of the key goes to the chains.
  if (mapped && !chain_only) unmap_key(set, kop, root, rroot);
  ENOD* e;
  if (!g_spare.empty()) {
    e = g_spare.back();
    g_spare.pop_back();
    ENOD_WALK* w = e->walk;
    *w = ENOD_WALK{};
    *e = ENOD{};
    e->walk = w;
  } else {
    e = static_cast<ENOD*>(mm_alloc(MM_FUNCTION, sizeof(ENOD), 1));
    e->walk = static_cast<ENOD_WALK*>(mm_alloc(MM_PROPAGATION, sizeof(ENOD_WALK), 1));
  }
  e->walk->value_number = op_value_number++;
  e->walk->stmt = op_cur_stmt;
  e->walk->home = set;
  e->walk->made = tick();
  e->flags = flags;
  if (mapped && !chain_only && bindable(set, op, left, right, t, flags) && !key_in_chain(set, kop, root, rroot)) {
    set->lmap = lm_insert(set->lmap, set->owner, kop, rroot, e, tick(), reinterpret_cast<uintptr_t>(root));
    e->walk->in_map = true;
    e->walk->map_key = static_cast<uint16_t>(kop);
  } else {
    push_chain(set, e, op, left, right);
  }
  if (set->last) set->last->walk->next = e;
  else set->first = e;
  set->last = e;
  if (op_nouse_depth == 0) {
    if (left) {
      if ((left->flags & EN_NOREUSE) && left->walk->uses == 1) left = clone(set, left, t, false);
      ++left->walk->uses;
    }
    if (!leafy && right) {
      ENOD* r = reinterpret_cast<ENOD*>(right);
      if ((r->flags & EN_NOREUSE) && r->walk->uses == 1) r = clone(set, r, t, true);
      ++r->walk->uses;
      right = reinterpret_cast<uintptr_t>(r);
    }
  }
  e->op = static_cast<uint8_t>(op);
  e->left = left;
  e->right.enod = reinterpret_cast<ENOD*>(right);
  // A value over a clone that a copy of the set would not carry as its
  // original keeps to the chains.
  if (e->walk->in_map) {
    auto carried = [set](const ENOD* o) { return !o || !o->walk->alias || carried_as_original(set, o); };
    if (!carried(left) || (!leafy && !carried(reinterpret_cast<ENOD*>(right)))) {
      set->lmap = lm_erase(set->lmap, set->owner, e->walk->map_key, rroot, reinterpret_cast<uintptr_t>(root));
      e->walk->in_map = false;
      push_chain(set, e);
    }
  }
  if (op_nocount_depth == 0) ++op_enod_count;
  return e;
}

// A value made here is no_reuse when t is a no_reuse node of the operator,
// or when extra says so (a copy of a no_reuse value).
ENOD* op_enter(ESET* set, TNODE* t, ENOD* left, int op, uintptr_t right, bool make, uint8_t extra = 0) {
  const bool reach = g_walking && memory_read(op, t);
  if (reach) ++g_reach;
  ENOD* w = op_lookup(set, t, left, op, right);
  if (w && !(w->flags & EN_UNAVAILABLE) && op_enod_valid(w) && !(reach && g_reach - w->walk->touched > kReach)) {
    if (reach) w->walk->touched = g_reach;
    if (!w->walk->held || op_noheld_depth) return w;
    if (!(t->t_flags & EF_NOPROP)) return w->walk->held;
    w->walk->stamp = 0;
  }
  if (!make) return nullptr;
  bool nr = (t->t_flags & EF_NOREUSE) && t->t_op == op;
  ENOD* e = op_new_enod(set, op, left, right, t, static_cast<uint8_t>((nr ? EN_NOREUSE : 0) | extra));
  if (reach) e->walk->touched = g_reach;
  return e;
}

// A value propagated into a variable stands for itself in a copy of a set
// only while a read of the set still gives it: once every variable that held
// it has been given another value, no lookup can meet a value over it again,
// and carrying those values from copy to copy would make every copy as large
// as the function so far.  Each copy first marks the values its set's reads
// give.
uint32_t g_hold_gen;

void mark_held(ESET* s) {
  ++g_hold_gen;
  for (ENOD* e = s->first; e; e = e->walk->next) {
    if (e->walk->in_map || e->walk->dropped || !e->walk->held || !e->tree || !is_read_op(e->op)) continue;
    ENOD* w = op_lookup(s, e->tree, e->left, e->op, reinterpret_cast<uintptr_t>(e->right.enod));
    if (w && w->walk->held && !(w->flags & EN_UNAVAILABLE) && op_enod_valid(w)) {
      w->walk->held->walk->held_gen = g_hold_gen;
      alias_root(w->walk->held)->walk->held_gen = g_hold_gen;
    }
  }
}

// The counters of hardware loops read in the loops the walk is in, and
// those of the loops it has left.  A counter is named only by its loop's
// initialisation and test: past its loop no lookup meets a read of it, nor
// a value over one, and a copy of the set leaves them behind (kept, one
// per loop, a function of thousands of counted loops copied all of them at
// each loop's head).
std::vector<const SYMENT*> g_counters_met;
std::unordered_set<const SYMENT*> g_counters_left;

bool stands_for_itself(ENOD* v) {
  return (v->flags & EN_PROPAGATED) && (v->walk->held_gen == g_hold_gen || alias_root(v)->walk->held_gen == g_hold_gen);
}

// Carries a value of s into the new set n (proxies refer to their originals).
ENOD* op_copy_enod(ESET* s, ESET* n, ENOD* e) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return op_copy_enod(s, n, e); });
  if (copy_gen(e) == g_gen && e->walk->copy) return e->walk->copy;
  if (is_var_read(e->op) && g_counters_left.count(e->right.sym)) return nullptr;
  ENOD* l = nullptr;
  uintptr_t r = reinterpret_cast<uintptr_t>(e->right.enod);
  if (e->left) {
    l = op_copy_enod(s, n, e->left);
    if (!l) {
      if (!stands_for_itself(e->left)) return nullptr;
      l = e->left;
    }
  }
  if (!is_leaf_op(e->op) && e->right.enod) {
    ENOD* rr = op_copy_enod(s, n, e->right.enod);
    if (!rr) {
      if (!stands_for_itself(e->right.enod)) return nullptr;
      rr = e->right.enod;
    }
    r = reinterpret_cast<uintptr_t>(rr);
  }
  if (!e->tree) return nullptr;
  ENOD* now = op_enter(s, e->tree, l, e->op, r, false);
  if (!now) return nullptr;
  // A read stands for its variable only while a read of it in s still gives
  // its value: once the variable was assigned, the key gives the new read,
  // and the copy would make the values over the old read stand for values
  // over the new one.
  if (is_read_op(e->op) && now != chain_end(e)) return nullptr;
  ENOD* a = op_enter(n, e->tree, l, e->op, r, true, e->flags & EN_NOREUSE);
  ENOD* result;
  if (a->tree) {
    result = a->walk->repr ? a->walk->repr : a;
  } else {
    a->tree = e->tree;
    a->walk->stamp = e->walk->stamp;
    a->walk->held = e->walk->held;
    a->flags |= e->flags & (EN_NOREUSE | EN_UNAVAILABLE);
    a->walk->repr = end_of_repr(e);
    a->walk->proxy = true;
    settle(n, a);
    result = e;
  }
  e->walk->copy = result;
  e->walk->copy_gen = g_gen;
  return result;
}

ESET* op_copy_eset(ESET* s) {
  ESET* n = op_new_eset();
  if (!s) return n;
  s->shared_at = n->born;
  // The leaf values come with the map; from now on neither set changes the
  // nodes they share.
  n->lmap = s->lmap;
  s->owner = ++g_owner;
  n->owner = ++g_owner;
  ++op_nocount_depth, ++op_nouse_depth, ++op_noheld_depth;
  mark_held(s);
  ++g_gen;
  for (ENOD* e = s->first; e; e = e->walk->next)
    if (!e->walk->in_map && !e->walk->dropped) op_copy_enod(s, n, e);
  --op_nocount_depth, --op_nouse_depth, --op_noheld_depth;
  return n;
}

ENOD* op_find_equiv(ESET* b, ENOD* x) {
  if (copy_gen(x) == g_gen) return x->walk->copy;
  ENOD* l = nullptr;
  uintptr_t r = reinterpret_cast<uintptr_t>(x->right.enod);
  ENOD* y = nullptr;
  bool ok = true;
  if (x->left) {
    l = op_find_equiv(b, x->left);
    if (!l) {
      if (x->left->flags & EN_PROPAGATED) l = x->left;
      else ok = false;
    }
  }
  if (ok && !is_leaf_op(x->op) && x->right.enod) {
    ENOD* rr = op_find_equiv(b, x->right.enod);
    if (!rr) {
      if (x->right.enod->flags & EN_PROPAGATED) rr = x->right.enod;
      else ok = false;
    }
    r = reinterpret_cast<uintptr_t>(rr);
  }
  if (ok && x->tree) y = op_enter(b, x->tree, l, x->op, r, false);
  x->walk->copy = y;
  x->walk->copy_gen = g_gen;
  return y;
}

void rmchain(ESET* set, ENOD* prev, ENOD* x) {
  if (prev) prev->walk->next = x->walk->next;
  else set->first = x->walk->next;
  if (set->last == x) set->last = prev;
  ENOD** p = nullptr;
  // The value's own chain first; the others only when an alias has moved it.
  unsigned key = op_hash(x->op, x->left, reinterpret_cast<uintptr_t>(x->right.enod), is_noreuse(x));
  for (ENOD** q = chain_cell(set, key); *q; q = &(*q)->walk->chain)
    if (*q == x) {
      p = q;
      break;
    }
  for (uint32_t b = 0; b < set->capacity && !p; ++b)
    for (ENOD** q = &set->heads[b].head; *q; q = &(*q)->walk->chain)
      if (*q == x) {
        p = q;
        break;
      }
  if (!p) {
    er_report(MSG_TEXT | ER_INTERNAL, "op_rmchain(): ENOD not found");
    return;
  }
  *p = x->walk->chain;
  x->walk->chain = x->walk->next = nullptr;
  --set->members;
}

ESET* op_merge_eset(ESET* a, ESET* b) {
  if (!a) return op_copy_eset(b);
  if (!b) return a;
  ++op_nouse_depth, ++op_noheld_depth;
  ++g_gen;
  ENOD* prev = nullptr;
  for (ENOD* x = a->first; x;) {
    ENOD* nx = x->walk->next;
    if (x->walk->in_map || x->walk->dropped) {
      prev = x;
      x = nx;
      continue;
    }
    ENOD* y = op_find_equiv(b, x);
    bool keep;
    if (!y) keep = false;
    else if (!x->walk->repr) {
      if (shared_read(x)) g_restart = true;
      x->walk->repr = y;
      keep = true;
    } else {
      keep = end_of_repr(x) == end_of_repr(y);
    }
    // Removed values are left to the function pool: tree nodes and other
    // values may still refer to them.
    if (!keep) rmchain(a, prev, x);
    else prev = x;
    x = nx;
  }
  // The map: a binding that b's map shares stands for the same value in
  // b, which stays unless it has become unavailable since a was made; only
  // the others and those are looked at.
  std::vector<LM_LEAF*> seen;
  lm_diff(a->lmap, b->lmap, seen);
  auto from = std::lower_bound(g_unavailable.begin(), g_unavailable.end(), a->born,
                               [](const ENOD* e, uint32_t t) { return e->walk->unavail_at < t; });
  for (auto it = from; it != g_unavailable.end(); ++it) {
    ENOD* u = *it;
    LM_LEAF* l = lm_find(a->lmap, map_op(u), id_key(u), left_key(u));
    if (l && chain_end(l->entry) == u) seen.push_back(l);
  }
  std::sort(seen.begin(), seen.end());
  seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
  for (LM_LEAF* l : seen) {
    LM_LEAF* now = lm_find(a->lmap, l->op, l->id, l->left);
    if (!now || now->entry != l->entry || now->ins != l->ins || !present(a, now)) continue;
    ENOD* x = now->entry;
    ENOD* y = op_find_equiv(b, x);
    bool keep;
    if (!y) {
      keep = false;
    } else if (x->walk->home == a && !x->walk->repr) {
      if (shared_read(x)) g_restart = true;
      x->walk->repr = y;
      keep = true;
    } else {
      keep = end_of_repr(x) == end_of_repr(y);
    }
    if (!keep) a->lmap = lm_erase(a->lmap, a->owner, l->op, l->id, l->left);
  }
  --op_nouse_depth, --op_noheld_depth;
  return a;
}

// ----------------------------------------------------------------- expressions
int op_same_type(const TNODE* a, const TNODE* b) {
  bool pa = (a->t_type.td_decl & 3) == DL_PTR, pb = (b->t_type.td_decl & 3) == DL_PTR;
  if (pa && pb) {
    if (a->t_type.td_mem != b->t_type.td_mem) return false;
    if (!(a->t_type.td_decl >> 2) && !(b->t_type.td_decl >> 2))
      return ac_type_size(a->t_type.td_type, a->t_type.td_mem, a->t_type.td_cw) ==
             ac_type_size(b->t_type.td_type, b->t_type.td_mem, b->t_type.td_cw);
    return true;
  }
  if (a->t_type.td_decl || b->t_type.td_decl) return false;
  return ((a->t_type.td_type ^ b->t_type.td_type) & ~TW_CONST) == 0;
}

void invalidate_since(ENOD* mark) {
  if (!op_cur_set) return;
  for (ENOD* e = mark ? mark->walk->next : op_cur_set->first; e; e = e->walk->next) {
    e->walk->stamp = 1;
    settle(op_cur_set, e);
  }
}

ESET* cur() {
  if (!op_cur_set) op_cur_set = op_new_eset();
  return op_cur_set;
}

// A structure or union value: the back end keeps none in a register or a
// slot of its own, and each use of it copies the object's memory as it is
// at that use.
bool aggregate_type(const TNODE* t) {
  const uint32_t bt = tw_basic(t->t_type.td_type);
  return (t->t_type.td_decl & 3) != DL_PTR && (bt == BT_STRUCT || bt == BT_UNION || (t->t_type.td_decl & 3) == DL_ARRAY);
}

bool op_propagate(TNODE* t, bool record, ENOD* target_value, int read_op, ENOD* value) {
  TNODE* target = t->t_left;
  int op = t->t_op;
  if (!(op == tASSIGN || op == tCOMP || op == tINIT || op == tAINIT) || !record || !g_prop) return false;
  if (!target || (target->t_flags & EF_NOPROP) || !value || (value->flags & EN_NOREUSE)) return false;
  // After a = b, a read of a served by b's value would copy b's memory at
  // the read, after any store to b between the two: the target keeps its
  // own contents and is read from them.
  if (aggregate_type(target)) return false;
  if ((target->t_type.td_type & TW_BITFIELD) || op_cond_depth) return false;
  if (op_is_restrict(target) || (value->tree && op_is_restrict(value->tree))) return false;
  if (!value->tree || !op_same_type_hook(target, value->tree)) return false;
  ++op_nocount_depth, ++op_nouse_depth, ++op_noheld_depth;
  ENOD* rv;
  if (target->t_op == tCLREF) {
    rv = nullptr;  // the shared address of a tCLREF is not read: nothing is propagated through it
  } else {
    rv = op_enter(cur(), target, target_value ? target_value->left : nullptr, read_op,
               target_value ? reinterpret_cast<uintptr_t>(target_value->right.enod) : 0, true);
  }
  if (rv) {
    if (!rv->tree) {
      rv->tree = target;
      rv->walk->stamp = op_stamp(rv);
    }
    rv->walk->held = value;
    // A read that was bound, given a value: where no copy of its set has
    // taken the map since the read was made, it only leaves the map.
    if (shared_read(rv)) {
      if (rv->walk->home == op_cur_set && rv->walk->made > op_cur_set->shared_at) settle(op_cur_set, rv);
      else g_restart = true;
    }
    value->flags |= EN_PROPAGATED;
  }
  --op_nocount_depth, --op_nouse_depth, --op_noheld_depth;
  return rv != nullptr;
}

ENOD* op_expr(TNODE* t, bool record) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { return op_expr(t, record); });
  if (!t) return nullptr;
  int op = t->t_op;
  int cop = class_op(op);
  bool leaf = is_leaf_op(op);
  uintptr_t rid = 0;
  switch (op) {
    case tICON: rid = static_cast<uintptr_t>(static_cast<intptr_t>(t->t_value.ival)); break;
    case tVARDEST: case tNAME: case tNAME2: case tNAME2DEST: case tFCON: case tSTRING: case tSTRING2:
      rid = reinterpret_cast<uintptr_t>(t->t_value.sym);
      break;
    case tCREF: case tCLREF: rid = reinterpret_cast<uintptr_t>(t->t_right); break;
    default: break;
  }
  if ((cop == tPLUS || cop == tMINUS) && t->t_type.td_decl && t->t_right && t->t_right->t_op == tICON)
    t->t_right->t_flags |= kPtrOffset;
  ENOD* mark = cur()->last;
  ENOD* l = nullptr;
  ENOD* r = nullptr;
  ENOD* ll = nullptr;
  ENOD* lr = nullptr;
  bool visit_right = !leaf && t->t_right;
  if (op == tNAME && t->t_value.sym && (t->t_value.sym->se_flags & SF_LOOPCTR)) g_counters_met.push_back(t->t_value.sym);
  if (t->t_flags & EF_DIR) {
    if (visit_right) r = op_expr(t->t_right, record);
    if (t->t_left) {
      l = op_expr(t->t_left, record);
      ll = g_last_left;
      lr = g_last_right;
    }
  } else if (t->t_left) {
    if (cop == tCOLON) ++op_cond_depth;
    l = op_expr(t->t_left, record);
    ll = g_last_left;
    lr = g_last_right;
    if (visit_right) {
      if (cop == tCOLON) invalidate_since(mark);
      mark = cur()->last;
      if (cop == tANDAND || cop == tOROR) ++op_cond_depth;
      r = op_expr(t->t_right, record);
      if (cop == tANDAND || cop == tOROR) --op_cond_depth;
    }
    if (cop == tCOLON) --op_cond_depth;
  } else if (visit_right) {
    r = op_expr(t->t_right, record);
  }
  if (!leaf) rid = reinterpret_cast<uintptr_t>(r);
  bool is_assign = cop == tASSIGN || cop == tCOMP || cop == tINIT || cop == tAINIT;
  bool is_rmw = cop == tPOSTINC || cop == tPOSTDEC || cop == 0x80;
  if (cop == tANDAND || cop == tOROR || cop == tCOLON) {
    invalidate_since(mark);
  } else if (cop == tCALL || cop == tICALL) {
    for (uint32_t* tb : {kill_var, kill_static, kill_ptr, kill_based, kill_fixed}) advance_all(tb);
  } else if ((is_assign || is_rmw) && t->t_left) {
    TNODE* target = t->t_left;
    int idx = op_alias_class(target);
    int read_op;
    int f = 0;
    if (target->t_op == tVARDEST) read_op = tNAME;
    else if (target->t_op == tNAME2DEST) read_op = tNAME2;
    else {
      read_op = tREF;
      f = op_deref_class(target);
    }
    if (target->t_op == tVARDEST || target->t_op == tNAME2DEST) {
      const SYMENT* s = value_sym(target);
      if (!s || addr_taken_or_global(s)) {
        advance(kill_ptr, idx);
        op_kill_aggregate(idx);
        if (g_alias) advance(kill_ptr, 0);  // a char or cast pointer may reach the variable
      }
    } else if (!op_is_restrict(target)) {
      kill_deref(idx, f);
      // Memory of any type (class 0) changes with every store.
      if (g_alias) kill_deref(0, f);
      // A store of a char, or one through a pointer cast from another type
      // (a void or byte pointer among them), may change an object of any
      // type; one at a fixed address leaves the reads of other fixed
      // addresses of class 0.
      if (stores_char(target) || op_cast_access(target)) {
        if (f != 2) advance_all(kill_var);
        advance_all(kill_ptr);
        advance_all(kill_based);
        for (int i = f == 2 ? 1 : 0; i < kClasses; ++i) ++kill_fixed[i];
      }
      for (uint32_t* tb : {kill_var, kill_ptr, kill_based, kill_fixed}) {
        advance(tb, 6);
        advance(tb, 8);
      }
    }
    bool done = is_assign && op_propagate(t, record, l, read_op, r);
    if (!done) {
      ENOD* old;
      if (target->t_op == tCLREF) {
        old = nullptr;  // the shared address is not read: the store kills by its class
        if (f == 2) advance(kill_fixed, idx);
      } else {
        // A variable's read is found by its symbol even where the target's own
        // value was not made (the loop pre-pass only looks values up).
        bool var = target->t_op == tVARDEST || target->t_op == tNAME2DEST;
        ENOD* ol = var ? nullptr : (l ? l->left : nullptr);
        uintptr_t orr = var ? reinterpret_cast<uintptr_t>(target->t_value.sym)
                            : (l ? reinterpret_cast<uintptr_t>(l->right.enod) : 0);
        old = (var || l) ? op_lookup(cur(), target, ol, read_op, orr) : nullptr;
        if (!var && l) end_reads_through(cur(), target, ol, read_op, orr);
      }
      if (old) old->walk->stamp = 0;
    }
  }
  (void)ll;
  (void)lr;
  ENOD* v = op_enter(cur(), t, l, op, rid, record);
  if (v && !v->tree) {
    v->tree = t;
    if (is_read_op(v->op)) {
      v->walk->stamp = op_stamp(v);
      settle(cur(), v);
    }
    if (v->op == tNAME || v->op == tNAME2)
      v->walk->lvalue_form = op_lookup(cur(), t, nullptr, v->op == tNAME ? tVARDEST : tNAME2DEST, rid);
  }
  if (record) t->t_enod = v;
  g_last_left = v ? v->left : nullptr;
  g_last_right = v ? v->right.enod : nullptr;
  return v;
}

void statement(FNODE* n) {
  op_cur_stmt = n;
  if (!n->f_tree.tree) return;
  g_walking = true;
  ENOD* v = op_expr(n->f_tree.tree, true);
  g_walking = false;
  if (v) ++v->walk->uses;
}

void jump_rule(FNODE* target) {
  if (g_carry && target && target->f_sub == '~') target->f_tree.ptr = op_merge_eset(static_cast<ESET*>(target->f_tree.ptr), op_cur_set);
}

void op_loop_prepass(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'e': case 'f': case 's': case 't':
        op_cur_stmt = n;
        if (n->f_tree.tree) op_expr(n->f_tree.tree, false);
        break;
      case 'L': case 'b':
        op_loop_prepass(n->f_target.node);
        break;
      default:
        break;
    }
  }
}

void mark_unavailable(ENOD* e, FNODE* header) {
  if (e->flags & EN_UNAVAILABLE) return;
  e->flags |= EN_UNAVAILABLE;
  e->walk->unavail_at = tick();
  e->walk->unavail_by = header;
  if (mapped_key(e->op, e->left)) g_unavailable.push_back(e);
}

void op_check_hoisted(TNODE* t, FNODE* header) {
  if (!t) return;
  op_check_hoisted(t->t_left, header);
  if (t->t_op != tCREF && t->t_op != tCLREF) op_check_hoisted(t->t_right, header);
  ENOD* e = t->t_enod;
  if (!e) return;
  uintptr_t rid;
  switch (t->t_op) {
    case tICON: rid = static_cast<uintptr_t>(static_cast<intptr_t>(t->t_value.ival)); break;
    case tVARDEST: case tNAME: case tNAME2: case tNAME2DEST: case tFCON: case tSTRING: case tSTRING2:
      rid = reinterpret_cast<uintptr_t>(t->t_value.sym);
      break;
    case tCREF: case tCLREF: rid = reinterpret_cast<uintptr_t>(t->t_right); break;
    default: rid = t->t_right ? reinterpret_cast<uintptr_t>(t->t_right->t_enod) : 0; break;
  }
  ENOD* found = op_lookup(op_cur_set, t, t->t_left ? t->t_left->t_enod : nullptr, t->t_op, rid);
  if (!found) mark_unavailable(e, header);
  else if (!op_enod_valid(found)) mark_unavailable(found, header);
}

void op_walk(FNODE* list) {
  for (FNODE* n = list; n && !g_restart; n = n->f_next) {
    op_cur_stmt = n;
    switch (n->f_op) {
      case 'l': {
        ESET* slot = static_cast<ESET*>(n->f_tree.ptr);
        if (slot) {
          n->f_tree.ptr = op_merge_eset(slot, op_cur_set);
          op_free_eset(op_cur_set);
          op_cur_set = static_cast<ESET*>(n->f_tree.ptr);
        } else if (n->f_target.count != 0 || !op_cur_set) {
          op_free_eset(op_cur_set);
          op_cur_set = op_new_eset();
          n->f_tree.ptr = op_cur_set;
        }
        break;
      }
      case 'e': case 'H':
        statement(n);
        break;
      case 'f': case 't':
        statement(n);
        jump_rule(n->f_target.node);
        break;
      case 'j':
        jump_rule(n->f_target.node);
        op_free_eset(op_cur_set);
        op_cur_set = nullptr;
        break;
      case 's':
        statement(n);
        if (g_carry)
          for (FNODE* c = n->f_target.node; c; c = c->f_next) jump_rule(c->f_target.node);
        op_free_eset(op_cur_set);
        op_cur_set = nullptr;
        break;
      case 'b':
        op_walk(n->f_target.node);
        break;
      case 'L': {
        FNODE* m = n->f_target.node;
        const size_t met = g_counters_met.size();
        // Past the loop its counters (and those of the loops in it) are
        // read no more.
        auto leave = [met] {
          for (size_t k = met; k < g_counters_met.size(); ++k) g_counters_left.insert(g_counters_met[k]);
          g_counters_met.resize(met);
        };
        if (!g_carry) {
          op_walk(m);
          leave();
          break;
        }
        FNODE* header = nullptr;
        if (m && m->f_op == 'H') {
          header = m;
          op_cur_stmt = m;
          statement(m);
          m = m->f_next;
        }
        if (m && m->f_op == 'j') {
          jump_rule(m->f_target.node);
          m = m->f_next;
        }
        if (m && m->f_op == 'l') {
          ESET* left = op_cur_set;
          op_cur_set = op_copy_eset(op_cur_set);
          op_free_eset(left);
          m->f_tree.ptr = op_cur_set;
          m = m->f_next;
        }
        op_loop_prepass(m);
        if (header && header->f_tree.tree) op_check_hoisted(header->f_tree.tree, header);
        op_walk(m);
        leave();
        break;
      }
      default:
        break;
    }
  }
}

FNODE* op_mark_labels(FNODE* list) {
  FNODE* last = nullptr;
  for (FNODE* n = list; n; n = n->f_next) {
    last = n;
    switch (n->f_op) {
      case 'l':
        n->f_sub = '~';
        break;
      case 'f': case 'j': case 't':
        if (n->f_target.node && n->f_target.node->f_sub == '~') n->f_target.node->f_sub = 127;
        break;
      case 's':
        for (FNODE* c = n->f_target.node; c; c = c->f_next)
          if (c->f_target.node && c->f_target.node->f_sub == '~') c->f_target.node->f_sub = 127;
        break;
      case 'L':
        op_mark_labels(n->f_target.node);
        break;
      default:
        break;
    }
  }
  return last;
}

// ----------------------------------------------------------------- numbering
// The entries live in a pool of their own: the back end's pass 1 is their
// last reader, and the passes after it take their memory.
void use_record(ENOD* e, ENOD* user) {
  ENOD_USE* u = static_cast<ENOD_USE*>(mm_alloc(MM_USES, sizeof(ENOD_USE), 1));
  u->user = user;
  u->user_number = user ? user->number : 0;
  u->next = e->use_list;
  e->use_list = u;
  if (u->user_number) e->pending_users++;
}

void op_number_tree(TNODE* t, ENOD* user) {
  if (dp_low()) return dp_deeper([&] { op_number_tree(t, user); });
  if (!t) return;
  if (ENOD* e = t->t_enod) {
    use_record(e, user);
    if (e->walk->stmt != op_cur_header) e->flags |= EN_OUTSIDE;
    if (e->flags & EN_MET) {
      // A value that a later loop's header shares and that loop ends is
      // still whole through the loop of the header that made it: the reads
      // there were given it while it held, and they take it from the header.
      // A mark copied onto a proxy names no header and counts as its own.
      bool ended_here = (e->flags & EN_UNAVAILABLE) &&
                        (!e->walk->unavail_by || e->walk->unavail_by == e->walk->stmt);
      if (e->walk->stmt == op_cur_header && (e->flags & EN_OUTSIDE) && !ended_here) e->flags |= EN_VARIANT;
    } else {
      e->flags |= EN_MET;
      e->walk->stamp = static_cast<uint32_t>(e->walk->uses);
    }
    int32_t left = static_cast<int32_t>(e->walk->stamp) - 1;
    e->walk->stamp = static_cast<uint32_t>(left < 0 ? 0 : left);
    if (left > 0) return;
    e->number = static_cast<uint32_t>(op_enod_count--);
    e->flags &= EN_UNAVAILABLE | EN_HOISTABLE | EN_VARIANT;
    if (e->walk->stmt == op_cur_header) e->flags |= EN_HOISTABLE;
    user = e;
  }
  // The shared address of a common reference is not walked again, but the
  // reference reads it: without its use record the address's slot would be
  // freed after the first read, before the store of a compound assignment.
  if (t->t_op == tCREF || t->t_op == tCLREF) {
    if (t->t_right && t->t_right->t_enod) use_record(t->t_right->t_enod, user);
    return;
  }
  if (t->t_flags & EF_DIR) {
    op_number_tree(t->t_left, user);
    op_number_tree(t->t_right, user);
  } else if (t->t_left) {
    op_number_tree(t->t_right, user);
    op_number_tree(t->t_left, user);
  } else if (t->t_right) {
    op_number_tree(t->t_right, user);
  }
}

void op_number_list(FNODE* last) {
  for (FNODE* n = last; n; n = n->f_prev) {
    switch (n->f_op) {
      case 'H':
        op_cur_header = n;
        op_number_tree(n->f_tree.tree, nullptr);
        op_cur_header = nullptr;
        break;
      case 'e': case 'f': case 's': case 't':
        op_number_tree(n->f_tree.tree, nullptr);
        break;
      case 'L': case 'b':
        op_number_list(n->f_tree.node);
        break;
      default:
        break;
    }
  }
}

// Undoes what a run that stopped wrote outside its own records: the tree
// nodes' links to values and the labels' sets (the marks are made again).
void forget_tree(TNODE* t) {
  for (; t; t = t->t_left) {
    t->t_enod = nullptr;
    forget_tree(t->t_right);
  }
}

void forget_run(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'H': case 'e': case 'f': case 's': case 't':
        forget_tree(n->f_tree.tree);
        break;
      case 'L': case 'b':
        forget_run(n->f_target.node);
        break;
      case 'l':
        n->f_tree.ptr = nullptr;
        break;
      default:
        break;
    }
  }
}

void clear_links(TNODE* t) {
  if (dp_low()) [[unlikely]] return dp_deeper([=] { clear_links(t); });
  if (!t) return;
  t->t_enod = nullptr;
  clear_links(t->t_left);
  if (t->t_left) clear_links(t->t_right);
}
}  // namespace

// A memory access is classed by the type of the lvalue it goes through.
// Class 0 is memory of any type, which every store ends: the accesses of a
// char lvalue (which may reach an object of any type) and those through a
// pointer cast from a pointer to another type.  A cast from a void or char
// pointer (a byte buffer, a register block) says nothing of the object's own
// type, so those accesses are class 0 too, and a store through such a cast
// ends the reads of every class (op_cast_access): an int written or read at
// an offset in a buffer may be any object's.
int op_alias_class(const TNODE* t) {
  if (!g_alias || !t) return 0;
  const int own = type_class(t, t->t_type.td_decl);
  if (own == BT_CHAR || op_cast_access(t)) return 0;
  return own;
}

bool op_cast_access(const TNODE* t) {
  if (!t) return false;
  const int base = cast_base_class(t);
  return base >= 0 && base != type_class(t, t->t_type.td_decl);
}

int op_deref_class(const TNODE* t) {
  // An address cast from a pointer to another type is not classified: it
  // may reach any object, a variable's too.
  if (!t || op_cast_access(t)) return 0;
  // A tCLREF's address is shared with the node that owns it and is not read here.
  const TNODE* addr = t->t_op == tCLREF ? nullptr : t->t_left;
  const SYMENT* s = t->t_value.sym;
  bool classified = false;
  if (s) {
    uint32_t dd = s->se_type.td_decl;
    if ((dd & 3) == DL_ARRAY && t->t_type.td_decl == (dd >> 2)) classified = true;
    if (t->t_type.td_decl == dd && s->se_name && s->se_name[0] >= '0' && s->se_name[0] <= '9') classified = true;
    if (s->se_flags & SF_SRTEMP) classified = true;
  }
  if (t->t_flags & kArrayAlias) classified = true;
  if (!classified) return 0;
  if (addr && (addr->t_op == tADDR ||
               (addr->t_op == tPLUS && addr->t_left && addr->t_left->t_op == tADDR && addr->t_right &&
                addr->t_right->t_op == tICON)))
    return 2;
  return 1;
}

void op_cse(FNODE* list) {
  if (!op_same_type_hook) op_same_type_hook = op_same_type;
  uint32_t o = st_o_word();
  g_prop = o & O_E;
  g_carry = o & O_C;
  g_alias = o & O_A;
  g_assigned.clear();
  note_assigned(list);
  uint32_t first_value = op_value_number;
  FNODE* last = nullptr;
  for (g_bind_reads = true;; g_bind_reads = false) {
    g_heads.clear();  // the previous function's (or run's) sets are gone with its pool
    mm_reset_pool(MM_PROPAGATION);  // and so are their maps
    g_clock = g_owner = 0;
    g_unavailable.clear();
    g_spare.clear();  // their walk records went with the pool
    last = op_mark_labels(list);
    op_enod_count = 0;
    op_cond_depth = 0;
    op_nocount_depth = op_nouse_depth = op_noheld_depth = 0;
    for (uint32_t* tb : {kill_var, kill_static, kill_ptr, kill_based, kill_fixed})
      for (int i = 0; i < kClasses; ++i) tb[i] = 2;
    op_cur_set = nullptr;
    g_restart = false;
    g_reach = 0;
    g_counters_met.clear();
    g_counters_left.clear();
    op_walk(list);
    if (!g_restart) break;
    // The first run's values are left to the function pool.
    forget_run(list);
    op_value_number = first_value;
  }
  // A function whose back end stopped at an internal message left its
  // entries behind.
  mm_reset_pool(MM_USES);
  op_number_list(last);
  op_enod_count = 0;
  op_cur_set = nullptr;
  // The sets' maps and chain heads serve the walk alone: they go back now,
  // for the back end's records to take, instead of when the function ends.
  mm_reset_pool(MM_PROPAGATION);
  std::vector<std::unique_ptr<ESET_CHAIN[]>>().swap(g_heads);
  std::vector<ENOD*>().swap(g_spare);
}

void op_cse_free(FNODE* list) {
  for (FNODE* n = list; n; n = n->f_next) {
    switch (n->f_op) {
      case 'H': case 'e': case 'f': case 's': case 't':
        clear_links(n->f_tree.tree);
        break;
      case 'L': case 'b':
        op_cse_free(n->f_target.node);
        break;
      case 'l':
        if (n->f_tree.ptr) {
          // The values die with the function pool: other sets may share them.
          n->f_tree.ptr = nullptr;
        }
        n->f_sub = 0;
        break;
      default:
        break;
    }
  }
  op_value_number = 111;
}
