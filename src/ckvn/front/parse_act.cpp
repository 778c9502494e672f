// Rule actions: the parser's declaration state, declarator trees, function
// definitions, statements and expressions; and the token filter between
// the lexer and the parser.
#include "parse_act.h"

#include <cstring>
#include <string>

#include "decl.h"
#include "declsup.h"
#include "drv.h"
#include "expr.h"
#include "fe_services.h"
#include "fnode.h"
#include "fold.h"
#include "in.h"
#include "init.h"
#include "safer.h"
#include "t_types.h"
#include "tree.h"

int (*ps_next_token)(PS_TOKEN* tok);
int ps_sizeof_depth;
int ps_prev_token;
int ps_member_depth;
int ps_in_builtins;
SYMENT* ps_function;
int32_t ps_return_label;
int32_t ps_break_label = -1;
int32_t ps_continue_label = -1;
int ps_in_switch;
int ps_fall_through;
int ps_return_seen;
FNODE* ps_switch;
// The type of the innermost switch's expression as written: the case values
// are cut to it.  The fold may leave a narrow operand's type where an
// identity operation went (v + 0 of an unsigned char is an int, not v), so
// the type is taken before the fold (ps_unfolded_type, the last list item's).
uint32_t ps_switch_type;
uint32_t ps_unfolded_type;
int ps_comma_allowed;
int ps_token_read;
int ps_want_errok;

extern PVAL yylval;

namespace {
constexpr int IDENT_TOKEN_CODE = 49;
constexpr int TYPEDEF_TOKEN_CODE = 65;
constexpr uint32_t EXPLICIT_ADDR = 0x80000000u;  // '&' written in the source
}  // namespace

namespace {
int g_implicit;
int g_tag_referenced;
int g_minus_float;
// Whether the last '-' read follows an operand (a binary minus).
bool g_minus_binary;
SYMENT* g_init_sym;
std::string g_texts[4];
int g_text_next;

// Pending token of the filter (read after an identifier).
bool g_have_pending;
int g_pending_code;
PVAL g_pending_val;
// The peeked identifier's text: its symbol entry may be removed (a parameter
// scope closing) before the token is handed on, so it is looked up again.
std::string g_pending_text;
int g_pending_line;

TNODE* int_const(int32_t v) { return ex_new_const(v, 0, BT_INT); }

void reset_collector() { ac_new_fattr(&dc_state.collector); }

SYMENT* group_first(SYMENT* e) {
  while (e->se_prev && e->se_prev->se_name == e->se_name) e = e->se_prev;
  return e;
}

int32_t new_label() { return ++st_label_count; }

void place_label(int32_t n) {
  if (n > 0) st_flow('l', st_label_marker(), n);
}

TDESC int_triple() {
  TDESC t{};
  t.td_type = BT_INT;
  ty_set_class(&t, 0, 0);
  return t;
}
}  // namespace

// ---------------------------------------------------------------- token filter
namespace {
PVAL token_value(int code, const PS_TOKEN& t) {
  PVAL v{};
  v.i = t.value;
  v.t.td_type = t.type;
  v.t.td_mem = t.memory;
  v.fv = t.fvalue;
  v.len = static_cast<uint32_t>(t.value);
  switch (code) {
    case IDENT_TOKEN_CODE:
      v.s = sy_lookup(t.text ? t.text : "");
      break;
    case 68: case 69: {
      std::string& keep = g_texts[g_text_next];
      g_text_next = (g_text_next + 1) % 4;
      keep = t.text ? t.text : "";
      v.txt = keep.c_str();
      break;
    }
    case 40: case 41: case 59: case 91: case 93: case 123: case 125:
      v.i = t.line;
      break;
    case 52: case 53:
      v.t.td_type = static_cast<uint32_t>(t.value);
      v.t.td_mem = t.memory;
      break;
    case 54: case 55:
      v.t = TDESC{};
      v.t.td_type = static_cast<uint32_t>(t.value);
      break;
    default:
      break;
  }
  return v;
}
}  // namespace

int yylex() {
  st_defer_pragmas();
  int code;
  PVAL v{};
  int line;
  if (g_have_pending) {
    g_have_pending = false;
    code = g_pending_code;
    v = g_pending_val;
    line = g_pending_line;
    if (code == IDENT_TOKEN_CODE) v.s = sy_lookup(g_pending_text.c_str());
  } else {
    PS_TOKEN t{};
    code = ps_next_token ? ps_next_token(&t) : 0;
    if (code < 0) code = 0;
    line = t.line;
    v = token_value(code, t);
  }
  if (line) fe_line = line;
  if (code) ps_token_read = 1;
  if (code == IDENT_TOKEN_CODE && (!dc_type_seen || ps_prev_token == 40) && ps_prev_token != 46 &&
      ps_prev_token != 54 && ps_prev_token != 55 && ps_prev_token != 110 && ps_prev_token != 118) {
    // Look one token further: an identifier before ':' is a label.
    PS_TOKEN t{};
    int next = ps_next_token ? ps_next_token(&t) : 0;
    if (next < 0) next = 0;
    g_have_pending = true;
    g_pending_code = next;
    g_pending_line = t.line;
    g_pending_val = token_value(next, t);
    g_pending_text = (next == IDENT_TOKEN_CODE && t.text) ? t.text : "";
    if (!(next == 104 && ps_member_depth == 0)) {
      for (SYMENT* e = group_first(v.s); e && e->se_name == v.s->se_name; e = e->se_next) {
        if (e->se_kind != SK_NEW && (e->se_class & 7) == SC_TYPEDEF && e->se_kind == SK_IDENT) {
          code = TYPEDEF_TOKEN_CODE;
          v.s = e;
          break;
        }
        if (e->se_kind == SK_IDENT) break;
      }
    }
  }
  if (code == 19) ++ps_sizeof_depth;
  if (code == 52 || code == 54 || code == 55 || code == TYPEDEF_TOKEN_CODE) dc_type_seen = 1;
  // A floating constant right after a unary '-': the one a unary minus
  // negates in place (act_float_const).  One further in, as in -((int)1.5)
  // or -(1.5 + x), keeps its sign, and the minus node negates the operand;
  // so does one after a binary '-', as in -(2.0 - 1.5).  A '-' after a
  // floating constant, a ')' or a ']' is taken for a binary one (after an
  // identifier, an integer constant or a string the minus's mark is gone
  // already); one after a cast's ')' is then built as a minus node, which
  // gives the same value.
  if (code == 83) g_minus_binary = ps_prev_token == 67 || ps_prev_token == 41 || ps_prev_token == 93;
  if (code == 67) v.i = ps_prev_token == 83 && !g_minus_binary;
  ps_prev_token = code;
  yylval = v;
  return code;
}

