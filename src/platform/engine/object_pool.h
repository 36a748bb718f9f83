#pragma once
// Where the engine keeps its object records: side by side in a few large blocks, in the order the
// objects were made, rather than one heap block each among the components, names and tweens made
// in between. Walking many objects a frame (tweens, drawing) then reads memory in one direction.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/object_data.h"

namespace sh {

class ObjectPool {
  public:
    struct Release {
        ObjectPool* pool;
        void operator()(ObjectData* d) const noexcept { pool->release(d); }
    };
    using Handle = std::unique_ptr<ObjectData, Release>;

    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();  // after every handle it gave

    // A fresh record, in the lowest free place: a scene loaded after another is laid out in the
    // order its objects are made, as the first one was.
    Handle make();

  private:
    struct Block {
        ObjectData* first;
        size_t capacity;
    };

    void release(ObjectData* d) noexcept;

    std::vector<Block> blocks_;
    size_t usedInLast_ = 0;
    std::vector<ObjectData*> free_;  // highest address first once sorted
    bool freeSorted_ = true;
};

}  // namespace sh
