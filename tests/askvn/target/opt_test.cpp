// The size optimisation over sections: passes, removal outside CODE
// sections and the choice of variants.
#include "asm.h"
#include "ins.h"
#include "kvn_target.h"
#include "msg.h"
#include "parse.h"
#include "sect.h"
#include "../context_fixture.h"
#include "../msgtext.h"
#include "../opscan.h"

#include <gtest/gtest.h>

#include <string>

void opt_run(ASM_CONTEXT *ctx);
extern int opt_passes;

namespace {

struct Opt : AsmContextTest {
    FILE *out = std::tmpfile();
    SCANNER *scan = nullptr;
    void SetUp() override
    {
        sect_setup();
        open_context(true);
        ins_install();
        scan = operand_scanner(&ctx.target, ctx.msgs);
        for (auto &d : kvn_defects)
            d.state = d.copy = 0;
    }
    void TearDown() override
    {
        scan_free(scan);
        sectab_reset();
        close_context();
        ins_messages = nullptr; // it named the collector just freed
        std::fclose(out);
    }
    std::string messages()
    {
        return flushed_messages(ctx.msgs, out);
    }
    int16_t section(const char *name, const char *letters)
    {
        int st;
        return sect_define(name, letters, &st, ctx.msgs);
    }
    void put(int16_t sect, const char *text, uint32_t pos)
    {
        ins_assemble_statement(text, 0, 0, sect, pos, 0, &ctx.target, scan, ctx.msgs);
    }
    IVL run(std::initializer_list<int16_t> sects)
    {
        for (int16_t i : sects)
            flow_writer_close(sect_get(i)->writer, &ctx.target, i);
        opt_run(&ctx);
        return sect_get(*sects.begin())->flow.end;
    }
};

// A pass that changes nothing at all is the last: the next would repeat
// it.  A data size still to fold may change from one pass to the next: it
// takes two quiet passes.
TEST_F(Opt, PassesUntilNothingMovesOrTwoQuietOnes)
{
    int16_t c = section("code", "CX");
    run({c});
    EXPECT_EQ(opt_passes, 1);

    int16_t d = section("more", "CX");
    DATA_VAL *v = dval_new();
    v->kind = 7;                    // a space of a count not known yet
    exp_push_var('X', 1);
    v->first = exp_pop();
    sect_emit_data(d, 1, 0, v);
    run({d});
    EXPECT_EQ(opt_passes, 2);
    exp_free(static_cast<EXPR_N *>(v->first));  // the list frees no tree here
    v->first = nullptr;
}

TEST_F(Opt, VariantsSettleInTheFirstPass)
{
    int16_t c = section("code", "CX");
    put(c, "mov d1,100", 1);        // 2 or 4 bytes: the 16-bit form cannot take 100
    put(c, "add d15,d1,d2", 2);     // nothing to check: the 16-bit form is chosen at once
    EXPECT_EQ(sect_get(c)->flow.end, (IVL{4, 6}));
    IVL end = run({c});
    EXPECT_EQ(opt_passes, 2);       // the second moves nothing
    EXPECT_EQ(end, (IVL{6, 6}));
    EXPECT_EQ(messages(), "");
}

TEST_F(Opt, InstructionsOutsideCodeSectionsAreRemoved)
{
    int16_t d = section("data", "CW");
    put(d, "abs d1,d2", 7);
    put(d, "abs d3,d4", 8);
    IVL end = run({d});
    EXPECT_EQ(end, (IVL{0, 0}));
    std::string m = messages();
    EXPECT_NE(m.find("E220: (no file) (unknown file) : not within CODE section; instruction is removed"),
              std::string::npos)
        << m;
}

TEST_F(Opt, LastVariantStaysWhenEveryCheckFails)
{
    int16_t c = section("code", "CX");
    put(c, "mov.u d1,70000", 1);    // one form, its range check fails
    IVL end = run({c});
    EXPECT_EQ(end, (IVL{4, 4}));
}

} // namespace
