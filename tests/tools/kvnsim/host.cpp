// Host routines bound to undefined externals: the few library functions
// that test programs call and the run-time helpers that ckvn calls by
// name.  Arguments and results follow the calling contract: integers in
// d4-d7, pointers in a4-a7, doubles in e4 and e6; results in d2, a2 or
// e2.  A variadic call passes its last named argument and the rest on the
// stack (the target has no variadic hook), so printf finds its format at
// sp and the values after it, one word each.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "sim.h"

namespace kvnsim {

namespace {

// These four copy bits between a register image and a host floating value without converting the
// number: f32(0x3F800000) is 1.0f. The copy goes through memcpy because reading one type through a
// pointer to another is undefined in C++.
double f64(uint64_t v) { double x; std::memcpy(&x, &v, 8); return x; }
uint64_t u64(double x) { uint64_t v; std::memcpy(&v, &x, 8); return v; }
float f32(uint32_t v) { float x; std::memcpy(&x, &v, 4); return x; }
uint32_t u32(float x) { uint32_t v; std::memcpy(&v, &x, 4); return v; }

// Truncates toward zero and clamps to [lo, hi], so with the bounds 0 and 255, 300.7 gives 255 and
// 12.9 gives 12. The bounds are tested before the final cast because converting an out-of-range
// double to an integer is undefined.
int32_t sat_int(double x, double lo, double hi)
{
    // NaN fails both comparisons below and would reach the cast, so it is settled here.
    if (std::isnan(x)) return 0;
    if (x <= lo) return static_cast<int32_t>(lo);
    if (x >= hi) return static_cast<int32_t>(static_cast<int64_t>(hi));
    return static_cast<int32_t>(static_cast<int64_t>(x));
}

// printf with %d %i %u %x %X %s %c %% and the flags, width and precision
// of those; anything else stops the run.
int host_printf(Machine& m)
{
    // a10 is the stack pointer: the word it points to holds the address of the format, not the
    // text itself.
    std::string fmt = m.cstring(m.load(m.a[10], 4, 4));
    uint32_t arg = m.a[10] + 4;
    // Takes the next stack word and moves on; %% takes none, so the cursor stays in step with the
    // conversions.
    auto next = [&]() {
        uint32_t v = m.load(arg, 4, 4);
        arg += 4;
        return v;
    };
    std::string out;
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] != '%') {
            out += fmt[i];
            continue;
        }
        // Moves j past flags, width, precision and l to the conversion letter: in "%-08ld" it
        // stops at the d.
        size_t j = i + 1;
        while (j < fmt.size() && std::strchr("-+ #0", fmt[j])) ++j;
        while (j < fmt.size() && (std::isdigit(static_cast<unsigned char>(fmt[j])) || fmt[j] == '.')) ++j;
        while (j < fmt.size() && fmt[j] == 'l') ++j;   // long is int here
        if (j >= fmt.size()) m.trap(ST_HOST, "printf format ends inside a conversion");
        std::string flags = fmt.substr(i, j - i);
        // The value is a single 32-bit word, while long may be 64 bits on the host, so the l must
        // not reach snprintf. "%-08ld" leaves "%-08" here, and the letter is put back in each
        // case.
        flags.erase(std::remove(flags.begin(), flags.end(), 'l'), flags.end());
        char c = fmt[j];
        char buf[512];
        switch (c) {
        case '%': out += '%'; break;
        case 'd': case 'i':
            // The cast makes the word signed: 0xFFFFFFFF prints as -1 here and as 4294967295 under
            // %u.
            std::snprintf(buf, sizeof buf, (flags + 'd').c_str(), static_cast<int32_t>(next()));
            out += buf;
            break;
        case 'u': case 'x': case 'X':
            std::snprintf(buf, sizeof buf, (flags + c).c_str(), next());
            out += buf;
            break;
        case 'c':
            std::snprintf(buf, sizeof buf, (flags + 'c').c_str(), static_cast<int>(next() & 0xFF));
            out += buf;
            break;
        case 's': {
            std::string s = m.cstring(next());
            // A length of 1 means just the percent sign, so the string needs no formatting and no
            // buffer.
            if (flags.size() == 1) out += s;
            else {
                // Sized from the string, since its length has no fixed limit; the extra 512 bytes
                // leave room for padding and the terminator.
                std::vector<char> big(s.size() + 512);
                std::snprintf(big.data(), big.size(), (flags + 's').c_str(), s.c_str());
                out += big.data();
            }
            break;
        }
        default: m.trap(ST_HOST, std::string("printf conversion %") + c + " is not supported");
        }
        // Leaves i on the conversion letter, which the loop increment then steps over.
        i = j;
    }
    // The text is gathered first and written in one go, by length; the same length is the result,
    // as in C.
    std::fwrite(out.data(), 1, out.size(), m.out);
    return static_cast<int>(out.size());
}

