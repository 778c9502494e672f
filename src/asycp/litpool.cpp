// The literal pool: constants that wait in a section until a label or an
// alignment lays them down at the location counter.  No YCP statement adds
// an entry (its instructions carry their constants in the instruction
// word), so in the assembler's own runs the pool stays empty; the statement
// processor and .align still dump whatever a pool holds.
#include "asycp.h"

namespace asycp {

LiteralPool lit_pool;

bool literal_pool_pending() {
    return !lit_pool.words.empty() && lit_pool.section == cur_section &&
           lit_pool.dumped_pass != file_pass_serial;
}

uint32_t literal_pool_dump(int, LiteralPool &pool, uint32_t location, uint8_t *listing,
                           const Stmt *st) {
    if (pool.words.empty() || pool.section != cur_section || pool.dumped_pass == file_pass_serial)
        return 0;
    // Every file pass lays the pool down at the same statement, so the sizes
    // of later statements agree between the passes.
    pool.dumped_pass = file_pass_serial;
    uint64_t size = uint64_t(pool.words.size()) * 4;
    sect_check_extent(size, nullptr);
    if (pass == 2) {
        std::vector<uint8_t> bytes(size_t(size), 0);
        for (size_t i = 0; i < pool.words.size(); i++)
            put_value_bytes(bytes.data() + 4 * i, int32_t(pool.words[i]), 4);
        uint32_t saved = sect_st[size_t(cur_section)].location;
        sect_st[size_t(cur_section)].location = location;
        emit_bytes(bytes.data(), int(bytes.size()), listing, st ? st->toks : nullptr);
        sect_st[size_t(cur_section)].location = saved;
    }
    return uint32_t(size);
}

} // namespace asycp
