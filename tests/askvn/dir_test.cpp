// Directives, symbols and the map-file reader, driven through whole source
// passes: the sections, symbols and items they leave behind.
#include "asm.h"
#include "asm_output.h"
#include "cont.h"
#include "data_list.h"
#include "dir.h"
#include "expr.h"
#include "flow.h"
#include "ins.h"
#include "msg.h"
#include "msgtext.h"
#include "run_fixture.h"
#include "sect.h"
#include "sym.h"
#include "xr.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Each test hands its source text to run(), which assembles it inside this process and returns the
// messages. The context and its tables stay open afterwards, so section(), value(), items() and
// data_items() can look at what the passes left behind. The pointers they return belong to that
// context and are good only until TearDown. A test that needs several independent runs calls
// TearDown and SetUp itself in between, ending with SetUp so that the framework's own TearDown
// finds an open fixture.
struct Asm : AsmRunTest {
    FILE *out = nullptr;

    // Runs once, before the first SetUp, because a context is opened only after the tables it
    // needs have been set up.
    static void SetUpTestSuite()
    {
        sect_setup();
        emit_setup();
        dir_setup();
        // The items keep the records the directives made: a line of
        // constants does not become its bytes (values.test covers that).
        flow_services.data_bytes = nullptr;
    }
    // The base class goes first, since the lines after it adjust the context that it makes ready.
    // They are repeated for each test and for each extra SetUp within a test.
    void SetUp() override
    {
        AsmRunTest::SetUp();
        // The core's own attribute letters, without the target's rewrite.
        ctx.target.sect_attr_hook = nullptr;
        ctx.mode_flags &= ~MF_OBJECT;
        out = std::tmpfile();
    }
    // Also called directly by tests that start over, so whatever SetUp acquires must be released
    // here.
    void TearDown() override
    {
        std::fclose(out);
        AsmRunTest::TearDown();
    }
    // Assembles the text; the messages as printed.
    std::string run(const std::string &text)
    {
        write("a.asm", text);
        char here[4096];
        if (!getcwd(here, sizeof here))
            here[0] = 0;
        // The assembler gets the bare name "a.asm", so the passes must run inside the scratch
        // directory for it to be found. The working directory belongs to the whole process and is
        // put back afterwards. If getcwd failed, `here` is empty, the second chdir fails as well
        // and the test sees "no way back" in place of messages.
        if (chdir(dir.c_str()) != 0)
            return "no directory";
        dstr_assign(ctx.source_name, "a.asm");
        dstr_assign(ctx.object_name, "a.obj");
        asm_passes(&ctx);
        if (chdir(here) != 0)
            return "no way back";
        return messages();
    }
    std::string messages()
    {
        std::string s = flushed_messages(ctx.msgs, out);
        // Source names without the test's directory: "<scratch>XXXXXX/a.asm"
        // becomes "a.asm".
        const std::string lead = std::string("\"") + k_scratch;
        // Cuts from just after the opening quote through the slash that ends the directory name.
        // With the quote at 20 and the slash at 45, 25 characters go from position 21 on, and the
        // quote stays. The slash is looked for behind the known lead, so slashes within the lead
        // do not count, and the next search starts after this quote, so the loop always moves on.
        for (size_t at = s.find(lead); at != std::string::npos; at = s.find(lead, at + 1)) {
            size_t slash = s.find('/', at + lead.size());
            if (slash == std::string::npos)
                break;
            s.erase(at + 1, slash + 1 - (at + 1));
        }
        return s;
    }
    SECTION *section(const char *name)
    {
        return sect_get(sectab_find(name));
    }
    // The value of a symbol folded to a number (-1 when it is none).
    int64_t value(const char *name)
    {
        ASM_SYM *s = lbl_find(name);
        if (!s || !s->value)
            return -1;
        // Folding works on a copy, so asking for a value leaves the symbol's own expression as the
        // passes made it. The answer -1 also stands for "no number", so tests should use symbols
        // whose values are not negative.
        EXPR_N *copy = exp_copy(s->value);
        int32_t v = 0;
        int ok = dir_fold_number(copy, &v);
        exp_free(copy);
        return ok ? v : -1;
    }
    // The items of a section of one kind, in order.
    std::vector<FLOW_ITEM *> items(int16_t index, int kind)
    {
        std::vector<FLOW_ITEM *> r;
        // A section that does not exist gives an empty list, so a wrong index shows up as a wrong
        // size and not as a crash.
        SECTION *s = sect_get(index);
        if (!s)
            return r;
        FLOW_WALKER *w = flow_walker_new(&s->flow);
        while (FLOW_ITEM *it = flow_scan_next(w))
            if (flow_kind(it) == kind)
                r.push_back(it);
        flow_walker_free(w, 0);
        return r;
    }
    // Reads the payload of each FK_DATA item as a DATA_VAL. The pointers lead into the items
    // themselves and are not to be freed by the test.
    std::vector<DATA_VAL *> data_items(int16_t index)
    {
        std::vector<DATA_VAL *> r;
        // Target data (kinds 17 and up) is the target's own.
        for (FLOW_ITEM *it : items(index, FK_DATA))
            if (reinterpret_cast<DATA_VAL *>(it->payload)->kind < 17)
                r.push_back(reinterpret_cast<DATA_VAL *>(it->payload));
        return r;
    }
};

