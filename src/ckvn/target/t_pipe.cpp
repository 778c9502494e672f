// The instruction scheduler and the entry writer behind the peephole ring,
// and the loop workaround of the KV113_CPU5 defect that sits between them.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "drv.h"
#include "er.h"
#include "fnode.h"
#include "in.h"
#include "mm.h"
#include "t_out.h"
#include "t_pipe.h"
#include "cg.h"

namespace {

// Takes entries leaving the peephole ring, may reorder them, and writes them out. tpipe_schedule
// derives register and resource masks for an entry; a fence drains the queue before it is written,
// while schedulable entries wait in a linked list from which tpipe_issue picks independent ones,
// pairing data with memory work. tpipe_write_entry is the common exit and frees what it wrote.
// Under the loop workaround, entries first collect in an array that tpipe_cpu5_flush replays into
// the scheduler, so tpipe_flush must follow it. Queue, counters and last line are file-wide state
// cleared by tpipe_reset.
enum { K_BARRIER = 0, K_AT_ONCE = 1, K_SCHEDULE = 2 };
enum { C_NONE = 0, C_DATA = 1, C_MEMORY = 2, C_OTHER = 3 };
// These bits lie above the register bits 0 to 27 of tpipe_reg_mask, so one word carries all
// dependences of an instruction.
constexpr uint32_t CARRY = 1u << 28, MEMORY = 1u << 29, LABELS = 1u << 30;
constexpr int SP = 49;

struct tpipe_node {
  tpipe_node* next;
  tpipe_node* prev;
  ph_entry* entry;
  int kind;
  int cls;
  // For a scheduled instruction touched includes written, which is what lets tpipe_find detect
  // every conflict with two tests.
  uint32_t written, touched;
  bool moved;
  bool call;
};

tpipe_node *first, *last;
// nodes counts pseudo records too; instr_nodes counts real instructions only.
int nodes, instr_nodes;
bool pending_call;
int32_t last_line;

void check(const char* what, int line) { er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, what, line, "t_pipe"); }

bool scheduler_on() { return (drv_o_word & O_Z) != 0; }

const char* name_of(int32_t m) { return gc_mnemonic_name(m); }

bool in_list(const char* name, std::initializer_list<const char*> l) {
  for (const char* s : l)
    if (std::strcmp(s, name) == 0) return true;
  return false;
}

// Own mask of an operand and its effects on the base register.
void analyse(const out_instr& in, int i, uint32_t* own, uint32_t* read, uint32_t* written) {
  const out_opnd& o = in.op[i];
  *own = 0;
  switch (o.kind) {
    case OK_REG: *own = tpipe_reg_mask(o.value); break;
    case OK_CONST: break;
    case OK_NUMBER: case OK_SYMBOL: *own = MEMORY; break;
    case OK_STACK:
      *own = MEMORY;
      *read |= tpipe_reg_mask(SP);
      break;
    case OK_INDIRECT: *own = MEMORY; *read |= tpipe_reg_mask(o.value); break;
    case OK_CIRC:
      *own = MEMORY;
      *read |= tpipe_reg_mask(o.value);
      // The base changes only when the constant operand that follows is nonzero; with 0 it is
      // merely read.
      if (i + 1 < 5 && in.op[i + 1].kind == OK_CONST && in.op[i + 1].value != 0) *written |= tpipe_reg_mask(o.value);
      break;
    case OK_POSTINC: case OK_POSTDEC: case OK_PREINC: case OK_PREDEC:
      *own = MEMORY;
      *read |= tpipe_reg_mask(o.value);
      *written |= tpipe_reg_mask(o.value);
      break;
    case OK_LABEL: case OK_HELPER: *own = LABELS; break;
    default: check("bad amode", 120); break;
  }
}

