// Symbol table: the name and record pools, hashed look-up under a kind mask
// with case folding for the target's own names, and identifier resolution.
#include <cstring>
#include <deque>
#include <memory>
#include <new>

#include "asycp.h"

namespace asycp {

ExprValue blank_value;

namespace {

// Name chains.  sym_hash picks one of 1021 chains from at most nine
// characters of a name, so names that differ only elsewhere (isr_000001_entry,
// isr_000002_entry, ...) would all meet in a few chains.  The chain of a
// name is therefore chosen by a hash of the whole name mixed with sym_hash,
// and the table doubles whenever it holds twice as many names as chains, so
// that chains stay short at any size.  Names of one spelling share a chain,
// newest first.
constexpr int kBuckets = 1021;
constexpr size_t kPoolBlock = 8192;
std::vector<SymEntry *> g_buckets(size_t(1) << 12);
size_t g_names_linked = 0;

uint32_t name_hash(const char *name, size_t len) {
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < len; i++)
        h = (h ^ static_cast<unsigned char>(name[i])) * 16777619u;
    return h;
}

size_t chain_index(uint32_t full, int short_hash) {
    return size_t(full ^ (uint32_t(short_hash) * 0x9E3779B1u)) & (g_buckets.size() - 1);
}

size_t chain_of(uint32_t full, const char *name, size_t len) {
    return chain_index(full, sym_hash(name, len));
}

// Doubles the table.  Each chain is walked newest first and its records
// appended at the tails of the new chains, so that records of one name keep
// their order.
void grow_table() {
    std::vector<SymEntry *> old(g_buckets.size() * 2, nullptr);
    old.swap(g_buckets);
    std::vector<SymEntry *> tails(g_buckets.size(), nullptr);
    for (SymEntry *head : old) {
        for (SymEntry *s = head; s;) {
            SymEntry *next = s->next;
            size_t h = chain_index(s->hash, s->short_hash);
            s->next = nullptr;
            if (tails[h])
                tails[h]->next = s;
            else
                g_buckets[h] = s;
            tails[h] = s;
            s = next;
        }
    }
}

struct Pool {
    std::vector<std::unique_ptr<char[]>> blocks;
    char *cur = nullptr;
    size_t left = 0;
    char *take(size_t n) {
        if (n > kPoolBlock) {
            blocks.emplace_back(new char[n]());
            return blocks.back().get();
        }
        if (n > left) {
            blocks.emplace_back(new char[kPoolBlock]());
            cur = blocks.back().get();
            left = kPoolBlock;
        }
        char *r = cur;
        cur += n;
        left -= n;
        return r;
    }
};
Pool g_names, g_records;

bool has_upper(const char *name) {
    for (; *name; name++)
        if (*name >= 'A' && *name <= 'Z')
            return true;
    return false;
}

std::string lower_copy(const char *name) {
    std::string r(name);
    for (char &c : r)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return r;
}

bool mask_accepts(uint32_t mask, int type) { return (mask >> (uint32_t(type) & 31u)) & 1u; }

void trace_lookup(const char *name, uint32_t mask) {
    std::printf("nnl %s", name);
    bool exact = false;
    size_t len = std::strlen(name);
    for (SymEntry *s = g_buckets[chain_of(name_hash(name, len), name, len)]; s; s = s->next)
        if (std::strcmp(s->name, name) == 0) {
            exact = true;
            std::printf("\timatch=%x modeset=%x mode=%s\n", mask, 1u << (uint32_t(s->val.type) & 31u),
                        hook_exnames(s->val.type));
        }
    if (!exact && has_upper(name)) {
        std::string low = lower_copy(name);
        std::printf("(%s)", low.c_str());
        uint32_t full = name_hash(low.c_str(), low.size());
        for (SymEntry *s = g_buckets[chain_of(full, low.c_str(), low.size())]; s; s = s->next)
            if (low == s->name && sym_kind_folds(s))
                std::printf("\timatch=%x modeset=%x mode=%s\n", mask,
                            1u << (uint32_t(s->val.type) & 31u), hook_exnames(s->val.type));
    }
    std::printf("\n");
}

// A symbol of kind 2, 22 or 24 stands for a literal token.
void tok_from_symbol(Token *t, SymEntry *s) {
    if (s->val.type == T_FLOAT) {
        uint32_t w[2] = {s->val.w0, s->val.w1};
        t->code = TOK_FLOAT;
        t->v.words = static_cast<const uint32_t *>(pool_copy(w, sizeof w));
    } else if (s->val.type == T_LIT3) {
        uint32_t w[3] = {s->val.w0, s->val.w1, s->val.w2};
        t->code = TOK_SYMVAL12;
        t->v.words = static_cast<const uint32_t *>(pool_copy(w, sizeof w));
    } else {
        const char *text = s->val.data ? s->val.data : "";
        StrRec r{uint32_t(std::strlen(text)), text};
        t->code = TOK_SYMSTR;
        t->v.str = static_cast<const StrRec *>(pool_copy(&r, sizeof r));
    }
}

} // namespace

