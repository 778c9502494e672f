// A table keyed by an address, in one array, whose clearing costs nothing
// however large it grew.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Keys are the addresses of a function's statements, tree nodes or
// variables, the null address among them; the entries lie in one array
// (open addressing, probing the next entries).  Asked at every statement
// and every variable that pass 1 meets, a node of its own for each key (and
// a list of buckets to clear) cost more than the answers.  An entry belongs
// to the table while it carries the table's generation: clearing for the
// next function takes a new generation, so a table that one function of
// thousands of statements made large costs the small functions after it
// nothing.
template <typename V>
class AddressTable {
 public:
  // The value of key, made from init when the key is new (second: it was).
  std::pair<V*, bool> try_emplace(const void* key, V init = V()) {
    if (2 * (count_ + 1) > entries_.size()) grow();
    Entry* e = probe(key);
    if (e->generation == generation_) return {&e->value, false};
    e->key = key;
    e->generation = generation_;
    e->value = std::move(init);
    ++count_;
    return {&e->value, true};
  }
  V* find(const void* key) {
    if (!count_) return nullptr;
    Entry* e = probe(key);
    return e->generation == generation_ ? &e->value : nullptr;
  }
  bool contains(const void* key) { return find(key) != nullptr; }
  size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  void clear() {
    count_ = 0;
    if (++generation_ == 0) {  // after 2^32 functions: every entry is stale anew
      for (Entry& e : entries_) e.generation = 0;
      generation_ = 1;
    }
  }

 private:
  struct Entry {
    const void* key = nullptr;
    uint32_t generation = 0;
    V value{};
  };
  std::vector<Entry> entries_;  // a power of two of them, at most half in use
  uint32_t generation_ = 1;
  size_t count_ = 0;
  unsigned shift_ = 64;

  // The entry of key, or the empty one where it would go.
  Entry* probe(const void* key) {
    const size_t mask = entries_.size() - 1;
    size_t at = static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * UINT64_C(0x9E3779B97F4A7C15)) >> shift_);
    for (;; at = (at + 1) & mask) {
      Entry& e = entries_[at];
      if (e.generation != generation_ || e.key == key) return &e;
    }
  }
  void grow() {
    std::vector<Entry> old = std::move(entries_);
    const size_t n = old.empty() ? 64 : 2 * old.size();
    entries_.assign(n, Entry{});
    shift_ = 64;
    for (size_t k = n; k > 1; k /= 2) --shift_;
    const uint32_t was = generation_;
    generation_ = 1;
    for (Entry& e : old)
      if (e.generation == was) {
        Entry* to = probe(e.key);
        to->key = e.key;
        to->generation = generation_;
        to->value = std::move(e.value);
      }
  }
};
using AddressSet = AddressTable<char>;
