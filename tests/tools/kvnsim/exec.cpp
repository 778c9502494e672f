// The run loop and what each instruction form does.  An operand list is
// read from the form's syntax: the first operand is the destination, a
// 16-bit form with one register fewer uses its destination as the first
// source, and the implicit d15 of the short forms is register 15.
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "sim.h"

namespace kvnsim {

// The table is reached in writable form because bind stores a handler in each entry. execute later
// reads that handler through the entry that a decoded instruction points to.
std::vector<DecodeEntry>& decode_table_mut();

namespace {

// ---- operands of a form, from its shape

enum Mode : char {
    // Only M_POST, M_PRE, M_CIRC and M_BITREV change an address register while ea works out the
    // address. M_ABS has no base register at all, and M_NONE marks a token that is not a memory
    // operand.
    M_NONE = 0, M_OFF = 'o', M_POST = 'i', M_PRE = 'p', M_ABS = 'b', M_BITREV = 'r', M_CIRC = 'c',
};

// One comma-separated piece of a shape. op and off are indexes into Decoded::ops, while the fixed
// registers d15, a15 and sp carry no operand value and leave op at -1. That is why reg and set
// choose by kind before they look at op.
struct Tok {
    char kind = 0;       // D A E P I T, '5' d15, 'F' a15, 'S' sp, 'M' memory
    int op = -1;         // operand index (register or value)
    int off = -1;        // memory: offset operand, -1 = 0
    int base = -1;       // memory: fixed base register (sp, a15), -1 = operand
    Mode mode = M_NONE;
};

// The parsed shape of one decode table entry. An id of 0 means the form has no semantics, and bind
// then gives the entry the handler -1.
struct Form {
    int id = 0;
    std::vector<Tok> toks;
};

// Runs parallel to the decode table: bind sizes it once, and an entry's handler is its index in
// here. Entries must therefore not move in the table once they are bound.
std::vector<Form>& forms()
{
    static std::vector<Form> f;
    return f;
}

bool is_memory_mnemonic(const std::string& m)
{
    return m.rfind("ld.", 0) == 0 || m.rfind("st.", 0) == 0 || m == "lea" || m == "swap.w" || m == "ldmst";
}

std::vector<Tok> parse_shape(const std::string& shape, bool memory)
{
    std::vector<Tok> out;
    int next = 0;
    // Only the first bare number can be the address. st.t with an absolute address also has a bit
    // number and a value, and those must stay plain values.
    bool absolute_seen = false;
    size_t i = 0;
    while (i < shape.size()) {
        size_t j = shape.find(',', i);
        if (j == std::string::npos) j = shape.size();
        std::string t = shape.substr(i, j - i);
        i = j + 1;
        Tok k;
        if (t == "d15") k.kind = '5';
        else if (t == "a15") k.kind = 'F';
        else if (t == "sp" || t == "a10") k.kind = 'S';
        else if (t.size() == 1) {
            k.kind = t[0];
            k.op = next++;
            // The first bare number of a load or store is its address.
            if (memory && t[0] == 'I' && !absolute_seen) k.kind = 'M', k.mode = M_ABS, k.off = k.op, absolute_seen = true;
        } else if (t[0] == '[') {
            k.kind = 'M';
            if (t.find("[sp]") != std::string::npos) k.base = 10;
            if (t.find("[a15]") != std::string::npos) k.base = 15;
            // The first capital letter is the base register unless sp or a15 has already fixed it;
            // a further one is the offset. The lower-case letters of sp, a15, r and c use up no
            // operand number.
            for (char c : t)
                if (c >= 'A' && c <= 'Z') {
                    if (k.op < 0 && k.base < 0) k.op = next++;
                    else k.off = next++;
                }
            if (t.find("[+") != std::string::npos || t.find("[-") != std::string::npos) k.mode = M_PRE;
            else if (t.find("+]") != std::string::npos || t.find("-]") != std::string::npos) k.mode = M_POST;
            else if (t.find("+r") != std::string::npos) k.mode = M_BITREV;
            else if (t.find("+c") != std::string::npos) k.mode = M_CIRC;
            else k.mode = M_OFF;
        } else {
            // An unknown spelling is kept as a token instead of being dropped, so that bind sees
            // it and refuses the whole form.
            k.kind = '?';
        }
        out.push_back(k);
    }
    return out;
}

// ---- the mnemonics with semantics

#define MNEMONICS(X) \
    X(add) X(addi) X(addih) X(add_a) X(addih_a) X(addsc_a) X(adds) X(adds_u) X(adds_h) X(adds_hu) \
    X(add_b) X(add_h) X(addc) X(addx) X(sub) X(sub_a) X(subs) X(subs_u) X(subs_h) X(subs_hu) \
    X(sub_b) X(sub_h) X(subc) X(subx) X(rsub) X(rsubs) X(rsubs_u) X(and) X(or) X(xor) X(nor) \
    X(xnor) X(and_eq) X(and_ne) X(and_lt) X(and_lt_u) X(and_ge) X(and_ge_u) \
    X(or_eq) X(or_ne) X(or_lt) X(or_lt_u) X(or_ge) X(or_ge_u) \
    X(xor_eq) X(xor_ne) X(xor_lt) X(xor_lt_u) X(xor_ge) X(xor_ge_u) \
    X(and_t) X(or_t) X(nand_t) \
    X(xor_t) X(eq) X(ne) X(lt) X(lt_u) X(ge) X(ge_u) \
    X(eq_a) X(ne_a) X(lt_a) X(ge_a) X(eqz_a) X(nez_a) X(eq_b) X(eq_h) X(lt_b) X(lt_bu) X(lt_h) \
    X(lt_hu) X(min) X(min_u) X(max) X(max_u) X(min_b) X(min_bu) X(min_h) X(min_hu) \
    X(mul) X(muls) X(muls_u) X(mul_q) X(mul_h) X(madd) X(madds) \
    X(madds_u) X(msub) X(msubs) X(msubs_u) X(madd_q) X(msub_q) X(dvinit) X(dvinit_u) X(dvstep) \
    X(dvstep_u) X(dvadj) X(sh) X(sha) X(shas) X(sh_h) X(sha_h) X(extr) X(extr_u) X(dextr) X(insert) \
    X(ins_t) X(insn_t) X(sat_b) X(sat_bu) X(sat_h) X(sat_hu) X(abs) X(abs_b) X(abs_h) X(abss) \
    X(abss_h) X(clo) X(cls) X(clz) X(parity) X(cadd) X(caddn) X(csub) X(csubn) X(cmov) X(cmovn) X(sel) X(seln) \
    X(mov) X(mov_u) X(movh) X(movh_a) X(mov_a) X(mov_aa) X(mov_d) X(lea) X(ld_a) X(ld_b) \
    X(ld_bu) X(ld_h) X(ld_hu) X(ld_w) X(ld_d) X(ld_da) X(ld_q) X(st_a) X(st_b) X(st_h) X(st_w) X(st_d) \
    X(st_da) X(st_q) X(st_t) X(j) X(jl) X(ji) X(call) X(calli) X(callg) \
    X(jg) X(ret) X(rfe) X(jeq) X(jne) X(jlt) X(jlt_u) X(jge) X(jge_u) X(jgez) \
    X(jeq_a) X(jne_a) X(jz_a) X(jnz_a) X(jz_t) X(jnz_t) X(loop) \
    X(nop) X(debug) X(dsync) X(isync) X(enable) X(disable) X(svlcx) X(rslcx) X(bisr) X(mfcr) X(mtcr) \
    X(add_f) X(sub_f) X(mul_f) X(div_f) X(madd_f) X(msub_f) X(cmp_f) X(itof) X(utof) X(ftoi) X(ftou) \
    X(ftoq31) X(q31tof) X(pack) X(unpack) X(syscall)

#define ENUM(n) K_##n,
// The order of the list matters in three places: id_of counts along it to get the same numbers,
// the packed subtractions are tested as a range from K_sub_b to K_sub_h, and the and, or and xor
// comparisons are told apart by dividing a distance by 6. New names must not go inside those
// groups.
enum Id { K_none, MNEMONICS(ENUM) K_count };
#undef ENUM

// Looks a mnemonic up by its text and gives its Id, or 0 (K_none) for one that is not in the list.
// The map is built once, on the first call.
int id_of(const std::string& m)
{
    static const std::unordered_map<std::string, int> ids = [] {
        std::unordered_map<std::string, int> t;
        int k = 1;
// Underscores stand for the dots that an identifier cannot hold, so and_lt_u is entered as
// "and.lt.u". k starts at 1 because K_none takes 0 in the enumeration.
#define NAME(n) { std::string s = #n; for (char& c : s) if (c == '_') c = '.'; t[s] = k++; }
        MNEMONICS(NAME)
#undef NAME
        return t;
    }();
    auto it = ids.find(m);
    return it == ids.end() ? 0 : it->second;
}

// ---- arithmetic helpers (all on uint32_t, no undefined behaviour)

int32_t s32(uint32_t v) { return static_cast<int32_t>(v); }
// The sum, difference or product must be formed in 64 bits before it comes here, since a 32-bit
// one would already have wrapped. 0x7FFFFFFF + 1 arrives as 2147483648 and leaves as 0x7FFFFFFF.
uint32_t sat_s(int64_t v)
{
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return static_cast<uint32_t>(INT32_MIN);
    return static_cast<uint32_t>(v);
}
uint32_t sat_u(int64_t v) { return v < 0 ? 0 : v > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(v); }
// Counts of 32 and more are caught first because C++ leaves such shifts undefined; all bits are
// gone by then, so the result is 0.
uint32_t shift(uint32_t v, int32_t n)   // logical, n > 0 left
{
    if (n >= 32 || n <= -32) return 0;
    return n >= 0 ? v << n : v >> -n;
}
// A right shift by 32 or more leaves only copies of the sign: all ones for a negative value, 0
// otherwise. A left shift works on the unsigned value, so bits that leave at the top are simply
// lost.
uint32_t shifta(uint32_t v, int32_t n)  // arithmetic
{
    if (n >= 32) return 0;
    if (n >= 0) return v << n;
    if (n <= -32) return s32(v) < 0 ? UINT32_MAX : 0;
    return static_cast<uint32_t>(s32(v) >> -n);
}
// Applies f to each byte (w = 8) or halfword (w = 16) of a and b. Each result is masked to its
// lane, so no carry reaches the neighbour: 0xFF + 0x01 in a byte lane gives 0x00 there and changes
// nothing else. A saturating f has to clamp by itself, before the mask.
uint32_t lanes(uint32_t a, uint32_t b, int w, int64_t (*f)(int64_t, int64_t, int), int sgn)
{
    uint32_t r = 0, mask = w == 8 ? 0xFF : 0xFFFF;
    for (int i = 0; i < 32; i += w) {
        int64_t x = a >> i & mask, y = b >> i & mask;
        if (sgn) {
            // Sign extension by subtraction: in a byte lane 0x80 has the top bit set, so 128 - 256
            // gives -128.
            if (x & (mask + 1) >> 1) x -= mask + 1;
            if (y & (mask + 1) >> 1) y -= mask + 1;
        }
        r |= static_cast<uint32_t>(f(x, y, w) & mask) << i;
    }
    return r;
}
// Limits v to what w bits can hold: for w = 8 that is -128 to 127 when signed and 0 to 255 when
// unsigned.
int64_t clampw(int64_t v, int w, bool sgn)
{
    int64_t lo = sgn ? -(int64_t{1} << (w - 1)) : 0, hi = sgn ? (int64_t{1} << (w - 1)) - 1 : (int64_t{1} << w) - 1;
    return v < lo ? lo : v > hi ? hi : v;
}
// Takes width bits of v from bit pos up. extract(0xF0, 4, 4, true) picks 0xF, finds its top bit
// set and gives 0xFFFFFFFF; unsigned it stays 0xF. A width of 0 or less gives 0. Where the field
// reaches past bit 31 the missing bits read as zeros, so the sign is then 0 too.
uint32_t extract(uint32_t v, int pos, int width, bool sgn)
{
    if (width <= 0) return 0;
    if (pos > 31) pos = 31;
    uint64_t x = static_cast<uint64_t>(v) >> pos;
    if (width >= 32) return static_cast<uint32_t>(x);
    uint32_t m = (uint32_t{1} << width) - 1;
    uint32_t r = static_cast<uint32_t>(x) & m;
    if (sgn && (r >> (width - 1) & 1)) r |= ~m;
    return r;
}
// Replaces width bits of a, from bit pos up, by the low bits of b: a = 0xFFFFFFFF, b = 5, pos = 4
// and width = 4 give the mask 0xF0 and the result 0xFFFFFF5F. The mask is built in 64 bits so that
// a field reaching past bit 31 is cut off there.
uint32_t insert_bits(uint32_t a, uint32_t b, int pos, int width)
{
    if (width <= 0 || pos > 31) return a;
    uint64_t m = ((width >= 32 ? ~uint64_t{0} : (uint64_t{1} << width) - 1) << pos) & 0xFFFFFFFFu;
    return static_cast<uint32_t>((a & ~m) | ((static_cast<uint64_t>(b) << pos) & m));
}
// Counts equal bits from bit 31 down, and reaches 32 when the whole word is ones or zeros as
// asked.
int leading(uint32_t v, bool ones)
{
    int n = 0;
    for (int i = 31; i >= 0 && ((v >> i & 1) == (ones ? 1u : 0u)); --i) ++n;
    return n;
}
// Q-format products (a * b) << n; with n = 1, -1 times -1 gives the
// largest value instead of wrapping to -1.
int64_t qprod16(int64_t a, int64_t b, uint32_t n)
{
    // 0x8000 times 0x8000 is 0x40000000, and doubled it would be 0x80000000, which is -1 in 1.31.
    // An ordinary product fits: 0x4000 * 0x4000 doubled is 0x20000000, so 0.5 times 0.5 gives
    // 0.25.
    if (n && a == -32768 && b == -32768) return INT32_MAX;
    return static_cast<int64_t>(static_cast<uint64_t>(a * b) << n);
}
// Gives the full 64-bit product, and the callers that want 32 bits take its upper word. With n =
// 1, 0x40000000 squared has the upper word 0x20000000, again 0.25.
uint64_t qprod32(uint32_t a, uint32_t b, uint32_t n)
{
    if (n && a == 0x80000000u && b == 0x80000000u) return static_cast<uint64_t>(INT64_MAX);
    return static_cast<uint64_t>(int64_t{s32(a)} * s32(b)) << n;
}
// Mirrors the low 16 bits, so bit 0 goes to bit 15. Higher bits of v are ignored, which lets ea
// drop the carry out of bit 15 when it adds two mirrored values.
uint32_t bitrev16(uint32_t v)
{
    uint32_t r = 0;
    for (int i = 0; i < 16; ++i) r |= (v >> i & 1) << (15 - i);
    return r;
}
// Copies the bit pattern of a register into a float and changes no value; u32 is the way back.
// memcpy does this without breaking the aliasing rules.
float f32(uint32_t v) { float f; std::memcpy(&f, &v, 4); return f; }
uint32_t u32(float f) { uint32_t v; std::memcpy(&v, &f, 4); return v; }

// Saturating float to integer conversions, as the helper and instruction
// descriptions give them (NaN converts to 0).
int32_t f_to_i(double x)
{
    if (std::isnan(x)) return 0;
    // Both limits are exact in a double, and the comparison comes before the cast because casting
    // a value out of range is undefined. Values in between lose their fraction toward zero.
    if (x >= 2147483647.0) return INT32_MAX;
    if (x <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(x);
}
uint32_t f_to_u(double x)
{
    if (std::isnan(x) || x <= 0) return 0;
    if (x >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(x);
}

}  // namespace

// ---- binding forms to semantics

namespace {
// Parses each table entry's shape once, so that execute can work from tokens instead of text. An
// entry gets a handler only if its mnemonic is known and all its tokens can be read; the others
// get -1, which makes execute return false and run trap when such an instruction is reached.
void bind()
{
    std::vector<DecodeEntry>& t = decode_table_mut();
    forms().resize(t.size());
    for (size_t i = 0; i < t.size(); ++i) {
        Form& f = forms()[i];
        f.id = id_of(t[i].mnemonic);
        f.toks = parse_shape(t[i].shape, is_memory_mnemonic(t[i].mnemonic));
        // The half-register operands of the packed forms have semantics in
        // the Q-format multiplies, which read one halfword of each register
        // operand, and in mul.h, which reads the halves its second operand
        // names; the other half-register forms have none here.
        bool halves = f.id == K_mul_q || f.id == K_madd_q || f.id == K_msub_q || f.id == K_mul_h;
        for (const Tok& k : f.toks)
            if (k.kind == '?' || (k.kind == 'H' && !halves)) f.id = 0;
        t[i].handler = f.id ? static_cast<int>(i) : -1;
    }
}

}  // namespace

// Must have run before the first execute, as the handlers index the forms that bind fills in. The
// flag lets run call it each time without parsing the table again.
void bind_semantics()
{
    static bool done = false;
    if (!done) bind();
    done = true;
}

// Carries out one decoded instruction on m; next is the address of the instruction after it.
// Returns false when the form has no semantics, and throws through Machine::trap when the
// instruction itself fails.
bool execute(Machine& m, const Decoded& in, uint32_t next)
{
    const DecodeEntry& e = *in.entry;
    if (e.handler < 0) return false;
    const Form& f = forms()[e.handler];
    const std::vector<Tok>& T = f.toks;
    const int64_t* ops = in.ops;
    size_t n = T.size();

    // Reads one register or value by token kind. The mask with 15 is needed because a halfword
    // operand carries its choice of halves in bits 4-5, above the register number. A memory token
    // gives 0 here; its address comes from ea.
    auto reg = [&](const Tok& k) -> uint32_t {
        switch (k.kind) {
        case 'D': case 'H': return m.d[ops[k.op] & 15];
        case 'A': return m.a[ops[k.op] & 15];
        case 'I': case 'T': return static_cast<uint32_t>(ops[k.op]);
        case '5': return m.d[15];
        case 'F': return m.a[15];
        case 'S': return m.a[10];
        default: return 0;
        }
    };
    // Writes one 32-bit register and marks it in m.written, d0-d15 in bits 0-15 and a0-a15 in bits
    // 16-31. The mark makes show_changes print a register even when the new value equals the old
    // one.
    auto set = [&](const Tok& k, uint32_t v) {
        int r = -1;
        switch (k.kind) {
        case 'D': case 'H': case 'E': r = static_cast<int>(ops[k.op] & (k.kind == 'E' ? 14 : 15)); break;
        case 'A': r = 16 + static_cast<int>(ops[k.op] & 15); break;
        case '5': r = 15; break;
        case 'F': r = 31; break;
        case 'S': r = 26; break;
        default: return;
        }
        (r < 16 ? m.d[r] : m.a[r - 16]) = v;
        m.written |= 1u << r;
    };
    // The halfword that a register operand of a halfword form names: u the
    // upper, l the lower (bits 4-5 of the operand); anything else has no
    // meaning for one factor.
    auto half = [&](const Tok& k) -> int64_t {
        uint32_t v = reg(k);
        switch (ops[k.op] >> 4 & 3) {
        case 1: return static_cast<int16_t>(static_cast<uint16_t>(v >> 16));
        case 2: return static_cast<int16_t>(static_cast<uint16_t>(v));
        default: m.trap(ST_BAD_INSN, "a factor must be one halfword in " + e.mnemonic);
        }
    };
    // Reads 64 bits from a data pair or an address pair, with the low word in the even register.
    // Another kind of token gives its 32-bit value with zeros above.
    auto e64 = [&](const Tok& k) -> uint64_t {
        if (k.kind == 'E') return m.e(static_cast<int>(ops[k.op] & 14));
        if (k.kind == 'P') {
            int r = static_cast<int>(ops[k.op] & 14);
            return static_cast<uint64_t>(m.a[r + 1]) << 32 | m.a[r];
        }
        return reg(k);
    };
    // The pair counterpart of set: it marks both registers, with 3u covering the even one and the
    // odd one above it.
    auto set64 = [&](const Tok& k, uint64_t v) {
        int r = static_cast<int>(ops[k.op] & 14);
        m.written |= 3u << (k.kind == 'P' ? 16 + r : r);
        if (k.kind == 'P') {
            m.a[r] = static_cast<uint32_t>(v);
            m.a[r + 1] = static_cast<uint32_t>(v >> 32);
        } else {
            m.set_e(r, v);
        }
    };
    // Effective address of a memory operand, with its address update; a
    // circular access that wraps reads its first split bytes there and the
    // rest from split_to.
    uint32_t split = 0, split_to = 0;
    // Call this once per instruction, and before rd or wr: it moves the base register as a side
    // effect and sets split for them. size is used only to see whether a circular access crosses
    // the end of the buffer.
    auto ea = [&](const Tok& k, uint32_t size) -> uint32_t {
        uint32_t off = k.off >= 0 ? static_cast<uint32_t>(ops[k.off]) : 0;
        int b = k.base >= 0 ? k.base : static_cast<int>(ops[k.op] & 15);
        uint32_t& base = m.a[b];
        if (k.mode == M_POST || k.mode == M_PRE) m.written |= 1u << (16 + b);
        switch (k.mode) {
        case M_ABS: return off;
        case M_OFF: return base + off;
        case M_POST: {
            // The old address is kept because base is a reference, and the next line changes the
            // register itself.
            uint32_t at = base;
            base = at + off;
            return at;
        }
        case M_PRE: return base += off;
        case M_CIRC: case M_BITREV: {
            // An address pair: the base in the even register, the buffer
            // length (bit-reverse: the increment) in the high and the index
            // in the low halfword of the odd one.  The access is at base
            // plus index; a circular index then moves by the offset and
            // wraps into the buffer, a bit-reverse one adds the increment
            // with the carry running from bit 15 down.
            const int r = b & 14;
            const uint32_t ctl = m.a[r + 1], index = ctl & 0xFFFF, length = ctl >> 16;
            const uint32_t at = m.a[r] + index;
            uint32_t next = 0;
            if (k.mode == M_CIRC) {
                // The second remainder brings a negative index back into range. With length 8,
                // index 6 and offset 4 give 10 and then 2; index 2 and offset -4 give -2, then 6.
                // A length of 0 leaves the index unwrapped but for the cut to 16 bits.
                int64_t i = int64_t{index} + s32(off);
                if (length) i = ((i % length) + length) % length;
                next = static_cast<uint32_t>(i) & 0xFFFF;
                // An access that runs past the buffer's end goes on at its
                // start.
                if (length && index < length && index + size > length) {
                    // With length 8, index 6 and a 4-byte access, two bytes lie before the end:
                    // split becomes 2 and the other two come from the buffer's start.
                    split = length - index;
                    split_to = m.a[r];
                }
            } else {
                // With an increment of 4 the index runs 0, 4, 2, 6, 1, 5, 3, 7 and then 0 again,
                // the order of an 8-point bit-reversed table. Mirroring turns the downward carry
                // into an ordinary addition.
                next = bitrev16(bitrev16(index) + bitrev16(length));
            }
            m.a[r + 1] = (ctl & 0xFFFF0000u) | next;
            m.written |= 1u << (16 + r + 1);
            return at;
        }
        default: m.trap(ST_BAD_INSN, "addressing mode without semantics in " + e.mnemonic);
        }
    };
    // Bytes rel to rel + bytes - 1 of the element an access addressed at at.
    auto rd = [&](uint32_t at, uint32_t rel, int bytes, uint32_t align) -> uint32_t {
        if (!split || rel + static_cast<uint32_t>(bytes) <= split) return m.load(at + rel, bytes, align);
        uint32_t v = 0;
        for (int k = bytes - 1; k >= 0; --k) {
            uint32_t o = rel + static_cast<uint32_t>(k);
            v = v << 8 | m.load(o < split ? at + o : split_to + (o - split), 1, 1);
        }
        return v;
    };
    // The mirror of rd: on a wrapped access the low byte of v goes to the lowest offset, and bytes
    // from split on go to the buffer's start.
    auto wr = [&](uint32_t at, uint32_t rel, int bytes, uint32_t v, uint32_t align) {
        if (!split || rel + static_cast<uint32_t>(bytes) <= split) return m.store(at + rel, bytes, v, align);
        for (int k = 0; k < bytes; ++k) {
            uint32_t o = rel + static_cast<uint32_t>(k);
            m.store(o < split ? at + o : split_to + (o - split), 1, v >> (8 * k) & 0xFF, 1);
        }
    };
    // Sources of an operation whose first operand is its destination: the
    // short forms with one operand fewer read the destination first.
    auto src1 = [&]() -> uint32_t { return n >= 3 ? reg(T[1]) : reg(T[0]); };
    auto src2 = [&]() -> uint32_t { return n >= 3 ? reg(T[2]) : reg(T[1]); };
    auto unary = [&]() -> uint32_t { return n >= 2 ? reg(T[1]) : reg(T[0]); };
    auto branch = [&](bool c, const Tok& target) {
        if (c) m.pc = reg(target);
    };
    // opn is 0 for and, 1 for or, 2 for xor. Bits 1-31 of the destination are kept.
    auto acc = [&](bool c, int opn) {   // bit 0 of the destination combined with a condition
        uint32_t d = reg(T[0]);
        bool b = d & 1;
        b = opn == 0 ? (b && c) : opn == 1 ? (b || c) : (b != c);
        set(T[0], (d & ~1u) | b);
    };
    auto bitop = [&](int opn) {   // D,D,I,D,I: bit p of a with bit q of b
        bool x = reg(T[1]) >> (reg(T[2]) & 31) & 1, y = reg(T[3]) >> (reg(T[4]) & 31) & 1;
        bool r = false;
        switch (opn) {
        case 0: r = x && y; break;
        case 1: r = x || y; break;
        case 2: r = x != y; break;
        case 3: r = x && !y; break;
        case 4: r = !(x && y); break;
        case 5: r = !(x || y); break;
        case 6: r = x || !y; break;
        case 7: r = x == y; break;
        }
        set(T[0], r);
    };
    auto cond = [&](uint32_t c, uint32_t v) { (void)c; return v; };
    (void)cond;

    // Set before the switch so that a jump, call or return can overwrite it; any other instruction
    // simply goes on to next.
    m.pc = next;
    switch (f.id) {
    // ---- addition and subtraction
    case K_add: case K_addi: set(T[0], src1() + src2()); break;
    case K_addih: set(T[0], src1() + (src2() << 16)); break;
    case K_add_a: set(T[0], src1() + src2()); break;
    case K_addih_a: set(T[0], src1() + (src2() << 16)); break;
    case K_addsc_a: set(T[0], reg(T[1]) + (reg(T[2]) << (reg(T[3]) & 31))); break;
    case K_adds: set(T[0], sat_s(int64_t{s32(src1())} + s32(src2()))); break;
    case K_adds_u: set(T[0], sat_u(int64_t{src1()} + src2())); break;
    case K_add_b: case K_add_h: case K_adds_h: case K_adds_hu: case K_sub_b: case K_sub_h:
    case K_subs_h: case K_subs_hu: {
        int w = f.id == K_add_b || f.id == K_sub_b ? 8 : 16;
        // The range test covers sub.b and sub.h, which stand side by side in the mnemonic list.
        // The lane functions need the leading plus to turn into plain function pointers, as both
        // arms of the conditional must have one type.
        bool sub = f.id >= K_sub_b && f.id <= K_sub_h ? true : (f.id == K_subs_h || f.id == K_subs_hu);
        bool satur = f.id == K_adds_h || f.id == K_adds_hu || f.id == K_subs_h || f.id == K_subs_hu;
        bool uns = f.id == K_adds_hu || f.id == K_subs_hu;
        int64_t (*fn)(int64_t, int64_t, int) = nullptr;
        if (!satur) fn = sub ? +[](int64_t x, int64_t y, int) { return x - y; } : +[](int64_t x, int64_t y, int) { return x + y; };
        else if (uns) fn = sub ? +[](int64_t x, int64_t y, int w) { return clampw(x - y, w, false); }
                               : +[](int64_t x, int64_t y, int w) { return clampw(x + y, w, false); };
        else fn = sub ? +[](int64_t x, int64_t y, int w) { return clampw(x - y, w, true); }
                      : +[](int64_t x, int64_t y, int w) { return clampw(x + y, w, true); };
        set(T[0], lanes(src1(), src2(), w, fn, satur && !uns));
        break;
    }
    // Adds the carry left by addx or an earlier addc, so a long sum is built word by word from the
    // low end. An instruction between them that sets the carry would spoil the sum.
    case K_addc: {
        uint64_t r = uint64_t{src1()} + src2() + m.carry;
        m.carry = r >> 32;
        set(T[0], static_cast<uint32_t>(r));
        break;
    }
    case K_addx: {
        uint64_t r = uint64_t{src1()} + src2();
        m.carry = r >> 32;
        set(T[0], static_cast<uint32_t>(r));
        break;
    }
    case K_sub: case K_sub_a: set(T[0], src1() - src2()); break;
    case K_subs: set(T[0], sat_s(int64_t{s32(src1())} - s32(src2()))); break;
    case K_subs_u: set(T[0], sat_u(int64_t{src1()} - src2())); break;
    // Subtracts by adding the complement. With the carry at 1, 5 - 3 is 5 + 0xFFFFFFFC + 1 =
    // 0x100000002: result 2, carry 1. 3 - 5 gives 0xFFFFFFFE with carry 0, the borrow for the next
    // word.
    case K_subc: {   // the carry is "no borrow"
        uint64_t r = uint64_t{src1()} + (~src2() & 0xFFFFFFFFu) + m.carry;
        m.carry = r >> 32;
        set(T[0], static_cast<uint32_t>(r));
        break;
    }
    // Starts a subtraction chain: the fixed 1 stands for "no borrow yet", whatever the carry held
    // before.
    case K_subx: {
        uint64_t r = uint64_t{src1()} + (~src2() & 0xFFFFFFFFu) + 1;
        m.carry = r >> 32;
        set(T[0], static_cast<uint32_t>(r));
        break;
    }
    case K_rsub: set(T[0], reg(T[n - 1]) - reg(T[n - 2])); break;   // the number minus the register
    case K_rsubs: set(T[0], sat_s(int64_t{s32(src2())} - s32(src1()))); break;
    case K_rsubs_u: set(T[0], sat_u(int64_t{src2()} - src1())); break;

    // ---- logic
    case K_and: set(T[0], src1() & src2()); break;
    case K_or: set(T[0], src1() | src2()); break;
    case K_xor: set(T[0], src1() ^ src2()); break;
    case K_nor: set(T[0], ~(src1() | src2())); break;
    case K_xnor: set(T[0], ~(src1() ^ src2())); break;
    // Bit 0 of the destination and, or, xor a comparison (the peephole
    // writes the and and or forms for a compare that feeds a branch).
    case K_and_eq: case K_or_eq: case K_xor_eq: acc(reg(T[1]) == reg(T[2]), (f.id - K_and_eq) / 6); break;
    case K_and_ne: case K_or_ne: case K_xor_ne: acc(reg(T[1]) != reg(T[2]), (f.id - K_and_ne) / 6); break;
    case K_and_lt: case K_or_lt: case K_xor_lt: acc(s32(reg(T[1])) < s32(reg(T[2])), (f.id - K_and_lt) / 6); break;
    case K_and_lt_u: case K_or_lt_u: case K_xor_lt_u: acc(reg(T[1]) < reg(T[2]), (f.id - K_and_lt_u) / 6); break;
    case K_and_ge: case K_or_ge: case K_xor_ge: acc(s32(reg(T[1])) >= s32(reg(T[2])), (f.id - K_and_ge) / 6); break;
    case K_and_ge_u: case K_or_ge_u: case K_xor_ge_u: acc(reg(T[1]) >= reg(T[2]), (f.id - K_and_ge_u) / 6); break;
    case K_and_t: bitop(0); break;
    case K_or_t: bitop(1); break;
    case K_xor_t: bitop(2); break;
    case K_nand_t: bitop(4); break;

    // ---- comparisons
    case K_eq: set(T[0], src1() == src2()); break;
    case K_ne: set(T[0], src1() != src2()); break;
    case K_lt: set(T[0], s32(src1()) < s32(src2())); break;
    case K_lt_u: set(T[0], src1() < src2()); break;
    case K_ge: set(T[0], s32(src1()) >= s32(src2())); break;
    case K_ge_u: set(T[0], src1() >= src2()); break;
    case K_eq_a: set(T[0], src1() == src2()); break;
    case K_ne_a: set(T[0], src1() != src2()); break;
    case K_lt_a: set(T[0], src1() < src2()); break;
    case K_ge_a: set(T[0], src1() >= src2()); break;
    case K_eqz_a: set(T[0], unary() == 0); break;
    case K_nez_a: set(T[0], unary() != 0); break;
    // A lane that passes gives -1, which the mask in lanes turns into all ones (0xFF or 0xFFFF);
    // one that fails gives 0.
    case K_eq_b: case K_eq_h: case K_lt_b: case K_lt_bu: case K_lt_h: case K_lt_hu: {
        int w = f.id == K_eq_b || f.id == K_lt_b || f.id == K_lt_bu ? 8 : 16;
        bool sgn = f.id == K_lt_b || f.id == K_lt_h;
        auto fn = f.id == K_eq_b || f.id == K_eq_h ? +[](int64_t x, int64_t y, int) -> int64_t { return x == y ? -1 : 0; }
                                                   : +[](int64_t x, int64_t y, int) -> int64_t { return x < y ? -1 : 0; };
        set(T[0], lanes(src1(), src2(), w, fn, sgn));
        break;
    }
    case K_min: set(T[0], s32(src1()) < s32(src2()) ? src1() : src2()); break;
    case K_min_u: set(T[0], std::min(src1(), src2())); break;
    case K_max: set(T[0], s32(src1()) > s32(src2()) ? src1() : src2()); break;
    case K_max_u: set(T[0], std::max(src1(), src2())); break;
    case K_min_b: case K_min_bu: case K_min_h: case K_min_hu: {
        int w = f.id == K_min_b || f.id == K_min_bu ? 8 : 16;
        bool sgn = f.id == K_min_b || f.id == K_min_h;
        set(T[0], lanes(src1(), src2(), w, +[](int64_t x, int64_t y, int) { return std::min(x, y); }, sgn));
        break;
    }

    // ---- multiplication and division
    case K_mul:
        if (T[0].kind == 'E') set64(T[0], static_cast<uint64_t>(int64_t{s32(src1())} * s32(src2())));
        else set(T[0], src1() * src2());
        break;
    case K_muls: set(T[0], sat_s(int64_t{s32(src1())} * s32(src2()))); break;
    // The product is limited while still unsigned. 0xFFFFFFFF squared would be negative as an
    // int64_t, and sat_u would then give 0 instead of the largest value.
    case K_muls_u: set(T[0], sat_u(static_cast<int64_t>(uint64_t{src1()} * src2() > UINT32_MAX ? UINT32_MAX : uint64_t{src1()} * src2()))); break;
    // Two halfword products into an extended register, each (a * b) << n as
    // a whole word: the low register gets a's lower half times the half of b
    // that its operand names first for it (l of ul, or the only one named),
    // the high register a's upper half times the upper (u of ul, or the only
    // one named).
    case K_mul_h: {
        uint32_t a = reg(T[1]), b = reg(T[2]);
        int sel = static_cast<int>(ops[T[2].op] >> 4 & 3);
        if (sel == 0) m.trap(ST_BAD_INSN, "the second factor of mul.h must name its halves");
        auto h16 = [](uint32_t v, bool upper) { return int64_t{static_cast<int16_t>(static_cast<uint16_t>(upper ? v >> 16 : v))}; };
        // A selector of 1 takes b's upper half for both products and 2 its lower half for both. 3
        // pairs upper with upper and lower with lower.
        bool b_lo_upper = sel == 1, b_hi_upper = sel != 2;
        uint32_t n = reg(T[3]) & 3;
        uint64_t lo = static_cast<uint32_t>(static_cast<uint64_t>(h16(a, false) * h16(b, b_lo_upper)) << n);
        uint64_t hi = static_cast<uint32_t>(static_cast<uint64_t>(h16(a, true) * h16(b, b_hi_upper)) << n);
        set64(T[0], hi << 32 | lo);
        break;
    }
    // Fractional products: (a * b) << n, the 32-bit forms keep the upper word.
    // With n = 1 the one product that does not fit, -1 times -1, saturates
    // to the largest value: the compiler's _fract and _sfract products.
    case K_mul_q: {
        if (T[1].kind == 'H') {
            // Two 1.15 halves: a 32-bit product (a 1.31 value with n = 1).
            set(T[0], static_cast<uint32_t>(qprod16(half(T[1]), half(T[2]), reg(T[3]) & 1)));
            break;
        }
        uint64_t v = qprod32(reg(T[1]), reg(T[2]), reg(T[3]) & 1);
        if (T[0].kind == 'E') set64(T[0], v);
        else set(T[0], static_cast<uint32_t>(v >> 32));
        break;
    }
    // Multiply-add and -subtract: 32-bit, or 64-bit with an extended
    // destination and accumulator.
    case K_madd: case K_madds: case K_madds_u: case K_msub: case K_msubs: case K_msubs_u: {
        bool sub = f.id == K_msub || f.id == K_msubs || f.id == K_msubs_u;
        bool uns = f.id == K_madds_u || f.id == K_msubs_u;
        bool satur = f.id != K_madd && f.id != K_msub;
        __int128 p = uns ? static_cast<__int128>(uint64_t{reg(T[2])} * reg(T[3]))
                         : static_cast<__int128>(int64_t{s32(reg(T[2]))} * s32(reg(T[3])));
        if (T[0].kind == 'E') {
            uint64_t acc0 = e64(T[1]);
            // The 128-bit sum can hold a 64-bit accumulator plus a 64-bit product without
            // overflow, so the clamp below compares the exact result. The wrapping forms then just
            // keep the low 64 bits.
            __int128 a0 = uns ? static_cast<__int128>(acc0) : static_cast<__int128>(static_cast<int64_t>(acc0));
            __int128 r = sub ? a0 - p : a0 + p;
            if (satur) {
                __int128 lo = uns ? 0 : static_cast<__int128>(INT64_MIN), hi = uns ? static_cast<__int128>(UINT64_MAX) : static_cast<__int128>(INT64_MAX);
                r = r < lo ? lo : r > hi ? hi : r;
            }
            set64(T[0], static_cast<uint64_t>(r));
        } else {
            int64_t a0 = uns ? static_cast<int64_t>(reg(T[1])) : s32(reg(T[1]));
            int64_t r = static_cast<int64_t>(sub ? a0 - p : a0 + p);
            set(T[0], !satur ? static_cast<uint32_t>(r) : uns ? sat_u(r) : sat_s(r));
        }
        break;
    }
    case K_madd_q: case K_msub_q: {
        if (T[2].kind == 'H') {
            // The product of two halves as in mul.q; an extended accumulator
            // holds its binary point at bit 46 (the compiler's _accum), so the
            // 1.31 product goes in 15 bits up.
            uint64_t h = static_cast<uint64_t>(qprod16(half(T[2]), half(T[3]), reg(T[4]) & 1));
            if (T[0].kind == 'E') {
                uint64_t p = h << 15;
                set64(T[0], f.id == K_madd_q ? e64(T[1]) + p : e64(T[1]) - p);
            } else {
                uint32_t p = static_cast<uint32_t>(h);
                set(T[0], f.id == K_madd_q ? reg(T[1]) + p : reg(T[1]) - p);
            }
            break;
        }
        uint64_t p = qprod32(reg(T[2]), reg(T[3]), reg(T[4]) & 1);
        if (T[0].kind == 'E') {
            uint64_t acc0 = e64(T[1]);
            set64(T[0], f.id == K_madd_q ? acc0 + p : acc0 - p);
        } else {
            // A 32-bit accumulator takes the upper word of the product, cut off without rounding,
            // and the sum wraps.
            uint32_t hi = static_cast<uint32_t>(p >> 32);
            set(T[0], f.id == K_madd_q ? reg(T[1]) + hi : reg(T[1]) - hi);
        }
        break;
    }
    // The division steps: dvinit puts the dividend's magnitude in the low
    // word, each dvstep develops eight quotient bits with the remainder in
    // the high word, dvadj gives quotient and remainder their signs.
    case K_dvinit: case K_dvinit_u: {
        uint32_t a = reg(T[1]), b = reg(T[2]);
        bool sgn = f.id == K_dvinit;
        m.div_neg_q = sgn && ((s32(a) < 0) != (s32(b) < 0));
        m.div_neg_r = sgn && s32(a) < 0;
        if (sgn && s32(a) < 0) a = 0 - a;
        set64(T[0], a);
        break;
    }
    // Four steps give the whole 32-bit quotient: 100 / 7 ends with 14 in the low word and 2 in the
    // high one. The dividend moves out at the top of the low word while quotient bits come in at
    // the bottom. A zero divisor never subtracts, so four steps leave quotient 0 and the dividend
    // as remainder.
    case K_dvstep: case K_dvstep_u: {
        uint64_t v = e64(T[1]);
        uint32_t b = reg(T[2]);
        // The divisor register still holds the signed value, so each step has to take its
        // magnitude again.
        if (f.id == K_dvstep && s32(b) < 0) b = 0 - b;
        uint32_t rem = static_cast<uint32_t>(v >> 32), q = static_cast<uint32_t>(v);
        for (int i = 0; i < 8; ++i) {
            // The doubled remainder can need 33 bits with a large divisor, hence the 64-bit r2.
            uint64_t r2 = uint64_t{rem} << 1 | q >> 31;
            q <<= 1;
            if (b && r2 >= b) {
                r2 -= b;
                q |= 1;
            }
            rem = static_cast<uint32_t>(r2);
        }
        set64(T[0], uint64_t{rem} << 32 | q);
        break;
    }
    // The quotient is negative when the operands' signs differ, and the remainder follows the
    // dividend: -100 / 7 gives -14 and -2, as C division does.
    case K_dvadj: {
        uint64_t v = e64(T[1]);
        uint32_t q = static_cast<uint32_t>(v), r = static_cast<uint32_t>(v >> 32);
        if (m.div_neg_q) q = 0 - q;
        if (m.div_neg_r) r = 0 - r;
        set64(T[0], uint64_t{r} << 32 | q);
        break;
    }

    // ---- shifts and bit fields
    case K_sh: set(T[0], shift(src1(), extract(src2(), 0, 6, true))); break;
    case K_sha: set(T[0], shifta(src1(), extract(src2(), 0, 6, true))); break;
    // A left shift is done as a multiplication in 64 bits and then clamped: 0x40000000 by 1 gives
    // 0x7FFFFFFF. A right shift cannot overflow and goes through shifta.
    case K_shas: {
        int32_t k = s32(extract(src2(), 0, 6, true));
        int64_t v = s32(src1());
        set(T[0], k >= 0 ? sat_s(k >= 32 ? (v ? (v > 0 ? INT64_MAX : INT64_MIN) : 0) : v * (int64_t{1} << k)) : shifta(src1(), k));
        break;
    }
    // Here the count is five bits wide, -16 to 15. The arithmetic form extends each halfword's
    // sign first so that a right shift brings in copies of it, and the mask keeps a left shift out
    // of the other half.
    case K_sh_h: case K_sha_h: {
        int32_t k = s32(extract(src2(), 0, 5, true));
        uint32_t v = src1(), r = 0;
        for (int i = 0; i < 32; i += 16) {
            uint32_t h = v >> i & 0xFFFF;
            uint32_t x = f.id == K_sh_h ? shift(h, k) : shifta(extract(h, 0, 16, true), k);
            r |= (x & 0xFFFF) << i;
        }
        set(T[0], r);
        break;
    }
    case K_extr: case K_extr_u:
        if (T[2].kind == 'E') {   // position in the low, width in the high register
            uint64_t pw = e64(T[2]);
            set(T[0], extract(reg(T[1]), static_cast<int>(pw & 31), static_cast<int>(pw >> 32 & 63), f.id == K_extr));
        } else {
            set(T[0], extract(reg(T[1]), static_cast<int>(reg(T[2]) & 31), static_cast<int>(reg(T[3])), f.id == K_extr));
        }
        break;
    // Takes 32 bits out of two registers joined together: 0x11223344 and 0x55667788 at position 8
    // give 0x22334455. With the same register twice it is a rotation to the left.
    case K_dextr: {
        uint64_t v = uint64_t{reg(T[1])} << 32 | reg(T[2]);
        set(T[0], static_cast<uint32_t>((v << (reg(T[3]) & 31)) >> 32));
        break;
    }
    case K_insert:
        set(T[0], insert_bits(reg(T[1]), reg(T[2]), static_cast<int>(reg(T[3]) & 31), static_cast<int>(reg(T[4]))));
        break;
    case K_ins_t: case K_insn_t: {
        uint32_t bit = reg(T[3]) >> (reg(T[4]) & 31) & 1;
        if (f.id == K_insn_t) bit ^= 1;
        set(T[0], insert_bits(reg(T[1]), bit, static_cast<int>(reg(T[2]) & 31), 1));
        break;
    }
    case K_sat_b: set(T[0], static_cast<uint32_t>(clampw(s32(unary()), 8, true))); break;
    // The source counts as unsigned here, so 0xFFFFFFFF gives 0xFF and not 0.
    case K_sat_bu: set(T[0], std::min(unary(), 0xFFu)); break;
    case K_sat_h: set(T[0], static_cast<uint32_t>(clampw(s32(unary()), 16, true))); break;
    case K_sat_hu: set(T[0], std::min(unary(), 0xFFFFu)); break;
    // 0x80000000 has no positive counterpart and stays as it is; abss below works in 64 bits and
    // gives 0x7FFFFFFF for it.
    case K_abs: set(T[0], s32(unary()) < 0 ? 0 - unary() : unary()); break;
    case K_abss: set(T[0], sat_s(std::llabs(int64_t{s32(unary())}))); break;
    case K_abs_b: case K_abs_h: case K_abss_h: {
        int w = f.id == K_abs_b ? 8 : 16;
        auto fn = f.id == K_abss_h ? +[](int64_t x, int64_t, int w) { return clampw(x < 0 ? -x : x, w, true); }
                                   : +[](int64_t x, int64_t, int) { return x < 0 ? -x : x; };
        set(T[0], lanes(unary(), 0, w, fn, true));
        break;
    }
    case K_clo: set(T[0], leading(unary(), true)); break;
    case K_clz: set(T[0], leading(unary(), false)); break;
    // The sign bit itself is not counted, so 0 and 0xFFFFFFFF both give 31.
    case K_cls: set(T[0], leading(unary(), unary() >> 31) - 1); break;
    // Each byte gets its own result, 1 in its lowest bit when it has an odd number of ones:
    // 0x01030000 gives 0x01000000.
    case K_parity: {
        uint32_t v = unary(), r = 0;
        for (int i = 0; i < 32; i += 8) r |= (__builtin_popcount(v >> i & 0xFF) & 1u) << i;
        set(T[0], r);
        break;
    }
    // Conditional forms: the first source is the condition.
    case K_cadd: case K_caddn: {   // short form: cadd16 Da, d15, #c adds to Da
        // One comparison serves both forms: cadd wants a nonzero condition and caddn a zero one.
        // When it fails, the long form still copies its second source, while the short form writes
        // nothing.
        const bool c = (reg(T[1]) != 0) == (f.id == K_cadd);
        if (n == 4) set(T[0], c ? reg(T[2]) + reg(T[3]) : reg(T[2]));
        else if (c) set(T[0], reg(T[0]) + reg(T[2]));
        break;
    }
    case K_csub: set(T[0], reg(T[1]) ? reg(T[2]) - reg(T[3]) : reg(T[2])); break;
    case K_csubn: set(T[0], !reg(T[1]) ? reg(T[2]) - reg(T[3]) : reg(T[2])); break;
    case K_sel: set(T[0], reg(T[1]) ? reg(T[2]) : reg(T[3])); break;
    case K_seln: set(T[0], !reg(T[1]) ? reg(T[2]) : reg(T[3])); break;
    case K_cmov: case K_cmovn: {   // short forms: condition d15
        // The two-operand form tests d15, which its operands do not name. The three-operand form
        // ignores c and tests its own second operand.
        bool c = f.id == K_cmov ? m.d[15] != 0 : m.d[15] == 0;
        if (n == 2 && c) set(T[0], reg(T[1]));
        else if (n == 3 && (f.id == K_cmov ? reg(T[1]) != 0 : reg(T[1]) == 0)) set(T[0], reg(T[2]));
        break;
    }

    // ---- moves
    case K_mov: if (T[0].kind == 'E') set64(T[0], static_cast<uint64_t>(static_cast<int64_t>(s32(unary())))); else set(T[0], unary()); break;
    case K_mov_u: set(T[0], unary() & 0xFFFF); break;
    case K_movh: case K_movh_a: set(T[0], unary() << 16); break;
    case K_mov_a: case K_mov_aa: case K_mov_d: set(T[0], unary()); break;

    // ---- memory: data words and double words need only halfword
    // alignment (the compiler lays an int out 2-aligned); addresses a word.
    case K_lea: set(T[0], ea(T[1], 0)); break;
    // ea has already moved the base register by the time set runs, so if a load names its base as
    // the destination, the loaded value is what remains.
    case K_ld_a: set(T[0], rd(ea(T[1], 4), 0, 4, 4)); break;
    case K_ld_b: set(T[0], extract(rd(ea(T[1], 1), 0, 1, 1), 0, 8, true)); break;
    case K_ld_bu: set(T[0], rd(ea(T[1], 1), 0, 1, 1)); break;
    case K_ld_h: set(T[0], extract(rd(ea(T[1], 2), 0, 2, 2), 0, 16, true)); break;
    case K_ld_hu: set(T[0], rd(ea(T[1], 2), 0, 2, 2)); break;
    case K_ld_q: set(T[0], rd(ea(T[1], 2), 0, 2, 2) << 16); break;
    case K_ld_w: set(T[0], rd(ea(T[1], 4), 0, 4, 2)); break;
    case K_ld_d: case K_ld_da: {
        // The address is worked out once and both words are read relative to it; a second call of
        // ea would move the base again.
        uint32_t at = ea(T[1], 8);
        uint32_t lo = rd(at, 0, 4, 2), hi = rd(at, 4, 4, 2);
        set64(T[0], uint64_t{hi} << 32 | lo);
        break;
    }
    // The value is read before ea runs, so that storing the base register itself with an address
    // update writes the old value.
    case K_st_a: { uint32_t v = reg(T[1]); wr(ea(T[0], 4), 0, 4, v, 4); break; }
    case K_st_w: { uint32_t v = reg(T[1]); wr(ea(T[0], 4), 0, 4, v, 2); break; }
    case K_st_b: { uint32_t v = reg(T[1]); wr(ea(T[0], 1), 0, 1, v, 1); break; }
    case K_st_h: { uint32_t v = reg(T[1]); wr(ea(T[0], 2), 0, 2, v, 2); break; }
    case K_st_q: { uint32_t v = reg(T[1]) >> 16; wr(ea(T[0], 2), 0, 2, v, 2); break; }
    case K_st_d: case K_st_da: {
        uint64_t v = e64(T[1]);
        uint32_t at = ea(T[0], 8);
        wr(at, 0, 4, static_cast<uint32_t>(v), 2);
        wr(at, 4, 4, static_cast<uint32_t>(v >> 32), 2);
        break;
    }
    // Reads the byte, changes one bit and writes it back. It can use load and store directly, as
    // one byte cannot cross the end of a circular buffer.
    case K_st_t: {   // st.t address, bit, value
        uint32_t at = ea(T[0], 1), bit = reg(T[1]) & 7;
        uint32_t b = m.load(at, 1, 1);
        m.store(at, 1, (b & ~(1u << bit)) | (reg(T[2]) & 1) << bit, 1);
        break;
    }

    // ---- jumps, calls and returns
    case K_j: case K_jg: m.pc = reg(T[0]); break;
    case K_ji: m.pc = reg(T[0]) & ~1u; break;
    case K_jl: m.a[11] = next; m.pc = reg(T[0]); break;
    case K_call: case K_callg: m.call(reg(T[0]), next); break;
    case K_calli: m.call(reg(T[0]) & ~1u, next); break;
    case K_ret: case K_rfe: m.ret(); break;
    case K_jeq: case K_jne: case K_jlt: case K_jlt_u: case K_jge: case K_jge_u: case K_jeq_a: case K_jne_a: {
        uint32_t x = reg(T[0]), y = reg(T[1]);
        bool c = false;
        switch (f.id) {
        case K_jeq: case K_jeq_a: c = x == y; break;
        case K_jne: case K_jne_a: c = x != y; break;
        case K_jlt: c = s32(x) < s32(y); break;
        case K_jlt_u: c = x < y; break;
        case K_jge: c = s32(x) >= s32(y); break;
        default: c = x >= y; break;
        }
        branch(c, T[2]);
        break;
    }
    case K_jz_a: case K_jnz_a: {
        bool z = reg(T[0]) == 0;
        branch(f.id == K_jz_a ? z : !z, T[n - 1]);
        break;
    }
    // The bit number and the target are the last two operands in both lengths, so they are counted
    // from the end.
    case K_jz_t: case K_jnz_t: {   // short forms: the bit of d15
        uint32_t x = n == 3 ? reg(T[0]) : m.d[15], bit = reg(T[n - 2]) & 31;
        bool set = (x >> bit) & 1;
        branch(f.id == K_jz_t ? !set : set, T[n - 1]);
        break;
    }
    case K_jgez: branch(s32(reg(T[0])) >= 0, T[1]); break;
    // The test uses the value before the decrement: a register holding 2 branches twice, falls
    // through on the third pass and is left at 0xFFFFFFFF.
    case K_loop: {
        uint32_t x = reg(T[0]);
        set(T[0], x - 1);
        branch(x != 0, T[1]);
        break;
    }

    // ---- system
    case K_nop: case K_debug: case K_dsync: case K_isync: case K_enable: case K_disable: break;
    case K_svlcx: case K_bisr: m.save_lower(); break;
    case K_rslcx: m.restore_lower(); break;
    case K_mfcr: set(T[0], m.csr[reg(T[1]) & 0xFFFF]); break;
    case K_mtcr: m.csr[reg(T[0]) & 0xFFFF] = reg(T[1]); break;

    // ---- single-precision floating point
    case K_add_f: set(T[0], u32(f32(src1()) + f32(src2()))); break;
    case K_sub_f: set(T[0], u32(f32(src1()) - f32(src2()))); break;
    case K_mul_f: set(T[0], u32(f32(src1()) * f32(src2()))); break;
    case K_div_f: set(T[0], u32(f32(src1()) / f32(src2()))); break;
    case K_madd_f: set(T[0], u32(f32(reg(T[1])) + f32(reg(T[2])) * f32(reg(T[3])))); break;
    case K_msub_f: set(T[0], u32(f32(reg(T[1])) - f32(reg(T[2])) * f32(reg(T[3])))); break;
    case K_cmp_f: {   // bit 0 less, 1 equal, 2 greater, 3 unordered
        // The unordered case is tested first, because a NaN fails both comparisons and would
        // otherwise come out as "greater".
        float x = f32(src1()), y = f32(src2());
        set(T[0], std::isunordered(x, y) ? 8u : x < y ? 1u : x == y ? 2u : 4u);
        break;
    }
    case K_itof: set(T[0], u32(static_cast<float>(s32(unary())))); break;
    case K_utof: set(T[0], u32(static_cast<float>(unary()))); break;
    case K_ftoi: set(T[0], static_cast<uint32_t>(f_to_i(f32(unary())))); break;
    case K_ftou: set(T[0], f_to_u(f32(unary()))); break;
    // The second operand moves the binary point: with 0 there, 0.5 becomes 0x40000000, and 1.0
    // does not fit and is clamped to 0x7FFFFFFF. q31tof scales back with the opposite exponent.
    case K_ftoq31: set(T[0], static_cast<uint32_t>(f_to_i(std::ldexp(double{f32(src1())}, 31 - s32(src2()))))); break;
    case K_q31tof: set(T[0], u32(static_cast<float>(std::ldexp(static_cast<double>(s32(src1())), s32(src2()) - 31)))); break;
    // A float taken apart and put together: the low register of the pair
    // holds the magnitude with its leading one at bit 30, the high register
    // the exponent, so that the value is low * 2^(high - 30).  pack rounds
    // that value (its sign from bit 31 of the third operand) to a float;
    // whatever the normalisation of low.
    case K_pack: {
        const uint64_t x = e64(T[1]);
        const double v = std::ldexp(static_cast<double>(static_cast<uint32_t>(x)), s32(static_cast<uint32_t>(x >> 32)) - 30);
        set(T[0], u32(static_cast<float>(reg(T[2]) >> 31 ? -v : v)));
        break;
    }
    case K_unpack: {
        const uint32_t v = unary(), bexp = v >> 23 & 0xFF, frac = v & 0x7FFFFF;
        // Moving the fraction up by 7 puts its top bit at 29 and leaves bit 30 for the implied
        // one. 1.0 (0x3F800000) gives low 0x40000000 and exponent 0. The sign is not part of the
        // result, which is why pack takes it from a separate operand.
        uint32_t low = frac << 7;
        int32_t exp = static_cast<int32_t>(bexp) - 127;
        if (bexp == 0) exp = frac ? -126 : -127;   // zero and denormals have no leading one
        else if (bexp == 255) exp = 128;
        else low |= 1u << 30;
        set64(T[0], uint64_t{static_cast<uint32_t>(exp)} << 32 | low);
        break;
    }
    // No operating system answers a system call here: it returns at once.
    case K_syscall: break;
    default: return false;
    }
    return true;
}

// ---- the machine

[[noreturn]] void Machine::trap(int status, const std::string& what)
{
    throw Stop{status, what};
}

// The alignment is the caller's to choose and must not be 0: a data word passes 2 and an address
// 4. Bytes are put together with the lowest address in the low byte, so 78 56 in memory reads as
// 0x5678.
uint32_t Machine::load(uint32_t addr, int bytes, uint32_t align)
{
    if (addr % align) trap(ST_MISALIGNED, "misaligned " + std::to_string(bytes) + "-byte read of " + hex(addr));
    Region* r = prog.region_at(addr, static_cast<uint32_t>(bytes));
    if (!r) trap(ST_OUTSIDE, std::to_string(bytes) + "-byte read of " + hex(addr) + " outside memory");
    uint32_t v = 0;
    for (int k = bytes - 1; k >= 0; --k) v = v << 8 | r->bytes[addr - r->base + static_cast<uint32_t>(k)];
    return v;
}

void Machine::store(uint32_t addr, int bytes, uint32_t value, uint32_t align)
{
    if (addr % align) trap(ST_MISALIGNED, "misaligned " + std::to_string(bytes) + "-byte write of " + hex(addr));
    Region* r = prog.region_at(addr, static_cast<uint32_t>(bytes));
    // Code and the host routines' area may be read but not written. run depends on this, since it
    // keeps decoded instructions and does not look at the code again.
    if (!r || r->base == CODE_BASE || r->base == HOST_BASE)
        trap(ST_OUTSIDE, std::to_string(bytes) + "-byte write of " + hex(addr) + (r ? " into code" : " outside memory"));
    for (int k = 0; k < bytes; ++k) r->bytes[addr - r->base + static_cast<uint32_t>(k)] = static_cast<uint8_t>(value >> (8 * k));
    if (show_writes) {
        static const char* const w[] = {"", "%02X", "%04X", "", "%08X"};
        std::fprintf(out, " [%08X]=", addr);
        // Four bytes are printed without a mask, because shifting 1u by 32 is undefined. The empty
        // format strings fill the table up to the sizes that are used, 1, 2 and 4.
        std::fprintf(out, w[bytes], bytes == 4 ? value : value & ((1u << (8 * bytes)) - 1));
    }
}

// Reads up to the zero byte, which is not part of the result. The limit of 2^24 characters ends
// the scan when no zero turns up.
std::string Machine::cstring(uint32_t addr)
{
    std::string s;
    for (;;) {
        uint8_t c = byte(addr++);
        if (!c) return s;
        s += static_cast<char>(c);
        if (s.size() > (1u << 24)) trap(ST_OUTSIDE, "string without end at " + hex(addr));
    }
}

// Saves the registers from d8 and from a10 up, which ret brings back, so the callee may use them
// freely. a11 is set only after the copy, so that the caller's own return address is the one
// saved. The depth limit turns endless recursion into a trap.
void Machine::call(uint32_t target, uint32_t ret)
{
    if (contexts.size() >= 100000) trap(ST_OUTSIDE, "call depth exhausted at " + hex(pc));
    Context c;
    std::memcpy(c.d, d + 8, sizeof c.d);
    std::memcpy(c.a, a + 10, sizeof c.a);
    contexts.push_back(c);
    a[11] = ret;
    pc = target;
    // The subtraction is unsigned, so a target below HOST_BASE wraps to a large number and fails
    // the one comparison. The host area must be the last region.
    called_host = target - HOST_BASE < prog.regions.back().size;
}

void Machine::ret()
{
    if (contexts.empty()) trap(ST_BAD_INSN, "return without a call");
    // a11 has to be read before the copy below, which puts the caller's own a11 back. d0-d7 and
    // a2-a7 are not restored, so results in them reach the caller.
    pc = a[11];
    const Context& c = contexts.back();
    std::memcpy(d + 8, c.d, sizeof c.d);
    std::memcpy(a + 10, c.a, sizeof c.a);
    contexts.pop_back();
}

// Saves the registers from d0 and from a2 up on a stack separate from that of the calls, so calls
// made before the restore do not disturb it.
void Machine::save_lower()
{
    Lower l;
    std::memcpy(l.d, d, sizeof l.d);
    std::memcpy(l.a, a + 2, sizeof l.a);
    lowers.push_back(l);
}

void Machine::restore_lower()
{
    if (lowers.empty()) trap(ST_BAD_INSN, "lower context restored without a save");
    std::memcpy(d, lowers.back().d, sizeof lowers.back().d);
    std::memcpy(a + 2, lowers.back().a, sizeof lowers.back().a);
    lowers.pop_back();
}

// Fills the registers a called routine need not keep (d0-d7 and a2-a7 but
// the results), so that code which relies on them after a call shows.
void Machine::clobber_lower(int keep_d, int keep_a)
{
    // The filler names its register: d3 becomes 0xDEAD0003 and a4 becomes 0xDEAD0014. Bit i of
    // keep_d or keep_a spares register i.
    for (int i = 0; i < 8; ++i)
        if (!(keep_d >> i & 1)) d[i] = 0xDEAD0000u | static_cast<uint32_t>(i);
    for (int i = 2; i < 8; ++i)
        if (!(keep_a >> i & 1)) a[i] = 0xDEAD0010u | static_cast<uint32_t>(i);
}

// od and oa are copies taken before the instruction. Comparing with them also catches changes made
// without a mark in wrote, such as the registers a return restores.
void Machine::show_changes(const uint32_t* od, const uint32_t* oa, uint32_t wrote)
{
    for (int r = 0; r < 16; ++r)
        if (d[r] != od[r] || (wrote >> r & 1)) std::fprintf(out, " d%d=%08X", r, d[r]);
    for (int r = 0; r < 16; ++r)
        if (a[r] != oa[r] || (wrote >> (16 + r) & 1)) std::fprintf(out, " a%d=%08X", r, a[r]);
    std::fputc('\n', out);
}

// Sets up registers and stack, runs main until it returns or something throws, and gives the exit
// status. message is empty after a normal end and otherwise tells what stopped the program.
int Machine::run(std::string& message)
{
    bind_semantics();
    for (int k = 0; k < 4; ++k) a[k == 0 ? 0 : k == 1 ? 1 : k == 2 ? 8 : 9] = prog.small_base[k];
    a[10] = STACK_TOP - 16;
    // main returns to the exit stub.
    exit_stub = HOST_BASE + 4 * static_cast<uint32_t>(prog.host_names.size());
    prog.regions.back().size += 4;
    prog.regions.back().bytes.resize(prog.regions.back().size);
    // Entering main through call also pushes a context, which main's final return needs; without
    // it ret would trap.
    call(prog.main_addr, exit_stub);
    // Keyed by address, so each instruction is decoded once however often it runs. References into
    // an unordered_map stay valid when more entries are added.
    std::unordered_map<uint32_t, Decoded> cache;
    try {
        for (;;) {
            // An address in the host area is not fetched as code: its slot number picks the
            // routine, and host runs it directly. These passes do not count as steps.
            if (pc - HOST_BASE < prog.regions.back().size && pc >= HOST_BASE) {
                if (pc == exit_stub) {
                    message.clear();
                    return static_cast<int>(d[2] & 0xFF);
                }
                insn_pc = pc;
                called_host = false;
                uint32_t od[16], oa[16];
                std::memcpy(od, d, sizeof od);
                std::memcpy(oa, a, sizeof oa);
                size_t k = (pc - HOST_BASE) / 4;
                uint32_t to = host(k);
                if (show_writes) {
                    // The routine's results and the registers it left changed.
                    std::fprintf(out, "host %s", prog.host_names[k].c_str());
                    show_changes(od, oa, written);
                }
                // A routine ends with ret whether it was called or jumped to:
                // reached by a jump (a tail call), its return leaves the
                // function that jumped, restoring that function's caller.
                if (to) pc = to;
                else ret();
                continue;
            }
            // Set before the fetch, so that a trap while fetching, decoding or executing is
            // reported at this instruction, even though execute changes pc early.
            insn_pc = pc;
            if (++steps > step_limit) trap(ST_STEPS, "step limit of " + std::to_string(step_limit) + " reached");
            auto it = cache.find(pc);
            if (it == cache.end()) {
                if (pc & 1) trap(ST_MISALIGNED, "jump to odd address " + hex(pc));
                Region* r = prog.region_at(pc, 2);
                if (!r || r->base != CODE_BASE) trap(ST_OUTSIDE, "jump to " + hex(pc) + " outside code");
                uint32_t w = load(pc, 2, 2);
                // Bit 0 of the first halfword tells the length: set means 32 bits, with the second
                // halfword above the first. Reading two bytes first lets a 16-bit instruction
                // stand at the very end of the code.
                if (w & 1) {
                    if (!prog.region_at(pc, 4)) trap(ST_OUTSIDE, "instruction at " + hex(pc) + " runs off the code");
                    w |= load(pc + 2, 2, 2) << 16;
                }
                Decoded dd;
                if (!decode(w, pc, dd)) {
                    char buf[16];
                    std::snprintf(buf, sizeof buf, (w & 1) ? "%08X" : "%04X", w);
                    trap(ST_BAD_INSN, std::string("unknown instruction word ") + buf);
                }
                it = cache.emplace(pc, dd).first;
            }
            const Decoded& in = it->second;
            uint32_t at = pc;
            if (trace)
                std::fprintf(stderr, "%08X %-8s %s\n", at, in.entry->mnemonic.c_str(), in.entry->shape.c_str());
            uint32_t od[16], oa[16];
            // Cleared for each instruction, as execute only ever adds marks.
            written = 0;
            if (show_writes) {
                std::memcpy(od, d, sizeof od);
                std::memcpy(oa, a, sizeof oa);
                std::fprintf(out, "%s %s", in.entry->mnemonic.c_str(), in.entry->shape.c_str());
            }
            if (!execute(*this, in, at + (in.entry->width == 32 ? 4 : 2)))
                trap(ST_BAD_INSN, "no semantics for " + in.entry->mnemonic + " " + in.entry->shape);
            if (show_writes) show_changes(od, oa, written);
        }
    } catch (const Stop& s) {
        // A program that ends itself by exit or abort also arrives here as an exception, but it is
        // not reported as a trap: exit gives the program's own code and an empty message.
        if (s.status == ST_EXIT || s.status == ST_ABORT) {
            message = s.status == ST_ABORT ? "abort called" : "";
            return s.status == ST_EXIT ? exit_code : ST_ABORT;
        }
        message = "trap at " + hex(insn_pc) + prog.where(insn_pc) + ": " + s.message;
        return s.status;
    }
}

}  // namespace kvnsim
