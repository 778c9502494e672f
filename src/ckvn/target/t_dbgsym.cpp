// Debug records of one symbol: its identifier, label, function and typedef
// records, and the lifetime records of the LOCAL pseudo-instruction.
#include <cstring>

#include "drv.h"
#include "t_out.h"

namespace {

bool debug_on() { return drv_g_word != 0; }
bool full_mode() { return drv_g_word != 0 && !(drv_g_word & 2); }
FILE* out() { return tif_out(); }

// The parameter test comes first because a parameter may also have automatic or register class and
// must still be reported as 5, not 4.
int symbol_kind(const SYMENT* s) {
  uint8_t c = s->se_class & 7;
  if (s->se_class & SC_PARAM || s->se_kind == SK_PARAM) return 5;
  if (c == SC_AUTO || c == SC_REGISTER) return 4;
  if (c == SC_STATIC) return 2;
  return 3;
}

}  // namespace

void dbginfo_exec_local(SYMENT* sym) {
  if (!full_mode() || (drv_g_word & G_L) || !sym) return;
  uint8_t c = sym->se_class & 7;
  if ((sym->se_type.td_decl & 3) == DL_FUNC || sym->se_name[0] == '$' || tif_is_pool_entry(sym) ||
      c == SC_TYPEDEF || sym->se_kind == SK_LABEL)
    return;
  // An extern that is neither defined nor tentative is a mere reference and gets no lifetime
  // record.
  if (c == SC_EXTERN && !(sym->se_class & SC_DEFINED) && !(sym->se_class & SC_TENTATIVE)) return;
  sym->se_flags |= SF_DBGLIVE;
  int kind = symbol_kind(sym);
  symbout_ltim(sym, kind);
}

void dbginfo_symbol(SYMENT* sym) {
  if (!debug_on() || !sym || tif_is_enum_constant(sym)) return;
  uint8_t c = sym->se_class & 7;
  bool fn = (sym->se_type.td_decl & 3) == DL_FUNC;
  bool defined = (sym->se_class & SC_DEFINED) != 0;
  // A defined file-level function is passed over unless it is the current one, which ties its
  // function record to the time it is being generated.
  if (fn && defined && sym->se_level == 0 && sym != tif_current_function) return;
  if (c == SC_TYPEDEF) {
    // For typedefs se_owner serves as an "already written" mark. The value 1 set below is no real
    // pointer and must not be dereferenced.
    if (sym->se_owner) return;
    // The type must be numbered before the typedef takes its own number, since numbering can write
    // records and advance the counter.
    int32_t t = symbout_type_number(sym);
    int32_t n = dbginfo_next_type_number();
    if (FILE* f = out())
      std::fprintf(f, "\t.symb\t%s, %ld, \"%s\", '%c', #%ld\n", "TYPE", static_cast<long>(n), sym->se_name, 'T',
                   static_cast<long>(t));
    sym->se_owner = reinterpret_cast<void*>(1);
    return;
  }
  bool global = c == SC_EXTERN || c == SC_NONE;
  // Reduced mode keeps only label records of file-level symbols with external or no storage class.
  if (!full_mode()) {
    if (global && sym->se_level == 0 && !tif_is_pool_entry(sym)) symbout_alab(sym, symbout_type_number(sym));
    return;
  }
  if (fn) {
    int32_t t = symbout_type_number(sym);
    if (defined) {
      symbout_fun(sym, t, dbg_frame_size);
      // Static functions get the function record but no label record.
      if (c != SC_STATIC) symbout_alab(sym, t);
    } else {
      symbout_alab(sym, t);
    }
    return;
  }
  if (sym->se_name[0] == '$' || (sym->se_class & SC_TENTATIVE && sym->se_level > 0) || tif_is_pool_entry(sym)) return;
  int kind = symbol_kind(sym);
  int32_t t = symbout_type_number(sym);
  if (kind == 3) {
    if (defined) {
      symbout_iden(sym, 3, t, 0);
      symbout_alab(sym, t);
    } else {
      symbout_alab(sym, t);
    }
  } else if (kind == 2) {
    if (defined) symbout_iden(sym, 2, t, 0);
  } else {
    symbout_iden(sym, kind, t, 0);
  }
}