bool has(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// ------------------------------------------------------------ sections

TEST_F(Asm, SectionAttributesBecomeLettersAndConflictsAreReported)
{
    // Each case is the operand text of one .sdecl line with the letters the section must end up
    // with. A rejected attribute does not stop the section from being made: CLEAR with NOCLEAR
    // leaves "WCY1", the same letters as DATA alone. FIT 256 is accepted but adds no letter
    // either.
    struct Case {
        const char *decl;
        const char *letters;    // null: not defined
        const char *message;    // "" none
    } const cases[] = {
        {"\"s\", CODE, code", "XCY1", "W102: \"a.asm\" line 1 : duplicate attribute \"CODE\" found"},
        {"\"s\", CLEAR, NOCLEAR, DATA", "WCY1", "W106: \"a.asm\" line 1 : conflicting attributes specified \"CLEAR/NOCLEAR\""},
        {"\"s\", DATA, FIT", "WCY1", "E228: \"a.asm\" line 1 : FIT attribute needs a number"},
        {"\"s\", DATA, FIT 256", "WCY1", ""},
        {"\"s@\", DATA, JOIN", "WCJY1", ""},
        {"\"s\", DATA, JOIN", "WCJY1", "E230: \"a.asm\" line 1 : invalid section attribute: missing JOIN group name"},
        {"\"s@\", DATA, JOIN \"g\"", "WCJY1", "too many '@' characters in section name"},
        {"\"s@\", DATA", "WCY1", "too many '@' characters in section name"},
        {"\"s\", DATA, OVERLAY, JOIN", "OFWJY1", "missing JOIN group- or OVERLAY pool name"},
        {"\"s\", DATA, JOIN \"a@b\"", "WCJY1", "'@' character in JOIN group name"},
        {"\"s\", MAX, DATA", "MFWY1", ""},
        // OVERLAY ends concatenation before the conflict drops it.
        {"\"s\", OVERLAY \"p\", CODE", "XY1", "E233: \"a.asm\" line 1 : code section cannot have OVERLAY attribute"},
        {"\"s\", CLEAR, CODE", "XCY1", "code section cannot have CLEAR attribute"},
        {"\"s\", INIT, ROMDATA, DATA", "IRCY1", "only one of the NOCLEAR, CLEAR, INIT, OVERLAY or ROMDATA attributes"},
        {"\"s\", INPAGE, FIT 4", "CY1", "only one of the INPAGE or FIT attributes"},
        {"\"s\", INPAGE", "CY1", "invalid section attribute: INPAGE"},
        {"\"s\", CODE AT 0x100", "XASY1", ""},
        {"\"s\", OVERLAY \"p\", DATA", "OFWY1", ""},
        {"s, DATA", "WCY1", "E212: \"a.asm\" line 1 : syntax error: expected string with section name"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.decl);
        std::string m = run(std::string("\t.sdecl ") + c.decl + "\n");
        SECTION *s = sect_get(1);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(dstr_cstr(s->letters), c.letters);
        // A listed message needs only to occur among the output, as some declarations may cause
        // more than one. An empty one is strict: nothing at all may be printed.
        if (*c.message)
            EXPECT_TRUE(has(m, c.message)) << m;
        else
            EXPECT_EQ(m, "");
        // The cases reuse the name "s" and expect index 1, so each needs a fresh context.
        TearDown();
        SetUp();
    }
}

TEST_F(Asm, DefsectAtMakesAnAbsoluteSectionWithItsAddress)
{
    std::string m = run("\t.sdecl \"abs\", DATA AT 0x100\n\t.sdecl \"rel\", DATA\n"
                        "\t.sdecl \"rel\", DATA\n");
    EXPECT_EQ(m, "askvn E235: \"a.asm\" line 3 : redefinition of section\n");
    SECTION *a = section("abs"), *r = section("rel");
    ASSERT_TRUE(a && r);
    EXPECT_TRUE(a->flags & SECT_ABSOLUTE);
    EXPECT_FALSE(r->flags & SECT_ABSOLUTE);
    int32_t v = 0;
    EXPECT_EQ(sect_services.var_value('L', sect_index(a), &v), 0);
    EXPECT_EQ(v, 0x100);
    EXPECT_EQ(sect_services.var_value('R', sect_index(a), &v), 0);   // R equals L
    EXPECT_EQ(v, 0x100);
    // A relocatable section has no address yet, so the query must fail with -1 and not answer 0,
    // which would be a valid address.
    EXPECT_EQ(sect_services.var_value('L', sect_index(r), &v), -1);
}

TEST_F(Asm, SectSwitchesAndResetsOnlyMaxSections)
{
    std::string m = run("\t.sdecl \"m\", DATA, MAX\n\t.sdecl \"d\", DATA\n"
                        "\t.sect \"m\", reset\n"
                        "\t.sect \"d\", RESET\n"
                        "\t.sect \"d\", again\n"
                        "\t.sect \"none\"\n");
    EXPECT_EQ(m, "askvn W119: \"a.asm\" line 4 : \"d\" section has not the MAX attribute; ignoring RESET\n"
                 "askvn E212: \"a.asm\" line 5 : syntax error: expected RESET\n"
                 "askvn E223: \"a.asm\" line 6 : unknown section \"none\"\n");
    // The unknown section leaves "d" current.
    EXPECT_EQ(ctx.active.current, sectab_find("d"));
    // The reset is an item in the section's own flow. The ignored and the misspelt one on "d" must
    // leave none.
    EXPECT_EQ(items(sectab_find("m"), FK_RESET).size(), 1u);
    EXPECT_EQ(items(sectab_find("d"), FK_RESET).size(), 0u);
}

TEST_F(Asm, OrgMakesANewAbsoluteSectionEachTime)
{
    std::string m = run("\t.org 0x40\n\t.word 1\n\t.org 0x80\n\t.word 2\n");
    EXPECT_EQ(m, "");
    // Index 0 exists from the start, and the two .org lines add 1 and 2.
    ASSERT_EQ(sectab_count(), 3);
    SECTION *a = sect_get(1), *b = sect_get(2);
    EXPECT_STRNE(a->name, b->name);
    // The generated name holds the address in decimal, 0x40 as 64 and 0x80 as 128, and ends in a
    // number that differs between the two.
    EXPECT_STREQ(a->name, " 64 a/1");
    EXPECT_STREQ(b->name, " 128 a/2");
    // Only the absolute mark and the closing "Y1" are checked, so the test does not depend on the
    // letters between them.
    std::string la = dstr_cstr(a->letters);
    EXPECT_NE(la.find("AS"), std::string::npos);
    EXPECT_EQ(la.substr(la.size() - 2), "Y1");
    EXPECT_EQ(ctx.active.current, 2);
    EXPECT_EQ(data_items(1).size(), 1u);
    EXPECT_EQ(data_items(2).size(), 1u);
}

// ------------------------------------------------------------- symbols

TEST_F(Asm, ScopeConflictsComeInPairs)
{
    std::string m = run("\t.global x\n\t.local x\n\t.local x\n"
                        "\t.extern y\n\t.global y\n"
                        "\t.extern (CODE, DATA) z\n\t.extern (DATA, CODE) w\n");
    EXPECT_EQ(m, "askvn E213: \"a.asm\" line 1 : label \"x\" defined local and global\n"
                 "askvn W109: \"a.asm\" line 1 : label \"x\" not used\n"
                 "askvn E213: \"a.asm\" line 2 : label \"x\" defined global and local\n"
                 "askvn E213: \"a.asm\" line 3 : label \"x\" defined global and local\n"
                 "askvn W137: \"a.asm\" line 4 : label \"y\" defined global and extern\n"
                 "askvn W137: \"a.asm\" line 5 : label \"y\" defined extern and global\n"
                 "askvn W106: \"a.asm\" line 6 : conflicting attributes specified \"DATA/CODE\"\n"
                 "askvn W106: \"a.asm\" line 7 : conflicting attributes specified \"CODE/DATA\"\n");
    EXPECT_EQ(lbl_find("x"), nullptr);    // unused global: not emitted
    ASSERT_NE(lbl_find("y"), nullptr);
    // The first declaration wins: y was extern before the .global, and stays so.
    EXPECT_EQ(lbl_find("y")->flags & SYM_SCOPE, SYM_EXTERN);
}

TEST_F(Asm, ExternAndDefinitionsMeetQuietly)
{
    std::string m = run("\t.sdecl \"c\", CODE\n\t.sect \"c\"\n"
                        "a:\n\t.extern a\n"
                        "\t.extern b\nb:\n"
                        "a:\n");
    // Neither order of .extern and definition draws a message, for a (defined first) or b (extern
    // first). Only the second "a:" is an error, and it is shown at both lines, 3 and 7.
    EXPECT_EQ(m, "askvn E252: \"a.asm\" line 3 : first definition of label \"a\"\n"
                 "askvn E252: \"a.asm\" line 7 : second definition of label \"a\"\n");
    for (const char *n : {"a", "b"}) {
        ASM_SYM *s = lbl_find(n);
        ASSERT_NE(s, nullptr) << n;
        // Masking with both flags and comparing with SYM_DEFINED alone proves that the extern mark
        // is gone as well as that the label is defined.
        EXPECT_EQ(s->flags & (SYM_DEFINED | SYM_EXTERN), SYM_DEFINED) << n;
        EXPECT_EQ(s->section, sectab_find("c"));
    }
}

TEST_F(Asm, SetMakesANewRecordAndEarlierReferencesKeepTheOld)
{
    std::string m = run("x\t.set 1\ny\t.equ x+10\nx\t.set 2\nz\t.equ x\n"
                        "\t.sdecl \"c\", CODE\n\t.sect \"c\"\nl:\nl\t.set 5\n");
    EXPECT_EQ(m, "askvn E221: \"a.asm\" line 8 : (re)definition of a non .set label\n");
    // y was built while x was 1, so it is 1 + 10 = 11. Had the second .set changed the same
    // record, y would read 12.
    EXPECT_EQ(value("y"), 11);
    EXPECT_EQ(value("z"), 2);
    EXPECT_EQ(value("l"), 5);
}

TEST_F(Asm, ModuleEndClassifiesEverySymbol)
{
    // This mode adds E291 for declared labels that are used but never defined, here g and lu.
    // Unused gu gets only its W109, and undeclared ref only the inserted .extern.
    ctx.mode_flags |= MF_GENERATED;
    std::string m = run("\t.sdecl \"c\", CODE\n\t.sect \"c\"\n"
                        "\t.global g, gu\n\t.local lo, lu\n"
                        "\t.word g, ref, lu, 1N\n"
                        "def:\nlo:\ne\t.equ 4\n\t.end\n");
    EXPECT_EQ(m, "askvn W141: \"a.asm\" line 3 : global label \"g\" not defined in this module; made extern\n"
                 "askvn E291: \"a.asm\" line 3 : generated check: label not defined in module\n"
                 "askvn W109: \"a.asm\" line 3 : label \"gu\" not used\n"
                 "askvn E291: \"a.asm\" line 4 : generated check: label not defined in module\n"
                 "askvn W141: \"a.asm\" line 4 : local label \"lu\" not defined in this module; made extern\n"
                 "askvn W118: \"a.asm\" line 5 : inserted \".extern ref\"\n"
                 "askvn E224: \"a.asm\" line 5 : unknown label \"1N\"\n"
                 "askvn W109: \"a.asm\" line 7 : label \"lo\" not used\n");
    // Symbols defined here without .global have the letter N, whether undeclared, declared local
    // or made by .equ. Those that end as extern, like ref, have X.
    EXPECT_EQ(mf_letter(&lbl_find("def")->m), 'N');
    EXPECT_EQ(mf_letter(&lbl_find("lo")->m), 'N');
    EXPECT_EQ(mf_letter(&lbl_find("e")->m), 'N');
    EXPECT_TRUE(lbl_find("e")->m.flags & SYMW_UNTYPED);
    EXPECT_EQ(mf_letter(&lbl_find("ref")->m), 'X');
    EXPECT_EQ(lbl_find("g")->flags & SYM_SCOPE, SYM_EXTERN);
}

TEST_F(Asm, AllLabelsGlobalMakesDefinedLabelsPublic)
{
    std::string m = run("\t$ident global\n\t.sdecl \"c\", CODE\n\t.sect \"c\"\ndef:\n");
    EXPECT_EQ(m, "");
    // The same undeclared label has the letter N without the $ident control, as the test above
    // shows.
    EXPECT_EQ(mf_letter(&lbl_find("def")->m), 'I');
}

TEST_F(Asm, BranchStubsNameTheTargetAndTheSection)
{
    run("\t.sdecl \"code\", CODE\n\t.sdecl \"far\", CODE\n\t.sect \"far\"\nfoo:\n");
    int16_t code = sectab_find("code");
    ASM_SYM *foo = lbl_find("foo");
    ASSERT_NE(foo, nullptr);
    // Not reach-limited: the branch stays.
    exp_push_mufom(&foo->m);
    // When no stub is needed the very same node comes back, so comparing pointers is enough, and
    // the caller still has one expression to free.
    EXPR_N *same = exp_pop();
    EXPECT_EQ(sym_branch_stub("__lc_", 0, same, code), same);
    exp_free(same);
    foo->flags |= SYM_REACH_LIMITED;
    exp_push_mufom(&foo->m);
    // The popped expression is passed straight in and not kept; from here on only the result is
    // freed.
    EXPR_N *stub = sym_branch_stub("__lc_", 0, exp_pop(), code);
    ASSERT_TRUE(exp_is_var(stub));
    // The name is the prefix "__lc_", then "_jstub_", the target's name, a star and the name of
    // the branching section. Target and section are both part of it, so branches to foo from two
    // sections get different stubs.
    EXPECT_STREQ(stub->u.var.rec->name, "__lc__jstub_foo*code");
    ASM_SYM *s = sym_of(stub->u.var.rec);
    EXPECT_EQ(s->alias, foo);
    EXPECT_EQ(s->ref_section, code);
    EXPECT_TRUE(s->flags & SYM_EXTERN);
    exp_free(stub);
    // A branch within the target's own section stays.
    exp_push_mufom(&foo->m);
    EXPR_N *own = exp_pop();
    EXPECT_EQ(sym_branch_stub("__lc_", 1, own, sectab_find("far")), own);
    exp_free(own);
}

TEST_F(Asm, TheEngineSeesLabelsEquatesAndSections)
{
    run("\t.sdecl \"c\", CODE\n\t.sdecl \"a\", DATA AT 0x20\n\t.sect \"c\"\nl:\n"
        "e\t.equ 5\n\t.sect \"a\"\nd:\n");
    int16_t c = sectab_find("c");
    // The name is given by pointer and length, so only "new" counts out of "newname". Looking up
    // an unknown name creates the symbol, marks it used and records 9, the last argument, as its
    // first reference.
    EXPR_N *ref = ins_name_expr("newname", 3, c, 9);   // "new"
    ASSERT_TRUE(exp_is_var(ref));
    ASM_SYM *n = lbl_find("new");
    ASSERT_NE(n, nullptr);
    EXPECT_TRUE(n->flags & SYM_USED);
    EXPECT_EQ(n->first_ref, 9u);
    exp_free(ref);
    struct Case {
        const char *name;
        int32_t kind;
        int16_t section;
    } const cases[] = {{"l", XR_ADDRESS, c}, {"e", XR_ABSOLUTE, 0}};
    // A label is an address tied to its section, while an equate is a plain number that belongs to
    // none, hence section 0.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        exp_push_mufom(&lbl_find(k.name)->m);
        EXPR_N *v = exp_pop();
        VALUE_RANGE r = xr_analyse(v, 0, nullptr);
        EXPECT_EQ(r.kind, k.kind);
        EXPECT_EQ(r.section, k.section);
        exp_free(v);
    }
    EXPECT_EQ(sym_type_class(lbl_find("l")), 1u);
    EXPECT_TRUE(lbl_find("e")->m.flags & SYMW_UNTYPED);
}

