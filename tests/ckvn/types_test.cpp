// Target type model and layout, memories and qualifiers, type texts and
// the small tree operations.
#include <gtest/gtest.h>

#include <string>

#include "declsup.h"
#include "expr.h"
#include "parse_support.h"
#include "syment.h"
#include "t_types.h"
#include "tree.h"

namespace {
class TypesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_front_end();
    tgt_align_pragma = 0;
    tgt_near_threshold = 8;
    tgt_far_threshold = 0;
  }
  void TearDown() override { reset_front_end(); }
};

// Builds an identifier symbol from a base type word and a declarator word (0 for a plain object).
// Memory, class, level and declarator chain are not set here, so a test that depends on one of
// them has to set it afterwards.
SYMENT* object(const char* name, uint32_t tw, uint32_t dw = 0) {
  SYMENT* s = sy_lookup(name);
  sy_store_kind(s, SK_IDENT);
  s->se_type.td_type = tw;
  s->se_type.td_decl = dw;
  return s;
}

// Size is in bytes and is 0 for types such as float, double and enum, although their bit count is
// not. BT_BIT takes a whole byte of storage but counts as 1 bit.
TEST_F(TypesTest, TypeFactsBySizeBitsAndClass) {
  struct Row {
    uint32_t tw, size, bits, cls;
  } rows[] = {
      {BT_CHAR, 1, 8, TC_INT},
      {BT_CHAR | TW_UNSIGNED, 1, 8, TC_UINT},
      {BT_BIT, 1, 1, TC_UINT},
      {BT_INT | TW_SHORT, 2, 16, TC_INT},
      {BT_INT | TW_SHORT | TW_UNSIGNED, 2, 16, TC_UINT},
      {BT_FRACT | TW_SHORT, 2, 16, TC_FLOAT},
      {BT_INT, 4, 32, TC_INT},
      {BT_INT | TW_LONG | TW_UNSIGNED, 4, 32, TC_UINT},
      {BT_FRACT, 4, 32, TC_FLOAT},
      {BT_PACKHW, 4, 32, TC_INT},
      {BT_PACKB | TW_UNSIGNED, 4, 32, TC_UINT},
      {BT_FLOAT, 0, 32, TC_FLOAT},
      {BT_DOUBLE, 0, 64, TC_FLOAT},
      {BT_DOUBLE | TW_LONG, 0, 64, TC_FLOAT},
      {BT_FRACT | TW_LONG, 8, 64, TC_FLOAT},
      {BT_ENUM, 0, 32, TC_INT},
      {BT_STRUCT, 0, 0, TC_AGGR},
      {BT_INT | TW_BITFIELD | TW_UNSIGNED, 4, 32, TC_UINT},
      {BT_VOID, 0, 0, TC_INT},
      {BT_INT | TW_CONST | TW_VOLATILE, 4, 32, TC_INT},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.tw);
    // The bitfield flag is masked off for the size only. Bits and class get the full word, so the
    // bitfield row must still give 32 bits and TC_UINT.
    EXPECT_EQ(tgt_type_size(r.tw & ~TW_BITFIELD), r.size);
    EXPECT_EQ(tgt_type_bits(r.tw), r.bits);
    EXPECT_EQ(tgt_type_class(r.tw), r.cls);
  }
  // The table must leave no message behind, so that the 545 below can come only from the unsigned
  // float, whose class is 0.
  EXPECT_TRUE(g_reported.empty());
  EXPECT_EQ(tgt_type_class(BT_FLOAT | TW_UNSIGNED), 0u);
  EXPECT_EQ(reported_numbers(), std::vector<int>{545});
  // A pointer to _bit has no size. The circular qualifier doubles a pointer from 32 to 64 bits,
  // whatever memory it is combined with here.
  EXPECT_EQ(tgt_pointer_size(MS_BIT), 0u);
  EXPECT_EQ(tgt_pointer_size(MS_FAR | MW_CIRC), 8u);
  EXPECT_EQ(tgt_pointer_bits(MW_CIRC), 64u);
  EXPECT_EQ(tgt_pointer_bits(MS_NEAR), 32u);
}

