// Macro processor: recording .macro and .rept bodies as token lists and
// expanding them one statement at a time with arguments substituted.
#include <cstring>
#include <deque>
#include <memory>

#include "asycp.h"

namespace asycp {

// Records the statements of .macro and .rept blocks as token lists and later plays them back one
// statement at a time. macro_directive opens a block, and macro_record takes the statements after
// it until the matching end. A finished repeat block, or a macro_call, pushes a Level on g_levels,
// and macro_next_stmt fills a Stmt from the innermost level until none is left. macrolevel counts
// the blocks open while recording, msl the levels open while expanding. Macro bodies are stored in
// the first subpass of pass 1 and kept, while a repeat body is recorded afresh whenever its block
// is met.
int msl = 0;
int macrolevel = 0;
// Holds the SymEntry of the macro being recorded, or the address of g_rept_marker for a repeat
// block, so it may be cast to SymEntry only while g_rept_switch is false.
void *macrodef = nullptr;

struct BodyLine {
    std::vector<Token> toks;
    // Carries the gtlt state of the recorded statement, which macro_next_stmt puts back when the
    // line is expanded.
    bool flag = false;
};

struct MacroDef {
    std::vector<SymEntry *> params;
    std::vector<BodyLine> body;
};

namespace {

constexpr int kMaxLevels = 24;
constexpr int kMaxParams = 30;

int g_rept_marker;
bool g_rept_switch = false;
int32_t g_rept_count = 0;
std::shared_ptr<std::vector<BodyLine>> g_rept_body;

// One open expansion. For a repeat, count is the number of runs left and lines owns the body; for
// a macro, count is the number of parameters and lines only points into its MacroDef.
struct Level {
    SymEntry *mac = nullptr;
    std::shared_ptr<std::vector<BodyLine>> lines;
    size_t next = 0;
    std::vector<std::vector<Token>> args;
    int32_t count = 0;
    bool rept = false;
    CondState saved;
    int unique = 0;
};
std::vector<Level> g_levels;
// A deque leaves its elements in place when it grows, which the pointers in SymEntry::macro and
// Level::lines depend on.
std::deque<MacroDef> g_defs;  // every definition lives for the whole run

int g_unique = 0;
int g_unique_pass = -1;

// Lines that macro and repeat expansions may give in one file pass, so that
// a few bytes of input cannot make unbounded work: a fixed allowance that a
// run takes a few seconds over, and more for a longer source, in proportion
// to the lines it has (a source of macro calls expands each into several
// lines).  Expanded lines are not stored, so memory does not grow with them.
constexpr uint64_t kExpandBase = uint64_t(1) << 21;
constexpr uint64_t kExpandPerLine = 64;
// With 1,000 source lines read, the limit is 2,097,152 + 64,000 = 2,161,152 expanded lines.
uint64_t max_expanded_lines() { return kExpandBase + kExpandPerLine * source_lines_read(); }
uint64_t g_expanded = 0;
int g_expanded_pass = -1;

// Growing the vector may move the levels, so a reference to a Level must not be used after this
// call.
void push_level(Level &&l) {
    g_levels.push_back(std::move(l));
    msl = int(g_levels.size());
}

void pop_level() {
    g_levels.pop_back();
    msl = int(g_levels.size());
}

void macro_begin(const Token *t) {
    if (t->code != TOK_SYM)
        diag_at_token("expected macro name", t);
    SymEntry *m = t->v.sym;
    macrodef = m;
    macrolevel++;
    // Later passes only track the nesting here, since the definition from the first subpass is
    // still attached to the symbol.
    if (pass == 1 && subpass == 1) {
        m->val.type = T_MACRO;
        g_defs.emplace_back();
        MacroDef *def = &g_defs.back();
        t++;
        // The comma between parameters is optional: "a b" and "a, b" give the same list.
        while (t->code == TOK_SYM) {
            if (def->params.size() >= size_t(kMaxParams))
                diag_at_token("too many parameters", t);
            def->params.push_back(t->v.sym);
            t++;
            if (t->code == TOK_COMMA)
                t++;
        }
        m->macro = def;
        // A second definition of the same name gets a new body but keeps the position of the
        // first.
        if (!m->def_file) {
            m->def_file = msg_file;
            m->def_line = line_no + line_offset;
        }
        if (t->code != TOK_END)
            diag_eol(t);
    }
}

void rept_begin(const Token *t) {
    const Token *at = t;
    ExprValue v = expr_parse(t);
    if (v.type != T_CONST)
        diag_at_token("constant required", at);
    if (t->code != TOK_END)
        diag_eol(t);
    g_rept_count = int32_t(v.w0);
    g_rept_body = std::make_shared<std::vector<BodyLine>>();
    macrodef = &g_rept_marker;
    macrolevel++;
}

// Runs when the end of the outermost repeat block is met. An empty body or a count of zero or less
// pushes nothing, so the block gives no lines.
void rept_start() {
    auto body = std::move(g_rept_body);
    g_rept_body.reset();
    if (!body || body->empty() || g_rept_count <= 0)
        return;
    // The lines this block gives, times the repeats of the blocks around it.
    uint64_t lines = uint64_t(g_rept_count) * body->size();
    uint64_t limit = max_expanded_lines();
    // Stopping once the limit is passed keeps the product from growing on. An outer repeat whose
    // last line has just been read on its final run has count 0 and must count as 1, or it would
    // wipe out the product.
    for (const Level &outer : g_levels)
        if (outer.rept && lines <= limit)
            lines *= uint64_t(outer.count > 0 ? outer.count : 1);
    if (lines > limit)
        diag_abort("repeat count too large");
    if (msl + 1 > kMaxLevels)
        diag_abort("recursive macro/rept loop");
    Level l;
    l.rept = true;
    l.lines = std::move(body);
    l.count = g_rept_count;
    push_level(std::move(l));
}

// Copies one argument and returns the token that ended it, a comma or TOK_END. Commas inside () or
// [] belong to the argument, so "f(a,b),c" gives "f(a,b)" first.
const Token *arg_collect(std::vector<Token> &out, const Token *t) {
    int paren = 0, bracket = 0;
    for (; t->code != TOK_END; t++) {
        if (t->code == TOK_COMMA && paren == 0 && bracket == 0)
            break;
        if (t->code == TOK_LPAREN)
            paren++;
        else if (t->code == TOK_RPAREN)
            paren--;
        else if (t->code == TOK_LBRACK)
            bracket++;
        else if (t->code == TOK_RBRACK)
            bracket--;
        out.push_back(*t);
    }
    if (paren != 0 || bracket != 0)
        diag_abort("mismatched () or [] in macro parameter list");
    Token end;
    end.code = TOK_END;
    end.v.num = 0;
    out.push_back(end);
    return t;
}

void put_token(Stmt *st, const Token &t) {
    st->bytes += tok_bytes(t.code);
    // The last slot of toks is never filled by an ordinary token, so there is room for the TOK_END
    // that closes the cut-off statement before the abort.
    if (st->bytes > kTokenLimitBytes + 4 || st->ntok >= int(sizeof st->toks / sizeof st->toks[0]) - 1) {
        Token end;
        end.code = TOK_END;
        end.v.num = 0;
        st->toks[st->ntok] = end;
        diag_abort("statement too complicated");
    }
    st->toks[st->ntok++] = t;
}

} // namespace

// Drops the recording state only; lines already stored in a macro's body stay there, and open
// expansion levels are untouched.
void macro_abandon_definition() {
    macrodef = nullptr;
    macrolevel = 0;
    g_rept_switch = false;
    g_rept_body.reset();
}

void macro_directive(Stmt *, const Token *t, SymEntry *dir) {
    if (dir->val.w0 == 38) {
        g_rept_switch = true;
        rept_begin(t);
    } else {
        g_rept_switch = false;
        macro_begin(t);
    }
}

void macro_record(Stmt *st) {
    const Token &first = st->toks[0];
    if (first.code == TOK_SYM && first.v.sym->val.type == T_DIRECTIVE) {
        uint32_t code = first.v.sym->val.w0;
        // Inner blocks are stored as plain body lines and handled when the body is expanded. With
        // one block inside another the level goes 1, 2, 1, 0, and only the end that brings it to 0
        // is left out of the body.
        if (code == 33 || code == 38) {
            macrolevel++;
        } else if (code == 35 || code == 39) {
            if (--macrolevel <= 0) {
                macrolevel = 0;
                macrodef = nullptr;
                bool rept = g_rept_switch;
                g_rept_switch = false;
                if (rept)
                    rept_start();
                return;
            }
        }
    }
    BodyLine line;
    line.toks.assign(st->toks, st->toks + st->ntok);
    line.flag = st->gtlt;
    // Repeat bodies are kept in every pass because each pass expands them anew; macro lines
    // outside the first subpass are dropped, or the body would be stored twice.
    if (g_rept_switch) {
        if (g_rept_body)
            g_rept_body->push_back(std::move(line));
    } else if (pass == 1 && subpass == 1) {
        SymEntry *m = static_cast<SymEntry *>(macrodef);
        if (m && m->macro)
            m->macro->body.push_back(std::move(line));
    }
}

void macro_call(SymEntry *mac, const Token *t) {
    // Numbering restarts in each file pass, so the same call gets the same number and its \@
    // labels keep their names between passes.
    if (g_unique_pass != file_pass_serial) {
        g_unique_pass = file_pass_serial;
        g_unique = 0;
    }
    g_unique++;
    MacroDef *def = mac->macro;
    if (!def || def->body.empty())
        return;
    if (msl + 1 > kMaxLevels)
        diag_abort("recursive macro/rept loop");
    Level l;
    l.mac = mac;
    // This shared_ptr shares no ownership: the body belongs to g_defs, and popping the level must
    // not free it.
    l.lines = std::shared_ptr<std::vector<BodyLine>>(std::shared_ptr<void>(), &def->body);
    l.count = int32_t(def->params.size());
    l.saved = cond;
    l.unique = g_unique;
    l.args.resize(def->params.size());
    push_level(std::move(l));
    // sep is the token that ended the previous argument. For two parameters, "a,b" ends on TOK_END
    // and fits, "a" runs out at the second one, and "a,b,c" still has a comma left; "a," is
    // accepted with an empty second argument.
    int32_t sep = t->code == TOK_END ? TOK_END : TOK_COMMA;
    for (size_t i = 0; i < def->params.size(); i++) {
        if (sep != TOK_COMMA) {
            // The level was pushed before its arguments were read, so it is taken off again before
            // the error is reported.
            pop_level();
            diag_at_token("macro parameter mismatch", t);
        }
        t = arg_collect(g_levels.back().args[i], t);
        sep = t->code;
        if (t->code == TOK_COMMA)
            t++;
    }
    if (sep != TOK_END) {
        pop_level();
        diag_at_token("macro parameter mismatch", t);
    }
}

// A level stays active until the statement after its last line is read, so
// that a macro whose last line calls another one nests instead of replacing
// itself (endless mutual calls then meet the level limit).
void macro_drop_finished() {
    // Several levels can end together, as when a macro's last line called another macro that has
    // now finished too.
    while (!g_levels.empty()) {
        const Level &l = g_levels.back();
        if (l.next < l.lines->size())
            break;
        pop_level();
    }
}

bool macro_next_stmt(Stmt *st) {
    macro_drop_finished();
    if (g_levels.empty())
        return false;
    if (g_expanded_pass != file_pass_serial) {
        g_expanded_pass = file_pass_serial;
        g_expanded = 0;
    }
    if (++g_expanded > max_expanded_lines()) {
        g_levels.clear();
        msl = 0;
        diag_stop("too many lines from macro and repeat expansions");
        return false;
    }
    Level &l = g_levels.back();
    const BodyLine &line = (*l.lines)[l.next];
    st->ntok = 0;
    st->bytes = 0;
    st->gtlt = line.flag;
    if (l.rept) {
        for (const Token &t : line.toks)
            put_token(st, t);
        l.next++;
        // With 2 lines and count 3, next goes back to 0 after the first and second runs; after the
        // third, count is 0 and next stays at 2, which marks the level as finished.
        if (l.next >= l.lines->size() && --l.count > 0)
            l.next = 0;
        return true;
    }
    const MacroDef *def = l.mac->macro;
    for (const Token &t : line.toks) {
        // Parameters are matched by spelling, so it makes no difference which of the two token
        // kinds the name was recorded as.
        if (t.code == TOK_IDENT || t.code == TOK_SYM) {
            const char *name = t.code == TOK_IDENT ? t.v.text : t.v.sym->name;
            bool done = false;
            for (size_t i = 0; i < def->params.size() && !done; i++) {
                if (std::strcmp(def->params[i]->name, name) == 0) {
                    // The argument's own TOK_END is left out, since it would end the statement in
                    // the middle of the line.
                    for (const Token &a : l.args[i])
                        if (a.code != TOK_END)
                            put_token(st, a);
                    done = true;
                }
            }
            if (done)
                continue;
            const char *at = gen_strstr(name, "\\@");
            if (at) {
                std::string n(name, size_t(at - name));
                // In call number 3, "L\@x" becomes "LM3x". The text is copied to the pool because
                // n is gone after this block, while the token keeps a pointer.
                n += "M" + std::to_string(l.unique) + (at + 2);
                Token nt;
                nt.code = TOK_IDENT;
                nt.v.text = pool_strcpy(n.data(), n.size());
                put_token(st, nt);
                continue;
            }
        }
        put_token(st, t);
        if (t.code == TOK_END)
            break;
    }
    l.next++;
    return true;
}

void macro_trace(const Stmt *st) {
    std::printf(">>>");
    std::fflush(stdout);
    diag_tokens(st->toks, nullptr, false);
    std::printf("mdef=%08x msl=%d macrolevel=%d\n",
                unsigned(reinterpret_cast<uintptr_t>(macrodef) & 0xFFFFFFFFu), msl, macrolevel);
    for (size_t i = 0; i < g_levels.size(); i++) {
        std::printf("stack level %d:\n", int(i + 1));
        const Level &l = g_levels[i];
        for (size_t k = l.next; k < l.lines->size(); k++) {
            const BodyLine &b = (*l.lines)[k];
            std::printf("\t %08x: ", unsigned(reinterpret_cast<uintptr_t>(b.toks.data()) & 0xFFFFFFFFu));
            std::fflush(stdout);
            diag_tokens(b.toks.data(), nullptr, false);
        }
    }
    std::fflush(stdout);
}

// A repeat level has no saved conditional state: .exitm there only ends it.
int macro_exitm() {
    if (msl == 0)
        return 0;
    // Inside a skipped conditional part the directive has no effect, but it still returns 1
    // because an expansion is open.
    if (cond.skip_depth)
        return 1;
    // Going back to the state saved at the call closes the conditionals that the macro opened and,
    // by leaving early, will not end itself.
    if (!g_levels.back().rept)
        cond = g_levels.back().saved;
    pop_level();
    return 1;
}

// Looks at the innermost level only, so it gives null inside a repeat block even when a macro
// contains that block.
SymEntry *macro_current() {
    if (g_levels.empty() || g_levels.back().rept)
        return nullptr;
    return g_levels.back().mac;
}

} // namespace asycp

namespace asycp {

// .print of a macro: its definition on standard output.  Addresses are
// shown as their low 32 bits.
void macro_print(SymEntry *mac) {
    auto addr = [](const void *p) { return unsigned(reinterpret_cast<uintptr_t>(p) & 0xFFFFFFFFu); };
    std::printf("%08x macro %s\n", addr(mac), mac->name);
    MacroDef *d = mac->macro;
    if (!d)
        return;
    for (size_t i = 0; i < d->params.size(); i++)
        std::printf("p%d: %08x %s\n", int(i), addr(d->params[i]), d->params[i] ? d->params[i]->name : "");
    for (const BodyLine &b : d->body) {
        std::printf("Text: list=%08x line=%08x\t", addr(&b), addr(b.toks.data()));
        std::fflush(stdout);
        diag_tokens(b.toks.data(), nullptr, false);
    }
    std::fflush(stdout);
}

} // namespace asycp
