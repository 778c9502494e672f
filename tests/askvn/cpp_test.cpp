// The C-style preprocessor on its own: its output lines for the language it
// shares with C, judged against the system's C preprocessors (gcc -E -P,
// mcpp -P), and the behaviour where it goes its own way.
#include "asm_output.h"
#include "cpp.h"
#include "dir.h"
#include "msg.h"
#include "run_fixture.h"
#include "scan.h"
#include "sect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Cpp : AsmRunTest {
    static void SetUpTestSuite()
    {
        sect_setup();
        emit_setup();
        dir_setup();
        cpp_setup();
    }
    // The preprocessor's output lines, joined.
    std::string run(const std::string &text, CPP_STATE **keep = nullptr)
    {
        std::string path = write("in.asm", text);
        FILE *f = std::fopen(path.c_str(), "r");
        SCANNER *s = scan_create(f, path.c_str(), nullptr, nullptr, 0, nullptr, nullptr,
                                 ctx.msgs, nullptr, nullptr);
        CPP_STATE *c = cpp_create(&ctx, s, ctx.msgs);
        ctx.src_scanner = ctx.cur_scanner = s;
        std::string out;
        for (int n = 0; n < 10000; n++) {
            const char *line = cpp_get_line(c);
            if (!line)
                break;
            out += line;
        }
        ctx.src_scanner = ctx.cur_scanner = nullptr;
        if (keep)
            *keep = c;
        else
            cpp_destroy(c);
        scan_free(s);
        return out;
    }
    std::string messages()
    {
        FILE *f = std::tmpfile();
        msg_flush_all(ctx.msgs, f);
        std::rewind(f);
        std::string s;
        int ch;
        while ((ch = std::fgetc(f)) != EOF)
            s += (char)ch;
        std::fclose(f);
        return s;
    }
    // A C preprocessor's output, or "" when it cannot be run.
    std::string reference(const char *tool, const std::string &text)
    {
        std::string path = write("ref.c", text);
        std::string out_path = dir + "/ref.out";
        pid_t pid = fork();
        if (pid == 0) {
            FILE *o = std::freopen(out_path.c_str(), "w", stdout);
            FILE *e = std::freopen("/dev/null", "w", stderr);
            (void)o;
            (void)e;
            if (std::string(tool) == "gcc")
                execlp("gcc", "gcc", "-E", "-P", "-x", "c", path.c_str(), (char *)nullptr);
            else
                execlp("mcpp", "mcpp", "-P", path.c_str(), (char *)nullptr);
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return "";
        FILE *f = std::fopen(out_path.c_str(), "r");
        std::string s;
        int ch;
        while ((ch = std::fgetc(f)) != EOF)
            s += (char)ch;
        std::fclose(f);
        return s.empty() ? "(empty)" : s;
    }
};

// White space carries no meaning in the comparison.
std::string squeeze(const std::string &s)
{
    std::string r;
    for (char ch : s)
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r')
            r += ch;
    return r;
}

TEST_F(Cpp, AgreesWithCPreprocessorsOnSharedLanguage)
{
    const char *cases[] = {
        // object-like and function-like macros, nesting, rescanning
        "#define A 1\n#define B A+A\n#define F(x,y) (x*y)\nB F(B,2) F((1,2),3)\n",
        "#define X X+1\n#define Y Z\n#define Z Y\nX Y Z\n",
        "#define F(a) a\nF(F(F(7)))\n#define G(a) F(a)+F\nG(1)(2)\n",
        // # and ##
        "#define STR(x) #x\n#define CAT(a,b) a##b\n#define AB done\nSTR(a  \"b\\n\"  c) CAT(x,y) CAT(A,B)\n",
        "#define XSTR(x) STR(x)\n#define STR(x) #x\n#define V 42\nXSTR(V) STR(V)\n",
        "#define P(a,b) a ## b ## 1\nP(x, y) P(, z)\n",
        // calls over lines and without argument lists
        "#define F(a) <a>\nF\n(1) F + 2\n",
        "#define F(a,b) a-b\nF((x,y),\n z)\n",
        // conditionals
        "#define ON 1\n#if ON\nyes1\n#else\nno\n#endif\n#if 0\nno\n#elif ON\nyes2\n#else\nno\n#endif\n",
        "#ifdef ON\nno\n#endif\n#ifndef ON\nyes\n#endif\n#if defined(ON) || !defined ON\nyes\n#endif\n",
        "#if 0\n#if 1\nno\n#else\nno\n#endif\nno\n#else\nouter\n#endif\n",
        "#define T 2\n#if T * 3 == 6 && (T << 1) == 4\nmath\n#endif\n",
        // comments and undef
        "a /* one\n two */ b // rest\n#define C 1\n#undef C\nC\n",
    };
    for (const char *text : cases) {
        std::string ours = squeeze(run(text));
        for (const char *tool : {"gcc", "mcpp"}) {
            std::string ref = reference(tool, text);
            if (ref.empty())
                continue;
            EXPECT_EQ(ours, squeeze(ref == "(empty)" ? "" : ref)) << tool << " on:\n" << text;
        }
    }
}

