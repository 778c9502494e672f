// The parser: statements and the operands handed to their actions,
// expressions by precedence, error recovery and its messages.
#include "cont.h"
#include "kvn_target.h"
#include "msg.h"
#include "operators.h"
#include "parse.h"
#include "rtval.h"
#include "scan.h"
#include "sect.h"
#include "util.h"

#include "context_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Feeds source text to the real parser while the services it calls are replaced by recorders, then
// compares the calls in order. Actions, labels and instructions each add a line to g_log. The
// expression services build strings on g_stack in place of expression objects, so an expression
// shows its own grouping. parse() puts a scanner over a temporary file and parses the whole text.
// The log, the stack, the statement and the service table are global, so tests with a table of
// cases rebuild the fixture for each one.
std::vector<std::string> g_log;
// Owns its strings until pop hands one to the caller, which then has to delete it. A test that
// finds it empty knows that the parser took back each expression it pushed.
std::vector<std::string *> g_stack;

// Returns null on an empty stack, so a parser that pops too much shows up as "?" or "null" in the
// result instead of crashing the test.
std::string *pop()
{
    if (g_stack.empty())
        return nullptr;
    std::string *s = g_stack.back();
    g_stack.pop_back();
    return s;
}

std::string tree(void *t)
{
    return t ? *static_cast<std::string *>(t) : std::string("null");
}

// Renders the global stmt as the parser left it for the action. The order is fixed and not that of
// the source: arguments, places, then the single expressions and texts. ".dupf i,1,10,2" therefore
// reads " e:2 expr1=1 expr2=10 text1=i".
std::string render_args()
{
    std::string out;
    if (stmt.args)
        for (DLIST_NODE *n = stmt.args->head; n; n = n->next) {
            const DIR_ARG *a = static_cast<const DIR_ARG *>(n->data);
            out += ' ';
            switch (a->kind) {
            case ARG_SEPARATOR: out += "|"; break;
            case ARG_IDENT: out += "id:" + std::string(dstr_cstr(a->value.text)); break;
            case ARG_STRING: out += "str:" + std::string(dstr_cstr(a->value.text)); break;
            case ARG_EXPR: out += "e:" + tree(a->value.expr); break;
            case ARG_NUMBER: out += "n:" + std::to_string(a->value.number); break;
            default:
                out += a->value.token == ',' ? std::string(",")
                                             : "tok:" + std::to_string(a->value.token);
            }
        }
    // A null place is an operand left out between commas: ".byte 1,,2" gives " e:1 (empty) e:2".
    for (int32_t i = 0; i < pvec_count(stmt.places); i++) {
        void *place = pvec_get(stmt.places, i);
        out += place ? " e:" + tree(place) : std::string(" (empty)");
    }
    if (stmt.expr1)
        out += " expr1=" + tree(stmt.expr1);
    if (stmt.expr2)
        out += " expr2=" + tree(stmt.expr2);
    if (stmt.text1)
        out += " text1=" + std::string(dstr_cstr(stmt.text1));
    if (stmt.text2)
        out += " text2=" + std::string(dstr_cstr(stmt.text2));
    return out;
}

// An action is not told its own number, so each table slot gets its own instance with the number A
// compiled in. The token is shown only when it is set, as in " t287" for "$IDENT GLOBAL".
template <int A> void record(DSTR *label, const ACT_EXTRA *x)
{
    std::string s = "act" + std::to_string(A);
    if (label)
        s += " [" + std::string(dstr_cstr(label)) + "]";
    if (x->token)
        s += " t" + std::to_string(x->token);
    g_log.push_back(s + render_args());
}

// Expands to one assignment for each number from 0 to ACT_COUNT - 1, so that no action is missing
// from the table.
template <int... I> void install(std::integer_sequence<int, I...>)
{
    ((parse_services.actions[I] = record<I>), ...);
}

// The fixture's scanner stays null until parse() creates it, because the text is not known before
// then.
struct Parse : AsmContextTest {
    SCANNER *s = nullptr;

