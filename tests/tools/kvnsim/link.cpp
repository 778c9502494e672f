// Places the sections of all modules at the simulator's addresses, binds
// names between modules and to the host routines, and applies relocations.
#include <algorithm>

#include "sim.h"

namespace kvnsim {

namespace {

// Rounds v up to the next multiple of a by division, so a need not be a power of two:
// align_up(0x80000005, 4) adds 3 and cuts back to 0x80000008. An alignment of 0 or 1 returns v
// unchanged, which also keeps zero out of the division.
uint64_t align_up(uint64_t v, uint64_t a)
{
    if (a < 2) return v;
    return (v + a - 1) / a * a;
}

struct Env {
    const Module& m;
    const Program& prog;
    uint32_t pc;   // value of P (the place being relocated)
};

}  // namespace

// Finds the region that holds the whole range, or null. An address below a region's base wraps to
// a huge unsigned difference and fails the first comparison, and an empty region matches nothing.
// last_ remembers the previous hit as an address into regions, so the list must not grow once
// lookups begin; link adds its last region before its first call here.
Region* Program::region_at(uint32_t addr, uint32_t size)
{
    if (last_ && addr - last_->base < last_->size && addr - last_->base + size <= last_->size)
        return last_;
    for (Region& r : regions)
        if (addr - r.base < r.size && addr - r.base + size <= r.size) return last_ = &r;
    return nullptr;
}

uint32_t Program::symbol(const Module& m, char letter, uint32_t index, bool& ok) const
{
    size_t mi = static_cast<size_t>(&m - modules.data());
    switch (letter) {
    case 'R': {
        auto s = m.sections.find(index);
        if (s != m.sections.end()) return s->second.base;
        break;
    }
    case 'X': {
        auto x = m.externals.find(index);
        if (x == m.externals.end()) break;
        auto g = globals.find(x->second);
        if (g != globals.end()) return g->second;
        break;
    }
    case 'I': case 'N': {
        auto& vals = letter == 'I' ? pub_addr[mi] : local_addr[mi];
        auto v = vals.find(index);
        if (v != vals.end()) return v->second;
        break;
    }
    default: break;
    }
    ok = false;
    return 0;
}

// Runs the postfix terms on a stack of 64-bit values. With R1 placed at 0x60000010, the terms R1,
// 8, 0xA5 push the base, push 8 and replace both with 0x60000018. Addresses enter zero-extended,
// so they compare as non-negative numbers. out is written only on success.
bool Program::eval(const Module& m, const Expr& e, int64_t& out, std::string& err) const
{
    std::vector<int64_t> st;
    auto pop = [&](int64_t& v) {
        if (st.empty()) return false;
        v = st.back();
        st.pop_back();
        return true;
    };
    for (const Term& t : e) {
        if (t.kind == Term::NUM) {
            st.push_back(t.value);
            continue;
        }
        if (t.kind == Term::VAR) {
            bool ok = true;
            uint32_t v = symbol(m, t.letter, t.index, ok);
            if (!ok) {
                std::string name = std::string(1, t.letter) + std::to_string(t.index);
                if (t.letter == 'X' && m.externals.count(t.index)) name = m.externals.at(t.index);
                err = "undefined " + name;
                return false;
            }
            st.push_back(v);
            continue;
        }
        int64_t a = 0, b = 0, c = 0;
        int op = static_cast<int>(t.value);
        switch (op) {
        case 0xA2: case 0xA3: case 0xA4:
            if (!pop(a)) goto under;
            {
                // Negating through unsigned arithmetic wraps for the most negative value, where
                // signed negation would be undefined.
                uint64_t neg = 0 - static_cast<uint64_t>(a);
                st.push_back(op == 0xA2 ? (a < 0 ? static_cast<int64_t>(neg) : a) : op == 0xA3 ? static_cast<int64_t>(neg) : ~a);
            }
            continue;
        case 0xB6: case 0xB7: continue;    // @IF and @ELSE mark their values
        case 0x93:
            if (st.empty()) goto under;
            st.push_back(st.back());
            continue;
        case 0x94:
            // Swaps the two top values: a stack ending 1, 2 ends 2, 1.
            if (!pop(b) || !pop(a)) goto under;
            st.push_back(b);
            st.push_back(a);
            continue;
        case 0xB5:   // @ERR(value, condition, message)
            if (!pop(c) || !pop(b) || !pop(a)) goto under;
            // A nonzero condition makes the whole evaluation fail, with c only named in the
            // message. Otherwise the checked value alone stays on the stack.
            if (b) {
                err = "value out of range (check " + std::to_string(c) + ")";
                return false;
            }
            st.push_back(a);
            continue;
        case 0xB8:   // @END(condition, then, else)
            if (!pop(c) || !pop(b) || !pop(a)) goto under;
            // Both alternatives were already computed when the choice is made, so a failed check
            // or a division by zero in the one not chosen still fails the expression.
            st.push_back(a ? b : c);
            continue;
        default: break;
        }
        // The right operand lies on top and is popped first: 10, 3, 0xA6 gives 10 - 3 = 7.
        if (!pop(b) || !pop(a)) goto under;
        switch (op) {
        // C++ leaves shifts by a negative count or by 64 and more undefined, so both shift
        // operators give 0 for them, even when a is negative.
        case 0x90: st.push_back(b < 0 || b >= 64 ? 0 : static_cast<int64_t>(static_cast<uint64_t>(a) << b)); break;
        case 0x91: st.push_back(b < 0 || b >= 64 ? 0 : a >> b); break;
        case 0xA5: st.push_back(static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b))); break;
        case 0xA6: st.push_back(static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b))); break;
        case 0xA7: case 0xAB:
            if (b == 0) {
                err = "division by zero";
                return false;
            }
            // The most negative value divided by -1 overflows in C++, so this divisor is handled
            // apart: the quotient is a wrapped negation and the remainder is 0.
            if (b == -1) st.push_back(op == 0xA7 ? static_cast<int64_t>(0 - static_cast<uint64_t>(a)) : 0);
            else st.push_back(op == 0xA7 ? a / b : a % b);
            break;
        case 0xA8: st.push_back(static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b))); break;
        case 0xA9: st.push_back(std::max(a, b)); break;
        case 0xAA: st.push_back(std::min(a, b)); break;
        case 0xAC: st.push_back(a < b); break;
        case 0xAD: st.push_back(a > b); break;
        case 0xAE: st.push_back(a == b); break;
        case 0xAF: st.push_back(a != b); break;
        case 0xB0: st.push_back(a & b); break;
        case 0xB1: st.push_back(a | b); break;
        case 0xB2: st.push_back(a ^ b); break;
        default:
            err = "unknown operator " + std::to_string(op);
            return false;
        }
    }
    // A complete expression leaves exactly one value, so an empty one is refused as malformed too.
    if (st.size() != 1) goto under;
    out = st[0];
    return true;
