#include "platform/engine/large_memory.h"

#include <cstdint>
#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace sh {

#ifdef __linux__

// Fresh pages: memory the heap hands back has usually been touched already, as small pages.
void* allocateLarge(size_t bytes) {
    if (bytes < kHugePage) return ::operator new(bytes);
    const size_t size = largeBlockSize(bytes);
    // Mapped a huge page longer, to cut out a stretch that starts on a huge-page boundary.
    const size_t mapped = size + kHugePage;
    void* m = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(m);
    const uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start) ::munmap(m, aligned - start);
    if (const uintptr_t end = start + mapped, used = aligned + size; end > used)
        ::munmap(reinterpret_cast<void*>(used), end - used);
    // Advice only: where the system has no huge pages to lend, the block works as it is.
    ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
    return reinterpret_cast<void*>(aligned);
}

void freeLarge(void* p, size_t bytes) noexcept {
    if (bytes < kHugePage)
        ::operator delete(p);
    else
        ::munmap(p, largeBlockSize(bytes));
}

#else

void* allocateLarge(size_t bytes) {
    return ::operator new(bytes);
}

void freeLarge(void* p, size_t) noexcept {
    ::operator delete(p);
}

#endif

}  // namespace sh
