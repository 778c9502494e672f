// Command lines of the phase programs: program path, phase flags, routed
// options, output and input; and the rewrite of the C++ front end's
// template information files.
#include "cckvn.h"
#include "qlr.h"

#include <cstdlib>
#include <cstring>

// Builds an argument vector for each phase program and hands it to cc_exec, whose status goes back
// to the caller unchanged. Program names come from the table row that st.tools points to and are
// turned into paths by cc_tool_path; switches, option lists and libraries are read from the shared
// cc_state. The C++ front end has a second step: after a successful run that left a template
// information file, cc_write_ii gives that file a new three-line head. Failed path allocations end
// the run through cc_error.
const cc_tool_row cc_tool_table[] = {
    {"cckvn", "ckvn", "cpkvn", "prelkkvn", "munchkvn", "mppkvn", "askvn", "asycp", "lkkvn", "lckvn",
     "arkvn", "prkvn"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr},
};

const char *cc_lib_model(void)
{
    return "";
}

// CCKVNBIN, when set, replaces the driver's own directory for every program. The joined path is a
// malloc'ed buffer, so it is copied into the string before it is freed.
std::string cc_tool_path(cc_state &st, const char *name)
{
    std::optional<std::string> bin = cc_getenv("CCKVNBIN");
    char *path = qlr_path_join(bin ? bin->c_str() : st.own_dir.c_str(), name);
    if (!path)
        cc_error("out of memory");
    std::string r = path;
    std::free(path);
    return r;
}

// The library directory is reached from the program directory, so CCKVNBIN moves both together.
// rel is appended after the join and must not bring a leading slash of its own.
std::string cc_lib_path(cc_state &st, const char *rel)
{
    return cc_tool_path(st, "../lib/") + rel;
}

// The options the coprocessor assembler accepts.  It shares the assembler's
// option list with askvn but knows other options; a word it would reject
// would end it with an error, so such words are left out of its command
// line.  "-D" is left out too: for askvn it defines a symbol, for asycp it
// switches on a trace.
bool cc_asycp_accepts(const std::string &w)
{
    if (w.empty() || w[0] != '-')
        return true;   // a file name
    // These words must match in full: "-g" passes, while "-gsl" fits neither this list nor the
    // prefixes below.
    static const char *const exact[] = {
        "-cmp", "-elf", "-sde", "-win32", "-nogen", "-help", "-ref", "-undefined",
        "-noundefined", "-noround", "-titlefix", "-new_float_format", "-alt_msgs",
        "-prefixed_msgs", "-errmsg_fix", "-X", "-N", "-n", "-r", "-V", "-Q", "-s", "-s0",
        "-s1", "-s2", "-s3", "-stack_debug", "-g", "-G", "-dbg", "-dbo",
        "-use_vp_as_dbg_source_root", "-relative_xof_path", "-cg_underscore", "-mangled_name",
        "-b", "-b0", "-b1", "-e0", "-e1", "-rel", "-rela", "-i", "-w", "-E", "-d1", "-d2",
        "-d4", "-gregtest", "-glob_ignore", "-globalreg_ignore", "-globalfpreg_ignore"};
    for (const char *e : exact)
        if (w == e)
            return true;
    // Here only the start has to match, so a value may follow directly, as in "-Idir". A short
    // entry such as "-l" or "-m" therefore lets through every word that begins with it.
    static const char *const prefixes[] = {
        "-source=", "-listname=", "-list", "-stderr=", "-l", "-o", "-I", "-inf=", "-append_inf=",
        "-dbg=", "-dbo=", "-dbg_source_root=", "-m", "-R", "-L", "-cpu=", "-zelm", "-falda"};
    for (const char *p : prefixes)
        if (w.compare(0, std::strlen(p), p) == 0)
            return true;
    // A register option needs at least one character after "=", and decimal digits only:
    // "-globalreg=12" passes, "-globalreg=" and "-globalreg=r4" do not.
    for (const char *p : {"-globalreg=", "-globalfpreg="}) {
        size_t n = std::strlen(p);
        if (w.compare(0, n, p) == 0 && w.size() > n &&
            w.find_first_not_of("0123456789", n) == std::string::npos)
            return true;
    }
    return false;
}