void tpipe_classify(tpipe_node* n) {
  const ph_entry* e = n->entry;
  n->cls = C_NONE;
  if (e->status == PH_PSEUDO) {
    const out_pseudo& p = e->pseudo;
    if (p.kind == PSEUDO_SOFF) {
      // The record keeps class C_NONE, which tpipe_issue never searches for, so it leaves only as
      // the head. Its mask stops later writers of the stack pointer from overtaking it.
      n->kind = K_SCHEDULE;
      n->touched = tpipe_reg_mask(SP);
    } else if (p.kind == PSEUDO_LOCAL) {
      // A variable held in a register: the record moves with that register.
      int reg = static_cast<int>(p.arg3 >= 1 && p.arg3 <= 52 ? p.arg3 : p.arg2);
      if (p.flags != 0 && reg >= 1 && reg <= 52) {
        n->kind = K_SCHEDULE;
        n->touched = tpipe_reg_mask(reg);
      } else {
        // Such a record depends on no register, so it may be written ahead of instructions still
        // waiting.
        n->kind = K_AT_ONCE;
      }
    } else {
      n->kind = K_BARRIER;
    }
    return;
  }
  const out_instr& in = e->instr;
  const char* name = name_of(in.mnemonic);
  // Jumps, labels and instructions without operands are fences: nothing may cross them in either
  // direction.
  if (name[0] == 'j' || in.op[0].kind == OK_NONE ||
      in_list(name, {"bisr", "bisr16", "cachea.i", "cachea.w", "cachea.wi", "ldlcx", "lducx", "loop", "loop16",
                     "loopu", "mfcr", "mtcr", "stlcx", "stucx", "syscall", "LABEL"})) {
    n->kind = K_BARRIER;
    return;
  }
  if (in_list(name, {"call", "call16", "calla", "callg", "calli", "SYMBOL"})) {
    n->kind = K_BARRIER;
    n->call = true;
    return;
  }
  uint32_t written = 0, read = 0;
  // Only the address is computed, so the base is read but MEMORY stays clear and loads or stores
  // do not hold it back.
  if (std::strcmp(name, "lea") == 0) {
    written = tpipe_reg_mask(in.op[0].value);
    const out_opnd& b = in.op[1];
    read = b.kind == OK_STACK ? tpipe_reg_mask(SP) : (b.kind >= OK_INDIRECT && b.kind <= OK_PREDEC ? tpipe_reg_mask(b.value) : 0);
  } else {
    // Carry counts as both read and written, which keeps a chain of these instructions in its
    // order.
    if (in_list(name, {"addc", "addx", "subc", "subx"})) written = read = CARRY;
    bool swap = std::strcmp(name, "swap.w") == 0;
    for (int i = 0; i < 5 && in.op[i].kind != OK_NONE; ++i) {
      uint32_t own = 0;
      analyse(in, i, &own, &read, &written);
      // Operand 0 is the destination, which for a store is the memory operand; swap.w also writes
      // operand 1.
      if (i == 0 || (swap && i == 1)) written |= own;
      else read |= own;
    }
  }
  n->kind = K_SCHEDULE;
  n->written = written;
  n->touched = written | read;
  // Registers 1 and 2 alone give 0x3, hence C_DATA. Register 19 alone gives 0x10000, hence
  // C_MEMORY even without an access. Registers 1 and 27 together give 0x400001, hence C_OTHER.
  if ((n->touched & ~0xffffu) == 0) n->cls = C_DATA;
  else if ((n->touched & MEMORY) || (n->touched & ~0x0fff0000u) == 0) n->cls = C_MEMORY;
  else n->cls = C_OTHER;
}

void unlink_node(tpipe_node* n) {
  (n->prev ? n->prev->next : first) = n->next;
  (n->next ? n->next->prev : last) = n->prev;
  --nodes;
  if (n->entry->status == PH_INSTR) --instr_nodes;
  n->next = n->prev = nullptr;
}

void write_node(tpipe_node* n) {
  // An instruction that overtook another gives up its line, otherwise the line records would jump
  // back and forth.
  if (n->moved) n->entry->line = 0;
  tpipe_write_entry(n->entry);
  mm_free(MM_FUNCTION, sizeof(tpipe_node), n);
}

// Unlinks and returns the first node of the class that can move ahead of everything from start up
// to it, or null.
tpipe_node* tpipe_find(int cls, tpipe_node* start) {
  uint32_t touched = 0, written = 0;
  bool passed_instr = false;
  for (tpipe_node* n = start; n; n = n->next) {
    // Suppose the passed node writes register 1 and reads 2: touched is 3, written is 1. A node
    // writing 3 and reading 2 has masks 4 and 6 and may go; one reading 1 instead has touched 5,
    // which hits written, and stays.
    if (n->cls == cls && !(n->written & touched) && !(n->touched & written)) {
      unlink_node(n);
      if (passed_instr) n->moved = true;
      return n;
    }
    touched |= n->touched;
    written |= n->written;
    if (n->entry->status == PH_INSTR) passed_instr = true;
  }
  return nullptr;
}

