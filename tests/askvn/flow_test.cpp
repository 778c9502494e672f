// Section item lists: chunks, positions, alignment, variant groups, RESET
// and ORG, read back through walkers.
#include "asm.h"
#include "flow.h"
#include "flow_groups.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds section item lists with a writer and reads them back with walkers, comparing kinds,
// positions and address ranges. Instructions and labels are plain structs that the flow code
// reaches only through the flow_services callbacks, so a test can set their sizes and alignments
// and see what was written back. An item is made by begin, put and end in that order, and the
// writer is closed before a walk. Addresses are intervals of lowest and highest possible value,
// and both writing and walking compute them, so many tests check both.
struct FakeInstr {
    IVL size;
    int32_t align;
    int32_t cycles;
    // Non-zero says that word and bits are settled, which allows the writer to store them in place
    // of the pointer to this record.
    int final_;
    uint32_t word;
    int32_t bits;
    bool released;
};

struct FakeLabel {
    int32_t align;
    // Alignment handed down from a following instruction, kept apart from the label's own align.
    int32_t given;
    IVL range;
    int32_t serial;
    bool has_value;
    int32_t value;
};

void install_services()
{
    // Starts from an empty table so that no callback from an earlier test remains.
    flow_services = FLOW_SERVICES{};
    flow_services.instr_size = [](void *i) { return static_cast<FakeInstr *>(i)->size; };
    flow_services.instr_align = [](void *i) { return static_cast<FakeInstr *>(i)->align; };
    flow_services.instr_cycles = [](void *i) { return static_cast<FakeInstr *>(i)->cycles; };
    flow_services.instr_final = [](void *i, uint32_t *w, int32_t *b) {
        FakeInstr *f = static_cast<FakeInstr *>(i);
        *w = f->word;
        *b = f->bits;
        return f->final_;
    };
    flow_services.instr_release = [](void *i) { static_cast<FakeInstr *>(i)->released = true; };
    flow_services.label_align = [](void *l) { return static_cast<FakeLabel *>(l)->align; };
    flow_services.label_given_align = [](void *l) { return static_cast<FakeLabel *>(l)->given; };
    flow_services.label_set_given_align = [](void *l, int32_t a) {
        static_cast<FakeLabel *>(l)->given = a;
    };
    flow_services.label_set_range = [](void *l, IVL r, int32_t serial) {
        static_cast<FakeLabel *>(l)->range = r;
        static_cast<FakeLabel *>(l)->serial = serial;
    };
    flow_services.label_set_value = [](void *l, int16_t, int32_t off) {
        static_cast<FakeLabel *>(l)->has_value = true;
        static_cast<FakeLabel *>(l)->value = off;
    };
}

