// The phase driver and the tool command lines, run against a recorder in
// place of process start; and the argument-file writer against the kit's
// reader.
#include "cc_test_util.h"
#include "qlr.h"

#include <cstdio>
#include <map>

namespace {

using L = cc_list;

// Runs the driver's option reading and phases with a recorder in place of real tools, and compares
// the recorded command lines with the expected ones. The run method sets the word reader and the
// recorder, then calls cc_read_inputs and cc_run_phases inside cc_test_catch, so that a requested
// exit comes back as a status. Each step is shortened by the line method and logged, and the
// status map decides what the step returns. The state, the log and the map live as long as the
// test: a further run needs a new cc_state and a cleared log, and map entries stay in force until
// removed.
class Phases : public CcTest {
protected:
    cc_state st;
    std::vector<std::string> log;       // one line per step: the vector
    std::map<std::string, int> status;  // "tool" or "tool input" -> status
    std::string err;

    void SetUp() override
    {
        // The base class has to go first: it creates dir and removes TMPDIR from the environment,
        // which would undo the next line.
        CcTest::SetUp();
        // Puts the run's temporary files under dir, where the line method recognizes them by the
        // prefix dir + "/cc".
        setenv("TMPDIR", dir.c_str(), 1);
    }

    // The step as one line: tool name without the directory, temporary
    // names of the run as "$" with their suffix.
    std::string line(const L &argv)
    {
        std::string s;
        for (size_t i = 0; i < argv.size(); ++i) {
            std::string a = argv[i];
            // Nine is the length of "/kit/bin/". Just the program name is shortened; an argument
            // with that path stays as it is.
            if (i == 0 && a.rfind("/kit/bin/", 0) == 0)
                a.erase(0, 9);
            size_t t = a.find(dir.string() + "/cc");
            // Text in front of the directory is kept, so an option joined to its file name, such
            // as -o with a temporary .pr file, becomes "-o$.pr". The suffix is taken from the last
            // dot.
            if (t != std::string::npos)
                a = a.substr(0, t) + "$" + a.substr(a.rfind('.'));
            // Arguments are joined by a blank without quotes, so the log does not show whether "-C
            // x" was one argument or two.
            s += (i ? " " : "") + a;
        }
        return s;
    }

