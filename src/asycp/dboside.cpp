// The debug object side (-dbo): one debug-table set per source file of
// pass 2 (file, procedures, labels, lines), written to the ".dbo" file at
// the file's end, and the link pairs: global labels around each stretch of
// code in one text section, defined in every pass.
#include <cstring>
#include <ctime>
#include <string>

#include "asycp.h"
#include "dbg/dbg_host.h"
#include "dbg/libst.h"
#include "debuginfo.h"
#include "deps.h"
#include "genstmt.h"

namespace asycp {

// Feeds the STDbg library with the procedures, labels and lines of a source file in pass 2, and
// brackets each stretch of text section code with a pair of global link labels in every pass.
// dbo_file_begin must run first, since the link label names are built from the file name it
// settles. Procedures and labels pass through dbo_link_labels, which opens a pair or moves on to a
// new one when the section has changed. The two guards keep labels defined here from being
// recorded as the user's own. dbo_file_end closes what is open and writes the object.
int dboLabelGuard = 0;
int dboLinkGuard = 0;

namespace {

STDbg *g_set = nullptr;
// Set by dbo_proc_begin and cleared only when a new pair opens, not when the procedure ends.
// Labels after a procedure in the same stretch therefore stay plain labels.
int g_proc_open = 0;
// Copy of the first begin label of the run; later pairs do not replace it.
char *g_magic = nullptr;
std::string g_dbo_name;
bool g_base_made = false;
std::string g_obj_base, g_obj_dir;
uint32_t g_time = 0;
// Not null while a pair is open. The end name is made together with the begin name but defined
// only when the pair closes.
char *g_begin = nullptr;
char *g_end = nullptr;
uint32_t g_counter = 0;
int g_pair_section = -1;
int g_pair_file_pass = -1;

struct Hold {
    int &depth;
    explicit Hold(int &d) : depth(d) { depth++; }
    ~Hold() { depth--; }
};

gadr here() {
    gadr a;
    gadr_from_u32(&a, sect_st[size_t(cur_section)].location);
    return a;
}

void make_names() {
    if (g_base_made)
        return;
    g_base_made = true;
    char *b = gen_replace_ext(g_dbo_name.c_str(), nullptr);
    g_obj_base = b ? b : "";
    gen_free(b);
    const char *cwd = gen_getcwd();
    g_obj_dir = cwd ? cwd : "";
    // The directory stays absolute when it lies under no source root.
    if (opt.relative_xof_path) {
        std::string rel;
        int root;
        if (dbg_source_relpath(g_obj_dir.c_str(), rel, root))
            g_obj_dir = rel;
    }
    // Read once for the run: the time goes into the making of link label names, and a second
    // reading could give pass 2 other names than pass 1.
    g_time = uint32_t(std::time(nullptr));
}

const char *dbo_file_name() {
    if (g_dbo_name.empty()) {
        if (!opt.dbo_name.empty()) {
            g_dbo_name = opt.dbo_name;
        } else {
            char *n = gen_replace_ext(object_name.c_str(), "dbo");
            g_dbo_name = n ? n : "";
            gen_free(n);
        }
    }
    return g_dbo_name.c_str();
}

// The definition comes back through the label handler. With the guard held, dbo_label_add and
// dbo_proc_begin return at once instead of opening another pair.
void define_global(const char *name) {
    Hold h(dboLinkGuard);
    define_label_stmt(name, true);
}

// Closes the open pair if the section has changed or begin is false, then opens a new one if begin
// is true. Code in section 0, then 2, then 0 again makes three pairs, numbered 0, 1 and 2.
void dbo_link_labels(bool begin, int32_t line) {
    make_names();
    bool open = g_begin != nullptr;
    if (open && begin && cur_section == g_pair_section)
        return;
    if (open) {
        int current = cur_section;
        // The procedure end and the end label take their address from cur_section, so both are
        // made with the pair's own section current.
        cur_section = g_pair_section;
        dbo_proc_end(line);
        try {
            define_global(g_end);
        } catch (...) {
            cur_section = current;
            throw;
        }
        cur_section = current;
        dbg_free(g_begin);
        dbg_free(g_end);
        g_begin = g_end = nullptr;
    }
    if (!begin)
        return;
    // The numbering restarts with each pass over a file, so that pass 2 gives a pair the number it
    // had in pass 1.
    if (g_pair_file_pass != file_pass_serial)
        g_counter = 0;
    const char sep = STDBG_LABEL_SEPARATOR;
    g_begin = STDbg_LinkLabelMake(1, g_obj_base.c_str(), g_obj_dir.c_str(), g_time, g_counter, sep);
    g_end = STDbg_LinkLabelMake(0, g_obj_base.c_str(), g_obj_dir.c_str(), g_time, g_counter, sep);
    if (!g_magic)
        g_magic = dbg_strdup(g_begin);
    g_counter++;
    g_pair_section = cur_section;
    g_pair_file_pass = file_pass_serial;
    define_global(g_begin);
    g_proc_open = 0;
}

bool has_current_proc() { return g_set && STDbgBuild_CurrProc(g_set) != nullptr; }

std::string strip_underscore(const char *name) {
    return (opt.cg_underscore && name[0] == '_') ? std::string(name + 1) : std::string(name);
}

} // namespace

void dbo_file_begin() {
    // Needed in every pass, because make_names builds the link label names from it.
    dbo_file_name();
    if (pass != 2)
        return;
    // Under stack_debug the debug object itself is named as the source; otherwise a given source
    // name goes before the current message file.
    std::string source = opt.stack_debug          ? g_dbo_name
                         : !opt.source_name.empty() ? opt.source_name
                                                    : std::string(msg_file ? msg_file : "");
    std::string base = gen_basename(source.c_str());
    std::string full = source;
    if (!gen_is_abspath(source.c_str())) {
        char *j = gen_path_join(gen_getcwd(), source.c_str());
        full = j ? j : source;
        gen_free(j);
    }
    g_set = STDbg_BuildInit(nullptr, 19, 0, 0, 0, 4, nullptr, -1);
    if (!g_set)
        return;
    STDbgBuild_SetLanguage(g_set, STDBG_LANG_ASSEMBLY);
    // No link label has been made so far, so the set gets a magic built from the file name and no
    // file is pushed.
    if (!g_magic) {
        char *stem = gen_replace_ext(base.c_str(), nullptr);
        g_set->magic = dbg_strdup((std::string("empty_file_") + (stem ? stem : "")).c_str());
        gen_free(stem);
        g_set->sourceLevel = 0;
        return;
    }
    g_set->magic = dbg_strdup(g_magic);
    g_set->sourceLevel = opt.stack_debug ? 0 : 1;
    std::string rel;
    int root;
    // Below a source root the relative name is recorded, otherwise the name as given; the full
    // path goes along in both cases.
    bool in_root = dbg_source_relpath(source.c_str(), rel, root);
    STDbgBuild_FilePush(g_set, base.c_str(), in_root ? rel.c_str() : source.c_str(), full.c_str());
}

// Callers must make the procedure's own section current first: both the text test and the end
// address depend on it.
void dbo_proc_end(int32_t line) {
    if (pass != 2 || !g_set || !sect_is_text(cur_section))
        return;
    gadr a = here();
    STDbgBuild_ProcPop(g_set, &a, line);
}

void dbo_proc_begin(const char *name, int32_t line) {
    if (dboLinkGuard > 0 || dboLabelGuard > 0 || !sect_is_text(cur_section))
        return;
    // Comes before the pass test, as link labels have to exist in every pass.
    dbo_link_labels(true, line);
    g_proc_open = 1;
    if (pass != 2 || !g_set)
        return;
    std::string recorded = strip_underscore(name);
    // A label of the same name just before becomes the procedure.
    if (STDbgSymRec *last = STDbg_SymLast(g_set)) {
        // The label may have been stored as "_foo" while the procedure is recorded as "foo", so
        // both spellings are tried.
        const char *ln = STDbg_SymName(last);
        if (last->st == STDBG_ST_LABEL && last->sc == STDBG_SC_TEXT && ln &&
            (std::strcmp(ln, name) == 0 || recorded == ln))
            STDbg_SymDropLast(g_set);
    }
    dbo_proc_end(line);
    gadr a = here();
    STDbgBuild_ProcPush(g_set, &a, 0, 0, line, line, recorded.c_str(), recorded.c_str(),
                        recorded.c_str());
}

void dbo_section_leave(int previous, int32_t line) {
    if (pass != 2 || !has_current_proc())
        return;
    // The section has already changed when this is called, so the old one is put back for the time
    // it takes to get the end address. The link pair stays open.
    int current = cur_section;
    cur_section = previous;
    dbo_proc_end(line);
    cur_section = current;
}

void dbo_label_add(const char *name, int32_t line) {
    if (dboLinkGuard > 0 || !sect_is_text(cur_section))
        return;
    Hold h(dboLabelGuard);
    dbo_link_labels(true, line);
    // A procedure has begun in this stretch, so the label is only a point inside it.
    if (g_proc_open == 1) {
        if (pass == 2 && g_set) {
            gadr a = here();
            STDbgBuild_LabelAdd(g_set, &a, name);
        }
        return;
    }
    // Outside a procedure the label becomes a procedure of its own.
    char *link = STDbg_LabelLinkName(g_obj_base.c_str(), name, STDBG_LABEL_SEPARATOR);
    std::string recorded = strip_underscore(name);
    std::string recorded_link = link ? strip_underscore(link) : recorded;
    if (link) {
        try {
            // Done in every pass, unlike the recording below, because the link name is a real
            // global symbol.
            define_global(link);
        } catch (...) {
            dbg_free(link);
            throw;
        }
        dbg_free(link);
    }
    if (pass == 2 && g_set) {
        // Ends the procedure made from an earlier label: with labels at 0 and 8, the first runs
        // from 0 to 8 and the second starts there.
        if (has_current_proc())
            dbo_proc_end(line);
        gadr a = here();
        STDbgBuild_ProcPush(g_set, &a, 1, 0, line, line, recorded.c_str(), recorded.c_str(),
                            recorded_link.c_str());
    }
}

void dbo_line_add(int32_t line, uint32_t address) {
    if (pass != 2 || !g_set || !sect_is_text(cur_section))
        return;
    STDbgLineRec *last = STDbgBuild_CurrProcLastLine(g_set);
    // Only the first address of a run of equal line numbers is recorded.
    if (last && last->line == line)
        return;
    gadr a;
    gadr_from_u32(&a, address);
    STDbgBuild_LineStabAdd(g_set, line, &a, -1);
}

void dbo_file_end(int32_t line) {
    int saved = cur_section;
    // With begin false the open pair is closed in any pass and whatever section is current, so its
    // end label is always defined before the file is left.
    dbo_link_labels(false, line + 1);
    cur_section = saved;
    if (pass != 2 || !g_set)
        return;
    dbo_proc_end(line + 1);
    // Matches the file pushed by dbo_file_begin, which pushes none without a magic.
    if (g_magic)
        STDbgBuild_FilePop(g_set, line + 1);
    STDbg_BuildFinish(g_set);
    // The library has reported a failure; it fails the run.
    if (STDbg_WriteFile(g_set, nullptr, g_dbo_name.c_str()) != 0)
        error_count++;
    cur_section = saved;
}

} // namespace asycp
