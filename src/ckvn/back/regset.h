// Register sets: 64 bits, bit n for register number n.
#pragma once
#include <cstdint>

struct regset {
  uint8_t b[8];
};

// Assignable registers (1 to 60) and the class set of each constraint code.
extern regset rs_allocatable;
extern regset rs_class_sets[91];

void rs_clear(regset* s);
void rs_or(regset* dst, const regset* a, const regset* b);
void rs_and(regset* dst, const regset* a, const regset* b);
void rs_andnot(regset* dst, const regset* a, const regset* b);
int rs_intersects(const regset* a, const regset* b);
void rs_set(regset* s, int n);
void rs_reset(regset* s, int n);
int rs_test(const regset* s, int n);
int rs_none_allocatable(const regset* s);
int rs_in_class(int n, int code);
int rs_only_in_class(int n, int code);