// ---------------------------------------------------------------- data

TEST_F(Asm, DataOperandsKeepEmptyPlaces)
{
    std::string m = run("\t.sdecl \"d\", DATA\n\t.sect \"d\"\n"
                        "\t.word 1,,3\n\t.byte 1,\n\t.asciiz \"\"\n"
                        "\t.sfract 1\n\t.accum 2\n\t.space 8\n");
    EXPECT_EQ(m, "");
    std::vector<DATA_VAL *> d = data_items(sectab_find("d"));
    ASSERT_EQ(d.size(), 6u);
    struct Want {
        int32_t kind;
        int32_t elements;
        uintptr_t second;
    } const want[] = {{6, 3, 0}, {4, 2, 0}, {4, 2, 0}, {10, 1, 16}, {10, 1, 64 | (17u << 16)}, {7, -1, 0}};
    // The rows follow the six data lines. "1,,3" counts three elements and "1," counts two, so an
    // empty place is kept even at the end. The accum row's second value is 64 + 17 * 65536 =
    // 1114176.
    for (size_t i = 0; i < 6; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i]->kind, want[i].kind);
        // A row with -1 skips the count, so `first` of the .space item is not read as a DATA_LIST.
        if (want[i].elements >= 0) {
            EXPECT_EQ(data_list_count(static_cast<DATA_LIST *>(d[i]->first)), want[i].elements);
        }
        EXPECT_EQ(d[i]->second, want[i].second);
    }
    EXPR_USR scratch;
    // Element 1 is the empty place between the two commas; it must read as a 16-bit zero.
    EXPR_N *zero = data_list_value(static_cast<DATA_LIST *>(d[0]->first), 1, &scratch);
    EXPECT_EQ(zero->code, EXPR_NUM_SHORT);    // a 16-bit number
    EXPECT_EQ(cnv_to_u64(zero), 0u);
}

