// cckvn, the control program: shared records of the driver, the option
// router, the command builders, process start and temporary files.
//
// One run holds one cc_state.  Every function of the program takes it
// explicitly, so that tests can run pieces of the program on a fresh state.
#ifndef CCKVN_CCKVN_H
#define CCKVN_CCKVN_H

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An ordered list of texts; entries are appended at the tail.
using cc_list = std::vector<std::string>;

// Thrown to end the run: cc_main catches it, deletes the temporary and
// intermediate files and ends with the status.  Every exit of the program
// goes this way, so clean-up always runs from the main flow.
struct cc_exit_request {
    int status;
};

// Exit statuses of cckvn.
enum {
    CC_EXIT_OK = 0,
    CC_EXIT_FAILED = 1,     // a step failed, or -V, -? or the usage was shown
    CC_EXIT_ERROR = 2,      // an own error
    CC_EXIT_INTERRUPT = 3   // interrupted
};

// The option record, one field per switch of the run.
struct cc_opts {
    const char *out_ext[5] = {".abs", ".abs", ".sre", ".hex", ".elf"};
    int preprocess = 0;          // -E, -El, -Em, --preprocess
    int single_float = 0;        // -F
    int fpu = 0;                 // -FPU
    int no_map = 0;              // -M, -nomap: no default map option for the locator
    int stop_cxx = 0;            // -cc
    int stop_c = 0;              // -cs
    int cxx_mode = 0;            // -c++, a ".ic" input, an input with template information
    int no_link = 0;             // -c
    int no_locate = 0;           // -cl
    int err_files = 0;           // -err
    int fptrap = 0;              // -fptrap
    int debug = 0;               // -g, -gf, -gl
    int auto_inst = 1;           // automatic template instantiation
    int exceptions = 0;          // --exceptions
    int verbose = 0;             // 0 off, 1 -v, 2 -v0
    std::optional<std::string> out_file;   // -o, unchanged
    std::string out_base = "a.out";        // -o's base name without extension
    int keep_tmp = 0;            // -tmp
    int nolib = 0;               // -nolib
    int format = 1;              // locator output format 0..4
    int keep_cxx_warnings = 0;   // -wc++
    int desc_count = 0;          // description files taken (0 or 1)
    int located_count = 0;       // ".out" inputs plus the linked file
    int template_count = 0;      // template information files found
};

// A row of the tool table: the program names of one tool chain.
struct cc_tool_row {
    const char *control;
    const char *ccomp;
    const char *cxxfront;
    const char *prelinker;
    const char *munch;
    const char *macro;
    const char *assembler;
    const char *coassembler;
    const char *linker;
    const char *locator;
    const char *librarian;
    const char *printer;
};
extern const cc_tool_row cc_tool_table[];

struct cc_state;

// Runs one prepared argument vector in place of process start; set only by
// tests, which record the vectors and answer with chosen statuses.
using cc_runner = std::function<int(cc_state &, const cc_list &)>;

struct cc_state {
    cc_opts opts;

    // Word reader: the words of CCKVNOPT, then the command-line arguments.
    std::string env_text;
    size_t env_pos = 0;
    cc_list args;
    size_t arg_pos = 0;

    // Input lists.
    cc_list c_sources, cxx_sources, asm_sources, ycp_sources;
    cc_list link_objects;     // ".obj" inputs and the objects the sources make
    cc_list prelink_inputs;   // the same plus inputs of unknown suffix
    int link_count = 0;       // entries of prelink_inputs
    cc_list located_inputs;   // ".out" inputs
    cc_list libraries;        // ".a", ".lib" and "-l" options
    cc_list locator_inputs;   // "-d" with the description file, the linked file

    // Option lists, one per destination.
    cc_list c_opts, cxx_opts, asm_opts, link_opts, locate_opts, prelink_opts;

    // Lists of the phases.
    cc_list link_args;
    cc_list intermediates;    // deleted at exit unless -tmp
    cc_list temporaries;      // every cc_temp_name, always deleted at exit