under:
    err = "malformed expression";
    return false;
}

// Works in phases that build on each other: section bases first, since symbol values are computed
// from them, then public names, then stubs for the externals still unbound, and last the bytes and
// relocations, which need every address. A failure returns at once and leaves the program partly
// filled.
bool Program::link(std::string& err)
{
    // ---- layout
    uint64_t code = CODE_BASE, far = FAR_BASE, near = NEAR_BASE;
    // Near data fills these 16 KB windows in turn. A full window is left for good: later sections
    // are not fitted into its remaining gap.
    static const uint32_t near_windows[] = {0xD0000000u, 0xC0000000u, 0xB0000000u, 0xA0000000u, 0x90000000u};
    size_t window = 0;
    uint64_t small[4] = {SMALL_BASE, SMALL_BASE + 0x1000000, SMALL_BASE + 0x2000000, SMALL_BASE + 0x3000000};
    static const int small_regs[4] = {0, 1, 8, 9};
    for (Module& m : modules)
        for (auto& [i, s] : m.sections) {
            // Sizes and alignments far beyond any test program are refused
            // before they are added up.
            if (s.size > 0x1000000 || s.align > 0x10000) {
                err = m.path + ": section " + s.name + " is too large or too strictly aligned";
                return false;
            }
            // Instructions are 16 or 32 bits wide, so code sections start on an even address even
            // if the module asks for less.
            uint32_t a = std::max<uint32_t>(s.align, s.code() ? 2 : 1);
            int sb = s.small_base();
            // The order of the tests decides: a code section stays code even if its name ends like
            // a small-data one, and whatever matches none of the first three goes to far data.
            if (s.code()) {
                code = align_up(code, a);
                s.base = static_cast<uint32_t>(code);
                code += s.size;
            } else if (sb >= 0) {
                // Turns the register number into a slot of small, for example 8 into 2. small_base
                // returns only numbers found in small_regs, so k stays within 0 to 3.
                int k = static_cast<int>(std::find(small_regs, small_regs + 4, sb) - small_regs);
                small[k] = align_up(small[k], a);
                s.base = static_cast<uint32_t>(small[k]);
                small[k] += s.size;
            } else if (s.near()) {
                near = align_up(near, a);
                // A section is never split across windows. With near at 0xD0003F00 and a size of
                // 0x200 the end would be 0x4100 into the window, so the section moves to
                // 0xC0000000. Window bases are multiples of 0x10000000, so power-of-two alignments
                // up to the accepted limit still hold there. A section above 16 KB runs through
                // all windows and ends in the error.
                while (near + s.size - near_windows[window] > 0x4000) {
                    if (++window == std::size(near_windows)) {
                        err = "near data does not fit in " + std::to_string(std::size(near_windows)) + " windows of 16 KB";
                        return false;
                    }
                    near = near_windows[window];
                }
                s.base = static_cast<uint32_t>(near);
                near += s.size;
            } else {
                far = align_up(far, a);
                s.base = static_cast<uint32_t>(far);
                far += s.size;
            }
        }
    // The running addresses are 64 bits wide, so an overrun is still visible here although the
    // bases stored in the sections are cut to 32 bits.
    if (code > HOST_BASE || far - FAR_BASE > 0x4000000) {
        err = code > HOST_BASE ? "code does not fit below the host routines" : "far data exceeds 64 MB";
        return false;
    }
    regions.push_back({CODE_BASE, static_cast<uint32_t>(code - CODE_BASE), {}, "code"});
    regions.push_back({FAR_BASE, static_cast<uint32_t>(far - FAR_BASE), {}, "far data"});
    for (size_t w = 0; w <= window; ++w) {
        // Windows already left are mapped in full, including any unused tail; the current one ends
        // where its last section ends.
        uint32_t end = w == window ? static_cast<uint32_t>(near) : near_windows[w] + 0x4000;
        regions.push_back({near_windows[w], end - near_windows[w], {}, "near data"});
    }
    for (int k = 0; k < 4; ++k) {
        uint32_t base = SMALL_BASE + 0x1000000u * static_cast<uint32_t>(k);
        if (small[k] - base > 0x10000) {
            err = "small-data area a" + std::to_string(small_regs[k]) + " exceeds 64 KB";
            return false;
        }
        regions.push_back({base, static_cast<uint32_t>(small[k] - base), {}, "small data"});
        // The base register points 0x8000 into its area, so that a signed
        // 16-bit offset reaches all 64 KB; the area's symbol names its start:
        // [a0]x-_lc_gb_a0-0x8000 is x.
        small_base[k] = base + 0x8000;
        // Defined before any module's names, so externals of this name bind to the area and a
        // module defining it as well is reported as a duplicate.
        globals["_lc_gb_a" + std::to_string(small_regs[k])] = base;
    }
    regions.push_back({STACK_TOP - STACK_SIZE, STACK_SIZE, {}, "stack"});
    // Everything starts as zero, so cleared sections and alignment gaps need no further work.
    for (Region& r : regions) r.bytes.assign(r.size, 0);

    // ---- names
    pub_addr.assign(modules.size(), {});
    local_addr.assign(modules.size(), {});
    for (size_t mi = 0; mi < modules.size(); ++mi) {
        const Module& m = modules[mi];
        for (auto& [i, e] : m.public_values) {
            auto named = m.publics.find(i);
            std::string name = named == m.publics.end() ? "" : named->second;
            int64_t v = 0;
            if (!eval(m, e, v, err)) {
                err = m.path + ": public " + (name.empty() ? "I" + std::to_string(i) : name) + ": " + err;
                return false;
            }
            // Stored even for a public without a name, since expressions of its own module can
            // refer to it by index; only named ones reach globals. Publics are evaluated in module
            // and index order, so a value can build only on those before it.
            pub_addr[mi][i] = static_cast<uint32_t>(v);
            if (name.empty()) continue;
            if (globals.count(name)) {
                err = "duplicate definition of " + name + " in " + m.path;
                return false;
            }
            globals[name] = static_cast<uint32_t>(v);
        }
        for (auto& [i, e] : m.local_values) {
            int64_t v = 0;
            // A local that cannot be evaluated does not stop the link here. It simply gets no
            // entry, and symbol then fails for an expression that uses it.
            if (eval(m, e, v, err)) local_addr[mi][i] = static_cast<uint32_t>(v);
        }
    }
    // Externals that no module defines go to host routines, one stub each:
    // the library routines and every run-time helper name ("__"), so that
    // a helper the simulator lacks stops the run with its name.  _START,
    // which the compiler names in the module that defines main, is the
    // start-up the simulator itself plays.
    for (const Module& m : modules)
        for (auto& [i, name] : m.externals) {
            // Once bound, a name is in globals, so further modules asking for it share the same
            // stub.
            if (globals.count(name)) continue;
            if (!library_routine(name) && name.rfind("__", 0) != 0 && name != "_START") {
                err = m.path + ": undefined " + name;
                return false;
            }
            // The stub address encodes the position in host_names: the third name, index 2, gets
            // 0x80100008.
            uint32_t at = HOST_BASE + 4 * static_cast<uint32_t>(host_names.size());
            host_names.push_back(name);
            globals[name] = at;
        }
    // Added only now because its size depends on the number of names. At least one stub is
    // reserved so that the region is never empty, and its bytes are set here because the earlier
    // fill has already run.
    regions.push_back({HOST_BASE, 4 * static_cast<uint32_t>(std::max<size_t>(host_names.size(), 1)), {}, "host"});
    regions.back().bytes.assign(regions.back().size, 0);
    auto mainp = globals.find("main");
    if (mainp == globals.end()) {
        err = "no definition of main";
        return false;
    }
    main_addr = mainp->second;

    // ---- contents
    for (const Module& m : modules) {
        // Loads come before the module's relocations, so a relocated value replaces any loaded
        // bytes at the same place.
        for (const Module::Load& ld : m.loads) {
            const Section& s = m.sections.at(ld.section);
            if (ld.offset + ld.bytes.size() > s.size) {
                err = m.path + ": data beyond the end of section " + s.name;
                return false;
            }
            Region* r = region_at(s.base + ld.offset, static_cast<uint32_t>(ld.bytes.size()));
            if (!r) {
                err = m.path + ": data outside memory";
                return false;
            }
            std::copy(ld.bytes.begin(), ld.bytes.end(), r->bytes.begin() + (s.base + ld.offset - r->base));
        }
        for (const Reloc& rl : m.relocs) {
            const Section& s = m.sections.at(rl.section);
            uint32_t at = s.base + rl.offset;
            int64_t v = 0;
            if (rl.offset + rl.size > s.size || !eval(m, rl.value, v, err)) {
                if (err.empty()) err = "relocation beyond the end of the section";
                err = m.path + ": relocation at " + hex(at) + where(at) + ": " + err;
                return false;
            }
            Region* r = region_at(at, rl.size);
            if (!r) {
                err = m.path + ": relocation outside memory";
                return false;
            }
            // Stores the low bytes first: 0x12345678 with size 4 becomes 78 56 34 12. Higher bits
            // are dropped without a message; range checks have to be part of the expression. The
            // reader limits size to 8, so the shift never exceeds 56.
            for (uint32_t k = 0; k < rl.size; ++k) r->bytes[at - r->base + k] = static_cast<uint8_t>(v >> (8 * k));
        }
        for (const LineEntry& le : m.lines) {
            int64_t v = 0;
            std::string ignore;
            // Line entries serve only messages, so one that cannot be evaluated is dropped instead
            // of failing the link.
            if (eval(m, le.address, v, ignore)) lines.push_back({static_cast<uint32_t>(v), le.file, le.line});
        }
    }
    // where searches this list by halves and needs it in address order. The stable sort keeps
    // entries of equal address in reading order, and where then picks the last of them.
    std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.addr < b.addr; });
    return true;
}

std::string Program::where(uint32_t addr) const
{
    auto it = std::upper_bound(lines.begin(), lines.end(), addr, [](uint32_t a, const Line& l) { return a < l.addr; });
    if (it == lines.begin()) return "";
    --it;
    // A line entry of another function's code says nothing about this one.
    if (addr - it->addr > 0x1000) return "";
    if (it->file.empty()) return " (line " + std::to_string(it->line) + ")";
    return " (\"" + it->file + "\" line " + std::to_string(it->line) + ")";
}

std::string hex(uint32_t v)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", v);
    return buf;
}

}  // namespace kvnsim
