/*
 * Gives two loop passes empty bodies, so calling them changes nothing.
 */
#include "opt.h"
void loop_unroll_and_reduce(FNODE*, SYMENT*, int) {}
void gw_writeback(FNODE*) {}
