// The module writer: header, the eight parts with their records, the data
// part operations and the part offsets patched in at the end.
#include "i3e.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// Writes an object module as a header and eight parts, all through one shared module state. The
// header reserves a fixed-width offset for each part; every part function notes its file position
// as it starts, and a last pass seeks back to fill in the offsets. Callers set up the module,
// write the header, then the parts in ascending order, and patch after the module end. Section and
// variable records come from the letter and section tables, with values supplied by a callback.
// Within the data part, separate calls select sections, load bytes, add relocations and move the
// location counter.
struct IEEE_DATE {
    int year, month, day, hour, minute, second;
};

struct IEEE_COMMENT {
    int number;
    std::string text;
};

struct IEEE_MODULE {
    std::string processor;
    std::string module;
    std::string tool;
    bool has_tool = false;
    std::string host = "WINDOWS";
    bool fixed_date = false;
    IEEE_DATE date{};
    int mau_bits = 8;
    int maus_per_addr = 4;
    // 0xCC is the variable code of the letter L, built as 0xC0 plus the low five bits of the
    // letter.
    int order = 0xCC;
    // File offset at which each part starts; a part found empty is set to 0 before patching.
    uint32_t part[8] = {};
    // File offset of each part's five-byte field in the header.
    int64_t placeholder[8] = {};
    std::vector<IEEE_COMMENT> queue;    // newest last; written newest first
};

static IEEE_MODULE *g_mod;

// The state is created on first use and carries over from module to module. ieee_init_module
// leaves the queue and the offsets alone, so comments queued before it are still written.
static IEEE_MODULE &mod(void)
{
    if (!g_mod)
        g_mod = new IEEE_MODULE;
    return *g_mod;
}

void ieee_init_module(const char *processor, const char *module, int mau_bits, int maus_per_addr, int order,
                      const char *tool)
{
    IEEE_MODULE &m = mod();
    m.processor = processor ? processor : "";
    m.module = module ? module : "";
    m.has_tool = tool != nullptr;
    m.tool = tool ? tool : "";
    m.mau_bits = mau_bits;
    m.maus_per_addr = maus_per_addr;
    m.order = 0xC0 | (order & 0x1F);
    // Three cases: unset keeps the default host and the real time, a value starting with a
    // non-blank replaces the host name, and an empty or blank-led value selects the fixed host and
    // date.
    const char *env = std::getenv("QVN_QUELSAR");
    m.fixed_date = false;
    if (!env) {
        m.host = "WINDOWS";
    } else if (*env && *env != ' ') {
        m.host = env;
    } else {
        // Two runs on the same input give identical modules.
        m.host = "Qual_host";
        m.fixed_date = true;
        m.date = {1952, 9, 15, 10, 15, 0};
    }
}

// A null file counts as position 0.
static int64_t tell(FILE *f)
{
    return f ? (int64_t)ftello(f) : 0;
}

static void start_part(int i, FILE *f)
{
    mod().part[i] = (uint32_t)tell(f);
}

void ieee_write_header(FILE *f)
{
    IEEE_MODULE &m = mod();
    emlw_record(REC_MB, 0, f);
    emlw_name(m.processor.c_str(), f);
    emlw_name(m.module.c_str(), f);
    emlw_record(REC_AD, 0, f);
    emlw_number((uint32_t)m.mau_bits, f);
    emlw_number((uint32_t)m.maus_per_addr, f);
    emlw_letter(m.order, f);
    // The length byte 0x84 and four zero bytes hold the place of a 32-bit offset. The width is
    // fixed so that patching never shifts what follows.
    static const uint8_t zero4[5] = {0x84, 0, 0, 0, 0};
    for (int i = 0; i < 8; i++) {
        emlw_record(REC_AS, 0, f);
        emlw_letter('W', f);
        emlw_number32((uint32_t)i, f);
        // Taken before the placeholder bytes, since the patch rewrites the length byte too.
        m.placeholder[i] = tell(f);
        for (uint8_t b : zero4)
            if (f)
                std::fputc(b, f);
    }
}

static void comment(int number, const char *text, FILE *f)
{
    emlw_record(REC_CO, 0, f);
    emlw_number((uint32_t)number, f);
    emlw_name(text, f);
}

