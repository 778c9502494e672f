// Inline assembly blocks: the lines of a block are copied into the output
// with their scratch-register references (%0 to %9) replaced by the
// registers the allocator chose.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cg.h"
#include "ck_tree.h"
#include "er.h"
#include "inode.h"
#include "lx.h"
#include "mc.h"
#include "syment.h"
#include "t_out.h"
#include "t_pipe.h"
#include "tree.h"

int inasm_scratch_reg[10];
void (*inasm_push)(const char* text) = mc_push_copy;

namespace {

enum { CL_NONE = 0, CL_DATA = 1, CL_ADDR = 2, CL_EXT = 3, CL_CIRC = 4 };
const char* const class_spelling[5] = {"?", "dx", "ax", "ex", "cx"};
const char class_letter[5] = {'?', 'd', 'a', 'e', 'c'};

// The binding of the current block.
struct Binding {
  bool mentioned;
  int cls;        // scratch entries: the class
  SYMENT* var;    // the bound C variable, or none
  bool taken;     // #pragma endasm: a variable takes the register back
  SYMENT* back;   // the variable that takes it
};
Binding regs[62];
Binding scratch[10];

// Rows of the inline group, in the back end's layout: one per
// register-constraint builtin of the module, tying the builtin's calls to its
// register or scratch class; flags 1 marks the end of the list.  The list
// serves every type class of the group.
constexpr int ROWS = 104;
rd_row rows[ROWS + 1];
const SYMENT* row_owner[ROWS + 1];
int row_count;
constexpr int INLINE_GROUP = 51;
// Constraint codes of the scratch classes (data, address, extended,
// circular registers) and of "the same register as operand 1".
const uint32_t class_code[5] = {0, '@', 'A', 'B', 'C'};
constexpr uint32_t SAME_AS_OP1 = 'O';

// The row applies to the calls of its own builtin only.
int inasm_row_test(snode* n) {
  return n->sn_row <= ROWS && row_owner[n->sn_row] && row_owner[n->sn_row] == bi_called_symbol(n) ? 2 : 0;
}

rd_row end_row() {
  rd_row r{};
  r.rd_flags = RF_LAST;
  return r;
}

void check(const char* what, int line) { er_report(ER_INTERNAL | MSG_ASSERTION_FAILED_LINE_FILE_TARGET, what, line, "t_asm"); }

int class_of_reg(int r) {
  if (r >= 1 && r <= 16) return CL_DATA;
  if (r >= 17 && r <= 32) return CL_ADDR;
  if (r >= 33 && r <= 40) return CL_EXT;
  if (r >= 41 && r <= 48) return CL_CIRC;
  return CL_NONE;
}

const char* ctype_of(int cls) {
  switch (cls) {
    case CL_DATA: return "int";
    case CL_ADDR: return "void *";
    case CL_EXT: return "double";
    case CL_CIRC: return "_circ void *";
    default: return "void";
  }
}

// The conversion builtins' spelling of a variable's type, and the register
// type it converts against; null when no conversion is needed.
const char* type_spelling(const SYMENT* v, const char** against) {
  *against = "int";
  if (!v || v->se_type.td_decl != 0) return nullptr;
  uint32_t tw = v->se_type.td_type;
  switch (tw & TW_BASIC) {
    case BT_CHAR: return (tw & TW_UNSIGNED) ? "uchar" : "char";
    case BT_INT:
      if (tw & TW_SHORT) return (tw & TW_UNSIGNED) ? "ushort" : "short";
      return nullptr;
    case BT_FLOAT: return "float";
    case BT_FRACT:
      if (tw & TW_LONG) {
        *against = "double";
        return "accum";
      }
      return (tw & TW_SHORT) ? "sfract" : "fract";
    case BT_PACKB: return "packb";
    case BT_PACKHW: return "packhw";
    default: return nullptr;
  }
}

// "__char2int" (to_register) or "__int2char", or "" when none is needed.
std::string conversion(const SYMENT* v, int cls, bool to_register) {
  const char* against = nullptr;
  const char* t = type_spelling(v, &against);
  if (!t || std::strcmp(against, ctype_of(cls)) != 0) return "";
  return to_register ? std::string("__") + t + "2" + against : std::string("__") + against + "2" + t;
}

// Makes the register-constraint builtin of a name on its first use: a
// function symbol shaped like its template builtin, with its own row.
void make_builtin(const std::string& name, bool nop, int reg, int cls) {
  SYMENT* s = sy_find(name.c_str(), SK_IDENT);
  if (!s || s->se_kind != SK_NEW) return;
  char tmpl[16];
  std::snprintf(tmpl, sizeof tmpl, "__%s_%c", nop ? "nop" : "get", class_letter[cls]);
  SYMENT* t = sy_find(tmpl, SK_IDENT);
  if (!t || t->se_kind == SK_NEW) {
    // Without the intrinsic table there is nothing to copy from.
    if (t && t != s) sy_remove(t);
    sy_remove(s);
    return;
  }
  sy_store_kind(s, t->se_kind);
  s->se_class = t->se_class;
  s->se_type = t->se_type;
  s->se_decl = dn_copy(t->se_decl);
  s->se_value = OPR_ASM_CLAIM;  // the back end gives its calls this operation
  if (row_count >= ROWS) {
    check("table overflow", 180);
    return;
  }
  const uint32_t code = reg ? static_cast<uint32_t>(reg) : class_code[cls];
  rd_row& r = rows[row_count];
  r = rd_row{};
  r.rd_flags = nop ? static_cast<uint32_t>(RF_ALT_OP1) : 0u;
  r.rd_op1 = nop ? code : 0;
  r.rd_res = nop ? SAME_AS_OP1 : code;
  r.rd_pred = inasm_row_test;
  r.rd_emit = rd_emit_none;
  row_owner[row_count] = s;
  ++row_count;
  rows[row_count] = end_row();
  row_owner[row_count] = nullptr;
}

std::string builtin_name(bool nop, const Binding* b, int reg, int index) {
  std::string part = reg ? em_reg_name(reg) : class_spelling[b->cls];
  std::string name = std::string(nop ? "__nop_" : "__get_") + part;
  make_builtin(name, nop, reg, reg ? class_of_reg(reg) : b->cls);
  (void)index;
  return name;
}

std::string temp_name(int reg, int index) {
  return reg ? std::string("__tmp_") + em_reg_name(reg) : "__tmp_" + std::to_string(index);
}

std::string declaration(const Binding& b, int reg, int index) {
  int cls = reg ? class_of_reg(reg) : b.cls;
  std::string d = std::string(ctype_of(cls)) + " " + temp_name(reg, index) + " = ";
  if (b.var)
    return d + builtin_name(true, &b, reg, index) + "(" + conversion(b.var, cls, true) + "(" + b.var->se_name + "));\n";
  return d + builtin_name(false, &b, reg, index) + "();\n";
}

void clear_tables() {
  for (Binding& b : regs) b = Binding{};
  for (Binding& b : scratch) b = Binding{};
}

void skip_to_end(int t) {
  while (t != LX_EOL && t != LX_EOF) t = lx_token();
}

// One register item; *reg gets the register number or 0 with *index the
// scratch index.  Returns 1 for an item, 0 for an item to ignore, -1 for a
// syntax error.  *t holds the token after the item.
int inasm_reg_item(int* t, int* reg, int* index, int* cls) {
  *reg = 0;
  *index = -1;
  if (*t != LX_IDENT) return -1;
  std::string name = lx_ident;
  if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  if (name.size() >= 2) {
    int r = em_reg_by_name(name.c_str());
    *t = lx_token();
    if (r == 0) return -1;
    static const int refused[] = {17, 18, 25, 26, 27, 28, 41, 45, 46};
    for (int x : refused)
      if (x == r) {
        er_report(ER_ERROR | MSG_PRAGMA_ASM_CANNOT_USE, name.c_str());
        return 0;
      }
    *reg = r;
    return 1;
  }
  const char* letters = "daec";
  const char* at = std::strchr(letters, name[0]);
  *t = lx_token();
  if (!at || name.empty() || *t != LX_MOD) return -1;
  *t = lx_token();
  if (*t != LX_INT) return -1;
  long long n = static_cast<long long>(lx_value.value);
  *t = lx_token();
  static const int cls_of_letter[] = {CL_DATA, CL_ADDR, CL_EXT, CL_CIRC};
  *cls = cls_of_letter[at - letters];
  if (n < 0 || n >= 10) {
    er_report(ER_ERROR | MSG_PRAGMA_ASM_SCRATCH_REGISTER, 10);
    return 0;
  }
  *index = static_cast<int>(n);
  return 1;
}

std::string shown(int reg, int index) { return reg ? em_reg_name(reg) : "%" + std::to_string(index); }

int skip_separators(int t) {
  while (t == LX_LPAREN || t == LX_RPAREN || t == LX_COMMA) t = lx_token();
  return t;
}

}  // namespace

