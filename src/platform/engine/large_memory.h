#pragma once
// Memory for the engine's arrays that grow with the number of objects. At a hundred thousand
// objects their 4 KB pages no longer fit the processor's address translation tables and each
// frame's walk over them waits on page-table reads, so a block of a huge page (2 MB) or more is
// mapped fresh on huge-page boundaries and the system is asked for huge pages there; smaller
// ones are plain heap blocks.

#include <cstddef>
#include <new>

namespace sh {

constexpr size_t kHugePage = size_t(2) << 20;

// The bytes a block asked for with `bytes` really has: large ones fill their last huge page.
constexpr size_t largeBlockSize(size_t bytes) {
    return bytes < kHugePage ? bytes : (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

// Aligned for any object; throws std::bad_alloc like operator new.
void* allocateLarge(size_t bytes);
void freeLarge(void* p, size_t bytes) noexcept;

// An allocator for std::vector over allocateLarge.
template <class T>
struct LargeArrayAllocator {
    using value_type = T;
    LargeArrayAllocator() = default;
    template <class U>
    LargeArrayAllocator(const LargeArrayAllocator<U>&) {}  // NOLINT: rebinding is implicit
    T* allocate(size_t n) { return static_cast<T*>(allocateLarge(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { freeLarge(p, n * sizeof(T)); }
    friend bool operator==(const LargeArrayAllocator&, const LargeArrayAllocator&) { return true; }
};

}  // namespace sh
