// Option routing and input classification.
#include "cc_test_util.h"

namespace {

using L = cc_list;

// Checks where words from the command line and from CCKVNOPT end up once cc_read_inputs has sorted
// them; no phase runs and no tool is started. Tables pair words with the expected lists or fields,
// and each entry is read into a fresh cc_state so that nothing carries over from the one before.
// In this record the lists are filled by position, in the order compiler, C++ front end,
// assembler, linker, locator, prelinker and libraries, so the order of the members and of the
// table columns must change together. The read method of the fixture gives -1 when the words were
// accepted and the requested exit status otherwise.
struct RouteCase {
    std::vector<std::string> words;
    L c, cxx, as, link, locate, prelink, libs;
};

class Routing : public CcTest {
protected:
    cc_state st;
    int read(const std::vector<std::string> &words, const char *env = nullptr,
             std::string *err = nullptr)
    {
        // Also removes CCKVNOPT when env is null, so the value of an earlier case cannot leak into
        // this one.
        cc_test_words(st, words, env);
        return cc_test_catch([&] { cc_read_inputs(st); }, err);
    }
};

TEST_F(Routing, EveryMatchingRowReachesItsLists)
{
    // An empty column is a check as well: the option must not reach that tool. One word can be
    // spelled differently per tool, as -Em, which stays -Em for the compiler and becomes -M for
    // the C++ front end. A bare -l is an assembler option while -lm is a library. The /kit/lib
    // paths follow from the tool directory /kit/bin that the fixture sets, and appear once even
    // when several switches ask for the same one.
    const RouteCase cases[] = {
        // The stop row of -Wcp keeps the -Wc row from giving "p-x" to ckvn.
        {{"-Wcp-x"}, {}, {"-x"}, {}, {}, {}, {}, {}},
        {{"-Wa", "-list"}, {}, {}, {"-list"}, {}, {}, {}, {}},
        {{"-Wc-O1", "-Wlk-m", "-Wlc", "-x y"}, {"-O1"}, {}, {}, {"-m"}, {"-x y"}, {}, {}},
        // -ieee stops before the -i rows of the assembler.
        {{"-ieee"}, {}, {}, {}, {}, {"-f1"}, {}, {}},
        {{"-srec", "-ihex", "-vxof", "-elf", "-clas"},
         {}, {}, {}, {}, {"-f2", "-f3", "-f0", "-f4", "-f4"}, {}, {}},
        {{"-f1", "-f3="}, {}, {}, {}, {}, {"-f1", "-f3="}, {}, {}},
        {{"--instantiate=used"}, {}, {"-tused"}, {}, {}, {}, {}, {}},
        {{"--error_output", "x.ecp", "--output=o.c"},
         {}, {"--error_output", "x.ecp", "--output", "o.c"}, {}, {}, {}, {}, {}},
        {{"--include_directory", "d", "--define_macro=M"}, {}, {"-Id", "-DM"}, {}, {}, {}, {}, {}},
        {{"-C", "abc"}, {}, {}, {"-C abc"}, {}, {}, {}, {}},
        {{"-Cdef"}, {}, {}, {"-C def"}, {}, {}, {}, {}},
        // -w without a value: four forms through three rows and the C++ row.
        {{"-w"}, {"-w"}, {"-w"}, {"-w"}, {"-w0"}, {"-w0"}, {}, {}},
        {{"-w2"}, {"-w2"}, {}, {}, {}, {}, {}, {}},
        {{"-wc++"}, {}, {}, {}, {}, {}, {}, {}},
        {{"-DX=1", "-Iinc", "-UY", "-A", "-E"},
         {"-DX=1", "-Iinc", "-UY", "-A", "-E"}, {"-DX=1", "-Iinc", "-UY", "-A", "-E"},
         {"-DX=1", "-Iinc"}, {}, {}, {}, {}},
        {{"-Ldir", "-L"}, {}, {}, {}, {"-Ldir", "-L"}, {}, {"-Ldir"}, {}},
        {{"-lm", "-l"}, {}, {}, {"-l"}, {}, {}, {}, {"-lm"}},
        {{"-v"}, {}, {}, {}, {}, {}, {"-v"}, {}},
        {{"-Em"}, {"-Em"}, {"-M"}, {}, {}, {}, {}, {}},
        {{"-H", "x", "-R", "y", "-safer", "z"}, {"-Hx", "-Ry", "-saferz"}, {}, {}, {}, {}, {}, {}},
        {{"-M", "-emfoo", "-p", "pfile"}, {}, {}, {}, {"-M", "-emfoo"}, {"-M", "-emfoo", "-ppfile"},
         {}, {}},
        {{"-err"}, {"-err"}, {}, {"-err"}, {"-err"}, {"-err"}, {}, {}},
        {{"--strict", "--no_rtti", "-T", "--exceptions"}, {}, {"-A", "--no_rtti", "-T", "-x"},
         {}, {}, {}, {}, {}},
        // CPU-defect switches: library path once, compiler and assembler forms.
        {{"-zKV112_COR3"}, {}, {}, {}, {"-L/kit/lib/p/kv112"}, {"-em_KV112_COR3"}, {}, {}},
        {{"-zloopbug_protection", "-zKV113_CPU5", "-zKV112_DEFECTS"},
         {"-zloopbug_protection", "-zKV113_CPU5", "-zKV112_DEFECTS"}, {},
         {"-zKV112_COR1", "-zKV113_CPU5", "-zKV112_DEFECTS"}, {"-L/kit/lib/p/kv112"},
         {"-em_KV112_COR3"}, {}, {}},
        {{"-zkv1v1_3_cpu11", "-zKV113_PMU1"}, {"-zkv1v1_3_cpu11"}, {},
         {"-zKV113_CPU11", "-zKV113_PMU1"}, {"-L/kit/lib/p/kv113"}, {}, {}, {}},
        {{"-zfoo"}, {"-zfoo"}, {}, {}, {}, {}, {}, {}},
    };
    for (const RouteCase &k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.words));
        st = cc_state();
        // An ASSERT leaves the whole test, so the entries after a rejected one are not tried.
        ASSERT_EQ(read(k.words), -1);
        EXPECT_EQ(st.c_opts, k.c);
        EXPECT_EQ(st.cxx_opts, k.cxx);
        EXPECT_EQ(st.asm_opts, k.as);
        EXPECT_EQ(st.link_opts, k.link);
        EXPECT_EQ(st.locate_opts, k.locate);
        EXPECT_EQ(st.prelink_opts, k.prelink);
        EXPECT_EQ(st.libraries, k.libs);
        // Catches option values mistaken for inputs: "d" after --include_directory or "pfile"
        // after -p has no suffix and would otherwise turn up in prelink_inputs.
        EXPECT_TRUE(st.c_sources.empty() && st.prelink_inputs.empty());
    }
}

