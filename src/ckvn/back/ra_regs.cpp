// The register picker and the parts of composite registers.
#include <cstring>

#include "ra.h"
#include "rgutil.h"
#include "t_regdef.h"

// Picks a free register from candidate, avoided and preferred sets, and numbers the parts of
// composite registers. The part table is filled by the picker run without a preference, so
// changing that scan order renumbers the parts and what rg_part_index returns.
regset rg_used_protocol_regs;
bool rg_have_protocols;

int rg_pick_reg(const regset* avoid, const regset* cand, const regset* pref) {
  // One member in avoid rules out the whole composite.
  auto is_free = [&](int r) { return rs_test(cand, r) && !rs_intersects(&rg_member_sets[r], avoid); };
  if (!pref) {
    for (int r = RD_VD; r >= 1; --r)
      if (is_free(r)) return r;
    return 0;
  }
  (void)bh_rotate_regs();
  for (int r = RD_VD; r >= 1; --r)
    if (is_free(r) && rs_test(pref, r)) return r;
  for (int r = 1; r <= RD_VD; ++r)
    if (is_free(r) && rs_intersects(&rg_member_sets[r], pref)) return r;
  // Registers overlapping rg_used_protocol_regs wait for the next loop, when no other real one is
  // free.
  for (int r = RD_LAST_REAL; r >= 1; --r)
    if (is_free(r) && !rs_intersects(&rg_member_sets[r], &rg_used_protocol_regs)) return r;
  for (int r = RD_LAST_REAL; r >= 1; --r)
    if (is_free(r)) return r;
  for (int r = RD_VD; r >= RD_PSEUDO; --r)
    if (is_free(r)) return r;
  return 0;
}

namespace {
// Parts of every register, rebuilt whenever the member sets change (once a
// source file).
int part_cache[62][16];
regset cached_members[62];
bool cache_valid;

void build_parts() {
  const regset none{};
  for (int r = 0; r < RD_REGS; ++r) {
    cached_members[r] = rg_member_sets[r];
    for (int k = 0; k < 16; ++k) part_cache[r][k] = 0;
    if (r == 0) continue;
    regset s = rg_member_sets[r];
    int cur = r;
    part_cache[r][0] = r;
    for (int k = 1; k < 16; ++k) {
      // Only the bit of cur goes, not its members: if register 20 had the set {20, 5, 4}, its
      // parts would be 20, 5, 4, then zeros.
      rs_reset(&s, cur);
      cur = rg_pick_reg(&none, &s, nullptr);
      if (!cur) break;
      part_cache[r][k] = cur;
    }
  }
  cache_valid = true;
}
}  // namespace

int rg_reg_part(int r, int k) {
  if (r <= 0 || r > RD_VD || k < 0) return 0;
  if (k > 15) return 0;
  if (!cache_valid || std::memcmp(&cached_members[r], &rg_member_sets[r], sizeof(regset)) != 0) build_parts();
  return part_cache[r][k];
}

int rg_part_index(int r, const regset* set) {
  if (r <= 0 || r > RD_LAST_REAL) return 0;
  // The registers of the set in the picker's order without preference.
  for (int R = RD_VD; R >= 1; --R) {
    // The highest register of the set that contains r decides; a result of 0 means either that
    // register itself or no match.
    if (!rs_test(set, R) || !rs_test(&rg_member_sets[R], r)) continue;
    for (int k = 0; k < 15; ++k)
      if (rg_reg_part(R, k) == r) return k;
    return 0;
  }
  return 0;
}