const char *pool_strcpy(const char *text, size_t n) {
    char *p = g_names.take(n + 1);
    std::memcpy(p, text, n);
    p[n] = '\0';
    return p;
}

void *pool_copy(const void *src, size_t size) {
    char *p = g_records.take((size + 7) & ~size_t(7));
    if (src)
        std::memcpy(p, src, size);
    return p;
}

int sym_hash(const char *name, size_t len) { return int(gen_hash(name, int(len)) % kBuckets); }

namespace {

// The two hashes of the names looked up last, by their characters: most
// statements name the same few registers and instructions, and hashing a
// name cost more than the rest of its look-up.
struct NameHashes {
    uint64_t low = 0, high = 0;
    uint32_t len = ~0u;
    uint32_t full = 0;
    int short_hash = 0;
};
NameHashes g_recent[512];

void name_hashes(const char *name, size_t len, uint32_t &full, int &short_hash) {
    if (len > 16) {
        full = name_hash(name, len);
        short_hash = sym_hash(name, len);
        return;
    }
    uint64_t low = 0, high = 0;
    for (size_t i = 0; i < len; i++)
        (i < 8 ? low : high) |= uint64_t(static_cast<unsigned char>(name[i])) << (8 * (i & 7));
    NameHashes &r = g_recent[((low * 0x9E3779B97F4A7C15u) ^ (high * 0xC2B2AE3D27D4EB4Fu) ^ len) >> 55];
    if (r.len != len || r.low != low || r.high != high) {
        r.low = low;
        r.high = high;
        r.len = uint32_t(len);
        r.full = name_hash(name, len);
        r.short_hash = sym_hash(name, len);
    }
    full = r.full;
    short_hash = r.short_hash;
}

// Whether a record's name is the len characters at name: names are short,
// and a call of the library's comparison cost more than the comparing.
bool same_name(const char *a, const char *name, size_t len) {
    for (size_t i = 0; i < len; i++)
        if (a[i] != name[i])
            return false;
    return a[len] == '\0';
}

// The newest record of a chain with this name whose kind the mask accepts.
SymEntry *chain_find(const char *name, size_t len, uint32_t mask, bool folding_only) {
    uint32_t full;
    int short_hash;
    name_hashes(name, len, full, short_hash);
    for (SymEntry *s = g_buckets[chain_index(full, short_hash)]; s; s = s->next)
        if (s->hash == full && mask_accepts(mask, s->val.type) &&
            (!folding_only || sym_kind_folds(s)) && same_name(s->name, name, len))
            return s;
    return nullptr;
}

} // namespace

bool sym_kind_folds(const SymEntry *s) {
    switch (s->val.type) {
    case 3: case 7: case 9: case 10: case 11: case 15: case 16: case 17:
    case 25: case 26: case 27: case 28: case 31:
        return true;
    default:
        return false;
    }
}

void sym_link_row(SymEntry *row) {
    if (++g_names_linked > 2 * g_buckets.size())
        grow_table();
    size_t len = std::strlen(row->name);
    row->hash = name_hash(row->name, len);
    row->short_hash = sym_hash(row->name, len);
    size_t h = chain_index(row->hash, row->short_hash);
    row->next = g_buckets[h];
    g_buckets[h] = row;
}

