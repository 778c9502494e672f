// Helpers of the expression library tests: trees from postfix text and
// the bytes that the emitter writes for them.
#ifndef ASKVN_I3E_TESTUTIL_H
#define ASKVN_I3E_TESTUTIL_H

#include "i3e.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace i3e_test {

inline std::vector<uint8_t> &captured()
{
    static std::vector<uint8_t> bytes;
    return bytes;
}

inline int capture_bytes(const uint8_t *bytes, int n, FILE *)
{
    captured().insert(captured().end(), bytes, bytes + n);
    return n;
}

// A stream that the capture never touches; any non-null value works.
inline FILE *capture_stream()
{
    return stderr;
}

inline std::string hex(const std::vector<uint8_t> &b)
{
    std::string s;
    char t[4];
    for (size_t i = 0; i < b.size(); i++) {
        std::snprintf(t, sizeof t, i ? " %02X" : "%02X", b[i]);
        s += t;
    }
    return s;
}

// Runs a writer with the output captured and answers its bytes in hex.
template <class F> std::string written(F f)
{
    captured().clear();
    emlw_out_fn old = emlw_set_output(capture_bytes);
    f(capture_stream());
    emlw_set_output(old);
    return hex(captured());
}

inline std::string expr_hex(const EXPR_N *e)
{
    return written([&](FILE *f) { emlw_expr(e, f); });
}

// An empty number node (code 0x80), as an empty string becomes as a number.
inline EXPR_N *empty_number()
{
    EXPR_N *n = exp_node_alloc();
    n->code = EXPR_NUM_EMPTY;
    return n;
}

// Builds a tree from postfix words: decimal numbers (exp_push_int),
// 0x... numbers (exp_push_uint), "u:N" (exp_push_uint of a decimal), "empty",
// "v:L:N" (exp_push_var), operator words, and "fN:CODE" (exp_function with
// N arguments and a hexadecimal code).
inline EXPR_N *rpn(const std::string &text)
{
    static const std::map<std::string, unsigned> ops = {
        {"<<", EXPR_SHL}, {">>", EXPR_SHR}, {"dupl", EXPR_DUPL}, {"exch", EXPR_EXCH}, {"attr", EXPR_ATTR},
        {"call", EXPR_CALL}, {"nop", EXPR_NOP}, {"abs", EXPR_ABS}, {"neg", EXPR_NEG}, {"~", EXPR_NOT},
        {"+", EXPR_ADD}, {"-", EXPR_SUB}, {"/", EXPR_DIV}, {"*", EXPR_MUL}, {"max", EXPR_MAX},
        {"min", EXPR_MIN}, {"%", EXPR_MOD}, {"<", EXPR_LT}, {">", EXPR_GT}, {"==", EXPR_EQ}, {"!=", EXPR_NE},
        {"&", EXPR_AND}, {"|", EXPR_OR}, {"^", EXPR_XOR}, {"ext", EXPR_EXT}, {"ins", EXPR_INS},
        {"err", EXPR_ERR}, {"if", EXPR_IF}, {"else", EXPR_ELSE}, {"end", EXPR_END}, {"isdef", EXPR_ISDEF},
        {"splt", EXPR_SPLT},
    };
    int depth = exp_stack_depth();
    std::istringstream in(text);
    std::string w;
    while (in >> w) {
        auto it = ops.find(w);
        if (it != ops.end())
            exp_operator(it->second);
        else if (w == "empty")
            exp_push(empty_number());
        else if (w.rfind("0x", 0) == 0)
            exp_push_uint((uint32_t)std::strtoul(w.c_str(), nullptr, 16));
        else if (w.rfind("u:", 0) == 0)
            exp_push_uint((uint32_t)std::strtoul(w.c_str() + 2, nullptr, 10));
        else if (w.rfind("v:", 0) == 0)
            exp_push_var(w[2], (uint32_t)std::strtoul(w.c_str() + 4, nullptr, 10));
        else if (w[0] == 'f' && w.find(':') != std::string::npos)
            exp_function((unsigned)std::strtoul(w.c_str() + w.find(':') + 1, nullptr, 16),
                         std::atoi(w.c_str() + 1));
        else
            exp_push_int((int32_t)std::strtol(w.c_str(), nullptr, 10));
    }
    if (exp_stack_depth() != depth + 1)
        std::abort();
    return exp_pop();
}

} // namespace i3e_test

#endif
