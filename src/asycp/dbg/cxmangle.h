// C++ name mangler behind __MANGLED_NAME(...): a declaration text becomes a
// tree of cfnode records (parser), which the encoder writes as a link name.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace asycp {

struct cflist;

// Node kinds.
enum : int32_t {
    CF_FREE = -1,
    CF_POINTER = 0,
    CF_REFERENCE = 1,
    CF_ARRAY = 2,
    CF_FUNCTION = 3,
    CF_CLASS = 4,
    CF_ENUM = 5,
    CF_QUALIFIER = 6,
    CF_PTR_MEMBER = 7,
    CF_PTR_MEMBER_FUNCTION = 8,
    CF_INT = 9,
    CF_LONGLONG = 10,
    CF_LONG = 11,
    CF_SHORT = 12,
    CF_CHAR = 13,
    CF_UINT = 14,
    CF_ULONG = 15,
    CF_ULONGLONG = 16,
    CF_USHORT = 17,
    CF_UCHAR = 18,
    CF_SCHAR = 19,
    CF_FLOAT = 20,
    CF_DOUBLE = 21,
    CF_ELLIPSIS = 22,
    CF_VTABLE = 23,
    CF_VOID = 25,
    CF_LONGDOUBLE = 28,
    CF_FUNCTION_TYPE = 31,
    CF_DATA = 32,
    CF_PLACEHOLDER = 34,
    CF_CODE = 35,
    CF_ADDRESS = 36,
    CF_TEMPLATE_CLASS = 37,
    CF_TEMPLATE_FUNCTION = 38,
    CF_ADDRESS_ARG = 39,
    CF_INT_ARG = 40,
    CF_FLOAT_ARG = 41,
    CF_CAST_ARG = 44,
    CF_QUALIFIED_NAME = 45,
    CF_BOOL = 46,
    CF_WCHAR = 47,
    CF_SWCHAR = 48,
    CF_UWCHAR = 49,
    CF_Q15 = 51,
    CF_Q31 = 52,
    CF_FIXED = 53,
    CF_ACCUM = 54,
};

// Operator codes (field opcode).
enum : int32_t { CF_OP_CONVERSION = 40, CF_OP_NEW = 36, CF_OP_DELETE = 37 };

struct cfnode {
    int32_t kind;
    char *name;     // owned, or null (absent)
    cfnode *scope;  // enclosing class/namespace; member class; value of a cast
    cfnode *inner;  // next type inward; link of the free list
    cflist *params; // parameter list of a function kind
    cflist *targs;  // template arguments of a template kind
    uint8_t isconst, isvolatile, noalias, isstatic;
    uint8_t isoperator, constructor, destructor;
    uint8_t fixunsigned, fixlongs, fixsigned;
    int32_t opcode;
    int32_t value; // element count; integer template value; bool 1/2/3
    int32_t low;   // lower bound of an array dimension
    double fvalue;
    int32_t classkey; // 0 none, 1 class, 2 struct, 3 enum, 4 union
};

struct cflist {
    cflist *next;
    cfnode *node;
};

// The void node that stands for a declaration that yields nothing.
extern cfnode cf_void_node;

// Node store (declaration tree).
cfnode *cfnewnode(int32_t kind);
cflist *cfnewcell();
void cffreenode(cfnode *node);
int cfnodeequal(const cfnode *a, const cfnode *b);
// One warning of the mangler: the format holds at most one conversion,
// "%s" (text) or "%d" (number).
void cfwarn(const char *format, const char *text, int32_t number);
// Warnings recorded while template arguments are measured, so that they can
// be given again for the second writing of the arguments.
struct CfWarnLog {
    struct Entry {
        const char *format;
        std::string text;
        int32_t number;
    };
    // Bounds the warnings of deeply nested arguments.
    static constexpr size_t kMax = 64;
    std::vector<Entry> entries;
};
// Makes log the one that records warnings (null: none); gives the previous.
CfWarnLog *cfwarn_log_swap(CfWarnLog *log);
void cfwarn_replay(const CfWarnLog &log);

// Declaration parser.  The text is a writable private copy.
cfnode *cfparsedecl(char *text);
cfnode *cfdeclarator(cfnode *type, char *&cursor);
cfnode *cftypespec(char *&cursor);
void cfarglist(cfnode *owner, char *&cursor, char closing);
cfnode *cfptrops(cfnode *type, cfnode *member_class, char *&cursor);
cfnode *cfsuffix(cfnode *type, char *&cursor);
cfnode *cfsplice(cfnode *declarator, cfnode *suffix);
int32_t cfoperator(char *&cursor, cfnode **conversion);

// Name encoder: writes at *out, never at or beyond limit; *out ends on the
// position of the final NUL.
void cfmangle(cfnode *tree, char **out, char *limit);
void cfmangletype(cfnode *node, char **out, char *limit);
void cfmanglescope(cfnode *node, char **out, char *limit, bool with_q);
void cfmangleclassortemplate(cfnode *node, char **out, char *limit);
void cfmangleargs(cflist *list, char **out, char *limit);
void cfappend(char **out, char *limit, const char *text);

// The mangler's entry: the link name of a declaration text, written into
// [buffer, end) or, with a null buffer, into a new string from the
// allocation hook.
char *cx_mangle_decl(const char *text, char *buffer, char *end);

} // namespace asycp
