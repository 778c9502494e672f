// Generated table of the Korvane instruction set: do not edit by hand.
#include "ins_table.h"
#include "kvn_rules.h"

// clang-format off
static const uint32_t opc_zero[] = {0};
static const ATTR_ROW ak_11[] = {{11, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_10[] = {{10, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_1[] = {
    {1, "add16", VT_CONST, 0x1a, 25, 0, 0, 0, 0, -1, ak_11},
    {1, "add", VT_CONST, 0x1a, 25, 0, 0, 0, 0, -1, ak_10},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_1[] = {{8, 0, 0}};
static const ENC_PLACEMENT plc_1 = {nullptr, 1, fld_1};
static const ATTR_ROW ak_406[] = {{406, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_2[] = {
    {2, "expected data register", VT_CONST, 0x0, 25, 0, 0, 0, 0, -1, nullptr},
    {1, "d0", VT_CONST, 0x0, 8, 0, 0, 0, 0, -1, ak_406},
    {1, "d1", VT_CONST, 0x1, 8, 1, 0, 0, 0, -1, ak_406},
    {1, "d2", VT_CONST, 0x2, 8, 2, 0, 0, 0, -1, ak_406},
    {1, "d3", VT_CONST, 0x3, 8, 3, 0, 0, 0, -1, ak_406},
    {1, "d4", VT_CONST, 0x4, 8, 4, 0, 0, 0, -1, ak_406},
    {1, "d5", VT_CONST, 0x5, 8, 5, 0, 0, 0, -1, ak_406},
    {1, "d6", VT_CONST, 0x6, 8, 6, 0, 0, 0, -1, ak_406},
    {1, "d7", VT_CONST, 0x7, 8, 7, 0, 0, 0, -1, ak_406},
    {1, "d8", VT_CONST, 0x8, 8, 8, 0, 0, 0, -1, ak_406},
    {1, "d9", VT_CONST, 0x9, 8, 9, 0, 0, 0, -1, ak_406},
    {1, "d10", VT_CONST, 0xa, 8, 10, 0, 0, 0, -1, ak_406},
    {1, "d11", VT_CONST, 0xb, 8, 11, 0, 0, 0, -1, ak_406},
    {1, "d12", VT_CONST, 0xc, 8, 12, 0, 0, 0, -1, ak_406},
    {1, "d13", VT_CONST, 0xd, 8, 13, 0, 0, 0, -1, ak_406},
    {1, "d14", VT_CONST, 0xe, 8, 14, 0, 0, 0, -1, ak_406},
    {1, "d15", VT_CONST, 0xf, 8, 15, 0, 0, 0, -1, ak_406},
    {1, "e0l", VT_CONST, 0x0, 8, 0, 0, 0, 0, -1, ak_406},
    {1, "e0h", VT_CONST, 0x1, 8, 1, 0, 0, 0, -1, ak_406},
    {1, "e2l", VT_CONST, 0x2, 8, 2, 0, 0, 0, -1, ak_406},
    {1, "e2h", VT_CONST, 0x3, 8, 3, 0, 0, 0, -1, ak_406},
    {1, "e4l", VT_CONST, 0x4, 8, 4, 0, 0, 0, -1, ak_406},
    {1, "e4h", VT_CONST, 0x5, 8, 5, 0, 0, 0, -1, ak_406},
    {1, "e6l", VT_CONST, 0x6, 8, 6, 0, 0, 0, -1, ak_406},
    {1, "e6h", VT_CONST, 0x7, 8, 7, 0, 0, 0, -1, ak_406},
    {1, "e8l", VT_CONST, 0x8, 8, 8, 0, 0, 0, -1, ak_406},
    {1, "e8h", VT_CONST, 0x9, 8, 9, 0, 0, 0, -1, ak_406},
    {1, "e10l", VT_CONST, 0xa, 8, 10, 0, 0, 0, -1, ak_406},
    {1, "e10h", VT_CONST, 0xb, 8, 11, 0, 0, 0, -1, ak_406},
    {1, "e12l", VT_CONST, 0xc, 8, 12, 0, 0, 0, -1, ak_406},
    {1, "e12h", VT_CONST, 0xd, 8, 13, 0, 0, 0, -1, ak_406},
    {1, "e14l", VT_CONST, 0xe, 8, 14, 0, 0, 0, -1, ak_406},
    {1, "e14h", VT_CONST, 0xf, 8, 15, 0, 0, 0, -1, ak_406},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_2[] = {{4, 0, 8}};
static const ENC_PLACEMENT plc_2 = {nullptr, 1, fld_2};
static const ENC_FIELD fld_3[] = {{4, 0, 12}};
static const ENC_PLACEMENT plc_3 = {nullptr, 1, fld_3};
static const SYNTAX_NODE graph_3[] = {
    {4, rows_1, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "d15", 0, -1, nullptr, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_4 = {graph_3, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_42[] = {{42, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_30[] = {{30, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_292[] = {{292, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_280[] = {{280, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_393[] = {{393, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_385[] = {{385, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_361[] = {{361, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_355[] = {{355, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_230[] = {{230, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_225[] = {{225, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_263[] = {{263, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_258[] = {{258, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_336[] = {{336, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_320[] = {{320, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_339[] = {{339, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_337[] = {{337, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_95[] = {{95, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_90[] = {{90, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_190[] = {{190, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_181[] = {{181, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_367[] = {{367, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_363[] = {{363, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_28[] = {{28, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_21[] = {{21, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_68[] = {{68, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_67[] = {{67, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_70[] = {{70, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_69[] = {{69, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_5[] = {
    {1, "add16", VT_CONST, 0x42, 25, 0, 0, 0, 0, -1, ak_11},
    {1, "add", VT_CONST, 0x42, 25, 0, 0, 0, 0, -1, ak_10},
    {1, "and16", VT_CONST, 0x44, 25, 0, 0, 0, 0, -1, ak_42},
    {1, "and", VT_CONST, 0x44, 25, 0, 0, 0, 0, -1, ak_30},
    {1, "or16", VT_CONST, 0x46, 25, 0, 0, 0, 0, -1, ak_292},
    {1, "or", VT_CONST, 0x46, 25, 0, 0, 0, 0, -1, ak_280},
    {1, "xor16", VT_CONST, 0x48, 25, 0, 0, 0, 0, -1, ak_393},
    {1, "xor", VT_CONST, 0x48, 25, 0, 0, 0, 0, -1, ak_385},
    {1, "sub16", VT_CONST, 0x4a, 25, 0, 0, 0, 0, -1, ak_361},
    {1, "sub", VT_CONST, 0x4a, 25, 0, 0, 0, 0, -1, ak_355},
    {1, "mov16", VT_CONST, 0x4c, 25, 0, 0, 0, 0, -1, ak_230},
    {1, "mov", VT_CONST, 0x4c, 25, 0, 0, 0, 0, -1, ak_225},
    {1, "mul16", VT_CONST, 0x4e, 25, 0, 0, 0, 0, -1, ak_263},
    {1, "mul", VT_CONST, 0x4e, 25, 0, 0, 0, 0, -1, ak_258},
    {1, "sh16", VT_CONST, 0x50, 25, 0, 0, 0, 0, -1, ak_336},
    {1, "sh", VT_CONST, 0x50, 25, 0, 0, 0, 0, -1, ak_320},
    {1, "sha16", VT_CONST, 0x52, 25, 0, 0, 0, 0, -1, ak_339},
    {1, "sha", VT_CONST, 0x52, 25, 0, 0, 0, 0, -1, ak_337},
    {1, "eq16", VT_CONST, 0x54, 25, 0, 0, 0, 0, -1, ak_95},
    {1, "eq", VT_CONST, 0x54, 25, 0, 0, 0, 0, -1, ak_90},
    {1, "lt16", VT_CONST, 0x56, 25, 0, 0, 0, 0, -1, ak_190},
    {1, "lt", VT_CONST, 0x56, 25, 0, 0, 0, 0, -1, ak_181},
    {1, "subs16", VT_CONST, 0x58, 25, 0, 0, 0, 0, -1, ak_367},
    {1, "subs", VT_CONST, 0x58, 25, 0, 0, 0, 0, -1, ak_363},
    {1, "adds16", VT_CONST, 0x5a, 25, 0, 0, 0, 0, -1, ak_28},
    {1, "adds", VT_CONST, 0x5a, 25, 0, 0, 0, 0, -1, ak_21},
    {1, "cmov16", VT_CONST, 0x5c, 25, 0, 0, 0, 0, -1, ak_68},
    {1, "cmov", VT_CONST, 0x5c, 25, 0, 0, 0, 0, -1, ak_67},
    {1, "cmovn16", VT_CONST, 0x5e, 25, 0, 0, 0, 0, -1, ak_70},
    {1, "cmovn", VT_CONST, 0x5e, 25, 0, 0, 0, 0, -1, ak_69},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_6[] = {
    {4, rows_5, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_7 = {graph_6, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_53[] = {{53, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_52[] = {{52, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_55[] = {{55, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_54[] = {{54, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_8[] = {
    {1, "add16", VT_CONST, 0x82, 25, 0, 0, 0, 0, -1, ak_11},
    {1, "add", VT_CONST, 0x82, 25, 0, 0, 0, 0, -1, ak_10},
    {1, "mov16", VT_CONST, 0x84, 25, 0, 0, 0, 0, -1, ak_230},
    {1, "mov", VT_CONST, 0x84, 25, 0, 0, 0, 0, -1, ak_225},
    {1, "sh16", VT_CONST, 0x86, 25, 0, 0, 0, 0, -1, ak_336},
    {1, "sh", VT_CONST, 0x86, 25, 0, 0, 0, 0, -1, ak_320},
    {1, "sha16", VT_CONST, 0x88, 25, 0, 0, 0, 0, -1, ak_339},
    {1, "sha", VT_CONST, 0x88, 25, 0, 0, 0, 0, -1, ak_337},
    {1, "eq16", VT_CONST, 0x8a, 25, 0, 0, 0, 0, -1, ak_95},
    {1, "eq", VT_CONST, 0x8a, 25, 0, 0, 0, 0, -1, ak_90},
    {1, "lt16", VT_CONST, 0x8c, 25, 0, 0, 0, 0, -1, ak_190},
    {1, "lt", VT_CONST, 0x8c, 25, 0, 0, 0, 0, -1, ak_181},
    {1, "cadd16", VT_CONST, 0x8e, 25, 0, 0, 0, 0, -1, ak_53},
    {1, "cadd", VT_CONST, 0x8e, 25, 0, 0, 0, 0, -1, ak_52},
    {1, "caddn16", VT_CONST, 0x90, 25, 0, 0, 0, 0, -1, ak_55},
    {1, "caddn", VT_CONST, 0x90, 25, 0, 0, 0, 0, -1, ak_54},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_9[] = {{18, 0, 0, nullptr}, {16, -8, 7, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_10[] = {
    {4, rows_8, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_9, 0, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_11 = {graph_10, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_231[] = {{231, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_226[] = {{226, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_12[] = {
    {1, "mov16.a", VT_CONST, 0xa0, 25, 0, 0, 0, 0, -1, ak_231},
    {1, "mov.a", VT_CONST, 0xa0, 25, 0, 0, 0, 0, -1, ak_226},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ATTR_ROW ak_404[] = {{404, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_13[] = {
    {2, "expected address register", VT_CONST, 0x0, 25, 0, 0, 0, 0, -1, nullptr},
    {1, "a0", VT_CONST, 0x0, 8, 0, 0, 0, 0, -1, ak_404},
    {1, "a1", VT_CONST, 0x1, 8, 1, 0, 0, 0, -1, ak_404},
    {1, "a2", VT_CONST, 0x2, 8, 2, 0, 0, 0, -1, ak_404},
    {1, "a3", VT_CONST, 0x3, 8, 3, 0, 0, 0, -1, ak_404},
    {1, "a4", VT_CONST, 0x4, 8, 4, 0, 0, 0, -1, ak_404},
    {1, "a5", VT_CONST, 0x5, 8, 5, 0, 0, 0, -1, ak_404},
    {1, "a6", VT_CONST, 0x6, 8, 6, 0, 0, 0, -1, ak_404},
    {1, "a7", VT_CONST, 0x7, 8, 7, 0, 0, 0, -1, ak_404},
    {1, "a8", VT_CONST, 0x8, 8, 8, 0, 0, 0, -1, ak_404},
    {1, "a9", VT_CONST, 0x9, 8, 9, 0, 0, 0, -1, ak_404},
    {1, "sp", VT_CONST, 0xa, 8, 10, 0, 0, 0, -1, ak_404},
    {1, "a10", VT_CONST, 0xa, 8, 10, 0, 0, 0, -1, ak_404},
    {1, "a11", VT_CONST, 0xb, 8, 11, 0, 0, 0, -1, ak_404},
    {1, "a12", VT_CONST, 0xc, 8, 12, 0, 0, 0, -1, ak_404},
    {1, "a13", VT_CONST, 0xd, 8, 13, 0, 0, 0, -1, ak_404},
    {1, "a14", VT_CONST, 0xe, 8, 14, 0, 0, 0, -1, ak_404},
    {1, "a15", VT_CONST, 0xf, 8, 15, 0, 0, 0, -1, ak_404},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_14[] = {
    {4, rows_12, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_15 = {graph_14, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_232[] = {{232, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_227[] = {{227, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_16[] = {
    {1, "mov16.aa", VT_CONST, 0xa8, 25, 0, 0, 0, 0, -1, ak_232},
    {1, "mov.aa", VT_CONST, 0xa8, 25, 0, 0, 0, 0, -1, ak_227},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_17[] = {
    {4, rows_16, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_18 = {graph_17, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_233[] = {{233, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_228[] = {{228, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_19[] = {
    {1, "mov16.d", VT_CONST, 0xb0, 25, 0, 0, 0, 0, -1, ak_233},
    {1, "mov.d", VT_CONST, 0xb0, 25, 0, 0, 0, 0, -1, ak_228},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_20[] = {
    {4, rows_19, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_21 = {graph_20, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_12[] = {{12, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_13[] = {{13, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_357[] = {{357, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_358[] = {{358, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_22[] = {
    {1, "add16.a", VT_CONST, 0x30, 25, 0, 0, 0, 0, -1, ak_12},
    {1, "add.a", VT_CONST, 0x30, 25, 0, 0, 0, 0, -1, ak_13},
    {1, "sub16.a", VT_CONST, 0x40, 25, 0, 0, 0, 0, -1, ak_357},
    {1, "sub.a", VT_CONST, 0x40, 25, 0, 0, 0, 0, -1, ak_358},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_23[] = {
    {4, rows_22, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_24 = {graph_23, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_23[] = {{23, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_24[] = {{24, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_25[] = {
    {1, "addsc16.a", VT_CONST, 0x10, 25, 0, 0, 0, 0, -1, ak_23},
    {1, "addsc.a", VT_CONST, 0x10, 25, 0, 0, 0, 0, -1, ak_24},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_26[] = {{18, 0, 0, nullptr}, {16, 0, 3, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_4[] = {{2, 0, 6}};
static const ENC_PLACEMENT plc_4 = {nullptr, 1, fld_4};
static const SYNTAX_NODE graph_27[] = {
    {4, rows_25, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {1, "d15", 0, -1, nullptr, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_26, 0, -1, &plc_4, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_28 = {graph_27, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_276[] = {{276, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_275[] = {{275, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_300[] = {{300, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_299[] = {{299, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_302[] = {{302, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_301[] = {{301, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_75[] = {{75, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_74[] = {{74, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_29[] = {
    {1, "nop16", VT_CONST, 0x0, 25, 0, 0, 0, 0, -1, ak_276},
    {1, "nop", VT_CONST, 0x0, 25, 0, 0, 0, 0, -1, ak_275},
    {1, "ret16", VT_CONST, 0x1000, 25, 0, 0, 0, 0, -1, ak_300},
    {1, "ret", VT_CONST, 0x1000, 25, 0, 0, 0, 0, -1, ak_299},
    {1, "rfe16", VT_CONST, 0x2000, 25, 0, 0, 0, 0, -1, ak_302},
    {1, "rfe", VT_CONST, 0x2000, 25, 0, 0, 0, 0, -1, ak_301},
    {1, "debug16", VT_CONST, 0x3000, 25, 0, 0, 0, 0, -1, ak_75},
    {1, "debug", VT_CONST, 0x3000, 25, 0, 0, 0, 0, -1, ak_74},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_5[] = {{16, 0, 0}};
static const ENC_PLACEMENT plc_5 = {nullptr, 1, fld_5};
static const SYNTAX_NODE graph_30[] = {
    {4, rows_29, 1, -1, &plc_5, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_31 = {graph_30, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_118[] = {{118, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_117[] = {{117, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_57[] = {{57, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_56[] = {{56, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_32[] = {
    {1, "j16", VT_CONST, 0x3c, 25, 0, 0, 0, 0, -1, ak_118},
    {1, "j", VT_CONST, 0x3c, 25, 0, 0, 0, 0, -1, ak_117},
    {1, "call16", VT_CONST, 0x5c, 25, 0, 0, 0, 0, -1, ak_57},
    {1, "call", VT_CONST, 0x5c, 25, 0, 0, 0, 0, -1, ak_56},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_33[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -256, 254, nullptr}, {OI_END, 0, 0, nullptr}};
static const FIELD_CHECK chk_1 = {1, {0x1u, 0}, 0, {0x0u, 0}};
static const ENC_FIELD fld_6[] = {{8, 1, 8}};
static const ENC_PLACEMENT plc_6 = {&chk_1, 1, fld_6};
static const SYNTAX_NODE graph_34[] = {
    {4, rows_32, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_33, 0, -1, &plc_6, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_35 = {graph_34, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_132[] = {{132, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_131[] = {{131, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_36[] = {
    {1, "ji16", VT_CONST, 0xdc, 25, 0, 0, 0, 0, -1, ak_132},
    {1, "ji", VT_CONST, 0xdc, 25, 0, 0, 0, 0, -1, ak_131},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_37[] = {
    {4, rows_36, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_38 = {graph_37, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_122[] = {{122, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_120[] = {{120, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_146[] = {{146, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_144[] = {{144, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_39[] = {
    {1, "jeq16", VT_CONST, 0x3e, 25, 0, 0, 0, 0, -1, ak_122},
    {1, "jeq", VT_CONST, 0x3e, 25, 0, 0, 0, 0, -1, ak_120},
    {1, "jne16", VT_CONST, 0x5e, 25, 0, 0, 0, 0, -1, ak_146},
    {1, "jne", VT_CONST, 0x5e, 25, 0, 0, 0, 0, -1, ak_144},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_40[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, 0, 30, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_7[] = {{4, 1, 8}};
static const ENC_PLACEMENT plc_7 = {&chk_1, 1, fld_7};
static const SYNTAX_NODE graph_41[] = {
    {4, rows_39, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "d15", 0, -1, nullptr, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_40, 0, -1, &plc_7, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_42 = {graph_41, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_158[] = {{158, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_155[] = {{155, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_152[] = {{152, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_149[] = {{149, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_43[] = {
    {1, "jz16", VT_CONST, 0x6e, 25, 0, 0, 0, 0, -1, ak_158},
    {1, "jz", VT_CONST, 0x6e, 25, 0, 0, 0, 0, -1, ak_155},
    {1, "jnz16", VT_CONST, 0xee, 25, 0, 0, 0, 0, -1, ak_152},
    {1, "jnz", VT_CONST, 0xee, 25, 0, 0, 0, 0, -1, ak_149},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_44[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -256, 254, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_45[] = {
    {4, rows_43, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "d15", 0, -1, nullptr, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_44, 0, -1, &plc_6, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_46 = {graph_45, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_179[] = {{179, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_178[] = {{178, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_47[] = {
    {1, "loop16", VT_CONST, 0xfc, 25, 0, 0, 0, 0, -1, ak_179},
    {1, "loop", VT_CONST, 0xfc, 25, 0, 0, 0, 0, -1, ak_178},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_48[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32, -2, nullptr}, {OI_END, 0, 0, nullptr}};
static const FIELD_CHECK chk_2 = {1, {0xffffffe1u, 0}, 1, {0xffffffe0u, 0}};
static const ENC_FIELD fld_8[] = {{4, 1, 12}};
static const ENC_PLACEMENT plc_8 = {&chk_2, 1, fld_8};
static const SYNTAX_NODE graph_49[] = {
    {4, rows_47, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_48, 0, -1, &plc_8, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_50 = {graph_49, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_164[] = {{164, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_176[] = {{176, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_51[] = {
    {1, "ld16.w", VT_CONST, 0x44, 25, 0, 0, 0, 0, -1, ak_164},
    {1, "ld.w", VT_CONST, 0x44, 25, 0, 0, 0, 0, -1, ak_176},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_9[] = {{4, 0, 0}};
static const ENC_PLACEMENT plc_9 = {nullptr, 1, fld_9};
static const OPND_ITEM items_52[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, 4, 4, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_53[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_52, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW ak_400[] = {{400, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_54 = {graph_53, 4, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_55[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -4, -4, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_56[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_55, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_57 = {graph_56, 4, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_58[] = {
    {6, &form_54, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_57, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_59[] = {
    {4, rows_51, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_58, 0, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_60 = {graph_59, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_162[] = {{162, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_167[] = {{167, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_163[] = {{163, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_170[] = {{170, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_61[] = {
    {1, "ld16.w", VT_CONST, 0x54, 25, 0, 0, 0, 0, -1, ak_164},
    {1, "ld.w", VT_CONST, 0x54, 25, 0, 0, 0, 0, -1, ak_176},
    {1, "ld16.bu", VT_CONST, 0x64, 25, 0, 0, 0, 0, -1, ak_162},
    {1, "ld.bu", VT_CONST, 0x64, 25, 0, 0, 0, 0, -1, ak_167},
    {1, "ld16.h", VT_CONST, 0x74, 25, 0, 0, 0, 0, -1, ak_163},
    {1, "ld.h", VT_CONST, 0x74, 25, 0, 0, 0, 0, -1, ak_170},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_62[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW ak_399[] = {{399, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_63 = {graph_62, 4, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_64[] = {
    {4, rows_61, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_63, 0, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_65 = {graph_64, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_161[] = {{161, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_165[] = {{165, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_66[] = {
    {1, "ld16.a", VT_CONST, 0xd4, 25, 0, 0, 0, 0, -1, ak_161},
    {1, "ld.a", VT_CONST, 0xd4, 25, 0, 0, 0, 0, -1, ak_165},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_67[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_68 = {graph_67, 4, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_69[] = {
    {4, rows_66, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_68, 0, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_70 = {graph_69, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_344[] = {{344, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_354[] = {{354, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_342[] = {{342, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_346[] = {{346, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_343[] = {{343, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_349[] = {{349, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_71[] = {
    {1, "st16.w", VT_CONST, 0x74, 25, 0, 0, 0, 0, -1, ak_344},
    {1, "st.w", VT_CONST, 0x74, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st16.b", VT_CONST, 0x84, 25, 0, 0, 0, 0, -1, ak_342},
    {1, "st.b", VT_CONST, 0x84, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st16.h", VT_CONST, 0x94, 25, 0, 0, 0, 0, -1, ak_343},
    {1, "st.h", VT_CONST, 0x94, 25, 0, 0, 0, 0, -1, ak_349},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_72[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_73 = {graph_72, 4, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_74[] = {
    {4, rows_71, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_73, 0, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_75 = {graph_74, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_341[] = {{341, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_345[] = {{345, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_76[] = {
    {1, "st16.a", VT_CONST, 0xf4, 25, 0, 0, 0, 0, -1, ak_341},
    {1, "st.a", VT_CONST, 0xf4, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_77[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_78 = {graph_77, 4, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_79[] = {
    {4, rows_76, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_78, 0, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_80 = {graph_79, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_46[] = {{46, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_45[] = {{45, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_81[] = {
    {1, "bisr16", VT_CONST, 0xe0, 25, 0, 0, 0, 0, -1, ak_46},
    {1, "bisr", VT_CONST, 0xe0, 25, 0, 0, 0, 0, -1, ak_45},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_82[] = {{18, 0, 0, nullptr}, {16, 0, 255, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_10[] = {{8, 0, 8}};
static const ENC_PLACEMENT plc_10 = {nullptr, 1, fld_10};
static const SYNTAX_NODE graph_83[] = {
    {4, rows_81, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_82, 0, -1, &plc_10, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_84 = {graph_83, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_279[] = {{279, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_277[] = {{277, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_307[] = {{307, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_306[] = {{306, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_314[] = {{314, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_310[] = {{310, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_315[] = {{315, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_311[] = {{311, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_316[] = {{316, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_312[] = {{312, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_317[] = {{317, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_313[] = {{313, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_85[] = {
    {1, "nor16", VT_CONST, 0x46, 25, 0, 0, 0, 0, -1, ak_279},
    {1, "nor", VT_CONST, 0x46, 25, 0, 0, 0, 0, -1, ak_277},
    {1, "rsub16", VT_CONST, 0x1046, 25, 0, 0, 0, 0, -1, ak_307},
    {1, "rsub", VT_CONST, 0x1046, 25, 0, 0, 0, 0, -1, ak_306},
    {1, "sat16.b", VT_CONST, 0x2046, 25, 0, 0, 0, 0, -1, ak_314},
    {1, "sat.b", VT_CONST, 0x2046, 25, 0, 0, 0, 0, -1, ak_310},
    {1, "sat16.bu", VT_CONST, 0x3046, 25, 0, 0, 0, 0, -1, ak_315},
    {1, "sat.bu", VT_CONST, 0x3046, 25, 0, 0, 0, 0, -1, ak_311},
    {1, "sat16.h", VT_CONST, 0x4046, 25, 0, 0, 0, 0, -1, ak_316},
    {1, "sat.h", VT_CONST, 0x4046, 25, 0, 0, 0, 0, -1, ak_312},
    {1, "sat16.hu", VT_CONST, 0x5046, 25, 0, 0, 0, 0, -1, ak_317},
    {1, "sat.hu", VT_CONST, 0x5046, 25, 0, 0, 0, 0, -1, ak_313},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_86[] = {
    {4, rows_85, 1, -1, &plc_5, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_87 = {graph_86, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_128[] = {{128, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_127[] = {{127, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_130[] = {{130, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_129[] = {{129, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_136[] = {{136, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_135[] = {{135, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_143[] = {{143, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_142[] = {{142, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_88[] = {
    {1, "jgez16", VT_CONST, 0xce, 25, 0, 0, 0, 0, -1, ak_128},
    {1, "jgez", VT_CONST, 0xce, 25, 0, 0, 0, 0, -1, ak_127},
    {1, "jgtz16", VT_CONST, 0xde, 25, 0, 0, 0, 0, -1, ak_130},
    {1, "jgtz", VT_CONST, 0xde, 25, 0, 0, 0, 0, -1, ak_129},
    {1, "jlez16", VT_CONST, 0xee, 25, 0, 0, 0, 0, -1, ak_136},
    {1, "jlez", VT_CONST, 0xee, 25, 0, 0, 0, 0, -1, ak_135},
    {1, "jltz16", VT_CONST, 0xfe, 25, 0, 0, 0, 0, -1, ak_143},
    {1, "jltz", VT_CONST, 0xfe, 25, 0, 0, 0, 0, -1, ak_142},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_89[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, 0, 30, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_90[] = {
    {4, rows_88, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_89, 0, -1, &plc_7, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_91 = {graph_90, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_159[] = {{159, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_156[] = {{156, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_153[] = {{153, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_150[] = {{150, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_92[] = {
    {1, "jz16.a", VT_CONST, 0xbc, 25, 0, 0, 0, 0, -1, ak_159},
    {1, "jz.a", VT_CONST, 0xbc, 25, 0, 0, 0, 0, -1, ak_156},
    {1, "jnz16.a", VT_CONST, 0xfc, 25, 0, 0, 0, 0, -1, ak_153},
    {1, "jnz.a", VT_CONST, 0xfc, 25, 0, 0, 0, 0, -1, ak_150},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_93[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, 0, 30, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_94[] = {
    {4, rows_92, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_93, 0, -1, &plc_7, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_95 = {graph_94, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_160[] = {{160, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_157[] = {{157, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_154[] = {{154, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_151[] = {{151, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_96[] = {
    {1, "jz16.t", VT_CONST, 0x2e, 25, 0, 0, 0, 0, -1, ak_160},
    {1, "jz.t", VT_CONST, 0x2e, 25, 0, 0, 0, 0, -1, ak_157},
    {1, "jnz16.t", VT_CONST, 0xae, 25, 0, 0, 0, 0, -1, ak_154},
    {1, "jnz.t", VT_CONST, 0xae, 25, 0, 0, 0, 0, -1, ak_151},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_97[] = {{18, 0, 0, nullptr}, {15, 0, 15, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_98[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, 0, 30, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_99[] = {
    {4, rows_96, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "d15", 0, -1, nullptr, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_97, 0, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_98, 0, -1, &plc_7, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_100 = {graph_99, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_126[] = {{126, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_124[] = {{124, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_141[] = {{141, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_139[] = {{139, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_101[] = {
    {1, "jge16", VT_CONST, 0x7e, 25, 0, 0, 0, 0, -1, ak_126},
    {1, "jge", VT_CONST, 0x7e, 25, 0, 0, 0, 0, -1, ak_124},
    {1, "jlt16", VT_CONST, 0x9e, 25, 0, 0, 0, 0, -1, ak_141},
    {1, "jlt", VT_CONST, 0x9e, 25, 0, 0, 0, 0, -1, ak_139},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_102[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, 0, 30, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_103[] = {
    {4, rows_101, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "d15", 0, -1, nullptr, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_102, 0, -1, &plc_7, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_104 = {graph_103, 16, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_0[] = {{0, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_1[] = {{1, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_7[] = {{7, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_8[] = {{8, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_9[] = {{9, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_105[] = {
    {1, "abs", VT_CONST, 0x1c0b, 25, 0, 0, 0, 0, -1, ak_0},
    {1, "abs32", VT_CONST, 0x1c0b, 25, 0, 0, 0, 0, -1, ak_0},
    {1, "abs.b", VT_CONST, 0x5c0b, 25, 0, 0, 0, 0, -1, ak_1},
    {1, "abs32.b", VT_CONST, 0x5c0b, 25, 0, 0, 0, 0, -1, ak_1},
    {1, "abs.h", VT_CONST, 0x7c0b, 25, 0, 0, 0, 0, -1, ak_7},
    {1, "abs32.h", VT_CONST, 0x7c0b, 25, 0, 0, 0, 0, -1, ak_7},
    {1, "abss", VT_CONST, 0x1d0b, 25, 0, 0, 0, 0, -1, ak_8},
    {1, "abss32", VT_CONST, 0x1d0b, 25, 0, 0, 0, 0, -1, ak_8},
    {1, "abss.h", VT_CONST, 0x7d0b, 25, 0, 0, 0, 0, -1, ak_9},
    {1, "abss32.h", VT_CONST, 0x7d0b, 25, 0, 0, 0, 0, -1, ak_9},
    {1, "mov", VT_CONST, 0x1f0b, 25, 0, 0, 0, 0, -1, ak_225},
    {1, "mov32", VT_CONST, 0x1f0b, 25, 0, 0, 0, 0, -1, ak_225},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_11[] = {{8, 8, 20}, {8, 0, 0}};
static const ENC_PLACEMENT plc_11 = {nullptr, 2, fld_11};
static const ENC_FIELD fld_12[] = {{4, 0, 28}};
static const ENC_PLACEMENT plc_12 = {nullptr, 1, fld_12};
static const SYNTAX_NODE graph_106[] = {
    {4, rows_105, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_107 = {graph_106, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_61[] = {{61, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_62[] = {{62, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_63[] = {{63, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_64[] = {{64, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_65[] = {{65, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_66[] = {{66, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_296[] = {{296, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_108[] = {
    {1, "clo", VT_CONST, 0xf, 25, 0, 0, 0, 0, -1, ak_61},
    {1, "clo32", VT_CONST, 0xf, 25, 0, 0, 0, 0, -1, ak_61},
    {1, "clo.h", VT_CONST, 0x10f, 25, 0, 0, 0, 0, -1, ak_62},
    {1, "clo32.h", VT_CONST, 0x10f, 25, 0, 0, 0, 0, -1, ak_62},
    {1, "cls", VT_CONST, 0x20f, 25, 0, 0, 0, 0, -1, ak_63},
    {1, "cls32", VT_CONST, 0x20f, 25, 0, 0, 0, 0, -1, ak_63},
    {1, "cls.h", VT_CONST, 0x30f, 25, 0, 0, 0, 0, -1, ak_64},
    {1, "cls32.h", VT_CONST, 0x30f, 25, 0, 0, 0, 0, -1, ak_64},
    {1, "clz", VT_CONST, 0x40f, 25, 0, 0, 0, 0, -1, ak_65},
    {1, "clz32", VT_CONST, 0x40f, 25, 0, 0, 0, 0, -1, ak_65},
    {1, "clz.h", VT_CONST, 0x50f, 25, 0, 0, 0, 0, -1, ak_66},
    {1, "clz32.h", VT_CONST, 0x50f, 25, 0, 0, 0, 0, -1, ak_66},
    {1, "parity", VT_CONST, 0x60f, 25, 0, 0, 0, 0, -1, ak_296},
    {1, "parity32", VT_CONST, 0x60f, 25, 0, 0, 0, 0, -1, ak_296},
    {1, "sat.b", VT_CONST, 0x70f, 25, 0, 0, 0, 0, -1, ak_310},
    {1, "sat32.b", VT_CONST, 0x70f, 25, 0, 0, 0, 0, -1, ak_310},
    {1, "sat.bu", VT_CONST, 0x80f, 25, 0, 0, 0, 0, -1, ak_311},
    {1, "sat32.bu", VT_CONST, 0x80f, 25, 0, 0, 0, 0, -1, ak_311},
    {1, "sat.h", VT_CONST, 0x90f, 25, 0, 0, 0, 0, -1, ak_312},
    {1, "sat32.h", VT_CONST, 0x90f, 25, 0, 0, 0, 0, -1, ak_312},
    {1, "sat.hu", VT_CONST, 0xa0f, 25, 0, 0, 0, 0, -1, ak_313},
    {1, "sat32.hu", VT_CONST, 0xa0f, 25, 0, 0, 0, 0, -1, ak_313},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_109[] = {
    {4, rows_108, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_110 = {graph_109, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_14[] = {{14, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_16[] = {{16, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_17[] = {{17, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_22[] = {{22, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_26[] = {{26, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_27[] = {{27, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_29[] = {{29, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_43[] = {{43, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_270[] = {{270, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_293[] = {{293, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_383[] = {{383, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_356[] = {{356, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_360[] = {{360, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_362[] = {{362, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_364[] = {{364, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_365[] = {{365, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_366[] = {{366, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_368[] = {{368, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_2[] = {{2, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_3[] = {{3, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_4[] = {{4, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_5[] = {{5, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_6[] = {{6, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_92[] = {{92, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_93[] = {{93, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_94[] = {{94, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_272[] = {{272, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_104[] = {{104, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_106[] = {{106, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_187[] = {{187, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_183[] = {{183, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_184[] = {{184, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_185[] = {{185, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_186[] = {{186, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_188[] = {{188, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_189[] = {{189, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_212[] = {{212, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_213[] = {{213, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_214[] = {{214, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_215[] = {{215, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_216[] = {{216, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_217[] = {{217, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_219[] = {{219, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_220[] = {{220, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_221[] = {{221, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_222[] = {{222, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_223[] = {{223, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_224[] = {{224, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_262[] = {{262, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_268[] = {{268, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_269[] = {{269, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_326[] = {{326, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_338[] = {{338, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_340[] = {{340, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_308[] = {{308, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_309[] = {{309, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_111[] = {
    {1, "add", VT_CONST, 0x200b, 25, 0, 0, 0, 0, -1, ak_10},
    {1, "add32", VT_CONST, 0x200b, 25, 0, 0, 0, 0, -1, ak_10},
    {1, "add.b", VT_CONST, 0x210b, 25, 0, 0, 0, 0, -1, ak_14},
    {1, "add32.b", VT_CONST, 0x210b, 25, 0, 0, 0, 0, -1, ak_14},
    {1, "add.h", VT_CONST, 0x220b, 25, 0, 0, 0, 0, -1, ak_16},
    {1, "add32.h", VT_CONST, 0x220b, 25, 0, 0, 0, 0, -1, ak_16},
    {1, "addc", VT_CONST, 0x230b, 25, 0, 0, 0, 0, -1, ak_17},
    {1, "addc32", VT_CONST, 0x230b, 25, 0, 0, 0, 0, -1, ak_17},
    {1, "adds", VT_CONST, 0x240b, 25, 0, 0, 0, 0, -1, ak_21},
    {1, "adds32", VT_CONST, 0x240b, 25, 0, 0, 0, 0, -1, ak_21},
    {1, "adds.h", VT_CONST, 0x250b, 25, 0, 0, 0, 0, -1, ak_22},
    {1, "adds32.h", VT_CONST, 0x250b, 25, 0, 0, 0, 0, -1, ak_22},
    {1, "adds.hu", VT_CONST, 0x260b, 25, 0, 0, 0, 0, -1, ak_26},
    {1, "adds32.hu", VT_CONST, 0x260b, 25, 0, 0, 0, 0, -1, ak_26},
    {1, "adds.u", VT_CONST, 0x270b, 25, 0, 0, 0, 0, -1, ak_27},
    {1, "adds32.u", VT_CONST, 0x270b, 25, 0, 0, 0, 0, -1, ak_27},
    {1, "addx", VT_CONST, 0x280b, 25, 0, 0, 0, 0, -1, ak_29},
    {1, "addx32", VT_CONST, 0x280b, 25, 0, 0, 0, 0, -1, ak_29},
    {1, "and", VT_CONST, 0x290b, 25, 0, 0, 0, 0, -1, ak_30},
    {1, "and32", VT_CONST, 0x290b, 25, 0, 0, 0, 0, -1, ak_30},
    {1, "andn", VT_CONST, 0x2a0b, 25, 0, 0, 0, 0, -1, ak_43},
    {1, "andn32", VT_CONST, 0x2a0b, 25, 0, 0, 0, 0, -1, ak_43},
    {1, "nand", VT_CONST, 0x2b0b, 25, 0, 0, 0, 0, -1, ak_270},
    {1, "nand32", VT_CONST, 0x2b0b, 25, 0, 0, 0, 0, -1, ak_270},
    {1, "nor", VT_CONST, 0x2c0b, 25, 0, 0, 0, 0, -1, ak_277},
    {1, "nor32", VT_CONST, 0x2c0b, 25, 0, 0, 0, 0, -1, ak_277},
    {1, "or", VT_CONST, 0x2d0b, 25, 0, 0, 0, 0, -1, ak_280},
    {1, "or32", VT_CONST, 0x2d0b, 25, 0, 0, 0, 0, -1, ak_280},
    {1, "orn", VT_CONST, 0x2e0b, 25, 0, 0, 0, 0, -1, ak_293},
    {1, "orn32", VT_CONST, 0x2e0b, 25, 0, 0, 0, 0, -1, ak_293},
    {1, "xnor", VT_CONST, 0x2f0b, 25, 0, 0, 0, 0, -1, ak_383},
    {1, "xnor32", VT_CONST, 0x2f0b, 25, 0, 0, 0, 0, -1, ak_383},
    {1, "xor", VT_CONST, 0x300b, 25, 0, 0, 0, 0, -1, ak_385},
    {1, "xor32", VT_CONST, 0x300b, 25, 0, 0, 0, 0, -1, ak_385},
    {1, "sub", VT_CONST, 0x310b, 25, 0, 0, 0, 0, -1, ak_355},
    {1, "sub32", VT_CONST, 0x310b, 25, 0, 0, 0, 0, -1, ak_355},
    {1, "sub.b", VT_CONST, 0x320b, 25, 0, 0, 0, 0, -1, ak_356},
    {1, "sub32.b", VT_CONST, 0x320b, 25, 0, 0, 0, 0, -1, ak_356},
    {1, "sub.h", VT_CONST, 0x330b, 25, 0, 0, 0, 0, -1, ak_360},
    {1, "sub32.h", VT_CONST, 0x330b, 25, 0, 0, 0, 0, -1, ak_360},
    {1, "subc", VT_CONST, 0x340b, 25, 0, 0, 0, 0, -1, ak_362},
    {1, "subc32", VT_CONST, 0x340b, 25, 0, 0, 0, 0, -1, ak_362},
    {1, "subs", VT_CONST, 0x350b, 25, 0, 0, 0, 0, -1, ak_363},
    {1, "subs32", VT_CONST, 0x350b, 25, 0, 0, 0, 0, -1, ak_363},
    {1, "subs.h", VT_CONST, 0x360b, 25, 0, 0, 0, 0, -1, ak_364},
    {1, "subs32.h", VT_CONST, 0x360b, 25, 0, 0, 0, 0, -1, ak_364},
    {1, "subs.hu", VT_CONST, 0x370b, 25, 0, 0, 0, 0, -1, ak_365},
    {1, "subs32.hu", VT_CONST, 0x370b, 25, 0, 0, 0, 0, -1, ak_365},
    {1, "subs.u", VT_CONST, 0x380b, 25, 0, 0, 0, 0, -1, ak_366},
    {1, "subs32.u", VT_CONST, 0x380b, 25, 0, 0, 0, 0, -1, ak_366},
    {1, "subx", VT_CONST, 0x390b, 25, 0, 0, 0, 0, -1, ak_368},
    {1, "subx32", VT_CONST, 0x390b, 25, 0, 0, 0, 0, -1, ak_368},
    {1, "absdif", VT_CONST, 0x3a0b, 25, 0, 0, 0, 0, -1, ak_2},
    {1, "absdif32", VT_CONST, 0x3a0b, 25, 0, 0, 0, 0, -1, ak_2},
    {1, "absdif.b", VT_CONST, 0x3b0b, 25, 0, 0, 0, 0, -1, ak_3},
    {1, "absdif32.b", VT_CONST, 0x3b0b, 25, 0, 0, 0, 0, -1, ak_3},
    {1, "absdif.h", VT_CONST, 0x3c0b, 25, 0, 0, 0, 0, -1, ak_4},
    {1, "absdif32.h", VT_CONST, 0x3c0b, 25, 0, 0, 0, 0, -1, ak_4},
    {1, "absdifs", VT_CONST, 0x3d0b, 25, 0, 0, 0, 0, -1, ak_5},
    {1, "absdifs32", VT_CONST, 0x3d0b, 25, 0, 0, 0, 0, -1, ak_5},
    {1, "absdifs.h", VT_CONST, 0x3e0b, 25, 0, 0, 0, 0, -1, ak_6},
    {1, "absdifs32.h", VT_CONST, 0x3e0b, 25, 0, 0, 0, 0, -1, ak_6},
    {1, "eq", VT_CONST, 0x3f0b, 25, 0, 0, 0, 0, -1, ak_90},
    {1, "eq32", VT_CONST, 0x3f0b, 25, 0, 0, 0, 0, -1, ak_90},
    {1, "eq.b", VT_CONST, 0x400b, 25, 0, 0, 0, 0, -1, ak_92},
    {1, "eq32.b", VT_CONST, 0x400b, 25, 0, 0, 0, 0, -1, ak_92},
    {1, "eq.h", VT_CONST, 0x410b, 25, 0, 0, 0, 0, -1, ak_93},
    {1, "eq32.h", VT_CONST, 0x410b, 25, 0, 0, 0, 0, -1, ak_93},
    {1, "eq.w", VT_CONST, 0x420b, 25, 0, 0, 0, 0, -1, ak_94},
    {1, "eq32.w", VT_CONST, 0x420b, 25, 0, 0, 0, 0, -1, ak_94},
    {1, "ne", VT_CONST, 0x430b, 25, 0, 0, 0, 0, -1, ak_272},
    {1, "ne32", VT_CONST, 0x430b, 25, 0, 0, 0, 0, -1, ak_272},
    {1, "ge", VT_CONST, 0x440b, 25, 0, 0, 0, 0, -1, ak_104},
    {1, "ge32", VT_CONST, 0x440b, 25, 0, 0, 0, 0, -1, ak_104},
    {1, "ge.u", VT_CONST, 0x450b, 25, 0, 0, 0, 0, -1, ak_106},
    {1, "ge32.u", VT_CONST, 0x450b, 25, 0, 0, 0, 0, -1, ak_106},
    {1, "lt", VT_CONST, 0x460b, 25, 0, 0, 0, 0, -1, ak_181},
    {1, "lt32", VT_CONST, 0x460b, 25, 0, 0, 0, 0, -1, ak_181},
    {1, "lt.u", VT_CONST, 0x470b, 25, 0, 0, 0, 0, -1, ak_187},
    {1, "lt32.u", VT_CONST, 0x470b, 25, 0, 0, 0, 0, -1, ak_187},
    {1, "lt.b", VT_CONST, 0x480b, 25, 0, 0, 0, 0, -1, ak_183},
    {1, "lt32.b", VT_CONST, 0x480b, 25, 0, 0, 0, 0, -1, ak_183},
    {1, "lt.bu", VT_CONST, 0x490b, 25, 0, 0, 0, 0, -1, ak_184},
    {1, "lt32.bu", VT_CONST, 0x490b, 25, 0, 0, 0, 0, -1, ak_184},
    {1, "lt.h", VT_CONST, 0x4a0b, 25, 0, 0, 0, 0, -1, ak_185},
    {1, "lt32.h", VT_CONST, 0x4a0b, 25, 0, 0, 0, 0, -1, ak_185},
    {1, "lt.hu", VT_CONST, 0x4b0b, 25, 0, 0, 0, 0, -1, ak_186},
    {1, "lt32.hu", VT_CONST, 0x4b0b, 25, 0, 0, 0, 0, -1, ak_186},
    {1, "lt.w", VT_CONST, 0x4c0b, 25, 0, 0, 0, 0, -1, ak_188},
    {1, "lt32.w", VT_CONST, 0x4c0b, 25, 0, 0, 0, 0, -1, ak_188},
    {1, "lt.wu", VT_CONST, 0x4d0b, 25, 0, 0, 0, 0, -1, ak_189},
    {1, "lt32.wu", VT_CONST, 0x4d0b, 25, 0, 0, 0, 0, -1, ak_189},
    {1, "max", VT_CONST, 0x4e0b, 25, 0, 0, 0, 0, -1, ak_212},
    {1, "max32", VT_CONST, 0x4e0b, 25, 0, 0, 0, 0, -1, ak_212},
    {1, "max.b", VT_CONST, 0x4f0b, 25, 0, 0, 0, 0, -1, ak_213},
    {1, "max32.b", VT_CONST, 0x4f0b, 25, 0, 0, 0, 0, -1, ak_213},
    {1, "max.bu", VT_CONST, 0x500b, 25, 0, 0, 0, 0, -1, ak_214},
    {1, "max32.bu", VT_CONST, 0x500b, 25, 0, 0, 0, 0, -1, ak_214},
    {1, "max.h", VT_CONST, 0x510b, 25, 0, 0, 0, 0, -1, ak_215},
    {1, "max32.h", VT_CONST, 0x510b, 25, 0, 0, 0, 0, -1, ak_215},
    {1, "max.hu", VT_CONST, 0x520b, 25, 0, 0, 0, 0, -1, ak_216},
    {1, "max32.hu", VT_CONST, 0x520b, 25, 0, 0, 0, 0, -1, ak_216},
    {1, "max.u", VT_CONST, 0x530b, 25, 0, 0, 0, 0, -1, ak_217},
    {1, "max32.u", VT_CONST, 0x530b, 25, 0, 0, 0, 0, -1, ak_217},
    {1, "min", VT_CONST, 0x540b, 25, 0, 0, 0, 0, -1, ak_219},
    {1, "min32", VT_CONST, 0x540b, 25, 0, 0, 0, 0, -1, ak_219},
    {1, "min.b", VT_CONST, 0x550b, 25, 0, 0, 0, 0, -1, ak_220},
    {1, "min32.b", VT_CONST, 0x550b, 25, 0, 0, 0, 0, -1, ak_220},
    {1, "min.bu", VT_CONST, 0x560b, 25, 0, 0, 0, 0, -1, ak_221},
    {1, "min32.bu", VT_CONST, 0x560b, 25, 0, 0, 0, 0, -1, ak_221},
    {1, "min.h", VT_CONST, 0x570b, 25, 0, 0, 0, 0, -1, ak_222},
    {1, "min32.h", VT_CONST, 0x570b, 25, 0, 0, 0, 0, -1, ak_222},
    {1, "min.hu", VT_CONST, 0x580b, 25, 0, 0, 0, 0, -1, ak_223},
    {1, "min32.hu", VT_CONST, 0x580b, 25, 0, 0, 0, 0, -1, ak_223},
    {1, "min.u", VT_CONST, 0x590b, 25, 0, 0, 0, 0, -1, ak_224},
    {1, "min32.u", VT_CONST, 0x590b, 25, 0, 0, 0, 0, -1, ak_224},
    {1, "mul", VT_CONST, 0x5a0b, 25, 0, 0, 0, 0, -1, ak_258},
    {1, "mul32", VT_CONST, 0x5a0b, 25, 0, 0, 0, 0, -1, ak_258},
    {1, "mul.u", VT_CONST, 0x5b0b, 25, 0, 0, 0, 0, -1, ak_262},
    {1, "mul32.u", VT_CONST, 0x5b0b, 25, 0, 0, 0, 0, -1, ak_262},
    {1, "muls", VT_CONST, 0x5c0b, 25, 0, 0, 0, 0, -1, ak_268},
    {1, "muls32", VT_CONST, 0x5c0b, 25, 0, 0, 0, 0, -1, ak_268},
    {1, "muls.u", VT_CONST, 0x5d0b, 25, 0, 0, 0, 0, -1, ak_269},
    {1, "muls32.u", VT_CONST, 0x5d0b, 25, 0, 0, 0, 0, -1, ak_269},
    {1, "sh", VT_CONST, 0x5e0b, 25, 0, 0, 0, 0, -1, ak_320},
    {1, "sh32", VT_CONST, 0x5e0b, 25, 0, 0, 0, 0, -1, ak_320},
    {1, "sh.h", VT_CONST, 0x5f0b, 25, 0, 0, 0, 0, -1, ak_326},
    {1, "sh32.h", VT_CONST, 0x5f0b, 25, 0, 0, 0, 0, -1, ak_326},
    {1, "sha", VT_CONST, 0x600b, 25, 0, 0, 0, 0, -1, ak_337},
    {1, "sha32", VT_CONST, 0x600b, 25, 0, 0, 0, 0, -1, ak_337},
    {1, "sha.h", VT_CONST, 0x610b, 25, 0, 0, 0, 0, -1, ak_338},
    {1, "sha32.h", VT_CONST, 0x610b, 25, 0, 0, 0, 0, -1, ak_338},
    {1, "shas", VT_CONST, 0x620b, 25, 0, 0, 0, 0, -1, ak_340},
    {1, "shas32", VT_CONST, 0x620b, 25, 0, 0, 0, 0, -1, ak_340},
    {1, "rsubs", VT_CONST, 0x630b, 25, 0, 0, 0, 0, -1, ak_308},
    {1, "rsubs32", VT_CONST, 0x630b, 25, 0, 0, 0, 0, -1, ak_308},
    {1, "rsubs.u", VT_CONST, 0x640b, 25, 0, 0, 0, 0, -1, ak_309},
    {1, "rsubs32.u", VT_CONST, 0x640b, 25, 0, 0, 0, 0, -1, ak_309},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_112[] = {
    {4, rows_111, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_113 = {graph_112, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_114[] = {
    {1, "add", VT_CONST, 0x8b, 25, 0, 0, 0, 0, -1, ak_10},
    {1, "add32", VT_CONST, 0x8b, 25, 0, 0, 0, 0, -1, ak_10},
    {1, "addc", VT_CONST, 0x18b, 25, 0, 0, 0, 0, -1, ak_17},
    {1, "addc32", VT_CONST, 0x18b, 25, 0, 0, 0, 0, -1, ak_17},
    {1, "adds", VT_CONST, 0x28b, 25, 0, 0, 0, 0, -1, ak_21},
    {1, "adds32", VT_CONST, 0x28b, 25, 0, 0, 0, 0, -1, ak_21},
    {1, "addx", VT_CONST, 0x38b, 25, 0, 0, 0, 0, -1, ak_29},
    {1, "addx32", VT_CONST, 0x38b, 25, 0, 0, 0, 0, -1, ak_29},
    {1, "and", VT_CONST, 0x48b, 25, 0, 0, 0, 0, -1, ak_30},
    {1, "and32", VT_CONST, 0x48b, 25, 0, 0, 0, 0, -1, ak_30},
    {1, "andn", VT_CONST, 0x58b, 25, 0, 0, 0, 0, -1, ak_43},
    {1, "andn32", VT_CONST, 0x58b, 25, 0, 0, 0, 0, -1, ak_43},
    {1, "or", VT_CONST, 0x68b, 25, 0, 0, 0, 0, -1, ak_280},
    {1, "or32", VT_CONST, 0x68b, 25, 0, 0, 0, 0, -1, ak_280},
    {1, "orn", VT_CONST, 0x78b, 25, 0, 0, 0, 0, -1, ak_293},
    {1, "orn32", VT_CONST, 0x78b, 25, 0, 0, 0, 0, -1, ak_293},
    {1, "xor", VT_CONST, 0x88b, 25, 0, 0, 0, 0, -1, ak_385},
    {1, "xor32", VT_CONST, 0x88b, 25, 0, 0, 0, 0, -1, ak_385},
    {1, "xnor", VT_CONST, 0x98b, 25, 0, 0, 0, 0, -1, ak_383},
    {1, "xnor32", VT_CONST, 0x98b, 25, 0, 0, 0, 0, -1, ak_383},
    {1, "nand", VT_CONST, 0xa8b, 25, 0, 0, 0, 0, -1, ak_270},
    {1, "nand32", VT_CONST, 0xa8b, 25, 0, 0, 0, 0, -1, ak_270},
    {1, "nor", VT_CONST, 0xb8b, 25, 0, 0, 0, 0, -1, ak_277},
    {1, "nor32", VT_CONST, 0xb8b, 25, 0, 0, 0, 0, -1, ak_277},
    {1, "rsub", VT_CONST, 0xc8b, 25, 0, 0, 0, 0, -1, ak_306},
    {1, "rsub32", VT_CONST, 0xc8b, 25, 0, 0, 0, 0, -1, ak_306},
    {1, "rsubs", VT_CONST, 0xd8b, 25, 0, 0, 0, 0, -1, ak_308},
    {1, "rsubs32", VT_CONST, 0xd8b, 25, 0, 0, 0, 0, -1, ak_308},
    {1, "eq", VT_CONST, 0xe8b, 25, 0, 0, 0, 0, -1, ak_90},
    {1, "eq32", VT_CONST, 0xe8b, 25, 0, 0, 0, 0, -1, ak_90},
    {1, "ne", VT_CONST, 0xf8b, 25, 0, 0, 0, 0, -1, ak_272},
    {1, "ne32", VT_CONST, 0xf8b, 25, 0, 0, 0, 0, -1, ak_272},
    {1, "lt", VT_CONST, 0x108b, 25, 0, 0, 0, 0, -1, ak_181},
    {1, "lt32", VT_CONST, 0x108b, 25, 0, 0, 0, 0, -1, ak_181},
    {1, "ge", VT_CONST, 0x118b, 25, 0, 0, 0, 0, -1, ak_104},
    {1, "ge32", VT_CONST, 0x118b, 25, 0, 0, 0, 0, -1, ak_104},
    {1, "sh", VT_CONST, 0x128b, 25, 0, 0, 0, 0, -1, ak_320},
    {1, "sh32", VT_CONST, 0x128b, 25, 0, 0, 0, 0, -1, ak_320},
    {1, "sha", VT_CONST, 0x138b, 25, 0, 0, 0, 0, -1, ak_337},
    {1, "sha32", VT_CONST, 0x138b, 25, 0, 0, 0, 0, -1, ak_337},
    {1, "max", VT_CONST, 0x148b, 25, 0, 0, 0, 0, -1, ak_212},
    {1, "max32", VT_CONST, 0x148b, 25, 0, 0, 0, 0, -1, ak_212},
    {1, "min", VT_CONST, 0x158b, 25, 0, 0, 0, 0, -1, ak_219},
    {1, "min32", VT_CONST, 0x158b, 25, 0, 0, 0, 0, -1, ak_219},
    {1, "mul", VT_CONST, 0x168b, 25, 0, 0, 0, 0, -1, ak_258},
    {1, "mul32", VT_CONST, 0x168b, 25, 0, 0, 0, 0, -1, ak_258},
    {1, "muls", VT_CONST, 0x178b, 25, 0, 0, 0, 0, -1, ak_268},
    {1, "muls32", VT_CONST, 0x178b, 25, 0, 0, 0, 0, -1, ak_268},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_115[] = {{18, 0, 0, nullptr}, {16, -256, 255, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_13[] = {{9, 0, 12}};
static const ENC_PLACEMENT plc_13 = {nullptr, 1, fld_13};
static const SYNTAX_NODE graph_116[] = {
    {4, rows_114, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_115, 0, -1, &plc_13, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_117 = {graph_116, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_15[] = {{15, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_359[] = {{359, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_118[] = {
    {1, "add.f", VT_CONST, 0x6b, 25, 0, 0, 0, 0, -1, ak_15},
    {1, "add32.f", VT_CONST, 0x6b, 25, 0, 0, 0, 0, -1, ak_15},
    {1, "sub.f", VT_CONST, 0x16b, 25, 0, 0, 0, 0, -1, ak_359},
    {1, "sub32.f", VT_CONST, 0x16b, 25, 0, 0, 0, 0, -1, ak_359},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_119[] = {
    {4, rows_118, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_120[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_121 = {graph_119, 32, opc_zero, 1, kvn_cond_fpu_4, cond_120, 0, 0, -1};
static const ATTR_ROW ak_71[] = {{71, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_78[] = {{78, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_102[] = {{102, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_259[] = {{259, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_297[] = {{297, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_122[] = {
    {1, "cmp.f", VT_CONST, 0x106b, 25, 0, 0, 0, 0, -1, ak_71},
    {1, "cmp32.f", VT_CONST, 0x106b, 25, 0, 0, 0, 0, -1, ak_71},
    {1, "div.f", VT_CONST, 0x116b, 25, 0, 0, 0, 0, -1, ak_78},
    {1, "div32.f", VT_CONST, 0x116b, 25, 0, 0, 0, 0, -1, ak_78},
    {1, "ftoq31", VT_CONST, 0x126b, 25, 0, 0, 0, 0, -1, ak_102},
    {1, "ftoq3132", VT_CONST, 0x126b, 25, 0, 0, 0, 0, -1, ak_102},
    {1, "mul.f", VT_CONST, 0x136b, 25, 0, 0, 0, 0, -1, ak_259},
    {1, "mul32.f", VT_CONST, 0x136b, 25, 0, 0, 0, 0, -1, ak_259},
    {1, "q31tof", VT_CONST, 0x146b, 25, 0, 0, 0, 0, -1, ak_297},
    {1, "q31tof32", VT_CONST, 0x146b, 25, 0, 0, 0, 0, -1, ak_297},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_123[] = {
    {4, rows_122, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_124[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_125 = {graph_123, 32, opc_zero, 1, kvn_cond_fpu_2, cond_124, 0, 0, -1};
static const ATTR_ROW ak_101[] = {{101, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_103[] = {{103, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_112[] = {{112, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_298[] = {{298, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_382[] = {{382, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_126[] = {
    {1, "ftoi", VT_CONST, 0x156b, 25, 0, 0, 0, 0, -1, ak_101},
    {1, "ftoi32", VT_CONST, 0x156b, 25, 0, 0, 0, 0, -1, ak_101},
    {1, "ftou", VT_CONST, 0x166b, 25, 0, 0, 0, 0, -1, ak_103},
    {1, "ftou32", VT_CONST, 0x166b, 25, 0, 0, 0, 0, -1, ak_103},
    {1, "itof", VT_CONST, 0x176b, 25, 0, 0, 0, 0, -1, ak_112},
    {1, "itof32", VT_CONST, 0x176b, 25, 0, 0, 0, 0, -1, ak_112},
    {1, "qseed.f", VT_CONST, 0x186b, 25, 0, 0, 0, 0, -1, ak_298},
    {1, "qseed32.f", VT_CONST, 0x186b, 25, 0, 0, 0, 0, -1, ak_298},
    {1, "utof", VT_CONST, 0x196b, 25, 0, 0, 0, 0, -1, ak_382},
    {1, "utof32", VT_CONST, 0x196b, 25, 0, 0, 0, 0, -1, ak_382},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_127[] = {
    {4, rows_126, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_128[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_129 = {graph_127, 32, opc_zero, 1, kvn_cond_fpu_1, cond_128, 0, 0, -1};
static const ATTR_ROW ak_381[] = {{381, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_130[] = {
    {1, "updfl", VT_CONST, 0xc4b, 25, 0, 0, 0, 0, -1, ak_381},
    {1, "updfl32", VT_CONST, 0xc4b, 25, 0, 0, 0, 0, -1, ak_381},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_131[] = {
    {4, rows_130, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_132[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_133 = {graph_131, 32, opc_zero, 1, kvn_cond_fpu_3, cond_132, 0, 0, -1};
static const ATTR_ROW ak_192[] = {{192, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_237[] = {{237, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_134[] = {
    {1, "madd.f", VT_CONST, 0x66b, 25, 0, 0, 0, 0, -1, ak_192},
    {1, "madd32.f", VT_CONST, 0x66b, 25, 0, 0, 0, 0, -1, ak_192},
    {1, "msub.f", VT_CONST, 0x76b, 25, 0, 0, 0, 0, -1, ak_237},
    {1, "msub32.f", VT_CONST, 0x76b, 25, 0, 0, 0, 0, -1, ak_237},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_14[] = {{4, 0, 24}};
static const ENC_PLACEMENT plc_14 = {nullptr, 1, fld_14};
static const SYNTAX_NODE graph_135[] = {
    {4, rows_134, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_14, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_136[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_137 = {graph_135, 32, opc_zero, 1, kvn_cond_fpu_5, cond_136, 0, 0, -1};
static const CLASS_ROW rows_138[] = {
    {1, "mov", VT_CONST, 0x3b, 25, 0, 0, 0, 0, -1, ak_225},
    {1, "mov32", VT_CONST, 0x3b, 25, 0, 0, 0, 0, -1, ak_225},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_139[] = {{18, 0, 0, nullptr}, {16, -32768, 32767, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_15[] = {{16, 0, 12}};
static const ENC_PLACEMENT plc_15 = {nullptr, 1, fld_15};
static const SYNTAX_NODE graph_140[] = {
    {4, rows_138, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_139, 0, -1, &plc_15, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_141 = {graph_140, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_229[] = {{229, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_234[] = {{234, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_142[] = {
    {1, "mov.u", VT_CONST, 0xbb, 25, 0, 0, 0, 0, -1, ak_229},
    {1, "mov32.u", VT_CONST, 0xbb, 25, 0, 0, 0, 0, -1, ak_229},
    {1, "movh", VT_CONST, 0xfb, 25, 0, 0, 0, 0, -1, ak_234},
    {1, "movh32", VT_CONST, 0xfb, 25, 0, 0, 0, 0, -1, ak_234},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_143[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_144[] = {
    {4, rows_142, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_143, 0, -1, &plc_15, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_145 = {graph_144, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_235[] = {{235, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_146[] = {
    {1, "movh.a", VT_CONST, 0x91, 25, 0, 0, 0, 0, -1, ak_235},
    {1, "movh32.a", VT_CONST, 0x91, 25, 0, 0, 0, 0, -1, ak_235},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_147[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_148[] = {
    {4, rows_146, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_147, 0, -1, &plc_15, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_149 = {graph_148, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_18[] = {{18, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_19[] = {{19, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_150[] = {
    {1, "addi", VT_CONST, 0x1b, 25, 0, 0, 0, 0, -1, ak_18},
    {1, "addi32", VT_CONST, 0x1b, 25, 0, 0, 0, 0, -1, ak_18},
    {1, "addih", VT_CONST, 0x9b, 25, 0, 0, 0, 0, -1, ak_19},
    {1, "addih32", VT_CONST, 0x9b, 25, 0, 0, 0, 0, -1, ak_19},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_151[] = {{18, 0, 0, nullptr}, {16, -32768, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_152[] = {
    {4, rows_150, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_151, 0, -1, &plc_15, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_153 = {graph_152, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_20[] = {{20, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_154[] = {
    {1, "addih.a", VT_CONST, 0x11, 25, 0, 0, 0, 0, -1, ak_20},
    {1, "addih32.a", VT_CONST, 0x11, 25, 0, 0, 0, 0, -1, ak_20},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_155[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_156[] = {
    {4, rows_154, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_155, 0, -1, &plc_15, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_157 = {graph_156, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_218[] = {{218, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_158[] = {
    {1, "mfcr", VT_CONST, 0x4d, 25, 0, 0, 0, 0, -1, ak_218},
    {1, "mfcr32", VT_CONST, 0x4d, 25, 0, 0, 0, 0, -1, ak_218},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_159[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_160[] = {
    {4, rows_158, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_159, 0, -1, &plc_15, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_161 = {graph_160, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_257[] = {{257, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_162[] = {
    {1, "mtcr", VT_CONST, 0xcd, 25, 0, 0, 0, 0, -1, ak_257},
    {1, "mtcr32", VT_CONST, 0xcd, 25, 0, 0, 0, 0, -1, ak_257},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_163[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_164[] = {
    {4, rows_162, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_163, 0, -1, &plc_15, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_165 = {graph_164, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_91[] = {{91, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_273[] = {{273, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_182[] = {{182, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_105[] = {{105, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_166[] = {
    {1, "add.a", VT_CONST, 0x101, 25, 0, 0, 0, 0, -1, ak_13},
    {1, "add32.a", VT_CONST, 0x101, 25, 0, 0, 0, 0, -1, ak_13},
    {1, "sub.a", VT_CONST, 0x201, 25, 0, 0, 0, 0, -1, ak_358},
    {1, "sub32.a", VT_CONST, 0x201, 25, 0, 0, 0, 0, -1, ak_358},
    {1, "eq.a", VT_CONST, 0x301, 25, 0, 0, 0, 0, -1, ak_91},
    {1, "eq32.a", VT_CONST, 0x301, 25, 0, 0, 0, 0, -1, ak_91},
    {1, "ne.a", VT_CONST, 0x401, 25, 0, 0, 0, 0, -1, ak_273},
    {1, "ne32.a", VT_CONST, 0x401, 25, 0, 0, 0, 0, -1, ak_273},
    {1, "lt.a", VT_CONST, 0x501, 25, 0, 0, 0, 0, -1, ak_182},
    {1, "lt32.a", VT_CONST, 0x501, 25, 0, 0, 0, 0, -1, ak_182},
    {1, "ge.a", VT_CONST, 0x601, 25, 0, 0, 0, 0, -1, ak_105},
    {1, "ge32.a", VT_CONST, 0x601, 25, 0, 0, 0, 0, -1, ak_105},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_167[] = {
    {4, rows_166, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_168 = {graph_167, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_25[] = {{25, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_169[] = {
    {1, "addsc.a", VT_CONST, 0x6001, 25, 0, 0, 0, 0, -1, ak_24},
    {1, "addsc32.a", VT_CONST, 0x6001, 25, 0, 0, 0, 0, -1, ak_24},
    {1, "addsc.at", VT_CONST, 0x6101, 25, 0, 0, 0, 0, -1, ak_25},
    {1, "addsc32.at", VT_CONST, 0x6101, 25, 0, 0, 0, 0, -1, ak_25},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_170[] = {{18, 0, 0, nullptr}, {16, 0, 3, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_16[] = {{2, 0, 16}};
static const ENC_PLACEMENT plc_16 = {nullptr, 1, fld_16};
static const SYNTAX_NODE graph_171[] = {
    {4, rows_169, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_170, 0, -1, &plc_16, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_172 = {graph_171, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_87[] = {{87, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_88[] = {{88, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_173[] = {
    {1, "dvstep", VT_CONST, 0xf06b, 25, 0, 0, 0, 0, -1, ak_87},
    {1, "dvstep32", VT_CONST, 0xf06b, 25, 0, 0, 0, 0, -1, ak_87},
    {1, "dvstep.u", VT_CONST, 0xf16b, 25, 0, 0, 0, 0, -1, ak_88},
    {1, "dvstep32.u", VT_CONST, 0xf16b, 25, 0, 0, 0, 0, -1, ak_88},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ATTR_ROW ak_405[] = {{405, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_174[] = {
    {2, "expected data register pair", VT_CONST, 0x0, 25, 0, 0, 0, 0, -1, nullptr},
    {1, "e0", VT_CONST, 0x0, 8, 0, 0, 0, 0, -1, ak_405},
    {1, "e2", VT_CONST, 0x2, 8, 2, 0, 0, 0, -1, ak_405},
    {1, "e4", VT_CONST, 0x4, 8, 4, 0, 0, 0, -1, ak_405},
    {1, "e6", VT_CONST, 0x6, 8, 6, 0, 0, 0, -1, ak_405},
    {1, "e8", VT_CONST, 0x8, 8, 8, 0, 0, 0, -1, ak_405},
    {1, "e10", VT_CONST, 0xa, 8, 10, 0, 0, 0, -1, ak_405},
    {1, "e12", VT_CONST, 0xc, 8, 12, 0, 0, 0, -1, ak_405},
    {1, "e14", VT_CONST, 0xe, 8, 14, 0, 0, 0, -1, ak_405},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_175[] = {
    {4, rows_173, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_176 = {graph_175, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_303[] = {{303, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_111[] = {{111, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_79[] = {{79, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_89[] = {{89, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_77[] = {{77, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_304[] = {{304, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_369[] = {{369, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_378[] = {{378, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_379[] = {{379, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_305[] = {{305, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_373[] = {{373, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_374[] = {{374, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_177[] = {
    {1, "nop", VT_CONST, 0xd, 25, 0, 0, 0, 0, -1, ak_275},
    {1, "nop32", VT_CONST, 0xd, 25, 0, 0, 0, 0, -1, ak_275},
    {1, "ret", VT_CONST, 0x10d, 25, 0, 0, 0, 0, -1, ak_299},
    {1, "ret32", VT_CONST, 0x10d, 25, 0, 0, 0, 0, -1, ak_299},
    {1, "rfe", VT_CONST, 0x20d, 25, 0, 0, 0, 0, -1, ak_301},
    {1, "rfe32", VT_CONST, 0x20d, 25, 0, 0, 0, 0, -1, ak_301},
    {1, "rfm", VT_CONST, 0x30d, 25, 0, 0, 0, 0, -1, ak_303},
    {1, "rfm32", VT_CONST, 0x30d, 25, 0, 0, 0, 0, -1, ak_303},
    {1, "isync", VT_CONST, 0x40d, 25, 0, 0, 0, 0, -1, ak_111},
    {1, "isync32", VT_CONST, 0x40d, 25, 0, 0, 0, 0, -1, ak_111},
    {1, "dsync", VT_CONST, 0x50d, 25, 0, 0, 0, 0, -1, ak_79},
    {1, "dsync32", VT_CONST, 0x50d, 25, 0, 0, 0, 0, -1, ak_79},
    {1, "debug", VT_CONST, 0x60d, 25, 0, 0, 0, 0, -1, ak_74},
    {1, "debug32", VT_CONST, 0x60d, 25, 0, 0, 0, 0, -1, ak_74},
    {1, "enable", VT_CONST, 0x70d, 25, 0, 0, 0, 0, -1, ak_89},
    {1, "enable32", VT_CONST, 0x70d, 25, 0, 0, 0, 0, -1, ak_89},
    {1, "disable", VT_CONST, 0x80d, 25, 0, 0, 0, 0, -1, ak_77},
    {1, "disable32", VT_CONST, 0x80d, 25, 0, 0, 0, 0, -1, ak_77},
    {1, "rslcx", VT_CONST, 0x90d, 25, 0, 0, 0, 0, -1, ak_304},
    {1, "rslcx32", VT_CONST, 0x90d, 25, 0, 0, 0, 0, -1, ak_304},
    {1, "svlcx", VT_CONST, 0xa0d, 25, 0, 0, 0, 0, -1, ak_369},
    {1, "svlcx32", VT_CONST, 0xa0d, 25, 0, 0, 0, 0, -1, ak_369},
    {1, "trapsv", VT_CONST, 0xb0d, 25, 0, 0, 0, 0, -1, ak_378},
    {1, "trapsv32", VT_CONST, 0xb0d, 25, 0, 0, 0, 0, -1, ak_378},
    {1, "trapv", VT_CONST, 0xc0d, 25, 0, 0, 0, 0, -1, ak_379},
    {1, "trapv32", VT_CONST, 0xc0d, 25, 0, 0, 0, 0, -1, ak_379},
    {1, "rstv", VT_CONST, 0xd0d, 25, 0, 0, 0, 0, -1, ak_305},
    {1, "rstv32", VT_CONST, 0xd0d, 25, 0, 0, 0, 0, -1, ak_305},
    {1, "tlbflush.a", VT_CONST, 0xe0d, 25, 0, 0, 0, 0, -1, ak_373},
    {1, "tlbflush32.a", VT_CONST, 0xe0d, 25, 0, 0, 0, 0, -1, ak_373},
    {1, "tlbflush.b", VT_CONST, 0xf0d, 25, 0, 0, 0, 0, -1, ak_374},
    {1, "tlbflush32.b", VT_CONST, 0xf0d, 25, 0, 0, 0, 0, -1, ak_374},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_178[] = {
    {4, rows_177, 1, -1, &plc_5, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_179 = {graph_178, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_133[] = {{133, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_180[] = {
    {1, "call", VT_CONST, 0x6d, 25, 0, 0, 0, 0, -1, ak_56},
    {1, "call32", VT_CONST, 0x6d, 25, 0, 0, 0, 0, -1, ak_56},
    {1, "j", VT_CONST, 0x1d, 25, 0, 0, 0, 0, -1, ak_117},
    {1, "j32", VT_CONST, 0x1d, 25, 0, 0, 0, 0, -1, ak_117},
    {1, "jl", VT_CONST, 0x5d, 25, 0, 0, 0, 0, -1, ak_133},
    {1, "jl32", VT_CONST, 0x5d, 25, 0, 0, 0, 0, -1, ak_133},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_181[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -16777216, 16777214, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_17[] = {{24, 1, 0}};
static const ENC_PLACEMENT plc_17 = {&chk_1, 1, fld_17};
static const SYNTAX_NODE graph_182[] = {
    {5, items_181, 0, -1, &plc_17, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_183 = {graph_182, 24, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ENC_FIELD fld_18[] = {{8, 16, 8}, {16, 0, 16}};
static const ENC_PLACEMENT plc_18 = {nullptr, 2, fld_18};
static const SYNTAX_NODE graph_184[] = {
    {4, rows_180, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_183, 0, -1, &plc_18, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_185 = {graph_184, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_119[] = {{119, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_134[] = {{134, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_58[] = {{58, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_186[] = {
    {1, "ja", VT_CONST, 0x9d, 25, 0, 0, 0, 0, -1, ak_119},
    {1, "ja32", VT_CONST, 0x9d, 25, 0, 0, 0, 0, -1, ak_119},
    {1, "jla", VT_CONST, 0xdd, 25, 0, 0, 0, 0, -1, ak_134},
    {1, "jla32", VT_CONST, 0xdd, 25, 0, 0, 0, 0, -1, ak_134},
    {1, "calla", VT_CONST, 0x11d, 25, 0, 0, 0, 0, -1, ak_58},
    {1, "calla32", VT_CONST, 0x11d, 25, 0, 0, 0, 0, -1, ak_58},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_187[] = {{18, 0, 0, nullptr}, {15, 0, 536870911, nullptr}, {OI_END, 0, 0, nullptr}};
static const FIELD_CHECK chk_3 = {1, {0xe000001u, 0}, 0, {0x0u, 0}};
static const ENC_FIELD fld_19[] = {{24, 1, 8}};
static const ENC_PLACEMENT plc_19 = {&chk_3, 1, fld_19};
static const SYNTAX_NODE graph_188[] = {
    {4, rows_186, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_187, 0, -1, &plc_19, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_189 = {graph_188, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_59[] = {{59, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_123[] = {{123, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_137[] = {{137, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_190[] = {
    {1, "callg", VT_CONST, 0x5, 25, 0, 0, 0, 0, -1, ak_59},
    {1, "callg32", VT_CONST, 0x5, 25, 0, 0, 0, 0, -1, ak_59},
    {1, "jg", VT_CONST, 0x25, 25, 0, 0, 0, 0, -1, ak_123},
    {1, "jg32", VT_CONST, 0x25, 25, 0, 0, 0, 0, -1, ak_123},
    {1, "jlg", VT_CONST, 0x45, 25, 0, 0, 0, 0, -1, ak_137},
    {1, "jlg32", VT_CONST, 0x45, 25, 0, 0, 0, 0, -1, ak_137},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_20[] = {{7, 0, 0}};
static const ENC_PLACEMENT plc_20 = {nullptr, 1, fld_20};
static const OPND_ITEM items_191[] = {{19, 1, 0, kvn_fix_call_target}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_21[] = {{25, 0, 7}};
static const ENC_PLACEMENT plc_21 = {nullptr, 1, fld_21};
static const SYNTAX_NODE graph_192[] = {
    {4, rows_190, 1, -1, &plc_20, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_191, 0, -1, &plc_21, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_193 = {graph_192, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_60[] = {{60, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_138[] = {{138, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_194[] = {
    {1, "calli", VT_CONST, 0x2d, 8, 0, 0, 0, 0, -1, ak_60},
    {1, "calli32", VT_CONST, 0x2d, 8, 0, 0, 0, 0, -1, ak_60},
    {1, "ji", VT_CONST, 0x12d, 8, 1, 0, 0, 0, -1, ak_131},
    {1, "ji32", VT_CONST, 0x12d, 8, 1, 0, 0, 0, -1, ak_131},
    {1, "jli", VT_CONST, 0x22d, 8, 2, 0, 0, 0, -1, ak_138},
    {1, "jli32", VT_CONST, 0x22d, 8, 2, 0, 0, 0, -1, ak_138},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const int32_t save_1[] = {VT_SLOT, 1};
static const int32_t save_2[] = {VT_SLOT, 2};
static const SYNTAX_NODE graph_195[] = {
    {4, rows_194, 1, -1, &plc_11, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, save_2, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_196[] = {{AK_CONDITION, VT_SLOT, 0, 0, "CPU functional defect KV112_COR6"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_197 = {graph_195, 32, opc_zero, 3, kvn_cond_cor6, cond_196, 0, 0, -1};
static const ATTR_ROW ak_125[] = {{125, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_140[] = {{140, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_198[] = {
    {1, "jeq", VT_CONST, 0x5f, 25, 0, 0, 0, 0, -1, ak_120},
    {1, "jeq32", VT_CONST, 0x5f, 25, 0, 0, 0, 0, -1, ak_120},
    {1, "jne", VT_CONST, 0x805f, 25, 0, 0, 0, 0, -1, ak_144},
    {1, "jne32", VT_CONST, 0x805f, 25, 0, 0, 0, 0, -1, ak_144},
    {1, "jge", VT_CONST, 0x1005f, 25, 0, 0, 0, 0, -1, ak_124},
    {1, "jge32", VT_CONST, 0x1005f, 25, 0, 0, 0, 0, -1, ak_124},
    {1, "jge.u", VT_CONST, 0x1805f, 25, 0, 0, 0, 0, -1, ak_125},
    {1, "jge32.u", VT_CONST, 0x1805f, 25, 0, 0, 0, 0, -1, ak_125},
    {1, "jlt", VT_CONST, 0x2005f, 25, 0, 0, 0, 0, -1, ak_139},
    {1, "jlt32", VT_CONST, 0x2005f, 25, 0, 0, 0, 0, -1, ak_139},
    {1, "jlt.u", VT_CONST, 0x2805f, 25, 0, 0, 0, 0, -1, ak_140},
    {1, "jlt32.u", VT_CONST, 0x2805f, 25, 0, 0, 0, 0, -1, ak_140},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_22[] = {{8, 0, 0}, {1, 15, 31}};
static const ENC_PLACEMENT plc_22 = {nullptr, 2, fld_22};
static const OPND_ITEM items_199[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_23[] = {{15, 1, 16}};
static const ENC_PLACEMENT plc_23 = {&chk_1, 1, fld_23};
static const SYNTAX_NODE graph_200[] = {
    {4, rows_198, 1, -1, &plc_22, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_199, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_201 = {graph_200, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_202[] = {
    {1, "jeq", VT_CONST, 0xdf, 25, 0, 0, 0, 0, -1, ak_120},
    {1, "jeq32", VT_CONST, 0xdf, 25, 0, 0, 0, 0, -1, ak_120},
    {1, "jne", VT_CONST, 0x80df, 25, 0, 0, 0, 0, -1, ak_144},
    {1, "jne32", VT_CONST, 0x80df, 25, 0, 0, 0, 0, -1, ak_144},
    {1, "jge", VT_CONST, 0x100df, 25, 0, 0, 0, 0, -1, ak_124},
    {1, "jge32", VT_CONST, 0x100df, 25, 0, 0, 0, 0, -1, ak_124},
    {1, "jlt", VT_CONST, 0x180df, 25, 0, 0, 0, 0, -1, ak_139},
    {1, "jlt32", VT_CONST, 0x180df, 25, 0, 0, 0, 0, -1, ak_139},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_203[] = {{18, 0, 0, nullptr}, {16, -8, 7, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_204[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_205[] = {
    {4, rows_202, 1, -1, &plc_22, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_203, 0, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_204, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_206 = {graph_205, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_207[] = {
    {1, "jz.a", VT_CONST, 0xbd, 25, 0, 0, 0, 0, -1, ak_156},
    {1, "jz32.a", VT_CONST, 0xbd, 25, 0, 0, 0, 0, -1, ak_156},
    {1, "jnz.a", VT_CONST, 0x80bd, 25, 0, 0, 0, 0, -1, ak_150},
    {1, "jnz32.a", VT_CONST, 0x80bd, 25, 0, 0, 0, 0, -1, ak_150},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_208[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_209[] = {
    {4, rows_207, 1, -1, &plc_22, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_208, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_210 = {graph_209, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_211[] = {
    {1, "loop", VT_CONST, 0xfd, 25, 0, 0, 0, 0, -1, ak_178},
    {1, "loop32", VT_CONST, 0xfd, 25, 0, 0, 0, 0, -1, ak_178},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_212[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_213[] = {
    {4, rows_211, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_212, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_214 = {graph_213, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_180[] = {{180, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_215[] = {
    {1, "loopu", VT_CONST, 0x80fd, 25, 0, 0, 0, 0, -1, ak_180},
    {1, "loopu32", VT_CONST, 0x80fd, 25, 0, 0, 0, 0, -1, ak_180},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_216[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_217[] = {
    {4, rows_215, 1, -1, &plc_22, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_216, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_218 = {graph_217, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_166[] = {{166, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_171[] = {{171, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_174[] = {{174, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_219[] = {
    {1, "ld.b", VT_CONST, 0x409, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld32.b", VT_CONST, 0x409, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld.bu", VT_CONST, 0x449, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld32.bu", VT_CONST, 0x449, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld.h", VT_CONST, 0x489, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld32.h", VT_CONST, 0x489, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld.hu", VT_CONST, 0x4c9, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld32.hu", VT_CONST, 0x4c9, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld.q", VT_CONST, 0x509, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld32.q", VT_CONST, 0x509, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld.w", VT_CONST, 0x549, 8, 0, 0, 0, 0, -1, ak_176},
    {1, "ld32.w", VT_CONST, 0x549, 8, 0, 0, 0, 0, -1, ak_176},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_24[] = {{6, 8, 22}, {8, 0, 0}};
static const ENC_PLACEMENT plc_24 = {nullptr, 2, fld_24};
static const OPND_ITEM items_220[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_25[] = {{10, 0, 4}};
static const ENC_PLACEMENT plc_25 = {nullptr, 1, fld_25};
static const SYNTAX_NODE graph_221[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_220, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_222 = {graph_221, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const ENC_FIELD fld_26[] = {{4, 10, 28}, {10, 0, 12}};
static const ENC_PLACEMENT plc_26 = {nullptr, 2, fld_26};
static const SYNTAX_NODE graph_223[] = {
    {4, rows_219, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_222, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_224[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_225 = {graph_223, 32, opc_zero, 2, kvn_cond_lfi_3, cond_224, 0, 0, -1};
static const CLASS_ROW rows_226[] = {
    {1, "ld.b", VT_CONST, 0x40a, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld32.b", VT_CONST, 0x40a, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld.bu", VT_CONST, 0x44a, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld32.bu", VT_CONST, 0x44a, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld.h", VT_CONST, 0x48a, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld32.h", VT_CONST, 0x48a, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld.hu", VT_CONST, 0x4ca, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld32.hu", VT_CONST, 0x4ca, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld.q", VT_CONST, 0x50a, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld32.q", VT_CONST, 0x50a, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld.w", VT_CONST, 0x54a, 8, 0, 0, 0, 0, -1, ak_176},
    {1, "ld32.w", VT_CONST, 0x54a, 8, 0, 0, 0, 0, -1, ak_176},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_227[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_228[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_227, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_229 = {graph_228, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_230[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_231[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_230, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_232 = {graph_231, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_233[] = {
    {6, &form_229, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_232, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_234[] = {
    {4, rows_226, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_233, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_235[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_236 = {graph_234, 32, opc_zero, 2, kvn_cond_lfi_7, cond_235, 0, 0, -1};
static const CLASS_ROW rows_237[] = {
    {1, "ld.b", VT_CONST, 0x40b, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld32.b", VT_CONST, 0x40b, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld.bu", VT_CONST, 0x44b, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld32.bu", VT_CONST, 0x44b, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld.h", VT_CONST, 0x48b, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld32.h", VT_CONST, 0x48b, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld.hu", VT_CONST, 0x4cb, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld32.hu", VT_CONST, 0x4cb, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld.q", VT_CONST, 0x50b, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld32.q", VT_CONST, 0x50b, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld.w", VT_CONST, 0x54b, 8, 0, 0, 0, 0, -1, ak_176},
    {1, "ld32.w", VT_CONST, 0x54b, 8, 0, 0, 0, 0, -1, ak_176},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_238[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_239[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_238, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW ak_401[] = {{401, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_240 = {graph_239, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_241[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_242[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_241, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_243 = {graph_242, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_244[] = {
    {6, &form_240, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_243, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_245[] = {
    {4, rows_237, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_244, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_246[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_247 = {graph_245, 32, opc_zero, 2, kvn_cond_lfi_8, cond_246, 0, 0, -1};
static const CLASS_ROW rows_248[] = {
    {1, "ld.b", VT_CONST, 0x40c, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld32.b", VT_CONST, 0x40c, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld.bu", VT_CONST, 0x44c, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld32.bu", VT_CONST, 0x44c, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld.h", VT_CONST, 0x48c, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld32.h", VT_CONST, 0x48c, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld.hu", VT_CONST, 0x4cc, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld32.hu", VT_CONST, 0x4cc, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld.q", VT_CONST, 0x50c, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld32.q", VT_CONST, 0x50c, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld.w", VT_CONST, 0x54c, 8, 0, 0, 0, 0, -1, ak_176},
    {1, "ld32.w", VT_CONST, 0x54c, 8, 0, 0, 0, 0, -1, ak_176},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ATTR_ROW ak_403[] = {{403, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_249[] = {
    {2, "expected address register pair", VT_CONST, 0x0, 25, 0, 0, 0, 0, -1, nullptr},
    {1, "p0", VT_CONST, 0x0, 8, 0, 0, 0, 0, -1, ak_403},
    {1, "p2", VT_CONST, 0x2, 8, 2, 0, 0, 0, -1, ak_403},
    {1, "p4", VT_CONST, 0x4, 8, 4, 0, 0, 0, -1, ak_403},
    {1, "p6", VT_CONST, 0x6, 8, 6, 0, 0, 0, -1, ak_403},
    {1, "p8", VT_CONST, 0x8, 8, 8, 0, 0, 0, -1, ak_403},
    {1, "p10", VT_CONST, 0xa, 8, 10, 0, 0, 0, -1, ak_403},
    {1, "p12", VT_CONST, 0xc, 8, 12, 0, 0, 0, -1, ak_403},
    {1, "p14", VT_CONST, 0xe, 8, 14, 0, 0, 0, -1, ak_403},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_250[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+r]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW ak_396[] = {{396, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_251 = {graph_250, 14, opc_zero, 0, nullptr, ak_396, 0, 0, -1};
static const SYNTAX_NODE graph_252[] = {
    {4, rows_248, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_251, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_253[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_254 = {graph_252, 32, opc_zero, 2, kvn_cond_lfi_5, cond_253, 0, 0, -1};
static const CLASS_ROW rows_255[] = {
    {1, "ld.b", VT_CONST, 0x40d, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld32.b", VT_CONST, 0x40d, 8, 0, 0, 0, 0, -1, ak_166},
    {1, "ld.bu", VT_CONST, 0x44d, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld32.bu", VT_CONST, 0x44d, 8, 0, 0, 0, 0, -1, ak_167},
    {1, "ld.h", VT_CONST, 0x48d, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld32.h", VT_CONST, 0x48d, 8, 0, 0, 0, 0, -1, ak_170},
    {1, "ld.hu", VT_CONST, 0x4cd, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld32.hu", VT_CONST, 0x4cd, 8, 0, 0, 0, 0, -1, ak_171},
    {1, "ld.q", VT_CONST, 0x50d, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld32.q", VT_CONST, 0x50d, 8, 0, 0, 0, 0, -1, ak_174},
    {1, "ld.w", VT_CONST, 0x54d, 8, 0, 0, 0, 0, -1, ak_176},
    {1, "ld32.w", VT_CONST, 0x54d, 8, 0, 0, 0, 0, -1, ak_176},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_256[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const FIELD_CHECK chk_4 = {1, {0xfffc000u, 0}, 0, {0x0u, 0}};
static const ENC_FIELD fld_27[] = {{4, 28, 12}, {6, 0, 16}, {4, 10, 22}, {4, 6, 28}};
static const ENC_PLACEMENT plc_27 = {&chk_4, 4, fld_27};
static const SYNTAX_NODE graph_257[] = {
    {4, rows_255, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_256, 0, -1, &plc_27, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_258[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_259 = {graph_257, 32, opc_zero, 2, kvn_cond_lfi_1, cond_258, 0, 0, -1};
static const ATTR_ROW ak_177[] = {{177, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_260[] = {
    {1, "ld.a", VT_CONST, 0x2609, 25, 0, 0, 0, 0, -1, ak_165},
    {1, "ld32.a", VT_CONST, 0x2609, 25, 0, 0, 0, 0, -1, ak_165},
    {1, "lea", VT_CONST, 0x2849, 25, 0, 0, 0, 0, -1, ak_177},
    {1, "lea32", VT_CONST, 0x2849, 25, 0, 0, 0, 0, -1, ak_177},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_261[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_262[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_261, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_263 = {graph_262, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_264[] = {
    {4, rows_260, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_263, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_265 = {graph_264, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_168[] = {{168, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_266[] = {
    {1, "ld.d", VT_CONST, 0x2509, 25, 0, 0, 0, 0, -1, ak_168},
    {1, "ld32.d", VT_CONST, 0x2509, 25, 0, 0, 0, 0, -1, ak_168},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_267[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_268[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_267, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_269 = {graph_268, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_270[] = {
    {4, rows_266, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_269, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_271 = {graph_270, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_169[] = {{169, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_272[] = {
    {1, "ld.da", VT_CONST, 0x2789, 25, 0, 0, 0, 0, -1, ak_169},
    {1, "ld32.da", VT_CONST, 0x2789, 25, 0, 0, 0, 0, -1, ak_169},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_273[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_274[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_273, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_275 = {graph_274, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_276[] = {
    {4, rows_272, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_275, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_277 = {graph_276, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_278[] = {
    {1, "st.b", VT_CONST, 0x489, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x489, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_279[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_280[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_279, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_281 = {graph_280, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const ENC_FIELD fld_28[] = {{4, 10, 8}, {10, 0, 12}};
static const ENC_PLACEMENT plc_28 = {nullptr, 2, fld_28};
static const SYNTAX_NODE graph_282[] = {
    {4, rows_278, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_281, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_283 = {graph_282, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_284[] = {
    {1, "st.b", VT_CONST, 0x48a, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48a, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ATTR_ROW ak_397[] = {{397, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const OPND_ITEM items_285[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_29[] = {{6, 0, 16}, {4, 6, 8}};
static const ENC_PLACEMENT plc_29 = {nullptr, 2, fld_29};
static const SYNTAX_NODE graph_286[] = {
    {4, rows_284, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_285, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_287[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_288 = {graph_286, 32, opc_zero, 2, kvn_cond_cor10_1, cond_287, 0, 0, -1};
static const CLASS_ROW rows_289[] = {
    {1, "st.b", VT_CONST, 0x48b, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48b, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_290[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_291[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_290, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_292 = {graph_291, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_293[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_294[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_293, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_295 = {graph_294, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_296[] = {
    {6, &form_292, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_295, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_297[] = {
    {4, rows_289, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_296, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_298 = {graph_297, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_299[] = {
    {1, "st.b", VT_CONST, 0x48c, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48c, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_300[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_301[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_300, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_302 = {graph_301, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_303[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_304[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_303, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_305 = {graph_304, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_306[] = {
    {6, &form_302, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_305, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_307[] = {
    {4, rows_299, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_306, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_308 = {graph_307, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_309[] = {
    {1, "st.b", VT_CONST, 0x48d, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48d, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_310[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_30[] = {{4, 28, 12}, {6, 0, 16}, {4, 10, 22}, {4, 6, 8}};
static const ENC_PLACEMENT plc_30 = {&chk_4, 4, fld_30};
static const SYNTAX_NODE graph_311[] = {
    {4, rows_309, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_310, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_312 = {graph_311, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_351[] = {{351, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_313[] = {
    {1, "st.h", VT_CONST, 0x589, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x589, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5c9, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5c9, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_314[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_315[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_314, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_316 = {graph_315, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_317[] = {
    {4, rows_313, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_316, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_318 = {graph_317, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_319[] = {
    {1, "st.h", VT_CONST, 0x58a, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58a, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5ca, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5ca, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_320[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_321[] = {
    {4, rows_319, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_320, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_322[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_323 = {graph_321, 32, opc_zero, 2, kvn_cond_cor10_2, cond_322, 0, 0, -1};
static const CLASS_ROW rows_324[] = {
    {1, "st.h", VT_CONST, 0x58b, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58b, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5cb, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5cb, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_325[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_326[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_325, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_327 = {graph_326, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_328[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_329[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_328, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_330 = {graph_329, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_331[] = {
    {6, &form_327, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_330, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_332[] = {
    {4, rows_324, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_331, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_333 = {graph_332, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_334[] = {
    {1, "st.h", VT_CONST, 0x58c, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58c, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5cc, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5cc, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_335[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_336[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_335, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_337 = {graph_336, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_338[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_339[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_338, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_340 = {graph_339, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_341[] = {
    {6, &form_337, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_340, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_342[] = {
    {4, rows_334, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_341, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_343 = {graph_342, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_344[] = {
    {1, "st.h", VT_CONST, 0x58d, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58d, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5cd, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5cd, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_345[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_346[] = {
    {4, rows_344, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_345, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_347 = {graph_346, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_348[] = {
    {1, "st.w", VT_CONST, 0x789, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x789, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_349[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_350[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_349, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_351 = {graph_350, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_352[] = {
    {4, rows_348, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_351, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_353 = {graph_352, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_354[] = {
    {1, "st.w", VT_CONST, 0x78a, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78a, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_355[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_356[] = {
    {4, rows_354, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_355, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_357[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_358 = {graph_356, 32, opc_zero, 2, kvn_cond_cor10_5, cond_357, 0, 0, -1};
static const CLASS_ROW rows_359[] = {
    {1, "st.w", VT_CONST, 0x78b, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78b, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_360[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_361[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_360, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_362 = {graph_361, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_363[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_364[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_363, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_365 = {graph_364, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_366[] = {
    {6, &form_362, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_365, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_367[] = {
    {4, rows_359, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_366, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_368 = {graph_367, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_369[] = {
    {1, "st.w", VT_CONST, 0x78c, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78c, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_370[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_371[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_370, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_372 = {graph_371, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_373[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_374[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_373, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_375 = {graph_374, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_376[] = {
    {6, &form_372, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_375, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_377[] = {
    {4, rows_369, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_376, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_378 = {graph_377, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_379[] = {
    {1, "st.w", VT_CONST, 0x78d, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78d, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_380[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_381[] = {
    {4, rows_379, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_380, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_382 = {graph_381, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_383[] = {
    {1, "st.a", VT_CONST, 0x889, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x889, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_384[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_385[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_384, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_386 = {graph_385, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_387[] = {
    {4, rows_383, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_386, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_388 = {graph_387, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_389[] = {
    {1, "st.a", VT_CONST, 0x88a, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88a, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_390[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_391[] = {
    {4, rows_389, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_390, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_392[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_393 = {graph_391, 32, opc_zero, 2, kvn_cond_cor10_4, cond_392, 0, 0, -1};
static const CLASS_ROW rows_394[] = {
    {1, "st.a", VT_CONST, 0x88b, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88b, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_395[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_396[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_395, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_397 = {graph_396, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_398[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_399[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_398, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_400 = {graph_399, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_401[] = {
    {6, &form_397, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_400, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_402[] = {
    {4, rows_394, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_401, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_403 = {graph_402, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_404[] = {
    {1, "st.a", VT_CONST, 0x88c, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88c, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_405[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_406[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_405, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_407 = {graph_406, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_408[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_409[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_408, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_410 = {graph_409, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_411[] = {
    {6, &form_407, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_410, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_412[] = {
    {4, rows_404, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_411, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_413 = {graph_412, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_414[] = {
    {1, "st.a", VT_CONST, 0x88d, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88d, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_415[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_416[] = {
    {4, rows_414, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_415, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_417 = {graph_416, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_348[] = {{348, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_418[] = {
    {1, "st.da", VT_CONST, 0x989, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x989, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_419[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_420[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_419, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_421 = {graph_420, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_422[] = {
    {4, rows_418, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_421, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_423 = {graph_422, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_424[] = {
    {1, "st.da", VT_CONST, 0x98a, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98a, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_425[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_426[] = {
    {4, rows_424, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_425, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_427[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_428 = {graph_426, 32, opc_zero, 2, kvn_cond_cor10_6, cond_427, 0, 0, -1};
static const CLASS_ROW rows_429[] = {
    {1, "st.da", VT_CONST, 0x98b, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98b, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_430[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_431[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_430, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_432 = {graph_431, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_433[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_434[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_433, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_435 = {graph_434, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_436[] = {
    {6, &form_432, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_435, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_437[] = {
    {4, rows_429, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_436, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_438 = {graph_437, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_439[] = {
    {1, "st.da", VT_CONST, 0x98c, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98c, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_440[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_441[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_440, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_442 = {graph_441, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_443[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_444[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_443, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_445 = {graph_444, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_446[] = {
    {6, &form_442, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_445, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_447[] = {
    {4, rows_439, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_446, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_448 = {graph_447, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_449[] = {
    {1, "st.da", VT_CONST, 0x98d, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98d, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_450[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_451[] = {
    {4, rows_449, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_450, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_452 = {graph_451, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_347[] = {{347, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_173[] = {{173, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_453[] = {
    {1, "st.d", VT_CONST, 0xa89, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa89, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xac9, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xac9, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_454[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_455[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_454, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_456 = {graph_455, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_457[] = {
    {4, rows_453, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_456, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_458[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_459 = {graph_457, 32, opc_zero, 2, kvn_cond_lfi_4, cond_458, 0, 0, -1};
static const CLASS_ROW rows_460[] = {
    {1, "st.d", VT_CONST, 0xa8a, 25, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8a, 25, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xaca, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xaca, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_461[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_462[] = {
    {4, rows_460, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_461, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_463 = {graph_462, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_464[] = {
    {1, "st.d", VT_CONST, 0xa8b, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8b, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xacb, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xacb, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_465[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_466[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_465, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_467 = {graph_466, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_468[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_469[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_468, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_470 = {graph_469, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_471[] = {
    {6, &form_467, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_470, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_472[] = {
    {4, rows_464, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_471, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_473 = {graph_472, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_474[] = {
    {1, "st.d", VT_CONST, 0xa8c, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8c, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xacc, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xacc, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_475[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_476[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_475, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_477 = {graph_476, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_478[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_479[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_478, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_480 = {graph_479, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_481[] = {
    {6, &form_477, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_480, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_482[] = {
    {4, rows_474, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_481, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_483 = {graph_482, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_484[] = {
    {1, "st.d", VT_CONST, 0xa8d, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8d, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xacd, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xacd, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_485[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_486[] = {
    {4, rows_484, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_485, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_487[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_488 = {graph_486, 32, opc_zero, 2, kvn_cond_lfi_2, cond_487, 0, 0, -1};
static const CLASS_ROW rows_489[] = {
    {1, "ldmst", VT_CONST, 0xb89, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xb89, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_490[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_491[] = {
    {4, rows_489, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_490, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_492[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_493 = {graph_491, 32, opc_zero, 2, kvn_cond_cor10_lfi_2, cond_492, 0, 0, -1};
static const CLASS_ROW rows_494[] = {
    {1, "st.d", VT_CONST, 0xb49, 25, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xb49, 25, 0, 0, 0, 0, -1, ak_347},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_495[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_496[] = {
    {4, rows_494, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_495, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_497[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_498 = {graph_496, 32, opc_zero, 2, kvn_cond_cor10_7, cond_497, 0, 0, -1};
static const CLASS_ROW rows_499[] = {
    {1, "ldmst", VT_CONST, 0xc89, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xc89, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_500[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_501[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_500, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_502 = {graph_501, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_503[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_504[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_503, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_505 = {graph_504, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_506[] = {
    {6, &form_502, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_505, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_507[] = {
    {4, rows_499, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_506, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_508[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_509 = {graph_507, 32, opc_zero, 1, kvn_cond_lfi_const_2, cond_508, 0, 0, -1};
static const CLASS_ROW rows_510[] = {
    {1, "ldmst", VT_CONST, 0xcc9, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xcc9, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_511[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_512[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_511, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_513 = {graph_512, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_514[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_515[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_514, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_516 = {graph_515, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_517[] = {
    {6, &form_513, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_516, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_518[] = {
    {4, rows_510, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_517, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_519[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_520 = {graph_518, 32, opc_zero, 1, kvn_cond_lfi_const_3, cond_519, 0, 0, -1};
static const ATTR_ROW ak_370[] = {{370, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_521[] = {
    {1, "swap.w", VT_CONST, 0xd49, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xd49, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_522[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_523[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_522, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_524 = {graph_523, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_525[] = {
    {4, rows_521, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_524, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_526[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_527 = {graph_525, 32, opc_zero, 2, kvn_cond_lfi_3, cond_526, 0, 0, -1};
static const CLASS_ROW rows_528[] = {
    {1, "swap.w", VT_CONST, 0xd89, 25, 0, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xd89, 25, 0, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_529[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_530[] = {
    {4, rows_528, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_529, 0, -1, &plc_29, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_531[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_532 = {graph_530, 32, opc_zero, 2, kvn_cond_cor10_lfi_1, cond_531, 0, 0, -1};
static const CLASS_ROW rows_533[] = {
    {1, "swap.w", VT_CONST, 0xdc9, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xdc9, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_534[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_535[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_534, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_536 = {graph_535, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_537[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_538[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_537, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_539 = {graph_538, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_540[] = {
    {6, &form_536, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_539, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_541[] = {
    {4, rows_533, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_540, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_542[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_543 = {graph_541, 32, opc_zero, 2, kvn_cond_lfi_7, cond_542, 0, 0, -1};
static const CLASS_ROW rows_544[] = {
    {1, "swap.w", VT_CONST, 0xe09, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xe09, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_545[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_546[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_545, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_547 = {graph_546, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_548[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_549[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_548, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_550 = {graph_549, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_551[] = {
    {6, &form_547, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_550, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_552[] = {
    {4, rows_544, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_551, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_553[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_554 = {graph_552, 32, opc_zero, 2, kvn_cond_lfi_8, cond_553, 0, 0, -1};
static const CLASS_ROW rows_555[] = {
    {1, "swap.w", VT_CONST, 0xe49, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xe49, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_556[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+r]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_557 = {graph_556, 14, opc_zero, 0, nullptr, ak_396, 0, 0, -1};
static const SYNTAX_NODE graph_558[] = {
    {4, rows_555, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_557, 0, -1, &plc_28, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_559[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_560 = {graph_558, 32, opc_zero, 2, kvn_cond_lfi_5, cond_559, 0, 0, -1};
static const CLASS_ROW rows_561[] = {
    {1, "swap.w", VT_CONST, 0xe89, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xe89, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_562[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_563[] = {
    {4, rows_561, 1, -1, &plc_24, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_562, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_564[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_565 = {graph_563, 32, opc_zero, 2, kvn_cond_lfi_1, cond_564, 0, 0, -1};
static const ATTR_ROW ak_352[] = {{352, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_566[] = {
    {1, "st.t", VT_CONST, 0xd5, 25, 0, 0, 0, 0, -1, ak_352},
    {1, "st32.t", VT_CONST, 0xd5, 25, 0, 0, 0, 0, -1, ak_352},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_567[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_568[] = {{18, 0, 0, nullptr}, {15, 0, 7, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_31[] = {{3, 0, 8}};
static const ENC_PLACEMENT plc_31 = {nullptr, 1, fld_31};
static const OPND_ITEM items_569[] = {{18, 0, 0, nullptr}, {15, 0, 1, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_32[] = {{1, 0, 11}};
static const ENC_PLACEMENT plc_32 = {nullptr, 1, fld_32};
static const SYNTAX_NODE graph_570[] = {
    {4, rows_566, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_567, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_568, 0, -1, &plc_31, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_569, 0, -1, &plc_32, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_571[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_572 = {graph_570, 32, opc_zero, 1, kvn_cond_lfi_const_1, cond_571, 0, 0, -1};
static const ATTR_ROW ak_49[] = {{49, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_50[] = {{50, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_51[] = {{51, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_573[] = {
    {1, "cachea.i", VT_CONST, 0x1289, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea32.i", VT_CONST, 0x1289, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea.w", VT_CONST, 0x12c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea32.w", VT_CONST, 0x12c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea.wi", VT_CONST, 0x1309, 25, 0, 0, 0, 0, -1, ak_51},
    {1, "cachea32.wi", VT_CONST, 0x1309, 25, 0, 0, 0, 0, -1, ak_51},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_574[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_575[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_574, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_576 = {graph_575, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_577[] = {
    {4, rows_573, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_576, 0, -1, &plc_28, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_578 = {graph_577, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_579[] = {
    {1, "cachea.i", VT_CONST, 0x1389, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea32.i", VT_CONST, 0x1389, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea.w", VT_CONST, 0x13c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea32.w", VT_CONST, 0x13c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea.wi", VT_CONST, 0x1409, 25, 0, 0, 0, 0, -1, ak_51},
    {1, "cachea32.wi", VT_CONST, 0x1409, 25, 0, 0, 0, 0, -1, ak_51},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_580[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_581[] = {
    {4, rows_579, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_249, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_580, 0, -1, &plc_29, save_1, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_582[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_583 = {graph_581, 32, opc_zero, 2, kvn_cond_cor10_3, cond_582, 0, 0, -1};
static const ATTR_ROW ak_172[] = {{172, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_175[] = {{175, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_350[] = {{350, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_353[] = {{353, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_584[] = {
    {1, "ldlcx", VT_CONST, 0x1449, 25, 0, 0, 0, 0, -1, ak_172},
    {1, "ldlcx32", VT_CONST, 0x1449, 25, 0, 0, 0, 0, -1, ak_172},
    {1, "lducx", VT_CONST, 0x1489, 25, 0, 0, 0, 0, -1, ak_175},
    {1, "lducx32", VT_CONST, 0x1489, 25, 0, 0, 0, 0, -1, ak_175},
    {1, "stlcx", VT_CONST, 0x14c9, 25, 0, 0, 0, 0, -1, ak_350},
    {1, "stlcx32", VT_CONST, 0x14c9, 25, 0, 0, 0, 0, -1, ak_350},
    {1, "stucx", VT_CONST, 0x1509, 25, 0, 0, 0, 0, -1, ak_353},
    {1, "stucx32", VT_CONST, 0x1509, 25, 0, 0, 0, 0, -1, ak_353},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_585[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_586[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_585, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_587 = {graph_586, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_588[] = {
    {4, rows_584, 1, -1, &plc_24, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_587, 0, -1, &plc_28, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_589 = {graph_588, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_31[] = {{31, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_32[] = {{32, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_39[] = {{39, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_40[] = {{40, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_41[] = {{41, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_44[] = {{44, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_108[] = {{108, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_110[] = {{110, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_271[] = {{271, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_278[] = {{278, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_281[] = {{281, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_282[] = {{282, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_289[] = {{289, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_290[] = {{290, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_291[] = {{291, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_294[] = {{294, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_321[] = {{321, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_322[] = {{322, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_329[] = {{329, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_331[] = {{331, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_332[] = {{332, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_333[] = {{333, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_334[] = {{334, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_335[] = {{335, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_384[] = {{384, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_392[] = {{392, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_590[] = {
    {1, "and.and.t", VT_CONST, 0x7, 25, 0, 0, 0, 0, -1, ak_31},
    {1, "and.and32.t", VT_CONST, 0x7, 25, 0, 0, 0, 0, -1, ak_31},
    {1, "and.andn.t", VT_CONST, 0x107, 25, 0, 0, 0, 0, -1, ak_32},
    {1, "and.andn32.t", VT_CONST, 0x107, 25, 0, 0, 0, 0, -1, ak_32},
    {1, "and.nor.t", VT_CONST, 0x207, 25, 0, 0, 0, 0, -1, ak_39},
    {1, "and.nor32.t", VT_CONST, 0x207, 25, 0, 0, 0, 0, -1, ak_39},
    {1, "and.or.t", VT_CONST, 0x307, 25, 0, 0, 0, 0, -1, ak_40},
    {1, "and.or32.t", VT_CONST, 0x307, 25, 0, 0, 0, 0, -1, ak_40},
    {1, "and.t", VT_CONST, 0x407, 25, 0, 0, 0, 0, -1, ak_41},
    {1, "and32.t", VT_CONST, 0x407, 25, 0, 0, 0, 0, -1, ak_41},
    {1, "andn.t", VT_CONST, 0x507, 25, 0, 0, 0, 0, -1, ak_44},
    {1, "andn32.t", VT_CONST, 0x507, 25, 0, 0, 0, 0, -1, ak_44},
    {1, "ins.t", VT_CONST, 0x607, 25, 0, 0, 0, 0, -1, ak_108},
    {1, "ins32.t", VT_CONST, 0x607, 25, 0, 0, 0, 0, -1, ak_108},
    {1, "insn.t", VT_CONST, 0x707, 25, 0, 0, 0, 0, -1, ak_110},
    {1, "insn32.t", VT_CONST, 0x707, 25, 0, 0, 0, 0, -1, ak_110},
    {1, "nand.t", VT_CONST, 0x807, 25, 0, 0, 0, 0, -1, ak_271},
    {1, "nand32.t", VT_CONST, 0x807, 25, 0, 0, 0, 0, -1, ak_271},
    {1, "nor.t", VT_CONST, 0x907, 25, 0, 0, 0, 0, -1, ak_278},
    {1, "nor32.t", VT_CONST, 0x907, 25, 0, 0, 0, 0, -1, ak_278},
    {1, "or.and.t", VT_CONST, 0xa07, 25, 0, 0, 0, 0, -1, ak_281},
    {1, "or.and32.t", VT_CONST, 0xa07, 25, 0, 0, 0, 0, -1, ak_281},
    {1, "or.andn.t", VT_CONST, 0xb07, 25, 0, 0, 0, 0, -1, ak_282},
    {1, "or.andn32.t", VT_CONST, 0xb07, 25, 0, 0, 0, 0, -1, ak_282},
    {1, "or.nor.t", VT_CONST, 0xc07, 25, 0, 0, 0, 0, -1, ak_289},
    {1, "or.nor32.t", VT_CONST, 0xc07, 25, 0, 0, 0, 0, -1, ak_289},
    {1, "or.or.t", VT_CONST, 0xd07, 25, 0, 0, 0, 0, -1, ak_290},
    {1, "or.or32.t", VT_CONST, 0xd07, 25, 0, 0, 0, 0, -1, ak_290},
    {1, "or.t", VT_CONST, 0xe07, 25, 0, 0, 0, 0, -1, ak_291},
    {1, "or32.t", VT_CONST, 0xe07, 25, 0, 0, 0, 0, -1, ak_291},
    {1, "orn.t", VT_CONST, 0xf07, 25, 0, 0, 0, 0, -1, ak_294},
    {1, "orn32.t", VT_CONST, 0xf07, 25, 0, 0, 0, 0, -1, ak_294},
    {1, "sh.and.t", VT_CONST, 0x1007, 25, 0, 0, 0, 0, -1, ak_321},
    {1, "sh.and32.t", VT_CONST, 0x1007, 25, 0, 0, 0, 0, -1, ak_321},
    {1, "sh.andn.t", VT_CONST, 0x1107, 25, 0, 0, 0, 0, -1, ak_322},
    {1, "sh.andn32.t", VT_CONST, 0x1107, 25, 0, 0, 0, 0, -1, ak_322},
    {1, "sh.nand.t", VT_CONST, 0x1207, 25, 0, 0, 0, 0, -1, ak_329},
    {1, "sh.nand32.t", VT_CONST, 0x1207, 25, 0, 0, 0, 0, -1, ak_329},
    {1, "sh.nor.t", VT_CONST, 0x1307, 25, 0, 0, 0, 0, -1, ak_331},
    {1, "sh.nor32.t", VT_CONST, 0x1307, 25, 0, 0, 0, 0, -1, ak_331},
    {1, "sh.or.t", VT_CONST, 0x1407, 25, 0, 0, 0, 0, -1, ak_332},
    {1, "sh.or32.t", VT_CONST, 0x1407, 25, 0, 0, 0, 0, -1, ak_332},
    {1, "sh.orn.t", VT_CONST, 0x1507, 25, 0, 0, 0, 0, -1, ak_333},
    {1, "sh.orn32.t", VT_CONST, 0x1507, 25, 0, 0, 0, 0, -1, ak_333},
    {1, "sh.xnor.t", VT_CONST, 0x1607, 25, 0, 0, 0, 0, -1, ak_334},
    {1, "sh.xnor32.t", VT_CONST, 0x1607, 25, 0, 0, 0, 0, -1, ak_334},
    {1, "sh.xor.t", VT_CONST, 0x1707, 25, 0, 0, 0, 0, -1, ak_335},
    {1, "sh.xor32.t", VT_CONST, 0x1707, 25, 0, 0, 0, 0, -1, ak_335},
    {1, "xnor.t", VT_CONST, 0x1807, 25, 0, 0, 0, 0, -1, ak_384},
    {1, "xnor32.t", VT_CONST, 0x1807, 25, 0, 0, 0, 0, -1, ak_384},
    {1, "xor.t", VT_CONST, 0x1907, 25, 0, 0, 0, 0, -1, ak_392},
    {1, "xor32.t", VT_CONST, 0x1907, 25, 0, 0, 0, 0, -1, ak_392},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_591[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_33[] = {{5, 0, 16}};
static const ENC_PLACEMENT plc_33 = {nullptr, 1, fld_33};
static const OPND_ITEM items_592[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_34[] = {{5, 0, 23}};
static const ENC_PLACEMENT plc_34 = {nullptr, 1, fld_34};
static const SYNTAX_NODE graph_593[] = {
    {4, rows_590, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_591, 0, -1, &plc_33, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_592, 0, -1, &plc_34, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_594 = {graph_593, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_33[] = {{33, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_34[] = {{34, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_35[] = {{35, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_36[] = {{36, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_37[] = {{37, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_38[] = {{38, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_283[] = {{283, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_284[] = {{284, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_285[] = {{285, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_286[] = {{286, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_287[] = {{287, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_288[] = {{288, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_323[] = {{323, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_324[] = {{324, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_325[] = {{325, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_327[] = {{327, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_328[] = {{328, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_330[] = {{330, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_386[] = {{386, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_387[] = {{387, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_388[] = {{388, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_389[] = {{389, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_390[] = {{390, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_391[] = {{391, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_595[] = {
    {1, "and.eq", VT_CONST, 0x2b, 25, 0, 0, 0, 0, -1, ak_33},
    {1, "and32.eq", VT_CONST, 0x2b, 25, 0, 0, 0, 0, -1, ak_33},
    {1, "and.ge", VT_CONST, 0x12b, 25, 0, 0, 0, 0, -1, ak_34},
    {1, "and32.ge", VT_CONST, 0x12b, 25, 0, 0, 0, 0, -1, ak_34},
    {1, "and.ge.u", VT_CONST, 0x22b, 25, 0, 0, 0, 0, -1, ak_35},
    {1, "and.ge32.u", VT_CONST, 0x22b, 25, 0, 0, 0, 0, -1, ak_35},
    {1, "and.lt", VT_CONST, 0x32b, 25, 0, 0, 0, 0, -1, ak_36},
    {1, "and32.lt", VT_CONST, 0x32b, 25, 0, 0, 0, 0, -1, ak_36},
    {1, "and.lt.u", VT_CONST, 0x42b, 25, 0, 0, 0, 0, -1, ak_37},
    {1, "and.lt32.u", VT_CONST, 0x42b, 25, 0, 0, 0, 0, -1, ak_37},
    {1, "and.ne", VT_CONST, 0x52b, 25, 0, 0, 0, 0, -1, ak_38},
    {1, "and32.ne", VT_CONST, 0x52b, 25, 0, 0, 0, 0, -1, ak_38},
    {1, "or.eq", VT_CONST, 0x62b, 25, 0, 0, 0, 0, -1, ak_283},
    {1, "or32.eq", VT_CONST, 0x62b, 25, 0, 0, 0, 0, -1, ak_283},
    {1, "or.ge", VT_CONST, 0x72b, 25, 0, 0, 0, 0, -1, ak_284},
    {1, "or32.ge", VT_CONST, 0x72b, 25, 0, 0, 0, 0, -1, ak_284},
    {1, "or.ge.u", VT_CONST, 0x82b, 25, 0, 0, 0, 0, -1, ak_285},
    {1, "or.ge32.u", VT_CONST, 0x82b, 25, 0, 0, 0, 0, -1, ak_285},
    {1, "or.lt", VT_CONST, 0x92b, 25, 0, 0, 0, 0, -1, ak_286},
    {1, "or32.lt", VT_CONST, 0x92b, 25, 0, 0, 0, 0, -1, ak_286},
    {1, "or.lt.u", VT_CONST, 0xa2b, 25, 0, 0, 0, 0, -1, ak_287},
    {1, "or.lt32.u", VT_CONST, 0xa2b, 25, 0, 0, 0, 0, -1, ak_287},
    {1, "or.ne", VT_CONST, 0xb2b, 25, 0, 0, 0, 0, -1, ak_288},
    {1, "or32.ne", VT_CONST, 0xb2b, 25, 0, 0, 0, 0, -1, ak_288},
    {1, "sh.eq", VT_CONST, 0xc2b, 25, 0, 0, 0, 0, -1, ak_323},
    {1, "sh32.eq", VT_CONST, 0xc2b, 25, 0, 0, 0, 0, -1, ak_323},
    {1, "sh.ge", VT_CONST, 0xd2b, 25, 0, 0, 0, 0, -1, ak_324},
    {1, "sh32.ge", VT_CONST, 0xd2b, 25, 0, 0, 0, 0, -1, ak_324},
    {1, "sh.ge.u", VT_CONST, 0xe2b, 25, 0, 0, 0, 0, -1, ak_325},
    {1, "sh.ge32.u", VT_CONST, 0xe2b, 25, 0, 0, 0, 0, -1, ak_325},
    {1, "sh.lt", VT_CONST, 0xf2b, 25, 0, 0, 0, 0, -1, ak_327},
    {1, "sh32.lt", VT_CONST, 0xf2b, 25, 0, 0, 0, 0, -1, ak_327},
    {1, "sh.lt.u", VT_CONST, 0x102b, 25, 0, 0, 0, 0, -1, ak_328},
    {1, "sh.lt32.u", VT_CONST, 0x102b, 25, 0, 0, 0, 0, -1, ak_328},
    {1, "sh.ne", VT_CONST, 0x112b, 25, 0, 0, 0, 0, -1, ak_330},
    {1, "sh32.ne", VT_CONST, 0x112b, 25, 0, 0, 0, 0, -1, ak_330},
    {1, "xor.eq", VT_CONST, 0x122b, 25, 0, 0, 0, 0, -1, ak_386},
    {1, "xor32.eq", VT_CONST, 0x122b, 25, 0, 0, 0, 0, -1, ak_386},
    {1, "xor.ge", VT_CONST, 0x132b, 25, 0, 0, 0, 0, -1, ak_387},
    {1, "xor32.ge", VT_CONST, 0x132b, 25, 0, 0, 0, 0, -1, ak_387},
    {1, "xor.ge.u", VT_CONST, 0x142b, 25, 0, 0, 0, 0, -1, ak_388},
    {1, "xor.ge32.u", VT_CONST, 0x142b, 25, 0, 0, 0, 0, -1, ak_388},
    {1, "xor.lt", VT_CONST, 0x152b, 25, 0, 0, 0, 0, -1, ak_389},
    {1, "xor32.lt", VT_CONST, 0x152b, 25, 0, 0, 0, 0, -1, ak_389},
    {1, "xor.lt.u", VT_CONST, 0x162b, 25, 0, 0, 0, 0, -1, ak_390},
    {1, "xor.lt32.u", VT_CONST, 0x162b, 25, 0, 0, 0, 0, -1, ak_390},
    {1, "xor.ne", VT_CONST, 0x172b, 25, 0, 0, 0, 0, -1, ak_391},
    {1, "xor32.ne", VT_CONST, 0x172b, 25, 0, 0, 0, 0, -1, ak_391},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_596[] = {
    {4, rows_595, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_597 = {graph_596, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_598[] = {
    {1, "and.eq", VT_CONST, 0xab, 25, 0, 0, 0, 0, -1, ak_33},
    {1, "and32.eq", VT_CONST, 0xab, 25, 0, 0, 0, 0, -1, ak_33},
    {1, "and.ge", VT_CONST, 0x1ab, 25, 0, 0, 0, 0, -1, ak_34},
    {1, "and32.ge", VT_CONST, 0x1ab, 25, 0, 0, 0, 0, -1, ak_34},
    {1, "and.ge.u", VT_CONST, 0x2ab, 25, 0, 0, 0, 0, -1, ak_35},
    {1, "and.ge32.u", VT_CONST, 0x2ab, 25, 0, 0, 0, 0, -1, ak_35},
    {1, "and.lt", VT_CONST, 0x3ab, 25, 0, 0, 0, 0, -1, ak_36},
    {1, "and32.lt", VT_CONST, 0x3ab, 25, 0, 0, 0, 0, -1, ak_36},
    {1, "and.lt.u", VT_CONST, 0x4ab, 25, 0, 0, 0, 0, -1, ak_37},
    {1, "and.lt32.u", VT_CONST, 0x4ab, 25, 0, 0, 0, 0, -1, ak_37},
    {1, "and.ne", VT_CONST, 0x5ab, 25, 0, 0, 0, 0, -1, ak_38},
    {1, "and32.ne", VT_CONST, 0x5ab, 25, 0, 0, 0, 0, -1, ak_38},
    {1, "or.eq", VT_CONST, 0x6ab, 25, 0, 0, 0, 0, -1, ak_283},
    {1, "or32.eq", VT_CONST, 0x6ab, 25, 0, 0, 0, 0, -1, ak_283},
    {1, "or.ge", VT_CONST, 0x7ab, 25, 0, 0, 0, 0, -1, ak_284},
    {1, "or32.ge", VT_CONST, 0x7ab, 25, 0, 0, 0, 0, -1, ak_284},
    {1, "or.ge.u", VT_CONST, 0x8ab, 25, 0, 0, 0, 0, -1, ak_285},
    {1, "or.ge32.u", VT_CONST, 0x8ab, 25, 0, 0, 0, 0, -1, ak_285},
    {1, "or.lt", VT_CONST, 0x9ab, 25, 0, 0, 0, 0, -1, ak_286},
    {1, "or32.lt", VT_CONST, 0x9ab, 25, 0, 0, 0, 0, -1, ak_286},
    {1, "or.lt.u", VT_CONST, 0xaab, 25, 0, 0, 0, 0, -1, ak_287},
    {1, "or.lt32.u", VT_CONST, 0xaab, 25, 0, 0, 0, 0, -1, ak_287},
    {1, "or.ne", VT_CONST, 0xbab, 25, 0, 0, 0, 0, -1, ak_288},
    {1, "or32.ne", VT_CONST, 0xbab, 25, 0, 0, 0, 0, -1, ak_288},
    {1, "sh.eq", VT_CONST, 0xcab, 25, 0, 0, 0, 0, -1, ak_323},
    {1, "sh32.eq", VT_CONST, 0xcab, 25, 0, 0, 0, 0, -1, ak_323},
    {1, "sh.ge", VT_CONST, 0xdab, 25, 0, 0, 0, 0, -1, ak_324},
    {1, "sh32.ge", VT_CONST, 0xdab, 25, 0, 0, 0, 0, -1, ak_324},
    {1, "sh.ge.u", VT_CONST, 0xeab, 25, 0, 0, 0, 0, -1, ak_325},
    {1, "sh.ge32.u", VT_CONST, 0xeab, 25, 0, 0, 0, 0, -1, ak_325},
    {1, "sh.lt", VT_CONST, 0xfab, 25, 0, 0, 0, 0, -1, ak_327},
    {1, "sh32.lt", VT_CONST, 0xfab, 25, 0, 0, 0, 0, -1, ak_327},
    {1, "sh.lt.u", VT_CONST, 0x10ab, 25, 0, 0, 0, 0, -1, ak_328},
    {1, "sh.lt32.u", VT_CONST, 0x10ab, 25, 0, 0, 0, 0, -1, ak_328},
    {1, "sh.ne", VT_CONST, 0x11ab, 25, 0, 0, 0, 0, -1, ak_330},
    {1, "sh32.ne", VT_CONST, 0x11ab, 25, 0, 0, 0, 0, -1, ak_330},
    {1, "xor.eq", VT_CONST, 0x12ab, 25, 0, 0, 0, 0, -1, ak_386},
    {1, "xor32.eq", VT_CONST, 0x12ab, 25, 0, 0, 0, 0, -1, ak_386},
    {1, "xor.ge", VT_CONST, 0x13ab, 25, 0, 0, 0, 0, -1, ak_387},
    {1, "xor32.ge", VT_CONST, 0x13ab, 25, 0, 0, 0, 0, -1, ak_387},
    {1, "xor.ge.u", VT_CONST, 0x14ab, 25, 0, 0, 0, 0, -1, ak_388},
    {1, "xor.ge32.u", VT_CONST, 0x14ab, 25, 0, 0, 0, 0, -1, ak_388},
    {1, "xor.lt", VT_CONST, 0x15ab, 25, 0, 0, 0, 0, -1, ak_389},
    {1, "xor32.lt", VT_CONST, 0x15ab, 25, 0, 0, 0, 0, -1, ak_389},
    {1, "xor.lt.u", VT_CONST, 0x16ab, 25, 0, 0, 0, 0, -1, ak_390},
    {1, "xor.lt32.u", VT_CONST, 0x16ab, 25, 0, 0, 0, 0, -1, ak_390},
    {1, "xor.ne", VT_CONST, 0x17ab, 25, 0, 0, 0, 0, -1, ak_391},
    {1, "xor32.ne", VT_CONST, 0x17ab, 25, 0, 0, 0, 0, -1, ak_391},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_599[] = {{18, 0, 0, nullptr}, {16, -256, 255, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_600[] = {
    {4, rows_598, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_599, 0, -1, &plc_13, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_601 = {graph_600, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_191[] = {{191, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_202[] = {{202, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_195[] = {{195, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_205[] = {{205, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_236[] = {{236, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_253[] = {{253, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_240[] = {{240, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_256[] = {{256, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_318[] = {{318, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_319[] = {{319, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_72[] = {{72, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_73[] = {{73, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_76[] = {{76, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_602[] = {
    {1, "madd", VT_CONST, 0x3, 25, 0, 0, 0, 0, -1, ak_191},
    {1, "madd32", VT_CONST, 0x3, 25, 0, 0, 0, 0, -1, ak_191},
    {1, "madds", VT_CONST, 0x103, 25, 0, 0, 0, 0, -1, ak_202},
    {1, "madds32", VT_CONST, 0x103, 25, 0, 0, 0, 0, -1, ak_202},
    {1, "madd.u", VT_CONST, 0x203, 25, 0, 0, 0, 0, -1, ak_195},
    {1, "madd32.u", VT_CONST, 0x203, 25, 0, 0, 0, 0, -1, ak_195},
    {1, "madds.u", VT_CONST, 0x303, 25, 0, 0, 0, 0, -1, ak_205},
    {1, "madds32.u", VT_CONST, 0x303, 25, 0, 0, 0, 0, -1, ak_205},
    {1, "msub", VT_CONST, 0x403, 25, 0, 0, 0, 0, -1, ak_236},
    {1, "msub32", VT_CONST, 0x403, 25, 0, 0, 0, 0, -1, ak_236},
    {1, "msubs", VT_CONST, 0x503, 25, 0, 0, 0, 0, -1, ak_253},
    {1, "msubs32", VT_CONST, 0x503, 25, 0, 0, 0, 0, -1, ak_253},
    {1, "msub.u", VT_CONST, 0x603, 25, 0, 0, 0, 0, -1, ak_240},
    {1, "msub32.u", VT_CONST, 0x603, 25, 0, 0, 0, 0, -1, ak_240},
    {1, "msubs.u", VT_CONST, 0x703, 25, 0, 0, 0, 0, -1, ak_256},
    {1, "msubs32.u", VT_CONST, 0x703, 25, 0, 0, 0, 0, -1, ak_256},
    {1, "sel", VT_CONST, 0x803, 25, 0, 0, 0, 0, -1, ak_318},
    {1, "sel32", VT_CONST, 0x803, 25, 0, 0, 0, 0, -1, ak_318},
    {1, "seln", VT_CONST, 0x903, 25, 0, 0, 0, 0, -1, ak_319},
    {1, "seln32", VT_CONST, 0x903, 25, 0, 0, 0, 0, -1, ak_319},
    {1, "csub", VT_CONST, 0xa03, 25, 0, 0, 0, 0, -1, ak_72},
    {1, "csub32", VT_CONST, 0xa03, 25, 0, 0, 0, 0, -1, ak_72},
    {1, "csubn", VT_CONST, 0xb03, 25, 0, 0, 0, 0, -1, ak_73},
    {1, "csubn32", VT_CONST, 0xb03, 25, 0, 0, 0, 0, -1, ak_73},
    {1, "dextr", VT_CONST, 0xc03, 25, 0, 0, 0, 0, -1, ak_76},
    {1, "dextr32", VT_CONST, 0xc03, 25, 0, 0, 0, 0, -1, ak_76},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_603[] = {
    {4, rows_602, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_14, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_604 = {graph_603, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_193[] = {{193, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_194[] = {{194, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_196[] = {{196, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_197[] = {{197, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_198[] = {{198, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_199[] = {{199, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_200[] = {{200, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_201[] = {{201, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_203[] = {{203, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_204[] = {{204, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_206[] = {{206, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_207[] = {{207, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_208[] = {{208, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_209[] = {{209, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_210[] = {{210, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_211[] = {{211, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_238[] = {{238, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_239[] = {{239, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_241[] = {{241, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_242[] = {{242, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_243[] = {{243, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_244[] = {{244, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_245[] = {{245, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_246[] = {{246, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_247[] = {{247, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_248[] = {{248, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_249[] = {{249, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_250[] = {{250, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_251[] = {{251, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_252[] = {{252, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_254[] = {{254, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_255[] = {{255, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_605[] = {
    {1, "madd.h", VT_CONST, 0x83, 25, 0, 0, 0, 0, -1, ak_193},
    {1, "madd32.h", VT_CONST, 0x83, 25, 0, 0, 0, 0, -1, ak_193},
    {1, "madd.q", VT_CONST, 0xc3, 25, 0, 0, 0, 0, -1, ak_194},
    {1, "madd32.q", VT_CONST, 0xc3, 25, 0, 0, 0, 0, -1, ak_194},
    {1, "maddm.h", VT_CONST, 0x103, 25, 0, 0, 0, 0, -1, ak_196},
    {1, "maddm32.h", VT_CONST, 0x103, 25, 0, 0, 0, 0, -1, ak_196},
    {1, "maddms.h", VT_CONST, 0x143, 25, 0, 0, 0, 0, -1, ak_197},
    {1, "maddms32.h", VT_CONST, 0x143, 25, 0, 0, 0, 0, -1, ak_197},
    {1, "maddr.h", VT_CONST, 0x183, 25, 0, 0, 0, 0, -1, ak_198},
    {1, "maddr32.h", VT_CONST, 0x183, 25, 0, 0, 0, 0, -1, ak_198},
    {1, "maddr.q", VT_CONST, 0x1c3, 25, 0, 0, 0, 0, -1, ak_199},
    {1, "maddr32.q", VT_CONST, 0x1c3, 25, 0, 0, 0, 0, -1, ak_199},
    {1, "maddrs.h", VT_CONST, 0x203, 25, 0, 0, 0, 0, -1, ak_200},
    {1, "maddrs32.h", VT_CONST, 0x203, 25, 0, 0, 0, 0, -1, ak_200},
    {1, "maddrs.q", VT_CONST, 0x243, 25, 0, 0, 0, 0, -1, ak_201},
    {1, "maddrs32.q", VT_CONST, 0x243, 25, 0, 0, 0, 0, -1, ak_201},
    {1, "madds.h", VT_CONST, 0x283, 25, 0, 0, 0, 0, -1, ak_203},
    {1, "madds32.h", VT_CONST, 0x283, 25, 0, 0, 0, 0, -1, ak_203},
    {1, "madds.q", VT_CONST, 0x2c3, 25, 0, 0, 0, 0, -1, ak_204},
    {1, "madds32.q", VT_CONST, 0x2c3, 25, 0, 0, 0, 0, -1, ak_204},
    {1, "maddsu.h", VT_CONST, 0x303, 25, 0, 0, 0, 0, -1, ak_206},
    {1, "maddsu32.h", VT_CONST, 0x303, 25, 0, 0, 0, 0, -1, ak_206},
    {1, "maddsum.h", VT_CONST, 0x343, 25, 0, 0, 0, 0, -1, ak_207},
    {1, "maddsum32.h", VT_CONST, 0x343, 25, 0, 0, 0, 0, -1, ak_207},
    {1, "maddsums.h", VT_CONST, 0x383, 25, 0, 0, 0, 0, -1, ak_208},
    {1, "maddsums32.h", VT_CONST, 0x383, 25, 0, 0, 0, 0, -1, ak_208},
    {1, "maddsur.h", VT_CONST, 0x3c3, 25, 0, 0, 0, 0, -1, ak_209},
    {1, "maddsur32.h", VT_CONST, 0x3c3, 25, 0, 0, 0, 0, -1, ak_209},
    {1, "maddsurs.h", VT_CONST, 0x403, 25, 0, 0, 0, 0, -1, ak_210},
    {1, "maddsurs32.h", VT_CONST, 0x403, 25, 0, 0, 0, 0, -1, ak_210},
    {1, "maddsus.h", VT_CONST, 0x443, 25, 0, 0, 0, 0, -1, ak_211},
    {1, "maddsus32.h", VT_CONST, 0x443, 25, 0, 0, 0, 0, -1, ak_211},
    {1, "msub.h", VT_CONST, 0x483, 25, 0, 0, 0, 0, -1, ak_238},
    {1, "msub32.h", VT_CONST, 0x483, 25, 0, 0, 0, 0, -1, ak_238},
    {1, "msub.q", VT_CONST, 0x4c3, 25, 0, 0, 0, 0, -1, ak_239},
    {1, "msub32.q", VT_CONST, 0x4c3, 25, 0, 0, 0, 0, -1, ak_239},
    {1, "msubad.h", VT_CONST, 0x503, 25, 0, 0, 0, 0, -1, ak_241},
    {1, "msubad32.h", VT_CONST, 0x503, 25, 0, 0, 0, 0, -1, ak_241},
    {1, "msubadm.h", VT_CONST, 0x543, 25, 0, 0, 0, 0, -1, ak_242},
    {1, "msubadm32.h", VT_CONST, 0x543, 25, 0, 0, 0, 0, -1, ak_242},
    {1, "msubadms.h", VT_CONST, 0x583, 25, 0, 0, 0, 0, -1, ak_243},
    {1, "msubadms32.h", VT_CONST, 0x583, 25, 0, 0, 0, 0, -1, ak_243},
    {1, "msubadr.h", VT_CONST, 0x5c3, 25, 0, 0, 0, 0, -1, ak_244},
    {1, "msubadr32.h", VT_CONST, 0x5c3, 25, 0, 0, 0, 0, -1, ak_244},
    {1, "msubadrs.h", VT_CONST, 0x603, 25, 0, 0, 0, 0, -1, ak_245},
    {1, "msubadrs32.h", VT_CONST, 0x603, 25, 0, 0, 0, 0, -1, ak_245},
    {1, "msubads.h", VT_CONST, 0x643, 25, 0, 0, 0, 0, -1, ak_246},
    {1, "msubads32.h", VT_CONST, 0x643, 25, 0, 0, 0, 0, -1, ak_246},
    {1, "msubm.h", VT_CONST, 0x683, 25, 0, 0, 0, 0, -1, ak_247},
    {1, "msubm32.h", VT_CONST, 0x683, 25, 0, 0, 0, 0, -1, ak_247},
    {1, "msubms.h", VT_CONST, 0x6c3, 25, 0, 0, 0, 0, -1, ak_248},
    {1, "msubms32.h", VT_CONST, 0x6c3, 25, 0, 0, 0, 0, -1, ak_248},
    {1, "msubr.h", VT_CONST, 0x703, 25, 0, 0, 0, 0, -1, ak_249},
    {1, "msubr32.h", VT_CONST, 0x703, 25, 0, 0, 0, 0, -1, ak_249},
    {1, "msubr.q", VT_CONST, 0x743, 25, 0, 0, 0, 0, -1, ak_250},
    {1, "msubr32.q", VT_CONST, 0x743, 25, 0, 0, 0, 0, -1, ak_250},
    {1, "msubrs.h", VT_CONST, 0x783, 25, 0, 0, 0, 0, -1, ak_251},
    {1, "msubrs32.h", VT_CONST, 0x783, 25, 0, 0, 0, 0, -1, ak_251},
    {1, "msubrs.q", VT_CONST, 0x7c3, 25, 0, 0, 0, 0, -1, ak_252},
    {1, "msubrs32.q", VT_CONST, 0x7c3, 25, 0, 0, 0, 0, -1, ak_252},
    {1, "msubs.h", VT_CONST, 0x803, 25, 0, 0, 0, 0, -1, ak_254},
    {1, "msubs32.h", VT_CONST, 0x803, 25, 0, 0, 0, 0, -1, ak_254},
    {1, "msubs.q", VT_CONST, 0x843, 25, 0, 0, 0, 0, -1, ak_255},
    {1, "msubs32.q", VT_CONST, 0x843, 25, 0, 0, 0, 0, -1, ak_255},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_606[] = {{18, 0, 0, nullptr}, {16, 0, 3, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_607[] = {
    {4, rows_605, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_14, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_606, 0, -1, &plc_16, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_608 = {graph_607, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_260[] = {{260, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_261[] = {{261, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_264[] = {{264, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_265[] = {{265, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_266[] = {{266, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_267[] = {{267, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_609[] = {
    {1, "mul.h", VT_CONST, 0xb3, 25, 0, 0, 0, 0, -1, ak_260},
    {1, "mul32.h", VT_CONST, 0xb3, 25, 0, 0, 0, 0, -1, ak_260},
    {1, "mul.q", VT_CONST, 0x1b3, 25, 0, 0, 0, 0, -1, ak_261},
    {1, "mul32.q", VT_CONST, 0x1b3, 25, 0, 0, 0, 0, -1, ak_261},
    {1, "mulm.h", VT_CONST, 0x2b3, 25, 0, 0, 0, 0, -1, ak_264},
    {1, "mulm32.h", VT_CONST, 0x2b3, 25, 0, 0, 0, 0, -1, ak_264},
    {1, "mulms.h", VT_CONST, 0x3b3, 25, 0, 0, 0, 0, -1, ak_265},
    {1, "mulms32.h", VT_CONST, 0x3b3, 25, 0, 0, 0, 0, -1, ak_265},
    {1, "mulr.h", VT_CONST, 0x4b3, 25, 0, 0, 0, 0, -1, ak_266},
    {1, "mulr32.h", VT_CONST, 0x4b3, 25, 0, 0, 0, 0, -1, ak_266},
    {1, "mulr.q", VT_CONST, 0x5b3, 25, 0, 0, 0, 0, -1, ak_267},
    {1, "mulr32.q", VT_CONST, 0x5b3, 25, 0, 0, 0, 0, -1, ak_267},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_610[] = {{18, 0, 0, nullptr}, {16, 0, 3, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_611[] = {
    {4, rows_609, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_610, 0, -1, &plc_16, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_612 = {graph_611, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_613[] = {
    {1, "cadd", VT_CONST, 0x40ab, 25, 0, 0, 0, 0, -1, ak_52},
    {1, "cadd32", VT_CONST, 0x40ab, 25, 0, 0, 0, 0, -1, ak_52},
    {1, "caddn", VT_CONST, 0x41ab, 25, 0, 0, 0, 0, -1, ak_54},
    {1, "caddn32", VT_CONST, 0x41ab, 25, 0, 0, 0, 0, -1, ak_54},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_614[] = {{18, 0, 0, nullptr}, {16, -256, 255, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_615[] = {
    {4, rows_613, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_14, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_614, 0, -1, &plc_13, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_616 = {graph_615, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_99[] = {{99, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_100[] = {{100, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_617[] = {
    {1, "extr", VT_CONST, 0x37, 25, 0, 0, 0, 0, -1, ak_99},
    {1, "extr32", VT_CONST, 0x37, 25, 0, 0, 0, 0, -1, ak_99},
    {1, "extr.u", VT_CONST, 0x137, 25, 0, 0, 0, 0, -1, ak_100},
    {1, "extr32.u", VT_CONST, 0x137, 25, 0, 0, 0, 0, -1, ak_100},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_618[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_619[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_620[] = {
    {4, rows_617, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_618, 0, -1, &plc_34, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_619, 0, -1, &plc_33, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_621 = {graph_620, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_109[] = {{109, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_622[] = {
    {1, "insert", VT_CONST, 0xb7, 25, 0, 0, 0, 0, -1, ak_109},
    {1, "insert32", VT_CONST, 0xb7, 25, 0, 0, 0, 0, -1, ak_109},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_623[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_624[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_625[] = {
    {4, rows_622, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_623, 0, -1, &plc_34, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_624, 0, -1, &plc_33, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_626 = {graph_625, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_107[] = {{107, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_627[] = {
    {1, "imask", VT_CONST, 0x237, 25, 0, 0, 0, 0, -1, ak_107},
    {1, "imask32", VT_CONST, 0x237, 25, 0, 0, 0, 0, -1, ak_107},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_628[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_629[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_630[] = {
    {4, rows_627, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_628, 0, -1, &plc_34, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_629, 0, -1, &plc_33, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_631 = {graph_630, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_96[] = {{96, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_97[] = {{97, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_47[] = {{47, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_632[] = {
    {1, "eqany.b", VT_CONST, 0x100b, 25, 0, 0, 0, 0, -1, ak_96},
    {1, "eqany32.b", VT_CONST, 0x100b, 25, 0, 0, 0, 0, -1, ak_96},
    {1, "eqany.h", VT_CONST, 0x110b, 25, 0, 0, 0, 0, -1, ak_97},
    {1, "eqany32.h", VT_CONST, 0x110b, 25, 0, 0, 0, 0, -1, ak_97},
    {1, "bmerge", VT_CONST, 0x120b, 25, 0, 0, 0, 0, -1, ak_47},
    {1, "bmerge32", VT_CONST, 0x120b, 25, 0, 0, 0, 0, -1, ak_47},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_633[] = {
    {4, rows_632, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_634 = {graph_633, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_98[] = {{98, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_274[] = {{274, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_635[] = {
    {1, "eqz.a", VT_CONST, 0x4801, 25, 0, 0, 0, 0, -1, ak_98},
    {1, "eqz32.a", VT_CONST, 0x4801, 25, 0, 0, 0, 0, -1, ak_98},
    {1, "nez.a", VT_CONST, 0x4901, 25, 0, 0, 0, 0, -1, ak_274},
    {1, "nez32.a", VT_CONST, 0x4901, 25, 0, 0, 0, 0, -1, ak_274},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_636[] = {
    {4, rows_635, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_637 = {graph_636, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_638[] = {
    {1, "mov.a", VT_CONST, 0x6301, 25, 0, 0, 0, 0, -1, ak_226},
    {1, "mov32.a", VT_CONST, 0x6301, 25, 0, 0, 0, 0, -1, ak_226},
    {1, "mov.aa", VT_CONST, 0x6401, 25, 0, 0, 0, 0, -1, ak_227},
    {1, "mov32.aa", VT_CONST, 0x6401, 25, 0, 0, 0, 0, -1, ak_227},
    {1, "mov.d", VT_CONST, 0x6501, 25, 0, 0, 0, 0, -1, ak_228},
    {1, "mov32.d", VT_CONST, 0x6501, 25, 0, 0, 0, 0, -1, ak_228},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_639[] = {
    {4, rows_638, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_640 = {graph_639, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_48[] = {{48, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_380[] = {{380, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_641[] = {
    {1, "bsplit", VT_CONST, 0x94b, 25, 0, 0, 0, 0, -1, ak_48},
    {1, "bsplit32", VT_CONST, 0x94b, 25, 0, 0, 0, 0, -1, ak_48},
    {1, "unpack", VT_CONST, 0xa4b, 25, 0, 0, 0, 0, -1, ak_380},
    {1, "unpack32", VT_CONST, 0xa4b, 25, 0, 0, 0, 0, -1, ak_380},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_642[] = {
    {4, rows_641, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_643 = {graph_642, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_295[] = {{295, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_644[] = {
    {1, "pack", VT_CONST, 0xe6b, 25, 0, 0, 0, 0, -1, ak_295},
    {1, "pack32", VT_CONST, 0xe6b, 25, 0, 0, 0, 0, -1, ak_295},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_645[] = {
    {4, rows_644, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_646 = {graph_645, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_113[] = {{113, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_114[] = {{114, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_115[] = {{115, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_116[] = {{116, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_80[] = {{80, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_647[] = {
    {1, "ixmax", VT_CONST, 0xa6b, 25, 0, 0, 0, 0, -1, ak_113},
    {1, "ixmax32", VT_CONST, 0xa6b, 25, 0, 0, 0, 0, -1, ak_113},
    {1, "ixmax.u", VT_CONST, 0xb6b, 25, 0, 0, 0, 0, -1, ak_114},
    {1, "ixmax32.u", VT_CONST, 0xb6b, 25, 0, 0, 0, 0, -1, ak_114},
    {1, "ixmin", VT_CONST, 0xc6b, 25, 0, 0, 0, 0, -1, ak_115},
    {1, "ixmin32", VT_CONST, 0xc6b, 25, 0, 0, 0, 0, -1, ak_115},
    {1, "ixmin.u", VT_CONST, 0xd6b, 25, 0, 0, 0, 0, -1, ak_116},
    {1, "ixmin32.u", VT_CONST, 0xd6b, 25, 0, 0, 0, 0, -1, ak_116},
    {1, "dvadj", VT_CONST, 0xe6b, 25, 0, 0, 0, 0, -1, ak_80},
    {1, "dvadj32", VT_CONST, 0xe6b, 25, 0, 0, 0, 0, -1, ak_80},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_648[] = {
    {4, rows_647, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_649 = {graph_648, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_81[] = {{81, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_82[] = {{82, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_83[] = {{83, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_84[] = {{84, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_85[] = {{85, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_86[] = {{86, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_650[] = {
    {1, "dvinit", VT_CONST, 0x1a4b, 25, 0, 0, 0, 0, -1, ak_81},
    {1, "dvinit32", VT_CONST, 0x1a4b, 25, 0, 0, 0, 0, -1, ak_81},
    {1, "dvinit.b", VT_CONST, 0x1b4b, 25, 0, 0, 0, 0, -1, ak_82},
    {1, "dvinit32.b", VT_CONST, 0x1b4b, 25, 0, 0, 0, 0, -1, ak_82},
    {1, "dvinit.bu", VT_CONST, 0x1c4b, 25, 0, 0, 0, 0, -1, ak_83},
    {1, "dvinit32.bu", VT_CONST, 0x1c4b, 25, 0, 0, 0, 0, -1, ak_83},
    {1, "dvinit.h", VT_CONST, 0x1d4b, 25, 0, 0, 0, 0, -1, ak_84},
    {1, "dvinit32.h", VT_CONST, 0x1d4b, 25, 0, 0, 0, 0, -1, ak_84},
    {1, "dvinit.hu", VT_CONST, 0x1e4b, 25, 0, 0, 0, 0, -1, ak_85},
    {1, "dvinit32.hu", VT_CONST, 0x1e4b, 25, 0, 0, 0, 0, -1, ak_85},
    {1, "dvinit.u", VT_CONST, 0x1f4b, 25, 0, 0, 0, 0, -1, ak_86},
    {1, "dvinit32.u", VT_CONST, 0x1f4b, 25, 0, 0, 0, 0, -1, ak_86},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_651[] = {
    {4, rows_650, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_174, 1, -1, &plc_12, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_652 = {graph_651, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_371[] = {{371, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_653[] = {
    {1, "bisr", VT_CONST, 0xad, 25, 0, 0, 0, 0, -1, ak_45},
    {1, "bisr32", VT_CONST, 0xad, 25, 0, 0, 0, 0, -1, ak_45},
    {1, "syscall", VT_CONST, 0x1ad, 25, 0, 0, 0, 0, -1, ak_371},
    {1, "syscall32", VT_CONST, 0x1ad, 25, 0, 0, 0, 0, -1, ak_371},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_654[] = {{18, 0, 0, nullptr}, {16, 0, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_655[] = {
    {4, rows_653, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_654, 0, -1, &plc_13, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_656 = {graph_655, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_372[] = {{372, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_375[] = {{375, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_376[] = {{376, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_377[] = {{377, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_657[] = {
    {1, "tlbdemap", VT_CONST, 0x75, 25, 0, 0, 0, 0, -1, ak_372},
    {1, "tlbdemap32", VT_CONST, 0x75, 25, 0, 0, 0, 0, -1, ak_372},
    {1, "tlbmap", VT_CONST, 0x175, 25, 0, 0, 0, 0, -1, ak_375},
    {1, "tlbmap32", VT_CONST, 0x175, 25, 0, 0, 0, 0, -1, ak_375},
    {1, "tlbprobe.a", VT_CONST, 0x275, 25, 0, 0, 0, 0, -1, ak_376},
    {1, "tlbprobe32.a", VT_CONST, 0x275, 25, 0, 0, 0, 0, -1, ak_376},
    {1, "tlbprobe.i", VT_CONST, 0x375, 25, 0, 0, 0, 0, -1, ak_377},
    {1, "tlbprobe32.i", VT_CONST, 0x375, 25, 0, 0, 0, 0, -1, ak_377},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_658[] = {
    {4, rows_657, 1, -1, &plc_11, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_659 = {graph_658, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_121[] = {{121, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_145[] = {{145, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_660[] = {
    {1, "jeq.a", VT_CONST, 0x7d, 25, 0, 0, 0, 0, -1, ak_121},
    {1, "jeq32.a", VT_CONST, 0x7d, 25, 0, 0, 0, 0, -1, ak_121},
    {1, "jne.a", VT_CONST, 0x807d, 25, 0, 0, 0, 0, -1, ak_145},
    {1, "jne32.a", VT_CONST, 0x807d, 25, 0, 0, 0, 0, -1, ak_145},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_661[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_662[] = {
    {4, rows_660, 1, -1, &plc_22, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_661, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_663 = {graph_662, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_147[] = {{147, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_148[] = {{148, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_664[] = {
    {1, "jned", VT_CONST, 0x1f, 25, 0, 0, 0, 0, -1, ak_147},
    {1, "jned32", VT_CONST, 0x1f, 25, 0, 0, 0, 0, -1, ak_147},
    {1, "jnei", VT_CONST, 0x801f, 25, 0, 0, 0, 0, -1, ak_148},
    {1, "jnei32", VT_CONST, 0x801f, 25, 0, 0, 0, 0, -1, ak_148},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_665[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_666[] = {
    {4, rows_664, 1, -1, &plc_22, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_665, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_667 = {graph_666, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_668[] = {
    {1, "jz.t", VT_CONST, 0x6f, 25, 0, 0, 0, 0, -1, ak_157},
    {1, "jz32.t", VT_CONST, 0x6f, 25, 0, 0, 0, 0, -1, ak_157},
    {1, "jnz.t", VT_CONST, 0x806f, 25, 0, 0, 0, 0, -1, ak_151},
    {1, "jnz32.t", VT_CONST, 0x806f, 25, 0, 0, 0, 0, -1, ak_151},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_669[] = {{18, 0, 0, nullptr}, {16, 0, 31, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_35[] = {{4, 0, 12}, {1, 4, 7}};
static const ENC_PLACEMENT plc_35 = {nullptr, 2, fld_35};
static const OPND_ITEM items_670[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_671[] = {
    {4, rows_668, 1, -1, &plc_22, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_669, 0, -1, &plc_35, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_670, 0, -1, &plc_23, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_672 = {graph_671, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};

static const FORM_ENTRY fl_ABS[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABS_B[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABS_H[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABS32[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABS32_B[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABS32_H[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF32[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF32_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS32[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS_H[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS32[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS32_H[] = {{FORM_HARDWARE, &form_107}, {0, nullptr}};
static const FORM_ENTRY fl_ADD[] = {{FORM_HARDWARE, &form_4}, {FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_A[] = {{FORM_HARDWARE, &form_24}, {FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_F[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADD16[] = {{FORM_HARDWARE, &form_4}, {FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_ADD16_A[] = {{FORM_HARDWARE, &form_24}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_F[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADDC[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ADDC32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ADDI[] = {{FORM_HARDWARE, &form_153}, {0, nullptr}};
static const FORM_ENTRY fl_ADDI32[] = {{FORM_HARDWARE, &form_153}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH[] = {{FORM_HARDWARE, &form_153}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH_A[] = {{FORM_HARDWARE, &form_157}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH32[] = {{FORM_HARDWARE, &form_153}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH32_A[] = {{FORM_HARDWARE, &form_157}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC_A[] = {{FORM_HARDWARE, &form_28}, {FORM_HARDWARE, &form_172}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC_AT[] = {{FORM_HARDWARE, &form_172}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC16_A[] = {{FORM_HARDWARE, &form_28}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC32_A[] = {{FORM_HARDWARE, &form_172}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC32_AT[] = {{FORM_HARDWARE, &form_172}, {0, nullptr}};
static const FORM_ENTRY fl_ADDX[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ADDX32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_AND[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_AND_AND_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_AND32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_ANDN_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_ANDN32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_GE_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_GE32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_LT_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_LT32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND_NOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_NOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_OR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_OR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_AND16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_AND32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_AND32_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND32_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND32_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND32_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_AND32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_ANDN[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ANDN_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_ANDN32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ANDN32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_BISR[] = {{FORM_HARDWARE, &form_84}, {FORM_HARDWARE, &form_656}, {0, nullptr}};
static const FORM_ENTRY fl_BISR16[] = {{FORM_HARDWARE, &form_84}, {0, nullptr}};
static const FORM_ENTRY fl_BISR32[] = {{FORM_HARDWARE, &form_656}, {0, nullptr}};
static const FORM_ENTRY fl_BMERGE[] = {{FORM_HARDWARE, &form_634}, {0, nullptr}};
static const FORM_ENTRY fl_BMERGE32[] = {{FORM_HARDWARE, &form_634}, {0, nullptr}};
static const FORM_ENTRY fl_BSPLIT[] = {{FORM_HARDWARE, &form_643}, {0, nullptr}};
static const FORM_ENTRY fl_BSPLIT32[] = {{FORM_HARDWARE, &form_643}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA_I[] = {{FORM_HARDWARE, &form_578}, {FORM_HARDWARE, &form_583}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA_W[] = {{FORM_HARDWARE, &form_578}, {FORM_HARDWARE, &form_583}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA_WI[] = {{FORM_HARDWARE, &form_578}, {FORM_HARDWARE, &form_583}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA32_I[] = {{FORM_HARDWARE, &form_578}, {FORM_HARDWARE, &form_583}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA32_W[] = {{FORM_HARDWARE, &form_578}, {FORM_HARDWARE, &form_583}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA32_WI[] = {{FORM_HARDWARE, &form_578}, {FORM_HARDWARE, &form_583}, {0, nullptr}};
static const FORM_ENTRY fl_CADD[] = {{FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_616}, {0, nullptr}};
static const FORM_ENTRY fl_CADD16[] = {{FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_CADD32[] = {{FORM_HARDWARE, &form_616}, {0, nullptr}};
static const FORM_ENTRY fl_CADDN[] = {{FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_616}, {0, nullptr}};
static const FORM_ENTRY fl_CADDN16[] = {{FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_CADDN32[] = {{FORM_HARDWARE, &form_616}, {0, nullptr}};
static const FORM_ENTRY fl_CALL[] = {{FORM_HARDWARE, &form_35}, {FORM_HARDWARE, &form_185}, {0, nullptr}};
static const FORM_ENTRY fl_CALL16[] = {{FORM_HARDWARE, &form_35}, {0, nullptr}};
static const FORM_ENTRY fl_CALL32[] = {{FORM_HARDWARE, &form_185}, {0, nullptr}};
static const FORM_ENTRY fl_CALLA[] = {{FORM_HARDWARE, &form_189}, {0, nullptr}};
static const FORM_ENTRY fl_CALLA32[] = {{FORM_HARDWARE, &form_189}, {0, nullptr}};
static const FORM_ENTRY fl_CALLG[] = {{FORM_HARDWARE, &form_193}, {0, nullptr}};
static const FORM_ENTRY fl_CALLG32[] = {{FORM_HARDWARE, &form_193}, {0, nullptr}};
static const FORM_ENTRY fl_CALLI[] = {{FORM_HARDWARE, &form_197}, {0, nullptr}};
static const FORM_ENTRY fl_CALLI32[] = {{FORM_HARDWARE, &form_197}, {0, nullptr}};
static const FORM_ENTRY fl_CLO[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLO_H[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLO32[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLO32_H[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLS[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLS_H[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLS32[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLS32_H[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ_H[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ32[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ32_H[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_CMOV[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMOV16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMOVN[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMOVN16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMP_F[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_CMP32_F[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_CSUB[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_CSUB32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_CSUBN[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_CSUBN32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_DEBUG[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_DEBUG16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_DEBUG32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_DEXTR[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_DEXTR32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_DISABLE[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_DISABLE32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_DIV_F[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_DIV32_F[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_DSYNC[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_DSYNC32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_DVADJ[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_DVADJ32[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT_B[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT_BU[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT_H[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT_HU[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT_U[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT32[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT32_B[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT32_BU[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT32_H[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT32_HU[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVINIT32_U[] = {{FORM_HARDWARE, &form_652}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP[] = {{FORM_HARDWARE, &form_176}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP_U[] = {{FORM_HARDWARE, &form_176}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP32[] = {{FORM_HARDWARE, &form_176}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP32_U[] = {{FORM_HARDWARE, &form_176}, {0, nullptr}};
static const FORM_ENTRY fl_ENABLE[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_ENABLE32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_EQ[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_W[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_EQ16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_W[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_EQANY_B[] = {{FORM_HARDWARE, &form_634}, {0, nullptr}};
static const FORM_ENTRY fl_EQANY_H[] = {{FORM_HARDWARE, &form_634}, {0, nullptr}};
static const FORM_ENTRY fl_EQANY32_B[] = {{FORM_HARDWARE, &form_634}, {0, nullptr}};
static const FORM_ENTRY fl_EQANY32_H[] = {{FORM_HARDWARE, &form_634}, {0, nullptr}};
static const FORM_ENTRY fl_EQZ_A[] = {{FORM_HARDWARE, &form_637}, {0, nullptr}};
static const FORM_ENTRY fl_EQZ32_A[] = {{FORM_HARDWARE, &form_637}, {0, nullptr}};
static const FORM_ENTRY fl_EXTR[] = {{FORM_HARDWARE, &form_621}, {0, nullptr}};
static const FORM_ENTRY fl_EXTR_U[] = {{FORM_HARDWARE, &form_621}, {0, nullptr}};
static const FORM_ENTRY fl_EXTR32[] = {{FORM_HARDWARE, &form_621}, {0, nullptr}};
static const FORM_ENTRY fl_EXTR32_U[] = {{FORM_HARDWARE, &form_621}, {0, nullptr}};
static const FORM_ENTRY fl_FTOI[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_FTOI32[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_FTOQ31[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_FTOQ3132[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_FTOU[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_FTOU32[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_GE[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_GE_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_GE_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_GE32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_GE32_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_GE32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_IMASK[] = {{FORM_HARDWARE, &form_631}, {0, nullptr}};
static const FORM_ENTRY fl_IMASK32[] = {{FORM_HARDWARE, &form_631}, {0, nullptr}};
static const FORM_ENTRY fl_INS_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_INS32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_INSERT[] = {{FORM_HARDWARE, &form_626}, {0, nullptr}};
static const FORM_ENTRY fl_INSERT32[] = {{FORM_HARDWARE, &form_626}, {0, nullptr}};
static const FORM_ENTRY fl_INSN_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_INSN32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_ISYNC[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_ISYNC32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_ITOF[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_ITOF32[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_IXMAX[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_IXMAX_U[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_IXMAX32[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_IXMAX32_U[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_IXMIN[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_IXMIN_U[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_IXMIN32[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_IXMIN32_U[] = {{FORM_HARDWARE, &form_649}, {0, nullptr}};
static const FORM_ENTRY fl_J[] = {{FORM_HARDWARE, &form_35}, {FORM_HARDWARE, &form_185}, {0, nullptr}};
static const FORM_ENTRY fl_J16[] = {{FORM_HARDWARE, &form_35}, {0, nullptr}};
static const FORM_ENTRY fl_J32[] = {{FORM_HARDWARE, &form_185}, {0, nullptr}};
static const FORM_ENTRY fl_JA[] = {{FORM_HARDWARE, &form_189}, {0, nullptr}};
static const FORM_ENTRY fl_JA32[] = {{FORM_HARDWARE, &form_189}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ[] = {{FORM_HARDWARE, &form_42}, {FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ_A[] = {{FORM_HARDWARE, &form_663}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ16[] = {{FORM_HARDWARE, &form_42}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ32[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ32_A[] = {{FORM_HARDWARE, &form_663}, {0, nullptr}};
static const FORM_ENTRY fl_JG[] = {{FORM_HARDWARE, &form_193}, {0, nullptr}};
static const FORM_ENTRY fl_JG32[] = {{FORM_HARDWARE, &form_193}, {0, nullptr}};
static const FORM_ENTRY fl_JGE[] = {{FORM_HARDWARE, &form_104}, {FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JGE_U[] = {{FORM_HARDWARE, &form_201}, {0, nullptr}};
static const FORM_ENTRY fl_JGE16[] = {{FORM_HARDWARE, &form_104}, {0, nullptr}};
static const FORM_ENTRY fl_JGE32[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JGE32_U[] = {{FORM_HARDWARE, &form_201}, {0, nullptr}};
static const FORM_ENTRY fl_JGEZ[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JGEZ16[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JGTZ[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JGTZ16[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JI[] = {{FORM_HARDWARE, &form_38}, {FORM_HARDWARE, &form_197}, {0, nullptr}};
static const FORM_ENTRY fl_JI16[] = {{FORM_HARDWARE, &form_38}, {0, nullptr}};
static const FORM_ENTRY fl_JI32[] = {{FORM_HARDWARE, &form_197}, {0, nullptr}};
static const FORM_ENTRY fl_JL[] = {{FORM_HARDWARE, &form_185}, {0, nullptr}};
static const FORM_ENTRY fl_JL32[] = {{FORM_HARDWARE, &form_185}, {0, nullptr}};
static const FORM_ENTRY fl_JLA[] = {{FORM_HARDWARE, &form_189}, {0, nullptr}};
static const FORM_ENTRY fl_JLA32[] = {{FORM_HARDWARE, &form_189}, {0, nullptr}};
static const FORM_ENTRY fl_JLEZ[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JLEZ16[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JLG[] = {{FORM_HARDWARE, &form_193}, {0, nullptr}};
static const FORM_ENTRY fl_JLG32[] = {{FORM_HARDWARE, &form_193}, {0, nullptr}};
static const FORM_ENTRY fl_JLI[] = {{FORM_HARDWARE, &form_197}, {0, nullptr}};
static const FORM_ENTRY fl_JLI32[] = {{FORM_HARDWARE, &form_197}, {0, nullptr}};
static const FORM_ENTRY fl_JLT[] = {{FORM_HARDWARE, &form_104}, {FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JLT_U[] = {{FORM_HARDWARE, &form_201}, {0, nullptr}};
static const FORM_ENTRY fl_JLT16[] = {{FORM_HARDWARE, &form_104}, {0, nullptr}};
static const FORM_ENTRY fl_JLT32[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JLT32_U[] = {{FORM_HARDWARE, &form_201}, {0, nullptr}};
static const FORM_ENTRY fl_JLTZ[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JLTZ16[] = {{FORM_HARDWARE, &form_91}, {0, nullptr}};
static const FORM_ENTRY fl_JNE[] = {{FORM_HARDWARE, &form_42}, {FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JNE_A[] = {{FORM_HARDWARE, &form_663}, {0, nullptr}};
static const FORM_ENTRY fl_JNE16[] = {{FORM_HARDWARE, &form_42}, {0, nullptr}};
static const FORM_ENTRY fl_JNE32[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_206}, {0, nullptr}};
static const FORM_ENTRY fl_JNE32_A[] = {{FORM_HARDWARE, &form_663}, {0, nullptr}};
static const FORM_ENTRY fl_JNED[] = {{FORM_HARDWARE, &form_667}, {0, nullptr}};
static const FORM_ENTRY fl_JNED32[] = {{FORM_HARDWARE, &form_667}, {0, nullptr}};
static const FORM_ENTRY fl_JNEI[] = {{FORM_HARDWARE, &form_667}, {0, nullptr}};
static const FORM_ENTRY fl_JNEI32[] = {{FORM_HARDWARE, &form_667}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ_A[] = {{FORM_HARDWARE, &form_95}, {FORM_HARDWARE, &form_210}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ_T[] = {{FORM_HARDWARE, &form_100}, {FORM_HARDWARE, &form_672}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ16[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ16_A[] = {{FORM_HARDWARE, &form_95}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ16_T[] = {{FORM_HARDWARE, &form_100}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ32_A[] = {{FORM_HARDWARE, &form_210}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ32_T[] = {{FORM_HARDWARE, &form_672}, {0, nullptr}};
static const FORM_ENTRY fl_JZ[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JZ_A[] = {{FORM_HARDWARE, &form_95}, {FORM_HARDWARE, &form_210}, {0, nullptr}};
static const FORM_ENTRY fl_JZ_T[] = {{FORM_HARDWARE, &form_100}, {FORM_HARDWARE, &form_672}, {0, nullptr}};
static const FORM_ENTRY fl_JZ16[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JZ16_A[] = {{FORM_HARDWARE, &form_95}, {0, nullptr}};
static const FORM_ENTRY fl_JZ16_T[] = {{FORM_HARDWARE, &form_100}, {0, nullptr}};
static const FORM_ENTRY fl_JZ32_A[] = {{FORM_HARDWARE, &form_210}, {0, nullptr}};
static const FORM_ENTRY fl_JZ32_T[] = {{FORM_HARDWARE, &form_672}, {0, nullptr}};
static const FORM_ENTRY fl_LD_A[] = {{FORM_HARDWARE, &form_70}, {FORM_HARDWARE, &form_265}, {0, nullptr}};
static const FORM_ENTRY fl_LD_B[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD_BU[] = {{FORM_HARDWARE, &form_65}, {FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD_D[] = {{FORM_HARDWARE, &form_271}, {0, nullptr}};
static const FORM_ENTRY fl_LD_DA[] = {{FORM_HARDWARE, &form_277}, {0, nullptr}};
static const FORM_ENTRY fl_LD_H[] = {{FORM_HARDWARE, &form_65}, {FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD_HU[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD_Q[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD_W[] = {{FORM_HARDWARE, &form_60}, {FORM_HARDWARE, &form_65}, {FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_A[] = {{FORM_HARDWARE, &form_70}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_BU[] = {{FORM_HARDWARE, &form_65}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_H[] = {{FORM_HARDWARE, &form_65}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_W[] = {{FORM_HARDWARE, &form_60}, {FORM_HARDWARE, &form_65}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_A[] = {{FORM_HARDWARE, &form_265}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_B[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_BU[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_D[] = {{FORM_HARDWARE, &form_271}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_DA[] = {{FORM_HARDWARE, &form_277}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_H[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_HU[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_Q[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_W[] = {{FORM_HARDWARE, &form_225}, {FORM_HARDWARE, &form_236}, {FORM_HARDWARE, &form_247}, {FORM_HARDWARE, &form_254}, {FORM_HARDWARE, &form_259}, {0, nullptr}};
static const FORM_ENTRY fl_LDLCX[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_LDLCX32[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_LDMST[] = {{FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_463}, {FORM_HARDWARE, &form_473}, {FORM_HARDWARE, &form_483}, {FORM_HARDWARE, &form_488}, {FORM_HARDWARE, &form_493}, {FORM_HARDWARE, &form_509}, {FORM_HARDWARE, &form_520}, {0, nullptr}};
static const FORM_ENTRY fl_LDMST32[] = {{FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_463}, {FORM_HARDWARE, &form_473}, {FORM_HARDWARE, &form_483}, {FORM_HARDWARE, &form_488}, {FORM_HARDWARE, &form_493}, {FORM_HARDWARE, &form_509}, {FORM_HARDWARE, &form_520}, {0, nullptr}};
static const FORM_ENTRY fl_LDUCX[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_LDUCX32[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_LEA[] = {{FORM_HARDWARE, &form_265}, {0, nullptr}};
static const FORM_ENTRY fl_LEA32[] = {{FORM_HARDWARE, &form_265}, {0, nullptr}};
static const FORM_ENTRY fl_LOOP[] = {{FORM_HARDWARE, &form_50}, {FORM_HARDWARE, &form_214}, {0, nullptr}};
static const FORM_ENTRY fl_LOOP16[] = {{FORM_HARDWARE, &form_50}, {0, nullptr}};
static const FORM_ENTRY fl_LOOP32[] = {{FORM_HARDWARE, &form_214}, {0, nullptr}};
static const FORM_ENTRY fl_LOOPU[] = {{FORM_HARDWARE, &form_218}, {0, nullptr}};
static const FORM_ENTRY fl_LOOPU32[] = {{FORM_HARDWARE, &form_218}, {0, nullptr}};
static const FORM_ENTRY fl_LT[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_LT_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_LT_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT_BU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT_W[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT_WU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_LT32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_BU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_W[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_WU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MADD[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADD_F[] = {{FORM_HARDWARE, &form_137}, {0, nullptr}};
static const FORM_ENTRY fl_MADD_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADD_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADD_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADD32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADD32_F[] = {{FORM_HARDWARE, &form_137}, {0, nullptr}};
static const FORM_ENTRY fl_MADD32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADD32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADD32_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADDM_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDM32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDMS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDMS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDR_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDR_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDR32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDR32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDRS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDRS_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDRS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDRS32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDS32_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSU_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSU32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUM_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUM32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUMS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUMS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUR_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUR32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSURS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSURS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MADDSUS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MAX[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_BU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_BU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MFCR[] = {{FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_MFCR32[] = {{FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_MIN[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_BU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_BU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MOV[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_107}, {FORM_HARDWARE, &form_141}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_A[] = {{FORM_HARDWARE, &form_15}, {FORM_HARDWARE, &form_640}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_AA[] = {{FORM_HARDWARE, &form_18}, {FORM_HARDWARE, &form_640}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_D[] = {{FORM_HARDWARE, &form_21}, {FORM_HARDWARE, &form_640}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_U[] = {{FORM_HARDWARE, &form_145}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16_A[] = {{FORM_HARDWARE, &form_15}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16_AA[] = {{FORM_HARDWARE, &form_18}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16_D[] = {{FORM_HARDWARE, &form_21}, {0, nullptr}};
static const FORM_ENTRY fl_MOV32[] = {{FORM_HARDWARE, &form_107}, {FORM_HARDWARE, &form_141}, {0, nullptr}};
static const FORM_ENTRY fl_MOV32_A[] = {{FORM_HARDWARE, &form_640}, {0, nullptr}};
static const FORM_ENTRY fl_MOV32_AA[] = {{FORM_HARDWARE, &form_640}, {0, nullptr}};
static const FORM_ENTRY fl_MOV32_D[] = {{FORM_HARDWARE, &form_640}, {0, nullptr}};
static const FORM_ENTRY fl_MOV32_U[] = {{FORM_HARDWARE, &form_145}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH[] = {{FORM_HARDWARE, &form_145}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH_A[] = {{FORM_HARDWARE, &form_149}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH32[] = {{FORM_HARDWARE, &form_145}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH32_A[] = {{FORM_HARDWARE, &form_149}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB_F[] = {{FORM_HARDWARE, &form_137}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB32_F[] = {{FORM_HARDWARE, &form_137}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB32_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBAD_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBAD32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADM_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADM32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADMS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADMS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADR_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADR32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADRS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADRS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBADS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBM_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBM32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBMS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBMS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBR_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBR_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBR32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBR32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBRS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBRS_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBRS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBRS32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS32_H[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS32_Q[] = {{FORM_HARDWARE, &form_608}, {0, nullptr}};
static const FORM_ENTRY fl_MSUBS32_U[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_MTCR[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_MTCR32[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_MUL[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MUL_F[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_MUL_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MUL_Q[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MUL_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MUL16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32_F[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32_Q[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MULM_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULM32_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULMS_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULMS32_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULR_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULR_Q[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULR32_H[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULR32_Q[] = {{FORM_HARDWARE, &form_612}, {0, nullptr}};
static const FORM_ENTRY fl_MULS[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MULS_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MULS32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MULS32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_NAND[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_NAND_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_NAND32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_NAND32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_NE[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_NE_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_NE32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_NE32_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_NEZ_A[] = {{FORM_HARDWARE, &form_637}, {0, nullptr}};
static const FORM_ENTRY fl_NEZ32_A[] = {{FORM_HARDWARE, &form_637}, {0, nullptr}};
static const FORM_ENTRY fl_NOP[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_NOP16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_NOP32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_NOR[] = {{FORM_HARDWARE, &form_87}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_NOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_NOR16[] = {{FORM_HARDWARE, &form_87}, {0, nullptr}};
static const FORM_ENTRY fl_NOR32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_NOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_OR_AND_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_AND32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_ANDN_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_ANDN32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_GE_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_GE32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_LT_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_LT32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR_NOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_NOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_OR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_OR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_OR16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_OR32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_OR32_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR32_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR32_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR32_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_OR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_ORN[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ORN_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_ORN32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_ORN32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_PACK[] = {{FORM_HARDWARE, &form_646}, {0, nullptr}};
static const FORM_ENTRY fl_PACK32[] = {{FORM_HARDWARE, &form_646}, {0, nullptr}};
static const FORM_ENTRY fl_PARITY[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_PARITY32[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_Q31TOF[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_Q31TOF32[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_QSEED_F[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_QSEED32_F[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_RET[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RET16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_RET32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RFE[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RFE16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_RFE32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RFM[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RFM32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RSLCX[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RSLCX32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RSTV[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RSTV32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_RSUB[] = {{FORM_HARDWARE, &form_87}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_RSUB16[] = {{FORM_HARDWARE, &form_87}, {0, nullptr}};
static const FORM_ENTRY fl_RSUB32[] = {{FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_B[] = {{FORM_HARDWARE, &form_87}, {FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_BU[] = {{FORM_HARDWARE, &form_87}, {FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_H[] = {{FORM_HARDWARE, &form_87}, {FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_HU[] = {{FORM_HARDWARE, &form_87}, {FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SAT16_B[] = {{FORM_HARDWARE, &form_87}, {0, nullptr}};
static const FORM_ENTRY fl_SAT16_BU[] = {{FORM_HARDWARE, &form_87}, {0, nullptr}};
static const FORM_ENTRY fl_SAT16_H[] = {{FORM_HARDWARE, &form_87}, {0, nullptr}};
static const FORM_ENTRY fl_SAT16_HU[] = {{FORM_HARDWARE, &form_87}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_B[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_BU[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_H[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_HU[] = {{FORM_HARDWARE, &form_110}, {0, nullptr}};
static const FORM_ENTRY fl_SEL[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_SEL32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_SELN[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_SELN32[] = {{FORM_HARDWARE, &form_604}, {0, nullptr}};
static const FORM_ENTRY fl_SH[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_SH_AND_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_AND32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_ANDN_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_ANDN32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_GE_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_GE32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SH_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_LT_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_LT32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_NAND_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_NAND32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH_NOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_NOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_OR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_OR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_ORN_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_ORN32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_XNOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_XNOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_XOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH_XOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_SH16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_SH32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_SH32_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH32_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SH32_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SH32_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_SHA[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_SHA_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SHA16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_SHA32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_SHA32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SHAS[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SHAS32[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_ST_A[] = {{FORM_HARDWARE, &form_80}, {FORM_HARDWARE, &form_388}, {FORM_HARDWARE, &form_393}, {FORM_HARDWARE, &form_403}, {FORM_HARDWARE, &form_413}, {FORM_HARDWARE, &form_417}, {0, nullptr}};
static const FORM_ENTRY fl_ST_B[] = {{FORM_HARDWARE, &form_75}, {FORM_HARDWARE, &form_283}, {FORM_HARDWARE, &form_288}, {FORM_HARDWARE, &form_298}, {FORM_HARDWARE, &form_308}, {FORM_HARDWARE, &form_312}, {0, nullptr}};
static const FORM_ENTRY fl_ST_D[] = {{FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_463}, {FORM_HARDWARE, &form_473}, {FORM_HARDWARE, &form_483}, {FORM_HARDWARE, &form_488}, {FORM_HARDWARE, &form_498}, {0, nullptr}};
static const FORM_ENTRY fl_ST_DA[] = {{FORM_HARDWARE, &form_423}, {FORM_HARDWARE, &form_428}, {FORM_HARDWARE, &form_438}, {FORM_HARDWARE, &form_448}, {FORM_HARDWARE, &form_452}, {0, nullptr}};
static const FORM_ENTRY fl_ST_H[] = {{FORM_HARDWARE, &form_75}, {FORM_HARDWARE, &form_318}, {FORM_HARDWARE, &form_323}, {FORM_HARDWARE, &form_333}, {FORM_HARDWARE, &form_343}, {FORM_HARDWARE, &form_347}, {0, nullptr}};
static const FORM_ENTRY fl_ST_Q[] = {{FORM_HARDWARE, &form_318}, {FORM_HARDWARE, &form_323}, {FORM_HARDWARE, &form_333}, {FORM_HARDWARE, &form_343}, {FORM_HARDWARE, &form_347}, {0, nullptr}};
static const FORM_ENTRY fl_ST_T[] = {{FORM_HARDWARE, &form_572}, {0, nullptr}};
static const FORM_ENTRY fl_ST_W[] = {{FORM_HARDWARE, &form_75}, {FORM_HARDWARE, &form_353}, {FORM_HARDWARE, &form_358}, {FORM_HARDWARE, &form_368}, {FORM_HARDWARE, &form_378}, {FORM_HARDWARE, &form_382}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_A[] = {{FORM_HARDWARE, &form_80}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_B[] = {{FORM_HARDWARE, &form_75}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_H[] = {{FORM_HARDWARE, &form_75}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_W[] = {{FORM_HARDWARE, &form_75}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_A[] = {{FORM_HARDWARE, &form_388}, {FORM_HARDWARE, &form_393}, {FORM_HARDWARE, &form_403}, {FORM_HARDWARE, &form_413}, {FORM_HARDWARE, &form_417}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_B[] = {{FORM_HARDWARE, &form_283}, {FORM_HARDWARE, &form_288}, {FORM_HARDWARE, &form_298}, {FORM_HARDWARE, &form_308}, {FORM_HARDWARE, &form_312}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_D[] = {{FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_463}, {FORM_HARDWARE, &form_473}, {FORM_HARDWARE, &form_483}, {FORM_HARDWARE, &form_488}, {FORM_HARDWARE, &form_498}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_DA[] = {{FORM_HARDWARE, &form_423}, {FORM_HARDWARE, &form_428}, {FORM_HARDWARE, &form_438}, {FORM_HARDWARE, &form_448}, {FORM_HARDWARE, &form_452}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_H[] = {{FORM_HARDWARE, &form_318}, {FORM_HARDWARE, &form_323}, {FORM_HARDWARE, &form_333}, {FORM_HARDWARE, &form_343}, {FORM_HARDWARE, &form_347}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_Q[] = {{FORM_HARDWARE, &form_318}, {FORM_HARDWARE, &form_323}, {FORM_HARDWARE, &form_333}, {FORM_HARDWARE, &form_343}, {FORM_HARDWARE, &form_347}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_T[] = {{FORM_HARDWARE, &form_572}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_W[] = {{FORM_HARDWARE, &form_353}, {FORM_HARDWARE, &form_358}, {FORM_HARDWARE, &form_368}, {FORM_HARDWARE, &form_378}, {FORM_HARDWARE, &form_382}, {0, nullptr}};
static const FORM_ENTRY fl_STLCX[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_STLCX32[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_STUCX[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_STUCX32[] = {{FORM_HARDWARE, &form_589}, {0, nullptr}};
static const FORM_ENTRY fl_SUB[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_A[] = {{FORM_HARDWARE, &form_24}, {FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_F[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUB16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_SUB16_A[] = {{FORM_HARDWARE, &form_24}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_A[] = {{FORM_HARDWARE, &form_168}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_B[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_F[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBC[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBC32[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32_H[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32_HU[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32_U[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBX[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SUBX32[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_SVLCX[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_SVLCX32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_SWAP_W[] = {{FORM_HARDWARE, &form_527}, {FORM_HARDWARE, &form_532}, {FORM_HARDWARE, &form_543}, {FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_560}, {FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_SWAP32_W[] = {{FORM_HARDWARE, &form_527}, {FORM_HARDWARE, &form_532}, {FORM_HARDWARE, &form_543}, {FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_560}, {FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_SYSCALL[] = {{FORM_HARDWARE, &form_656}, {0, nullptr}};
static const FORM_ENTRY fl_SYSCALL32[] = {{FORM_HARDWARE, &form_656}, {0, nullptr}};
static const FORM_ENTRY fl_TLBDEMAP[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TLBDEMAP32[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH_A[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH_B[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH32_A[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH32_B[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_TLBMAP[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TLBMAP32[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TLBPROBE_A[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TLBPROBE_I[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TLBPROBE32_A[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TLBPROBE32_I[] = {{FORM_HARDWARE, &form_659}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPSV[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPSV32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPV[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPV32[] = {{FORM_HARDWARE, &form_179}, {0, nullptr}};
static const FORM_ENTRY fl_UNPACK[] = {{FORM_HARDWARE, &form_643}, {0, nullptr}};
static const FORM_ENTRY fl_UNPACK32[] = {{FORM_HARDWARE, &form_643}, {0, nullptr}};
static const FORM_ENTRY fl_UPDFL[] = {{FORM_HARDWARE, &form_133}, {0, nullptr}};
static const FORM_ENTRY fl_UPDFL32[] = {{FORM_HARDWARE, &form_133}, {0, nullptr}};
static const FORM_ENTRY fl_UTOF[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_UTOF32[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_XNOR[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_XNOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_XNOR32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_XNOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_XOR[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_GE_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_GE32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_LT_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_LT32_U[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};
static const FORM_ENTRY fl_XOR16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_XOR32[] = {{FORM_HARDWARE, &form_113}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_XOR32_EQ[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR32_GE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR32_LT[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR32_NE[] = {{FORM_HARDWARE, &form_597}, {FORM_HARDWARE, &form_601}, {0, nullptr}};
static const FORM_ENTRY fl_XOR32_T[] = {{FORM_HARDWARE, &form_594}, {0, nullptr}};

const INSTR_MNEMONIC ins_mnemonics[INS_MNEMONIC_COUNT + 1] = {
    {"ABS", 3, fl_ABS},
    {"ABS.B", 5, fl_ABS_B},
    {"ABS.H", 5, fl_ABS_H},
    {"ABS32", 5, fl_ABS32},
    {"ABS32.B", 7, fl_ABS32_B},
    {"ABS32.H", 7, fl_ABS32_H},
    {"ABSDIF", 6, fl_ABSDIF},
    {"ABSDIF.B", 8, fl_ABSDIF_B},
    {"ABSDIF.H", 8, fl_ABSDIF_H},
    {"ABSDIF32", 8, fl_ABSDIF32},
    {"ABSDIF32.B", 10, fl_ABSDIF32_B},
    {"ABSDIF32.H", 10, fl_ABSDIF32_H},
    {"ABSDIFS", 7, fl_ABSDIFS},
    {"ABSDIFS.H", 9, fl_ABSDIFS_H},
    {"ABSDIFS32", 9, fl_ABSDIFS32},
    {"ABSDIFS32.H", 11, fl_ABSDIFS32_H},
    {"ABSS", 4, fl_ABSS},
    {"ABSS.H", 6, fl_ABSS_H},
    {"ABSS32", 6, fl_ABSS32},
    {"ABSS32.H", 8, fl_ABSS32_H},
    {"ADD", 3, fl_ADD},
    {"ADD.A", 5, fl_ADD_A},
    {"ADD.B", 5, fl_ADD_B},
    {"ADD.F", 5, fl_ADD_F},
    {"ADD.H", 5, fl_ADD_H},
    {"ADD16", 5, fl_ADD16},
    {"ADD16.A", 7, fl_ADD16_A},
    {"ADD32", 5, fl_ADD32},
    {"ADD32.A", 7, fl_ADD32_A},
    {"ADD32.B", 7, fl_ADD32_B},
    {"ADD32.F", 7, fl_ADD32_F},
    {"ADD32.H", 7, fl_ADD32_H},
    {"ADDC", 4, fl_ADDC},
    {"ADDC32", 6, fl_ADDC32},
    {"ADDI", 4, fl_ADDI},
    {"ADDI32", 6, fl_ADDI32},
    {"ADDIH", 5, fl_ADDIH},
    {"ADDIH.A", 7, fl_ADDIH_A},
    {"ADDIH32", 7, fl_ADDIH32},
    {"ADDIH32.A", 9, fl_ADDIH32_A},
    {"ADDS", 4, fl_ADDS},
    {"ADDS.H", 6, fl_ADDS_H},
    {"ADDS.HU", 7, fl_ADDS_HU},
    {"ADDS.U", 6, fl_ADDS_U},
    {"ADDS16", 6, fl_ADDS16},
    {"ADDS32", 6, fl_ADDS32},
    {"ADDS32.H", 8, fl_ADDS32_H},
    {"ADDS32.HU", 9, fl_ADDS32_HU},
    {"ADDS32.U", 8, fl_ADDS32_U},
    {"ADDSC.A", 7, fl_ADDSC_A},
    {"ADDSC.AT", 8, fl_ADDSC_AT},
    {"ADDSC16.A", 9, fl_ADDSC16_A},
    {"ADDSC32.A", 9, fl_ADDSC32_A},
    {"ADDSC32.AT", 10, fl_ADDSC32_AT},
    {"ADDX", 4, fl_ADDX},
    {"ADDX32", 6, fl_ADDX32},
    {"AND", 3, fl_AND},
    {"AND.AND.T", 9, fl_AND_AND_T},
    {"AND.AND32.T", 11, fl_AND_AND32_T},
    {"AND.ANDN.T", 10, fl_AND_ANDN_T},
    {"AND.ANDN32.T", 12, fl_AND_ANDN32_T},
    {"AND.EQ", 6, fl_AND_EQ},
    {"AND.GE", 6, fl_AND_GE},
    {"AND.GE.U", 8, fl_AND_GE_U},
    {"AND.GE32.U", 10, fl_AND_GE32_U},
    {"AND.LT", 6, fl_AND_LT},
    {"AND.LT.U", 8, fl_AND_LT_U},
    {"AND.LT32.U", 10, fl_AND_LT32_U},
    {"AND.NE", 6, fl_AND_NE},
    {"AND.NOR.T", 9, fl_AND_NOR_T},
    {"AND.NOR32.T", 11, fl_AND_NOR32_T},
    {"AND.OR.T", 8, fl_AND_OR_T},
    {"AND.OR32.T", 10, fl_AND_OR32_T},
    {"AND.T", 5, fl_AND_T},
    {"AND16", 5, fl_AND16},
    {"AND32", 5, fl_AND32},
    {"AND32.EQ", 8, fl_AND32_EQ},
    {"AND32.GE", 8, fl_AND32_GE},
    {"AND32.LT", 8, fl_AND32_LT},
    {"AND32.NE", 8, fl_AND32_NE},
    {"AND32.T", 7, fl_AND32_T},
    {"ANDN", 4, fl_ANDN},
    {"ANDN.T", 6, fl_ANDN_T},
    {"ANDN32", 6, fl_ANDN32},
    {"ANDN32.T", 8, fl_ANDN32_T},
    {"BISR", 4, fl_BISR},
    {"BISR16", 6, fl_BISR16},
    {"BISR32", 6, fl_BISR32},
    {"BMERGE", 6, fl_BMERGE},
    {"BMERGE32", 8, fl_BMERGE32},
    {"BSPLIT", 6, fl_BSPLIT},
    {"BSPLIT32", 8, fl_BSPLIT32},
    {"CACHEA.I", 8, fl_CACHEA_I},
    {"CACHEA.W", 8, fl_CACHEA_W},
    {"CACHEA.WI", 9, fl_CACHEA_WI},
    {"CACHEA32.I", 10, fl_CACHEA32_I},
    {"CACHEA32.W", 10, fl_CACHEA32_W},
    {"CACHEA32.WI", 11, fl_CACHEA32_WI},
    {"CADD", 4, fl_CADD},
    {"CADD16", 6, fl_CADD16},
    {"CADD32", 6, fl_CADD32},
    {"CADDN", 5, fl_CADDN},
    {"CADDN16", 7, fl_CADDN16},
    {"CADDN32", 7, fl_CADDN32},
    {"CALL", 4, fl_CALL},
    {"CALL16", 6, fl_CALL16},
    {"CALL32", 6, fl_CALL32},
    {"CALLA", 5, fl_CALLA},
    {"CALLA32", 7, fl_CALLA32},
    {"CALLG", 5, fl_CALLG},
    {"CALLG32", 7, fl_CALLG32},
    {"CALLI", 5, fl_CALLI},
    {"CALLI32", 7, fl_CALLI32},
    {"CLO", 3, fl_CLO},
    {"CLO.H", 5, fl_CLO_H},
    {"CLO32", 5, fl_CLO32},
    {"CLO32.H", 7, fl_CLO32_H},
    {"CLS", 3, fl_CLS},
    {"CLS.H", 5, fl_CLS_H},
    {"CLS32", 5, fl_CLS32},
    {"CLS32.H", 7, fl_CLS32_H},
    {"CLZ", 3, fl_CLZ},
    {"CLZ.H", 5, fl_CLZ_H},
    {"CLZ32", 5, fl_CLZ32},
    {"CLZ32.H", 7, fl_CLZ32_H},
    {"CMOV", 4, fl_CMOV},
    {"CMOV16", 6, fl_CMOV16},
    {"CMOVN", 5, fl_CMOVN},
    {"CMOVN16", 7, fl_CMOVN16},
    {"CMP.F", 5, fl_CMP_F},
    {"CMP32.F", 7, fl_CMP32_F},
    {"CSUB", 4, fl_CSUB},
    {"CSUB32", 6, fl_CSUB32},
    {"CSUBN", 5, fl_CSUBN},
    {"CSUBN32", 7, fl_CSUBN32},
    {"DEBUG", 5, fl_DEBUG},
    {"DEBUG16", 7, fl_DEBUG16},
    {"DEBUG32", 7, fl_DEBUG32},
    {"DEXTR", 5, fl_DEXTR},
    {"DEXTR32", 7, fl_DEXTR32},
    {"DISABLE", 7, fl_DISABLE},
    {"DISABLE32", 9, fl_DISABLE32},
    {"DIV.F", 5, fl_DIV_F},
    {"DIV32.F", 7, fl_DIV32_F},
    {"DSYNC", 5, fl_DSYNC},
    {"DSYNC32", 7, fl_DSYNC32},
    {"DVADJ", 5, fl_DVADJ},
    {"DVADJ32", 7, fl_DVADJ32},
    {"DVINIT", 6, fl_DVINIT},
    {"DVINIT.B", 8, fl_DVINIT_B},
    {"DVINIT.BU", 9, fl_DVINIT_BU},
    {"DVINIT.H", 8, fl_DVINIT_H},
    {"DVINIT.HU", 9, fl_DVINIT_HU},
    {"DVINIT.U", 8, fl_DVINIT_U},
    {"DVINIT32", 8, fl_DVINIT32},
    {"DVINIT32.B", 10, fl_DVINIT32_B},
    {"DVINIT32.BU", 11, fl_DVINIT32_BU},
    {"DVINIT32.H", 10, fl_DVINIT32_H},
    {"DVINIT32.HU", 11, fl_DVINIT32_HU},
    {"DVINIT32.U", 10, fl_DVINIT32_U},
    {"DVSTEP", 6, fl_DVSTEP},
    {"DVSTEP.U", 8, fl_DVSTEP_U},
    {"DVSTEP32", 8, fl_DVSTEP32},
    {"DVSTEP32.U", 10, fl_DVSTEP32_U},
    {"ENABLE", 6, fl_ENABLE},
    {"ENABLE32", 8, fl_ENABLE32},
    {"EQ", 2, fl_EQ},
    {"EQ.A", 4, fl_EQ_A},
    {"EQ.B", 4, fl_EQ_B},
    {"EQ.H", 4, fl_EQ_H},
    {"EQ.W", 4, fl_EQ_W},
    {"EQ16", 4, fl_EQ16},
    {"EQ32", 4, fl_EQ32},
    {"EQ32.A", 6, fl_EQ32_A},
    {"EQ32.B", 6, fl_EQ32_B},
    {"EQ32.H", 6, fl_EQ32_H},
    {"EQ32.W", 6, fl_EQ32_W},
    {"EQANY.B", 7, fl_EQANY_B},
    {"EQANY.H", 7, fl_EQANY_H},
    {"EQANY32.B", 9, fl_EQANY32_B},
    {"EQANY32.H", 9, fl_EQANY32_H},
    {"EQZ.A", 5, fl_EQZ_A},
    {"EQZ32.A", 7, fl_EQZ32_A},
    {"EXTR", 4, fl_EXTR},
    {"EXTR.U", 6, fl_EXTR_U},
    {"EXTR32", 6, fl_EXTR32},
    {"EXTR32.U", 8, fl_EXTR32_U},
    {"FTOI", 4, fl_FTOI},
    {"FTOI32", 6, fl_FTOI32},
    {"FTOQ31", 6, fl_FTOQ31},
    {"FTOQ3132", 8, fl_FTOQ3132},
    {"FTOU", 4, fl_FTOU},
    {"FTOU32", 6, fl_FTOU32},
    {"GE", 2, fl_GE},
    {"GE.A", 4, fl_GE_A},
    {"GE.U", 4, fl_GE_U},
    {"GE32", 4, fl_GE32},
    {"GE32.A", 6, fl_GE32_A},
    {"GE32.U", 6, fl_GE32_U},
    {"IMASK", 5, fl_IMASK},
    {"IMASK32", 7, fl_IMASK32},
    {"INS.T", 5, fl_INS_T},
    {"INS32.T", 7, fl_INS32_T},
    {"INSERT", 6, fl_INSERT},
    {"INSERT32", 8, fl_INSERT32},
    {"INSN.T", 6, fl_INSN_T},
    {"INSN32.T", 8, fl_INSN32_T},
    {"ISYNC", 5, fl_ISYNC},
    {"ISYNC32", 7, fl_ISYNC32},
    {"ITOF", 4, fl_ITOF},
    {"ITOF32", 6, fl_ITOF32},
    {"IXMAX", 5, fl_IXMAX},
    {"IXMAX.U", 7, fl_IXMAX_U},
    {"IXMAX32", 7, fl_IXMAX32},
    {"IXMAX32.U", 9, fl_IXMAX32_U},
    {"IXMIN", 5, fl_IXMIN},
    {"IXMIN.U", 7, fl_IXMIN_U},
    {"IXMIN32", 7, fl_IXMIN32},
    {"IXMIN32.U", 9, fl_IXMIN32_U},
    {"J", 1, fl_J},
    {"J16", 3, fl_J16},
    {"J32", 3, fl_J32},
    {"JA", 2, fl_JA},
    {"JA32", 4, fl_JA32},
    {"JEQ", 3, fl_JEQ},
    {"JEQ.A", 5, fl_JEQ_A},
    {"JEQ16", 5, fl_JEQ16},
    {"JEQ32", 5, fl_JEQ32},
    {"JEQ32.A", 7, fl_JEQ32_A},
    {"JG", 2, fl_JG},
    {"JG32", 4, fl_JG32},
    {"JGE", 3, fl_JGE},
    {"JGE.U", 5, fl_JGE_U},
    {"JGE16", 5, fl_JGE16},
    {"JGE32", 5, fl_JGE32},
    {"JGE32.U", 7, fl_JGE32_U},
    {"JGEZ", 4, fl_JGEZ},
    {"JGEZ16", 6, fl_JGEZ16},
    {"JGTZ", 4, fl_JGTZ},
    {"JGTZ16", 6, fl_JGTZ16},
    {"JI", 2, fl_JI},
    {"JI16", 4, fl_JI16},
    {"JI32", 4, fl_JI32},
    {"JL", 2, fl_JL},
    {"JL32", 4, fl_JL32},
    {"JLA", 3, fl_JLA},
    {"JLA32", 5, fl_JLA32},
    {"JLEZ", 4, fl_JLEZ},
    {"JLEZ16", 6, fl_JLEZ16},
    {"JLG", 3, fl_JLG},
    {"JLG32", 5, fl_JLG32},
    {"JLI", 3, fl_JLI},
    {"JLI32", 5, fl_JLI32},
    {"JLT", 3, fl_JLT},
    {"JLT.U", 5, fl_JLT_U},
    {"JLT16", 5, fl_JLT16},
    {"JLT32", 5, fl_JLT32},
    {"JLT32.U", 7, fl_JLT32_U},
    {"JLTZ", 4, fl_JLTZ},
    {"JLTZ16", 6, fl_JLTZ16},
    {"JNE", 3, fl_JNE},
    {"JNE.A", 5, fl_JNE_A},
    {"JNE16", 5, fl_JNE16},
    {"JNE32", 5, fl_JNE32},
    {"JNE32.A", 7, fl_JNE32_A},
    {"JNED", 4, fl_JNED},
    {"JNED32", 6, fl_JNED32},
    {"JNEI", 4, fl_JNEI},
    {"JNEI32", 6, fl_JNEI32},
    {"JNZ", 3, fl_JNZ},
    {"JNZ.A", 5, fl_JNZ_A},
    {"JNZ.T", 5, fl_JNZ_T},
    {"JNZ16", 5, fl_JNZ16},
    {"JNZ16.A", 7, fl_JNZ16_A},
    {"JNZ16.T", 7, fl_JNZ16_T},
    {"JNZ32.A", 7, fl_JNZ32_A},
    {"JNZ32.T", 7, fl_JNZ32_T},
    {"JZ", 2, fl_JZ},
    {"JZ.A", 4, fl_JZ_A},
    {"JZ.T", 4, fl_JZ_T},
    {"JZ16", 4, fl_JZ16},
    {"JZ16.A", 6, fl_JZ16_A},
    {"JZ16.T", 6, fl_JZ16_T},
    {"JZ32.A", 6, fl_JZ32_A},
    {"JZ32.T", 6, fl_JZ32_T},
    {"LD.A", 4, fl_LD_A},
    {"LD.B", 4, fl_LD_B},
    {"LD.BU", 5, fl_LD_BU},
    {"LD.D", 4, fl_LD_D},
    {"LD.DA", 5, fl_LD_DA},
    {"LD.H", 4, fl_LD_H},
    {"LD.HU", 5, fl_LD_HU},
    {"LD.Q", 4, fl_LD_Q},
    {"LD.W", 4, fl_LD_W},
    {"LD16.A", 6, fl_LD16_A},
    {"LD16.BU", 7, fl_LD16_BU},
    {"LD16.H", 6, fl_LD16_H},
    {"LD16.W", 6, fl_LD16_W},
    {"LD32.A", 6, fl_LD32_A},
    {"LD32.B", 6, fl_LD32_B},
    {"LD32.BU", 7, fl_LD32_BU},
    {"LD32.D", 6, fl_LD32_D},
    {"LD32.DA", 7, fl_LD32_DA},
    {"LD32.H", 6, fl_LD32_H},
    {"LD32.HU", 7, fl_LD32_HU},
    {"LD32.Q", 6, fl_LD32_Q},
    {"LD32.W", 6, fl_LD32_W},
    {"LDLCX", 5, fl_LDLCX},
    {"LDLCX32", 7, fl_LDLCX32},
    {"LDMST", 5, fl_LDMST},
    {"LDMST32", 7, fl_LDMST32},
    {"LDUCX", 5, fl_LDUCX},
    {"LDUCX32", 7, fl_LDUCX32},
    {"LEA", 3, fl_LEA},
    {"LEA32", 5, fl_LEA32},
    {"LOOP", 4, fl_LOOP},
    {"LOOP16", 6, fl_LOOP16},
    {"LOOP32", 6, fl_LOOP32},
    {"LOOPU", 5, fl_LOOPU},
    {"LOOPU32", 7, fl_LOOPU32},
    {"LT", 2, fl_LT},
    {"LT.A", 4, fl_LT_A},
    {"LT.B", 4, fl_LT_B},
    {"LT.BU", 5, fl_LT_BU},
    {"LT.H", 4, fl_LT_H},
    {"LT.HU", 5, fl_LT_HU},
    {"LT.U", 4, fl_LT_U},
    {"LT.W", 4, fl_LT_W},
    {"LT.WU", 5, fl_LT_WU},
    {"LT16", 4, fl_LT16},
    {"LT32", 4, fl_LT32},
    {"LT32.A", 6, fl_LT32_A},
    {"LT32.B", 6, fl_LT32_B},
    {"LT32.BU", 7, fl_LT32_BU},
    {"LT32.H", 6, fl_LT32_H},
    {"LT32.HU", 7, fl_LT32_HU},
    {"LT32.U", 6, fl_LT32_U},
    {"LT32.W", 6, fl_LT32_W},
    {"LT32.WU", 7, fl_LT32_WU},
    {"MADD", 4, fl_MADD},
    {"MADD.F", 6, fl_MADD_F},
    {"MADD.H", 6, fl_MADD_H},
    {"MADD.Q", 6, fl_MADD_Q},
    {"MADD.U", 6, fl_MADD_U},
    {"MADD32", 6, fl_MADD32},
    {"MADD32.F", 8, fl_MADD32_F},
    {"MADD32.H", 8, fl_MADD32_H},
    {"MADD32.Q", 8, fl_MADD32_Q},
    {"MADD32.U", 8, fl_MADD32_U},
    {"MADDM.H", 7, fl_MADDM_H},
    {"MADDM32.H", 9, fl_MADDM32_H},
    {"MADDMS.H", 8, fl_MADDMS_H},
    {"MADDMS32.H", 10, fl_MADDMS32_H},
    {"MADDR.H", 7, fl_MADDR_H},
    {"MADDR.Q", 7, fl_MADDR_Q},
    {"MADDR32.H", 9, fl_MADDR32_H},
    {"MADDR32.Q", 9, fl_MADDR32_Q},
    {"MADDRS.H", 8, fl_MADDRS_H},
    {"MADDRS.Q", 8, fl_MADDRS_Q},
    {"MADDRS32.H", 10, fl_MADDRS32_H},
    {"MADDRS32.Q", 10, fl_MADDRS32_Q},
    {"MADDS", 5, fl_MADDS},
    {"MADDS.H", 7, fl_MADDS_H},
    {"MADDS.Q", 7, fl_MADDS_Q},
    {"MADDS.U", 7, fl_MADDS_U},
    {"MADDS32", 7, fl_MADDS32},
    {"MADDS32.H", 9, fl_MADDS32_H},
    {"MADDS32.Q", 9, fl_MADDS32_Q},
    {"MADDS32.U", 9, fl_MADDS32_U},
    {"MADDSU.H", 8, fl_MADDSU_H},
    {"MADDSU32.H", 10, fl_MADDSU32_H},
    {"MADDSUM.H", 9, fl_MADDSUM_H},
    {"MADDSUM32.H", 11, fl_MADDSUM32_H},
    {"MADDSUMS.H", 10, fl_MADDSUMS_H},
    {"MADDSUMS32.H", 12, fl_MADDSUMS32_H},
    {"MADDSUR.H", 9, fl_MADDSUR_H},
    {"MADDSUR32.H", 11, fl_MADDSUR32_H},
    {"MADDSURS.H", 10, fl_MADDSURS_H},
    {"MADDSURS32.H", 12, fl_MADDSURS32_H},
    {"MADDSUS.H", 9, fl_MADDSUS_H},
    {"MADDSUS32.H", 11, fl_MADDSUS32_H},
    {"MAX", 3, fl_MAX},
    {"MAX.B", 5, fl_MAX_B},
    {"MAX.BU", 6, fl_MAX_BU},
    {"MAX.H", 5, fl_MAX_H},
    {"MAX.HU", 6, fl_MAX_HU},
    {"MAX.U", 5, fl_MAX_U},
    {"MAX32", 5, fl_MAX32},
    {"MAX32.B", 7, fl_MAX32_B},
    {"MAX32.BU", 8, fl_MAX32_BU},
    {"MAX32.H", 7, fl_MAX32_H},
    {"MAX32.HU", 8, fl_MAX32_HU},
    {"MAX32.U", 7, fl_MAX32_U},
    {"MFCR", 4, fl_MFCR},
    {"MFCR32", 6, fl_MFCR32},
    {"MIN", 3, fl_MIN},
    {"MIN.B", 5, fl_MIN_B},
    {"MIN.BU", 6, fl_MIN_BU},
    {"MIN.H", 5, fl_MIN_H},
    {"MIN.HU", 6, fl_MIN_HU},
    {"MIN.U", 5, fl_MIN_U},
    {"MIN32", 5, fl_MIN32},
    {"MIN32.B", 7, fl_MIN32_B},
    {"MIN32.BU", 8, fl_MIN32_BU},
    {"MIN32.H", 7, fl_MIN32_H},
    {"MIN32.HU", 8, fl_MIN32_HU},
    {"MIN32.U", 7, fl_MIN32_U},
    {"MOV", 3, fl_MOV},
    {"MOV.A", 5, fl_MOV_A},
    {"MOV.AA", 6, fl_MOV_AA},
    {"MOV.D", 5, fl_MOV_D},
    {"MOV.U", 5, fl_MOV_U},
    {"MOV16", 5, fl_MOV16},
    {"MOV16.A", 7, fl_MOV16_A},
    {"MOV16.AA", 8, fl_MOV16_AA},
    {"MOV16.D", 7, fl_MOV16_D},
    {"MOV32", 5, fl_MOV32},
    {"MOV32.A", 7, fl_MOV32_A},
    {"MOV32.AA", 8, fl_MOV32_AA},
    {"MOV32.D", 7, fl_MOV32_D},
    {"MOV32.U", 7, fl_MOV32_U},
    {"MOVH", 4, fl_MOVH},
    {"MOVH.A", 6, fl_MOVH_A},
    {"MOVH32", 6, fl_MOVH32},
    {"MOVH32.A", 8, fl_MOVH32_A},
    {"MSUB", 4, fl_MSUB},
    {"MSUB.F", 6, fl_MSUB_F},
    {"MSUB.H", 6, fl_MSUB_H},
    {"MSUB.Q", 6, fl_MSUB_Q},
    {"MSUB.U", 6, fl_MSUB_U},
    {"MSUB32", 6, fl_MSUB32},
    {"MSUB32.F", 8, fl_MSUB32_F},
    {"MSUB32.H", 8, fl_MSUB32_H},
    {"MSUB32.Q", 8, fl_MSUB32_Q},
    {"MSUB32.U", 8, fl_MSUB32_U},
    {"MSUBAD.H", 8, fl_MSUBAD_H},
    {"MSUBAD32.H", 10, fl_MSUBAD32_H},
    {"MSUBADM.H", 9, fl_MSUBADM_H},
    {"MSUBADM32.H", 11, fl_MSUBADM32_H},
    {"MSUBADMS.H", 10, fl_MSUBADMS_H},
    {"MSUBADMS32.H", 12, fl_MSUBADMS32_H},
    {"MSUBADR.H", 9, fl_MSUBADR_H},
    {"MSUBADR32.H", 11, fl_MSUBADR32_H},
    {"MSUBADRS.H", 10, fl_MSUBADRS_H},
    {"MSUBADRS32.H", 12, fl_MSUBADRS32_H},
    {"MSUBADS.H", 9, fl_MSUBADS_H},
    {"MSUBADS32.H", 11, fl_MSUBADS32_H},
    {"MSUBM.H", 7, fl_MSUBM_H},
    {"MSUBM32.H", 9, fl_MSUBM32_H},
    {"MSUBMS.H", 8, fl_MSUBMS_H},
    {"MSUBMS32.H", 10, fl_MSUBMS32_H},
    {"MSUBR.H", 7, fl_MSUBR_H},
    {"MSUBR.Q", 7, fl_MSUBR_Q},
    {"MSUBR32.H", 9, fl_MSUBR32_H},
    {"MSUBR32.Q", 9, fl_MSUBR32_Q},
    {"MSUBRS.H", 8, fl_MSUBRS_H},
    {"MSUBRS.Q", 8, fl_MSUBRS_Q},
    {"MSUBRS32.H", 10, fl_MSUBRS32_H},
    {"MSUBRS32.Q", 10, fl_MSUBRS32_Q},
    {"MSUBS", 5, fl_MSUBS},
    {"MSUBS.H", 7, fl_MSUBS_H},
    {"MSUBS.Q", 7, fl_MSUBS_Q},
    {"MSUBS.U", 7, fl_MSUBS_U},
    {"MSUBS32", 7, fl_MSUBS32},
    {"MSUBS32.H", 9, fl_MSUBS32_H},
    {"MSUBS32.Q", 9, fl_MSUBS32_Q},
    {"MSUBS32.U", 9, fl_MSUBS32_U},
    {"MTCR", 4, fl_MTCR},
    {"MTCR32", 6, fl_MTCR32},
    {"MUL", 3, fl_MUL},
    {"MUL.F", 5, fl_MUL_F},
    {"MUL.H", 5, fl_MUL_H},
    {"MUL.Q", 5, fl_MUL_Q},
    {"MUL.U", 5, fl_MUL_U},
    {"MUL16", 5, fl_MUL16},
    {"MUL32", 5, fl_MUL32},
    {"MUL32.F", 7, fl_MUL32_F},
    {"MUL32.H", 7, fl_MUL32_H},
    {"MUL32.Q", 7, fl_MUL32_Q},
    {"MUL32.U", 7, fl_MUL32_U},
    {"MULM.H", 6, fl_MULM_H},
    {"MULM32.H", 8, fl_MULM32_H},
    {"MULMS.H", 7, fl_MULMS_H},
    {"MULMS32.H", 9, fl_MULMS32_H},
    {"MULR.H", 6, fl_MULR_H},
    {"MULR.Q", 6, fl_MULR_Q},
    {"MULR32.H", 8, fl_MULR32_H},
    {"MULR32.Q", 8, fl_MULR32_Q},
    {"MULS", 4, fl_MULS},
    {"MULS.U", 6, fl_MULS_U},
    {"MULS32", 6, fl_MULS32},
    {"MULS32.U", 8, fl_MULS32_U},
    {"NAND", 4, fl_NAND},
    {"NAND.T", 6, fl_NAND_T},
    {"NAND32", 6, fl_NAND32},
    {"NAND32.T", 8, fl_NAND32_T},
    {"NE", 2, fl_NE},
    {"NE.A", 4, fl_NE_A},
    {"NE32", 4, fl_NE32},
    {"NE32.A", 6, fl_NE32_A},
    {"NEZ.A", 5, fl_NEZ_A},
    {"NEZ32.A", 7, fl_NEZ32_A},
    {"NOP", 3, fl_NOP},
    {"NOP16", 5, fl_NOP16},
    {"NOP32", 5, fl_NOP32},
    {"NOR", 3, fl_NOR},
    {"NOR.T", 5, fl_NOR_T},
    {"NOR16", 5, fl_NOR16},
    {"NOR32", 5, fl_NOR32},
    {"NOR32.T", 7, fl_NOR32_T},
    {"OR", 2, fl_OR},
    {"OR.AND.T", 8, fl_OR_AND_T},
    {"OR.AND32.T", 10, fl_OR_AND32_T},
    {"OR.ANDN.T", 9, fl_OR_ANDN_T},
    {"OR.ANDN32.T", 11, fl_OR_ANDN32_T},
    {"OR.EQ", 5, fl_OR_EQ},
    {"OR.GE", 5, fl_OR_GE},
    {"OR.GE.U", 7, fl_OR_GE_U},
    {"OR.GE32.U", 9, fl_OR_GE32_U},
    {"OR.LT", 5, fl_OR_LT},
    {"OR.LT.U", 7, fl_OR_LT_U},
    {"OR.LT32.U", 9, fl_OR_LT32_U},
    {"OR.NE", 5, fl_OR_NE},
    {"OR.NOR.T", 8, fl_OR_NOR_T},
    {"OR.NOR32.T", 10, fl_OR_NOR32_T},
    {"OR.OR.T", 7, fl_OR_OR_T},
    {"OR.OR32.T", 9, fl_OR_OR32_T},
    {"OR.T", 4, fl_OR_T},
    {"OR16", 4, fl_OR16},
    {"OR32", 4, fl_OR32},
    {"OR32.EQ", 7, fl_OR32_EQ},
    {"OR32.GE", 7, fl_OR32_GE},
    {"OR32.LT", 7, fl_OR32_LT},
    {"OR32.NE", 7, fl_OR32_NE},
    {"OR32.T", 6, fl_OR32_T},
    {"ORN", 3, fl_ORN},
    {"ORN.T", 5, fl_ORN_T},
    {"ORN32", 5, fl_ORN32},
    {"ORN32.T", 7, fl_ORN32_T},
    {"PACK", 4, fl_PACK},
    {"PACK32", 6, fl_PACK32},
    {"PARITY", 6, fl_PARITY},
    {"PARITY32", 8, fl_PARITY32},
    {"Q31TOF", 6, fl_Q31TOF},
    {"Q31TOF32", 8, fl_Q31TOF32},
    {"QSEED.F", 7, fl_QSEED_F},
    {"QSEED32.F", 9, fl_QSEED32_F},
    {"RET", 3, fl_RET},
    {"RET16", 5, fl_RET16},
    {"RET32", 5, fl_RET32},
    {"RFE", 3, fl_RFE},
    {"RFE16", 5, fl_RFE16},
    {"RFE32", 5, fl_RFE32},
    {"RFM", 3, fl_RFM},
    {"RFM32", 5, fl_RFM32},
    {"RSLCX", 5, fl_RSLCX},
    {"RSLCX32", 7, fl_RSLCX32},
    {"RSTV", 4, fl_RSTV},
    {"RSTV32", 6, fl_RSTV32},
    {"RSUB", 4, fl_RSUB},
    {"RSUB16", 6, fl_RSUB16},
    {"RSUB32", 6, fl_RSUB32},
    {"RSUBS", 5, fl_RSUBS},
    {"RSUBS.U", 7, fl_RSUBS_U},
    {"RSUBS32", 7, fl_RSUBS32},
    {"RSUBS32.U", 9, fl_RSUBS32_U},
    {"SAT.B", 5, fl_SAT_B},
    {"SAT.BU", 6, fl_SAT_BU},
    {"SAT.H", 5, fl_SAT_H},
    {"SAT.HU", 6, fl_SAT_HU},
    {"SAT16.B", 7, fl_SAT16_B},
    {"SAT16.BU", 8, fl_SAT16_BU},
    {"SAT16.H", 7, fl_SAT16_H},
    {"SAT16.HU", 8, fl_SAT16_HU},
    {"SAT32.B", 7, fl_SAT32_B},
    {"SAT32.BU", 8, fl_SAT32_BU},
    {"SAT32.H", 7, fl_SAT32_H},
    {"SAT32.HU", 8, fl_SAT32_HU},
    {"SEL", 3, fl_SEL},
    {"SEL32", 5, fl_SEL32},
    {"SELN", 4, fl_SELN},
    {"SELN32", 6, fl_SELN32},
    {"SH", 2, fl_SH},
    {"SH.AND.T", 8, fl_SH_AND_T},
    {"SH.AND32.T", 10, fl_SH_AND32_T},
    {"SH.ANDN.T", 9, fl_SH_ANDN_T},
    {"SH.ANDN32.T", 11, fl_SH_ANDN32_T},
    {"SH.EQ", 5, fl_SH_EQ},
    {"SH.GE", 5, fl_SH_GE},
    {"SH.GE.U", 7, fl_SH_GE_U},
    {"SH.GE32.U", 9, fl_SH_GE32_U},
    {"SH.H", 4, fl_SH_H},
    {"SH.LT", 5, fl_SH_LT},
    {"SH.LT.U", 7, fl_SH_LT_U},
    {"SH.LT32.U", 9, fl_SH_LT32_U},
    {"SH.NAND.T", 9, fl_SH_NAND_T},
    {"SH.NAND32.T", 11, fl_SH_NAND32_T},
    {"SH.NE", 5, fl_SH_NE},
    {"SH.NOR.T", 8, fl_SH_NOR_T},
    {"SH.NOR32.T", 10, fl_SH_NOR32_T},
    {"SH.OR.T", 7, fl_SH_OR_T},
    {"SH.OR32.T", 9, fl_SH_OR32_T},
    {"SH.ORN.T", 8, fl_SH_ORN_T},
    {"SH.ORN32.T", 10, fl_SH_ORN32_T},
    {"SH.XNOR.T", 9, fl_SH_XNOR_T},
    {"SH.XNOR32.T", 11, fl_SH_XNOR32_T},
    {"SH.XOR.T", 8, fl_SH_XOR_T},
    {"SH.XOR32.T", 10, fl_SH_XOR32_T},
    {"SH16", 4, fl_SH16},
    {"SH32", 4, fl_SH32},
    {"SH32.EQ", 7, fl_SH32_EQ},
    {"SH32.GE", 7, fl_SH32_GE},
    {"SH32.H", 6, fl_SH32_H},
    {"SH32.LT", 7, fl_SH32_LT},
    {"SH32.NE", 7, fl_SH32_NE},
    {"SHA", 3, fl_SHA},
    {"SHA.H", 5, fl_SHA_H},
    {"SHA16", 5, fl_SHA16},
    {"SHA32", 5, fl_SHA32},
    {"SHA32.H", 7, fl_SHA32_H},
    {"SHAS", 4, fl_SHAS},
    {"SHAS32", 6, fl_SHAS32},
    {"ST.A", 4, fl_ST_A},
    {"ST.B", 4, fl_ST_B},
    {"ST.D", 4, fl_ST_D},
    {"ST.DA", 5, fl_ST_DA},
    {"ST.H", 4, fl_ST_H},
    {"ST.Q", 4, fl_ST_Q},
    {"ST.T", 4, fl_ST_T},
    {"ST.W", 4, fl_ST_W},
    {"ST16.A", 6, fl_ST16_A},
    {"ST16.B", 6, fl_ST16_B},
    {"ST16.H", 6, fl_ST16_H},
    {"ST16.W", 6, fl_ST16_W},
    {"ST32.A", 6, fl_ST32_A},
    {"ST32.B", 6, fl_ST32_B},
    {"ST32.D", 6, fl_ST32_D},
    {"ST32.DA", 7, fl_ST32_DA},
    {"ST32.H", 6, fl_ST32_H},
    {"ST32.Q", 6, fl_ST32_Q},
    {"ST32.T", 6, fl_ST32_T},
    {"ST32.W", 6, fl_ST32_W},
    {"STLCX", 5, fl_STLCX},
    {"STLCX32", 7, fl_STLCX32},
    {"STUCX", 5, fl_STUCX},
    {"STUCX32", 7, fl_STUCX32},
    {"SUB", 3, fl_SUB},
    {"SUB.A", 5, fl_SUB_A},
    {"SUB.B", 5, fl_SUB_B},
    {"SUB.F", 5, fl_SUB_F},
    {"SUB.H", 5, fl_SUB_H},
    {"SUB16", 5, fl_SUB16},
    {"SUB16.A", 7, fl_SUB16_A},
    {"SUB32", 5, fl_SUB32},
    {"SUB32.A", 7, fl_SUB32_A},
    {"SUB32.B", 7, fl_SUB32_B},
    {"SUB32.F", 7, fl_SUB32_F},
    {"SUB32.H", 7, fl_SUB32_H},
    {"SUBC", 4, fl_SUBC},
    {"SUBC32", 6, fl_SUBC32},
    {"SUBS", 4, fl_SUBS},
    {"SUBS.H", 6, fl_SUBS_H},
    {"SUBS.HU", 7, fl_SUBS_HU},
    {"SUBS.U", 6, fl_SUBS_U},
    {"SUBS16", 6, fl_SUBS16},
    {"SUBS32", 6, fl_SUBS32},
    {"SUBS32.H", 8, fl_SUBS32_H},
    {"SUBS32.HU", 9, fl_SUBS32_HU},
    {"SUBS32.U", 8, fl_SUBS32_U},
    {"SUBX", 4, fl_SUBX},
    {"SUBX32", 6, fl_SUBX32},
    {"SVLCX", 5, fl_SVLCX},
    {"SVLCX32", 7, fl_SVLCX32},
    {"SWAP.W", 6, fl_SWAP_W},
    {"SWAP32.W", 8, fl_SWAP32_W},
    {"SYSCALL", 7, fl_SYSCALL},
    {"SYSCALL32", 9, fl_SYSCALL32},
    {"TLBDEMAP", 8, fl_TLBDEMAP},
    {"TLBDEMAP32", 10, fl_TLBDEMAP32},
    {"TLBFLUSH.A", 10, fl_TLBFLUSH_A},
    {"TLBFLUSH.B", 10, fl_TLBFLUSH_B},
    {"TLBFLUSH32.A", 12, fl_TLBFLUSH32_A},
    {"TLBFLUSH32.B", 12, fl_TLBFLUSH32_B},
    {"TLBMAP", 6, fl_TLBMAP},
    {"TLBMAP32", 8, fl_TLBMAP32},
    {"TLBPROBE.A", 10, fl_TLBPROBE_A},
    {"TLBPROBE.I", 10, fl_TLBPROBE_I},
    {"TLBPROBE32.A", 12, fl_TLBPROBE32_A},
    {"TLBPROBE32.I", 12, fl_TLBPROBE32_I},
    {"TRAPSV", 6, fl_TRAPSV},
    {"TRAPSV32", 8, fl_TRAPSV32},
    {"TRAPV", 5, fl_TRAPV},
    {"TRAPV32", 7, fl_TRAPV32},
    {"UNPACK", 6, fl_UNPACK},
    {"UNPACK32", 8, fl_UNPACK32},
    {"UPDFL", 5, fl_UPDFL},
    {"UPDFL32", 7, fl_UPDFL32},
    {"UTOF", 4, fl_UTOF},
    {"UTOF32", 6, fl_UTOF32},
    {"XNOR", 4, fl_XNOR},
    {"XNOR.T", 6, fl_XNOR_T},
    {"XNOR32", 6, fl_XNOR32},
    {"XNOR32.T", 8, fl_XNOR32_T},
    {"XOR", 3, fl_XOR},
    {"XOR.EQ", 6, fl_XOR_EQ},
    {"XOR.GE", 6, fl_XOR_GE},
    {"XOR.GE.U", 8, fl_XOR_GE_U},
    {"XOR.GE32.U", 10, fl_XOR_GE32_U},
    {"XOR.LT", 6, fl_XOR_LT},
    {"XOR.LT.U", 8, fl_XOR_LT_U},
    {"XOR.LT32.U", 10, fl_XOR_LT32_U},
    {"XOR.NE", 6, fl_XOR_NE},
    {"XOR.T", 5, fl_XOR_T},
    {"XOR16", 5, fl_XOR16},
    {"XOR32", 5, fl_XOR32},
    {"XOR32.EQ", 8, fl_XOR32_EQ},
    {"XOR32.GE", 8, fl_XOR32_GE},
    {"XOR32.LT", 8, fl_XOR32_LT},
    {"XOR32.NE", 8, fl_XOR32_NE},
    {"XOR32.T", 7, fl_XOR32_T},
    {nullptr, 0, nullptr}};
// clang-format on
