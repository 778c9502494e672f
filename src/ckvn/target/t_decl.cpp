// Declaring symbols to the target: alignment and section, and the checks of
// absolute placement and bit binding.  Writing the storage of definitions
// belongs to the data output and is not done here.
#include "declsup.h"
#include "t_types.h"

uint32_t tif_data_label_count;

void tif_declare_symbol(SYMENT* sym) {
  tgt_symbol_alignment(sym);
  if (sym->se_kind != SK_IDENT) return;
  int context = (sym->se_type.td_decl & 3) == DL_FUNC ? 3 : 0;
  tif_apply_at(sym, context);
  tif_resolve_atbit(sym, context);
}