    // Reads the words and runs the phases; the status of the run.
    int run(const std::vector<std::string> &words)
    {
        cc_test_words(st, words);
        // Set again at each run, because a test that assigns a new cc_state drops the recorder
        // with the old one.
        st.runner = [this](cc_state &, const L &argv) {
            std::string l = line(argv);
            log.push_back(l);
            // For a bare name rfind gives npos, and npos + 1 wraps to 0, so the whole name is
            // taken.
            std::string tool = argv[0].substr(argv[0].rfind('/') + 1);
            // The entry with the last argument is tried first, so "ckvn a.c" can fail one file
            // while other ckvn steps succeed. The argument is the raw one, before temporary names
            // are shortened.
            auto it = status.find(tool + " " + argv.back());
            if (it == status.end())
                it = status.find(tool);
            return it == status.end() ? 0 : it->second;
        };
        int sum = 0;
        int exit = cc_test_catch(
            [&] {
                cc_read_inputs(st);
                sum = cc_run_phases(st);
            },
            &err);
        // A requested exit outweighs the sum. The sum stays 0 when the phases are left early, so
        // it must not be used alone to judge the run.
        return exit >= 0 ? exit : (sum ? CC_EXIT_FAILED : CC_EXIT_OK);
    }
};

TEST_F(Phases, TwoCSourcesLinkedAndLocatedByTheDescriptionFile)
{
    EXPECT_EQ(run({"a.c", "b.c", "x.dsc"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"ckvn -e -o $.src a.c", "askvn -e -o a.obj $.src", "ckvn -e -o $.src b.c",
                      "askvn -e -o b.obj $.src", "lkkvn -e a.obj b.obj -lc -lfpn -ox.out",
                      "lckvn -e -M -ox.abs -dx.dsc x.out"}));
    EXPECT_EQ(err, "a.c:\nb.c:\n");
    // The linked file is listed as an intermediate because the locator's x.abs is the final
    // product; the temporary .src files are not in this list.
    EXPECT_EQ(st.intermediates, (L{"x.out"}));
}

TEST_F(Phases, AFailingStepEndsItsFileAndStopsTheLink)
{
    status["ckvn a.c"] = 1;
    EXPECT_EQ(run({"a.c", "b.c", "c.src", "x.dsc"}), CC_EXIT_FAILED);
    // The compiler failure on a.c skips its assembler step, yet b.c and c.src are still processed.
    // No link follows, as a.obj would be missing.
    EXPECT_EQ(log, (L{"ckvn -e -o $.src a.c", "ckvn -e -o $.src b.c", "askvn -e -o b.obj $.src",
                      "askvn -e -o c.obj c.src"}));

    // A failing link: no locator.
    log.clear();
    status.clear();
    status["lkkvn"] = 2;
    st = cc_state();
    EXPECT_EQ(run({"a.obj", "x.dsc"}), CC_EXIT_FAILED);
    EXPECT_EQ(log, (L{"lkkvn -e a.obj -lc -lfpn -ox.out"}));
}

TEST_F(Phases, OnlyTheLowByteOfAStatusCounts)
{
    // 512 is 0x200, whose low byte is 0, so the step counts as successful and the link and the
    // locator follow, three steps in all.
    status["askvn"] = 512;
    EXPECT_EQ(run({"a.src", "x.dsc"}), CC_EXIT_OK);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Phases, InterruptedToolsEndTheRunWithStatus3)
{
    // 256 also has a low byte of 0, like the 512 in the test above, but is treated as an
    // interruption just as 3 is.
    for (int s : {3, 256}) {
        SCOPED_TRACE(s);
        log.clear();
        st = cc_state();
        status["ckvn"] = s;
        EXPECT_EQ(run({"a.c", "b.c"}), CC_EXIT_INTERRUPT);
        // The run ends at the first tool: a.c is not assembled and b.c is not started.
        EXPECT_EQ(log.size(), 1u);
    }
}

TEST_F(Phases, AProgramThatCannotRunIsAnErrorAfterOneRetry)
{
    status["lkkvn"] = 255;
    EXPECT_EQ(run({"a.obj"}), CC_EXIT_ERROR);
    EXPECT_EQ(err, "cckvn: cannot execute \"/kit/bin/lkkvn\"\n");
    EXPECT_EQ(log.size(), 1u);   // a path with a directory is not retried

    // A bare name is tried once more in cckvn's own directory.
    unsetenv("CCKVNBIN");
    log.clear();
    st = cc_state();
    // -1 has the same low byte as the 255 used above, and both stand for a program that could not
    // be started.
    status["ckvn"] = -1;
    // The retry needs the driver's own directory; if it cannot be found, the counts below would
    // mean nothing, so the test stops here.
    ASSERT_NE(qlr_program_dir(nullptr, "cckvn", nullptr), nullptr);
    EXPECT_EQ(run({"a.c"}), CC_EXIT_ERROR);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 5), "ckvn ");
    EXPECT_NE(log[1].substr(0, log[1].find(' ')), "ckvn");
    // Position 4 is the blank after "ckvn". The retry may change the program's path but has to
    // pass the same arguments.
    EXPECT_EQ(log[1].substr(log[1].find(' ')), log[0].substr(4));
}

TEST_F(Phases, ListsRunByKindNotByInputOrder)
{
    // The inputs are given in the reverse of the expected order: C++ sources run first, then C,
    // then assembler, then .ycp sources.
    EXPECT_EQ(run({"-c", "a.ycp", "b.src", "c.c", "d.cpp"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"cpkvn -o d.ic d.cpp", "ckvn -e -w -o $.src d.ic", "askvn -e -w -o d.obj $.src",
                      "ckvn -e -o $.src c.c", "askvn -e -o c.obj $.src", "askvn -e -o b.obj b.src",
                      "asycp -o a.obj a.ycp"}));
}

TEST_F(Phases, ObjectNamedByOptionOnlyForOneSourceWithC)
{
    EXPECT_EQ(run({"-c", "-o", "k.obj", "a.c"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"ckvn -e -o $.src a.c", "askvn -e -o k.obj $.src"}));
    log.clear();
    st = cc_state();
    // With two sources a single object name cannot serve both, so -o is passed over and each
    // object takes its source's base name.
    EXPECT_EQ(run({"-c", "-o", "k.obj", "a.src", "b.src"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"askvn -e -o a.obj a.src", "askvn -e -o b.obj b.src"}));
}

