// Persistent map of values that never change: a trie over 4-bit digits of a hash of the
// key, with a leaf at the shallowest level where its hash is alone, so that
// one set of keys has one shape and two maps can be compared subtree by
// subtree.  Nodes come from the pool of one optimiser run's working records
// (MM_PROPAGATION), which the common-value run drops when it ends: every map
// is dead by then, and the path copies that its changes leave behind would
// otherwise stay with the function through the back end.
#include "op_lmap.h"

#include <cstring>

#include "fe_services.h"
#include "mm_name.h"

namespace {

constexpr int kBits = 4;
constexpr int kFan = 1 << kBits;
constexpr int kLevels = 64 / kBits;

// A child kept as its pool block's name: every change to a map copies the
// inner nodes on the path to its key, a long function's sets make hundreds
// of thousands of such copies, and with names each is 72 bytes instead of
// 136: two cache lines to write and read instead of three.
using LM_KID = mm_block_ref<LM_NODE>;

struct LM_INNER {
  LM_NODE head;
  LM_KID kid[kFan];
};

uint64_t key_hash(int op, uintptr_t left, uintptr_t id) {
  uint64_t x = static_cast<uint64_t>(id) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(static_cast<unsigned>(op)) +
               static_cast<uint64_t>(left) * 0xC2B2AE3D27D4EB4Full;
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

int digit(uint64_t hash, int level) { return static_cast<int>((hash >> (level * kBits)) & (kFan - 1)); }

LM_LEAF* new_leaf(uint32_t owner, uint64_t hash, int op, uintptr_t left, uintptr_t id, ENOD* entry, uint32_t ins,
                  LM_LEAF* next) {
  auto* l = static_cast<LM_LEAF*>(mm_alloc(MM_PROPAGATION, sizeof(LM_LEAF), 1));
  l->head.owner = owner;
  l->head.leaf = true;
  l->hash = hash;
  l->op = op;
  l->left = left;
  l->id = id;
  l->entry = entry;
  l->ins = ins;
  l->next = next;
  return l;
}

LM_INNER* writable(LM_INNER* n, uint32_t owner) {
  if (n->head.owner == owner) return n;
  auto* c = static_cast<LM_INNER*>(mm_alloc(MM_PROPAGATION, sizeof(LM_INNER), 0));
  std::memcpy(c, n, sizeof(LM_INNER));
  c->head.owner = owner;
  return c;
}

// The list of one hash with the key bound anew (entry null: unbound); the
// list is short, so it is rebuilt whole.
LM_LEAF* rebind(LM_LEAF* list, uint32_t owner, int op, uintptr_t left, uintptr_t id, ENOD* entry, uint32_t ins) {
  LM_LEAF* out = nullptr;
  bool done = false;
  uint64_t hash = list->hash;
  for (LM_LEAF* l = list; l; l = l->next) {
    if (l->op == op && l->left == left && l->id == id) {
      done = true;
      if (entry) out = new_leaf(owner, hash, op, left, id, entry, ins, out);
    } else {
      out = new_leaf(owner, hash, l->op, l->left, l->id, l->entry, l->ins, out);
    }
  }
  if (!done && entry) out = new_leaf(owner, hash, op, left, id, entry, ins, out);
  return out;
}

LM_NODE* insert_at(LM_NODE* n, int level, uint32_t owner, uint64_t hash, int op, uintptr_t left, uintptr_t id,
                   ENOD* entry, uint32_t ins) {
  if (!n) return &new_leaf(owner, hash, op, left, id, entry, ins, nullptr)->head;
  if (n->leaf) {
    auto* l = reinterpret_cast<LM_LEAF*>(n);
    if (l->hash == hash || level >= kLevels) return &rebind(l, owner, op, left, id, entry, ins)->head;
    auto* in = static_cast<LM_INNER*>(mm_alloc(MM_PROPAGATION, sizeof(LM_INNER), 1));
    in->head.owner = owner;
    in->head.leaf = false;
    in->kid[digit(l->hash, level)] = n;
    n = &in->head;
  }
  LM_INNER* in = writable(reinterpret_cast<LM_INNER*>(n), owner);
  int d = digit(hash, level);
  in->kid[d] = insert_at(in->kid[d], level + 1, owner, hash, op, left, id, entry, ins);
  return &in->head;
}

LM_NODE* erase_at(LM_NODE* n, int level, uint32_t owner, uint64_t hash, int op, uintptr_t left, uintptr_t id) {
  if (n->leaf) {
    LM_LEAF* rest = rebind(reinterpret_cast<LM_LEAF*>(n), owner, op, left, id, nullptr, 0);
    return rest ? &rest->head : nullptr;
  }
  LM_INNER* in = writable(reinterpret_cast<LM_INNER*>(n), owner);
  int d = digit(hash, level);
  in->kid[d] = erase_at(in->kid[d], level + 1, owner, hash, op, left, id);
  // A node left with a single leaf gives way to it, as if the leaf's keys
  // had been inserted alone.
  LM_NODE* only = nullptr;
  int count = 0;
  for (LM_NODE* k : in->kid)
    if (k) {
      ++count;
      only = k;
    }
  if (count == 0) return nullptr;
  if (count == 1 && only->leaf) return only;
  return &in->head;
}

LM_LEAF* find_from(LM_NODE* n, int level, uint64_t hash, int op, uintptr_t left, uintptr_t id) {
  while (n && !n->leaf) n = reinterpret_cast<LM_INNER*>(n)->kid[digit(hash, level++)];
  for (auto* l = reinterpret_cast<LM_LEAF*>(n); l; l = l->next)
    if (l->op == op && l->left == left && l->id == id) return l;
  return nullptr;
}

void diff_at(LM_NODE* a, LM_NODE* b, int level, std::vector<LM_LEAF*>& out) {
  if (a == b || !a) return;
  if (a->leaf) {
    for (auto* l = reinterpret_cast<LM_LEAF*>(a); l; l = l->next) {
      LM_LEAF* o = find_from(b, level, l->hash, l->op, l->left, l->id);
      if (!o || o->entry != l->entry || o->ins != l->ins) out.push_back(l);
    }
    return;
  }
  auto* ia = reinterpret_cast<LM_INNER*>(a);
  for (int d = 0; d < kFan; ++d) {
    if (!ia->kid[d]) continue;
    LM_NODE* sub = nullptr;
    if (b && !b->leaf) sub = reinterpret_cast<LM_INNER*>(b)->kid[d];
    else if (b && digit(reinterpret_cast<LM_LEAF*>(b)->hash, level) == d) sub = b;
    diff_at(ia->kid[d], sub, level + 1, out);
  }
}

}  // namespace

LM_LEAF* lm_find(LM_NODE* root, int op, uintptr_t id, uintptr_t left) {
  return find_from(root, 0, key_hash(op, left, id), op, left, id);
}

LM_NODE* lm_insert(LM_NODE* root, uint32_t owner, int op, uintptr_t id, ENOD* entry, uint32_t ins, uintptr_t left) {
  return insert_at(root, 0, owner, key_hash(op, left, id), op, left, id, entry, ins);
}

LM_NODE* lm_erase(LM_NODE* root, uint32_t owner, int op, uintptr_t id, uintptr_t left) {
  if (!lm_find(root, op, id, left)) return root;
  return erase_at(root, 0, owner, key_hash(op, left, id), op, left, id);
}

void lm_diff(LM_NODE* a, LM_NODE* b, std::vector<LM_LEAF*>& out) { diff_at(a, b, 0, out); }
