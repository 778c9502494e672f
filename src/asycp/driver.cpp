// Driver and passes: start-up order, target choice, pass 1 sub-passes until
// the section sizes settle, pass 2 through the ELF writer, error checks and
// the single way out.
#include <cstring>
#include <malloc.h>
#include <new>
#include <sys/stat.h>

#include "asycp.h"
#include "outputs.h"
#include "dbg/dbg_host.h"
#include "debuginfo.h"
#include "listing.h"
#include "viewpath.h"

namespace asycp {

int pass = 1;
int subpass = 1;
int sdi_mode = 0;
int32_t error_count = 0;
bool fatal_error_seen = false;
int32_t stmt_count = 0;
int32_t label_stmt_count = 0;
int file_pass_serial = 0;
std::vector<std::string> sources;
std::string version_string;
bool object_created = false;
std::string object_name;
FILE *object_stream = nullptr;
SymEntry *dot_sym = nullptr;
std::string command_line_text;

namespace {


int g_file_passes = 0;

void trace_v(const char *fmt, uint32_t a, uint32_t b, int32_t c) {
    std::printf(fmt, a, b, c);
}

void pass1() {
    std::vector<uint32_t> sizes;
    pass = 1;
    subpass = 1;
    if (trace_on('v')) {
        std::printf("BEGIN\r");
        std::fflush(stdout);
    }
    file_pass();
    if (sdi_mode == 0)
        return;
    subpass = 2;
    auto loc = [](size_t i) { return i < sect_st.size() ? sect_st[i].location : 0u; };
    if (trace_on('v'))
        std::printf("SDI%d  %04x %04x %4d.\n", sdi_mode, loc(0), loc(1), 0);
    // Sizes that keep changing (a value that depends on its own effect) end
    // the run rather than loop forever.
    constexpr int kMaxFilePasses = 100;
    for (int passes = 0;; passes++) {
        if (passes == kMaxFilePasses) {
            gen_error("section sizes still change after %d file passes", kMaxFilePasses);
            error_count++;
            fatal_error_seen = true;
            check_errors();
        }
        size_t nsect = sect_st.size();
        sizes.resize(nsect);
        for (size_t i = 0; i < nsect; i++)
            sizes[i] = sect_st[i].location;
        file_pass();
        if (trace_on('v'))
            trace_v("      %04x %04x %4d.\n", loc(0), loc(1), 0);
        if (sdi_mode == 1)
            break;
        bool settled = sect_st.size() == nsect;
        for (size_t i = 0; settled && i < nsect; i++)
            if (!(sect_hdr[i].flags & 0x200) && sect_st[i].location != sizes[i])
                settled = false;
        if (settled)
            break;
    }
}

// The object holds every section's data in memory and gives each section
// an address after the one before: both totals are bounded like a section.
void check_object_extent() {
    uint64_t data = 0, addresses = 0;
    for (size_t i = 0; i < sect_st.size(); i++) {
        uint64_t size = sect_st[i].size;
        if (!sect_is_absolute(int(i)))
            addresses += size;
        if (!sect_is_bss(int(i)))
            data += (size + 3) & ~uint64_t(3);
    }
    if (data > kMaxSectionData || addresses > 0xFFFFFFFFu) {
        gen_error("the sections are too large for one object: %llu bytes of data, %llu of addresses",
                  static_cast<unsigned long long>(data), static_cast<unsigned long long>(addresses));
        error_count++;
        fatal_error_seen = true;  // a listing does not carry the run on
        check_errors();
    }
}

void pass2() {
    check_object_extent();
    std::vector<uint32_t> bss_sizes(sect_hdr.size(), 0);
    elf_prepare(bss_sizes);
    pass = 2;
    subpass = 3;
    cur_section = 0;
    list_pass2_page();
    write_elf();
    if (object_stream) {
        bool ok = std::fwrite(obj_image.data(), 1, obj_image.size(), object_stream) ==
                  obj_image.size();
        if (out_close(object_stream) != 0)
            ok = false;
        object_stream = nullptr;
        if (!ok) {
            if (opt.alt_msgs)
                diag_error("Error writing to object file.");
            else
                std::fputs("Error writing to object file.\n", stderr);
            asycp_exit(1);
        }
    }
    if (error_count == 0) {
        for (size_t i = 0; i < sect_hdr.size(); i++) {
            if (!sect_is_bss(int(i)) || i >= bss_sizes.size())
                continue;
            if (bss_sizes[i] != sect_st[i].location) {
                std::fprintf(stderr, "%d/%d\n", int32_t(sect_hdr[i].size),
                             int32_t(sect_st[i].location));
                try {
                    diag_error("bss segment phase error type 1");
                } catch (const AbandonStatement &) {
                }
            }
        }
    }
}

void end_of_file_checks() {
    if (macrodef) {
        macro_abandon_definition();
        diag_error("unterminated macro or repeat");
    }
    if (cond.if_depth > 0)
        diag_error("unterminated .if");
    check_errors();
}

} // namespace

void add_source_file(const char *name) { sources.emplace_back(name); }

bool select_target(const char *program_path) {
    char *base = gen_replace_ext(gen_basename(program_path), nullptr);
    for (char *p = base; *p; p++)
        if (*p >= 'A' && *p <= 'Z')
            *p = char(*p - 'A' + 'a');
    tfuncs = TFuncs{};
    // The two leading characters are skipped; a shorter name selects nothing.
    bool ycp = std::strlen(base) >= 2 && std::strncmp(base + 2, "ycp", 3) == 0;
    gen_free(base);
    if (ycp)
        ycp_setup();
    return ycp;
}

void file_pass() {
    if (trace_on('v'))
        std::printf("Filepass pass=%d sub=%d incore=%d\n", pass, subpass, line_store_on ? 1 : 0);
    reset_pass_state();
    reloc_hint_reset();
    // The begin-of-file label of -dbg is defined again in every file pass,
    // so that its value follows the sizes of the pass.
    if (opt.dbg && opt.debug)
        dbg_reset_bof();
    g_file_passes++;
    file_pass_serial++;
    for (auto &s : sect_st)
        s.location = 0;
    cur_section = 0;
    prev_section = 0;
    list_pass_start();
    rewind_lines();
    try {
        dwarf_pass_start(sources.front().c_str());
    } catch (const AbandonStatement &) {
    }
    for (const std::string &src : sources) {
        assemble_file(src);
        end_of_file_checks();
    }
    for (size_t i = 0; i < sect_st.size(); i++) {
        SectState &s = sect_st[i];
        s.size = s.no_round ? s.location : sect_round_size(int(i), s.location);
        s.end = s.location;
        s.sized = 1;
    }
}

void check_errors() {
    if (error_count == 0)
        return;
    // With a listing the run goes on through pass 2, which lists the
    // messages at their lines.
    if (listing_requested() && !fatal_error_seen && pass == 1) {
        if (subpass == 1) {
            std::fprintf(stderr, "errors detected: %d\n", error_count);
            std::fflush(stderr);
        }
        error_count = 0;
        return;
    }
    if (listing_requested() && !fatal_error_seen && pass == 2)
        std::printf("errors detected: %d\n", error_count);
    else
        std::fprintf(stderr, "errors detected: %d\n", error_count);
    std::fflush(stderr);
    asycp_exit(1);
}

void asycp_exit(int status) {
    std::fflush(stdout);
    if (!opt.stderr_name.empty()) {
        gen_fclose(opt.stderr_name.c_str(), nullptr, stderr);
        opt.stderr_name.clear();
    }
    throw ExitProgram{status};
}

void create_object() {
    if (opt.object_named)
        object_name = opt.object_name;
    else
        object_name = std::string(gen_basename(sources.back().c_str()));
    if (!opt.object_named) {
        char *n = gen_replace_ext(object_name.c_str(), "o");
        object_name = n;
        gen_free(n);
    }
    if (object_name.empty()) {
        diag_position();
        if (opt.alt_msgs)
            diag_error("No output file name assigned");
        else
            std::fputs("No output file name assigned\n", stderr);
    }
    object_stream = out_open(object_name.c_str(), "wb", "object");
    if (!object_stream) {
        std::perror(object_name.c_str());
        asycp_exit(1);
    }
    object_created = true;
}

int asycp_main(int argc, char **argv) {
    // Messages go out a line at a time rather than a character at a time:
    // a run of many errors spends its time on them.
    std::setvbuf(stderr, nullptr, _IOLBF, BUFSIZ);
    // Large blocks come from the heap and go back to it: a growing vector
    // would otherwise map fresh pages on every doubling and give the old
    // ones back, and taking a page costs more here than filling it.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    try {
        select_target(argc > 0 ? argv[0] : "");
        hook_tinit();
        gen_start(2, argc > 0 ? argv[0] : nullptr);
        // A fatal message of the support library ends the program at once;
        // the outputs of the run do not go into place then.
        gen_hooks.exit = [](int status) {
            out_finish(false);
            std::fflush(stdout);
            std::exit(status);
        };
        // The debug-information library works through the support library.
        dbg_hooks = DbgHooks{gen_hooks.exit, gen_hooks.allocate,
                             [](void *block) { gen_free(block); }, gen_hooks.message,
                             [](const char *name, const char *mode) {
                                 return out_open(name, mode, "debug");
                             },
                             gen_fseek, out_close};
        init_sections();
        hook_priinit();
        blank_value = ExprValue{};
        blank_value.type = T_UNDEF;
        blank_value.rel = R_NEVER;
        command_line_text.clear();
        for (int i = 0; i < argc; i++) {
            if (i)
                command_line_text += ' ';
            command_line_text += argv[i];
        }
        hook_tflags(argc, argv);
        asycp_options(argc, argv);
        sect_names_intern();
        hook_iinit();
        dot_sym = sym_lookup(".", 1, 0x7fffff7f);
        dot_sym->val.flags |= F_V1D;
        dot_sym->val.flags &= ~F_V2D;
        hook_tinit1();
        // No output may replace a source.
        for (const std::string &src : sources)
            out_note_input(src.c_str(), "source");
        if (opt.depend_only) {
            opt.debug = opt.dbg = opt.dbo = false;
            opt.listing = opt.list_to_file = false;
            sdi_mode = 0;
            pass1();
            asycp_exit(0);
        }
        check_errors();
        sdi_bits_init();
        create_object();
        open_listing();
        pass1();
        pass2();
        list_symbols();
        check_errors();
        asycp_exit(0);
    } catch (const ExitProgram &e) {
        // The outputs go into place only after a complete run.
        int status = e.status;
        object_stream = nullptr;
        if (!out_finish(status == 0) && status == 0)
            status = 1;
        std::fflush(stdout);
        std::fflush(stderr);
        return status;
    } catch (const std::bad_alloc &) {
        // The containers' allocations end the run like the allocation hook.
        object_stream = nullptr;
        out_finish(false);
        gen_message(2, "Out of memory");
        return 3;
    }
    return 0;
}

} // namespace asycp
