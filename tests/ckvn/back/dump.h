// Text dumps of a function's instruction list for the back end's tests
// (ra_dump.cpp, rg_dump.cpp).
#pragma once
#include <string>

struct snode;

// One node a line, after pass 1 or 2: operation, operand indexes and the
// slot records.
std::string rg_dump_nodes(const snode* first);
// After pass 3: each node's row and registers, the spill slots and the
// saved registers.
std::string rg_dump_alloc(const snode* first);
// A register by number, pseudo registers by their kind.
std::string rg_reg_name(int r);