// A number of up to 56 bits is packed and comes back as the node it was,
// the form of its length too; anything else stays its tree.
TEST_F(Asm, DataListKeepsNumbersAsTheirNodes)
{
    struct Case {
        uint64_t value;
        int length;     // 0: the short form
        bool packed;
    } const cases[] = {
        {0, 0, true},
        {0x7F, 0, true},
        {0x80, 1, true},
        {5, 4, true},
        {0xFFFFFFFF, 4, true},
        {0x00FFFFFFFFFFFFFF, 7, true},
        {0x0100000000000000, 8, false},
        {0xFFFFFFFFFFFFFFFA, 8, false},
    };
    DATA_LIST *l = data_list_new(0);
    for (const Case &c : cases) {
        EXPR_N *n = exp_node_alloc();
        // The short form has a code of its own, so it is first stored as one byte and then
        // relabelled.
        cnv_set_bytes(n, c.value, c.length ? c.length : 1);
        if (!c.length)
            n->code = EXPR_NUM_SHORT;
        data_list_add(l, n);
    }
    EXPR_N *str = exp_node_alloc();
    expr_set_string(str, dstr_from_cstr("ab"));
    data_list_add(l, str);
    data_list_trim(l);
    ASSERT_EQ(data_list_count(l), 9);
    for (int32_t i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        const Case &c = cases[i];
        EXPR_USR scratch;
        EXPR_N *v = data_list_value(l, i, &scratch);
        EXPECT_EQ(data_list_tree(l, i) == nullptr, c.packed);
        // The code carries the length: a four-byte number has EXPR_NUM_EMPTY + 4.
        EXPECT_EQ(v->code, c.length ? EXPR_NUM_EMPTY + c.length : EXPR_NUM_SHORT);
        EXPECT_EQ(cnv_to_u64(v), c.value);
    }
    // The string is kept as the node that was added, so the pointer itself must come back. The
    // list owns it from then on, and the callback below frees it.
    EXPECT_EQ(data_list_tree(l, 8), str);
    data_list_free(l, [](void *t) { exp_free(static_cast<EXPR_N *>(t)); });
}

