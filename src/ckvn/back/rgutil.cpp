// Register sets of the allocator, the register parent table and the walk
// over the registers a function uses.
#include "rgutil.h"

#include <vector>

#include "er.h"
#include "t_regdef.h"

// Builds the per-file register tables and walks the registers a function uses. rg_init_registers
// must run first: it fills the member sets, and the clobber sets, stack set and parent table are
// derived from those. rg_reg_ancestor climbs the parent table to a containing register that lies
// in a given set, and the walk uses it to turn rg_used_regs into registers of the caller's set.
// The tables and the walk state are globals, so only one walk can be under way at a time.
regset rg_member_sets[62];
regset rg_call_clobbers_set[RG_MAX_PROTOCOL];
regset rg_protocol_regs[RG_MAX_PROTOCOL];
regset rg_pseudo_regs;
regset rg_size_first[RG_SIZE_CLASSES][2];
regset rg_size_second[RG_SIZE_CLASSES][2];
regset rg_stack_regs;
regset rg_used_regs;
regset rg_protocol_union;
int rg_protocol_count = 1;
const int32_t rg_size_limits[RG_SIZE_CLASSES] = {0, 1, 2, 8, 16, 32, 64, 0x7FFFFFFF};

int (*rg_callee_saved_cb)(regset* set, int protocol) = tgt_callee_saved;
int (*rg_call_protocol_cb)(void* function, void* call) = tgt_call_protocol;
void (*rg_pass1_reset_hook)();

namespace {

// Holds the nearest containing registers of each register; 0 marks an empty slot, so register 0
// cannot be recorded as a parent.
uint8_t parents[62][RG_MAX_PARENT];
bool visited_flag[62];
const int sp_list[] = {RD_SP};

// Replay of the registers answered by the last recording walk.  The walk
// lives for one function; a plain vector stands for the function-pool list.
std::vector<int> replay;
bool replaying;

// Handles the members of n before n itself, so the inner composites have already entered
// themselves as parents when n looks at the same members. The visited flag is set only at the end,
// so the membership must have no cycles.
void rg_build_parents(int n) {
  for (int m = RD_VD; m >= 0; --m)
    if (m != n && rs_test(&rg_member_sets[n], m) && !visited_flag[m]) rg_build_parents(m);
  for (int m = RD_VD; m >= 0; --m) {
    if (m == n || !rs_test(&rg_member_sets[n], m)) continue;
    bool covered = false;
    int free_at = -1;
    for (int i = 0; i < RG_MAX_PARENT; ++i) {
      int p = parents[m][i];
      if (p == 0) {
        if (free_at < 0) free_at = i;
        continue;
      }
      // If n contains p and p contains m, m already lists p; p is a member of n, so n is not
      // entered for m and is reached through p instead.
      if (p == n || rs_test(&rg_member_sets[n], p)) covered = true;
    }
    if (covered) continue;
    if (free_at < 0) {
      er_report(ER_INTERNAL | MSG_REGISTER_PARENT_TABLE_OVERFLOW);
      continue;
    }
    parents[m][free_at] = static_cast<uint8_t>(n);
  }
  visited_flag[n] = true;
}

int highest(const regset* s) {
  for (int n = 63; n >= 0; --n)
    if (rs_test(s, n)) return n;
  return 0;
}

// Consumes rg_used_regs from the highest number down until a register can be answered in terms of
// set; 0 means nothing is left. A null set accepts each register as it is.
int record(regset* visited, const regset* set) {
  for (;;) {
    int u = highest(&rg_used_regs);
    if (u == 0) return 0;
    rs_reset(&rg_used_regs, u);
    int answer = u;
    if (set && !rs_test(set, u)) {
      answer = rg_reg_ancestor(u, set);
      if (answer && rs_test(visited, answer)) {
        rs_reset(&rg_used_regs, answer);
        continue;
      }
      // With no ancestor in set, the register is replaced by its direct members, which go back
      // into rg_used_regs and are tried in turn.
      if (!answer) {
        for (int m = 0; m < RD_REGS; ++m) {
          if (m == u || !rs_test(&rg_member_sets[u], m)) continue;
          for (int i = 0; i < RG_MAX_PARENT; ++i)
            if (parents[m][i] == u) rs_set(&rg_used_regs, m);
        }
        continue;
      }
    }
    rs_set(visited, answer);
    return answer;
  }
}

}  // namespace

