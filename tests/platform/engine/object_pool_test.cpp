/*
 * Checks how ObjectPool hands out, takes back and reuses records, and how the large-block
 * allocator aligns and sizes its memory. Resetting a handle gives its place back to the pool, so
 * the tests compare raw addresses to see which place a later make() returns.
 */
#include "platform/engine/object_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "platform/engine/large_memory.h"

namespace sh {
namespace {

TEST(ObjectPoolTest, RecordsAreFreshAndFreedPlacesAreReusedLowestFirst) {
    ObjectPool pool;
    std::vector<ObjectPool::Handle> made;
    for (int i = 0; i < 3; ++i) made.push_back(pool.make());
    // The raw addresses are noted now because the handles are about to be reset; afterwards they
    // are compared but not dereferenced.
    ObjectData* const first = made[0].get();
    ObjectData* const second = made[1].get();
    made[1]->name = "a name too long to sit inside the string itself";
    made[1]->localScale = {2, 2, 2};
    made[1].reset();
    made[0].reset();  // freed after a higher one: still handed out first
    ObjectPool::Handle again = pool.make();
    EXPECT_EQ(again.get(), first);
    ObjectPool::Handle next = pool.make();
    EXPECT_EQ(next.get(), second);
    // This is the place whose name and scale were changed above, so default values here show that
    // reuse builds the record anew.
    EXPECT_EQ(next->name, "");
    EXPECT_EQ(next->localScale.x, 1);
    EXPECT_EQ(next->tag, "Untagged");
}

TEST(ObjectPoolTest, ManyObjectsAcrossBlocksAreDistinctAndMadeInRisingOrderWithinABlock) {
    ObjectPool pool;
    std::vector<ObjectPool::Handle> made;
    std::set<ObjectData*, std::less<>> seen;
    size_t rising = 0;
    // Past the largest block, so that blocks on huge pages are made and filled too.
    for (int i = 0; i < 40000; ++i) {
        made.push_back(pool.make());
        made.back()->name = "item" + std::to_string(i);
        // Every handle is still held in made, so an address that comes twice would mean two live
        // objects share a place.
        EXPECT_TRUE(seen.insert(made.back().get()).second);
        if (i > 0 && std::less<>()(made[i - 1].get(), made[i].get())) ++rising;
    }
    // 40000 objects give 39999 neighbouring pairs and at least 39984 must rise, which leaves room
    // for 15 breaks between blocks.
    EXPECT_GE(rising, made.size() - 16);  // only where one block ends and the next begins
    for (size_t i = 0; i < made.size(); i += 2) made[i].reset();
    for (size_t i = 0; i < made.size(); i += 2) made[i] = pool.make();
    // Even places were freed and made again, so 39998 is blank, while odd 39999 must have kept its
    // name through its neighbours' reuse.
    EXPECT_EQ(made[39998]->name, "");
    EXPECT_EQ(made[39999]->name, "item39999");
}

TEST(LargeMemoryTest, LargeBlocksStartOnAHugePageAndCanBeWrittenToTheirEnd) {
    for (const size_t bytes : {size_t(64), kHugePage - 1, kHugePage, 3 * kHugePage + 5}) {
        auto* p = static_cast<unsigned char*>(allocateLarge(bytes));
        if (bytes >= kHugePage) {
            EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % kHugePage, 0u) << bytes;
        }
        // Writes the whole rounded block, not just the bytes asked for, so a block shorter than
        // largeBlockSize() reports would be overrun here.
        std::memset(p, 0xab, largeBlockSize(bytes));
        EXPECT_EQ(p[largeBlockSize(bytes) - 1], 0xab);
        freeLarge(p, bytes);
    }
}

}  // namespace
}  // namespace sh