TEST_F(TypesTest, SymbolAlignmentFollowsThePragma) {
  SYMENT* i = object("i", BT_INT);
  tgt_symbol_alignment(i);
  EXPECT_EQ(i->se_align, 2);
  SYMENT* d = object("d", BT_DOUBLE);
  tgt_symbol_alignment(d);
  EXPECT_EQ(d->se_align, 4);
  tgt_align_pragma = 4;
  SYMENT* j = object("j", BT_INT);
  tgt_symbol_alignment(j);
  EXPECT_EQ(j->se_align, 4);
  SYMENT* e = object("e", BT_DOUBLE);
  tgt_symbol_alignment(e);
  EXPECT_EQ(e->se_align, 8);
  SYMENT* c = object("c", BT_CHAR | TW_UNSIGNED);
  tgt_symbol_alignment(c);
  EXPECT_EQ(c->se_align, 1);
  SYMENT* p = object("p", BT_CHAR, DL_PTR);
  tgt_align_pragma = 0;
  tgt_symbol_alignment(p);
  EXPECT_EQ(p->se_align, 4);
}

// Lays out a struct the way the front end does: align, place, add size.
int32_t place(SYMENT* tag, SYMENT* m, int32_t bytes) {
  // The tag's se_value is the running struct size in bits. The alignment call returns the bit
  // offset for the member, and the member's size is added to that offset, not to the old size, so
  // that padding is counted. After a char the size is 8; an int then goes to 16 and leaves 48.
  int32_t off = tgt_member_alignment(tag, m);
  tag->se_value = off + bytes * 8;
  return off;
}

// Calling tgt_member_alignment with a null member closes the struct: it rounds the size up and
// settles the alignment of the tag.
TEST_F(TypesTest, StructLayoutAndFinalRounding) {
  SYMENT* tag = sy_lookup("S");
  sy_store_kind(tag, SK_TAG);
  EXPECT_EQ(place(tag, object("a", BT_CHAR), 1), 0);
  EXPECT_EQ(place(tag, object("b", BT_INT), 4), 16);  // int aligned to 2 bytes
  EXPECT_EQ(tgt_member_alignment(tag, nullptr), 48);  // 6 bytes
  EXPECT_EQ(tag->se_align, 2);

  SYMENT* t3 = sy_lookup("T3");
  sy_store_kind(t3, SK_TAG);
  // Three chars take 24 bits and are rounded to 32, with the tag's alignment raised to 2. The
  // single char in T1 below keeps 8 bits and alignment 1, so the raise does not apply to one-byte
  // structs.
  for (const char* n : {"x", "y", "z"}) place(t3, object(n, BT_CHAR), 1);
  EXPECT_EQ(tgt_member_alignment(t3, nullptr), 32);  // 4 bytes, alignment 2
  EXPECT_EQ(t3->se_align, 2);

  SYMENT* t1 = sy_lookup("T1");
  sy_store_kind(t1, SK_TAG);
  place(t1, object("w", BT_CHAR), 1);
  EXPECT_EQ(tgt_member_alignment(t1, nullptr), 8);
  EXPECT_EQ(t1->se_align, 1);

  SYMENT* big = sy_lookup("B24");
  sy_store_kind(big, SK_TAG);
  // The size is set directly, without placing members, so the alignment of 4 can come only from
  // the total of 24 bytes.
  big->se_value = 24 * 8;
  tgt_member_alignment(big, nullptr);
  EXPECT_EQ(big->se_align, 4);
}

// The unit is the smallest that holds the field at its offset. Width 3 at offset 3 ends at bit 6
// and fits a byte; at offset 6 it ends at bit 9 and needs a halfword. Width 20 at 14 would end at
// bit 34, so it moves to 16, the next halfword boundary, in a 32-bit unit. Width 0 closes the
// current byte and moves 5 to 8.
TEST_F(TypesTest, BitfieldUnitsAndMoves) {
  SYMENT* tag = sy_lookup("BF");
  sy_store_kind(tag, SK_TAG);
  struct Row {
    uint32_t width;
    int32_t offset, moved;
    uint32_t unit;
  } rows[] = {
      {3, 0, 0, BT_CHAR | TW_UNSIGNED},
      {3, 3, 3, BT_CHAR | TW_UNSIGNED},
      {3, 6, 6, BT_INT | TW_SHORT | TW_UNSIGNED},
      {20, 14, 16, BT_INT | TW_UNSIGNED},
      {0, 5, 8, BT_CHAR | TW_UNSIGNED},
  };
  for (const Row& r : rows) {
    // The call rewrites both the type word and the offset through its pointers, so each row starts
    // from fresh copies.
    uint32_t tw = BT_INT | TW_UNSIGNED;
    int32_t off = r.offset;
    EXPECT_EQ(tgt_bitfield_layout(tag, &tw, r.width, &off), 0);
    EXPECT_EQ(off, r.moved) << r.width << "@" << r.offset;
    EXPECT_EQ(tw, r.unit) << r.width << "@" << r.offset;
  }
  // An enum base is accepted with message 561, a float base is refused with result 1, and a width
  // of 40, more than an int holds, returns 0 but turns the type into void.
  uint32_t tw = BT_ENUM;
  int32_t off = 0;
  EXPECT_EQ(tgt_bitfield_layout(tag, &tw, 4, &off), 0);
  EXPECT_EQ(reported_numbers(), std::vector<int>{561});
  tw = BT_FLOAT;
  EXPECT_EQ(tgt_bitfield_layout(tag, &tw, 4, &off), 1);
  tw = BT_INT;
  EXPECT_EQ(tgt_bitfield_layout(tag, &tw, 40, &off), 0);
  EXPECT_EQ(tw, static_cast<uint32_t>(BT_VOID));
}

