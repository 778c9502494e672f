// The CPU-defect pattern scan over the code sections.
#ifndef ASKVN_KVN_DEFECT_H
#define ASKVN_KVN_DEFECT_H

#include <cstdint>

// Declares the table of defect patterns and the scan state that goes with it. A pattern holds four
// elements plus flags, a message, a defect number and a predicate without arguments. The scan
// state is the single global kvn_scan, a ring of four FLOW_ITEM pointers beside its counters.
struct ASM_CONTEXT;
struct FLOW_ITEM;
struct FLOW_WALKER;
struct TARGET_DESC;

enum { KVN_PATTERN_COUNT = 211, KVN_RING = 4 };
enum : int32_t { KP_INSTR = 3, KP_LABEL = 5, KP_END = 0x10, KP_NOT = 0x20, KP_ANY = 0x8000 };

struct KVN_PAT_ELEM {
    int32_t kind;
    int32_t key;
    int32_t pairs[6][2];
};

struct KVN_PATTERN {
    KVN_PAT_ELEM elem[4];
    int32_t flags;          // bit 0: report as an error
    int32_t message;
    int32_t defect;
    int (*pred)(void);
};

// The array has one entry more than KVN_PATTERN_COUNT, 212 in all, so index 211 is still inside
// it.
extern const KVN_PATTERN kvn_patterns[KVN_PATTERN_COUNT + 1];

struct KVN_SCAN {
    FLOW_ITEM *ring[KVN_RING];
    int32_t next;
    int32_t labels;
    int32_t instructions;
};
extern KVN_SCAN kvn_scan;

int kvn_pred_one_match(void);
int kvn_pred_two_matches(void);
void kvn_ring_reset(void);
void kvn_ring_push(FLOW_ITEM *item);
FLOW_ITEM *kvn_ring_get(int32_t rel);
int kvn_match_element(const KVN_PAT_ELEM *e, const FLOW_ITEM *item);
int kvn_match_elements(const KVN_PATTERN *p);
int32_t kvn_next_pattern(int32_t from);
void kvn_try_patterns(uint32_t pos);
void kvn_report_defect(const KVN_PATTERN *p, uint32_t pos);
void kvn_defect_scan_section(FLOW_WALKER *w, const TARGET_DESC *t, int16_t section);
void kvn_defect_scan_all(ASM_CONTEXT *ctx);

#endif
