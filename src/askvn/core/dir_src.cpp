// Source-file and message directives: INCLUDE in both forms with the
// include items, END, NAME, RADIX, MSG, WARN, FAIL, SYMB, .saferc and
// CALLS, and the text of expression arguments.
#include "dir.h"

#include "asm.h"
#include "expr.h"
#include "fio.h"
#include "flow.h"
#include "msg.h"
#include "qlr.h"
#include "sect.h"
#include "util.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

// Reads the position at the moment of the call. Null text is skipped, so a message builder's
// result can be passed straight in without a test.
void report(DSTR *text)
{
    if (text)
        msg_report(dir_msgs(), dir_pos(), text);
}

// The endless loop keeps the [[noreturn]] promise even if msg_fatal should come back.
[[noreturn]] void internal_error()
{
    msg_fatal(dir_msgs(), nullptr, 409);
    for (;;) {
    }
}

// Failure callback for fio_open, which passes the file name, or "<null>" when it was given none.
void open_failed(const char *name)
{
    msg_fatal(dir_msgs(), nullptr, 403, "include", name);
}

// Included files are pushed on src_scanner, while the text left on a directive's own line is read
// from cur_scanner. The two must not be swapped.
SCANNER *source_scanner()
{
    return g_asm ? g_asm->src_scanner : nullptr;
}

} // namespace

// The entries are those of pathlist_nth: an empty entry between two
// separators stands for the current directory, while an empty list has no
// entry and a separator at its end adds none.  So the angle form searches
// the current directory only when the list names it.  (The driver always
// ends the run's list with the tool's own include directory, so a list of
// the command line and the environment searches as it always did.)
int inc_search_open(DSTR *paths, const char *name)
{
    // The first entry whose joined path can be opened wins. Returns 0 when the search is settled
    // and -1 when no entry gave a file; on -1 the callers add message 255.
    if (!name)
        return -1;
    for (int32_t n = 0; const char *entry = pathlist_nth(paths, n); n++) {
        char *joined = qlr_path_join(entry, name);
        char *full = joined ? qlr_path_from_cwd(joined) : nullptr;
        std::free(joined);
        DSTR *probe = dstr_new(64);
        // Probing first keeps a missing candidate quiet: fio_open would report it as fatal through
        // open_failed, although the next entry may still have the file.
        int exists = full && fio_probe(full, nullptr, probe);
        dstr_free(probe);
        if (exists) {
            FILE *fp = fio_open(full, "r", "include", open_failed);
            // A file that is being read already would include itself
            // again and again, until no file could be opened.
            if (fp && scan_reading_file(source_scanner(), fp)) {
                std::fclose(fp);
                report(msg_error_text(dir_msgs(), 217, ("include loop: \"" + std::string(name) +
                                                        "\" is being read already").c_str()));
                // The file was found and the loop is reported, so the result is 0; with -1 the
                // caller would add a second message for the same name.
                std::free(full);
                return 0;
            }
            if (fp) {
                if (g_asm && (g_asm->run_flags & RF_VERBOSE))
                    std::printf("Including \"%s\"\n", full);
                if (SCANNER *s = source_scanner())
                    scan_push_file(s, fp, full);
                emit_include_begin(full);
                std::free(full);
                return 0;
            }
        }
        std::free(full);
    }
    return -1;
}

void dir_include_quoted(const char *name)
{
    // The list is built in search order: the directory of the file being read, the current
    // directory, then include_path. If path_dirname gives "/w/src" and include_path is "inc", the
    // list is "/w/src;.;inc".
    DSTR *paths = dstr_new(80);
    SCANNER *s = source_scanner();
    DSTR *file = s ? scan_file_name(s) : nullptr;
    if (file) {
        // Absolute already: the search makes every candidate absolute.
        if (const char *dir = path_dirname(dstr_cstr(file)))
            dstr_assign(paths, dir);
    }
    dstr_append(paths, ";.");
    if (g_asm && g_asm->include_path && dstr_len(g_asm->include_path) > 0) {
        dstr_putc(paths, ';');
        dstr_append_dstr(paths, g_asm->include_path);
    }
    int found = inc_search_open(paths, name);
    dstr_free(paths);
    // A null name also ends here, because the search returns -1 for it; it is shown as an empty
    // name.
    if (found != 0)
        report(msg_error_text(dir_msgs(), 255, '"', name ? name : "", '"'));
}

