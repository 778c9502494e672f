// Declaration tree of the name mangler: the node store with its free lists,
// structural equality and the warning channel.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "cxmangle.h"
#include "dbg_host.h"

namespace asycp {

// Supplies the mangler with tree nodes and list cells from two free lists that are refilled in
// blocks of twenty, compares trees by structure, and passes warnings to the host's message hook.
// cffreenode and free_list call each other to take a whole tree apart and put the pieces back
// where cfnewnode and cfnewcell draw from. The static void node may stand in a tree but never
// joins the free list.
cfnode cf_void_node = {CF_VOID, nullptr, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 0, 0,
                       0,       0,       0,       0,       0,       0,       0, 0, 0.0, 0};

namespace {

constexpr unsigned kBlock = 20;
cfnode *free_nodes = nullptr;
cflist *free_cells = nullptr;

int suppress_answer = -1; // -1 not asked yet, 0 print, 1 suppress
CfWarnLog *warn_log = nullptr;

// The next pointer is saved first, because relinking the cell into free_cells overwrites it.
void free_list(cflist *cell) {
    while (cell) {
        cflist *next = cell->next;
        cffreenode(cell->node);
        cell->node = nullptr;
        cell->next = free_cells;
        free_cells = cell;
        cell = next;
    }
}

bool list_equal(const cflist *a, const cflist *b) {
    for (; a && b; a = a->next, b = b->next)
        if (!cfnodeequal(a->node, b->node))
            return false;
    // The loop stops when the shorter list ends, so lists of different length fail here.
    return !a && !b;
}

} // namespace

// Free nodes are chained through inner, and the memset wipes that link. A new block returns
// element 0 and chains elements 19 down to 1, so later calls hand them out in ascending order.
// Elements sit inside a block and must never go to dbg_free one by one.
cfnode *cfnewnode(int32_t kind) {
    cfnode *n = free_nodes;
    if (n) {
        free_nodes = n->inner;
        std::memset(static_cast<void *>(n), 0, sizeof *n);
    } else {
        n = static_cast<cfnode *>(dbg_alloc(kBlock, sizeof(cfnode)));
        for (unsigned i = kBlock - 1; i >= 1; --i) {
            n[i].kind = CF_FREE;
            n[i].inner = free_nodes;
            free_nodes = &n[i];
        }
    }
    n->kind = kind;
    n->classkey = 0;
    return n;
}

cflist *cfnewcell() {
    cflist *c = free_cells;
    if (c) {
        free_cells = c->next;
        c->next = nullptr;
        c->node = nullptr;
        return c;
    }
    c = static_cast<cflist *>(dbg_alloc(kBlock, sizeof(cflist)));
    for (unsigned i = kBlock - 1; i >= 1; --i) {
        c[i].next = free_cells;
        free_cells = &c[i];
    }
    return c;
}

// Releases everything the node owns, including its name, which must come from the allocate hook. A
// node that is already CF_FREE is reported and left alone, since linking it twice would make the
// free list circular.
void cffreenode(cfnode *node) {
    if (!node)
        return;
    if (node->kind == CF_FREE && node != &cf_void_node) {
        cfwarn("[cxmangle]: free list corrupted", nullptr, 0);
        return;
    }
    cffreenode(node->scope);
    node->scope = nullptr;
    cffreenode(node->inner);
    node->inner = nullptr;
    free_list(node->params);
    node->params = nullptr;
    free_list(node->targs);
    node->targs = nullptr;
    dbg_free(node->name);
    node->name = nullptr;
    // This node is static storage, so it is only emptied and stays usable.
    if (node == &cf_void_node) {
        node->kind = CF_VOID;
        return;
    }
    node->kind = CF_FREE;
    // From here inner is the free-list link, which is why the real inner subtree had to be
    // released earlier.
    node->inner = free_nodes;
    free_nodes = node;
}

// Two nulls are equal, a null and a node are not. The classkey field takes no part in the
// comparison.
int cfnodeequal(const cfnode *a, const cfnode *b) {
    if (a == b)
        return 1;
    if (!a || !b)
        return 0;
    if (a->kind != b->kind)
        return 0;
    if ((a->name == nullptr) != (b->name == nullptr))
        return 0;
    if (a->name && std::strcmp(a->name, b->name) != 0)
        return 0;
    if (!cfnodeequal(a->scope, b->scope) || !cfnodeequal(a->inner, b->inner))
        return 0;
    if (!list_equal(a->params, b->params) || !list_equal(a->targs, b->targs))
        return 0;
    return a->isconst == b->isconst && a->isvolatile == b->isvolatile &&
           a->noalias == b->noalias && a->isoperator == b->isoperator &&
           a->constructor == b->constructor && a->destructor == b->destructor &&
           a->opcode == b->opcode && a->value == b->value && a->low == b->low &&
           a->fvalue == b->fvalue;
}

void cfwarn(const char *format, const char *text, int32_t number) {
    // The log is filled before the suppression test, so it also records warnings that are not
    // printed, up to kMax.
    if (warn_log && warn_log->entries.size() < CfWarnLog::kMax)
        warn_log->entries.push_back({format, text ? text : "", number});
    if (suppress_answer < 0) {
        suppress_answer = std::getenv("__TRAVO_SUPRESS_ERRORS") ? 1 : 0;
        if (suppress_answer)
            dbg_message(4, "Supressing C++ name mangling/demangling errors");
    }
    if (suppress_answer)
        return;
    // The format decides which argument is used, so it may hold one conversion only, %d or %s.
    if (std::strstr(format, "%d"))
        dbg_message(4, format, number);
    else if (std::strstr(format, "%s"))
        dbg_message(4, format, text ? text : "");
    else
        dbg_message(4, "%s", format);
}

CfWarnLog *cfwarn_log_swap(CfWarnLog *log) {
    CfWarnLog *old = warn_log;
    warn_log = log;
    return old;
}

// Swap a log out before replaying it, because cfwarn appends to the installed log and would grow
// the container this loop walks.
void cfwarn_replay(const CfWarnLog &log) {
    for (const CfWarnLog::Entry &e : log.entries)
        cfwarn(e.format, e.text.c_str(), e.number);
}

} // namespace asycp
