// kvnsim: a test-only Korvane simulator.  It loads the objects that askvn
// writes, places and links them, and runs the program from main, decoding
// every instruction word through askvn's own instruction table.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kvnsim {

// ---------------------------------------------------------------- objects

// One expression of an object module, kept in its postfix form.
struct Term {
    enum Kind { NUM, VAR, OP } kind;
    int64_t value;       // NUM: the number; OP: the operator byte
    char letter;         // VAR: 'R', 'X', 'I', 'P', 'N', ...
    uint32_t index;      // VAR
};
using Expr = std::vector<Term>;

struct Section {
    std::string name;
    std::string letters;   // type letters as written (W, R, X, B, Z, Y3, J, C ...)
    uint32_t size = 0;
    uint32_t align = 1;
    uint32_t base = 0;     // address given by the layout
    bool code() const;
    bool cleared() const;
    bool near() const;
    int small_base() const;  // 0, 1, 8 or 9 for a small-data area, else -1
};

// One relocation: `size` bytes at `offset` of a section get the value of
// the expression, least significant byte first.
struct Reloc {
    uint32_t section, offset, size;
    Expr value;
};

struct LineEntry {
    std::string file;
    uint32_t line;
    Expr address;
};

struct Module {
    std::string path, name;
    std::map<uint32_t, Section> sections;               // by index
    std::map<uint32_t, std::string> externals;          // X index -> name
    std::map<uint32_t, std::string> publics;            // I index -> name
    std::map<uint32_t, Expr> public_values;             // I index -> value
    std::map<uint32_t, std::string> locals;             // N index -> name
    std::map<uint32_t, Expr> local_values;              // N index -> value
    struct Load {
        uint32_t section, offset;
        std::vector<uint8_t> bytes;   // already in memory order
    };
    std::vector<Load> loads;
    std::vector<Reloc> relocs;
    std::vector<LineEntry> lines;
};

// Reads one object module; false with a message in `error` when the bytes
// are not a module this reader understands.
bool read_module(const std::vector<uint8_t>& bytes, Module& m, std::string& error);

// ---------------------------------------------------------------- memory

struct Region {
    uint32_t base, size;
    std::vector<uint8_t> bytes;
    std::string name;
};

// Fixed layout of the simulated machine (our own choice of addresses).
enum : uint32_t {
    CODE_BASE = 0x80000000u,   // code sections, in link order
    HOST_BASE = 0x80100000u,   // one 4-byte stub per bound host routine
    FAR_BASE = 0x60000000u,    // far data, far bss
    NEAR_BASE = 0xD0000000u,   // near (18-bit absolute) data: first 16 KB of a segment
    SMALL_BASE = 0x40000000u,  // small-data areas a0, a1, a8, a9, 16 MB apart
    STACK_TOP = 0x70100000u,   // the stack grows down from here
    STACK_SIZE = 0x00100000u,
};

// ---------------------------------------------------------------- traps

enum Status : int {
    ST_ABORT = 134,
    ST_BAD_INSN = 240,
    ST_MISALIGNED = 241,
    ST_OUTSIDE = 242,
    ST_STEPS = 243,
    ST_UNKNOWN_HELPER = 244,
    ST_LOAD = 245,
    ST_HOST = 246,
    ST_EXIT = 1000,   // internal: exit() was called
};

// ---------------------------------------------------------------- decoder

// One operand of a decoded instruction, in the order the syntax lists it.
struct OperandField {
    char kind;                     // 'd' 'a' 'e' 'p' register, 'i' number, 't' call target
    bool is_signed = false;
    bool ones = false;             // a backward-only displacement: every bit above is 1
    bool pcrel = false;
    bool negate = false;
    std::vector<int8_t> bits;      // instruction bit of each value bit, -1 = none
};

struct DecodeEntry {
    std::string mnemonic;   // lower case, width digits removed ("ld.w")
    std::string shape;      // operand syntax with D A E P I T for the operands
    int width;              // 16 or 32
    uint32_t mask, bits;
    std::vector<OperandField> operands;
    int handler = -1;       // index into the semantics table, -1 = none
};

struct Decoded {
    const DecodeEntry* entry = nullptr;
    uint32_t word = 0;
    int64_t ops[6] = {0, 0, 0, 0, 0, 0};
    int nops = 0;
};

const std::vector<DecodeEntry>& decode_table();
bool decode(uint32_t word, uint32_t pc, Decoded& out);

}  // namespace kvnsim
