// Safer C rule checks: the numbered rule set enabled by -safer, the
// reporting of violations, and the checks that need walks of their own.
#pragma once
#include <cstdint>

struct TNODE;
struct SYMENT;

// The enabled rules by number: all off when the run starts, set by
// sc_enable, never cleared during the run.
extern uint8_t sc_rule_on[128];

void sc_enable(int rule);
int sc_enabled(int rule);
void sc_violation(int rule);
void sc_violation_with_name(int rule, const char* name);
// 32 hexadecimal digits of the enabled rules (rule 127 the top bit of the
// first byte), or null when none is enabled.
const char* sc_rule_mask();
int ex_has_side_effect(const TNODE* tree);

void sc_check_reserved_name(const char* name);     // #define, #undef
void sc_check_defined_function(const char* name);  // function definitions
void sc_check_called_function(const char* name);   // calls
void sc_note_static_use(const TNODE* tree, int32_t function);
void sc_check_static_scope(SYMENT* sym);
void sc_check_assign_in_condition(const TNODE* tree);
void sc_check_float_counter(const TNODE* tree);
void sc_check_eval_order(const TNODE* tree);
void sc_check_typedef_use(const SYMENT* sym);
