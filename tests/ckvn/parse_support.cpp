/*
 * Feeds source text to the compiler's parser through a small tokenizer of its own and turns what
 * comes out into plain text that tests can compare. parse_text installs the tokenizer and a
 * capture hook, then runs the parser; each function's flow list is dumped into g_flows, while
 * messages land in g_reported through the listener set at program start. Settings made with
 * parse_optimised take effect at the next parse_text. Symbols and trees live in state that
 * reset_front_end clears, so dump them before calling it.
 */
#include "parse_support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "er.h"
#include "mm.h"
#include "syment.h"
#include "fnode.h"
#include "rgutil.h"
#include "opt.h"
#include "drv.h"
#include "safer.h"

std::vector<Reported> g_reported;
// Called by capture_flow after the list has been dumped, so a hook may cut or free parts of the
// list without changing the text in g_flows. Null means no call.
void (*g_flow_hook)(SYMENT* fn, FNODE* first);

namespace {
// Texts of the messages whose first argument is a text (for the record).
bool takes_text(int n) {
  // A number belongs here if its first variadic argument is a char pointer, because record reads
  // it as one; listing a message that passes an int first would make that read undefined.
  switch (n) {
    case 0: case 33: case 44: case 62: case 63: case 64: case 66: case 68: case 88: case 91: case 117: case 131: case 149:
    case 177: case 178: case 201: case 212: case 514: case 515: case 526: case 549: case 554: case 516:
      return true;
    default:
      return false;
  }
}

// Records every message that the reporter is given, and keeps it from
// being printed or ending the run.  An error marks the statement list as the
// reporter does (texts beginning with '+' do not).
int record(int code, va_list ap) {
  Reported r{code, "", fe_line};
  int number = code & ~ER_SEVERITY;
  // The bound and the null test come before the text is looked at, so a number of 224 or more, or
  // one without a front-end text, does not mark the statement list.
  if ((code & ER_SEVERITY) == ER_ERROR && number < 224 && er_front_texts[number] && er_front_texts[number][0] != '+')
    st_note_error();
  if (takes_text(code & 0x3ff)) {
    va_list args;
    // Reading from a copy leaves the caller's argument list at its first argument.
    va_copy(args, ap);
    const char* s = va_arg(args, const char*);
    if (s) r.a = s;
    va_end(args);
  }
  g_reported.push_back(r);
  return 1;
}

// The constructor runs during static initialisation, so a test program needs no set-up call.
// reset_front_end leaves both settings in place.
struct Install {
  Install() {
    er_listener = record;
    mm_current_pool = MM_FUNCTION;
  }
} install;
}  // namespace

void safer_rules_off() { std::memset(sc_rule_on, 0, sizeof sc_rule_on); }

// Gives the low ten bits of each code in the order reported, with repeats kept, so a test can
// check sequence as well as presence.
std::vector<int> reported_numbers() {
  std::vector<int> v;
  for (const Reported& r : g_reported) v.push_back(r.code & 0x3ff);
  return v;
}

// Returns the front end to an empty state between parses. The table is emptied before the pools
// are reset, so it holds no entries from released memory. g_flows survives until the next
// parse_text, and the hook and the optimiser settings stay as they were.
void reset_front_end() {
  // A function left open by a parse that stopped names a symbol of the
  // pools freed below.
  st_function = nullptr;
  st_in_function = 0;
  sy_clear_table();
  for (int p = 0; p < 3; ++p) mm_reset_pool(p);
  g_reported.clear();
}

#include "fnode.h"
#include "tree.h"
#include "t_types.h"