void dir_include_angle(const char *name)
{
    std::string read;
    // With a null name the name is still on the source line. It runs from after '<', or from the
    // start of the rest when there is no '<', up to '>' or the line's end: "<a.inc> x" gives
    // "a.inc".
    if (name) {
        read = name;
    } else {
        SCANNER *s = g_asm ? g_asm->cur_scanner : nullptr;
        const char *rest = s ? scan_rest_of_line(s, 1) : "";
        const char *lt = std::strchr(rest, '<');
        const char *p = lt ? lt + 1 : rest;
        while (*p && *p != '>' && *p != '\n')
            read += *p++;
        // A missing '>' does not stop the search, which still runs with the text read so far, so
        // one line can give both 254 and 255.
        if (*p != '>')
            report(msg_error_text(dir_msgs(), 254));
    }
    if (inc_search_open(g_asm ? g_asm->include_path : nullptr, read.c_str()) != 0)
        report(msg_error_text(dir_msgs(), 255, '<', read.c_str(), '>'));
}

void emit_include_begin(const char *path)
{
    if (!g_asm)
        return;
    FLOW_ARGS a{};
    a.ptr = dstr_from_cstr(path ? path : "");
    // A negative result means the item was not taken and the text still belongs to this function.
    // After a success it must not be freed, as the emitted item refers to it.
    if (sect_emit_item(g_asm->active.current, dir_pos(), cur_subline(), FK_FILE_START, &a) < 0)
        dstr_free(static_cast<DSTR *>(a.ptr));
}

void emit_include_end(int at_end)
{
    if (!g_asm)
        return;
    FLOW_ARGS a{};
    // With at_end set, the item carries the largest signed 32-bit value in place of a source
    // position.
    sect_emit_item(g_asm->active.current, at_end ? 0x7FFFFFFFu : dir_pos(), 0, FK_FILE_END, &a);
}

void dir_end(void)
{
    dir_mark(LST_CTRL);
    // Only flags are raised, one on the current scanner and one for the whole run; no file is
    // closed and no scanner removed here.
    if (SCANNER *s = g_asm ? g_asm->cur_scanner : nullptr)
        s->flags |= SF_END_SEEN;
    if (g_asm)
        g_asm->end_seen = 1;
}

void dir_name(const char *text)
{
    if (text && g_asm)
        dstr_assign(g_asm->module_name, text);
}

int dir_fold_number(EXPR_N *tree, int32_t *value)
{
    if (!tree)
        return 0;
    // Folding works on the caller's own tree, so the tree may change even when the result is 0.
    // args_to_text relies on this and looks at the same node afterwards. *value is written only on
    // success.
    exp_fold(tree, expr_value_fn, &mf_tables);
    if (!exp_is_number(tree))
        return 0;
    *value = cnv_to_int(tree);
    return 1;
}

void dir_radix(EXPR_N **expr)
{
    int32_t v = 0;
    if (expr && dir_fold_number(*expr, &v)) {
        int16_t r = (int16_t)v;
        if (r == 2 || r == 8 || r == 10 || r == 16) {
            if (SCANNER *s = g_asm ? g_asm->cur_scanner : nullptr)
                scan_set_radix(s, r);
            return;
        }
    }
    // Reached for a missing expression, one that does not fold to a number, and an unsupported
    // radix. The scanner keeps the radix it had.
    report(msg_error_text(dir_msgs(), 209));
}

DSTR *args_to_text(DLIST *args, int byte_mode)
{
    // Pieces are joined with nothing between them: 12, "ab" and 3 give "12ab3". Arguments that are
    // not expressions are passed over. The caller frees the result.
    DSTR *out = dstr_new(64);
    int32_t n = dirarg_count(args);
    for (int32_t i = 0; i < n; i++) {
        DIR_ARG *a = dirarg_nth(args, i);
        if (a->kind != ARG_EXPR || !a->value.expr)
            continue;
        EXPR_N *e = static_cast<EXPR_N *>(a->value.expr);
        int32_t v = 0;
        // A failed fold is no error here: a float is printed with %e, a string gives its own
        // characters, and other trees are written out as expression text.
        if (!dir_fold_number(e, &v)) {
            if (e->code == EXPR_FLOAT) {
                dstr_appendf(out, "%e", expr_float_of(e));
            } else if (e->code == EXPR_STRING) {
                DSTR *t = expr_string_of(e);
                if (t)
                    dstr_append_dstr(out, t);
            } else {
                DSTR *t = expr_to_text(e, 0);
                if (t)
                    dstr_append_dstr(out, t);
            }
        } else if (!byte_mode) {
            dstr_appendf(out, "%ld", (long)v);
        } else {
            // Only the low eight bits count: 321 becomes 65, while 256 becomes 0 and is written as
            // 0xFF 0x80. A reader of this text must take 0xFF as a prefix, with 0xFF 0xFF standing
            // for 255.
            uint8_t b = (uint8_t)v;
            // 0 and 255 are escaped so that the text stays a C string.
            if (b == 0) {
                dstr_putc(out, 0xFF);
                dstr_putc(out, 0x80);
            } else if (b == 255) {
                dstr_putc(out, 0xFF);
                dstr_putc(out, 0xFF);
            } else {
                dstr_putc(out, b);
            }
        }
    }
    return out;
}