TEST_F(Phases, DebugOptionsPerTool)
{
    // One -g is spelled differently per tool: -g for ckvn and asycp, but -gsl for askvn on
    // compiler output.
    EXPECT_EQ(run({"-g", "-c", "a.c", "b.ycp"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"ckvn -e -g -o $.src a.c", "askvn -e -gsl -o a.obj $.src",
                      "asycp -g -o b.obj b.ycp"}));
}

TEST_F(Phases, CoprocessorAssemblerGetsOnlyWhatItAccepts)
{
    // From this list asycp gets -Iinc, -cpu, -w and -list. The macro, -err, -h, the -z switch, "-C
    // x" and even the leading -e go to askvn alone.
    EXPECT_EQ(run({"-c", "-DX", "-Iinc", "-err", "-h", "-zKV112_COR1", "-Wa-cpu=kq7m41", "-w",
                   "-Wa-list=a.lst", "-C", "x", "a.ycp", "b.src"}),
              CC_EXIT_OK);
    EXPECT_EQ(log, (L{"askvn -e -DX -Iinc -err -h -zKV112_COR1 -cpu=kq7m41 -w -list=a.lst "
                      "-C x -o b.obj b.src",
                      "asycp -Iinc -cpu=kq7m41 -w -list=a.lst -o a.obj a.ycp"}));

    struct Case {
        const char *word;
        bool ok;
    };
    // Near pairs show how closely a word is checked: -e0 passes but -e2 does not, -s3 but not -s4,
    // -cpu=kq52bx but not -cfoo, and -globalreg needs a number as its value.
    const Case cases[] = {
        {"-e", false},        {"-gal", false},      {"-e0", true},        {"-e2", false},
        {"-Dx", false},       {"-DD", false},       {"-s3", true},        {"-s4", false},
        {"-list,60,100", true}, {"-l", true},       {"-lout.lst", true},  {"-o", true},
        {"-mfoo", true},      {"-cfoo", false},     {"-cpu=kq52bx", true}, {"-zelm1", true},
        {"-faldab", true},    {"-globalreg=12", true}, {"-globalreg=x", false},
        {"-d4", true},        {"-d3", false},       {"-Rx", true},        {"-b2", false},
        {"file.inc", true},   {"-bsd", false},      {"-help", true},
    };
    for (const Case &k : cases)
        EXPECT_EQ(cc_asycp_accepts(k.word), k.ok) << k.word;
}

TEST_F(Phases, CxxBuildRunsTheStaticConstructorSequence)
{
    // The first link is relocatable, and its x.out is the input for the constructor steps: prkvn
    // writes the .pr file, munchkvn turns it into .mc, and compiling and assembling that gives
    // .mo. The second link puts .mo before the objects and writes x.out again, now for the
    // locator.
    EXPECT_EQ(run({"a.cpp", "b.c", "x.dsc"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"cpkvn -o a.ic a.cpp", "ckvn -e -w -o $.src a.ic", "askvn -e -w -o a.obj $.src",
                      "ckvn -e -o $.src b.c", "askvn -e -o b.obj $.src",
                      "lkkvn -r -w0 a.obj b.obj -lcp -lc -lfpn -ox.out",
                      "prkvn -e1 -o$.pr x.out", "munchkvn -i3 -o $.mc $.pr",
                      "ckvn -e -w -o $.ms $.mc", "askvn -e -w -o $.mo $.ms",
                      "lkkvn -e $.mo a.obj b.obj -lcp -lc -lfpn -ox.out",
                      "lckvn -e -M -ox.abs -dx.dsc x.out"}));
    EXPECT_EQ(st.intermediates, (L{"a.ic", "x.out"}));
}

TEST_F(Phases, KeptWarningsDropThePhaseWarningFlags)
{
    // Compared with the build above, -wc++ removes -w from the compiler and assembler steps and
    // -w0 from the relocatable link.
    EXPECT_EQ(run({"-wc++", "-c++", "a.c", "x.dsc"}), CC_EXIT_OK);
    // An ASSERT, since the indexing below would read past the end of a shorter log.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "cpkvn -tused -o a.ic a.c");
    EXPECT_EQ(log[1], "ckvn -e -o $.src a.ic");
    EXPECT_EQ(log[2], "askvn -e -o a.obj $.src");
    EXPECT_EQ(log[3], "lkkvn -r a.obj -lcp -lc -lfpn -ox.out");
}

