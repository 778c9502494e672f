// Statements that the assembler builds and runs itself.
#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "asycp.h"

namespace asycp {

// Held while the assembler works on a statement of its own, built as tokens
// or written directly: the source statement stays the current one (also
// when this one is abandoned), its listing line does not take the bytes,
// and the location symbol comes back as it was.
class GenScope {
public:
    GenScope();
    ~GenScope();
    GenScope(const GenScope &) = delete;
    GenScope &operator=(const GenScope &) = delete;

private:
    const Token *tokens_;
    bool mark_;
    ExprValue dot_;
    bool capture_;
};

class GenStmt {
public:
    GenStmt();
    GenStmt &tok(int32_t code);
    GenStmt &name(const std::string &text);  // resolved as the lexer would
    GenStmt &num(uint32_t value);
    GenStmt &str(const std::string &text);
    // Processes the statement at the current section's location and
    // advances it; the source statement stays the current one.
    void run();

private:
    Stmt st_;
    // The texts of the tokens live as long as the statement: a name becomes
    // a symbol (with its own copy) when the statement is resolved.
    std::deque<std::string> texts_;
    std::deque<StrRec> strs_;
};

// Above 0 while a generated statement runs.  Generated statements do not
// count as label statements: how many the debug information makes differs
// between passes (a line entry follows each statement that produced bytes),
// and the temporary labels of the source are keyed by that count.
extern int gen_stmt_depth;

void gen_stmt_word(const char *word);
void gen_stmt_num(const char *dir, uint32_t n);
void gen_stmt_num2(const char *dir, uint32_t a, uint32_t b);
void gen_stmt_name(const char *dir, const std::string &name);
void gen_stmt_diff(const char *dir, const std::string &a, const std::string &b);
void gen_stmt_string(const char *dir, const std::string &text);
// A label at the current location; global with two colons.
void define_label_stmt(const std::string &name, bool global);

} // namespace asycp