int cc_run_tool(cc_state &st, const char *tool, const cc_list &opts, const std::string *input,
                const std::string *output, bool print, unsigned flags)
{
    const cc_tool_row &t = *st.tools;
    // st.coproc decides which assembler is the current one for the debug option, while the tool
    // name alone decides whether the coprocessor rules apply.
    const char *assembler = st.coproc ? t.coassembler : t.assembler;
    // The coprocessor assembler reads no argument files and knows neither
    // "-e" nor "-gal": it is started on its arguments directly, gets "-g"
    // for debug information and only the options it accepts.
    const bool coassembler = std::strcmp(tool, t.coassembler) == 0;

    // The source name is a heading that tells the output of several sources apart, so a run with
    // one source prints none.
    if (print && st.src_count > 1 && input)
        cc_print_line("%s:", input->c_str());
    cc_list argv;
    argv.push_back(cc_tool_path(st, tool));
    // The macro processor and the coprocessor assembler get no phase flags. For the others, flags
    // 9 (CC_PF_E and CC_PF_W) gives "-e -w", but only "-e" when keep_cxx_warnings is set, since
    // that switch holds back just the two warning options.
    if (flags && std::strcmp(tool, t.macro) != 0 && !coassembler) {
        if (flags & CC_PF_E)
            argv.push_back("-e");
        if (flags & CC_PF_R)
            argv.push_back("-r");
        if (!st.opts.keep_cxx_warnings) {
            if (flags & CC_PF_W0)
                argv.push_back("-w0");
            if (flags & CC_PF_W)
                argv.push_back("-w");
        }
    }
    if (st.opts.debug && std::strcmp(tool, assembler) == 0)
        argv.push_back(coassembler ? "-g" : "-gsl");
    // The filter applies to the routed options alone; the words added around this loop reach the
    // coprocessor assembler unchecked.
    for (const std::string &o : opts)
        if (!coassembler || cc_asycp_accepts(o))
            argv.push_back(o);
    if (output) {
        argv.push_back("-o");
        argv.push_back(*output);
    }
    if (input)
        argv.push_back(*input);
    return cc_exec(st, argv, coassembler);
}

int cc_run_cxxfront(cc_state &st, const cc_list &opts, const std::string &source,
                    const std::string *output, const std::string *template_file, bool print)
{
    if (print && st.src_count > 1)
        cc_print_line("%s:", source.c_str());
    cc_list argv;
    argv.push_back(cc_tool_path(st, st.tools->cxxfront));
    if (st.opts.err_files) {
        argv.push_back("--error_output");
        argv.push_back(cc_replace_ext(source, ".ecp"));
    }
    argv.insert(argv.end(), opts.begin(), opts.end());
    // An explicit output wins. Without one, a normal run writes an ".ic" file named after the
    // source, and a preprocessing run gets no "-o" at all.
    if (output) {
        argv.push_back("-o");
        argv.push_back(*output);
    } else if (!st.opts.preprocess) {
        argv.push_back("-o");
        argv.push_back(cc_replace_ext(source, ".ic"));
    }
    argv.push_back(source);
    int status = cc_exec(st, argv);
    // A failed run leaves the template file as it is and does not count it. The count goes up
    // before the rewrite, once for each file found.
    if (status == 0 && template_file && cc_is_regular_file(*template_file)) {
        st.opts.template_count++;
        cc_write_ii(st, *template_file, source);
    }
    return status;
}

// The standard library names: the C++ library (cxx_lib), the C library and
// the floating-point library.
static std::string cc_cxx_lib(cc_state &st)
{
    return std::string("-lcp") + cc_lib_model() + (st.opts.exceptions ? "x" : "");
}

// Each name is built from a stem, the model text and switch suffixes. With single_float and fpu
// both set the C library ends in "s_fpu"; fpu alone leaves its name unchanged, yet still adds
// "_fpu" to the floating-point library, after "t" or "n" for fptrap.
void cc_std_libs(cc_state &st, cc_list &out, bool cxx_lib)
{
    const cc_opts &o = st.opts;
    if (cxx_lib)
        out.push_back(cc_cxx_lib(st));
    out.push_back(std::string("-lc") + cc_lib_model() + (o.single_float ? "s" : "") +
                  (o.single_float && o.fpu ? "_fpu" : ""));
    out.push_back(std::string("-lfp") + cc_lib_model() + (o.fptrap ? "t" : "n") +
                  (o.fpu ? "_fpu" : ""));
}