namespace {
// Nesting level of the running dump_tree calls; zero marks an outermost call, which then sets
// g_dump_root.
int g_dump_depth;
const TNODE* g_dump_root;

// Whether x is a node of the tree (shared addresses are not followed).
bool reaches(const TNODE* t, const TNODE* x, int depth = 0) {
  // The right link of a tCREF or tCLREF is skipped, so a node counts as found only when some
  // owning link leads to it. Past 400 levels the search gives up and answers false.
  if (!t || depth > 400) return false;
  if (t == x) return true;
  return reaches(t->t_left, x, depth + 1) ||
         (t->t_op != tCREF && t->t_op != tCLREF && reaches(t->t_right, x, depth + 1));
}
}  // namespace

// Writes a tree in prefix form: an operator over the constants 1 and 2 comes out as its name
// followed by (1,2), and a missing left operand as "-".
std::string dump_tree(const TNODE* t) {
  if (!t) return "-";
  if (g_dump_depth > 200) return "...";
  if (g_dump_depth == 0) g_dump_root = t;
  // The destructor lowers the count on every way out, including the early returns of the switch.
  // If a level were left behind, the next outermost call would keep the old root and the stale
  // check would search the wrong tree.
  struct Depth {
    Depth() { ++g_dump_depth; }
    ~Depth() { --g_dump_depth; }
  } depth;
  switch (t->t_op) {
    case tICON: return std::to_string(t->t_value.ival);
    case tFCON: return std::string("f:") + t->t_value.sym->se_name;
    case tNAME: case tIDENT: return t->t_value.sym ? t->t_value.sym->se_name : "?";
    case tVARDEST: return std::string("&=") + (t->t_value.sym ? t->t_value.sym->se_name : "?");
    case tSTRING: return std::string("\"") + t->t_value.sym->se_name + "\"";
    default: break;
  }
  std::string s = ex_op_dump_name(t->t_op);
  // Operators without a dump name get their number, so two different ones can still be told apart
  // in the output.
  if (s == "???") s = "op" + std::to_string(t->t_op);
  s += "(" + dump_tree(t->t_left);
  if (t->t_right && t->t_op != tCREF && t->t_op != tCLREF) s += "," + dump_tree(t->t_right);
  // The address a tCREF or tCLREF shares must still be a node of the same tree.
  if ((t->t_op == tCREF || t->t_op == tCLREF) && t->t_right && !reaches(g_dump_root, t->t_right)) s += ",stale";
  return s + ")";
}

namespace {
// Debug scope records hung beside a node, each on a line of its own.
std::string dump_debug_side(const FNODE* n, const std::string& indent) {
  std::string out;
  // Each record begins with its own newline and the caller adds the last one, so a node without
  // records adds nothing.
  for (const FNODE* s = n->f_side; s; s = s->f_next)
    if (s->f_op == 'd') out += "\n" + indent + "  d " + std::to_string(s->f_label);
  return out;
}

// Writes one node after another and calls itself for loop bodies. Expressions are printed from the
// left child of the tree hung on the node; the top node itself is not shown.
void dump_flow_into(std::string& out, const FNODE* n, const std::string& indent) {
  auto label_of = [](const FNODE* l) { return l ? "L" + std::to_string(l->f_label) : std::string("L?"); };
  for (; n; n = n->f_next) {
    out += indent;
    switch (n->f_op) {
      case 'l': out += label_of(n) + ":"; break;
      case 'j': out += "j " + label_of(n->f_target.node); break;
      case 'f': case 't':
        out += std::string(1, static_cast<char>(n->f_op)) + " " + dump_tree(n->f_tree.tree ? n->f_tree.tree->t_left : nullptr) +
               " " + label_of(n->f_target.node);
        break;
      case 'b':
        // A block's expressions form a list of their own under f_target. The newline goes between
        // entries, since the shared code after the switch ends the last one.
        for (const FNODE* e = n->f_target.node; e; e = e->f_next)
          out += "e " + dump_tree(e->f_tree.tree ? e->f_tree.tree->t_left : nullptr) + dump_debug_side(e, indent) +
                 (e->f_next ? "\n" + indent : "");
        break;
      case 's': {
        out += "s " + dump_tree(n->f_tree.tree ? n->f_tree.tree->t_left : nullptr);
        // The first node of the list carries the default target and the following ones the cases,
        // giving for example "s x default L3 case 1:L4". No default shows as "L?", a case without
        // a target as "-".
        const FNODE* c = n->f_target.node;
        out += " default " + label_of(c ? c->f_target.node : nullptr);
        for (c = c ? c->f_next : nullptr; c; c = c->f_next)
          out += " case " + std::to_string(c->f_tree.value) + ":" + (c->f_target.node ? label_of(c->f_target.node) : "-");
        break;
      }
      case 'p': out += "p " + std::to_string(n->f_sub); break;
      case 'H': out += "H " + dump_tree(n->f_tree.tree ? n->f_tree.tree->t_left : nullptr); break;
      case 'L':
        out += "loop " + std::to_string(n->f_sub) + " {\n";
        dump_flow_into(out, n->f_target.node, indent + "  ");
        out += indent + "}";
        break;
      case 'd': out += "d " + std::to_string(n->f_label); break;
      default: out += std::string(1, static_cast<char>(n->f_op)); break;
    }
    out += dump_debug_side(n, indent) + "\n";
  }
}
}  // namespace

