// Persistent map from the key of a value that never changes once made
// (operator, first operand and identity word) to the value node that stands
// for it in an available-expression set.
// A set copy takes its source's map whole, in constant time: the two share
// every node until one of them changes a key, which copies only the path to
// that key.  A node is changed in place while its owner is the set changing
// it; the owner numbers of both sets are renewed when one is copied.
#pragma once

#include <cstdint>
#include <vector>

struct ENOD;

struct LM_NODE {
  uint32_t owner;
  bool leaf;
};

struct LM_LEAF {
  LM_NODE head;
  uint64_t hash;
  int op;
  uintptr_t left;  // the first operand, 0 for a leaf
  uintptr_t id;
  ENOD* entry;
  uint32_t ins;   // clock of the insertion that made this binding
  LM_LEAF* next;  // other keys of the same hash
};

LM_LEAF* lm_find(LM_NODE* root, int op, uintptr_t id, uintptr_t left = 0);
// Both return the new root; the old root still maps as it did unless its
// nodes belonged to owner.
LM_NODE* lm_insert(LM_NODE* root, uint32_t owner, int op, uintptr_t id, ENOD* entry, uint32_t ins, uintptr_t left = 0);
LM_NODE* lm_erase(LM_NODE* root, uint32_t owner, int op, uintptr_t id, uintptr_t left = 0);
// Appends to out every binding of a whose key b lacks or binds otherwise,
// passing over the subtrees that the two maps share.
void lm_diff(LM_NODE* a, LM_NODE* b, std::vector<LM_LEAF*>& out);