void inasm_init() {
  row_count = 0;
  rows[0] = end_row();
  row_owner[0] = nullptr;
  for (auto& list : rd_table[INLINE_GROUP]) list = rows;
}

void inasm_pragma_asm(const char* pragma_text) {
  clear_tables();
  bool bad = false;
  int t = skip_separators(lx_token());
  while (t != LX_EOL && t != LX_EOF) {
    int reg, index, cls = CL_NONE;
    int r = inasm_reg_item(&t, &reg, &index, &cls);
    if (r < 0) {
      bad = true;
      break;
    }
    SYMENT* var = nullptr;
    if (t == LX_ASSIGN) {
      t = lx_token();
      if (t != LX_IDENT) {
        bad = true;
        break;
      }
      var = sy_find(lx_ident, SK_IDENT);
      t = lx_token();
    }
    if (r > 0) {
      Binding& b = reg ? regs[reg] : scratch[index];
      if (b.mentioned) {
        er_report(ER_ERROR | MSG_PRAGMA_ASM_REGISTER_MENTIONED, shown(reg, index).c_str());
      } else {
        b.mentioned = true;
        b.cls = reg ? class_of_reg(reg) : cls;
        b.var = var;
      }
    }
    t = skip_separators(t);
  }
  skip_to_end(t);
  if (bad) {
    er_report(ER_ERROR | MSG_PRAGMA_ASM_SYNTAX_ERROR);
    clear_tables();
  }
  // Pushed last first: the input continues with the brace, the scratch
  // declarations, the register declarations and the pragma itself.
  inasm_push((std::string(pragma_text) + "\n").c_str());
  for (int r = 61; r >= 1; --r)
    if (regs[r].mentioned) inasm_push(declaration(regs[r], r, 0).c_str());
  for (int i = 9; i >= 0; --i)
    if (scratch[i].mentioned) inasm_push(declaration(scratch[i], 0, i).c_str());
  inasm_push("\n{\n");
}

