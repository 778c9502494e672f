// Placeholder for the -dbg and -dbo sides (filled next).
#include "asycp.h"
#include "debuginfo.h"
namespace asycp {
// Defines the three guards as zero and gives each dbg and dbo hook an empty body, so that calls to
// them link and have no effect, whatever arguments they pass.
int dbgLabelGuard = 0;
int dboLabelGuard = 0;
int dboLinkGuard = 0;
void dbg_file_begin() {}
void dbg_line_add(int32_t, uint32_t) {}
void dbg_label_add(const char *) {}
void dbg_proc_begin(const char *, int, int32_t) {}
void dbg_proc_end() {}
void dbg_file_end() {}
void dbg_reset_bof() {}
void dbo_file_begin() {}
void dbo_line_add(int32_t, uint32_t) {}
void dbo_file_end(int32_t) {}
void dbo_section_leave(int, int32_t) {}
void dbo_proc_begin(const char *, int32_t) {}
void dbo_proc_end(int32_t) {}
void dbo_label_add(const char *, int32_t) {}
} // namespace asycp