void dir_msg(DLIST *args)
{
    DSTR *t = args_to_text(args, 0);
    std::printf("\n%s\n", dstr_cstr(t));
    // Stdout may be buffered; the flush makes the text appear now and not at some later write or
    // at exit.
    std::fflush(stdout);
    dstr_free(t);
}

void dir_warn(DLIST *args)
{
    dir_mark(LST_CTRL);
    DSTR *t = args_to_text(args, 0);
    report(msg_warning_text(dir_msgs(), 138, dstr_cstr(t)));
    dstr_free(t);
}

void dir_fail(DLIST *args)
{
    MSG_OBJ *m = dir_msgs();
    DSTR *t = args_to_text(args, 0);
    report(msg_error_text(m, 290, dstr_cstr(t)));
    dstr_free(t);
    if (g_asm && (g_asm->run_flags & RF_REMOVE_OBJ)) {
        report(msg_error_text(m, 200, "FAIL encountered, removed object file"));
        // The close must come before the unlink: for a stream from fio_open_output, fio_close
        // renames the temporary onto its target, which would bring back a file removed earlier.
        if (g_asm->object_stream)
            fio_close(&g_asm->object_stream, 0);
        g_asm->object_stream = nullptr;
        if (g_asm->object_name && dstr_len(g_asm->object_name) > 0)
            unlink(dstr_cstr(g_asm->object_name));
    } else {
        report(msg_error_text(m, 200, "FAIL encountered"));
    }
    asm_exit(1);
}

void dir_symb(void)
{
    dir_mark(LST_HLL);
    SCANNER *s = g_asm ? g_asm->cur_scanner : nullptr;
    const char *rest = s ? scan_rest_of_line(s, 1) : "";
    void *record = nullptr;
    // The service is optional and returns 0 on success. Only then is the record emitted, its
    // pointer carried as an integer handle that the reader must cast back.
    if (dir_services.hll_store_symb_text && dir_services.hll_store_symb_text(&record, rest) == 0 &&
        g_asm) {
        FLOW_ARGS a{};
        a.handle = (uint64_t)(uintptr_t)record;
        sect_emit_item(g_asm->active.current, dir_pos(), cur_subline(), FK_DEBUG, &a);
    }
}

void dir_saferc(const char *text)
{
    if (text)
        ieee_queue_comment(41, text);
}

void dir_calls(DLIST *args)
{
    dir_mark(LST_SDEF);
    int32_t n = dirarg_count(args);
    if (n == 0 || !g_asm)
        return;
    // The list holds the caller's name, then for each callee its name followed by separators and
    // values.
    DIR_ARG *caller = dirarg_nth(args, 0);
    if (caller->kind != ARG_STRING)
        internal_error();
    // Created on first use and kept, so later CALLS directives add to the same graph.
    if (!g_asm->callgraph)
        g_asm->callgraph = cg_create();
    const char *from = dstr_cstr(caller->value.text);
    int32_t i = 1;
    while (i < n) {
        DIR_ARG *callee = dirarg_nth(args, i++);
        if (callee->kind != ARG_STRING)
            internal_error();
        const char *to = dstr_cstr(callee->value.text);
        bool added = false;
        uint32_t place = 0;
        // Values up to the next callee: a separator starts each place.
        while (i < n) {
            DIR_ARG *a = dirarg_nth(args, i);
            // The string is left unread, as it is the next callee and the outer loop takes it.
            if (a->kind == ARG_STRING)
                break;
            i++;
            // Places count from 0 and advance at each separator, with or without a value:
            // separator, 5, separator, separator, 7 records 5 at place 0 and 7 at place 2.
            if (a->kind == ARG_TOKEN) {
                DIR_ARG *v = i < n ? dirarg_nth(args, i) : nullptr;
                if (v && v->kind == ARG_EXPR) {
                    i++;
                    EXPR_N *e = static_cast<EXPR_N *>(v->value.expr);
                    expr_evaluate(e, 1, 1);
                    // Place and value are joined under one EXPR_NOP node, place first. Pushing a
                    // copy leaves the original tree with the argument list.
                    exp_push_uint(place);
                    exp_push_copy(e);
                    exp_operator(EXPR_NOP);
                    cg_add_call(g_asm->callgraph, from, to, exp_pop());
                    added = true;
                }
                place++;
            }
        }
        // A callee without values still gets one entry, with a null expression; otherwise there is
        // one entry per value.
        if (!added)
            cg_add_call(g_asm->callgraph, from, to, nullptr);
    }
}
