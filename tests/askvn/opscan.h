// A scanner set up as the source pass sets up its own, for tests that hand
// instruction statements to the engine directly (its lexer reads the
// operand expressions).
#ifndef ASKVN_TEST_OPSCAN_H
#define ASKVN_TEST_OPSCAN_H

#include "asm.h"
#include "msg.h"
#include "kwtab.h"
#include "scan.h"

inline SCANNER *operand_scanner(const TARGET_DESC *t, MSG_OBJ *msgs)
{
    SCANNER *s = scan_create(nullptr, nullptr, t->replace_keywords ? nullptr : kw_base_rows, t->number_prefixes,
                             t->leading_point_numbers, nullptr, nullptr, msgs, nullptr, nullptr);
    scan_configure(s, t);
    scan_configure_syntax(s, t);
    return s;
}

#endif