struct Flow : ::testing::Test {
    FLOW flow{};
    FLOW_WRITER *w = nullptr;
    TARGET_DESC t{};
    void SetUp() override
    {
        install_services();
        t.mau_bits = 8;
        t.mau_bytes = 1;
        w = flow_writer_new(&flow);
    }
    // The FakeInstr objects are locals of the test body and are gone by now. The release callback
    // is therefore cleared before the chunks are freed, since calling it would write to dead
    // objects.
    void TearDown() override
    {
        flow_writer_free(w);
        flow_services.instr_release = nullptr;
        flow_free_chunks(&flow);
        flow_services = FLOW_SERVICES{};
    }
    // The ASSERT macros leave only this helper when they fail; the calling test goes on.
    void emit(uint32_t pos, int kind, FLOW_ARGS a = {})
    {
        ASSERT_EQ(flow_item_begin(w), 0);
        ASSERT_EQ(flow_item_put(w, &t, 1, pos, 0, kind, &a), 0);
        ASSERT_EQ(flow_item_end(w, &t, 1), 0);
    }
    void raw(uint32_t pos, int32_t size)
    {
        FLOW_ARGS a{};
        a.size = size;
        a.cycles = 1;
        // The position doubles as the data word, so a test can recognise an item by its payload.
        a.word = pos;
        emit(pos, FK_RAW, a);
    }
    void instr(uint32_t pos, FakeInstr *i)
    {
        FLOW_ARGS a{};
        a.ptr = i;
        a.range = i->size;
        emit(pos, FK_INSTR, a);
    }
    void label(uint32_t pos, FakeLabel *l)
    {
        FLOW_ARGS a{};
        a.ptr = l;
        emit(pos, FK_LABEL, a);
    }
    struct Seen {
        int kind;
        int64_t pos;
        IVL addr;
        IVL size;
    };
    // Closes the writer first because the walk stops at the end item. Each step's values are
    // copied at once, since the walker's state moves on. Freeing with 1 stores the result of the
    // walk in the flow, so flow.end can be checked again afterwards.
    std::vector<Seen> walk(int collapse = 0)
    {
        flow_writer_close(w, &t, 1);
        FLOW_WALKER *k = flow_walker_new(&flow);
        std::vector<Seen> seen;
        while (FLOW_ITEM *it = flow_walk_next(k, &t, 1, collapse, 0))
            seen.push_back({flow_kind(it), flow_walk_pos(k), flow_walk_addr(k), flow_walk_size(k)});
        flow_walker_free(k, 1);
        return seen;
    }
};

TEST_F(Flow, ChunksHoldNinetyEightItemsAndWalkersCrossThem)
{
    for (uint32_t p = 1; p <= 200; p++)
        raw(p, 2);
    // Slot 0 of a chunk is its head and the last slot links to the next chunk, so items 1 to 98
    // use slots 1 to 98. Stepping back from the first item of the second chunk has to skip both
    // the head and the link.
    FLOW_ITEM *link = &flow.first[FLOW_CHUNK_ITEMS - 1];
    ASSERT_EQ(flow_kind(link), FK_LINK);
    FLOW_ITEM *second = reinterpret_cast<FLOW_ITEM *>(link->payload);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(flow_kind(&second[0]), FK_CHUNK);
    EXPECT_EQ(second[1].payload, 99u);          // the 99th item opens the second chunk
    EXPECT_EQ(flow_prev_item(&second[1]), &flow.first[98]);
    auto seen = walk();
    ASSERT_EQ(seen.size(), 200u);               // the closing end item ends the walk
    for (uint32_t p = 1; p <= 200; p++) {
        EXPECT_EQ(seen[p - 1].kind, FK_RAW);
        EXPECT_EQ(seen[p - 1].pos, p);
        // Items of 2 MAUs put item p at 2 * (p - 1): the last one starts at 398 and the list ends
        // at 400.
        EXPECT_EQ(seen[p - 1].addr, (IVL{(int32_t)(2 * (p - 1)), (int32_t)(2 * (p - 1))}));
    }
    EXPECT_EQ(flow.end, (IVL{400, 400}));
}

// A signed 13-bit delta covers -4096 to 4095. The steps +5000 and -4100 fall outside and each gets
// a position item in front, while -10 fits.
TEST_F(Flow, PositionDeltasThatDoNotFitGetAnAbsoluteItem)
{
    raw(10, 1);
    raw(5010, 1);       // 5000 lines on: no 13-bit delta
    raw(5000, 1);       // back by 10: a delta
    raw(900, 1);        // back by 4100: absolute again
    auto seen = walk();
    std::vector<int> kinds;
    std::vector<int64_t> raw_pos;
    for (const Seen &s : seen) {
        kinds.push_back(s.kind);
        if (s.kind == FK_RAW)
            raw_pos.push_back(s.pos);
    }
    EXPECT_EQ(kinds, (std::vector<int>{FK_RAW, FK_POS, FK_RAW, FK_RAW, FK_POS, FK_RAW}));
    EXPECT_EQ(raw_pos, (std::vector<int64_t>{10, 5010, 5000, 900}));
}

