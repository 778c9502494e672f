// kvnsim [-n steps] [-t] [-w] [-D<n>=<value>] object... : link the objects and run main;
//             -t traces each instruction, -w prints what each one writes.
// kvnsim -f : list the instruction forms the decoder knows, with the ones
//             that have semantics marked.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "sim.h"

using namespace kvnsim;

namespace {

// Wrong usage returns the same status as a file that cannot be loaded, 245.
int usage()
{
    std::fprintf(stderr, "usage: kvnsim [-n steps] [-t] [-w] [-D<n>=<value>] object...\n       kvnsim -f\n");
    return ST_LOAD;
}

// Handlers are -1 until the semantics are bound, so binding must come first or no form would get
// its star.
int list_forms()
{
    bind_semantics();
    for (const DecodeEntry& e : decode_table())
        std::printf("%c %-10s %-16s %2d %08X %08X\n", e.handler >= 0 ? '*' : ' ', e.mnemonic.c_str(),
                    e.shape.c_str(), e.width, e.mask, e.bits);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Program prog;
    uint64_t steps = 200000000;
    bool trace = false, writes = false;
    std::vector<std::pair<int, uint32_t>> init_d;
    int i = 1;
    // Options end at the first argument without a dash, so they must all precede the objects. -f
    // acts as soon as it is reached.
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (!std::strcmp(argv[i], "-f")) return list_forms();
        if (!std::strcmp(argv[i], "-t")) {
            trace = true;
        } else if (argv[i][1] == 'D' && std::strchr(argv[i], '=')) {
            // -D<n>=<value>: data register n holds value when main starts.
            char* end = nullptr;
            long r = std::strtol(argv[i] + 2, &end, 10);
            // The register number must run right up to the equals sign. -D4=0x10 gives register 4
            // the value 16, since base 0 accepts hexadecimal.
            if (end != std::strchr(argv[i], '=') || r < 0 || r > 15) return usage();
            init_d.push_back({static_cast<int>(r), static_cast<uint32_t>(std::strtoul(end + 1, nullptr, 0))});
        } else if (!std::strcmp(argv[i], "-w")) {
            writes = true;
        } else if (!std::strcmp(argv[i], "-n") && i + 1 < argc) {
            char* end = nullptr;
            steps = std::strtoull(argv[++i], &end, 10);
            // Refuses trailing characters after the number, and a limit of zero.
            if (!end || *end || steps == 0) return usage();
        } else {
            return usage();
        }
    }
    if (i == argc) return usage();
    for (; i < argc; ++i) {
        std::ifstream f(argv[i], std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "kvnsim: cannot open %s\n", argv[i]);
            return ST_LOAD;
        }
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        Module m;
        m.path = argv[i];
        std::string err;
        if (!read_module(bytes, m, err)) {
            std::fprintf(stderr, "kvnsim: %s: %s\n", argv[i], err.c_str());
            return ST_LOAD;
        }
        prog.modules.push_back(std::move(m));
    }
    std::string err;
    // Linking waits until every module is in place, because symbol identifies a module by its
    // position in the list.
    if (!prog.link(err)) {
        std::fprintf(stderr, "kvnsim: %s\n", err.c_str());
        return ST_LOAD;
    }
    Machine mach(prog);
    mach.step_limit = steps;
    mach.trace = trace;
    mach.show_writes = writes;
    // Applied in command-line order, so the last value given for a register wins.
    for (auto [r, v] : init_d) mach.d[r] = v;
    int status = mach.run(err);
    // Flushing first puts buffered output ahead of the message when both streams go to the same
    // place.
    std::fflush(stdout);
    if (!err.empty()) std::fprintf(stderr, "kvnsim: %s\n", err.c_str());
    return status;
}
