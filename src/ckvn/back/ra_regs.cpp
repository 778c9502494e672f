// The register picker and the parts of composite registers.
#include "ra.h"
#include "rgutil.h"
#include "t_regdef.h"

regset rg_used_protocol_regs;
bool rg_have_protocols;

int rg_pick_reg(const regset* avoid, const regset* cand, const regset* pref) {
  auto is_free = [&](int r) { return rs_test(cand, r) && !rs_intersects(&rg_members[r], avoid); };
  if (!pref) {
    for (int r = 61; r >= 1; --r)
      if (is_free(r)) return r;
    return 0;
  }
  (void)bh_rotate_regs();
  for (int r = 61; r >= 1; --r)
    if (is_free(r) && rs_test(pref, r)) return r;
  for (int r = 1; r <= 61; ++r)
    if (is_free(r) && rs_intersects(&rg_members[r], pref)) return r;
  for (int r = 51; r >= 1; --r)
    if (is_free(r) && !rs_intersects(&rg_members[r], &rg_used_protocol_regs)) return r;
  for (int r = 51; r >= 1; --r)
    if (is_free(r)) return r;
  for (int r = 61; r >= 52; --r)
    if (is_free(r)) return r;
  return 0;
}

int rg_reg_part(int r, int k) {
  if (r <= 0 || r > 61) return 0;
  regset s = rg_members[r];
  const regset none{};
  int cur = r;
  for (int i = 0; i < k; ++i) {
    rs_reset(&s, cur);
    cur = rg_pick_reg(&none, &s, nullptr);
    if (!cur) return 0;
  }
  return cur;
}

int rg_part_index(int r, const regset* set) {
  if (r <= 0 || r > 51) return 0;
  for (int R = 61; R >= 1; --R) {
    if (!rs_test(set, R) || !rs_test(&rg_members[R], r)) continue;
    for (int k = 0; k < 15; ++k)
      if (rg_reg_part(R, k) == r) return k;
    return 0;
  }
  return 0;
}
