// The decoder, built once from askvn's own instruction table: every way
// through every form of every mnemonic becomes one entry with its fixed
// bits and the instruction bits of each operand, so that a word decodes
// exactly as the assembler encodes it.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "ins_table.h"
#include "kvnsim.h"

EXPR_N* kvn_fix_negate(EXPR_N* operand);
EXPR_N* kvn_fix_call_target(EXPR_N* x);

namespace kvnsim {
namespace {

using Map = std::vector<int8_t>;   // local bit -> instruction bit (-1 none)

struct Path {
    uint64_t mask = 0, bits = 0;
    std::string shape;
    std::vector<OperandField> ops;
    std::vector<int64_t> implied;  // per operand: value when it has no bits
};

struct Cont {
    const SYNTAX_NODE* next;
    Map map;
};

struct Builder {
    std::string mnemonic;
    int width = 0;
    std::vector<DecodeEntry>* out = nullptr;
    std::vector<std::vector<int64_t>>* implied = nullptr;

    // The mapping of a placement's source bits through the enclosing map.
    static Map compose(const ENC_PLACEMENT* p, const Map& outer)
    {
        Map m(64, -1);
        if (!p) return m;
        for (unsigned i = 0; i < p->count; ++i) {
            const ENC_FIELD& f = p->fields[i];
            if (f.src >= 32) continue;
            for (int k = 0; k < f.width && f.src + k < 64; ++k) {
                int local = f.tgt + k;
                if (local < static_cast<int>(outer.size()) && m[f.src + k] < 0)
                    m[f.src + k] = outer[local];
            }
        }
        return m;
    }

    static void set_bits(Path& p, const Map& m, uint64_t value)
    {
        for (int b = 0; b < 64; ++b) {
            if (m[b] < 0) continue;
            p.mask |= 1ull << m[b];
            if (value >> b & 1) p.bits |= 1ull << m[b];
        }
    }

    static char reg_kind(const CLASS_ROW* rows)
    {
        if (rows[0].kind != CR_ERROR) return 0;
        const char* t = rows[0].text;
        if (!std::strcmp(t, "expected data register")) return 'd';
        if (!std::strcmp(t, "expected address register")) return 'a';
        if (!std::strcmp(t, "expected data register pair")) return 'e';
        if (!std::strcmp(t, "expected address register pair")) return 'p';
        return 0;
    }

    void node(const SYNTAX_NODE* n, const SYNTAX_NODE* next, const ENC_PLACEMENT* place, Path p,
              const Map& map, std::vector<Cont> conts)
    {
        Map m = compose(place, map);
        switch (n->kind) {
        case SN_LITERAL:
            p.shape += node_text(n);
            walk(next, p, map, conts);
            return;
        case SN_ROWS: {
            const CLASS_ROW* rows = node_rows(n);
            if (char k = reg_kind(rows)) {
                OperandField f;
                f.kind = k;
                f.bits.assign(m.begin(), m.begin() + 8);
                p.ops.push_back(f);
                p.implied.push_back(0);
                p.shape += static_cast<char>(std::toupper(k));
                walk(next, p, map, conts);
                return;
            }
            for (const CLASS_ROW* r = rows; r->kind != CR_END; ++r) {
                if (r->kind != CR_TEXT) continue;
                Path q = p;
                q.shape += r->text;
                set_bits(q, m, static_cast<uint32_t>(r->value));
                walk(next, q, map, conts);
            }
            return;
        }
        case SN_OPERAND: {
            OperandField f;
            f.kind = 'i';
            int64_t def = 0;
            for (const OPND_ITEM* it = node_items(n); it->kind != OI_END; ++it) {
                if ((it->kind == OI_RANGE_ERROR || it->kind == OI_RANGE_WARNING) && it->a < 0)
                    f.is_signed = true;
                if (it->kind == OI_PCREL) f.pcrel = true, f.is_signed = true;
                if (it->kind == OI_DEFAULT) def = it->a;
                if (it->kind == OI_FIXUP && it->fn == kvn_fix_negate) f.negate = true;
                if (it->kind == OI_FIXUP && it->fn == kvn_fix_call_target) f.kind = 't';
            }
            f.bits = m;
            while (!f.bits.empty() && f.bits.back() < 0) f.bits.pop_back();
            p.ops.push_back(f);
            p.implied.push_back(f.negate ? -def : def);
            p.shape += f.kind == 't' ? 'T' : 'I';
            walk(next, p, map, conts);
            return;
        }
        case SN_SUBFORM: {
            conts.push_back({next, map});
            walk(node_form(n)->graph, p, m, conts);
            return;
        }
        case SN_ALTERNATIVES:
            for (const SYNTAX_NODE* a = node_alts(n); a->kind != SN_END; ++a) {
                // An alternative is one node; what it matched goes through
                // the alternatives node's placement unless it has its own.
                node(a, next, a->place ? a->place : place, p, map, conts);
            }
            return;
        default:
            return;
        }
    }

