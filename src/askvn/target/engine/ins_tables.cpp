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
static const ATTR_ROW ak_0[] = {{0, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_1[] = {{1, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_7[] = {{7, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_8[] = {{8, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_9[] = {{9, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_81[] = {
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
static const ENC_FIELD fld_10[] = {{8, 8, 20}, {8, 0, 0}};
static const ENC_PLACEMENT plc_10 = {nullptr, 2, fld_10};
static const ENC_FIELD fld_11[] = {{4, 0, 28}};
static const ENC_PLACEMENT plc_11 = {nullptr, 1, fld_11};
static const SYNTAX_NODE graph_82[] = {
    {4, rows_81, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_83 = {graph_82, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_61[] = {{61, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_62[] = {{62, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_63[] = {{63, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_64[] = {{64, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_65[] = {{65, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_66[] = {{66, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_296[] = {{296, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_310[] = {{310, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_311[] = {{311, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_312[] = {{312, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_313[] = {{313, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_84[] = {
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
static const SYNTAX_NODE graph_85[] = {
    {4, rows_84, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_86 = {graph_85, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_14[] = {{14, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_16[] = {{16, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_17[] = {{17, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_22[] = {{22, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_26[] = {{26, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_27[] = {{27, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_29[] = {{29, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_43[] = {{43, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_270[] = {{270, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_277[] = {{277, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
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
static const CLASS_ROW rows_87[] = {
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
static const SYNTAX_NODE graph_88[] = {
    {4, rows_87, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_89 = {graph_88, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_306[] = {{306, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_90[] = {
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
static const OPND_ITEM items_91[] = {{18, 0, 0, nullptr}, {16, -256, 255, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_12[] = {{9, 0, 12}};
static const ENC_PLACEMENT plc_12 = {nullptr, 1, fld_12};
static const SYNTAX_NODE graph_92[] = {
    {4, rows_90, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_91, 0, -1, &plc_12, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_93 = {graph_92, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_15[] = {{15, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_359[] = {{359, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_94[] = {
    {1, "add.f", VT_CONST, 0x6b, 25, 0, 0, 0, 0, -1, ak_15},
    {1, "add32.f", VT_CONST, 0x6b, 25, 0, 0, 0, 0, -1, ak_15},
    {1, "sub.f", VT_CONST, 0x16b, 25, 0, 0, 0, 0, -1, ak_359},
    {1, "sub32.f", VT_CONST, 0x16b, 25, 0, 0, 0, 0, -1, ak_359},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_95[] = {
    {4, rows_94, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_96[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_97 = {graph_95, 32, opc_zero, 1, kvn_cond_fpu_4, cond_96, 0, 0, -1};
static const ATTR_ROW ak_71[] = {{71, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_78[] = {{78, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_102[] = {{102, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_259[] = {{259, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_297[] = {{297, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_98[] = {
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
static const SYNTAX_NODE graph_99[] = {
    {4, rows_98, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_100[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_101 = {graph_99, 32, opc_zero, 1, kvn_cond_fpu_2, cond_100, 0, 0, -1};
static const ATTR_ROW ak_101[] = {{101, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_103[] = {{103, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_112[] = {{112, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_298[] = {{298, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_382[] = {{382, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_102[] = {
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
static const SYNTAX_NODE graph_103[] = {
    {4, rows_102, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_104[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_105 = {graph_103, 32, opc_zero, 1, kvn_cond_fpu_1, cond_104, 0, 0, -1};
static const ATTR_ROW ak_381[] = {{381, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_106[] = {
    {1, "updfl", VT_CONST, 0xc4b, 25, 0, 0, 0, 0, -1, ak_381},
    {1, "updfl32", VT_CONST, 0xc4b, 25, 0, 0, 0, 0, -1, ak_381},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_107[] = {
    {4, rows_106, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_108[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_109 = {graph_107, 32, opc_zero, 1, kvn_cond_fpu_3, cond_108, 0, 0, -1};
static const ATTR_ROW ak_192[] = {{192, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_237[] = {{237, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_110[] = {
    {1, "madd.f", VT_CONST, 0x66b, 25, 0, 0, 0, 0, -1, ak_192},
    {1, "madd32.f", VT_CONST, 0x66b, 25, 0, 0, 0, 0, -1, ak_192},
    {1, "msub.f", VT_CONST, 0x76b, 25, 0, 0, 0, 0, -1, ak_237},
    {1, "msub32.f", VT_CONST, 0x76b, 25, 0, 0, 0, 0, -1, ak_237},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_13[] = {{4, 0, 24}};
static const ENC_PLACEMENT plc_13 = {nullptr, 1, fld_13};
static const SYNTAX_NODE graph_111[] = {
    {4, rows_110, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_13, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_112[] = {{AK_CONDITION, VT_SLOT, 0, 0, "fpu instructions are not allowed"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_113 = {graph_111, 32, opc_zero, 1, kvn_cond_fpu_5, cond_112, 0, 0, -1};
static const CLASS_ROW rows_114[] = {
    {1, "mov", VT_CONST, 0x3b, 25, 0, 0, 0, 0, -1, ak_225},
    {1, "mov32", VT_CONST, 0x3b, 25, 0, 0, 0, 0, -1, ak_225},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_115[] = {{18, 0, 0, nullptr}, {16, -32768, 32767, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_14[] = {{16, 0, 12}};
static const ENC_PLACEMENT plc_14 = {nullptr, 1, fld_14};
static const SYNTAX_NODE graph_116[] = {
    {4, rows_114, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_115, 0, -1, &plc_14, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_117 = {graph_116, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_229[] = {{229, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_234[] = {{234, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_118[] = {
    {1, "mov.u", VT_CONST, 0xbb, 25, 0, 0, 0, 0, -1, ak_229},
    {1, "mov32.u", VT_CONST, 0xbb, 25, 0, 0, 0, 0, -1, ak_229},
    {1, "movh", VT_CONST, 0xfb, 25, 0, 0, 0, 0, -1, ak_234},
    {1, "movh32", VT_CONST, 0xfb, 25, 0, 0, 0, 0, -1, ak_234},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_119[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_120[] = {
    {4, rows_118, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_119, 0, -1, &plc_14, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_121 = {graph_120, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_235[] = {{235, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_122[] = {
    {1, "movh.a", VT_CONST, 0x91, 25, 0, 0, 0, 0, -1, ak_235},
    {1, "movh32.a", VT_CONST, 0x91, 25, 0, 0, 0, 0, -1, ak_235},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_123[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_124[] = {
    {4, rows_122, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_123, 0, -1, &plc_14, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_125 = {graph_124, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_18[] = {{18, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_19[] = {{19, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_126[] = {
    {1, "addi", VT_CONST, 0x1b, 25, 0, 0, 0, 0, -1, ak_18},
    {1, "addi32", VT_CONST, 0x1b, 25, 0, 0, 0, 0, -1, ak_18},
    {1, "addih", VT_CONST, 0x9b, 25, 0, 0, 0, 0, -1, ak_19},
    {1, "addih32", VT_CONST, 0x9b, 25, 0, 0, 0, 0, -1, ak_19},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_127[] = {{18, 0, 0, nullptr}, {16, -32768, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_128[] = {
    {4, rows_126, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_127, 0, -1, &plc_14, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_129 = {graph_128, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_20[] = {{20, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_130[] = {
    {1, "addih.a", VT_CONST, 0x11, 25, 0, 0, 0, 0, -1, ak_20},
    {1, "addih32.a", VT_CONST, 0x11, 25, 0, 0, 0, 0, -1, ak_20},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_131[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_132[] = {
    {4, rows_130, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_131, 0, -1, &plc_14, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_133 = {graph_132, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_218[] = {{218, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_134[] = {
    {1, "mfcr", VT_CONST, 0x4d, 25, 0, 0, 0, 0, -1, ak_218},
    {1, "mfcr32", VT_CONST, 0x4d, 25, 0, 0, 0, 0, -1, ak_218},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_135[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_136[] = {
    {4, rows_134, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_135, 0, -1, &plc_14, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_137 = {graph_136, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_257[] = {{257, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_138[] = {
    {1, "mtcr", VT_CONST, 0xcd, 25, 0, 0, 0, 0, -1, ak_257},
    {1, "mtcr32", VT_CONST, 0xcd, 25, 0, 0, 0, 0, -1, ak_257},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_139[] = {{18, 0, 0, nullptr}, {16, 0, 65535, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_140[] = {
    {4, rows_138, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_139, 0, -1, &plc_14, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_141 = {graph_140, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_91[] = {{91, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_273[] = {{273, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_182[] = {{182, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_105[] = {{105, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_142[] = {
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
static const SYNTAX_NODE graph_143[] = {
    {4, rows_142, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_144 = {graph_143, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_25[] = {{25, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_145[] = {
    {1, "addsc.a", VT_CONST, 0x6001, 25, 0, 0, 0, 0, -1, ak_24},
    {1, "addsc32.a", VT_CONST, 0x6001, 25, 0, 0, 0, 0, -1, ak_24},
    {1, "addsc.at", VT_CONST, 0x6101, 25, 0, 0, 0, 0, -1, ak_25},
    {1, "addsc32.at", VT_CONST, 0x6101, 25, 0, 0, 0, 0, -1, ak_25},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_146[] = {{18, 0, 0, nullptr}, {16, 0, 3, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_15[] = {{2, 0, 16}};
static const ENC_PLACEMENT plc_15 = {nullptr, 1, fld_15};
static const SYNTAX_NODE graph_147[] = {
    {4, rows_145, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_146, 0, -1, &plc_15, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_148 = {graph_147, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_87[] = {{87, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_88[] = {{88, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_149[] = {
    {1, "dvstep", VT_CONST, 0xf06b, 25, 0, 0, 0, 0, -1, ak_87},
    {1, "dvstep32", VT_CONST, 0xf06b, 25, 0, 0, 0, 0, -1, ak_87},
    {1, "dvstep.u", VT_CONST, 0xf16b, 25, 0, 0, 0, 0, -1, ak_88},
    {1, "dvstep32.u", VT_CONST, 0xf16b, 25, 0, 0, 0, 0, -1, ak_88},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ATTR_ROW ak_405[] = {{405, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_150[] = {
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
static const SYNTAX_NODE graph_151[] = {
    {4, rows_149, 1, -1, &plc_10, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_152 = {graph_151, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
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
static const CLASS_ROW rows_153[] = {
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
static const SYNTAX_NODE graph_154[] = {
    {4, rows_153, 1, -1, &plc_5, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_155 = {graph_154, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_133[] = {{133, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_156[] = {
    {1, "call", VT_CONST, 0x6d, 25, 0, 0, 0, 0, -1, ak_56},
    {1, "call32", VT_CONST, 0x6d, 25, 0, 0, 0, 0, -1, ak_56},
    {1, "j", VT_CONST, 0x1d, 25, 0, 0, 0, 0, -1, ak_117},
    {1, "j32", VT_CONST, 0x1d, 25, 0, 0, 0, 0, -1, ak_117},
    {1, "jl", VT_CONST, 0x5d, 25, 0, 0, 0, 0, -1, ak_133},
    {1, "jl32", VT_CONST, 0x5d, 25, 0, 0, 0, 0, -1, ak_133},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_157[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -16777216, 16777214, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_16[] = {{24, 1, 0}};
static const ENC_PLACEMENT plc_16 = {&chk_1, 1, fld_16};
static const SYNTAX_NODE graph_158[] = {
    {5, items_157, 0, -1, &plc_16, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_159 = {graph_158, 24, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ENC_FIELD fld_17[] = {{8, 16, 8}, {16, 0, 16}};
static const ENC_PLACEMENT plc_17 = {nullptr, 2, fld_17};
static const SYNTAX_NODE graph_160[] = {
    {4, rows_156, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_159, 0, -1, &plc_17, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_161 = {graph_160, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_119[] = {{119, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_134[] = {{134, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_58[] = {{58, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_162[] = {
    {1, "ja", VT_CONST, 0x9d, 25, 0, 0, 0, 0, -1, ak_119},
    {1, "ja32", VT_CONST, 0x9d, 25, 0, 0, 0, 0, -1, ak_119},
    {1, "jla", VT_CONST, 0xdd, 25, 0, 0, 0, 0, -1, ak_134},
    {1, "jla32", VT_CONST, 0xdd, 25, 0, 0, 0, 0, -1, ak_134},
    {1, "calla", VT_CONST, 0x11d, 25, 0, 0, 0, 0, -1, ak_58},
    {1, "calla32", VT_CONST, 0x11d, 25, 0, 0, 0, 0, -1, ak_58},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_163[] = {{18, 0, 0, nullptr}, {15, 0, 536870911, nullptr}, {OI_END, 0, 0, nullptr}};
static const FIELD_CHECK chk_3 = {1, {0xe000001u, 0}, 0, {0x0u, 0}};
static const ENC_FIELD fld_18[] = {{24, 1, 8}};
static const ENC_PLACEMENT plc_18 = {&chk_3, 1, fld_18};
static const SYNTAX_NODE graph_164[] = {
    {4, rows_162, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_163, 0, -1, &plc_18, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_165 = {graph_164, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_59[] = {{59, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_123[] = {{123, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_137[] = {{137, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_166[] = {
    {1, "callg", VT_CONST, 0x5, 25, 0, 0, 0, 0, -1, ak_59},
    {1, "callg32", VT_CONST, 0x5, 25, 0, 0, 0, 0, -1, ak_59},
    {1, "jg", VT_CONST, 0x25, 25, 0, 0, 0, 0, -1, ak_123},
    {1, "jg32", VT_CONST, 0x25, 25, 0, 0, 0, 0, -1, ak_123},
    {1, "jlg", VT_CONST, 0x45, 25, 0, 0, 0, 0, -1, ak_137},
    {1, "jlg32", VT_CONST, 0x45, 25, 0, 0, 0, 0, -1, ak_137},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ENC_FIELD fld_19[] = {{7, 0, 0}};
static const ENC_PLACEMENT plc_19 = {nullptr, 1, fld_19};
static const OPND_ITEM items_167[] = {{19, 1, 0, kvn_fix_call_target}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_20[] = {{25, 0, 7}};
static const ENC_PLACEMENT plc_20 = {nullptr, 1, fld_20};
static const SYNTAX_NODE graph_168[] = {
    {4, rows_166, 1, -1, &plc_19, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_167, 0, -1, &plc_20, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_169 = {graph_168, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_60[] = {{60, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_138[] = {{138, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_170[] = {
    {1, "calli", VT_CONST, 0x2d, 8, 0, 0, 0, 0, -1, ak_60},
    {1, "calli32", VT_CONST, 0x2d, 8, 0, 0, 0, 0, -1, ak_60},
    {1, "ji", VT_CONST, 0x12d, 8, 1, 0, 0, 0, -1, ak_131},
    {1, "ji32", VT_CONST, 0x12d, 8, 1, 0, 0, 0, -1, ak_131},
    {1, "jli", VT_CONST, 0x22d, 8, 2, 0, 0, 0, -1, ak_138},
    {1, "jli32", VT_CONST, 0x22d, 8, 2, 0, 0, 0, -1, ak_138},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const int32_t save_1[] = {VT_SLOT, 1};
static const int32_t save_2[] = {VT_SLOT, 2};
static const SYNTAX_NODE graph_171[] = {
    {4, rows_170, 1, -1, &plc_10, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, save_2, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_172[] = {{AK_CONDITION, VT_SLOT, 0, 0, "CPU functional defect KV112_COR6"}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_173 = {graph_171, 32, opc_zero, 3, kvn_cond_cor6, cond_172, 0, 0, -1};
static const ATTR_ROW ak_124[] = {{124, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_125[] = {{125, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_139[] = {{139, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_140[] = {{140, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_174[] = {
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
static const ENC_FIELD fld_21[] = {{8, 0, 0}, {1, 15, 31}};
static const ENC_PLACEMENT plc_21 = {nullptr, 2, fld_21};
static const OPND_ITEM items_175[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_22[] = {{15, 1, 16}};
static const ENC_PLACEMENT plc_22 = {&chk_1, 1, fld_22};
static const SYNTAX_NODE graph_176[] = {
    {4, rows_174, 1, -1, &plc_21, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_175, 0, -1, &plc_22, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_177 = {graph_176, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_178[] = {
    {1, "jeq", VT_CONST, 0xdf, 25, 0, 0, 0, 0, -1, ak_120},
    {1, "jeq32", VT_CONST, 0xdf, 25, 0, 0, 0, 0, -1, ak_120},
    {1, "jne", VT_CONST, 0x80df, 25, 0, 0, 0, 0, -1, ak_144},
    {1, "jne32", VT_CONST, 0x80df, 25, 0, 0, 0, 0, -1, ak_144},
    {1, "jge", VT_CONST, 0x100df, 25, 0, 0, 0, 0, -1, ak_124},
    {1, "jge32", VT_CONST, 0x100df, 25, 0, 0, 0, 0, -1, ak_124},
    {1, "jlt", VT_CONST, 0x180df, 25, 0, 0, 0, 0, -1, ak_139},
    {1, "jlt32", VT_CONST, 0x180df, 25, 0, 0, 0, 0, -1, ak_139},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_179[] = {{18, 0, 0, nullptr}, {16, -8, 7, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_180[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_181[] = {
    {4, rows_178, 1, -1, &plc_21, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_179, 0, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_180, 0, -1, &plc_22, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_182 = {graph_181, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_156[] = {{156, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_150[] = {{150, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_183[] = {
    {1, "jz.a", VT_CONST, 0xbd, 25, 0, 0, 0, 0, -1, ak_156},
    {1, "jz32.a", VT_CONST, 0xbd, 25, 0, 0, 0, 0, -1, ak_156},
    {1, "jnz.a", VT_CONST, 0x80bd, 25, 0, 0, 0, 0, -1, ak_150},
    {1, "jnz32.a", VT_CONST, 0x80bd, 25, 0, 0, 0, 0, -1, ak_150},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_184[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_185[] = {
    {4, rows_183, 1, -1, &plc_21, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_184, 0, -1, &plc_22, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_186 = {graph_185, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_187[] = {
    {1, "loop", VT_CONST, 0xfd, 25, 0, 0, 0, 0, -1, ak_178},
    {1, "loop32", VT_CONST, 0xfd, 25, 0, 0, 0, 0, -1, ak_178},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_188[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_189[] = {
    {4, rows_187, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_3, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_188, 0, -1, &plc_22, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_190 = {graph_189, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_180[] = {{180, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_191[] = {
    {1, "loopu", VT_CONST, 0x80fd, 25, 0, 0, 0, 0, -1, ak_180},
    {1, "loopu32", VT_CONST, 0x80fd, 25, 0, 0, 0, 0, -1, ak_180},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_192[] = {{17, 0, -1, nullptr}, {18, 0, 0, nullptr}, {15, -32768, 32766, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_193[] = {
    {4, rows_191, 1, -1, &plc_21, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_192, 0, -1, &plc_22, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_194 = {graph_193, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_166[] = {{166, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_171[] = {{171, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_174[] = {{174, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_195[] = {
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
static const ENC_FIELD fld_23[] = {{6, 8, 22}, {8, 0, 0}};
static const ENC_PLACEMENT plc_23 = {nullptr, 2, fld_23};
static const OPND_ITEM items_196[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_24[] = {{10, 0, 4}};
static const ENC_PLACEMENT plc_24 = {nullptr, 1, fld_24};
static const SYNTAX_NODE graph_197[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_196, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_198 = {graph_197, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const ENC_FIELD fld_25[] = {{4, 10, 28}, {10, 0, 12}};
static const ENC_PLACEMENT plc_25 = {nullptr, 2, fld_25};
static const SYNTAX_NODE graph_199[] = {
    {4, rows_195, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_198, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_200[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_201 = {graph_199, 32, opc_zero, 2, kvn_cond_lfi_3, cond_200, 0, 0, -1};
static const CLASS_ROW rows_202[] = {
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
static const OPND_ITEM items_203[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_204[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_203, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_205 = {graph_204, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_206[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_207[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_206, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_208 = {graph_207, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_209[] = {
    {6, &form_205, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_208, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_210[] = {
    {4, rows_202, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_209, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_211[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_212 = {graph_210, 32, opc_zero, 2, kvn_cond_lfi_7, cond_211, 0, 0, -1};
static const CLASS_ROW rows_213[] = {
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
static const OPND_ITEM items_214[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_215[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_214, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW ak_401[] = {{401, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_216 = {graph_215, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_217[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_218[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_217, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_219 = {graph_218, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_220[] = {
    {6, &form_216, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_219, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_221[] = {
    {4, rows_213, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_220, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_222[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_223 = {graph_221, 32, opc_zero, 2, kvn_cond_lfi_8, cond_222, 0, 0, -1};
static const CLASS_ROW rows_224[] = {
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
static const CLASS_ROW rows_225[] = {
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
static const SYNTAX_NODE graph_226[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+r]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW ak_396[] = {{396, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_227 = {graph_226, 14, opc_zero, 0, nullptr, ak_396, 0, 0, -1};
static const SYNTAX_NODE graph_228[] = {
    {4, rows_224, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_227, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_229[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_230 = {graph_228, 32, opc_zero, 2, kvn_cond_lfi_5, cond_229, 0, 0, -1};
static const CLASS_ROW rows_231[] = {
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
static const OPND_ITEM items_232[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const FIELD_CHECK chk_4 = {1, {0xfffc000u, 0}, 0, {0x0u, 0}};
static const ENC_FIELD fld_26[] = {{4, 28, 12}, {6, 0, 16}, {4, 10, 22}, {4, 6, 28}};
static const ENC_PLACEMENT plc_26 = {&chk_4, 4, fld_26};
static const SYNTAX_NODE graph_233[] = {
    {4, rows_231, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_232, 0, -1, &plc_26, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_234[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_235 = {graph_233, 32, opc_zero, 2, kvn_cond_lfi_1, cond_234, 0, 0, -1};
static const ATTR_ROW ak_177[] = {{177, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_236[] = {
    {1, "ld.a", VT_CONST, 0x2609, 25, 0, 0, 0, 0, -1, ak_165},
    {1, "ld32.a", VT_CONST, 0x2609, 25, 0, 0, 0, 0, -1, ak_165},
    {1, "lea", VT_CONST, 0x2849, 25, 0, 0, 0, 0, -1, ak_177},
    {1, "lea32", VT_CONST, 0x2849, 25, 0, 0, 0, 0, -1, ak_177},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_237[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_238[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_237, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_239 = {graph_238, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_240[] = {
    {4, rows_236, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_239, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_241 = {graph_240, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_168[] = {{168, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_242[] = {
    {1, "ld.d", VT_CONST, 0x2509, 25, 0, 0, 0, 0, -1, ak_168},
    {1, "ld32.d", VT_CONST, 0x2509, 25, 0, 0, 0, 0, -1, ak_168},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_243[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_244[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_243, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_245 = {graph_244, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_246[] = {
    {4, rows_242, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_245, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_247 = {graph_246, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_169[] = {{169, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_248[] = {
    {1, "ld.da", VT_CONST, 0x2789, 25, 0, 0, 0, 0, -1, ak_169},
    {1, "ld32.da", VT_CONST, 0x2789, 25, 0, 0, 0, 0, -1, ak_169},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_249[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_250[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_249, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_251 = {graph_250, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_252[] = {
    {4, rows_248, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_2, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_251, 0, -1, &plc_25, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_253 = {graph_252, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_254[] = {
    {1, "st.b", VT_CONST, 0x489, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x489, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_255[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_256[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_255, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_257 = {graph_256, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const ENC_FIELD fld_27[] = {{4, 10, 8}, {10, 0, 12}};
static const ENC_PLACEMENT plc_27 = {nullptr, 2, fld_27};
static const SYNTAX_NODE graph_258[] = {
    {4, rows_254, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_257, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_259 = {graph_258, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_260[] = {
    {1, "st.b", VT_CONST, 0x48a, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48a, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const ATTR_ROW ak_397[] = {{397, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const OPND_ITEM items_261[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_28[] = {{6, 0, 16}, {4, 6, 8}};
static const ENC_PLACEMENT plc_28 = {nullptr, 2, fld_28};
static const SYNTAX_NODE graph_262[] = {
    {4, rows_260, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_261, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_263[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_264 = {graph_262, 32, opc_zero, 2, kvn_cond_cor10_1, cond_263, 0, 0, -1};
static const CLASS_ROW rows_265[] = {
    {1, "st.b", VT_CONST, 0x48b, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48b, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_266[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_267[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_266, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_268 = {graph_267, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_269[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_270[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_269, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_271 = {graph_270, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_272[] = {
    {6, &form_268, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_271, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_273[] = {
    {4, rows_265, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_272, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_274 = {graph_273, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_275[] = {
    {1, "st.b", VT_CONST, 0x48c, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48c, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_276[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_277[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_276, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_278 = {graph_277, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_279[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_280[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_279, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_281 = {graph_280, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_282[] = {
    {6, &form_278, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_281, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_283[] = {
    {4, rows_275, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_282, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_284 = {graph_283, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_285[] = {
    {1, "st.b", VT_CONST, 0x48d, 25, 0, 0, 0, 0, -1, ak_346},
    {1, "st32.b", VT_CONST, 0x48d, 25, 0, 0, 0, 0, -1, ak_346},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_286[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_29[] = {{4, 28, 12}, {6, 0, 16}, {4, 10, 22}, {4, 6, 8}};
static const ENC_PLACEMENT plc_29 = {&chk_4, 4, fld_29};
static const SYNTAX_NODE graph_287[] = {
    {4, rows_285, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_286, 0, -1, &plc_29, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_288 = {graph_287, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_351[] = {{351, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_289[] = {
    {1, "st.h", VT_CONST, 0x589, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x589, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5c9, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5c9, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_290[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_291[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_290, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_292 = {graph_291, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_293[] = {
    {4, rows_289, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_292, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_294 = {graph_293, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_295[] = {
    {1, "st.h", VT_CONST, 0x58a, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58a, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5ca, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5ca, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_296[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_297[] = {
    {4, rows_295, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_296, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_298[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_299 = {graph_297, 32, opc_zero, 2, kvn_cond_cor10_2, cond_298, 0, 0, -1};
static const CLASS_ROW rows_300[] = {
    {1, "st.h", VT_CONST, 0x58b, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58b, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5cb, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5cb, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_301[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_302[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_301, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_303 = {graph_302, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_304[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_305[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_304, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_306 = {graph_305, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_307[] = {
    {6, &form_303, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_306, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_308[] = {
    {4, rows_300, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_307, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_309 = {graph_308, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_310[] = {
    {1, "st.h", VT_CONST, 0x58c, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58c, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5cc, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5cc, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_311[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_312[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_311, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_313 = {graph_312, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_314[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_315[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_314, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_316 = {graph_315, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_317[] = {
    {6, &form_313, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_316, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_318[] = {
    {4, rows_310, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_317, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_319 = {graph_318, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_320[] = {
    {1, "st.h", VT_CONST, 0x58d, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st32.h", VT_CONST, 0x58d, 25, 0, 0, 0, 0, -1, ak_349},
    {1, "st.q", VT_CONST, 0x5cd, 25, 0, 0, 0, 0, -1, ak_351},
    {1, "st32.q", VT_CONST, 0x5cd, 25, 0, 0, 0, 0, -1, ak_351},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_321[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_322[] = {
    {4, rows_320, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_321, 0, -1, &plc_29, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_323 = {graph_322, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_324[] = {
    {1, "st.w", VT_CONST, 0x789, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x789, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_325[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_326[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_325, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_327 = {graph_326, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_328[] = {
    {4, rows_324, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_327, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_329 = {graph_328, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_330[] = {
    {1, "st.w", VT_CONST, 0x78a, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78a, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_331[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_332[] = {
    {4, rows_330, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_331, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_333[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_334 = {graph_332, 32, opc_zero, 2, kvn_cond_cor10_5, cond_333, 0, 0, -1};
static const CLASS_ROW rows_335[] = {
    {1, "st.w", VT_CONST, 0x78b, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78b, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_336[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_337[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_336, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_338 = {graph_337, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_339[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_340[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_339, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_341 = {graph_340, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_342[] = {
    {6, &form_338, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_341, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_343[] = {
    {4, rows_335, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_342, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_344 = {graph_343, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_345[] = {
    {1, "st.w", VT_CONST, 0x78c, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78c, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_346[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_347[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_346, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_348 = {graph_347, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_349[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_350[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_349, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_351 = {graph_350, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_352[] = {
    {6, &form_348, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_351, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_353[] = {
    {4, rows_345, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_352, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_354 = {graph_353, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_355[] = {
    {1, "st.w", VT_CONST, 0x78d, 25, 0, 0, 0, 0, -1, ak_354},
    {1, "st32.w", VT_CONST, 0x78d, 25, 0, 0, 0, 0, -1, ak_354},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_356[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_357[] = {
    {4, rows_355, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_356, 0, -1, &plc_29, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_358 = {graph_357, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_359[] = {
    {1, "st.a", VT_CONST, 0x889, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x889, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_360[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_361[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_360, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_362 = {graph_361, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_363[] = {
    {4, rows_359, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_362, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_364 = {graph_363, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_365[] = {
    {1, "st.a", VT_CONST, 0x88a, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88a, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_366[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_367[] = {
    {4, rows_365, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_366, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_368[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_369 = {graph_367, 32, opc_zero, 2, kvn_cond_cor10_4, cond_368, 0, 0, -1};
static const CLASS_ROW rows_370[] = {
    {1, "st.a", VT_CONST, 0x88b, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88b, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_371[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_372[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_371, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_373 = {graph_372, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_374[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_375[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_374, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_376 = {graph_375, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_377[] = {
    {6, &form_373, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_376, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_378[] = {
    {4, rows_370, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_377, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_379 = {graph_378, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_380[] = {
    {1, "st.a", VT_CONST, 0x88c, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88c, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_381[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_382[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_381, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_383 = {graph_382, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_384[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_385[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_384, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_386 = {graph_385, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_387[] = {
    {6, &form_383, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_386, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_388[] = {
    {4, rows_380, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_387, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_389 = {graph_388, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_390[] = {
    {1, "st.a", VT_CONST, 0x88d, 25, 0, 0, 0, 0, -1, ak_345},
    {1, "st32.a", VT_CONST, 0x88d, 25, 0, 0, 0, 0, -1, ak_345},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_391[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_392[] = {
    {4, rows_390, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_391, 0, -1, &plc_29, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_393 = {graph_392, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_348[] = {{348, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_394[] = {
    {1, "st.da", VT_CONST, 0x989, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x989, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_395[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_396[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_395, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_397 = {graph_396, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_398[] = {
    {4, rows_394, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_397, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_399 = {graph_398, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_400[] = {
    {1, "st.da", VT_CONST, 0x98a, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98a, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_401[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_402[] = {
    {4, rows_400, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_401, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_403[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_404 = {graph_402, 32, opc_zero, 2, kvn_cond_cor10_6, cond_403, 0, 0, -1};
static const CLASS_ROW rows_405[] = {
    {1, "st.da", VT_CONST, 0x98b, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98b, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_406[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_407[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_406, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_408 = {graph_407, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_409[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_410[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_409, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_411 = {graph_410, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_412[] = {
    {6, &form_408, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_411, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_413[] = {
    {4, rows_405, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_412, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_414 = {graph_413, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_415[] = {
    {1, "st.da", VT_CONST, 0x98c, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98c, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_416[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_417[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_416, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_418 = {graph_417, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_419[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_420[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_419, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_421 = {graph_420, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_422[] = {
    {6, &form_418, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_421, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_423[] = {
    {4, rows_415, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_422, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_424 = {graph_423, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_425[] = {
    {1, "st.da", VT_CONST, 0x98d, 25, 0, 0, 0, 0, -1, ak_348},
    {1, "st32.da", VT_CONST, 0x98d, 25, 0, 0, 0, 0, -1, ak_348},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_426[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_427[] = {
    {4, rows_425, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_426, 0, -1, &plc_29, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_428 = {graph_427, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const ATTR_ROW ak_347[] = {{347, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_173[] = {{173, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_429[] = {
    {1, "st.d", VT_CONST, 0xa89, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa89, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xac9, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xac9, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_430[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_431[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_430, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_432 = {graph_431, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_433[] = {
    {4, rows_429, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_432, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_434[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_435 = {graph_433, 32, opc_zero, 2, kvn_cond_lfi_4, cond_434, 0, 0, -1};
static const CLASS_ROW rows_436[] = {
    {1, "st.d", VT_CONST, 0xa8a, 25, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8a, 25, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xaca, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xaca, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_437[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_438[] = {
    {4, rows_436, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_437, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_439 = {graph_438, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_440[] = {
    {1, "st.d", VT_CONST, 0xa8b, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8b, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xacb, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xacb, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_441[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_442[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_441, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_443 = {graph_442, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_444[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_445[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_444, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_446 = {graph_445, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_447[] = {
    {6, &form_443, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_446, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_448[] = {
    {4, rows_440, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_447, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_449 = {graph_448, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_450[] = {
    {1, "st.d", VT_CONST, 0xa8c, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8c, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xacc, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xacc, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_451[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_452[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_451, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_453 = {graph_452, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_454[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_455[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_454, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_456 = {graph_455, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_457[] = {
    {6, &form_453, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_456, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_458[] = {
    {4, rows_450, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_457, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_459 = {graph_458, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_460[] = {
    {1, "st.d", VT_CONST, 0xa8d, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xa8d, 8, 0, 0, 0, 0, -1, ak_347},
    {1, "ldmst", VT_CONST, 0xacd, 8, 1, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xacd, 8, 1, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_461[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_462[] = {
    {4, rows_460, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_461, 0, -1, &plc_29, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_463[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_464 = {graph_462, 32, opc_zero, 2, kvn_cond_lfi_2, cond_463, 0, 0, -1};
static const CLASS_ROW rows_465[] = {
    {1, "ldmst", VT_CONST, 0xb89, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xb89, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_466[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_467[] = {
    {4, rows_465, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_466, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_468[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_469 = {graph_467, 32, opc_zero, 2, kvn_cond_cor10_lfi_2, cond_468, 0, 0, -1};
static const CLASS_ROW rows_470[] = {
    {1, "st.d", VT_CONST, 0xb49, 25, 0, 0, 0, 0, -1, ak_347},
    {1, "st32.d", VT_CONST, 0xb49, 25, 0, 0, 0, 0, -1, ak_347},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_471[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_472[] = {
    {4, rows_470, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_471, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_473[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_474 = {graph_472, 32, opc_zero, 2, kvn_cond_cor10_7, cond_473, 0, 0, -1};
static const CLASS_ROW rows_475[] = {
    {1, "ldmst", VT_CONST, 0xc89, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xc89, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_476[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_477[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_476, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_478 = {graph_477, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_479[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_480[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_479, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_481 = {graph_480, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_482[] = {
    {6, &form_478, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_481, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_483[] = {
    {4, rows_475, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_482, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_484[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_485 = {graph_483, 32, opc_zero, 1, kvn_cond_lfi_const_2, cond_484, 0, 0, -1};
static const CLASS_ROW rows_486[] = {
    {1, "ldmst", VT_CONST, 0xcc9, 25, 0, 0, 0, 0, -1, ak_173},
    {1, "ldmst32", VT_CONST, 0xcc9, 25, 0, 0, 0, 0, -1, ak_173},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_487[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_488[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_487, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_489 = {graph_488, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_490[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_491[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_490, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_492 = {graph_491, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_493[] = {
    {6, &form_489, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_492, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_494[] = {
    {4, rows_486, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_493, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_150, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_495[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_496 = {graph_494, 32, opc_zero, 1, kvn_cond_lfi_const_3, cond_495, 0, 0, -1};
static const ATTR_ROW ak_370[] = {{370, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_497[] = {
    {1, "swap.w", VT_CONST, 0xd49, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xd49, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_498[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_499[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_498, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_500 = {graph_499, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_501[] = {
    {4, rows_497, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_500, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_502[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_503 = {graph_501, 32, opc_zero, 2, kvn_cond_lfi_3, cond_502, 0, 0, -1};
static const CLASS_ROW rows_504[] = {
    {1, "swap.w", VT_CONST, 0xd89, 25, 0, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xd89, 25, 0, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_505[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_506[] = {
    {4, rows_504, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_505, 0, -1, &plc_28, save_1, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_507[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_508 = {graph_506, 32, opc_zero, 2, kvn_cond_cor10_lfi_1, cond_507, 0, 0, -1};
static const CLASS_ROW rows_509[] = {
    {1, "swap.w", VT_CONST, 0xdc9, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xdc9, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_510[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_511[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_510, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_512 = {graph_511, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const OPND_ITEM items_513[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_514[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "-]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_513, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_515 = {graph_514, 14, opc_zero, 0, nullptr, ak_400, 0, 0, -1};
static const SYNTAX_NODE graph_516[] = {
    {6, &form_512, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_515, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_517[] = {
    {4, rows_509, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_516, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_518[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_519 = {graph_517, 32, opc_zero, 2, kvn_cond_lfi_7, cond_518, 0, 0, -1};
static const CLASS_ROW rows_520[] = {
    {1, "swap.w", VT_CONST, 0xe09, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xe09, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_521[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_522[] = {
    {1, "[+", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_521, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_523 = {graph_522, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const OPND_ITEM items_524[] = {{26, 4, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {19, 2, 0, kvn_fix_negate}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_525[] = {
    {1, "[-", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_524, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_526 = {graph_525, 14, opc_zero, 0, nullptr, ak_401, 0, 0, -1};
static const SYNTAX_NODE graph_527[] = {
    {6, &form_523, 0, -1, nullptr, nullptr, nullptr},
    {6, &form_526, 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const SYNTAX_NODE graph_528[] = {
    {4, rows_520, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {7, graph_527, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_529[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_530 = {graph_528, 32, opc_zero, 2, kvn_cond_lfi_8, cond_529, 0, 0, -1};
static const CLASS_ROW rows_531[] = {
    {1, "swap.w", VT_CONST, 0xe49, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xe49, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const SYNTAX_NODE graph_532[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_9, nullptr, nullptr},
    {1, "+r]", 0, -1, nullptr, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_533 = {graph_532, 14, opc_zero, 0, nullptr, ak_396, 0, 0, -1};
static const SYNTAX_NODE graph_534[] = {
    {4, rows_531, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_533, 0, -1, &plc_27, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_535[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_536 = {graph_534, 32, opc_zero, 2, kvn_cond_lfi_5, cond_535, 0, 0, -1};
static const CLASS_ROW rows_537[] = {
    {1, "swap.w", VT_CONST, 0xe89, 8, 1, 0, 0, 0, -1, ak_370},
    {1, "swap32.w", VT_CONST, 0xe89, 8, 1, 0, 0, 0, -1, ak_370},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_538[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_539[] = {
    {4, rows_537, 1, -1, &plc_23, save_1, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_538, 0, -1, &plc_29, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_2, 1, -1, &plc_11, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_540[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_541 = {graph_539, 32, opc_zero, 2, kvn_cond_lfi_1, cond_540, 0, 0, -1};
static const ATTR_ROW ak_352[] = {{352, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_542[] = {
    {1, "st.t", VT_CONST, 0xd5, 25, 0, 0, 0, 0, -1, ak_352},
    {1, "st32.t", VT_CONST, 0xd5, 25, 0, 0, 0, 0, -1, ak_352},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_543[] = {{18, 0, 0, nullptr}, {16, 0, 2147483647, nullptr}, {OI_END, 0, 0, nullptr}};
static const OPND_ITEM items_544[] = {{18, 0, 0, nullptr}, {15, 0, 7, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_30[] = {{3, 0, 8}};
static const ENC_PLACEMENT plc_30 = {nullptr, 1, fld_30};
static const OPND_ITEM items_545[] = {{18, 0, 0, nullptr}, {15, 0, 1, nullptr}, {OI_END, 0, 0, nullptr}};
static const ENC_FIELD fld_31[] = {{1, 0, 11}};
static const ENC_PLACEMENT plc_31 = {nullptr, 1, fld_31};
static const SYNTAX_NODE graph_546[] = {
    {4, rows_542, 1, -1, &plc_1, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {5, items_543, 0, -1, &plc_26, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_544, 0, -1, &plc_30, nullptr, nullptr},
    {1, ",", 0, -1, nullptr, nullptr, nullptr},
    {5, items_545, 0, -1, &plc_31, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_547[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_548 = {graph_546, 32, opc_zero, 1, kvn_cond_lfi_const_1, cond_547, 0, 0, -1};
static const ATTR_ROW ak_49[] = {{49, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_50[] = {{50, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_51[] = {{51, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_549[] = {
    {1, "cachea.i", VT_CONST, 0x1289, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea32.i", VT_CONST, 0x1289, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea.w", VT_CONST, 0x12c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea32.w", VT_CONST, 0x12c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea.wi", VT_CONST, 0x1309, 25, 0, 0, 0, 0, -1, ak_51},
    {1, "cachea32.wi", VT_CONST, 0x1309, 25, 0, 0, 0, 0, -1, ak_51},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_550[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_551[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_550, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_552 = {graph_551, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_553[] = {
    {4, rows_549, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_552, 0, -1, &plc_27, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_554 = {graph_553, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};
static const CLASS_ROW rows_555[] = {
    {1, "cachea.i", VT_CONST, 0x1389, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea32.i", VT_CONST, 0x1389, 25, 0, 0, 0, 0, -1, ak_49},
    {1, "cachea.w", VT_CONST, 0x13c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea32.w", VT_CONST, 0x13c9, 25, 0, 0, 0, 0, -1, ak_50},
    {1, "cachea.wi", VT_CONST, 0x1409, 25, 0, 0, 0, 0, -1, ak_51},
    {1, "cachea32.wi", VT_CONST, 0x1409, 25, 0, 0, 0, 0, -1, ak_51},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_556[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_557[] = {
    {4, rows_555, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_225, 1, -1, &plc_3, nullptr, ak_397},
    {1, "+c]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_556, 0, -1, &plc_28, save_1, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const ATTR_ROW cond_558[] = {{AK_CONDITION, VT_SLOT, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const INSTR_FORM form_559 = {graph_557, 32, opc_zero, 2, kvn_cond_cor10_3, cond_558, 0, 0, -1};
static const ATTR_ROW ak_172[] = {{172, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_175[] = {{175, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_350[] = {{350, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const ATTR_ROW ak_353[] = {{353, VT_NONE, 0, 0, nullptr}, {AK_END, 0, 0, 0, nullptr}};
static const CLASS_ROW rows_560[] = {
    {1, "ldlcx", VT_CONST, 0x1449, 25, 0, 0, 0, 0, -1, ak_172},
    {1, "ldlcx32", VT_CONST, 0x1449, 25, 0, 0, 0, 0, -1, ak_172},
    {1, "lducx", VT_CONST, 0x1489, 25, 0, 0, 0, 0, -1, ak_175},
    {1, "lducx32", VT_CONST, 0x1489, 25, 0, 0, 0, 0, -1, ak_175},
    {1, "stlcx", VT_CONST, 0x14c9, 25, 0, 0, 0, 0, -1, ak_350},
    {1, "stlcx32", VT_CONST, 0x14c9, 25, 0, 0, 0, 0, -1, ak_350},
    {1, "stucx", VT_CONST, 0x1509, 25, 0, 0, 0, 0, -1, ak_353},
    {1, "stucx32", VT_CONST, 0x1509, 25, 0, 0, 0, 0, -1, ak_353},
    {CR_END, nullptr, 0, 0, 0, 0, 0, 0, 0, -1, nullptr}};
static const OPND_ITEM items_561[] = {{26, 0, 0, nullptr}, {18, 0, 0, nullptr}, {16, -512, 511, nullptr}, {OI_END, 0, 0, nullptr}};
static const SYNTAX_NODE graph_562[] = {
    {1, "[", 0, -1, nullptr, nullptr, nullptr},
    {4, rows_13, 1, -1, &plc_9, nullptr, nullptr},
    {1, "]", 0, -1, nullptr, nullptr, nullptr},
    {5, items_561, 0, -1, &plc_24, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_563 = {graph_562, 14, opc_zero, 0, nullptr, ak_399, 0, 0, -1};
static const SYNTAX_NODE graph_564[] = {
    {4, rows_560, 1, -1, &plc_23, nullptr, nullptr},
    {1, " ", 0, -1, nullptr, nullptr, nullptr},
    {6, &form_563, 0, -1, &plc_27, nullptr, nullptr},
    {SN_END, nullptr, 0, -1, nullptr, nullptr, nullptr}};
static const INSTR_FORM form_565 = {graph_564, 32, opc_zero, 0, nullptr, nullptr, 0, 0, -1};

static const FORM_ENTRY fl_ABS[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABS_B[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABS_H[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABS32[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABS32_B[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABS32_H[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF32[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF32_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIF32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS32[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSDIFS32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS_H[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS32[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ABSS32_H[] = {{FORM_HARDWARE, &form_83}, {0, nullptr}};
static const FORM_ENTRY fl_ADD[] = {{FORM_HARDWARE, &form_4}, {FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_A[] = {{FORM_HARDWARE, &form_24}, {FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_F[] = {{FORM_HARDWARE, &form_97}, {0, nullptr}};
static const FORM_ENTRY fl_ADD_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADD16[] = {{FORM_HARDWARE, &form_4}, {FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_ADD16_A[] = {{FORM_HARDWARE, &form_24}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_F[] = {{FORM_HARDWARE, &form_97}, {0, nullptr}};
static const FORM_ENTRY fl_ADD32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADDC[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ADDC32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ADDI[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_ADDI32[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH_A[] = {{FORM_HARDWARE, &form_133}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH32[] = {{FORM_HARDWARE, &form_129}, {0, nullptr}};
static const FORM_ENTRY fl_ADDIH32_A[] = {{FORM_HARDWARE, &form_133}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADDS32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC_A[] = {{FORM_HARDWARE, &form_28}, {FORM_HARDWARE, &form_148}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC_AT[] = {{FORM_HARDWARE, &form_148}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC16_A[] = {{FORM_HARDWARE, &form_28}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC32_A[] = {{FORM_HARDWARE, &form_148}, {0, nullptr}};
static const FORM_ENTRY fl_ADDSC32_AT[] = {{FORM_HARDWARE, &form_148}, {0, nullptr}};
static const FORM_ENTRY fl_ADDX[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ADDX32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_AND[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_AND16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_AND32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ANDN[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ANDN32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA_I[] = {{FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_559}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA_W[] = {{FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_559}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA_WI[] = {{FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_559}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA32_I[] = {{FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_559}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA32_W[] = {{FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_559}, {0, nullptr}};
static const FORM_ENTRY fl_CACHEA32_WI[] = {{FORM_HARDWARE, &form_554}, {FORM_HARDWARE, &form_559}, {0, nullptr}};
static const FORM_ENTRY fl_CADD[] = {{FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_CADD16[] = {{FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_CADDN[] = {{FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_CADDN16[] = {{FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_CALL[] = {{FORM_HARDWARE, &form_35}, {FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_CALL16[] = {{FORM_HARDWARE, &form_35}, {0, nullptr}};
static const FORM_ENTRY fl_CALL32[] = {{FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_CALLA[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_CALLA32[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_CALLG[] = {{FORM_HARDWARE, &form_169}, {0, nullptr}};
static const FORM_ENTRY fl_CALLG32[] = {{FORM_HARDWARE, &form_169}, {0, nullptr}};
static const FORM_ENTRY fl_CALLI[] = {{FORM_HARDWARE, &form_173}, {0, nullptr}};
static const FORM_ENTRY fl_CALLI32[] = {{FORM_HARDWARE, &form_173}, {0, nullptr}};
static const FORM_ENTRY fl_CLO[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLO_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLO32[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLO32_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLS[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLS_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLS32[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLS32_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ32[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CLZ32_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_CMOV[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMOV16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMOVN[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMOVN16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_CMP_F[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_CMP32_F[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_DEBUG[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_DEBUG16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_DEBUG32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_DISABLE[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_DISABLE32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_DIV_F[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_DIV32_F[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_DSYNC[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_DSYNC32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP[] = {{FORM_HARDWARE, &form_152}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP_U[] = {{FORM_HARDWARE, &form_152}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP32[] = {{FORM_HARDWARE, &form_152}, {0, nullptr}};
static const FORM_ENTRY fl_DVSTEP32_U[] = {{FORM_HARDWARE, &form_152}, {0, nullptr}};
static const FORM_ENTRY fl_ENABLE[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_ENABLE32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_EQ[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_EQ_W[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_EQ16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_EQ32_W[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_FTOI[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_FTOI32[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_FTOQ31[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_FTOQ3132[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_FTOU[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_FTOU32[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_GE[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_GE_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_GE_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_GE32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_GE32_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_GE32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ISYNC[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_ISYNC32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_ITOF[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_ITOF32[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_J[] = {{FORM_HARDWARE, &form_35}, {FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_J16[] = {{FORM_HARDWARE, &form_35}, {0, nullptr}};
static const FORM_ENTRY fl_J32[] = {{FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_JA[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_JA32[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ[] = {{FORM_HARDWARE, &form_42}, {FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ16[] = {{FORM_HARDWARE, &form_42}, {0, nullptr}};
static const FORM_ENTRY fl_JEQ32[] = {{FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JG[] = {{FORM_HARDWARE, &form_169}, {0, nullptr}};
static const FORM_ENTRY fl_JG32[] = {{FORM_HARDWARE, &form_169}, {0, nullptr}};
static const FORM_ENTRY fl_JGE[] = {{FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JGE_U[] = {{FORM_HARDWARE, &form_177}, {0, nullptr}};
static const FORM_ENTRY fl_JGE32[] = {{FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JGE32_U[] = {{FORM_HARDWARE, &form_177}, {0, nullptr}};
static const FORM_ENTRY fl_JI[] = {{FORM_HARDWARE, &form_38}, {FORM_HARDWARE, &form_173}, {0, nullptr}};
static const FORM_ENTRY fl_JI16[] = {{FORM_HARDWARE, &form_38}, {0, nullptr}};
static const FORM_ENTRY fl_JI32[] = {{FORM_HARDWARE, &form_173}, {0, nullptr}};
static const FORM_ENTRY fl_JL[] = {{FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_JL32[] = {{FORM_HARDWARE, &form_161}, {0, nullptr}};
static const FORM_ENTRY fl_JLA[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_JLA32[] = {{FORM_HARDWARE, &form_165}, {0, nullptr}};
static const FORM_ENTRY fl_JLG[] = {{FORM_HARDWARE, &form_169}, {0, nullptr}};
static const FORM_ENTRY fl_JLG32[] = {{FORM_HARDWARE, &form_169}, {0, nullptr}};
static const FORM_ENTRY fl_JLI[] = {{FORM_HARDWARE, &form_173}, {0, nullptr}};
static const FORM_ENTRY fl_JLI32[] = {{FORM_HARDWARE, &form_173}, {0, nullptr}};
static const FORM_ENTRY fl_JLT[] = {{FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JLT_U[] = {{FORM_HARDWARE, &form_177}, {0, nullptr}};
static const FORM_ENTRY fl_JLT32[] = {{FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JLT32_U[] = {{FORM_HARDWARE, &form_177}, {0, nullptr}};
static const FORM_ENTRY fl_JNE[] = {{FORM_HARDWARE, &form_42}, {FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JNE16[] = {{FORM_HARDWARE, &form_42}, {0, nullptr}};
static const FORM_ENTRY fl_JNE32[] = {{FORM_HARDWARE, &form_177}, {FORM_HARDWARE, &form_182}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ_A[] = {{FORM_HARDWARE, &form_186}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ16[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JNZ32_A[] = {{FORM_HARDWARE, &form_186}, {0, nullptr}};
static const FORM_ENTRY fl_JZ[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JZ_A[] = {{FORM_HARDWARE, &form_186}, {0, nullptr}};
static const FORM_ENTRY fl_JZ16[] = {{FORM_HARDWARE, &form_46}, {0, nullptr}};
static const FORM_ENTRY fl_JZ32_A[] = {{FORM_HARDWARE, &form_186}, {0, nullptr}};
static const FORM_ENTRY fl_LD_A[] = {{FORM_HARDWARE, &form_70}, {FORM_HARDWARE, &form_241}, {0, nullptr}};
static const FORM_ENTRY fl_LD_B[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD_BU[] = {{FORM_HARDWARE, &form_65}, {FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD_D[] = {{FORM_HARDWARE, &form_247}, {0, nullptr}};
static const FORM_ENTRY fl_LD_DA[] = {{FORM_HARDWARE, &form_253}, {0, nullptr}};
static const FORM_ENTRY fl_LD_H[] = {{FORM_HARDWARE, &form_65}, {FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD_HU[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD_Q[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD_W[] = {{FORM_HARDWARE, &form_60}, {FORM_HARDWARE, &form_65}, {FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_A[] = {{FORM_HARDWARE, &form_70}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_BU[] = {{FORM_HARDWARE, &form_65}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_H[] = {{FORM_HARDWARE, &form_65}, {0, nullptr}};
static const FORM_ENTRY fl_LD16_W[] = {{FORM_HARDWARE, &form_60}, {FORM_HARDWARE, &form_65}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_A[] = {{FORM_HARDWARE, &form_241}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_B[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_BU[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_D[] = {{FORM_HARDWARE, &form_247}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_DA[] = {{FORM_HARDWARE, &form_253}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_H[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_HU[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_Q[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LD32_W[] = {{FORM_HARDWARE, &form_201}, {FORM_HARDWARE, &form_212}, {FORM_HARDWARE, &form_223}, {FORM_HARDWARE, &form_230}, {FORM_HARDWARE, &form_235}, {0, nullptr}};
static const FORM_ENTRY fl_LDLCX[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_LDLCX32[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_LDMST[] = {{FORM_HARDWARE, &form_435}, {FORM_HARDWARE, &form_439}, {FORM_HARDWARE, &form_449}, {FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_464}, {FORM_HARDWARE, &form_469}, {FORM_HARDWARE, &form_485}, {FORM_HARDWARE, &form_496}, {0, nullptr}};
static const FORM_ENTRY fl_LDMST32[] = {{FORM_HARDWARE, &form_435}, {FORM_HARDWARE, &form_439}, {FORM_HARDWARE, &form_449}, {FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_464}, {FORM_HARDWARE, &form_469}, {FORM_HARDWARE, &form_485}, {FORM_HARDWARE, &form_496}, {0, nullptr}};
static const FORM_ENTRY fl_LDUCX[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_LDUCX32[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_LEA[] = {{FORM_HARDWARE, &form_241}, {0, nullptr}};
static const FORM_ENTRY fl_LEA32[] = {{FORM_HARDWARE, &form_241}, {0, nullptr}};
static const FORM_ENTRY fl_LOOP[] = {{FORM_HARDWARE, &form_50}, {FORM_HARDWARE, &form_190}, {0, nullptr}};
static const FORM_ENTRY fl_LOOP16[] = {{FORM_HARDWARE, &form_50}, {0, nullptr}};
static const FORM_ENTRY fl_LOOP32[] = {{FORM_HARDWARE, &form_190}, {0, nullptr}};
static const FORM_ENTRY fl_LOOPU[] = {{FORM_HARDWARE, &form_194}, {0, nullptr}};
static const FORM_ENTRY fl_LOOPU32[] = {{FORM_HARDWARE, &form_194}, {0, nullptr}};
static const FORM_ENTRY fl_LT[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_LT_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_LT_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT_BU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT_W[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT_WU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_LT32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_BU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_W[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_LT32_WU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MADD_F[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MADD32_F[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MAX[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_BU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_BU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MAX32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MFCR[] = {{FORM_HARDWARE, &form_137}, {0, nullptr}};
static const FORM_ENTRY fl_MFCR32[] = {{FORM_HARDWARE, &form_137}, {0, nullptr}};
static const FORM_ENTRY fl_MIN[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_BU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_BU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MIN32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MOV[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_83}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_A[] = {{FORM_HARDWARE, &form_15}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_AA[] = {{FORM_HARDWARE, &form_18}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_D[] = {{FORM_HARDWARE, &form_21}, {0, nullptr}};
static const FORM_ENTRY fl_MOV_U[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16_A[] = {{FORM_HARDWARE, &form_15}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16_AA[] = {{FORM_HARDWARE, &form_18}, {0, nullptr}};
static const FORM_ENTRY fl_MOV16_D[] = {{FORM_HARDWARE, &form_21}, {0, nullptr}};
static const FORM_ENTRY fl_MOV32[] = {{FORM_HARDWARE, &form_83}, {FORM_HARDWARE, &form_117}, {0, nullptr}};
static const FORM_ENTRY fl_MOV32_U[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH_A[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH32[] = {{FORM_HARDWARE, &form_121}, {0, nullptr}};
static const FORM_ENTRY fl_MOVH32_A[] = {{FORM_HARDWARE, &form_125}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB_F[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MSUB32_F[] = {{FORM_HARDWARE, &form_113}, {0, nullptr}};
static const FORM_ENTRY fl_MTCR[] = {{FORM_HARDWARE, &form_141}, {0, nullptr}};
static const FORM_ENTRY fl_MTCR32[] = {{FORM_HARDWARE, &form_141}, {0, nullptr}};
static const FORM_ENTRY fl_MUL[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MUL_F[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_MUL_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MUL16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32_F[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_MUL32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MULS[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MULS_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_MULS32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_MULS32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_NAND[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_NAND32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_NE[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_NE_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_NE32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_NE32_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_NOP[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_NOP16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_NOP32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_NOR[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_NOR32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_OR[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_OR16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_OR32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ORN[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_ORN32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_PARITY[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_PARITY32[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_Q31TOF[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_Q31TOF32[] = {{FORM_HARDWARE, &form_101}, {0, nullptr}};
static const FORM_ENTRY fl_QSEED_F[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_QSEED32_F[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_RET[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RET16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_RET32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RFE[] = {{FORM_HARDWARE, &form_31}, {FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RFE16[] = {{FORM_HARDWARE, &form_31}, {0, nullptr}};
static const FORM_ENTRY fl_RFE32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RFM[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RFM32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RSLCX[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RSLCX32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RSTV[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RSTV32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_RSUB[] = {{FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_RSUB32[] = {{FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_RSUBS32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_B[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_BU[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SAT_HU[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_B[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_BU[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_H[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SAT32_HU[] = {{FORM_HARDWARE, &form_86}, {0, nullptr}};
static const FORM_ENTRY fl_SH[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_SH_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SH16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_SH32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_SH32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SHA[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_SHA_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SHA16[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_11}, {0, nullptr}};
static const FORM_ENTRY fl_SHA32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_SHA32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SHAS[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SHAS32[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_ST_A[] = {{FORM_HARDWARE, &form_80}, {FORM_HARDWARE, &form_364}, {FORM_HARDWARE, &form_369}, {FORM_HARDWARE, &form_379}, {FORM_HARDWARE, &form_389}, {FORM_HARDWARE, &form_393}, {0, nullptr}};
static const FORM_ENTRY fl_ST_B[] = {{FORM_HARDWARE, &form_75}, {FORM_HARDWARE, &form_259}, {FORM_HARDWARE, &form_264}, {FORM_HARDWARE, &form_274}, {FORM_HARDWARE, &form_284}, {FORM_HARDWARE, &form_288}, {0, nullptr}};
static const FORM_ENTRY fl_ST_D[] = {{FORM_HARDWARE, &form_435}, {FORM_HARDWARE, &form_439}, {FORM_HARDWARE, &form_449}, {FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_464}, {FORM_HARDWARE, &form_474}, {0, nullptr}};
static const FORM_ENTRY fl_ST_DA[] = {{FORM_HARDWARE, &form_399}, {FORM_HARDWARE, &form_404}, {FORM_HARDWARE, &form_414}, {FORM_HARDWARE, &form_424}, {FORM_HARDWARE, &form_428}, {0, nullptr}};
static const FORM_ENTRY fl_ST_H[] = {{FORM_HARDWARE, &form_75}, {FORM_HARDWARE, &form_294}, {FORM_HARDWARE, &form_299}, {FORM_HARDWARE, &form_309}, {FORM_HARDWARE, &form_319}, {FORM_HARDWARE, &form_323}, {0, nullptr}};
static const FORM_ENTRY fl_ST_Q[] = {{FORM_HARDWARE, &form_294}, {FORM_HARDWARE, &form_299}, {FORM_HARDWARE, &form_309}, {FORM_HARDWARE, &form_319}, {FORM_HARDWARE, &form_323}, {0, nullptr}};
static const FORM_ENTRY fl_ST_T[] = {{FORM_HARDWARE, &form_548}, {0, nullptr}};
static const FORM_ENTRY fl_ST_W[] = {{FORM_HARDWARE, &form_75}, {FORM_HARDWARE, &form_329}, {FORM_HARDWARE, &form_334}, {FORM_HARDWARE, &form_344}, {FORM_HARDWARE, &form_354}, {FORM_HARDWARE, &form_358}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_A[] = {{FORM_HARDWARE, &form_80}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_B[] = {{FORM_HARDWARE, &form_75}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_H[] = {{FORM_HARDWARE, &form_75}, {0, nullptr}};
static const FORM_ENTRY fl_ST16_W[] = {{FORM_HARDWARE, &form_75}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_A[] = {{FORM_HARDWARE, &form_364}, {FORM_HARDWARE, &form_369}, {FORM_HARDWARE, &form_379}, {FORM_HARDWARE, &form_389}, {FORM_HARDWARE, &form_393}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_B[] = {{FORM_HARDWARE, &form_259}, {FORM_HARDWARE, &form_264}, {FORM_HARDWARE, &form_274}, {FORM_HARDWARE, &form_284}, {FORM_HARDWARE, &form_288}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_D[] = {{FORM_HARDWARE, &form_435}, {FORM_HARDWARE, &form_439}, {FORM_HARDWARE, &form_449}, {FORM_HARDWARE, &form_459}, {FORM_HARDWARE, &form_464}, {FORM_HARDWARE, &form_474}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_DA[] = {{FORM_HARDWARE, &form_399}, {FORM_HARDWARE, &form_404}, {FORM_HARDWARE, &form_414}, {FORM_HARDWARE, &form_424}, {FORM_HARDWARE, &form_428}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_H[] = {{FORM_HARDWARE, &form_294}, {FORM_HARDWARE, &form_299}, {FORM_HARDWARE, &form_309}, {FORM_HARDWARE, &form_319}, {FORM_HARDWARE, &form_323}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_Q[] = {{FORM_HARDWARE, &form_294}, {FORM_HARDWARE, &form_299}, {FORM_HARDWARE, &form_309}, {FORM_HARDWARE, &form_319}, {FORM_HARDWARE, &form_323}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_T[] = {{FORM_HARDWARE, &form_548}, {0, nullptr}};
static const FORM_ENTRY fl_ST32_W[] = {{FORM_HARDWARE, &form_329}, {FORM_HARDWARE, &form_334}, {FORM_HARDWARE, &form_344}, {FORM_HARDWARE, &form_354}, {FORM_HARDWARE, &form_358}, {0, nullptr}};
static const FORM_ENTRY fl_STLCX[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_STLCX32[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_STUCX[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_STUCX32[] = {{FORM_HARDWARE, &form_565}, {0, nullptr}};
static const FORM_ENTRY fl_SUB[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_A[] = {{FORM_HARDWARE, &form_24}, {FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_F[] = {{FORM_HARDWARE, &form_97}, {0, nullptr}};
static const FORM_ENTRY fl_SUB_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUB16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_SUB16_A[] = {{FORM_HARDWARE, &form_24}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_A[] = {{FORM_HARDWARE, &form_144}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_B[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_F[] = {{FORM_HARDWARE, &form_97}, {0, nullptr}};
static const FORM_ENTRY fl_SUB32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBC[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBC32[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32_H[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32_HU[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBS32_U[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBX[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SUBX32[] = {{FORM_HARDWARE, &form_89}, {0, nullptr}};
static const FORM_ENTRY fl_SVLCX[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_SVLCX32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_SWAP_W[] = {{FORM_HARDWARE, &form_503}, {FORM_HARDWARE, &form_508}, {FORM_HARDWARE, &form_519}, {FORM_HARDWARE, &form_530}, {FORM_HARDWARE, &form_536}, {FORM_HARDWARE, &form_541}, {0, nullptr}};
static const FORM_ENTRY fl_SWAP32_W[] = {{FORM_HARDWARE, &form_503}, {FORM_HARDWARE, &form_508}, {FORM_HARDWARE, &form_519}, {FORM_HARDWARE, &form_530}, {FORM_HARDWARE, &form_536}, {FORM_HARDWARE, &form_541}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH_A[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH_B[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH32_A[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_TLBFLUSH32_B[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPSV[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPSV32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPV[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_TRAPV32[] = {{FORM_HARDWARE, &form_155}, {0, nullptr}};
static const FORM_ENTRY fl_UPDFL[] = {{FORM_HARDWARE, &form_109}, {0, nullptr}};
static const FORM_ENTRY fl_UPDFL32[] = {{FORM_HARDWARE, &form_109}, {0, nullptr}};
static const FORM_ENTRY fl_UTOF[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_UTOF32[] = {{FORM_HARDWARE, &form_105}, {0, nullptr}};
static const FORM_ENTRY fl_XNOR[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_XNOR32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_XOR[] = {{FORM_HARDWARE, &form_7}, {FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_XOR16[] = {{FORM_HARDWARE, &form_7}, {0, nullptr}};
static const FORM_ENTRY fl_XOR32[] = {{FORM_HARDWARE, &form_89}, {FORM_HARDWARE, &form_93}, {0, nullptr}};
static const FORM_ENTRY fl_none[] = {{0, nullptr}};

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
    {"AND.AND.T", 9, fl_none},
    {"AND.AND32.T", 11, fl_none},
    {"AND.ANDN.T", 10, fl_none},
    {"AND.ANDN32.T", 12, fl_none},
    {"AND.EQ", 6, fl_none},
    {"AND.GE", 6, fl_none},
    {"AND.GE.U", 8, fl_none},
    {"AND.GE32.U", 10, fl_none},
    {"AND.LT", 6, fl_none},
    {"AND.LT.U", 8, fl_none},
    {"AND.LT32.U", 10, fl_none},
    {"AND.NE", 6, fl_none},
    {"AND.NOR.T", 9, fl_none},
    {"AND.NOR32.T", 11, fl_none},
    {"AND.OR.T", 8, fl_none},
    {"AND.OR32.T", 10, fl_none},
    {"AND.T", 5, fl_none},
    {"AND16", 5, fl_AND16},
    {"AND32", 5, fl_AND32},
    {"AND32.EQ", 8, fl_none},
    {"AND32.GE", 8, fl_none},
    {"AND32.LT", 8, fl_none},
    {"AND32.NE", 8, fl_none},
    {"AND32.T", 7, fl_none},
    {"ANDN", 4, fl_ANDN},
    {"ANDN.T", 6, fl_none},
    {"ANDN32", 6, fl_ANDN32},
    {"ANDN32.T", 8, fl_none},
    {"BISR", 4, fl_none},
    {"BISR16", 6, fl_none},
    {"BISR32", 6, fl_none},
    {"BMERGE", 6, fl_none},
    {"BMERGE32", 8, fl_none},
    {"BSPLIT", 6, fl_none},
    {"BSPLIT32", 8, fl_none},
    {"CACHEA.I", 8, fl_CACHEA_I},
    {"CACHEA.W", 8, fl_CACHEA_W},
    {"CACHEA.WI", 9, fl_CACHEA_WI},
    {"CACHEA32.I", 10, fl_CACHEA32_I},
    {"CACHEA32.W", 10, fl_CACHEA32_W},
    {"CACHEA32.WI", 11, fl_CACHEA32_WI},
    {"CADD", 4, fl_CADD},
    {"CADD16", 6, fl_CADD16},
    {"CADD32", 6, fl_none},
    {"CADDN", 5, fl_CADDN},
    {"CADDN16", 7, fl_CADDN16},
    {"CADDN32", 7, fl_none},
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
    {"CSUB", 4, fl_none},
    {"CSUB32", 6, fl_none},
    {"CSUBN", 5, fl_none},
    {"CSUBN32", 7, fl_none},
    {"DEBUG", 5, fl_DEBUG},
    {"DEBUG16", 7, fl_DEBUG16},
    {"DEBUG32", 7, fl_DEBUG32},
    {"DEXTR", 5, fl_none},
    {"DEXTR32", 7, fl_none},
    {"DISABLE", 7, fl_DISABLE},
    {"DISABLE32", 9, fl_DISABLE32},
    {"DIV.F", 5, fl_DIV_F},
    {"DIV32.F", 7, fl_DIV32_F},
    {"DSYNC", 5, fl_DSYNC},
    {"DSYNC32", 7, fl_DSYNC32},
    {"DVADJ", 5, fl_none},
    {"DVADJ32", 7, fl_none},
    {"DVINIT", 6, fl_none},
    {"DVINIT.B", 8, fl_none},
    {"DVINIT.BU", 9, fl_none},
    {"DVINIT.H", 8, fl_none},
    {"DVINIT.HU", 9, fl_none},
    {"DVINIT.U", 8, fl_none},
    {"DVINIT32", 8, fl_none},
    {"DVINIT32.B", 10, fl_none},
    {"DVINIT32.BU", 11, fl_none},
    {"DVINIT32.H", 10, fl_none},
    {"DVINIT32.HU", 11, fl_none},
    {"DVINIT32.U", 10, fl_none},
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
    {"EQANY.B", 7, fl_none},
    {"EQANY.H", 7, fl_none},
    {"EQANY32.B", 9, fl_none},
    {"EQANY32.H", 9, fl_none},
    {"EQZ.A", 5, fl_none},
    {"EQZ32.A", 7, fl_none},
    {"EXTR", 4, fl_none},
    {"EXTR.U", 6, fl_none},
    {"EXTR32", 6, fl_none},
    {"EXTR32.U", 8, fl_none},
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
    {"IMASK", 5, fl_none},
    {"IMASK32", 7, fl_none},
    {"INS.T", 5, fl_none},
    {"INS32.T", 7, fl_none},
    {"INSERT", 6, fl_none},
    {"INSERT32", 8, fl_none},
    {"INSN.T", 6, fl_none},
    {"INSN32.T", 8, fl_none},
    {"ISYNC", 5, fl_ISYNC},
    {"ISYNC32", 7, fl_ISYNC32},
    {"ITOF", 4, fl_ITOF},
    {"ITOF32", 6, fl_ITOF32},
    {"IXMAX", 5, fl_none},
    {"IXMAX.U", 7, fl_none},
    {"IXMAX32", 7, fl_none},
    {"IXMAX32.U", 9, fl_none},
    {"IXMIN", 5, fl_none},
    {"IXMIN.U", 7, fl_none},
    {"IXMIN32", 7, fl_none},
    {"IXMIN32.U", 9, fl_none},
    {"J", 1, fl_J},
    {"J16", 3, fl_J16},
    {"J32", 3, fl_J32},
    {"JA", 2, fl_JA},
    {"JA32", 4, fl_JA32},
    {"JEQ", 3, fl_JEQ},
    {"JEQ.A", 5, fl_none},
    {"JEQ16", 5, fl_JEQ16},
    {"JEQ32", 5, fl_JEQ32},
    {"JEQ32.A", 7, fl_none},
    {"JG", 2, fl_JG},
    {"JG32", 4, fl_JG32},
    {"JGE", 3, fl_JGE},
    {"JGE.U", 5, fl_JGE_U},
    {"JGE16", 5, fl_none},
    {"JGE32", 5, fl_JGE32},
    {"JGE32.U", 7, fl_JGE32_U},
    {"JGEZ", 4, fl_none},
    {"JGEZ16", 6, fl_none},
    {"JGTZ", 4, fl_none},
    {"JGTZ16", 6, fl_none},
    {"JI", 2, fl_JI},
    {"JI16", 4, fl_JI16},
    {"JI32", 4, fl_JI32},
    {"JL", 2, fl_JL},
    {"JL32", 4, fl_JL32},
    {"JLA", 3, fl_JLA},
    {"JLA32", 5, fl_JLA32},
    {"JLEZ", 4, fl_none},
    {"JLEZ16", 6, fl_none},
    {"JLG", 3, fl_JLG},
    {"JLG32", 5, fl_JLG32},
    {"JLI", 3, fl_JLI},
    {"JLI32", 5, fl_JLI32},
    {"JLT", 3, fl_JLT},
    {"JLT.U", 5, fl_JLT_U},
    {"JLT16", 5, fl_none},
    {"JLT32", 5, fl_JLT32},
    {"JLT32.U", 7, fl_JLT32_U},
    {"JLTZ", 4, fl_none},
    {"JLTZ16", 6, fl_none},
    {"JNE", 3, fl_JNE},
    {"JNE.A", 5, fl_none},
    {"JNE16", 5, fl_JNE16},
    {"JNE32", 5, fl_JNE32},
    {"JNE32.A", 7, fl_none},
    {"JNED", 4, fl_none},
    {"JNED32", 6, fl_none},
    {"JNEI", 4, fl_none},
    {"JNEI32", 6, fl_none},
    {"JNZ", 3, fl_JNZ},
    {"JNZ.A", 5, fl_JNZ_A},
    {"JNZ.T", 5, fl_none},
    {"JNZ16", 5, fl_JNZ16},
    {"JNZ16.A", 7, fl_none},
    {"JNZ16.T", 7, fl_none},
    {"JNZ32.A", 7, fl_JNZ32_A},
    {"JNZ32.T", 7, fl_none},
    {"JZ", 2, fl_JZ},
    {"JZ.A", 4, fl_JZ_A},
    {"JZ.T", 4, fl_none},
    {"JZ16", 4, fl_JZ16},
    {"JZ16.A", 6, fl_none},
    {"JZ16.T", 6, fl_none},
    {"JZ32.A", 6, fl_JZ32_A},
    {"JZ32.T", 6, fl_none},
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
    {"MADD", 4, fl_none},
    {"MADD.F", 6, fl_MADD_F},
    {"MADD.H", 6, fl_none},
    {"MADD.Q", 6, fl_none},
    {"MADD.U", 6, fl_none},
    {"MADD32", 6, fl_none},
    {"MADD32.F", 8, fl_MADD32_F},
    {"MADD32.H", 8, fl_none},
    {"MADD32.Q", 8, fl_none},
    {"MADD32.U", 8, fl_none},
    {"MADDM.H", 7, fl_none},
    {"MADDM32.H", 9, fl_none},
    {"MADDMS.H", 8, fl_none},
    {"MADDMS32.H", 10, fl_none},
    {"MADDR.H", 7, fl_none},
    {"MADDR.Q", 7, fl_none},
    {"MADDR32.H", 9, fl_none},
    {"MADDR32.Q", 9, fl_none},
    {"MADDRS.H", 8, fl_none},
    {"MADDRS.Q", 8, fl_none},
    {"MADDRS32.H", 10, fl_none},
    {"MADDRS32.Q", 10, fl_none},
    {"MADDS", 5, fl_none},
    {"MADDS.H", 7, fl_none},
    {"MADDS.Q", 7, fl_none},
    {"MADDS.U", 7, fl_none},
    {"MADDS32", 7, fl_none},
    {"MADDS32.H", 9, fl_none},
    {"MADDS32.Q", 9, fl_none},
    {"MADDS32.U", 9, fl_none},
    {"MADDSU.H", 8, fl_none},
    {"MADDSU32.H", 10, fl_none},
    {"MADDSUM.H", 9, fl_none},
    {"MADDSUM32.H", 11, fl_none},
    {"MADDSUMS.H", 10, fl_none},
    {"MADDSUMS32.H", 12, fl_none},
    {"MADDSUR.H", 9, fl_none},
    {"MADDSUR32.H", 11, fl_none},
    {"MADDSURS.H", 10, fl_none},
    {"MADDSURS32.H", 12, fl_none},
    {"MADDSUS.H", 9, fl_none},
    {"MADDSUS32.H", 11, fl_none},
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
    {"MOV32.A", 7, fl_none},
    {"MOV32.AA", 8, fl_none},
    {"MOV32.D", 7, fl_none},
    {"MOV32.U", 7, fl_MOV32_U},
    {"MOVH", 4, fl_MOVH},
    {"MOVH.A", 6, fl_MOVH_A},
    {"MOVH32", 6, fl_MOVH32},
    {"MOVH32.A", 8, fl_MOVH32_A},
    {"MSUB", 4, fl_none},
    {"MSUB.F", 6, fl_MSUB_F},
    {"MSUB.H", 6, fl_none},
    {"MSUB.Q", 6, fl_none},
    {"MSUB.U", 6, fl_none},
    {"MSUB32", 6, fl_none},
    {"MSUB32.F", 8, fl_MSUB32_F},
    {"MSUB32.H", 8, fl_none},
    {"MSUB32.Q", 8, fl_none},
    {"MSUB32.U", 8, fl_none},
    {"MSUBAD.H", 8, fl_none},
    {"MSUBAD32.H", 10, fl_none},
    {"MSUBADM.H", 9, fl_none},
    {"MSUBADM32.H", 11, fl_none},
    {"MSUBADMS.H", 10, fl_none},
    {"MSUBADMS32.H", 12, fl_none},
    {"MSUBADR.H", 9, fl_none},
    {"MSUBADR32.H", 11, fl_none},
    {"MSUBADRS.H", 10, fl_none},
    {"MSUBADRS32.H", 12, fl_none},
    {"MSUBADS.H", 9, fl_none},
    {"MSUBADS32.H", 11, fl_none},
    {"MSUBM.H", 7, fl_none},
    {"MSUBM32.H", 9, fl_none},
    {"MSUBMS.H", 8, fl_none},
    {"MSUBMS32.H", 10, fl_none},
    {"MSUBR.H", 7, fl_none},
    {"MSUBR.Q", 7, fl_none},
    {"MSUBR32.H", 9, fl_none},
    {"MSUBR32.Q", 9, fl_none},
    {"MSUBRS.H", 8, fl_none},
    {"MSUBRS.Q", 8, fl_none},
    {"MSUBRS32.H", 10, fl_none},
    {"MSUBRS32.Q", 10, fl_none},
    {"MSUBS", 5, fl_none},
    {"MSUBS.H", 7, fl_none},
    {"MSUBS.Q", 7, fl_none},
    {"MSUBS.U", 7, fl_none},
    {"MSUBS32", 7, fl_none},
    {"MSUBS32.H", 9, fl_none},
    {"MSUBS32.Q", 9, fl_none},
    {"MSUBS32.U", 9, fl_none},
    {"MTCR", 4, fl_MTCR},
    {"MTCR32", 6, fl_MTCR32},
    {"MUL", 3, fl_MUL},
    {"MUL.F", 5, fl_MUL_F},
    {"MUL.H", 5, fl_none},
    {"MUL.Q", 5, fl_none},
    {"MUL.U", 5, fl_MUL_U},
    {"MUL16", 5, fl_MUL16},
    {"MUL32", 5, fl_MUL32},
    {"MUL32.F", 7, fl_MUL32_F},
    {"MUL32.H", 7, fl_none},
    {"MUL32.Q", 7, fl_none},
    {"MUL32.U", 7, fl_MUL32_U},
    {"MULM.H", 6, fl_none},
    {"MULM32.H", 8, fl_none},
    {"MULMS.H", 7, fl_none},
    {"MULMS32.H", 9, fl_none},
    {"MULR.H", 6, fl_none},
    {"MULR.Q", 6, fl_none},
    {"MULR32.H", 8, fl_none},
    {"MULR32.Q", 8, fl_none},
    {"MULS", 4, fl_MULS},
    {"MULS.U", 6, fl_MULS_U},
    {"MULS32", 6, fl_MULS32},
    {"MULS32.U", 8, fl_MULS32_U},
    {"NAND", 4, fl_NAND},
    {"NAND.T", 6, fl_none},
    {"NAND32", 6, fl_NAND32},
    {"NAND32.T", 8, fl_none},
    {"NE", 2, fl_NE},
    {"NE.A", 4, fl_NE_A},
    {"NE32", 4, fl_NE32},
    {"NE32.A", 6, fl_NE32_A},
    {"NEZ.A", 5, fl_none},
    {"NEZ32.A", 7, fl_none},
    {"NOP", 3, fl_NOP},
    {"NOP16", 5, fl_NOP16},
    {"NOP32", 5, fl_NOP32},
    {"NOR", 3, fl_NOR},
    {"NOR.T", 5, fl_none},
    {"NOR16", 5, fl_none},
    {"NOR32", 5, fl_NOR32},
    {"NOR32.T", 7, fl_none},
    {"OR", 2, fl_OR},
    {"OR.AND.T", 8, fl_none},
    {"OR.AND32.T", 10, fl_none},
    {"OR.ANDN.T", 9, fl_none},
    {"OR.ANDN32.T", 11, fl_none},
    {"OR.EQ", 5, fl_none},
    {"OR.GE", 5, fl_none},
    {"OR.GE.U", 7, fl_none},
    {"OR.GE32.U", 9, fl_none},
    {"OR.LT", 5, fl_none},
    {"OR.LT.U", 7, fl_none},
    {"OR.LT32.U", 9, fl_none},
    {"OR.NE", 5, fl_none},
    {"OR.NOR.T", 8, fl_none},
    {"OR.NOR32.T", 10, fl_none},
    {"OR.OR.T", 7, fl_none},
    {"OR.OR32.T", 9, fl_none},
    {"OR.T", 4, fl_none},
    {"OR16", 4, fl_OR16},
    {"OR32", 4, fl_OR32},
    {"OR32.EQ", 7, fl_none},
    {"OR32.GE", 7, fl_none},
    {"OR32.LT", 7, fl_none},
    {"OR32.NE", 7, fl_none},
    {"OR32.T", 6, fl_none},
    {"ORN", 3, fl_ORN},
    {"ORN.T", 5, fl_none},
    {"ORN32", 5, fl_ORN32},
    {"ORN32.T", 7, fl_none},
    {"PACK", 4, fl_none},
    {"PACK32", 6, fl_none},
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
    {"RSUB16", 6, fl_none},
    {"RSUB32", 6, fl_RSUB32},
    {"RSUBS", 5, fl_RSUBS},
    {"RSUBS.U", 7, fl_RSUBS_U},
    {"RSUBS32", 7, fl_RSUBS32},
    {"RSUBS32.U", 9, fl_RSUBS32_U},
    {"SAT.B", 5, fl_SAT_B},
    {"SAT.BU", 6, fl_SAT_BU},
    {"SAT.H", 5, fl_SAT_H},
    {"SAT.HU", 6, fl_SAT_HU},
    {"SAT16.B", 7, fl_none},
    {"SAT16.BU", 8, fl_none},
    {"SAT16.H", 7, fl_none},
    {"SAT16.HU", 8, fl_none},
    {"SAT32.B", 7, fl_SAT32_B},
    {"SAT32.BU", 8, fl_SAT32_BU},
    {"SAT32.H", 7, fl_SAT32_H},
    {"SAT32.HU", 8, fl_SAT32_HU},
    {"SEL", 3, fl_none},
    {"SEL32", 5, fl_none},
    {"SELN", 4, fl_none},
    {"SELN32", 6, fl_none},
    {"SH", 2, fl_SH},
    {"SH.AND.T", 8, fl_none},
    {"SH.AND32.T", 10, fl_none},
    {"SH.ANDN.T", 9, fl_none},
    {"SH.ANDN32.T", 11, fl_none},
    {"SH.EQ", 5, fl_none},
    {"SH.GE", 5, fl_none},
    {"SH.GE.U", 7, fl_none},
    {"SH.GE32.U", 9, fl_none},
    {"SH.H", 4, fl_SH_H},
    {"SH.LT", 5, fl_none},
    {"SH.LT.U", 7, fl_none},
    {"SH.LT32.U", 9, fl_none},
    {"SH.NAND.T", 9, fl_none},
    {"SH.NAND32.T", 11, fl_none},
    {"SH.NE", 5, fl_none},
    {"SH.NOR.T", 8, fl_none},
    {"SH.NOR32.T", 10, fl_none},
    {"SH.OR.T", 7, fl_none},
    {"SH.OR32.T", 9, fl_none},
    {"SH.ORN.T", 8, fl_none},
    {"SH.ORN32.T", 10, fl_none},
    {"SH.XNOR.T", 9, fl_none},
    {"SH.XNOR32.T", 11, fl_none},
    {"SH.XOR.T", 8, fl_none},
    {"SH.XOR32.T", 10, fl_none},
    {"SH16", 4, fl_SH16},
    {"SH32", 4, fl_SH32},
    {"SH32.EQ", 7, fl_none},
    {"SH32.GE", 7, fl_none},
    {"SH32.H", 6, fl_SH32_H},
    {"SH32.LT", 7, fl_none},
    {"SH32.NE", 7, fl_none},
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
    {"SYSCALL", 7, fl_none},
    {"SYSCALL32", 9, fl_none},
    {"TLBDEMAP", 8, fl_none},
    {"TLBDEMAP32", 10, fl_none},
    {"TLBFLUSH.A", 10, fl_TLBFLUSH_A},
    {"TLBFLUSH.B", 10, fl_TLBFLUSH_B},
    {"TLBFLUSH32.A", 12, fl_TLBFLUSH32_A},
    {"TLBFLUSH32.B", 12, fl_TLBFLUSH32_B},
    {"TLBMAP", 6, fl_none},
    {"TLBMAP32", 8, fl_none},
    {"TLBPROBE.A", 10, fl_none},
    {"TLBPROBE.I", 10, fl_none},
    {"TLBPROBE32.A", 12, fl_none},
    {"TLBPROBE32.I", 12, fl_none},
    {"TRAPSV", 6, fl_TRAPSV},
    {"TRAPSV32", 8, fl_TRAPSV32},
    {"TRAPV", 5, fl_TRAPV},
    {"TRAPV32", 7, fl_TRAPV32},
    {"UNPACK", 6, fl_none},
    {"UNPACK32", 8, fl_none},
    {"UPDFL", 5, fl_UPDFL},
    {"UPDFL32", 7, fl_UPDFL32},
    {"UTOF", 4, fl_UTOF},
    {"UTOF32", 6, fl_UTOF32},
    {"XNOR", 4, fl_XNOR},
    {"XNOR.T", 6, fl_none},
    {"XNOR32", 6, fl_XNOR32},
    {"XNOR32.T", 8, fl_none},
    {"XOR", 3, fl_XOR},
    {"XOR.EQ", 6, fl_none},
    {"XOR.GE", 6, fl_none},
    {"XOR.GE.U", 8, fl_none},
    {"XOR.GE32.U", 10, fl_none},
    {"XOR.LT", 6, fl_none},
    {"XOR.LT.U", 8, fl_none},
    {"XOR.LT32.U", 10, fl_none},
    {"XOR.NE", 6, fl_none},
    {"XOR.T", 5, fl_none},
    {"XOR16", 5, fl_XOR16},
    {"XOR32", 5, fl_XOR32},
    {"XOR32.EQ", 8, fl_none},
    {"XOR32.GE", 8, fl_none},
    {"XOR32.LT", 8, fl_none},
    {"XOR32.NE", 8, fl_none},
    {"XOR32.T", 7, fl_none},
    {nullptr, 0, nullptr}};
// clang-format on