std::string dump_flow(const FNODE* n) {
  std::string out;
  dump_flow_into(out, n, "");
  return out;
}

// Makes a named extern object from raw type words for tests that build trees without parsing. The
// words are stored before ty_set_class is handed the same type.
SYMENT* test_object(const char* name, unsigned tw, unsigned dw) {
  SYMENT* s = sy_lookup(name);
  sy_store_kind(s, SK_IDENT);
  s->se_class = SC_EXTERN;
  s->se_type.td_type = tw;
  s->se_type.td_decl = dw;
  ty_set_class(&s->se_type, (dw & 3) == DL_PTR, 0);
  return s;
}

#include <cctype>
#include <cmath>
#include <map>

#include "parse.h"

std::vector<std::string> g_flows;

namespace {
struct KW {
  int code;
  int32_t value;
  uint32_t mem;
};
// Maps a spelling to the token code to return and the value and memory fields to fill in: "_far"
// yields code 53 with memory 9. The match is exact, so "Int" stays an identifier.
const std::map<std::string, KW>& keywords() {
  static const std::map<std::string, KW> k = {
      {"char", {52, 2, 0}},        {"short", {52, 0x200, 0}},   {"int", {52, 3, 0}},
      {"long", {52, 0x400, 0}},    {"float", {52, 4, 0}},       {"double", {52, 5, 0}},
      {"signed", {52, 0x800, 0}},  {"unsigned", {52, 0x1000, 0}}, {"void", {52, 1, 0}},
      {"_bit", {52, 12, 0}},       {"_fract", {52, 0x10, 0}},   {"_sfract", {52, 0x210, 0}},
      {"_accum", {52, 0x410, 0}},  {"_packhw", {52, 0x11, 0}},  {"_packb", {52, 0x12, 0}},
      {"const", {53, 0x4000, 0}},  {"volatile", {53, 0x2000, 0}}, {"_restrict", {53, 0x10000, 0}},
      {"_sat", {53, 0x100, 0}},    {"_circ", {53, 0, 0x10}},    {"_near", {53, 0, 4}},
      {"_far", {53, 0, 9}},        {"__far", {53, 0, 9}},       {"_a0", {53, 0, 5}},
      {"_a1", {53, 0, 6}},         {"_a8", {53, 0, 7}},         {"_a9", {53, 0, 8}},
      {"struct", {54, 6, 0}},      {"union", {54, 8, 0}},       {"enum", {55, 10, 0}},
      {"extern", {57, 1, 0}},      {"static", {57, 2, 0}},      {"auto", {57, 3, 0}},
      {"typedef", {57, 4, 0}},     {"register", {57, 5, 0}},    {"_inline", {57, 7, 0}},
      {"sizeof", {19, 0, 0}},      {"continue", {16, 0, 0}},    {"_stackparm", {20, 3, 0}},
      {"_interrupt", {21, 1, 0}},  {"_interrupt_fast", {21, 2, 0}}, {"_syscallfunc", {21, 4, 0}},
      {"_at", {25, 0, 0}},         {"_atbit", {29, 0, 0}},      {"break", {111, 0, 0}},
      {"case", {112, 0, 0}},       {"default", {114, 0, 0}},    {"else", {115, 0, 0}},
      {"do", {116, 0, 0}},         {"for", {117, 0, 0}},        {"goto", {118, 0, 0}},
      {"if", {119, 0, 0}},         {"switch", {120, 0, 0}},     {"return", {121, 0, 0}},
      {"while", {122, 0, 0}},
  };
  return k;
}

// Borrowed from the caller of parse_text, not copied; the text must stay alive until the parse
// returns.
const char* g_src;
size_t g_pos;
int g_line;
bool g_sent_dot;
// Backs the text pointer of identifier and string tokens. The next word, keyword or string
// overwrites it, so that pointer holds good just until then.
std::string g_tok_text;

struct Op {
  const char* text;
  int code;
  int value;
};
// The scan takes the first entry that matches, so a longer operator must stand before its
// prefixes: "<<=" before "<<" before "<". Compound assignments share code 128 and carry the plain
// operator as value, so "+=" has 82, the value of "+".
const Op kOps[] = {
    {"<<=", 128, 84}, {">>=", 128, 85}, {"...", -1, 0}, {"->", 110, 110}, {"++", 77, 77},
    {"--", 78, 78},   {"<<", 84, 84},   {">>", 85, 85},  {"<=", 98, 98},   {">=", 100, 100},
    {"==", 101, 101}, {"!=", 102, 102}, {"&&", 89, 89},  {"||", 90, 90},   {"*=", 128, 79},
    {"/=", 128, 80},  {"%=", 128, 81},  {"+=", 128, 82}, {"-=", 128, 83},  {"&=", 128, 86},
    {"|=", 128, 87},  {"^=", 128, 88},  {"(", 40, 40},   {")", 41, 41},    {",", 44, 44},
    {".", 46, 46},    {";", 59, 59},    {"[", 91, 91},   {"]", 93, 93},    {"{", 123, 123},
    {"}", 125, 125},  {"~", 72, 72},    {"!", 73, 73},   {"*", 79, 79},    {"/", 80, 80},
    {"%", 81, 81},    {"+", 82, 82},    {"-", 83, 83},   {"&", 86, 86},    {"|", 87, 87},
    {"^", 88, 88},    {"<", 97, 97},    {">", 99, 99},   {"=", 103, 103},  {":", 104, 104},
    {"?", 105, 105},
};
// Number of '.' tokens still owed for a "...": the first is returned at once and two more on the
// following calls.
int g_dots_pending;

int test_token(PS_TOKEN* t) {
  *t = PS_TOKEN{};
  if (!g_sent_dot) {
    g_sent_dot = true;
    t->line = 1;
    return 46;
  }
  if (g_dots_pending) {
    --g_dots_pending;
    t->line = g_line;
    return 46;
  }
  // Skips blanks and block comments while counting lines, so the token gets the line it starts on.
  // An unclosed comment ends at the terminator, and "//" is not a comment here but two '/' tokens.
  for (;;) {
    char c = g_src[g_pos];
    if (c == '\n') {
      ++g_line;
      ++g_pos;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++g_pos;
    } else if (c == '/' && g_src[g_pos + 1] == '*') {
      g_pos += 2;
      while (g_src[g_pos] && !(g_src[g_pos] == '*' && g_src[g_pos + 1] == '/')) {
        if (g_src[g_pos] == '\n') ++g_line;
        ++g_pos;
      }
      if (g_src[g_pos]) g_pos += 2;
    } else {
      break;
    }
  }
  t->line = g_line;
  const char* p = g_src + g_pos;
  if (!*p) return 0;
  // Must be tested before identifiers, or the L of L"x" would be read as a name.
  bool wide = p[0] == 'L' && p[1] == '"';
  if (wide) {
    ++g_pos;
    ++p;
  }
  if (!wide && (std::isalpha(static_cast<unsigned char>(*p)) || *p == '_')) {
    size_t n = 0;
    while (std::isalnum(static_cast<unsigned char>(p[n])) || p[n] == '_') ++n;
    g_tok_text.assign(p, n);
    g_pos += n;
    auto it = keywords().find(g_tok_text);
    if (it != keywords().end()) {
      t->value = it->second.value;
      t->memory = it->second.mem;
      return it->second.code;
    }
    t->text = g_tok_text.c_str();
    return 49;
  }
  if (std::isdigit(static_cast<unsigned char>(*p)) || (*p == '.' && std::isdigit(static_cast<unsigned char>(p[1])))) {
    char* end;
    size_t n = 0;
    bool is_float = false;
    if (!(p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))) {
      while (std::isdigit(static_cast<unsigned char>(p[n]))) ++n;
      // A point or exponent letter after the digits selects the floating path: 1.5, .5 and 1e3 go
      // there, 12 does not.
      if (p[n] == '.' || p[n] == 'e' || p[n] == 'E') is_float = true;
    }
    if (is_float) {
      t->fvalue = std::strtod(p, &end);
      g_pos += static_cast<size_t>(end - p);
      // Types use the numbers of the keyword table: 5 as for double, 4 as for float after an f
      // suffix.
      t->type = 5;
      if (g_src[g_pos] == 'f' || g_src[g_pos] == 'F') {
        t->type = 4;
        ++g_pos;
      }
      return 67;
    }
    // Base 0 lets the prefix decide: 0x10 is 16, 010 is 8.
    unsigned long long v = std::strtoull(p, &end, 0);
    g_pos += static_cast<size_t>(end - p);
    t->type = 3;
    while (g_src[g_pos] == 'u' || g_src[g_pos] == 'U' || g_src[g_pos] == 'l' || g_src[g_pos] == 'L') {
      if (g_src[g_pos] == 'u' || g_src[g_pos] == 'U') t->type |= 0x1000;
      if (g_src[g_pos] == 'l' || g_src[g_pos] == 'L') t->type |= 0x400;
      ++g_pos;
    }
    // A value beyond the signed 32-bit range turns unsigned even without a suffix: 2147483648 gets
    // type 0x1003. The value field then keeps the low 32 bits, here read back as a negative
    // number.
    if (v > 0x7fffffffull && !(t->type & 0x1000)) t->type |= 0x1000;
    t->value = static_cast<int32_t>(static_cast<uint32_t>(v));
    return 66;
  }
  if (*p == '\'') {
    t->value = static_cast<signed char>(p[1]);
    // Steps over quote, character and closing quote, but less when the text ends early, so the
    // position does not pass the terminator.
    g_pos += !p[1] ? 1 : !p[2] ? 2 : 3;
    t->type = 3;
    return 66;
  }
  if (*p == '"') {
    size_t n = 1;
    while (p[n] && p[n] != '"') n += (p[n] == '\\' && p[n + 1]) ? 2 : 1;
    g_tok_text.assign(p + 1, n - 1);
    // Steps over the closing quote if there is one; an unclosed string leaves the position on the
    // terminator, and the next call returns 0.
    g_pos += n + (p[n] ? 1 : 0);
    t->text = g_tok_text.c_str();
    // Length plus one for the terminating null: "abc" gives 4.
    t->value = static_cast<int32_t>(g_tok_text.size() + 1);
    return wide ? 69 : 68;
  }
  for (const Op& op : kOps) {
    size_t n = std::strlen(op.text);
    if (std::strncmp(p, op.text, n) == 0) {
      g_pos += n;
      if (op.code == -1) {
        g_dots_pending = 2;
        return 46;
      }
      t->value = op.value;
      return op.code;
    }
  }
  // A character that starts no token, such as '@' or '#', is dropped and reading resumes behind
  // it.
  ++g_pos;
  return test_token(t);
}

