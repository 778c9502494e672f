// The control program's driver: start-up, the word reader over CCKVNOPT and
// the command line, the classification of inputs by suffix, the phases with
// their stop rules, and the clean-up that every exit goes through.
#include "cckvn.h"
#include "qlr.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

// Turns the words of CCKVNOPT and the command line into runs of the compilers, assemblers, linker
// and locator. cc_main owns one cc_state: cc_read_inputs sorts the words into its lists, and
// cc_run_phases works through them, adding up tool statuses so that a nonzero sum holds back
// linking and locating. Fatal errors and interrupts travel as a thrown cc_exit_request to cc_main,
// which then lets cc_exit delete the files listed in the state. A file to be cleaned up must
// therefore be listed before the tool that writes it starts.
volatile std::sig_atomic_t cc_interrupt_count = 0;
bool cc_tools_pipe_default = false;

// ------------------------------------------------------------- messages

static void cc_vprint(const char *prefix, const char *format, const char *text)
{
    if (prefix)
        std::fputs(prefix, stderr);
    // The format may hold at most one %s; one without any simply ignores the text, and a null text
    // prints as nothing.
    std::fprintf(stderr, format, text ? text : "");
    std::fputc('\n', stderr);
}

void cc_error(const char *format, const char *text)
{
    // Flushed first so that earlier output does not appear after the message when both streams go
    // to the same place.
    std::fflush(stdout);
    cc_vprint("cckvn: ", format, text);
    // Thrown instead of calling exit, so that cc_main still reaches cc_exit and the temporary
    // files go.
    throw cc_exit_request{CC_EXIT_ERROR};
}

void cc_print_line(const char *format, const char *text)
{
    std::fflush(stdout);
    cc_vprint(nullptr, format, text);
}

// Argument-file errors come from inside the shared expander, before any
// file of cckvn exists: the message is printed and the run ends at once.
void cc_argfile_error(int code, const char *path)
{
    static const char *const texts[] = {"no errors found",
                                        "error while opening file %s",
                                        "missing quote",
                                        "not enough memory",
                                        "no command file specified",
                                        "error while reading file %s",
                                        "maximum nesting of command files reached",
                                        "unknown error"};
    if (code == 0)
        return;
    // Codes outside 1 to 6, negative ones included, get the last text.
    const char *text = code > 0 && code < 7 ? texts[code] : texts[7];
    cc_vprint("cckvn: ", text, path);
    std::exit(CC_EXIT_ERROR);
}

int cc_argfile_prescan(char **word, char **)
{
    const char *w = *word;
    if (std::strncmp(w, "-fptrap", 7) == 0)
        return 1;
    // Matches -f0 to -f4 and anything that starts so. The tests run left to right and stop at the
    // terminator, so a short word is not read past its end.
    if (w[0] == '-' && w[1] == 'f' && w[2] >= '0' && w[2] <= '4')
        return 1;
    return 0;
}

// ------------------------------------------------------------ interrupts

void cc_interrupt(int)
{
    // The cap keeps the counter from overflowing: sig_atomic_t is only guaranteed to reach 127.
    // The handler does nothing else, since little is allowed inside a signal handler.
    if (cc_interrupt_count < 100)
        cc_interrupt_count = cc_interrupt_count + 1;
}

// The other half of cc_interrupt: the throw happens here, in ordinary code, because an exception
// must not leave a signal handler.
void cc_check_interrupt(void)
{
    if (cc_interrupt_count)
        throw cc_exit_request{CC_EXIT_INTERRUPT};
}

void cc_set_copyright(void)
{
    // The 1 replaces a value that is already set; child processes inherit the variable.
    if (setenv("COPYRIGHT", qlr_maker_word, 1) != 0)
        cc_error("out of environment space");
    // SIGTERM and SIGHUP end a run like the interrupt key does.  A signal
    // that was ignored when cckvn started stays ignored.
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction old;
        if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa;
        // Zeroed flags mean no SA_RESTART, so a blocking call such as a wait for a child returns
        // with EINTR when a signal comes, instead of carrying on.
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = cc_interrupt;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    }
    // A reader that goes away (cckvn ... | head) must not kill cckvn before
    // it has cleaned up: writes then fail instead, and the run ends with a
    // write error.  The tools get the signal's default back.
    struct sigaction old;
    if (sigaction(SIGPIPE, nullptr, &old) == 0 && old.sa_handler == SIG_DFL) {
        std::signal(SIGPIPE, SIG_IGN);
        cc_tools_pipe_default = true;
    }
}

