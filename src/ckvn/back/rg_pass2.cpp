// Pass 2 (under construction).
#include "rg.h"

void rg_pass2(snode*) { rg_pass_stage = 1; }