TEST_F(TypesTest, ArithmeticResultOfTargetTypes) {
  // Only the operand types matter for the result, so both constants are 1. The type is taken
  // before the tree is freed.
  auto result = [](int op, uint32_t l, uint32_t r) {
    TNODE* n = ex_new_node(op, ex_new_const(1, 0, l), ex_new_const(1, 0, r));
    uint32_t t = tgt_arith_result_type(n);
    ex_free(n);
    return t;
  };
  // The same operand pair is silent under multiplication and stays _fract, but addition widens it
  // to long _fract and reports 503.
  EXPECT_EQ(result(tMUL, BT_FRACT, BT_INT), static_cast<uint32_t>(BT_FRACT));
  EXPECT_TRUE(g_reported.empty());
  EXPECT_EQ(result(tPLUS, BT_FRACT, BT_INT), static_cast<uint32_t>(BT_FRACT | TW_LONG));
  EXPECT_EQ(reported_numbers(), std::vector<int>{503});
  // Reported numbers accumulate, so they are cleared before the next silent cases.
  g_reported.clear();
  EXPECT_EQ(result(tDIV, BT_INT, BT_FRACT), static_cast<uint32_t>(BT_INT));
  // A packed operand decides the type against an int and keeps its _sat flag; of two packed
  // operands the halfword one wins.
  EXPECT_EQ(result(tPLUS, BT_PACKB | TW_SAT, BT_INT), static_cast<uint32_t>(BT_PACKB | TW_SAT));
  EXPECT_EQ(result(tPLUS, BT_PACKHW, BT_PACKB), static_cast<uint32_t>(BT_PACKHW));
  EXPECT_TRUE(g_reported.empty());
  EXPECT_EQ(result(tDIV, BT_PACKB, BT_PACKB), static_cast<uint32_t>(BT_PACKB));
  EXPECT_EQ(reported_numbers(), std::vector<int>{517});
}

TEST_F(TypesTest, PackedConstantsFoldLaneByLane) {
  // Operands and node all carry the same type word, because lane width, signedness and saturation
  // come from it. A null fold is recorded as a failure and then read as 0, so the test goes on
  // without touching a null node.
  auto fold = [](uint32_t tw, int op, uint32_t a, uint32_t b) {
    TNODE* n = ex_new_node(op, ex_new_const(static_cast<int32_t>(a), 0, tw),
                           ex_new_const(static_cast<int32_t>(b), 0, tw));
    n->t_type.td_type = tw;
    TNODE* k = tgt_fold_packed(n);
    EXPECT_NE(k, nullptr);
    return k ? static_cast<uint32_t>(k->t_value.ival) : 0u;
  };
  // Each byte lane adds 127 + 1. With _sat it clamps at 0x7F; without it, it wraps to 0x80, and no
  // carry reaches the next lane.
  EXPECT_EQ(fold(BT_PACKB | TW_SAT, tPLUS, 0x7F7F7F7F, 0x01010101), 0x7F7F7F7Fu);
  EXPECT_EQ(fold(BT_PACKB, tPLUS, 0x7F7F7F7F, 0x01010101), 0x80808080u);
  // Signed saturation of negative lanes: -1 + -1 is -2, -128 + -1 clamps at -128.
  EXPECT_EQ(fold(BT_PACKB | TW_SAT, tPLUS, 0xFFFFFF80, 0xFFFFFFFF), 0xFEFEFE80u);
  // Unsigned halfwords clamp at 0xFFFF in the upper lane, while the lower one gives 1 + 2 = 3. In
  // the subtraction below, the lower lane 0 - 1 wraps to 0xFFFF without borrowing, so the upper
  // lane stays 1; a plain 32-bit subtraction would give 0x0000FFFF.
  EXPECT_EQ(fold(BT_PACKHW | TW_SAT | TW_UNSIGNED, tPLUS, 0xFFFF0001, 0x00020002), 0xFFFF0003u);
  EXPECT_EQ(fold(BT_PACKHW, tMINUS, 0x00010000, 0x00000001), 0x0001FFFFu);
}

