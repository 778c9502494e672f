// Declarations read by the parser: types, storage classes, redeclarations,
// tags and member layout, typedef disambiguation and their diagnostics.
#include <gtest/gtest.h>

#include <string>

#include "decl.h"
#include "parse_support.h"
#include "syment.h"
#include "tree.h"

namespace {
// The front end keeps its symbols and messages between parses, so each test starts and ends with a
// reset. A test that parses more than one text has to reset again in between, or the earlier
// declarations would count as redeclarations.
class DeclTest : public ::testing::Test {
 protected:
  void SetUp() override { reset_front_end(); }
  void TearDown() override { reset_front_end(); }
};

// The chain from sy_lookup can hold other names and kinds, so both are compared on each entry.
// Tags need SK_TAG, and a member is looked up with its owning tag's td_decl as the kind. The
// result is null when nothing matches.
SYMENT* find(const char* name, uint16_t kind = SK_IDENT) {
  SYMENT* e = sy_lookup(name);
  for (; e && std::string(e->se_name) == name; e = e->se_next)
    if (e->se_kind == kind) return e;
  return nullptr;
}

std::string msgs() { return reported_lines(); }

TEST_F(DeclTest, SimpleDeclarationsGetTheirTypes) {
  ASSERT_EQ(parse_text("int x; char *p; unsigned short u; int a[10]; int *b[4]; int (*pf)(void);"), 0);
  EXPECT_EQ(msgs(), "");
  SYMENT* x = find("x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->se_type.td_type, static_cast<uint32_t>(BT_INT));
  EXPECT_EQ(x->se_class, SC_DEFINED | SC_EXTERN);  // given storage at the end of the file
  EXPECT_EQ(find("p")->se_type.td_decl, static_cast<uint32_t>(DL_PTR));
  EXPECT_EQ(find("u")->se_type.td_type, static_cast<uint32_t>(BT_INT | TW_SHORT | TW_UNSIGNED));
  // Each derivation takes two bits, the outermost lowest: b is an array (low bits) of pointers
  // (next two bits).
  EXPECT_EQ(find("b")->se_type.td_decl, static_cast<uint32_t>(DL_ARRAY | (DL_PTR << 2)));
  EXPECT_EQ(find("pf")->se_type.td_decl, static_cast<uint32_t>(DL_PTR | (DL_FUNC << 2)));
  // Four pointers of 4 bytes give 16; the ten ints of a give 40.
  EXPECT_EQ(dc_sizeof(find("b"), 0), 16);
  EXPECT_EQ(dc_sizeof(find("a"), 0), 40);
  // 33 nested parenthesised declarators still parse.
  reset_front_end();
  // Parentheses add no derivation, so n must still come out as a plain int.
  std::string deep = "int " + std::string(33, '(') + "n" + std::string(33, ')') + ";";
  EXPECT_EQ(parse_text(deep.c_str()), 0);
  EXPECT_EQ(msgs(), "");
  EXPECT_EQ(find("n")->se_type.td_type, static_cast<uint32_t>(BT_INT));
}

// Class byte by level, object/function and class keyword.
TEST_F(DeclTest, StorageClassTable) {
  // A null name marks a row whose variable is local to a function: only its messages are compared,
  // and cls is unused. A file-scope auto or register draws message 62, yet the symbol is still
  // entered, with class 0x21.
  struct Row {
    const char* text;
    const char* name;
    int cls;
    const char* messages;
  } rows[] = {
      {"static int s1; void use(void) { s1 = 1; }", "s1", 0x22, ""},
      {"extern int e1;", "e1", 0x01, ""},
      {"typedef int t1;", "t1", 0x04, ""},
      {"auto int a1;", "a1", 0x21, "1:62"},
      {"register int r1;", "r1", 0x21, "1:62"},
      {"int f1(void);", "f1", 0x01, ""},
      {"static int f2(void); void g(void) { f2(); }", "f2", 0x22, "1:212"},
      {"void f(void) { int l1; l1 = 1; }", nullptr, 0, ""},
      {"void f(void) { static int l2; }", nullptr, 0, "1:66"},
      {"void f(void) { extern int l3; }", nullptr, 0, ""},
      {"void f(void) { register int l4; l4 = 0; }", nullptr, 0, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_front_end();
    // The result is 0 even for rows that report errors, so the diagnostics have to be compared
    // separately.
    EXPECT_EQ(parse_text(r.text), 0);
    EXPECT_EQ(msgs(), r.messages);
    if (r.name) {
      SYMENT* s = find(r.name);
      ASSERT_NE(s, nullptr);
      EXPECT_EQ(s->se_class, r.cls);
    }
  }
}

TEST_F(DeclTest, RedeclarationMatrix) {
  // Order matters in these rows: extern followed by static is silent, while a plain int followed
  // by static draws 88.
  struct Row {
    const char* text;
    const char* messages;
  } rows[] = {
      {"int x; int x;", ""},
      {"int x = 1; int x = 2;", "1:33"},
      {"extern int a[]; int a[10];", ""},
      {"int a[10]; extern int a[];", ""},
      {"extern int x; static int x; int *px = &x;", ""},
      {"int x;\nstatic int x;", "2:88"},
      {"int f(int);\nint f(long);", "2:108 2:111 2:64"},
      {"int x; char x;", "1:64"},
      {"typedef int T; typedef int T;", "1:33"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_front_end();
    EXPECT_EQ(parse_text(r.text), 0);
    EXPECT_EQ(msgs(), r.messages);
  }
  // Silence alone does not show that the bound was merged, so the array is parsed again and must
  // measure 10 * 4 = 40 bytes.
  reset_front_end();
  parse_text("extern int a[]; int a[10];");
  SYMENT* a = find("a");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(dc_sizeof(a, 0), 40);
}

TEST_F(DeclTest, SpecifierDiagnostics) {
  struct Row {
    const char* text;
    const char* messages;
  } rows[] = {
      {"short short x;", "1:72"},
      {"int char x;", "1:69"},
      {"long float x;", "1:61"},
      {"static extern int x;", "1:74"},
      {"int;", "1:101"},
      {"_near struct S { int a; };", "1:151"},
      {"int a[0];", "1:105"},
      {"int a[1, 2];", "1:79"},
      {"_interrupt(3) int x;", "1:220"},
      {"_interrupt(300) void f(void);", "1:512"},
      {"_interrupt(1) _interrupt(2) void f(void);", "1:508"},
      {"typedef int T = 1;", "1:194"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_front_end();
    // The result of parse_text is ignored here; a row is judged by its messages alone.
    parse_text(r.text);
    EXPECT_EQ(msgs(), r.messages);
  }
}

TEST_F(DeclTest, StructLayoutAgainstTheTargetRules) {
  ASSERT_EQ(parse_text("struct S { char c; int i; } s;\n"
                       "union U { char c; int i; } u;\n"
                       "struct B { unsigned a:3; unsigned b:6; } bf;\n"
                       "struct Z { int a:3; int :0; int b:4; } z;\n"),
            0);
  EXPECT_EQ(msgs(), "");
  SYMENT* s = find("S", SK_TAG);
  ASSERT_NE(s, nullptr);
  // A tag's se_value is its size in bits, while se_align is in bytes.
  EXPECT_EQ(s->se_value, 48);  // char at 0, int at byte 2, 6 bytes
  EXPECT_EQ(s->se_align, 2);
  // A member's se_value is its offset in bits: byte 2 is bit 16.
  EXPECT_EQ(find("i", static_cast<uint16_t>(s->se_type.td_decl))->se_value, 16);
  SYMENT* u = find("U", SK_TAG);
  EXPECT_EQ(u->se_value, 32);
  SYMENT* b = find("B", SK_TAG);
  SYMENT* ma = find("a", static_cast<uint16_t>(b->se_type.td_decl));
  SYMENT* mb = find("b", static_cast<uint16_t>(b->se_type.td_decl));
  ASSERT_NE(ma, nullptr);
  ASSERT_NE(mb, nullptr);
  EXPECT_EQ(ma->se_value, 0);
  // Field b follows the 3 bits of a directly, without starting a new byte.
  EXPECT_EQ(mb->se_value, 3);
  // The declared unsigned is narrowed to the storage a field needs. The 3 bits of a fit in a byte,
  // but b covers bits 3 to 8 and crosses a byte boundary, so it gets a halfword.
  EXPECT_EQ(tw_basic(ma->se_type.td_type), static_cast<uint32_t>(BT_CHAR));
  EXPECT_EQ(mb->se_type.td_type & (TW_SHORT | TW_BASIC), static_cast<uint32_t>(BT_INT | TW_SHORT));
  SYMENT* z = find("Z", SK_TAG);
  // The unnamed zero-width field closes the current byte, so b starts at bit 8 instead of bit 3.
  EXPECT_EQ(find("b", static_cast<uint16_t>(z->se_type.td_decl))->se_value, 8);
}

TEST_F(DeclTest, TagDiagnostics) {
  struct Row {
    const char* text;
    const char* messages;
  } rows[] = {
      {"struct S { int a:0; };", "1:206"},
      {"struct S { struct S s; };", "1:191"},
      {"struct S { struct S *p; };", ""},
      {"struct S; union S *p;", "1:64"},
      {"enum E { A = 2147483647, B };", "1:144"},
      {"struct S { int a; int a; };", "1:63"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_front_end();
    parse_text(r.text);
    EXPECT_EQ(msgs(), r.messages);
  }
  reset_front_end();
  parse_text("enum E { A, B = 5, C } e; struct { int x; } t1; struct { int y; } t2;");
  EXPECT_EQ(find("A")->se_value, 0);
  EXPECT_EQ(find("C")->se_value, 6);
  // The values 0, 5 and 6 fit in one byte, hence a size of 8 bits.
  EXPECT_EQ(find("E", SK_TAG)->se_value, 8);
  // Structures without a tag get generated ones, numbered in source order.
  EXPECT_NE(find("T$1", SK_TAG), nullptr);
  EXPECT_NE(find("T$2", SK_TAG), nullptr);
}

TEST_F(DeclTest, TypedefNamesAndIdentifiers) {
  ASSERT_EQ(parse_text("typedef int T; T x;\n"
                       "void f(void) { int T; T = 1; }\n"
                       "void g(void) { T: x = 1; }\n"
                       "unsigned T2;\n"),
            0);
  EXPECT_EQ(msgs(), "3:116");  // the label T is never used
  EXPECT_EQ(find("x")->se_type.td_type, static_cast<uint32_t>(BT_INT));
  reset_front_end();
  ASSERT_EQ(parse_text("typedef int T; unsigned T;"), 0);
  // 'unsigned T' declares a variable T: a type specifier was already seen.
  EXPECT_NE(msgs().find("64"), std::string::npos);
  reset_front_end();
  // After a typedef name, "T : 3" is an unnamed bit-field of type T and not a member called T, so
  // "T b" can still use the type.
  ASSERT_EQ(parse_text("typedef int T; struct S { T : 3; T b; } s;"), 0);
  EXPECT_EQ(msgs(), "");
}

TEST_F(DeclTest, FunctionDefinitionsAndParameters) {
  ASSERT_EQ(parse_text("f() { return 1; }\n"
                       "int g(a, b) int a; { return a + b; }\n"
                       "int main() { return 0; }\n"
                       "void h(int a[10], int k(void)) { a[0] = k(); }\n"),
            0);
  // The old-style f and g each draw 91, but main is exempt and h has a prototype. The undeclared
  // parameter b of g is accepted without a message.
  EXPECT_EQ(msgs(), "1:91 2:91");
  SYMENT* f = find("f");
  ASSERT_NE(f, nullptr);
  // Only the low two bits, the outermost derivation, are compared.
  EXPECT_EQ(f->se_type.td_decl & 3, static_cast<uint32_t>(DL_FUNC));
  EXPECT_TRUE(f->se_class & SC_DEFINED);
  reset_front_end();
  parse_text("int f(int, void);\nint g(a, b);\n");
  EXPECT_EQ(msgs(), "1:78 2:71");
}

TEST_F(DeclTest, TargetQualifiersOnDeclarations) {
  ASSERT_EQ(parse_text("_near int n; int big[100]; int port _at(0x80003000);"), 0);
  EXPECT_EQ(msgs(), "");
  EXPECT_EQ(find("n")->se_type.td_mem, static_cast<uint32_t>(MS_NEAR));
  // The mask leaves just the memory space to compare; the fixed address shows in se_flags.
  EXPECT_EQ(find("port")->se_type.td_mem & MW_SPACE, static_cast<uint32_t>(MS_NEAR));
  EXPECT_TRUE(find("port")->se_flags & SF_ABSOLUTE);
  reset_front_end();
  parse_text("void f(void) { register _far int r; r = 1; }\n_near _far int z;");
  EXPECT_EQ(msgs(), "1:201 2:73");
}
}  // namespace

namespace {
TEST_F(DeclTest, CallsAgainstPrototypes) {
  // Newlines inside the texts put the calls on lines of their own, so the line in a message tells
  // which call it belongs to. The function u has no prototype: its first call draws 91, and the
  // second, with a double in place of 'a', draws 182 and 185.
  struct Row {
    const char* text;
    const char* messages;
  } rows[] = {
      {"int p(int, ...); void t(void) { p(1, 2, 3); }", ""},
      {"int v(void); void t(void) { v(1); }", "1:202"},
      {"int two(int, int); void t(void) {\ntwo(1); two(1, 2, 3); }", "2:203 2:203"},
      {"void t(void) {\nu(1, 'a');\nu(1, 2.0); }", "2:91 3:182 3:185"},
      {"int c(char *); const char *k; void t(void) {\nc(k); c(\"lit\"); }", "2:150"},
      {"struct S { int a; } s; struct R { int b; } r; int i(int); int q(struct S);\n"
       "void t(void) {\ni(s);\nq(r); }",
       "3:154 4:148"},
      {"int z(char *); void t(void) { z(0); }", ""},
      {"_interrupt(1) void isr(void); void t(void) {\nisr(); }", "2:513"},
      {"_interrupt(1) int bad(void);", "1:511"},
      {"_interrupt(3) void ok(void) { }", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    reset_front_end();
    parse_text(r.text);
    EXPECT_EQ(msgs(), r.messages);
  }
}
}  // namespace

namespace {
TEST_F(DeclTest, AdjacentStringsJoin) {
  ASSERT_EQ(parse_text("char *p; void t(void) { p = \"ab\" \"cd\"; }"), 0);
  EXPECT_EQ(msgs(), "");
  SYMENT* s = find("abcd", SK_STRING);
  ASSERT_NE(s, nullptr);
  // The count includes the terminating zero: four characters and one more. The literal is found
  // under its joined text, so the pieces were merged before it was entered.
  EXPECT_EQ(s->se_decl->d_value.count, 5);
  reset_front_end();
  parse_text("char *w; void t(void) {\nw = \"ab\" L\"cd\"; }");
  // Five characters are the length of "2:172", so just the first message is compared and later
  // ones do not matter.
  EXPECT_EQ(msgs().substr(0, 5), "2:172");
}
}  // namespace

namespace {
// Every function that names a member leaves the table as large as after the
// first one: the member entry a closed scope left behind is taken again.
TEST_F(DeclTest, MemberReferencesDoNotGrowTheTable) {
  std::string text = "struct R { int key; char tag; } *gp;\n";
  // Each function names both members, key and tag, inside a nested block, so 40 functions make 80
  // references from scopes that have closed.
  for (int i = 0; i < 40; ++i)
    text += "int f" + std::to_string(i) + "(struct R *p) { { return p->key + gp->tag; } }\n";
  ASSERT_EQ(parse_text(text.c_str()), 0);
  std::string syms = dump_symbols();
  size_t deleted = 0;
  // Searching on from at + 1 moves past the match just counted; without it the loop would not end.
  for (size_t at = syms.find("deleted"); at != std::string::npos; at = syms.find("deleted", at + 1)) ++deleted;
  // The limit is one leftover entry for each of the two members, however many functions were
  // parsed. The dump is printed on failure to show which entries piled up.
  EXPECT_LE(deleted, 2u) << syms;
}
}  // namespace