    void SetUp() override
    {
        sect_setup();
        open_context();
        g_log.clear();
        parse_services = PARSE_SERVICES{};
        install(std::make_integer_sequence<int, ACT_COUNT>{});
        PARSE_SERVICES &p = parse_services;
        p.exp_push_int = [](int32_t v) { g_stack.push_back(new std::string(std::to_string(v))); };
        p.exp_push_ushort = [](uint32_t v) {
            g_stack.push_back(new std::string(std::to_string(v)));
        };
        p.exp_push_value = [](const TOKVAL *v) {
            g_stack.push_back(new std::string(
                v->code == TV_STRING ? "\"" + std::string(dstr_cstr(v->text)) + "\""
                : v->code == TV_REAL ? std::to_string(v->real)
                                     : std::to_string(tokval_uint(v))));
        };
        // This service takes ownership of the DSTR and must free it, unlike exp_push_value above,
        // which only reads the text in the token.
        p.exp_push_string = [](DSTR *d) {
            g_stack.push_back(new std::string("\"" + std::string(dstr_cstr(d)) + "\""));
            dstr_free(d);
        };
        // The symbol is the interned name that lbl_reference below returned as a plain pointer, so
        // it can be cast back and needs no release.
        p.exp_push_symbol = [](void *sym) {
            g_stack.push_back(new std::string(dstr_cstr(static_cast<DSTR *>(sym))));
        };
        // The last operand is popped first, so each one is inserted at the front to restore source
        // order. For "1+2*3" the stack holds 1, 2, 3; code 375 takes two and leaves "375(2,3)",
        // then 373 leaves "373(1,375(2,3))".
        p.exp_operator = [](int32_t code, int32_t n) {
            std::string r = std::to_string(code) + "(";
            std::vector<std::string> ops;
            for (int i = 0; i < n; i++) {
                std::string *o = pop();
                ops.insert(ops.begin(), o ? *o : "?");
                delete o;
            }
            for (size_t i = 0; i < ops.size(); i++)
                r += (i ? "," : "") + ops[i];
            g_stack.push_back(new std::string(r + ")"));
        };
        // Reuses the operator recorder and marks the result with "f", which keeps a function apart
        // from an operator. It goes through the global table because a lambda stored as a function
        // pointer cannot capture p.
        p.exp_function = [](int32_t code, int32_t n) {
            parse_services.exp_operator(code, n);
            *g_stack.back() = "f" + *g_stack.back();
        };
        p.exp_pop = []() -> void * { return pop(); };
        p.exp_free = [](void *t) { delete static_cast<std::string *>(t); };
        p.lbl_reference = [](const char *name, int16_t, int32_t, uint32_t) -> void * {
            return txt_intern_cstr(name);
        };
        p.lbl_define = [](const char *name, int16_t, int, uint32_t) -> void * {
            g_log.push_back(std::string("label ") + name);
            return nullptr;
        };
        // The text arrives as the rest of the statement, with its comment and newline still on it.
        p.ins_assemble_statement = [](const char *text, int, int, int16_t, uint32_t, int32_t,
                                      const TARGET_DESC *, SCANNER *, MSG_OBJ *) {
            g_log.push_back(std::string("ins ") + text);
            return 0;
        };
    }
    void TearDown() override
    {
        // The statement can still hold strings made by the recorders, so it is cleared before the
        // service table is emptied.
        stmt_clear();
        // The check is needed in the first round of a case loop, where TearDown runs before any
        // parse().
        if (s)
            scan_free(s);
        for (std::string *x : g_stack)
            delete x;
        g_stack.clear();
        parse_services = PARSE_SERVICES{};
        close_context();
    }
    void parse(const std::string &text)
    {
        FILE *f = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), f);
        std::rewind(f);
        s = scan_create(f, "t.src", kw_base_rows, t.number_prefixes, 1, nullptr, nullptr,
                        ctx.msgs, nullptr, nullptr);
        scan_configure(s, &t);
        scan_configure_syntax(s, &t);
        ctx.cur_scanner = ctx.src_scanner = s;
        ctx.active.pseudo = sect_new();
        ll_parse_input();
    }
    std::vector<std::string> messages()
    {
        std::vector<std::string> out;
        for (MSG_REC *r = msg_first_from(ctx.msgs, 0); r; r = msg_next(ctx.msgs, r))
            out.push_back(std::to_string(r->key) + " " + dstr_cstr(r->text));
        return out;
    }
};

// Builds the start of an expected log line in the same form that record writes.
std::string act(int a, const std::string &rest = "")
{
    return "act" + std::to_string(a) + rest;
}

} // namespace