void ps_forget_entry(const SYMENT* e, const char* name) {
  if (yylval.s == e && name && (ps_prev_token == IDENT_TOKEN_CODE || ps_prev_token == TYPEDEF_TOKEN_CODE))
    yylval.s = sy_lookup(name);
}

void yyerror(const char* text) {
  ps_sizeof_depth = 0;
  if (std::strcmp(text, "syntax error") == 0) return;
  if (std::strcmp(text, "memory exhausted") == 0) {
    // The parser's stack is full: a limit of the source, not a fault.
    er_report(MSG_TEXT | ER_ERROR, "statements or expressions nested too deep");
    return;
  }
  er_report(MSG_PARSER_ERROR | ER_INTERNAL, text);
}

void ps_reset() {
  ps_sizeof_depth = 0;
  ps_prev_token = 0;
  ps_member_depth = 0;
  ps_in_builtins = 0;
  ps_function = nullptr;
  ps_return_label = 0;
  ps_break_label = ps_continue_label = -1;
  ps_in_switch = ps_fall_through = ps_return_seen = 0;
  ps_switch = nullptr;
  ps_comma_allowed = 0;
  ps_token_read = 0;
  ac_reset_decl_stack();
  g_have_pending = false;
  g_implicit = g_tag_referenced = g_minus_float = 0;
  g_init_sym = nullptr;
  it_reset();
  dc_type_seen = 0;
  dc_in_members = 0;
  dc_typedef_records(0);
}

int ps_engine_parse();

// One translation unit; an abort drops a function body that is still open.
int yyparse() {
  ps_reset();
  int r = ps_engine_parse() ? 1 : 0;
  if (r) {
    if (st_first || ps_function) {
      st_end_function(ps_function);
      ps_function = nullptr;
    }
    st_begin_function(nullptr);
    mm_reset_pool(MM_FUNCTION);
    dc_state.level = 0;
  }
  return r;
}

int ps_parse_file() {
  dc_file_start();
  int r = yyparse();
  if (r) er_report(MSG_UNRECOVERABLE_SYNTAX_ERROR_SKIPPING | ER_ERROR);
  return r;
}

// ---------------------------------------------------------------- unit
namespace {
// The source listing switch and the debug word, off while the intrinsics'
// declarations are read.
int g_saved_merge;
uint32_t g_saved_debug;
}  // namespace

void act_begin_builtins() {
  ps_sizeof_depth = 0;
  ps_in_builtins = 1;
  g_saved_merge = drv_merge_source;
  g_saved_debug = drv_g_word;
  drv_merge_source = 0;
  drv_g_word = 0;
  tgt_start_of_file = 1;
  ps_switch = nullptr;
  reset_collector();
  mm_current_pool = MM_FUNCTION;
}

void act_end_builtins() {
  ps_token_read = 0;
  ps_prev_token = 59;
  ps_in_builtins = 0;
  drv_merge_source = g_saved_merge;
  drv_g_word = g_saved_debug;
  tgt_start_of_file = 0;
  ps_switch = nullptr;
  reset_collector();
}

void act_empty_program() { er_report(MSG_EMPTY_PROGRAM | ER_WARNING); }

void act_unit_end() {
  dc_file_end();
  tif_module_end(nullptr);
}

void act_declaration_error() {
  er_report(MSG_SYNTAX_ERROR_EXPECTING | ER_ERROR, "declaration");
  g_init_sym = nullptr;
  it_abandon();
  // A declaration abandoned inside a parameter list or a struct body leaves
  // its scope and state behind: back to file scope.
  if (dc_state.level > 0) {
    dc_state.level = 1;
    ac_scope_exit();
  }
  dc_state.level = 0;
  ac_reset_decl_stack();
  ps_member_depth = 0;
  dc_in_members = 0;
  dc_typedef_records(0);
  reset_collector();
  dc_state.tag = nullptr;
  dc_state.tdef = nullptr;
  dc_type_seen = 0;
}

void act_implicit_specifiers(PVAL* v) {
  g_implicit = 1;
  dc_state.cls = 0;
  v->t = int_triple();
  dc_state.specs = v->t;
}

// ---------------------------------------------------------------- functions
void act_function_start(DNODE* decl, TDESC*) {
  st_label_count = 10000;
  TDESC specs = dc_state.specs;
  bool own_function = false;
  for (DNODE* d = decl; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC) own_function = true;
  bool from_typedef = dc_state.tdef != nullptr && !own_function;
  decl = dc_typedef_expand(decl);
  decl = dc_adjust_params(decl);
  dc_number_levels(decl, 0);
  DNODE* typed = dc_type_declarator(decl, specs, 0);
  SYMENT* fn = dc_declare(typed, decl, specs, dc_state.cls | 0x20, 0);
  ps_function = nullptr;
  if (fn && (fn->se_type.td_decl & 3) == DL_FUNC) {
    sy_set_scope(fn, fn->se_level);
    if (from_typedef) er_report(MSG_FUNCTION_TYPE_CANNOT_INHERITED | ER_ERROR);
    ps_function = fn;
    if (g_implicit) sc_violation(75);
    sc_check_defined_function(fn->se_name);
  } else {
    er_report(MSG_NOT_FUNCTION_DECLARATOR | ER_ERROR);
  }
  g_implicit = 0;
  ps_return_seen = 0;
  dc_state.level = -1;
  ps_return_label = 0;
  ps_break_label = ps_continue_label = -1;
  reset_collector();
  dc_state.tag = nullptr;
  dc_state.tdef = nullptr;
  st_in_function = 0;
  st_begin_function(ps_function);
  if (ps_function) {
    tif_function_begin(ps_function);
    tif_declare_symbol(ps_function);
  }
  dc_type_seen = 0;
}