void inasm_pragma_endasm() {
  for (Binding& b : regs) b.taken = false, b.back = nullptr;
  for (Binding& b : scratch) b.taken = false, b.back = nullptr;
  bool bad = false;
  int t = skip_separators(lx_token());
  while (t != LX_EOL && t != LX_EOF) {
    if (t != LX_IDENT) {
      bad = true;
      break;
    }
    SYMENT* var = sy_find(lx_ident, SK_IDENT);
    t = lx_token();
    if (t != LX_ASSIGN) {
      bad = true;
      break;
    }
    t = lx_token();
    int reg, index, cls = CL_NONE;
    int r = inasm_reg_item(&t, &reg, &index, &cls);
    if (r < 0) {
      bad = true;
      break;
    }
    if (r > 0) {
      Binding& b = reg ? regs[reg] : scratch[index];
      if (!b.mentioned) er_report(ER_ERROR | MSG_PRAGMA_ENDASM_REGISTER_MUST, shown(reg, index).c_str());
      else if (!reg && b.cls != cls) er_report(ER_ERROR | MSG_PRAGMA_ENDASM_TYPE_REGISTER, shown(reg, index).c_str());
      else if (b.taken) er_report(ER_ERROR | MSG_PRAGMA_ENDASM_CANNOT_ASSIGN, shown(reg, index).c_str());
      else {
        b.taken = true;
        b.back = var;
      }
    }
    t = skip_separators(t);
  }
  skip_to_end(t);
  std::string statements;
  auto statement = [&](Binding& b, int reg, int index) {
    if (!b.mentioned) return;
    std::string tmp = temp_name(reg, index);
    if (SYMENT* s = sy_find(tmp.c_str(), SK_IDENT)) s->se_flags |= SF_USED;
    int cls = reg ? class_of_reg(reg) : b.cls;
    std::string nop = builtin_name(true, &b, reg, index);
    if (b.taken && b.back)
      statements += std::string(b.back->se_name) + " = " + conversion(b.back, cls, false) + "(" + nop + "(" + tmp + "));\n";
    else
      statements += nop + "(" + tmp + ");\n";
  };
  for (int r = 1; r <= 61; ++r) statement(regs[r], r, 0);
  for (int i = 0; i <= 9; ++i) statement(scratch[i], 0, i);
  if (bad) er_report(ER_ERROR | MSG_PRAGMA_ENDASM_SYNTAX_ERROR);
  inasm_push("#pragma nop\n");
  inasm_push("}\n");
  if (!bad) inasm_push(statements.c_str());
  inasm_push("\n#pragma endasm\n");
}

