// Command-line options: the word loop, the option settings, the version
// string and the usage texts.
#include <algorithm>
#include <cstring>

#include "asycp.h"
#include "deps.h"
#include "viewpath.h"
#include "ycp_tables.h"

namespace asycp {

Options opt;

namespace {

std::vector<std::string> g_help;

[[noreturn]] void reject(const char *word) {
    gen_error("Unrecognized option '%s'", word);
    print_usage(false);
    asycp_exit(1);
}

bool is_digits(const char *s) {
    if (!*s)
        return false;
    for (; *s; s++)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

// -list[,L[,W]][=file]
void list_option(const char *w) {
    const char *p = w + 5;
    opt.listing = true;
    for (int field = 0; field < 2 && *p == ','; field++) {
        p++;
        if (*p >= '0' && *p <= '9') {
            const char *end = p;
            uint32_t v = gen_strtoul(p, &end, 10);
            p = end;
            // A page of a billion lines or columns is as good as endless.
            (field == 0 ? opt.page_length : opt.page_width) = int32_t(v < 999999999u ? v : 999999999u);
        }
    }
    if (*p == '=' && p[1]) {
        opt.listing_name = p + 1;
        opt.list_to_file = true;
    } else if (*p == '\0') {
        opt.list_to_file = true;
    }
}

void redirect_stderr(const char *name) {
    FILE *f = gen_fopen(name, "a");
    if (!f) {
        std::fprintf(stderr, "Warning: Cannot redirect stderr to %s\n", name);
        return;
    }
    if (std::fclose(f) != 0)
        gen_syserror("Error closing %s: ", name);
    if (gen_freopen(name, "a", stderr)) {
        opt.stderr_name = name;
        std::setvbuf(stderr, nullptr, _IOLBF, BUFSIZ);
    }
}

// Takes the argument of -I, -Q or -o from the same word or the next one.
const char *argument(int argc, char **argv, int &i, const char *rest) {
    if (*rest)
        return rest;
    if (i + 1 < argc && argv[i + 1]) {
        i++;
        return argv[i];
    }
    return nullptr;
}

} // namespace

void help_line_add(const char *line) {
    auto it = std::upper_bound(g_help.begin(), g_help.end(), std::string(line),
                               [](const std::string &a, const std::string &b) {
                                   return std::strcmp(a.c_str(), b.c_str()) < 0;
                               });
    g_help.insert(it, line);
}

void print_usage(bool full) {
    const char *tool = gen_toolname();
    std::fprintf(stderr, "Usage: %s [options] [ -o outfile ] source_file(s)\n", tool ? tool : "");
    g_help.clear();
    if (full) {
        for (const char *l : kGenericHelpLines)
            help_line_add(l);
    } else {
        std::fputs("For more description, use -help\n", stderr);
    }
    hook_thelp();
    for (const std::string &l : g_help)
        std::fputs(l.c_str(), stderr);
    g_help.clear();
    std::fflush(stderr);
}

namespace {

// How an option word is matched and where its value comes from.
enum class Form {
    exact,   // the whole word; no value
    prefix,  // the word begins with the name; the value is the rest
    arg,     // the name, then a value joined to it or in the next word
    next,    // the whole word, then a value in the next word
};

// The handler gets the word and its value (null when an arg or next
// option has none); false rejects the word as unrecognized.
using Handler = bool (*)(const char *word, const char *value);

struct OptionRow {
    const char *name;
    Form form;
    Handler handle;
};

bool q_given, inf_given;

[[noreturn]] void missing(const char *word, const char *what) {
    gen_error("option '%s' needs %s", word, what);
    print_usage(false);
    asycp_exit(1);
}

bool ignore(const char *, const char *) { return true; }

bool set_inf(const char *value, bool append) {
    opt.inf_name = value;
    opt.append_inf = append;
    inf_given = true;
    return true;
}

// The options in the order they are tried: the first row that matches a
// word takes it, so a longer name stands before a shorter one it begins
// with ("-listname=", "-list", then every other "-l" word).
const OptionRow kOptions[] = {
    {"-cmp", Form::exact,
     [](const char *, const char *) { opt.list_defaults &= ~0x400u; return true; }},
    {"-elf", Form::exact, ignore},
    {"-sde", Form::exact, [](const char *, const char *) { return opt.sde = true; }},
    {"-win32", Form::exact, [](const char *, const char *) { return opt.win32 = true; }},
    {"-source=", Form::prefix,
     [](const char *, const char *v) { opt.source_name = v; return true; }},
    {"-listname=", Form::prefix,
     [](const char *, const char *v) { opt.listname = v; return true; }},
    {"-list", Form::prefix, [](const char *w, const char *) { list_option(w); return true; }},
    {"-nogen", Form::exact,
     [](const char *, const char *) { opt.list_defaults &= ~0x4u; return true; }},
    {"-ref", Form::exact, [](const char *, const char *) { opt.sym_list = 2; return true; }},
    {"-titlefix", Form::exact, [](const char *, const char *) { return opt.titlefix = true; }},
    {"-new_float_format", Form::exact, ignore},
    {"-help", Form::exact, [](const char *, const char *) { return opt.help = true; }},
    {"-undefined", Form::exact, [](const char *, const char *) { return opt.undefined = true; }},
    {"-noundefined", Form::exact,
     [](const char *, const char *) { opt.undefined = false; return true; }},
    {"-noround", Form::exact, [](const char *, const char *) { return opt.noround = true; }},
    {"-alt_msgs", Form::exact, [](const char *, const char *) { return opt.alt_msgs = true; }},
    {"-prefixed_msgs", Form::exact,
     [](const char *, const char *) {
         gen_prefixed_msgs = 1;
         return opt.prefixed_msgs = true;
     }},
    {"-stderr=", Form::prefix,
     [](const char *, const char *v) { redirect_stderr(v); return true; }},
    {"-errmsg_fix", Form::exact, [](const char *, const char *) { return opt.errmsg_fix = true; }},
    {"-append_inf=", Form::prefix, [](const char *, const char *v) { return set_inf(v, true); }},
    {"-b", Form::exact, [](const char *, const char *) { return opt.big_endian = true; }},
    {"-b1", Form::exact, [](const char *, const char *) { return opt.big_endian = true; }},
    {"-b0", Form::exact, [](const char *, const char *) { opt.big_endian = false; return true; }},
    {"-cg_underscore", Form::exact,
     [](const char *, const char *) { return opt.cg_underscore = true; }},
    {"-dbg", Form::exact, [](const char *, const char *) { return opt.debug = opt.dbg = true; }},
    {"-dbg=", Form::prefix,
     [](const char *, const char *v) {
         opt.dbg_name = v;
         return opt.debug = opt.dbg = true;
     }},
    {"-dbo", Form::exact, [](const char *, const char *) { return opt.debug = opt.dbo = true; }},
    {"-dbo=", Form::prefix,
     [](const char *, const char *v) {
         opt.dbo_name = v;
         return opt.debug = opt.dbo = true;
     }},
    {"-dbg_source_root=", Form::prefix,
     [](const char *, const char *v) { dbg_source_roots_set(v); return true; }},
    {"-d1", Form::exact, ignore},
    {"-d2", Form::exact, ignore},
    {"-d4", Form::exact, ignore},
    {"-DD", Form::exact, [](const char *, const char *) { opt.trace = 0x3FFFFFFu; return true; }},
    // -D and one lower-case letter: the trace of that letter.
    {"-D", Form::prefix,
     [](const char *, const char *v) {
         if (v[0] < 'a' || v[0] > 'z' || v[1] != '\0')
             return false;
         opt.trace |= 1u << (v[0] - 'a');
         return true;
     }},
    {"-e0", Form::exact, [](const char *, const char *) { return opt.e0 = true; }},
    {"-e1", Form::exact, [](const char *, const char *) { opt.e0 = false; return true; }},
    {"-E", Form::exact, ignore},
    {"-g", Form::exact, [](const char *, const char *) { return opt.debug = true; }},
    {"-gregtest", Form::exact, ignore},
    {"-glob_ignore", Form::exact, ignore},
    {"-globalreg_ignore", Form::exact, ignore},
    {"-globalfpreg_ignore", Form::exact, ignore},
    {"-globalreg=", Form::prefix, [](const char *, const char *v) { return is_digits(v); }},
    {"-globalfpreg=", Form::prefix, [](const char *, const char *v) { return is_digits(v); }},
    {"-G", Form::exact, [](const char *, const char *) { return opt.debug = true; }},
    {"-i", Form::exact, [](const char *, const char *) { return opt.no_buffer = true; }},
    {"-inf=", Form::prefix, [](const char *, const char *v) { return set_inf(v, false); }},
    {"-I", Form::arg,
     [](const char *w, const char *v) {
         if (!v)
             missing(w, "a directory");
         opt.include_dirs.emplace_back(v);
         incl_add_dir(v);
         return true;
     }},
    // -l[file]: a listing, to the file when one is named.
    {"-l", Form::prefix,
     [](const char *, const char *v) {
         opt.listing = true;
         if (*v) {
             opt.listing_name = v;
             opt.list_to_file = true;
         }
         return true;
     }},
    {"-L", Form::prefix, ignore},
    {"-R", Form::prefix, [](const char *, const char *) { return opt.R = true; }},
    {"-mangled_name", Form::exact,
     [](const char *, const char *) { return opt.mangled_name = true; }},
    {"-m", Form::prefix, ignore},
    {"-n", Form::exact, [](const char *, const char *) { opt.listing = false; return true; }},
    {"-N", Form::exact,
     [](const char *, const char *) { return opt.listing = opt.list_to_file = true; }},
    {"-X", Form::exact,
     [](const char *, const char *) { return opt.listing = opt.list_to_file = true; }},
    // -o without a file name is taken and changes nothing.
    {"-o", Form::arg,
     [](const char *, const char *v) {
         if (v) {
             opt.object_name = v;
             opt.object_named = true;
         }
         return true;
     }},
    {"-Q", Form::next,
     [](const char *w, const char *v) {
         if (!v)
             missing(w, "a file name");
         q_given = true;
         opt.inf_name = v;
         return true;
     }},
    {"-r", Form::exact, [](const char *, const char *) { opt.sym_list = 1; return true; }},
    {"-relative_xof_path", Form::exact,
     [](const char *, const char *) { return opt.relative_xof_path = true; }},
    {"-rel", Form::exact, [](const char *, const char *) { return opt.rel = true; }},
    {"-rela", Form::exact, [](const char *, const char *) { return opt.rela = true; }},
    {"-s", Form::exact, [](const char *, const char *) { sdi_mode = 0; return true; }},
    {"-s0", Form::exact, [](const char *, const char *) { sdi_mode = 0; return true; }},
    {"-s1", Form::exact, [](const char *, const char *) { sdi_mode = 1; return true; }},
    {"-s2", Form::exact, [](const char *, const char *) { sdi_mode = 2; return true; }},
    {"-s3", Form::exact, [](const char *, const char *) { sdi_mode = 3; return true; }},
    {"-stack_debug", Form::exact,
     [](const char *, const char *) { return opt.stack_debug = true; }},
    {"-use_vp_as_dbg_source_root", Form::exact,
     [](const char *, const char *) { return dbg_use_vp_root = true; }},
    {"-V", Form::exact, [](const char *, const char *) { return opt.version = true; }},
    {"-w", Form::exact,
     [](const char *, const char *) {
         warnings_on = false;
         return opt.nowarn = true;
     }},
};

// The row that takes the word, or null; *value is set for the forms that
// have one, and i moves on when the value is the next word.
const OptionRow *option_row(int argc, char **argv, int &i, const char **value) {
    const char *w = argv[i];
    for (const OptionRow &row : kOptions) {
        size_t n = std::strlen(row.name);
        bool whole = std::strcmp(w, row.name) == 0;
        bool begins = std::strncmp(w, row.name, n) == 0;
        switch (row.form) {
        case Form::exact:
            if (!whole)
                continue;
            *value = nullptr;
            return &row;
        case Form::prefix:
            if (!begins)
                continue;
            *value = w + n;
            return &row;
        case Form::arg:
            if (!begins)
                continue;
            *value = argument(argc, argv, i, w + n);
            return &row;
        case Form::next:
            if (!whole)
                continue;
            *value = argument(argc, argv, i, "");
            return &row;
        }
    }
    return nullptr;
}

// -Q alone asks for the dependencies only; with -inf= or -append_inf=
// the source is assembled as usual.  Then the version, the help and the
// check that there is something to assemble.
void options_done() {
    opt.depend_only = q_given && !inf_given;
    version_string = "AS-YCP 1.8.9 ";
    if (opt.version)
        std::fprintf(stderr, "%s(c) Korvane cross-development kit\n", version_string.c_str());
    if (opt.help) {
        print_usage(true);
        asycp_exit(0);
    }
    if (sources.empty()) {
        gen_error("A source file must be specified.");
        print_usage(false);
        asycp_exit(1);
    }
}

} // namespace

void asycp_options(int argc, char **argv) {
    q_given = inf_given = false;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        if (!w)
            continue;
        if (w[0] != '-') {
            add_source_file(w);
            continue;
        }
        const char *value = nullptr;
        const OptionRow *row = option_row(argc, argv, i, &value);
        if (!row || !row->handle(w, value))
            reject(w);
    }
    options_done();
}

} // namespace asycp