TEST_F(Routing, SpecialRowsSetTheOptionRecord)
{
    struct Case {
        std::vector<std::string> words;
        // A pointer to member lets one table check different fields of the option record with a
        // single comparison in the loop.
        int cc_opts::*field;
        int value;
    };
    // -v0 gives 2 where -v gives 1, so the two can be told apart later. When several formats are
    // given the last one wins: -elf followed by -ieee leaves 1.
    const Case cases[] = {
        {{"-E"}, &cc_opts::preprocess, 1},        {{"-El"}, &cc_opts::preprocess, 1},
        {{"--preprocess"}, &cc_opts::preprocess, 1}, {{"-F"}, &cc_opts::single_float, 1},
        {{"-FPU"}, &cc_opts::fpu, 1},             {{"-M"}, &cc_opts::no_map, 1},
        {{"-nomap"}, &cc_opts::no_map, 1},        {{"-cc"}, &cc_opts::stop_cxx, 1},
        {{"-cs"}, &cc_opts::stop_c, 1},           {{"-c++"}, &cc_opts::cxx_mode, 1},
        {{"-c"}, &cc_opts::no_link, 1},           {{"-cl"}, &cc_opts::no_locate, 1},
        {{"-err"}, &cc_opts::err_files, 1},       {{"-fptrap"}, &cc_opts::fptrap, 1},
        {{"-gf"}, &cc_opts::debug, 1},            {{"-gl"}, &cc_opts::debug, 1},
        {{"--exceptions"}, &cc_opts::exceptions, 1}, {{"-v"}, &cc_opts::verbose, 1},
        {{"-v0"}, &cc_opts::verbose, 2},          {{"-tmp"}, &cc_opts::keep_tmp, 1},
        {{"-nolib"}, &cc_opts::nolib, 1},         {{"-wc++"}, &cc_opts::keep_cxx_warnings, 1},
        {{"-f3"}, &cc_opts::format, 3},           {{"-srec"}, &cc_opts::format, 2},
        {{"-elf", "-ieee"}, &cc_opts::format, 1}, {{"-vxof"}, &cc_opts::format, 0},
        {{"-gn"}, &cc_opts::debug, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.words));
        st = cc_state();
        ASSERT_EQ(read(k.words), -1);
        // Member access binds tighter than .*, so this reads the field that the entry names from
        // st.opts.
        EXPECT_EQ(st.opts.*k.field, k.value);
    }
    st = cc_state();
    read({"-o", "out/prog.x.abs"});
    EXPECT_EQ(st.opts.out_file, "out/prog.x.abs");
    // The directory and only the last suffix are removed, so the inner dot of "prog.x" survives.
    EXPECT_EQ(st.opts.out_base, "prog.x");
}

