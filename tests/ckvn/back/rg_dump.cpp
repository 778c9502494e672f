// Developer dump of a function's instruction list: one node a line with its
// operation, operand indexes, label, loop count and the slot records it
// holds; work registers are numbered by first appearance so that sharing
// shows.  A record is "slot:w<work register>/<flags>/<uses>", then
// "#<argument number>", "r<reads>" on the value's last node and
// "[<kind bits>]" of the work register on a writing record.
#include <map>
#include <string>

#include "dump.h"
#include "op_cse.h"
#include "opt.h"
#include "rg.h"
#include "tree.h"

namespace {
std::string op_name(int op) {
  switch (op) {
    case OPR_EMPTY: return "empty";
    case OPR_ENTRY: return "entry";
    case OPR_EXIT: return "exit";
    case OPR_BRANCH_TRUE: return "btrue";
    case OPR_BRANCH_FALSE: return "bfalse";
    case OPR_JUMP: return "jump";
    case OPR_SWITCH: return "switch";
    case OPR_REG_XCHG: return "xchg";
    case OPR_WRITE_BACK: return "wback";
    case OPR_LOOP_COUNT: return "lcount";
    case OPR_MADD: return "madd";
    case OPR_MSUB: return "msub";
    case OPR_MOVE: return "move";
    case OPR_ASM_CLAIM: return "asm";
    case OPR_LOOP_PRE: return "lpre";
    case OPR_LOOP_HEAD: return "lhead";
    case OPR_LOOP_END: return "lend";
    case OPR_LABEL: return "label";
    case OPR_LABEL_JUMPED: return "jlabel";
    case OPR_NOP: return "nop";
    case OPR_DBG_FILE: return "dfile";
    case OPR_DBG_SCOPE: return "dscope";
    case OPR_DBG_LOCAL: return "dlocal";
    case OPR_PRAGMA: return "pragma";
    case tICON: return "icon";
    case tFCON: return "fcon";
    case tSTRING: return "string";
    case tNAME: return "load";
    case tVARDEST: return "target";
    case tARG: return "arg";
    default: break;
  }
  if (op >= OPR_BUILTIN && op < OPR_ASM_CLAIM) return "builtin" + std::to_string(op - OPR_BUILTIN);
  if (op < 128) return ex_op_dump_name(op);
  return "op" + std::to_string(op);
}
}  // namespace

std::string rg_dump_nodes(const snode* first) {
  std::map<const workreg*, int> ids;
  std::string out;
  char buf[96];
  for (const snode* n = first; n; n = n->sn_succ) {
    out += op_name(n->sn_opr);
    if (n->sn_op1 || n->sn_op2 || n->sn_op3 || n->sn_res) {
      std::snprintf(buf, sizeof buf, " (%u,%u,%u>%u)", n->sn_op1, n->sn_op2, n->sn_op3, n->sn_res);
      out += buf;
    }
    if (n->sn_label) out += " L" + std::to_string(n->sn_label);
    if (n->sn_links && (sn_is_label(n) || n->sn_opr == OPR_LOOP_HEAD)) {
      out += " <";
      for (int k = 0; k < n->sn_links[0].lk_label; k++) {
        int idx = 0, pos = 0;
        for (const snode* m = first; m; m = m->sn_succ, pos++)
          if (m == n->sn_links[k].lk_node) idx = pos;
        out += (k ? "," : "") + std::to_string(idx);
      }
      out += ">";
    }
    if (sn_loop_count(n)) out += " {" + std::to_string(sn_loop_count(n)) + "}";
    out += " |";
    for (unsigned i = 1; i < n->sn_max; i++) {
      const sn_slot* r = sn_rec(n, i);
      if (!r) continue;
      int id = 0;
      if (r->ss_wreg) {
        auto it = ids.find(r->ss_wreg);
        id = it == ids.end() ? (ids[r->ss_wreg] = static_cast<int>(ids.size()) + 1) : it->second;
      }
      std::snprintf(buf, sizeof buf, " %u:w%d/%x/%u", i, id, static_cast<unsigned>(r->ss_flags), r->ss_uses);
      out += buf;
      if (r->ss_aux) out += "#" + std::to_string(r->ss_aux);
      if ((r->ss_flags & SS_LAST) && r->ss_wreg) out += "r" + std::to_string(r->ss_wreg->wr_reads);
      // A writing record shows the kind bits of its work register.
      if ((r->ss_flags & SS_WRITE) && r->ss_wreg && (r->ss_wreg->wr_flags & 0x7008)) {
        std::snprintf(buf, sizeof buf, "[%x]", r->ss_wreg->wr_flags & 0x7008);
        out += buf;
      }
    }
    out += "\n";
  }
  return out;
}