    // Matches the list from n on; `map` is the list's own bit map.
    void walk(const SYNTAX_NODE* n, Path p, const Map& map, std::vector<Cont> conts)
    {
        if (n->kind == SN_END) {
            if (conts.empty()) {
                finish(p);
                return;
            }
            Cont c = conts.back();
            conts.pop_back();
            walk(c.next, p, c.map, conts);
            return;
        }
        node(n, n + 1, n->place, p, map, conts);
    }

    void finish(Path& p)
    {
        DecodeEntry e;
        e.mnemonic = mnemonic;
        e.shape = p.shape;
        e.width = width;
        uint64_t used = 0;
        for (const OperandField& f : p.ops)
            for (int8_t b : f.bits)
                if (b >= 0) used |= 1ull << b;
        uint64_t all = width == 32 ? 0xFFFFFFFFull : 0xFFFFull;
        // Every bit that no operand fills is fixed (0 unless set).
        e.mask = static_cast<uint32_t>((p.mask | (all & ~used)) & all);
        e.bits = static_cast<uint32_t>(p.bits & all);
        e.operands = p.ops;
        out->push_back(e);
        implied->push_back(p.implied);
    }
};

// "ld16.w" -> "ld.w", "add32" -> "add": the width digits only choose a form.
std::string base_name(const std::string& s)
{
    for (const char* w : {"16", "32"}) {
        size_t at = s.find(w);
        if (at != std::string::npos && at > 0 && std::isalpha(static_cast<unsigned char>(s[at - 1])) &&
            (at + 2 == s.size() || s[at + 2] == '.'))
            return s.substr(0, at) + s.substr(at + 2);
    }
    return s;
}

struct Table {
    std::vector<DecodeEntry> entries;
    std::vector<std::vector<int64_t>> implied;
    std::vector<std::vector<int>> by_low[2];   // [16/32][low byte] -> entries
};

Table build()
{
    Table t;
    for (const INSTR_MNEMONIC* mn = ins_mnemonics; mn->name; ++mn) {
        std::string lower;
        for (const char* c = mn->name; *c; ++c) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        for (const FORM_ENTRY* fe = mn->forms; fe && fe->kind; ++fe) {
            const SYNTAX_NODE* g = fe->form->graph;
            if (g->kind != SN_ROWS) continue;
            Builder b;
            b.mnemonic = base_name(lower);
            b.width = fe->form->size;
            b.out = &t.entries;
            b.implied = &t.implied;
            if (b.width != 16 && b.width != 32) continue;
            Map ident(64);
            for (int i = 0; i < 64; ++i) ident[i] = static_cast<int8_t>(i < b.width ? i : -1);
            for (const CLASS_ROW* r = node_rows(g); r->kind != CR_END; ++r) {
                if (r->kind != CR_TEXT || lower != r->text) continue;
                Path p;
                Builder::set_bits(p, Builder::compose(g->place, ident), static_cast<uint32_t>(r->value));
                // The separator after the mnemonic is not part of the shape.
                const SYNTAX_NODE* n = g + 1;
                if (n->kind == SN_LITERAL && !std::strcmp(node_text(n), " ")) ++n;
                b.walk(n, p, ident, {});
            }
        }
    }
    // One entry per encoding: the first name wins (the table lists "abs"
    // before "abs32"), and the entries with more fixed bits are tried first.
    std::vector<int> order(t.entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return __builtin_popcount(t.entries[a].mask) > __builtin_popcount(t.entries[b].mask);
    });
    Table s;
    for (int i : order) {
        const DecodeEntry& e = t.entries[i];
        bool dup = false;
        for (const DecodeEntry& o : s.entries)
            if (o.width == e.width && o.mask == e.mask && o.bits == e.bits) { dup = true; break; }
        if (dup) continue;
        s.entries.push_back(e);
        s.implied.push_back(t.implied[i]);
    }
    for (int w = 0; w < 2; ++w) s.by_low[w].resize(256);
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const DecodeEntry& e = s.entries[i];
        for (unsigned low = 0; low < 256; ++low)
            if ((low & e.mask & 0xFF) == (e.bits & 0xFF)) s.by_low[e.width == 32][low].push_back(static_cast<int>(i));
    }
    return s;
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
        for (int k = 0; k < out.nops && k < 4; ++k) {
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
                    v = ((v & 0x1E00000) << 7) | (v & 0x1FFFFE);
                else
                    v = static_cast<uint32_t>(pc + static_cast<uint32_t>((v ^ (int64_t{1} << top)) - (int64_t{1} << top)));
            } else {
                if (f.is_signed && (v >> top & 1)) v -= int64_t{1} << (top + 1);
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