TEST_F(TypesTest, ValidKeywordCombinations) {
  EXPECT_TRUE(tgt_valid_type_combo(TW_SAT | TW_UNSIGNED | BT_PACKB));
  EXPECT_TRUE(tgt_valid_type_combo(TW_SAT | BT_FRACT | TW_LONG | TW_CONST));
  EXPECT_FALSE(tgt_valid_type_combo(TW_SAT | BT_FLOAT));
  // A plain int is also answered with false, so the result must not be read as a test of whether a
  // type is legal C.
  EXPECT_FALSE(tgt_valid_type_combo(BT_INT));
}

TEST_F(TypesTest, MemoryNamesDefaultsAndMerging) {
  EXPECT_STREQ(tgt_memory_name(MS_NEAR), "_near");
  EXPECT_STREQ(tgt_memory_name(MS_FAR | MW_CIRC), "_circ _far");
  EXPECT_STREQ(tgt_memory_name(12), "<unknown>");
  SYMENT* six = object("six", BT_CHAR, DL_ARRAY);
  // The element count lives in the declarator node, not in the symbol, so the size of the array
  // can be changed below through arr alone.
  DNODE* arr = dn_new(DK_ARRAY, dn_new(DK_IDENT, nullptr, nullptr), nullptr);
  arr->d_value.count = 6;
  arr->d_type.td_type = BT_CHAR;
  arr->d_type.td_decl = DL_ARRAY;
  six->se_decl = arr;
  // Six chars are within the near threshold of 8. Twelve exceed it and go to _far while the far
  // threshold is 0; with that threshold at 100 the same twelve go to MS_A0.
  EXPECT_EQ(tgt_default_memory(six), static_cast<uint32_t>(MS_NEAR));
  arr->d_value.count = 12;
  EXPECT_EQ(tgt_default_memory(six), static_cast<uint32_t>(MS_FAR));
  tgt_far_threshold = 100;
  EXPECT_EQ(tgt_default_memory(six), static_cast<uint32_t>(MS_A0));
  // The memory given first is kept in all three calls. Merging with 0 is silent; a repeated and a
  // conflicting qualifier are reported.
  EXPECT_EQ(tgt_merge_memory(MS_NEAR, 0), static_cast<uint32_t>(MS_NEAR));
  EXPECT_EQ(tgt_merge_memory(MS_NEAR, MS_NEAR), static_cast<uint32_t>(MS_NEAR));
  EXPECT_EQ(tgt_merge_memory(MS_NEAR, MS_FAR), static_cast<uint32_t>(MS_NEAR));
  EXPECT_EQ(reported_numbers(), (std::vector<int>{72, 73}));
}

TEST_F(TypesTest, FunctionQualifiers) {
  FATTR fa{};
  // The number 256 is refused and must leave the attribute bits untouched. Once kind 1 is accepted
  // with number 3, kind 2 also returns 1 but changes neither the low two bits nor the stored
  // number, so a result of 1 does not mean that the qualifier took effect.
  EXPECT_EQ(tgt_func_qualifier(&fa, 1, 256), 0);
  EXPECT_EQ(fa.fa_tflags & 3, 0u);
  EXPECT_EQ(tgt_func_qualifier(&fa, 1, 3), 1);
  EXPECT_EQ(tgt_func_qualifier(&fa, 2, 3), 1);
  EXPECT_EQ(fa.fa_tflags & 3, 1u);
  EXPECT_EQ(fa.fa_intno, 3u);
  EXPECT_EQ(tgt_func_qualifier(&fa, 3, 0), 1);
  EXPECT_EQ(tgt_func_qualifier(&fa, 3, 0), 1);
  EXPECT_EQ(reported_numbers(), (std::vector<int>{512, 508, 508}));
  // The second attribute set is all zero, so the comparison has a difference to report. The list
  // is cleared first and its size asserted, which makes index 0 the comparison's own message.
  FATTR other{};
  g_reported.clear();
  tgt_compare_func_attrs(&fa, &other);
  ASSERT_EQ(g_reported.size(), 1u);
  EXPECT_EQ(g_reported[0].a, "_interrupt");
}

