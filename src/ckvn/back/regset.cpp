// Register sets: the class sets and the membership tests by class.
#include "regset.h"

regset rs_allocatable;
regset rd_class_sets[91];

int rs_in_class(int n, int code) { return rs_test(&rd_class_sets[code], n); }

int rs_only_in_class(int n, int code) {
  regset copy = rd_class_sets[code];
  if (!rs_test(&copy, n)) return 0;
  rs_reset(&copy, n);
  return rs_none_allocatable(&copy);
}
