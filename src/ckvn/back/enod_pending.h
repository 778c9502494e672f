// Value nodes of common-subexpression elimination and the usage records of
// the lifetime analysis, as the back end reads them: the optimiser owns
// both records.
#pragma once

#include "op_cse.h"
#include "opt.h"