// ------------------------------------------------------------------ files

FILE *cc_fopen(const std::string &path, const char *mode)
{
    // "-" stands for a standard stream, which cc_fclose recognizes and leaves open.
    if (path == "-")
        return mode[0] == 'r' ? stdin : stdout;
    FILE *fp = std::fopen(path.c_str(), mode);
    // Failure throws, so callers never see a null pointer.
    if (!fp)
        cc_error(mode[0] == 'r' ? "cannot open \"%s\"" : "cannot create \"%s\"", path.c_str());
    return fp;
}

// A new file of cckvn's own, for writing: created exclusively, never
// following or reusing what is there.
FILE *cc_fcreate_new(const std::string &path)
{
    // Mode 0600 keeps the file private to the user, and O_CLOEXEC keeps the descriptor from
    // programs that are executed later.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    FILE *fp = fd >= 0 ? fdopen(fd, "w") : nullptr;
    if (!fp) {
        // When fdopen fails the descriptor still belongs to this function and would leak.
        if (fd >= 0)
            close(fd);
        cc_error("cannot create \"%s\"", path.c_str());
    }
    return fp;
}

void cc_fclose(FILE *fp, bool writing)
{
    // Standard streams are flushed and checked but stay open, since later messages and cc_exit
    // still use stdout.
    if (fp == stdin || fp == stdout) {
        if (std::ferror(fp) || (writing && std::fflush(fp) != 0))
            cc_error("file %s error", writing ? "write" : "read");
        return;
    }
    // Read before fclose, after which the stream may not be touched. Both results count, because
    // buffered data may fail only when fclose writes it out.
    bool bad = std::ferror(fp) != 0;
    if (std::fclose(fp) != 0 || bad)
        cc_error("file %s error", writing ? "write" : "read");
}

// Write failures are not reported here: they set the stream's error flag, which cc_fclose turns
// into an error.
void cc_put_line(FILE *fp, const std::string &text)
{
    std::fwrite(text.data(), 1, text.size(), fp);
    std::fputc('\n', fp);
}