void act_body_start() {
  if (ps_function) {
    DNODE* fnode = nullptr;
    for (DNODE* d = ps_function->se_decl; d; d = d->d_inner)
      if (d->d_kind == DK_FUNC) fnode = d;
    if (fnode) {
      dc_state.level = 1;
      if (fnode->d_right) dc_declare_params(fnode->d_right, ps_function);
      dc_function_params(ps_function, fnode);
    }
  }
  dc_state.level = 2;
  dc_type_seen = 0;
}

void act_scope_exit() {
  // A declaration abandoned by a syntax error inside the body can leave the
  // level at file or parameter scope. The body is closed as the body level
  // all the same: its entries are only marked, and the parameters and the
  // locals stay until the function end has handed the flow list on.
  if (dc_state.level < 2) dc_state.level = 2;
  ac_scope_exit();
}

void act_defer_pragmas() { st_defer_pragmas(); }

void act_function_end() {
  dc_state.level = 1;
  if (ps_function) {
    place_label(ps_return_label);
    ac_check_labels();
    fn_check_locals(ps_function);
    if (st_optimize_hook && st_first) st_optimize_hook(ps_function, st_first);
    dbginfo_function_end(ps_function);
  }
  st_line_override = 0;
  // Closing the parameter scope removes entries of level 1 and deeper; a
  // function entry of such a level (a malformed definition) is gone after it.
  SYMENT* fn = ps_function && ps_function->se_level == 0 ? ps_function : nullptr;
  if (fn) ac_settle_identifier_lists(fn);
  ac_scope_exit();
  st_end_function(fn);
  ps_function = nullptr;
  mm_reset_pool(MM_FUNCTION);
  dc_state.level = 0;
  dc_type_seen = 0;
}

// ---------------------------------------------------------------- specifiers
void act_specifiers_start() {
  dc_state.cls = 0;
  dc_state.tdef = nullptr;
  dc_state.ovr_active = 0;
  g_tag_referenced = 0;
}

void act_finish_specifiers(PVAL* v) {
  v->t = ac_finish_specifiers(v->t, (dc_state.cls & 7) == SC_TYPEDEF);
  if (!tw_basic(v->t.td_type)) {
    v->t.td_type |= BT_INT;
    ty_set_class(&v->t, 0, v->t.td_mem);
  }
  dc_state.specs = v->t;
}

void act_merge(PVAL* a, PVAL* b) {
  if (!b->t.td_type && !b->t.td_mem) return;
  if (!a->t.td_type && !a->t.td_mem) {
    a->t = b->t;
    return;
  }
  a->t = ac_merge_specifiers(a->t, b->t);
}

void act_class(int cls) {
  if (dc_state.cls & 7)
    er_report(MSG_DECLARATION_CONTAINS_MORE_THAN_ONE_CLASS | ER_ERROR);
  else
    dc_state.cls = cls;
}

void act_empty_triple(PVAL* v) { v->t = TDESC{}; }

void act_typedef_name(PVAL* v, SYMENT* td) {
  // The name was read as look-ahead; a function definition reduced before
  // it can have removed the entry by redeclaring the name (an error).
  dc_state.tdef = sy_is_live(td) ? td : nullptr;
  dc_state.ovr_active = 0;
  v->t = TDESC{};
  v->t.td_type = dc_state.tdef ? BT_TYPEDEF : BT_INT;
}

void act_no_declarator(TDESC* specs) {
  uint32_t b = tw_basic(specs->td_type);
  if (b != BT_STRUCT && b != BT_UNION && b != BT_ENUM) {
    er_report(MSG_VACUOUS_DECLARATION | ER_ERROR);
  } else if (specs->td_mem) {
    er_report(MSG_IGNORING_MEMORY_SPECIFIER | ER_WARNING);
    specs->td_mem = 0;
  }
  if (g_tag_referenced && dc_state.tag) {
    TDESC t = *specs;
    SYMENT* tag = dc_tag(dc_state.tag, t, 0);
    if (tag->se_level != (dc_state.level < 2 ? 0 : dc_state.level)) {
      SYMENT* nt = sy_new_shadow(group_first(tag), dc_state.level < 2 ? 0 : dc_state.level, SK_TAG);
      nt->se_type.td_type = tw_basic(specs->td_type);
    }
  }
  dc_type_seen = 0;
}

void act_declarator_part_end() {
  dc_state.tag = nullptr;
  dc_state.tdef = nullptr;
  reset_collector();
  dc_type_seen = 0;
}

void act_set_type_seen() { dc_type_seen = 1; }

// ---------------------------------------------------------------- tags
SYMENT* act_tag_define(SYMENT* name, TDESC* kw) {
  TDESC t = *kw;
  return dc_tag(name, t, 1);
}

void act_tag_body_end(PVAL* v, SYMENT* tag) {
  dc_tag_end(tag, 1);
  v->t = TDESC{};
  uint32_t b = tw_basic(tag->se_type.td_type);
  v->t.td_type = b;
  ty_set_class(&v->t, 0, 0);
  dc_state.tag = tag;
}