void tpipe_issue() {
  if (!first) return;
  // The first issue after a call prefers an independent data instruction; the flag is used up
  // whether or not one is found.
  if (pending_call) {
    pending_call = false;
    if (tpipe_node* n = tpipe_find(C_DATA, first)) {
      write_node(n);
      return;
    }
  }
  tpipe_node* head = first;
  if (head->cls == C_DATA) {
    // The search starts behind the head because the head is written first, so the partner may
    // depend on it.
    if (tpipe_node* partner = tpipe_find(C_MEMORY, head->next)) {
      // Unlinking must come before writing: unlink_node reads the entry's status, and write_node
      // frees both entry and node.
      unlink_node(head);
      write_node(head);
      write_node(partner);
      return;
    }
  } else if (head->cls == C_MEMORY) {
    // Here the search includes the head, since the data instruction is written before it and must
    // not conflict with it.
    if (tpipe_node* n = tpipe_find(C_DATA, first)) {
      write_node(n);
      unlink_node(head);
      write_node(head);
      return;
    }
  } else {
    unlink_node(head);
    write_node(head);
    return;
  }
  // With no pair available, an independent C_OTHER node goes first, so that the head can still
  // wait for a partner; failing that, the head goes alone.
  tpipe_node* n = tpipe_find(C_OTHER, first);
  if (!n) {
    n = first;
    unlink_node(n);
  }
  write_node(n);
}

// ------------------------------------------------------------ KV113_CPU5
ph_entry** cpu5_entries;
int cpu5_count, cpu5_capacity;

// Inserts before index at, where at equal to cpu5_count appends. The array lives on the heap, but
// its entries belong to the function pool.
void cpu5_insert(int at, ph_entry* e) {
  if (cpu5_count == cpu5_capacity) {
    int cap = cpu5_capacity + 100;
    void* grown = std::realloc(cpu5_entries, static_cast<size_t>(cap) * sizeof(ph_entry*));
    if (!grown) {
      std::free(cpu5_entries);
      cpu5_entries = nullptr;
      cpu5_count = cpu5_capacity = 0;
      er_report(ER_FATAL | MSG_MEMORY_ALLOCATION_ERROR);
      return;
    }
    cpu5_entries = static_cast<ph_entry**>(grown);
    cpu5_capacity = cap;
  }
  std::memmove(cpu5_entries + at + 1, cpu5_entries + at, static_cast<size_t>(cpu5_count - at) * sizeof(ph_entry*));
  cpu5_entries[at] = e;
  ++cpu5_count;
}

// The workaround needs real copies, because tpipe_write_entry frees each entry separately.
ph_entry* copy_entry(const ph_entry* from) {
  auto* e = static_cast<ph_entry*>(mm_alloc(MM_FUNCTION, sizeof(ph_entry), 1));
  *e = *from;
  e->comment[0] = 0;
  return e;
}

}  // namespace

// Registers 1 to 16 take bits 0 to 15. Numbers 33 to 48 are pairs: 33 covers 1 and 2, giving 0x3,
// and 42 covers 19 and 20, giving 0x30000. The stack pointer shares bit 22 with register 27. A
// number that yields 0, such as 17 or 25, places no ordering constraint.
uint32_t tpipe_reg_mask(int r) {
  if (r >= 1 && r <= 16) return 1u << (r - 1);
  if (r == 19) return 1u << 16;                         // a2
  if (r == 20) return 1u << 17;                         // a3
  if (r >= 21 && r <= 24) return 1u << (18 + r - 21);  // a4..a7
  if (r >= 27 && r <= 32) return 1u << (22 + r - 27);  // a10..a15
  if (r == SP) return 1u << 22;
  if (r >= 33 && r <= 48) return tpipe_reg_mask(2 * r - 65) | tpipe_reg_mask(2 * r - 64);
  if (r >= 53 && r <= 57) return MEMORY;
  return 0;
}