TEST_F(Asm, DataBeforeAnySectionActivatesTheDefault)
{
    std::string m = run("\t.word 1\n");
    // A missing section is only a warning: the default section " P", with its leading blank,
    // becomes active and receives the word.
    EXPECT_EQ(m, "askvn W105: \"a.asm\" line 1 : section activation expected, use .sect directive\n");
    EXPECT_EQ(data_items(sectab_find(" P")).size(), 1u);
}

TEST_F(Asm, AlignRaisesTheAlignmentOfRelocatableSections)
{
    std::string m = run("\t.sdecl \"r\", DATA\n\t.sdecl \"a\", DATA AT 0\n"
                        "\t.sect \"r\"\n\t.align 4\n\t.align 16\n\t.align 2\n\t.align undef\n"
                        "\t.sect \"a\"\n\t.align 64\n");
    EXPECT_TRUE(has(m, "inserted \".extern undef\"")) << m;
    // The alignment is the largest seen: 4, then 16, and the later 2 does not lower it. The
    // undefined symbol has no known value and changes nothing.
    EXPECT_EQ(section("r")->align, 16u);
    EXPECT_EQ(section("a")->align, 1u);
    // Each .align leaves an item in the flow, also the ones that do not raise the section's
    // alignment.
    EXPECT_EQ(data_items(sectab_find("r")).size(), 4u);
}

