// The number recogniser: how far a number reaches, its kind and radix, and
// its conversion into eight big-endian bytes or a double.
#ifndef ASKVN_NUMLIT_H
#define ASKVN_NUMLIT_H

#include "asm.h"

#include <cstdint>

enum {
    NC_BIN = 1,
    NC_OCT = 2,
    NC_DEC = 4,
    NC_HEX = 8,
    NC_REAL = 32,
    NC_PREFIX = 64,
    NC_SUFFIX = 128
};

enum { NUM_NONE = 0, NUM_REAL = 1, NUM_LREAL = 2, NUM_INT = 3, NUM_MAX_CHARS = 199 };

struct NUMCTX {
    const NUM_PREFIX *num_prefixes;
    int32_t num_radix;
    unsigned char num_class[256];
    // What a row of the prefix table needs of a number: the first
    // characters of its prefixes, the last characters of the suffixes of
    // rows without a prefix, and whether a row needs neither.
    bool affix_first[256];
    bool affix_last[256];
    bool affix_open;
};

// Suffixes b/B, d/D, h/H for targets that give no table.
extern const NUM_PREFIX num_default_prefixes[];

void num_init(NUMCTX *ctx, const NUM_PREFIX *table, int32_t radix);
void num_set_radix(NUMCTX *ctx, int32_t radix);
int32_t num_round_radix(int32_t radix);
int num_radix_class(int32_t radix);
int32_t num_scan(const NUMCTX *ctx, const char *text, int mask);
int num_classify(const NUMCTX *ctx, const char *text, int32_t *length);
const NUM_PREFIX *num_match_prefix(const NUM_PREFIX *table, const char *text, int32_t length);
// A number of decimal digits alone under radix 10, followed by a character
// that no number syntax takes and matching no prefix or suffix row: its
// length and value (as num_scan, num_classify and num_to_int would give
// them), else 0.
int32_t num_plain_decimal(const NUMCTX *ctx, const char *text, unsigned char out[8]);
int num_to_int(const NUMCTX *ctx, const char *text, int32_t length, unsigned char out[8]);
int num_to_double(const NUMCTX *ctx, const char *text, int32_t length, double *out);

#endif