TEST_F(Routing, BadOptionsEndTheRunWithStatus2)
{
    struct Case {
        std::vector<std::string> words;
        const char *env;
        const char *message;
    };
    // Several words are close to valid ones: -f1 exists but -f1x does not, and --instantiate needs
    // its "=". An option whose value would be the next word fails when it is the last one.
    const Case cases[] = {
        {{"-f1x"}, nullptr, "cckvn: unknown option: \"-f1x\"\n"},
        {{"--instantiateused"}, nullptr, "cckvn: unknown option: \"--instantiateused\"\n"},
        {{"-"}, nullptr, "cckvn: unknown option: \"-\"\n"},
        {{"-Q"}, nullptr, "cckvn: unknown option: \"-Q\"\n"},
        {{"a.c", "-o"}, nullptr, "cckvn: missing argument at option \"-o\"\n"},
        {{"--error_output"}, nullptr, "cckvn: missing argument at option \"--error_output\"\n"},
        // -f is an argument file only on the command line.
        {{}, "-f opts", "cckvn: unknown option: \"-f\"\n"},
    };
    for (const Case &k : cases) {
        // Traced by message, because the last entry has no command line words to show.
        SCOPED_TRACE(k.message);
        st = cc_state();
        std::string err;
        EXPECT_EQ(read(k.words, k.env, &err), CC_EXIT_ERROR);
        EXPECT_EQ(err, k.message);
    }
}

TEST_F(Routing, TheVariableComesFirstAndLendsItsLastOptionAValue)
{
    // Blanks, tabs and newlines all separate words in the variable. Its last word, -o, finds no
    // value there and takes x.abs, the first word of the command line, which is therefore not
    // treated as an input.
    read({"x.abs", "a.c"}, " -g\t-c \n -o ");
    EXPECT_EQ(st.opts.out_file, "x.abs");
    EXPECT_EQ(st.c_opts, (L{"-g"}));
    EXPECT_EQ(st.opts.no_link, 1);
    EXPECT_EQ(st.c_sources, (L{"a.c"}));
}