    // Names and switches of the run.
    std::string own_dir;
    const cc_tool_row *tools = &cc_tool_table[0];
    std::optional<std::string> desc_linked;   // from the first ".dsc"
    std::optional<std::string> desc_map;
    std::string linked;                       // linked file of this run
    int src_count = 0;
    bool coproc = false;                      // assembling coprocessor sources
    std::string argfile;
    std::optional<std::string> src_name;      // shared intermediate assembly name
    bool defect_path_done = false;            // a CPU-defect library path was added

    cc_runner runner;
};

// ----------------------------------------------------------------- driver

int cc_main(int argc, char **argv);
int cc_run(cc_state &st, int argc, char **argv);
void cc_word_init(cc_state &st, const char *name, int argc, char **argv);
std::optional<std::string> cc_next_word(cc_state &st);
void cc_read_inputs(cc_state &st);
int cc_run_phases(cc_state &st);
int cc_compile_list(cc_state &st, const cc_list &files, const char *compiler,
                    const cc_list *compiler_opts);
std::string cc_src_name(cc_state &st, const std::string &source);
int cc_exit(cc_state &st, int status);
[[noreturn]] void cc_error(const char *format, const char *text = nullptr);
void cc_print_line(const char *format, const char *text = nullptr);
void cc_set_copyright(void);
int cc_argfile_prescan(char **word, char **next);
void cc_argfile_error(int code, const char *path);
FILE *cc_fopen(const std::string &path, const char *mode);
FILE *cc_fcreate_new(const std::string &path);
void cc_fclose(FILE *fp, bool writing);
void cc_put_line(FILE *fp, const std::string &text);
std::optional<std::string> cc_getenv(const char *name);
std::string cc_replace_ext(const std::string &path, const char *ext);
int cc_suffix_cmp(const char *a, const char *b);
bool cc_is_regular_file(const std::string &path);
int64_t cc_file_size(const std::string &path);
bool cc_has_template_info(const std::string &file);
void cc_remove(const std::string &path);

// Interrupts: the handler only counts them; the main flow ends the run.
extern volatile std::sig_atomic_t cc_interrupt_count;
// SIGPIPE was set to be ignored by cckvn, and tools get its default back.
extern bool cc_tools_pipe_default;
void cc_interrupt(int sig);
void cc_check_interrupt(void);

// ------------------------------------------------------- option routing

void cc_match_option(cc_state &st, const std::string &word);
void cc_usage(FILE *out);

// ------------------------------------------------------ tool command lines

// Phase flag bits of a step.
enum { CC_PF_E = 1, CC_PF_W0 = 2, CC_PF_R = 4, CC_PF_W = 8 };

std::string cc_tool_path(cc_state &st, const char *name);
std::string cc_lib_path(cc_state &st, const char *rel);
int cc_run_tool(cc_state &st, const char *tool, const cc_list &opts, const std::string *input,
                const std::string *output, bool print, unsigned flags);
int cc_run_cxxfront(cc_state &st, const cc_list &opts, const std::string &source,
                    const std::string *output, const std::string *template_file, bool print);
int cc_run_prelinker(cc_state &st);
int cc_run_munch(cc_state &st, const std::string &printer_file, const std::string &munch_file);
void cc_write_ii(cc_state &st, const std::string &template_file, const std::string &source);
const char *cc_lib_model(void);
void cc_std_libs(cc_state &st, cc_list &out, bool cxx_lib);
bool cc_asycp_accepts(const std::string &word);

// ----------------------------------------------------------- process start

int cc_exec(cc_state &st, const cc_list &argv, bool direct = false);
void cc_write_argfile(FILE *fp, const cc_list &argv);
int cc_spawn(cc_state &st, const cc_list &argv, int start);

// ---------------------------------------------------------- temporary names

std::string cc_temp_name(cc_state &st, const char *suffix);

#endif