void ieee_write_adext(FILE *f)
{
    static const char *const formats[] = {"Unknown", "Absolute", "Relocatable", "Loadable", "Library"};
    start_part(0, f);
    char text[64];
    std::snprintf(text, sizeof text, "Object version: %d.%d", 1, 1);
    comment(37, text, f);
    std::snprintf(text, sizeof text, "Object format: %s", formats[2]);
    comment(38, text, f);
}

void ieee_write_environment(FILE *f)
{
    IEEE_MODULE &m = mod();
    start_part(1, f);
    IEEE_DATE d = m.date;
    if (!m.fixed_date) {
        std::time_t now = std::time(nullptr);
        std::tm tmv{};
        localtime_r(&now, &tmv);
        // struct tm counts years from 1900 and months from 0.
        d = {tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour, tmv.tm_min, tmv.tm_sec};
    }
    emlw_record(REC_DT, 0, f);
    for (int v : {d.year, d.month, d.day, d.hour, d.minute, d.second})
        emlw_number((uint32_t)v, f);
    if (m.has_tool)
        comment(51, m.tool.c_str(), f);
    comment(53, m.host.c_str(), f);
    std::string product = "Korvane assembler";
    // The suffix is dropped along with the real date, so the fixed mode has one constant text
    // here.
    if (!m.fixed_date)
        product += " (091)";
    comment(54, product.c_str(), f);
    for (auto it = m.queue.rbegin(); it != m.queue.rend(); ++it)
        comment(it->number, it->text.c_str(), f);
    // Emptied so that the next module does not repeat these comments.
    m.queue.clear();
}

void ieee_queue_comment(int number, const char *text)
{
    mod().queue.push_back({number, text ? text : ""});
}

// Letters come out in the order of the tables below, whatever order they were given in when the
// section was defined.
static void write_st(const SECT_LIB *s, FILE *f)
{
    emlw_record(REC_ST, 0, f);
    emlw_number(s->index, f);
    struct {
        uint16_t bit;
        char letter;
    } const first[] = {{SECT_W, 'W'}, {SECT_R, 'R'}, {SECT_X, 'X'}, {SECT_A, 'A'}, {SECT_G, 'G'},
                       {SECT_B, 'B'}, {SECT_I, 'I'}, {SECT_F, 'F'}, {SECT_J, 'J'}};
    for (auto &l : first)
        if (s->attr1 & l.bit)
            emlw_letter(l.letter, f);
    // The reverse of the letter parser: cycle 1, or the Z bit with no cycle, is written as Z, and
    // cycle 12 as Y followed by 12.
    int cycle = s->cycle;
    if ((s->attr1 & SECT_Z) && cycle == 0)
        cycle = 1;
    if (cycle == 1) {
        emlw_letter('Z', f);
    } else if (cycle != 0) {
        emlw_letter('Y', f);
        emlw_number((uint32_t)(uint16_t)cycle, f);
    }
    struct {
        uint16_t bit;
        char letter;
    } const second[] = {{SECT2_Q, 'Q'}, {SECT2_E, 'E'}, {SECT2_M, 'M'}, {SECT2_U, 'U'},
                        {SECT2_C, 'C'}, {SECT2_S, 'S'}, {SECT2_O, 'O'}};
    for (auto &l : second)
        if (s->attr2 & l.bit)
            emlw_letter(l.letter, f);
    if (s->attr3 & SECT3_N)
        emlw_letter('N', f);
    if (s->attr3 & SECT3_P)
        emlw_letter('P', f);
    // A name with a leading blank is written as empty unless the O or J attribute asks for it to
    // be kept.
    bool keep_name = (s->attr2 & SECT2_O) || (s->attr1 & SECT_J);
    if (!keep_name && (!s->name || s->name[0] == ' '))
        emlw_name("", f);
    else
        emlw_name(s->name ? s->name : "", f);
}

static void write_assign(int letter, uint32_t index, const EXPR_N *value, FILE *f)
{
    emlw_record(REC_AS, 0, f);
    emlw_letter(letter, f);
    emlw_number32(index, f);
    emlw_expr(value, f);
}

