// Helpers of the asycp unit tests: run the built assembler on a source text
// in a scratch folder, and read its ELF object with a reader of our own.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace asycp_test {

// status keeps its initial -1 when the child was ended by a signal. 126 means the child could not
// set up its folder or its output files, and 127 that execv failed.
struct RunResult {
    int status = -1;
    std::string out, err;
    std::vector<uint8_t> object;  // empty when no object was written
};

// A file that cannot be opened gives an empty string and no error, so a caller sees a missing file
// and an empty one alike.
inline std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::string scratch_dir() {
    // mkdtemp writes the unique name over the X characters, so this must be a writable array. The
    // return value copies it into a std::string before the array goes away.
    char tmpl[] = "/tmp/asycp-test-XXXXXX";
    const char *d = mkdtemp(tmpl);
    return d ? d : "/tmp";
}

// Assembles `source` as t.s with the extra options; the object is t.o.
inline RunResult assemble(const std::string &source, const std::vector<std::string> &opts = {}) {
    RunResult r;
    const char *bin = std::getenv("KVN_BIN_DIR");
    std::string exe = std::string(bin ? bin : "bin") + "/asycp";
    std::string dir = scratch_dir();
    {
        // The enclosing block closes the stream, which flushes the source to disk before the child
        // can read it.
        std::ofstream f(dir + "/t.s", std::ios::binary);
        f << source;
    }
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0)
            _exit(126);
        if (!freopen("out.txt", "w", stdout) || !freopen("err.txt", "w", stderr))
            _exit(126);
        // The pointers borrow from exe and opts, which stay alive until execv replaces the
        // process. execv needs the closing null pointer.
        std::vector<char *> argv;
        argv.push_back(const_cast<char *>(exe.c_str()));
        for (const std::string &o : opts)
            argv.push_back(const_cast<char *>(o.c_str()));
        argv.push_back(const_cast<char *>("t.s"));
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers that the
        // child inherited from the test program.
        _exit(127);
    }
    int st = 0;
    waitpid(pid, &st, 0);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = slurp(dir + "/out.txt");
    r.err = slurp(dir + "/err.txt");
    // The object must be read before the folder is removed below.
    std::string obj = slurp(dir + "/t.o");
    r.object.assign(obj.begin(), obj.end());
    std::string cleanup = "rm -rf '" + dir + "'";
    if (std::system(cleanup.c_str()) != 0) {
    }
    return r;
}

// The constructor of Elf fills this by position, so the order of the fields matters.
struct Section {
    std::string name;
    uint32_t type, flags, addr, offset, size, link, info, align, entsize;
    std::vector<uint8_t> data;
};
struct Symbol {
    std::string name;
    uint32_t value, size;
    uint8_t info;
    uint16_t shndx;
};
struct Reloc {
    uint32_t offset, sym, type;
    int32_t addend;
};

// A small ELF32 reader, independent of the assembler's writer.
struct Elf {
    bool big = false;
    std::vector<uint8_t> bytes;
    uint16_t machine = 0, shnum = 0, shstrndx = 0;
    uint32_t flags = 0;
    std::vector<Section> sections;

    // A read past the end gives 0 instead of failing, so a truncated object shows up as wrong
    // values in the checks.
    uint32_t u32(size_t at) const {
        if (at + 4 > bytes.size())
            return 0;
        const uint8_t *p = &bytes[at];
        return big ? (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3])
                   : (uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
    }
    uint16_t u16(size_t at) const {
        if (at + 2 > bytes.size())
            return 0;
        const uint8_t *p = &bytes[at];
        return big ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]);
    }
    std::string str(uint32_t strtab_index, uint32_t off) const {
        const Section &s = sections.at(strtab_index);
        std::string r;
        for (uint32_t i = off; i < s.data.size() && s.data[i]; i++)
            r.push_back(char(s.data[i]));
        return r;
    }
    explicit Elf(const std::vector<uint8_t> &b) : bytes(b) {
        // An ELF32 header takes 52 bytes. Anything shorter, such as the empty object of a failed
        // run, leaves the section list empty.
        if (bytes.size() < 52)
            return;
        // The byte order must be known before the first u16 or u32 call, as both depend on it.
        big = bytes[5] == 2;
        machine = u16(18);
        flags = u32(36);
        uint32_t shoff = u32(32);
        shnum = u16(48);
        shstrndx = u16(50);
        for (uint16_t i = 0; i < shnum; i++) {
            size_t h = shoff + 40u * i;
            Section s{"", u32(h + 4), u32(h + 8), u32(h + 12), u32(h + 16), u32(h + 20),
                      u32(h + 24), u32(h + 28), u32(h + 32), u32(h + 36), {}};
            // Type 8 (NOBITS) has a size but no bytes in the file, and type 0 is the null entry;
            // both keep empty data.
            if (s.type != 8 && s.type != 0 && s.offset + s.size <= bytes.size())
                s.data.assign(bytes.begin() + s.offset, bytes.begin() + s.offset + s.size);
            // The string table may come later in the list, so the name offset is parked here as
            // decimal text, for example "17", and turned into the name by the second loop.
            s.name = std::to_string(u32(h));  // resolved below
            sections.push_back(s);
        }
        for (uint16_t i = 0; i < shnum; i++)
            sections[i].name = str(shstrndx, uint32_t(std::stoul(sections[i].name)));
    }
    // The pointer leads into sections and is valid only while this Elf lives.
    const Section *section(const std::string &name) const {
        for (const Section &s : sections)
            if (s.name == name)
                return &s;
        return nullptr;
    }
    std::vector<Symbol> symbols() const {
        std::vector<Symbol> r;
        for (const Section &s : sections) {
            if (s.type != 2)
                continue;
            // Symbol entries are 16 bytes long, and the link field of the table gives the section
            // that holds their names.
            for (size_t at = s.offset; at + 16 <= s.offset + s.size; at += 16)
                r.push_back({str(s.link, u32(at)), u32(at + 4), u32(at + 8), bytes[at + 12],
                             u16(at + 14)});
        }
        return r;
    }
    std::vector<Reloc> relocs(const std::string &name) const {
        std::vector<Reloc> r;
        const Section *s = section(name);
        if (!s)
            return r;
        // Type 4 (RELA) entries carry an addend and take 12 bytes; the others are read as 8-byte
        // entries with addend 0.
        uint32_t ent = s->type == 4 ? 12 : 8;
        for (size_t at = s->offset; at + ent <= s->offset + s->size; at += ent)
            r.push_back({u32(at), u32(at + 4) >> 8, u32(at + 4) & 0xFF,
                         ent == 12 ? int32_t(u32(at + 8)) : 0});
        return r;
    }
};

} // namespace asycp_test