TEST_F(Flow, LabelTakesTheAlignmentOfTheFollowingInstruction)
{
    FakeLabel l{};
    FakeInstr i{{4, 4}, 4, 1, 0, 0, 0, false};
    raw(1, 2);
    label(2, &l);
    instr(2, &i);
    // The raw item ends at 2, where the label first lands. The instruction's alignment of 4 then
    // moves both to 4, so the label must be corrected after it was written.
    EXPECT_EQ(l.given, 4);
    EXPECT_EQ(l.range, (IVL{4, 4}));
    EXPECT_TRUE(l.has_value);
    EXPECT_EQ(l.value, 4);
    EXPECT_EQ(w->addr, (IVL{8, 8}));     // 2 + gap 2 + 4
    // Wipes what the writer stored, so the values checked below can only come from the walk.
    l = FakeLabel{};
    l.given = 0;
    auto seen = walk();
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[2].kind, FK_INSTR);
    EXPECT_EQ(seen[2].addr, (IVL{4, 4}));
    EXPECT_EQ(l.given, 4);              // the walk gives it again
    EXPECT_EQ(l.range, (IVL{4, 4}));
    EXPECT_EQ(flow.end, (IVL{8, 8}));
}

// The label's own alignment takes effect at once: after 3 MAUs it moves to 8, and the writer
// continues from there without waiting for an instruction.
TEST_F(Flow, LabelWithItsOwnAlignment)
{
    FakeLabel l{8, 0, {}, 0, false, 0};
    raw(1, 3);
    label(2, &l);
    EXPECT_EQ(l.range, (IVL{8, 8}));
    EXPECT_EQ(w->addr, (IVL{8, 8}));
    raw(3, 1);
    auto seen = walk();
    EXPECT_EQ(seen[2].addr, (IVL{8, 8}));
}

TEST_F(Flow, AlternativesWidenTheRange)
{
    FakeInstr a{{2, 2}, 0, 1, 0, 0, 0, false}, b{{4, 4}, 0, 3, 0, 0, 0, false};
    raw(1, 2);
    // The group takes over this open item; the alternatives then get begin, put and end calls of
    // their own inside it.
    ASSERT_EQ(flow_item_begin(w), 0);
    ASSERT_EQ(flow_group_alt(w, &t), 0);
    EXPECT_EQ(flow_group_open_pos(w), 1);
    FLOW_ARGS x{};
    x.ptr = &a;
    x.range = a.size;
    ASSERT_EQ(flow_item_begin(w), 0);
    ASSERT_EQ(flow_item_put(w, &t, 1, 2, 0, FK_INSTR, &x), 0);
    ASSERT_EQ(flow_item_end(w, &t, 1), 0);
    ASSERT_EQ(flow_group_alt(w, &t), 0);
    x.ptr = &b;
    x.range = b.size;
    ASSERT_EQ(flow_item_begin(w), 0);
    ASSERT_EQ(flow_item_put(w, &t, 1, 2, 1, FK_INSTR, &x), 0);
    ASSERT_EQ(flow_item_end(w, &t, 1), 0);
    ASSERT_EQ(flow_group_end(w), 0);
    EXPECT_EQ(flow_group_open_pos(w), -1);
    // The alternatives are 2 or 4 MAUs long and start at 2, so the address after the group is
    // anything from 4 to 6. One more MAU makes the end 5 to 7.
    EXPECT_EQ(w->addr, (IVL{4, 6}));
    raw(3, 1);
    EXPECT_EQ(flow.end, (IVL{5, 7}));
    auto seen = walk();
    // raw, group, first alternative, separator, second alternative, group
    // end, raw, end
    std::vector<int> kinds;
    for (const Seen &s : seen)
        kinds.push_back(s.kind);
    EXPECT_EQ(kinds, (std::vector<int>{FK_RAW, FK_GROUP, FK_INSTR, FK_SEP, FK_INSTR, FK_END,
                                       FK_RAW}));
    EXPECT_EQ(seen[2].addr, (IVL{2, 2}));
    EXPECT_EQ(seen[4].addr, (IVL{2, 2}));   // each alternative starts at the group
    EXPECT_EQ(seen[6].addr, (IVL{4, 6}));
    EXPECT_EQ(seen[6].pos, 3);
    EXPECT_EQ(flow.end, (IVL{5, 7}));
}