void inasm_scratch_regs(snode* pragma) {
  for (int& r : inasm_scratch_reg) r = 0;
  snode* ref = pragma ? pragma->sn_succ : nullptr;
  if (!ref) return;
  int allocated = 0;
  for (unsigned i = sn_next(ref, 0); i < ref->sn_max; i = sn_next(ref, i))
    if (sn_rec(ref, i)) ++allocated;
  int claims = 0;
  bool claimed[10] = {};
  for (snode* n = ref; n && n->sn_opr != OPR_PRAGMA; n = n->sn_succ) {
    if (n->sn_opr != OPR_ASM_CLAIM) continue;
    auto* call = static_cast<TNODE*>(n->sn_src);
    if (!call || call->t_op != 106 || !call->t_right) continue;
    ++claims;
    TNODE* arg = call->t_right;
    if (arg->t_op == 51 && arg->t_left) arg = arg->t_left;
    const SYMENT* v = (arg->t_op == 26 || arg->t_op == 50) ? arg->t_value.sym : nullptr;
    int k = -1;
    char extra = 0;
    if (!v || !v->se_name || std::sscanf(v->se_name, "__tmp_%d%c", &k, &extra) != 1 || k < 0 || k > 9) continue;
    if (claimed[k]) {
      check("duplicate register", 420);
      continue;
    }
    claimed[k] = true;
    const sn_slot* s = sn_rec(ref, n->sn_op1);
    int reg = s ? s->ss_reg_in : 0;
    if (!reg) {
      s = sn_rec(n, n->sn_op1);
      reg = s ? s->ss_reg_in : 0;
    }
    inasm_scratch_reg[k] = reg;
  }
  if (allocated < claims) er_report(ER_INTERNAL | MSG_SCRATCH_REGISTER_NOT_AVAILABLE);
}

namespace {

// Reads a number with the usual base prefixes; returns the characters used
// (0 when there is no digit).
size_t read_number(const char* p, long* value) {
  if (!std::isdigit(static_cast<unsigned char>(*p))) return 0;
  char* end = nullptr;
  unsigned long v = std::strtoul(p, &end, 0);
  // "0x" without a hexadecimal digit reads as the 0 alone.
  *value = v > 1000000ul ? 1000000l : static_cast<long>(v);
  return static_cast<size_t>(end - p);
}

}  // namespace

void inasm_write_line(const char* line) {
  FILE* f = tif_out();
  if (!f || !line) return;
  std::string text(line);
  if (!text.empty() && text.back() == '\n') text.pop_back();
  std::string out;
  char quote = 0;
  bool comment = false;
  for (const char* p = text.c_str(); *p; ++p) {
    char c = *p;
    if (comment || (quote && c != quote)) {
      out += c;
      continue;
    }
    if (quote) {  // the closing quote
      quote = 0;
      out += c;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      out += c;
      continue;
    }
    if (c == ';') {
      comment = true;
      out += c;
      continue;
    }
    if (c != '%') {
      out += c;
      continue;
    }
    if (p[1] == '%') {
      out += '%';
      ++p;
      continue;
    }
    const char* q = p + 1;
    char half = 0;
    if (*q == 'H' || *q == 'h' || *q == 'L' || *q == 'l') half = static_cast<char>(std::toupper(*q++));
    long n = 0;
    size_t used = read_number(q, &n);
    if (used == 0) {  // not a scratch reference: written unchanged
      out += c;
      continue;
    }
    int reg = n >= 0 && n <= 9 ? inasm_scratch_reg[n] : 0;
    if (reg && half) reg = half == 'H' ? gc_pair_high(reg) : gc_pair_low(reg);
    if (!reg) {
      out += p;
      int len = static_cast<int>(q + used - p);
      std::fputs(out.c_str(), f);
      std::fputc('\n', f);
      er_report(ER_ERROR | MSG_PRAGMA_ASM_UNKNOWN_SCRATCH, len, p);
      return;
    }
    out += em_reg_name(reg);
    p = q + used - 1;
  }
  std::fputs(out.c_str(), f);
  std::fputc('\n', f);
}
