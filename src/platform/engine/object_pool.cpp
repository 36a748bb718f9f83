#include "platform/engine/object_pool.h"

#include <algorithm>
#include <functional>

#include "platform/engine/large_memory.h"

// Under the address sanitizer a freed or unused place is poisoned, so that a record used after
// its object was destroyed is still caught as it was when each record was a heap block.
#if defined(__SANITIZE_ADDRESS__)
#define SPARKLE_POOL_POISON 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SPARKLE_POOL_POISON 1
#endif
#endif
#ifdef SPARKLE_POOL_POISON
#include <sanitizer/asan_interface.h>
#define POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define POOL_POISON(p, n) ((void)(p), (void)(n))
#define POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace sh {

namespace {

// Small games stay small; a block never grows past two huge pages.
constexpr size_t kFirstBlock = 64;
constexpr size_t kLargestBlock = 2 * kHugePage / sizeof(ObjectData);

}  // namespace

ObjectPool::~ObjectPool() {
    for (const Block& b : blocks_) {
        POOL_UNPOISON(b.first, b.capacity * sizeof(ObjectData));
        freeLarge(b.first, b.capacity * sizeof(ObjectData));
    }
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
            POOL_POISON(blocks_.back().first, capacity * sizeof(ObjectData));
            usedInLast_ = 0;
        }
        place = blocks_.back().first + usedInLast_++;
    }
    POOL_UNPOISON(place, sizeof(ObjectData));
    return Handle(new (place) ObjectData(), Release{this});
}

void ObjectPool::release(ObjectData* d) noexcept {
    d->~ObjectData();
    POOL_POISON(d, sizeof(ObjectData));
    freeSorted_ = freeSorted_ && (free_.empty() || std::less<>()(d, free_.back()));
    free_.push_back(d);  // cannot grow: room for every place was kept when its block was made
}

}  // namespace sh
