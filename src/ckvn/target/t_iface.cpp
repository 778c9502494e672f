// The target interface: module header and module end, the per-function
// hooks, declarations, and the assembly names of symbols.
#include <cstring>
#include <string>

#include "declsup.h"
#include "drv.h"
#include "er.h"
#include "fnode.h"
#include "frame.h"
#include "neighbours.h"
#include "opt.h"
#include "rg.h"
#include "t_instr.h"
#include "t_out.h"
#include "t_pipe.h"
#include "cg.h"
#include "t_target.h"
#include "t_types.h"

// Drives one module from its header to the closing directives: tif_module_begin resets sections,
// data output and lists, declarations and functions follow, and tif_module_end writes what is
// still owed. SF_EMITTED ties these steps together, since a symbol that carries it is not defined
// again at the module end. A block-scope static without a known initialiser waits in
// pending_static until the next declaration, the function end or the module end. Names come from
// tif_asm_name_parts, which also draws label numbers and marks the symbol as used, so asking for a
// name affects which .extern lines appear.
std::string tif_module_name;
SYMENT* tif_current_function;
int tif_stack_align = 4;
FNODE* tif_pending_loop;
// Counts up before use, so numbering from a zero counter starts at 1 and leaves 0 in se_number to
// mean not numbered yet.
uint32_t tif_next_data_label() { return static_cast<uint32_t>(++st_file_label_count); }

namespace {
std::string name_buf;
// A block-scope static is declared before the parser knows whether an
// initialiser follows; its reservation is written when the next declaration
// (or the function or module end) shows that none did.
SYMENT* pending_static;

// An ordinary identifier; a function-local static reaches the target from
// the end-of-function check after its block has closed, as a deleted entry
// that was one.
bool ordinary_identifier(const SYMENT* s) {
  return s->se_kind == SK_IDENT || (s->se_kind == SK_DELETED && s->se_oldkind == SK_IDENT);
}

void flush_pending_static() {
  SYMENT* s = pending_static;
  // Cleared before the write, so one reservation cannot be written twice.
  pending_static = nullptr;
  if (s && !(s->se_flags & SF_EMITTED) && ordinary_identifier(s)) tif_define_uninitialised(s);
}

bool is_function(const SYMENT* s) { return (s->se_type.td_decl & 3) == DL_FUNC; }
}  // namespace

// Lets go of the waiting static without writing it, so that no later flush follows the pointer.
void tif_forget_symbol(const SYMENT* sym) {
  if (pending_static == sym) pending_static = nullptr;
}

FILE* tif_out() { return drv_output; }

int tif_is_pool_entry(const SYMENT* s) {
  return s && (s->se_kind == SK_STRING || s->se_kind == SK_FLOAT);
}

const char* tif_asm_name_parts(SYMENT* sym, const char** name, uint32_t* number) {
  *name = nullptr;
  *number = 0;
  if (!sym) {
    er_report(ER_INTERNAL | MSG_ILLEGAL_ACCESS_CLASS, 0);
    return "";
  }
  // tif_module_end notes an undefined file-scope symbol as external just when both flags are set.
  sym->se_flags |= SF_USED | SF_NAMED;
  if (tif_is_pool_entry(sym) || sym->se_kind == SK_LABEL) {
    // The number is drawn on the first request and kept, so definition and references agree on the
    // label.
    if (!sym->se_number) sym->se_number = tif_next_data_label();
    *number = sym->se_number;
    return "_";
  }
  uint8_t c = sym->se_class & 7;
  // Block-scope statics of different functions may share a C name, so they go by number, as in
  // _12.
  if (c == SC_STATIC && sym->se_level > 1) {
    if (!sym->se_number) sym->se_number = tif_next_data_label();
    *number = sym->se_number;
    return "_";
  }
  if (c == SC_EXTERN || c == SC_STATIC || c == SC_TYPEDEF || c == SC_BUILTIN || c == SC_INLINE ||
      (c == SC_NONE && sym->se_level == 0)) {
    *name = sym->se_name;
    return "";
  }
  er_report(ER_INTERNAL | MSG_ILLEGAL_ACCESS_CLASS, static_cast<unsigned>(sym->se_class));
  return "";
}

// The result points into name_buf and holds until the next call; two names for one output line
// need a copy of the first.
const char* tif_asm_name(SYMENT* sym) {
  const char* name;
  uint32_t number;
  const char* prefix = tif_asm_name_parts(sym, &name, &number);
  name_buf = prefix;
  name_buf += name ? std::string(name) : std::to_string(number);
  return name_buf.c_str();
}

