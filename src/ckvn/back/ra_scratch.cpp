// Scratch registers of a node's row, found by class for the emitters.
#include "er.h"
#include "ra.h"

unsigned gn_scratch_reg_nth(snode* node, uint32_t code, unsigned* position) {
  for (unsigned i = *position + 1; i < node->sn_max; ++i) {
    const sn_slot* r = sn_rec(node, i);
    if (ss_scratch(r) && r->ss_reg_in && rs_in_class(r->ss_reg_in, static_cast<int>(code))) {
      *position = i;
      return r->ss_reg_in;
    }
  }
  er_report(ER_INTERNAL | MSG_WORKREGISTER_NOT_FOUND);
  return 0;
}

unsigned gn_scratch_reg(snode* node, uint32_t code) {
  unsigned pos = 0;
  return gn_scratch_reg_nth(node, code, &pos);
}
