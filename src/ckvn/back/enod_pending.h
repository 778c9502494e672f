// Value nodes of common-subexpression elimination and the usage records of
// the lifetime analysis, as the back end reads them.  The optimiser owns
// these records: its headers are used once they are in the tree, and this
// copy of their layout stands in until then (delete it when they are).
#pragma once

#include <cstdint>

#if __has_include("op_cse.h") && __has_include("opt.h")
#include "op_cse.h"
#include "opt.h"
#else

struct TNODE;
struct FNODE;
struct SYMENT;
struct workreg;

struct ENOD_USE {
  ENOD_USE* next;
  struct ENOD* user;      // null for a statement's root
  uint16_t user_number;   // the consumer's number; 0 for a root or once consumed
};

struct ENOD {
  uint8_t op;
  uint8_t flags;          // 0x20 unavailable, 0x40 hoistable, 0x80 loop-variant
  uint16_t number;        // evaluation number
  uint32_t stamp;
  int32_t uses;
  uint32_t value_number;
  ENOD* left;
  union {
    ENOD* enod;
    SYMENT* sym;
    int32_t ival;
    TNODE* tree;
  } right;
  ENOD* chain;
  ENOD* held;
  ENOD* repr;
  ENOD_USE* use_list;
  TNODE* tree;            // representative tree node
  ENOD* next;
  ENOD* alias;
  ENOD* copy;
  FNODE* stmt;
  ENOD* lvalue_form;
  // Words of the back end's expression translation (zero when made).
  workreg* be_wreg;       // work register holding the value
  ENOD* be_chain;         // list of value nodes given a work register
  int32_t be_state;       // 0 new, -1 in translation, -2 done without value, >0 value slot
  uint16_t be_slot;       // slot that held a variable's value when last read
};

// First words of a flow node's usage record.
struct LFUSE {
  void* vars;
  uint16_t flags;         // 0x0100: a hardware loop
  uint16_t nest;
  int32_t seq;
  int32_t number;
  int32_t depth, start, end, trips, step;
};
enum : uint16_t { LF_HWLOOP = 0x0100 };

void op_cse(FNODE* list);
void op_cse_free(FNODE* list);
void lf_analyse(FNODE* list, FNODE* list2);
void lf_free(FNODE* list);
#endif