SYMENT* tif_numbered_symbol(uint32_t n) {
  std::string name = "_" + std::to_string(n);
  return sy_lookup(name.c_str());
}

// Walks towards the identifier and keeps the last memory word met, so for an array of pointers the
// array's word wins over that of the pointers. With no such declarator the type's own word is
// returned.
uint32_t tif_outer_memory(const SYMENT* sym) {
  uint32_t mem = sym->se_type.td_mem;
  for (const DNODE* d = sym->se_decl; d; d = d->d_inner) {
    if (d->d_kind == DK_IDENT || d->d_kind == DK_NONAME) break;
    if (d->d_kind == DK_FUNC || d->d_kind == DK_ARRAY || d->d_kind == DK_PTR) mem = d->d_type.td_mem;
  }
  return mem;
}

int tif_is_enum_constant(const SYMENT* s) {
  return (s->se_type.td_type & TW_BASIC) == BT_ENUM && s->se_type.td_decl == 0;
}

FATTR* tif_function_attributes(SYMENT* sym) {
  if (!sym) return nullptr;
  for (DNODE* d = sym->se_decl; d; d = d->d_inner)
    if (d->d_kind == DK_FUNC) return d->d_value.fattr;
  return nullptr;
}

void tif_module_begin(const char* source_name) {
  // The cut to 129 characters comes before the search for the extension. From My-File.c the .name
  // line gets My-File, and tif_module_name becomes my_file.
  std::string name = std::string(source_name ? source_name : "").substr(0, 129);
  if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  if (FILE* f = tif_out()) {
    if (tgt_fpu) std::fputs("$FPU\n", f);
    std::string quoted;
    for (char c : name) {
      quoted += c;
      if (c == '"') quoted += '"';
    }
    std::fprintf(f, "\t.name\t\"%s\"\n", quoted.c_str());
  }
  for (char& c : name) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u >= 'A' && u <= 'Z') c = static_cast<char>(u - 'A' + 'a');
    else if (!((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '.')) c = '_';
  }
  tif_module_name = name;
  tif_current_function = nullptr;
  pending_static = nullptr;
  tsect_init(tif_module_name.c_str());
  data_reset_module();
  em_module_reset();
  cgedge_reset();
  ph_init_automaton();
}

void tif_declare_symbol(SYMENT* sym) {
  // A repeated call for the same symbol leaves it waiting; a different one shows that no
  // initialiser followed.
  if (sym != pending_static) flush_pending_static();
  tgt_symbol_alignment(sym);
  if (!ordinary_identifier(sym)) return;
  uint8_t c = sym->se_class & 7;
  bool fn = is_function(sym);
  if (c != SC_TYPEDEF && c != SC_REGISTER && !(sym->se_class & SC_TENTATIVE)) {
    if ((sym->se_type.td_decl & 3) == DL_PTR && (sym->se_type.td_type & TW_BASIC) == BT_BIT)
      er_report(ER_ERROR | MSG_POINTER_VARIABLE_TYPE_NOT, "_bit");
  }
  int context = fn ? 3 : 0;
  tif_apply_at(sym, context);
  // The whole class byte is compared, so an extern that also carries SC_DEFINED or SC_TENTATIVE is
  // still resolved.
  if (sym->se_class != SC_EXTERN) tif_resolve_atbit(sym, context);
  if (!fn && sym->se_class == (SC_STATIC | SC_DEFINED) && sym->se_level > 1 && !(sym->se_flags & SF_EMITTED)) {
    if (!sym->se_number) sym->se_number = tif_next_data_label();
    pending_static = sym;
  }
  if (c == SC_TYPEDEF && (drv_g_word & G_F)) dbginfo_symbol(sym);
}

void tif_inline_asm_init() { inasm_init(); }

void tif_function_begin(SYMENT* fn) {
  tif_current_function = fn;
  em_defect_reset();
  ph_reset();
  tpipe_reset();
}

// Yields 4, 8 or 16 from the strictest local. Locals aligned to 4, 16 and 8 give 16 if defect flag
// 5 is set and 8 otherwise; a null function gives 4.
void tif_stack_alignment(SYMENT* fn) {
  int a = 4;
  for (LVAR* v = fn ? fn->se_lvar : nullptr; v; v = v->lv_next) {
    if (!v->lv_var) continue;
    tgt_symbol_alignment(v->lv_var);
    int la = v->lv_var->se_align;
    if (la >= 16 && tpragma_defect_flag(5)) a = 16;
    else if (la >= 8 && a < 8) a = 8;
  }
  tif_stack_align = a;
}

