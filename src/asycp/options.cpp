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

void asycp_options(int argc, char **argv) {
    bool q_given = false, inf_given = false;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        if (!w)
            continue;
        if (w[0] != '-') {
            add_source_file(w);
            continue;
        }
        std::string s(w);
        auto is = [&](const char *x) { return s == x; };
        auto pre = [&](const char *x) { return s.compare(0, std::strlen(x), x) == 0; };
        if (is("-bsd") || is("-coff"))
            reject(w);
        if (is("-cmp")) {
            opt.list_defaults &= ~0x400u;
            continue;
        }
        if (is("-elf"))
            continue;
        if (is("-sde")) {
            opt.sde = true;
            continue;
        }
        if (is("-win32")) {
            opt.win32 = true;
            continue;
        }
        if (pre("-source=")) {
            opt.source_name = w + 8;
            continue;
        }
        if (is("-elfcoff"))
            reject(w);
        if (pre("-listname=")) {
            opt.listname = w + 10;
            continue;
        }
        if (pre("-list")) {
            list_option(w);
            continue;
        }
        if (is("-nogen")) {
            opt.list_defaults &= ~0x4u;
            continue;
        }
        if (is("-ref")) {
            opt.sym_list = 2;
            continue;
        }
        if (is("-titlefix")) {
            opt.titlefix = true;
            continue;
        }
        if (is("-new_float_format"))
            continue;
        if (is("-help")) {
            opt.help = true;
            continue;
        }
        if (is("-undefined") || is("-noundefined")) {
            opt.undefined = is("-undefined");
            continue;
        }
        if (is("-noround")) {
            opt.noround = true;
            continue;
        }
        if (is("-alt_msgs")) {
            opt.alt_msgs = true;
            continue;
        }
        if (is("-prefixed_msgs")) {
            opt.prefixed_msgs = true;
            gen_prefixed_msgs = 1;
            continue;
        }
        if (pre("-stderr=")) {
            redirect_stderr(w + 8);
            continue;
        }
        if (is("-errmsg_fix")) {
            opt.errmsg_fix = true;
            continue;
        }
        const char *rest = w + 2;
        switch (w[1]) {
        case 'a':
            if (pre("-append_inf=")) {
                opt.inf_name = w + 12;
                opt.append_inf = true;
                inf_given = true;
                continue;
            }
            break;
        case 'b':
            if (is("-b") || is("-b1") || is("-b0")) {
                opt.big_endian = !is("-b0");
                continue;
            }
            break;
        case 'c':
            if (is("-cg_underscore")) {
                opt.cg_underscore = true;
                continue;
            }
            break;
        case 'd':
            if (is("-dbg") || pre("-dbg=")) {
                opt.debug = opt.dbg = true;
                if (w[4] == '=')
                    opt.dbg_name = w + 5;
                continue;
            }
            if (is("-dbo") || pre("-dbo=")) {
                opt.debug = opt.dbo = true;
                if (w[4] == '=')
                    opt.dbo_name = w + 5;
                continue;
            }
            if (pre("-dbg_source_root=")) {
                dbg_source_roots_set(w + 17);
                continue;
            }
            if (is("-d1") || is("-d2") || is("-d4"))
                continue;
            break;
        case 'D':
            if (is("-DD")) {
                opt.trace = 0x3FFFFFFu;
                continue;
            }
            if (rest[0] >= 'a' && rest[0] <= 'z' && rest[1] == '\0') {
                opt.trace |= 1u << (rest[0] - 'a');
                continue;
            }
            break;
        case 'e':
            if (is("-e0") || is("-e1")) {
                opt.e0 = is("-e0");
                continue;
            }
            break;
        case 'E':
            if (is("-E"))
                continue;
            break;
        case 'g':
            if (is("-g") || is("-gregtest") || is("-glob_ignore") || is("-globalreg_ignore") ||
                is("-globalfpreg_ignore")) {
                if (is("-g"))
                    opt.debug = true;
                continue;
            }
            if ((pre("-globalreg=") && is_digits(w + 11)) ||
                (pre("-globalfpreg=") && is_digits(w + 13)))
                continue;
            break;
        case 'G':
            if (is("-G")) {
                opt.debug = true;
                continue;
            }
            break;
        case 'i':
            if (is("-i")) {
                opt.no_buffer = true;
                continue;
            }
            if (pre("-inf=")) {
                opt.inf_name = w + 5;
                opt.append_inf = false;
                inf_given = true;
                continue;
            }
            break;
        case 'I': {
            const char *dir = argument(argc, argv, i, rest);
            if (!dir) {
                gen_error("option '%s' needs a directory", w);
                print_usage(false);
                asycp_exit(1);
            }
            opt.include_dirs.emplace_back(dir);
            incl_add_dir(dir);
            continue;
        }
        case 'l':
            opt.listing = true;
            if (*rest) {
                opt.listing_name = rest;
                opt.list_to_file = true;
            }
            continue;
        case 'L':
        case 'R':
            if (w[1] == 'R')
                opt.R = true;
            continue;
        case 'm':
            if (is("-mangled_name"))
                opt.mangled_name = true;
            continue;
        case 'n':
            if (is("-n")) {
                opt.listing = false;
                continue;
            }
            break;
        case 'N':
        case 'X':
            if (rest[0] == '\0') {
                opt.listing = opt.list_to_file = true;
                continue;
            }
            break;
        case 'o': {
            const char *name = argument(argc, argv, i, rest);
            if (name) {
                opt.object_name = name;
                opt.object_named = true;
            }
            continue;
        }
        case 'Q': {
            if (!is("-Q"))
                break;
            const char *name = argument(argc, argv, i, "");
            if (!name) {
                gen_error("option '%s' needs a file name", w);
                print_usage(false);
                asycp_exit(1);
            }
            q_given = true;
            opt.inf_name = name;
            continue;
        }
        case 'r':
            if (is("-r")) {
                opt.sym_list = 1;
                continue;
            }
            if (is("-relative_xof_path")) {
                opt.relative_xof_path = true;
                continue;
            }
            if (is("-rel")) {
                opt.rel = true;
                continue;
            }
            if (is("-rela")) {
                opt.rela = true;
                continue;
            }
            break;
        case 's':
            if (is("-s") || is("-s0") || is("-s1") || is("-s2") || is("-s3")) {
                sdi_mode = w[2] ? w[2] - '0' : 0;
                continue;
            }
            if (is("-stack_debug")) {
                opt.stack_debug = true;
                continue;
            }
            break;
        case 'u':
            if (is("-use_vp_as_dbg_source_root")) {
                dbg_use_vp_root = true;
                continue;
            }
            break;
        case 'V':
            if (is("-V")) {
                opt.version = true;
                continue;
            }
            break;
        case 'w':
            if (is("-w")) {
                opt.nowarn = true;
                warnings_on = false;
                continue;
            }
            break;
        default:
            break;
        }
        reject(w);
    }
    // -Q with -inf= or -append_inf= assembles normally.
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

} // namespace asycp
