// Debug table sets: the sixteen tables, their names and element sizes, and
// their growth.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dbg_host.h"
#include "libst_internal.h"

namespace asycp {

namespace {

// Indexed by table number, in the same order as elem_sizes.
const char *const table_names[STDBG_NTABLES] = {"Strings",
                                                 "Files",
                                                 "Procs",
                                                 "Syms",
                                                 "AuxTypes",
                                                 "Auxs",
                                                 "Frames",
                                                 "Typedefs",
                                                 "HashDefineHashs",
                                                 "HashDefines",
                                                 "Lines",
                                                 "Static Calls",
                                                 "Cross References",
                                                 "Sym Copy Forward Update Link",
                                                 "Attributes",
                                                 "Cross Reference / Location"};

// Bytes per element in memory, not in the file. The 0 belongs to Frames, which STDbg_TableElemSize
// answers from frameKind before it reaches this array.
const int32_t elem_sizes[STDBG_NTABLES] = {1, 48, 92, 36, 1, 4, 0, 8, 4, 20, 16, 4, 20, 4, 8, 4};

// Position of a table's pair of counter and array in the set.
int32_t pair_index(int32_t table) {
    // Only the live pairs of these two tables are swapped; their descriptors in set->tables are
    // not. Code that indexes set->live directly by table number would get the other table's array.
    if (table == STDBG_HASHDEFINEHASHS)
        return STDBG_HASHDEFINES;
    if (table == STDBG_HASHDEFINES)
        return STDBG_HASHDEFINEHASHS;
    return table;
}

bool valid_table(int32_t table) { return table >= 0 && table < STDBG_NTABLES; }

// Sets live until the program ends, and so does the list of them (it is
// never destroyed, so the sets stay reachable to the very end).
std::vector<STDbg *> &registry() {
    static std::vector<STDbg *> *sets = new std::vector<STDbg *>;
    return *sets;
}

} // namespace

uint32_t stdbg_register(STDbg *set) {
    registry().push_back(set);
    // A handle is the position plus one: the first set gets 1, and 0 stays free to mean no set.
    return uint32_t(registry().size());
}

STDbg *STDbg_FromHandle(uint32_t handle) {
    if (handle == 0 || handle > registry().size())
        return nullptr;
    return registry()[handle - 1];
}

int32_t *STDbg_TableCountRef(STDbg *set, int32_t table) {
    if (!set || !valid_table(table))
        return nullptr;
    return &set->live[pair_index(table)].count;
}

// Gives the address of the slot, not the array itself. Growth can replace the array, so a pointer
// read from the slot must be read again afterwards.
void **STDbg_TableArrayRef(STDbg *set, int32_t table) {
    if (!set || !valid_table(table))
        return nullptr;
    return &set->live[pair_index(table)].array;
}

int32_t STDbg_TableElemSize(STDbg *set, int32_t table) {
    if (!valid_table(table))
        return -1;
    if (table == STDBG_FRAMES) {
        // A null set counts as kind 0. STDbg_TableResize treats size 0 as nothing to do but -1 as
        // an error.
        switch (set ? set->frameKind : 0) {
        case 0:
            return 0;
        case 1:
            return 12;
        case 2:
            return 16;
        default:
            return -1;
        }
    }
    return elem_sizes[table];
}

const char *STDbg_TableName(STDbg *, int32_t table) {
    return valid_table(table) ? table_names[table] : "Unknown";
}

void STDbg_TableFree(STDbg *set, int32_t table) {
    void **array = STDbg_TableArrayRef(set, table);
    if (!array)
        return;
    // A mapped array is only forgotten, not passed to free. The descriptor keeps its count.
    if (!(set->tables[table].flags & STDBG_TABLE_MAPPED))
        std::free(*array);
    *array = nullptr;
    *STDbg_TableCountRef(set, table) = 0;
    set->tables[table].flags &= ~STDBG_TABLE_DONE;
}

// Brings the array to the capacity already stored in the descriptor's count. Returns 0 when done
// or when there is nothing to do, -1 for bad arguments and 1 when memory runs out. The live count
// is not raised here; that is up to the caller as it fills elements.
int STDbg_TableResize(STDbg *set, int32_t table) {
    void **array = STDbg_TableArrayRef(set, table);
    int32_t elem = STDbg_TableElemSize(set, table);
    if (!array || elem < 0)
        return -1;
    int32_t capacity = set->tables[table].count;
    if (capacity < 0)
        return -1;
    if (capacity == 0)
        return 0;
    int32_t *live = STDbg_TableCountRef(set, table);
    uint64_t new_bytes = uint64_t(elem) * uint64_t(capacity);
    uint64_t used = uint64_t(elem) * uint64_t(*live);
    if (new_bytes == used)
        return 0;
    if (used > new_bytes)
        libst_error("table is shrinking from %d to %d\n", int32_t(used), int32_t(new_bytes));
    if (new_bytes == 0) {
        STDbg_TableFree(set, table);
        return 0;
    }
    void *p = new_bytes > 0x7FFFFFFFu ? nullptr : std::realloc(*array, size_t(new_bytes));
    if (!p) {
        // A failed realloc leaves the old block allocated, and above 0x7FFFFFFF bytes it is not
        // even called, so the block is freed here. The table's contents are lost.
        std::free(*array);
        *live = 0;
        *array = nullptr;
        return 1;
    }
    // Everything past the live elements is zeroed, so new elements start out cleared.
    if (new_bytes > used)
        std::memset(static_cast<char *>(p) + used, 0, size_t(new_bytes - used));
    *array = p;
    return 0;
}

int STDbg_TableDouble(STDbg *set, int32_t table, int32_t n) {
    int32_t *live = STDbg_TableCountRef(set, table);
    if (!live)
        return -1;
    int32_t old = set->tables[table].count;
    // A count of zero or more is the capacity itself; a negative one asks for twice the live count
    // plus its magnitude. With 100 live and n = -5 that is 205. The 64-bit arithmetic cannot wrap
    // before the limit is checked.
    int64_t capacity = n >= 0 ? int64_t(n) : 2 * int64_t(*live) - int64_t(n);
    if (capacity > 0x7FFFFFFF)
        return -1;
    if (n < 0 && STConfig_GetOption(ST_OPT_REPORT_TABLE_DOUBLING))
        libst_info("[STDbg_TableDouble] %s from %d to %d", STDbg_TableName(set, table), old,
                   int32_t(capacity));
    // Stored first because STDbg_TableResize takes its target from here.
    set->tables[table].count = int32_t(capacity);
    return STDbg_TableResize(set, table);
}

int STDbg_TableGrow(STDbg *set, int32_t table, int32_t n) {
    // Without the floor of 1, n = 0 would reach STDbg_TableDouble as an absolute capacity of 0 and
    // make no room.
    return STDbg_TableDouble(set, table, -(n > 1 ? n : 1));
}

uint32_t STDbg_ProcTypeInfo(int32_t language) {
    // Language 2 gives 0x10 | 0x180 | 0x40000 = 0x40190. Only the low three bits of the language
    // are kept, so 8 would be packed as 0.
    return (uint32_t(language) & 7u) << 3 | 6u << 6 | 2u << 17;
}

} // namespace asycp
