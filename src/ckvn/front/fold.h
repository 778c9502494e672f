// Constant folding and algebraic simplification of expression trees.
#pragma once

#include "ck_tree.h"

// Declares the expression folder's interface; ex_fold hands back the tree to use in place of the
// one passed, and the extern ints are state shared with other modules.
TNODE* ex_fold(TNODE* t);
void ex_fold_conv(TNODE* c, TNODE* parent);
TNODE* ex_drop_cast(TNODE* c, TNODE* parent);
void ex_check_const_range(int32_t oldv, int32_t newv, int32_t width);

TNODE* ex_simplify(TNODE* n);
void ex_relink_shared(TNODE* post);
TNODE* ex_simplify_truth(TNODE* t);
int ex_invert_relop(int op);
int ex_same_leaf(const TNODE* a, const TNODE* b);
int ex_addr_offset(TNODE* t, int32_t* offset);

extern int ex_inline_depth;
extern int ex_first_pass;
extern int ex_changed;