void act_tag_ref(PVAL* v, SYMENT* name, TDESC* kw, int is_struct) {
  SYMENT* tag = dc_tag(name, *kw, 0);
  dc_tag_end(tag, 0);
  v->t = TDESC{};
  v->t.td_type = tw_basic(kw->td_type);
  ty_set_class(&v->t, 0, 0);
  if (is_struct) g_tag_referenced = 1;
  dc_state.tag = tag;
}

void act_struct_body(int start) {
  if (start) {
    dc_type_seen = 0;
    ++ps_member_depth;
    ++dc_in_members;
  } else {
    dc_type_seen = 1;
    --ps_member_depth;
    if (--dc_in_members == 0) dc_typedef_records(1);
  }
}

void act_enum_body(int start) { dc_type_seen = start ? 0 : 1; }

void act_func_qualifier(int code, int32_t arg) { ac_add_qualifier(&dc_state.collector, code, arg); }

void act_qualifier_list(int code, DNODE* list) {
  DNODE* items[64];
  int n = 0;
  for (DNODE* d = list; d && n < 64; d = d->d_right) items[n++] = d;
  for (int i = n - 1; i >= 0; --i) {
    TNODE* x = items[i]->d_value.tree;
    act_func_qualifier(code, x && x->t_op == tICON ? x->t_value.ival : 0);
    ex_free(x);
    items[i]->d_value.tree = nullptr;
    items[i]->d_right = nullptr;
    dn_free(items[i]);
  }
}

void act_member_specifiers_start() { dc_state.tdef = nullptr; }

void act_member_specifiers_end(PVAL* v) {
  v->t = ac_finish_specifiers(v->t, 0);
  if (!tw_basic(v->t.td_type)) {
    v->t.td_type |= BT_INT;
    ty_set_class(&v->t, 0, v->t.td_mem);
  }
  dc_state.specs = v->t;
}

void act_member(DNODE* decl, TDESC*) {
  SYMENT* tag = dc_defining_tag();
  SYMENT* saved_tag = dc_state.tag;
  if (decl && decl->d_kind == DK_BITFIELD) {
    if (decl->d_inner) decl->d_inner = dc_typedef_expand(decl->d_inner);
  } else {
    decl = dc_typedef_expand(decl);
  }
  dc_member(decl, dc_state.specs, tag);
  dc_state.tag = saved_tag;
}

void act_member_declaration_end() {
  dc_state.tag = nullptr;
  dc_state.tdef = nullptr;
  dc_type_seen = 0;
}

DNODE* act_bitfield(DNODE* decl, TNODE* width) {
  DNODE* b = dn_new(DK_BITFIELD, decl, nullptr);
  b->d_value.tree = width;
  if (!decl) {
    dc_type_seen = 0;
    sc_violation(113);
  }
  return b;
}

void act_enumerator(SYMENT* name, TNODE* value) { dc_enumerator(name, value); }

// ---------------------------------------------------------------- declarators
DNODE* act_ident_node(SYMENT* s) {
  DNODE* d = dn_new(DK_IDENT, nullptr, nullptr);
  d->d_value.sym = s;
  dc_type_seen = 0;
  return d;
}

DNODE* act_name_node() {
  dc_type_seen = 0;
  return dn_new(DK_NONAME, nullptr, nullptr);
}

DNODE* act_pointer(TDESC* quals, DNODE* inner) {
  DNODE* p = dn_new(DK_PTR, inner, nullptr);
  p->d_type.td_type = quals->td_type & ~TW_BASIC;
  p->d_type.td_mem = quals->td_mem;
  return p;
}

// The chain runs from the derivation applied first to the base type: a
// pointer prefix comes first and the direct declarator hangs behind it.
DNODE* act_hang_pointer(DNODE* ptr, DNODE* d) {
  DNODE* last = ptr;
  while (last->d_inner) last = last->d_inner;
  last->d_inner = d;
  return ptr;
}

// A suffix derivation applies after the ones already built: it goes on top.
DNODE* act_array_node(DNODE* d, int32_t size) {
  DNODE* a = dn_new(DK_ARRAY, d, nullptr);
  a->d_value.count = size;
  return a;
}

DNODE* act_function_node(DNODE* d, DNODE* params, int reset) {
  DNODE* f = dn_new(DK_FUNC, nullptr, params);
  FATTR* fa = static_cast<FATTR*>(mm_alloc(MM_MODULE, sizeof(FATTR), 1));
  dc_state.collector.fa_flags &= ~FA_QUALIFIED;
  *fa = dc_state.collector;
  fa->fa_file = nullptr;
  f->d_value.fattr = fa;
  if (reset) reset_collector();
  f->d_inner = d;
  return f;
}

int32_t act_array_size(TNODE* x) {
  int32_t v = x && x->t_op == tICON ? x->t_value.ival : 1;
  ex_free(x);
  if (v < 1) {
    er_report(MSG_ZERO_OR_NEGATIVE_ARRAY | ER_ERROR);
    return 0;
  }
  return v;
}

int32_t act_bad_array_size(TNODE* a, TNODE* b) {
  er_report(MSG_CONSTANT_EXPRESSION_EXPECTED | ER_ERROR);
  ex_free(a);
  ex_free(b);
  return 0;
}

void act_at(DNODE* d, SYMENT* name, TNODE* addr) {
  SYMENT* sym = ac_at_symbol(d);
  int32_t a = addr && addr->t_op == tICON ? addr->t_value.ival : -1;
  if (sym) tgt_at_address(sym, name ? name->se_name : nullptr, a);
  if (addr) ex_free(addr);
  if (name && name != sym && name->se_kind == SK_NEW && !(name->se_next && name->se_next->se_name == name->se_name) &&
      !(name->se_prev && name->se_prev->se_name == name->se_name))
    sy_remove(name);
}

