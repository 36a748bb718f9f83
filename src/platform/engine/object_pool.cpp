#include "platform/engine/object_pool.h"

#include <algorithm>
#include <functional>

#include "platform/engine/large_memory.h"

namespace sh {

namespace {

// Small games stay small; a block never grows past two huge pages.
constexpr size_t kFirstBlock = 64;
constexpr size_t kLargestBlock = 2 * kHugePage / sizeof(ObjectData);

}  // namespace

ObjectPool::~ObjectPool() {
    for (const Block& b : blocks_) freeLarge(b.first, b.capacity * sizeof(ObjectData));
}

ObjectPool::Handle ObjectPool::make() {
    ObjectData* place = nullptr;
    if (!free_.empty()) {
        if (!freeSorted_) {
            std::sort(free_.begin(), free_.end(), std::greater<>());
            freeSorted_ = true;
        }
        place = free_.back();
        free_.pop_back();
    } else {
        if (blocks_.empty() || usedInLast_ == blocks_.back().capacity) {
            size_t capacity = blocks_.empty()
                                  ? kFirstBlock
                                  : std::min(blocks_.back().capacity * 2, kLargestBlock);
            // A block on huge pages is filled to their end.
            capacity = largeBlockSize(capacity * sizeof(ObjectData)) / sizeof(ObjectData);
            size_t places = capacity;
            for (const Block& b : blocks_) places += b.capacity;
            free_.reserve(places);
            blocks_.reserve(blocks_.size() + 1);
            blocks_.push_back(
                {static_cast<ObjectData*>(allocateLarge(capacity * sizeof(ObjectData))), capacity});
            usedInLast_ = 0;
        }
        place = blocks_.back().first + usedInLast_++;
    }
    return Handle(new (place) ObjectData(), Release{this});
}

void ObjectPool::release(ObjectData* d) noexcept {
    d->~ObjectData();
    freeSorted_ = freeSorted_ && (free_.empty() || std::less<>()(d, free_.back()));
    free_.push_back(d);  // cannot grow: room for every place was kept when its block was made
}

}  // namespace sh