// ------------------------------------------------ controls and messages

TEST_F(Asm, ListControlsCountFromTheCommandLine)
{
    ctx.list_level = 1;   // -l
    run("\t$list on\n\t$list off\n");
    EXPECT_EQ(ctx.list_level, 0);
    TearDown();
    SetUp();
    // One `on` after two `off` must end at -1, so the second `off` counts too and the level may go
    // below zero.
    run("\t$list off\n\t$list off\n\t$list on\n");
    EXPECT_EQ(ctx.list_level, -1);
}

// Goes through the expression stack and pops at once, so the stack is left as it was found. The
// caller owns the node.
EXPR_N *number(int32_t v)
{
    exp_push_int(v);
    return exp_pop();
}

EXPR_N *text(const char *t)
{
    EXPR_N *n = exp_node_alloc();
    expr_set_string(n, dstr_from_cstr(t));
    return n;
}

TEST_F(Asm, ExpressionArgumentsAsText)
{
    run("x\t.equ 5\n");
    EXPR_N *real = exp_node_alloc();
    expr_set_float(real, 1.5);
    exp_push_mufom(&lbl_find("x")->m);
    exp_push_int(3);
    // The product takes its two operands from the stack, x and 3, so x must be pushed just before.
    // It prints as 5 * 3 = 15.
    EXPR_N *product = exp_function(XOP_MUL, 2) ? exp_pop() : nullptr;
    struct Case {
        std::vector<EXPR_N *> values;
        int byte_mode;
        std::string want;
    } const cases[] = {
        {{text("v="), product, text("!"), real}, 0, "v=15!1.500000e+00"},
        {{number(0), number(255), number(65), number(-1)}, 1, std::string("\xFF\x80\xFF\xFF" "A\xFF\xFF")},
        {{number(-7)}, 0, "-7"},
    };
    for (const Case &c : cases) {
        DLIST *args = nullptr;
        for (EXPR_N *v : c.values) {
            dirarg_append(&args, ARG_EXPR)->value.expr = v;
            // A comma token follows each value, the last one too, and none of them may show up in
            // the text.
            dirarg_append(&args, ARG_TOKEN)->value.token = ',';
        }
        DSTR *t = args_to_text(args, c.byte_mode);
        EXPECT_EQ(std::string(dstr_cstr(t), (size_t)dstr_len(t)), c.want);
        dstr_free(t);
        // Each argument is taken out of the list before it is freed, together with its expression,
        // so dlist_free is left with an empty list.
        while (DIR_ARG *a = dirarg_nth(args, 0)) {
            dlist_remove(args, a);
            dirarg_free(a);
        }
        dlist_free(args);
    }
}

