// The three forms of debug information (DWARF of plain -g, the .dbg symbol
// file of -dbg, the .dbo debug object of -dbo) and the points at which the
// assembler calls them.
#pragma once
#include <cstdint>

namespace asycp {

struct SymEntry;

// DWARF line and function information.
bool dwarf_on();
void dwarf_pass_start(const char *first_source);
void dwarf_file_begin(const char *source);
void dwarf_proc_begin(const char *name, int32_t line);
void dwarf_proc_end();
void dwarf_label(SymEntry *label);
void dwarf_line(int32_t line, uint32_t location);
void dwarf_file_end();

// The symbol file side (-dbg).
void dbg_file_begin();
void dbg_line_add(int32_t line, uint32_t address);
void dbg_label_add(const char *name);
void dbg_proc_begin(const char *name, int mode, int32_t line);
void dbg_proc_end();
void dbg_file_end();
void dbg_reset_bof();
extern int dbgLabelGuard;

// The debug object side (-dbo).
void dbo_file_begin();
void dbo_line_add(int32_t line, uint32_t address);
void dbo_file_end(int32_t line);
void dbo_section_leave(int previous, int32_t line);
void dbo_proc_begin(const char *name, int32_t line);
void dbo_proc_end(int32_t line);
void dbo_label_add(const char *name, int32_t line);
extern int dboLabelGuard;
extern int dboLinkGuard;

// Call points of the driver and the statement processor.
void debug_file_begin();
void debug_statement_done(int32_t size, uint32_t start);
void debug_file_end();
void debug_label(SymEntry *label, bool global);
void debug_bfunc(const char *name);
void debug_efunc();
void debug_section_set(int previous);
bool debug_label_guard_held();
// .nodebug: debug information off for the rest of the run.
void debug_off();

} // namespace asycp
