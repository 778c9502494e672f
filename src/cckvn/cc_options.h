// The option table of cckvn and its row format.
#ifndef CCKVN_CC_OPTIONS_H
#define CCKVN_CC_OPTIONS_H

#include <cstdint>

// Flag bits of an option row.
enum : uint16_t {
    CC_OPT_SPECIAL = 1u << 0,    // cc_special_option acts on it
    CC_OPT_C = 1u << 1,          // to the C compiler's list
    CC_OPT_CXX = 1u << 2,        // to the C++ front end's list
    CC_OPT_ASM = 1u << 5,        // to the assembler's list
    CC_OPT_LINK = 1u << 6,       // to the linker's list
    CC_OPT_LOCATE = 1u << 7,     // to the locator's list
    CC_OPT_PRELINK = 1u << 8,    // to the prelinker's list
    CC_OPT_STOP = 1u << 9,       // no later row is tried once this one applied
    CC_OPT_KIND = 3u << 12,      // value kind:
    CC_OPT_ATTACHED = 1u << 12,          //   attached value, required
    CC_OPT_EQ_OR_NEXT = 2u << 12,        //   after '=' or the next word
    CC_OPT_ATTACHED_OR_NEXT = 3u << 12,  //   attached, or the next word
    CC_OPT_JOINED = 1u << 14,    // value glued to the passed form; with no
                                 // value kind, the name may be followed by
                                 // a character that is not a letter
    CC_OPT_SEPARATE = 1u << 15   // passed form and value as two words
};

struct cc_option_row {
    const char *name;         // as written, with the leading '-'
    const char *replacement;  // form passed on; null: the name; "": the value alone
    uint16_t flags;
};

// Ends with a row whose name is null.
extern const cc_option_row cc_option_table[];

// The usage text: printf formats, %s the program name; null-terminated.
extern const char *const cc_usage_text[];

#endif