// ------------------------------------------------------------ map file

TEST_F(Asm, MapFileFixesLocatedAddresses)
{
    run("\t.sdecl \"code\", CODE\n\t.sdecl \"abs\", DATA AT 0x10\n\t.sect \"code\"\n"
        "\t.global pub\n\t.extern ext\n\t.local loc\n"
        "pub:\nloc:\n\t.word ext, loc\n");
    // Addresses are hexadecimal with or without 0x, blanks around the dash are optional and text
    // behind the number is ignored. In the sections part only the block under "a:" counts: 0x9999
    // stands under "other:", and 0x7777 comes after the blank line that ends the block. The
    // unknown section is passed over without an error.
    std::string map = write("a.map",
                            "Located by an outside tool\n"
                            "Symbols:\n"
                            "name    address\n"
                            "------------------\n"
                            "  pub - 0x1000\n"
                            "ext-2000 trailing\n"
                            "loc - 3000\n"
                            "no dash here\n"
                            "\n"
                            "Sections:\n"
                            "other:\n"
                            "code - 0x9999\n"
                            "\n"
                            "a:\n"
                            "code - 0x400\n"
                            "abs - 0x800\n"
                            "unknown - 0x10\n"
                            "\n"
                            "code - 0x7777\n");
    DSTR *err = dstr_new(16);
    EXPECT_EQ(map_read(map.c_str(), "a", ctx.msgs, err), 0);
    EXPECT_EQ(dstr_len(err), 0);
    dstr_free(err);
    EXPECT_EQ(value("pub"), 0x1000);
    EXPECT_EQ(value("ext"), 0x2000);
    // A local label is not touched by the map, even though the file lists an address for it.
    EXPECT_NE(value("loc"), 0x3000);
    int32_t v = 0;
    EXPECT_EQ(sect_services.var_value('L', sectab_find("code"), &v), 0);
    EXPECT_EQ(v, 0x400);
    EXPECT_EQ(sect_services.var_value('R', sectab_find("code"), &v), 0);
    EXPECT_EQ(v, 0x400);
    EXPECT_EQ(sect_services.var_value('L', sectab_find("abs"), &v), 0);
    EXPECT_EQ(v, 0x10);   // AT address kept
}