TEST_F(Phases, AFailingCollectorStillEndsInTheFinalLink)
{
    status["munchkvn"] = 1;
    EXPECT_EQ(run({"-nomap", "-M", "a.cc", "x.dsc"}), CC_EXIT_FAILED);
    // With munchkvn failed, the .mc file is neither compiled nor assembled. The final link still
    // runs and still names the .mo file, the locator does not, and the run counts as failed.
    EXPECT_EQ(log, (L{"cpkvn -tused -o a.ic a.cc", "ckvn -e -w -o $.src a.ic",
                      "askvn -e -w -o a.obj $.src", "lkkvn -r -w0 -M a.obj -lcp -lc -lfpn -ox.out -Ox",
                      "prkvn -e1 -o$.pr x.out", "munchkvn -i3 -o $.mc $.pr",
                      "lkkvn -e -M $.mo a.obj -lcp -lc -lfpn -ox.out -Ox"}));

    // A failing relocatable link ends the run there.
    log.clear();
    status.clear();
    status["lkkvn"] = 1;
    st = cc_state();
    EXPECT_EQ(run({"a.cc", "x.dsc"}), CC_EXIT_FAILED);
    EXPECT_EQ(log.back().substr(0, 8), "lkkvn -r");
}

TEST_F(Phases, PrelinkerRunsForTemplatesAndItsStatusIsIgnored)
{
    // The .ii file beside t.lnk is what marks that input as carrying templates and brings in the
    // prelinker.
    touch("t.ii");
    status["prelkkvn"] = 1;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run({"-v", "-Lp", "-lm", "a.obj", "t.lnk", "x.dsc"}), CC_EXIT_OK);
    ::testing::internal::GetCapturedStdout();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "prelkkvn -i -v -Lp -lc -lfpn -lm a.obj t.lnk -- -lcp");
    // t.lnk is seen by the prelinker alone and is absent from this link, whereas -Lp and -lm reach
    // both.
    EXPECT_EQ(log[1], "lkkvn -r -w0 -Lp a.obj -lm -lcp -lc -lfpn -ox.out");
}

TEST_F(Phases, StandardLibrariesFollowTheFloatingPointOptions)
{
    struct Case {
        std::vector<std::string> opts;
        L libs;
    };
    // -F switches -lc to -lcs. -FPU adds the suffix _fpu to -lfpn and -lcs but leaves -lc alone,
    // and --exceptions turns the C++ library from -lcp into -lcpx.
    const Case cases[] = {
        {{}, {"-lc", "-lfpn"}},
        {{"-F"}, {"-lcs", "-lfpn"}},
        {{"-F", "-FPU"}, {"-lcs_fpu", "-lfpn_fpu"}},
        {{"-FPU"}, {"-lc", "-lfpn_fpu"}},
        {{"-fptrap"}, {"-lc", "-lfpt"}},
        {{"-c++", "--exceptions"}, {"-lcpx", "-lc", "-lfpn"}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.opts));
        st = cc_state();
        cc_test_words(st, k.opts);
        cc_read_inputs(st);
        L libs;
        cc_std_libs(st, libs, st.opts.cxx_mode != 0);
        EXPECT_EQ(libs, k.libs);
    }
}

TEST_F(Phases, LocateOnlyRuns)
{
    // With no object to link, -cl does not keep the locator from running on the finished x.out.
    EXPECT_EQ(run({"-cl", "x.out"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"lckvn -e -M -oa.abs -dkvn.dsc x.out"}));

    // Without a description file or -o the names are a.out and a.abs.
    log.clear();
    st = cc_state();
    // The format option changes the suffix of the load file too: -ihex gives -f3 and a.hex.
    EXPECT_EQ(run({"-ihex", "a.obj"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"lkkvn -e a.obj -lc -lfpn -oa.out", "lckvn -e -f3 -M -oa.hex -dkvn.dsc a.out"}));

    // -o names the load file; the link goes to its base name with ".out".
    log.clear();
    st = cc_state();
    // Here -cl does stop before the locator, so the link is the last step and writes the -o name
    // itself.
    EXPECT_EQ(run({"-o", "p.abs", "-cl", "a.obj", "x.dsc"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"lkkvn -e a.obj -lc -lfpn -op.abs"}));
    log.clear();
    st = cc_state();
    // Next to an object, y.out is an input of the link and is not located directly as x.out was in
    // the first run.
    EXPECT_EQ(run({"-o", "p.abs", "a.obj", "x.dsc", "y.out"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"lkkvn -e a.obj y.out -lc -lfpn -op.out", "lckvn -e -M -op.abs -dx.dsc p.out"}));
}

