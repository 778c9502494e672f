// The output layers of the assembler (line map, listing, debug part,
// emission pass) as the driver starts, runs and ends them.
#ifndef ASKVN_ASM_OUTPUT_H
#define ASKVN_ASM_OUTPUT_H

#include <cstdio>

struct ASM_CONTEXT;

// Once at start-up: the scanner's line-map and listing entries and the
// expression layer's node kinds and reporter.
void emit_setup(void);
// Per run state: the line map (messages look their positions up in it),
// the listing object, the debug state and the call-graph table.
void emit_context_init(ASM_CONTEXT *ctx);
void emit_context_free(ASM_CONTEXT *ctx);
// The -L letters and the target's code spacing to the listing.
void emit_apply_list_flags(ASM_CONTEXT *ctx);
// Starts recording the listing into the list file (-l).
void emit_list_open(ASM_CONTEXT *ctx);
// The counting pass of the debug part.
void emit_debug_pass(ASM_CONTEXT *ctx);
// The emission pass (object module, when a stream is given, and listing),
// then the end of the listing.
void emit_output_pass(ASM_CONTEXT *ctx, FILE *object);

#endif
