// Reads an object module written by askvn into sections, names, loads,
// relocations and the line entries of its debug part.
#include <cstring>

#include "kvnsim.h"

namespace kvnsim {

bool Section::code() const { return letters.find('X') != std::string::npos; }
bool Section::cleared() const { return letters.find('B') != std::string::npos; }
bool Section::near() const { return letters.find("Y3") != std::string::npos; }
// Chooses the area by the end of the section's name: a name ending in "@a8" gives 8. The length is
// tested first because the start position of the comparison would wrap for a shorter name.
int Section::small_base() const
{
    static const char* const tails[] = {"@a0", "@a1", "@a8", "@a9"};
    static const int regs[] = {0, 1, 8, 9};
    for (int i = 0; i < 4; ++i) {
        size_t n = std::strlen(tails[i]);
        if (name.size() >= n && name.compare(name.size() - n, n, tails[i]) == 0) return regs[i];
    }
    return -1;
}

namespace {

// Thrown for malformed input. read_module turns it into its error result, while read_debug catches
// it and carries on scanning.
struct Bad {
    std::string what;
};

// A cursor over bytes it does not own, so the vector must outlive it. Single bytes are taken
// through byte(), which throws at the end instead of reading past it. peek gives -1 there, which
// is why tests for a value below some limit also need a check for the end.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& b) : b_(b) {}

    size_t at = 0;

