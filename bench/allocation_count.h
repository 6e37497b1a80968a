#pragma once

// Counts operator new calls and bytes in a benchmark program, so that it can
// report the allocations of one call. Include it in exactly one file of the
// program: it replaces the global operator new and delete.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<std::size_t> newCalls{0};
inline std::atomic<std::size_t> newBytes{0};
}  // namespace bench

void *operator new(std::size_t size) {
    bench::newCalls.fetch_add(1, std::memory_order_relaxed);
    bench::newBytes.fetch_add(size, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void *operator new[](std::size_t size) { return operator new(size); }
void operator delete(void *p) noexcept { std::free(p); }
void operator delete[](void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }
