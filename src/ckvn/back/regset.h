// Register sets: 64 bits, bit n for register number n.
#pragma once
#include <cstdint>
#include <cstring>

struct regset {
  uint8_t b[8];
};

// Assignable registers (1 to 60) and the class set of each constraint code.
extern regset rs_allocatable;
extern regset rd_class_sets[91];

// The operations work on the eight bytes as one word: the allocator's
// conflict scans combine sets at every node of every range.
inline uint64_t rs_word(const regset* s) {
  uint64_t w;
  std::memcpy(&w, s->b, sizeof w);
  return w;
}
inline void rs_put(regset* s, uint64_t w) { std::memcpy(s->b, &w, sizeof w); }

inline void rs_clear(regset* s) { rs_put(s, 0); }
inline void rs_or(regset* dst, const regset* a, const regset* b) { rs_put(dst, rs_word(a) | rs_word(b)); }
inline void rs_and(regset* dst, const regset* a, const regset* b) { rs_put(dst, rs_word(a) & rs_word(b)); }
inline void rs_andnot(regset* dst, const regset* a, const regset* b) { rs_put(dst, rs_word(a) & ~rs_word(b)); }
inline int rs_intersects(const regset* a, const regset* b) { return (rs_word(a) & rs_word(b)) != 0; }
inline void rs_set(regset* s, int n) {
  s->b[(n >> 3) & 7] = static_cast<uint8_t>(s->b[(n >> 3) & 7] | (1u << (n & 7)));
}
inline void rs_reset(regset* s, int n) {
  s->b[(n >> 3) & 7] = static_cast<uint8_t>(s->b[(n >> 3) & 7] & ~(1u << (n & 7)));
}
inline int rs_test(const regset* s, int n) { return (s->b[(n >> 3) & 7] >> (n & 7)) & 1; }
inline int rs_none_allocatable(const regset* s) { return (rs_word(s) & rs_word(&rs_allocatable)) == 0; }
int rs_in_class(int n, int code);