TEST_F(TypesTest, AbsolutePlacementAndBitBinding) {
  // _at on a _rom object: the whole space becomes _near or _far.
  SYMENT* r = object("r", BT_INT);
  r->se_type.td_mem = MS_ROM;
  tgt_at_address(r, nullptr, static_cast<int32_t>(0x80003000u));
  tif_apply_at(r, 0);
  EXPECT_EQ(r->se_type.td_mem, static_cast<uint32_t>(MS_NEAR));
  // Only the space part is replaced: MS_A1 becomes MS_FAR from the address, while the circular
  // flag survives. Recording the address and applying it are two steps, and the memory is checked
  // after the second.
  SYMENT* f = object("f", BT_INT);
  f->se_type.td_mem = MS_A1 | MW_CIRC;
  tgt_at_address(f, nullptr, static_cast<int32_t>(0xD0004000u));
  tif_apply_at(f, 0);
  EXPECT_EQ(f->se_type.td_mem, static_cast<uint32_t>(MS_FAR | MW_CIRC));
  EXPECT_TRUE(f->se_flags & SF_ABSOLUTE);
  EXPECT_TRUE(g_reported.empty());

  SYMENT* local = object("l", BT_INT);
  // Level 2 makes the object a local one; both placements are reported, with and without a text
  // argument.
  sy_store_level(local, 2);
  tgt_at_address(local, nullptr, 4);
  tgt_at_address(local, "x", 4);
  EXPECT_EQ(reported_numbers(), (std::vector<int>{530, 528}));
  g_reported.clear();

  // This object has no absolute address, so binding a bit to it is reported. Bit 32 lies outside a
  // 32-bit int, and a null object is reported too.
  SYMENT* plain = object("plain", BT_INT);
  SYMENT* b = object("b", BT_BIT);
  tgt_atbit(b, plain, 0, 32);
  tgt_atbit(b, plain, 0, 3);
  tif_resolve_atbit(b, 0);
  tgt_atbit(b, nullptr, 0, 1);
  EXPECT_EQ(reported_numbers(), (std::vector<int>{558, 532, 556}));
  g_reported.clear();
  SYMENT* b2 = object("b2", BT_BIT);
  // This succeeds because f was placed at an absolute address earlier in the test. After
  // resolving, se_value holds the bit position and se_atobj the object.
  tgt_atbit(b2, f, 0, 5);
  tif_resolve_atbit(b2, 0);
  EXPECT_TRUE(g_reported.empty());
  EXPECT_EQ(b2->se_atobj, f);
  EXPECT_EQ(b2->se_value, 5);
}

TEST_F(TypesTest, TypeTexts) {
  EXPECT_STREQ(ty_word_text(BT_INT | TW_SHORT | TW_UNSIGNED, 0), "unsigned short int");
  EXPECT_STREQ(ty_word_text(BT_PACKB | TW_SAT | TW_CONST, MS_NEAR), "_near const _sat _packb");
  TNODE* pi = ex_new_const(0, 0, BT_INT);
  pi->t_type.td_decl = DL_PTR;
  ty_set_class(&pi->t_type, 1, MS_NEAR);
  pi->t_type.td_mem = MS_NEAR;
  // The quoted part describes the pointer, not the int it points to: a plain int has class TC_INT,
  // yet the text says UINT(32). The text is copied into a string because a later call produces
  // another one to compare with.
  std::string near_text = ex_type_text(pi);
  EXPECT_EQ(near_text, "_near int \"UINT(32)\"*");
  pi->t_type.td_mem = MS_FAR;
  EXPECT_NE(near_text, std::string(ex_type_text(pi)));
  TNODE* us = ex_new_const(0, 0, BT_INT | TW_SHORT | TW_UNSIGNED);
  EXPECT_STREQ(ex_type_text(us), "unsigned short int \"UINT(16)\"");
  // pointer to array: outermost level pointer, then array
  EXPECT_STREQ(ex_level_text(DL_PTR | (DL_ARRAY << 2)), " pointer array");
  // The returned text lives in storage that later calls reuse. Ten more calls are enough to
  // overwrite it, so a caller who needs a text for longer must copy it, as keep does.
  const char* first = ty_word_text(BT_CHAR, 0);
  std::string keep = first;
  for (int i = 0; i < 10; ++i) ty_word_text(BT_DOUBLE, 0);
  EXPECT_NE(keep, std::string(first));
}

