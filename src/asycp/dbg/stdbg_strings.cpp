// String tables: the string pool of a table set, interning through 1023
// hash buckets of binary trees, and resolution of string indexes.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dbg_host.h"
#include "libst_internal.h"

namespace asycp {

namespace {

// The mark that tells a registered text from a pool offset. ST_MemStringBitsInit settles both
// values before a number is encoded or decoded; changing them afterwards would make indexes
// already handed out decode to other texts or to an error.
uint32_t mem_mask = 0x80000000u;
uint32_t mem_value = 0;

// Texts registered as memory-resident strings; a marked index carries the
// registration number in place of an address.
std::vector<const char *> &mem_strings() {
    static std::vector<const char *> *texts = new std::vector<const char *>;
    return *texts;
}

// Marks a registration number with the given bits; false when it cannot be
// told apart from a pool offset under them.
bool encode_with(uint32_t number, uint32_t mask, uint32_t value, uint32_t *iss) {
    // A number that already has the mask bit passes unchanged, but only if it also has the value
    // bit; one without the mask bit must have the value bit clear. Decoding relies on this to tell
    // the two cases apart. Under mask 0x80000000 and value 0, number 5 becomes 0x80000005.
    if (number & mask) {
        if (!(number & value))
            return false;
        *iss = number;
        return true;
    }
    if (number & value)
        return false;
    *iss = number | mask;
    return true;
}

} // namespace

int ST_MemStringBitsInit() {
    static bool done = false;
    static int result = 0;
    if (done)
        return result;
    // Set before the trials because ST_MemStringEncode calls back into this function; setting it
    // later would recurse without end.
    done = true;
    const uint32_t pairs[4][2] = {
        {0x80000000u, 0}, {mem_mask, mem_value}, {0, 0}, {0x80000000u, 0x40000000u}};
    // Five sample texts are marked under each pair as the first
    // memory-resident strings would be; the trial registrations are undone.
    static const char *const samples[5] = {"", "", "", "", ""};
    size_t registered = mem_strings().size();
    for (const auto &pair : pairs) {
        mem_mask = pair[0];
        mem_value = pair[1];
        bool ok = true;
        for (const char *text : samples) {
            uint32_t iss;
            ok = ok && ST_MemStringEncode(text, &iss) == 0;
        }
        mem_strings().resize(registered);
        if (ok)
            return result = 0;
    }
    mem_mask = pairs[0][0];
    mem_value = pairs[0][1];
    return result = -1;
}

// The number is the text's position in the list, read before the push. Only the pointer is kept,
// so the text must outlive the index, and a text registered twice gets two numbers.
int ST_MemStringEncode(const char *text, uint32_t *iss) {
    ST_MemStringBitsInit();
    uint32_t number = uint32_t(mem_strings().size());
    if (!encode_with(number, mem_mask, mem_value, iss))
        return -1;
    mem_strings().push_back(text);
    return 0;
}

const char *ST_MemStringDecode(uint32_t iss) {
    ST_MemStringBitsInit();
    if (iss == 0)
        return "";
    uint32_t number;
    // Reverses encode_with: 0x80000005 under mask 0x80000000 and value 0 gives 5. An unmarked
    // index is accepted only when the mask is zero.
    if (iss & mem_mask)
        number = (iss & mem_value) ? iss : iss ^ mem_mask;
    else if (mem_mask == 0)
        number = iss;
    else {
        libst_error("memory string collides with memoryResidentStringBits (%p,%p,%p)!",
                    reinterpret_cast<void *>(uintptr_t(iss)),
                    reinterpret_cast<void *>(uintptr_t(mem_mask)),
                    reinterpret_cast<void *>(uintptr_t(mem_value)));
        return "<BAD_ISS>";
    }
    // A well-formed mark can still carry a number that was never registered.
    if (number >= mem_strings().size()) {
        libst_error("memory string collides with memoryResidentStringBits (%p,%p,%p)!",
                    reinterpret_cast<void *>(uintptr_t(iss)),
                    reinterpret_cast<void *>(uintptr_t(mem_mask)),
                    reinterpret_cast<void *>(uintptr_t(mem_value)));
        return "<BAD_ISS>";
    }
    return mem_strings()[number];
}

uint32_t ST_StringHash(const char *text, uint32_t *length) {
    uint32_t h = 0;
    const unsigned char *s = reinterpret_cast<const unsigned char *>(text);
    uint32_t n = 0;
    for (; s[n]; ++n) {
        h = (h << 4) + s[n];
        // The top four bits are folded into bits 4 to 7 and then cleared, so h stays below 2^28
        // and the next shift loses nothing. For "ab", 0x61 is followed by 0x610 + 0x62 = 0x672, or
        // 1650, which falls into bucket 627 of 1023.
        uint32_t g = h & 0xF0000000u;
        if (g) {
            h ^= g >> 24;
            h &= ~g;
        }
    }
    if (length)
        *length = n;
    return h;
}

// Bytes compare as unsigned, whatever the sign of char. The bucket trees are ordered by the sign
// of this result, so lookup and insertion must share it.
int ST_StrCmp(const char *a, const char *b) {
    const unsigned char *x = reinterpret_cast<const unsigned char *>(a);
    const unsigned char *y = reinterpret_cast<const unsigned char *>(b);
    while (*x && *x == *y) {
        ++x;
        ++y;
    }
    return int(*x) - int(*y);
}

int STDbg_StringBuildInit(STDbg *set, STDbg *, STDbg *, int32_t capacity) {
    STDbgBuildRec *b = set->build;
    int32_t *live = STDbg_TableCountRef(set, STDBG_STRINGS);
    void **array = STDbg_TableArrayRef(set, STDBG_STRINGS);
    // The old pool is detached, not freed, so pointers into it hold until STDbg_StringBuildFinish.
    b->savedPoolSize = *live;
    b->savedPool = static_cast<char *>(*array);
    *live = 0;
    *array = nullptr;
    set->tables[STDBG_STRINGS].count = 0;
    if (STDbg_TableDouble(set, STDBG_STRINGS, capacity > 2 ? capacity : 2) != 0)
        dbg_out_of_memory(uint32_t(capacity > 2 ? capacity : 2));
    char *pool = static_cast<char *>(*array);
    // Offset 0 must read as an empty string, since STDbg_StringAdd returns 0 for null or empty
    // text. Both zero bytes count as live, so the first text added lands at offset 2.
    pool[0] = '\0';
    pool[1] = '\0';
    *live = 2;
    // Sharing strings with another set is not set up by this program.
    return 0;
}

int32_t STDbg_StringAdd(STDbg *set, const char *text) {
    if (!text || !*text)
        return 0;
    uint32_t n;
    uint32_t h = ST_StringHash(text, &n);
    STDbgBuildRec *b = set->build;
    // link addresses the slot that leads to the current node, so when the search runs out it
    // already names the place for the new node. Nodes hold pool offsets, which stay right when the
    // pool moves.
    STDbgStringNode **link = &b->roots[h % STDBG_STRING_BUCKETS];
    while (*link) {
        const char *pool = static_cast<const char *>(*STDbg_TableArrayRef(set, STDBG_STRINGS));
        int c = ST_StrCmp(text, pool + (*link)->offset);
        if (c == 0)
            return (*link)->offset;
        link = c < 0 ? &(*link)->left : &(*link)->right;
    }
    auto *node = static_cast<STDbgStringNode *>(
        ST_MemStackAlloc(&b->stack, uint32_t(sizeof(STDbgStringNode))));
    node->left = nullptr;
    node->right = nullptr;
    *link = node;
    int32_t *live = STDbg_TableCountRef(set, STDBG_STRINGS);
    // Growth asks for 2 * live + n + 1 bytes. With live 10, capacity 12 and "abc" (n = 3), 14
    // bytes are needed, so the capacity becomes 24, the text goes to offset 10 and live becomes
    // 14.
    if (int64_t(*live) + n + 1 > set->tables[STDBG_STRINGS].count &&
        STDbg_TableGrow(set, STDBG_STRINGS, int32_t(n + 1)) != 0)
        dbg_out_of_memory(uint32_t(2 * int64_t(*live) + n + 1));
    // Fetched after the growth, as realloc may have moved the pool.
    char *pool = static_cast<char *>(*STDbg_TableArrayRef(set, STDBG_STRINGS));
    node->offset = *live;
    std::memcpy(pool + *live, text, n + 1);
    *live += int32_t(n + 1);
    return node->offset;
}

int STDbg_StringBuildFinish(STDbg *set) {
    STDbgBuildRec *b = set->build;
    if (b) {
        std::free(b->savedPool);
        b->savedPool = nullptr;
        b->savedPoolSize = 0;
    }
    return 0;
}

const char *STDbg_StringFromIss(STDbg *set, int32_t iss) {
    int32_t live = *STDbg_TableCountRef(set, STDBG_STRINGS);
    // The unsigned compare sends negative indexes, among them those marked with 0x80000000, past
    // the pool. When the pool is empty, index 0 equals live and returns before the array is
    // touched.
    if (uint32_t(iss) <= uint32_t(live)) {
        // The index just past the pool names no text of its own.
        if (iss == live)
            return "";
        return static_cast<const char *>(*STDbg_TableArrayRef(set, STDBG_STRINGS)) + iss;
    }
    // These indexes belong to the sharing set and are rebased to its pool: with base 1000 and
    // count 50, index 1010 becomes 10 there. The own pool is tested first, so the base has to lie
    // above its live size.
    if (set->dnmStringCount != 0 && iss >= set->dnmStringBase &&
        uint32_t(iss - set->dnmStringBase) < set->dnmStringCount) {
        if (!set->sharing)
            return "<DBG_BAD_ISS_DNM_NOT_LOADED>";
        return STDbg_StringFromIss(set->sharing, iss - set->dnmStringBase);
    }
    return ST_MemStringDecode(uint32_t(iss));
}

const char *STDbg_SymName(const STDbgSymRec *sym) {
    // The owner is a handle, not a pointer; when it is 0 or unknown, the index can only be read as
    // a memory-resident string.
    if (STDbg *set = STDbg_FromHandle(sym->owner))
        return STDbg_StringFromIss(set, sym->issFullName);
    return ST_MemStringDecode(uint32_t(sym->issFullName));
}

} // namespace asycp
