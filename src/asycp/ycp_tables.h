// Static tables of the YCP target (transcribed, see ycp_tables.cpp).
#pragma once
#include <cstdint>

namespace asycp {

struct InsnRow {
    const char *name;
    int format;
    uint32_t opcode;
};

struct OperandDesc {
    int kind;
    int low;    // low bit of the field (second word for kind 20)
    int width;  // field width in bits
};

struct FormatRow {
    int count;
    OperandDesc ops[5];
};

struct KeywordRow {
    const char *name;
    int value;
    int cls;
};

struct DirectiveRow {
    const char *name;
    int code;
};

constexpr int kNumInsnRows = 70;
constexpr int kNumFormats = 20;
constexpr int kNumKeywordRows = 144;
constexpr int kNumDirectiveRows = 85;
constexpr int kNumTokenSpellings = 120;
constexpr int kNumTokenCodes = 121;
constexpr int kNumGenericHelpLines = 15;
constexpr int kNumTargetHelpLines = 6;

extern const InsnRow kInsnRows[kNumInsnRows];
extern const FormatRow kFormats[kNumFormats];
extern const KeywordRow kKeywordRows[kNumKeywordRows];
extern const DirectiveRow kDirectiveRows[kNumDirectiveRows];
extern const DirectiveRow kPreviousRow;
extern const char *const kTokenSpellings[kNumTokenSpellings];
extern const int kOperatorPriorities[kNumTokenCodes];
extern const char *const kGenericHelpLines[kNumGenericHelpLines];
extern const char *const kTargetHelpLines[kNumTargetHelpLines];

} // namespace asycp
