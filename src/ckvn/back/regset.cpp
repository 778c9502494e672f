// Register sets: the class sets and the membership tests by class.
#include "regset.h"

regset rs_allocatable;
regset rd_class_sets[91];

int rs_in_class(int n, int code) { return rs_test(&rd_class_sets[code], n); }
