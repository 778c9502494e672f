// Generated statements: token lists built by the assembler itself (labels,
// section switches, data words of the debug information) and run through
// the statement processor exactly like source statements.
#include <cstring>

#include "asycp.h"
#include "genstmt.h"
#include "listing.h"

namespace asycp {

// Builds a statement token by token and runs it as if it had been read from source. The GenStmt
// calls append to one Stmt and return the object for chaining; run then closes the list, resolves
// and processes it, and advances the section location. A GenScope inside run saves the state of
// the source statement and puts it back. Since run appends the end token, it comes last and once
// per object.
int gen_stmt_depth = 0;

GenStmt::GenStmt() { st_.ntok = 0; }

GenStmt &GenStmt::tok(int32_t code) {
    Token &t = st_.toks[st_.ntok++];
    t.code = code;
    t.v.num = 0;
    st_.bytes += tok_bytes(code);
    return *this;
}

GenStmt &GenStmt::name(const std::string &text) {
    Token &t = st_.toks[st_.ntok++];
    t.code = TOK_IDENT;
    // A deque does not move its elements when it grows at the end, so pointers taken for earlier
    // tokens stay valid.
    t.v.text = texts_.emplace_back(text).c_str();
    st_.bytes += 4;
    return *this;
}

GenStmt &GenStmt::num(uint32_t value) {
    Token &t = st_.toks[st_.ntok++];
    t.code = TOK_INT;
    t.v.num = value;
    st_.bytes += 8;
    return *this;
}

GenStmt &GenStmt::str(const std::string &text) {
    const std::string &copy = texts_.emplace_back(text);
    const StrRec &r = strs_.emplace_back(StrRec{uint32_t(copy.size()), copy.c_str()});
    Token &t = st_.toks[st_.ntok++];
    t.code = TOK_STRING;
    t.v.str = &r;
    st_.bytes += 8;
    return *this;
}

GenScope::GenScope()
    : tokens_(cur_tokens), mark_(stmt_mark), dot_(dot_sym->val), capture_(list_capturing) {
    gen_stmt_depth++;
    // Cleared only after the initializer list has saved the old setting, which the destructor
    // restores.
    list_capturing = false;
}

// Being a destructor, this also runs when an exception leaves the statement, so the depth count
// stays balanced.
GenScope::~GenScope() {
    gen_stmt_depth--;
    cur_tokens = tokens_;
    stmt_mark = mark_;
    dot_sym->val = dot_;
    list_capturing = capture_;
}

void GenStmt::run() {
    tok(TOK_END);
    GenScope scope;
    st_.macro = nullptr;
    st_.gtlt = false;
    st_.set_rewritten = false;
    stmt_resolve(&st_);
    int32_t size = process_stmt(&st_, nullptr);
    // Looked up after process_stmt, so a statement that switches sections advances the section it
    // switched to.
    uint32_t &loc = sect_st[size_t(cur_section)].location;
    loc = uint32_t(int64_t(loc) + size);
}

void gen_stmt_word(const char *word) { GenStmt().name(word).run(); }

void gen_stmt_num(const char *dir, uint32_t n) { GenStmt().name(dir).num(n).run(); }

void gen_stmt_num2(const char *dir, uint32_t a, uint32_t b) {
    GenStmt().name(dir).num(a).tok(TOK_COMMA).num(b).run();
}

void gen_stmt_name(const char *dir, const std::string &name) { GenStmt().name(dir).name(name).run(); }

void gen_stmt_diff(const char *dir, const std::string &a, const std::string &b) {
    GenStmt().name(dir).name(a).tok(TOK_MINUS).name(b).run();
}

void gen_stmt_string(const char *dir, const std::string &text) { GenStmt().name(dir).str(text).run(); }

void define_label_stmt(const std::string &name, bool global) {
    GenStmt g;
    g.name(name).tok(TOK_COLON);
    if (global)
        g.tok(TOK_COLON);
    g.run();
}

} // namespace asycp
