// The Korvane target's start-up, options, predefined macros, message table
// and message prefix, as the front end sees them; the settings the back
// end reads.
#pragma once
#include <cstdint>
#include <cstdio>

struct LX_KEYWORD;
struct MPFLOAT;

// Target settings (alive for the whole run).
extern int32_t tgt_near_threshold; // -N, default 8, at most 16384
extern int32_t tgt_far_threshold;  // -Z, default 0, at most 65536
extern int tgt_float_mode;         // 0 default, 1 -Fc, 2 -F
extern int tgt_fpu;                // -FPU
extern int tif_stack_align;        // 4, 8 or 16 for the current function
// Whether defect workaround n is on (#pragma, options).
int tpragma_defect_flag(int n);

void tgt_init();
int tgt_option(char *text);
void tgt_options_done();
void tgt_predefine_macros();
void tgt_predefine_fp_macros();
// Queues the intrinsics' declarations in front of a translation unit.
void tgt_builtin_prototypes();

// Messages.
extern const char *tgt_message_texts[71];
constexpr int tgt_message_count = 71;
int tgt_message_hook(FILE *stream);
int tgt_message_prefix(FILE *stream, int letter, int number, const char *file, int line);

// Keywords and constants.
extern LX_KEYWORD tgt_keywords[];
extern const int tgt_keyword_count;
const LX_KEYWORD *tgt_extension_keyword(const LX_KEYWORD *entry);
uint32_t tgt_check_int_const(uint32_t value);
uint32_t tgt_check_float_const(const MPFLOAT *value);

// Assembly output: comment lines and merged source lines.
void tif_comment_line(const char *text);
void tif_source_comment(const char *file, int line, const char *text);