void tpipe_reset() {
  last_line = 0;
  // A function that ended early leaves nothing behind (its pool is gone).
  first = last = nullptr;
  nodes = instr_nodes = 0;
  pending_call = false;
  std::free(cpu5_entries);
  cpu5_entries = nullptr;
  cpu5_count = cpu5_capacity = 0;
}

void tpipe_schedule(ph_entry* e) {
  if (!scheduler_on() || e->status == PH_DELETED) {
    tpipe_write_entry(e);
    return;
  }
  auto* n = static_cast<tpipe_node*>(mm_alloc(MM_FUNCTION, sizeof(tpipe_node), 1));
  n->entry = e;
  tpipe_classify(n);
  if (n->kind == K_BARRIER) {
    // Draining comes before the flag is set, as issuing the older nodes would otherwise consume
    // it.
    tpipe_flush();
    pending_call = n->call;
    write_node(n);
    return;
  }
  if (n->kind == K_AT_ONCE) {
    write_node(n);
    return;
  }
  n->prev = last;
  (last ? last->next : first) = n;
  last = n;
  ++nodes;
  if (e->status == PH_INSTR) ++instr_nodes;
  // One issue writes one or two nodes; the rest stay queued as candidates for later pairing.
  if (instr_nodes >= 10 || nodes >= 50) tpipe_issue();
}

void tpipe_flush() {
  while (first) tpipe_issue();
}

void tpipe_write_entry(ph_entry* e) {
  switch (e->status) {
    case PH_INSTR:
      if (e->line != 0 && e->line != last_line && e->instr.mnemonic < PSEUDO_SOFF) {
        in_line_hook(e->line, 1);
        last_line = e->line;
      }
      em_entry(&e->instr, e->comment);
      break;
    case PH_PSEUDO:
      if (e->pseudo.kind == PSEUDO_PRAGMA) {
        in_line_hook(e->line, 1);
        rg_pseudo_exec(&e->pseudo);
        in_line_hook(e->line, 1);
        last_line = e->line;
      } else {
        rg_pseudo_exec(&e->pseudo);
      }
      break;
    case PH_DELETED:
      break;
    default:
      check("bad status", 300);
      break;
  }
  // The entry is gone after this call, so callers must not touch it.
  mm_free(MM_FUNCTION, sizeof(ph_entry), e);
}

// Turns "L: body, loop L" into "L: isync, M: body, loop M" with a fresh label M, so the isync runs
// on entry to the loop but not on each iteration. A loop whose label has not been collected stays
// as it is.
void tpipe_cpu5_workaround(ph_entry* e) {
  int32_t m = e->status == PH_INSTR ? e->instr.mnemonic : 0;
  static const int32_t loop = ph_mn("loop"), loop16 = ph_mn("loop16"), isync = ph_mn("isync");
  // ph_mn gives 0 for an unknown text, and m is 0 for pseudo entries; the first test keeps those
  // two from matching.
  if (m != 0 && (m == loop || m == loop16)) {
    int at = -1;
    for (int i = 0; i < cpu5_count; ++i) {
      const ph_entry* x = cpu5_entries[i];
      if (x->status == PH_INSTR && x->instr.mnemonic == MN_LABEL && x->instr.op[0].value == e->instr.op[1].value) {
        at = i;
        break;
      }
    }
    if (at >= 0) {
      const ph_entry* label = cpu5_entries[at];
      ph_entry* sync = copy_entry(label);
      // Without operands the scheduler treats the isync as a fence, so it stays between the two
      // labels.
      sync->instr.op[0].kind = OK_NONE;
      sync->instr.mnemonic = isync;
      ph_copy_comment(sync->comment, "KV113_CPU5");
      cpu5_insert(at + 1, sync);
      ph_entry* again = copy_entry(cpu5_entries[at]);
      again->instr.op[0].value = cg_new_label();
      cpu5_insert(at + 2, again);
      e->instr.op[1].value = again->instr.op[0].value;
    }
  }
  cpu5_insert(cpu5_count, e);
}

void tpipe_cpu5_flush() {
  for (int i = 0; i < cpu5_count; ++i) tpipe_schedule(cpu5_entries[i]);
  std::free(cpu5_entries);
  cpu5_entries = nullptr;
  cpu5_count = cpu5_capacity = 0;
}