TEST_F(Cpp, OwnLines)
{
    struct {
        const char *in, *out;
    } cases[] = {
        // a comment over three lines joins its neighbours with one blank
        {"a/* 1\n2\n3 */b\n", "a b\n"},
        // leading blanks go; a comment-only line is an empty line
        {"   x\n/* c */\n", "x\n\n"},
        // "//" is recognised inside a string literal too
        {".message \"a//b\"\n", ".message \"a\n"},
        // a raw-rest control line leaves an empty line, #if leaves none;
        // an expansion is bracketed by blanks
        {"#define A 1\n#if A\nA\n#endif\n", "\n 1 \n\n"},
        // #ifdef without a name keeps the region active
        {"#ifdef\nx\n#endif\n", "\nx\n\n"},
        // a last line without a newline is still delivered
        {"last", "last\n"},
        // #redef uses the old value, #eval computes one
        {"#define N 1\n#redef N N+1\n#redef N N+1\nN\n", "\n 1 +1 +1 \n"},
        {"#define N 1\n#eval N = N+1\nN\n#eval M N*3\nM\n", "\n 2 \n 6 \n"},
        // #for repeats its body and removes the loop macro
        {"#for i in {1, 2, 3} DB i\n#ifdef ____For0\nkept\n#endif\n#for k in {0, 2 .. 6} W k\n",
         " DB  1  \n DB  2  \n DB  3  \n\n\n\n\n W  0  \n W  2  \n W  4  \n W  6  \n\n\n\n"},
    };
    for (auto &c : cases)
        EXPECT_EQ(run(c.in), c.out) << c.in;
}

TEST_F(Cpp, Messages)
{
    run("#define F(a,a) a\n"            // 306
        "#define G(a b) a\n"            // 303
        "#define\n"                     // 302
        "#define H ## x\n"              // 308
        "#define I 1\n#define I  1\n"   // same text: no warning
        "#define I 1+1\n"               // 142
        "#define S(a) #b\n"             // 143 at expansion
        "S(1)\n"
        "#define F2(a) a\nF2(1,2)\n"    // 307
        "#if undefined_name\n#endif\n"  // 305
        "#if defined(\n#endif\n"        // 304 and 208
        "#else\n#endif\n"               // 269, 270
        "#if 1\n#else\n#else\n#endif\n" // 269 after #else
        "#endif extra\n"                // 270 and 143
        "#error two\\\nlines\n"         // 301
        "#redef\n#eval\n"               // 302 twice
        "#eval E undefined_name\n"
        "#for x {1}\n"                  // 308
        "#for x in {1, later}\n"
        "#line 7 \"unterminated\n");    // 257
    std::string m = messages();
    const char *expected[] = {
        "E306: ", "duplicate macro parameter `a'",
        "E303: ", "error in parameter list of `#define' symbol definition",
        "E302: ", "E308: ", "## operator may not be at the start and at the end",
        "W142: ", "redefinition of `I' macro",
        "W143: ", "`#' operator before non-parameter",
        "E307: ", "wrong number of arguments for `F2'",
        "E305: ", "`undefined_name' is an unknown or non-constant symbol",
        "E208: ", "E304: ",
        "E269: ", "#else without a corresponding #if",
        "E270: ", "#endif without a corresponding #if",
        "unexpected text after control",
        "E301: ", "#error: two lines",
        "missing `in' between identifier and list comprehension of `#for' control",
        "E257: ",
    };
    size_t at = 0;
    for (const char *e : expected) {
        size_t p = m.find(e, at);
        EXPECT_NE(p, std::string::npos) << "missing or out of order: " << e << "\n" << m;
        if (p != std::string::npos)
            at = p;
    }
    EXPECT_EQ(m.find("redefinition of `I'"), m.rfind("redefinition of `I'"));
}

TEST_F(Cpp, DefinitionTextsCompareByTheirSeparators)
{
    std::string a = "a+b", b = "a + b", c = "a  +  b", d = "a +\x03" "b", e = "a+ b";
    struct {
        const std::string *x, *y;
        bool differ;
    } cases[] = {
        {&a, &a, false}, {&a, &b, true}, {&b, &c, false}, {&b, &d, false}, {&a, &e, true},
        {&a, nullptr, true}, {nullptr, nullptr, false},
    };
    for (auto &k : cases)
        EXPECT_EQ(cpp_texts_differ(k.x, k.y), k.differ)
            << (k.x ? *k.x : "none") << " / " << (k.y ? *k.y : "none");
}

TEST_F(Cpp, IfUsesAssembledSymbols)
{
    ASM_SYM *s = lbl_define("SYM", 0, 0, ctx.msgs, 1);
    ASSERT_NE(s, nullptr);
    exp_push_int(5);
    sym_set_value(s, exp_pop());
    EXPECT_EQ(run("#if SYM == 5\nfive\n#endif\n#eval V SYM*2\nV\n"), "five\n\n 10 \n");
}

TEST_F(Cpp, IncludeAndLineMarkers)
{
    write("inc.h", "#define FROM_INC 9\ninside\n");
    std::string path = dir + "/inc.h";
    CPP_STATE *c = nullptr;
    std::string out = run("#include \"" + path + "\"\nFROM_INC\n", &c);
    EXPECT_NE(out.find("inside\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" 9 \n"), std::string::npos) << out;
    cpp_destroy(c);
}

} // namespace