void capture_flow(SYMENT* fn, FNODE* first) {
  g_flows.push_back(std::string(fn->se_name) + ":\n" + dump_flow(first));
  if (g_flow_hook) g_flow_hook(fn, first);
}
bool g_optimise;
uint32_t g_o_word;
}  // namespace

void parse_optimised(bool on, unsigned o_word) {
  g_optimise = on;
  g_o_word = o_word;
}

// Restarts the tokenizer and empties g_flows, but keeps symbols and recorded messages; without
// reset_front_end in between, they add up over several calls.
int parse_text(const char* text) {
  g_src = text;
  g_pos = 0;
  g_line = 1;
  g_sent_dot = false;
  g_dots_pending = 0;
  g_flows.clear();
  ps_next_token = test_token;
  // Without optimisation the capture sits in the optimiser's place and sees the list as parsed.
  // With it, st_optimize_entry takes this hook and the capture moves to the one before code
  // generation.
  st_optimize_hook = capture_flow;
  st_before_codegen_hook = nullptr;
  if (g_optimise) {
    drv_o_word = g_o_word;
    st_opt_entry_copy = (g_o_word & O_L) != 0;
    st_opt_entry_fold = (g_o_word & O_F) != 0;
    st_file_label_count = 2;
    st_optimize_hook = st_optimize_entry;
    st_before_codegen_hook = capture_flow;
    // The back end runs after the capture: its registers are set up once
    // per source file, as the driver does.
    rg_init_registers();
  }
  return ps_parse_file();
}

