// Preprocessor directives, conditional groups and #if expressions.
#pragma once
#include <cstdint>

constexpr int PP_MAX_LEVEL = 50;

extern int pp_level;      // #if nesting level
extern int pp_skipping;   // 4 while lines are skipped, else 0

void pp_directive();
void pp_pragma();
void pp_include();
int pp_find_include(const char *name, int delimiter);
const char *pp_default_include_dir();
int pp_if_expr();
void pp_line_directive(int32_t line);
void pp_end_of_file();
void pp_reset();

// #if evaluator.
struct IF_VALUE {
    int32_t value;
    int is_unsigned;
};
void if_reset();
int if_step(int token, IF_VALUE operand);
