// Object file and ELF writer: the object's name, relocation records, the
// object symbol list, and the relocatable ELF file with its section headers,
// relocation sections, symbol table and string table.
#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "asycp.h"

namespace asycp {

// One flag per section, set in pass 1 when a value there may need a relocation. elf_prepare()
// counts the relocation sections from it, so pass 2 cannot add one.
std::vector<bool> reloc_mask;
std::vector<uint8_t> obj_image;

namespace {

// section_ref holds -1 - section, so section 0 becomes -1 and section 2 becomes -3. Zero is left
// to mean "no section", and then symbol names the target.
struct Reloc {
    uint32_t offset;
    int32_t section_ref;
    uint32_t type;
    int32_t addend;
    uint8_t size_code;
    SymEntry *symbol;
};

// index is the position in g_syms plus one, because entry 0 of an ELF symbol table is the null
// symbol. Entries must therefore stay in the order they were made.
struct ElfSym {
    std::string name;
    uint8_t info = 0;
    int32_t shndx = 0;
    uint32_t index = 0;
    uint32_t flags = 0;
    uint32_t value = 0;
};

// rec_name_off and rec_flags hold a name and flags given explicitly. Offset 0 means none was
// given, which works because offset 0 of the string table is its leading NUL.
struct SecMap {
    uint32_t elf_index = 0;
    uint32_t name_off = 0;
    uint32_t sym_index = 0;
    uint32_t rel_name_off = 0;
    uint32_t rel_offset = 0, rel_size = 0;
    uint32_t rec_name_off = 0, rec_flags = 0;
    std::vector<Reloc> relocs;
};

std::vector<SecMap> g_map;
std::vector<uint32_t> g_reloc_hint;  // relocations requested per section in the last pass
std::vector<ElfSym> g_syms;
// Holds positions, not pointers, since g_syms may move when it grows. For the same reason a
// pointer from sym_new() or sym_get() must be used before the next entry is made.
std::unordered_map<std::string, size_t> g_sym_by_name;  // first non-special entry
std::string g_strtab;
bool g_rela = true;
uint32_t g_B = 0, g_A = 0, g_symtab_info = 0;

// Without the NUL the next string runs on from this one, so two names can share their tail:
// ".rela" added at 9 and then ".text" at 14 make ".rela.text" readable at 9 and ".text" at 14.
uint32_t str_add(const std::string &s, bool nul) {
    uint32_t off = uint32_t(g_strtab.size());
    g_strtab += s;
    if (nul)
        g_strtab.push_back('\0');
    return off;
}

// Special entries (the file and the sections) stay out of the name map, so a source symbol spelled
// like a section gets an entry of its own.
ElfSym *sym_new(const std::string &name, bool special) {
    ElfSym e;
    e.name = name;
    e.index = uint32_t(g_syms.size() + 1);
    e.flags = special ? 0x1 : 0;
    g_syms.push_back(e);
    if (!special)
        g_sym_by_name.emplace(name, g_syms.size() - 1);
    return &g_syms.back();
}

ElfSym *esym_find(const std::string &name) {
    auto it = g_sym_by_name.find(name);
    return it == g_sym_by_name.end() ? nullptr : &g_syms[it->second];
}

ElfSym *sym_get(SymEntry *s) {
    ElfSym *e = esym_find(s->name);
    return e ? e : sym_new(s->name, false);
}

// The put functions write through this pointer. write_elf() turns it to a separate buffer for the
// headers and must turn it back.
std::vector<uint8_t> *g_out = &obj_image;

void put8(uint8_t v) { g_out->push_back(v); }
void put16(uint32_t v) {
    if (opt.big_endian) {
        put8(uint8_t(v >> 8));
        put8(uint8_t(v));
    } else {
        put8(uint8_t(v));
        put8(uint8_t(v >> 8));
    }
}
void put32(uint32_t v) {
    if (opt.big_endian) {
        put16(v >> 16);
        put16(v & 0xFFFF);
    } else {
        put16(v & 0xFFFF);
        put16(v >> 16);
    }
}

// The symbol-type check before a symbol becomes global or weak.
bool linkage_type_ok(SymEntry *s) {
    // A symbol that passed once is not checked again, even if its type changes later.
    if (s->linkage_checked)
        return true;
    int t = s->val.type;
    if (t == T_CONST || t == T_TEXT || t == T_DATA || t == T_BSS || t == T_UNDEF) {
        s->linkage_checked = true;
        return true;
    }
    std::printf("c_defsy(): mx symbol %s has mode 0x%x\n", s->name, unsigned(t));
    diag_abort("can't set coff symbol scnum");
}

uint32_t elf_reloc_type(uint32_t internal) {
    switch (internal) {
    case 6: return 2;
    case 148: return 25;
    case 149: return 26;
    case 266: return 27;
    case 267: return 28;
    case 268: return 29;
    default: panic("relsecs: unsupported relocation type");
    }
}

void write_section_header(uint32_t name, uint32_t type, uint32_t flags, uint32_t addr,
                          uint32_t offset, uint32_t size, uint32_t link, uint32_t info,
                          uint32_t align, uint32_t entsize) {
    put32(name);
    put32(type);
    put32(flags);
    put32(addr);
    put32(offset);
    put32(size);
    put32(link);
    put32(info);
    put32(align);
    put32(entsize);
}

} // namespace

// Zeroes the counts but keeps the vector's size. file_pass() calls it at the start of a pass, so
// elf_prepare() sees the requests of the last pass 1 sub-pass alone.
void reloc_hint_reset() { g_reloc_hint.assign(g_reloc_hint.size(), 0); }

void elf_reset() {
    g_map.clear();
    g_syms.clear();
    g_sym_by_name.clear();
    g_strtab.clear();
}

void elf_sym_global(SymEntry *s) {
    if (linkage_type_ok(s))
        sym_get(s);
}

void elf_sym_weak(SymEntry *s) {
    if (linkage_type_ok(s))
        sym_get(s)->flags |= 0x20;
}

void elf_sym_common(SymEntry *s, bool small, uint32_t align) {
    ElfSym *e = sym_get(s);
    e->flags |= 0x2;
    if (small)
        e->flags |= 0x4;
    // In a relocatable ELF file the value of a common symbol is its alignment. Zero leaves the
    // choice to write_elf().
    e->value = align;
}

void elf_sym_local(SymEntry *s) {
    // A name already in the list keeps its binding; just a new one is made local.
    if (!esym_find(s->name))
        sym_new(s->name, false)->flags |= 0x10;
}

void elf_section_name(int index, const char *name, uint32_t flags) {
    // g_map gets its entries in elf_prepare(), so a call that finds no entry for the section is
    // ignored. The first name recorded for a section stays.
    if (size_t(index) >= g_map.size())
        return;
    SecMap &m = g_map[size_t(index)];
    if (m.rec_name_off == 0) {
        m.rec_name_off = str_add(name, true);
        m.rec_flags = flags;
    }
}


// Returns 1 when a record was made, which word_value() uses with opt.rel to leave the addend in
// the data. Call it before the location moves past the item, because the record's offset is taken
// from the current location.
int add_relocation(uint32_t offset, const ExprValue &v, int size, int type) {
    size_t cur = size_t(cur_section);
    if (g_reloc_hint.size() <= cur)
        g_reloc_hint.resize(cur + 1, 0);
    g_reloc_hint[cur]++;
    if (pass == 1) {
        // An undefined value counts too, since it may turn out to need a relocation. A flag set
        // without need costs an empty relocation section; a missing one stops pass 2.
        if (is_section_type(v.type) || v.rel != R_ABS || v.type == T_UNDEF)
            reloc_mask[cur] = true;
        return 0;
    }
    if (pass != 2 || v.rel == R_ABS)
        return 0;
    Reloc r{};
    r.type = uint32_t(type);
    r.addend = int32_t(v.w0);
    r.offset = sect_st[cur].location + offset;
    r.size_code = size == 1 ? 0 : size == 2 ? 1 : size == 4 ? 2 : size == 8 ? 3 : 0;
    if (is_section_type(v.type)) {
        r.section_ref = -1 - v.sect;
    } else if (v.rel == R_SECT) {
        r.section_ref = -1 - v.rsect;
    } else if (v.rel == R_EXT) {
        if (!v.vsym)
            diag_abort("undefined symbol used");
        r.symbol = v.vsym;
    }
    if (!reloc_mask[cur])
        diag_abort("phase error [relocation]");
    g_map[cur].relocs.push_back(r);
    return 1;
}

// Runs between the passes: it needs the final sizes and flags of pass 1, and pass 2 needs the
// cleared tables. bss_sizes must have an element per section; it receives the unrounded ends,
// which the driver compares with the locations after pass 2.
void elf_prepare(std::vector<uint32_t> &bss_sizes) {
    elf_reset();
    g_rela = !opt.rel;
    size_t n = sect_hdr.size();
    g_map.assign(n, SecMap{});
    for (size_t i = 0; i < n && i < g_reloc_hint.size(); i++)
        g_map[i].relocs.reserve(g_reloc_hint[i]);
    g_B = g_A = 0;
    for (size_t i = 0; i < n; i++) {
        if (sect_is_bss(int(i)))
            bss_sizes[i] = sect_st[i].end;
        sect_hdr[i].size = sect_st[i].size;
        if (sect_is_omitted(int(i)))
            continue;
        // Counts before use because section header 0 is the null header, so the first section kept
        // gets index 1.
        g_map[i].elf_index = ++g_B;
        if (reloc_mask[i])
            g_A++;
    }
    // String table and symbol list.
    g_strtab.assign(1, '\0');
    // Must be the first string added: write_elf() gives the string table's own header the name
    // offset 1.
    str_add(".strtab", true);
    std::string file = !opt.source_name.empty() ? opt.source_name : sources.back();
    ElfSym *f = sym_new(file, true);
    f->info = 4;
    // Cut to 16 bits, -15 becomes 0xFFF1, the ELF index for absolute symbols.
    f->shndx = -15;
    for (size_t i = 0; i < n; i++) {
        if (sect_is_omitted(int(i)))
            continue;
        if (reloc_mask[i])
            g_map[i].rel_name_off = str_add(g_rela ? ".rela" : ".rel", false);
        g_map[i].name_off = str_add(sect_hdr[i].name, true);
        ElfSym *s = sym_new(sect_hdr[i].name, true);
        s->info = 3;
        s->shndx = int32_t(g_map[i].elf_index);
        g_map[i].sym_index = s->index;
    }
    // Index of the first entry after the file and section symbols, counting the null symbol: with
    // three sections, 1 + 3 entries give 5.
    g_symtab_info = uint32_t(g_syms.size() + 1);
}

void write_elf() {
    size_t n = sect_hdr.size();
    // The three extra headers are the null header, the symbol table and the string table. With
    // three sections and one relocation section there are 7 headers, the symbol table at 5 and the
    // string table at 6.
    uint32_t shnum = g_A + g_B + 3;
    size_t estimate = 52 + 40 * size_t(shnum) + g_strtab.size() + 16 * (g_syms.size() + 1);
    // Only contents that go into the file count: a bss section of nearly
    // 4 GiB reserved its size in memory and made the run slow and large.
    for (size_t i = 0; i < n; i++)
        estimate += (sect_is_bss(int(i)) || sect_is_omitted(int(i)) ? 0 : size_t(sect_hdr[i].size)) + 4 +
                    12 * g_map[i].relocs.size();
    obj_image.clear();
    obj_image.reserve(estimate + 4096);
    // Room for the ELF header (52 bytes) and the section headers (40 each), filled at the end when
    // offsets and sizes are known. From here the size of obj_image is the file offset of the next
    // byte.
    obj_image.assign(52 + 40 * size_t(shnum), 0);
    // Must come before the loops below, which read the relocations recorded during pass 2.
    write_sections();
    // Relocation sections.
    for (size_t i = 0; i < n; i++) {
        if (sect_is_omitted(int(i)) || !reloc_mask[i])
            continue;
        while (obj_image.size() % 4)
            put8(0);
        SecMap &m = g_map[i];
        m.rel_offset = uint32_t(obj_image.size());
        for (const Reloc &r : m.relocs) {
            uint32_t symidx = 0;
            if (r.section_ref != 0) {
                size_t target = size_t(-1 - r.section_ref);
                symidx = target < g_map.size() ? g_map[target].sym_index : 0;
            } else if (r.symbol) {
                // May add a symbol to the list, so relocations are written before the symbol
                // table.
                symidx = sym_get(r.symbol)->index;
            }
            put32(r.offset);
            // The symbol index sits above an 8-bit type: symbol 5 with internal type 6 gives
            // 0x502.
            put32((symidx << 8) | elf_reloc_type(r.type));
            if (g_rela)
                put32(uint32_t(r.addend));
        }
        m.rel_size = uint32_t(obj_image.size()) - m.rel_offset;
    }
    // Symbol table.
    uint32_t symtab_name = str_add(".symtab", true);
    uint32_t symtab_off = uint32_t(obj_image.size());
    for (int k = 0; k < 16; k++)
        put8(0);
    for (const ElfSym &e : g_syms) {
        uint32_t name = str_add(e.name, true);
        uint32_t value = 0, size = 0;
        uint8_t info;
        uint32_t shndx;
        if (e.flags & 0x1) {
            info = e.info;
            shndx = uint32_t(e.shndx) & 0xFFFF;
        } else {
            // Looked up now rather than when the symbol was declared, so the entry carries the
            // value it has at the end of pass 2.
            SymEntry *s = asycp::sym_find(e.name.c_str(), 0xFFFFFF7Fu);
            ExprValue v = s ? s->val : ExprValue{};
            // Local wins over weak, and a symbol with neither flag is global.
            uint8_t bind = (e.flags & 0x10) ? 0 : (e.flags & 0x20) ? 2 : 1;
            size = v.w1;
            if (v.type == T_UNDEF && (e.flags & 0x2)) {
                uint32_t sv = v.w0;
                // With opt.sde and no alignment of its own, a common symbol is aligned to its
                // size, except that size 2 gives 4; size 8 gives 8.
                if (opt.sde && sv == 0)
                    sv = size == 2 ? 4 : size;
                info = uint8_t(bind << 4 | 1);
                shndx = (e.flags & 0x8) ? 0xFF01 : (e.flags & 0x4) ? 0xFF00 : 0xFFF2;
                value = e.value ? e.value : sv;
            } else if (v.type == T_UNDEF) {
                info = uint8_t(bind << 4);
                shndx = 0;
                value = v.w0;
            } else if (v.type == T_CONST) {
                info = uint8_t(bind << 4 | 1);
                shndx = 0xFFF1;
                value = v.w0;
            } else {
                size_t sec = size_t(v.sect);
                bool text = sec < n && sect_is_text(int(sec));
                uint8_t type;
                // With opt.e0 a text symbol is a function unless its symtype is 2. Otherwise it
                // needs symtype 1, and a symbol with neither 1 nor 2 has no type.
                if (opt.e0)
                    type = (text && s->symtype != 2) ? 2 : 1;
                else
                    type = (text && s->symtype == 1) ? 2 : s->symtype == 2 ? 1 : 0;
                info = uint8_t(bind << 4 | type);
                shndx = sec < n ? g_map[sec].elf_index : 0;
                value = v.w0;
            }
        }
        put32(name);
        put32(value);
        put32(size);
        put8(info);
        put8(0);
        put16(shndx);
    }
    uint32_t symtab_size = uint32_t(obj_image.size()) - symtab_off;
    uint32_t strtab_off = uint32_t(obj_image.size());
    // Written after the last str_add(), since a string added later would be missing from the file.
    for (char c : g_strtab)
        put8(uint8_t(c));
    // ELF header and section headers at the start.
    std::vector<uint8_t> head;
    head.reserve(52 + 40 * size_t(shnum));
    g_out = &head;
    const uint8_t ident[16] = {0x7F, 'E', 'L', 'F', 1, uint8_t(opt.big_endian ? 2 : 1), 1, 0,
                               0, 0, 0, 0, 0, 0, 0, 0};
    for (uint8_t b : ident)
        put8(b);
    put16(1);
    put16(44);
    put32(1);
    put32(0);
    put32(0);
    put32(52);
    put32(elf_flags);
    put16(52);
    put16(0);
    put16(0);
    put16(40);
    put16(shnum);
    put16(g_A + g_B + 2);
    write_section_header(0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (size_t i = 0; i < n; i++) {
        if (sect_is_omitted(int(i)))
            continue;
        const SectHeader &h = sect_hdr[i];
        const SecMap &m = g_map[i];
        // An explicitly recorded name replaces the section's own, and its flags then decide the
        // header's type and flags instead of the class bits.
        uint32_t name = m.rec_name_off ? m.rec_name_off : m.name_off;
        uint32_t type, flags;
        if (m.rec_name_off) {
            bool nobits = m.rec_flags & 0x800;
            type = nobits ? 8 : 1;
            flags = nobits ? 0x3 : m.rec_flags;
        } else {
            uint32_t cls = h.flags & 0xE0;
            type = cls == 0x80 ? 8 : 1;
            flags = cls == 0x20 ? 0x6 : cls == 0x40 ? 0x3 : cls == 0x80 ? 0x3 : 0;
        }
        // A bss section holds no contents in the file, whatever its name said.
        if (sect_is_bss(int(i)) && type != 8) {
            type = 8;
            flags = 0x3;
        }
        uint32_t addr = 0;
        if (sect_is_absolute(int(i))) {
            flags |= 0x400;
            addr = h.vaddr;
        }
        // Zero means no alignment was set and is written as 1.
        uint32_t align = sect_st[i].align ? sect_st[i].align : 1;
        write_section_header(name, type, flags, addr, sect_is_bss(int(i)) ? 0 : h.data_offset,
                             h.size, 0, 0, align, 0);
    }
    // Must skip the same sections, in the same order, as the count in elf_prepare(), or the symbol
    // and string table indexes would be off. Each header links to the symbol table and names in
    // its info field the section it relocates.
    for (size_t i = 0; i < n; i++) {
        if (sect_is_omitted(int(i)) || !reloc_mask[i])
            continue;
        const SecMap &m = g_map[i];
        write_section_header(m.rel_name_off, g_rela ? 4 : 9, 0, 0, m.rel_offset, m.rel_size,
                             g_A + g_B + 1, m.elf_index, 4, g_rela ? 12 : 8);
    }
    write_section_header(symtab_name, 2, 0, 0, symtab_off, symtab_size, g_A + g_B + 2,
                         g_symtab_info, 4, 16);
    write_section_header(1, 3, 0, 0, strtab_off, uint32_t(g_strtab.size()), 0, 0, 1, 1);
    g_out = &obj_image;
    std::memcpy(obj_image.data(), head.data(), std::min(head.size(), obj_image.size()));
    elf_reset();
}

} // namespace asycp
