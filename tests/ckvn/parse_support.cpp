#include "parse_support.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fe_services.h"
#include "syment.h"

std::vector<Reported> g_reported;
int mm_current_pool = MM_FUNCTION;
int er_statement_line;

namespace {
// Texts of the messages whose first argument is a text (for the record).
bool takes_text(int n) {
  switch (n) {
    case 0: case 33: case 62: case 63: case 64: case 66: case 68: case 88: case 91: case 117: case 131: case 149:
    case 177: case 178: case 201: case 212: case 514: case 515: case 526: case 549: case 554: case 516:
      return true;
    default:
      return false;
  }
}
std::vector<void*> g_blocks[4];
}  // namespace

void er_report(int code, ...) {
  Reported r{code, ""};
  int n = code & 0x3ff;
  if (takes_text(n)) {
    va_list ap;
    va_start(ap, code);
    const char* s = va_arg(ap, const char*);
    if (s) r.a = s;
    va_end(ap);
  }
  g_reported.push_back(r);
}

std::vector<int> reported_numbers() {
  std::vector<int> v;
  for (const Reported& r : g_reported) v.push_back(r.code & 0x3ff);
  return v;
}

void* mm_alloc(int pool, size_t size, int zero) {
  void* p = std::calloc(1, size ? size : 1);
  g_blocks[pool].push_back(p);
  (void)zero;
  return p;
}
void mm_free(int, size_t, void*) {}
void* mm_alloc_counted(int pool, size_t size) { return mm_alloc(pool, size, 1); }
void mm_free_counted(int, void*) {}
void mm_reset_pool(int pool) {
  for (void* p : g_blocks[pool]) std::free(p);
  g_blocks[pool].clear();
}
char* mm_strdup(const char* t) {
  if (!t) return nullptr;
  char* c = static_cast<char*>(mm_alloc(MM_MODULE, std::strlen(t) + 1, 0));
  std::strcpy(c, t);
  return c;
}

void reset_front_end() {
  sy_clear_table();
  for (int p = 0; p < 3; ++p) mm_reset_pool(p);
  g_reported.clear();
}

#include "fnode.h"
#include "tree.h"
#include "t_types.h"

std::string dump_tree(const TNODE* t) {
  if (!t) return "-";
  switch (t->t_op) {
    case tICON: return std::to_string(t->t_value.ival);
    case tFCON: return std::string("f:") + t->t_value.sym->se_name;
    case tNAME: case tIDENT: return t->t_value.sym ? t->t_value.sym->se_name : "?";
    case tVARDEST: return std::string("&=") + (t->t_value.sym ? t->t_value.sym->se_name : "?");
    case tSTRING: return std::string("\"") + t->t_value.sym->se_name + "\"";
    default: break;
  }
  std::string s = ex_op_dump_name(t->t_op);
  if (s == "???") s = "op" + std::to_string(t->t_op);
  s += "(" + dump_tree(t->t_left);
  if (t->t_right && t->t_op != tCREF && t->t_op != tCLREF) s += "," + dump_tree(t->t_right);
  return s + ")";
}

std::string dump_flow(const FNODE* n) {
  std::string out;
  auto label_of = [](const FNODE* l) { return l ? "L" + std::to_string(l->f_label) : std::string("L?"); };
  for (; n; n = n->f_next) {
    switch (n->f_op) {
      case 'l': out += label_of(n) + ":"; break;
      case 'j': out += "j " + label_of(n->f_target.node); break;
      case 'f': case 't':
        out += std::string(1, static_cast<char>(n->f_op)) + " " + dump_tree(n->f_tree.tree ? n->f_tree.tree->t_left : nullptr) +
               " " + label_of(n->f_target.node);
        break;
      case 'b':
        for (const FNODE* e = n->f_target.node; e; e = e->f_next)
          out += "e " + dump_tree(e->f_tree.tree ? e->f_tree.tree->t_left : nullptr) + (e->f_next ? "\n" : "");
        break;
      case 's': {
        out += "s " + dump_tree(n->f_tree.tree ? n->f_tree.tree->t_left : nullptr);
        const FNODE* c = n->f_target.node;
        out += " default " + label_of(c ? c->f_target.node : nullptr);
        for (c = c ? c->f_next : nullptr; c; c = c->f_next)
          out += " case " + std::to_string(c->f_tree.value) + ":" + (c->f_target.node ? label_of(c->f_target.node) : "-");
        break;
      }
      case 'p': out += "p " + std::to_string(n->f_sub); break;
      default: out += std::string(1, static_cast<char>(n->f_op)); break;
    }
    out += "\n";
  }
  return out;
}

SYMENT* test_object(const char* name, unsigned tw, unsigned dw) {
  SYMENT* s = sy_lookup(name);
  s->se_kind = SK_IDENT;
  s->se_class = SC_EXTERN;
  s->se_type.td_type = tw;
  s->se_type.td_decl = dw;
  ty_set_class(&s->se_type, (dw & 3) == DL_PTR, 0);
  return s;
}
