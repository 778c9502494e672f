// Option routing: every word that begins with '-' is matched against the
// option table; each matching row sends the option to its phase programs'
// lists and, for special rows, sets switches of cckvn itself.
#include "cc_options.h"
#include "cckvn.h"

#include <cctype>
#include <cstring>

// Appends the option to one destination list.
static void cc_add_option(cc_list &list, const cc_option_row &row, const std::string &value)
{
    // A null replacement keeps the row's name, while an empty one leaves only the value. With an
    // empty replacement and CC_OPT_JOINED, the value "abc" is appended as "abc".
    std::string text = row.replacement ? row.replacement : row.name;
    // CC_OPT_JOINED is tested first, so it wins if a row carries both form flags. With neither
    // flag the value is dropped and just the fixed text goes out.
    if (row.flags & CC_OPT_JOINED) {
        list.push_back(text + value);
    } else if (row.flags & CC_OPT_SEPARATE) {
        list.push_back(text);
        list.push_back(value);
    } else {
        list.push_back(text);
    }
}

static bool cc_contains(const std::string &s, const char *part)
{
    return s.find(part) != std::string::npos;
}

// The CPU-defect switches of a word W = "-z" followed by v.
static void cc_defect_option(cc_state &st, const std::string &value)
{
    // The word is rebuilt here, so the tests below see the same text whether the value was
    // attached or came from the next word.
    const std::string w = "-z" + value;
    // Only the first word that selects a defect library adds a search directory. Once the flag is
    // set, later words skip this block but are still routed below.
    if (!st.defect_path_done) {
        const char *lib = nullptr;
        if (w == "-zloopbug_protection" || w == "-zdivbug_protection" || cc_contains(w, "-zKV112_"))
            lib = "p/kv112";
        else if (w == "-zkv1v1_3_cpu5" || w == "-zkv1v1_3_cpu11" || cc_contains(w, "-zKV113_"))
            lib = "p/kv113";
        if (lib) {
            st.link_opts.push_back("-L" + cc_lib_path(st, lib));
            st.defect_path_done = true;
        }
    }
    // These words are withheld from the C compiler. For example, "-zKV112_COR6" reaches only the
    // assembler, while "-zKV112_COR3" reaches neither of the two and only yields the locator's
    // "-em_KV112_COR3".
    static const char *const not_for_compiler[] = {"-zKV112_COR3", "-zKV112_COR6",
                                                   "-zKV112_COR15", "-zKV113_PMU1",
                                                   "-zKV113_PMU3", "-zKV113_CPU13"};
    bool to_compiler = true;
    for (const char *n : not_for_compiler)
        if (w == n)
            to_compiler = false;
    if (to_compiler)
        st.c_opts.push_back(w);
    if ((cc_contains(w, "-zKV112_") || cc_contains(w, "-zKV113_")) && w != "-zKV112_COR3")
        st.asm_opts.push_back(w);
    // These four general words fail the family test above, so the assembler gets a specific switch
    // in their place. "-zloopbug_protection" goes to the compiler unchanged and to the assembler
    // as "-zKV112_COR1".
    if (w == "-zloopbug_protection")
        st.asm_opts.push_back("-zKV112_COR1");
    else if (w == "-zdivbug_protection")
        st.asm_opts.push_back("-zKV112_COR14");
    else if (w == "-zkv1v1_3_cpu5")
        st.asm_opts.push_back("-zKV113_CPU5");
    else if (w == "-zkv1v1_3_cpu11")
        st.asm_opts.push_back("-zKV113_CPU11");
    if (w == "-zKV112_COR3" || w == "-zKV112_DEFECTS")
        st.locate_opts.push_back("-em_KV112_COR3");
}

// Records the output format and, if given, appends the matching locator option. A later format
// option overwrites the number, but locator options already appended stay in the list. The rows
// "-f0" to "-f4" arrive with their digit as the number and a null locator option.
static void cc_set_format(cc_state &st, int format, const char *locator_option)
{
    if (locator_option)
        st.locate_opts.push_back(locator_option);
    st.opts.format = format;
}