// The table of a lookup switch: the count n, n sorted case values, n
// labels and the default label.
uint32_t switch_target(Machine& m, uint32_t table, uint32_t value)
{
    // With n = 3 the case values lie at table + 4, 8 and 12, their labels at + 16, 20 and 24, and
    // the default label at + 28.
    uint32_t n = m.load(table, 4, 4);
    // A linear scan, so it does not depend on the values being sorted; with n = 0 it falls
    // straight through to the default at table + 4.
    for (uint32_t i = 0; i < n; ++i)
        if (m.load(table + 4 + 4 * i, 4, 4) == value) return m.load(table + 4 + 4 * (n + i), 4, 4);
    return m.load(table + 4 + 8 * n, 4, 4);
}

}  // namespace

// Matches exact names of C library routines; helpers such as __f_add are not listed. A name added
// here also needs a branch in Machine::host, or the call ends in the trap for unknown helpers
// unless dsp_helper takes it.
bool library_routine(const std::string& name)
{
    static const char* const names[] = {"abort", "exit", "printf", "putchar", "memcpy", "memset", "strcmp", "strlen"};
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Runs external number k by comparing its name down one chain. The result is 0 except for
// __rt_switch4, which returns the label to continue at.
uint32_t Machine::host(size_t k)
{
    const std::string& name = prog.host_names.at(k);
    // Bit masks in which bit n stands for dn or an: 4 is d2 or a2, and 12 is d2 with d3, that is
    // e2. A branch that sets a result must set its mask too.
    int keep_d = 0, keep_a = 0;   // result registers
    auto fbin = [&](float (*f)(float, float)) { d[2] = u32(f(f32(d[4]), f32(d[5]))); keep_d = 4; };
    auto dbin = [&](double (*f)(double, double)) { set_e(2, u64(f(f64(e(4)), f64(e(6))))); keep_d = 12; };
    // Comparisons with a NaN operand are false in the host as well, so these give 0.
    auto fcmp = [&](bool r) { d[2] = r; keep_d = 4; };
    // Operands are decoded in both formats before the name is known; the branches pick the ones
    // they need.
    const double x = f64(e(4)), y = f64(e(6));
    const float fx = f32(d[4]), fy = f32(d[5]);
    if (name == "abort") trap(ST_ABORT, "abort");
    if (name == "exit") {
        // Keeps the low eight bits, so exit(-1) ends with 255; stored before the trap that ends
        // the run.
        exit_code = static_cast<int>(d[4] & 0xFF);
        trap(ST_EXIT, "exit");
    }
    if (name == "printf") { d[2] = static_cast<uint32_t>(host_printf(*this)); keep_d = 4; }
    else if (name == "putchar") { std::fputc(static_cast<int>(d[4] & 0xFF), out); d[2] = d[4] & 0xFF; keep_d = 4; }
    else if (name == "memcpy" || name == "memset") {
        // Integers and pointers are numbered separately: memcpy has its count in d4 after two
        // pointers, while memset has the fill value in d4 and the count in d5.
        uint32_t dst = a[4], n = name == "memcpy" ? d[4] : d[5];
        for (uint32_t i = 0; i < n; ++i) store(dst + i, 1, name == "memcpy" ? byte(a[5] + i) : d[4], 1);
        a[2] = dst;
        keep_a = 4;
    } else if (name == "strcmp") {
        uint32_t p = a[4], q = a[5];
        int r = 0;
        for (;; ++p, ++q) {
            uint8_t c1 = byte(p), c2 = byte(q);
            // Stops at the first difference or at a shared terminator. The bytes are unsigned, so
            // 0x80 ranks above 0x7F.
            if (c1 != c2 || !c1) {
                r = c1 < c2 ? -1 : c1 > c2 ? 1 : 0;
                break;
            }
        }
        d[2] = static_cast<uint32_t>(r);
        keep_d = 4;
    } else if (name == "strlen") { d[2] = static_cast<uint32_t>(cstring(a[4]).size()); keep_d = 4; }
    // ---- run-time helpers: division, float, double, switch
    else if (name == "__rt_sdivmod" || name == "__rt_udivmod") {
        uint32_t p = d[4], q = d[5];
        // The divisions below rely on this trap not returning.
        if (q == 0) trap(ST_HOST, name + ": division by zero");
        if (name == "__rt_sdivmod") {
            // Widened to 64 bits because -2147483648 / -1 overflows in 32; here the quotient wraps
            // to 0x80000000 with remainder 0. Division truncates toward zero: -7 by 2 gives -3 in
            // d2 and -1 in d3.
            int64_t sp = static_cast<int32_t>(p), sq = static_cast<int32_t>(q);
            d[2] = static_cast<uint32_t>(sp / sq);
            d[3] = static_cast<uint32_t>(sp % sq);
        } else {
            d[2] = p / q;
            d[3] = p % q;
        }
        keep_d = 12;
    } else if (name == "__rt_switch4") {
        // The table comes in a3 and the value in d3, not in the usual argument registers. There is
        // no result register, so this branch passes empty masks itself and returns early.
        uint32_t to = switch_target(*this, a[3], d[3]);
        clobber_lower(0, 0);
        written = 0;
        return to;
    }
    else if (name == "__f_add") fbin([](float p, float q) { return p + q; });
    else if (name == "__f_sub") fbin([](float p, float q) { return p - q; });
    else if (name == "__f_mul") fbin([](float p, float q) { return p * q; });
    else if (name == "__f_div") fbin([](float p, float q) { return p / q; });
    else if (name == "__f_neg") { d[2] = d[4] ^ 0x80000000u; keep_d = 4; }
    else if (name == "__f_feq") fcmp(fx == fy);
    else if (name == "__f_flt") fcmp(fx < fy);
    else if (name == "__f_fle") fcmp(fx <= fy);
    else if (name == "__f_fgt") fcmp(fx > fy);
    else if (name == "__f_fge") fcmp(fx >= fy);
    else if (name == "__f_itof") { d[2] = u32(static_cast<float>(static_cast<int32_t>(d[4]))); keep_d = 4; }
    else if (name == "__f_uitof") { d[2] = u32(static_cast<float>(d[4])); keep_d = 4; }
    else if (name == "__d_dtof") { d[2] = u32(static_cast<float>(x)); keep_d = 4; }
    else if (name == "__f_ftoc") { d[2] = static_cast<uint32_t>(sat_int(fx, -128, 127)); keep_d = 4; }
    else if (name == "__f_ftouc") { d[2] = static_cast<uint32_t>(sat_int(fx, 0, 255)); keep_d = 4; }
    else if (name == "__f_ftos") { d[2] = static_cast<uint32_t>(sat_int(fx, -32768, 32767)); keep_d = 4; }
    else if (name == "__f_ftous") { d[2] = static_cast<uint32_t>(sat_int(fx, 0, 65535)); keep_d = 4; }
    else if (name == "__f_ftoi") { d[2] = static_cast<uint32_t>(sat_int(fx, -2147483648.0, 2147483647.0)); keep_d = 4; }
    else if (name == "__f_ftoui") { d[2] = std::isnan(fx) || fx <= 0 ? 0 : fx >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<uint32_t>(fx); keep_d = 4; }
    else if (name == "__d_add") dbin([](double p, double q) { return p + q; });
    else if (name == "__d_sub") dbin([](double p, double q) { return p - q; });
    else if (name == "__d_mul") dbin([](double p, double q) { return p * q; });
    else if (name == "__d_div") dbin([](double p, double q) { return p / q; });
    else if (name == "__d_neg") { set_e(2, e(4) ^ (uint64_t{1} << 63)); keep_d = 12; }
    else if (name == "__d_feq") fcmp(x == y);
    else if (name == "__d_flt") fcmp(x < y);
    else if (name == "__d_fle") fcmp(x <= y);
    else if (name == "__d_fgt") fcmp(x > y);
    else if (name == "__d_fge") fcmp(x >= y);
    else if (name == "__d_itod") { set_e(2, u64(static_cast<int32_t>(d[4]))); keep_d = 12; }
    else if (name == "__d_uitod") { set_e(2, u64(d[4])); keep_d = 12; }
    else if (name == "__f_ftod") { set_e(2, u64(fx)); keep_d = 12; }
    else if (name == "__d_dtoc") { d[2] = static_cast<uint32_t>(sat_int(x, -128, 127)); keep_d = 4; }
    else if (name == "__d_dtouc") { d[2] = static_cast<uint32_t>(sat_int(x, 0, 255)); keep_d = 4; }
    else if (name == "__d_dtos") { d[2] = static_cast<uint32_t>(sat_int(x, -32768, 32767)); keep_d = 4; }
    else if (name == "__d_dtous") { d[2] = static_cast<uint32_t>(sat_int(x, 0, 65535)); keep_d = 4; }
    else if (name == "__d_dtoi") { d[2] = static_cast<uint32_t>(sat_int(x, -2147483648.0, 2147483647.0)); keep_d = 4; }
    else if (name == "__d_dtoui") { d[2] = std::isnan(x) || x <= 0 ? 0 : x >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(x); keep_d = 4; }
    else if (dsp_helper(name)) return 0;
    else trap(ST_UNKNOWN_HELPER, "call of " + name + ", which neither the program nor the simulator defines");
    clobber_lower(keep_d, keep_a);
    // Data registers take the low half and address registers the high half: __d_add gives
    // 0x0000000C, memcpy 0x00040000.
    written = static_cast<uint32_t>(keep_d) | static_cast<uint32_t>(keep_a) << 16;
    return 0;
}

}  // namespace kvnsim
