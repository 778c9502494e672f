// Name mangler: declaration texts and their link names, the warnings, the
// output bounds and the node store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cxmangle.h"
#include "test_messages.h"

using namespace asycp;
using dbgtest::CaptureMessages;
using dbgtest::messages;

namespace {

// The link name as the tokenizer's 2048-byte buffer receives it, optionally
// after the underscore of -cg_underscore.
std::string mangle(const std::string &decl, bool underscore = false) {
    // The mangler gets the end of the whole buffer, so an underscore in front takes one character
    // away from the room for the name.
    char buf[2048];
    char *start = buf;
    if (underscore) {
        // Written before the call, with start moved behind it. The mangler fills the buffer from
        // start, and returning buf puts both parts together.
        buf[0] = '_';
        start = buf + 1;
    }
    cx_mangle_decl(decl.c_str(), start, buf + sizeof buf);
    return buf;
}

// Joins the captured texts, one per line, in the order they came, and requires level 4 for each.
// Nothing is cleared here, so a second call under the same capture returns the same texts again.
std::string warnings() {
    std::string all;
    for (auto &m : messages()) {
        EXPECT_EQ(m.level, 4u);
        all += m.text + "\n";
    }
    return all;
}

struct Case {
    const char *decl;
    const char *name;
};

// Declarations as a programmer writes them inside __MANGLED_NAME(...).
const Case kAssemblerCases[] = {
    {"isr_handler(void)", "isr_handler__Fv"},
    {"Motor::setSpeed(int, unsigned char)", "setSpeed__5MotorFiUc"},
    {"Motor::speed() const", "speed__5MotorCFv"},
    {"static Motor::count()", "count__5MotorSFv"},
    {"Motor::total", "total__5Motor"},
    {"Motor::", "__vtbl__5Motor"},
    {"ns::Motor::Motor(const ns::Motor&)", "__ct__Q2_2ns5MotorFRCQ2_2ns5Motor"},
    {"ns::Motor::~Motor()", "__dt__Q2_2ns5MotorFv"},
    {"Motor::operator bool()", "__opb__5MotorFv"},
    {"Matrix::operator()(int, int)", "__cl__6MatrixFiT1"},
    {"Buffer<char,16>::put(char)", "put__22Buffer__pt__9_cXCiL216Fc"},
    {"ns::List<int>::iterator::operator++()", "__pp__Q3_2ns13List__pt__2_i8iteratorFv"},
    {"max<int>(int, int)", "max__pt__2_i__FiT1"},
    {"Table::lookup(const char*, int (*)(const char*, const char*))",
     "lookup__5TableFPCcPFPCcT1_i"},
    {"copy(char*, const char*, unsigned long)", "copy__FPcPCcUl"},
    {"::f(int);", "f__Fi"},
};

TEST(CxMangle, AssemblerDeclarationsWithAndWithoutUnderscore) {
    CaptureMessages cap;
    for (const Case &c : kAssemblerCases) {
        EXPECT_EQ(mangle(c.decl), c.name) << c.decl;
        // The prefix must leave the rest of the name as it is.
        EXPECT_EQ(mangle(c.decl, true), std::string("_") + c.name) << c.decl;
    }
    EXPECT_EQ(warnings(), "");
}

// A repeated parameter type refers back to its first position: T1 is one more of parameter 1, N21
// two more of it. The repeat count has one digit, so twelve A become 1A, N91 and N21: 1 + 9 + 2.
// Names carry their length in front: A<int> is "A__pt__2_i", 10 characters, and the inner 2 counts
// "_i". Literals count their characters too, with n for a minus sign, so -1 is L2n1; a count of
// two digits is followed by an underscore.
const Case kEncodingCases[] = {
    {"f(int)", "f__Fi"},
    {"f()", "f__Fv"},
    {"f(void)", "f__Fv"},
    {"f(int, ...)", "f__Fie"},
    {"f(int,int)", "f__FiT1"},
    {"f(A,A,A)", "f__F1AN21"},
    {"f(A,B,A,B)", "f__F1A1BT1T2"},
    {"f(A,B,B,B)", "f__F1A1BN22"},
    {"f(A,A,A,A,A,A,A,A,A,A,A,A)", "f__F1AN91N21"},
    {"f(char*, char*, char**)", "f__FPcT1PPc"},
    {"A::f(int, char*) const", "f__1ACFiPc"},
    {"A::f(int) volatile", "f__1AVFi"},
    {"static A::f(int)", "f__1ASFi"},
    {"A::B::f(int)", "f__Q2_1A1BFi"},
    {"A::A(int)", "__ct__1AFi"},
    {"A::~A()", "__dt__1AFv"},
    {"A::", "__vtbl__1A"},
    {"A::x", "x__1A"},
    {"x", "x"},
    {"x[10]", "x__A10_"},
    {"operator+(A&, A&)", "__pl__FR1AT1"},
    {"operator new[](unsigned)", "__nwa__FUi"},
    {"A::operator int()", "__opi__1AFv"},
    {"A::operator const char*() const", "__opPCc__1ACFv"},
    {"f(unsigned long, signed char, long double)", "f__FUlScr"},
    {"f(const char*)", "f__FPCc"},
    {"f(char * const * volatile)", "f__FVPCPc"},
    {"f(int[10][20])", "f__FA10_A20_i"},
    {"f(int (*)(int))", "f__FPFi_i"},
    {"f(int (A::*)(int) const)", "f__FM1ACFi_i"},
    {"f(int A::*)", "f__FM1Ai"},
    {"f(B::A)", "f__FQ2_1B1A"},
    {"f(A<int>)", "f__F10A__pt__2_i"},
    {"f(A<B<int> >)", "f__F22A__pt__13_10B__pt__2_i"},
    {"f(N::A<int>)", "f__FQ2_1N10A__pt__2_i"},
    {"f(A<1>)", "f__F15A__pt__7_XCiL11"},
    {"f(A<-1>)", "f__F16A__pt__8_XCiL2n1"},
    {"f(A<1234567890>)", "f__F27A__pt__18_XCiL10_1234567890"},
    {"f(A<true>)", "f__F15A__pt__7_XCbL11"},
    {"f(A<(char)1>)", "f__F15A__pt__7_XCcL11"},
    {"f(A<1,1>)", "f__F22A__pt__13_XCiL11XCiL11"},
    {"A<int>::f(int)", "f__10A__pt__2_iFi"},
    {"A<int>::A(int)", "__ct__10A__pt__2_iFi"},
    {"f<int>(int)", "f__pt__2_i__Fi"},
    {"A::f<int>(int)", "f__pt__2_i__Q1_1AFi"},
    {"A::f<int>(int) const", "Cf__pt__2_i__Q1_1AFi"},
    {"N::A<int>", "A__pt__2_i__Q1_1N"},
    {"f(int a)", "f__Fa__i"},
    // Further forms of the parser.
    {"counter", "counter"},
    {"f(void*)", "f__FPv"},
    {"f(int, void)", "f__Fiv"},
    {"x(2,3)", "x__A2_A3_i"},
    {"f(int[1..10])", "f__FA10_i"},
    {"f(int[1:10])", "f__FA10_i"},
    {"(*pf)(int)", "pf__P"},
    {"()", "__Fv"},
    {"A::(int)", "__1AFi"},
    {"f<int> (int)", ""},
    {"f(intx)", "f__F4intx"},
    {"f(struct A, class A)", "f__F1AT1"},
    {"f(A<99999999999>)", "f__F27A__pt__18_XCiL10_1215752191"},
    {"f(A<1.5>)", "f__F42A__pt__33_XCfL25_1d500000000000000000ep000"},
    {"f(A<-2.5e-3>)", "f__F43A__pt__34_XCfL26_n2d500000000000000052en003"},
    {"f(A<&sym>)", "f__F10A__pt__2_?"},
    {"A<int>::~A<int>()", "__dt__10A__pt__2_iFv"},
    {"f(wchar_t, unsigned wchar_t, signed wchar_t)", "f__FwUwSw"},
    {"f(short, unsigned short, long long, unsigned long long)", "f__FsUsLUL"},
    {"f(float, double, long float, bool)", "f__FfdT2b"},
    {"f(enum E, union U)", "f__F1E1U"},
    {"f(int&, const int&)", "f__FRiRCi"},
    {"f(A::B<int>::C)", "f__FQ3_1A10B__pt__2_i1C"},
};

TEST(CxMangle, EncodingTable) {
    // Captures the messages some of these forms may raise; this table compares names only.
    CaptureMessages cap;
    for (const Case &c : kEncodingCases)
        EXPECT_EQ(mangle(c.decl), c.name) << c.decl;
}

// The last field is the complete expected output, with a newline after each message, so an
// additional or missing warning fails the case.
struct WarnCase {
    const char *decl;
    const char *name;
    const char *warnings;
};

// Each faulty text still gives a name. After a contradiction in qualifiers a usable type remains:
// "unsigned signed char" is encoded as Uc. A type without an encoding becomes "?", and a text that
// starts no declaration gives "v", with the unread part named in the warning.
const WarnCase kWarningCases[] = {
    {"f(int) junk", "f__Fi", "Characters left after parsing |junk|\n"},
    {"   ", "v", ""},
    {"~A()", "v", "Characters left after parsing |~A()|\n"},
    {"f(Q15)", "f__F?", "Internal error: Unknown type 51\n"},
    {"f(__address)", "f__F?", "Internal error: Unknown type 36\n"},
    {"f(__code)", "f__F?", "Internal error: Unknown type 35\n"},
    {"f(long short)", "f__Fs", "Illegal combination of type qualifiers\n"},
    {"f(unsigned signed char)", "f__FUc", "Illegal combination of type qualifiers\n"},
    {"f(long bool)", "f__Fb", "Illegal combination of type qualifiers\n"},
    {"f(unsigned void)", "f__Fv", "Illegal combination of type qualifiers\n"},
    {"f(long long double)", "f__Fd", "Illegal combination of type qualifiers\n"},
    {"x[10", "x__A10_", "Unterminated array construct\n"},
    // The rest of a negative bound is read again as parameters.
    {"f(int[-1])", "f__FA0_i8nameless11T2", "Unterminated array construct\n"},
    {"(*pf x", "pf__P", "Missing right paren at \"x\"\nCharacters left after parsing |x|\n"},
    {"operator new[(int)", "__nw__Fi", "Illegal New operator with array\n"},
    {"operator delete[ (int)", "__dl__Fi", "Illegal Delete operator with array\n"},
    {"A::~operator+(A)", "__pl__1AF1A", "Illegal operator\n"},
    {"A::~B()", "B__1AFv", "Illegal destructor B\n"},
    {"A::operator+", "__vtbl__1A", "Operators, constructors and destructors must be functions\n"},
    {"static f()", "f__Fv", "Only methods can be declared `static'\n"},
    // Blanks after '<': a nameless argument at the '>', which is then
    // skipped, and the rest goes on as arguments.
    {"f(A< >)", "f__F28A__pt__19_8nameless8nameless", ""},
    {"f(A<1>::x", "f__FQ2_15A__pt__7_XCiL111x", ""},
};

TEST(CxMangle, WarningsAndRecovery) {
    for (const WarnCase &c : kWarningCases) {
        // A new capture for each case, so that a warning is charged to the declaration that caused
        // it.
        CaptureMessages cap;
        EXPECT_EQ(mangle(c.decl), c.name) << c.decl;
        EXPECT_EQ(warnings(), c.warnings) << c.decl;
    }
}

TEST(CxMangle, EmptyTextGivesEmptyName) {
    // No text at all gives an empty name, while blanks alone give "v" in the table above.
    EXPECT_EQ(mangle(""), "");
    EXPECT_EQ(mangle("", true), "_");
}


TEST(CxMangle, OutputBounds) {
    // A hundred long class names: the tokenizer's buffer holds 2037 characters.
    std::string decl = "f(";
    // The names have 42 or 43 characters and a two-digit length in front: 10 * 44 + 90 * 45 = 4490
    // characters, more than either buffer can hold.
    for (int i = 0; i < 100; ++i)
        decl += (i ? ",C" : "C") + std::to_string(i) + std::string(40, 'x');
    decl += ")";
    std::string name = mangle(decl);
    // Eleven of the 2048 bytes stay unused by the name, the closing NUL among them.
    EXPECT_EQ(name.size(), 2037u);
    // The 4 is the first digit of 42, the length of the first class name: C, one digit and forty
    // x.
    EXPECT_EQ(name.substr(0, 5), "f__F4");
    // The total does not change, so the underscore costs the name its last character.
    EXPECT_EQ(mangle(decl, true).size(), 2037u);

    // Without a buffer the private one holds 4085 characters.
    char *own = cx_mangle_decl(decl.c_str(), nullptr, nullptr);
    EXPECT_EQ(std::string(own).size(), 4085u);
    dbg_free(own);

    // A buffer too small for any character still gets its NUL.
    char tiny[4] = {'x', 'x', 'x', 'x'};
    // Filled with x beforehand, so the check proves that the NUL was written by the call.
    cx_mangle_decl("f(int)", tiny, tiny + sizeof tiny);
    EXPECT_EQ(tiny[0], '\0');
}

TEST(CxMangle, LongTextIsReadUpTo4095Characters) {
    CaptureMessages cap;
    // The closing parenthesis lies beyond the 4095 characters read.
    std::string decl = "f(A" + std::string(4093, 'b') + ")";
    // The text before the parenthesis is 3 + 4093 = 4096 characters long, so the last b is cut off
    // as well. A and 4092 b remain, which gives the length 4093 in the name. The output then ends
    // at 2037 characters, 9 of them before the first b, and the missing parenthesis raises no
    // warning.
    std::string name = mangle(decl);
    EXPECT_EQ(name, "f__F4093A" + std::string(2037 - 9, 'b'));
    EXPECT_EQ(warnings(), "");
}

TEST(CxMangle, TemplateNamesThatDoNotFit) {
    CaptureMessages cap;
    // 1500 arguments do not fit the 4096-byte local buffer of a parameter.
    std::string decl = "g(A<";
    // Each argument is encoded as XCiL11, six characters, so 1500 of them need 9000.
    for (int i = 0; i < 1500; ++i)
        decl += i ? ",1" : "1";
    decl += ">)";
    // The replacement "8TEMPLATE" is itself treated as a class name of 9 characters, hence the 9
    // in front of the 8.
    EXPECT_EQ(mangle(decl), "g__F98TEMPLATE");

    // At the top the output limit cuts the arguments of a template function.
    std::string top = "h<";
    // 400 arguments need 2400 characters, which fits 4096 bytes but not the 2037 of the output.
    // The function name is replaced and the parameters are still encoded after it.
    for (int i = 0; i < 400; ++i)
        top += i ? ",1" : "1";
    top += ">(int)";
    EXPECT_EQ(mangle(top), "8TEMPLATE__Fi");
}

TEST(CxMangle, TreeEqualityIgnoresClassKeyButNotValues) {
    auto parse = [](const char *text) {
        // This copy is gone when the trees are compared, so a tree must not point into the text it
        // was parsed from.
        char buf[256];
        std::snprintf(buf, sizeof buf, "%s", text);
        return cfparsedecl(buf);
    };
    cfnode *a = parse("f(class A)");
    cfnode *b = parse("f(union A)");
    cfnode *c = parse("f(A<1>)");
    cfnode *d = parse("f(A<2>)");
    cfnode *e = parse("f(int)");
    cfnode *u = parse("f(unsigned int)");
    // Only the keyword before A differs. The next two pairs differ in a template argument's value
    // and in signedness, and both count as different.
    EXPECT_TRUE(cfnodeequal(a, b));
    EXPECT_FALSE(cfnodeequal(c, d));
    EXPECT_FALSE(cfnodeequal(e, u));
    EXPECT_TRUE(cfnodeequal(nullptr, nullptr));
    EXPECT_FALSE(cfnodeequal(a, nullptr));
    // Equality takes no ownership; each tree is released once by the test.
    for (cfnode *n : {a, b, c, d, e, u})
        cffreenode(n);
}

TEST(CxMangle, StoreRecyclesAndGuardsItsFreeList) {
    // Memory grows with the largest tree, not with the number of texts.
    // Blocks of nodes and cells are counted at the allocation hook.
    static uint32_t blocks = 0;
    auto shown = dbg_hooks.allocate;
    // Counts by element size, so only blocks of nodes and cells are seen, and hands the request on
    // to the default allocator. The counter is static because a lambda without captures can reach
    // nothing else of the test.
    dbg_hooks.allocate = [](unsigned count, unsigned size) {
        if (size == sizeof(cfnode) || size == sizeof(cflist))
            ++blocks;
        return dbg_default_allocate(count, size);
    };
    // The first call may still allocate, as it fills the store for a tree of this size. If earlier
    // tests have filled it already, the count can be 0; what matters is that the thousand calls
    // below add nothing.
    mangle("Table::lookup(const char*, int (*)(const char*, const char*))");
    uint32_t first = blocks;
    for (int i = 0; i < 1000; ++i)
        mangle("Table::lookup(const char*, int (*)(const char*, const char*))");
    // Put back before the checks, so the counting hook does not outlive this part.
    dbg_hooks.allocate = shown;
    EXPECT_EQ(blocks, first);

    CaptureMessages cap;
    cfnode *n = cfnewnode(CF_INT);
    cffreenode(n);
    cffreenode(n); // a second release is refused
    EXPECT_EQ(warnings(), "[cxmangle]: free list corrupted\n");
    // Had the node entered the free list twice, these two calls would both return it, and two
    // owners would write to the same node.
    cfnode *x = cfnewnode(CF_INT);
    cfnode *y = cfnewnode(CF_INT);
    EXPECT_NE(x, y); // the node was not pushed twice
    cffreenode(x);
    cffreenode(y);

    // The void node is never placed on the free list.
    cffreenode(&cf_void_node);
    // The void node is a single shared object. If it were recycled, its kind could change, or the
    // next allocation could hand it out as an ordinary node.
    EXPECT_EQ(cf_void_node.kind, CF_VOID);
    cfnode *z = cfnewnode(CF_INT);
    EXPECT_NE(z, &cf_void_node);
    cffreenode(z);
}

} // namespace

namespace {

TEST(CxMangle, WarningsInTemplateArgumentsComeTwice) {
    CaptureMessages cap;
    EXPECT_EQ(mangle("f(A<Q15>)"), "f__F10A__pt__2_?");
    // f(Q15) in the warning table gives this message once. Inside a template argument it comes
    // twice, although the name holds a single "?".
    EXPECT_EQ(warnings(), "Internal error: Unknown type 51\nInternal error: Unknown type 51\n");
}

TEST(CxMangle, DeeplyNestedTemplatesStayFast) {
    CaptureMessages cap;
    // Each level is encoded once, not once per enclosing level.
    std::string decl = "f(";
    // With 600 levels, work that repeated the inner levels for each outer one would grow out of
    // hand, and the test would show it by its running time.
    for (int i = 0; i < 600; ++i)
        decl += "A<";
    decl += "int";
    for (int i = 0; i < 600; ++i)
        decl += ">";
    decl += ")";
    std::string name = mangle(decl);
    // Each level adds at least "A__pt__", seven characters, so 600 levels need more than 4200 and
    // cannot fit. Therefore only the start and the limit of the name are checked.
    EXPECT_EQ(name.substr(0, 4), "f__F");
    EXPECT_LE(name.size(), 2037u);
}

} // namespace
