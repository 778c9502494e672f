// Section table and the pass-2 output buffer: sections by index, their
// attributes, the layout of their data behind the ELF headers, and the
// output position that follows the current section.
#include <cstring>

#include "asycp.h"
#include "listing.h"

namespace asycp {

// Keeps each section as a pair of entries, one in sect_hdr and one in sect_st, that share an
// index. write_sections turns the header sizes into addresses and offsets, then runs file_pass
// while g_buf stands ready to take the bytes. During that pass out_place must set g_pos from the
// section's base and location before out_write stores anything there. The finished area, with its
// gaps filled, is appended to obj_image.
std::vector<SectHeader> sect_hdr;
std::vector<SectState> sect_st;
int cur_section = 0;
int prev_section = 0;

namespace {

std::vector<uint8_t> g_buf;      // data area of pass 2
std::vector<uint32_t> g_base;    // offset of each section's data in the area
size_t g_pos = 0;
// Limits the past-end warning to one for each write_sections run.
bool g_past_end_warned = false;

// Rounds up to a multiple of four, so 5 gives 8 and 8 stays 8; a value above 0xFFFFFFFC would wrap
// to 0.
uint32_t round4(uint32_t v) { return (v + 3u) & ~3u; }

} // namespace

bool is_debug_section_name(const char *name) {
    static const char *const names[] = {".debug", ".debug_arranges", ".debug_info", ".debug_line",
                                        ".debug_loc", ".debug_macinfo", ".debug_pubnames",
                                        ".debug_str", ".line"};
    for (const char *n : names)
        if (std::strcmp(n, name) == 0)
            return true;
    return false;
}

// The order fixes the indexes: .text is 0, .data 1 and .bss 2, which the trace letters in
// emit_bytes rely on.
void init_sections() {
    sect_hdr.clear();
    sect_st.clear();
    new_section(".text", 0x20, false, 0);
    new_section(".data", 0x40, false, 0);
    new_section(".bss", 0x80, false, 0);
    sect_st[0].align = 4;
}

void sect_names_intern() {
    if (opt.noround)
        for (auto &s : sect_st)
            s.no_round = 1;
}

// A null name becomes the address in eight hex digits, so 0x1000 gives "00001000". When the name
// exists already, its index is returned and the flags and address passed here are ignored.
int new_section(const char *name, uint32_t flags, bool absolute, uint32_t address) {
    char buf[16];
    if (!name) {
        std::snprintf(buf, sizeof buf, "%08x", address);
        name = buf;
    }
    for (size_t i = 0; i < sect_hdr.size(); i++)
        if (sect_hdr[i].name && std::strcmp(sect_hdr[i].name, name) == 0)
            return int(i);
    SectState st;
    if (opt.noround || std::strcmp(name, ".fixtype") == 0 || std::strcmp(name, ".fixaddr") == 0 ||
        is_debug_section_name(name))
        st.no_round = 1;
    sect_st.push_back(st);
    SectHeader h;
    h.name = pool_strcpy(name, std::strlen(name));
    h.flags = flags;
    if (absolute) {
        h.vaddr = h.paddr = address;
        h.flags |= 0x4000;
    }
    sect_hdr.push_back(h);
    reloc_mask.resize(sect_hdr.size(), false);
    return int(sect_hdr.size() - 1);
}

// Letters add up from left to right, but 'n' clears those before it: "awn" gives 0 and "nax" gives
// 6.
void section_attributes(int index, const char *name, const char *attrs) {
    uint32_t f = 0;
    bool bad = false;
    for (const char *p = attrs; *p; p++) {
        switch (*p) {
        case 'a': f |= 0x2; break;
        case 'w': f |= 0x1; break;
        case 'x': f |= 0x4; break;
        case 'b': f |= 0x800; break;
        case 'n': f = 0; break;
        default: bad = true; break;
        }
    }
    if (pass == 2)
        elf_section_name(index, name, f);
    if (pass == 1) {
        uint32_t old = sect_hdr[size_t(index)].elf_attr;
        // Only two different nonzero sets conflict; an empty one on either side passes.
        if (old && f && old != f)
            diag_abort("illegal redefinition of section attributes");
        sect_hdr[size_t(index)].elf_attr = f;
        if (bad)
            diag_abort("unknown section attribute");
        if (f && !(f & 0x2))
            diag_warning("section does not have allocation bit set");
    }
    SectHeader &h = sect_hdr[size_t(index)];
    if ((f & 0x2) && (f & 0x4))
        h.flags |= 0x20;
    // This assigns instead of adding, so the text and data bits go and the section takes no room
    // in the data area.
    if (std::strcmp(name, ".sbss") == 0 || (f & 0x800))
        h.flags = 0x80;
    if ((f & 0x4) && sect_st[size_t(index)].align < 4)
        sect_st[size_t(index)].align = 4;
}

bool sect_is_text(int i) { return sect_hdr[size_t(i)].flags & 0x20; }
bool sect_is_bss(int i) { return sect_hdr[size_t(i)].flags & 0x80; }
bool sect_is_omitted(int i) {
    return (sect_hdr[size_t(i)].flags & 0x200) && sect_st[size_t(i)].size == 0;
}
bool sect_is_absolute(int i) { return sect_hdr[size_t(i)].flags & 0x4000; }
bool is_section_type(int type) { return type >= T_TEXT && type <= T_BSS; }

uint32_t sect_round_size(int, uint32_t size) { return round4(size); }

// The bss limit is the highest value that round4 can take without wrapping.
uint64_t sect_limit(int i) { return sect_is_bss(i) ? 0xFFFFFFFCu : kMaxSectionData; }

void sect_check_extent(uint64_t bytes, const Token *at) {
    // The sum is made in 64 bits so that a large count cannot wrap below the limit.
    if (uint64_t(sect_st[size_t(cur_section)].location) + bytes > sect_limit(cur_section)) {
        if (at)
            diag_at_token("data too large", at);
        diag_abort("data too large");
    }
}

// For a bss section g_pos stays where it was, so emit_bytes skips out_write there.
void out_place() {
    if (sect_is_bss(cur_section))
        return;
    size_t i = size_t(cur_section);
    g_pos = (i < g_base.size() ? g_base[i] : 0) + sect_st[i].location;
    if (!g_buf.empty() && g_pos >= g_buf.size() && !g_past_end_warned) {
        g_past_end_warned = true;
        diag_warning("Possible write past end of output buffer");
    }
}

// Bytes beyond the data area (a phase difference after the warning above)
// are dropped: nothing is written outside the area.
void out_write(const uint8_t *bytes, size_t n) {
    if (list_capturing && cur_section == list_capture_section) {
        // The listing capture stops at 256 bytes, while the output itself goes on.
        size_t room = list_capture.size() < 256 ? 256 - list_capture.size() : 0;
        list_capture.insert(list_capture.end(), bytes, bytes + std::min(n, room));
    }
    for (size_t k = 0; k < n; k++, g_pos++)
        if (g_pos < g_buf.size())
            g_buf[g_pos] = bytes[k];
}

void write_sections() {
    uint32_t start = uint32_t(obj_image.size());
    uint32_t offset = start, address = 0;
    size_t n = sect_hdr.size();
    g_base.assign(n, 0);
    uint32_t area = 0;
    for (size_t i = 0; i < n; i++) {
        SectHeader &h = sect_hdr[i];
        // Sections that are not absolute follow one another from address 0, bss included; absolute
        // ones keep their address and do not move the counter.
        if (!sect_is_absolute(int(i))) {
            h.paddr = h.vaddr = address;
            address += h.size;
        }
        if (!sect_is_bss(int(i))) {
            if (sect_is_omitted(int(i))) {
                h.data_offset = round4(offset);
                continue;
            }
            offset = round4(offset);
            h.data_offset = offset;
            g_base[i] = area;
            // With a start of 100 and sizes 5 and 8, the data offsets are 100 and 108 and the
            // bases 0 and 8. Rounding the area keeps each base a multiple of four.
            offset += h.size;
            area += round4(h.size);
        } else {
            h.data_offset = 0;
        }
    }
    g_buf.assign(area, 0);
    g_pos = 0;
    g_past_end_warned = false;
    file_pass();
    // Rounding gaps: text sections get the fill word, the others zero bytes.
    for (size_t i = 0; i < n; i++) {
        if (sect_is_bss(int(i)) || sect_is_omitted(int(i)))
            continue;
        // After the pass, location marks where the gap begins and the header size where it ends.
        uint32_t loc = sect_st[i].location, end = sect_hdr[i].size;
        for (uint32_t k = loc; k < end; k++) {
            size_t at = g_base[i] + k;
            uint32_t word = sect_is_text(int(i)) ? fill_word : 0;
            // The byte of the fill word follows from the offset in the section: a gap from 5 to 8
            // takes shifts 16, 8 and 0 in big-endian order.
            int shift = opt.big_endian ? 8 * (3 - int(k % 4)) : 8 * int(k % 4);
            if (at < g_buf.size())
                g_buf[at] = uint8_t(word >> shift);
        }
    }
    obj_image.insert(obj_image.end(), g_buf.begin(), g_buf.end());
    // The last section's data end without padding.
    if (offset > start && obj_image.size() > offset)
        obj_image.resize(offset);
    g_buf.clear();
    g_buf.shrink_to_fit();
}

} // namespace asycp