TEST_F(Parse, DirectiveOperands)
{
    // The separator "|" closes the attribute list of .extern even when there is none, so ".extern
    // x" gives " | id:x". A start value left out of .dupf leaves expr1 null and unprinted. Text
    // after .end causes no further call.
    struct Case {
        const char *line;
        std::vector<std::string> log;
    } cases[] = {
        {".byte 1,,2\n", {act(ACT_DIR_DB, " e:1 (empty) e:2")}},
        {".byte ,1\n", {act(ACT_DIR_DB, " (empty) e:1")}},
        {".byte 1,\n", {act(ACT_DIR_DB, " e:1 (empty)")}},
        {".extern x\n", {act(ACT_DIR_EXTERN, " | id:x")}},
        {".extern (CODE, ALIGN 4) x, y\n",
         {act(ACT_DIR_EXTERN, " id:CODE id:ALIGN n:4 | id:x id:y")}},
        {".sdecl \"sec\", CODE AT 0x100\n",
         {act(ACT_DIR_DEFSECT, " str:sec , id:CODE expr1=256")}},
        {".sect \"sec\", RESET\n", {act(ACT_DIR_SECT, " str:sec id:RESET")}},
        {"$IDENT GLOBAL\n", {act(ACT_CTL_IDENT, " t287")}},
        {"$IDENT LOCAL\n", {act(ACT_CTL_IDENT, " t288")}},
        {"$OBJECT off\n", {act(ACT_CTL_OBJECT)}},
        {"$OBJECT \"o.obj\"\n", {act(ACT_CTL_OBJECT, " text1=o.obj")}},
        {"$WARNING off 101 102\n", {act(ACT_CTL_WARNING, " id:off n:101 n:102")}},
        {"$list on\n", {act(ACT_CTL_LIST_ONOFF, " text1=on")}},
        {".dupf i,,10\n", {act(ACT_DUPF, " expr2=10 text1=i")}},
        {".dupf i,1,10,2\n", {act(ACT_DUPF, " e:2 expr1=1 expr2=10 text1=i")}},
        {".calls \"f\", \"g\", 4, \"h\"\n", {act(ACT_DIR_CALLS, " str:f str:g , e:4 , str:h")}},
        {"x .equ 5\n", {act(ACT_DIR_EQU, " [x] expr1=5")}},
        {".set 5\n", {act(ACT_DIR_SET, " expr1=5")}},
        {"lab: .word 1\n", {act(ACT_DIR_WORD, " [lab] e:1")}},
        {".accum 1\n", {act(ACT_DIR_FRACT, " e:1")}},
        {".message \"a\", 1\n", {act(ACT_DIR_MSG, " e:\"a\" e:1")}},
        {".org , CODE\n", {act(ACT_DIR_ORG, " id:CODE")}},
        {".end\nnot parsed\n", {act(ACT_DIR_END)}},
    };
    for (const Case &c : cases) {
        // The test framework has already called SetUp once, so each round closes that state before
        // it opens a new one; the framework's own TearDown closes the last.
        TearDown();
        SetUp();
        parse(c.line);
        EXPECT_EQ(g_log, c.log) << c.line;
        EXPECT_TRUE(g_stack.empty()) << c.line;
    }
}

TEST_F(Parse, ExpressionPrecedence)
{
    // The number before a parenthesis is the operator code. "8-4-2" groups to the left, "1<<2+1"
    // adds before it shifts, and a prefix operator binds tighter than "*". A prefix "+" leaves no
    // trace, "<>" has the same code as "!=", and "@MAC(name)" gives 0 without a message.
    struct Case {
        const char *expr;
        const char *tree;
    } cases[] = {
        {"1+2*3", "373(1,375(2,3))"},
        {"(1+2)*3", "375(373(1,2),3)"},
        {"8-4-2", "374(374(8,4),2)"},
        {"1<<2+1", "371(1,373(2,1))"},
        {"a==b&&c!=d", "361(362(a,b),363(c,d))"},
        {"a|b^c&d", "368(a,369(b,370(c,d)))"},
        {"a||b&&c", "360(a,361(b,c))"},
        {"-1*2", "375(379(1),2)"},
        {"!a==b", "362(381(a),b)"},
        {"+~x", "380(x)"},
        {"a<>b", "363(a,b)"},
        {"@MAX(1,2,3)", "f393(1,2,3)"},
        {"@FLD(a,b,c)", "f407(a,b,c)"},
        {"@hi(x)", "f427(x)"},
        {"@MAC(name)", "0"},
        {"'s'", "\"s\""},
        {"1.5", "1.500000"},
    };
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        // .align takes a single expression and hands it over as expr1, so the log shows the tree
        // and nothing else.
        parse(std::string(".align ") + c.expr + "\n");
        EXPECT_EQ(g_log, std::vector<std::string>{act(ACT_DIR_ALIGN, std::string(" expr1=") +
                                                                         c.tree)})
            << c.expr;
        EXPECT_EQ(messages(), std::vector<std::string>{}) << c.expr;
    }
}