void rg_init_registers() {
  for (regset& s : rg_member_sets) rs_clear(&s);
  for (regset& s : rd_class_sets) rs_clear(&s);
  rs_clear(&rg_call_clobbers_set[0]);
  rs_clear(&rg_pseudo_regs);
  rs_clear(&rs_allocatable);
  for (int n = 0; n < 62; ++n) {
    rs_set(&rg_member_sets[n], n);
    rs_set(&rd_class_sets[n], n);
    if (n >= 1 && n <= 51) rs_set(&rg_call_clobbers_set[0], n);
    if (n >= 52) rs_set(&rg_pseudo_regs, n);
    if (n >= 1 && n <= 60) rs_set(&rs_allocatable, n);
  }
  // Both protocols start from the same full set 1 to 51; each loses its own callee-saved registers
  // further down.
  rg_call_clobbers_set[1] = rg_call_clobbers_set[0];
  if (rg_pass1_reset_hook) rg_pass1_reset_hook();
  rd_build_register_members(rg_member_sets);
  rd_build_class_sets(rd_class_sets);
  regset high_pseudo{};
  for (int n = 53; n <= 61; ++n) rs_set(&high_pseudo, n);
  for (int j = 0; j < RG_SIZE_CLASSES; ++j) {
    rg_size_first[j][0] = rg_size_first[j][1] = high_pseudo;
    rs_clear(&rg_size_second[j][0]);
    rs_clear(&rg_size_second[j][1]);
    for (int copy = 0; copy < 2; ++copy) {
      rd_regs_for_size(&rg_size_first[j][copy], &rg_size_second[j][copy], rg_size_limits[j]);
      // The pseudo registers 53 to 61 stay in the first set only.
      rs_andnot(&rg_size_second[j][copy], &rg_size_second[j][copy], &high_pseudo);
    }
  }
  for (regset& s : rg_protocol_regs) rs_clear(&s);
  rs_clear(&rg_protocol_union);
  rg_protocol_count = 1;
  if (rg_callee_saved_cb) {
    // The callback is asked for protocol 0, 1 and so on until it answers 0; a request for a third
    // protocol overflows the tables and is reported.
    for (int k = 0;; ++k) {
      if (k >= RG_MAX_PROTOCOL) {
        er_report(ER_INTERNAL | MSG_CALLEE_PROTOCOL_TABLE_OVERFLOW);
        break;
      }
      regset s{};
      int more = rg_callee_saved_cb(&s, k);
      for (int n = 63; n >= 0; --n) {
        if (!rs_test(&s, n)) continue;
        if (n > 51) {
          er_report(ER_INTERNAL | MSG_PSEUDO_REGISTERS_CANNOT_USED);
          continue;
        }
        // Saving a composite register saves its parts too, so the member set is merged and not
        // just n.
        rs_or(&rg_protocol_regs[k], &rg_protocol_regs[k], &rg_member_sets[n]);
      }
      rg_protocol_count = k + 1;
      if (!more) break;
    }
  }
  for (int k = 0; k < rg_protocol_count && k < RG_MAX_PROTOCOL; ++k)
    rs_andnot(&rg_call_clobbers_set[k], &rg_call_clobbers_set[k], &rg_protocol_regs[k]);
  if (rg_protocol_count > 1 && !rg_call_protocol_cb) er_report(ER_INTERNAL | MSG_MISSING_CALL_BACK_FUNCTION);
  for (auto& p : parents)
    for (uint8_t& x : p) x = 0;
  for (bool& v : visited_flag) v = false;
  for (int n = 0; n < 62; ++n)
    if (!visited_flag[n]) rg_build_parents(n);
  // The stack pointer and its members are taken out of the size sets, so a lookup by value size
  // does not offer them.
  rs_clear(&rg_stack_regs);
  for (int r : sp_list) rs_or(&rg_stack_regs, &rg_stack_regs, &rg_member_sets[r]);
  for (int j = 0; j < RG_SIZE_CLASSES; ++j)
    for (int copy = 0; copy < 2; ++copy) {
      rs_andnot(&rg_size_first[j][copy], &rg_size_first[j][copy], &rg_stack_regs);
      rs_andnot(&rg_size_second[j][copy], &rg_size_second[j][copy], &rg_stack_regs);
    }
  // A walk left half done by the previous file must not leak its registers or its replay into this
  // one.
  rs_clear(&rg_used_regs);
  replay.clear();
  replaying = false;
}

int rg_reg_parent(int reg, int i) {
  if (reg < 0 || reg >= RD_REGS || i < 0 || i >= RG_MAX_PARENT) return 0;
  return parents[reg][i];
}

// Searches depth first: an ancestor found through the first parent slot wins over a direct parent
// in a later slot. A null set asks for the first parent, a register already in set answers itself,
// and 0 means none was found.
int rg_reg_ancestor(int reg, const regset* set) {
  if (reg <= 0 || reg >= RD_REGS) return 0;
  if (!set) return parents[reg][0];
  if (rs_test(set, reg)) return reg;
  for (int i = 0; i < RG_MAX_PARENT; ++i) {
    int p = parents[reg][i];
    if (!p) continue;
    if (rs_test(set, p)) return p;
    if (int q = rg_reg_ancestor(p, set); q && q != p) return q;
  }
  return 0;
}

// Walks come in pairs, each ended by a 0. The first records its answers and the second pops them
// from the back, ignoring both arguments: answers 33, 17, 0 are followed by 17, 33, 0. Stopping
// before the 0 leaves the pair out of step.
int rg_next_used_reg(regset* visited, const regset* set) {
  if (replaying) {
    if (replay.empty()) {
      replaying = false;
      return 0;
    }
    int r = replay.back();
    replay.pop_back();
    return r;
  }
  int r = record(visited, set);
  if (r == 0) {
    replaying = true;
    return 0;
  }
  replay.push_back(r);
  return r;
}