void act_atbit(DNODE* d, SYMENT* obj, TNODE* addr, TNODE* bit) {
  SYMENT* sym = ac_at_symbol(d);
  int32_t b = bit && bit->t_op == tICON ? bit->t_value.ival : -1;
  if (obj) {
    SYMENT* o = tgt_lookup_at_object(obj, 0);
    if (o) dc_state.specs.td_type |= o->se_type.td_type & TW_CVR;
  }
  if (sym) tgt_atbit(sym, obj, 0, b);
  if (addr) ex_free(addr);
  if (bit) ex_free(bit);
}

void act_push_state() {
  ac_push_decl_state();
  dc_state.tag = nullptr;
  dc_state.tdef = nullptr;
  dc_state.collector.fa_flags &= ~FA_QUALIFIED;
  reset_collector();
}

void act_pop_state() {
  dc_state.collector.fa_flags &= ~FA_QUALIFIED;
  reset_collector();
  ac_pop_decl_state();
}

void act_parameters_start() { dc_state.level = 1; }

void act_parameters_end(const DNODE* list) {
  act_pop_state();
  if (ps_in_builtins) return;
  // Unnamed parameters carry generated names that begin with '?'; a lone
  // 'void' and the ellipsis carry none.
  bool named = false, unnamed = false;
  for (const DNODE* p = list; p; p = p->d_right) {
    if (p->d_kind != DK_PARAM || !p->d_value.sym) continue;
    (p->d_value.sym->se_name[0] == '?' ? unnamed : named) = true;
  }
  if (named && unnamed) sc_violation(73);
}

DNODE* act_ellipsis(DNODE* list) {
  DNODE* e = dn_new(DK_ELLIPSIS, nullptr, list);
  e->d_type.td_type = BT_VOID;
  SYMENT* s = sy_find("...", SK_IDENT);
  sy_store_kind(s, SK_IDENT);
  sy_store_level(s, 2);
  s->se_class = SC_AUTO | SC_PARAM;
  e->d_value.sym = s;
  return e;
}

void act_parameter_error() { er_report(MSG_SYNTAX_ERROR_EXPECTING | ER_ERROR, "parameter type"); }

void act_after_parameter() {
  dc_state.tag = nullptr;
  dc_state.tdef = nullptr;
}

DNODE* act_link_param(DNODE* list, DNODE* p) {
  p->d_right = list;
  return p;
}

DNODE* act_param_decl(TDESC* specs, DNODE* decl) {
  if (!decl) decl = act_name_node();
  return dc_param_decl(*specs, decl, dc_state.cls);
}

DNODE* act_ident_list(DNODE* list, SYMENT* s) {
  DNODE* id = dn_new(DK_IDENT, nullptr, list);
  id->d_value.sym = s;
  return id;
}

DNODE* act_const_list(DNODE* list, TNODE* x) {
  DNODE* d = dn_new(DK_NONAME, nullptr, list);
  d->d_value.tree = x;
  return d;
}

namespace {
// After an error in a statement the next statement becomes the constant 1
// (st_flow).  A redeclaration met when a name is declared, or when a block
// ends and its extern declarations join the file's, is an error of no
// statement: it leaves the mark as it was.
class KeepErrorMark {
 public:
  KeepErrorMark() : saved_(st_error_pending) {}
  ~KeepErrorMark() { st_error_pending = saved_; }
  KeepErrorMark(const KeepErrorMark&) = delete;
  KeepErrorMark& operator=(const KeepErrorMark&) = delete;

 private:
  int saved_;
};

SYMENT* declare_declarator(DNODE* decl, int cls) {
  TDESC specs = dc_state.specs;
  decl = dc_typedef_expand(decl);
  decl = dc_adjust_params(decl);
  dc_number_levels(decl, 1);
  DNODE* typed = dc_type_declarator(decl, specs, (cls & 7) == SC_TYPEDEF);
  SYMENT* s;
  {
    KeepErrorMark keep;
    s = dc_declare(typed, decl, specs, cls, 0);
  }
  if (!s && typed && typed->d_kind == DK_IDENT && typed->d_value.sym == nullptr) {
    // rejected declaration: the tree stays with nobody
  }
  return s;
}
}  // namespace

void act_init_declarator(DNODE* decl) {
  SYMENT* s = declare_declarator(decl, dc_state.cls);
  if (!s) return;
  bool fn = (s->se_type.td_decl & 3) == DL_FUNC;
  if (!(fn && (s->se_class & SC_DEFINED)) && !(s->se_flags & SF_EMITTED)) {
    bool block_static = (s->se_class & 7) == SC_STATIC && s->se_level > 1;
    if ((s->se_class & 7) != SC_INLINE && !ex_inline_body && !block_static) {
      tif_declare_symbol(s);
      if (s->se_class & SC_DEFINED) s->se_flags |= SF_EMITTED;
    }
  }
  if (!fn && s->se_level > 1 && (s->se_class & 7) != SC_TYPEDEF && (s->se_class & 7) != SC_EXTERN && ps_function) {
    fn_add_local(ps_function, s);
    if ((s->se_class & 7) != SC_STATIC) sc_violation(30);
  }
  // A block-level declaration of a function defined before gives back the
  // definition (class byte extern and defined): it is reported all the same.
  if (fn && dc_state.level > 1 && (s->se_class & 7) == SC_EXTERN) sc_violation(68);
}

void act_initializer_start(DNODE* decl) {
  int cls = dc_state.cls;
  if (!((cls & 7) == SC_EXTERN && dc_state.level > 1)) cls = (cls | 0x20) & ~(0x10 | 0x40);
  SYMENT* s = declare_declarator(decl, cls);
  g_init_sym = nullptr;
  if (s && (s->se_class & 7) == SC_TYPEDEF) {
    er_report(MSG_CANNOT_INITIALIZE_TYPEDEF | ER_ERROR);
  } else if (s) {
    g_init_sym = it_initializer(s);
    if (s->se_level > 1 && ps_function && (s->se_class & 7) != SC_EXTERN) {
      fn_add_local(ps_function, s);
      if (LVAR* lv = fn_local_of(s)) lv->lv_lflags |= 1;
    }
  }
}