void tif_defer_loop_pass(FNODE* first, SYMENT*) {
  // The first list wins until tif_codegen_function clears it.
  if (!tif_pending_loop) tif_pending_loop = first;
}

void tif_codegen_function(FNODE* first) {
  // Code generation is off once the source file has an error: its output
  // is not kept, and the back end is not asked to translate a function
  // the front end could not finish.
  if (!er_errors) rg_backend(first);
  // Cleared even when translation was skipped, or tif_defer_loop_pass would refuse the next
  // function's list.
  tif_pending_loop = nullptr;
}

// Leaves tif_current_function set; it changes at the next function begin or at the module end.
void tif_function_end(SYMENT*) {
  ph_flush();
  flush_pending_static();
  data_flush();
  frame_reset();
}

void tif_function_section() {
  SYMENT* fn = tif_current_function;
  tsect_switch(TS_CODE, fn ? static_cast<int>(fn->se_section) : 0, 0);
}

void tif_function_head() {
  SYMENT* fn = tif_current_function;
  if (!fn) return;
  if (std::strcmp(fn->se_name, "main") == 0) {
    em_note_extern(nullptr, "", "_START", 0);
    // With drv_g_word at 1 both names are noted; at 0, 2 or 3 neither is.
    if (drv_g_word != 0 && !(drv_g_word & 2)) {
      em_note_extern(nullptr, "", "_lc_ub_qztbuffer", MS_FAR);
      em_note_extern(nullptr, "", "_lc_ue_qztbuffer", MS_FAR);
    }
  }
  tif_function_section();
  if ((fn->se_class & 7) != SC_STATIC) em_note_global(fn);
  dbginfo_symbol(fn);
  fn->se_flags |= SF_EMITTED;
}

void tif_module_end(void*) {
  flush_pending_static();
  data_flush();
  for (SYMENT* s = sy_next(nullptr); s; s = sy_next(s)) {
    if (s->se_flags & SF_EMITTED) continue;
    if (s->se_atobj) continue;
    if (tif_is_pool_entry(s)) {
      if (s->se_flags & (SF_USED | SF_STRREF)) {
        if (s->se_flags & SF_USED) {
          dbginfo_symbol(s);
          if (s->se_kind == SK_STRING) tif_write_string_entry(s);
          else tif_write_float_entry(s);
        }
      }
      // Called even for an entry without SF_USED, because the fixed-point image has a label of its
      // own.
      if (s->se_kind == SK_FLOAT) tif_write_accum_entry(s);
      continue;
    }
    if (s->se_kind != SK_IDENT || tif_is_enum_constant(s)) continue;
    uint8_t c = s->se_class & 7;
    bool defined = (s->se_class & SC_DEFINED) != 0;
    // A file-scope object that stayed tentative is a definition as well.
    if (s->se_level == 0 && (s->se_class & SC_TENTATIVE) && c != SC_TYPEDEF) {
      s->se_class = static_cast<uint8_t>((s->se_class & ~SC_TENTATIVE) | SC_DEFINED);
      defined = true;
    }
    // An external that the source names but no instruction, datum or debug
    // record does (a call dropped as unreachable, a parameter of the same
    // name) gets no .extern: the linker would look for its definition.
    if (s->se_level == 0 && !defined && (c == SC_EXTERN || c == SC_NONE) && (s->se_flags & SF_USED) &&
        (s->se_flags & SF_NAMED)) {
      dbginfo_symbol(s);
      const char* name;
      uint32_t number;
      const char* prefix = tif_asm_name_parts(s, &name, &number);
      em_note_extern(s, prefix, name ? name : std::to_string(number).c_str(), tif_outer_memory(s));
      continue;
    }
    if (is_function(s) || !defined) continue;
    // Block-scope statics get their space through flush_pending_static, not here.
    if (c == SC_STATIC && s->se_level > 1) continue;
    if (c == SC_STATIC || c == SC_EXTERN || c == SC_NONE) {
      dbginfo_symbol(s);
      tif_define_uninitialised(s);
    }
  }
  data_close_module();
  tsect_free();
  // The directives come last because the loop above still adds externals through em_note_extern.
  em_global_directives();
  em_extern_directives();
  em_calls_directives();
  tif_current_function = nullptr;
}

void tif_module_finish() {
  tpragma_free_stacks();
  sw_pragma_reset();
}