// The actions of the special rows, chosen by the row's name (exact and
// case-sensitive), with the option's value.
static void cc_special_option(cc_state &st, const char *name, const std::string &value)
{
    cc_opts &o = st.opts;
    const std::string n = name;
    if (n == "-C")
        st.asm_opts.push_back("-C " + value);
    else if (n == "-E" || n == "-El" || n == "--preprocess")
        // --preprocess hands the front end "-E", so cckvn must stop after
        // preprocessing as it does for -E; going on would compile the
        // preprocessed text as if it were the front end's C output.
        o.preprocess = 1;
    else if (n == "-Em") {
        o.preprocess = 1;
        st.cxx_opts.push_back("-M");
    } else if (n == "-F")
        o.single_float = 1;
    else if (n == "-FPU")
        o.fpu = 1;
    else if (n == "-L")
        st.prelink_opts.push_back("-L" + value);
    else if (n == "-M" || n == "-nomap")
        o.no_map = 1;
    else if (n == "-c++")
        o.cxx_mode = 1;
    else if (n == "-clas" || n == "-elf")
        cc_set_format(st, 4, "-f4");
    else if (n == "-cl")
        o.no_locate = 1;
    else if (n == "-cc")
        o.stop_cxx = 1;
    else if (n == "-cs")
        o.stop_c = 1;
    else if (n == "-c")
        o.no_link = 1;
    else if (n == "-err")
        o.err_files = 1;
    else if (n == "-fptrap")
        o.fptrap = 1;
    else if (n.size() == 3 && n[1] == 'f' && n[2] >= '0' && n[2] <= '4')
        cc_set_format(st, n[2] - '0', nullptr);
    else if (n == "-g" || n == "-gf" || n == "-gl")
        o.debug = 1;
    else if (n == "-ieee")
        cc_set_format(st, 1, "-f1");
    else if (n == "-ihex")
        cc_set_format(st, 3, "-f3");
    else if (n == "-l")
        st.libraries.push_back("-l" + value);
    else if (n == "-nolib")
        o.nolib = 1;
    else if (n == "-o") {
        // Both fields come from the same value, so a repeated "-o" replaces them together.
        o.out_file = value;
        o.out_base = cc_replace_ext(value, "");
    } else if (n == "-srec")
        cc_set_format(st, 2, "-f2");
    else if (n == "-tmp")
        o.keep_tmp = 1;
    else if (n == "-vxof")
        cc_set_format(st, 0, "-f0");
    else if (n == "-v") {
        // Level 1 makes cc_exec print each command and still run it. Level 2, set by "-v0", makes
        // it print the command and return 0 before anything is started.
        o.verbose = 1;
        st.prelink_opts.push_back("-v");
    } else if (n == "-v0")
        o.verbose = 2;
    else if (n == "-wc++")
        o.keep_cxx_warnings = 1;
    else if (n == "--auto_instantiation")
        o.auto_inst = 1;
    else if (n == "--exceptions")
        o.exceptions = 1;
    else if (n == "-z")
        cc_defect_option(st, value);
    // "-T" and "-x" only fill their lists.
}

// Walks the table in order and tests each row's name as a prefix of the word; the row's value kind
// then decides whether the remaining text is acceptable. Several rows may apply to one word, so
// row order matters, both for CC_OPT_STOP and for the order of entries in the lists.
void cc_match_option(cc_state &st, const std::string &word)
{
    bool applied = false;
    bool next_read = false;
    std::optional<std::string> next;

    for (const cc_option_row *row = cc_option_table; row->name; ++row) {
        size_t nlen = std::strlen(row->name);
        // A lone "-" is too short to match any row and ends in the unknown-option error. Comparing
        // the second character first cheaply skips most rows.
        if (word.size() < 2 || row->name[1] != word[1] || word.compare(0, nlen, row->name) != 0)
            continue;
        const std::string rest = word.substr(nlen);
        std::string value;
        bool need_next = false;
        switch (row->flags & CC_OPT_KIND) {
        case 0:
            // Without a value kind, trailing text is accepted only for a joined row and only if it
            // doesn't start with a letter. A joined row "-O" would take "-O2" with the value "2"
            // but refuse "-Ofast". The cast keeps negative char values out of isalpha.
            if (!rest.empty() &&
                !((row->flags & CC_OPT_JOINED) && !std::isalpha(static_cast<unsigned char>(rest[0]))))
                continue;
            value = rest;
            break;
        case CC_OPT_ATTACHED:
            if (rest.empty())
                continue;
            value = rest;
            break;
        // "--name=5" gives the value "5", and "--name=" gives an empty value without reading
        // another word. Other trailing text means the word is a different option, so the row is
        // skipped.
        case CC_OPT_EQ_OR_NEXT:
            if (rest.empty())
                need_next = true;
            else if (rest[0] == '=')
                value = rest.substr(1);
            else
                continue;
            break;
        default:
            if (rest.empty())
                need_next = true;
            else
                value = rest;
            break;
        }
        if (need_next) {
            // The next word is read once and shared by every row of this
            // option word that needs it.
            if (!next_read) {
                next = cc_next_word(st);
                next_read = true;
            }
            // An absent next word is an error, whereas an empty one is accepted as a value. The
            // dereference below relies on cc_error not returning.
            if (!next)
                cc_error("missing argument at option \"%s\"", row->name);
            value = *next;
        }

        // The tests are independent, so one row can feed several lists. The special action runs
        // last, which places its own additions after the row's.
        if (row->flags & CC_OPT_C)
            cc_add_option(st.c_opts, *row, value);
        if (row->flags & CC_OPT_CXX)
            cc_add_option(st.cxx_opts, *row, value);
        if (row->flags & CC_OPT_ASM)
            cc_add_option(st.asm_opts, *row, value);
        if (row->flags & CC_OPT_LINK)
            cc_add_option(st.link_opts, *row, value);
        if (row->flags & CC_OPT_LOCATE)
            cc_add_option(st.locate_opts, *row, value);
        if (row->flags & CC_OPT_PRELINK)
            cc_add_option(st.prelink_opts, *row, value);
        // The row's name is passed instead of the word, because the word may still have its value
        // attached.
        if (row->flags & CC_OPT_SPECIAL)
            cc_special_option(st, row->name, value);
        applied = true;
        if (row->flags & CC_OPT_STOP)
            break;
    }
    if (!applied)
        cc_error("unknown option: \"%s\"", word.c_str());
}

void cc_usage(FILE *out)
{
    for (const char *const *line = cc_usage_text; *line; ++line)
        std::fprintf(out, *line, "cckvn");
}
