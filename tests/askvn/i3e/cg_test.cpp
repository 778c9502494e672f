// The call-graph table: callers, callees and stack values turned into N and
// O variables, and their records in the object module.
#include "testutil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace i3e_test;

namespace {

// The value trees by variable record. The map owns them: assign frees a tree it replaces, and the
// fixture's TearDown frees the rest.
std::map<MUFOM *, EXPR_N *> g_values;

// The callback that cg_emit_names stores values through. On the first assignment to a record the
// subscript creates a null entry, so exp_free is handed null there.
EXPR_N *assign(EXPR_N *e, MUFOM *r)
{
    exp_free(g_values[r]);
    g_values[r] = e;
    return e;
}

// The read side, given to ieee_write_sections. It uses find because a subscript would add an empty
// entry for every record asked about.
EXPR_N *value_of(MUFOM *r)
{
    auto it = g_values.find(r);
    return it == g_values.end() ? nullptr : it->second;
}

// Call expressions as text: N variables by name, O variables as O<n>.
std::string text(const EXPR_N *e)
{
    if (!e)
        return "-";
    if (exp_is_number(e))
        return std::to_string(cnv_to_int(e));
    if (e->code == 0xCE)
        return e->u.var.rec && e->u.var.rec->name ? e->u.var.rec->name : "N?";
    if (e->code == 0xCF)
        return "O" + std::to_string(e->u.var.index);
    // A call and a pair both hold two operands, so nesting shows as brackets: a callee with its
    // stack values prints as (@k,(2,5)) inside the call's text.
    if (e->code == EXPR_CALL)
        return "call(" + text(e->u.op.a) + "," + text(e->u.op.b) + ")";
    if (e->code == EXPR_NOP)
        return "(" + text(e->u.op.a) + "," + text(e->u.op.b) + ")";
    return "?";
}

// Builds one stack value as a pair, index first: item(0, 8) prints as (0,8). The pop leaves the
// expression stack as it was before.
EXPR_N *item(int index, int value)
{
    exp_push_int(index);
    exp_push_int(value);
    exp_operator(EXPR_NOP);
    return exp_pop();
}

class CallGraph : public ::testing::Test {
protected:
    CG_TABLE *t = nullptr;
    void SetUp() override { t = cg_create(); }
    void TearDown() override
    {
        // The trees and the map's keys point at variable records, so the table and the trees go
        // before mf_reset drops the names.
        cg_destroy(t);
        for (auto &kv : g_values)
            exp_free(kv.second);
        g_values.clear();
        mf_reset();
        sectab_reset();
    }
    // The O variables by the function whose N variable starts their value.
    std::map<std::string, std::string> o_values()
    {
        std::map<std::string, std::string> out;
        for (auto &kv : g_values) {
            const EXPR_N *v = kv.second;
            const EXPR_N *head = v;
            // Follows the first operand down through nested calls, so call(call(@f,@g),@k) is
            // filed under @f.
            while (head && head->code == EXPR_CALL)
                head = head->u.op.a;
            std::string s = text(v);
            // Name the O variable itself so that references can be checked.
            for (auto &kv2 : g_values)
                if (kv2.first == kv.first)
                    s = "O" + std::to_string(kv.first->index) + " = " + s;
            // An entry looks like "@c" -> "O3 = call(@c,@d)", whatever number the variable was
            // given.
            out[text(head)] = s;
        }
        return out;
    }
    // Cuts the text at its first space: "O3 = call(@c,@d)" gives "O3". A function without a
    // variable gives "none", which then fails the comparison.
    static std::string o_name(const std::map<std::string, std::string> &m, const std::string &f)
    {
        auto it = m.find(f);
        return it == m.end() ? "none" : it->second.substr(0, it->second.find(' '));
    }
};

TEST_F(CallGraph, SharedAndRootFunctionsGetOVariables)
{
    cg_add_call(t, "a", "c", nullptr);
    cg_add_call(t, "b", "c", nullptr);
    cg_add_call(t, "c", "d", nullptr);
    cg_add_call(t, "main", "helper", nullptr);
    cg_emit_names(t, nullptr, assign);
    auto o = o_values();
    ASSERT_EQ(o.size(), 4u) << "a, b and main are roots with callees; c has two callers";
    // The tests fix no O numbers. They look up c's variable and build the expected text of its
    // callers from it.
    std::string oc = o_name(o, "@c");
    EXPECT_EQ(o["@c"], oc + " = call(@c,@d)");
    EXPECT_EQ(o["@a"], o_name(o, "@a") + " = call(@a," + oc + ")");
    EXPECT_EQ(o["@b"], o_name(o, "@b") + " = call(@b," + oc + ")");
    EXPECT_EQ(o["@main"], o_name(o, "@main") + " = call(@main,@helper)");
    // count is used because o["@helper"] would itself add an entry.
    EXPECT_EQ(o.count("@helper"), 0u);
    EXPECT_EQ(o.count("@d"), 0u);
    EXPECT_EQ(mf_find_name("@d")->code, 0xCE);
}

TEST_F(CallGraph, RecursionRefersToItsOwnOVariable)
{
    cg_add_call(t, "f", "f", nullptr);
    cg_add_call(t, "g", "h", nullptr);
    cg_add_call(t, "h", "g", nullptr);
    cg_add_call(t, "r", "g", nullptr);
    cg_emit_names(t, nullptr, assign);
    auto o = o_values();
    // f is its own caller and so is no root, yet it needs a variable for its value to refer to.
    std::string of = o_name(o, "@f");
    EXPECT_EQ(o["@f"], of + " = call(@f," + of + ")");
    // g has two callers (h and r); the cycle through h ends at g's O variable.
    std::string og = o_name(o, "@g");
    EXPECT_EQ(o["@g"], og + " = call(@g,call(@h," + og + "))");
    EXPECT_EQ(o["@r"], o_name(o, "@r") + " = call(@r," + og + ")");
}

TEST_F(CallGraph, StackValuesMergeByIndex)
{
    // Values with the same index keep the largest, so 8, 16 and 12 leave (0,16); index 1 is new
    // and goes in front.
    cg_add_call(t, "f", "g", item(0, 8));
    cg_add_call(t, "f", "g", item(0, 16));
    cg_add_call(t, "f", "g", item(0, 12));
    cg_add_call(t, "f", "g", item(1, 4));
    // An empty callee name files the value under a made-up function, "@@ end of f".
    cg_add_call(t, "f", "", item(0, -1));
    cg_add_call(t, "f", "k", nullptr);
    cg_add_call(t, "f", "k", item(2, 5));   // a link made without values takes the first one
    // A call without a caller makes no new variable and leaves f's link to k at (2,5).
    cg_add_call(t, nullptr, "k", item(0, 1));
    cg_emit_names(t, nullptr, assign);
    auto o = o_values();
    ASSERT_EQ(o.size(), 1u);
    std::string v = o["@f"];
    EXPECT_NE(v.find("(@g,(1,(4,(0,16))))"), std::string::npos) << v;
    EXPECT_NE(v.find("(@@ end of f,(0,-1))"), std::string::npos) << v;
    EXPECT_NE(v.find("(@k,(2,5))"), std::string::npos) << v;
    ASSERT_NE(mf_find_name("@@ end of f"), nullptr);
    EXPECT_EQ(mf_find_name("@@ end of f")->code, 0xCE);
}

TEST_F(CallGraph, WrittenAsNamesAndAssignments)
{
    cg_add_call(t, "main", "helper", item(0, 8));
    cg_add_call(t, "helper", "util", nullptr);
    cg_add_call(t, "other", "util", nullptr);
    cg_emit_names(t, nullptr, assign);
    // main and other are the roots. util has two callers but no callees, so it is written by name
    // in both values.
    ASSERT_EQ(g_values.size(), 2u);
    ieee_init_module("KVN", "m", 8, 4, 'L', nullptr);
    std::string bytes = written([](FILE *f) { ieee_write_sections(value_of, f); });

    auto nn = [](const char *name) {
        return written([&](FILE *f) {
            emlw_record(REC_NN, 0, f);
            emlw_number32(mf_find_name(name)->index, f);
            emlw_name(name, f);
        });
    };
    auto var = [](const char *name) {
        return written([&](FILE *f) {
            emlw_letter('N', f);
            emlw_number32(mf_find_name(name)->index, f);
        });
    };
    // The caller passes the name with its comma, so "@main," cannot match a longer name that
    // merely begins with @main.
    auto o_of = [&](const char *root) {
        for (auto &kv : g_values)
            if (text(kv.second).rfind(std::string("call(") + root, 0) == 0)
                return written([&](FILE *f) {
                    emlw_letter('O', f);
                    emlw_number32(kv.first->index, f);
                });
        return std::string("none");
    };
    // Operands come before their operator: the first 9F closes call(@helper,@util), 00 08 is the
    // stack value (0,8), and the last 9F closes main's call. Pairs add no byte of their own.
    std::string as_main = "E2 " + o_of("@main,") + " " + var("@main") + " " + var("@helper") + " " + var("@util") +
                          " 9F 00 08 9F";
    std::string as_other = "E2 " + o_of("@other,") + " " + var("@other") + " " + var("@util") + " 9F";
    size_t at_main = bytes.find(as_main), at_other = bytes.find(as_other);
    ASSERT_NE(at_main, std::string::npos) << bytes;
    ASSERT_NE(at_other, std::string::npos) << bytes;
    for (const char *name : {"@main", "@helper", "@util", "@other"}) {
        size_t first = bytes.find(nn(name));
        ASSERT_NE(first, std::string::npos) << name;
        EXPECT_EQ(bytes.find(nn(name), first + 1), std::string::npos) << name << " is named once";
    }
    // A name record must come before the first assignment that uses it. util is used by both
    // assignments, so it is held against the earlier one.
    EXPECT_LT(bytes.find(nn("@helper")), at_main);
    EXPECT_LT(bytes.find(nn("@other")), at_other);
    EXPECT_LT(bytes.find(nn("@util")), std::min(at_main, at_other));
}

} // namespace