TEST_F(Parse, ExpressionErrors)
{
    // After an error the action still runs, with a value in place of the bad expression: 0 in
    // general, but "(1+2" keeps its sum and only the missing parenthesis is reported.
    struct Case {
        const char *expr;
        const char *tree;
        const char *message;
    } cases[] = {
        {"", "0", "1 E205: syntax error: expected integral number instead of end of line"},
        {"@MAX()", "0", "1 E273: wrong number of arguments for <func>"},
        {"@RND(1)", "0", "1 E273: wrong number of arguments for <func>"},
        {"@ABS", "0", "1 E273: wrong number of arguments for <func>"},
        {"$", "0", "1 E206: syntax error: \"$\" unexpected"},
        {"(1+2", "373(1,2)", "1 E205: syntax error: expected \")\" instead of end of line"},
        {"@ARG(1)", "0", "1 W133: currently no macro expansion active"},
    };
    for (const Case &c : cases) {
        TearDown();
        SetUp();
        parse(std::string(".align ") + c.expr + "\n");
        EXPECT_EQ(g_log, std::vector<std::string>{act(ACT_DIR_ALIGN, std::string(" expr1=") +
                                                                         c.tree)})
            << c.expr;
        EXPECT_EQ(messages(), std::vector<std::string>{c.message}) << c.expr;
        // Recovery must not leave half-built operands behind, or they would end up in a later
        // expression.
        EXPECT_TRUE(g_stack.empty()) << c.expr;
    }
}

TEST_F(Parse, LinesLabelsAndInstructions)
{
    parse("\n; only a comment\nlab:\nx: add r1, r2 ; c\nnop\n3: nop\n"
          "y: .global z\n$XYZ more\n* = 1\n- 1\n");
    // The numeric label 3 is defined as "3P". The label before .global and the stray "-" are
    // reported, yet both statements still reach their service.
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "label lab", "label x", "ins add r1, r2 ; c\n", "ins nop\n",
                         "label 3P", "ins nop\n", "label y", act(ACT_DIR_GLOBAL, " id:z"),
                         "ins * = 1\n", "ins - 1\n"}));
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "3 W105: section activation expected, use section activation "
                              "directive",
                              "7 E272: label not permitted with this directive",
                              "8 E244: unknown control \"$XYZ\"",
                              "10 E206: syntax error: \"-\" unexpected"}));
}

TEST_F(Parse, OneSyntaxMessagePerLine)
{
    parse(".byte 1 2 3\n.byte 4 5\n.global\n");
    EXPECT_EQ(messages(), (std::vector<std::string>{
                              "1 E206: syntax error: integral number unexpected",
                              "2 E206: syntax error: integral number unexpected",
                              "3 E205: syntax error: expected identifier instead of end of line"}));
    EXPECT_EQ(g_log, (std::vector<std::string>{act(ACT_DIR_DB, " e:1"), act(ACT_DIR_DB, " e:4"),
                                               act(ACT_DIR_GLOBAL,
                                                   " id:** Inserted Identifier **")}));
}

TEST_F(Parse, LocationCounterIsAGeneratedLabel)
{
    // Each "*" in operand position defines a label of its own with the next number, and the
    // expression then refers to that label. The same character between operands is a
    // multiplication.
    parse(".align *+*\n");
    EXPECT_EQ(g_log, (std::vector<std::string>{"label _*    1", "label _*    2",
                                               act(ACT_DIR_ALIGN,
                                                   " expr1=373(_*    1,_*    2)")}));
}

TEST(ParseTables, Precedence)
{
    // The last argument raises "+" from 10 to 11, which is the level of "*". A right operand read
    // from 11 upward takes in a "*" but not another "+", and this gives grouping to the left.
    EXPECT_EQ(prec(0, '+', 0), 10);
    EXPECT_EQ(prec(0, '+', 1), 11);
    EXPECT_EQ(prec(0, '*', 0), 11);
    EXPECT_EQ(prec(1, '-', 1), OP_PREFIX_PREC);
    EXPECT_GT(OP_PREFIX_PREC, prec(0, '*', 0));
    // A token that is no operator gets 20.
    EXPECT_EQ(prec(0, 1000, 0), 20);
    EXPECT_EQ(ll_class_of(TK_EOF), 0);
    EXPECT_EQ(ll_class_of(TK_CLAMP), 109);
    EXPECT_EQ(ll_class_of('\n'), 110);
    EXPECT_EQ(ll_class_of(':'), 111);
    EXPECT_EQ(ll_class_of('\\'), 138);
    // The semicolon has no class of its own and gives -1.
    EXPECT_EQ(ll_class_of(';'), -1);
}
