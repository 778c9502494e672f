// Name encoder of the mangler: walks a declaration tree and writes its link
// name into a bounded output.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "cxmangle.h"

namespace asycp {

namespace {

// Number of the current cfmangletype call, restarted by cfmangle. The outermost call takes 1 and
// nested ones take larger values; the encoder only tests for 1, which marks the declaration itself
// as opposed to a type used inside it.
int32_t depth = 0;

// Size of the heap buffers for counted template names and held-back scopes. Longer text is cut by
// the limit check of cfappend, and a length prefix then counts what was kept.
constexpr size_t kLocal = 4096;

// Indexed directly by opcode, so the order must match the operator codes: 36 is "__nw__" and 37
// "__dl__". Entry 40 lacks the closing underscores because cfmangletype writes the target type and
// then "__" after it.
const char *const operator_names[43] = {
    "__pl__",  "__mi__",  "__ml__",  "__dv__",  "__md__",  "__ad__",  "__or__",  "__er__",
    "__co__",  "__nt__",  "__lt__",  "__gt__",  "__eq__",  "__ne__",  "__le__",  "__ge__",
    "__ls__",  "__rs__",  "__as__",  "__pp__",  "__mm__",  "__apl__", "__ami__", "__amu__",
    "__adv__", "__amd__", "__aer__", "__aad__", "__aor__", "__als__", "__ars__", "__aa__",
    "__oo__",  "__vc__",  "__cl__",  "__cm__",  "__nw__",  "__dl__",  "__rf__",  "__rm__",
    "__op",    "__nwa__", "__dla__"};

void append_number(char **out, char *limit, int64_t v) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    cfappend(out, limit, buf);
}

// Counts the node itself plus every enclosing scope, so A::B gives 2 when called on B; a null node
// gives 0.
int32_t chain_count(const cfnode *n) {
    int32_t k = 0;
    for (; n; n = n->scope)
        ++k;
    return k;
}

// A template name with its arguments, built in a local buffer and written
// out preceded by its length.
void counted_template(cfnode *n, char **out, char *limit) {
    // On the heap: template arguments nest as deep as the text allows.
    std::unique_ptr<char[]> buf(new char[kLocal]);
    char *local = buf.get();
    char *w = local;
    // The length goes in front of the text but is known only afterwards, hence the detour through
    // the buffer. A template T with one int argument becomes "T__pt__2_i", 10 characters, and is
    // written as "10T__pt__2_i".
    cfmangleclassortemplate(n, &w, local + kLocal);
    *w = '\0';
    append_number(out, limit, int64_t(w - local));
    cfappend(out, limit, local);
}

// Signed and unsigned kinds share a letter, since cfmangletype has already written the "S" or "U"
// prefix. A null result means that the kind is not a basic type and the walk must go on.
const char *type_code(const cfnode *n) {
    switch (n->kind) {
    case CF_INT:
    case CF_UINT:
        return "i";
    case CF_LONGLONG:
    case CF_ULONGLONG:
        return "L";
    case CF_LONG:
    case CF_ULONG:
        return "l";
    case CF_SHORT:
    case CF_USHORT:
        return "s";
    case CF_CHAR:
    case CF_UCHAR:
    case CF_SCHAR:
        return "c";
    case CF_WCHAR:
    case CF_SWCHAR:
    case CF_UWCHAR:
        return "w";
    case CF_FLOAT:
        return "f";
    case CF_DOUBLE:
        return "d";
    case CF_LONGDOUBLE:
        return "r";
    case CF_VOID:
        return "v";
    case CF_BOOL:
        // A bool node with value 2 or 3 is a template constant, true or false, and is written with
        // its literal; other values mean the type itself.
        return n->value == 2 ? "XCbL11" : n->value == 3 ? "XCbL10" : "b";
    default:
        return nullptr;
    }
}

// The text of a floating template value: "%.18e" with a three-digit
// exponent, '+' as 'p', '-' as 'n' and the point as 'd'.  A value that is
// not finite is written the same way from the C library's text.
void float_text(double v, char *buf, size_t size) {
    char raw[64];
    std::snprintf(raw, sizeof raw, "%.18e", v);
    char *e = std::strchr(raw, 'e');
    // The exponent is printed again because the C library gives only two digits when two suffice.
    // The sign is kept apart from the digits, so 1.5 turns from "...e+00" into "...e+000" and ends
    // up as "1d500000000000000000ep000".
    if (e && std::isfinite(v)) {
        char sign = e[1];
        int exp = 0;
        std::sscanf(e + 2, "%d", &exp);
        std::snprintf(e, sizeof raw - size_t(e - raw), "e%c%03d", sign, exp);
    }
    size_t k = 0;
    for (const char *s = raw; *s && k + 1 < size; ++s)
        buf[k++] = *s == '+' ? 'p' : *s == '-' ? 'n' : *s == '.' ? 'd' : *s;
    buf[k] = '\0';
}

} // namespace

