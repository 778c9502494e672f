// Declaration parser of the name mangler: reads the text written inside
// __MANGLED_NAME(...) into a declaration tree.  It never fails: what it
// cannot read is a warning, and it goes on with what it has.
#include <cstdlib>
#include <cstring>

#include "cxmangle.h"
#include "dbg_host.h"

namespace asycp {

namespace {

// Bytes above 127 are neither blanks, letters nor digits.
bool is_blank(char c) {
    // NUL is not a blank, so every scan built on this stops at the end of the text. The plain
    // comparisons do not depend on the locale and also accept a negative char, which isspace does
    // not.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ident(char c) { return is_letter(c) || is_digit(c) || c == '_'; }

void skip_blanks(char *&p) {
    while (is_blank(*p))
        ++p;
}

bool starts(const char *p, const char *s) { return std::strncmp(p, s, std::strlen(s)) == 0; }

// A whole word: the text starts with the word and no identifier character
// follows it.
bool cfkeyword(const char *p, const char *word) {
    size_t n = std::strlen(word);
    // p[n] is looked at only after all n characters have matched, so it is at worst the
    // terminating NUL. With "int" the text "int*" matches and "integer" does not.
    return std::strncmp(p, word, n) == 0 && !is_ident(p[n]);
}

// Takes a whole word and the blanks after it.
bool take_word(char *&p, const char *word) {
    // On a mismatch p stays where it was, so callers can try one word after another at the same
    // position.
    if (!cfkeyword(p, word))
        return false;
    p += std::strlen(word);
    skip_blanks(p);
    return true;
}

// Reads an identifier (possibly empty); with dollar, '$' counts too.
char *read_ident(char *&p, bool dollar = false) {
    char *s = p;
    while (is_ident(*p) || (dollar && *p == '$'))
        ++p;
    // The copy belongs to the caller. With no identifier at p it is still an allocated empty
    // string, so callers test its first character and must free it even when it is empty.
    return dbg_strndup(s, uint32_t(p - s));
}

bool empty_name(const char *s) { return !s || !*s; }

// With no digits this gives 0 and leaves p alone. The sum is unsigned, so a number that is too
// long wraps modulo 2^32 instead of overflowing a signed type.
uint32_t read_digits(char *&p) {
    uint32_t v = 0;
    while (is_digit(*p))
        v = v * 10u + uint32_t(*p++ - '0');
    return v;
}

// One array dimension: "n", "n..m" or "n:m".
cfnode *cfbound(char *&p) {
    skip_blanks(p);
    uint32_t n = read_digits(p);
    skip_blanks(p);
    cfnode *d = cfnewnode(CF_ARRAY);
    if (starts(p, "..") || *p == ':') {
        p += *p == ':' ? 1 : 2;
        skip_blanks(p);
        uint32_t m = read_digits(p);
        // Both bounds are inclusive: "3..7" gives 7 - 3 + 1 = 5 elements with low 3. The unsigned
        // arithmetic keeps reversed bounds defined: "7..3" wraps round to -3.
        d->value = int32_t(m - n + 1u);
        d->low = int32_t(n);
    } else {
        // An empty dimension such as "[]" also lands here, with value 0.
        d->value = int32_t(n);
    }
    return d;
}

// Appends dimension d to the chain first..last.
void link_dim(cfnode *&first, cfnode *&last, cfnode *d) {
    // The first dimension ends up outermost, and last->inner stays open for the caller to fill
    // with the element type.
    if (last)
        last->inner = d;
    else
        first = d;
    last = d;
}

// Takes the words in any order and any number, since each one only sets a flag. The blanks after
// each word are consumed too.
void read_qualifiers(char *&p, cfnode *n) {
    for (;;) {
        if (take_word(p, "const"))
            n->isconst = 1;
        else if (take_word(p, "volatile"))
            n->isvolatile = 1;
        else if (take_word(p, "noalias"))
            n->noalias = 1;
        else
            return;
    }
}

// Empties a list of exactly one void element.
void drop_single_void(cflist *&list) {
    // The node itself must be void: the parameter of "(void)" is dropped, while "void *" is a
    // pointer node and stays.
    if (list && !list->next && list->node && list->node->kind == CF_VOID) {
        cffreenode(list->node);
        // The node is already freed. Clearing the pointer keeps freeing the holder from reaching
        // it a second time.
        list->node = nullptr;
        // Put the cell back through a throwaway node.
        cfnode *holder = cfnewnode(CF_INT);
        holder->params = list;
        cffreenode(holder);
        list = nullptr;
    }
}

// Cells are given back by hanging them on a node as its parameters and freeing that node, which
// takes the nodes in the cells with it.
void release_cell_list(cflist *list) {
    if (!list)
        return;
    cfnode *holder = cfnewnode(CF_INT);
    holder->params = list;
    cffreenode(holder);
}

// One template-argument value: an integer, a floating number or a cast.
cfnode *template_value(char *&p) {
    cfnode *cast_type = nullptr;
    bool cast = false;
    // In a template argument a parenthesis opens a cast, as in "(char)65": the type is read like a
    // parameter, and then the number after it.
    if (*p == '(') {
        cast = true;
        ++p;
        while (*p == ' ')
            ++p;
        cfnode *t = cftypespec(p);
        cast_type = cfdeclarator(t, p);
        while (*p == ' ')
            ++p;
        if (*p == ')')
            ++p;
        else
            cfwarn("Unterminated array construct", nullptr, 0);
    }
    // Marks the place before the sign, so the text later given to strtod still has its '-'. The
    // neg flag therefore matters only for integers.
    char *numstart = p;
    bool neg = false;
    if (*p == '-') {
        neg = true;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    uint32_t v = read_digits(p);
    cfnode *val;
    if (*p == '.' || *p == 'e' || *p == 'E') {
        if (*p == '.') {
            ++p;
            // The digits are read only to move p past them. The value comes from strtod over the
            // whole span, so "-1.5e3" becomes -1500.
            read_digits(p);
        }
        if (*p == 'e' || *p == 'E') {
            ++p;
            if (*p == '+' || *p == '-')
                ++p;
            read_digits(p);
        }
        char *text = dbg_strndup(numstart, uint32_t(p - numstart));
        val = cfnewnode(CF_FLOAT_ARG);
        val->fvalue = std::strtod(text, nullptr);
        dbg_free(text);
    } else {
        val = cfnewnode(CF_INT_ARG);
        // Negation happens in unsigned arithmetic, where it cannot overflow: for "-5", 0u - 5 is
        // 4294967295 - 4, which converts to -5.
        val->value = int32_t(neg ? 0u - v : v);
    }
    if (!cast)
        return val;
    cfnode *c = cfnewnode(CF_CAST_ARG);
    // A cast node keeps its target type in inner and the value in scope, and owns both.
    c->inner = cast_type;
    c->scope = val;
    return c;
}

// Short wins over long when both were given. The caller has already warned about that mix, so a
// node comes back in every case.
cfnode *int_kind(int longs, bool shrt, bool uns) {
    if (shrt)
        return cfnewnode(uns ? CF_USHORT : CF_SHORT);
    if (longs >= 2)
        return cfnewnode(uns ? CF_ULONGLONG : CF_LONGLONG);
    if (longs == 1)
        return cfnewnode(uns ? CF_ULONG : CF_LONG);
    return cfnewnode(uns ? CF_UINT : CF_INT);
}

void warn_combination() { cfwarn("Illegal combination of type qualifiers", nullptr, 0); }

// A name after a class key or alone, with its template arguments.
cfnode *named_type(char *&p, int32_t kind, int32_t key) {
    skip_blanks(p);
    cfnode *n = cfnewnode(kind);
    n->classkey = key;
    n->name = read_ident(p, true);
    // Later code compares and prints names, so an empty identifier is replaced by a fixed word.
    // The empty copy has to be freed first.
    if (!*n->name) {
        dbg_free(n->name);
        n->name = dbg_strdup("nameless");
    }
    skip_blanks(p);
    if (*p == '<') {
        ++p;
        // The argument reader also changes a CF_CLASS node to CF_TEMPLATE_CLASS. An enum keeps its
        // kind.
        cfarglist(n, p, '>');
    }
    return n;
}

// tail points at the link to fill next, at first the list head itself. Cells thus keep the order
// of the text, with no special case for the first one.
cflist *append_cell(cflist **&tail) {
    cflist *c = cfnewcell();
    *tail = c;
    tail = &c->next;
    return c;
}

bool is_template(const cfnode *n) {
    return n && (n->kind == CF_TEMPLATE_CLASS || n->kind == CF_TEMPLATE_FUNCTION);
}

bool targs_equal(const cflist *a, const cflist *b) {
    for (; a && b; a = a->next, b = b->next)
        if (!cfnodeequal(a->node, b->node))
            return false;
    // Both lists must run out together, otherwise a list would equal any longer one that starts
    // with it.
    return !a && !b;
}

// Links suffix under the innermost node of d; gives false when d ends in a
// node that takes no suffix.
bool attach(cfnode *d, cfnode *s) {
    switch (d->kind) {
    case CF_QUALIFIER:
    case CF_POINTER:
    case CF_REFERENCE:
    case CF_ARRAY:
    case CF_FUNCTION:
    case CF_FUNCTION_TYPE:
    case CF_PTR_MEMBER:
        break;
    default:
        return false;
    }
    // Walks down to the first node with an open inner and links there. The checks below then run
    // at each level on the way back up.
    if (!d->inner)
        d->inner = s;
    else if (!attach(d->inner, s))
        return false;
    cfnode *in = d->inner;
    // A function reached through a pointer, reference, array or other function is a type and not a
    // declared function. In "(*)(int)" the pointer's new inner therefore turns from CF_FUNCTION
    // into CF_FUNCTION_TYPE.
    if (in->kind == CF_FUNCTION &&
        (d->kind == CF_POINTER || d->kind == CF_REFERENCE || d->kind == CF_ARRAY ||
         d->kind == CF_FUNCTION || d->kind == CF_FUNCTION_TYPE))
        in->kind = CF_FUNCTION_TYPE;
    if (d->kind == CF_PTR_MEMBER && (in->kind == CF_FUNCTION || in->kind == CF_FUNCTION_TYPE)) {
        // The pointer to member becomes a pointer to member function.
        cfnode *cls = d->scope;
        cfnode *f = in;
        *d = *f;
        d->kind = CF_PTR_MEMBER_FUNCTION;
        d->scope = cls;
        cffreenode(f->scope);
        // The parameters and return type now belong to d. Without the wipe, freeing the emptied
        // shell would release them as well.
        std::memset(static_cast<void *>(f), 0, sizeof *f);
        f->kind = CF_INT;
        cffreenode(f);
    }
    return true;
}

} // namespace

// Takes ownership of both trees. If the declarator ends in a node that accepts no suffix, the
// suffix is freed and the declarator comes back without it.
cfnode *cfsplice(cfnode *declarator, cfnode *suffix) {
    if (!declarator)
        return suffix;
    if (!suffix)
        return declarator;
    if (!attach(declarator, suffix))
        cffreenode(suffix);
    return declarator;
}

// Each operator wraps what was built so far, so "*&" gives a reference to a pointer. The first '*'
// uses up member_class and owns it from then on, and later stars make plain pointers.
cfnode *cfptrops(cfnode *type, cfnode *member_class, char *&p) {
    while (*p == '*' || *p == '&') {
        char op = *p++;
        skip_blanks(p);
        // A scratch node on the stack that only collects flags. It never owns anything and is
        // never freed.
        cfnode q{};
        read_qualifiers(p, &q);
        cfnode *n;
        if (op == '*') {
            if (member_class) {
                n = cfnewnode(CF_PTR_MEMBER);
                n->scope = member_class;
                member_class = nullptr;
            } else {
                n = cfnewnode(CF_POINTER);
            }
        } else {
            n = cfnewnode(CF_REFERENCE);
            // A reference cannot itself be const, so that flag is dropped, while volatile and
            // noalias are kept.
            q.isconst = 0;
        }
        n->inner = type;
        if (q.isconst || q.isvolatile || q.noalias) {
            // The qualifier node sits outside the pointer it describes: "* const" over int becomes
            // const, then pointer, then int.
            cfnode *w = cfnewnode(CF_QUALIFIER);
            w->isconst = q.isconst;
            w->isvolatile = q.isvolatile;
            w->noalias = q.noalias;
            w->inner = n;
            n = w;
        }
        type = n;
    }
    return type;
}

// Reads what follows a name and returns the outermost node, with type at the inner end. If there
// is no suffix, type comes back unchanged, and that may be null.
cfnode *cfsuffix(cfnode *type, char *&p) {
    skip_blanks(p);
    if (*p == '[') {
        cfnode *first = nullptr, *last = nullptr;
        // The step at the top of the loop passes the '[' on the first turn and a ',' on later
        // ones, so "[2,3]" builds the same chain as "[2][3]".
        do {
            ++p;
            link_dim(first, last, cfbound(p));
        } while (*p == ',');
        if (*p == ']')
            ++p;
        else
            cfwarn("Unterminated array construct", nullptr, 0);
        // The recursion reads further suffixes before the element type is placed. For "[2][3]" the
        // result is array 2 of array 3 of type.
        last->inner = cfsuffix(type, p);
        return first;
    }
    // This marker is consumed and adds no node. It must be tested before the general '(' case,
    // which would read it as a parameter list.
    if (starts(p, "(-)")) {
        p += 3;
        return type;
    }
    if (*p == '(') {
        char *q = p + 1;
        skip_blanks(q);
        // A parameter type cannot start with a digit, so a digit here means dimensions in
        // parentheses, such as "(3,4)".
        if (is_digit(*q)) {
            cfnode *elem = type ? type : cfnewnode(CF_INT);
            cfnode *first = nullptr, *last = nullptr;
            ++p;
            // Where reading resumes after a bad dimension: just before the
            // first digit, or at the ',' before a later dimension.
            char *resume = q - 1;
            for (;;) {
                link_dim(first, last, cfbound(p));
                if (*p == ',') {
                    resume = p++;
                    continue;
                }
                if (*p == ')') {
                    ++p;
                    last->inner = cfsuffix(elem, p);
                    return first;
                }
                cfwarn("Unterminated array construct", nullptr, 0);
                // The dimensions read so far are kept and closed with the element type. Moving p
                // back leaves the bad part unread for the caller to deal with.
                last->inner = elem;
                p = resume;
                return first;
            }
        }
        cfnode *f = cfnewnode(CF_FUNCTION);
        f->inner = type;
        ++p;
        skip_blanks(p);
        cfarglist(f, p, ')');
        skip_blanks(p);
        // Qualifiers after the closing parenthesis belong to the function itself, as in a const
        // method, so they are set on its node and not on the return type.
        read_qualifiers(p, f);
        drop_single_void(f->params);
        return f;
    }
    return type;
}

// Returns the operator's code and moves p past it. Only the conversion case writes *conversion,
// and the caller then owns that tree.
int32_t cfoperator(char *&p, cfnode **conversion) {
    // Longer symbols are tried first, otherwise "<<=" would be taken as "<<" with a stray '='.
    // Each table runs parallel to its code table, so an entry must be added to both, and to the
    // loop count.
    static const char *const three[] = {"->*", ">>=", "<<="};
    static const int32_t three_code[] = {39, 30, 29};
    static const char *const two[] = {"==", "!=", "<=", ">=", "<<", ">>", "++", "--", "+=", "-=", "*=",
                                      "/=", "%=", "^=", "&=", "|=", "&&", "||", "[]", "()", "->"};
    static const int32_t two_code[] = {12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23,
                                       24, 25, 26, 27, 28, 31, 32, 33, 34, 38};
    static const char one[] = "+-*/%&|^~!<>=,";
    static const int32_t one_code[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 18, 35};
    skip_blanks(p);
    for (int i = 0; i < 3; ++i)
        if (starts(p, three[i])) {
            p += 3;
            return three_code[i];
        }
    for (int i = 0; i < 21; ++i)
        if (starts(p, two[i])) {
            p += 2;
            return two_code[i];
        }
    // strchr also finds the terminating NUL, so without this test the end of the text would give
    // an index one past the end of one_code.
    if (*p)
        if (const char *c = std::strchr(one, *p)) {
            ++p;
            return one_code[c - one];
        }
    if (cfkeyword(p, "new")) {
        p += 3;
        return CF_OP_NEW;
    }
    if (cfkeyword(p, "delete")) {
        p += 6;
        return CF_OP_DELETE;
    }
    cfnode *t = cftypespec(p);
    *conversion = cfptrops(t, nullptr, p);
    return CF_OP_CONVERSION;
}

// Collects modifiers first, in any order, then picks the base type. A node is returned for any
// text, at worst a class called "nameless", and the caller owns it.
cfnode *cftypespec(char *&p) {
    bool c = false, v = false, na = false, uns = false, sig = false, shrt = false;
    int longs = 0;
    for (;;) {
        if (take_word(p, "const"))
            c = true;
        else if (take_word(p, "volatile"))
            v = true;
        else if (take_word(p, "noalias"))
            na = true;
        else if (take_word(p, "unsigned"))
            uns = true;
        else if (take_word(p, "signed"))
            sig = true;
        else if (take_word(p, "long"))
            ++longs;
        else if (take_word(p, "short"))
            shrt = true;
        else if (take_word(p, "register") || take_word(p, "auto"))
            ;
        else
            break;
    }
    if ((longs && shrt) || (uns && sig))
        warn_combination();
    // True if any size or sign word was seen, which is enough to make a type without "int".
    bool any_size = shrt || uns || sig || longs;
    // Matches a whole word but leaves the blanks after it; they are skipped once, after the base
    // type has been chosen.
    auto word = [&](const char *w) {
        if (!cfkeyword(p, w))
            return false;
        p += std::strlen(w);
        return true;
    };
    cfnode *t;
    if (word("bool") || word("Bool") || word("BOOL")) {
        t = cfnewnode(CF_BOOL);
        t->value = 1;
        if (any_size)
            warn_combination();
    } else if (word("false") || word("False") || word("FALSE")) {
        t = cfnewnode(CF_BOOL);
        t->value = 3;
        if (any_size)
            warn_combination();
    } else if (word("true") || word("True") || word("TRUE")) {
        t = cfnewnode(CF_BOOL);
        t->value = 2;
        if (any_size)
            warn_combination();
    } else if (word("char")) {
        t = cfnewnode(uns ? CF_UCHAR : sig ? CF_SCHAR : CF_CHAR);
        if (longs || shrt)
            warn_combination();
    } else if (word("wchar_t")) {
        t = cfnewnode(uns ? CF_UWCHAR : sig ? CF_SWCHAR : CF_WCHAR);
        if (longs || shrt)
            warn_combination();
    } else if (word("float")) {
        t = cfnewnode(longs ? CF_DOUBLE : CF_FLOAT);
        if (shrt || uns || sig)
            warn_combination();
    } else if (word("double")) {
        // One "long" gives long double. Two or more fall back to double with a warning.
        t = cfnewnode(longs == 1 ? CF_LONGDOUBLE : CF_DOUBLE);
        if (longs >= 2 || shrt || uns || sig)
            warn_combination();
    } else if (word("void")) {
        t = cfnewnode(CF_VOID);
        if (any_size)
            warn_combination();
    } else if (word("Q15")) {
        t = cfnewnode(CF_Q15);
    } else if (word("Q31")) {
        t = cfnewnode(CF_Q31);
    } else if (cfkeyword(p, "__fixed") || cfkeyword(p, "__accum")) {
        // Both words are seven characters long and differ at index 2, so the kind must be picked
        // before p moves on.
        t = cfnewnode(p[2] == 'f' ? CF_FIXED : CF_ACCUM);
        p += 7;
        t->fixunsigned = uns;
        t->fixlongs = uint8_t(longs);
        t->fixsigned = sig;
    } else if (word("int") || any_size) {
        t = int_kind(longs, shrt, uns);
    } else if (word("__address")) {
        t = cfnewnode(CF_ADDRESS);
        t->name = dbg_strdup("address");
    } else if (word("__code")) {
        t = cfnewnode(CF_CODE);
        t->name = dbg_strdup("__code");
    } else if (word("class")) {
        t = named_type(p, CF_CLASS, 1);
    } else if (word("struct")) {
        t = named_type(p, CF_CLASS, 2);
    } else if (word("union")) {
        t = named_type(p, CF_CLASS, 4);
    } else if (word("enum")) {
        t = named_type(p, CF_ENUM, 3);
    } else {
        t = named_type(p, CF_CLASS, 0);
    }
    skip_blanks(p);
    bool qualified = false;
    while (starts(p, "::")) {
        p += 2;
        qualified = true;
        cfnode *n = cfnewnode(CF_CLASS);
        n->name = read_ident(p);
        if (!*n->name) {
            dbg_free(n->name);
            n->name = dbg_strdup("nameless");
        }
        // Each new component points back at the one before it, so for "A::B::C" the result is C,
        // with scope B, whose scope is A.
        n->scope = t;
        t = n;
        skip_blanks(p);
        if (*p == '<') {
            ++p;
            cfarglist(t, p, '>');
            skip_blanks(p);
        }
    }
    if (qualified && !is_template(t))
        t->kind = CF_QUALIFIED_NAME;
    // Accepts the const written after the type, so "char const" and "const char" build the same
    // tree.
    if (take_word(p, "const"))
        c = true;
    if (c || v || na) {
        cfnode *q = cfnewnode(CF_QUALIFIER);
        q->isconst = c;
        q->isvolatile = v;
        q->noalias = na;
        q->inner = t;
        t = q;
    }
    return t;
}

// Starts just after the opening bracket and takes one closing character. In "A<B<int>>" the inner
// call therefore eats the first '>' and the outer call the second. The end of the text also ends
// the list.
void cfarglist(cfnode *owner, char *&p, char closing) {
    cflist *list = nullptr;
    cflist **tail = &list;
    while (*p && *p != closing) {
        skip_blanks(p);
        cflist *cell = append_cell(tail);
        char *start = p;
        if (starts(p, "...")) {
            p += 3;
            cell->node = cfnewnode(CF_ELLIPSIS);
        } else if (*p == '@') {
            ++p;
            // Template values must be recognised before the type case. In a parameter list the
            // same characters go on to the type reader.
            cell->node = cfnewnode(CF_PLACEHOLDER);
        } else if (closing == '>' && (is_digit(*p) || *p == '-' || *p == '+' || *p == '(')) {
            cell->node = template_value(p);
        } else if (closing == '>' && *p == '&') {
            ++p;
            cell->node = cfnewnode(CF_ADDRESS_ARG);
            cell->node->name = read_ident(p);
        } else {
            cfnode *t = cftypespec(p);
            cell->node = cfdeclarator(t, p);
        }
        // If an element used up no text, one character is skipped. Without this the loop would
        // never end on a character that nothing can read.
        if (p == start && *p)
            ++p;
        skip_blanks(p);
        if (*p == ',')
            ++p;
    }
    drop_single_void(list);
    if (*p == closing)
        ++p;
    if (closing == '>') {
        // The owner may already hold a list, so the old one is released before it is replaced.
        release_cell_list(owner->targs);
        owner->targs = list;
        if (owner->kind == CF_CLASS)
            owner->kind = CF_TEMPLATE_CLASS;
    } else {
        release_cell_list(owner->params);
        owner->params = list;
    }
}

namespace {

// What a declarator's name part has read: the qualifying class chain, the
// name itself and what kind of member it names.
struct decl_name {
    // name, chain and conversion are owned here until a tree node takes them. Whoever moves one
    // out must set the field to null, because the final step frees what is left.
    char *name = nullptr;
    cfnode *chain = nullptr;
    bool by_template = false; // the chain ends in a component with template arguments
    // Says only that a '~' was read. The dtor flag below is set once the name has been checked
    // against the class.
    bool destructor = false;
    // The chain ended in template arguments, so no separate name follows.
    bool absent = false;
    bool is_op = false;
    int32_t opcode = 0;
    cfnode *conversion = nullptr;
    bool ctor = false, dtor = false;
};

// A declarator in parentheses: reads it and its suffix into *out.  False
// when the parenthesis opens a parameter list instead.
bool paren_declarator(cfnode *type, char *&p, cfnode **out) {
    if (*p != '(')
        return false;
    char *q = p + 1;
    skip_blanks(q);
    // "()" is an empty parameter list and "(3" starts a dimension. Neither holds a declarator, and
    // p has not moved yet, so the caller can read them as a suffix.
    if (*q == ')' || is_digit(*q))
        return false;
    ++p;
    // The inner part is read without a type, because the text after the parenthesis binds first.
    // In "(*)(int)" the function is built around type and then spliced in below the pointer.
    cfnode *d = cfdeclarator(nullptr, p);
    skip_blanks(p);
    if (*p != ')')
        cfwarn("Missing right paren at \"%s\"", p, 0);
    else
        ++p;
    skip_blanks(p);
    cfnode *s = cfsuffix(type, p);
    *out = cfsplice(d, s);
    return true;
}

// Walks the "A<...>::B::" components after the first one, leaving the
// final name (if read) in dn.name.  True when a template argument list
// ended the chain (a function's parameters or the end of the text).
bool read_scope_chain(decl_name &dn, char *&p) {
    for (;;) {
        if (dn.by_template) {
            // No blanks are skipped after a '>'.
            if (starts(p, "::")) {
                dn.by_template = false;
            } else if (*p == '(') {
                if (dn.chain->kind == CF_TEMPLATE_CLASS)
                    dn.chain->kind = CF_TEMPLATE_FUNCTION;
                dn.absent = true;
                return true;
            } else {
                if (*p == ':' && dn.chain->scope)
                    p += std::strlen(p); // the rest counts as read
                dn.absent = true;
                return true;
            }
        }
        if (!starts(p, "::"))
            return false;
        p += 2;
        skip_blanks(p);
        char *id = read_ident(p);
        skip_blanks(p);
        // An identifier followed by neither '<' nor "::" is the final name and not another class.
        // "operator" before '<' also stops the chain, since there the '<' is the operator's
        // symbol.
        if (!*id || (*p != '<' && !starts(p, "::")) ||
            (std::strcmp(id, "operator") == 0 && *p == '<')) {
            dn.name = id;
            return false;
        }
        cfnode *n = cfnewnode(CF_CLASS);
        n->name = id;
        n->scope = dn.chain;
        dn.chain = n;
        if (*p == '<') {
            ++p;
            cfarglist(dn.chain, p, '>');
            dn.by_template = true;
        }
    }
}

// After the chain: a pointer to member, a destructor's '~' and the name.
void read_member_name(decl_name &dn, cfnode *&type, char *&p) {
    skip_blanks(p);
    if (*p == '*') {
        // The pointer node now owns the class chain, so the field must be cleared or the chain
        // would be attached twice.
        type = cfptrops(type, dn.chain, p);
        dn.chain = nullptr;
    }
    if (*p == '~') {
        dn.destructor = true;
        ++p;
        skip_blanks(p);
    }
    // For "A::~A" the chain reader stopped at the '~' with an empty name. That copy is replaced by
    // the name found after it.
    if (empty_name(dn.name)) {
        dbg_free(dn.name);
        dn.name = read_ident(p);
        skip_blanks(p);
    }
    // "A<int>::~A<int>" repeats the template arguments, so the name becomes one more chain
    // component that can be compared with its scope.
    if (dn.destructor && *p == '<' && dn.chain) {
        cfnode *n = cfnewnode(CF_CLASS);
        n->name = dn.name;
        dn.name = nullptr;
        n->scope = dn.chain;
        dn.chain = n;
        ++p;
        cfarglist(dn.chain, p, '>');
        dn.by_template = true;
        dn.absent = true;
    }
}

// The name, qualified or not.  False when a qualifier has no name: the
// text is then left unread.
bool read_decl_name(decl_name &dn, cfnode *&type, char *&p) {
    char *ident_start = p;
    dn.name = read_ident(p);
    skip_blanks(p);
    // A '<' normally opens template arguments. After a name that starts with "operator" it is left
    // alone as the symbol of that operator.
    if (!starts(p, "::") && !(*p == '<' && !starts(dn.name, "operator")))
        return true;
    if (!*dn.name) {
        dbg_free(dn.name);
        dn.name = nullptr;
        p = ident_start;
        return false;
    }
    dn.chain = cfnewnode(CF_CLASS);
    dn.chain->name = dn.name;
    dn.name = nullptr;
    if (*p == '<') {
        ++p;
        cfarglist(dn.chain, p, '>');
        dn.by_template = true;
    }
    // True means the chain itself supplied the last name, so there is no member name left to read.
    if (!read_scope_chain(dn, p))
        read_member_name(dn, type, p);
    return true;
}

// "operator" followed by its symbol, with new[] and delete[].
void read_operator(decl_name &dn, char *&p) {
    dn.is_op = true;
    dn.opcode = cfoperator(p, &dn.conversion);
    if (dn.opcode == CF_OP_NEW || dn.opcode == CF_OP_DELETE) {
        // Looks ahead with a copy, so that without a '[' the blanks and everything after them stay
        // unread.
        char *q = p;
        skip_blanks(q);
        if (*q == '[') {
            ++q;
            skip_blanks(q);
            if (*q == ']') {
                dn.opcode = dn.opcode == CF_OP_NEW ? 41 : 42;
                p = q + 1;
            } else {
                cfwarn(dn.opcode == CF_OP_NEW ? "Illegal New operator with array"
                                              : "Illegal Delete operator with array",
                       nullptr, 0);
                p = q;
            }
        }
    }
    if (dn.destructor) {
        cfwarn("Illegal operator", nullptr, 0);
        dn.destructor = false;
    }
}

// Decides whether the name is a constructor or destructor of its class.
void classify_special(decl_name &dn, const char *p) {
    bool special = false;
    cfnode *&chain = dn.chain;
    if (*p == '(' && chain) {
        if (!dn.by_template) {
            // In "A::A(" the member name equals the innermost class name, which marks a
            // constructor, or a destructor if a '~' was seen.
            special = dn.name && chain->name && std::strcmp(dn.name, chain->name) == 0;
        } else if (is_template(chain) && chain->scope &&
                   chain->scope->kind == CF_TEMPLATE_CLASS && chain->name &&
                   chain->scope->name && std::strcmp(chain->name, chain->scope->name) == 0 &&
                   targs_equal(chain->targs, chain->scope->targs)) {
            special = true;
            cfnode *last = chain;
            chain = last->scope;
            // Cut the link first: freeing the repeated component would otherwise free the class
            // that is still needed as the scope.
            last->scope = nullptr;
            cffreenode(last);
        }
    }
    if (special) {
        (dn.destructor ? dn.dtor : dn.ctor) = true;
        dbg_free(dn.name);
        dn.name = nullptr;
    } else if (!dn.by_template) {
        if (dn.destructor) {
            cfwarn("Illegal destructor %s", dn.name ? dn.name : "", 0);
            dn.destructor = false;
        }
    } else {
        // Extended by a template: no ordinary name.
        dbg_free(dn.name);
        dn.name = nullptr;
        if (dn.destructor)
            dn.dtor = true;
    }
}

// A template function: the suffix's function node takes the chain's last
// component as its name, scope and template arguments.
cfnode *template_function(decl_name &dn, cfnode *s) {
    cfnode *r = s;
    cfnode *chain = dn.chain;
    r->kind = CF_TEMPLATE_FUNCTION;
    r->name = chain->name;
    r->scope = chain->scope;
    r->targs = chain->targs;
    // These three now belong to the function node. Clearing them lets the shell be freed without
    // them.
    chain->name = nullptr;
    chain->scope = nullptr;
    chain->targs = nullptr;
    cffreenode(chain);
    dn.chain = nullptr;
    r->constructor = dn.ctor;
    r->destructor = dn.dtor;
    dbg_free(dn.name);
    dn.name = nullptr;
    return r;
}

// A function (or operator, constructor, destructor) of the suffix.
cfnode *named_function(decl_name &dn, cfnode *s) {
    cfnode *r = s;
    // Operators, constructors and destructors carry no name; the flags and the opcode identify
    // them.
    r->name = (dn.is_op || dn.ctor || dn.dtor) ? nullptr : dn.name;
    // The pointers differ only when the node did not take the name, and then it has to be freed
    // here.
    if (r->name != dn.name)
        dbg_free(dn.name);
    dn.name = nullptr;
    r->constructor = dn.ctor;
    r->destructor = dn.dtor;
    r->isoperator = dn.is_op;
    r->opcode = dn.opcode;
    if (dn.is_op && dn.opcode == CF_OP_CONVERSION) {
        // The return type position holds the conversion type.
        cffreenode(r->inner);
        r->inner = dn.conversion;
        dn.conversion = nullptr;
    }
    return r;
}

// Joins the name read to the suffix's type and hangs the class chain on it.
cfnode *build_declarator(decl_name &dn, cfnode *s) {
    cfnode *r = nullptr;
    if (dn.chain && dn.chain->kind == CF_TEMPLATE_FUNCTION && s && s->kind == CF_FUNCTION) {
        r = template_function(dn, s);
    } else if (s && s->kind == CF_FUNCTION) {
        r = named_function(dn, s);
    } else {
        if (dn.is_op || dn.ctor || dn.dtor)
            cfwarn("Operators, constructors and destructors must be functions", nullptr, 0);
        if (!dn.absent && !empty_name(dn.name)) {
            r = cfnewnode(CF_DATA);
            r->name = dn.name;
            dn.name = nullptr;
            r->inner = s;
        } else {
            // A type without a name, such as an unnamed parameter, is returned as it is. It can be
            // null when the declarator was read without a type.
            r = s;
        }
    }
    dbg_free(dn.name);
    if (dn.chain) {
        if (r) {
            cffreenode(r->scope);
            r->scope = dn.chain;
        } else if (is_template(dn.chain)) {
            r = dn.chain;
        } else {
            r = cfnewnode(CF_VTABLE);
            r->scope = dn.chain;
        }
    }
    cffreenode(dn.conversion);
    return r;
}

} // namespace

// Leading '*' and '&' wrap the type before the suffix is read, so "*f()" is a function returning a
// pointer and not a pointer to a function.
cfnode *cfdeclarator(cfnode *type, char *&p) {
    skip_blanks(p);
    if (*p == '*' || *p == '&')
        type = cfptrops(type, nullptr, p);

    cfnode *paren = nullptr;
    if (paren_declarator(type, p, &paren))
        return paren;

    decl_name dn;
    if (!read_decl_name(dn, type, p))
        return type;

    if (dn.name && std::strcmp(dn.name, "operator") == 0) {
        read_operator(dn, p);
    } else {
        classify_special(dn, p);
    }
    if (dn.is_op) {
        dbg_free(dn.name);
        dn.name = nullptr;
    }

    // Must follow the name classification, which looks at the '(' that this call consumes.
    cfnode *s = cfsuffix(type, p);
    return build_declarator(dn, s);
}

// Entry point for a whole declaration. Parsing starts with no type, so a function without a
// leading '*' or '&' has a null return type here.
cfnode *cfparsedecl(char *text) {
    char *p = text;
    bool want_static = false;
    if (starts(p, "::"))
        p += 2;
    else if (starts(p, "static ")) {
        p += 7;
        want_static = true;
    }
    cfnode *r = cfdeclarator(nullptr, p);
    if (want_static) {
        // Only a function with a class scope can be static. Anything else gets a warning and is
        // still returned.
        if (r && r->kind == CF_FUNCTION && r->scope)
            r->isstatic = 1;
        else
            cfwarn("Only methods can be declared `static'", nullptr, 0);
    }
    if (*p == ';')
        ++p;
    if (*p)
        cfwarn("Characters left after parsing |%s|", p, 0);
    // When nothing was built, the result is the shared void node and not a freshly allocated one.
    return r ? r : &cf_void_node;
}

} // namespace asycp