SymEntry *sym_lookup(const char *name, size_t len, uint32_t mask, bool create) {
    if (trace_on('n'))
        trace_lookup(name, mask);
    if (SymEntry *s = chain_find(name, len, mask, false)) {
        sym_xref_add(s);
        return s;
    }
    if (has_upper(name)) {
        std::string low = lower_copy(name);
        if (SymEntry *s = chain_find(low.c_str(), low.size(), mask, true)) {
            sym_xref_add(s);
            return s;
        }
    }
    if (macrodef || !create)
        return nullptr;
    SymEntry *s = new (pool_copy(nullptr, sizeof(SymEntry))) SymEntry();
    s->name = pool_strcpy(name, len);
    s->val = blank_value;
    s->obj_index = -1;
    if (cond.skip_depth & 1)
        s->flags |= A_SKIPBIT;
    sym_link_row(s);
    sym_xref_add(s);
    return s;
}

namespace {
// The cross-reference lists live as long as the symbols, for the run.
std::deque<std::vector<XrefFile>> g_xref_lists;
} // namespace

void sym_xref_add(SymEntry *s) {
    if (pass != 1 || subpass != 1 || opt.sym_list == 0 || !msg_file)
        return;
    if (!s->xref)
        s->xref = &g_xref_lists.emplace_back();
    for (XrefFile &f : *s->xref) {
        if (std::strcmp(f.file, msg_file) == 0) {
            f.lines.push_back(line_no + line_offset);
            return;
        }
    }
    s->xref->push_back(XrefFile{msg_file, {line_no + line_offset}});
}

void sym_for_each(void (*fn)(SymEntry *, void *), void *ctx) {
    for (SymEntry *head : g_buckets)
        for (SymEntry *s = head; s; s = s->next)
            fn(s, ctx);
}

SymEntry *sym_find(const char *name, uint32_t mask) {
    return chain_find(name, std::strlen(name), mask, false);
}

void stmt_resolve(Stmt *st) {
    uint32_t next_mask = KM_OP;
    bool after_directive = false, in_reloc = false;
    SymEntry *current_macro = st->macro;
    for (int i = 0; i < st->ntok && st->toks[i].code != TOK_END; i++) {
        Token *t = &st->toks[i];
        int32_t follower = st->toks[i + 1].code;
        if ((t->code == TOK_HI || t->code == TOK_LO) && follower == TOK_LPAREN) {
            in_reloc = true;
            next_mask = KM_VALUE;
        }
        if (in_reloc && t->code == TOK_RPAREN) {
            in_reloc = false;
            next_mask = after_directive ? KM_VALUE : KM_OPERAND;
        }
        if (t->code != TOK_IDENT && t->code != TOK_SYM)
            continue;
        if (follower == TOK_GTLT)
            st->gtlt = true;
        const char *name = t->code == TOK_IDENT ? t->v.text : t->v.sym->name;
        if (!name) {
            diag_stop("internal assembler error");
            return;
        }
        uint32_t mask = next_mask;
        if (follower == TOK_COLON) {
            mask = KM_LABEL;
        } else if (follower == TOK_EQ || follower == TOK_REG || follower == TOK_FREG ||
                   (follower == TOK_EQU && cond.skip_depth)) {
            mask = next_mask = KM_OPERAND;
        } else {
            next_mask = (after_directive || in_reloc) ? KM_VALUE : KM_OPERAND;
        }
        size_t len = std::strlen(name);
        SymEntry *s = sym_lookup(name, len, mask);
        if (s && current_macro && s == current_macro)
            s = sym_lookup(name, len, mask & ~(1u << 9));
        if (!s) {
            t->code = TOK_IDENT;
            t->v.text = pool_strcpy(name, len);
            continue;
        }
        if (s->val.type == T_FLOAT || s->val.type == T_LIT3 || s->val.type == T_BCD) {
            tok_from_symbol(t, s);
            continue;
        }
        t->code = TOK_SYM;
        t->v.sym = s;
        if (s->val.type == T_DIRECTIVE) {
            if (s->val.w0 == 20 || s->val.w0 == 21) {
                next_mask = KM_OP;
            } else if (s->val.w0 == 57) {
                // .atmp names a register: its operand is looked up like an
                // instruction's, with the register kind (a name after any
                // other directive is a value, and a register name there a
                // new symbol).
                next_mask = KM_OPERAND;
            } else {
                after_directive = true;
                next_mask = KM_VALUE;
            }
        } else if (s->val.type == T_INSN && (s->val.w0 == 11 || s->val.w0 == 12 || s->val.w0 == 13)) {
            next_mask = KM_VALUE;
        }
    }
    return;
}

} // namespace asycp