TEST_F(Flow, ResetAndOrg)
{
    for (uint32_t p = 1; p <= 25; p++)
        raw(p, 4);                      // 100 MAUs
    emit(26, FK_RESET);
    raw(27, 4);
    // RESET returns to address 0, so the next 4 MAUs overlap the start. The end is the highest
    // address reached, which stays at 100. The item after ORG ends at 66 and does not raise it
    // either.
    EXPECT_EQ(flow.end, (IVL{100, 100}));
    FLOW_ARGS org{};
    org.offset = 0x40;
    emit(28, FK_ORG, org);
    raw(29, 2);
    auto seen = walk();
    EXPECT_EQ(seen[26].kind, FK_RAW);
    EXPECT_EQ(seen[26].addr, (IVL{0, 0}));
    EXPECT_EQ(seen[28].addr, (IVL{0x40, 0x40}));
    EXPECT_EQ(flow.end, (IVL{100, 100}));   // the stored walk keeps the size
}

// An instruction with final bits and few cycles becomes a raw item that holds its word, and its
// record is released at once. The one with 16 cycles keeps its record and stays an instruction
// item.
TEST_F(Flow, SimpleInstructionsAreFrozen)
{
    FakeInstr i{{4, 4}, 0, 3, 1, 0xDEADBEEF, 32, false};
    FakeInstr big{{4, 4}, 0, 16, 1, 1, 32, false};      // too many cycles to freeze
    instr(1, &i);
    instr(2, &big);
    FLOW_ITEM *first = &flow.first[1];
    EXPECT_EQ(flow_kind(first), FK_RAW);
    EXPECT_EQ(flow_raw_size(first), 4);
    EXPECT_EQ(flow_raw_cycles(first), 3);
    EXPECT_EQ(first->payload, 0xDEADBEEFu);
    EXPECT_TRUE(i.released);
    EXPECT_EQ(flow_kind(&flow.first[2]), FK_INSTR);
    EXPECT_FALSE(big.released);
    flow_writer_close(w, &t, 1);
    FLOW_WALKER *k = flow_walker_new(&flow);
    flow_walk_next(k, &t, 1, 0, 0);
    EXPECT_EQ(flow_walk_cycles(k), 3);
    flow_walk_next(k, &t, 1, 0, 0);
    EXPECT_EQ(flow_walk_cycles(k), 16);
    // The total covers both forms, 3 cycles from the frozen item and 16 from the record.
    EXPECT_EQ(flow_walk_total_cycles(k), 19);
    flow_walker_free(k, 0);
}

TEST_F(Flow, WrongStatesAreRefused)
{
    // Nothing is open yet, so ending an item, ending a group and putting an item are all refused.
    EXPECT_EQ(flow_item_end(w, &t, 1), -1);
    EXPECT_EQ(flow_group_end(w), -1);
    FLOW_ARGS a{};
    EXPECT_EQ(flow_item_put(w, &t, 1, 1, 0, FK_RAW, &a), -1);
    ASSERT_EQ(flow_item_begin(w), 0);
    // The item opened above stays open through the refused calls that follow. A separator cannot
    // be put as an ordinary item, and 32 does not fit the five bits of the kind.
    EXPECT_EQ(flow_item_begin(w), -1);
    EXPECT_EQ(flow_item_put(w, &t, 1, 1, 0, FK_SEP, &a), -1);
    EXPECT_EQ(flow_item_put(w, &t, 1, 1, 0, 32, &a), -1);
    EXPECT_EQ(flow_group_end(w), -1);
    EXPECT_EQ(flow_walk_next(nullptr, &t, 1, 0, 0), nullptr);
    EXPECT_EQ(flow_walk_pos(nullptr), -1);
}

} // namespace