void cfappend(char **out, char *limit, const char *text) {
    // Once the output is full, further calls do nothing, so callers can append without checking
    // for room.
    if (!text || *out >= limit)
        return;
    char *w = *out;
    const char *s = text;
    // The NUL is copied too and *out steps back onto it, so the next append overwrites it. If room
    // runs out first, *out lands on the last character written, which gives way to the terminator:
    // "abcd" with 4 bytes left ends as "abc".
    while (w < limit) {
        *w++ = *s;
        if (*s == '\0')
            break;
        ++s;
    }
    *out = w - 1;
}

void cfmangle(cfnode *tree, char **out, char *limit) {
    depth = 0;
    cfmangletype(tree, out, limit);
}

void cfmanglescope(cfnode *node, char **out, char *limit, bool with_q) {
    if (!node)
        return;
    if (with_q) {
        // The count covers the whole chain, so it is written once, before the outermost name; the
        // recursion below passes false. Class B in class A gives "Q2_1A1B", while A alone gives
        // "1A".
        int32_t k = chain_count(node);
        if (k >= 2) {
            cfappend(out, limit, "Q");
            append_number(out, limit, k);
            cfappend(out, limit, "_");
        }
    }
    // Enclosing scopes come first, so the recursion runs before this node's own name is written.
    cfmanglescope(node->scope, out, limit, false);
    if (node->kind == CF_TEMPLATE_CLASS || node->kind == CF_TEMPLATE_FUNCTION)
        counted_template(node, out, limit);
    else
        cfmangleclassortemplate(node, out, limit);
}

// Plain names carry their own length here. Template names do not: counted_template adds it where
// one is needed, and a top-level template goes without.
void cfmangleclassortemplate(cfnode *node, char **out, char *limit) {
    if (!node->name) {
        cfappend(out, limit, "6NONAME");
        return;
    }
    switch (node->kind) {
    case CF_QUALIFIED_NAME:
    case CF_CLASS:
    case CF_ENUM:
        append_number(out, limit, int64_t(std::strlen(node->name)));
        cfappend(out, limit, node->name);
        return;
    case CF_TEMPLATE_CLASS:
    case CF_TEMPLATE_FUNCTION: {
        // The arguments are encoded once to measure them and then written
        // again after the name.  Writing them again is a copy of the first
        // text (nested templates would otherwise be encoded 2^depth times);
        // the warnings of the first pass are given again as a second pass
        // would give them.
        char *start = *out;
        CfWarnLog log;
        // The log is a local object, so the previous one must be put back before this block ends.
        // Nested templates stack their logs in this way.
        CfWarnLog *outer = cfwarn_log_swap(&log);
        for (cflist *c = node->targs; c; c = c->next)
            if (c->node)
                cfmangletype(c->node, out, limit);
        cfwarn_log_swap(outer);
        int64_t measured = *out - start;
        std::string args_text(start, size_t(measured));
        *out = start;
        cfappend(out, limit, node->name);
        cfappend(out, limit, "__pt__");
        // The extra 1 counts the underscore that follows the number.
        append_number(out, limit, measured + 1);
        cfappend(out, limit, "_");
        char *args = *out;
        cfappend(out, limit, args_text.c_str());
        cfwarn_replay(log);
        // The arguments now start further along than when they were measured, so they may no
        // longer fit before limit. A cut list would contradict the length already written, so the
        // whole name is replaced by a fixed one.
        if (*out - args != measured) {
            *out = start;
            cfappend(out, limit, "8TEMPLATE");
        }
        return;
    }
    default:
        cfappend(out, limit, "6NONAME");
    }
}