int cc_run_prelinker(cc_state &st)
{
    const cc_opts &o = st.opts;
    cc_list argv;
    argv.push_back(cc_tool_path(st, st.tools->prelinker));
    argv.push_back("-i");
    // "-v" goes along only when C++ warnings are kept and verbose is 0 or 2; at level 1 it is left
    // out.
    if (o.keep_cxx_warnings && (o.verbose == 0 || o.verbose == 2))
        argv.push_back("-v");
    argv.insert(argv.end(), st.prelink_opts.begin(), st.prelink_opts.end());
    // The C++ library is held back here (cxx_lib is false) because it is passed on its own after
    // "--" at the end. With nolib neither part is added.
    if (!o.nolib)
        cc_std_libs(st, argv, false);
    argv.insert(argv.end(), st.libraries.begin(), st.libraries.end());
    argv.insert(argv.end(), st.prelink_inputs.begin(), st.prelink_inputs.end());
    if (!o.nolib) {
        argv.push_back("--");
        argv.push_back(cc_cxx_lib(st));
    }
    return cc_exec(st, argv);
}

int cc_run_munch(cc_state &st, const std::string &printer_file, const std::string &munch_file)
{
    // The munch file is the output and the printer file the input, the reverse of the parameter
    // order.
    cc_list argv = {cc_tool_path(st, st.tools->munch), "-i3", "-o", munch_file, printer_file};
    return cc_exec(st, argv);
}

// Copies the rest of an open file, byte for byte.
static void cc_copy_rest(FILE *from, FILE *to)
{
    // Copying starts at the current position of both streams, which lets cc_write_ii skip or write
    // a head first. A short write ends the loop and leaves the error indicator of the target
    // stream set.
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, from)) > 0)
        if (std::fwrite(buf, 1, n, to) != n)
            break;
}

// Replaces the first three lines of the template file with the command, the working directory and
// the source, and keeps the rest. Opening the file for writing empties it, so the rest has to be
// parked in a temporary file beforehand.
void cc_write_ii(cc_state &st, const std::string &template_file, const std::string &source)
{
    const cc_opts &o = st.opts;
    const bool has_content = cc_file_size(template_file) > 0;
    std::string saved;
    if (has_content) {
        // Keep everything after the first three lines.
        FILE *in = cc_fopen(template_file, "r");
        saved = cc_temp_name(st, ".ii");
        cc_remove(saved);
        FILE *out = cc_fcreate_new(saved);
        // Reads up to and including the third newline. A file with fewer lines reaches its end
        // here, and nothing is kept from it.
        for (int lines = 0; lines < 3;) {
            int c = std::fgetc(in);
            if (c == EOF)
                break;
            if (c == '\n')
                ++lines;
        }
        cc_copy_rest(in, out);
        cc_fclose(in, false);
        cc_fclose(out, true);
    }

    FILE *fp = cc_fopen(template_file, "w");
    std::string cmd = std::string(st.tools->control) + " -c";
    if (o.err_files)
        cmd += " -err";
    // Each option is tied to its phase by a prefix, so the control program can route it again: a C
    // compiler option "-x" is written as "-Wc-x".
    for (const std::string &e : st.cxx_opts)
        cmd += " -Wcp" + e;
    for (const std::string &e : st.c_opts)
        cmd += " -Wc" + e;
    for (const std::string &e : st.asm_opts)
        cmd += " -Wa" + e;
    if (o.cxx_mode)
        cmd += " -c++";
    if (o.keep_tmp)
        cmd += " -tmp";
    cc_put_line(fp, cmd);
    char *cwd = qlr_path_from_cwd("");
    if (!cwd)
        cc_error("out of memory");
    cc_put_line(fp, cwd);
    std::free(cwd);
    cc_put_line(fp, source);
    // The parked lines follow the new head byte for byte. The copy is removed at once; its name
    // also stays in st.temporaries, which covers a run that ends before this point.
    if (has_content) {
        FILE *in = cc_fopen(saved, "r");
        cc_copy_rest(in, fp);
        cc_fclose(in, false);
        cc_remove(saved);
    }
    cc_fclose(fp, true);
}