    bool end() const { return at >= b_.size(); }
    size_t b_size() const { return b_.size(); }
    int peek() const { return at < b_.size() ? b_[at] : -1; }
    uint8_t byte()
    {
        if (at >= b_.size()) throw Bad{"module ends inside a record"};
        return b_[at++];
    }
    uint64_t number()
    {
        // A byte below 0x80 is the number itself; 0x80 + n announces n bytes, most significant
        // first. 82 12 34 is 0x1234, and a lone 0x80 is 0.
        uint8_t c = byte();
        if (c < 0x80) return c;
        if (c > 0x88) throw Bad{"bad number"};
        uint64_t v = 0;
        for (int i = 0; i < (c & 0x0F); ++i) v = v << 8 | byte();
        return v;
    }
    std::string name()
    {
        size_t n = byte();
        if (n == 0xDE) n = byte();
        else if (n == 0xDF) n = static_cast<size_t>(byte()) << 8 | byte();
        else if (n >= 0x80) throw Bad{"bad name length"};
        // at never passes the end, so this subtraction cannot wrap, whereas adding n to at would
        // need its own overflow check.
        if (b_.size() - at < n) throw Bad{"module ends inside a name"};
        std::string s(reinterpret_cast<const char*>(&b_[at]), n);
        at += n;
        return s;
    }
    // A variable: its letter byte, then its index.
    Term var()
    {
        uint8_t c = byte();
        if (c < 0xC1 || c > 0xDA) throw Bad{"expected a variable"};
        // The low five bits count from 1 for 'A': 0xD2 holds 18 and gives 'R'.
        Term t{Term::VAR, 0, static_cast<char>('A' + (c & 0x1F) - 1), 0};
        t.index = static_cast<uint32_t>(number());
        return t;
    }
    // Terms up to the next record header or bracket.
    Expr expr()
    {
        // Stops without consuming the byte that ends the expression, so the caller still sees it.
        // The bytes D2 01 04 A5 become R1, 4 and the operator 0xA5, which eval computes as R1 + 4.
        Expr e;
        while (!end() && peek() < 0xE0 && peek() != 0xBE && peek() != 0xBF) {
            int c = peek();
            if (c < 0x80) {
                e.push_back({Term::NUM, byte(), 0, 0});
            } else if (c <= 0x88 || c == 0x8F) {
                byte();
                int n = c == 0x8F ? 1 : c - 0x80;
                uint64_t v = 0;
                for (int i = 0; i < n; ++i) v = v << 8 | byte();
                // Eight-byte numbers carry their sign; shorter ones are
                // zero-extended.
                e.push_back({Term::NUM, static_cast<int64_t>(v), 0, 0});
            } else if (c >= 0xC1 && c <= 0xDA) {
                e.push_back(var());
            } else {
                e.push_back({Term::OP, byte(), 0, 0});
            }
        }
        return e;
    }

private:
    const std::vector<uint8_t>& b_;
};

// The change in stack depth of one term.
int depth_change(const Term& t)
{
    // For the operators eval carries out, these figures must agree with its pops and pushes, since
    // read_records uses the final depth to tell whether a relocation item ends in a size.
    if (t.kind != Term::OP) return 1;
    switch (t.value) {
    case 0xA2: case 0xA3: case 0xA4: case 0xB6: case 0xB7: case 0xB9: return 0;
    case 0x93: return 1;
    case 0x94: return 0;
    case 0xB3: case 0xB5: case 0xB8: return -2;
    case 0x92: case 0xB4: return -3;
    default: return -1;
    }
}

// Picks out just two byte patterns, one naming a source file and one giving a line with its
// address, and steps over everything else. The latest file name applies to the line entries after
// it.
void read_debug(Reader& r, size_t end, Module& m)
{
    std::string file;
    while (r.at + 1 < end) {
        size_t start = r.at;
        int c = r.byte();
        try {
            if (c == 0xF8 && r.peek() == 0x05) {
                r.byte();
                r.number();
                file = r.name();
                continue;
            }
            if (c == 0xE2 && r.peek() == 0xC8) {
                r.byte();
                // Braces guarantee evaluation from left to right, so the line number is read
                // before the address expression.
                LineEntry le{file, static_cast<uint32_t>(r.number()), r.expr()};
                if (!le.address.empty() && r.at <= end) m.lines.push_back(le);
                continue;
            }
        } catch (const Bad&) {
        }
        // After a mismatch or a broken record the scan resumes one byte past where it started, so
        // a false start skips no more than its first byte.
        r.at = start + 1;
    }
    r.at = end;
}

// Handles one record per turn and succeeds only on reaching the end record 0xE1. Sections can be
// created by whichever record mentions their index first, so their attributes can arrive in
// different orders.
void read_records(Reader& r, Module& m)
{
    uint64_t parts[8] = {0};
    uint32_t cur = 0;     // section of the data part
    uint32_t pc = 0;      // its location counter
    std::map<uint32_t, uint32_t> counters;  // the others' location counters
    bool lr_open = false;
    while (!r.end()) {
        // The start offsets come from assignments to W0 to W7, with 0 meaning not given. The debug
        // part is entered only when a record boundary falls exactly on its offset. It ends at the
        // first later part that has one, or else at the end of the bytes.
        if (parts[4] && r.at == parts[4]) {
            // The debug part ends where the next part begins; the reader
            // only ever moves forward.
            size_t end = r.b_size();
            for (int i = 5; i < 8; ++i)
                if (parts[i]) { end = parts[i]; break; }
            if (end <= r.at || end > r.b_size()) throw Bad{"debug part without an end"};
            parts[4] = 0;
            read_debug(r, end, m);
            continue;
        }
        int rec = r.peek();
        if ((rec == 0xED || rec == 0xBE) && !m.sections.count(cur)) throw Bad{"data outside every section"};
        if (lr_open && rec == 0xBE) {
            r.byte();
            Expr e = r.expr();
            uint32_t size = 4;
            int depth = 0;
            for (const Term& t : e) depth += depth_change(t);
            // Two values left over mean that the last number is a size and not part of the
            // address. R1, 4, 0xA5, 2 has depth 1 + 1 - 1 + 1 = 2, so two bytes receive R1 + 4.
            // Without such a number the size is 4.
            if (depth == 2 && e.back().kind == Term::NUM) {
                size = static_cast<uint32_t>(e.back().value);
                e.pop_back();
            }
            if (r.byte() != 0xBF) throw Bad{"relocation item not closed"};
            if (size == 0 || size > 8) throw Bad{"bad relocation size"};
            m.relocs.push_back({cur, pc, size, e});
            // The relocated place takes up room in the section although no load covers it, so the
            // data that follows must start after it.
            pc += size;
            continue;
        }
        r.byte();
        lr_open = false;
        switch (rec) {
        case 0xE0: r.name(); m.name = r.name(); break;
        case 0xE1: return;
        case 0xEC: r.number(); r.number(); r.byte(); break;
        case 0xEA: r.number(); r.name(); break;
        case 0xEB: for (int i = 0; i < 6; ++i) r.number(); break;
        case 0xE6: {
            uint32_t i = static_cast<uint32_t>(r.number());
            Section& s = m.sections[i];
            while (r.peek() >= 0xC1 && r.peek() <= 0xDA) {
                char l = static_cast<char>('A' + (r.byte() & 0x1F) - 1);
                s.letters += l;
                // The number is kept in the text after its letter, which is how near() can look
                // for "Y3".
                if (l == 'Y') s.letters += std::to_string(r.number());
            }
            s.name = r.name();
            break;
        }
        case 0xE7: {
            uint32_t i = static_cast<uint32_t>(r.number());
            m.sections[i].align = static_cast<uint32_t>(r.number());
            // This number is optional. A byte of 0xE0 or more starts the next record and is left
            // alone.
            if (r.peek() >= 0 && r.peek() < 0xE0) r.number();
            break;
        }
        case 0xFB: r.number(); r.number(); break;
        case 0xE8: case 0xE9: {
            uint32_t i = static_cast<uint32_t>(r.number());
            (rec == 0xE8 ? m.publics : m.externals)[i] = r.name();
            break;
        }
        case 0xF0: {
            uint32_t i = static_cast<uint32_t>(r.number());
            m.locals[i] = r.name();
            break;
        }
        case 0xF1:
            r.var();
            while (r.peek() >= 0 && r.peek() < 0xE0) r.number();
            break;
        case 0xE2: {
            Term v = r.var();
            Expr e = r.expr();
            if (v.letter == 'W' && v.index < 8 && e.size() == 1 && e[0].kind == Term::NUM)
                parts[v.index] = static_cast<uint64_t>(e[0].value);
            else if (v.letter == 'S' && e.size() == 1 && e[0].kind == Term::NUM)
                m.sections[v.index].size = static_cast<uint32_t>(e[0].value);
            else if (v.letter == 'I')
                m.public_values[v.index] = e;
            else if (v.letter == 'N')
                m.local_values[v.index] = e;
            else if (v.letter == 'P') {
                // P = R, P = R + k, or P = P + k.
                if (v.index != cur) throw Bad{"location counter of another section"};
                if (e.size() == 1 && e[0].kind == Term::VAR && e[0].letter == 'R')
                    pc = 0;
                else if (e.size() == 3 && e[0].kind == Term::VAR && e[1].kind == Term::NUM &&
                         e[2].kind == Term::OP && e[2].value == 0xA5)
                    pc = static_cast<uint32_t>((e[0].letter == 'P' ? pc : 0) + e[1].value);
                else
                    throw Bad{"location counter set to an expression"};
            }
            break;
        }
        case 0xE5:
            // Each section keeps its own location counter: a section taken
            // up again continues where it last stopped.
            counters[cur] = pc;
            cur = static_cast<uint32_t>(r.number());
            // A section taken up for the first time has no entry yet, and the map then supplies 0.
            pc = counters[cur];
            if (!m.sections.count(cur)) throw Bad{"data for an unknown section"};
            break;
        case 0xED: {
            size_t n = static_cast<size_t>(r.number());
            Module::Load ld{cur, pc, {}};
            for (size_t i = 0; i < n; ++i) ld.bytes.push_back(r.byte());
            // The record holds the value most significant byte first; the
            // machine stores it least significant byte first.
            std::vector<uint8_t> rev(ld.bytes.rbegin(), ld.bytes.rend());
            ld.bytes = rev;
            pc += static_cast<uint32_t>(n);
            m.loads.push_back(ld);
            break;
        }
        // Relocation items are accepted only directly after this record or after one another; the
        // next record of another kind closes the list.
        case 0xE4: lr_open = true; break;
        default: throw Bad{"unknown record " + std::to_string(rec)};
        }
    }
    throw Bad{"module has no end record"};
}

}  // namespace

bool read_module(const std::vector<uint8_t>& bytes, Module& m, std::string& error)
{
    Reader r(bytes);
    try {
        if (r.peek() != 0xE0) throw Bad{"not an object module"};
        read_records(r, m);
    } catch (const Bad& b) {
        // The offset is where reading stopped, which can lie past the start of the faulty record.
        // The module may be partly filled by then, so callers should discard it.
        error = b.what + " at offset " + std::to_string(r.at);
        return false;
    }
    // Gives sections without a name a label such as "#3", so that link's messages can refer to
    // them.
    for (auto& [i, s] : m.sections)
        if (s.name.empty()) s.name = "#" + std::to_string(i);
    return true;
}

}  // namespace kvnsim