void cfmangleargs(cflist *list, char **out, char *limit) {
    if (!list) {
        cfappend(out, limit, "v");
        return;
    }
    // Start, referenced position and length of the current run of repeated parameters. Any
    // parameter written in another way clears run_members, so text that follows the run is never
    // overwritten.
    char *run_start = nullptr;
    int32_t run_j = 0, run_members = 0;
    int32_t index = 0;
    for (cflist *c = list; c; c = c->next) {
        ++index;
        cfnode *n = c->node;
        if (n && n->kind == CF_ELLIPSIS) {
            cfappend(out, limit, "e");
            return;
        }
        if (n && n->kind == CF_PLACEHOLDER) {
            cfappend(out, limit, "@");
            run_members = 0;
            continue;
        }
        int32_t j = 0, k = 0;
        // Finds the 1-based position of the first earlier parameter equal to this one; j stays 0
        // if there is none.
        for (cflist *e = list; e != c; e = e->next) {
            ++k;
            if (cfnodeequal(e->node, n)) {
                j = k;
                break;
            }
        }
        if (j == 0) {
            cfmangletype(n, out, limit);
            run_members = 0;
            continue;
        }
        // A second consecutive repeat of the same position replaces the "T" text by an "N" form
        // with a count. Three equal int parameters give "iT1" and then "iN21". The count stops at
        // 9 to remain one digit, so eleven of them give "iN91T1".
        if (run_members > 0 && run_j == j && run_members < 9) {
            ++run_members;
            *out = run_start;
            cfappend(out, limit, "N");
            append_number(out, limit, run_members);
            append_number(out, limit, j);
        } else {
            run_start = *out;
            run_j = j;
            run_members = 1;
            cfappend(out, limit, "T");
            append_number(out, limit, j);
        }
    }
}

