// The operators of the assembler's expressions, the one table of them: the
// token of each binary operator, the code of its expression node and its
// precedence (higher binds tighter; 8 is left to the target's operator
// words, whose rows carry their own), and the codes of the prefix
// operators.  The parser's precedence climbing and the operand expression
// parser both read it.
#ifndef ASKVN_OPERATORS_H
#define ASKVN_OPERATORS_H

#include "expr.h"
#include "tokens.h"

#include <cstdint>

struct OP_BINARY {
    int32_t tok;
    int32_t code;
    int32_t prec;
};

inline constexpr OP_BINARY op_binary_rows[] = {
    {TK_OROR, XOP_LOR, 1}, {TK_ANDAND, XOP_LAND, 2}, {'|', XOP_BOR, 3},  {'^', XOP_BXOR, 4},
    {'&', XOP_BAND, 5},    {TK_EQ, XOP_EQ, 6},       {TK_NE, XOP_NE, 6}, {TK_LE, XOP_LE, 7},
    {TK_GE, XOP_GE, 7},    {'<', XOP_LT, 7},         {'>', XOP_GT, 7},   {TK_SHL, XOP_SHL, 9},
    {TK_SHR, XOP_SHR, 9},  {'-', XOP_SUB, 10},       {'+', XOP_ADD, 10}, {'*', XOP_MUL, 11},
    {'/', XOP_DIV, 11},    {'%', XOP_MOD, 11},
};

// Above every binary operator: a prefix operator's operand is a primary.
inline constexpr int32_t OP_PREFIX_PREC = 12;

// The row of a binary operator's token; null for any other token.
inline const OP_BINARY *op_binary(int32_t tok)
{
    for (const OP_BINARY &b : op_binary_rows)
        if (b.tok == tok)
            return &b;
    return nullptr;
}

// The node code of a prefix operator's token ('+' included); 0 for any
// other token.
inline int32_t op_prefix(int32_t tok)
{
    switch (tok) {
    case '!': return XOP_LNOT;
    case '~': return XOP_NOT;
    case '+': return XOP_PLUS;
    case '-': return XOP_NEG;
    default: return 0;
    }
}

#endif
