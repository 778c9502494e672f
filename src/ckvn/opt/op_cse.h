// Common subexpression elimination: value nodes (ENOD) that the tree nodes
// of a function are linked to, and the available-expression sets.
#pragma once

#include <cstdint>

#include "fnode.h"
#include "op_lmap.h"

struct ENOD;
struct ESET;
struct workreg;

struct ENOD_USE {
  ENOD_USE* next;
  ENOD* user;            // value that consumes this one, null for a statement's root
  uint32_t user_number;  // the consumer's number at the time, 0 for a root
};

// The words of a value that the common-value walk alone reads: made with
// the value in the walk's own pool and gone with that pool when the walk is
// done (a long function makes a value for every value of every set, and the
// back end keeps only those of the trees).  The small words first, then the
// links, so that the record has no padding.
struct ENOD_WALK {
  bool in_map : 1;         // a value bound in its home set's map
  bool dropped : 1;        // a bound read that a kill ended, unbound and in no chain
  bool proxy : 1;          // a copy's stand-in for a value of another set (it has a representative)
  uint16_t map_key;        // the operator word it is bound under
  uint32_t chain_key;      // hash of its key when it joined its set's chains
  uint32_t stamp;
  int32_t uses;
  uint32_t value_number;
  uint32_t copy_gen;       // generation of the set copy or merge that set copy
  uint32_t made;           // clock when it was made
  uint32_t unavail_at;     // clock at which flag 0x20 came
  FNODE* unavail_by;       // the invariant header whose loop ended it (flag 0x20)
  uint32_t held_gen;       // generation of the set copy whose reads gave it
  uint32_t touched;        // a read of a variable in memory: the reach clock when the walk last met it
  ENOD* chain;
  ENOD* held;
  ENOD* repr;
  ENOD* next;
  ENOD* alias;
  ENOD* copy;
  FNODE* stmt;
  ENOD* lvalue_form;
  ESET* home;  // the set whose creation list holds it
};

// A value: what the back end reads of it, and its walk words while the walk
// lasts.  The small words first, then the links.
struct ENOD {
  uint8_t op;
  uint8_t flags;
  uint16_t be_slot;        // back end (below)
  uint32_t number;         // evaluation order in the function (one per value: 32 bits)
  uint32_t pending_users;  // entries of use_list whose user_number is not 0
  int32_t be_state;        // back end (below)
  ENOD* left;
  union {
    ENOD* enod;    // second operand
    SYMENT* sym;   // identity of a variable or constant leaf
    int32_t ival;  // identity of an integer constant
    TNODE* tree;   // shared address of tCREF and tCLREF
  } right;
  ENOD_USE* use_list;
  TNODE* tree;

  // Words of the back end's expression translation, with be_slot and
  // be_state above: zero when made, but for be_chain, which the back end
  // writes when it puts the value on its chain (the value's first work
  // register) before it reads it.  Until then the word holds the walk's
  // record, which is gone by the time the back end runs.
  workreg* be_wreg;
  union {
    ENOD_WALK* walk;
    ENOD* be_chain;
  };
};

enum : uint8_t {
  EN_NOREUSE = 0x01, EN_MET = 0x02, EN_OUTSIDE = 0x04, EN_PROPAGATED = 0x08, EN_UNAVAILABLE = 0x20,
  EN_HOISTABLE = 0x40,  // first computed in the invariant header that made it
  EN_VARIANT = 0x80,    // computed in its header and used after it as well
};

// Hash chains of a value set, numbered by the hash of a value's key: at
// first ESET_CHAINS of them, and twice as many each time the set's values
// outnumber its chains four times over.
constexpr unsigned ESET_CHAINS = 1021;
struct ESET_CHAIN {
  uint32_t bucket;  // chain number + 1, 0 for a free cell
  ENOD* head;
};

// Leaf values (constants, assignment targets, addresses of strings), reads
// of variables that nothing assigns and pure operators over such values
// (addresses of variables and of their elements among them) never change
// once made but by a kill, and a long function carries
// thousands of them from set to set: the set keeps those in a persistent
// map, which a copy takes whole, and only the keys with more than one member
// in the hash chains.  A binding made before the set itself was made came
// with the copy: it stands for a member only while its value was still
// available when the set was made.
struct ESET {
  ESET_CHAIN* heads;  // the chains in use, open-addressed by chain number
  uint32_t heads_at;  // the heads' entry in the function's table of them
  uint32_t capacity;  // a power of two
  uint32_t used;
  uint32_t fan;       // chains: ESET_CHAINS times fan (a power of two)
  uint32_t members;   // values in the chains
  ENOD* first;
  ENOD* last;
  LM_NODE* lmap;   // leaf values bound alone to their key
  uint32_t owner;  // owner number of the map nodes this set may change in place
  uint32_t born;   // clock when the set was made
  uint32_t shared_at;  // clock when a copy last took its map
};

void op_cse(FNODE* list);
void op_cse_free(FNODE* list);
extern int (*op_same_type_hook)(const TNODE* target, const TNODE* value);
extern int (*op_same_leaf_hook)(const TNODE* node, const TNODE* candidate);
extern uint32_t op_value_number;
int op_alias_class(const TNODE* t);
// True for an access through a pointer cast from a pointer to another type.
bool op_cast_access(const TNODE* t);
int op_deref_class(const TNODE* t);