void cfmangletype(cfnode *node, char **out, char *limit) {
    int32_t mine = ++depth;
    bool cast_open = false;
    // A cast writes its type and then moves on to the value held in scope. A const qualifier
    // supplies its own "C", so only "X" is written before it. With cast_open set, the value below
    // omits its default type prefix.
    while (node && node->kind == CF_CAST_ARG) {
        cast_open = true;
        cfnode *t = node->inner;
        cfappend(out, limit, (t && t->kind == CF_QUALIFIER && t->isconst) ? "X" : "XC");
        cfmangletype(t, out, limit);
        depth = mine;
        node = node->scope;
    }
    if (!node)
        return;
    if (node->kind == CF_INT_ARG) {
        if (!cast_open)
            cfappend(out, limit, "XCi");
        char digits[16];
        // Widening before the negation keeps the smallest int32_t value from overflowing. Minus is
        // written as "n", so -5 gives "XCiL2n5" outside a cast.
        if (node->value < 0)
            std::snprintf(digits, sizeof digits, "n%lld", -static_cast<long long>(node->value));
        else
            std::snprintf(digits, sizeof digits, "%d", node->value);
        size_t n = std::strlen(digits);
        cfappend(out, limit, "L");
        append_number(out, limit, int64_t(n));
        // A two-digit length needs a separator from the digits after it: 1234567890 gives
        // "L10_1234567890", but 12 gives "L212".
        if (n >= 10)
            cfappend(out, limit, "_");
        cfappend(out, limit, digits);
        return;
    }
    if (node->kind == CF_FLOAT_ARG) {
        if (!cast_open)
            cfappend(out, limit, "XCf");
        char text[64];
        float_text(node->fvalue, text, sizeof text);
        cfappend(out, limit, "L");
        append_number(out, limit, int64_t(std::strlen(text)));
        cfappend(out, limit, "_");
        cfappend(out, limit, text);
        return;
    }

    // The name of the declared entity.
    if (node->kind == CF_VTABLE) {
        cfappend(out, limit, "__vtbl__");
    } else if (node->constructor) {
        cfappend(out, limit, "__ct__");
    } else if (node->destructor) {
        cfappend(out, limit, "__dt__");
    } else if (node->isoperator) {
        if (node->opcode >= 0 && node->opcode <= 42)
            cfappend(out, limit, operator_names[node->opcode]);
        // The target type belongs to the name, so a conversion to int yields "__opi__".
        if (node->opcode == CF_OP_CONVERSION) {
            cfmangletype(node->inner, out, limit);
            depth = mine;
            cfappend(out, limit, "__");
        }
    } else if (node->kind == CF_QUALIFIED_NAME) {
        cfmanglescope(node, out, limit, true);
        return;
    } else if (node->kind == CF_DATA || node->kind == CF_FUNCTION) {
        if (!node->name)
            return;
        cfappend(out, limit, node->name);
        // A data item with nothing but a name gets no separator, as no scope or type follows it.
        if (!(node->kind == CF_DATA && !node->scope && !node->inner && !node->params &&
              !node->targs))
            cfappend(out, limit, "__");
    }

    // Walks from the outside inward, each node adding its scope, qualifiers and code before its
    // inner type. A pointer to const char gives "PCc".
    for (cfnode *n = node; n; n = n->inner) {
        depth = mine;
        if (n->kind == CF_PTR_MEMBER || n->kind == CF_PTR_MEMBER_FUNCTION ||
            (n->kind == CF_FUNCTION_TYPE && n->scope))
            cfappend(out, limit, "M");

        int32_t count = 0;
        std::unique_ptr<char[]> scope_buf;
        const char *scope_text = "";
        if (n->kind == CF_QUALIFIED_NAME) {
            cfmanglescope(n, out, limit, true);
        } else if ((n->kind == CF_TEMPLATE_CLASS && n->scope) || n->kind == CF_TEMPLATE_FUNCTION) {
            // A nested template class is part of its own qualified name and is counted with its
            // scopes. At the top level the name is written before the scopes, so only they are
            // counted; the same holds for a template function.
            count = n->kind == CF_TEMPLATE_CLASS ? chain_count(n) - (mine == 1 ? 1 : 0)
                                                 : chain_count(n->scope);
            scope_buf.reset(new char[kLocal]);
            // The scope is encoded aside because it may have to follow the template name, which is
            // written later.
            char *w = scope_buf.get();
            cfmanglescope(n->scope, &w, scope_buf.get() + kLocal, false);
            *w = '\0';
            scope_text = scope_buf.get();
        } else {
            cfmanglescope(n->scope, out, limit, true);
        }
        depth = mine;

        if (n->isconst)
            cfappend(out, limit, "C");
        if (n->kind == CF_SCHAR || n->kind == CF_SWCHAR)
            cfappend(out, limit, "S");
        // Relies on the unsigned kinds from CF_UINT to CF_UCHAR being contiguous in the enum; a
        // kind inserted between them would also get "U".
        if ((n->kind >= CF_UINT && n->kind <= CF_UCHAR) || n->kind == CF_UWCHAR)
            cfappend(out, limit, "U");
        if (n->isvolatile)
            cfappend(out, limit, "V");

        auto write_scope = [&] {
            cfappend(out, limit, "Q");
            append_number(out, limit, count);
            cfappend(out, limit, "_");
            cfappend(out, limit, scope_text);
        };
        switch (n->kind) {
        case CF_CLASS:
        case CF_ENUM:
            cfmangleclassortemplate(n, out, limit);
            return;
        case CF_TEMPLATE_CLASS:
            // For T with an int argument inside class A, a nested use gives "Q2_1A10T__pt__2_i"
            // and the declaration itself "T__pt__2_i__Q1_1A".
            if (mine != 1) {
                if (n->scope)
                    write_scope();
                counted_template(n, out, limit);
            } else {
                cfmangleclassortemplate(n, out, limit);
                if (n->scope) {
                    cfappend(out, limit, "__");
                    write_scope();
                }
            }
            return;
        case CF_TEMPLATE_FUNCTION:
            cfmangleclassortemplate(n, out, limit);
            cfappend(out, limit, "__");
            if (n->scope)
                write_scope();
            break;
        default:
            if (const char *code = type_code(n)) {
                cfappend(out, limit, code);
                return;
            }
        }

        switch (n->kind) {
        case CF_REFERENCE:
            cfappend(out, limit, "R");
            break;
        case CF_POINTER:
            cfappend(out, limit, "P");
            break;
        case CF_ARRAY:
            cfappend(out, limit, "A");
            append_number(out, limit, n->value);
            cfappend(out, limit, "_");
            break;
        case CF_FUNCTION:
        case CF_TEMPLATE_FUNCTION:
        case CF_PTR_MEMBER_FUNCTION:
        case CF_FUNCTION_TYPE:
            if (n->isstatic)
                cfappend(out, limit, "S");
            cfappend(out, limit, "F");
            cfmangleargs(n->params, out, limit);
            // A declared function ends with its parameters, without its return type: f(int) is
            // "f__Fi". Function types and member function pointers go on to the inner type after
            // "_", so a pointer to a function taking char and returning int is "PFc_i".
            if (n->kind == CF_FUNCTION || n->kind == CF_TEMPLATE_FUNCTION)
                return;
            cfappend(out, limit, "_");
            break;
        // These kinds have no code of their own; what they contribute was written above, and the
        // walk continues with the inner type.
        case CF_DATA:
        case CF_PTR_MEMBER:
        case CF_VTABLE:
        case CF_QUALIFIER:
        case CF_QUALIFIED_NAME:
            break;
        default:
            cfwarn("Internal error: Unknown type %d", nullptr, n->kind);
            cfappend(out, limit, "?");
            return;
        }
    }
}

} // namespace asycp