// Every file-level static object named in an initialiser counts as used by
// more than one function; the expression is one item of the initialiser.
void act_initializer_item(TNODE* x) {
  if (!x) return;
  if (!g_init_sym) {
    ex_free(x);
    return;
  }
  sc_note_static_use(x, -1);
  it_item(x, 1);
}

void act_brace_start() {
  if (g_init_sym) it_open_brace();
}
void act_brace_end() {
  if (g_init_sym) it_close_brace();
}

void act_initialized_end() {
  SYMENT* s = g_init_sym;
  tif_init_end(s, nullptr);
  if (s && !(s->se_flags & SF_EMITTED)) {
    if (!ex_inline_body || (s->se_class & 7) == SC_STATIC) {
      if (!((s->se_class & 7) == SC_STATIC && s->se_level > 1)) tif_declare_symbol(s);
      if (s->se_class & SC_DEFINED) s->se_flags |= SF_EMITTED;
    }
  }
  g_init_sym = nullptr;
  if (s) it_finish();
}

// ---------------------------------------------------------------- statements
void act_block_start() {
  ++dc_state.level;
  dbginfo_block_open();
}

void act_block_end() {
  st_defer_pragmas();
  // A parameter list abandoned inside the block can leave the level at
  // parameter scope; closing the block there would free the function's
  // parameters and locals before the function end has used them.
  if (dc_state.level < 2) dc_state.level = 2;
  dbginfo_block_close();
  KeepErrorMark keep;
  ac_scope_exit();
}

// A statement after one that returned: the function has a second exit.
void act_after_statement(int code) {
  if (ps_return_seen && code != 2) {
    sc_violation(82);
    ps_return_seen = 0;
  }
}

int act_empty_statement() {
  if (in_line_marks() > 1) sc_violation(54);
  return 1;
}

namespace {
// The body of an if, else or loop statement is a compound statement.
void check_braced(int code) {
  if (code != 4) sc_violation(59);
}
}  // namespace

int act_expression_statement(TNODE* x) {
  st_flow('e', x, 0);
  ps_fall_through = 1;
  return 5;
}

int act_break() {
  if (ps_break_label == -1) {
    er_report(MSG_BREAK_OUTSIDE_LOOP_OR | ER_ERROR);
  } else {
    if (!ps_in_switch) sc_violation(58);
    if (ps_break_label == 0) ps_break_label = new_label();
    st_flow('j', nullptr, ps_break_label);
  }
  ps_fall_through = 0;
  return 5;
}

int act_continue() {
  if (ps_continue_label == -1) {
    er_report(MSG_CONTINUE_OUTSIDE_LOOP | ER_ERROR);
  } else {
    if (ps_continue_label == 0) ps_continue_label = new_label();
    st_flow('j', nullptr, ps_continue_label);
  }
  sc_violation(57);
  ps_fall_through = 1;
  return 5;
}

int act_return(TNODE* x) {
  if (ps_function) {
    SYMENT* fn = ps_function;
    DNODE* fnode = nullptr;
    for (DNODE* d = fn->se_decl; d; d = d->d_inner)
      if (d->d_kind == DK_FUNC) fnode = d;
    uint32_t result_dw = fn->se_type.td_decl >> 2;
    bool is_void = tw_basic(fn->se_type.td_type) == BT_VOID && result_dw == 0;
    if (!is_void && !x) {
      if (fnode && fnode->d_value.fattr && (fnode->d_value.fattr->fa_flags & FA_PROTO)) {
        sc_violation(83);
        er_report(MSG_FUNCTION_SHOULD_RETURN_SOMETHING | ER_WARNING);
        x = int_const(0);
      }
    } else if (is_void && x) {
      sc_violation(84);
      er_report(MSG_FUNCTION_CANNOT_RETURN_ANYTHING | ER_ERROR);
      ex_free(x);
      x = nullptr;
    }
    if (x) {
      TNODE* leaf = ex_new_ident(fn);
      leaf->t_op = tNAME;
      leaf->t_type.td_decl = result_dw;
      ex_set_ident_type(leaf);
      if (result_dw == 0) {
        leaf->t_type.td_type = fn->se_type.td_type;
        leaf->t_type.td_mem = 0;
        ty_set_class(&leaf->t_type, 0, 0);
      }
      TNODE* r = ex_fold(ex_build(tRETURN, leaf, x));
      st_flow('e', r, 0);
    }
  } else if (x) {
    ex_free(x);
  }
  if (ps_return_label == 0) ps_return_label = new_label();
  st_flow('j', nullptr, ps_return_label);
  ps_fall_through = 1;
  ps_return_seen = 1;
  return 2;
}

int act_goto(SYMENT* s) {
  SYMENT* lab = dc_label(s, 3);
  if (lab) st_flow('j', nullptr, static_cast<int32_t>(lab->se_number));
  sc_violation(56);
  ps_fall_through = 1;
  return 5;
}

int act_if_start(TNODE* cond) {
  sc_check_assign_in_condition(cond);
  int32_t f = new_label();
  st_flow('f', cond, f);
  return f;
}

int act_if_then_end(int f, int then_code) {
  check_braced(then_code);
  int32_t e = 0;
  if (st_reachable) {
    e = new_label();
    st_flow('j', nullptr, e);
  }
  place_label(f);
  st_mark_tail();
  return e;
}

int act_if_end(int e) {
  st_find_pragma_after_mark();
  if (e) st_unref_label(e);
  ps_fall_through = 1;
  return 6;
}

// An else-if chain is no unbraced body; one that ends without a final
// 'else' is a rule of its own.
int act_if_else_end(int e, int else_code) {
  if (else_code == 6)
    sc_violation(60);
  else if (else_code != 7)
    check_braced(else_code);
  if (e) place_label(e);
  ps_fall_through = 1;
  return 7;
}

