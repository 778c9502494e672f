// The revisit queue of pass 3 and the count of pending moves.
#include "mm.h"
#include "ra.h"

int rg_pending_moves;

namespace {
struct qcell {
  qcell* next;
  snode* node;
};
// First in, first out: the first cell and the link to fill next.
struct revisit_queue {
  qcell* first = nullptr;
  qcell** fill = &first;
} rg_revisit_queue;
}  // namespace

void rg_queue_add(snode* node) {
  auto* c = static_cast<qcell*>(mm_alloc(MM_FUNCTION, sizeof(qcell), 1));
  c->next = nullptr;
  c->node = node;
  *rg_revisit_queue.fill = c;
  rg_revisit_queue.fill = &c->next;
}

// A node taken out of the list leaves the queue: its cells name no node
// from then on and go at the next run.
void rg_queue_forget(const snode* node) {
  for (qcell* c = rg_revisit_queue.first; c; c = c->next)
    if (c->node == node) c->node = nullptr;
}

int rg_queue_run(int phase) {
  int bits = 0;
  qcell** link = &rg_revisit_queue.first;
  while (qcell* c = *link) {
    int r = !c->node || (c->node->sn_flags & SN_SETTLED) ? 0 : rg_phase(c->node, phase, 0);
    bits |= r;
    if (r) {
      link = &c->next;
      continue;
    }
    *link = c->next;
    if (rg_revisit_queue.fill == &c->next) rg_revisit_queue.fill = link;
    mm_free(MM_FUNCTION, sizeof(qcell), c);
  }
  return bits;
}

bool rg_queue_empty() { return rg_revisit_queue.first == nullptr; }

// Forgets the queue (its cells die with the function pool).
void rg_queue_clear() {
  rg_revisit_queue.first = nullptr;
  rg_revisit_queue.fill = &rg_revisit_queue.first;
}
