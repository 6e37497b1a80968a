#pragma once

// Counts operator new calls and bytes in a program, and the peak of the bytes
// alive at once, so that a benchmark can report the allocations of one call
// and a test can bound what one call holds at its peak. Include it in exactly
// one file of the program: it replaces the global operator new and delete.

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<std::size_t> newCalls{0};
inline std::atomic<std::size_t> newBytes{0};
// Bytes alive now and the most alive since the last resetPeak() (as the
// allocator sizes the blocks).
inline std::atomic<long long> liveBytes{0};
inline std::atomic<long long> peakBytes{0};
inline void resetPeak() { peakBytes.store(liveBytes.load(std::memory_order_relaxed), std::memory_order_relaxed); }
}  // namespace bench

void *operator new(std::size_t size) {
    bench::newCalls.fetch_add(1, std::memory_order_relaxed);
    bench::newBytes.fetch_add(size, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1)) {
        const long long live =
            bench::liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed) +
            static_cast<long long>(malloc_usable_size(p));
        long long peak = bench::peakBytes.load(std::memory_order_relaxed);
        while (live > peak && !bench::peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
        }
        return p;
    }
    throw std::bad_alloc();
}
void *operator new[](std::size_t size) { return operator new(size); }
// The forms that answer null instead of throwing come through the same
// allocator, so that every block the replaced delete frees is one of ours.
void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    try {
        return operator new(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void *p, const std::nothrow_t &) noexcept { operator delete(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { operator delete(p); }
void operator delete(void *p) noexcept {
    if (!p) return;
    bench::liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
void operator delete[](void *p) noexcept { operator delete(p); }
void operator delete(void *p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void *p, std::size_t) noexcept { operator delete(p); }