// An unset variable and one holding only blanks both give no value; " a b " gives "a b".
std::optional<std::string> cc_getenv(const char *name)
{
    const char *v = std::getenv(name);
    if (!v)
        return std::nullopt;
    std::string s = v;
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return std::nullopt;
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// The base name of the path (paths are POSIX: the part after the last
// '/'), with its extension replaced.
std::string cc_replace_ext(const std::string &path, const char *ext)
{
    // The slash is cut first so that a dot in a directory name is not taken for the extension:
    // "lib.d/foo" with ".obj" gives "foo.obj". As the directory is dropped, the result lies in the
    // current directory.
    size_t slash = path.rfind('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = base.rfind('.');
    if (dot != std::string::npos)
        base.erase(dot);
    return base + ext;
}

int cc_suffix_cmp(const char *a, const char *b)
{
    return strcasecmp(a, b);
}

bool cc_is_regular_file(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int64_t cc_file_size(const std::string &path)
{
    struct stat st;
    // A file that cannot be examined counts as size 0, the same as an empty one.
    if (stat(path.c_str(), &st) != 0)
        return 0;
    return static_cast<int64_t>(st.st_size);
}

bool cc_has_template_info(const std::string &file)
{
    // The .ii file is looked for in the current directory: for "sub/a.obj" that is "a.ii".
    return cc_is_regular_file(cc_replace_ext(file, ".ii"));
}

void cc_remove(const std::string &path)
{
    // The result is ignored, so a name may be removed twice or may never have been created;
    // cc_exit relies on this.
    unlink(path.c_str());
}

// ------------------------------------------------------------ word reader

void cc_word_init(cc_state &st, const char *name, int argc, char **argv)
{
    const char *v = std::getenv(name);
    st.env_text = v ? v : "";
    st.env_pos = 0;
    st.args.clear();
    // Starts after the program name. A null entry becomes an empty word.
    for (int i = 1; i < argc; ++i)
        st.args.push_back(argv[i] ? argv[i] : "");
    st.arg_pos = 0;
}

std::optional<std::string> cc_next_word(cc_state &st)
{
    // The words of the variable first: separated by blanks, tabs and
    // newlines, without quoting.
    static const char blanks[] = " \t\n";
    if (st.env_pos < st.env_text.size()) {
        size_t b = st.env_text.find_first_not_of(blanks, st.env_pos);
        if (b != std::string::npos) {
            size_t e = st.env_text.find_first_of(blanks, b);
            if (e == std::string::npos)
                e = st.env_text.size();
            // Stops on the separator, which the next call skips: " -g  a.c" gives "-g" and leaves
            // position 3, then gives "a.c".
            st.env_pos = e;
            return st.env_text.substr(b, e - b);
        }
        // Only separators were left; moving to the end sends this and later calls straight to the
        // arguments.
        st.env_pos = st.env_text.size();
    }
    // Arguments are handed out whole, blanks and empty words included.
    if (st.arg_pos < st.args.size())
        return st.args[st.arg_pos++];
    return std::nullopt;
}

// ------------------------------------------------------ input classification

static void cc_object_entry(cc_state &st, const std::string &word)
{
    // The object does not exist yet: this is the name cc_compile_list normally derives from the
    // same source, so both must use the same rule.
    std::string obj = cc_replace_ext(word, ".obj");
    st.link_objects.push_back(obj);
    st.prelink_inputs.push_back(obj);
    st.link_count++;
}

// Words take effect in the order read, those of CCKVNOPT first, so an option can influence only
// the files that follow it where the mode is consulted here.
void cc_read_inputs(cc_state &st)
{
    while (std::optional<std::string> w = cc_next_word(st)) {
        const std::string &word = *w;
        if (!word.empty() && word[0] == '-') {
            cc_match_option(st, word);
            continue;
        }
        // Searched in the whole path: "dir.d/foo" yields ".d/foo", which matches no suffix and
        // ends in the last branch.
        size_t dot = word.rfind('.');
        const std::string sfx = dot == std::string::npos ? "" : word.substr(dot);
        auto is = [&](const char *s) { return cc_suffix_cmp(sfx.c_str(), s) == 0; };

        // Only the first description file names the link output and map: "x.dsc" gives "x.out" and
        // "x.map".
        if (is(".dsc") && !st.desc_linked) {
            st.desc_linked = cc_replace_ext(word, ".out");
            st.desc_map = cc_replace_ext(word, ".map");
        }
        // The mode at this moment decides. An .ic file sets cxx_mode, so in "a.ic b.c" the second
        // file goes to the C++ list, while in "b.c a.ic" it goes to the C list.
        if (is(".c")) {
            (st.opts.cxx_mode ? st.cxx_sources : st.c_sources).push_back(word);
            cc_object_entry(st, word);
        } else if (is(".ic")) {
            st.c_sources.push_back(word);
            if (cc_has_template_info(word))
                st.opts.template_count++;
            // The .ic file is itself compiled as C, but the link still needs the C++ libraries and
            // constructor steps that this mode selects.
            st.opts.cxx_mode = 1;
            cc_object_entry(st, word);
        } else if (is(".cc") || is(".cpp") || is(".cxx")) {
            st.cxx_sources.push_back(word);
            cc_object_entry(st, word);
        } else if (is(".asm") || is(".src")) {
            st.asm_sources.push_back(word);
            cc_object_entry(st, word);
        } else if (is(".ycp")) {
            st.ycp_sources.push_back(word);
            cc_object_entry(st, word);
        } else if (is(".obj")) {
            st.link_objects.push_back(word);
            st.prelink_inputs.push_back(word);
            st.link_count++;
        } else if (is(".dsc")) {
            if (st.opts.desc_count) {
                cc_print_line("duplicate description files ignored");
            } else {
                st.locator_inputs.push_back("-d" + word);
                st.opts.desc_count++;
            }
        } else if (is(".out")) {
            // Not counted in link_count: with nothing else to link, these files go directly to the
            // locator.
            st.located_inputs.push_back(word);
            st.opts.located_count++;
        } else if (is(".a") || is(".lib")) {
            st.libraries.push_back(word);
        } else {
            if (cc_has_template_info(word)) {
                st.opts.template_count++;
                st.opts.cxx_mode = 1;
            }
            st.prelink_inputs.push_back(word);
            st.link_count++;
        }
    }
    // Objects and libraries do not count, so "a.c b.obj" has a src_count of 1 and a link_count of
    // 2.
    st.src_count = static_cast<int>(st.ycp_sources.size() + st.asm_sources.size() +
                                    st.cxx_sources.size() + st.c_sources.size());
}

// ------------------------------------------------------------- the phases

std::string cc_src_name(cc_state &st, const std::string &source)
{
    // With keep_tmp each source gets its own .src file. Otherwise one temporary name is made on
    // first use and shared, which works because files are compiled one after another and each .src
    // is assembled before the next is written.
    if (st.opts.keep_tmp)
        return cc_replace_ext(source, ".src");
    if (!st.src_name)
        st.src_name = cc_temp_name(st, ".src");
    return *st.src_name;
}

// Done with an intermediate assembly file.  The shared temporary one is
// emptied, not deleted: its name stays taken by this run until the exit, so
// no other process can slip a file or link in under it before the next
// compilation writes there.
static void cc_drop_src(cc_state &st, const std::string &src)
{
    if (st.opts.keep_tmp)
        return;
    if (st.src_name && src == *st.src_name)
        truncate(src.c_str(), 0);
    else
        cc_remove(src);
}

static const char *cc_assembler(cc_state &st)
{
    return st.coproc ? st.tools->coassembler : st.tools->assembler;
}

// The compiler argument picks the chain: null only assembles, the C++ front end runs three tools,
// and any other compiler runs two. compiler_opts may be null only when compiler is.
int cc_compile_list(cc_state &st, const cc_list &files, const char *compiler,
                    const cc_list *compiler_opts)
{
    const cc_opts &o = st.opts;
    const cc_tool_row &t = *st.tools;
    int sum = 0;
    for (const std::string &file : files) {
        // The output name applies to the object only if there is a single source and no link;
        // otherwise it belongs to the linked or located file.
        std::string obj = (st.src_count == 1 && o.no_link && o.out_file)
                              ? *o.out_file
                              : cc_replace_ext(file, ".obj");
        int status;
        if (compiler && std::strcmp(compiler, t.cxxfront) == 0) {
            std::string ic = cc_replace_ext(file, ".ic");
            // Listed before the front end runs, so that cc_exit removes the file even if an
            // interrupt or error cuts the chain short.
            if (!o.keep_tmp)
                st.intermediates.push_back(ic);
            std::string ii = cc_replace_ext(file, ".ii");
            status = cc_run_cxxfront(st, *compiler_opts, file, &ic, &ii, true);
            // Each step runs only if the one before returned 0, since its input would otherwise be
            // missing or incomplete.
            if (status == 0) {
                std::string src = cc_src_name(st, file);
                status = cc_run_tool(st, t.ccomp, st.c_opts, &ic, &src, false, CC_PF_E | CC_PF_W);
                if (!o.keep_tmp)
                    cc_remove(ic);
                if (status == 0) {
                    status = cc_run_tool(st, cc_assembler(st), st.asm_opts, &src, &obj, false,
                                         CC_PF_E | CC_PF_W);
                    cc_drop_src(st, src);
                }
            }
        } else if (compiler) {
            std::string src = cc_src_name(st, file);
            status = cc_run_tool(st, t.ccomp, *compiler_opts, &file, &src, true, CC_PF_E);
            if (status == 0)
                status = cc_run_tool(st, cc_assembler(st), st.asm_opts, &src, &obj, false, CC_PF_E);
            cc_drop_src(st, src);
        } else {
            status = cc_run_tool(st, cc_assembler(st), st.asm_opts, &file, &obj, true, CC_PF_E);
        }
        // A failing file does not stop the rest of the list; the caller acts on the sum.
        sum += status;
    }
    return sum;
}

// The linked file's name as the description file gives it.  Without a
// description file (and without -o) it is the -o base name's default
// "a.out", and the load file is "a" with the format's extension.
static std::string cc_derived_linked(cc_state &st)
{
    return st.desc_linked ? *st.desc_linked : st.opts.out_base;
}

// The locator's option list, completed for a run.
static cc_list cc_locator_args(cc_state &st, bool locate_only)
{
    const cc_opts &o = st.opts;
    // A copy, so that st.locate_opts keeps just the user's options.
    cc_list args = st.locate_opts;
    if (!o.no_map)
        args.push_back("-M");
    // An explicit output name wins. Otherwise the linked name is used with the extension of the
    // chosen format, so "x.dsc" leads through "x.out" to "x" plus that extension.
    if (o.out_file)
        args.push_back("-o" + *o.out_file);
    else
        args.push_back("-o" + cc_replace_ext(cc_derived_linked(st), o.out_ext[o.format]));
    // Without a description file from the user, the default one for the library model is named.
    if (!o.desc_count)
        args.push_back(std::string("-dkvn") + cc_lib_model() + ".dsc");
    // In a full build these files have already gone to the linker, so they are passed here only
    // when nothing was linked.
    if (locate_only)
        args.insert(args.end(), st.located_inputs.begin(), st.located_inputs.end());
    args.insert(args.end(), st.locator_inputs.begin(), st.locator_inputs.end());
    return args;
}

static int cc_run_locator(cc_state &st, bool locate_only)
{
    return cc_run_tool(st, st.tools->locator, cc_locator_args(st, locate_only), nullptr, nullptr,
                       false, CC_PF_E);
}

// The static-constructor sequence of a C++ build, after the relocatable
// link, ending in the final link.
static int cc_munch_sequence(cc_state &st)
{
    const cc_tool_row &t = *st.tools;
    int sum = 0;
    // The chain is st.linked to pr by the printer, pr to mc by cc_run_munch, mc to ms by the
    // compiler and ms to mo by the assembler; mo then joins the final link.
    std::string pr = cc_temp_name(st, ".pr");
    std::string mc = cc_temp_name(st, ".mc");
    std::string ms = cc_temp_name(st, ".ms");
    std::string mo = cc_temp_name(st, ".mo");
    cc_list printer_opts = {"-e1", "-o" + pr};
    sum += cc_run_tool(st, t.printer, printer_opts, &st.linked, nullptr, false, 0);
    if (sum == 0)
        sum += cc_run_munch(st, pr, mc);
    cc_remove(pr);
    if (sum == 0) {
        sum += cc_run_tool(st, t.ccomp, st.c_opts, &mc, &ms, false, CC_PF_E | CC_PF_W);
        cc_remove(mc);
        if (sum == 0)
            sum += cc_run_tool(st, t.assembler, st.asm_opts, &ms, &mo, false, CC_PF_E | CC_PF_W);
    }
    cc_remove(ms);

    cc_list final_args = st.link_args;
    // Puts the new object ahead of the first file but behind the leading options: "-x a.obj b.a"
    // becomes "-x mo a.obj b.a". An empty argument counts as a file, and with options only the
    // object goes at the end.
    auto first_file = std::find_if(final_args.begin(), final_args.end(),
                                   [](const std::string &a) { return a.empty() || a[0] != '-'; });
    final_args.insert(first_file, mo);
    sum += cc_run_tool(st, t.linker, final_args, nullptr, nullptr, false, CC_PF_E);
    return sum;
}

int cc_run_phases(cc_state &st)
{
    cc_opts &o = st.opts;
    const cc_tool_row &t = *st.tools;
    const int n = st.link_count;
    // x says whether the front end has sources to process; c also covers C++ mode without any, as
    // with .ic files, and decides on libraries and constructor handling.
    const bool x = !st.cxx_sources.empty();
    const bool c = x || o.cxx_mode;
    int sum = 0;

    // Added only if one C++ source is the whole program: a second source or any object to link
    // raises one of the counts above 1.
    if (st.src_count == 1 && n == 1 && !o.no_link && !o.preprocess && st.cxx_sources.size() == 1)
        st.cxx_opts.push_back("-tused");

    // Only C and C++ sources are preprocessed; assembly sources are passed over, and nothing is
    // linked.
    if (o.preprocess) {
        for (const std::string &f : st.cxx_sources)
            sum += cc_run_cxxfront(st, st.cxx_opts, f, nullptr, nullptr, true);
        for (const std::string &f : st.c_sources)
            sum += cc_run_tool(st, t.ccomp, st.c_opts, &f, nullptr, true, CC_PF_E);
        return sum;
    }
    if (o.stop_cxx) {
        for (const std::string &f : st.cxx_sources) {
            // Only the .ii name is passed; the null in place of the .ic name means no C output is
            // requested.
            std::string ii = cc_replace_ext(f, ".ii");
            sum += cc_run_cxxfront(st, st.cxx_opts, f, nullptr, &ii, true);
        }
        return sum;
    }
    if (o.stop_c) {
        for (const std::string &f : st.cxx_sources) {
            std::string ic = cc_replace_ext(f, ".ic");
            if (!o.keep_tmp)
                st.intermediates.push_back(ic);
            std::string ii = cc_replace_ext(f, ".ii");
            int status = cc_run_cxxfront(st, st.cxx_opts, f, &ic, &ii, true);
            if (status == 0) {
                // Named after the source rather than by cc_src_name, because here the assembly
                // file is the result and must outlive the run.
                std::string src = cc_replace_ext(f, ".src");
                status = cc_run_tool(st, t.ccomp, st.c_opts, &ic, &src, false, CC_PF_E | CC_PF_W);
                if (!o.keep_tmp)
                    cc_remove(ic);
            }
            sum += status;
        }
        for (const std::string &f : st.c_sources)
            sum += cc_run_tool(st, t.ccomp, st.c_opts, &f, nullptr, true, CC_PF_E);
        return sum;
    }

    if (x)
        sum += cc_compile_list(st, st.cxx_sources, t.cxxfront, &st.cxx_opts);
    sum += cc_compile_list(st, st.c_sources, t.ccomp, &st.c_opts);
    sum += cc_compile_list(st, st.asm_sources, nullptr, nullptr);
    // Makes cc_assembler choose the coprocessor's assembler, for this list alone.
    st.coproc = true;
    sum += cc_compile_list(st, st.ycp_sources, nullptr, nullptr);
    st.coproc = false;

    // Linking is skipped on request, after a failure or with nothing to link. Located inputs
    // alone, as in "cckvn a.out", still go to the locator, but not after a failure.
    if (o.no_link || sum != 0 || n == 0) {
        // Locate-only path.
        if (sum != 0 || st.located_inputs.empty())
            return sum;
        return sum + cc_run_locator(st, true);
    }

    // The user's libraries come before the standard ones that cc_std_libs adds.
    st.link_args = st.link_opts;
    st.link_args.insert(st.link_args.end(), st.link_objects.begin(), st.link_objects.end());
    st.link_args.insert(st.link_args.end(), st.located_inputs.begin(), st.located_inputs.end());
    st.link_args.insert(st.link_args.end(), st.libraries.begin(), st.libraries.end());
    if (!o.nolib)
        cc_std_libs(st, st.link_args, c);

    if (c && o.auto_inst && o.template_count > 0)
        cc_run_prelinker(st);   // its status does not count

    // Without a locate step the user's output name goes to the linker. With one it belongs to the
    // locator, and the linker writes a .out beside it: for "prog.abs" the link makes "prog.out"
    // and the locator makes "prog.abs".
    if (o.no_locate && o.out_file) {
        st.linked = cc_replace_ext(*o.out_file, ".out");
        st.link_args.push_back("-o" + *o.out_file);
    } else {
        st.linked = o.out_file ? cc_replace_ext(*o.out_file, ".out") : cc_derived_linked(st);
        st.link_args.push_back("-o" + st.linked);
    }
    // With a locate step the linked file is only a stage on the way, so it is deleted at exit;
    // without one it is the result.
    if (!o.keep_tmp && !o.no_locate)
        st.intermediates.push_back(st.linked);
    if (o.no_map)
        st.link_args.push_back("-O" + cc_replace_ext(st.linked, ""));
    o.located_count++;
    // This is how the locator learns of the file: cc_locator_args appends locator_inputs last.
    st.locator_inputs.push_back(st.linked);

    if (c) {
        // For C++ this link is provisional. Its result feeds the constructor sequence, which links
        // again from the same link_args with one more object.
        sum += cc_run_tool(st, t.linker, st.link_args, nullptr, nullptr, false, CC_PF_R | CC_PF_W0);
        if (sum == 0)
            sum += cc_munch_sequence(st);
    } else {
        sum += cc_run_tool(st, t.linker, st.link_args, nullptr, nullptr, false, CC_PF_E);
    }

    if (o.no_locate || sum != 0)
        return sum;
    return sum + cc_run_locator(st, false);
}

// ------------------------------------------------------------ start and end

int cc_exit(cc_state &st, int status)
{
    // Reached after success and after a caught error alike. Removing a name that is already gone
    // does no harm.
    for (const std::string &f : st.temporaries)
        cc_remove(f);
    for (const std::string &f : st.intermediates)
        cc_remove(f);
    std::fflush(stdout);
    return status;
}

int cc_run(cc_state &st, int argc, char **argv)
{
    qlr_product_line = "Korvane control program";
    // The handlers are set before qlr_signon, which receives argc and argv by address and can
    // change them; the words read below come from the updated values.
    qlr_argfile_set_handler(cc_argfile_error, "cckvn");
    qlr_argfile_set_prescan(cc_argfile_prescan);
    qlr_usage_if_no_args();
    if (qlr_signon(&argc, &argv, cc_usage))
        return CC_EXIT_FAILED;

    char *dir = qlr_program_dir(argc > 0 ? argv[0] : nullptr, "cckvn", nullptr);
    if (!dir)
        cc_error("out of memory");
    st.own_dir = dir;

    cc_set_copyright();
    cc_word_init(st, "CCKVNOPT", argc, argv);
    st.tools = nullptr;
    // The table ends with a row whose control is null.
    for (const cc_tool_row *row = cc_tool_table; row->control; ++row)
        if (std::strcmp(row->control, "cckvn") == 0)
            st.tools = row;
    cc_read_inputs(st);
    st.argfile = cc_temp_name(st, ".arg");
    int sum = cc_run_phases(st);
    // Checked before the sum is judged, so that a tool that failed because of the interrupt key
    // yields the interrupt status and not an ordinary failure.
    cc_check_interrupt();
    // Flushes stdout, so output that could not be written ends the run with an error even if every
    // tool succeeded.
    cc_fclose(stdout, true);
    return sum != 0 ? CC_EXIT_FAILED : CC_EXIT_OK;
}

int cc_main(int argc, char **argv)
{
    // Declared outside the try block: the lists of files to delete must survive the exception for
    // cc_exit.
    cc_state st;
    int status;
    try {
        status = cc_run(st, argc, argv);
    } catch (const cc_exit_request &e) {
        status = e.status;
    } catch (const std::bad_alloc &) {
        std::fflush(stdout);
        // Printed directly, as cc_error would throw from inside this handler, where the handlers
        // beside it cannot catch it, and cc_exit would be skipped.
        cc_vprint("cckvn: ", "%s", "out of memory");
        status = CC_EXIT_ERROR;
    }
    return cc_exit(st, status);
}