void act_statement_error() {
  er_report(MSG_SYNTAX_ERROR_EXPECTING | ER_ERROR, "statement");
  g_init_sym = nullptr;
  it_abandon();
}

namespace {
void save_loop(PVAL* v) {
  v->save[0] = ps_break_label;
  v->save[1] = ps_continue_label;
  v->save[2] = ps_in_switch;
  v->save[3] = ps_fall_through;
}
void restore_loop(const PVAL* v) {
  ps_break_label = v->save[0];
  ps_continue_label = v->save[1];
  ps_in_switch = v->save[2];
  ps_fall_through = v->save[3];
}
}  // namespace

void act_while_start(PVAL* v, TNODE* cond, int lparen_line) {
  save_loop(v);
  int32_t top = new_label();
  v->i = top;
  st_line_override = lparen_line;
  sc_check_assign_in_condition(cond);
  sc_check_float_counter(cond);
  TNODE* entry = st_loop_entry_test(cond);
  if (entry) {
    ps_continue_label = 0;
    ps_break_label = new_label();
    st_flow('f', entry, ps_break_label);
  } else {
    ps_break_label = 0;
    ps_continue_label = new_label();
    st_flow('j', nullptr, ps_continue_label);
  }
  ps_in_switch = 0;
  st_line_override = 0;
  st_flow('l', nullptr, top);
}

void act_while_end(PVAL* v, TNODE* cond, int rparen_line, int body_code) {
  check_braced(body_code);
  st_line_override = rparen_line;
  place_label(ps_continue_label);
  st_flow('t', cond, v->i);
  st_line_override = 0;
  place_label(ps_break_label);
  restore_loop(v);
}

void act_do_start(PVAL* v) {
  save_loop(v);
  ps_break_label = ps_continue_label = 0;
  ps_in_switch = 0;
  v->i = new_label();
  st_flow('l', nullptr, v->i);
}

void act_do_body_end(int body_code) { check_braced(body_code); }

void act_do_end(PVAL* v, TNODE* cond) {
  place_label(ps_continue_label);
  sc_check_assign_in_condition(cond);
  sc_check_float_counter(cond);
  st_flow('t', cond, v->i);
  place_label(ps_break_label);
  restore_loop(v);
}

void act_for_start(PVAL* v, TNODE* init, TNODE* cond, int semi_line) {
  save_loop(v);
  st_line_override = semi_line;
  if (init) st_flow('e', init, 0);
  int32_t top = new_label();
  v->i = top;
  ps_continue_label = 0;
  sc_check_assign_in_condition(cond);
  sc_check_float_counter(cond);
  TNODE* entry = st_loop_entry_test(cond);
  v->save[4] = 0;
  if (entry) {
    ps_break_label = new_label();
    st_flow('f', entry, ps_break_label);
  } else {
    ps_break_label = 0;
    v->save[4] = new_label();
    st_flow('j', nullptr, v->save[4]);
  }
  ps_in_switch = 0;
  st_flow('l', nullptr, top);
  st_line_override = 0;
}

void act_for_end(PVAL* v, TNODE* cond, TNODE* next, int semi2_line, int rparen_line, int body_code) {
  check_braced(body_code);
  st_line_override = rparen_line;
  place_label(ps_continue_label);
  if (next) st_flow('e', next, 0);
  st_line_override = semi2_line;
  if (v->save[4]) st_flow('l', nullptr, v->save[4]);
  st_flow('t', cond, v->i);
  st_line_override = 0;
  place_label(ps_break_label);
  restore_loop(v);
}

void act_switch_start(PVAL* v, TNODE* value) {
  save_loop(v);
  ps_break_label = new_label();
  ps_in_switch = 1;
  ps_fall_through = 0;
  v->x = reinterpret_cast<TNODE*>(ps_switch);
  v->i = ps_break_label;
  v->save[4] = static_cast<int32_t>(ps_switch_type);
  ps_switch_type = value ? ps_unfolded_type : 0;
  ps_switch = st_switch(nullptr, value, ps_break_label);
}

void act_switch_end(PVAL* v, int body_code) {
  check_braced(body_code);
  // The last clause falls off the end of the switch.
  if (ps_fall_through) sc_violation(61);
  st_flow('l', nullptr, v->i);
  if (ps_switch) st_switch(ps_switch, nullptr, v->i);
  ps_switch = reinterpret_cast<FNODE*>(v->x);
  ps_switch_type = static_cast<uint32_t>(v->save[4]);
  int32_t cont = ps_continue_label;
  restore_loop(v);
  ps_continue_label = cont;
}

void act_label(SYMENT* s) {
  SYMENT* lab = dc_label(s, SC_DEFINED);
  if (lab) {
    st_flow('l', nullptr, static_cast<int32_t>(lab->se_number));
    dbginfo_block_decl(lab);
  }
  sc_violation(55);
}

void act_case(TNODE* x) {
  int32_t v = x && x->t_op == tICON ? x->t_value.ival : 1;
  if (ps_switch && ps_switch->f_tree.tree && ps_switch->f_tree.tree->t_left)
    v = ac_case_value(v, ps_switch_type);
  st_case(ps_switch, v);
  ex_free(x);
  // The clause before this one ran on into it without a 'break'.
  if (ps_fall_through) sc_violation(61);
  ps_fall_through = 0;
}

void act_default() { st_default(ps_switch); }

int act_semicolon_inserted() {
  er_report(MSG_SEMICOLON_INSERTED | ER_ERROR);
  return fe_line;
}

// ---------------------------------------------------------------- expressions
TNODE* act_build(int op, TNODE* l, TNODE* r) {
  if (op == tCOMMA && !ps_comma_allowed) sc_violation(42);
  if (op == tANDAND || op == tOROR) {
    sc_check_assign_in_condition(l);
    sc_check_assign_in_condition(r);
  } else if (op == tNOT) {
    sc_check_assign_in_condition(l);
  }
  return ex_build(op, l, r);
}