namespace {
// The type text of a declarator node: that of a leaf of its type whose
// value symbol is the declarator's identifier (which may name an enum tag).
std::string decl_type_text(const DNODE* d) {
  TNODE leaf{};
  leaf.t_op = tIDENT;
  leaf.t_type = d->d_type;
  if (d->d_kind == DK_IDENT || d->d_kind == DK_NONAME) leaf.t_value.sym = d->d_value.sym;
  return ex_type_text(&leaf);
}
}  // namespace

std::string dump_symbols() {
  // Indexed by se_kind, so the order must follow the kind numbers; from 10 on the entry is printed
  // as "member".
  static const char* const kKinds[] = {"new", "label", "tag", "ident", "string", "param", "cast",
                                       "float", "deleted", "inline-local"};
  std::string out;
  for (SYMENT* e = sy_next(nullptr); e; e = sy_next(e)) {
    char head[96];
    const char* kind = e->se_kind < 10 ? kKinds[e->se_kind] : "member";
    std::snprintf(head, sizeof head, "%-8s L%d C%02x ", kind, static_cast<int>(e->se_level), e->se_class);
    out += head;
    out += e->se_name;
    out += " : ";
    // Follows d_inner to the innermost declarator, whose type is the one printed. Tags and symbols
    // without a declarator are described by their own type words instead.
    DNODE* last = e->se_decl;
    while (last && last->d_inner) last = last->d_inner;
    if (last && e->se_kind != SK_TAG)
      out += decl_type_text(last) + ex_level_text(last->d_type.td_decl);
    else
      out += ty_word_text(e->se_type.td_type, e->se_type.td_mem);
    if (e->se_kind >= SK_MEMBER || e->se_kind == SK_TAG) out += " value=" + std::to_string(e->se_value);
    out += "\n";
  }
  return out;
}

std::string reported_lines() {
  std::string s;
  for (const Reported& r : g_reported) {
    if (!s.empty()) s += ' ';
    s += std::to_string(r.line) + ":" + std::to_string(r.code & 0x3ff);
  }
  return s;
}