namespace {

// A walker can step over the rest of a group.
TEST_F(Flow, SkippingTheRestOfAGroup)
{
    FakeInstr a{{2, 2}, 0, 1, 0, 0, 0, false}, b{{4, 4}, 0, 5, 0, 0, 0, false};
    flow_item_begin(w);
    flow_group_alt(w, &t);
    for (FakeInstr *i : {&a, &b}) {
        // The first alternative uses the group opened before the loop; only the second needs a
        // separator.
        if (i == &b)
            flow_group_alt(w, &t);
        FLOW_ARGS x{};
        x.ptr = i;
        x.range = i->size;
        flow_item_begin(w);
        flow_item_put(w, &t, 1, 7, 0, FK_INSTR, &x);
        flow_item_end(w, &t, 1);
    }
    flow_group_end(w);
    raw(8, 1);
    flow_writer_close(w, &t, 1);

    FLOW_WALKER *k = flow_walker_new(&flow);
    ASSERT_EQ(flow_kind(flow_walk_next(k, &t, 1, 0, 0)), FK_GROUP);
    // The group item already reports position 7, although that position was first given with the
    // instruction inside it.
    EXPECT_EQ(flow_walk_group_pos(k), 7);
    ASSERT_EQ(flow_kind(flow_walk_next(k, &t, 1, 0, 0)), FK_INSTR);
    EXPECT_EQ(flow_walk_cycles(k), 1);
    // Steps over the separator, the second alternative and the group end, so the next item is the
    // raw one and no group is open any more.
    flow_walk_skip_group(k);
    ASSERT_EQ(flow_kind(flow_walk_next(k, &t, 1, 0, 0)), FK_RAW);
    EXPECT_EQ(flow_walk_pos(k), 8);
    EXPECT_EQ(flow_walk_group_pos(k), -1);
    flow_walker_free(k, 0);

    // The scan sees every item without bookkeeping.
    FLOW_WALKER *s = flow_walker_new(&flow);
    std::vector<int> kinds;
    while (FLOW_ITEM *it = flow_scan_next(s))
        kinds.push_back(flow_kind(it));
    EXPECT_EQ(kinds, (std::vector<int>{FK_GROUP, FK_INSTR, FK_SEP, FK_INSTR, FK_END, FK_RAW}));
    flow_walker_free(s, 0);
}

// After an instruction's record changes, the walker recomputes its item.
TEST_F(Flow, UpdateAfterTheRecordChanged)
{
    // With final_ at 0 the item keeps pointing to this record, so a later change to the record can
    // still reach the list.
    FakeInstr i{{4, 4}, 0, 2, 0, 0, 0, false};
    raw(1, 2);
    instr(2, &i);
    raw(3, 1);
    flow_writer_close(w, &t, 1);
    FLOW_WALKER *k = flow_walker_new(&flow);
    flow_walk_next(k, &t, 1, 0, 0);
    flow_walk_next(k, &t, 1, 0, 0);
    EXPECT_EQ(flow_walk_size(k), (IVL{4, 4}));
    i.size = IVL{2, 2};
    i.cycles = 1;
    flow_walk_update(k, &t, 1);
    EXPECT_EQ(flow_walk_size(k), (IVL{2, 2}));
    EXPECT_EQ(flow_walk_cycles(k), 1);
    flow_walk_next(k, &t, 1, 0, 0);
    // 2 + 2 gives 4, where the old size would have given 6.
    EXPECT_EQ(flow_walk_addr(k), (IVL{4, 4}));
    // Walks on to the end so that the result stored by the free covers the whole list: 2 + 2 + 1 =
    // 5 instead of 7.
    while (flow_walk_next(k, &t, 1, 0, 0))
        ;
    flow_walker_free(k, 1);
    EXPECT_EQ(flow.end, (IVL{5, 5}));   // the stored walk: the list got shorter
}

} // namespace