// The N variables of an expression whose name record is still missing.
static void write_names_of(const EXPR_N *e, FILE *f)
{
    if (!e)
        return;
    // 0xCE is the code of an N variable. The flag set in its type makes the name record come out
    // once, however many expressions use the variable.
    if (e->code == 0xCE) {
        MUFOM *r = e->u.var.rec ? e->u.var.rec : mf_lookup('N', e->u.var.index);
        if (r && !((uint32_t)r->type & MF_TYPE_NN_WRITTEN)) {
            r->type = (int32_t)((uint32_t)r->type | MF_TYPE_NN_WRITTEN);
            emlw_record(REC_NN, 0, f);
            emlw_number32(r->index, f);
            emlw_name(r->name, f);
        }
        return;
    }
    // Only operator codes have operands to descend into. A DUPL without a first operand is a leaf,
    // and for a paired node only the first operand is followed.
    if ((e->code >= 0x90 && e->code <= 0xBF) && !(e->code == EXPR_DUPL && !e->u.op.a)) {
        write_names_of(e->u.op.a, f);
        if (!exp_is_paired(e))
            write_names_of(e->u.op.b, f);
    }
}

struct WRITE_CTX {
    exp_value_fn value;
    FILE *f;
};

// Each section's record comes first, followed by its optional size and alignment records and then
// its L and S values. The O variables follow once all sections are written.
void ieee_write_sections(exp_value_fn value, FILE *f)
{
    IEEE_MODULE &m = mod();
    start_part(2, f);
    for (int16_t i = 1; i < sectab_count(); i++) {
        const SECT_LIB *s = sectab_get(i);
        if (!s || (s->attr3 & (int16_t)0x8000))
            continue;
        write_st(s, f);
        // Written only where the section's unit size differs from the module's, which otherwise
        // applies.
        if (s->mau_bits && s->mau_bits != m.mau_bits) {
            emlw_record(REC_MAU, 0, f);
            emlw_number((uint32_t)i, f);
            emlw_number((uint32_t)s->mau_bits, f);
        }
        // Alignment 1 without a page size is the default and needs no record; alignment 0 is
        // written as 1.
        if (s->align != 1 || s->page_size) {
            emlw_record(REC_SA, 0, f);
            emlw_number((uint32_t)i, f);
            emlw_number32(s->align ? s->align : 1, f);
            if (s->page_size)
                emlw_number32(s->page_size, f);
        }
        // A section variable without a value has nothing to assign.
        for (int letter : {'L', 'S'}) {
            MUFOM *r = mf_lookup(letter, (uint32_t)i);
            const EXPR_N *v = r && value ? value(r) : nullptr;
            if (v)
                write_assign(letter, (uint32_t)i, v, f);
        }
    }
    WRITE_CTX ctx{value, f};
    mufom_foreach(
        'O',
        [](MUFOM *r, void *data) {
            WRITE_CTX *c = static_cast<WRITE_CTX *>(data);
            const EXPR_N *v = c->value ? c->value(r) : nullptr;
            if (v) {
                // Names go first so that no N variable is used in the assignment before its name
                // record.
                write_names_of(v, c->f);
                write_assign('O', r->index, v, c->f);
            }
            return 1;
        },
        &ctx);
}

static int write_external(MUFOM *r, void *data)
{
    WRITE_CTX *c = static_cast<WRITE_CTX *>(data);
    bool is_x = r->code == 0xD8;
    emlw_record(is_x ? REC_NX : REC_NI, 0, c->f);
    emlw_number32(r->index, c->f);
    emlw_name(r->name ? r->name : "", c->f);
    emlw_record(REC_AT, 0, c->f);
    emlw_letter(r->code, c->f);
    emlw_number32(r->index, c->f);
    emlw_number((uint32_t)(uint16_t)r->type_index, c->f);
    emlw_number32((uint32_t)r->type, c->f);
    // An optional last field, left out when zero; bit 15 is masked off in the output.
    if (r->flags != 0)
        emlw_number((uint32_t)(r->flags & 0x7FFF), c->f);
    if (!is_x) {
        const EXPR_N *v = c->value ? c->value(r) : nullptr;
        if (v)
            write_assign('I', r->index, v, c->f);
    }
    return 1;
}

