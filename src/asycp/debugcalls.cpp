// The points at which the driver and the statement processor hand work to
// the debug information: -dbg takes precedence over -dbo, and plain -g
// makes DWARF.
#include "asycp.h"
#include "debuginfo.h"

namespace asycp {

namespace {

int32_t cur_line() { return line_no + line_offset; }

// Only the first section is the text section of the DWARF and .dbg forms:
// code in a second text section ends the debug information of the run.
bool g_multi_text_fired = false;

bool other_text_has_code(int except) {
    for (size_t i = 0; i < sect_hdr.size(); i++) {
        if (int(i) == except || !sect_is_text(int(i)))
            continue;
        if (sect_st[i].location > 0 || sect_st[i].end > 0)
            return true;
    }
    return false;
}

} // namespace

void debug_off() { opt.debug = opt.dbg = opt.dbo = false; }

void debug_file_begin() {
    if (!opt.debug)
        return;
    if (opt.dbg)
        dbg_file_begin();
    else if (opt.dbo)
        dbo_file_begin();
}

void debug_statement_done(int32_t size, uint32_t start) {
    if (!opt.debug || size <= 0 || incl_active())
        return;
    if (opt.dbg)
        dbg_line_add(cur_line(), start);
    else if (opt.dbo)
        dbo_line_add(cur_line(), start);
    else
        dwarf_line(cur_line(), start);
}

void debug_file_end() {
    if (!opt.debug)
        return;
    if (opt.dbg)
        dbg_file_end();
    else if (opt.dbo)
        dbo_file_end(cur_line());
    else
        dwarf_file_end();
}

bool debug_label_guard_held() { return dbgLabelGuard > 0 || dboLabelGuard > 0; }

void debug_label(SymEntry *label, bool global) {
    if (!opt.debug)
        return;
    const char *name = label->name;
    if (opt.dbg)
        dbg_label_add(name);
    else if (opt.dbo && !global)
        dbo_label_add(name, cur_line());
    else if (!opt.dbo)
        dwarf_label(label);
    if (!opt.debug || !global || !sect_is_text(cur_section))
        return;
    if (opt.dbg)
        dbg_proc_begin(name, 0, cur_line());
    else if (opt.dbo)
        dbo_proc_begin(name, cur_line());
    else
        dwarf_proc_begin(name, cur_line());
}

void debug_bfunc(const char *name) {
    if (opt.dbg && opt.debug)
        dbg_proc_begin(name, 0, cur_line());
    else if (opt.dbo && opt.debug)
        dbo_proc_begin(name, cur_line());
    else if (dwarf_on())
        dwarf_proc_begin(name, cur_line());
}

void debug_efunc() {
    if (opt.dbg && opt.debug)
        dbg_proc_end();
    else if (opt.dbo && opt.debug)
        dbo_proc_end(cur_line());
    else if (dwarf_on())
        dwarf_proc_end();
}

void debug_section_set(int previous) {
    if (opt.debug && !opt.dbo && !g_multi_text_fired && cur_section != 0 &&
        sect_is_text(cur_section) && other_text_has_code(cur_section)) {
        g_multi_text_fired = true;
        diag_warning("multiple text sections in one file; debug information eliminated for this file");
        opt.debug = false;
        opt.dbg = false;
    }
    if (opt.debug && opt.dbo && !opt.dbg)
        dbo_section_leave(previous, cur_line());
}

} // namespace asycp
