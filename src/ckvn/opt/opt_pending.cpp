// Entries of other modules that the optimisation driver calls and that are
// not in the tree yet.  Each is a weak definition here; the module that
// brings the real entry overrides it (please delete the entry here then).
#include "opt.h"

#define OPT_PENDING __attribute__((weak))

OPT_PENDING void sc_note_static_use(TNODE*, int) {}