TEST_F(Phases, StopAfterTheFrontEndOrTheCompiler)
{
    EXPECT_EQ(run({"-cc", "a.cpp", "b.c"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"cpkvn -o a.ic a.cpp"}));
    log.clear();
    st = cc_state();
    // The compiler output is now the product, so a.src replaces the temporary name, and b.c is
    // compiled without any -o.
    EXPECT_EQ(run({"-cs", "a.cpp", "b.c"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"cpkvn -o a.ic a.cpp", "ckvn -e -w -o a.src a.ic", "ckvn -e b.c"}));
    log.clear();
    st = cc_state();
    EXPECT_EQ(run({"-E", "a.cpp", "b.c", "x.dsc"}), CC_EXIT_OK);
    EXPECT_EQ(log, (L{"cpkvn -E a.cpp", "ckvn -e -E b.c"}));
    log.clear();
    st = cc_state();
    EXPECT_EQ(run({"-err", "-cc", "a.cpp"}), CC_EXIT_OK);
    // One C++ source and nothing else: instantiation of what it uses.
    EXPECT_EQ(log, (L{"cpkvn --error_output a.ecp -tused -o a.ic a.cpp"}));
}

TEST_F(Phases, VerboseZeroPrintsAndRunsNothing)
{
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(run({"-v0", "a.c", "-Dx y"}), CC_EXIT_OK);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(log.empty());
    // The search stops after "-o " because the temporary name that follows differs from run to
    // run. The argument with a blank is printed in quotes.
    EXPECT_NE(out.find("+ /kit/bin/ckvn -e \"-Dx y\" -o "), std::string::npos) << out;
    EXPECT_NE(out.find("+ /kit/bin/lckvn -e -M -oa.abs -dkvn.dsc a.out\n"), std::string::npos)
        << out;
}

TEST_F(Phases, TemplateFileRewrite)
{
    // A file of three lines or fewer ends with exactly the new three lines.
    cc_test_words(st, {"-err", "-c++", "-tmp", "-Dx y", "-Wa-v", "--no_rtti"});
    // The options have to be read first, because the first line of the .ii file is rebuilt from
    // the lists that the reader filled.
    cc_read_inputs(st);
    char *cwd = qlr_path_from_cwd("");
    // Options are written back with a prefix for their tool, so -Wa-v stands only in the assembler
    // part while -Dx y appears three times.
    const std::string head = "cckvn -c -err -Wcp-Dx y -Wcp--no_rtti -Wc-err -Wc-Dx y -Wa-err"
                             " -Wa-Dx y -Wa-v -c++ -tmp\n" + std::string(cwd) + "\nsrc/a.cpp\n";
    // Freed only after head has copied the text; from here on cwd must not be used.
    std::free(cwd);
    touch("a.ii", "one\ntwo\nthree");
    cc_write_ii(st, "a.ii", "src/a.cpp");
    EXPECT_EQ(slurp("a.ii"), head);

    // Beyond the third line everything is kept, byte for byte.
    touch("a.ii", "one\ntwo\nthree\nfour\n\x01 five");
    // The rewrite must pass the control character and the missing final newline through unchanged.
    cc_write_ii(st, "a.ii", "src/a.cpp");
    EXPECT_EQ(slurp("a.ii"), head + "four\n\x01 five");

    // An empty file gets the three lines.
    touch("a.ii");
    cc_write_ii(st, "a.ii", "src/a.cpp");
    EXPECT_EQ(slurp("a.ii"), head);
}

TEST_F(Phases, ArgumentFileGivesEveryArgumentBack)
{
    const L argv = {"tool", "", "plain", "a b", "it's", "say \"hi\"", "both ' and \"",
                    "\"'\"'", "%PATH%", "back\\slash", "ends\\", "tab\there", "-f", "x;y|z>w"};
    FILE *fp = std::fopen("args", "w");
    ASSERT_NE(fp, nullptr);
    cc_write_argfile(fp, argv);
    std::fclose(fp);
    fp = std::fopen("args", "r");
    // Starts with the tool name because the writer leaves argv[0] out of the file; the tokens read
    // back have to match the rest, including the empty argument.
    L back = {"tool"};
    // A result of 0 ends the file. Each token is copied into the list before the next call fills
    // the buffer again.
    while (qlr_argfile_token(fp, "args"))
        back.push_back(qlr_argfile_tokbuf);
    std::fclose(fp);
    EXPECT_EQ(back, argv);
}

} // namespace