TNODE* act_fold(TNODE* x) {
  ps_unfolded_type = x ? x->t_type.td_type : 0;
  return ex_fold(x);
}

TNODE* act_constant_expression(TNODE* x) {
  x = ex_fold(x);
  if (!x || x->t_op != tICON) {
    er_report(MSG_CONSTANT_EXPRESSION_EXPECTED | ER_ERROR);
    ex_free(x);
    return int_const(1);
  }
  return x;
}

TNODE* act_assignment_expr(TNODE* x) {
  if (x && x->t_op == tIDENT) ex_operand_class(x, 0);
  return x;
}

TNODE* act_float_const(PVAL* v) {
  double d = v->fv;
  if (g_minus_float && v->i) {
    d = -d;
    g_minus_float = 2;
  }
  uint32_t tw = v->t.td_type ? v->t.td_type : BT_DOUBLE;
  return ex_new_fconst(d, tw);
}

TNODE* act_int_const(PVAL* v) {
  g_minus_float = 0;
  return ex_new_const(v->i, 0, v->t.td_type ? v->t.td_type : BT_INT);
}

TNODE* act_ident(SYMENT* s) {
  g_minus_float = 0;
  SYMENT* e = s;
  if (e->se_kind != SK_NEW && e->se_kind != SK_IDENT) {
    SYMENT* f = sy_next_same(e, SK_IDENT);
    e = f ? f : sy_new_shadow(group_first(e), 0, SK_NEW);
  }
  if (e->se_kind == SK_IDENT && e->se_type.td_type == BT_ENUM && e->se_type.td_decl == 0)
    return int_const(e->se_value);
  return ex_new_ident(e);
}

TNODE* act_string_expr(SYMENT* s) {
  g_minus_float = 0;
  if (ps_sizeof_depth == 0) it_string(s);
  return ex_new_string(s);
}

SYMENT* act_string(SYMENT* first, PVAL* tok, int wide) {
  uint32_t tw = wide ? BT_INT | TW_CONST : BT_CHAR | TW_CONST;
  const char* text = tok->txt ? tok->txt : "";
  // The token's value is the length of the stored text, where an escape
  // takes four characters: the string's bound counts its elements and the
  // terminating zero.
  uint32_t len = ac_string_elements(text);
  if (!first) return ac_string_symbol(text, len, tw);
  return ac_concat_strings(first, len, text, tw);
}

TNODE* act_call(TNODE* f, TNODE* args) {
  TNODE* c = ex_build(tCALL, f, args);
  if (c->t_value.sym && c->t_value.sym->se_class == SC_BUILTIN) return c;
  if (ps_function && c->t_op != tICON) {
    SYMENT* callee = c->t_value.sym;
    if (!callee || (callee->se_class & 7) != SC_INLINE) ps_function->se_flags |= SF_CALLS;
    DNODE* own = nullptr;
    for (DNODE* d = ps_function->se_decl; d; d = d->d_inner)
      if (d->d_kind == DK_FUNC) own = d;
    // A call the tree builder refused (its error is out) names no function.
    DNODE* target = callee && c->t_op == tCALL ? ac_fctnode(callee, c->t_type.td_decl) : nullptr;
    tgt_check_call_target(own, target);
  }
  return c;
}

TNODE* act_conditional(TNODE* c, TNODE* a, TNODE* b) {
  sc_check_assign_in_condition(c);
  return ex_build(tQUEST, c, ex_build(tCOLON, a, b));
}

void act_minus_start() { g_minus_float = 1; }

TNODE* act_unary_minus(TNODE* x) {
  if (g_minus_float == 2 && x && x->t_op == tFCON) {
    g_minus_float = 0;
    return x;
  }
  g_minus_float = 0;
  return ex_build(tUMINUS, x, nullptr);
}

TNODE* act_member_access(TNODE* s, SYMENT* m) { return ex_build(tDOT, s, ex_new_ident(m)); }

// '*' directly before '&' X cancels both: the result is X itself.
TNODE* act_deref(TNODE* x) {
  if (x && x->t_op == tADDR && (x->t_flags & EXPLICIT_ADDR) && !(x->t_flags & EF_PRIMARY) && x->t_left) {
    TNODE* inner = x->t_left;
    x->t_left = nullptr;
    ex_free(x);
    if (inner->t_op == tVARDEST) inner->t_op = tNAME;
    return inner;
  }
  return ex_build(tREF, x, nullptr);
}

TNODE* act_address(TNODE* x) {
  TNODE* a = ex_build(tADDR, x, nullptr);
  if (a->t_op == tADDR) a->t_flags |= EXPLICIT_ADDR;
  return a;
}

TNODE* act_one() { return int_const(1); }

TNODE* act_sizeof_expr(TNODE* x) {
  ex_operand_class(x, 0);
  x = ex_promote_operand(x);
  int32_t size = ac_sizeof_value(x);
  if (sc_enabled(40) && ex_has_side_effect(x)) sc_violation(40);
  ex_free(x);
  if (ps_sizeof_depth > 0) --ps_sizeof_depth;
  return ex_new_const(size, 0, BT_INT | TW_UNSIGNED);
}

TNODE* act_sizeof_type(TNODE* cast) {
  int32_t size = ac_sizeof_value(cast);
  SYMENT* cs = cast->t_value.sym;
  ex_free(cast);
  if (cs) sy_remove(cs);
  if (ps_sizeof_depth > 0) --ps_sizeof_depth;
  return ex_new_const(size, 0, BT_INT | TW_UNSIGNED);
}

TNODE* act_type_name(TDESC* specs, DNODE* decl) {
  TDESC t = ac_finish_specifiers(*specs, 0);
  DNODE* d = dc_typedef_expand(decl);
  d = dc_adjust_params(d);
  TNODE* c = dc_make_cast(d, t);
  dc_state.tdef = nullptr;
  act_pop_state();
  return c;
}
