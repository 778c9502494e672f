// The decoder: the table that askvn's generator writes from the one
// instruction-set description, turned into entries with the instruction
// bit of every operand bit, indexed by the low byte of the word.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "kvn_isa_decode.h"
#include "kvnsim.h"

namespace kvnsim {
namespace {

// "ld.w {D},[{A}+]<STEP>" -> "D,[A+]I": registers by their class letter,
// every number I (T for a call target), sp and a15 as written.
std::string shape_of(const KVN_DEC_ENTRY& e)
{
    std::string syn = e.syntax, out;
    size_t blank = syn.find(' ');
    syn = blank == std::string::npos ? "" : syn.substr(blank + 1);
    size_t number = 0;
    for (size_t i = 0; i < syn.size();) {
        if (syn.compare(i, 6, "{HASH}") == 0) {
            i += 6;
            continue;
        }
        if (syn[i] == '{') {
            size_t j = syn.find('}', i);
            std::string cls = syn.substr(i + 1, j - i - 1);
            out += cls == "SP" ? "sp" : cls == "PC" ? "P" : cls;
            if (cls != "SP") ++number;
            i = j + 1;
        } else if (syn[i] == '<') {
            size_t j = syn.find('>', i);
            bool call = number < e.nopnd && e.opnd[number].kind == KVN_OPND_CALLG;
            out += call ? 'T' : 'I';
            ++number;
            i = j + 1;
        } else {
            // A bit operand "{D}:<POS5>" is two operands.
            out += syn[i] == ':' ? ',' : syn[i];
            ++i;
        }
    }
    return out;
}

struct Table {
    std::vector<DecodeEntry> entries;
    std::vector<std::vector<int64_t>> implied;   // value of an operand with no bits
    std::vector<std::vector<int>> by_low[2];     // [16/32][low byte] -> entries
};

Table build()
{
    Table t;
    for (const KVN_DEC_ENTRY& k : kvn_dec_table) {
        DecodeEntry e;
        e.mnemonic = k.mnemonic;
        e.shape = shape_of(k);
        e.width = k.size;
        e.mask = k.mask;
        e.bits = k.match;
        std::vector<int64_t> implied;
        for (int i = 0; i < k.nopnd; ++i) {
            const KVN_DEC_OPND& o = k.opnd[i];
            OperandField f;
            switch (o.kind) {
            case KVN_OPND_REG_D: case KVN_OPND_REG_H: f.kind = 'd'; break;
            case KVN_OPND_REG_A: f.kind = 'a'; break;
            case KVN_OPND_REG_E: f.kind = 'e'; break;
            case KVN_OPND_REG_P: f.kind = 'p'; break;
            case KVN_OPND_CALLG: f.kind = 't'; break;
            default: f.kind = 'i'; break;
            }
            f.is_signed = o.sign == 1;
            f.ones = o.sign == 2;
            f.pcrel = o.kind == KVN_OPND_PCREL;
            for (int p = 0; p < o.npieces; ++p) {
                const KVN_DEC_PIECE& pc = o.piece[p];
                if (f.bits.size() < static_cast<size_t>(pc.src + pc.width)) f.bits.resize(pc.src + pc.width, -1);
                for (int b = 0; b < pc.width; ++b) f.bits[pc.src + b] = static_cast<int8_t>(pc.tgt + b);
            }
            // The encoding of a decrement holds the step it takes; an
            // implied one is written as its size.
            implied.push_back(o.kind == KVN_OPND_NEG ? -int64_t{o.fixed} : o.fixed);
            e.operands.push_back(f);
        }
        t.entries.push_back(e);
        t.implied.push_back(implied);
    }
    for (int w = 0; w < 2; ++w) t.by_low[w].resize(256);
    for (size_t i = 0; i < t.entries.size(); ++i) {
        const DecodeEntry& e = t.entries[i];
        for (unsigned low = 0; low < 256; ++low)
            if ((low & e.mask & 0xFF) == (e.bits & 0xFF)) t.by_low[e.width == 32][low].push_back(static_cast<int>(i));
    }
    return t;
}

Table& table()
{
    static Table t = build();
    return t;
}

}  // namespace

const std::vector<DecodeEntry>& decode_table() { return table().entries; }

std::vector<DecodeEntry>& decode_table_mut() { return table().entries; }

bool decode(uint32_t word, uint32_t pc, Decoded& out)
{
    Table& t = table();
    bool wide = word & 1;
    if (!wide) word &= 0xFFFF;
    for (int i : t.by_low[wide][word & 0xFF]) {
        const DecodeEntry& e = t.entries[i];
        if ((word & e.mask) != e.bits) continue;
        out.entry = &e;
        out.word = word;
        out.nops = static_cast<int>(e.operands.size());
        for (int k = 0; k < out.nops && k < 6; ++k) {
            const OperandField& f = e.operands[k];
            int64_t v = 0;
            bool any = false;
            int top = -1;
            for (size_t b = 0; b < f.bits.size(); ++b) {
                if (f.bits[b] < 0) continue;
                any = true;
                top = static_cast<int>(b);
                if (word >> f.bits[b] & 1) v |= int64_t{1} << b;
            }
            if (!any) {
                out.ops[k] = t.implied[i][k];
                continue;
            }
            if (f.kind == 't') {
                // Bit 0 set: the absolute target in its compressed form.
                if (v & 1)
                    v = ((v >> 21 & 0xF) << 28) | (v & 0x1FFFFE);
                else
                    v = static_cast<uint32_t>(pc + static_cast<uint32_t>((v ^ (int64_t{1} << top)) - (int64_t{1} << top)));
            } else {
                if ((f.is_signed && (v >> top & 1)) || f.ones) v -= int64_t{1} << (top + 1);
                if (f.pcrel) v = static_cast<uint32_t>(pc + static_cast<uint32_t>(v));
                if (f.negate) v = -v;
            }
            out.ops[k] = v;
        }
        return true;
    }
    return false;
}

}  // namespace kvnsim