TEST_F(Asm, MapFileWithoutAPartStopsThere)
{
    run("\t.global pub\n\t.sdecl \"c\", CODE\n\t.sect \"c\"\npub:\n");
    struct Case {
        const char *text;
        const char *error;
    } const cases[] = {
        {"nothing\n", "E282: \"Symbols:\" part not found in map file"},
        {"Symbols:\n\n\npub - 0x20\n\n", "E283: \"Sections:\" part not found in map file"},
        {"Symbols:\n\n\npub - 0x30\n\nSections:\nab:\na\n", "E284: module \"a\" not found in map file"},
    };
    int64_t want[] = {-1, 0x20, 0x30};
    for (size_t i = 0; i < 3; i++) {
        SCOPED_TRACE(cases[i].text);
        std::string map = write("m.map", cases[i].text);
        DSTR *err = dstr_new(16);
        EXPECT_EQ(map_read(map.c_str(), "a", ctx.msgs, err), -1);
        EXPECT_TRUE(has(dstr_cstr(err), cases[i].error)) << dstr_cstr(err);
        EXPECT_TRUE(has(dstr_cstr(err), map)) << dstr_cstr(err);
        dstr_free(err);
        // The symbols part takes effect before the sections part is looked for, so pub has its new
        // address although map_read fails. The later map replaces 0x20 by 0x30; the first file has
        // no symbols, and -1 skips the check.
        if (want[i] >= 0) {
            EXPECT_EQ(value("pub"), want[i]);
        }
    }
}

} // namespace