void ieee_write_externals(exp_value_fn value, FILE *f)
{
    start_part(3, f);
    WRITE_CTX ctx{value, f};
    mufom_foreach('X', write_external, &ctx);
    mufom_foreach('I', write_external, &ctx);
}

void ieee_begin_debug_part(FILE *f)
{
    start_part(4, f);
}

void ieee_begin_data_part(FILE *f)
{
    start_part(5, f);
}

void ieee_write_section_begin(int16_t index, int first_use, FILE *f)
{
    emlw_record(REC_SB, 0, f);
    emlw_number((uint32_t)index, f);
    // On first use the section's P variable is set from its R variable. Later returns to the
    // section omit this, so P goes on from where it stood.
    if (first_use) {
        emlw_record(REC_AS, 0, f);
        emlw_letter('P', f);
        emlw_number32((uint32_t)index, f);
        emlw_letter('R', f);
        emlw_number32((uint32_t)index, f);
    }
}

// The count is in addressable units, not bytes, and is rounded up: 3 units of 4 bits are 12 bits,
// so 2 bytes are loaded. The section's own unit size takes precedence over the module's.
void ieee_write_ld(int16_t index, uint32_t count, const uint8_t *data, FILE *f)
{
    if (count == 0)
        return;
    const SECT_LIB *s = sectab_get(index);
    uint64_t bits = s && s->mau_bits ? (uint64_t)s->mau_bits : (uint64_t)mod().mau_bits;
    uint64_t n = (count * bits + 7) / 8;
    if (n == 0)
        n = 1;
    emlw_load(data, (int)n, f);
}

void ieee_write_reloc(uint32_t size, const EXPR_N *expr, FILE *f)
{
    if (size == 0)
        return;
    // Consecutive relocations share one LR record; a new one starts only when none is open on this
    // file.
    if (!f || emlw_lr_open != f)
        emlw_record(REC_LR, 0, f);
    emlw_operator(EXPR_LBRACKET, f);
    emlw_expr(expr, f);
    // The address size is implied: with 4 units per address, size 4 is left out and size 2 is
    // written.
    if (size != (uint32_t)mod().maus_per_addr)
        emlw_number(size, f);
    emlw_operator(EXPR_RBRACKET, f);
}

// Assigns P the value P + k. The expression is postfix, so both operands precede the operator.
void ieee_advance_pc(uint32_t k, int16_t index, FILE *f)
{
    emlw_record(REC_AS, 0, f);
    emlw_letter('P', f);
    emlw_number32((uint32_t)index, f);
    emlw_letter('P', f);
    emlw_number32((uint32_t)index, f);
    EXPR_N num{};
    cnv_from_uint(k, &num);
    emlw_num_node(&num, f);
    emlw_operator(EXPR_ADD, f);
}

void ieee_write_trailer(const EXPR_N *start, FILE *f)
{
    start_part(6, f);
    if (start)
        write_assign('G', 0, start, f);
}

// The offset of part 7 also closes part 6, because the patch pass compares neighbouring offsets to
// find empty parts.
void ieee_write_module_end(FILE *f)
{
    start_part(7, f);
    emlw_record(REC_ME, 0, f);
}

void ieee_patch_part_offsets(FILE *f)
{
    IEEE_MODULE &m = mod();
    // A part that starts where the next one does is empty and gets offset 0. Going upwards
    // compares each part with a neighbour not yet changed: offsets 500, 500, 600 become 0, 500,
    // 600.
    for (int i = 0; i < 7; i++)
        if (m.part[i] == m.part[i + 1])
            m.part[i] = 0;
    if (!f)
        return;
    for (int i = 0; i < 8; i++) {
        fseeko(f, (off_t)m.placeholder[i], SEEK_SET);
        uint32_t v = m.part[i];
        // Most significant byte first: offset 0x1234 is stored as 84 00 00 12 34.
        uint8_t b[5] = {0x84, (uint8_t)(v >> 24), (uint8_t)(v >> 16), (uint8_t)(v >> 8), (uint8_t)v};
        std::fwrite(b, 1, sizeof b, f);
    }
    // Leaves the file positioned for appending again.
    fseeko(f, 0, SEEK_END);
}