TEST_F(TypesTest, TreeEqualityCopyAndOperatorNames) {
  TNODE* a = ex_new_const(5, 0, BT_INT);
  TNODE* b = ex_new_const(5, 0, BT_CHAR);
  // Equality of integer constants ignores the type, but two floating constants with the same value
  // and type still compare unequal. Code that relies on ex_equal must therefore not take 0 as
  // proof that values differ.
  EXPECT_EQ(ex_equal(a, b), 1);
  TNODE* f1 = ex_new_fconst(1.5, BT_DOUBLE);
  TNODE* f2 = ex_new_fconst(1.5, BT_DOUBLE);
  EXPECT_EQ(ex_equal(f1, f2), 0);
  EXPECT_EQ(ex_equal(nullptr, nullptr), 1);
  TNODE* leaf = ex_new_const(1, 0, BT_INT);
  leaf->t_right = b;
  TNODE* c = ex_copy(leaf);
  EXPECT_EQ(c->t_right, b);  // no left child: the right pointer is shared
  EXPECT_STREQ(ex_op_name(tPLUS), "'+'");
  EXPECT_STREQ(ex_op_dump_name(tASG_SHL), "<<=");
  // A number that names no operator gives a placeholder text from both functions. They differ in
  // quoting: ex_op_name adds quotes, ex_op_dump_name does not.
  EXPECT_STREQ(ex_op_name(200), "???");
  EXPECT_STREQ(ex_op_dump_name(200), "???");
  EXPECT_STREQ(ex_op_dump_name(tINIT), "=(init)");
}

TEST_F(TypesTest, TypeOfLevelTakesAnArrayForAPointerLevel) {
  // int *a[4]: chain pointer (word 3) -> array (word 14) -> name (14)
  SYMENT* s = object("arr", BT_INT, 14);
  // A level word has two bits for each level, the outermost lowest. 14 is 2 + 3 * 4, an array of
  // pointers; 15 is 3 + 3 * 4, a pointer to a pointer. They differ only in the outermost level,
  // which is why a lookup for 15 can settle on the array node.
  DNODE* id = dn_new(DK_IDENT, nullptr, nullptr);
  DNODE* ar = dn_new(DK_ARRAY, id, nullptr);
  DNODE* pt = dn_new(DK_PTR, ar, nullptr);
  pt->d_type = {BT_INT | TW_CONST, MS_FAR, 0, 3};
  ar->d_type = {BT_INT, MS_NEAR, 0, 14};
  id->d_type = ar->d_type;
  s->se_decl = pt;
  EXPECT_EQ(ex_type_of_level(s, 3).td_type, static_cast<uint32_t>(BT_INT | TW_CONST));
  // level word 15 (pointer outermost) is found as the array level 14
  EXPECT_EQ(ex_type_of_level(s, 15).td_mem, static_cast<uint32_t>(MS_NEAR));
  EXPECT_EQ(dn_memory_at_level(pt, 3), static_cast<uint32_t>(MS_FAR));
}

TEST_F(TypesTest, UnusedLocalsWarnUnlessCompilerMade) {
  // Three locals give two messages: the one whose name starts with $ stays silent. The first
  // message carries the function's name, not the variable's.
  SYMENT* fn = object("fn", BT_INT, DL_FUNC);
  SYMENT* v = object("v", BT_INT);
  SYMENT* p = object("p", BT_INT);
  p->se_class = SC_AUTO | SC_PARAM;
  SYMENT* t = object("$t", BT_INT);
  fn_add_local(fn, v);
  fn_add_local(fn, p);
  fn_add_local(fn, t);
  fn_check_locals(fn);
  ASSERT_EQ(reported_numbers(), (std::vector<int>{68, 66}));
  EXPECT_EQ(g_reported[0].a, "fn");
}
}  // namespace