TEST_F(Routing, InputsAreSortedBySuffix)
{
    std::string err;
    // Mixed upper and lower case shows that suffixes are matched without regard to case. Both
    // g.dsc and h.DSC count as description files; the first is used and the second only causes the
    // message.
    ASSERT_EQ(read({"a.c", "B.ASM", "d.Src", "e.ycp", "f.obj", "g.dsc", "h.DSC", "i.out", "j.a",
                    "k.LIB", "m.xyz", "noext", "n.cpp", "o.cc", "p.cxx", "dir/q.c"},
                   nullptr, &err),
              -1);
    EXPECT_EQ(err, "duplicate description files ignored\n");
    EXPECT_EQ(st.c_sources, (L{"a.c", "dir/q.c"}));
    EXPECT_EQ(st.cxx_sources, (L{"n.cpp", "o.cc", "p.cxx"}));
    EXPECT_EQ(st.asm_sources, (L{"B.ASM", "d.Src"}));
    EXPECT_EQ(st.ycp_sources, (L{"e.ycp"}));
    // Objects land in the current directory, in input order.
    EXPECT_EQ(st.link_objects,
              (L{"a.obj", "B.obj", "d.obj", "e.obj", "f.obj", "n.obj", "o.obj", "p.obj", "q.obj"}));
    // Inputs of unknown suffix and without one go here but not into link_objects, which is why
    // this list has two more names.
    EXPECT_EQ(st.prelink_inputs, (L{"a.obj", "B.obj", "d.obj", "e.obj", "f.obj", "m.xyz",
                                    "noext", "n.obj", "o.obj", "p.obj", "q.obj"}));
    // Counts the eleven names in prelink_inputs, not the nine link objects.
    EXPECT_EQ(st.link_count, 11);
    EXPECT_EQ(st.located_inputs, (L{"i.out"}));
    EXPECT_EQ(st.libraries, (L{"j.a", "k.LIB"}));
    EXPECT_EQ(st.locator_inputs, (L{"-dg.dsc"}));
    // The linked file and the map take their base name from the description file when no -o is
    // given.
    EXPECT_EQ(st.desc_linked, "g.out");
    EXPECT_EQ(st.desc_map, "g.map");
    // Two C, three C++, two assembler and one .ycp source; given objects and libraries are not
    // counted.
    EXPECT_EQ(st.src_count, 8);
    EXPECT_EQ(st.opts.desc_count, 1);
    EXPECT_EQ(st.opts.located_count, 1);
    // C++ sources by themselves do not turn the mode on, and dir/q.c after them is still a C
    // source.
    EXPECT_EQ(st.opts.cxx_mode, 0);
}

TEST_F(Routing, CxxModeOnlyAffectsLaterCFiles)
{
    // The words are handled from left to right, so a.c is already sorted as C when -c++ is read.
    read({"a.c", "-c++", "b.c"});
    EXPECT_EQ(st.c_sources, (L{"a.c"}));
    EXPECT_EQ(st.cxx_sources, (L{"b.c"}));

    st = cc_state();
    // An .ic input is compiled as C itself but makes the .c files after it count as C++, with or
    // without an .ii file.
    read({"a.c", "x.ic", "b.c"});
    EXPECT_EQ(st.c_sources, (L{"a.c", "x.ic"}));
    EXPECT_EQ(st.cxx_sources, (L{"b.c"}));
    EXPECT_EQ(st.opts.template_count, 0);

    // An input of another suffix with a template information file beside it.
    touch("t.ii");
    // Has to exist before the words are read. With it and t.ii in place both t.lnk and x.ic are
    // counted, giving 2 where the read above gave 0.
    touch("x.ii");
    st = cc_state();
    read({"a.c", "t.lnk", "x.ic", "b.c"});
    EXPECT_EQ(st.c_sources, (L{"a.c", "x.ic"}));
    EXPECT_EQ(st.cxx_sources, (L{"b.c"}));
    EXPECT_EQ(st.opts.template_count, 2);
}

TEST_F(Routing, ArgumentFilePrescanKeepsLocatorFormatsAndFptrap)
{
    struct Case {
        const char *word;
        int result;
    };
    // A result of 1 keeps the word as an option, 0 leaves it to be an argument file. Matching is
    // by prefix: -f4x passes because it starts with -f4, while -fp is too short for -fptrap and
    // -f5 lies beyond the formats 0 to 4.
    const Case cases[] = {{"-fptrap", 1}, {"-fptrapx", 1}, {"-f0", 1}, {"-f4x", 1},
                          {"-f5", 0},     {"-f", 0},       {"-fopts", 0}, {"-fp", 0}};
    for (const Case &k : cases) {
        // The function takes a char ** as for argv; the address of this single pointer stands for
        // a list of one word, so nothing may be read after it.
        char *w = const_cast<char *>(k.word);
        EXPECT_EQ(cc_argfile_prescan(&w, nullptr), k.result) << k.word;
    }
}

TEST_F(Routing, ReplaceExtUsesTheBaseName)
{
    // Only the last suffix of the base name is replaced. A dot in a directory name does not count,
    // so "d.x/file" is treated as having no suffix, and an empty replacement just removes the old
    // one.
    EXPECT_EQ(cc_replace_ext("dir/sub/a.b.c", ".obj"), "a.b.obj");
    EXPECT_EQ(cc_replace_ext("noext", ".out"), "noext.out");
    EXPECT_EQ(cc_replace_ext("d.x/file", ".o"), "file.o");
    EXPECT_EQ(cc_replace_ext("prog.abs", ""), "prog");
}

} // namespace
