// The linked program and the machine that runs it.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "kvnsim.h"

namespace kvnsim {

std::string hex(uint32_t v);
// The library routines the simulator gives the program.
bool library_routine(const std::string& name);

struct Line {
    uint32_t addr;
    std::string file;
    uint32_t line;
};

struct Program {
    std::vector<Module> modules;
    std::vector<Region> regions;
    std::map<std::string, uint32_t> globals;
    std::vector<std::map<uint32_t, uint32_t>> pub_addr, local_addr;
    std::vector<std::string> host_names;    // stub k at HOST_BASE + 4k
    std::vector<Line> lines;
    uint32_t main_addr = 0;
    uint32_t small_base[4] = {0, 0, 0, 0};  // a0, a1, a8, a9

    bool link(std::string& err);
    bool eval(const Module& m, const Expr& e, int64_t& out, std::string& err) const;
    uint32_t symbol(const Module& m, char letter, uint32_t index, bool& ok) const;
    Region* region_at(uint32_t addr, uint32_t size);
    // " (\"file\" line n)" for an address the debug records cover, else "".
    std::string where(uint32_t addr) const;

private:
    Region* last_ = nullptr;
};

// Ends a run: the status and, for a trap, its message.
struct Stop {
    int status;
    std::string message;
};

struct Machine {
    Program& prog;
    uint32_t d[16] = {0};
    uint32_t a[16] = {0};
    uint32_t pc = 0;
    bool carry = false;
    uint64_t steps = 0, step_limit = 0;
    // Upper context saved by each call: d8-d15, a10-a15.
    struct Context {
        uint32_t d[8], a[6];
    };
    std::vector<Context> contexts;
    // Lower contexts saved by svlcx: d0-d7, a2-a7.
    struct Lower {
        uint32_t d[8], a[6];
    };
    std::vector<Lower> lowers;
    std::map<uint32_t, uint32_t> csr;
    // Signs the division steps give quotient and remainder at the end.
    bool div_neg_q = false, div_neg_r = false;
    uint32_t exit_stub = 0;     // main returns here
    int exit_code = 0;
    uint32_t insn_pc = 0;       // address of the instruction being run
    FILE* out = stdout;
    bool trace = false;
    bool show_writes = false;   // print every register and memory write
    uint32_t written = 0;       // registers the instruction wrote: d0-d15, a0-a15

    explicit Machine(Program& p) : prog(p) {}

    // Runs from main until it returns or the program ends; the exit status.
    int run(std::string& message);

    // Memory access; each traps (throws Stop) outside memory or misaligned.
    uint32_t load(uint32_t addr, int bytes, uint32_t align);
    void store(uint32_t addr, int bytes, uint32_t value, uint32_t align);
    uint8_t byte(uint32_t addr) { return static_cast<uint8_t>(load(addr, 1, 1)); }
    std::string cstring(uint32_t addr);
    [[noreturn]] void trap(int status, const std::string& what);

    void call(uint32_t target, uint32_t ret);
    void ret();
    void save_lower();
    void restore_lower();
    // A host routine or run-time helper bound to stub k; 0 when it returns
    // to its caller, else the address it continues at.
    uint32_t host(size_t k);
    // The fixed-point, packed-byte and circular-pointer routines of the
    // run-time library; false for any other name.
    bool dsp_helper(const std::string& name);
    bool called_host = false;   // the last instruction called a host stub
    // Values left in the registers that a call need not keep.
    void clobber_lower(int keep_d, int keep_a);
    // With show_writes: the registers that differ from od/oa or that the
    // mask says were written, then the end of the line.
    void show_changes(const uint32_t* od, const uint32_t* oa, uint32_t wrote);

    uint64_t e(int n) const { return static_cast<uint64_t>(d[n + 1]) << 32 | d[n]; }
    void set_e(int n, uint64_t v)
    {
        d[n] = static_cast<uint32_t>(v);
        d[n + 1] = static_cast<uint32_t>(v >> 32);
    }
};

// One instruction; false when the decoded form has no semantics here.
bool execute(Machine& m, const Decoded& in, uint32_t next);
// Gives every decoder entry the semantics of its mnemonic and shape.
void bind_semantics();

}  // namespace kvnsim
